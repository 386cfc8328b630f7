// The skinned scroll bar: geometry, painting from the skin, mouse handling and the
// scroll-information messages.
#include "CSkinScrollBar.h"
#include "SkinBitmap.h"
#include <algorithm>

namespace {

// Columns of the skin per part; the horizontal bar's pieces start at column 4.
const int kArrowUpColumn = 0;
const int kArrowDownColumn = 1;
const int kThumbColumn = 2;
const int kTrackColumn = 3;
const int kHorizontalColumns = 4;

// State rows of the skin.
const int kNormalRow = 0;
const int kHotRow = 1;
const int kPressedRow = 2;

bool IsArrow(UINT uPart) { return uPart == SB_LINEUP || uPart == SB_LINEDOWN; }
// Track parts have no hot or pressed look of their own: DrawPartNow skips them and a press redraws
// only arrows.
bool IsTrack(UINT uPart) { return uPart == SB_PAGEUP || uPart == SB_PAGEDOWN; }

// Works in 64 bits, so geometry and drag sums that pass the int range are clamped before any
// narrowing.
long long Clamp(long long v, long long lo, long long hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

BEGIN_MESSAGE_MAP(CSkinScrollBar, CScrollBar)
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_TIMER()
  ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
  ON_WM_CAPTURECHANGED()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CSkinScrollBar::CSkinScrollBar()
    : m_hSkin(nullptr),
      m_nCell(0),
      m_nLength(0),
      m_scrollInfo(),
      m_bDragging(FALSE),
      m_nDragStartPos(0),
      m_uPressedPart(kNoPart),
      m_bRepeating(FALSE),
      m_uHotPart(kNoPart),
      m_bLeaveTracked(FALSE) {
  // -1 marks no drag in progress, so ThumbGeometry places the thumb by nPos until OnLButtonDown
  // starts a drag.
  m_scrollInfo.nTrackPos = -1;
}

// The default skin goes with its member; a caller's skin is the caller's.
CSkinScrollBar::~CSkinScrollBar() = default;

BOOL CSkinScrollBar::IsVertical() const { return (GetStyle() & SBS_VERT) != 0; }

void CSkinScrollBar::SetBitmap(HBITMAP hSkin) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  m_hSkin = ornskin::ChooseSkin(hSkin, m_bmpDefaultSkin);
  m_nCell = ornskin::SkinCell(m_hSkin);
  // Without a window, only the skin and the cell size are stored.
  if (!m_hWnd) return;
  CRect rc;
  GetWindowRect(&rc);
  // MoveWindow takes parent client coordinates, so the screen rectangle is converted; the left or
  // top edge stays put and only the thickness becomes W.
  if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rc);
  if (IsVertical())
    rc.right = rc.left + m_nCell;
  else
    rc.bottom = rc.top + m_nCell;
  MoveWindow(&rc, TRUE);
}

// ---------------------------------------------------------------------------------------
// Geometry

CSkinScrollBar::Geometry CSkinScrollBar::ThumbGeometry(BOOL bForHitTest) const {
  const SCROLLINFO& si = m_scrollInfo;
  Geometry g{};
  g.nTrack = m_nLength - 2 * m_nCell;
  if (g.nTrack < 0) g.nTrack = 0;
  // Worked in 64 bits: page times track length overflows 32 bits for large ranges. A range
  // with no positions at all (nMax + 1 - nMin <= 0) gives the shortest thumb.
  const long long nPositions = (long long)si.nMax - si.nMin + 1;
  // Example: nMin 0, nMax 99, nPage 10 and L 200 with W 16 give a track of 168 and 100 positions,
  // so the thumb is 10 * 168 / 100 = 16 pixels.
  long long nThumb = nPositions > 0 ? (long long)si.nPage * g.nTrack / nPositions : 0;
  if (nThumb < kMinThumb) nThumb = kMinThumb;
  // A track shorter than kMinThumb gets no thumb at all; otherwise the next line keeps the thumb
  // within the track.
  if (g.nTrack < kMinThumb) nThumb = 0;
  if (nThumb > g.nTrack) nThumb = g.nTrack;
  // Positions the thumb can take beyond the first; none when the page shows everything.
  const long long nMovable = nPositions - (long long)si.nPage;
  // For painting, a page that shows everything hides the thumb; hit testing keeps it centred, so a
  // click in mid-track then starts a drag instead of a page step.
  if (nMovable <= 0 && !bForHitTest) nThumb = 0;
  g.nThumb = (int)nThumb;
  const long long nFree = g.nTrack - nThumb;
  if (nMovable <= 0) {
    g.nOffset = (int)(nFree / 2);
  } else {
    // During a drag, nTrackPos drives the thumb, so it follows the mouse while nPos keeps the
    // committed value.
    const int nPos = si.nTrackPos != -1 ? si.nTrackPos : si.nPos;
    // Measured from nMin, and kept inside the track whatever the stored position is.
    const long long nFromMin = Clamp((long long)nPos - si.nMin, 0, nMovable);
    // Continuing the example, nPos 45 with 90 movable positions and 152 free pixels gives an
    // offset of 45 * 152 / 90 = 76.
    g.nOffset = (int)(nFromMin * nFree / nMovable);
  }
  return g;
}

