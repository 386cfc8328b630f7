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
  // The list view makes its header late: while handling WM_CREATE for a visible list, at
  // the first column for an invisible one, or when the style turns to the report view.
  if ((message == WM_CREATE && r != -1) || message == LVM_INSERTCOLUMNW || message == LVM_INSERTCOLUMNA ||
      message == WM_STYLECHANGED)
    SubclassHeader();
  return r;
}

void CColorListCtrl::SetBkColor(COLORREF clr) {
  m_headerCtrl.SetBkColor(clr);
  SendMessage(LVM_SETBKCOLOR, 0, (LPARAM)clr);
}
