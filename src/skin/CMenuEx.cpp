// The owner-drawn menu: building from resources, the item records, measuring and drawing.
#include "CMenuEx.h"
#include "module/CScopedSelect.h"
#include "module/CXTPBrushDC.h"
#include "module/CXTPPenDC.h"
#include "module/OrnPalette.h"

IMPLEMENT_DYNAMIC(CMenuEx, CMenu)

namespace {

const int kDefaultSeparatorHeight = 10;
const int kDefaultImageWidth = 16;
const int kDefaultImageHeight = 15;
const int kStripExtra = 5;      // the strip is this much wider than an image
const int kTextIndent = 10;     // text starts this far right of the image column
const int kTextDrop = 4;        // and this far below the item's top
const int kImageBoxExtra = 4;   // the image or check box is this much larger than an image
const int kImageInset = 2;      // an image sits this far from the item's corner
const int kSelectedLift = 1;    // a selected item's image sits one pixel higher
const int kSeparatorInset = 2;  // the separator line stops short of the right edge
const int kSeparatorLine = 2;   // the separator is a two-pixel line
const int kCheckInset = 2;      // the check mark's box inside the image box
const wchar_t kCheckMark[] = L"\x221A";
const UINT kStateFlags = MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_HILITE | MF_MENUBREAK | MF_MENUBARBREAK |
                         MF_DEFAULT | MF_RIGHTJUSTIFY;
const UINT kPopupId = (UINT)-1;
// An item's text: tabs expanded so accelerators line up, at the top of its rectangle.
const UINT kItemTextFormat = DT_EXPANDTABS | DT_VCENTER;

// The text of an item, by position: a command id can be shared with a pop-up or a
// separator, whose text a look-up by id could return instead.
CString ItemText(CMenu* pMenu, int nPos) {
  CString str;
  pMenu->GetMenuString((UINT)nPos, str, MF_BYPOSITION);
  return str;
}

// Draws a disabled item's text (lData) for the platform to emboss.
BOOL CALLBACK DrawGrayedText(HDC hDC, LPARAM lData, WPARAM, int cx, int cy) {
  RECT rc{0, 0, cx, cy};
  ::DrawTextW(hDC, (LPCWSTR)lData, -1, &rc, kItemTextFormat);
  return TRUE;
}

bool IsSeparator(CMenu* pMenu, int nPos) {
  MENUITEMINFOW mii{sizeof(mii), MIIM_FTYPE};
  return ::GetMenuItemInfoW(pMenu->m_hMenu, (UINT)nPos, TRUE, &mii) && (mii.fType & MFT_SEPARATOR);
}

}  // namespace

CMenuEx::CMenuEx()
    : m_nSeparatorHeight(kDefaultSeparatorHeight),
      m_nSideImageWidth(0),
      m_nSideImageHeight(0),
      m_bHasSideImage(FALSE),
      m_clrBack(ornpal::menu::kItemBk),
      m_clrHighlightText(::GetSysColor(COLOR_HIGHLIGHTTEXT)),
      m_clrSide(ornpal::menu::kSideStrip),
      m_clrText(::GetSysColor(COLOR_MENUTEXT)),
      m_nImageWidth(kDefaultImageWidth),
      m_nImageHeight(kDefaultImageHeight) {}

CMenuEx::~CMenuEx() {
  m_imageList.DeleteImageList();
  if (m_bHasSideImage) m_bmpSide.DeleteObject();
  // The pop-ups belong to this menu's tree and go with it: their objects let go of them
  // first, so no handle is destroyed twice.
  for (INT_PTR i = 0; i < m_subMenus.GetSize(); ++i) {
    m_subMenus[i]->Detach();
    delete m_subMenus[i];
  }
  m_subMenus.RemoveAll();
  for (INT_PTR i = 0; i < m_items.GetSize(); ++i) delete m_items[i];
  m_items.RemoveAll();
  DestroyMenu();
}

