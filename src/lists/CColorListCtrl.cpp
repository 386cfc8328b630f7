// The dark plain list: header subclassing and thumb-drag scrolling.
#include "CColorListCtrl.h"
#include "ListHelpers.h"
#include "module/OrnPalette.h"

CColorListCtrl::CColorListCtrl() { m_headerCtrl.SetBkColor(ornpal::list::kHeaderDarkBk); }

CColorListCtrl::~CColorListCtrl() {
  // The window goes first, while this object and its header member still handle their
  // messages; the header member's own destruction would otherwise destroy the list
  // view's header under the living list.
  if (m_hWnd && CWnd::FromHandlePermanent(m_hWnd) == this && ::IsWindow(m_hWnd)) DestroyWindow();
}

void CColorListCtrl::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  SubclassHeader();
}

void CColorListCtrl::SubclassHeader() { ornlist::SubclassListHeader(this, m_headerCtrl); }

LRESULT CColorListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (ornlist::TranslateThumbScroll(this, message, wParam)) return 1;
  LRESULT r = CListCtrl::WindowProc(message, wParam, lParam);
  if (ornlist::MayHaveMadeHeader(message, r)) SubclassHeader();
  return r;
}

void CColorListCtrl::SetBkColor(COLORREF clr) {
  m_headerCtrl.SetBkColor(clr);
  SendMessage(LVM_SETBKCOLOR, 0, (LPARAM)clr);
}
