// CColorListBox: the drop-down list of the colour combo box (internal to the library, not
// exported). It paints nothing itself: it wraps its window in a skin scroll frame, so the
// list shows skinned scroll bars, and keeps that frame glued under the combo box whenever
// the list is shown, hidden or resized.
//
// Not done: nothing.
#pragma once
#include <afxwin.h>

class CSkinScrollWnd;

class CColorListBox : public CListBox {
 public:
  // Construction
  CColorListBox();
  ~CColorListBox() override;  // destroys and deletes the frame

  // Operations
  // Wraps the list box in a new skin frame (default skin). A frame made before gives the
  // list box back first and is destroyed. FALSE when the list box could not be wrapped.
  BOOL SkinScrollBars();
  // Gives the list box back to the frame's parent at the frame's place and destroys the
  // frame; nothing without a frame. A frame that cannot give the list box back is kept.
  void RemoveSkin();
  // Shows the frame under the owner combo box (keeping its width, as tall as the list's
  // client area and two pixels), or hides it.
  void PlaceSkinWindow(BOOL bShow);

  CSkinScrollWnd* m_pSkinWnd;  // the frame around the list box; owned
  HWND m_hWndOwner;            // the combo box the list drops from; set by the combo box
  BOOL m_bResized;             // the list was resized since the frame was last placed

 protected:
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);

  DECLARE_MESSAGE_MAP()
};
