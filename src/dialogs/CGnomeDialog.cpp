// CGnomeDialog: the painted dialog frame.
#include "CGnomeDialog.h"

#include <cstddef>

#include "CResourceSwitch.h"
#include "CScopedSelect.h"
#include "CXTPBrushDC.h"
#include "CXTPBufferDC.h"
#include "CXTPClientRect.h"
#include "CXTPFontDC.h"
#include "CXTPPenDC.h"
#include "OrnPalette.h"
#include "resource.h"

namespace {

// Frame geometry, in window coordinates (origin at the window's top-left corner).
const int kCaptionHeight = 20;        // caption strip: rows 0 to 19
const int kSeparatorY = 19;           // line under the caption
const int kTileFirstX = 23;           // first caption tile
const int kTileY = 2;
const int kTileRightMargin = 2;       // tiles start while x < width - 2
const int kStripe = 2;                // width of one border stripe
const int kLeftBorderTop = 20;
const int kRightBorderTop = 17;
const int kSideBorderShorter = 26;    // side stripes are height - 26 long
const int kBottomBorderLeft = 10;     // bottom stripes start here and are width - 10 long
const int kHighlightInset = 10;       // top highlight: x 10, width - 20 long, row 1
const int kCornerSize = 21;           // bottom corner bitmaps
const int kCornerBottomOffset = 22;   // corners start at height - 22
const int kIconX = 1, kIconY = 1;     // caption icon
const int kCloseFromRight = 23;       // close button at width - 23, row 1
const int kCloseY = 1;
const int kTextLeft = 30;             // caption text from x 30 ...
const int kTextRightMargin = 70;      // ... to width - 70
const int kSysMenuZone = 69;          // last 69 pixels of the strip answer HTSYSMENU
const int kShapeEllipse = 11;         // window region corners
const int kOutlineEllipse = 20;       // painted outline corners
// Non-client size: the client starts this far in before the platform subtracts the
// dialog frame (the border member is subtracted from these).
const int kClientTop = 21, kClientLeft = 6, kClientRight = 7, kClientBottom = 7;
const int kBorder = 4;                // m_rcBorder on every side
// NONCLIENTMETRICS as every version of the system knows it (without the padded border).
const UINT kNonClientMetricsSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);

const UINT kCaptionFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS;

// Draws the frame's bitmaps through one memory DC: a plain copy of each picture, as
// DrawState draws a bitmap in its normal state, without a DC and a bitmap made per picture.
class CBitmapPainter {
 public:
  explicit CBitmapPainter(CDC& dc) : m_dc(dc) { m_mem.CreateCompatibleDC(&dc); }
  // Copies the whole bitmap at (x, y).
  void Draw(CBitmap& bmp, int x, int y) {
    BITMAP bm{};
    if (!bmp.GetSafeHandle() || !bmp.GetBitmap(&bm)) return;  // a missing bitmap draws nothing
    CScopedSelect sel(m_mem.GetSafeHdc(), bmp.GetSafeHandle());
    m_dc.BitBlt(x, y, bm.bmWidth, bm.bmHeight, &m_mem, 0, 0, SRCCOPY);
  }
  // Copies the bitmap side by side from (x, y), a copy starting wherever x < xEnd: one
  // pattern fill instead of a copy per tile.
  void Tile(CBitmap& bmp, int x, int y, int xEnd) {
    BITMAP bm{};
    if (!bmp.GetSafeHandle() || !bmp.GetBitmap(&bm) || bm.bmWidth <= 0 || x >= xEnd) return;
    CBrush pattern;
    if (!pattern.CreatePatternBrush(&bmp)) return;
    const int nTiles = (xEnd - x + bm.bmWidth - 1) / bm.bmWidth;
    m_dc.SetBrushOrg(x, y);
    CScopedSelect sel(m_dc.GetSafeHdc(), pattern.GetSafeHandle());
    m_dc.PatBlt(x, y, nTiles * bm.bmWidth, bm.bmHeight, PATCOPY);
  }

 private:
  CDC& m_dc;
  CDC m_mem;
};

