// GDI object wrappers: handle maps, creation and the point-size font conversion.
#include "fw/CGdiObject.h"
#include "fw/CDC.h"
#include "fw/ModuleState.h"
#include "fw/TempMaps.h"
#include <cstdlib>
#include <mutex>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

// ---------------------------------------------------------------------------------------
// Handle maps

namespace {
// Owning objects by handle. GDI objects may be made on any thread (fonts for a worker's
// report, say), so this map is locked; the temporary maps belong to the UI thread.
struct PermanentGdiMap {
  std::mutex lock;
  std::unordered_map<HGDIOBJ, CGdiObject*> map;
};
PermanentGdiMap& Permanent() {
  // Allocated once and never freed, so the map stays usable however late in shutdown an object is
  // detached.
  static auto* s_map = new PermanentGdiMap;
  return *s_map;
}

// One temporary map per wrapper kind, so that CPen::FromHandle always gives a real CPen.
template <class T>
CTempHandleMap<T>& Temps() {
  // Each T gets its own function-local static map, built on first use.
  static CTempHandleMap<T> s_map;
  return s_map;
}

template <class T>
T* TempFor(HGDIOBJ h) {
  // The factory builds a T around the handle without Attach, so the temporary has no permanent
  // entry.
  return Temps<T>().Get(h, [](HANDLE hh) {
    T* p = new T;
    p->m_hObject = (HGDIOBJ)hh;
    return p;
  });
}

// The owning object for h when it is of kind T, else a temporary T.
template <class T>
T* KindFromHandle(HGDIOBJ h) {
  if (!h) return nullptr;
  CGdiObject* p = CGdiObject::FromHandlePermanent(h);
  // A permanent owner of another kind is not returned. For example, a handle attached to a plain
  // CGdiObject yields a temporary CPen from CPen::FromHandle, so the result's type matches T.
  if (p && p->IsKindOf(RUNTIME_CLASS(T))) return static_cast<T*>(p);
  return TempFor<T>(h);
}

template <class T>
void CleanTemps() {
  CTempHandleMap<T>::Clean(0);
}
}  // namespace

CGdiObject* PASCAL CGdiObject::FromHandlePermanent(HGDIOBJ hObject) {
  if (!hObject) return nullptr;
  auto& p = Permanent();
  // Lookups take the lock because Attach and Detach may run on other threads.
  std::lock_guard<std::mutex> g(p.lock);
  auto it = p.map.find(hObject);
  return it == p.map.end() ? nullptr : it->second;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
  if (!hObject) return nullptr;
  if (CGdiObject* p = FromHandlePermanent(hObject)) return p;
  // The temporary is made of the handle's own kind, so a caller may down-cast it.
  return Temps<CGdiObject>().Get(hObject, [](HANDLE h) -> CGdiObject* {
    CGdiObject* p;
    // Extended pens also map to CPen; object types not listed here get a plain CGdiObject.
    switch (::GetObjectType((HGDIOBJ)h)) {
      case OBJ_PEN:
      case OBJ_EXTPEN: p = new CPen; break;
      case OBJ_BRUSH: p = new CBrush; break;
      case OBJ_FONT: p = new CFont; break;
      case OBJ_BITMAP: p = new CBitmap; break;
      case OBJ_PAL: p = new CPalette; break;
      case OBJ_REGION: p = new CRgn; break;
      default: p = new CGdiObject; break;
    }
    p->m_hObject = (HGDIOBJ)h;
    return p;
  });
}

void PASCAL CGdiObject::DeleteTempMap() {
  // Clears the temporary map of every wrapper kind, including the base kind used by
  // CGdiObject::FromHandle.
  CleanTemps<CGdiObject>();
  CleanTemps<CPen>();
  CleanTemps<CBrush>();
  CleanTemps<CFont>();
  CleanTemps<CBitmap>();
  CleanTemps<CPalette>();
  CleanTemps<CRgn>();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  // Fails without change when the handle is null or this object already holds one; a held handle
  // must be detached or deleted first.
  if (!hObject || m_hObject) return FALSE;
  m_hObject = hObject;
  // Several owners of one handle (stock objects) may exist; the latest is the one found.
  auto& p = Permanent();
  std::lock_guard<std::mutex> g(p.lock);
  p.map[hObject] = this;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (h) {
    auto& p = Permanent();
    std::lock_guard<std::mutex> g(p.lock);
    auto it = p.map.find(h);
    // Only an entry that points to this object is removed, so detaching an earlier owner of a
    // shared handle leaves the latest owner findable.
    if (it != p.map.end() && it->second == this) p.map.erase(it);
  }
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detach runs first so the map never names a deleted handle; the result is that of the GDI call.
  return ::DeleteObject(Detach());
}

