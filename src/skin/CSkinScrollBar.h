// CSkinScrollBar: a scroll bar control painted entirely from one skin bitmap, with its own
// hit testing, thumb dragging, auto-repeat and hover highlighting.
//
// The skin is 9 columns x 3 rows of square W x W cells (W = skin width / 9): rows are the
// normal, hot and pressed states; columns 0-3 are the vertical bar's up arrow, down arrow,
// thumb and track, columns 4-7 the horizontal bar's, column 8 the corner piece the skin
// scroll window paints. W is also the bar's thickness.
//
// The bar keeps its own scroll state and answers the platform's scroll-information
// messages (SBM_SETSCROLLINFO, SBM_GETSCROLLINFO and the position and range messages)
// from it, so SetScrollInfo, GetScrollInfo, GetScrollPos and friends work as on a plain
// scroll bar. User actions reach the parent as WM_VSCROLL / WM_HSCROLL with the bar's
// handle in lParam; a press on the thumb first sends WM_SYSCOMMAND SC_VSCROLL/SC_HSCROLL.
// Stored scroll values are not clamped; the geometry keeps the thumb inside the track.
//
// Not done: the full paint shows every part in its normal state (hot and pressed cells are
// drawn only while the pointer is there); no keyboard interface of its own.
#pragma once
#include "OrnUtlApi.h"
#include <afxcmn.h>

class ORNUTL_API CSkinScrollBar : public CScrollBar {
 public:
  // Construction
  CSkinScrollBar();
  ~CSkinScrollBar() override;

  // Attributes
  BOOL IsVertical() const;  // the window style has SBS_VERT

  // Operations
  // Uses hSkin (the caller keeps ownership), or the library's default skin when null, and
  // makes the bar W pixels thick where it stands.
  void SetBitmap(HBITMAP hSkin);
  // Paints one arrow (SB_LINEUP or SB_LINEDOWN) in state row nState (0 normal, 1 hot,
  // 2 pressed) at once.
  void DrawArrow(UINT uArrow, int nState);

  // Part codes are the scroll request codes; kNoPart marks no part.
  enum : UINT { kNoPart = (UINT)-1 };
  enum : UINT { kRepeatTimerId = 100 };  // auto-repeat while a line or page part is held
  enum : UINT { kRepeatPeriod = 1 };  // milliseconds
  enum : int { kMinThumb = 6 };  // shortest thumb, and shortest track with a thumb
  enum : int { kThumbCap = 3 };  // thumb end caps copied unstretched from the cell

 protected:
  // Part under a point of the client area (kNoPart before the first arrow).
  UINT HitTest(CPoint point);
  // Rectangle of a part in client coordinates (every unknown code gives the second arrow).
  RECT GetRect(UINT uSBCode);
  // Source cell of a part in the skin, in state row nState.
  RECT GetImageRect(UINT uSBCode, int nState = 0);
  // Fills the destination with copies of the source's top-left block.
  void TileBlt(CDC* pDestDC, RECT* pDestRect, CDC* pSourDC, RECT* pSourRect);
  // Draws a thumb of any length from one cell: the end caps as they are, the middle tiled.
  void DrawThumb(CDC* pDestDC, RECT* pDestRect, CDC* pSourDC, RECT* pSourRect);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  afx_msg void OnCaptureChanged(CWnd* pWnd);

  HBITMAP m_hSkin;             // skin in use; not owned (the caller's or m_bmpDefaultSkin's)
  int m_nCell;                 // cell size W: skin width / 9; also the bar's thickness
  int m_nLength;               // length L along the axis, from the last WM_SIZE
  SCROLLINFO m_scrollInfo;     // the bar's scroll state; nTrackPos -1 outside a drag
  BOOL m_bDragging;            // a thumb drag is in progress
  CPoint m_ptDragStart;        // where the drag began (client coordinates)
  int m_nDragStartPos;         // nPos when the drag began
  UINT m_uPressedPart;         // line or page part held down, kNoPart when none
  BOOL m_bRepeating;           // the auto-repeat timer runs (the pointer is on the held part)
  UINT m_uHotPart;             // part shown highlighted, kNoPart when none
  BOOL m_bLeaveTracked;        // a leave notification has been requested
  CBitmap m_bmpDefaultSkin;    // the default skin, when SetBitmap was given none

 private:
  struct Geometry {
    int nTrack;   // T: length between the arrows
    int nThumb;   // S: thumb length
    int nOffset;  // O: thumb start measured from the end of the first arrow
  };
  Geometry ThumbGeometry(BOOL bForHitTest) const;
  int Along(CPoint point) const { return IsVertical() ? point.y : point.x; }
  // The scroll message for this bar's orientation, sent to the parent.
  void SendScroll(UINT uCode, int nPos = 0);
  void Paint(CDC* pDC);
  // Paints one part in one state: arrows and track from their cells, the thumb stretched.
  void DrawPart(CDC* pDC, CDC* pSkinDC, UINT uPart, int nState);
  void DrawPartNow(UINT uPart, int nState);  // through a window DC
  void RepaintTrackAndThumb();
  // What a button release does; also run when the capture is taken away mid-press.
  void EndPress(BOOL bWasDragging, UINT uWasPressed, CPoint point);

  DECLARE_MESSAGE_MAP()
};
