// CColorTabCtrl: a tab control painted in the dark look: tabs in a dark colour with light
// text, optional vertical gradients and light/dark edges, and the strip around the tab
// headers filled with a chosen colour. Three drawing modes: 0 the platform's drawing, 1
// owner-drawn tabs inside the platform's frame, 2 a complete paint of its own. The tab
// colours come from two virtuals, so a derived class can colour each tab differently.
//
// One custom-look word for every tab control of the process (EnableCustomLook) switches
// extra effects on: gradients (at 16 bits per pixel or more), a gradient of unselected tabs
// into the darkened strip colour, and edges on unselected tabs. Any non-zero word also
// makes subclassed tab controls owner-drawn. Changing it affects the next paint of each.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include <afxcmn.h>

// Bits of the custom-look word.
enum : DWORD {
  CLOOK_BKGNDGRADIENT = 0x02,  // unselected tabs fade into the darkened strip colour
  CLOOK_GRADIENT = 0x08,       // tabs are filled with a vertical gradient
  CLOOK_TABBORDERS = 0x10      // unselected tabs get the selected tab's light/dark edge
};

class ORNUTL_API CColorTabCtrl : public CTabCtrl {
 public:
  // Construction. A drawing type outside 0..2 is taken as 0.
  explicit CColorTabCtrl(int nDrawType = 0);
  ~CColorTabCtrl() override;

  // Drawing type 0, 1 or 2 (see above); FALSE and no change for any other value. Sets or
  // clears TCS_OWNERDRAWFIXED when the window exists and repaints it.
  BOOL EnableDraw(int nType);
  int GetDrawType() const { return m_nDrawType; }
  // The strip around the tab headers; CLR_NONE is the system button face. Repaints.
  void SetBkgndColor(COLORREF color);
  COLORREF GetBkgndColor() const { return m_crBkgnd; }
  static void EnableCustomLook(BOOL bEnable = TRUE, DWORD dwStyle = CLOOK_GRADIENT | CLOOK_TABBORDERS);

  // Overridables
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;  // one tab: face, image, text
  virtual void DrawMainBorder(LPDRAWITEMSTRUCT lpDrawItemStruct);  // frame of the display area (type 2)
  virtual void DrawItemBorder(LPDRAWITEMSTRUCT lpDrawItemStruct);  // edges of one tab (type 2)
  virtual COLORREF GetTabColor(BOOL bSelected = FALSE);      // the dark face, for every tab
  virtual COLORREF GetTabTextColor(BOOL bSelected = FALSE);  // white, for every tab

  static DWORD s_dwCustomLook;  // CLOOK_ bits shared by every instance; 0 at load

 protected:
  COLORREF m_crBkgnd = CLR_NONE;  // strip around the tab headers; CLR_NONE = system button face
  int m_nDrawType = 0;            // 0 platform, 1 owner-drawn tabs, 2 own paint

  void PreSubclassWindow() override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void PaintOwn(HDC hdc);  // drawing type 2, into any DC
};
