// Device contexts: handle maps, selection, attribute setters that keep the output and
// attribute DCs in step, and the window DCs.
#include "fw/CDC.h"
#include "fw/CWnd.h"
#include "fw/TempMaps.h"
#include <cstdlib>
#include <mutex>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

// ---------------------------------------------------------------------------------------
// Handle maps

namespace {
struct PermanentDCMap {
  // Maps each DC handle to the CDC that Attach last bound it to.
  std::mutex lock;  // memory DCs may be made on worker threads
  std::unordered_map<HDC, CDC*> map;
};
PermanentDCMap& Permanent() {
  // The map is allocated once and never freed, so destructors that run at program exit still find
  // a live map.
  static auto* s_map = new PermanentDCMap;
  return *s_map;
}
CTempHandleMap<CDC>& Temps() {
  static CTempHandleMap<CDC> s_map;
  return s_map;
}
}  // namespace

// A null handle returns null without taking the lock.
CDC* PASCAL CDC::FromHandlePermanent(HDC hDC) {
  if (!hDC) return nullptr;
  auto& p = Permanent();
  std::lock_guard<std::mutex> g(p.lock);
  auto it = p.map.find(hDC);
  return it == p.map.end() ? nullptr : it->second;
}

// The permanent map wins. Otherwise the lambda is the factory Temps().Get uses; it wraps h as both
// the output DC and the attribute DC.
CDC* PASCAL CDC::FromHandle(HDC hDC) {
  if (!hDC) return nullptr;
  if (CDC* p = FromHandlePermanent(hDC)) return p;
  return Temps().Get(hDC, [](HANDLE h) {
    CDC* p = new CDC;
    p->m_hDC = p->m_hAttribDC = (HDC)h;
    return p;
  });
}

void PASCAL CDC::DeleteTempMap() { CTempHandleMap<CDC>::Clean(0); }

BOOL CDC::Attach(HDC hDC) {
  // Refuses a null handle and any object that already holds a DC. The null case is how a failed
  // Create or BeginPaint turns into FALSE.
  if (!hDC || m_hDC) return FALSE;
  m_hDC = m_hAttribDC = hDC;
  // A class DC can be handed out to two scoped objects at once; the latest is found.
  auto& p = Permanent();
  std::lock_guard<std::mutex> g(p.lock);
  p.map[hDC] = this;
  return TRUE;
}

// The map entry is removed only if it still points to this object, so detaching an older wrapper
// of a shared class DC leaves the newer one findable. Both handles are cleared, and the old output
// handle is returned even when it is null.
HDC CDC::Detach() {
  HDC h = m_hDC;
  if (h) {
    auto& p = Permanent();
    std::lock_guard<std::mutex> g(p.lock);
    auto it = p.map.find(h);
    if (it != p.map.end() && it->second == this) p.map.erase(it);
  }
  m_hDC = m_hAttribDC = nullptr;
  return h;
}

// Returns FALSE when nothing is attached. Detach runs first, so the map entry is gone before the
// handle is deleted.
BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  return ::DeleteDC(Detach());
}

CDC::~CDC() {
  // The window DC classes Detach in their own destructors, which run before this one, so this
  // deletes only DCs the object created itself.
  if (m_hDC) ::DeleteDC(Detach());
}

CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
  if (m_hDC) return FALSE;
  // If the platform call fails, Attach receives null and the result is FALSE.
  HDC h = ::CreateCompatibleDC(pDC->GetSafeHdc());
  return Attach(h);
}

BOOL CDC::CreateDC(LPCWSTR lpszDriverName, LPCWSTR lpszDeviceName, LPCWSTR lpszOutput, const void* lpInitData) {
  if (m_hDC) return FALSE;
  return Attach(::CreateDCW(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODEW*)lpInitData));
}

BOOL CDC::CreateIC(LPCWSTR lpszDriverName, LPCWSTR lpszDeviceName, LPCWSTR lpszOutput, const void* lpInitData) {
  if (m_hDC) return FALSE;
  return Attach(::CreateICW(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODEW*)lpInitData));
}

// ---------------------------------------------------------------------------------------
// State

int CDC::SaveDC() {
  // When the two handles differ, both stacks are saved. For example, an attribute level of 3 and
  // an output level of 1 return -1, since no single number restores both. With only an output DC,
  // its level is returned; when the handles are the same, the DC is saved once.
  int n = 0;
  if (m_hAttribDC) n = ::SaveDC(m_hAttribDC);
  if (m_hDC && m_hDC != m_hAttribDC) {
    int nOut = ::SaveDC(m_hDC);
    if (!m_hAttribDC) n = nOut;
    else if (nOut) n = -1;  // two separate stacks: only "the latest" can be restored
  }
  return n;
}

