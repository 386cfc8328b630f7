// CMultiModeButton: one owner-drawn button that takes twelve shapes chosen at run time
// (frameless, push, hot push, drop-down, split, toggle, check box, radio, hyperlink...),
// each with an optional bitmap, caption, colours and gradient face. Buttons join named
// groups in which at most one member is checked.
//
// The host subclasses a dialog button with it (or creates one) and configures it with the
// lower-camel-case setters. Setters marked "repaints" invalidate the button when its window
// exists; the others only store, and take effect at the next repaint the host triggers.
//
// Mouse moves over the button are relayed to the parent as WM_MMB_RELAYMOUSE with a MSG
// record (valid only during the call). Space toggles a check kind on its first key-down
// only, not on the auto-repeats of a held key. A split button's parent asks isMultiClicked() from
// its BN_CLICKED handler to tell an arrow press from a face press.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>
#include <afxcoll.h>

// Relayed mouse move: wParam 0, lParam a MSG* (hwnd = the button, message WM_MOUSEMOVE,
// wParam = key flags, lParam = client point, time 0, pt = screen point).
#define WM_MMB_RELAYMOUSE (WM_USER + 180)

class CButtonBitmapCache;

// GradientFill of "msimg32.dll", bound at run time.
typedef BOOL(WINAPI* LPFNDLLFUNC1)(HDC, CONST PTRIVERTEX, ULONG, CONST PVOID, ULONG, ULONG);

class ORNUTL_API CMultiModeButton : public CButton {
 public:
  // The button kind.
  enum Type {
    typeFrameless = 0,     // no frame; face filled with the face colour
    typePush = 1,          // 3D push button
    typePushHot = 2,       // flat; raised while the mouse is over it
    typeDropDown = 3,      // push button with a down arrow at the right
    typeDropDownHot = 4,   // hot push button with the arrow
    typeMulti = 5,         // split button: separately pressable 18-pixel arrow region
    typeMultiHot = 6,      // hot split button
    typeCheckPush = 7,     // toggle push button, pushed while checked
    typeCheckPushHot = 8,  // toggle push button, flat while unchecked and not hovered
    typeCheckBox = 9,      // bitmap, check glyph, caption
    typeRadio = 10,        // bitmap, radio glyph, caption; a click always checks it
    typeHyperlink = 11     // no frame; underlined blue caption; hand cursor
  };
  // The caption style.
  enum Text {
    textNone = 0,       // no caption
    textLeft = 1,       // one line after the bitmap
    textCenter = 2,     // one line centred in the space after the bitmap
    textMultiLine = 3   // word-wrapped, centred block
  };
  // The focus mark.
  enum Focus {
    focusNone = 0,         // none
    focusRect = 1,         // dotted focus rectangle
    focusRectDefault = 2   // focus rectangle, and the default-button border on push kinds
  };

  // Construction
  CMultiModeButton();
  ~CMultiModeButton() override;  // the last instance empties the groups and unloads msimg32

  // Configuration
  void setType(Type type);                 // repaints (not for kinds above 11)
  Type getType() const { return m_type; }
  void setTextStyle(Text style);           // repaints (not for styles above 3)
  Text getTextStyle() const { return m_textStyle; }
  void setFocusStyle(Focus style);         // repaints
  Focus getFocusStyle() const { return m_focusStyle; }
  void setBitmapId(int nBitmapId, COLORREF rgbTransparent);  // 0 = none; repaints
  int getBitmapId() const { return m_nBitmapId; }
  void setTextColor(COLORREF rgb) { m_rgbText = rgb; }
  COLORREF getTextColor() const { return m_rgbText; }
  void setBKColor(COLORREF rgb) { m_rgbBk = rgb; }
  COLORREF getBKColor() const { return m_rgbBk; }
  void setCheckedColor(COLORREF rgb) { m_rgbChecked = rgb; }
  COLORREF getCheckedColor() const { return m_rgbChecked; }
  void setDisabledBKColor(COLORREF rgb) { m_rgbDisabledBk = rgb; }
  COLORREF getDisabledBKColor() const { return m_rgbDisabledBk; }
  void setDisabledTextColor(COLORREF rgb) { m_rgbDisabledText = rgb; }
  COLORREF getDisabledTextColor() const { return m_rgbDisabledText; }
  void setOffsetX(UINT nOffset) { m_nOffsetX = nOffset; }
  void set3DLookOffset(UINT nOffset) { m_n3DLookOffset = nOffset; }
  void setGradient(bool bGradient) { m_bGradient = bGradient; }
  bool isGradient() const { return m_bGradient; }

  // State
  void check(bool bCheck);                 // toggle kinds only; unchecks the rest of the group
  bool isChecked() const { return m_bChecked; }
  void clearMultiClick();                  // split kinds: forget an arrow press, repaint
  bool isMultiClicked() const { return m_bMultiClicked; }
  // Opens the menu at the button's lower-left corner; returns the chosen command (0: none).
  int displayPopupMenu(CMenu* pMenu);
  void enable(bool bEnable);               // EnableWindow, then repaint

  // Groups (by exact name). The button's window must exist when it joins.
  bool addToGroup(CString strGroup);
  bool removeFromGroup();

  // Drawing
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

 protected:
  void PreSubclassWindow() override;