tagMENUITEM* CMenuEx::NewRecord(const CString& strText, UINT uID) {
  auto* pItem = new tagMENUITEM;
  pItem->strText = strText;
  pItem->uID = uID;
  pItem->pImageList = &m_imageList;
  m_items.Add(pItem);
  return pItem;
}

void CMenuEx::ForgetRecord(tagMENUITEM* pItem) {
  for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
    if (m_items[i] == pItem) {
      m_items.RemoveAt(i);
      delete pItem;
      return;
    }
  }
}

tagMENUITEM* CMenuEx::RecordOf(UINT nPosition, UINT nFlags) {
  MENUITEMINFOW mii{sizeof(mii), MIIM_DATA | MIIM_FTYPE};
  if (!::GetMenuItemInfoW(m_hMenu, nPosition, (nFlags & MF_BYPOSITION) != 0, &mii)) return nullptr;
  if (!(mii.fType & MFT_OWNERDRAW) || !mii.dwItemData) return nullptr;
  // Only records of this object: item data put there by someone else is not ours to touch.
  for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
    if ((ULONG_PTR)m_items[i] == mii.dwItemData) return m_items[i];
  return nullptr;
}

// ---------------------------------------------------------------------------------------
// Building

BOOL CMenuEx::LoadMenu(UINT nIDResource) {
  if (m_hMenu) return FALSE;
  LPCWSTR lpszName = MAKEINTRESOURCEW(nIDResource);
  CMenu source;
  if (!source.Attach(::LoadMenuW(AfxFindResourceHandle(lpszName, RT_MENU), lpszName))) return FALSE;
  if (!CreateMenu()) return FALSE;
  const int n = (int)source.GetMenuItemCount();
  for (int i = 0; i < n; ++i) {
    if (CMenu* pSourcePopup = source.GetSubMenu(i)) {
      HMENU hPopup = ::CreatePopupMenu();
      ::InsertMenuW(m_hMenu, (UINT)i, MF_BYPOSITION | MF_POPUP, (UINT_PTR)hPopup, ItemText(&source, i));
      ChangeMenuStyle(pSourcePopup, hPopup);
    } else if (IsSeparator(&source, i)) {
      AppendMenu(MF_SEPARATOR);
    } else {
      AppendMenu(MF_STRING, source.GetMenuItemID(i), ItemText(&source, i));
    }
  }
  return TRUE;  // the source menu is destroyed with its object
}

void CMenuEx::ChangeMenuStyle(CMenu* pMenu, HMENU hNewMenu) {
  auto* pSub = new CMenuEx;
  pSub->Attach(hNewMenu);
  m_subMenus.Add(pSub);
  const int n = (int)pMenu->GetMenuItemCount();
  for (int i = 0; i < n; ++i) {
    if (CMenu* pSourcePopup = pMenu->GetSubMenu(i)) {
      const CString strText = ItemText(pMenu, i);
      HMENU hPopup = ::CreatePopupMenu();
      tagMENUITEM* pItem = NewRecord(strText, kPopupId);
      // Owner-drawn, and still opening its pop-up.
      ::InsertMenuW(hNewMenu, (UINT)i, MF_BYPOSITION | MF_POPUP | MF_OWNERDRAW, (UINT_PTR)hPopup, (LPCWSTR)pItem);
      ChangeMenuStyle(pSourcePopup, hPopup);
    } else if (IsSeparator(pMenu, i)) {
      // Owner-drawn but still a separator, so it can never be selected or chosen.
      tagMENUITEM* pItem = NewRecord(CString(), 0);
      ::AppendMenuW(hNewMenu, MF_SEPARATOR | MF_OWNERDRAW, 0, (LPCWSTR)pItem);
    } else {
      const UINT nID = pMenu->GetMenuItemID(i);
      tagMENUITEM* pItem = NewRecord(ItemText(pMenu, i), nID);
      const UINT nState = pMenu->GetMenuState((UINT)i, MF_BYPOSITION) & kStateFlags;
      ::AppendMenuW(hNewMenu, nState | MF_OWNERDRAW, nID, (LPCWSTR)pItem);
    }
  }
}

