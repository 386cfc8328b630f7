// The owner-drawn report list: column catalogue and mapping, row painting, row height,
// repaint helpers and dragging rows out.
#include "CKPTListCtrl.h"
#include "ListHelpers.h"
#include "module/CScopedSelect.h"
#include "module/OrnPalette.h"
#include <vector>

namespace {
const int kFindColumnBuffer = 1024;  // characters read per header title
const UINT kRepositionFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
}  // namespace

BEGIN_MESSAGE_MAP(CKPTListCtrl, CSortListCtrl)
  ON_WM_DESTROY()
  ON_NOTIFY_REFLECT(LVN_BEGINDRAG, OnLvnBegindrag)
  ON_WM_HSCROLL()
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_MESSAGE(WM_SETFONT, OnSetFont)
  ON_WM_MEASUREITEM_REFLECT()
END_MESSAGE_MAP()

CKPTListCtrl::CKPTListCtrl() : m_bDragDrop(FALSE) {
  m_headerCtrl.SetBkColor(ornpal::list::kHeaderDarkBk);
}

CKPTListCtrl::~CKPTListCtrl() {
  if (m_hWnd && CWnd::FromHandlePermanent(m_hWnd) == this && ::IsWindow(m_hWnd)) DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// Window set-up

BOOL CKPTListCtrl::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style = (LONG)(((DWORD)cs.style & ~(DWORD)LVS_SMALLICON) | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED);
  return CSortListCtrl::PreCreateWindow(cs);
}

void CKPTListCtrl::PreSubclassWindow() {
  const DWORD dwStyle = (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE);
  const DWORD dwNew = (dwStyle & ~(DWORD)LVS_SMALLICON) | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED;
  // A list being created already has the style from PreCreateWindow; setting it again
  // before the list view has initialised itself would make it lose its header.
  if (dwNew != dwStyle) ::SetWindowLongW(m_hWnd, GWL_STYLE, (LONG)dwNew);
  if (!m_horzScrollBar.m_hWnd) {
    CScrollBar* pBar = GetScrollBarCtrl(SB_HORZ);
    if (pBar && pBar->GetSafeHwnd()) m_horzScrollBar.SubclassWindow(pBar->GetSafeHwnd());
  }
  CSortListCtrl::PreSubclassWindow();
}

void CKPTListCtrl::OnDestroy() {
  // The bar is a sibling: it stays with the parent, only our hold on it goes.
  if (m_horzScrollBar.m_hWnd) m_horzScrollBar.UnsubclassWindow();
  CSortListCtrl::OnDestroy();
  // The view's columns go with the window; the catalogue stays, and with it the number of
  // texts a row carries.
  for (Column& c : m_columns) c.bVisible = FALSE;
  m_nColumnCount = (int)m_columns.size();
}

// ---------------------------------------------------------------------------------------
// Catalogue and mapping

BOOL CKPTListCtrl::SetFullHeader(const CStringArray& arr) {
  if (!m_columns.empty()) return FALSE;
  // Rows made before the catalogue have texts for another column count.
  if (!m_records.empty() || (m_hWnd && GetItemCount() > 0)) return FALSE;
  for (int i = 0; i < arr.GetSize(); ++i) m_columns.push_back(Column{arr[i], FALSE});
  m_nColumnCount = (int)m_columns.size();
  return TRUE;
}

int CKPTListCtrl::FindHeader(const CString& strTitle) const {
  for (size_t i = 0; i < m_columns.size(); ++i)
    if (m_columns[i].strTitle == strTitle) return (int)i;
  return -1;
}

int CKPTListCtrl::FindColumn(CString strTitle) {
  CHeaderCtrl* pHeader = GetHeaderCtrl();
  if (!pHeader) return -1;
  const int n = pHeader->GetItemCount();
  for (int i = 0; i < n; ++i) {
    wchar_t szText[kFindColumnBuffer] = {0};
    HDITEMW hdi{};
    hdi.mask = HDI_TEXT;
    hdi.pszText = szText;
    hdi.cchTextMax = kFindColumnBuffer;
    if (pHeader->GetItem(i, &hdi) && strTitle == szText) return i;
  }
  return -1;
}

int CKPTListCtrl::ViewColumn2UserColumn(int nViewCol) {
  if (nViewCol < 0) return -1;
  int nSeen = 0;
  for (size_t i = 0; i < m_columns.size(); ++i) {
    if (m_columns[i].bVisible && ++nSeen > nViewCol) return (int)i;
  }
  return -1;
}