RECT CSkinScrollBar::GetRect(UINT uSBCode) {
  const Geometry g = ThumbGeometry(FALSE);
  const int W = m_nCell, L = m_nLength;
  int a = 0, b = 0;  // interval along the axis
  // The intervals run arrow, page-up track, thumb, page-down track, arrow; with L 200, W 16,
  // offset 76 and thumb 16 they are 0-16, 16-92, 92-108, 108-184 and 184-200.
  switch (uSBCode) {
    case SB_LINEUP: a = 0; b = W; break;
    case SB_PAGEUP: a = W; b = W + g.nOffset; break;
    case SB_THUMBTRACK: a = W + g.nOffset; b = a + g.nThumb; break;
    case SB_PAGEDOWN: a = W + g.nOffset + g.nThumb; b = L - W; break;
    default: a = L - W; b = L; break;
  }
  if (IsVertical()) return RECT{0, a, W, b};
  return RECT{a, 0, b, W};
}

UINT CSkinScrollBar::HitTest(CPoint point) {
  const int c = Along(point);
  // Negative coordinates, such as the (-1, -1) that OnMouseLeave passes, hit no part.
  if (c < 0) return kNoPart;
  const Geometry g = ThumbGeometry(TRUE);
  const int W = m_nCell;
  // The same boundaries as GetRect, tested in order, except that a thumb hidden from painting
  // still answers here.
  if (c < W) return SB_LINEUP;
  if (c < W + g.nOffset) return SB_PAGEUP;
  if (c < W + g.nOffset + g.nThumb) return SB_THUMBTRACK;
  if (c < m_nLength - W) return SB_PAGEDOWN;
  return SB_LINEDOWN;
}

RECT CSkinScrollBar::GetImageRect(UINT uSBCode, int nState) {
  int k = kArrowUpColumn;
  switch (uSBCode) {
    case SB_LINEDOWN: k = kArrowDownColumn; break;
    case SB_THUMBTRACK: k = kThumbColumn; break;
    case SB_PAGEUP:
    case SB_PAGEDOWN: k = kTrackColumn; break;
    default: break;
  }
  // Horizontal bars use the four columns further right; with W 16, a hot horizontal thumb is
  // column 6, giving {96, 16, 112, 32}.
  if (!IsVertical()) k += kHorizontalColumns;
  const int W = m_nCell;
  return RECT{k * W, nState * W, (k + 1) * W, (nState + 1) * W};
}

// ---------------------------------------------------------------------------------------
// Drawing

void CSkinScrollBar::TileBlt(CDC* pDestDC, RECT* pDestRect, CDC* pSourDC, RECT* pSourRect) {
  const int sw = pSourRect->right - pSourRect->left;
  const int sh = pSourRect->bottom - pSourRect->top;
  // An empty source (a skin too small for the thumb's caps) would never advance.
  if (sw <= 0 || sh <= 0) return;
  for (int y = pDestRect->top; y < pDestRect->bottom; y += sh) {
    // The last row and column of tiles are cut to fit, so the destination is never overrun.
    const int h = std::min(sh, (int)pDestRect->bottom - y);
    for (int x = pDestRect->left; x < pDestRect->right; x += sw) {
      const int w = std::min(sw, (int)pDestRect->right - x);
      pDestDC->BitBlt(x, y, w, h, pSourDC, pSourRect->left, pSourRect->top, SRCCOPY);
    }
  }
}

