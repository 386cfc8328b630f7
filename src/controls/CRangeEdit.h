// CRangeEdit: an edit control for a whole number from 0 up to a maximum. While the user
// types it drops leading zeros and any other leading characters, and it refuses a value
// above the maximum by putting back the last accepted value (or emptying the field when
// there is none) with the caret at the end and a beep. The minimum is not enforced while
// typing, so that "15" can be typed through "1" with a minimum of 10; it only seeds the
// last accepted value. The check runs on the edit's EN_UPDATE, reflected back to the
// control, so the parent must be a framework window.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>

class ORNUTL_API CRangeEdit : public CEdit {
 public:
  // Construction
  CRangeEdit();
  ~CRangeEdit() override;

  // Sets both bounds and makes nMin the last accepted value; nothing is checked or redrawn.
  void SetRange(long nMin, long nMax);
  long GetMax() const { return m_nMax; }
  long GetMin() const { return m_nMin; }
  long GetLastValid() const { return m_nLastValid; }  // -1 while the field is empty

 protected:
  long m_nMax = 100;       // largest accepted value
  long m_nMin = 0;         // lower bound: the first last accepted value
  long m_nLastValid = 0;   // last accepted value; -1 when the field is empty

  afx_msg void OnUpdate();
  DECLARE_MESSAGE_MAP()

 private:
  void RemoveLeadingZeros();
  void SetTextCaretAtEnd(const CString& text);  // new text, caret after its last character
};
