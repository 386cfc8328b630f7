// The tab control wrapper: each operation is one tab control message; owner drawing comes
// back from the parent to DrawItem.
#include "fw/CTabCtrl.h"
#include "fw/CImageList.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

CTabCtrl::~CTabCtrl() = default;

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // Registers the tab control class before the window is created.
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_TAB_CLASSES};
  ::InitCommonControlsEx(&icc);
  return CWnd::Create(WC_TABCONTROLW, nullptr, dwStyle, rect, pParentWnd, nID);
}

CImageList* CTabCtrl::GetImageList() const {
  return CImageList::FromHandle((HIMAGELIST)::SendMessageW(m_hWnd, TCM_GETIMAGELIST, 0, 0));
}

CImageList* CTabCtrl::SetImageList(CImageList* pImageList) {
  // Returns a wrapper for the previous list, since the message answers with the old handle.
  return CImageList::FromHandle(
      (HIMAGELIST)::SendMessageW(m_hWnd, TCM_SETIMAGELIST, 0, (LPARAM)pImageList->GetSafeHandle()));
}

CSize CTabCtrl::SetItemSize(CSize size) {
  // Width and height are packed into 16 bits each, e.g. MAKELPARAM(80, 20); the previous size
  // comes back packed the same way.
  DWORD r = (DWORD)::SendMessageW(m_hWnd, TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy));
  return CSize(LOWORD(r), HIWORD(r));
}

LONG CTabCtrl::InsertItem(int nItem, LPCWSTR lpszItem) {
  // A text-only item: the mask leaves the image and lParam unread.
  return InsertItem(TCIF_TEXT, nItem, lpszItem, 0, 0);
}

LONG CTabCtrl::InsertItem(int nItem, LPCWSTR lpszItem, int nImage) {
  return InsertItem(TCIF_TEXT | TCIF_IMAGE, nItem, lpszItem, nImage, 0);
}

LONG CTabCtrl::InsertItem(UINT nMask, int nItem, LPCWSTR lpszItem, int nImage, LPARAM lParam) {
  TCITEMW item{};
  // The control reads only the members named in nMask.
  item.mask = nMask;
  item.pszText = const_cast<LPWSTR>(lpszItem);
  item.iImage = nImage;
  item.lParam = lParam;
  return InsertItem(nItem, &item);
}

void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // WM_DRAWITEM reflected back from the parent goes to DrawItem, which is empty here; all other
  // messages go to CWnd.
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  // TRUE in the result tells the sender that the item was drawn.
  if (pResult) *pResult = TRUE;
  return TRUE;
}