  // Groups
  static void reset();  // deletes every group list
  static void getButtonGroup(CString strGroup, void*& pList);  // the group's CPtrArray or null
  void repaint();       // invalidates (with erasing) a window that still exists
  void multiHitTest(CPoint point);  // on a press: did it start in the split region?
  bool isToggleKind() const { return m_type >= typeCheckPush && m_type <= typeRadio; }
  bool isPressedShift(const DRAWITEMSTRUCT* lpDIS) const;  // bitmap and caption move by (1, 1)

  // Drawing steps, in the order DrawItem runs them
  void drawFrame(CDC* pDC, LPDRAWITEMSTRUCT lpDIS);
  void drawHotButtonFrame(LPDRAWITEMSTRUCT lpDIS);
  void drawBitmap(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, int& nBitmapRight);
  void drawRadioCheckFrame(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, int& nBitmapRight);
  void drawDropDown(CDC* pDC, LPDRAWITEMSTRUCT lpDIS);
  void drawDropDownIndicator(HDC hdc, int x, int y, int nWidth, int nRows);
  void drawMultiDropDownRegion(CDC* pDC, LPDRAWITEMSTRUCT lpDIS);
  void drawCaption(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, int nLeft, int& nCaptionRight);
  void drawFocus(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, int nBitmapRight, int nCaptionRight);
  void drawDefaultBorder(CDC* pDC, LPDRAWITEMSTRUCT lpDIS);

 public:
  // Bitmap helpers
  // Copies a bitmap part leaving the pixels of one colour out (the destination shows through).
  void TransparentBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HBITMAP hBitmap, int nXSrc,
                      int nYSrc, COLORREF colorTransparent, HPALETTE hPal);
  // The embossed monochrome look of a disabled bitmap: white pixels stay face-coloured.
  void DisabledBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HBITMAP hBitmap, int nXSrc,
                   int nYSrc);
  // Fills rect with a gradient: GradientFill when bound, else 255 solid bands.
  static void drawGradientRect(CDC* pDC, CRect rect, COLORREF rgbStart, COLORREF rgbEnd, int nVertical);

 protected:
  // Handlers
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnMouseLeave();
  afx_msg void OnDestroy();  // releases the kept bitmap
  DECLARE_MESSAGE_MAP()

 protected:
  // Instance state
  Type m_type;                 // button kind
  Text m_textStyle;            // caption style
  Focus m_focusStyle;          // focus style
  BOOL m_bTracking;            // mouse over the button with leave tracking requested
  int m_nBitmapId;             // bitmap resource id; 0 = none
  bool m_bCenterText;          // from the text style
  bool m_bMultiLine;           // from the text style
  bool m_bChecked;             // checked state (toggle kinds)
  bool m_bShowText;            // from the text style
  bool m_bDropDown;            // from the kind (3, 4)
  bool m_bMulti;               // from the kind (5, 6)
  bool m_bMultiClicked;        // the current press started in the split region
  bool m_bFrameless;           // from the kind (0)
  bool m_bHot;                 // from the kind (2, 4, 6, 8)
  bool m_bHyperlink;           // from the kind (11)
  bool m_bGradient;            // vertical gradient face
  COLORREF m_rgbTransparent;   // bitmap colour left transparent
  bool m_bDefault;             // the subclassed window had a button-type style
  CString m_strGroup;          // name of the button's group, empty for none
  BOOL m_bLButtonDown;         // a left-button press on this button was seen
  UINT m_nOffsetX;             // left margin of the bitmap beside a caption
  UINT m_n3DLookOffset;        // inset of the face fill inside the 3D frame
  COLORREF m_rgbText;          // caption colour
  COLORREF m_rgbBk;            // face colour
  COLORREF m_rgbChecked;       // face colour of a checked typeCheckPush
  COLORREF m_rgbDisabledText;  // caption colour selected when disabled (drawn embossed)
  COLORREF m_rgbDisabledBk;    // face colour when disabled
  bool* m_pbDestroyed;         // set by the destructor while a handler waits on default processing
  // Runs default processing, in which the parent's BN_CLICKED handler may delete this
  // object; false when it did, and the caller must return without touching a member.
  bool DefaultSurvived();
  // The bitmap is loaded once and kept with its drawing images (keyed on the module the
  // resource search finds, the id, the transparent colour and the destination's colour
  // format) until the window goes. A derived class may turn this off to have every drawing
  // load it and build its images anew; the pixels are the same.
  bool m_bBitmapCache;
  CButtonBitmapCache* m_pBitmapCache;  // the kept bitmap, made at the first drawing

  // Shared by all instances; they live from load to unload.
  static const COLORREF m_rgbTopGradient;       // gradient face, top
  static const COLORREF m_rgbBottomGradient;    // gradient face, bottom
  static const COLORREF m_rgbTopGradientHot;    // gradient face under the mouse, top
  static const COLORREF m_rgbBottomGradientHot; // gradient face under the mouse, bottom
  static int m_nRefs;                           // live instances
  static HINSTANCE m_hMsimg32;                  // "msimg32.dll" while loaded
  static LPFNDLLFUNC1 m_dllGradientFillFunc;    // its GradientFill, or null
  static CMapStringToPtr m_btnGroups;           // group name -> CPtrArray of member HWNDs
};
