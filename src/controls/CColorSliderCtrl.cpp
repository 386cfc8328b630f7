// The colour slider: the track bar's custom-draw stages painted in the control's colours.
#include "CColorSliderCtrl.h"
#include "CXTPBrushDC.h"
#include "CXTPPenDC.h"
#include "OrnPalette.h"

namespace {

const int kLongTic = 5;      // end tics: pixels above the thumb
const int kShortTic = 3;     // tics between them
const int kFocusFrame = 2;   // the focus outline and the gap that keeps the focus rectangle visible
const int kMinThumbForLines = 6;  // narrower thumbs get only their outline and fill
const int kThumbCorner = 2;  // rounding of the double-sided thumb

// LineTo leaves out its end point, so Line(pDC, x, y - 5, x, y) sets the five pixels from y - 5 to
// y - 1.
void Line(CDC* pDC, int x0, int y0, int x1, int y1) {
  pDC->MoveTo(x0, y0);
  pDC->LineTo(x1, y1);
}

// A path of LineTo steps from the first point: every end point but the first left out.
template <size_t N>
void Path(CDC* pDC, const POINT (&pts)[N]) {
  pDC->MoveTo(pts[0]);
  for (size_t i = 1; i < N; ++i) pDC->LineTo(pts[i]);
}

}  // namespace

BEGIN_MESSAGE_MAP(CColorSliderCtrl, CSliderCtrl)
  ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CColorSliderCtrl::CColorSliderCtrl()
    : m_clrBk(ornpal::slider::kBk),
      m_clrChannel(ornpal::slider::kChannel),
      m_clrThumb(::GetSysColor(COLOR_BTNFACE)),
      m_clrTics(ornpal::slider::kTics),
      m_clrDisabledBk(m_clrBk),
      m_clrDisabledChannel(ornpal::slider::kDisabledChannel),
      m_clrDisabledThumb(ornpal::slider::kDisabledThumb) {}

CColorSliderCtrl::~CColorSliderCtrl() = default;

void CColorSliderCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
  NMCUSTOMDRAW* pNMCD = reinterpret_cast<NMCUSTOMDRAW*>(pNMHDR);
  CDC* pDC = CDC::FromHandle(pNMCD->hdc);
  // The focus rectangle is drawn one pixel inside the client area, on m_clrBk, at every stage
  // whose item state has CDIS_FOCUS.
  if (pNMCD->uItemState & CDIS_FOCUS) {
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(1, 1);
    pDC->SetBkColor(m_clrBk);
    pDC->DrawFocusRect(&rc);
  }
  // Asking for item notifications at prepaint brings the part stages handled below; other stages
  // leave *pResult as it came.
  if (pNMCD->dwDrawStage == CDDS_PREPAINT) {
    *pResult = CDRF_NOTIFYITEMDRAW;
  } else if (pNMCD->dwDrawStage == CDDS_ITEMPREPAINT) {
    switch (pNMCD->dwItemSpec) {
      case TBCD_TICS:
        // The channel stage draws the tics. Windows asks for the tics before the channel,
        // whose background then covers its own; Wine asks after: skipping them gives
        // both the same picture.
        *pResult = CDRF_SKIPDEFAULT;
        break;
      case TBCD_THUMB:
        DrawThumb(pDC);
        *pResult = CDRF_SKIPDEFAULT;
        break;
      case TBCD_CHANNEL:
        DrawChannel(pDC, pNMCD);
        *pResult = CDRF_SKIPDEFAULT;
        break;
      // Any other part keeps the platform's drawing.
      default:
        break;
    }
  }
}

void CColorSliderCtrl::DrawChannel(CDC* pDC, NMCUSTOMDRAW* pNMCD) {
  CRect rc, rcChannel;
  GetClientRect(&rc);
  GetChannelRect(&rcChannel);
  // While the control is focused, a frame in the background colour is drawn and the fill shrinks
  // by kFocusFrame, so the fill does not cover the focus rectangle drawn one pixel in.
  if (m_bFocused) {
    CXTPPenDC pen(pDC->GetSafeHdc(), m_clrBk);
    const POINT frame[] = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom},
                           {rc.left, rc.top}};
    Path(pDC, frame);
    rc.DeflateRect(kFocusFrame, kFocusFrame);
  }
  const BOOL bEnabled = IsWindowEnabled();
  pDC->FillSolidRect(&rc, bEnabled ? m_clrBk : m_clrDisabledBk);
  pDC->FillSolidRect(&rcChannel, bEnabled ? m_clrChannel : m_clrDisabledChannel);
  // The sunken edge is grown outwards from the channel part's rectangle: one pixel sideways for a
  // vertical channel, two up and down for a horizontal one. A 100 x 4 channel, for example, gets a
  // 100 x 8 edge.
  CRect rcEdge(pNMCD->rc);
  if (rcEdge.Height() > rcEdge.Width())
    rcEdge.InflateRect(1, 0);
  else
    rcEdge.InflateRect(0, 2);
  pDC->DrawEdge(&rcEdge, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  // The tics are drawn here, after the channel, because their own stage is skipped.
  DrawTics(pDC, pNMCD);
}