// Three stripes, outer to inner: dark, middle, dark.
void DrawStripes(CDC& dc, const CRect (&stripes)[3]) {
  const COLORREF colours[3] = {ornpal::frame::kBorderDark, ornpal::frame::kBorderMid, ornpal::frame::kBorderDark};
  for (int i = 0; i < 3; ++i) dc.FillSolidRect(stripes[i], colours[i]);
}

}  // namespace

BEGIN_MESSAGE_MAP(CGnomeDialog, CDialog)
  ON_WM_CREATE()
  ON_WM_NCPAINT()
  ON_WM_NCCALCSIZE()
  ON_WM_NCHITTEST()
  ON_WM_NCLBUTTONDOWN()
  ON_WM_NCLBUTTONUP()
  ON_WM_SIZE()
  ON_WM_WINDOWPOSCHANGING()
  ON_WM_LBUTTONUP()
  ON_WM_CAPTURECHANGED()
  ON_WM_DESTROY()
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_WM_NCACTIVATE()
  ON_MESSAGE(WM_SETTEXT, OnSetText)
  ON_MESSAGE(WM_PRINT, OnPrint)
END_MESSAGE_MAP()

CGnomeDialog::CGnomeDialog(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent),
      m_nTemplateID(nIDTemplate),
      m_bHasCaption(1),
      m_rcBorder(kBorder, kBorder, kBorder, kBorder),
      m_nSysBtnState(0),
      m_crBk(ornpal::frame::kFace),
      m_hBkBrush(::CreateSolidBrush(ornpal::frame::kFace)),
      m_hCtlBrush(::CreateSolidBrush(ornpal::kFieldFace)),
      m_hSavedResource(nullptr) {}

CGnomeDialog::~CGnomeDialog() {
  if (m_hBkBrush) ::DeleteObject(m_hBkBrush);
  if (m_hCtlBrush) ::DeleteObject(m_hCtlBrush);
  m_fontCaption.DeleteObject();
}

LPCWSTR CGnomeDialog::GetLibraryFileName() const { return CResourceSwitch::kLibraryFileName; }

void CGnomeDialog::SetDlgBKColor(COLORREF crBk) {
  m_crBk = crBk;
  HBRUSH hNew = ::CreateSolidBrush(crBk);
  if (!hNew) return;  // keep answering with the old brush rather than with none
  if (m_hBkBrush) ::DeleteObject(m_hBkBrush);
  m_hBkBrush = hNew;
}

int CGnomeDialog::GetSysButtonsHitTest(CPoint ptScreen) {
  if (!m_bHasCaption) return 0;
  CRect rc;
  GetWindowRect(rc);
  return (ptScreen.y < rc.top + kCaptionHeight && ptScreen.x > rc.right - kCloseFromRight) ? kCloseButton : 0;
}

BOOL CGnomeDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Creation and destruction

int CGnomeDialog::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
  BOOL bFound = FALSE;
  m_hSavedResource = CResourceSwitch::SwitchToLibrary(&bFound, GetLibraryFileName());
  if (!bFound) return -1;

  m_bHasCaption = lpCreateStruct->style & WS_CAPTION;
  SetMenu(nullptr);
  // The remaining WS_DLGFRAME keeps a dialog frame but no system caption.
  ModifyStyle(WS_BORDER, 0);

  // Shown twice, the object loads its pictures again: the last window's were deleted with it.
  struct {
    CBitmap& bmp;
    UINT id;
  } const pictures[] = {{m_bmpLeftBottom, IDB_FRAME_BOTTOM_LEFT}, {m_bmpRightBottom, IDB_FRAME_BOTTOM_RIGHT},
                        {m_bmpCaptionIcon, IDB_CAPTION_ICON},     {m_bmpCaptionTile, IDB_CAPTION_TILE},
                        {m_bmpCloseNormal, IDB_CLOSE_NORMAL},     {m_bmpClosePressed, IDB_CLOSE_PRESSED}};
  for (const auto& p : pictures) {
    p.bmp.DeleteObject();
    p.bmp.LoadBitmap(p.id);
  }

  // The non-client size was calculated with the system caption still in the style: have it
  // calculated again with the painted frame, and give the window its shape.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (m_bHasCaption) {
    CRect rc;
    GetWindowRect(rc);
    SetRoundShape(rc.Width(), rc.Height());
  }

  NONCLIENTMETRICSW ncm{};
  ncm.cbSize = kNonClientMetricsSize;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0);
  m_fontCaption.DeleteObject();
  m_fontCaption.CreateFontIndirect(&ncm.lfCaptionFont);

  CResourceSwitch::RestoreSaved(m_hSavedResource);
  return 0;
}

