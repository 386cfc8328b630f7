// CSkinScrollWnd: puts skinned scroll bars on any window (a list view, a list box, an edit)
// without changing that window's code.
//
// The frame takes the target's place, size and control id in the target's parent. Inside
// it a clipping child (the limit window, id 200) holds the target, cut so that the target's
// own scroll-bar strips are never seen, and two CSkinScrollBar children (ids 100 and 101)
// lie where those strips were. The target's window procedure is subclassed: each of its
// non-client calculations places the skin bars, each background erase copies its scroll
// state into them, and a 50 ms poll catches the changes it makes without erasing. Scroll
// actions on the skin bars reach the target as its own WM_VSCROLL / WM_HSCROLL (lParam 0).
//
// The target's GWLP_USERDATA holds the frame while it is wrapped (what it held before is
// put back by UnskinWindow). Destroying the frame window destroys the target with it; the
// object is not deleted with its window: whoever made it deletes it.
//
// Not done: the target's own scroll messages carry 16-bit thumb positions, so a thumb
// dragged past position 65 535 reaches the target truncated.
#pragma once
#include "OrnUtlApi.h"
#include "CSkinScrollBar.h"

// Posted by the target's subclass procedure to its frame after each non-client calculation:
// wParam non-zero when the target shows a vertical bar, lParam non-zero when that bar is on
// the left.
#define UM_DESTMOVE (WM_USER + 100)

class ORNUTL_API CSkinScrollWnd : public CWnd {
 public:
  // Construction
  CSkinScrollWnd();
  ~CSkinScrollWnd() override;  // destroys the frame window (and what it wraps), then the skin

  // Wraps pWnd. Once wrapped, hSkin is the frame's (deleted with it); null uses the
  // library's default skin. FALSE, with the target and hSkin untouched, when pWnd is no
  // window, has no parent, is wrapped already, when this object wraps a window already, or
  // when the frame's windows cannot be made.
  BOOL SkinWindow(CWnd* pWnd, HBITMAP hSkin);
  // Gives the wrapped window back to the frame's parent at the frame's place, size and
  // z-order, with its own window procedure, user data, border and client edge, and stops
  // the poll. The frame stays, empty, for its owner to destroy. FALSE when nothing is
  // wrapped, or when another procedure was put on the target's after the frame's (it
  // would still call the frame's): the target then stays wrapped.
  BOOL UnskinWindow();
  // The wrapped window, or null (before SkinWindow, after UnskinWindow, once it is gone).
  CWnd* GetWrappedWindow() const;

  enum : UINT { kHorzBarId = 100 };
  enum : UINT { kVertBarId = 101 };
  enum : UINT { kLimitId = 200 };
  enum : UINT { kPollTimerId = 100 };
  enum : UINT { kPollPeriod = 50 };  // milliseconds

 protected:
  void PostNcDestroy() override;

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnDestMove(WPARAM wParam, LPARAM lParam);

  int m_nBarWidth;               // skin cell size W: skin width / 9
  CSkinScrollBar m_barHorz;      // horizontal skin bar, id 100
  CSkinScrollBar m_barVert;      // vertical skin bar, id 101
  CWnd m_wndLimit;               // clipping child that holds the target, id 200
  HBITMAP m_hSkin;               // the skin; owned unless it is m_bmpDefaultSkin's
  CBitmap m_bmpDefaultSkin;      // the default skin, when SkinWindow was given none
  BOOL m_bForwarding;            // the frame itself is sending to or moving the target
  int m_nCorner;                 // corner piece: 0 none, 1 bottom-left, 2 bottom-right
  WNDPROC m_pfnOldWndProc;       // the target's procedure before the subclass

 private:
  static LRESULT CALLBACK TargetWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  // The frame that wraps hWnd, or null.
  static CSkinScrollWnd* FrameOf(HWND hWnd);
  void OnTargetEraseBkgnd(HWND hTarget);
  void OnTargetNcCalcSize(HWND hTarget, const RECT& rcWindow, NCCALCSIZE_PARAMS* pParams);
  void Scroll(UINT message, UINT nSBCode, UINT nPos, CSkinScrollBar& bar);
  void Paint(CDC* pDC);

  LONG_PTR m_lOldUserData = 0;   // the target's user data before it held the frame

  DECLARE_MESSAGE_MAP()
};

// Wraps pWnd in a new frame (see CSkinScrollWnd::SkinWindow) and returns it; the caller
// owns the object. Null when the window could not be wrapped.
extern "C" ORNUTL_API CSkinScrollWnd* SkinWndScroll(CWnd* pWnd, HBITMAP hBmpScroll);
