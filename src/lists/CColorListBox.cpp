// The combo box's drop-down list in a skin frame.
#include "CColorListBox.h"
#include "skin/CSkinScrollWnd.h"

namespace {
// The frame is this much taller than the list's client area: the first move after a resize
// uses one pixel less, so the frame always sees a size change and lays its bars out again.
const int kFirstPlaceExtra = 1;
const int kPlaceExtra = 2;

void DeleteFrame(CSkinScrollWnd*& pFrame) {
  if (!pFrame) return;
  pFrame->DestroyWindow();
  delete pFrame;
  pFrame = nullptr;
}
}  // namespace

BEGIN_MESSAGE_MAP(CColorListBox, CListBox)
  ON_WM_SHOWWINDOW()
  ON_WM_SIZE()
  ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

CColorListBox::CColorListBox() : m_pSkinWnd(nullptr), m_hWndOwner(nullptr), m_bResized(TRUE) {}

CColorListBox::~CColorListBox() { DeleteFrame(m_pSkinWnd); }

void CColorListBox::RemoveSkin() {
  if (!m_pSkinWnd) return;
  // Destroying the frame destroys what it holds: the list box leaves it first, and a frame
  // that cannot give it back is kept.
  m_pSkinWnd->UnskinWindow();
  if (m_pSkinWnd->GetWrappedWindow()) return;
  DeleteFrame(m_pSkinWnd);
}

BOOL CColorListBox::SkinScrollBars() {
  RemoveSkin();
  auto* pFrame = new CSkinScrollWnd;
  if (!pFrame->SkinWindow(this, nullptr)) {
    delete pFrame;
    return FALSE;
  }
  m_pSkinWnd = pFrame;
  return TRUE;
}

void CColorListBox::PlaceSkinWindow(BOOL bShow) {
  if (!m_pSkinWnd || !m_pSkinWnd->GetSafeHwnd()) return;
  if (!bShow) {
    m_pSkinWnd->ShowWindow(SW_HIDE);
    return;
  }
  if (!m_hWndOwner) return;
  CRect rcCombo, rcFrame, rcList;
  ::GetWindowRect(m_hWndOwner, &rcCombo);
  // In the frame's parent (the desktop for a combo box's list, where this changes nothing).
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(m_pSkinWnd->m_hWnd), (LPPOINT)&rcCombo, 2);
  m_pSkinWnd->GetWindowRect(&rcFrame);
  GetClientRect(&rcList);
  const int w = rcFrame.Width(), h = rcList.Height();
  if (m_bResized) {
    ::SetWindowPos(m_pSkinWnd->m_hWnd, HWND_TOP, rcCombo.left, rcCombo.bottom, w, h + kFirstPlaceExtra, SWP_SHOWWINDOW);
    m_bResized = FALSE;
  }
  ::SetWindowPos(m_pSkinWnd->m_hWnd, HWND_TOP, rcCombo.left, rcCombo.bottom, w, h + kPlaceExtra, SWP_SHOWWINDOW);
}

void CColorListBox::OnShowWindow(BOOL bShow, UINT nStatus) {
  CListBox::OnShowWindow(bShow, nStatus);
  if (m_pSkinWnd) PlaceSkinWindow(bShow);
}

void CColorListBox::OnSize(UINT nType, int cx, int cy) {
  CListBox::OnSize(nType, cx, cy);
  m_bResized = TRUE;
}

void CColorListBox::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  CListBox::OnWindowPosChanged(lpwndpos);
  // The combo box drops its list with a move that shows it, which sends no WM_SHOWWINDOW
  // (a list opened from the keyboard would stay inside a hidden frame).
  // The drop also moves the list to screen coordinates, away from its place in the frame:
  // a resize of the frame lays it out again.
  if (m_pSkinWnd && lpwndpos && (lpwndpos->flags & SWP_SHOWWINDOW)) {
    m_bResized = TRUE;
    PlaceSkinWindow(TRUE);
  }
}
