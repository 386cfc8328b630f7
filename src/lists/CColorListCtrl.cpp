// The dark plain list: header subclassing and thumb-drag scrolling.
#include "CColorListCtrl.h"
#include "ListHelpers.h"
#include "module/OrnPalette.h"

CColorListCtrl::CColorListCtrl() { m_headerCtrl.SetBkColor(ornpal::list::kHeaderDarkBk); }

CColorListCtrl::~CColorListCtrl() = default;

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