void CGnomeDialog::OnDestroy() {
  m_bmpLeftBottom.DeleteObject();
  m_bmpRightBottom.DeleteObject();
  m_bmpCaptionIcon.DeleteObject();
  m_bmpCaptionTile.DeleteObject();
  m_bmpCloseNormal.DeleteObject();
  m_bmpClosePressed.DeleteObject();
  // Made again at the next creation, so a dialog shown twice holds one font at a time.
  m_fontCaption.DeleteObject();
  CDialog::OnDestroy();
}

// ---------------------------------------------------------------------------------------
// Non-client area

void CGnomeDialog::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  if (m_bHasCaption) {
    // rgrc[0] is also the plain RECT of the bCalcValidRects = FALSE form.
    RECT& rc = lpncsp->rgrc[0];
    rc.top += kClientTop - m_rcBorder.top;
    rc.left += kClientLeft - m_rcBorder.left;
    rc.right += m_rcBorder.right - kClientRight;
    rc.bottom += m_rcBorder.bottom - kClientBottom;
  }
  CDialog::OnNcCalcSize(bCalcValidRects, lpncsp);  // subtracts the dialog frame
}

LRESULT CGnomeDialog::OnNcHitTest(CPoint point) {
  LRESULT hit = CDialog::OnNcHitTest(point);
  if (hit != HTNOWHERE) return hit;
  CRect rc;
  GetWindowRect(rc);
  if (point.y < rc.top + kCaptionHeight) return point.x >= rc.right - kSysMenuZone ? HTSYSMENU : HTCAPTION;
  return hit;
}

void CGnomeDialog::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  if (GetSysButtonsHitTest(point) == kCloseButton) {
    // Handled here: default processing would take the press on HTSYSMENU for the system
    // menu, open it and keep the capture.
    SetCapture();
    m_nSysBtnState = kCloseButton;
    InvalidateFrame();
    return;
  }
  CDialog::OnNcLButtonDown(nHitTest, point);
}

void CGnomeDialog::OnNcLButtonUp(UINT nHitTest, CPoint point) { CDialog::OnNcLButtonUp(nHitTest, point); }

void CGnomeDialog::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_nSysBtnState <= 0) {
    // Only a press that began on the close button closes the dialog.
    CDialog::OnLButtonUp(nFlags, point);
    return;
  }
  const int nPressed = m_nSysBtnState;
  m_nSysBtnState = 0;
  InvalidateFrame();
  ::ReleaseCapture();
  ClientToScreen(&point);
  if (nPressed == kCloseButton && GetSysButtonsHitTest(point) == kCloseButton) SendMessage(WM_SYSCOMMAND, SC_CLOSE);
}

void CGnomeDialog::OnCaptureChanged(CWnd* pWnd) {
  if (m_nSysBtnState > 0) {
    m_nSysBtnState = 0;
    InvalidateFrame();
  }
  CDialog::OnCaptureChanged(pWnd);
}

BOOL CGnomeDialog::OnNcActivate(BOOL bActive) {
  if (!m_bHasCaption) return CDialog::OnNcActivate(bActive);
  // -1 asks default processing not to paint its own frame over ours.
  return (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, -1);
}

LRESULT CGnomeDialog::OnSetText(WPARAM, LPARAM) {
  LRESULT r = Default();
  // Without WS_BORDER the system draws no caption, so the new title is ours to paint.
  if (m_bHasCaption && IsWindowVisible()) InvalidateFrame();
  return r;
}