void CSkinScrollBar::DrawThumb(CDC* pDestDC, RECT* pDestRect, CDC* pSourDC, RECT* pSourRect) {
  // A zero-length thumb (no room in the track, or a page showing everything) draws nothing.
  if (::IsRectEmpty(pDestRect)) return;
  CRect dst(*pDestRect), src(*pSourRect);
  if (IsVertical()) {
    // The caps are the cell's first and last kThumbCap rows (columns when horizontal), copied as
    // they are; only the middle is tiled, so the ends never stretch.
    pDestDC->BitBlt(dst.left, dst.top, src.Width(), kThumbCap, pSourDC, src.left, src.top, SRCCOPY);
    pDestDC->BitBlt(dst.left, dst.bottom - kThumbCap, src.Width(), kThumbCap, pSourDC, src.left,
                    src.bottom - kThumbCap, SRCCOPY);
    dst.DeflateRect(0, kThumbCap);
    src.DeflateRect(0, kThumbCap);
  } else {
    pDestDC->BitBlt(dst.left, dst.top, kThumbCap, src.Height(), pSourDC, src.left, src.top, SRCCOPY);
    pDestDC->BitBlt(dst.right - kThumbCap, dst.top, kThumbCap, src.Height(), pSourDC, src.right - kThumbCap,
                    src.top, SRCCOPY);
    dst.DeflateRect(kThumbCap, 0);
    src.DeflateRect(kThumbCap, 0);
  }
  TileBlt(pDestDC, &dst, pSourDC, &src);
}

void CSkinScrollBar::DrawPart(CDC* pDC, CDC* pSkinDC, UINT uPart, int nState) {
  RECT dst = GetRect(uPart);
  RECT src = GetImageRect(uPart, nState);
  if (uPart == SB_THUMBTRACK)
    DrawThumb(pDC, &dst, pSkinDC, &src);
  else
    TileBlt(pDC, &dst, pSkinDC, &src);
}

void CSkinScrollBar::Paint(CDC* pDC) {
  if (!m_hSkin) return;
  ornskin::CSkinDC skin(pDC, m_hSkin);
  if (!skin.Ready()) return;
  // The rectangles from GetRect adjoin without overlap, so the order of these calls does not
  // matter.
  DrawPart(pDC, &skin, SB_LINEUP, kNormalRow);
  DrawPart(pDC, &skin, SB_LINEDOWN, kNormalRow);
  DrawPart(pDC, &skin, SB_THUMBTRACK, kNormalRow);
  DrawPart(pDC, &skin, SB_PAGEUP, kNormalRow);
  DrawPart(pDC, &skin, SB_PAGEDOWN, kNormalRow);
}

void CSkinScrollBar::OnPaint() {
  CPaintDC dc(this);
  Paint(&dc);
}

LRESULT CSkinScrollBar::OnPrintClient(WPARAM wParam, LPARAM) {
  // WM_PRINTCLIENT carries the target DC in wParam; the same painting as WM_PAINT goes into it.
  Paint(CDC::FromHandle((HDC)wParam));
  return 0;
}

void CSkinScrollBar::DrawPartNow(UINT uPart, int nState) {
  // kNoPart is the hot part before any hover, and track parts have no state cells of their own, so
  // both are skipped.
  if (!m_hSkin || uPart == kNoPart || IsTrack(uPart)) return;
  CClientDC dc(this);
  ornskin::CSkinDC skin(&dc, m_hSkin);
  if (skin.Ready()) DrawPart(&dc, &skin, uPart, nState);
}

void CSkinScrollBar::DrawArrow(UINT uArrow, int nState) {
  if (!m_hSkin || !m_hWnd) return;
  CClientDC dc(this);
  ornskin::CSkinDC skin(&dc, m_hSkin);
  if (!skin.Ready()) return;
  const RECT dst = GetRect(uArrow);
  const RECT src = GetImageRect(uArrow, nState);
  // Copies exactly one W x W cell; arrows are never tiled.
  dc.BitBlt(dst.left, dst.top, m_nCell, m_nCell, &skin, src.left, src.top, SRCCOPY);
}