void CMenuEx::LoadToolBar(UINT nToolBar, UINT) {
  CWnd* pMain = AfxGetMainWnd();
  if (!pMain->GetSafeHwnd()) return;
  // A temporary bar, never shown: it only reads the resource's button list.
  CToolBar bar;
  if (bar.CreateEx(pMain, TBSTYLE_FLAT, WS_CHILD | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                   CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) &&
      bar.LoadToolBar(nToolBar))
    GetImageFromToolBar(nToolBar, &bar, ornpal::menu::kImageMask, 0);
  bar.DestroyWindow();
}

int CMenuEx::GetImageFromToolBar(UINT nBitmapID, CToolBar* pBar, COLORREF crMask, UINT nBitmapSeparate) {
  if (!pBar || !pBar->GetSafeHwnd()) return 0;
  BITMAP bm{};
  {
    CBitmap bmp;
    if (!bmp.LoadBitmap(nBitmapID) || !bmp.GetBitmap(&bm)) return 0;
  }
  TBBUTTON tb{};
  const int nButtons = (int)pBar->SendMessage(TB_BUTTONCOUNT);
  int nImages = 0;
  for (int i = 0; i < nButtons; ++i) {
    if (!pBar->SendMessage(TB_GETBUTTON, i, (LPARAM)&tb) || tb.idCommand == 0) continue;
    for (INT_PTR r = 0; r < m_items.GetSize(); ++r)
      if (m_items[r]->uID == (UINT)tb.idCommand) m_items[r]->nImageIndex = nImages;
    ++nImages;
  }
  // Without a button there is no width to cut the strip by: the images stay as they were.
  if (nImages == 0) return 0;
  const int cx = bm.bmWidth / nImages;
  m_imageList.DeleteImageList();
  m_imageList.Create(nBitmapSeparate ? nBitmapSeparate : nBitmapID, cx, 0, crMask);
  m_nImageWidth = cx;
  m_nImageHeight = bm.bmHeight;
  return nImages;
}

BOOL CMenuEx::AppendMenuEx(UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
  tagMENUITEM* pItem = NewRecord(CString(lpszNewItem), (nFlags & MF_SEPARATOR) ? 0 : nIDNewItem);
  const BOOL bDone = ::AppendMenuW(m_hMenu, nFlags | MF_OWNERDRAW, nIDNewItem, (LPCWSTR)pItem);
  if (!bDone) ForgetRecord(pItem);
  return bDone;
}

BOOL CMenuEx::ModifyMenuEx(UINT nPosition, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
  tagMENUITEM* pItem = RecordOf(nPosition, nFlags);
  const bool bNew = pItem == nullptr;
  if (bNew) {
    pItem = NewRecord(CString(lpszNewItem), nIDNewItem);
  } else {
    pItem->strText = lpszNewItem;
    if (nIDNewItem != 0) pItem->uID = nIDNewItem;
  }
  if (nFlags & MF_SEPARATOR) pItem->uID = 0;
  const BOOL bDone = ::ModifyMenuW(m_hMenu, nPosition, nFlags | MF_OWNERDRAW, nIDNewItem, (LPCWSTR)pItem);
  if (!bDone && bNew) ForgetRecord(pItem);
  return bDone;
}

BOOL CMenuEx::RemoveMenuEx(UINT nPosition, UINT nFlags) {
  tagMENUITEM* pItem = RecordOf(nPosition, nFlags);
  const BOOL bDone = ::RemoveMenu(m_hMenu, nPosition, nFlags);
  if (bDone && pItem) ForgetRecord(pItem);
  return bDone;
}

