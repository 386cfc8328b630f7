// The colour tab control: the strip around the headers, owner-drawn tabs and the complete
// own paint.
#include "CColorTabCtrl.h"
#include "CScopedSelect.h"
#include "ColorShade.h"
#include "OrnPalette.h"
#include <algorithm>

// Shared by every instance. It is read at each paint and subclassing, so a change shows on the
// next paint.
DWORD CColorTabCtrl::s_dwCustomLook = 0;

namespace {

const int kMaxDrawType = 2;
const int kTextInset = 3;          // text area inside the tab
const int kImageAdvance = 19;      // text moves right past a tab's image
const int kEllipsisHeight = 20;    // height of the rectangle the ellipsis is measured in
const int kMaxTabText = 99;        // characters of a tab's text that are drawn
const int kEllipsisRoom = 4;       // the ellipsis may lengthen the text by this much
const int kGradientBand = 2;       // height of one gradient band
const int kMinGradientBits = 16;   // fewer bits per pixel: flat tabs
const int kStripLeft = 2;          // width of the strip at the left of the headers
const float kLightEdge = 1.5f, kDarkEdge = 0.75f, kDarkGradient = 0.7f;

// Fills a rectangle the way the strip always was: an opaque, clipped, empty text output.
void FillStrip(HDC hdc, int l, int t, int r, int b) {
  // ETO_OPAQUE fills the rectangle with the DC's background colour, which the caller sets first.
  // The empty string draws no text.
  RECT rc{l, t, r, b};
  ::ExtTextOutW(hdc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &rc, L"", 0, nullptr);
}

void Fill(CDC* pDC, int l, int t, int r, int b, COLORREF cr) {
  CRect rc(l, t, r, b);
  pDC->FillSolidRect(&rc, cr);
}

}  // namespace

BEGIN_MESSAGE_MAP(CColorTabCtrl, CTabCtrl)
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CColorTabCtrl::CColorTabCtrl(int nDrawType) {
  // A type outside 0..2 leaves the default of 0.
  if (nDrawType >= 0 && nDrawType <= kMaxDrawType) m_nDrawType = nDrawType;
}

CColorTabCtrl::~CColorTabCtrl() = default;

BOOL CColorTabCtrl::EnableDraw(int nType) {
  if (nType < 0 || nType > kMaxDrawType) return FALSE;
  m_nDrawType = nType;
  if (m_hWnd) {
    // Type 0 lets the platform draw the tabs; types 1 and 2 need owner-draw requests for DrawItem.
    if (nType == 0)
      ModifyStyle(TCS_OWNERDRAWFIXED, 0);
    else
      ModifyStyle(0, TCS_OWNERDRAWFIXED);
    Invalidate(TRUE);
  }
  return TRUE;
}

void CColorTabCtrl::SetBkgndColor(COLORREF color) {
  m_crBkgnd = color;
  if (m_hWnd) Invalidate(TRUE);
}

void CColorTabCtrl::EnableCustomLook(BOOL bEnable, DWORD dwStyle) { s_dwCustomLook = bEnable ? dwStyle : 0; }

COLORREF CColorTabCtrl::GetTabColor(BOOL) { return ornpal::tab::kFace; }

COLORREF CColorTabCtrl::GetTabTextColor(BOOL) { return ornpal::tab::kText; }

void CColorTabCtrl::PreSubclassWindow() {
  CTabCtrl::PreSubclassWindow();
  if (m_nDrawType != 0 || s_dwCustomLook != 0) ModifyStyle(0, TCS_OWNERDRAWFIXED);
}