void CSkinScrollBar::RepaintTrackAndThumb() {
  if (!m_hSkin) return;
  CClientDC dc(this);
  ornskin::CSkinDC skin(&dc, m_hSkin);
  if (!skin.Ready()) return;
  // The arrows do not move with the scroll state, so only the three middle parts are repainted.
  DrawPart(&dc, &skin, SB_PAGEUP, kNormalRow);
  DrawPart(&dc, &skin, SB_THUMBTRACK, kNormalRow);
  DrawPart(&dc, &skin, SB_PAGEDOWN, kNormalRow);
}

// ---------------------------------------------------------------------------------------
// Scroll information

LRESULT CSkinScrollBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  SCROLLINFO& si = m_scrollInfo;
  switch (message) {
    case WM_LBUTTONDBLCLK:
      return 1;  // the first click did the work; the platform bar must not see a second
    // Only the fields named in fMask are taken, and wParam is the redraw flag; the message is not
    // passed to the platform bar.
    case SBM_SETSCROLLINFO: {
      const SCROLLINFO* p = (const SCROLLINFO*)lParam;
      if (!p) return 0;
      if (p->fMask & SIF_PAGE) si.nPage = p->nPage;
      if (p->fMask & SIF_POS) si.nPos = p->nPos;
      if (p->fMask & SIF_RANGE) {
        si.nMin = p->nMin;
        si.nMax = p->nMax;
      }
      if (wParam) RepaintTrackAndThumb();
      return 1;
    }
    case SBM_GETSCROLLINFO: {
      SCROLLINFO* p = (SCROLLINFO*)lParam;
      if (!p) return 0;
      if (p->fMask & SIF_PAGE) p->nPage = si.nPage;
      if (p->fMask & SIF_POS) p->nPos = si.nPos;
      // nTrackPos reads -1 outside a drag.
      if (p->fMask & SIF_TRACKPOS) p->nTrackPos = si.nTrackPos;
      if (p->fMask & SIF_RANGE) {
        p->nMin = si.nMin;
        p->nMax = si.nMax;
      }
      return 1;
    }
    // The position and range messages answer from the same state, so GetScrollPos,
    // SetScrollRange and the like agree with the scroll information.
    case SBM_GETPOS:
      return si.nPos;
    // lParam is the redraw flag, and the previous position is returned.
    case SBM_SETPOS: {
      const int nOld = si.nPos;
      si.nPos = (int)wParam;
      if (lParam) RepaintTrackAndThumb();
      return nOld;
    }
    case SBM_GETRANGE:
      // Either output pointer may be null.
      if (wParam) *(LPINT)wParam = si.nMin;
      if (lParam) *(LPINT)lParam = si.nMax;
      return 0;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
      si.nMin = (int)wParam;
      si.nMax = (int)lParam;
      if (message == SBM_SETRANGEREDRAW) RepaintTrackAndThumb();
      return si.nPos;
    case WM_ENABLE:
      // The platform bar would paint itself over the skin here.
      Invalidate(FALSE);
      return 0;
    default:
      return CScrollBar::WindowProc(message, wParam, lParam);
  }
}

// ---------------------------------------------------------------------------------------
// Mouse

void CSkinScrollBar::SendScroll(UINT uCode, int nPos) {
  // Only the low 16 bits of nPos fit beside the code in wParam; the bar's handle in lParam lets
  // the parent tell the bars apart.
  if (CWnd* pParent = GetParent())
    pParent->SendMessage(IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(uCode, (WORD)nPos), (LPARAM)m_hWnd);
}

void CSkinScrollBar::OnLButtonDown(UINT, CPoint point) {
  // Capture is taken first, so moves and the release reach the bar even after the pointer leaves
  // it.
  SetCapture();
  const UINT uPart = HitTest(point);
  if (uPart == SB_THUMBTRACK) {
    m_bDragging = TRUE;
    m_ptDragStart = point;
    // The drag starts from the committed position; from here on, nTrackPos is no longer -1 and
    // ThumbGeometry follows it.
    m_scrollInfo.nTrackPos = m_nDragStartPos = m_scrollInfo.nPos;
    if (CWnd* pParent = GetParent()) pParent->SendMessage(WM_SYSCOMMAND, IsVertical() ? SC_VSCROLL : SC_HSCROLL, 0);
    return;
  }
  if (uPart == kNoPart) return;
  m_uPressedPart = uPart;
  m_bRepeating = TRUE;
  // One step goes out at once, and the timer repeats it while the part stays held.
  SendScroll(uPart);
  SetTimer(kRepeatTimerId, kRepeatPeriod);
  if (IsArrow(uPart)) DrawArrow(uPart, kPressedRow);
}