BOOL CDC::RestoreDC(int nSavedDC) {
  BOOL ok = TRUE;
  // With two DCs, the output DC goes back one level with -1, and the attribute DC goes to
  // nSavedDC. The attribute call comes before "&& ok", so it runs even if the output restore
  // failed.
  if (m_hDC && m_hDC != m_hAttribDC) ok = ::RestoreDC(m_hDC, m_hAttribDC ? -1 : nSavedDC);
  if (m_hAttribDC) ok = ::RestoreDC(m_hAttribDC, nSavedDC) && ok;
  return ok;
}

// ---------------------------------------------------------------------------------------
// Selection

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
  // The output DC is selected first and the attribute DC last, so the caller gets the attribute
  // DC's previous object. When both handles are the same, the object is selected once.
  HGDIOBJ hOld = nullptr;
  if (m_hDC && m_hDC != m_hAttribDC) hOld = ::SelectObject(m_hDC, hObject);
  if (m_hAttribDC) hOld = ::SelectObject(m_hAttribDC, hObject);
  return hOld;
}

// Wraps the object that was selected before through that type's FromHandle.
CPen* CDC::SelectObject(CPen* pPen) { return CPen::FromHandle((HPEN)SelectObject(pPen->GetSafeHandle())); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return CBrush::FromHandle((HBRUSH)SelectObject(pBrush->GetSafeHandle())); }
CFont* CDC::SelectObject(CFont* pFont) { return CFont::FromHandle((HFONT)SelectObject(pFont->GetSafeHandle())); }
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
  return CBitmap::FromHandle((HBITMAP)SelectObject(pBitmap->GetSafeHandle()));
}
int CDC::SelectObject(CRgn* pRgn) {
  // Selects into the output DC only; the region type comes back through the HGDIOBJ return.
  return (int)(INT_PTR)::SelectObject(m_hDC, pRgn->GetSafeHandle());
}
CGdiObject* CDC::SelectObject(CGdiObject* pObject) { return CGdiObject::FromHandle(SelectObject(pObject->GetSafeHandle())); }
CGdiObject* CDC::SelectStockObject(int nIndex) { return CGdiObject::FromHandle(SelectObject(::GetStockObject(nIndex))); }

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
  // Palettes go to the output DC only.
  return CPalette::FromHandle(::SelectPalette(m_hDC, (HPALETTE)pPalette->GetSafeHandle(), bForceBackground));
}

// The current objects are read from the output DC.
CPen* CDC::GetCurrentPen() const { return CPen::FromHandle((HPEN)::GetCurrentObject(m_hDC, OBJ_PEN)); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle((HBRUSH)::GetCurrentObject(m_hDC, OBJ_BRUSH)); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle((HFONT)::GetCurrentObject(m_hDC, OBJ_FONT)); }
CBitmap* CDC::GetCurrentBitmap() const { return CBitmap::FromHandle((HBITMAP)::GetCurrentObject(m_hDC, OBJ_BITMAP)); }
CPalette* CDC::GetCurrentPalette() const { return CPalette::FromHandle((HPALETTE)::GetCurrentObject(m_hDC, OBJ_PAL)); }

// ---------------------------------------------------------------------------------------
// Attribute setters: the output DC gets the value too, the attribute DC's old value is
// what the caller gets back.

COLORREF CDC::SetTextColor(COLORREF crColor) {
  // Stays CLR_INVALID when neither DC is attached. When both exist, the attribute DC's old colour
  // is what is returned.
  COLORREF old = CLR_INVALID;
  if (m_hDC && m_hDC != m_hAttribDC) old = ::SetTextColor(m_hDC, crColor);
  if (m_hAttribDC) old = ::SetTextColor(m_hAttribDC, crColor);
  return old;
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
  COLORREF old = CLR_INVALID;
  if (m_hDC && m_hDC != m_hAttribDC) old = ::SetBkColor(m_hDC, crColor);
  if (m_hAttribDC) old = ::SetBkColor(m_hAttribDC, crColor);
  return old;
}

// Needs a parameter named v in the enclosing function. The expansion returns the attribute DC's
// old value, or 0 when no DC is attached.
#define FW_SET_BOTH(call)                                         \
  int old = 0;                                                    \
  if (m_hDC && m_hDC != m_hAttribDC) old = (int)::call(m_hDC, v); \
  if (m_hAttribDC) old = (int)::call(m_hAttribDC, v);             \
  return old

