// CTabCtrl: the common-controls tab control ("SysTabControl32"). A thin wrapper: every
// operation sends one TCM_ message and casts the result. An owner-drawn tab control
// (TCS_OWNERDRAWFIXED) asks its parent to paint each tab with WM_DRAWITEM; the parent
// offers that back to the control's object (OnChildNotify), which calls DrawItem.
#pragma once
#include "CWnd.h"

class CImageList;

class FW_API CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)
 public:
  // Construction
  CTabCtrl() = default;
  ~CTabCtrl() override;
  // Makes a tab control window; the style carries the TCS_ flags.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Attributes
  CImageList* GetImageList() const;
  CImageList* SetImageList(CImageList* pImageList);  // returns the previous list
  int GetItemCount() const { return (int)::SendMessageW(m_hWnd, TCM_GETITEMCOUNT, 0, 0); }
  BOOL GetItem(int nItem, TCITEMW* pTabCtrlItem) const { return (BOOL)::SendMessageW(m_hWnd, TCM_GETITEMW, nItem, (LPARAM)pTabCtrlItem); }
  BOOL SetItem(int nItem, TCITEMW* pTabCtrlItem) { return (BOOL)::SendMessageW(m_hWnd, TCM_SETITEMW, nItem, (LPARAM)pTabCtrlItem); }
  BOOL SetItemExtra(int nBytes) { return (BOOL)::SendMessageW(m_hWnd, TCM_SETITEMEXTRA, nBytes, 0); }
  BOOL GetItemRect(int nItem, LPRECT lpRect) const { return (BOOL)::SendMessageW(m_hWnd, TCM_GETITEMRECT, nItem, (LPARAM)lpRect); }
  int GetCurSel() const { return (int)::SendMessageW(m_hWnd, TCM_GETCURSEL, 0, 0); }
  int SetCurSel(int nItem) { return (int)::SendMessageW(m_hWnd, TCM_SETCURSEL, nItem, 0); }
  int GetCurFocus() const { return (int)::SendMessageW(m_hWnd, TCM_GETCURFOCUS, 0, 0); }
  void SetCurFocus(int nItem) { ::SendMessageW(m_hWnd, TCM_SETCURFOCUS, nItem, 0); }
  CSize SetItemSize(CSize size);  // returns the previous size
  void SetPadding(CSize size) { ::SendMessageW(m_hWnd, TCM_SETPADDING, 0, MAKELPARAM(size.cx, size.cy)); }
  int GetRowCount() const { return (int)::SendMessageW(m_hWnd, TCM_GETROWCOUNT, 0, 0); }
  HWND GetToolTips() const { return (HWND)::SendMessageW(m_hWnd, TCM_GETTOOLTIPS, 0, 0); }
  void SetToolTips(HWND hWndTip) { ::SendMessageW(m_hWnd, TCM_SETTOOLTIPS, (WPARAM)hWndTip, 0); }
  int SetMinTabWidth(int cx) { return (int)::SendMessageW(m_hWnd, TCM_SETMINTABWIDTH, 0, cx); }
  DWORD GetExtendedStyle() const { return (DWORD)::SendMessageW(m_hWnd, TCM_GETEXTENDEDSTYLE, 0, 0); }
  DWORD SetExtendedStyle(DWORD dwNewStyle, DWORD dwExMask = 0) { return (DWORD)::SendMessageW(m_hWnd, TCM_SETEXTENDEDSTYLE, dwExMask, dwNewStyle); }

  // Operations. InsertItem returns the new tab's index, -1 on failure.
  LONG InsertItem(int nItem, TCITEMW* pTabCtrlItem) { return (LONG)::SendMessageW(m_hWnd, TCM_INSERTITEMW, nItem, (LPARAM)pTabCtrlItem); }
  LONG InsertItem(int nItem, LPCWSTR lpszItem);
  LONG InsertItem(int nItem, LPCWSTR lpszItem, int nImage);
  LONG InsertItem(UINT nMask, int nItem, LPCWSTR lpszItem, int nImage, LPARAM lParam);
  BOOL DeleteItem(int nItem) { return (BOOL)::SendMessageW(m_hWnd, TCM_DELETEITEM, nItem, 0); }
  BOOL DeleteAllItems() { return (BOOL)::SendMessageW(m_hWnd, TCM_DELETEALLITEMS, 0, 0); }
  // bLarger TRUE: the window rectangle for a display area of lpRect; FALSE: the reverse.
  void AdjustRect(BOOL bLarger, LPRECT lpRect) { ::SendMessageW(m_hWnd, TCM_ADJUSTRECT, bLarger, (LPARAM)lpRect); }
  void RemoveImage(int nImage) { ::SendMessageW(m_hWnd, TCM_REMOVEIMAGE, nImage, 0); }
  int HitTest(TCHITTESTINFO* pHitTestInfo) const { return (int)::SendMessageW(m_hWnd, TCM_HITTEST, 0, (LPARAM)pHitTestInfo); }
  void DeselectAll(BOOL fExcludeFocus) { ::SendMessageW(m_hWnd, TCM_DESELECTALL, fExcludeFocus, 0); }
  BOOL HighlightItem(int idItem, BOOL fHighlight = TRUE) { return (BOOL)::SendMessageW(m_hWnd, TCM_HIGHLIGHTITEM, idItem, MAKELPARAM(fHighlight, 0)); }

  // Overridables: paints one tab of an owner-drawn tab control. The base paints nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  // WM_DRAWITEM offered back by the parent goes to DrawItem; everything else to CWnd.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