void CGnomeDialog::InvalidateFrame() {
  if (!m_hWnd) return;
  CRect rcWnd, rcClient;
  GetWindowRect(rcWnd);
  GetClientRect(rcClient);
  ClientToScreen(rcClient);
  // The redraw takes its region relative to the client area's origin, where the frame lies
  // at negative coordinates; screen coordinates would miss it away from the screen's origin.
  const CPoint origin = rcClient.TopLeft();
  rcWnd.OffsetRect(-origin.x, -origin.y);
  rcClient.OffsetRect(-origin.x, -origin.y);
  CRgn frame, client;
  frame.CreateRectRgnIndirect(rcWnd);
  client.CreateRectRgnIndirect(rcClient);
  frame.CombineRgn(&frame, &client, RGN_XOR);
  RedrawWindow(nullptr, &frame, RDW_FRAME | RDW_INVALIDATE);
}

void CGnomeDialog::OnNcPaint() {
  if (!m_bHasCaption) return;  // no frame of ours, and none of the system's either
  CWindowDC dc(this);
  PaintFrame(dc.GetSafeHdc());
}

LRESULT CGnomeDialog::OnPrint(WPARAM wParam, LPARAM lParam) {
  if (!m_bHasCaption || !(lParam & PRF_NONCLIENT)) return Default();
  if ((lParam & PRF_CHECKVISIBLE) && !IsWindowVisible()) return 0;
  HDC hDC = (HDC)wParam;
  PaintFrame(hDC);
  // The client part follows at its place in the window.
  CRect rcWnd, rcClient;
  GetWindowRect(rcWnd);
  GetClientRect(rcClient);
  ClientToScreen(rcClient);
  POINT oldOrg{};
  ::OffsetViewportOrgEx(hDC, rcClient.left - rcWnd.left, rcClient.top - rcWnd.top, &oldOrg);
  LRESULT r = DefWindowProc(WM_PRINT, wParam, lParam & ~(LPARAM)(PRF_NONCLIENT | PRF_CHECKVISIBLE));
  ::SetViewportOrgEx(hDC, oldOrg.x, oldOrg.y, nullptr);
  return r;
}