void CSkinScrollBar::OnTimer(UINT_PTR) {
  // A tick still queued after the release has no part to repeat.
  if (m_uPressedPart == kNoPart) {
    KillTimer(kRepeatTimerId);
    return;
  }
  SendScroll(m_uPressedPart);
}

void CSkinScrollBar::OnMouseMove(UINT nFlags, CPoint point) {
  // (UINT)-1 marks the call made by OnMouseLeave, which must not request another leave
  // notification.
  if (!m_bLeaveTracked && nFlags != (UINT)-1) {
    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, m_hWnd, 1};
    m_bLeaveTracked = _TrackMouseEvent(&tme);
  }

  if (m_bDragging) {
    const SCROLLINFO& si = m_scrollInfo;
    const long long nRange = (long long)si.nMax - si.nMin;
    // An empty or inverted range leaves the thumb where it is.
    if (nRange <= 0) return;  // nowhere to move to: the position stays
    const int T = std::max(m_nLength - 2 * m_nCell, 0);
    long long nThumb = (long long)si.nPage * T / nRange;
    if (nThumb < kMinThumb) nThumb = kMinThumb;
    if (T < kMinThumb) nThumb = 0;
    long long nFree = T - nThumb;
    if (nFree <= 0) nFree = 1;
    const long long nDelta = IsVertical() ? point.y - m_ptDragStart.y : point.x - m_ptDragStart.x;
    const long long nMovable = std::max((long long)si.nMax - si.nPage - si.nMin + 1, 0LL);
    // Example: nMin 0, nMax 99, nPage 10 and T 168 give a 16-pixel thumb, 152 free pixels and 90
    // movable positions, so dragging 38 pixels moves 90 * 38 / 152 = 22 positions past the start.
    long long q = nMovable * nDelta / nFree + m_nDragStartPos;
    q = Clamp(q, si.nMin, si.nMin + nMovable);
    // An unchanged position repaints nothing and sends nothing.
    if (q == si.nTrackPos) return;

    CClientDC dc(this);
    ornskin::CSkinDC skin(&dc, m_hSkin);
    // The old and new thumb rectangles are taken on either side of the nTrackPos change.
    CRect rcOld = GetRect(SB_THUMBTRACK);
    m_scrollInfo.nTrackPos = (int)q;
    CRect rcNew = GetRect(SB_THUMBTRACK);
    if (m_hSkin && skin.Ready()) {
      RECT src = GetImageRect(SB_PAGEUP);
      CRect strip;
      if (IsVertical()) {
        // Only the strip the thumb has left is refilled with the track cell: moving down, from the
        // old top to the new top; moving up, from the new bottom to the old bottom.
        strip = rcNew.bottom > rcOld.bottom ? CRect(0, rcOld.top, m_nCell, rcNew.top)
                                            : CRect(0, rcNew.bottom, m_nCell, rcOld.bottom);
      } else {
        strip = rcNew.right > rcOld.right ? CRect(rcOld.left, 0, rcNew.left, m_nCell)
                                          : CRect(rcNew.right, 0, rcOld.right, m_nCell);
      }
      TileBlt(&dc, &strip, &skin, &src);
      RECT thumbSrc = GetImageRect(SB_THUMBTRACK, kPressedRow);
      DrawThumb(&dc, &rcNew, &skin, &thumbSrc);
    }
    // The parent gets the new track position; the bar's nPos is not changed here.
    SendScroll(SB_THUMBTRACK, (int)q);
    return;
  }

  // While a line or page part is held, leaving its rectangle pauses the repeat and restores an
  // arrow, and coming back steps once at once and restarts the timer.
  if (m_uPressedPart != kNoPart) {
    CRect rc = GetRect(m_uPressedPart);
    if (rc.PtInRect(point)) {
      if (m_bRepeating) return;
      OnTimer(kRepeatTimerId);
      SetTimer(kRepeatTimerId, kRepeatPeriod);
      m_bRepeating = TRUE;
      if (IsArrow(m_uPressedPart)) DrawArrow(m_uPressedPart, kPressedRow);
    } else {
      if (!m_bRepeating) return;
      KillTimer(kRepeatTimerId);
      m_bRepeating = FALSE;
      if (IsArrow(m_uPressedPart)) DrawArrow(m_uPressedPart, kNormalRow);
    }
    return;
  }

  // With no button held, the hover highlight moves only when the part changes, and the old part is
  // restored before the new one is drawn hot.
  const UINT uPart = HitTest(point);
  if (uPart == m_uHotPart) return;
  DrawPartNow(m_uHotPart, kNormalRow);
  DrawPartNow(uPart, kHotRow);
  m_uHotPart = uPart;
}