int CKPTListCtrl::UserColumn2ViewCol(int nUserCol) {
  if (nUserCol < 0 || nUserCol >= m_nColumnCount || nUserCol >= (int)m_columns.size() || !m_columns[(size_t)nUserCol].bVisible)
    return -1;
  int nView = 0;
  for (int i = 0; i < nUserCol; ++i)
    if (m_columns[(size_t)i].bVisible) ++nView;
  return nView;
}

void CKPTListCtrl::FillColumn(int nViewCol) {
  const int nUser = ViewColumn2UserColumn(nViewCol);
  if (nUser < 0) return;
  const int n = GetItemCount();
  for (int i = 0; i < n; ++i) {
    LPTSTR* pTexts = GetTextArray(i);
    CListCtrl::SetItemText(i, nViewCol, CellText(nViewCol, pTexts ? pTexts[nUser] : L""));
  }
}

void CKPTListCtrl::FillAllColumns() {
  CHeaderCtrl* pHeader = GetHeaderCtrl();
  const int n = pHeader ? pHeader->GetItemCount() : 0;
  for (int v = 0; v < n; ++v) FillColumn(v);
}

int CKPTListCtrl::InsertColumn(CString strTitle, int nWidth) {
  int nView = 0;
  for (Column& c : m_columns) {
    if (c.strTitle == strTitle) {
      if (!c.bVisible) {
        if (CListCtrl::InsertColumn(nView, strTitle, LVCFMT_LEFT, nWidth, -1) == -1) return -1;
        c.bVisible = TRUE;
        // A column put in front keeps the list view's item texts where they were, so every
        // cell is written again; elsewhere only the new column needs its texts.
        if (nView == 0) FillAllColumns();
        else FillColumn(nView);
      }
      return nView;
    }
    if (c.bVisible) ++nView;
  }
  return -1;
}

