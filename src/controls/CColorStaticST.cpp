// The colour static: colours through the reflected control-colour request, and the blink
// timer shared by the text and background blinks.
#include "CColorStaticST.h"

namespace {

const UINT_PTR kBlinkTimerId = 1;
const COLORREF kSystemColor = 0xFFFFFFFF;  // "use the system colour" in the colour setters

void RenewBrush(CBrush& brush, COLORREF cr) {
  brush.DeleteObject();
  brush.CreateSolidBrush(cr);
}

}  // namespace

// Maps a blink speed to a timer period in milliseconds, so 2 gives 500 and any value of 3 or more
// is used as it stands, for example 750 gives 750.
UINT CColorStaticST::BlinkPeriod(UINT nElapse) {
  switch (nElapse) {
    case 0: return 2000;
    case 1: return 1000;
    case 2: return 500;
    default: return nElapse;
  }
}

BEGIN_MESSAGE_MAP(CColorStaticST, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
  ON_WM_TIMER()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CColorStaticST::CColorStaticST()
    : m_crTextColor(::GetSysColor(COLOR_BTNTEXT)),
      m_crBlinkTextColors{m_crTextColor, m_crTextColor},
      m_crBkColor(::GetSysColor(COLOR_BTNFACE)),
      m_crBlinkBkColors{m_crBkColor, m_crBkColor} {
  // All three brushes exist from construction on, so CtlColor has a brush to return before any
  // setter runs; they start in the system button face colour.
  m_brBkgnd.CreateSolidBrush(m_crBkColor);
  m_brBlinkBkgnd[0].CreateSolidBrush(m_crBlinkBkColors[0]);
  m_brBlinkBkgnd[1].CreateSolidBrush(m_crBlinkBkColors[1]);
}

CColorStaticST::~CColorStaticST() = default;

void CColorStaticST::SetTextColor(COLORREF crTextColor) {
  m_crTextColor = crTextColor == kSystemColor ? ::GetSysColor(COLOR_BTNTEXT) : crTextColor;
  if (m_hWnd) Invalidate();
}

void CColorStaticST::SetBkColor(COLORREF crBkColor) {
  m_crBkColor = crBkColor == kSystemColor ? ::GetSysColor(COLOR_BTNFACE) : crBkColor;
  // CtlColor hands back this brush, not the colour, for the background fill, so the brush must
  // follow every colour change.
  RenewBrush(m_brBkgnd, m_crBkColor);
  if (m_hWnd) Invalidate();
}

void CColorStaticST::SetBlinkTextColors(COLORREF crBlinkTextColor1, COLORREF crBlinkTextColor2) {
  m_crBlinkTextColors[0] = crBlinkTextColor1;
  m_crBlinkTextColors[1] = crBlinkTextColor2;
}

void CColorStaticST::SetBlinkBkColors(COLORREF crBlinkBkColor1, COLORREF crBlinkBkColor2) {
  m_crBlinkBkColors[0] = crBlinkBkColor1;
  m_crBlinkBkColors[1] = crBlinkBkColor2;
  // Rebuilding both brushes here keeps each brush's colour the same as the colour of the same
  // step, which CtlColor relies on when it picks both by one index.
  RenewBrush(m_brBlinkBkgnd[0], crBlinkBkColor1);
  RenewBrush(m_brBlinkBkgnd[1], crBlinkBkColor2);
  if (m_hWnd) Invalidate();
}

// Both blinks share one timer, so any call first stops it. For example, with the text blinking at
// 1000 ms, StartBkBlink(TRUE, 2) restarts it at 500 ms and the text then toggles every 500 ms too.
void CColorStaticST::RestartBlink(int& bBlink, int& nStep, int bStart, UINT nElapse) {
  if (m_nTimerId) {
    KillTimer(m_nTimerId);
    m_nTimerId = 0;
  }
  bBlink = bStart ? 1 : 0;
  nStep = 0;
  // Without a window the flag is still set but no timer runs, so the blink stays on step 0.
  if (bBlink && m_hWnd) m_nTimerId = SetTimer(kBlinkTimerId, BlinkPeriod(nElapse));
}

void CColorStaticST::StartTextBlink(int bStart, UINT nElapse) {
  RestartBlink(m_bTextBlink, m_nTextBlinkStep, bStart, nElapse);
}

void CColorStaticST::StartBkBlink(int bStart, UINT nElapse) {
  RestartBlink(m_bBkBlink, m_nBkBlinkStep, bStart, nElapse);
}

void CColorStaticST::EnableNotify(CWnd* pParent, UINT nMsg) {
  m_hNotifyWnd = pParent->GetSafeHwnd();
  m_nMsg = nMsg;
}

void CColorStaticST::OnTimer(UINT_PTR nIDEvent) {
  // Timers of other ids, and ticks that arrive after the blink timer was stopped, go to default
  // processing.
  if (nIDEvent != m_nTimerId || !m_nTimerId) {
    Default();
    return;
  }
  // XOR flips the step between 0 and 1, the index into the two colours and brushes.
  if (m_bTextBlink) m_nTextBlinkStep ^= 1;
  if (m_bBkBlink) m_nBkBlinkStep ^= 1;
  if (!m_bTextBlink && !m_bBkBlink) return;
  Invalidate();
  // Posts only when at least one blinking step has just become 1. For example, two blinks in step
  // post on every second tick.
  if (m_hNotifyWnd && (m_nTextBlinkStep == 1 || m_nBkBlinkStep == 1))
    ::PostMessageW(m_hNotifyWnd, m_nMsg, (WPARAM)GetDlgCtrlID(), 0);
}

// The parent's colour request is reflected here. The DC colours set below and the returned brush
// decide how the platform fills the background and draws the text. The background blink, when on,
// overrides the plain background colour.
HBRUSH CColorStaticST::CtlColor(CDC* pDC, UINT) {
  pDC->SetTextColor(m_bTextBlink ? m_crBlinkTextColors[m_nTextBlinkStep] : m_crTextColor);
  if (m_bBkBlink) {
    pDC->SetBkColor(m_crBlinkBkColors[m_nBkBlinkStep]);
    return (HBRUSH)m_brBlinkBkgnd[m_nBkBlinkStep].GetSafeHandle();
  }
  pDC->SetBkColor(m_crBkColor);
  return (HBRUSH)m_brBkgnd.GetSafeHandle();
}

void CColorStaticST::OnDestroy() {
  CStatic::OnDestroy();
  // The window still exists during its destroy handler, so the timer can be killed here.
  if (m_nTimerId) {
    KillTimer(m_nTimerId);
    m_nTimerId = 0;
  }
  m_brBkgnd.DeleteObject();
  m_brBlinkBkgnd[0].DeleteObject();
  m_brBlinkBkgnd[1].DeleteObject();
}
