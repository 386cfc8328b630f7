// Scroll bar control wrapper.
#include "fw/CScrollBar.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(L"SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CScrollBar::GetScrollLimit() {
  SCROLLINFO si{};
  if (!GetScrollInfo(&si, SIF_RANGE | SIF_PAGE)) return 0;
  // The last position the thumb can reach: with range 0 to 100 and page 10 this is 91, and it
  // never goes below nMin.
  int limit = si.nMax - (si.nPage > 0 ? (int)si.nPage - 1 : 0);
  return limit < si.nMin ? si.nMin : limit;
}