// Destroying the wrapper deletes any handle it still owns; calling Detach beforehand keeps the
// handle alive.
CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::AttachNew(HGDIOBJ hObject) {
  // A null handle means the GDI creation call failed, so every creator that goes through here
  // returns FALSE.
  if (!hObject) return FALSE;
  if (m_hObject) {
    // Overwriting would leak the owned handle; the caller must DeleteObject first.
    ::DeleteObject(hObject);
    return FALSE;
  }
  return Attach(hObject);
}

BOOL CGdiObject::CreateStockObject(int nIndex) {
  if (m_hObject) return FALSE;
  // Stock objects go through Attach rather than AttachNew, so a call on a full object returns
  // FALSE without deleting anything.
  return Attach(::GetStockObject(nIndex));
}

// ---------------------------------------------------------------------------------------
// Pens

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
  // The constructors throw AfxThrowResourceException instead of returning FALSE, so a constructed
  // pen holds a handle.
  if (!CreatePen(nPenStyle, nWidth, crColor)) AfxThrowResourceException();
}

CPen::CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount, const DWORD* lpStyle) {
  if (!CreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle)) AfxThrowResourceException();
}

CPen* PASCAL CPen::FromHandle(HPEN hPen) { return KindFromHandle<CPen>(hPen); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  return AttachNew(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount, const DWORD* lpStyle) {
  // The int arguments are cast to the DWORD parameters of ExtCreatePen.
  return AttachNew(::ExtCreatePen((DWORD)nPenStyle, (DWORD)nWidth, pLogBrush, (DWORD)nStyleCount, lpStyle));
}

BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen) { return AttachNew(::CreatePenIndirect(lpLogPen)); }

// ---------------------------------------------------------------------------------------
// Brushes

CBrush::CBrush(COLORREF crColor) {
  // As with the pens, a failed creation throws.
  if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}

CBrush::CBrush(int nIndex, COLORREF crColor) {
  if (!CreateHatchBrush(nIndex, crColor)) AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* pBitmap) {
  if (!CreatePatternBrush(pBitmap)) AfxThrowResourceException();
}

CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush) { return KindFromHandle<CBrush>(hBrush); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return AttachNew(::CreateSolidBrush(crColor)); }
BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) { return AttachNew(::CreateHatchBrush(nIndex, crColor)); }
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
  // pBitmap is dereferenced, so it must not be null.
  return AttachNew(::CreatePatternBrush((HBITMAP)pBitmap->GetSafeHandle()));
}
// The system colour brush is attached like any created brush, so this object becomes its owner.
BOOL CBrush::CreateSysColorBrush(int nIndex) { return AttachNew(::GetSysColorBrush(nIndex)); }
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) { return AttachNew(::CreateBrushIndirect(lpLogBrush)); }
BOOL CBrush::CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage) {
  return AttachNew(::CreateDIBPatternBrushPt(lpPackedDIB, nUsage));
}

// ---------------------------------------------------------------------------------------
// Fonts

CFont* PASCAL CFont::FromHandle(HFONT hFont) { return KindFromHandle<CFont>(hFont); }

BOOL CFont::CreateFontIndirect(const LOGFONTW* lpLogFont) { return AttachNew(::CreateFontIndirectW(lpLogFont)); }

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCWSTR lpszFacename) {
  return AttachNew(::CreateFontW(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                                 nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCWSTR lpszFaceName, CDC* pDC) {
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfHeight = nPointSize;
  // lstrcpynW copies at most LF_FACESIZE characters including the terminator, so longer names are
  // cut; a null face name leaves the field zeroed.
  if (lpszFaceName) ::lstrcpynW(lf.lfFaceName, lpszFaceName, LF_FACESIZE);
  return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTW* lpLogFont, CDC* pDC) {
  // The attribute DC of pDC, or the screen DC when none is given, supplies the vertical
  // resolution.
  HDC hDC = pDC ? pDC->m_hAttribDC : ::GetDC(nullptr);
  LOGFONTW lf = *lpLogFont;
  // Tenths of a point to device pixels (720 tenths per inch), then to the DC's logical
  // units; the difference to the converted origin removes any window/viewport offset.
  POINT pt = {0, ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), lf.lfHeight, 720)};
  POINT ptOrg = {0, 0};
  ::DPtoLP(hDC, &pt, 1);
  ::DPtoLP(hDC, &ptOrg, 1);
  // Example: 120 tenths (12 pt) on a 96-dpi screen in MM_TEXT gives MulDiv(96, 120, 720) = 16 and
  // lfHeight -16. The negative sign asks GDI to match the character height rather than the cell
  // height.
  lf.lfHeight = -std::abs(pt.y - ptOrg.y);
  // The screen DC is released only when it was taken here.
  if (!pDC) ::ReleaseDC(nullptr, hDC);
  return CreateFontIndirect(&lf);
}