void CMenuEx::SetImageLeft(UINT nIDBmpLeftImage, int) {
  if (m_bHasSideImage) m_bmpSide.DeleteObject();
  m_bHasSideImage = m_bmpSide.LoadBitmap(nIDBmpLeftImage);
  BITMAP bm{};
  if (m_bHasSideImage) m_bmpSide.GetBitmap(&bm);
  m_nSideImageWidth = bm.bmWidth;
  m_nSideImageHeight = bm.bmHeight;
  for (INT_PTR i = 0; i < m_items.GetSize(); ++i) m_items[i]->nSidePos = 1;
}

void CMenuEx::SetTextColor(COLORREF clrText) {
  m_clrText = clrText;
  for (INT_PTR i = 0; i < m_subMenus.GetSize(); ++i) m_subMenus[i]->m_clrText = clrText;
}

void CMenuEx::SetBackColor(COLORREF clrBack) {
  m_clrBack = clrBack;
  for (INT_PTR i = 0; i < m_subMenus.GetSize(); ++i) m_subMenus[i]->m_clrBack = clrBack;
}

void CMenuEx::SetHighLightColor(COLORREF clrHilight) {
  m_clrHighlightText = clrHilight;
  for (INT_PTR i = 0; i < m_subMenus.GetSize(); ++i) m_subMenus[i]->m_clrHighlightText = clrHilight;
}

void CMenuEx::SetSideColor(COLORREF clrSide) { m_clrSide = clrSide; }

// ---------------------------------------------------------------------------------------
// Measuring and drawing

void CMenuEx::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
  auto* pItem = (tagMENUITEM*)lpMIS->itemData;
  if (!pItem) return;
  if (pItem->uID == 0) {
    lpMIS->itemHeight = (UINT)m_nSeparatorHeight;
    return;
  }
  CWnd* pMain = AfxGetMainWnd();
  HWND hMain = pMain->GetSafeHwnd();
  HDC hDC = ::GetDC(hMain);
  SIZE size{};
  ::GetTextExtentPoint32W(hDC, pItem->strText, pItem->strText.GetLength(), &size);
  ::ReleaseDC(hMain, hDC);
  int cx = size.cx + m_nImageWidth;
  if (pItem->nSidePos >= 0) cx += kSideWidthExtra;
  if (pItem->uID == kPopupId) cx += kPopupWidthExtra;
  lpMIS->itemWidth = (UINT)cx;
  lpMIS->itemHeight = (UINT)(m_nImageHeight + kImageBoxExtra);
}

void CMenuEx::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  auto* pItem = (tagMENUITEM*)lpDIS->itemData;
  if (!pItem || !lpDIS->hDC) return;
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  CRect rect(lpDIS->rcItem);
  const BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
  pDC->SetTextColor(bSelected ? m_clrHighlightText : m_clrText);
  pDC->FillSolidRect(&rect, m_clrBack);
  pDC->FillSolidRect(rect.left, rect.top, m_nImageWidth + kStripExtra, rect.Height(), m_clrSide);
  CRect rcText(rect.left + m_nImageWidth + kTextIndent, rect.top, rect.right, rect.bottom);
  pDC->SetBkMode(TRANSPARENT);
  if (pItem->uID == 0) {
    rcText.right -= kSeparatorInset;
    const int nMid = rcText.top + rcText.Height() / 2;
    pDC->Draw3dRect(rcText.left, nMid, rcText.Width(), kSeparatorLine, ornpal::menu::kSeparatorDark,
                    ornpal::menu::kSeparatorLight);
  } else {
    const BOOL bGrayed = (lpDIS->itemState & ODS_GRAYED) != 0;
    const BOOL bChecked = (lpDIS->itemState & ODS_CHECKED) != 0;
    const BOOL bHasImage = pItem->nImageIndex != -1;
    rcText.OffsetRect(0, kTextDrop);
    TextMenu(pDC, rect, rcText, bSelected, bGrayed, pItem);
    DrawMenuItemImage(pDC, rect, bSelected, bChecked, bGrayed, bHasImage, pItem);
  }
  pDC->SetBkMode(OPAQUE);
}

