// The skin scroll window: wrapping a target, the target's subclass procedure, laying out
// the limit window and the skin bars, forwarding scroll actions and polling.
#include "CSkinScrollWnd.h"
#include "SkinBitmap.h"

namespace {

const wchar_t kFrameText[] = L"Talvix";
const wchar_t kLimitText[] = L"LIMIT";
// A style bit the frame has always carried; it means nothing to its window class.
const DWORD kFrameStyleMark = 0x100;
const int kCornerNone = 0;
const int kCornerLeft = 1;
const int kCornerRight = 2;
// Skin cells of the corner piece: column 8, row 0 beside a right bar, row 1 beside a left one.
const int kCornerColumn = 8;
const int kCornerRightRow = 0;
const int kCornerLeftRow = 1;

bool SameScrollState(const SCROLLINFO& a, const SCROLLINFO& b) {
  return a.nMin == b.nMin && a.nMax == b.nMax && a.nPos == b.nPos && a.nPage == b.nPage;
}

// The window's own scroll state of one bar, SB_VERT or SB_HORZ.
SCROLLINFO TargetScrollInfo(HWND hTarget, int nBar) {
  SCROLLINFO si{sizeof(si), SIF_ALL};
  if (!::GetScrollInfo(hTarget, nBar, &si)) si = SCROLLINFO{sizeof(si), SIF_ALL};
  return si;
}

void GiveToBar(CSkinScrollBar& bar, SCROLLINFO si) {
  si.fMask = SIF_ALL;
  bar.SetScrollInfo(&si, TRUE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSkinScrollWnd, CWnd)
  ON_WM_SIZE()
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_MESSAGE(UM_DESTMOVE, OnDestMove)
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CSkinScrollWnd* SkinWndScroll(CWnd* pWnd, HBITMAP hBmpScroll) {
  CSkinScrollWnd* pFrame = new CSkinScrollWnd;
  if (!pFrame->SkinWindow(pWnd, hBmpScroll)) {
    delete pFrame;
    return nullptr;
  }
  return pFrame;
}

CSkinScrollWnd::CSkinScrollWnd()
    : m_nBarWidth(16), m_hSkin(nullptr), m_bForwarding(FALSE), m_nCorner(kCornerNone), m_pfnOldWndProc(nullptr) {}

CSkinScrollWnd::~CSkinScrollWnd() {
  // The windows go first, while every member their messages reach is still whole.
  if (m_hWnd) DestroyWindow();
  // The default skin is deleted by its own member; deleting it here as well would free a
  // handle the system may have given to someone else by then.
  if (m_hSkin && m_hSkin != (HBITMAP)m_bmpDefaultSkin.GetSafeHandle()) ::DeleteObject(m_hSkin);
}

void CSkinScrollWnd::PostNcDestroy() { CWnd::PostNcDestroy(); }

CSkinScrollWnd* CSkinScrollWnd::FrameOf(HWND hWnd) {
  HWND hLimit = ::GetParent(hWnd);
  if (!hLimit || ::GetDlgCtrlID(hLimit) != (int)kLimitId) return nullptr;
  auto* pFrame = dynamic_cast<CSkinScrollWnd*>(FromHandlePermanent(::GetParent(hLimit)));
  return pFrame && pFrame->m_wndLimit.m_hWnd == hLimit ? pFrame : nullptr;
}

CWnd* CSkinScrollWnd::GetWrappedWindow() const {
  return m_wndLimit.m_hWnd ? CWnd::FromHandle(::GetWindow(m_wndLimit.m_hWnd, GW_CHILD)) : nullptr;
}

// ---------------------------------------------------------------------------------------
// Wrapping

BOOL CSkinScrollWnd::SkinWindow(CWnd* pWnd, HBITMAP hSkin) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  HWND hTarget = pWnd->GetSafeHwnd();
  if (m_hWnd || !hTarget || !::IsWindow(hTarget)) return FALSE;
  // A second frame around a wrapped window would take the first frame's place and chain
  // two subclass procedures that each believe they own the window.
  if (FrameOf(hTarget) || (WNDPROC)::GetWindowLongPtrW(hTarget, GWLP_WNDPROC) == &TargetWndProc) return FALSE;
  HWND hParent = ::GetParent(hTarget);
  if (!hParent) return FALSE;

  HBITMAP hUse = ornskin::ChooseSkin(hSkin, m_bmpDefaultSkin);
  const int nCell = ornskin::SkinCell(hUse);
  if (nCell <= 0) return FALSE;

  CRect rcFrame;
  ::GetWindowRect(hTarget, &rcFrame);
  ::MapWindowPoints(HWND_DESKTOP, hParent, (LPPOINT)&rcFrame, 2);
  CRect rcTarget(0, 0, rcFrame.Width(), rcFrame.Height());
  const UINT nId = (UINT)::GetDlgCtrlID(hTarget);
  const DWORD dwTargetStyle = (DWORD)::GetWindowLongPtrW(hTarget, GWL_STYLE);
  const DWORD dwTargetExStyle = (DWORD)::GetWindowLongPtrW(hTarget, GWL_EXSTYLE);

  DWORD dwStyle = WS_CHILD | kFrameStyleMark | (dwTargetStyle & WS_VISIBLE);
  DWORD dwExStyle = WS_EX_TOOLWINDOW;
  if (dwTargetStyle & WS_BORDER) {
    dwStyle |= WS_BORDER;
    rcTarget.right -= 2 * ::GetSystemMetrics(SM_CXBORDER);
    rcTarget.bottom -= 2 * ::GetSystemMetrics(SM_CXBORDER);
  }
  if (dwTargetExStyle & WS_EX_CLIENTEDGE) {
    dwExStyle |= WS_EX_CLIENTEDGE;
    rcTarget.right -= 2 * ::GetSystemMetrics(SM_CXEDGE);
    rcTarget.bottom -= 2 * ::GetSystemMetrics(SM_CXEDGE);
  }

  // Every window of the frame is made before the target is touched, so a failure leaves
  // the target as it was.
  LPCWSTR lpszClass = AfxRegisterWndClass(0);
  if (!CreateEx(dwExStyle, lpszClass, kFrameText, dwStyle, rcFrame, CWnd::FromHandle(hParent), nId)) return FALSE;
  if (!m_wndLimit.Create(nullptr, kLimitText, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kLimitId) ||
      !m_barHorz.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 0, 0), this, kHorzBarId) ||
      !m_barVert.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 0, 0), this, kVertBarId)) {
    DestroyWindow();
    return FALSE;
  }
  m_hSkin = hUse;
  m_nBarWidth = nCell;
  m_barHorz.SetBitmap(m_hSkin);
  m_barVert.SetBitmap(m_hSkin);

  // The frame sits where the target was in its parent's z-order (tab order included).
  ::SetWindowPos(m_hWnd, hTarget, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (dwTargetStyle & WS_BORDER) ::SetWindowLongPtrW(hTarget, GWL_STYLE, dwTargetStyle & ~WS_BORDER);
  if (dwTargetExStyle & WS_EX_CLIENTEDGE)
    ::SetWindowLongPtrW(hTarget, GWL_EXSTYLE, dwTargetExStyle & ~WS_EX_CLIENTEDGE);
  ::SetParent(hTarget, m_wndLimit.m_hWnd);
  m_lOldUserData = ::SetWindowLongPtrW(hTarget, GWLP_USERDATA, (LONG_PTR)this);
  m_pfnOldWndProc = (WNDPROC)::SetWindowLongPtrW(hTarget, GWLP_WNDPROC, (LONG_PTR)&TargetWndProc);

  ::MoveWindow(hTarget, rcTarget.left, rcTarget.top, rcTarget.Width(), rcTarget.Height(), TRUE);
  // A move that keeps the size sends no non-client calculation (a target with neither
  // border nor client edge): ask for one, so the skin bars are placed either way.
  ::SetWindowPos(hTarget, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetTimer(kPollTimerId, kPollPeriod);
  return TRUE;
}

BOOL CSkinScrollWnd::UnskinWindow() {
  CWnd* pTarget = GetWrappedWindow();
  HWND hTarget = pTarget->GetSafeHwnd();
  // A procedure put on top of ours would go on calling it: the target stays wrapped.
  if (!hTarget || (WNDPROC)::GetWindowLongPtrW(hTarget, GWLP_WNDPROC) != &TargetWndProc) return FALSE;
  KillTimer(kPollTimerId);
  ::SetWindowLongPtrW(hTarget, GWLP_WNDPROC, (LONG_PTR)m_pfnOldWndProc);
  ::SetWindowLongPtrW(hTarget, GWLP_USERDATA, m_lOldUserData);
  m_pfnOldWndProc = nullptr;
  m_lOldUserData = 0;

  // The frame carries exactly the border and edge it took from the target.
  if (GetStyle() & WS_BORDER) ::SetWindowLongPtrW(hTarget, GWL_STYLE, ::GetWindowLongPtrW(hTarget, GWL_STYLE) | WS_BORDER);
  if (GetExStyle() & WS_EX_CLIENTEDGE)
    ::SetWindowLongPtrW(hTarget, GWL_EXSTYLE, ::GetWindowLongPtrW(hTarget, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
  HWND hParent = ::GetParent(m_hWnd);
  CRect rc;
  GetWindowRect(&rc);
  ::MapWindowPoints(HWND_DESKTOP, hParent, (LPPOINT)&rc, 2);
  ::SetParent(hTarget, hParent);
  ::SetWindowPos(hTarget, m_hWnd, rc.left, rc.top, rc.Width(), rc.Height(), SWP_FRAMECHANGED | SWP_NOACTIVATE);
  m_barHorz.ShowWindow(SW_HIDE);
  m_barVert.ShowWindow(SW_HIDE);
  m_nCorner = kCornerNone;
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// The target's subclass procedure

LRESULT CALLBACK CSkinScrollWnd::TargetWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* pFrame = (CSkinScrollWnd*)::GetWindowLongPtrW(hWnd, GWLP_USERDATA);
  if (!pFrame || !pFrame->m_pfnOldWndProc) return ::DefWindowProcW(hWnd, message, wParam, lParam);
  RECT rcWindow{};
  if (message == WM_NCCALCSIZE && wParam) rcWindow = ((NCCALCSIZE_PARAMS*)lParam)->rgrc[0];
  const LRESULT result = ::CallWindowProcW(pFrame->m_pfnOldWndProc, hWnd, message, wParam, lParam);
  if (pFrame->m_bForwarding) return result;
  if (message == WM_ERASEBKGND)
    pFrame->OnTargetEraseBkgnd(hWnd);
  else if (message == WM_NCCALCSIZE && wParam)
    pFrame->OnTargetNcCalcSize(hWnd, rcWindow, (NCCALCSIZE_PARAMS*)lParam);
  return result;
}

void CSkinScrollWnd::OnTargetEraseBkgnd(HWND hTarget) {
  const DWORD dwStyle = (DWORD)::GetWindowLongPtrW(hTarget, GWL_STYLE);
  struct {
    DWORD dwFlag;
    int nBar;
    CSkinScrollBar& bar;
  } bars[] = {{WS_VSCROLL, SB_VERT, m_barVert}, {WS_HSCROLL, SB_HORZ, m_barHorz}};
  for (auto& b : bars) {
    if (!(dwStyle & b.dwFlag)) continue;
    const SCROLLINFO si = TargetScrollInfo(hTarget, b.nBar);
    GiveToBar(b.bar, si);
    b.bar.EnableWindow(si.nPage <= (UINT)si.nMax);
  }
}

void CSkinScrollWnd::OnTargetNcCalcSize(HWND hTarget, const RECT& rcWindow, NCCALCSIZE_PARAMS* pParams) {
  const DWORD dwStyle = (DWORD)::GetWindowLongPtrW(hTarget, GWL_STYLE);
  const BOOL bLeft = (::GetWindowLongPtrW(hTarget, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
  const BOOL bVert = (dwStyle & WS_VSCROLL) != 0;
  const BOOL bHorz = (dwStyle & WS_HSCROLL) != 0;
  const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
  const int W = m_nBarWidth;
  RECT& R = pParams->rgrc[0];
  if (bVert) {
    if (bLeft)
      R.left += W - cx;
    else
      R.right += cx - W;
  }
  if (bHorz) R.bottom += cx - W;

  // The bars are children of the frame. The frame lays the target out with its window
  // origin on the frame's client origin (OnDestMove), so the client rectangle measured
  // from the target's own window origin is the same rectangle in the frame.
  CRect rc(R);
  rc.OffsetRect(-rcWindow.left, -rcWindow.top);
  const CRect rcVert = bLeft ? CRect(rc.left - W, 0, rc.left, rc.bottom) : CRect(rc.right, 0, rc.right + W, rc.bottom);
  const CRect rcHorz = bLeft ? CRect(rc.left, rc.bottom, rc.right, rc.bottom + W) : CRect(0, rc.bottom, rc.right, rc.bottom + W);
  m_nCorner = (bVert && bHorz) ? (bLeft ? kCornerLeft : kCornerRight) : kCornerNone;
  if (bVert) {
    m_barVert.MoveWindow(&rcVert, TRUE);
    m_barVert.ShowWindow(SW_SHOW);
  } else {
    m_barVert.ShowWindow(SW_HIDE);
  }
  if (bHorz) {
    m_barHorz.MoveWindow(&rcHorz, TRUE);
    m_barHorz.ShowWindow(SW_SHOW);
  } else {
    m_barHorz.ShowWindow(SW_HIDE);
  }
  PostMessage(UM_DESTMOVE, dwStyle & WS_VSCROLL, bLeft ? WS_EX_LEFTSCROLLBAR : 0);
}

// ---------------------------------------------------------------------------------------
// Frame messages

LRESULT CSkinScrollWnd::OnDestMove(WPARAM wParam, LPARAM lParam) {
  m_bForwarding = TRUE;
  CRect rcLimit;
  GetClientRect(&rcLimit);
  int x = rcLimit.left;
  const int W = m_nBarWidth;
  if (m_barHorz.GetStyle() & WS_VISIBLE) rcLimit.bottom -= W;
  if (wParam) {
    if (lParam) {
      rcLimit.left += W;
      x -= W;
    } else {
      rcLimit.right -= W;
    }
  }
  m_wndLimit.MoveWindow(&rcLimit, TRUE);
  if (HWND hTarget = ::GetWindow(m_wndLimit.m_hWnd, GW_CHILD))
    ::SetWindowPos(hTarget, nullptr, x, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_bForwarding = FALSE;
  Invalidate(TRUE);
  return 0;
}

void CSkinScrollWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  if (cx == 0 || cy == 0 || !m_wndLimit.m_hWnd) return;
  if (HWND hTarget = ::GetWindow(m_wndLimit.m_hWnd, GW_CHILD)) ::MoveWindow(hTarget, 0, 0, cx, cy, TRUE);
}

void CSkinScrollWnd::Scroll(UINT message, UINT nSBCode, UINT nPos, CSkinScrollBar& bar) {
  HWND hTarget = ::GetWindow(m_wndLimit.m_hWnd, GW_CHILD);
  if (!hTarget) return;
  m_bForwarding = TRUE;
  ::SendMessageW(hTarget, message, MAKEWPARAM(nSBCode, nPos), 0);
  m_bForwarding = FALSE;
  // While the thumb is dragged the bar shows its own track position.
  if (nSBCode == SB_THUMBTRACK || !::IsWindow(hTarget)) return;
  GiveToBar(bar, TargetScrollInfo(hTarget, message == WM_VSCROLL ? SB_VERT : SB_HORZ));
}

void CSkinScrollWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { Scroll(WM_VSCROLL, nSBCode, nPos, m_barVert); }

void CSkinScrollWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) { Scroll(WM_HSCROLL, nSBCode, nPos, m_barHorz); }

void CSkinScrollWnd::OnTimer(UINT_PTR nIDEvent) {
  HWND hTarget = m_wndLimit.m_hWnd ? ::GetWindow(m_wndLimit.m_hWnd, GW_CHILD) : nullptr;
  if (!hTarget) {
    // The wrapped window is gone: there is nothing left to follow.
    KillTimer(kPollTimerId);
    return;
  }
  struct {
    CSkinScrollBar& bar;
    int nBar;
  } bars[] = {{m_barVert, SB_VERT}, {m_barHorz, SB_HORZ}};
  for (auto& b : bars) {
    if (!b.bar.IsWindowVisible()) continue;
    const SCROLLINFO target = TargetScrollInfo(hTarget, b.nBar);
    SCROLLINFO own{};
    b.bar.GetScrollInfo(&own, SIF_ALL);
    if (!SameScrollState(target, own)) GiveToBar(b.bar, target);
  }
  CWnd::OnTimer(nIDEvent);
}

void CSkinScrollWnd::Paint(CDC* pDC) {
  if (m_nCorner == kCornerNone || !m_hSkin) return;
  ornskin::CSkinDC skin(pDC, m_hSkin);
  if (!skin.Ready()) return;
  CRect rc;
  GetClientRect(&rc);
  const int W = m_nBarWidth;
  if (m_nCorner == kCornerLeft)
    pDC->BitBlt(rc.left, rc.bottom - W, W, W, &skin, kCornerColumn * W, kCornerLeftRow * W, SRCCOPY);
  else
    pDC->BitBlt(rc.right - W, rc.bottom - W, W, W, &skin, kCornerColumn * W, kCornerRightRow * W, SRCCOPY);
}

void CSkinScrollWnd::OnPaint() {
  CPaintDC dc(this);
  Paint(&dc);
}

LRESULT CSkinScrollWnd::OnPrintClient(WPARAM wParam, LPARAM) {
  Paint(CDC::FromHandle((HDC)wParam));
  return 0;
}
