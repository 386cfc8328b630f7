// The list box wrapper: each operation is one list box message; owner drawing and the
// keyboard messages come back from the parent to the virtuals.
#include "fw/CListBox.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::~CListBox() = default;

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(L"LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const {
  DWORD r = (DWORD)::SendMessageW(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
  bOutside = HIWORD(r);
  return LOWORD(r);
}

int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem) {
  // LB_SELITEMRANGEEX selects when its first index is the smaller one and deselects when it
  // is the larger: the order of the two arguments must not decide what happens, and a
  // range of one item needs LB_SETSEL to be deselected.
  const int lo = std::min(nFirstItem, nLastItem), hi = std::max(nFirstItem, nLastItem);
  if (bSelect) return (int)::SendMessageW(m_hWnd, LB_SELITEMRANGEEX, lo, hi);
  if (lo == hi) return (int)::SendMessageW(m_hWnd, LB_SETSEL, FALSE, lo);
  return (int)::SendMessageW(m_hWnd, LB_SELITEMRANGEEX, hi, lo);
}

void CListBox::GetText(int nIndex, CString& rString) const {
  rString.Empty();
  int n = GetTextLen(nIndex);
  if (n == LB_ERR) return;
  if (n == 0) return;
  GetText(nIndex, rString.GetBuffer(n));
  rString.ReleaseBuffer();
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}
int CListBox::VKeyToItem(UINT, UINT) { return -1; }
int CListBox::CharToItem(UINT, UINT) { return -1; }

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT r = 0;
  switch (message) {
    case WM_DRAWITEM:
      DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      r = TRUE;
      break;
    case WM_MEASUREITEM:
      MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      r = TRUE;
      break;
    case WM_COMPAREITEM:
      r = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case WM_DELETEITEM:
      DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      r = TRUE;
      break;
    case WM_VKEYTOITEM:
      r = VKeyToItem(LOWORD(wParam), HIWORD(wParam));
      break;
    case WM_CHARTOITEM:
      r = CharToItem(LOWORD(wParam), HIWORD(wParam));
      break;
    default:
      return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  }
  if (pResult) *pResult = r;
  return TRUE;
}
