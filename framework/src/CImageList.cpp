// Image lists: handle maps, creation from bitmap resources, drawing.
#include "fw/CImageList.h"
#include "fw/CDC.h"
#include "fw/ModuleState.h"
#include "fw/TempMaps.h"
#include <mutex>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {
struct PermanentImageListMap {
  std::mutex lock;
  std::unordered_map<HIMAGELIST, CImageList*> map;
};
PermanentImageListMap& Permanent() {
  // Never freed, so it stays usable however late in shutdown an image list is detached.
  static auto* s_map = new PermanentImageListMap;
  return *s_map;
}
CTempHandleMap<CImageList>& Temps() {
  static CTempHandleMap<CImageList> s_map;
  return s_map;
}

// Colour depth flag matching a bitmap, so that cutting it into images loses nothing.
UINT ColorFlagFor(int nBitsPixel) {
  switch (nBitsPixel) {
    case 4: return ILC_COLOR4;
    case 8: return ILC_COLOR8;
    case 16: return ILC_COLOR16;
    case 24: return ILC_COLOR24;
    case 32: return ILC_COLOR32;
    // Depths not listed, such as 1 bit per pixel, use a device-dependent bitmap.
    default: return ILC_COLORDDB;
  }
}
}  // namespace

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList) {
  if (!hImageList) return nullptr;
  auto& p = Permanent();
  std::lock_guard<std::mutex> g(p.lock);
  auto it = p.map.find(hImageList);
  return it == p.map.end() ? nullptr : it->second;
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList) {
  if (!hImageList) return nullptr;
  if (CImageList* p = FromHandlePermanent(hImageList)) return p;
  return Temps().Get((HANDLE)hImageList, [](HANDLE h) {
    CImageList* p = new CImageList;
    p->m_hImageList = (HIMAGELIST)h;
    return p;
  });
}

void PASCAL CImageList::DeleteTempMap() { CTempHandleMap<CImageList>::Clean(0); }

BOOL CImageList::Attach(HIMAGELIST hImageList) {
  if (!hImageList || m_hImageList) return FALSE;
  m_hImageList = hImageList;
  auto& p = Permanent();
  std::lock_guard<std::mutex> g(p.lock);
  // A later Attach of the same handle replaces the entry; Detach removes it only for the object it
  // names.
  p.map[hImageList] = this;
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST h = m_hImageList;
  if (h) {
    auto& p = Permanent();
    std::lock_guard<std::mutex> g(p.lock);
    auto it = p.map.find(h);
    if (it != p.map.end() && it->second == this) p.map.erase(it);
  }
  m_hImageList = nullptr;
  return h;
}

BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  // The handle is detached first and then destroyed; the result is that of ImageList_Destroy.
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
  // cx is checked only after loading, and on this path bmp's destructor frees the loaded bitmap.
  if (cx <= 0) return FALSE;
  UINT flags = ColorFlagFor(bm.bmBitsPixel) | (crMask != CLR_NONE ? ILC_MASK : 0);
  // Images are cx wide and as tall as the bitmap. The initial capacity is the number of whole
  // images across it: a 160-pixel strip with cx 16 gives 10. A mask is added only when crMask is a
  // real colour.
  if (!Create(cx, bm.bmHeight, flags, bm.bmWidth / cx, nGrow)) return FALSE;
  int r = crMask != CLR_NONE ? Add(&bmp, crMask) : Add(&bmp, (CBitmap*)nullptr);
  if (r < 0) {
    // A failed Add destroys the new list, so the object is left empty rather than half built.
    DeleteImageList();
    return FALSE;
  }
  return TRUE;
}

BOOL CImageList::Create(CImageList* pImageList) {
  if (m_hImageList || !pImageList) return FALSE;
  // Attach fails when the duplicate is null, leaving this object empty.
  return Attach(ImageList_Duplicate(pImageList->m_hImageList));
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
  return ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle) {
  return ImageList_DrawEx(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy, clrBk, clrFg, nStyle);
}
