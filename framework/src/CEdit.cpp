// The edit control wrapper.
#include "fw/CEdit.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::~CEdit() = default;

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(L"EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

// EM_GETSEL writes the selection start and the offset just past its end into two DWORDs. They are
// narrowed to int for callers, so an empty selection gives equal values.
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  DWORD s = 0, e = 0;
  ::SendMessageW(m_hWnd, EM_GETSEL, (WPARAM)&s, (LPARAM)&e);
  nStartChar = (int)s;
  nEndChar = (int)e;
}

int CEdit::GetLine(int nIndex, LPWSTR lpszBuffer, int nMaxLength) const {
  // A null buffer or a non-positive size returns 0 without sending the message. Sizes above 0xFFFF
  // are clamped because only one WORD can carry the size.
  if (!lpszBuffer || nMaxLength <= 0) return 0;
  // The message reads the buffer's size from its first word.
  *(WORD*)lpszBuffer = (WORD)(nMaxLength > 0xFFFF ? 0xFFFF : nMaxLength);
  return (int)::SendMessageW(m_hWnd, EM_GETLINE, nIndex, (LPARAM)lpszBuffer);
}

CPoint CEdit::PosFromChar(UINT nChar) const {
  LRESULT r = ::SendMessageW(m_hWnd, EM_POSFROMCHAR, nChar, 0);
  // The result packs two signed 16-bit coordinates. Casting each half through short keeps negative
  // values, e.g. a low word of 0xFFF6 gives x = -10.
  return CPoint((short)LOWORD(r), (short)HIWORD(r));
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
  ::SendMessageW(m_hWnd, EM_SETSEL, LOWORD(dwSelection), HIWORD(dwSelection));
  if (!bNoScroll) ::SendMessageW(m_hWnd, EM_SCROLLCARET, 0, 0);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
  ::SendMessageW(m_hWnd, EM_SETSEL, nStartChar, nEndChar);
  if (!bNoScroll) ::SendMessageW(m_hWnd, EM_SCROLLCARET, 0, 0);
}