// ---------------------------------------------------------------------------------------
// Bitmaps

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap) { return KindFromHandle<CBitmap>(hBitmap); }

BOOL CBitmap::LoadBitmap(LPCWSTR lpszResourceName) {
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
  // AfxFindResourceHandle chooses the module the bitmap is loaded from.
  return AttachNew(::LoadBitmapW(hInst, lpszResourceName));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEW(nIDResource)); }

// A null instance makes LoadBitmapW read the system's predefined bitmaps.
BOOL CBitmap::LoadOEMBitmap(UINT nIDBitmap) { return AttachNew(::LoadBitmapW(nullptr, MAKEINTRESOURCEW(nIDBitmap))); }

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
  return AttachNew(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap) { return AttachNew(::CreateBitmapIndirect(lpBitmap)); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
  // pDC is dereferenced and must not be null; the same holds for the discardable form.
  return AttachNew(::CreateCompatibleBitmap(pDC->GetSafeHdc(), nWidth, nHeight));
}

BOOL CBitmap::CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight) {
  return AttachNew(::CreateDiscardableBitmap(pDC->GetSafeHdc(), nWidth, nHeight));
}

CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight) {
  SIZE old{};
  ::SetBitmapDimensionEx((HBITMAP)m_hObject, nWidth, nHeight, &old);
  // Returns the previous dimension, or a zero size when the call fails.
  return old;
}

CSize CBitmap::GetBitmapDimension() const {
  SIZE sz{};
  ::GetBitmapDimensionEx((HBITMAP)m_hObject, &sz);
  return sz;
}

// ---------------------------------------------------------------------------------------
// Palettes

CPalette* PASCAL CPalette::FromHandle(HPALETTE hPalette) { return KindFromHandle<CPalette>(hPalette); }

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette) { return AttachNew(::CreatePalette(lpLogPalette)); }

BOOL CPalette::CreateHalftonePalette(CDC* pDC) { return AttachNew(::CreateHalftonePalette(pDC->GetSafeHdc())); }

int CPalette::GetEntryCount() const {
  WORD n = 0;
  // For a palette, GetObjectW writes its entry count into a WORD; failure gives 0.
  if (!::GetObjectW(m_hObject, sizeof(n), &n)) return 0;
  return n;
}

// ---------------------------------------------------------------------------------------
// Regions

CRgn* PASCAL CRgn::FromHandle(HRGN hRgn) { return KindFromHandle<CRgn>(hRgn); }

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) { return AttachNew(::CreateRectRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return AttachNew(::CreateRectRgnIndirect(lpRect)); }
BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) { return AttachNew(::CreateEllipticRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect) { return AttachNew(::CreateEllipticRgnIndirect(lpRect)); }
BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3) {
  return AttachNew(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}
BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode) {
  return AttachNew(::CreatePolygonRgn(lpPoints, nCount, nMode));
}
BOOL CRgn::CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount, int nPolyFillMode) {
  return AttachNew(::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode));
}
BOOL CRgn::CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData) {
  return AttachNew(::ExtCreateRegion(lpXForm, (DWORD)nCount, pRgnData));
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode) {
  // The destination must already hold a region, and both sources are dereferenced. The result is
  // the region type returned by CombineRgn, or ERROR.
  return ::CombineRgn((HRGN)m_hObject, (HRGN)pRgn1->GetSafeHandle(), (HRGN)pRgn2->GetSafeHandle(), nCombineMode);
}

int CRgn::CopyRgn(const CRgn* pRgnSrc) {
  // RGN_COPY ignores the second source, so null is passed.
  return ::CombineRgn((HRGN)m_hObject, (HRGN)pRgnSrc->GetSafeHandle(), nullptr, RGN_COPY);
}
