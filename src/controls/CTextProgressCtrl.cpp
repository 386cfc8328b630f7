// CTextProgressCtrl: a self-painted progress bar with its percentage printed over it.
#include "CTextProgressCtrl.h"

#include <algorithm>

#include "CMemDC.h"
#include "CScopedSelect.h"
#include "CXTPPenDC.h"
#include "OrnPalette.h"

namespace {

// Text insets from the bar's edges for the start and end alignments: two pixels from the
// left or top edge, three from the right or bottom edge.
const int kInsetLeftTop = 2, kInsetRightBottom = 3;
// The same value goes into both lfEscapement and lfOrientation, so the baseline and each glyph
// turn together.
const int kVerticalEscapement = 900;  // tenths of a degree: text reading upwards
// This is the marquee block length as a percentage of the bar length. On a bar 200 pixels long,
// the block is (200 * 20 + 50) / 100 = 40 pixels.
const int kDefaultMarqueeSize = 20;

// CLR_DEFAULT is resolved at each call, so a change of system colour shows at the next paint or
// get.
COLORREF Resolve(COLORREF cr, int nSysColor) { return cr == CLR_DEFAULT ? ::GetSysColor(nSysColor) : cr; }

// Packs a range the way PBM_SETRANGE answers: each end cut to 16 bits.
LRESULT PackRange(int nMin, int nMax) { return (LRESULT)(DWORD)MAKELONG((WORD)nMin, (WORD)nMax); }

// Shrinks a part by one pixel inside the border when it is wide enough to keep something.
void InsetPart(CRect& rc) {
  // Only the width is tested, for vertical bars too. A part 2 pixels wide or less is filled as it
  // stands, and an empty part (width 0, as B is at the range's lower end) is left empty.
  if (rc.Width() > 2) rc.DeflateRect(1, 1);
}

// Draws the text clipped to one part of the bar, in that part's text colour.
void DrawTextPart(CDC& dc, const CRect& rcPart, const CRect& rcClient, int x, int y, const CString& text, COLORREF cr) {
  // Clip intersections only narrow the region. Without the restore, the next part's clip would be
  // the intersection of both parts, which is empty, and the text colour would carry over.
  const int nSaved = dc.SaveDC();
  dc.IntersectClipRect(rcPart);
  dc.SetTextColor(cr);
  // Each call draws the whole string at the same origin. The clip shows only this part's slice, so
  // a glyph that straddles two parts changes colour partway across.
  dc.ExtTextOut(x, y, ETO_CLIPPED, rcClient, text, nullptr);
  dc.RestoreDC(nSaved);
}

}  // namespace

// The PBM_ handlers answer from the members and never call Default, so the underlying control's
// own range, position and colours are left as they were. WM_SETFONT is the one message passed on.
BEGIN_MESSAGE_MAP(CTextProgressCtrl, CProgressCtrl)
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_MESSAGE(PBM_SETRANGE, OnSetRange)
  ON_MESSAGE(PBM_SETPOS, OnSetPos)
  ON_MESSAGE(PBM_DELTAPOS, OnOffsetPos)
  ON_MESSAGE(PBM_SETSTEP, OnSetStep)
  ON_MESSAGE(PBM_STEPIT, OnStepIt)
  ON_MESSAGE(PBM_SETRANGE32, OnSetRange32)
  ON_MESSAGE(PBM_GETRANGE, OnGetRange)
  ON_MESSAGE(PBM_GETPOS, OnGetPos)
  ON_MESSAGE(PBM_SETBARCOLOR, OnSetBarColor)
  ON_MESSAGE(PBM_SETBKCOLOR, OnSetBarBkColor)
  ON_MESSAGE(PBXM_GETBARCOLOR, OnGetBarColor)
  ON_MESSAGE(PBXM_GETBKCOLOR, OnGetBarBkColor)
  ON_MESSAGE(PBXM_SETTEXTCOLOR, OnSetTextColor)
  ON_MESSAGE(PBXM_GETTEXTCOLOR, OnGetTextColor)
  ON_MESSAGE(PBXM_SETTEXTBKCOLOR, OnSetTextBkColor)
  ON_MESSAGE(PBXM_GETTEXTBKCOLOR, OnGetTextBkColor)
  ON_MESSAGE(PBXM_SETSHOWPERCENT, OnSetShowPercent)
  ON_MESSAGE(PBXM_ALIGNTEXT, OnAlignText)
  ON_MESSAGE(PBM_SETMARQUEE, OnSetMarquee)
  ON_MESSAGE(PBXM_SETMARQUEEOPTIONS, OnSetMarqueeOptions)
  ON_MESSAGE(PBM_GETSTEP, OnGetStep)
  ON_MESSAGE(PBM_GETBARCOLOR, OnGetStoredBarColor)
  ON_MESSAGE(PBM_GETBKCOLOR, OnGetStoredBarBkColor)
  ON_MESSAGE(WM_SETFONT, OnSetFont)
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CTextProgressCtrl::CTextProgressCtrl()
    : m_bShowPercent(TRUE),
      m_clrBar(ornpal::progress::kBar),
      m_clrBarBk(CLR_DEFAULT),
      m_clrText(CLR_DEFAULT),
      m_clrTextBk(CLR_DEFAULT),
      m_dwTextAlign(DT_CENTER),
      m_nPos(0),
      m_nStep(10),
      m_nMin(0),
      m_nMax(100),
      m_nMarqueeSize(kDefaultMarqueeSize),
      m_nMarqueeDir(1) {}