void CColorSliderCtrl::DrawTics(CDC* pDC, NMCUSTOMDRAW*) {
  const int nTics = (int)GetNumTics();
  // GetNumTics counts the end tics too; below two, nothing is drawn.
  if (nTics < 2) return;
  CRect rcThumb, rcChannel;
  GetThumbRect(&rcThumb);
  GetChannelRect(&rcChannel);
  // The end tics sit under the thumb's centre at its first and last position: a channel from 10 to
  // 110 with a 10-pixel thumb gives x0 = 15 and xN = 105.
  const int half = rcThumb.Width() / 2;
  const int x0 = rcChannel.left + half, xN = rcChannel.right - half;
  const int y = rcThumb.top;
  CXTPPenDC pen(pDC->GetSafeHdc(), m_clrTics);
  Line(pDC, x0, y - kLongTic, x0, y);
  Line(pDC, xN, y - kLongTic, xN, y);
  if (nTics > 2) {
    // The step is kept in 16 bits, as it always was: a channel narrower than the thumb
    // gives a large step whose tics fall outside.
    const WORD step = (WORD)((UINT)(xN - x0) / (UINT)(nTics - 1));
    // The step is rounded down: with those numbers and five tics it is 90 / 4 = 22, so the short
    // tics fall at 37, 59 and 81 and the gap before xN is 24.
    for (int k = 1; k <= nTics - 2; ++k) Line(pDC, x0 + k * step, y - kShortTic, x0 + k * step, y);
  }
}

void CColorSliderCtrl::DrawThumb(CDC* pDC) {
  CRect rc;
  GetThumbRect(&rc);
  const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
  // h, half the thumb's width rounded down, is the height of the point: an 11-pixel thumb gives h
  // = 5.
  const int w = R - L, h = w >> 1;
  const COLORREF crFrame = ::GetSysColor(COLOR_WINDOWFRAME);
  CXTPPenDC pen(pDC->GetSafeHdc(), crFrame);
  CXTPBrushDC brush(pDC->GetSafeHdc(), IsWindowEnabled() ? m_clrThumb : m_clrDisabledThumb);
  const DWORD style = GetStyle();
  // The rounded rectangle is drawn with the pen and brush selected above, and the inner 3D
  // rectangle and the four corner pixels are drawn over it.
  if (style & TBS_BOTH) {
    pDC->RoundRect(L, T, R, B, kThumbCorner, kThumbCorner);
    CRect rcInner(L + 1, T + 1, R - 1, B - 1);
    pDC->Draw3dRect(&rcInner, m_clrThumb, ornpal::slider::kThumbInnerShadow);
    pDC->SetPixel(L + 1, T + 1, ornpal::slider::kThumbCornerTopLeft);
    pDC->SetPixel(R - 2, T + 1, ornpal::slider::kThumbCornerTopRight);
    pDC->SetPixel(R - 2, B - 2, ornpal::slider::kThumbCornerBottomRight);
    pDC->SetPixel(L + 1, B - 2, ornpal::slider::kThumbCornerBottomLeft);
  } else if (style & TBS_TOP) {
    const POINT outline[] = {{L, T + h - 1}, {L, B - 2},     {L + 1, B - 1},     {R - 2, B - 1}, {R - 1, B - 2},
                             {R - 1, T + h - 1}, {R - h, T}, {L + h - 1, T}, {L, T + h - 1}};
    Path(pDC, outline);
    // FloodFill spreads the selected brush from a point inside the outline until it meets crFrame
    // pixels, so the outline must be closed; the path therefore returns to its first point.
    pDC->FloodFill(L + h, T + h, crFrame);
    if (w >= kMinThumbForLines) {
      pen.Color(m_clrThumb);
      Line(pDC, L + 1, T + h, L + 1, B - 2);
      Line(pDC, R - h, T + 1, R - h - 2, T + 1);
      pen.Color(ornpal::slider::kThumbShadeLine);
      Line(pDC, L + 1, T + h - 1, L + h, T);
      pen.Color(ornpal::slider::kThumbDarkLine);
      const POINT shade[] = {{L + 2, B - 2}, {R - 2, B - 2}, {R - 2, T + h - 1}, {R - h, T + 1}};
      Path(pDC, shade);
    }
  } else {
    // This is the mirror of the upward case: flat at the top, with the point at the bottom.
    const POINT outline[] = {{L, T + 1},     {L, B - h},     {L + h - 1, B - 1}, {R - h, B - 1},
                             {R - 1, B - h}, {R - 1, T + 1}, {R - 2, T},         {L, T}};
    Path(pDC, outline);
    pDC->FloodFill(L + h, T + h, crFrame);
    if (w >= kMinThumbForLines) {
      pDC->SetPixel(L + 1, T + 1, ornpal::slider::kThumbCornerTopLeft);
      pen.Color(m_clrThumb);
      Line(pDC, L + 1, T + 2, L + 1, B - h + 1);
      Line(pDC, L + 2, T + 1, R - 2, T + 1);
      pen.Color(ornpal::slider::kThumbDarkLine);
      const POINT shade[] = {{L + 2, B - h + 1}, {L + h - 1, B - 2}, {R - h, B - 2}};
      Path(pDC, shade);
      Line(pDC, R - 2, B - h - 1, R - 2, T + 1);
      pen.Color(ornpal::slider::kThumbTipLine);
      Line(pDC, R - h, B - 2, R - 1, B - h - 1);
    }
  }
}

void CColorSliderCtrl::OnSetFocus(CWnd* pOldWnd) {
  CSliderCtrl::OnSetFocus(pOldWnd);
  // DrawChannel reads this at its next call to decide on the focus frame.
  m_bFocused = TRUE;
}

void CColorSliderCtrl::OnKillFocus(CWnd*) {
  // Default runs the platform's handler for the current message before the flag is cleared.
  Default();
  m_bFocused = FALSE;
}