int CDC::SetBkMode(int v) { FW_SET_BOTH(SetBkMode); }
int CDC::SetROP2(int v) { FW_SET_BOTH(SetROP2); }
int CDC::SetStretchBltMode(int v) { FW_SET_BOTH(SetStretchBltMode); }
int CDC::SetPolyFillMode(int v) { FW_SET_BOTH(SetPolyFillMode); }
int CDC::SetTextCharacterExtra(int v) { FW_SET_BOTH(SetTextCharacterExtra); }
int CDC::SetMapMode(int v) { FW_SET_BOTH(SetMapMode); }
// Written out because SetTextAlign returns UINT, not int.
UINT CDC::SetTextAlign(UINT v) {
  UINT old = 0;
  if (m_hDC && m_hDC != m_hAttribDC) old = ::SetTextAlign(m_hDC, v);
  if (m_hAttribDC) old = ::SetTextAlign(m_hAttribDC, v);
  return old;
}
#undef FW_SET_BOTH

// The brush origin is read from and set on the output DC only.
CPoint CDC::GetBrushOrg() const {
  POINT pt{};
  ::GetBrushOrgEx(m_hDC, &pt);
  return pt;
}

CPoint CDC::SetBrushOrg(int x, int y) {
  POINT pt{};
  ::SetBrushOrgEx(m_hDC, x, y, &pt);
  return pt;
}

// ---------------------------------------------------------------------------------------
// Coordinates

CPoint CDC::GetWindowOrg() const {
  // The getters read the attribute DC, which every setter updates last.
  POINT pt{};
  ::GetWindowOrgEx(m_hAttribDC, &pt);
  return pt;
}

CPoint CDC::SetWindowOrg(int x, int y) {
  POINT pt{};
  // pt ends up holding the attribute DC's previous origin, overwriting the output DC's value.
  if (m_hDC && m_hDC != m_hAttribDC) ::SetWindowOrgEx(m_hDC, x, y, &pt);
  if (m_hAttribDC) ::SetWindowOrgEx(m_hAttribDC, x, y, &pt);
  return pt;
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) {
  POINT pt{};
  if (m_hDC && m_hDC != m_hAttribDC) ::OffsetWindowOrgEx(m_hDC, nWidth, nHeight, &pt);
  if (m_hAttribDC) ::OffsetWindowOrgEx(m_hAttribDC, nWidth, nHeight, &pt);
  return pt;
}

CPoint CDC::GetViewportOrg() const {
  POINT pt{};
  ::GetViewportOrgEx(m_hAttribDC, &pt);
  return pt;
}

CPoint CDC::SetViewportOrg(int x, int y) {
  POINT pt{};
  if (m_hDC && m_hDC != m_hAttribDC) ::SetViewportOrgEx(m_hDC, x, y, &pt);
  if (m_hAttribDC) ::SetViewportOrgEx(m_hAttribDC, x, y, &pt);
  return pt;
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
  POINT pt{};
  if (m_hDC && m_hDC != m_hAttribDC) ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &pt);
  if (m_hAttribDC) ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &pt);
  return pt;
}

CSize CDC::GetWindowExt() const {
  SIZE sz{};
  ::GetWindowExtEx(m_hAttribDC, &sz);
  return sz;
}

CSize CDC::SetWindowExt(int cx, int cy) {
  SIZE sz{};
  if (m_hDC && m_hDC != m_hAttribDC) ::SetWindowExtEx(m_hDC, cx, cy, &sz);
  if (m_hAttribDC) ::SetWindowExtEx(m_hAttribDC, cx, cy, &sz);
  return sz;
}

CSize CDC::GetViewportExt() const {
  SIZE sz{};
  ::GetViewportExtEx(m_hAttribDC, &sz);
  return sz;
}

CSize CDC::SetViewportExt(int cx, int cy) {
  SIZE sz{};
  if (m_hDC && m_hDC != m_hAttribDC) ::SetViewportExtEx(m_hDC, cx, cy, &sz);
  if (m_hAttribDC) ::SetViewportExtEx(m_hAttribDC, cx, cy, &sz);
  return sz;
}

// Scales a size by |viewport extent| / |window extent|, dropping the signs, so a flipped axis does
// not negate it. An axis with a zero extent is left alone. For example, a window extent of 1000, a
// viewport extent of -96 and cx 500 give MulDiv(500, 96, 1000) = 48.
void CDC::LPtoDP(LPSIZE lpSize) const {
  CSize win = GetWindowExt(), vp = GetViewportExt();
  if (win.cx) lpSize->cx = ::MulDiv(lpSize->cx, std::abs(vp.cx), std::abs(win.cx));
  if (win.cy) lpSize->cy = ::MulDiv(lpSize->cy, std::abs(vp.cy), std::abs(win.cy));
}