// DeleteObject does nothing when no vertical paint ever made the font.
CTextProgressCtrl::~CTextProgressCtrl() { m_fontVertical.DeleteObject(); }

// ---------------------------------------------------------------------------------------
// Wrappers

COLORREF CTextProgressCtrl::SetBarColor(COLORREF crBar) { return (COLORREF)SendMessage(PBM_SETBARCOLOR, 0, (LPARAM)crBar); }
// The getters send the PBXM_ messages and answer the resolved colour, unlike PBM_GETBARCOLOR and
// PBM_GETBKCOLOR, which answer the stored one.
COLORREF CTextProgressCtrl::GetBarColor() const { return (COLORREF)SendMessage(PBXM_GETBARCOLOR); }
COLORREF CTextProgressCtrl::SetBarBkColor(COLORREF crBarBk) { return (COLORREF)SendMessage(PBM_SETBKCOLOR, 0, (LPARAM)crBarBk); }
COLORREF CTextProgressCtrl::GetBarBkColor() const { return (COLORREF)SendMessage(PBXM_GETBKCOLOR); }
COLORREF CTextProgressCtrl::SetTextColor(COLORREF crText) { return (COLORREF)SendMessage(PBXM_SETTEXTCOLOR, 0, (LPARAM)crText); }
COLORREF CTextProgressCtrl::GetTextColor() const { return (COLORREF)SendMessage(PBXM_GETTEXTCOLOR); }
COLORREF CTextProgressCtrl::SetTextBkColor(COLORREF crTextBk) { return (COLORREF)SendMessage(PBXM_SETTEXTBKCOLOR, 0, (LPARAM)crTextBk); }
COLORREF CTextProgressCtrl::GetTextBkColor() const { return (COLORREF)SendMessage(PBXM_GETTEXTBKCOLOR); }
BOOL CTextProgressCtrl::SetShowPercent(BOOL bShow) { return (BOOL)SendMessage(PBXM_SETSHOWPERCENT, (WPARAM)bShow); }
DWORD CTextProgressCtrl::AlignText(DWORD dwAlignment) { return (DWORD)SendMessage(PBXM_ALIGNTEXT, (WPARAM)dwAlignment); }
// The result is bOn as passed, not the previous state.
BOOL CTextProgressCtrl::SetMarquee(BOOL bOn, UINT uMsecBetweenUpdate) {
  return (BOOL)SendMessage(PBM_SETMARQUEE, (WPARAM)bOn, (LPARAM)uMsecBetweenUpdate);
}
// The result is the new block size; the value is not range-checked.
int CTextProgressCtrl::SetMarqueeOptions(int nBarSize) { return (int)SendMessage(PBXM_SETMARQUEEOPTIONS, (WPARAM)nBarSize); }

