// Image lists: handle maps, creation from bitmap resources, drawing.
#include "fw/CImageList.h"
#include "fw/CDC.h"
#include "fw/ModuleState.h"
#include "HandleMap.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {
CHandleMap<CImageList, HIMAGELIST>& ImageListMap() {
  static auto* s_map = new CHandleMap<CImageList, HIMAGELIST>(
      [](HIMAGELIST h) {
        CImageList* p = new CImageList;
        p->m_hImageList = h;
        return p;
      },
      [](CImageList* p) { p->DetachTemp(); });
  return *s_map;
}

// Colour depth flag matching a bitmap, so that cutting it into images loses nothing.
UINT ColorFlagFor(int nBitsPixel) {
  switch (nBitsPixel) {
    case 4: return ILC_COLOR4;
    case 8: return ILC_COLOR8;
    case 16: return ILC_COLOR16;
    case 24: return ILC_COLOR24;
    case 32: return ILC_COLOR32;
    default: return ILC_COLORDDB;
  }
}
}  // namespace

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList) {
  return ImageListMap().FromHandlePermanent(hImageList);
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList) { return ImageListMap().FromHandle(hImageList); }

void PASCAL CImageList::DeleteTempMap() { ImageListMap().DeleteTemps(); }

BOOL CImageList::Attach(HIMAGELIST hImageList) {
  if (!hImageList || m_hImageList) return FALSE;
  m_hImageList = hImageList;
  ImageListMap().SetPermanent(hImageList, this, true);
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST h = m_hImageList;
  if (h) ImageListMap().RemovePermanent(h, this);
  m_hImageList = nullptr;
  return h;
}

BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  return ImageList_Destroy(Detach());
}

CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
  if (m_hImageList) return FALSE;
  return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
  return Create(MAKEINTRESOURCEW(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCWSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask) {
  if (m_hImageList) return FALSE;
  CBitmap bmp;
  if (!bmp.LoadBitmap(lpszBitmapID)) return FALSE;
  BITMAP bm{};
  bmp.GetBitmap(&bm);
  if (cx <= 0) return FALSE;
  UINT flags = ColorFlagFor(bm.bmBitsPixel) | (crMask != CLR_NONE ? ILC_MASK : 0);
  if (!Create(cx, bm.bmHeight, flags, bm.bmWidth / cx, nGrow)) return FALSE;
  int r = crMask != CLR_NONE ? Add(&bmp, crMask) : Add(&bmp, (CBitmap*)nullptr);
  if (r < 0) {
    DeleteImageList();
    return FALSE;
  }
  return TRUE;
}

BOOL CImageList::Create(CImageList* pImageList) {
  if (m_hImageList || !pImageList) return FALSE;
  return Attach(ImageList_Duplicate(pImageList->m_hImageList));
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
  return ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle) {
  return ImageList_DrawEx(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy, clrBk, clrFg, nStyle);
}