BOOL CColorTabCtrl::OnEraseBkgnd(CDC* pDC) {
  // The platform erases first, and the strip is then painted over its result.
  Default();
  CRect rcClient, rcTabs;
  GetClientRect(&rcClient);
  // The union of every header rectangle. It starts empty, so with no tabs its height is 0.
  for (int i = GetItemCount() - 1; i >= 0; --i) {
    CRect rc;
    if (GetItemRect(i, &rc)) rcTabs.UnionRect(&rcTabs, &rc);
  }
  const int h = rcTabs.Height();
  // Worked example: headers starting at y=2 give rcTabs.top -1 after inflating, so the first strip
  // ends at -1+3 = 2, exactly at the header top.
  rcTabs.InflateRect(2, 3);
  const COLORREF cr = m_crBkgnd == CLR_NONE ? ::GetSysColor(COLOR_BTNFACE) : m_crBkgnd;
  HDC hdc = pDC->GetSafeHdc();
  ::SetBkColor(hdc, cr);
  FillStrip(hdc, rcClient.left, rcClient.top, rcClient.right, rcTabs.top + 3);  // above the headers
  FillStrip(hdc, rcClient.left, rcClient.top, kStripLeft, rcClient.top + h + 2);
  // The right strip starts at the inflated union width less 2. Headers 300 wide (after the 2-pixel
  // inflate on each side, 304) put it at client left + 302.
  FillStrip(hdc, rcClient.left + rcTabs.Width() - 2, rcClient.top, rcClient.right, rcClient.top + h + 2);
  return TRUE;
}

void CColorTabCtrl::OnPaint() {
  if (m_nDrawType != kMaxDrawType) {
    Default();  // type 1 gets the platform's owner-draw requests in DrawItem
    return;
  }
  PAINTSTRUCT ps;
  HDC hdc = ::BeginPaint(m_hWnd, &ps);
  PaintOwn(hdc);
  ::EndPaint(m_hWnd, &ps);
}

LRESULT CColorTabCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  // WM_PRINTCLIENT asks for the erase through its flags; sending WM_ERASEBKGND with the same DC
  // paints the strip into it.
  if (lParam & PRF_ERASEBKGND) SendMessage(WM_ERASEBKGND, wParam);
  if (m_nDrawType != kMaxDrawType) return Default();
  PaintOwn((HDC)wParam);
  return 0;
}

void CColorTabCtrl::PaintOwn(HDC hdc) {
  CScopedSelect font(hdc, (HGDIOBJ)SendMessage(WM_GETFONT));
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_TAB;
  dis.CtlID = (UINT)GetDlgCtrlID();
  dis.itemAction = ODA_DRAWENTIRE;
  dis.hwndItem = m_hWnd;
  dis.hDC = hdc;

  CRect rcDisplay;
  GetClientRect(&rcDisplay);
  dis.rcItem = rcDisplay;
  // AdjustRect(FALSE) turns the client rect into the display area. The main frame then runs from 2
  // pixels above that area to the client bottom.
  AdjustRect(FALSE, &rcDisplay);
  dis.rcItem.top = rcDisplay.top - 2;
  DrawMainBorder(&dis);

  const int nCount = GetItemCount();
  const int nSel = GetCurSel();
  // Unselected tabs come first, from last to first. The selected tab, 2 pixels taller on each
  // side, is drawn last so it overlaps its neighbours.
  for (int i = nCount - 1; i >= 0; --i) {
    if (i == nSel) continue;
    dis.itemID = (UINT)i;
    dis.itemState = 0;
    GetItemRect(i, &dis.rcItem);
    dis.rcItem.bottom -= 2;
    DrawItem(&dis);
    DrawItemBorder(&dis);
  }
  // Without a selected tab there is no raised tab to draw last.
  if (nSel >= 0 && nSel < nCount) {
    dis.itemID = (UINT)nSel;
    dis.itemState = ODS_SELECTED;
    GetItemRect(nSel, &dis.rcItem);
    dis.rcItem.top -= 2;
    dis.rcItem.bottom += 2;
    DrawItem(&dis);
    DrawItemBorder(&dis);
  }
}

void CColorTabCtrl::DrawMainBorder(LPDRAWITEMSTRUCT lpDIS) {
  const COLORREF face = GetTabColor(FALSE);
  CDC::FromHandle(lpDIS->hDC)->Draw3dRect(&lpDIS->rcItem, Lighter(face, kLightEdge), Darker(face, kDarkEdge));
}

