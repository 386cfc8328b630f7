/*
 * Builds and draws two looks of a button bitmap. The transparent look is an image whose
 * transparent pixels are black, plus a one-bit mask set on them. The disabled look is a one-bit
 * mask of the pure white pixels, drawn embossed in system colours. Each look has a Build step that
 * makes the intermediate bitmaps and a Blit step that draws them; the Once helpers run both and
 * delete the result, while the cache keeps the results in its members. Prepare loads the source
 * and records the key, and the Draw calls build any missing image at their first use.
 */
#include "controls/CButtonBitmapCache.h"
#include "module/CScopedSelect.h"
#include "module/OrnPalette.h"

namespace {

// PSDPxax: the brush where the mask is 0, the destination where it is 1.
const DWORD kRopBrushWhereZero = 0x00B8074A;

// A memory DC for one scope.
struct MemoryDC {
  HDC h;
  // h is null when creation fails; every user checks it before selecting anything into it.
  explicit MemoryDC(HDC hdcLike) : h(::CreateCompatibleDC(hdcLike)) {}
  ~MemoryDC() {
    if (h) ::DeleteDC(h);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
};

// A palette selected into a DC for one scope.
struct ScopedPalette {
  HDC h;
  HPALETTE old;
  // old stays null when no palette is given or the selection fails, so then nothing is realised
  // and nothing is restored.
  ScopedPalette(HDC hdc, HPALETTE pal, bool bRealize) : h(hdc), old(pal ? ::SelectPalette(hdc, pal, FALSE) : nullptr) {
    if (old && bRealize) ::RealizePalette(hdc);
  }
  ~ScopedPalette() {
    if (old) ::SelectPalette(h, old, FALSE);
  }
  ScopedPalette(const ScopedPalette&) = delete;
  ScopedPalette& operator=(const ScopedPalette&) = delete;
};

// The text and background colours a monochrome source is mapped with, for one scope.
struct MaskColours {
  HDC h;
  COLORREF oldBk, oldText;
  // When a one-bit source is blitted to a colour DC, its 0 bits take the text colour and its 1
  // bits the background colour, so set mask bits arrive as kMaskSet and clear ones as kMaskClear.
  explicit MaskColours(HDC hdc)
      : h(hdc), oldBk(::SetBkColor(hdc, ornpal::button::kMaskSet)), oldText(::SetTextColor(hdc, ornpal::button::kMaskClear)) {}
  ~MaskColours() {
    ::SetBkColor(h, oldBk);
    ::SetTextColor(h, oldText);
  }
  MaskColours(const MaskColours&) = delete;
  MaskColours& operator=(const MaskColours&) = delete;
};

// A one-bit, bottom-up DIB with black for 0 and white for 1.
HBITMAP CreateMonoDib(HDC hdc, int cx, int cy) {
  struct {
    BITMAPINFOHEADER hdr;
    RGBQUAD colors[2];
  } bmi{};
  bmi.hdr.biSize = sizeof(BITMAPINFOHEADER);
  bmi.hdr.biWidth = cx;
  bmi.hdr.biHeight = cy;
  bmi.hdr.biPlanes = 1;
  bmi.hdr.biBitCount = 1;
  bmi.hdr.biCompression = BI_RGB;
  // colors[0] stays zeroed by bmi{}, so 0 bits are black; the positive height makes the DIB
  // bottom-up.
  bmi.colors[1].rgbBlue = bmi.colors[1].rgbGreen = bmi.colors[1].rgbRed = 0xFF;
  void* bits = nullptr;
  return ::CreateDIBSection(hdc, reinterpret_cast<BITMAPINFO*>(&bmi), DIB_RGB_COLORS, &bits, nullptr, 0);
}

void DeleteBitmap(HBITMAP& h) {
  // The handle is nulled so that a repeated call, or a later test of the member, sees it gone.
  if (h) ::DeleteObject(h);
  h = nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The drawing steps

bool CButtonBitmapCache::BuildTransparent(HDC hdcDest, HBITMAP hSource, int xSrc, int ySrc, int cx, int cy,
                                          COLORREF rgbTransparent, HPALETTE hPal, HBITMAP& hbmImage,
                                          HBITMAP& hbmMask) {
  // Both outputs are null on every failure path, so a caller may delete them unconditionally.
  hbmImage = hbmMask = nullptr;
  MemoryDC image(hdcDest), mask(hdcDest), source(hdcDest);
  if (!image.h || !mask.h || !source.h) return false;
  hbmImage = ::CreateCompatibleBitmap(hdcDest, cx, cy);
  hbmMask = ::CreateBitmap(cx, cy, 1, 1, nullptr);
  if (!hbmImage || !hbmMask) {
    DeleteBitmap(hbmImage);
    DeleteBitmap(hbmMask);
    return false;
  }
  // The selections are declared after the DCs, so they are undone before the DCs are deleted and
  // the returned bitmaps end up selected nowhere.
  CScopedSelect selImage(image.h, hbmImage);
  // The palette goes into the image DC only on a palette device, and it is not realised there.
  ScopedPalette palette(image.h, (hPal && (::GetDeviceCaps(hdcDest, RASTERCAPS) & RC_PALETTE)) ? hPal : nullptr, false);
  CScopedSelect selSource(source.h, hSource);
  ::BitBlt(image.h, 0, 0, cx, cy, source.h, xSrc, ySrc, SRCCOPY);
  // The mask: set where the image has the transparent colour.
  CScopedSelect selMask(mask.h, hbmMask);
  ::SetBkColor(image.h, rgbTransparent);
  ::BitBlt(mask.h, 0, 0, cx, cy, image.h, 0, 0, SRCCOPY);
  // Transparent pixels of the image go black, so that it can be or-ed in.
  ::SetBkColor(image.h, ornpal::button::kMaskClear);
  ::SetTextColor(image.h, ornpal::button::kMaskSet);
  ::BitBlt(image.h, 0, 0, cx, cy, mask.h, 0, 0, SRCAND);
  // The mask came from a colour-to-mono blit, where pixels equal to the source DC's background
  // colour become 1 and the rest 0; the SRCAND maps it back with 1 bits as the background colour
  // kMaskClear and 0 bits as the text colour kMaskSet.
  return true;
}

void CButtonBitmapCache::BlitTransparent(HDC hdcDest, int x, int y, int cx, int cy, HBITMAP hbmImage,
                                         HBITMAP hbmMask) {
  MemoryDC mem(hdcDest);
  if (!mem.h) return;
  // These colours map the mask for the SRCAND: transparent pixels, set in the mask, become
  // kMaskSet and keep the destination, and the others become kMaskClear.
  MaskColours colours(hdcDest);
  {
    // The opaque area of the destination goes black, then the image is or-ed in.
    CScopedSelect sel(mem.h, hbmMask);
    ::BitBlt(hdcDest, x, y, cx, cy, mem.h, 0, 0, SRCAND);
  }
  CScopedSelect sel(mem.h, hbmImage);
  ::BitBlt(hdcDest, x, y, cx, cy, mem.h, 0, 0, SRCPAINT);
}

HBITMAP CButtonBitmapCache::BuildDisabled(HDC hdcDest, HBITMAP hSource, int xSrc, int ySrc, int cx, int cy) {
  MemoryDC color(hdcDest);
  if (!color.h) return nullptr;
  MemoryDC mono(color.h);
  if (!mono.h) return nullptr;
  HBITMAP hbmMono = CreateMonoDib(color.h, cx, cy);
  if (!hbmMono) return nullptr;
  CScopedSelect selMono(mono.h, hbmMono);
  CScopedSelect selColor(color.h, hSource);
  // Pure white becomes 1, every other colour 0.
  ::SetBkColor(color.h, ornpal::button::kMaskSet);
  ::BitBlt(mono.h, 0, 0, cx, cy, color.h, xSrc, ySrc, SRCCOPY);
  // Pixels equal to the background colour kMaskSet became 1 in the mono blit. The selections end
  // before the DCs are deleted, and the caller owns the returned DIB.
  return hbmMono;
}

void CButtonBitmapCache::BlitDisabled(HDC hdcDest, int x, int y, int cx, int cy, HBITMAP hbmMono) {
  MemoryDC mem(hdcDest);
  if (!mem.h) return;
  CScopedSelect selMask(mem.h, hbmMono);
  // The face covers only cx by cy, while the highlight pass below reaches one pixel further right
  // and down.
  RECT rc = {x, y, x + cx, y + cy};
  ::FillRect(hdcDest, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
  // The mask's bits reach the raster operation through these colours, so clear bits get the brush
  // and set bits keep the destination.
  MaskColours colours(hdcDest);
  {
    // The highlight goes first, one pixel down and right, so the shadow drawn over it at (x, y)
    // leaves it showing only along the lower and right edges.
    CScopedSelect brush(hdcDest, ::GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    ::BitBlt(hdcDest, x + 1, y + 1, cx, cy, mem.h, 0, 0, kRopBrushWhereZero);
  }
  CScopedSelect brush(hdcDest, ::GetSysColorBrush(COLOR_BTNSHADOW));
  ::BitBlt(hdcDest, x, y, cx, cy, mem.h, 0, 0, kRopBrushWhereZero);
}

void CButtonBitmapCache::TransparentOnce(HDC hdcDest, int x, int y, int cx, int cy, HBITMAP hSource, int xSrc,
                                         int ySrc, COLORREF rgbTransparent, HPALETTE hPal) {
  const bool bPalette = hPal && (::GetDeviceCaps(hdcDest, RASTERCAPS) & RC_PALETTE);
  ScopedPalette palette(hdcDest, bPalette ? hPal : nullptr, true);
  HBITMAP hbmImage = nullptr, hbmMask = nullptr;
  if (BuildTransparent(hdcDest, hSource, xSrc, ySrc, cx, cy, rgbTransparent, hPal, hbmImage, hbmMask))
    BlitTransparent(hdcDest, x, y, cx, cy, hbmImage, hbmMask);
  DeleteBitmap(hbmImage);
  DeleteBitmap(hbmMask);
}

void CButtonBitmapCache::DisabledOnce(HDC hdcDest, int x, int y, int cx, int cy, HBITMAP hSource, int xSrc, int ySrc) {
  HBITMAP hbmMono = BuildDisabled(hdcDest, hSource, xSrc, ySrc, cx, cy);
  if (!hbmMono) return;
  BlitDisabled(hdcDest, x, y, cx, cy, hbmMono);
  ::DeleteObject(hbmMono);
}

// ---------------------------------------------------------------------------------------
// The cache

DWORD CButtonBitmapCache::FormatOf(HDC hdc) {
  BITMAP bm{};
  // For a memory DC the format is that of its selected bitmap; for any other DC, or when that
  // bitmap cannot be read, it is the device's. The low word holds bits per pixel and the high word
  // planes, so 32 bits on 1 plane gives MAKELONG(32, 1).
  HGDIOBJ hbm = ::GetCurrentObject(hdc, OBJ_BITMAP);
  if (::GetObjectType(hdc) == OBJ_MEMDC && hbm && ::GetObjectW(hbm, sizeof(bm), &bm))
    return MAKELONG(bm.bmBitsPixel, bm.bmPlanes);
  return MAKELONG(::GetDeviceCaps(hdc, BITSPIXEL), ::GetDeviceCaps(hdc, PLANES));
}

// Clearing the module and id makes the next Prepare load again, whatever it is asked for.
void CButtonBitmapCache::Release() {
  DeleteBitmap(m_hbmSource);
  DeleteBitmap(m_hbmImage);
  DeleteBitmap(m_hbmMask);
  DeleteBitmap(m_hbmDisabled);
  m_hModule = nullptr;
  m_nId = 0;
  m_dwFormat = 0;
  m_size = SIZE{0, 0};
}

bool CButtonBitmapCache::Prepare(HDC hdcDest, HINSTANCE hModule, int nId, COLORREF rgbTransparent) {
  const DWORD dwFormat = FormatOf(hdcDest);
  // For the same bitmap the source is kept, and on a changed colour or format only the derived
  // images are dropped; the Draw calls rebuild them at their next use.
  if (m_hbmSource && hModule == m_hModule && nId == m_nId) {
    if (rgbTransparent == m_rgbTransparent && dwFormat == m_dwFormat) return true;
    // Only the drawing images depend on these: they are made again from the loaded bitmap.
    DeleteBitmap(m_hbmImage);
    DeleteBitmap(m_hbmMask);
    DeleteBitmap(m_hbmDisabled);
  } else {
    // For another bitmap, or when there is none yet, everything is deleted, so a failed load
    // leaves the cache empty and the Draw calls draw nothing.
    Release();
    m_hbmSource = ::LoadBitmapW(hModule, MAKEINTRESOURCEW(nId));
    if (!m_hbmSource) return false;
    BITMAP bm{};
    ::GetObjectW(m_hbmSource, sizeof(bm), &bm);
    m_size = SIZE{bm.bmWidth, bm.bmHeight};
    m_hModule = hModule;
    m_nId = nId;
  }
  m_rgbTransparent = rgbTransparent;
  m_dwFormat = dwFormat;
  return true;
}

void CButtonBitmapCache::DrawTransparent(HDC hdcDest, int x, int y) {
  if (!m_hbmSource) return;
  // m_hbmImage stands for both images, since BuildTransparent makes or drops them together. On
  // failure both stay null and the next call tries again; no palette is used here.
  if (!m_hbmImage &&
      !BuildTransparent(hdcDest, m_hbmSource, 0, 0, m_size.cx, m_size.cy, m_rgbTransparent, nullptr, m_hbmImage, m_hbmMask))
    return;
  BlitTransparent(hdcDest, x, y, m_size.cx, m_size.cy, m_hbmImage, m_hbmMask);
}

void CButtonBitmapCache::DrawDisabled(HDC hdcDest, int x, int y) {
  if (!m_hbmSource) return;
  // The mask is built at the first call; if building fails, nothing is drawn and the next call
  // tries again.
  if (!m_hbmDisabled) m_hbmDisabled = BuildDisabled(hdcDest, m_hbmSource, 0, 0, m_size.cx, m_size.cy);
  if (m_hbmDisabled) BlitDisabled(hdcDest, x, y, m_size.cx, m_size.cy, m_hbmDisabled);
}