void CGnomeDialog::PaintFrame(HDC hDC) {
  CRect rcWnd, rcClient;
  GetWindowRect(rcWnd);
  GetClientRect(rcClient);
  ClientToScreen(rcClient);
  rcClient.OffsetRect(-rcWnd.left, -rcWnd.top);
  rcWnd.OffsetRect(-rcWnd.left, -rcWnd.top);
  const int cx = rcWnd.Width(), cy = rcWnd.Height();

  const int nSaved = ::SaveDC(hDC);
  {
    // The frame only: the rounded window less the client area. Clip regions are in device
    // units, so the region follows the DC's origin.
    CRgn frame, client;
    frame.CreateRoundRectRgn(0, 0, cx, cy, kShapeEllipse, kShapeEllipse);
    client.CreateRectRgnIndirect(rcClient);
    frame.CombineRgn(&frame, &client, RGN_XOR);
    POINT org{0, 0};
    ::LPtoDP(hDC, &org, 1);
    frame.OffsetRgn(org);
    ::SelectClipRgn(hDC, (HRGN)frame.GetSafeHandle());
  }
  {
    CXTPBufferDC dc(hDC, rcWnd);
    // The client part of the buffer is never copied back: leave it unpainted.
    dc.ExcludeClipRect(rcClient);
    CXTPPenDC pen(dc.GetSafeHdc(), ornpal::frame::kOutline);
    CXTPBrushDC brush(dc.GetSafeHdc(), m_crBk);

    dc.FillSolidRect(rcWnd, ornpal::frame::kOutline);
    dc.RoundRect(0, 0, cx - 1, cy - 1, kOutlineEllipse, kOutlineEllipse);

    dc.FillSolidRect(0, kSeparatorY, cx, 1, ornpal::frame::kSeparator);
    CBitmapPainter bitmaps(dc);
    bitmaps.Tile(m_bmpCaptionTile, kTileFirstX, kTileY, cx - kTileRightMargin);

    const int nSide = cy - kSideBorderShorter;
    DrawStripes(dc, {CRect(CPoint(0, kLeftBorderTop), CSize(kStripe, nSide)),
                     CRect(CPoint(kStripe, kLeftBorderTop), CSize(kStripe, nSide)),
                     CRect(CPoint(2 * kStripe, kLeftBorderTop), CSize(kStripe, nSide))});
    DrawStripes(dc, {CRect(CPoint(cx - kStripe, kRightBorderTop), CSize(kStripe, nSide)),
                     CRect(CPoint(cx - 2 * kStripe, kRightBorderTop), CSize(kStripe, nSide)),
                     CRect(CPoint(cx - 3 * kStripe, kRightBorderTop), CSize(kStripe, nSide))});
    const int nBottom = cx - kBottomBorderLeft;
    DrawStripes(dc, {CRect(CPoint(kBottomBorderLeft, cy - 3), CSize(nBottom, kStripe)),
                     CRect(CPoint(kBottomBorderLeft, cy - 5), CSize(nBottom, kStripe)),
                     CRect(CPoint(kBottomBorderLeft, cy - 7), CSize(nBottom, kStripe))});
    dc.FillSolidRect(kHighlightInset, 1, cx - 2 * kHighlightInset, 1, ornpal::frame::kTopHighlight);

    bitmaps.Draw(m_bmpLeftBottom, 0, cy - kCornerBottomOffset);
    bitmaps.Draw(m_bmpRightBottom, cx - kCornerSize, cy - kCornerBottomOffset);
    bitmaps.Draw(m_bmpCaptionIcon, kIconX, kIconY);
    bitmaps.Draw(m_nSysBtnState == kCloseButton ? m_bmpClosePressed : m_bmpCloseNormal, cx - kCloseFromRight, kCloseY);

    CString strTitle;
    GetWindowText(strTitle);
    CXTPFontDC font(&dc, &m_fontCaption);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ornpal::frame::kCaptionText);
    CRect rcText(kTextLeft, 0, cx - kTextRightMargin, kCaptionHeight);
    dc.DrawText(strTitle, rcText, kCaptionFormat);
  }  // selectors first, then the buffer goes to the DC through the frame clip
  ::RestoreDC(hDC, nSaved);
}

void CGnomeDialog::SetRoundShape(int cx, int cy) {
  CRgn shape;
  if (!shape.CreateRoundRectRgn(0, 0, cx, cy, kShapeEllipse, kShapeEllipse)) return;
  // The window owns the region from here on.
  if (SetWindowRgn((HRGN)shape.GetSafeHandle(), TRUE)) shape.Detach();
}

void CGnomeDialog::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  CDialog::OnWindowPosChanging(lpwndpos);
  if (m_bHasCaption && !(lpwndpos->flags & SWP_NOSIZE)) SetRoundShape(lpwndpos->cx, lpwndpos->cy);
}

void CGnomeDialog::OnSize(UINT nType, int cx, int cy) { CDialog::OnSize(nType, cx, cy); }

// ---------------------------------------------------------------------------------------
// Client area

BOOL CGnomeDialog::OnEraseBkgnd(CDC* pDC) {
  // One fill cannot flicker, so it goes straight to the DC; the brush is m_crBk's.
  CXTPClientRect rc(this);
  ::FillRect(pDC->GetSafeHdc(), &rc, m_hBkBrush);
  return TRUE;
}

HBRUSH CGnomeDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  switch (nCtlColor) {
    case CTLCOLOR_EDIT:
    case CTLCOLOR_LISTBOX:
      pDC->SetTextColor(ornpal::frame::kFieldText);
      pDC->SetBkColor(ornpal::kFieldFace);
      return m_hCtlBrush;
    case CTLCOLOR_DLG:
      return m_hBkBrush;
    case CTLCOLOR_STATIC:
      pDC->SetTextColor(ornpal::frame::kStaticText);
      pDC->SetBkMode(TRANSPARENT);
      return (HBRUSH)::GetStockObject(NULL_BRUSH);
    default:
      return hbr;
  }
}
