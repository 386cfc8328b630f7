// CListBox: the platform's list box ("ListBox" class).
//
// A thin wrapper: every operation sends one LB_ message and casts the result; the window
// holds all the state. An owner-drawn list box (LBS_OWNERDRAWFIXED/VARIABLE) sends
// WM_DRAWITEM, WM_MEASUREITEM, WM_COMPAREITEM and WM_DELETEITEM to its parent, and a list
// box with LBS_WANTKEYBOARDINPUT sends WM_VKEYTOITEM/WM_CHARTOITEM; the parent offers each
// back to the list box's object (OnChildNotify), which calls the matching virtual, so a
// derived class draws, measures and sorts its own items.
#pragma once
#include "CWnd.h"

class FW_API CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  // Construction
  CListBox() = default;
  ~CListBox() override;
  // Makes a "ListBox" window; the style carries the LBS_ flags.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Attributes
  int GetCount() const { return (int)::SendMessageW(m_hWnd, LB_GETCOUNT, 0, 0); }
  int GetHorizontalExtent() const { return (int)::SendMessageW(m_hWnd, LB_GETHORIZONTALEXTENT, 0, 0); }
  void SetHorizontalExtent(int cxExtent) { ::SendMessageW(m_hWnd, LB_SETHORIZONTALEXTENT, cxExtent, 0); }
  int GetTopIndex() const { return (int)::SendMessageW(m_hWnd, LB_GETTOPINDEX, 0, 0); }
  int SetTopIndex(int nIndex) { return (int)::SendMessageW(m_hWnd, LB_SETTOPINDEX, nIndex, 0); }
  LCID GetLocale() const { return (LCID)::SendMessageW(m_hWnd, LB_GETLOCALE, 0, 0); }
  LCID SetLocale(LCID nNewLocale) { return (LCID)::SendMessageW(m_hWnd, LB_SETLOCALE, (WPARAM)nNewLocale, 0); }
  int InitStorage(int nItems, UINT nBytes) { return (int)::SendMessageW(m_hWnd, LB_INITSTORAGE, nItems, nBytes); }
  UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;  // the item under pt; bOutside when past the items

  // Single selection
  int GetCurSel() const { return (int)::SendMessageW(m_hWnd, LB_GETCURSEL, 0, 0); }
  int SetCurSel(int nSelect) { return (int)::SendMessageW(m_hWnd, LB_SETCURSEL, nSelect, 0); }

  // Multiple selection
  int GetSel(int nIndex) const { return (int)::SendMessageW(m_hWnd, LB_GETSEL, nIndex, 0); }
  int SetSel(int nIndex, BOOL bSelect = TRUE) { return (int)::SendMessageW(m_hWnd, LB_SETSEL, bSelect, nIndex); }
  int GetCaretIndex() const { return (int)::SendMessageW(m_hWnd, LB_GETCARETINDEX, 0, 0); }
  int SetCaretIndex(int nIndex, BOOL bScroll = TRUE) { return (int)::SendMessageW(m_hWnd, LB_SETCARETINDEX, nIndex, MAKELPARAM(bScroll, 0)); }
  int GetSelCount() const { return (int)::SendMessageW(m_hWnd, LB_GETSELCOUNT, 0, 0); }
  int GetSelItems(int nMaxItems, LPINT rgIndex) const { return (int)::SendMessageW(m_hWnd, LB_GETSELITEMS, nMaxItems, (LPARAM)rgIndex); }
  int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem);
  int GetAnchorIndex() const { return (int)::SendMessageW(m_hWnd, LB_GETANCHORINDEX, 0, 0); }
  void SetAnchorIndex(int nIndex) { ::SendMessageW(m_hWnd, LB_SETANCHORINDEX, nIndex, 0); }

  // Items
  DWORD_PTR GetItemData(int nIndex) const { return (DWORD_PTR)::SendMessageW(m_hWnd, LB_GETITEMDATA, nIndex, 0); }
  int SetItemData(int nIndex, DWORD_PTR dwItemData) { return (int)::SendMessageW(m_hWnd, LB_SETITEMDATA, nIndex, (LPARAM)dwItemData); }
  void* GetItemDataPtr(int nIndex) const { return (void*)GetItemData(nIndex); }
  int SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, (DWORD_PTR)pData); }
  int GetItemRect(int nIndex, LPRECT lpRect) const { return (int)::SendMessageW(m_hWnd, LB_GETITEMRECT, nIndex, (LPARAM)lpRect); }
  int GetText(int nIndex, LPWSTR lpszBuffer) const { return (int)::SendMessageW(m_hWnd, LB_GETTEXT, nIndex, (LPARAM)lpszBuffer); }
  void GetText(int nIndex, CString& rString) const;
  int GetTextLen(int nIndex) const { return (int)::SendMessageW(m_hWnd, LB_GETTEXTLEN, nIndex, 0); }
  int GetItemHeight(int nIndex) const { return (int)::SendMessageW(m_hWnd, LB_GETITEMHEIGHT, nIndex, 0); }
  int SetItemHeight(int nIndex, UINT cyItemHeight) { return (int)::SendMessageW(m_hWnd, LB_SETITEMHEIGHT, nIndex, MAKELPARAM(cyItemHeight, 0)); }
  void SetColumnWidth(int cxWidth) { ::SendMessageW(m_hWnd, LB_SETCOLUMNWIDTH, cxWidth, 0); }
  BOOL SetTabStops(int nTabStops, LPINT rgTabStops) { return (BOOL)::SendMessageW(m_hWnd, LB_SETTABSTOPS, nTabStops, (LPARAM)rgTabStops); }
  void SetTabStops() { ::SendMessageW(m_hWnd, LB_SETTABSTOPS, 0, 0); }
  BOOL SetTabStops(const int& cxEachStop) { return (BOOL)::SendMessageW(m_hWnd, LB_SETTABSTOPS, 1, (LPARAM)&cxEachStop); }

  // Operations
  int AddString(LPCWSTR lpszItem) { return (int)::SendMessageW(m_hWnd, LB_ADDSTRING, 0, (LPARAM)lpszItem); }
  int DeleteString(UINT nIndex) { return (int)::SendMessageW(m_hWnd, LB_DELETESTRING, nIndex, 0); }
  int InsertString(int nIndex, LPCWSTR lpszItem) { return (int)::SendMessageW(m_hWnd, LB_INSERTSTRING, nIndex, (LPARAM)lpszItem); }
  void ResetContent() { ::SendMessageW(m_hWnd, LB_RESETCONTENT, 0, 0); }
  int Dir(UINT attr, LPCWSTR lpszWildCard) { return (int)::SendMessageW(m_hWnd, LB_DIR, attr, (LPARAM)lpszWildCard); }
  int FindString(int nStartAfter, LPCWSTR lpszItem) const { return (int)::SendMessageW(m_hWnd, LB_FINDSTRING, nStartAfter, (LPARAM)lpszItem); }
  int FindStringExact(int nIndexStart, LPCWSTR lpszFind) const { return (int)::SendMessageW(m_hWnd, LB_FINDSTRINGEXACT, nIndexStart, (LPARAM)lpszFind); }
  int SelectString(int nStartAfter, LPCWSTR lpszItem) { return (int)::SendMessageW(m_hWnd, LB_SELECTSTRING, nStartAfter, (LPARAM)lpszItem); }

  // Overridables, for owner-drawn list boxes. The bases do nothing (DrawItem, MeasureItem,
  // DeleteItem) or answer "equal" (CompareItem, 0) and "default action" (-1).
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
  virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);
  virtual int VKeyToItem(UINT nKey, UINT nIndex);
  virtual int CharToItem(UINT nKey, UINT nIndex);

  // Accessibility (after EnableActiveAccessibility): the items are the children, ids
  // 1..GetCount(): list items named by their text (lists with strings), selectable and
  // focusable, selected and focused as they are. The list itself is answered by CWnd.
  HRESULT get_accChildCount(long* pcountChildren) override;
  HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
  HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
  HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;

 protected:
  // The owner-draw and keyboard messages offered back by the parent go to the virtuals
  // above; everything else to CWnd.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // The item an accessibility child id names (a VT_I4 id 1..GetCount()), else -1.
  int ItemFromAccChild(const VARIANT& varChild) const;
};

// Check list boxes tell their parent that the user changed a check with WM_COMMAND and
// this notification code (ON_CLBN_CHKCHANGE).
#ifndef CLBN_CHKCHANGE
#define CLBN_CHKCHANGE 40
#endif
