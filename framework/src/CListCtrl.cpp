// List view wrapper.
#include "fw/CListCtrl.h"
#include "fw/CHeaderCtrl.h"
#include "fw/CImageList.h"
#include <vector>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  return CWnd::Create(WC_LISTVIEWW, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CListCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  // WS_CHILD is always added here, while Create passes dwStyle as given.
  return CWnd::CreateEx(dwExStyle, WC_LISTVIEWW, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCWSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam) {
  // The indent is read only when the mask asks for it.
  return SetItem(nItem, nSubItem, nMask, lpszItem, nImage, nState, nStateMask, lParam, 0);
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCWSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam, int nIndent) {
  LVITEMW lvi{};
  lvi.mask = nMask;
  lvi.iItem = nItem;
  lvi.iSubItem = nSubItem;
  lvi.pszText = const_cast<LPWSTR>(lpszItem);
  lvi.iImage = nImage;
  lvi.state = nState;
  lvi.stateMask = nStateMask;
  lvi.lParam = lParam;
  lvi.iIndent = nIndent;
  // The control ignores any field not selected by nMask, so unused fields may hold any value.
  return SetItem(&lvi);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
  // The control copies at most the buffer it is given: grow until the text fits.
  std::vector<wchar_t> buf(256);
  for (;;) {
    LVITEMW lvi{};
    lvi.iSubItem = nSubItem;
    lvi.pszText = buf.data();
    lvi.cchTextMax = (int)buf.size();
    // n is the number of characters copied. Example: with 256 slots the control copies at most
    // 255, so an n of 255 may mean the text was cut; the buffer then doubles to 512 and the call
    // repeats. Only an n below 255 returns.
    int n = (int)::SendMessageW(m_hWnd, LVM_GETITEMTEXTW, nItem, (LPARAM)&lvi);
    if (n < (int)buf.size() - 1) return CString(lvi.pszText, n);
    buf.resize(buf.size() * 2);
  }
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPWSTR lpszText, int nLen) const {
  LVITEMW lvi{};
  lvi.iSubItem = nSubItem;
  lvi.pszText = lpszText;
  lvi.cchTextMax = nLen;
  // Returns the number of characters copied; text longer than nLen - 1 is cut.
  return (int)::SendMessageW(m_hWnd, LVM_GETITEMTEXTW, nItem, (LPARAM)&lvi);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCWSTR lpszText) {
  LVITEMW lvi{};
  lvi.iSubItem = nSubItem;
  lvi.pszText = const_cast<LPWSTR>(lpszText);
  // LVM_SETITEMTEXT reads only iSubItem and pszText, so no mask is set.
  return (BOOL)::SendMessageW(m_hWnd, LVM_SETITEMTEXTW, nItem, (LPARAM)&lvi);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
  LVITEMW lvi{};
  lvi.mask = LVIF_PARAM;
  lvi.iItem = nItem;
  // A failed read also gives 0, so 0 does not tell a missing item from stored data of 0.
  return GetItem(&lvi) ? (DWORD_PTR)lvi.lParam : 0;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
  // Item data is stored on subitem 0, with only LVIF_PARAM in the mask.
  return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, (LPARAM)dwData);
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  LVITEMW lvi{};
  lvi.state = nState;
  lvi.stateMask = nMask;
  // An nItem of -1 applies the state to every item, as LVM_SETITEMSTATE defines; only the bits in
  // nMask change.
  return (BOOL)::SendMessageW(m_hWnd, LVM_SETITEMSTATE, nItem, (LPARAM)&lvi);
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
  // LVM_GETITEMRECT reads the rectangle kind (an LVIR_ value) from left on input and overwrites
  // the whole rectangle on output.
  lpRect->left = (LONG)nCode;
  return (BOOL)::SendMessageW(m_hWnd, LVM_GETITEMRECT, nItem, (LPARAM)lpRect);
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const {
  RECT rc{};
  rc.top = iSubItem;
  rc.left = nArea;
  // The subitem goes in top and the area in left, as LVM_GETSUBITEMRECT expects; ref is written
  // only on success.
  BOOL ok = (BOOL)::SendMessageW(m_hWnd, LVM_GETSUBITEMRECT, iItem, (LPARAM)&rc);
  if (ok) ref = rc;
  return ok;
}

BOOL CListCtrl::GetColumnOrderArray(LPINT piArray, int iCount) const {
  if (iCount < 0) {
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    // A negative count asks the header for the number of columns; without a header the count is 0.
    iCount = pHeader ? (int)::SendMessageW(pHeader->m_hWnd, HDM_GETITEMCOUNT, 0, 0) : 0;
  }
  return (BOOL)::SendMessageW(m_hWnd, LVM_GETCOLUMNORDERARRAY, iCount, (LPARAM)piArray);
}

CImageList* CListCtrl::GetImageList(int nImageList) const {
  // nImageList selects which list is returned, for example LVSIL_NORMAL or LVSIL_SMALL.
  return CImageList::FromHandle((HIMAGELIST)::SendMessageW(m_hWnd, LVM_GETIMAGELIST, nImageList, 0));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
  // Returns a wrapper for the list that was set for that type before.
  return CImageList::FromHandle((HIMAGELIST)::SendMessageW(m_hWnd, LVM_SETIMAGELIST, nImageListType,
                                                           (LPARAM)pImageList->GetSafeHandle()));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  return (CHeaderCtrl*)CWnd::FromHandle((HWND)::SendMessageW(m_hWnd, LVM_GETHEADER, 0, 0));
}

int CListCtrl::InsertColumn(int nCol, LPCWSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
  LVCOLUMNW col{};
  col.mask = LVCF_TEXT | LVCF_FMT;
  col.pszText = const_cast<LPWSTR>(lpszColumnHeading);
  col.fmt = nFormat;
  // A width or subitem of -1 leaves that field out of the mask.
  if (nWidth != -1) {
    col.mask |= LVCF_WIDTH;
    col.cx = nWidth;
  }
  if (nSubItem != -1) {
    col.mask |= LVCF_SUBITEM;
    col.iSubItem = nSubItem;
  }
  return InsertColumn(nCol, &col);
}

int CListCtrl::InsertItem(int nItem, LPCWSTR lpszItem) {
  // The text-only and text-with-image forms fill the remaining fields with zeros through the full
  // overload.
  return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(int nItem, LPCWSTR lpszItem, int nImage) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCWSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam) {
  LVITEMW lvi{};
  lvi.mask = nMask;
  lvi.iItem = nItem;
  lvi.pszText = const_cast<LPWSTR>(lpszItem);
  lvi.state = nState;
  lvi.stateMask = nStateMask;
  lvi.iImage = nImage;
  lvi.lParam = lParam;
  return InsertItem(&lvi);
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  LVHITTESTINFO hti{};
  hti.pt = pt;
  int n = HitTest(&hti);
  // flags tells where the point fell, and it is passed back even when no item was hit.
  if (pFlags) *pFlags = hti.flags;
  return n;
}

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_DRAWITEM) {
    // Reflected owner-draw requests go to DrawItem, which does nothing unless overridden.
    DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (pResult) *pResult = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