BOOL CKPTListCtrl::SetHeadings(const CString& strHeadings) {
  const int nTitles = (int)m_columns.size();
  std::vector<int> wanted((size_t)nTitles, 0);
  std::vector<CString> shown;
  for (const ornlist::HeadingEntry& e : ornlist::ParseHeadings(strHeadings)) {
    int u = FindHeader(e.strTitle);
    if (u < 0) continue;
    if (wanted[(size_t)u]) continue;  // a repeated title is shown once, where it first appears
    if (InsertColumn(e.strTitle, e.nWidth) == -1) break;
    wanted[(size_t)u] = 1;
    shown.push_back(e.strTitle);
  }

  int nView = 0;
  bool bFirstRemoved = false;
  for (int u = 0; u < nTitles; ++u) {
    Column& c = m_columns[(size_t)u];
    if (c.bVisible && !wanted[(size_t)u]) {
      SendMessage(LVM_DELETECOLUMN, (WPARAM)nView, 0);
      c.bVisible = FALSE;
      bFirstRemoved = bFirstRemoved || nView == 0;
    }
    if (c.bVisible) ++nView;
  }
  if (bFirstRemoved) FillAllColumns();  // the item texts stayed with the removed column

  // Display order: the heading string's order; any header item it does not name (a column
  // someone inserted around us) keeps a place after those, so the array stays a permutation.
  CHeaderCtrl* pHeader = GetHeaderCtrl();
  const int c = pHeader ? pHeader->GetItemCount() : 0;
  if (c > 0) {
    std::vector<int> order;
    std::vector<bool> used((size_t)c, false);
    for (const CString& title : shown) {
      int idx = FindColumn(title);
      if (idx >= 0 && idx < c && !used[(size_t)idx]) {
        used[(size_t)idx] = true;
        order.push_back(idx);
      }
    }
    for (int i = 0; i < c; ++i)
      if (!used[(size_t)i]) order.push_back(i);
    pHeader->SetOrderArray(c, order.data());
  }
  Invalidate(TRUE);
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Queries

CString CKPTListCtrl::GetItemText(int nItem, int nUserCol) {
  if (nUserCol < 0 || nUserCol >= m_nColumnCount) return CString();
  LPTSTR* pTexts = GetTextArray(nItem);
  if (!pTexts || !pTexts[nUserCol]) return CString();
  return CString(pTexts[nUserCol]);
}

void CKPTListCtrl::GetSortInfo(int* pnColumn, int* pbAscending) {
  if (pnColumn) *pnColumn = UserColumn2ViewCol(m_nSortColumn);
  if (pbAscending) *pbAscending = m_bSortAscending;
}

void CKPTListCtrl::GetHeaderAvailable(int* pFlags) {
  if (!pFlags) return;
  for (size_t i = 0; i < m_columns.size(); ++i) pFlags[i] = m_columns[i].bVisible;
}

COLORREF CKPTListCtrl::QueryItemColor(const LVITEM* pItem, int nColorIndex) const {
  switch (nColorIndex) {
    case COLOR_WINDOWTEXT:
      return ornpal::list::kRowText;
    case COLOR_HIGHLIGHT:
      return ornpal::list::kSelectedBk;
    case COLOR_HIGHLIGHTTEXT:
      return ornpal::list::kSelectedText;
    default:
      return (pItem && (pItem->iItem & 1)) ? ornpal::list::kRowOddBk : ornpal::list::kRowEvenBk;
  }
}

// ---------------------------------------------------------------------------------------
// Painting

void CKPTListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  CHeaderCtrl* pHeader = GetHeaderCtrl();
  if (!lpDIS || !pHeader || pHeader->GetItemCount() <= 0) return;
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  const int nItem = (int)lpDIS->itemID;
  const int nSaved = pDC->SaveDC();

  LVITEMW lvi{};
  lvi.mask = LVIF_IMAGE | LVIF_STATE;
  lvi.iItem = nItem;
  lvi.stateMask = 0xFFFF;
  GetItem(&lvi);
  const UINT state = lvi.state;
  const BOOL bHighlight = (state & LVIS_DROPHILITED) ||
                          ((state & LVIS_SELECTED) && (::GetFocus() == m_hWnd || (GetStyle() & LVS_SHOWSELALWAYS)));

  CRect rcBounds, rcLabel, rcIcon;
  GetItemRect(nItem, &rcBounds, LVIR_BOUNDS);
  GetItemRect(nItem, &rcLabel, LVIR_LABEL);
  GetItemRect(nItem, &rcIcon, LVIR_ICON);

  LVITEMW colorOf{};
  colorOf.iItem = nItem;
  const COLORREF clrBk = bHighlight ? QueryItemColor(&colorOf, COLOR_HIGHLIGHT) : QueryItemColor(&colorOf, COLOR_WINDOW);
  const COLORREF clrText = bHighlight ? QueryItemColor(&colorOf, COLOR_HIGHLIGHTTEXT) : QueryItemColor(&colorOf, COLOR_WINDOWTEXT);
  pDC->FillSolidRect(&rcBounds, clrBk);
  pDC->SetTextColor(clrText);
  pDC->SetBkColor(clrBk);

  // The images are clipped to the row, not to the label: the icon lies left of the label,
  // and a label clip would hide every overlay image.
  pDC->IntersectClipRect(&rcBounds);
  HIMAGELIST himlState = (HIMAGELIST)SendMessage(LVM_GETIMAGELIST, LVSIL_STATE);
  if ((state & LVIS_STATEIMAGEMASK) && himlState) {
    int nImage = (int)((state & LVIS_STATEIMAGEMASK) >> 12) - 1;
    ::ImageList_Draw(himlState, nImage, lpDIS->hDC, rcLabel.left, rcLabel.top, ILD_TRANSPARENT);
  }
  HIMAGELIST himlSmall = (HIMAGELIST)SendMessage(LVM_GETIMAGELIST, LVSIL_SMALL);
  if ((state & LVIS_OVERLAYMASK) && himlSmall) {
    UINT nStyle = ILD_TRANSPARENT | (state & LVIS_OVERLAYMASK) | (bHighlight ? ILD_BLEND50 : 0);
    ::ImageList_Draw(himlSmall, lvi.iImage, lpDIS->hDC, rcIcon.left, rcIcon.top, nStyle);
  }

  pDC->IntersectClipRect(&rcLabel);
  const int w = pDC->GetTextExtent(L" ", 1).cx;
  CString strText = GetItemText(nItem, ViewColumn2UserColumn(0));
  CRect rcText(rcLabel);
  rcText.left += w;
  rcText.right -= 2 * w;
  pDC->DrawText(strText, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX | DT_END_ELLIPSIS);

  pDC->SelectClipRgn(nullptr);
  pDC->IntersectClipRect(&rcBounds);
  for (int i = 1;; ++i) {
    LVCOLUMNW col{};
    col.mask = LVCF_FMT | LVCF_WIDTH;
    if (!GetColumn(i, &col)) break;
    CRect rcSub;
    if (!GetSubItemRect(nItem, i, LVIR_BOUNDS, rcSub)) continue;
    CString strSub = GetItemText(nItem, ViewColumn2UserColumn(i));
    if (strSub.IsEmpty()) continue;
    rcSub.left += 2 * w;
    rcSub.right -= 2 * w;
    UINT nJustify = DT_LEFT;
    if ((col.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT) nJustify = DT_RIGHT;
    else if ((col.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER) nJustify = DT_CENTER;
    pDC->DrawText(strSub, &rcSub, nJustify | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  pDC->RestoreDC(nSaved);
}

void CKPTListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
  if (!lpMIS) return;
  HFONT hFont = (HFONT)SendMessage(WM_GETFONT);
  LOGFONTW lf{};
  if (hFont && ::GetObjectW(hFont, sizeof(lf), &lf) && lf.lfHeight != 0) {
    lpMIS->itemHeight = (UINT)(2 * abs(lf.lfHeight));
    return;
  }
  // A font of height 0 (the mapper's default size) or no font at all: the character
  // height the font really has, so rows never collapse.
  HDC hdc = ::GetDC(m_hWnd);
  TEXTMETRICW tm{};
  {
    CScopedSelect font(hdc, hFont);
    ::GetTextMetricsW(hdc, &tm);
  }
  ::ReleaseDC(m_hWnd, hdc);
  int h = 2 * (int)(tm.tmHeight - tm.tmInternalLeading);
  lpMIS->itemHeight = (UINT)(h >= 1 ? h : 1);
}

void CKPTListCtrl::InitFont() {
  if (m_font.GetSafeHandle()) {
    // The list keeps using a font until told otherwise: hand it the new one first.
    CFont old;
    old.Attach(m_font.Detach());
    m_font.CreatePointFont(ornpal::list::kRowFontPointSize, ornpal::list::kRowFontFace);
    SendMessage(WM_SETFONT, (WPARAM)m_font.GetSafeHandle(), TRUE);
    return;
  }
  m_font.CreatePointFont(ornpal::list::kRowFontPointSize, ornpal::list::kRowFontFace);
  SendMessage(WM_SETFONT, (WPARAM)m_font.GetSafeHandle(), TRUE);
}

LRESULT CKPTListCtrl::OnSetFont(WPARAM, LPARAM) {
  CRect rc;
  GetWindowRect(&rc);
  LRESULT r = Default();
  // Owner-drawn rows are measured only when the size changes: pretend it did.
  WINDOWPOS wp{};
  wp.hwnd = m_hWnd;
  wp.cx = rc.Width();
  wp.cy = rc.Height();
  wp.flags = kRepositionFlags;
  SendMessage(WM_WINDOWPOSCHANGED, 0, (LPARAM)&wp);
  return r;
}

// ---------------------------------------------------------------------------------------
// Repaint helpers: the list view leaves traces of the owner-drawn rows in a few places.

void CKPTListCtrl::OnHScroll(UINT, UINT, CScrollBar*) {
  if (GetItemCount() == 0) Invalidate(TRUE);
  Default();
}

void CKPTListCtrl::OnLButtonDown(UINT, CPoint) {
  if (GetItemCount() > 0) {
    CRect rcRow, rcHeader;
    GetItemRect(0, &rcRow, LVIR_BOUNDS);
    if (CHeaderCtrl* pHeader = GetHeaderCtrl()) {
      pHeader->GetWindowRect(&rcHeader);
      ScreenToClient(&rcHeader);
      rcRow.OffsetRect(rcHeader.left - rcRow.left, rcHeader.bottom - rcRow.top);
      InvalidateRect(&rcRow, FALSE);
    }
  }
  Default();
}

void CKPTListCtrl::OnKeyDown(UINT, UINT, UINT) {
  Default();
  CRect rcRow;
  if (GetItemCount() > 0 && GetItemRect(0, &rcRow, LVIR_BOUNDS)) InvalidateRect(&rcRow, FALSE);
}

// ---------------------------------------------------------------------------------------
// Dragging rows out

void CKPTListCtrl::OnLvnBegindrag(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  if (!m_bDragDrop) return;
  const int nTitles = (int)m_columns.size() < m_nColumnCount ? (int)m_columns.size() : m_nColumnCount;
  std::vector<int> rows;
  for (int i = GetNextItem(-1, LVNI_SELECTED); i != -1; i = GetNextItem(i, LVNI_SELECTED)) rows.push_back(i);
  size_t nTotal = 0;
  for (int row : rows)
    if (LPTSTR* p = GetTextArray(row))
      for (int u = 1; u < nTitles; ++u) nTotal += wcslen(p[u]);
  HGLOBAL hGlobal = ::GlobalAlloc(GMEM_ZEROINIT, 2 * nTotal + 2);
  if (!hGlobal) return;
  wchar_t* pOut = (wchar_t*)::GlobalLock(hGlobal);
  for (int row : rows)
    if (LPTSTR* p = GetTextArray(row))
      for (int u = 1; u < nTitles; ++u) {
        size_t n = wcslen(p[u]);
        memcpy(pOut, p[u], n * sizeof(wchar_t));
        pOut += n;
      }
  *pOut = 0;
  ::GlobalUnlock(hGlobal);
  // The host's drop targets read UTF-16 text under this format.
  m_dataSource.CacheGlobalData(CF_TEXT, hGlobal);
  m_dataSource.DoDragDrop(DROPEFFECT_COPY);
}