// Each of these reads the system colour at call time when the member holds CLR_DEFAULT.
COLORREF CTextProgressCtrl::ResolvedBarColor() const { return Resolve(m_clrBar, COLOR_HIGHLIGHT); }
COLORREF CTextProgressCtrl::ResolvedBarBkColor() const { return Resolve(m_clrBarBk, COLOR_BTNFACE); }
COLORREF CTextProgressCtrl::ResolvedTextColor() const { return Resolve(m_clrText, COLOR_WINDOWTEXT); }
COLORREF CTextProgressCtrl::ResolvedTextBkColor() const { return Resolve(m_clrTextBk, COLOR_WINDOW); }

// RDW_UPDATENOW paints before returning, so every setter costs a full paint. The WM_ERASEBKGND
// caused by RDW_ERASE is swallowed by OnEraseBkgnd.
void CTextProgressCtrl::CommonPaint() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

int CTextProgressCtrl::GetUpperLimit() const {
  if (!(GetStyle() & PBS_MARQUEE)) return m_nMax;
  // With max 100 and a block of 20 percent: (120 * 100 + 0.5) / 100 gives 120, so the marquee runs
  // 20 percent past the end and the block leaves the bar entirely. With max -50, the same formula
  // gives -59 (truncated toward zero), and the max restores -50.
  const int nUpper = (int)(((m_nMarqueeSize + 100) * (double)m_nMax + 0.5) / 100);
  // With a negative upper end the scaled limit would fall below the range.
  return std::max(nUpper, m_nMax);
}

// ---------------------------------------------------------------------------------------
// Range, position, step

int CTextProgressCtrl::SetPosition(int nPos) {
  const int nOld = m_nPos;
  m_nPos = nPos;
  // The lower clamp comes first and the upper clamp last. With a reversed range (min 10, max 5), a
  // position of 7 becomes 10 and then 5, so the upper end wins.
  if (m_nPos < m_nMin) m_nPos = m_nMin;
  const int nUpper = GetUpperLimit();
  if (m_nPos > nUpper) m_nPos = nUpper;
  // The control repaints and answers the old position even when nothing changed.
  CommonPaint();
  return nOld;
}

// LOWORD and HIWORD are unsigned, so each end is read as 0 to 65535: a low word of -1 gives a
// minimum of 65535. Neither range setter repaints or re-clamps the position, so the new range
// shows at the next paint.
LRESULT CTextProgressCtrl::OnSetRange(WPARAM, LPARAM lParam) {
  // The old range is cut to 16 bits per end: a maximum of 70000 answers 4464.
  const LRESULT old = PackRange(m_nMin, m_nMax);
  m_nMin = LOWORD(lParam);
  m_nMax = HIWORD(lParam);
  return old;
}

LRESULT CTextProgressCtrl::OnSetRange32(WPARAM wParam, LPARAM lParam) {
  const LRESULT old = PackRange(m_nMin, m_nMax);
  m_nMin = (int)wParam;
  m_nMax = (int)lParam;
  return old;
}

// A nonzero wParam selects the low end for the result. The PBRANGE pointer is optional and is
// filled only when given.
LRESULT CTextProgressCtrl::OnGetRange(WPARAM wParam, LPARAM lParam) {
  if (PBRANGE* pRange = reinterpret_cast<PBRANGE*>(lParam)) {
    pRange->iLow = m_nMin;
    pRange->iHigh = m_nMax;
  }
  return wParam ? m_nMin : m_nMax;
}

LRESULT CTextProgressCtrl::OnSetPos(WPARAM wParam, LPARAM) { return SetPosition((int)wParam); }
// PBM_DELTAPOS adds the signed wParam and takes the same clamping as PBM_SETPOS.
LRESULT CTextProgressCtrl::OnOffsetPos(WPARAM wParam, LPARAM) { return SetPosition(m_nPos + (int)wParam); }
LRESULT CTextProgressCtrl::OnGetPos(WPARAM, LPARAM) { return m_nPos; }
LRESULT CTextProgressCtrl::OnGetStep(WPARAM, LPARAM) { return m_nStep; }

LRESULT CTextProgressCtrl::OnSetStep(WPARAM wParam, LPARAM) {
  const int nOld = m_nStep;
  // The step is stored unchecked; a step of 0 makes PBM_STEPIT re-set the same position.
  m_nStep = (int)wParam;
  return nOld;
}

