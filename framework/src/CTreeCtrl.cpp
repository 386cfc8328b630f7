// Tree view wrapper.
#include "fw/CTreeCtrl.h"
#include "fw/CEdit.h"
#include "fw/CImageList.h"
#include <vector>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {
// Runs before each creation, so the tree view class exists even if nothing registered it earlier.
void RegisterTreeClass() {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_TREEVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
}
}  // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  RegisterTreeClass();
  return CWnd::Create(WC_TREEVIEWW, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CTreeCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  RegisterTreeClass();
  return CWnd::CreateEx(dwExStyle, WC_TREEVIEWW, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

CImageList* CTreeCtrl::GetImageList(int nImageList) const {
  // The wrapper comes from CImageList::FromHandle for whatever list the control reports.
  return CImageList::FromHandle((HIMAGELIST)::SendMessageW(m_hWnd, TVM_GETIMAGELIST, nImageList, 0));
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
  // TVM_SETIMAGELIST answers with the previous list, so the return value is the list that was
  // replaced.
  return CImageList::FromHandle((HIMAGELIST)::SendMessageW(m_hWnd, TVM_SETIMAGELIST, nImageListType,
                                                           (LPARAM)pImageList->GetSafeHandle()));
}

CEdit* CTreeCtrl::GetEditControl() const {
  // CWnd::FromHandle gives a temporary wrapper unless the edit control has a permanent object, and
  // a temporary one lasts only until the idle clean-up.
  return (CEdit*)CWnd::FromHandle((HWND)::SendMessageW(m_hWnd, TVM_GETEDITCONTROL, 0, 0));
}

BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCWSTR lpszItem, int nImage, int nSelectedImage,
                        UINT nState, UINT nStateMask, LPARAM lParam) {
  TVITEMW item{};
  item.hItem = hItem;
  item.mask = nMask;
  item.pszText = const_cast<LPWSTR>(lpszItem);
  item.iImage = nImage;
  item.iSelectedImage = nSelectedImage;
  item.state = nState;
  item.stateMask = nStateMask;
  item.lParam = lParam;
  // Only the fields named in nMask are read by the control; the rest of the item stays as it is.
  return SetItem(&item);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
  // The control copies at most the buffer it is given and does not say how long the text
  // is: grow until the copy leaves room to spare.
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    TVITEMW item{};
    item.hItem = hItem;
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.pszText = buf.data();
    item.cchTextMax = (int)buf.size();
    buf[0] = L'\0';
    // A failed read, such as a stale handle, yields an empty string.
    if (!GetItem(&item)) return CString();
    // Callback text comes back in a buffer of the parent's, not ours.
    LPCWSTR text = item.pszText ? item.pszText : L"";
    size_t n = wcsnlen(text, buf.size());
    // Text that fills the buffer to its last slot may have been cut off, so the buffer grows
    // fourfold (260, 1040, 4160) and the item is read again.
    if (text != buf.data() || n + 1 < buf.size()) return CString(text, (int)n);
    buf.resize(buf.size() * 4);
  }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCWSTR lpszItem) {
  return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
  TVITEMW item{};
  item.hItem = hItem;
  item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
  // The output arguments are left untouched when the read fails.
  BOOL ok = GetItem(&item);
  if (ok) {
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
  }
  return ok;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
  return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, nImage, nSelectedImage, 0, 0, 0);
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
  return SetItem(hItem, TVIF_STATE, nullptr, 0, 0, nState, nStateMask, 0);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
  TVITEMW item{};
  item.hItem = hItem;
  item.mask = TVIF_PARAM | TVIF_HANDLE;
  // A failed read and an item whose data is 0 both return 0.
  return GetItem(&item) ? (DWORD_PTR)item.lParam : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
  return SetItem(hItem, TVIF_PARAM, nullptr, 0, 0, 0, 0, (LPARAM)dwData);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
  TVITEMW item{};
  item.hItem = hItem;
  item.mask = TVIF_CHILDREN | TVIF_HANDLE;
  // Any non-zero cChildren counts as having children, including a value that defers the answer to
  // a callback.
  return GetItem(&item) ? item.cChildren != 0 : FALSE;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
  // The message takes the item in the rectangle it fills.
  *(HTREEITEM*)lpRect = hItem;
  return (BOOL)::SendMessageW(m_hWnd, TVM_GETITEMRECT, bTextOnly, (LPARAM)lpRect);
}

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const {
  // The state image index sits in bits 12-15, where 1 means unchecked and 2 checked; e.g. state
  // 0x2000 >> 12 = 2.
  return (GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) == 2;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck) {
  // INDEXTOSTATEIMAGEMASK(2) is 2 << 12 = 0x2000, and the mask limits the change to those bits.
  return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCWSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter) {
  TVINSERTSTRUCTW is{};
  is.hParent = hParent;
  is.hInsertAfter = hInsertAfter;
  is.item.mask = nMask;
  is.item.pszText = const_cast<LPWSTR>(lpszItem);
  is.item.iImage = nImage;
  is.item.iSelectedImage = nSelectedImage;
  is.item.state = nState;
  is.item.stateMask = nStateMask;
  is.item.lParam = lParam;
  return InsertItem(&is);
}

HTREEITEM CTreeCtrl::InsertItem(LPCWSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
  // Inserts text only; image and state stay at 0.
  return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCWSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0,
                    hParent, hInsertAfter);
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem) {
  return (CEdit*)CWnd::FromHandle((HWND)::SendMessageW(m_hWnd, TVM_EDITLABELW, 0, (LPARAM)hItem));
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  TVHITTESTINFO hti{};
  hti.pt = pt;
  HTREEITEM h = HitTest(&hti);
  // Flags are written even when no item is hit, so the caller can see where the point fell.
  if (pFlags) *pFlags = hti.flags;
  return h;
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem) {
  HIMAGELIST h = (HIMAGELIST)::SendMessageW(m_hWnd, TVM_CREATEDRAGIMAGE, 0, (LPARAM)hItem);
  if (!h) return nullptr;
  // The caller owns the returned object and deletes it; null means the control could not make an
  // image.
  CImageList* pList = new CImageList;
  pList->Attach(h);
  return pList;
}
