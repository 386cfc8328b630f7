// CButton: the platform's button control ("Button" class).
//
// A thin wrapper: every operation sends the button message and casts the result; the
// window holds all the state. An owner-drawn button (BS_OWNERDRAW) is painted by its
// parent on WM_DRAWITEM; the parent offers that message back to the button's object
// (OnChildNotify), which calls the virtual DrawItem, so a derived class paints itself.
#pragma once
#include "CWnd.h"

class FW_API CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  // Construction
  CButton() = default;
  ~CButton() override;
  // Makes a "Button" window; the style carries the BS_ kind.
  virtual BOOL Create(LPCWSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Attributes
  UINT GetState() const;                 // BST_CHECKED/INDETERMINATE, BST_PUSHED, BST_FOCUS bits
  void SetState(BOOL bHighlight);        // shows the button pushed (TRUE) or released
  int GetCheck() const;                  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
  void SetCheck(int nCheck);
  UINT GetButtonStyle() const;           // the low byte of the window style (BS_ kind and flags)
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
  HICON SetIcon(HICON hIcon);            // image of a BS_ICON button; returns the previous one
  HICON GetIcon() const;
  HBITMAP SetBitmap(HBITMAP hBitmap);    // image of a BS_BITMAP button; returns the previous one
  HBITMAP GetBitmap() const;
  HCURSOR SetCursor(HCURSOR hCursor);    // the image message with IMAGE_CURSOR
  HCURSOR GetCursor();

  // Overridables
  // Paints an owner-drawn button. The base paints nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  // WM_DRAWITEM offered back by the parent goes to DrawItem; everything else to CWnd.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