void CSkinScrollBar::OnLButtonUp(UINT, CPoint point) {
  // The press is ended here with the release point; clearing it first keeps the capture
  // change that ReleaseCapture sends from ending it a second time.
  const BOOL bWasDragging = m_bDragging;
  const UINT uWasPressed = m_uPressedPart;
  m_bDragging = FALSE;
  m_uPressedPart = kNoPart;
  ::ReleaseCapture();
  EndPress(bWasDragging, uWasPressed, point);
}

void CSkinScrollBar::OnCaptureChanged(CWnd* pWnd) {
  // Losing the mouse in the middle of a press (another window took the capture, a menu
  // opened) ends the press as a release away from the bar would.
  if (pWnd != this && (m_bDragging || m_uPressedPart != kNoPart)) {
    const BOOL bWasDragging = m_bDragging;
    const UINT uWasPressed = m_uPressedPart;
    m_bDragging = FALSE;
    m_uPressedPart = kNoPart;
    // (-1, -1) lies outside every part, so EndPress redraws the thumb in its normal row.
    EndPress(bWasDragging, uWasPressed, CPoint(-1, -1));
  }
  CScrollBar::OnCaptureChanged(pWnd);
}

void CSkinScrollBar::EndPress(BOOL bWasDragging, UINT uWasPressed, CPoint point) {
  if (bWasDragging) {
    // Both notices go out while nTrackPos still holds the dragged position, so SB_THUMBPOSITION
    // carries it.
    SendScroll(SB_THUMBPOSITION, m_scrollInfo.nTrackPos);
    SendScroll(SB_ENDSCROLL);
    if (!m_hSkin || !m_hWnd) {
      m_scrollInfo.nTrackPos = -1;
      return;
    }
    CClientDC dc(this);
    ornskin::CSkinDC skin(&dc, m_hSkin);
    // If nPos did not come to rest at the dragged position, the thumb drawn there is covered with
    // track before the thumb is drawn at nPos.
    if (skin.Ready() && m_scrollInfo.nTrackPos != m_scrollInfo.nPos) {
      RECT rc = GetRect(SB_THUMBTRACK);
      RECT src = GetImageRect(SB_PAGEUP);
      TileBlt(&dc, &rc, &skin, &src);
    }
    // Clearing nTrackPos makes GetRect place the thumb by nPos again.
    m_scrollInfo.nTrackPos = -1;
    CRect rc = GetRect(SB_THUMBTRACK);
    // The thumb is drawn hot when the release point lies on it.
    RECT src = GetImageRect(SB_THUMBTRACK, rc.PtInRect(point) ? kHotRow : kNormalRow);
    if (skin.Ready()) DrawThumb(&dc, &rc, &skin, &src);
    return;
  }
  // If the pointer was off the part, the timer is already stopped and the arrow normal, so only a
  // running repeat is undone.
  if (uWasPressed != kNoPart && m_bRepeating) {
    KillTimer(kRepeatTimerId);
    m_bRepeating = FALSE;
    if (IsArrow(uWasPressed)) DrawArrow(uWasPressed, kNormalRow);
  }
}

LRESULT CSkinScrollBar::OnMouseLeave(WPARAM, LPARAM) {
  // Cleared so that the next move requests a new leave notification.
  m_bLeaveTracked = FALSE;
  // During a drag the thumb follows the captured mouse; a leave must not move it.
  if (m_bDragging) return 0;
  // A move at (-1, -1) hits no part: it removes the hover highlight, or pauses a held part's
  // repeat.
  OnMouseMove((UINT)-1, CPoint(-1, -1));
  return 0;
}

void CSkinScrollBar::OnSize(UINT nType, int cx, int cy) {
  CScrollBar::OnSize(nType, cx, cy);
  // L feeds all the geometry; it stays 0 until the first WM_SIZE.
  m_nLength = IsVertical() ? cy : cx;
}
