// The dark plain list: header subclassing and thumb-drag scrolling.
#include "CColorListCtrl.h"
#include "ListHelpers.h"
#include "ListPalette.h"

CColorListCtrl::CColorListCtrl() { m_headerCtrl.SetBkColor(ornlist::kHeaderDarkBk); }

CColorListCtrl::~CColorListCtrl() = default;

void CColorListCtrl::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  SubclassHeader();
}

void CColorListCtrl::SubclassHeader() {
  if (m_headerCtrl.m_hWnd) return;
  HWND hHeader = (HWND)SendMessage(LVM_GETHEADER);
  if (hHeader) m_headerCtrl.SubclassWindow(hHeader);
}

LRESULT CColorListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (ornlist::TranslateThumbScroll(this, message, wParam)) return 1;
  LRESULT r = CListCtrl::WindowProc(message, wParam, lParam);
  // A list made with Create gets its header while handling WM_CREATE.
  if (message == WM_CREATE && r != -1) SubclassHeader();
  return r;
}

void CColorListCtrl::SetBkColor(COLORREF clr) {
  m_headerCtrl.SetBkColor(clr);
  SendMessage(LVM_SETBKCOLOR, 0, (LPARAM)clr);
}
