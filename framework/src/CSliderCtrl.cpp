// The track bar wrapper: each operation is one track bar message.
#include "fw/CSliderCtrl.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

CSliderCtrl::~CSliderCtrl() = default;

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&icc);
  return CWnd::Create(TRACKBAR_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
  // TBM_SETRANGE packs both ends into 16 bits each; the two single-end messages do not.
  ::SendMessageW(m_hWnd, TBM_SETRANGEMIN, FALSE, nMin);
  ::SendMessageW(m_hWnd, TBM_SETRANGEMAX, bRedraw, nMax);
}

void CSliderCtrl::GetSelection(int& nMin, int& nMax) const {
  nMin = (int)::SendMessageW(m_hWnd, TBM_GETSELSTART, 0, 0);
  nMax = (int)::SendMessageW(m_hWnd, TBM_GETSELEND, 0, 0);
}

void CSliderCtrl::SetSelection(int nMin, int nMax) {
  ::SendMessageW(m_hWnd, TBM_SETSELSTART, FALSE, nMin);
  ::SendMessageW(m_hWnd, TBM_SETSELEND, TRUE, nMax);
}

CWnd* CSliderCtrl::SetBuddy(CWnd* pWndBuddy, BOOL fLocation) {
  return CWnd::FromHandle((HWND)::SendMessageW(m_hWnd, TBM_SETBUDDY, fLocation, (LPARAM)pWndBuddy->GetSafeHwnd()));
}