void CColorTabCtrl::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  // Selection comes from GetCurSel, not itemState, so owner-draw requests of type 1 and own paint
  // agree.
  const BOOL bSel = (int)lpDIS->itemID == GetCurSel();
  CRect r(lpDIS->rcItem);
  r.bottom += bSel ? -1 : 2;
  const COLORREF f = GetTabColor(bSel);
  if ((s_dwCustomLook & CLOOK_GRADIENT) && pDC->GetDeviceCaps(BITSPIXEL) >= kMinGradientBits) {
    COLORREF e = ornpal::tab::kGradientEnd;
    // An unselected tab fades into the darkened strip colour only when that flag is set and a
    // strip colour was chosen. Otherwise it fades into the darkened gradient end.
    if (!bSel)
      e = ((s_dwCustomLook & CLOOK_BKGNDGRADIENT) && m_crBkgnd != CLR_NONE) ? Darker(m_crBkgnd, kDarkGradient)
                                                                           : Darker(ornpal::tab::kGradientEnd, kDarkGradient);
    const int height = r.Height();
    // Linear integer blend. With height 20 and a channel going from 100 to 40, y=10 gives 100 +
    // (-60)*10/20 = 70. A height of 0 or less skips the loop, so the division is never reached.
    auto mix = [height](int from, int to, int y) { return from + (to - from) * y / height; };
    for (int y = 0; y < height; y += kGradientBand) {
      const COLORREF band = RGB(mix(GetRValue(f), GetRValue(e), y), mix(GetGValue(f), GetGValue(e), y),
                                mix(GetBValue(f), GetBValue(e), y));
      Fill(pDC, r.left, r.top + y, r.right, r.top + y + kGradientBand, band);
    }
  } else {
    pDC->FillSolidRect(&r, f);
  }

  CRect rcText(r.left + kTextInset, r.top + kTextInset + (bSel ? 1 : 0), r.right - kTextInset, r.bottom);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  // GetItem copies at most 99 characters plus the terminator. The 4 spare slots leave room for
  // DT_MODIFYSTRING to add the ellipsis.
  wchar_t text[kMaxTabText + 1 + kEllipsisRoom] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = text;
  item.cchTextMax = kMaxTabText + 1;
  GetItem((int)lpDIS->itemID, &item);
  if (HIMAGELIST hImages = (HIMAGELIST)SendMessage(TCM_GETIMAGELIST)) {
    ::ImageList_Draw(hImages, item.iImage, lpDIS->hDC, rcText.left, rcText.top, ILD_TRANSPARENT);
    rcText.left += kImageAdvance;
  }
  // DT_CALCRECT only measures, drawing nothing. With DT_END_ELLIPSIS and DT_MODIFYSTRING it
  // shortens the text in the buffer to fit the available width, and the next call then draws the
  // shortened text centred.
  CRect rcFit(0, 0, std::max(0, rcText.Width()), kEllipsisHeight);
  ::DrawTextW(lpDIS->hDC, text, -1, &rcFit, DT_SINGLELINE | DT_CALCRECT | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  const COLORREF crOldText = pDC->SetTextColor(GetTabTextColor(bSel));
  ::DrawTextW(lpDIS->hDC, text, -1, &rcText, DT_CENTER | DT_NOPREFIX);
  // The DC belongs to the caller, so its text colour and background mode are put back.
  pDC->SetTextColor(crOldText);
  pDC->SetBkMode(nOldMode);
}

void CColorTabCtrl::DrawItemBorder(LPDRAWITEMSTRUCT lpDIS) {
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  const BOOL bSel = (int)lpDIS->itemID == GetCurSel();
  const CRect r(lpDIS->rcItem);
  const COLORREF face = GetTabColor(bSel);
  const COLORREF light = Lighter(face, kLightEdge), dark = Darker(face, kDarkEdge);
  // The selected tab, and every tab when the border flag is set, gets a light left and top edge
  // and a dark right edge. The bottom stops 1 pixel short for the selected tab and reaches 1 pixel
  // past for the others. Other tabs get only dark lines at both sides, the left one just outside
  // the tab.
  if (bSel || (s_dwCustomLook & CLOOK_TABBORDERS)) {
    const int b = bSel ? r.bottom - 1 : r.bottom + 1;
    Fill(pDC, r.left, r.top, r.left + 1, b, light);
    Fill(pDC, r.left, r.top, r.right, r.top + 1, light);
    Fill(pDC, r.right - 1, r.top, r.right, b, dark);
  } else {
    Fill(pDC, r.left - 1, r.top, r.left, r.bottom, dark);
    Fill(pDC, r.right - 1, r.top, r.right, r.bottom, dark);
  }
}