LRESULT CTextProgressCtrl::OnStepIt(WPARAM, LPARAM) {
  // Past either end the step wraps around to the other.
  const int s = m_nPos + m_nStep;
  // With range 0 to 100: position 95 with step 10 gives 105, which wraps to 5; position 3 with
  // step -10 gives -7, which wraps to 93. The wrap is applied once, so step 250 from 0 gives 150,
  // and SetPosition then clamps it to 100 (without marquee).
  int nNew = s;
  if (s < m_nMin)
    nNew = m_nMax - (m_nMin - s);
  else if (s > m_nMax)
    nNew = m_nMin + (s - m_nMax);
  return SetPosition(nNew);
}

// ---------------------------------------------------------------------------------------
// Colours, text, marquee

LRESULT CTextProgressCtrl::StoreColour(COLORREF& crMember, LPARAM lParam) {
  // The raw value is stored, CLR_DEFAULT included, and the previous raw value is answered, not the
  // resolved one.
  const COLORREF old = crMember;
  crMember = (COLORREF)lParam;
  CommonPaint();
  return old;
}

LRESULT CTextProgressCtrl::OnSetBarColor(WPARAM, LPARAM lParam) { return StoreColour(m_clrBar, lParam); }
LRESULT CTextProgressCtrl::OnSetBarBkColor(WPARAM, LPARAM lParam) { return StoreColour(m_clrBarBk, lParam); }
LRESULT CTextProgressCtrl::OnSetTextColor(WPARAM, LPARAM lParam) { return StoreColour(m_clrText, lParam); }
LRESULT CTextProgressCtrl::OnSetTextBkColor(WPARAM, LPARAM lParam) { return StoreColour(m_clrTextBk, lParam); }

LRESULT CTextProgressCtrl::OnGetBarColor(WPARAM, LPARAM) { return ResolvedBarColor(); }
LRESULT CTextProgressCtrl::OnGetBarBkColor(WPARAM, LPARAM) { return ResolvedBarBkColor(); }
LRESULT CTextProgressCtrl::OnGetTextColor(WPARAM, LPARAM) { return ResolvedTextColor(); }
LRESULT CTextProgressCtrl::OnGetTextBkColor(WPARAM, LPARAM) { return ResolvedTextBkColor(); }
// As the platform answers them: the colours as set, CLR_DEFAULT included.
LRESULT CTextProgressCtrl::OnGetStoredBarColor(WPARAM, LPARAM) { return m_clrBar; }
LRESULT CTextProgressCtrl::OnGetStoredBarBkColor(WPARAM, LPARAM) { return m_clrBarBk; }

LRESULT CTextProgressCtrl::OnSetShowPercent(WPARAM wParam, LPARAM) {
  const BOOL old = m_bShowPercent;
  // Any nonzero wParam shows the percentage.
  m_bShowPercent = (BOOL)wParam;
  CommonPaint();
  return old;
}

LRESULT CTextProgressCtrl::OnAlignText(WPARAM wParam, LPARAM) {
  const DWORD old = m_dwTextAlign;
  // The value is stored unchecked. Paint compares it exactly with DT_LEFT and DT_RIGHT and centres
  // anything else.
  m_dwTextAlign = (DWORD)wParam;
  CommonPaint();
  return old;
}

LRESULT CTextProgressCtrl::OnSetMarquee(WPARAM wParam, LPARAM lParam) {
  // The style is set even when wParam turns the marquee off, so the position limit stays extended.
  // The percentage is hidden here, but a later PBXM_SETSHOWPERCENT can bring it back, reading up
  // to 120% with the default block.
  ModifyStyle(0, PBS_MARQUEE);
  m_bShowPercent = FALSE;
  CommonPaint();
  if (wParam)
    SetTimer(kMarqueeTimer, (UINT)lParam);
  else
    KillTimer(kMarqueeTimer);
  return wParam;
}

LRESULT CTextProgressCtrl::OnSetMarqueeOptions(WPARAM wParam, LPARAM) {
  m_nMarqueeSize = (int)wParam;
  CommonPaint();
  return wParam;
}

// Timer ids other than kMarqueeTimer return without further handling.
void CTextProgressCtrl::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kMarqueeTimer) return;
  // Going through PBM_GETPOS and PBM_SETPOS gives the step the same clamp and repaint as any other
  // position change.
  const int p = (int)SendMessage(PBM_GETPOS);
  // The direction turns once the position reaches either end. With max 100 and a block of 20, the
  // position climbs to 120, then falls to 119, and so on down to the minimum.
  if (m_nMarqueeDir > 0 && p >= GetUpperLimit())
    m_nMarqueeDir = -1;
  else if (m_nMarqueeDir < 0 && p <= m_nMin)
    m_nMarqueeDir = 1;
  SendMessage(PBM_SETPOS, (WPARAM)(p + m_nMarqueeDir));
}

