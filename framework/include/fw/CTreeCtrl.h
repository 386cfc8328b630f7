// CTreeCtrl: the common-controls tree view. Thin wrappers over the TVM_* messages; the
// window holds all the state.
#pragma once
#include "CWnd.h"

class CImageList;
class CEdit;

class FW_API CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)
 public:
  // Construction
  CTreeCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  using CWnd::CreateEx;

  // Attributes
  UINT GetCount() const { return (UINT)::SendMessageW(m_hWnd, TVM_GETCOUNT, 0, 0); }
  UINT GetIndent() const { return (UINT)::SendMessageW(m_hWnd, TVM_GETINDENT, 0, 0); }
  void SetIndent(UINT nIndent) { ::SendMessageW(m_hWnd, TVM_SETINDENT, nIndent, 0); }
  UINT GetVisibleCount() const { return (UINT)::SendMessageW(m_hWnd, TVM_GETVISIBLECOUNT, 0, 0); }
  // nImageList is TVSIL_NORMAL or TVSIL_STATE. The result wraps the previous list: the
  // owning object when one is attached, else a temporary.
  CImageList* GetImageList(int nImageList) const;
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  SHORT GetItemHeight() const { return (SHORT)::SendMessageW(m_hWnd, TVM_GETITEMHEIGHT, 0, 0); }
  SHORT SetItemHeight(SHORT cyHeight) { return (SHORT)::SendMessageW(m_hWnd, TVM_SETITEMHEIGHT, (WPARAM)cyHeight, 0); }
  COLORREF GetBkColor() const { return (COLORREF)::SendMessageW(m_hWnd, TVM_GETBKCOLOR, 0, 0); }
  COLORREF SetBkColor(COLORREF clr) { return (COLORREF)::SendMessageW(m_hWnd, TVM_SETBKCOLOR, 0, (LPARAM)clr); }
  COLORREF GetTextColor() const { return (COLORREF)::SendMessageW(m_hWnd, TVM_GETTEXTCOLOR, 0, 0); }
  COLORREF SetTextColor(COLORREF clr) { return (COLORREF)::SendMessageW(m_hWnd, TVM_SETTEXTCOLOR, 0, (LPARAM)clr); }
  COLORREF GetLineColor() const { return (COLORREF)::SendMessageW(m_hWnd, TVM_GETLINECOLOR, 0, 0); }
  COLORREF SetLineColor(COLORREF clrNew = CLR_DEFAULT) { return (COLORREF)::SendMessageW(m_hWnd, TVM_SETLINECOLOR, 0, (LPARAM)clrNew); }
  UINT GetScrollTime() const { return (UINT)::SendMessageW(m_hWnd, TVM_GETSCROLLTIME, 0, 0); }
  UINT SetScrollTime(UINT uScrollTime) { return (UINT)::SendMessageW(m_hWnd, TVM_SETSCROLLTIME, uScrollTime, 0); }
  HWND GetToolTips() const { return (HWND)::SendMessageW(m_hWnd, TVM_GETTOOLTIPS, 0, 0); }
  HWND SetToolTips(HWND hWndTip) { return (HWND)::SendMessageW(m_hWnd, TVM_SETTOOLTIPS, (WPARAM)hWndTip, 0); }
  // The edit control of the label being edited, or null.
  CEdit* GetEditControl() const;

  // Navigation. nCode is one of the TVGN_* codes; each result is null when there is none.
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const { return (HTREEITEM)::SendMessageW(m_hWnd, TVM_GETNEXTITEM, nCode, (LPARAM)hItem); }
  HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
  HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE); }
  HTREEITEM GetLastVisibleItem() const { return GetNextItem(nullptr, TVGN_LASTVISIBLE); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }

  // Items
  BOOL GetItem(TVITEMW* pItem) const { return (BOOL)::SendMessageW(m_hWnd, TVM_GETITEMW, 0, (LPARAM)pItem); }
  BOOL SetItem(TVITEMW* pItem) { return (BOOL)::SendMessageW(m_hWnd, TVM_SETITEMW, 0, (LPARAM)pItem); }
  BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCWSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
               UINT nStateMask, LPARAM lParam);
  CString GetItemText(HTREEITEM hItem) const;  // the whole text, however long
  BOOL SetItemText(HTREEITEM hItem, LPCWSTR lpszItem);
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const { return (UINT)::SendMessageW(m_hWnd, TVM_GETITEMSTATE, (WPARAM)hItem, nStateMask); }
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
  // Whether the item shows an expand button: its children count, asked of the parent
  // window when the item was inserted with I_CHILDRENCALLBACK.
  BOOL ItemHasChildren(HTREEITEM hItem) const;
  // With bTextOnly the rectangle of the label, else of the whole row.
  BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
  BOOL GetCheck(HTREEITEM hItem) const;  // TVS_CHECKBOXES: state image 2 means checked
  BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);

  // Operations
  HTREEITEM InsertItem(LPTVINSERTSTRUCTW lpInsertStruct) { return (HTREEITEM)::SendMessageW(m_hWnd, TVM_INSERTITEMW, 0, (LPARAM)lpInsertStruct); }
  HTREEITEM InsertItem(UINT nMask, LPCWSTR lpszItem, int nImage, int nSelectedImage, UINT nState, UINT nStateMask,
                       LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
  HTREEITEM InsertItem(LPCWSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
  HTREEITEM InsertItem(LPCWSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST);
  BOOL DeleteItem(HTREEITEM hItem) { return (BOOL)::SendMessageW(m_hWnd, TVM_DELETEITEM, 0, (LPARAM)hItem); }
  BOOL DeleteAllItems() { return (BOOL)::SendMessageW(m_hWnd, TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT); }
  // nCode is TVE_EXPAND, TVE_COLLAPSE (optionally with TVE_COLLAPSERESET) or TVE_TOGGLE.
  BOOL Expand(HTREEITEM hItem, UINT nCode) { return (BOOL)::SendMessageW(m_hWnd, TVM_EXPAND, nCode, (LPARAM)hItem); }
  BOOL Select(HTREEITEM hItem, UINT nCode) { return (BOOL)::SendMessageW(m_hWnd, TVM_SELECTITEM, nCode, (LPARAM)hItem); }
  BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
  BOOL SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
  BOOL SelectSetFirstVisible(HTREEITEM hItem) { return Select(hItem, TVGN_FIRSTVISIBLE); }
  BOOL EnsureVisible(HTREEITEM hItem) { return (BOOL)::SendMessageW(m_hWnd, TVM_ENSUREVISIBLE, 0, (LPARAM)hItem); }
  CEdit* EditLabel(HTREEITEM hItem);
  BOOL EndEditLabelNow(BOOL fCancelWithoutSave) { return (BOOL)::SendMessageW(m_hWnd, TVM_ENDEDITLABELNOW, fCancelWithoutSave, 0); }
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
  HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const { return (HTREEITEM)::SendMessageW(m_hWnd, TVM_HITTEST, 0, (LPARAM)pHitTestInfo); }
  // The caller owns the returned object and its list.
  CImageList* CreateDragImage(HTREEITEM hItem);
  // Sorts the item's children by text (and, with fRecurse, every level below it).
  BOOL SortChildren(HTREEITEM hItem, BOOL fRecurse = FALSE) { return (BOOL)::SendMessageW(m_hWnd, TVM_SORTCHILDREN, fRecurse, (LPARAM)hItem); }
  BOOL SortChildrenCB(LPTVSORTCB pSort) { return (BOOL)::SendMessageW(m_hWnd, TVM_SORTCHILDRENCB, 0, (LPARAM)pSort); }
};
