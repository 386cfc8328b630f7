// CProgressCtrl: the platform's progress bar ("msctls_progress32"). A thin wrapper over the
// PBM_ messages; every call is one message to the control and returns what it answers, so a
// subclass that answers the messages itself is driven through the same calls.
#pragma once
#include "CWnd.h"

class FW_API CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)
 public:
  // Construction
  CProgressCtrl() = default;
  ~CProgressCtrl() override;
  // Makes a "msctls_progress32" window; the style carries the PBS_ flags.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Range: the 16-bit form packs both ends into one message parameter.
  void SetRange(short nLower, short nUpper) { ::SendMessageW(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper)); }
  void SetRange32(int nLower, int nUpper) { ::SendMessageW(m_hWnd, PBM_SETRANGE32, (WPARAM)nLower, (LPARAM)nUpper); }
  void GetRange(int& nLower, int& nUpper) const;

  // Position (each setter returns the previous position)
  int GetPos() const { return (int)::SendMessageW(m_hWnd, PBM_GETPOS, 0, 0); }
  int SetPos(int nPos) { return (int)::SendMessageW(m_hWnd, PBM_SETPOS, (WPARAM)nPos, 0); }
  int OffsetPos(int nPos) { return (int)::SendMessageW(m_hWnd, PBM_DELTAPOS, (WPARAM)nPos, 0); }
  int SetStep(int nStep) { return (int)::SendMessageW(m_hWnd, PBM_SETSTEP, (WPARAM)nStep, 0); }
  int GetStep() const { return (int)::SendMessageW(m_hWnd, PBM_GETSTEP, 0, 0); }
  int StepIt() { return (int)::SendMessageW(m_hWnd, PBM_STEPIT, 0, 0); }

  // Colours (each setter returns the previous colour; CLR_DEFAULT means the system's)
  COLORREF SetBarColor(COLORREF clrBar) { return (COLORREF)::SendMessageW(m_hWnd, PBM_SETBARCOLOR, 0, (LPARAM)clrBar); }
  COLORREF GetBarColor() const { return (COLORREF)::SendMessageW(m_hWnd, PBM_GETBARCOLOR, 0, 0); }
  COLORREF SetBkColor(COLORREF clrNew) { return (COLORREF)::SendMessageW(m_hWnd, PBM_SETBKCOLOR, 0, (LPARAM)clrNew); }
  COLORREF GetBkColor() const { return (COLORREF)::SendMessageW(m_hWnd, PBM_GETBKCOLOR, 0, 0); }

  // Marquee mode (style PBS_MARQUEE): on or off, with the animation period in milliseconds.
  BOOL SetMarquee(BOOL fMarqueeMode, int nInterval) { return (BOOL)::SendMessageW(m_hWnd, PBM_SETMARQUEE, (WPARAM)fMarqueeMode, (LPARAM)nInterval); }
  // Bar state of the version 6 control (PBST_NORMAL, PBST_ERROR, PBST_PAUSED).
  int SetState(int iState) { return (int)::SendMessageW(m_hWnd, PBM_SETSTATE, (WPARAM)iState, 0); }
  int GetState() const { return (int)::SendMessageW(m_hWnd, PBM_GETSTATE, 0, 0); }
};