// The inverse scale; an axis with a zero viewport extent is left unchanged.
void CDC::DPtoLP(LPSIZE lpSize) const {
  CSize win = GetWindowExt(), vp = GetViewportExt();
  if (vp.cx) lpSize->cx = ::MulDiv(lpSize->cx, std::abs(win.cx), std::abs(vp.cx));
  if (vp.cy) lpSize->cy = ::MulDiv(lpSize->cy, std::abs(win.cy), std::abs(vp.cy));
}

// ---------------------------------------------------------------------------------------
// Clipping

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
  // The result is the attribute DC's region type, or ERROR when no DC is attached.
  int r = ERROR;
  if (m_hDC && m_hDC != m_hAttribDC) r = ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
  if (m_hAttribDC) r = ::IntersectClipRect(m_hAttribDC, x1, y1, x2, y2);
  return r;
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
  int r = ERROR;
  if (m_hDC && m_hDC != m_hAttribDC) r = ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
  if (m_hAttribDC) r = ::ExcludeClipRect(m_hAttribDC, x1, y1, x2, y2);
  return r;
}

int CDC::OffsetClipRgn(int x, int y) {
  int r = ERROR;
  if (m_hDC && m_hDC != m_hAttribDC) r = ::OffsetClipRgn(m_hDC, x, y);
  if (m_hAttribDC) r = ::OffsetClipRgn(m_hAttribDC, x, y);
  return r;
}

int CDC::SelectClipRgn(CRgn* pRgn) {
  // A null region handle passed to SelectClipRgn removes the clip region.
  HRGN h = (HRGN)pRgn->GetSafeHandle();
  int r = ERROR;
  if (m_hDC && m_hDC != m_hAttribDC) r = ::SelectClipRgn(m_hDC, h);
  if (m_hAttribDC) r = ::SelectClipRgn(m_hAttribDC, h);
  return r;
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode) {
  HRGN h = (HRGN)pRgn->GetSafeHandle();
  int r = ERROR;
  if (m_hDC && m_hDC != m_hAttribDC) r = ::ExtSelectClipRgn(m_hDC, h, nMode);
  if (m_hAttribDC) r = ::ExtSelectClipRgn(m_hAttribDC, h, nMode);
  return r;
}

// ---------------------------------------------------------------------------------------
// Drawing

CPoint CDC::GetCurrentPosition() const {
  // The position is read from the attribute DC, which MoveTo and LineTo keep current.
  POINT pt{};
  ::GetCurrentPositionEx(m_hAttribDC, &pt);
  return pt;
}

CPoint CDC::MoveTo(int x, int y) {
  POINT pt{};
  if (m_hDC && m_hDC != m_hAttribDC) ::MoveToEx(m_hDC, x, y, &pt);
  if (m_hAttribDC) ::MoveToEx(m_hAttribDC, x, y, &pt);
  return pt;
}

BOOL CDC::LineTo(int x, int y) {
  // The attribute DC keeps the current position in step with the output DC.
  if (m_hAttribDC && m_hAttribDC != m_hDC) ::MoveToEx(m_hAttribDC, x, y, nullptr);
  // Only the output DC draws, and its result is what is returned.
  return ::LineTo(m_hDC, x, y);
}

// As documented for the framework, the fill colour stays the DC's background colour:
// callers that draw opaque text right after a fill rely on it.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor) {
  ::SetBkColor(m_hDC, crColor);
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor) {
  // For example, (10, 20, 5, 3) becomes {10, 20, 15, 23}.
  RECT rc = {x, y, x + cx, y + cy};
  FillSolidRect(&rc, crColor);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF crTopLeft, COLORREF crBottomRight) {
  // Converts the edges to width and height for the overload below.
  Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, crTopLeft,
             crBottomRight);
}