// ---------------------------------------------------------------------------------------
// Fonts and painting

LRESULT CTextProgressCtrl::OnSetFont(WPARAM, LPARAM) {
  // Default runs first so the window holds the new font before the rotated copy is dropped.
  const LRESULT r = Default();
  // The rotated copy follows the new font at the next vertical paint.
  m_fontVertical.DeleteObject();
  return r;
}

void CTextProgressCtrl::CreateVerticalFont() {
  m_fontVertical.DeleteObject();
  HFONT hFont = (HFONT)SendMessage(WM_GETFONT);
  if (!hFont && ::GetParent(m_hWnd)) hFont = (HFONT)::SendMessageW(::GetParent(m_hWnd), WM_GETFONT, 0, 0);
  if (!hFont) hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
  LOGFONTW lf{};
  // If the font cannot be read, m_fontVertical stays empty and the next vertical paint tries
  // again.
  if (!::GetObjectW(hFont, sizeof(lf), &lf)) return;
  lf.lfEscapement = kVerticalEscapement;
  lf.lfOrientation = kVerticalEscapement;
  m_fontVertical.CreateFontIndirect(&lf);
}

// Nothing is erased here; the whole client area comes from Paint, which draws nothing while m_nMin
// >= m_nMax.
BOOL CTextProgressCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CTextProgressCtrl::OnPaint() {
  CPaintDC dc(this);
  Paint(&dc);
}

LRESULT CTextProgressCtrl::OnPrintClient(WPARAM wParam, LPARAM) {
  CDC dc;
  dc.Attach((HDC)wParam);
  Paint(&dc);
  // Detaching keeps the CDC destructor from deleting the caller's DC.
  dc.Detach();  // the caller's DC
  return 0;
}

