// CHeaderCtrl: the common-controls header window (the column titles of a report list).
#pragma once
#include "CWnd.h"

// A forward declaration suffices: GetImageList and SetImageList only pass pointers.
class CImageList;

// Inline members each send one HDM_ message to m_hWnd and cast the result; the window keeps the
// items and their order.
class FW_API CHeaderCtrl : public CWnd {
  DECLARE_DYNAMIC(CHeaderCtrl)
 public:
  // Construction
  CHeaderCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Attributes
  int GetItemCount() const { return (int)::SendMessageW(m_hWnd, HDM_GETITEMCOUNT, 0, 0); }
  // Set pHeaderItem->mask first; only the fields it names are filled, and text needs pszText and
  // cchTextMax set to a buffer.
  BOOL GetItem(int nPos, HDITEMW* pHeaderItem) const { return (BOOL)::SendMessageW(m_hWnd, HDM_GETITEMW, nPos, (LPARAM)pHeaderItem); }
  BOOL SetItem(int nPos, HDITEMW* pHeaderItem) { return (BOOL)::SendMessageW(m_hWnd, HDM_SETITEMW, nPos, (LPARAM)pHeaderItem); }
  BOOL GetItemRect(int nIndex, LPRECT lpRect) const { return (BOOL)::SendMessageW(m_hWnd, HDM_GETITEMRECT, nIndex, (LPARAM)lpRect); }
  // Array first here, count first in SetOrderArray; the array holds iCount item indexes in display
  // order, iCount normally GetItemCount().
  BOOL GetOrderArray(LPINT piArray, int iCount) const { return (BOOL)::SendMessageW(m_hWnd, HDM_GETORDERARRAY, iCount, (LPARAM)piArray); }
  BOOL SetOrderArray(int iCount, LPINT piArray) { return (BOOL)::SendMessageW(m_hWnd, HDM_SETORDERARRAY, iCount, (LPARAM)piArray); }
  // If the user dragged item 2 to the front, OrderToIndex(0) returns 2.
  int OrderToIndex(int nOrder) const { return (int)::SendMessageW(m_hWnd, HDM_ORDERTOINDEX, nOrder, 0); }
  CImageList* GetImageList() const;
  CImageList* SetImageList(CImageList* pImageList);

  // Operations
  int InsertItem(int nPos, HDITEMW* phdi) { return (int)::SendMessageW(m_hWnd, HDM_INSERTITEMW, nPos, (LPARAM)phdi); }
  BOOL DeleteItem(int nPos) { return (BOOL)::SendMessageW(m_hWnd, HDM_DELETEITEM, nPos, 0); }
  BOOL Layout(HDLAYOUT* pHeaderLayout) { return (BOOL)::SendMessageW(m_hWnd, HDM_LAYOUT, 0, (LPARAM)pHeaderLayout); }
  // pt in the struct is in client coordinates; the result is the item index there, or -1.
  int HitTest(LPHDHITTESTINFO pHeaderHitTestInfo) { return (int)::SendMessageW(m_hWnd, HDM_HITTEST, 0, (LPARAM)pHeaderHitTestInfo); }

  // Overridables: an owner-drawn item (HDF_OWNERDRAW) is painted here.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  // WM_DRAWITEM reflected from the parent goes to DrawItem.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