void CMenuEx::TextMenu(CDC* pDC, CRect rect, CRect rcText, BOOL bSelected, BOOL bGrayed, tagMENUITEM* pItem) {
  if (bSelected) {
    CXTPPenDC pen(pDC->GetSafeHdc(), ornpal::menu::kSelectionFrame);
    CXTPBrushDC brush(pDC->GetSafeHdc(), ornpal::menu::kSelectionFill);
    pDC->Rectangle(&rect);
  }
  if (bGrayed) {
    // The platform's prefixed-text state draws a tab as a glyph: the text is drawn as the
    // enabled text is, tabs expanded, and the platform only embosses it.
    pDC->DrawState(rcText.TopLeft(), rcText.Size(), &DrawGrayedText, (LPARAM)(LPCWSTR)pItem->strText,
                   DSS_DISABLED, (HBRUSH) nullptr);
  } else {
    pDC->DrawText(pItem->strText, &rcText, kItemTextFormat);
  }
}

void CMenuEx::DrawMenuItemImage(CDC* pDC, CRect& rect, BOOL bSelected, BOOL bChecked, BOOL bGrayed, BOOL bHasImage,
                                tagMENUITEM* pItem) {
  CRect rcImage(rect.left, rect.top, rect.left + m_nImageWidth + kImageBoxExtra,
                rect.top + m_nImageHeight + kImageBoxExtra);
  if (bChecked && bGrayed) {
    GrayStringW(pDC, kCheckMark, rcImage);
  } else if (bChecked) {
    rcImage.DeflateRect(kCheckInset, kCheckInset);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_clrText);
    rcImage.OffsetRect(0, 1);
    pDC->DrawText(kCheckMark, 1, &rcImage, DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER);
  } else if (bHasImage && pItem->pImageList && pItem->pImageList->GetSafeHandle()) {
    const int y = rect.top + (bSelected ? kImageInset - kSelectedLift : kImageInset);
    ImageList_Draw(pItem->pImageList->GetSafeHandle(), pItem->nImageIndex, pDC->GetSafeHdc(), rect.left + kImageInset,
                   y, ILD_TRANSPARENT | (bGrayed ? ILD_BLEND50 : 0));
  }
}

void CMenuEx::GrayStringW(CDC* pDC, const CString& str, CRect rect) {
  const UINT nFormat = DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER;
  CRect rcLight(rect);
  rcLight.left += 1;
  rcLight.top += 1;
  pDC->SetTextColor(ornpal::menu::kEmbossLight);
  pDC->DrawText(str, &rcLight, nFormat);
  pDC->SetTextColor(ornpal::menu::kEmbossShadow);
  pDC->DrawText(str, &rect, nFormat);
}

void CMenuEx::DrawImageLeft(CDC* pDC, CRect& rect, tagMENUITEM* pItem) {
  if (!m_bHasSideImage || !pItem || pItem->nSidePos == -1) return;
  CDC memDC;
  if (!memDC.CreateCompatibleDC(pDC)) return;
  CScopedSelect select(memDC.GetSafeHdc(), m_bmpSide.GetSafeHandle());
  pDC->BitBlt(rect.left, rect.top, m_nSideImageWidth, rect.Height(), &memDC, 0, 0, SRCCOPY);
  rect.left += m_nSideImageWidth + 1;
}

void CMenuEx::CalculateLeftImagePos(CMenu* pPopup) {
  if (!pPopup) return;
  int nSidePos = 0;
  for (int i = (int)pPopup->GetMenuItemCount() - 1; i >= 0; --i, ++nSidePos) {
    const UINT nID = pPopup->GetMenuItemID(i);
    for (INT_PTR r = 0; r < m_items.GetSize(); ++r)
      if (m_items[r]->uID == nID) m_items[r]->nSidePos = nSidePos;
  }
}
