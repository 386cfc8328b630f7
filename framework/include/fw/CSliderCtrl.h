// CSliderCtrl: the common-controls track bar ("msctls_trackbar32"). A thin wrapper: every
// operation sends one TBM_ message and casts the result; the window holds all the state.
// The track bar reports moves to its parent with WM_HSCROLL/WM_VSCROLL and asks it for
// custom drawing with NM_CUSTOMDRAW; a derived class answers those through reflection.
#pragma once
#include "CWnd.h"

class FW_API CSliderCtrl : public CWnd {
  DECLARE_DYNAMIC(CSliderCtrl)
 public:
  // Construction
  CSliderCtrl() = default;
  ~CSliderCtrl() override;
  // Makes a track bar window; the style carries the TBS_ flags.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Range and position
  int GetRangeMin() const { return (int)::SendMessageW(m_hWnd, TBM_GETRANGEMIN, 0, 0); }
  int GetRangeMax() const { return (int)::SendMessageW(m_hWnd, TBM_GETRANGEMAX, 0, 0); }
  void GetRange(int& nMin, int& nMax) const { nMin = GetRangeMin(); nMax = GetRangeMax(); }
  void SetRangeMin(int nMin, BOOL bRedraw = FALSE) { ::SendMessageW(m_hWnd, TBM_SETRANGEMIN, bRedraw, nMin); }
  void SetRangeMax(int nMax, BOOL bRedraw = FALSE) { ::SendMessageW(m_hWnd, TBM_SETRANGEMAX, bRedraw, nMax); }
  void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
  int GetPos() const { return (int)::SendMessageW(m_hWnd, TBM_GETPOS, 0, 0); }
  void SetPos(int nPos) { ::SendMessageW(m_hWnd, TBM_SETPOS, TRUE, nPos); }
  int GetLineSize() const { return (int)::SendMessageW(m_hWnd, TBM_GETLINESIZE, 0, 0); }
  int SetLineSize(int nSize) { return (int)::SendMessageW(m_hWnd, TBM_SETLINESIZE, 0, nSize); }
  int GetPageSize() const { return (int)::SendMessageW(m_hWnd, TBM_GETPAGESIZE, 0, 0); }
  int SetPageSize(int nSize) { return (int)::SendMessageW(m_hWnd, TBM_SETPAGESIZE, 0, nSize); }

  // Selection range (TBS_ENABLESELRANGE)
  void GetSelection(int& nMin, int& nMax) const;
  void SetSelection(int nMin, int nMax);
  void ClearSel(BOOL bRedraw = FALSE) { ::SendMessageW(m_hWnd, TBM_CLEARSEL, bRedraw, 0); }

  // Geometry, as the control lays itself out
  void GetChannelRect(LPRECT lprc) const { ::SendMessageW(m_hWnd, TBM_GETCHANNELRECT, 0, (LPARAM)lprc); }
  void GetThumbRect(LPRECT lprc) const { ::SendMessageW(m_hWnd, TBM_GETTHUMBRECT, 0, (LPARAM)lprc); }
  int GetThumbLength() const { return (int)::SendMessageW(m_hWnd, TBM_GETTHUMBLENGTH, 0, 0); }
  void SetThumbLength(int nLength) { ::SendMessageW(m_hWnd, TBM_SETTHUMBLENGTH, nLength, 0); }  // TBS_FIXEDLENGTH

  // Tic marks. The count includes the two end tics; positions are logical values.
  UINT GetNumTics() const { return (UINT)::SendMessageW(m_hWnd, TBM_GETNUMTICS, 0, 0); }
  DWORD* GetTicArray() const { return (DWORD*)::SendMessageW(m_hWnd, TBM_GETPTICS, 0, 0); }
  int GetTic(int nTic) const { return (int)::SendMessageW(m_hWnd, TBM_GETTIC, nTic, 0); }
  int GetTicPos(int nTic) const { return (int)::SendMessageW(m_hWnd, TBM_GETTICPOS, nTic, 0); }
  BOOL SetTic(int nTic) { return (BOOL)::SendMessageW(m_hWnd, TBM_SETTIC, 0, nTic); }
  void SetTicFreq(int nFreq) { ::SendMessageW(m_hWnd, TBM_SETTICFREQ, nFreq, 0); }
  void ClearTics(BOOL bRedraw = FALSE) { ::SendMessageW(m_hWnd, TBM_CLEARTICS, bRedraw, 0); }

  // Buddies and tool tips
  CWnd* GetBuddy(BOOL fLocation = TRUE) const { return CWnd::FromHandle((HWND)::SendMessageW(m_hWnd, TBM_GETBUDDY, fLocation, 0)); }
  CWnd* SetBuddy(CWnd* pWndBuddy, BOOL fLocation = TRUE);  // returns the previous buddy
  HWND GetToolTips() const { return (HWND)::SendMessageW(m_hWnd, TBM_GETTOOLTIPS, 0, 0); }
  void SetToolTips(HWND hWndTip) { ::SendMessageW(m_hWnd, TBM_SETTOOLTIPS, (WPARAM)hWndTip, 0); }
  int SetTipSide(int nLocation) { return (int)::SendMessageW(m_hWnd, TBM_SETTIPSIDE, nLocation, 0); }
};
