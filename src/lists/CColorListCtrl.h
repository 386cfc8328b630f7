// CColorListCtrl: a plain report list in the module's dark look: the flat grey header of
// CSortHeaderCtrl and the thumb-drag pixel scrolling of CSortListCtrl, without sorting or
// text keeping.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include "CSortHeaderCtrl.h"
#include <afxcmn.h>

class ORNUTL_API CColorListCtrl : public CListCtrl {
 public:
  // Construction
  CColorListCtrl();
  ~CColorListCtrl() override;

  // The list's background and its header's, from the next paint on.
  void SetBkColor(COLORREF clr);
  CSortHeaderCtrl& GetSortHeader() { return m_headerCtrl; }

 protected:
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void SubclassHeader();

  CSortHeaderCtrl m_headerCtrl;  // subclassed onto the list's header
};