// For example, cx 4 and cy 3 give a top row of 3 pixels, a left column of 2, a right column of 3
// and a bottom row of 4, so the bottom-right colour owns both far corners. Each call leaves the
// DC's background colour set to the last colour used.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF crTopLeft, COLORREF crBottomRight) {
  FillSolidRect(x, y, cx - 1, 1, crTopLeft);                // top, without the top-right pixel
  FillSolidRect(x, y, 1, cy - 1, crTopLeft);                // left, without the bottom-left pixel
  FillSolidRect(x + cx - 1, y, 1, cy, crBottomRight);       // right
  FillSolidRect(x, y + cy - 1, cx, 1, crBottomRight);       // bottom
}

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush) {
  // DST_BITMAP is added to nFlags, so callers pass only state flags; the overloads below do the
  // same with their own type.
  return ::DrawStateW(m_hDC, hBrush, nullptr, (LPARAM)hBitmap, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush) {
  return DrawState(pt, size, (HBITMAP)pBitmap->GetSafeHandle(), nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush) {
  return ::DrawStateW(m_hDC, hBrush, nullptr, (LPARAM)hIcon, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_ICON);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush) {
  return DrawState(pt, size, hIcon, nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCWSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    HBRUSH hBrush) {
  return ::DrawStateW(m_hDC, hBrush, nullptr, (LPARAM)lpszText, (WPARAM)nTextLen, pt.x, pt.y, size.cx, size.cy,
                      nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCWSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    CBrush* pBrush) {
  return DrawState(pt, size, lpszText, nFlags, bPrefixText, nTextLen, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, HBRUSH hBrush) {
  // lData goes unchanged to lpDrawProc, which does the drawing.
  return ::DrawStateW(m_hDC, hBrush, lpDrawProc, lData, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_COMPLEX);
}

BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush* pBrush) {
  return DrawState(pt, size, lpDrawProc, lData, nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

// ---------------------------------------------------------------------------------------
// Text

CSize CDC::TabbedTextOut(int x, int y, LPCWSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions,
                         int nTabOrigin) {
  LONG r = ::TabbedTextOutW(m_hDC, x, y, lpszString, nCount, nTabPositions, lpnTabStopPositions, nTabOrigin);
  // The width is packed in the low word and the height in the high word; for example, 0x00100050
  // becomes 80 by 16.
  return CSize(LOWORD(r), HIWORD(r));
}

int CDC::DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams) {
  // A copy, because the platform call takes a writable buffer.
  CString copy(str);
  // DT_MODIFYSTRING is cleared, so the call never writes back into the copy.
  return ::DrawTextExW(m_hDC, copy.GetBuffer(), copy.GetLength(), lpRect, nFormat & ~DT_MODIFYSTRING, lpDTParams);
}

CSize CDC::GetTextExtent(LPCWSTR lpszString, int nCount) const {
  SIZE sz{};
  ::GetTextExtentPoint32W(m_hAttribDC, lpszString, nCount, &sz);
  return sz;
}

CSize CDC::GetOutputTextExtent(LPCWSTR lpszString, int nCount) const {
  SIZE sz{};
  ::GetTextExtentPoint32W(m_hDC, lpszString, nCount, &sz);
  return sz;
}

CSize CDC::GetTabbedTextExtent(LPCWSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const {
  DWORD r = ::GetTabbedTextExtentW(m_hAttribDC, lpszString, nCount, nTabPositions, lpnTabStopPositions);
  return CSize(LOWORD(r), HIWORD(r));
}

int CDC::GetTextFace(CString& rString) const {
  // A first call with no buffer reports the length needed. A length of zero or less empties the
  // string and returns 0. Otherwise the second call fills the buffer, and ReleaseBuffer trims the
  // string at the terminator.
  int n = ::GetTextFaceW(m_hAttribDC, 0, nullptr);
  if (n <= 0) {
    rString.Empty();
    return 0;
  }
  int r = ::GetTextFaceW(m_hAttribDC, n, rString.GetBuffer(n));
  rString.ReleaseBuffer();
  return r;
}

// ---------------------------------------------------------------------------------------
// Window DCs

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps{}, m_hWnd(pWnd->GetSafeHwnd()) {
  // BeginPaint fills m_ps. If it returns null, Attach leaves m_hDC null, so the base destructor
  // run during the throw deletes nothing.
  if (!Attach(::BeginPaint(m_hWnd, &m_ps))) AfxThrowResourceException();
}

// EndPaint gets the same m_ps. Detach then clears the handles, so ~CDC does not delete a DC that
// belongs to BeginPaint.
CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) {
  // GetDC is paired with ReleaseDC in the destructor.
  if (!Attach(::GetDC(m_hWnd))) AfxThrowResourceException();
}

// Detach returns the handle, which is then released to the same window.
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) {
  // GetWindowDC covers the whole window, the non-client area included.
  if (!Attach(::GetWindowDC(m_hWnd))) AfxThrowResourceException();
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
