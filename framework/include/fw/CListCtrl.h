// CListCtrl: the common-controls list view. Thin wrappers over the LVM_* messages.
#pragma once
#include "CWnd.h"

// Forward declarations suffice: the header control and image lists are only handed out as
// pointers.
class CHeaderCtrl;
class CImageList;

// Inline members each send one LVM_ message to m_hWnd and cast the LRESULT; the list view window
// holds the items, columns and selection.
class FW_API CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
 public:
  // Construction
  CListCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // Declaring CreateEx here would hide CWnd's overloads; the using line below brings them back
  // into scope.
  virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  using CWnd::CreateEx;

  // Attributes
  int GetItemCount() const { return (int)::SendMessageW(m_hWnd, LVM_GETITEMCOUNT, 0, 0); }
  // For an LVS_OWNERDATA list this sets how many items exist; otherwise it only reserves room for
  // nItems.
  BOOL SetItemCount(int nItems) { return (BOOL)::SendMessageW(m_hWnd, LVM_SETITEMCOUNT, nItems, 0); }
  // The caller fills iItem, iSubItem and mask; text comes back only into the pszText buffer of
  // cchTextMax characters.
  BOOL GetItem(LVITEMW* pItem) const { return (BOOL)::SendMessageW(m_hWnd, LVM_GETITEMW, 0, (LPARAM)pItem); }
  BOOL SetItem(const LVITEMW* pItem) { return (BOOL)::SendMessageW(m_hWnd, LVM_SETITEMW, 0, (LPARAM)pItem); }
  BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCWSTR lpszItem, int nImage, UINT nState,
               UINT nStateMask, LPARAM lParam);
  BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCWSTR lpszItem, int nImage, UINT nState,
               UINT nStateMask, LPARAM lParam, int nIndent);
  CString GetItemText(int nItem, int nSubItem) const;
  int GetItemText(int nItem, int nSubItem, LPWSTR lpszText, int nLen) const;
  BOOL SetItemText(int nItem, int nSubItem, LPCWSTR lpszText);
  DWORD_PTR GetItemData(int nItem) const;
  BOOL SetItemData(int nItem, DWORD_PTR dwData);
  // Only bits in nMask are returned: GetItemState(i, LVIS_SELECTED) gives LVIS_SELECTED or 0.
  UINT GetItemState(int nItem, UINT nMask) const { return (UINT)::SendMessageW(m_hWnd, LVM_GETITEMSTATE, nItem, nMask); }
  BOOL SetItemState(int nItem, UINT nState, UINT nMask);
  BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
  BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
  BOOL GetItemPosition(int nItem, LPPOINT lpPoint) const { return (BOOL)::SendMessageW(m_hWnd, LVM_GETITEMPOSITION, nItem, (LPARAM)lpPoint); }
  // Pass -1 to search from the start, then feed each result back in; -1 ends the walk, e.g. over
  // all LVNI_SELECTED items.
  int GetNextItem(int nItem, int nFlags) const { return (int)::SendMessageW(m_hWnd, LVM_GETNEXTITEM, nItem, MAKELPARAM(nFlags, 0)); }
  UINT GetSelectedCount() const { return (UINT)::SendMessageW(m_hWnd, LVM_GETSELECTEDCOUNT, 0, 0); }
  int GetTopIndex() const { return (int)::SendMessageW(m_hWnd, LVM_GETTOPINDEX, 0, 0); }
  // Counts fully visible rows in list and report view; in icon views it returns the whole item
  // count.
  int GetCountPerPage() const { return (int)::SendMessageW(m_hWnd, LVM_GETCOUNTPERPAGE, 0, 0); }
  int GetSelectionMark() const { return (int)::SendMessageW(m_hWnd, LVM_GETSELECTIONMARK, 0, 0); }
  // The index travels in lParam with wParam 0; the previous mark is returned.
  int SetSelectionMark(int iIndex) { return (int)::SendMessageW(m_hWnd, LVM_SETSELECTIONMARK, 0, iIndex); }
  COLORREF GetBkColor() const { return (COLORREF)::SendMessageW(m_hWnd, LVM_GETBKCOLOR, 0, 0); }
  BOOL SetBkColor(COLORREF cr) { return (BOOL)::SendMessageW(m_hWnd, LVM_SETBKCOLOR, 0, cr); }
  COLORREF GetTextColor() const { return (COLORREF)::SendMessageW(m_hWnd, LVM_GETTEXTCOLOR, 0, 0); }
  BOOL SetTextColor(COLORREF cr) { return (BOOL)::SendMessageW(m_hWnd, LVM_SETTEXTCOLOR, 0, cr); }
  COLORREF GetTextBkColor() const { return (COLORREF)::SendMessageW(m_hWnd, LVM_GETTEXTBKCOLOR, 0, 0); }
  BOOL SetTextBkColor(COLORREF cr) { return (BOOL)::SendMessageW(m_hWnd, LVM_SETTEXTBKCOLOR, 0, cr); }
  DWORD GetExtendedStyle() const { return (DWORD)::SendMessageW(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0); }
  // With wParam 0 every extended bit is replaced, so to add one flag pass GetExtendedStyle() |
  // flag; the old style is returned.
  DWORD SetExtendedStyle(DWORD dwNewStyle) { return (DWORD)::SendMessageW(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwNewStyle); }
  CImageList* GetImageList(int nImageList) const;
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  CHeaderCtrl* GetHeaderCtrl() const;

  // Columns
  BOOL GetColumn(int nCol, LVCOLUMNW* pColumn) const { return (BOOL)::SendMessageW(m_hWnd, LVM_GETCOLUMNW, nCol, (LPARAM)pColumn); }
  BOOL SetColumn(int nCol, const LVCOLUMNW* pColumn) { return (BOOL)::SendMessageW(m_hWnd, LVM_SETCOLUMNW, nCol, (LPARAM)pColumn); }
  int GetColumnWidth(int nCol) const { return (int)::SendMessageW(m_hWnd, LVM_GETCOLUMNWIDTH, nCol, 0); }
  BOOL SetColumnWidth(int nCol, int cx) { return (BOOL)::SendMessageW(m_hWnd, LVM_SETCOLUMNWIDTH, nCol, MAKELPARAM(cx, 0)); }
  BOOL GetColumnOrderArray(LPINT piArray, int iCount = -1) const;
  // piArray[i] is the column shown at position i: {2,0,1} with iCount 3 puts column 2 leftmost.
  BOOL SetColumnOrderArray(int iCount, LPINT piArray) { return (BOOL)::SendMessageW(m_hWnd, LVM_SETCOLUMNORDERARRAY, iCount, (LPARAM)piArray); }
  // The column goes before nCol; the result is its index, or -1 on failure.
  int InsertColumn(int nCol, const LVCOLUMNW* pColumn) { return (int)::SendMessageW(m_hWnd, LVM_INSERTCOLUMNW, nCol, (LPARAM)pColumn); }
  int InsertColumn(int nCol, LPCWSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
  BOOL DeleteColumn(int nCol) { return (BOOL)::SendMessageW(m_hWnd, LVM_DELETECOLUMN, nCol, 0); }

  // Items
  int InsertItem(const LVITEMW* pItem) { return (int)::SendMessageW(m_hWnd, LVM_INSERTITEMW, 0, (LPARAM)pItem); }
  int InsertItem(int nItem, LPCWSTR lpszItem);
  int InsertItem(int nItem, LPCWSTR lpszItem, int nImage);
  int InsertItem(UINT nMask, int nItem, LPCWSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam);
  BOOL DeleteItem(int nItem) { return (BOOL)::SendMessageW(m_hWnd, LVM_DELETEITEM, nItem, 0); }
  BOOL DeleteAllItems() { return (BOOL)::SendMessageW(m_hWnd, LVM_DELETEALLITEMS, 0, 0); }
  // The search begins after nStart, so -1 starts at item 0; the result is the match index or -1.
  int FindItem(LVFINDINFOW* pFindInfo, int nStart = -1) const { return (int)::SendMessageW(m_hWnd, LVM_FINDITEMW, nStart, (LPARAM)pFindInfo); }
  int HitTest(LVHITTESTINFO* pHitTestInfo) const { return (int)::SendMessageW(m_hWnd, LVM_HITTEST, 0, (LPARAM)pHitTestInfo); }
  int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
  // With bPartialOK TRUE a partly visible item causes no scrolling.
  BOOL EnsureVisible(int nItem, BOOL bPartialOK) { return (BOOL)::SendMessageW(m_hWnd, LVM_ENSUREVISIBLE, nItem, bPartialOK); }
  // size is in pixels; in report view the vertical amount is rounded to whole rows.
  BOOL Scroll(CSize size) { return (BOOL)::SendMessageW(m_hWnd, LVM_SCROLL, size.cx, size.cy); }
  // Only invalidates items nFirst..nLast inclusive; they repaint on the next WM_PAINT.
  BOOL RedrawItems(int nFirst, int nLast) { return (BOOL)::SendMessageW(m_hWnd, LVM_REDRAWITEMS, nFirst, nLast); }
  BOOL Update(int nItem) { return (BOOL)::SendMessageW(m_hWnd, LVM_UPDATE, nItem, 0); }
  // Sorts with a comparison over the item parameters.
  BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) { return (BOOL)::SendMessageW(m_hWnd, LVM_SORTITEMS, dwData, (LPARAM)pfnCompare); }

  // Overridables: an owner-drawn row (LVS_OWNERDRAWFIXED) is painted here.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  // WM_DRAWITEM reflected from the parent goes to DrawItem.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
