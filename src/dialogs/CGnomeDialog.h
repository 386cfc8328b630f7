// CGnomeDialog: the library's dialog base. It replaces the system caption and border with
// a painted frame of its own (a dark grey rounded window with a bitmap caption, a caption
// icon, white caption text and one close button) and paints the client area in one colour.
// The dialog's controls keep their behaviour; only their colours come from the control-
// colour message.
//
// Hosts derive their dialogs from it. Window creation fails (-1 from WM_CREATE, so Create
// returns FALSE and DoModal -1) when the library's module cannot be found by its file name,
// since the frame's bitmaps come from it.
//
// The frame has one paint path: WM_NCPAINT paints it on the window, WM_PRINT with
// PRF_NONCLIENT into the given DC (followed by the client area at its place in the window).
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>

class ORNUTL_API CGnomeDialog : public CDialog {
 public:
  // Hit-test value of the close button (GetSysButtonsHitTest, m_nSysBtnState).
  enum { kCloseButton = 3 };

  ~CGnomeDialog() override;  // deletes both brushes and the caption font

  // The background of the client area and of the frame's interior; the brush answered to
  // the dialog's own colour request follows it. Takes effect at the next erase and frame
  // paint (the host repaints).
  void SetDlgBKColor(COLORREF crBk);
  // kCloseButton when the frame is active and the screen point lies over the close button
  // (the top 20 rows, right of the window's right edge - 23), else 0.
  int GetSysButtonsHitTest(CPoint ptScreen);

  BOOL OnInitDialog() override;  // the base's, TRUE

 protected:
  explicit CGnomeDialog(UINT nIDTemplate, CWnd* pParent = nullptr);

  // The file name the library's module is found by. Dialogs of a library copy that was
  // renamed fail to create unless a derived class names the copy here.
  virtual LPCWSTR GetLibraryFileName() const;

  // Paints the whole frame into a DC whose origin is the window's top-left corner, clipped
  // to the frame (the client area is left alone).
  void PaintFrame(HDC hDC);
  // Invalidates the frame, so WM_NCPAINT repaints it wherever the window is.
  void InvalidateFrame();
  // Gives the window its rounded shape for a window of cx x cy pixels.
  void SetRoundShape(int cx, int cy);

  UINT m_nTemplateID;          // the template id given to the constructor
  BOOL m_bHasCaption;          // custom frame active: the creation style's WS_CAPTION bits
  CRect m_rcBorder;            // border widths of the non-client size calculation
  CBitmap m_bmpLeftBottom;     // bottom-left frame corner (loaded at window creation)
  CBitmap m_bmpRightBottom;    // bottom-right frame corner
  CBitmap m_bmpCaptionIcon;    // caption icon
  CBitmap m_bmpCaptionTile;    // caption background tile
  CBitmap m_bmpCloseNormal;    // close button, normal
  CBitmap m_bmpClosePressed;   // close button, pressed
  CFont m_fontCaption;         // caption text font (made at window creation)
  int m_nSysBtnState;          // 0: nothing pressed; kCloseButton: close pressed, mouse captured
  COLORREF m_crBk;             // client and frame interior colour
  HBRUSH m_hBkBrush;           // answered to the dialog's own colour request (m_crBk)
  HBRUSH m_hCtlBrush;          // answered to edit and list box colour requests
  HINSTANCE m_hSavedResource;  // resource module to restore at the end of window creation

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnNcPaint();
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg void OnDestroy();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  // The frame does not change with activation or a new title except through our paint.
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
