// CButtonBitmapCache (internal): one multi-mode button's bitmap, loaded once and kept with
// what its drawing needs, so that a paint is two or three blits instead of a resource load,
// three memory DCs and two new bitmaps. The pixels are those of the button's uncached
// helpers (TransparentBlt, DisabledBlt): the same intermediate images are built, once.
//
// It is keyed on everything that can change them: the module the resource search found,
// the bitmap id, the transparent colour and the destination's colour format. A change of
// any of them rebuilds it. The disabled look keeps a one-bit mask and applies the system
// colours when it draws, so a colour scheme change shows at once.
#pragma once
#include <windows.h>

class CButtonBitmapCache {
 public:
  CButtonBitmapCache() = default;
  ~CButtonBitmapCache() { Release(); }
  CButtonBitmapCache(const CButtonBitmapCache&) = delete;
  CButtonBitmapCache& operator=(const CButtonBitmapCache&) = delete;

  // Makes the cache hold bitmap nId of hModule for drawing on hdcDest with rgbTransparent
  // left out; false when the bitmap cannot be loaded (nothing is drawn then).
  bool Prepare(HDC hdcDest, HINSTANCE hModule, int nId, COLORREF rgbTransparent);
  SIZE Size() const { return m_size; }
  // The bitmap at (x, y) with its transparent colour left out.
  void DrawTransparent(HDC hdcDest, int x, int y);
  // The embossed monochrome look of the disabled bitmap at (x, y).
  void DrawDisabled(HDC hdcDest, int x, int y);
  // Deletes every GDI object held.
  void Release();

  // The steps both the cache and the button's uncached helpers take, so that the two draw
  // the same pixels. Building: from the (xSrc, ySrc, cx, cy) part of hSource, an image
  // compatible with hdcDest whose transparent pixels are black, and a one-bit mask set
  // where they are (hPal, when given on a palette device, is used for the image).
  static bool BuildTransparent(HDC hdcDest, HBITMAP hSource, int xSrc, int ySrc, int cx, int cy,
                               COLORREF rgbTransparent, HPALETTE hPal, HBITMAP& hbmImage, HBITMAP& hbmMask);
  // Drawing what BuildTransparent made: the destination shows through the transparent part.
  static void BlitTransparent(HDC hdcDest, int x, int y, int cx, int cy, HBITMAP hbmImage, HBITMAP hbmMask);
  // A one-bit mask of that part of hSource, set where it is pure white.
  static HBITMAP BuildDisabled(HDC hdcDest, HBITMAP hSource, int xSrc, int ySrc, int cx, int cy);
  // The embossed look from that mask: the face in COLOR_BTNFACE, the mask's clear bits in
  // COLOR_BTNHIGHLIGHT one pixel down and right and in COLOR_BTNSHADOW on top.
  static void BlitDisabled(HDC hdcDest, int x, int y, int cx, int cy, HBITMAP hbmMono);
  // Both steps at once, keeping nothing (the button's public helpers). With a palette on a
  // palette device, the palette is selected and realised in the destination for the copy.
  static void TransparentOnce(HDC hdcDest, int x, int y, int cx, int cy, HBITMAP hSource, int xSrc, int ySrc,
                              COLORREF rgbTransparent, HPALETTE hPal);
  static void DisabledOnce(HDC hdcDest, int x, int y, int cx, int cy, HBITMAP hSource, int xSrc, int ySrc);

 private:
  // The colour format of what a DC draws into: bits per pixel and planes of its bitmap.
  static DWORD FormatOf(HDC hdc);

  HINSTANCE m_hModule = nullptr;   // key: where the bitmap was found
  int m_nId = 0;                   // key: bitmap resource id
  COLORREF m_rgbTransparent = 0;   // key: colour left out
  DWORD m_dwFormat = 0;            // key: destination colour format
  SIZE m_size = {0, 0};            // the bitmap's size
  HBITMAP m_hbmSource = nullptr;   // the loaded bitmap
  HBITMAP m_hbmImage = nullptr;    // destination-compatible copy, transparent pixels black
  HBITMAP m_hbmMask = nullptr;     // one bit per pixel: set where the colour is transparent
  HBITMAP m_hbmDisabled = nullptr; // one-bit DIB: set where the bitmap is pure white
};