void CTextProgressCtrl::Paint(CDC* pDC) {
  // An empty or reversed range would make the divisor of f zero or negative.
  if (m_nMin >= m_nMax) return;
  CMemDC dc(pDC);

  HFONT hFont = (HFONT)SendMessage(WM_GETFONT);
  if (!hFont && ::GetParent(m_hWnd)) hFont = (HFONT)::SendMessageW(::GetParent(m_hWnd), WM_GETFONT, 0, 0);
  CScopedSelect font(dc.GetSafeHdc(), hFont);

  CRect rcClient;
  GetClientRect(rcClient);
  // f can exceed 1 in marquee mode (up to 1.2 with the default block) or leave 0 to 1 after a
  // range change: position 50 in 0 to 100 gives 0.5.
  const double f = double(m_nPos - m_nMin) / double(m_nMax - m_nMin);
  const DWORD dwStyle = GetStyle();
  const bool bVertical = (dwStyle & PBS_VERTICAL) != 0;
  const bool bMarquee = (dwStyle & PBS_MARQUEE) != 0;
  if (bVertical && !m_fontVertical.GetSafeHandle()) CreateVerticalFont();

  // B: filled part (the marquee block); A: unfilled part after it; D: unfilled part before
  // the block (marquee only).
  CRect rcB(rcClient), rcA(rcClient), rcD(rcClient);
  bool bUseA = true, bUseD = false;
  const int nLength = bVertical ? rcClient.Height() : rcClient.Width();
  const int nBlock = (nLength * m_nMarqueeSize + 50) / 100;
  // The filled length truncates: a 200-pixel bar at f 0.333 fills 66 pixels.
  const int nFilled = (int)(nLength * f);
  if (!bVertical) {
    const int e = rcClient.left + nFilled;
    if (!bMarquee) {
      rcB.right = e;
      rcA.left = e;
    } else {
      // The block ends at e and reaches back nBlock pixels. On a bar from 0 to 200 with a 40-pixel
      // block: at position 10, e is 20 and b is -20, so B is 0 to 20 with no D. At position 120, e
      // is 240, so D covers 0 to 200, A is dropped, and B shrinks to 200 to 200, empty.
      const int b = e - nBlock;
      rcB.left = b;
      rcB.right = e;
      if (b > rcClient.left) {
        bUseD = true;
        rcD.right = b;
      } else {
        rcB.left = rcClient.left;
      }
      if (e < rcClient.right) {
        rcA.left = e;
      } else {
        bUseA = false;
        rcB.right = rcClient.right;
      }
    }
  } else {
    // Vertical bars fill from the bottom up. The block hangs below e, with D below it and A above.
    const int e = rcClient.bottom - nFilled;
    if (!bMarquee) {
      rcB.top = e;
      rcA.bottom = e;
    } else {
      const int b = e + nBlock;
      rcB.top = e;
      rcB.bottom = b;
      if (b < rcClient.bottom) {
        bUseD = true;
        rcD.top = b;
      } else {
        rcB.bottom = rcClient.bottom;
      }
      if (e > rcClient.top) {
        rcA.bottom = e;
      } else {
        bUseA = false;
        rcB.top = rcClient.top;
      }
    }
  }

  {
    CXTPPenDC pen(dc.GetSafeHdc(), ornpal::progress::kBorder);
    // Rectangle also fills the interior with the selected brush; the parts then cover it inside
    // the one-pixel border.
    dc.Rectangle(rcClient);
  }
  if (bUseD) {
    InsetPart(rcD);
    dc.FillSolidRect(rcD, ResolvedBarBkColor());
  }
  InsetPart(rcB);
  dc.FillSolidRect(rcB, ResolvedBarColor());
  if (bUseA) {
    InsetPart(rcA);
    if (m_nPos < m_nMax) dc.FillSolidRect(rcA, ResolvedBarBkColor());
  }

  CString text;
  GetWindowText(text);
  // The percentage is rounded and appended straight after the window text: 0.333 gives 33%.
  if (m_bShowPercent) text.AppendFormat(L"%d%%", (int)(f * 100 + 0.5));
  if (text.IsEmpty()) return;

  // Measuring with the drawing font makes ext the unrotated extent, so for upward text ext.cx runs
  // vertically and ext.cy runs horizontally.
  CScopedSelect vertical(dc.GetSafeHdc(), bVertical ? m_fontVertical.GetSafeHandle() : nullptr);
  CSize ext;
  ::GetTextExtentPoint32W(dc.GetSafeHdc(), text, text.GetLength(), &ext);
  int x, y;
  if (!bVertical) {
    if (m_dwTextAlign == DT_LEFT)
      x = rcClient.left + kInsetLeftTop;
    else if (m_dwTextAlign == DT_RIGHT)
      x = rcClient.right - ext.cx - kInsetRightBottom;
    else
      x = rcClient.left + (rcClient.right - ext.cx - rcClient.left) / 2;
    // Centring: on a bar 200 pixels wide with text 40 pixels long, x = 0 + (200 - 40) / 2 = 80.
    y = rcClient.top + (rcClient.bottom - ext.cy - rcClient.top) / 2;
  } else {
    // Rotated text runs upward from its origin, so y is the text's lower end. DT_LEFT puts it at
    // the bottom, and DT_RIGHT makes it end 2 pixels below the top. Centred, on a bar 200 pixels
    // high with text 40 pixels long, y = 40 + 80 = 120, so the text spans 80 to 120.
    if (m_dwTextAlign == DT_LEFT)
      y = rcClient.bottom - kInsetRightBottom;
    else if (m_dwTextAlign == DT_RIGHT)
      y = rcClient.top + ext.cx + kInsetLeftTop;
    else
      y = rcClient.top + ext.cx + (rcClient.bottom - ext.cx - rcClient.top) / 2;
    x = rcClient.left + (rcClient.right - ext.cy - rcClient.left) / 2;
  }

  // A transparent background keeps the part fills visible behind the glyphs.
  dc.SetBkMode(TRANSPARENT);
  if (bUseD) DrawTextPart(dc, rcD, rcClient, x, y, text, ResolvedTextColor());
  // Over the filled part, the text takes the text background colour (COLOR_WINDOW by default), so
  // it reads against the bar colour.
  DrawTextPart(dc, rcB, rcClient, x, y, text, ResolvedTextBkColor());
  if (bUseA) DrawTextPart(dc, rcA, rcClient, x, y, text, ResolvedTextColor());
}
