// The range edit: each text update is cleaned of leading characters and checked against
// the maximum before it is shown.
#include "CRangeEdit.h"
#include <cwchar>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CRangeEdit, CEdit)
  ON_CONTROL_REFLECT(EN_UPDATE, OnUpdate)
END_MESSAGE_MAP()

CRangeEdit::CRangeEdit() = default;
CRangeEdit::~CRangeEdit() = default;

void CRangeEdit::SetRange(long nMin, long nMax) {
  m_nMin = nMin;
  m_nMax = nMax;
  m_nLastValid = nMin;
}

void CRangeEdit::SetTextCaretAtEnd(const CString& text) {
  // Setting the text sends EN_UPDATE again; the new text passes the checks at once.
  SetWindowText(text);
  const int n = text.GetLength();
  SendMessage(EM_SETSEL, n, n);
  SendMessage(EM_SCROLLCARET);
}

void CRangeEdit::OnUpdate() {
  RemoveLeadingZeros();
  CString text;
  GetWindowText(text);
  if (text.IsEmpty()) {
    m_nLastValid = -1;
    return;
  }
  const long v = _wtol(text);
  if (v <= m_nMax) {
    m_nLastValid = v;
    return;
  }
  // A last accepted value above the maximum (the range was set upside down) would be
  // refused again as soon as it is put back: the field is emptied instead.
  CString restored;
  if (m_nLastValid >= 0 && m_nLastValid <= m_nMax) restored.Format(L"%d", (int)m_nLastValid);
  SetTextCaretAtEnd(restored);
  ::MessageBeep(0xFFFFFFFF);
}

void CRangeEdit::RemoveLeadingZeros() {
  CString text;
  GetWindowText(text);
  if (text.GetLength() <= 1) return;
  const int i = text.FindOneOf(L"123456789");
  if (i == 0) return;
  SetTextCaretAtEnd(i > 0 ? text.Mid(i) : CString(L"0"));
}
