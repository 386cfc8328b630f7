// CMultiModeButton's painting: DrawItem and its steps, the transparent and disabled bitmap
// copies and the gradient face. Everything is built and deleted within one drawing; nothing
// is cached between drawings.
//
// Not done: nothing known.
#include "controls/CMultiModeButton.h"

namespace {
const COLORREF kHyperlinkText = RGB(0x00, 0x00, 0xE0);
const int kDropDownMargin = 6;   // caption room given up to a drop-down arrow
const int kSplitMargin = 12;     // caption room given up to a split region
const int kPushedSplitWidth = 14;  // width of the pushed-in arrow region of a split button

// Selects a GDI object for one scope and puts the previous one back.
class ScopedSelect {
 public:
  ScopedSelect(HDC hdc, HGDIOBJ obj) : m_hdc(hdc), m_old(obj ? ::SelectObject(hdc, obj) : nullptr) {}
  ~ScopedSelect() {
    if (m_old) ::SelectObject(m_hdc, m_old);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC m_hdc;
  HGDIOBJ m_old;
};
}  // namespace

bool CMultiModeButton::isPressedShift(const DRAWITEMSTRUCT* lpDIS) const {
  return (lpDIS->itemState & ODS_SELECTED) && m_type != typeCheckBox && m_type != typeRadio && !m_bFrameless &&
         !m_bHyperlink && !m_bMultiClicked;
}

void CMultiModeButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  if (!lpDIS) return;
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  if (!pDC) return;

  if (m_type == typeFrameless) {
    pDC->FillSolidRect(&lpDIS->rcItem, IsWindowEnabled() ? m_rgbBk : m_rgbDisabledBk);
  } else if (m_type == typeCheckBox || m_type == typeRadio) {
    pDC->FillSolidRect(&lpDIS->rcItem, m_rgbBk);
  } else {
    drawFrame(pDC, lpDIS);
  }

  int nBitmapRight = 0;
  drawBitmap(pDC, lpDIS, nBitmapRight);
  if (m_type == typeCheckBox || m_type == typeRadio) drawRadioCheckFrame(pDC, lpDIS, nBitmapRight);
  drawDropDown(pDC, lpDIS);
  int nCaptionRight = 0;
  drawCaption(pDC, lpDIS, nBitmapRight, nCaptionRight);
  drawFocus(pDC, lpDIS, nBitmapRight, nCaptionRight);
  drawDefaultBorder(pDC, lpDIS);
}

void CMultiModeButton::drawFrame(CDC* pDC, LPDRAWITEMSTRUCT lpDIS) {
  if (m_bFrameless || m_bHyperlink) return;
  if (m_bHot && !m_bChecked) {
    drawHotButtonFrame(lpDIS);
    return;
  }
  UINT state = DFCS_BUTTONPUSH;
  if (m_bChecked)
    state |= DFCS_CHECKED;
  else if ((lpDIS->itemState & ODS_SELECTED) && !m_bMulti)  // a split face is never pushed whole
    state |= DFCS_PUSHED;
  if (lpDIS->itemState & ODS_DISABLED) state |= DFCS_INACTIVE;
  CRect rc(lpDIS->rcItem);
  ::DrawFrameControl(lpDIS->hDC, &rc, DFC_BUTTON, state);

  CRect face(lpDIS->rcItem);
  face.DeflateRect((int)m_n3DLookOffset, (int)m_n3DLookOffset);
  COLORREF crFace;
  if (m_type == typeCheckPush && m_bChecked)
    crFace = m_rgbChecked;
  else
    crFace = IsWindowEnabled() ? m_rgbBk : m_rgbDisabledBk;
  pDC->FillSolidRect(&face, crFace);

  if (m_bGradient) {
    CRect grad(lpDIS->rcItem.left + 1, lpDIS->rcItem.top + 1, lpDIS->rcItem.right - 2, lpDIS->rcItem.bottom - 2);
    if (m_bTracking)
      drawGradientRect(pDC, grad, m_rgbTopGradientHot, m_rgbBottomGradientHot, TRUE);
    else
      drawGradientRect(pDC, grad, m_rgbTopGradient, m_rgbBottomGradient, TRUE);
  }
  if (m_bMulti && m_bMultiClicked) drawMultiDropDownRegion(pDC, lpDIS);
}

void CMultiModeButton::drawHotButtonFrame(LPDRAWITEMSTRUCT lpDIS) {
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  if (m_bGradient) {
    // The ordinary frame, reached by looking not-hot for one call.
    m_bHot = false;
    drawFrame(pDC, lpDIS);
    m_bHot = true;
    return;
  }
  if (!m_bTracking) return;  // flat on the erased background
  CRect rc;
  GetClientRect(&rc);
  pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
  const COLORREF hi = ::GetSysColor(COLOR_BTNHIGHLIGHT), sh = ::GetSysColor(COLOR_BTNSHADOW);
  if (lpDIS->itemState & ODS_SELECTED)
    pDC->Draw3dRect(&rc, sh, hi);
  else
    pDC->Draw3dRect(&rc, hi, sh);
  if (m_bMulti && m_bMultiClicked) drawMultiDropDownRegion(pDC, lpDIS);
}

void CMultiModeButton::drawBitmap(CDC*, LPDRAWITEMSTRUCT lpDIS, int& nBitmapRight) {
  nBitmapRight = 0;
  if (m_nBitmapId == 0) return;
  LPCWSTR name = MAKEINTRESOURCEW(m_nBitmapId);
  HBITMAP hbm = ::LoadBitmapW(AfxFindResourceHandle(name, RT_BITMAP), name);
  if (!hbm) return;
  BITMAP bm{};
  ::GetObjectW(hbm, sizeof(bm), &bm);
  CRect rc;
  GetClientRect(&rc);
  int x;
  if (m_bShowText || m_type == typeCheckBox || m_type == typeRadio)
    x = rc.left + (int)m_nOffsetX;
  else
    x = (rc.right - bm.bmWidth) / 2;
  int y = (rc.bottom - bm.bmHeight) / 2;
  if (isPressedShift(lpDIS)) {
    ++x;
    ++y;
  }
  if (lpDIS->itemState & ODS_DISABLED)
    DisabledBlt(lpDIS->hDC, x, y, bm.bmWidth, bm.bmHeight, hbm, 0, 0);
  else
    TransparentBlt(lpDIS->hDC, x, y, bm.bmWidth, bm.bmHeight, hbm, 0, 0, m_rgbTransparent, nullptr);
  nBitmapRight = x + bm.bmWidth;
  ::DeleteObject(hbm);
}

void CMultiModeButton::drawRadioCheckFrame(CDC*, LPDRAWITEMSTRUCT lpDIS, int& nBitmapRight) {
  const int s = ::GetSystemMetrics(SM_CXMENUCHECK);
  const int left = nBitmapRight > 0 ? nBitmapRight + 5 : 0;
  const RECT& ri = lpDIS->rcItem;
  const int top = ri.top + ((ri.bottom - ri.top) - s) / 2;
  CRect glyph(left, top, left + s, top + s);
  nBitmapRight = left + s;
  UINT state = (m_type == typeRadio) ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
  if (m_bChecked) state |= DFCS_CHECKED;
  if (lpDIS->itemState & ODS_SELECTED) state |= DFCS_PUSHED;
  if (lpDIS->itemState & ODS_DISABLED) state |= DFCS_INACTIVE;
  ::DrawFrameControl(lpDIS->hDC, &glyph, DFC_BUTTON, state);
}

void CMultiModeButton::drawDropDown(CDC*, LPDRAWITEMSTRUCT lpDIS) {
  if (!m_bDropDown && !m_bMulti) return;
  CRect rc;
  GetClientRect(&rc);
  COLORREF crPen;
  if (m_bHyperlink)
    crPen = ::GetSysColor(COLOR_HOTLIGHT);
  else
    crPen = ::GetSysColor((lpDIS->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
  const int shift = ((lpDIS->itemState & ODS_SELECTED) || m_bMultiClicked) ? 1 : 0;
  HPEN pen = ::CreatePen(PS_INSIDEFRAME, 1, crPen);
  {
    ScopedSelect sel(lpDIS->hDC, pen);
    drawDropDownIndicator(lpDIS->hDC, rc.right - 10 + shift, rc.bottom - 8 + shift, 5, 3);
  }
  if (pen) ::DeleteObject(pen);
  if (m_bMulti && !m_bMultiClicked) {
    CRect sep(rc.right - 15, rc.top + 3, rc.right - 13, rc.bottom - 3);
    ::DrawEdge(lpDIS->hDC, &sep, BDR_SUNKENOUTER, BF_RECT);
  }
}

void CMultiModeButton::drawDropDownIndicator(HDC hdc, int x, int y, int nWidth, int nRows) {
  for (int i = 0; i < nRows && nWidth - i >= 0; ++i) {
    ::MoveToEx(hdc, x + i, y + i, nullptr);
    ::LineTo(hdc, x + nWidth - i, y + i);
  }
}

void CMultiModeButton::drawMultiDropDownRegion(CDC*, LPDRAWITEMSTRUCT lpDIS) {
  CRect rc(lpDIS->rcItem);
  rc.left = rc.right - kPushedSplitWidth;
  rc.bottom -= 1;
  ::DrawFrameControl(lpDIS->hDC, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_CHECKED);
}

void CMultiModeButton::drawCaption(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, int nLeft, int& nCaptionRight) {
  nCaptionRight = 0;
  if (!m_bShowText) return;
  if (!m_bCenterText) nLeft += 1;
  CRect rc;
  GetClientRect(&rc);
  nCaptionRight = rc.right;
  if (m_bDropDown)
    nCaptionRight -= kDropDownMargin;
  else if (m_bMulti)
    nCaptionRight -= kSplitMargin;
  const int avail = nCaptionRight - nLeft;
  if (avail <= 0) return;

  CString text;
  GetWindowText(text);
  UINT fmt;
  if (m_bMultiLine)
    fmt = DT_WORDBREAK | DT_VCENTER | DT_WORD_ELLIPSIS;
  else
    fmt = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | (m_bCenterText ? DT_CENTER : 0);

  HDC hdc = lpDIS->hDC;
  // The hyperlink's underlined font is selected before measuring, so that the measure and
  // the drawing agree.
  HFONT hLinkFont = nullptr;
  if (m_bHyperlink) {
    HFONT hBase = (HFONT)SendMessage(WM_GETFONT);
    // A button without a font of its own draws with the default GUI font.
    if (!hBase) hBase = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    LOGFONTW lf{};
    if (::GetObjectW(hBase, sizeof(lf), &lf)) {
      lf.lfUnderline = TRUE;
      hLinkFont = ::CreateFontIndirectW(&lf);
    }
  }
  HGDIOBJ hOldFont = hLinkFont ? ::SelectObject(hdc, hLinkFont) : nullptr;

  CRect calc(rc);
  ::DrawTextW(hdc, text, text.GetLength(), &calc, fmt | DT_CALCRECT);
  const int h = calc.Height(), w = calc.Width();
  CRect rt(nLeft, 0, nCaptionRight, 0);
  if (m_bCenterText && avail > w) {
    rt.left += (avail - w) / 2;
    rt.right -= (avail - w) / 2;
  }
  rt.top = rc.top + (rc.Height() - h) / 2;
  rt.bottom = rt.top + h;
  if (isPressedShift(lpDIS)) rt.OffsetRect(1, 1);

  const int oldMode = ::SetBkMode(hdc, TRANSPARENT);
  COLORREF crText;
  if (IsWindowEnabled())
    crText = m_bHyperlink ? kHyperlinkText : m_rgbText;
  else
    crText = m_rgbDisabledText;
  const COLORREF oldColor = ::SetTextColor(hdc, crText);
  if (lpDIS->itemState & ODS_DISABLED) {
    // Embossed: a highlight copy one pixel down-right, grey text on top.
    CRect shadow(rt);
    shadow.OffsetRect(1, 1);
    ::SetTextColor(hdc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    pDC->DrawTextEx(text, &shadow, fmt, nullptr);
    ::SetTextColor(hdc, ::GetSysColor(COLOR_GRAYTEXT));
    pDC->DrawTextEx(text, &rt, fmt, nullptr);
  } else {
    pDC->DrawTextEx(text, &rt, fmt, nullptr);
  }
  ::SetTextColor(hdc, oldColor);
  ::SetBkMode(hdc, oldMode);
  if (hLinkFont) {
    ::SelectObject(hdc, hOldFont);
    ::DeleteObject(hLinkFont);
  }
}

void CMultiModeButton::drawFocus(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, int nBitmapRight, int nCaptionRight) {
  if (m_bFrameless || m_bHot || m_focusStyle == focusNone || !(lpDIS->itemState & ODS_FOCUS)) return;
  CRect rc;
  GetClientRect(&rc);
  CRect focus(nBitmapRight + 4, rc.top + 4, nCaptionRight - 4, rc.bottom - 4);
  // Without a caption the right edge falls left of the left one; such a rectangle marks
  // nothing, and the platform would draw it normalised at the button's left edge.
  if (focus.right <= focus.left || focus.bottom <= focus.top) return;
  pDC->DrawFocusRect(&focus);
}

void CMultiModeButton::drawDefaultBorder(CDC*, LPDRAWITEMSTRUCT lpDIS) {
  if (m_type != typePush && m_type != typeDropDown && m_type != typeMulti) return;
  if (m_focusStyle != focusRectDefault || !(lpDIS->itemState & ODS_FOCUS) || !m_bDefault) return;
  HDC hdc = lpDIS->hDC;
  const COLORREF dark = ::GetSysColor(COLOR_3DDKSHADOW);
  const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  const RECT& r = lpDIS->rcItem;
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  HBRUSH brDark = ::CreateSolidBrush(dark);
  if (lpDIS->itemState & ODS_SELECTED) {
    RECT f = {L - 1, T - 1, R - 1, B - 1};
    ::FrameRect(hdc, &f, brDark);
  } else {
    HPEN pDark = ::CreatePen(PS_SOLID, 1, dark);
    HPEN pLight = ::CreatePen(PS_SOLID, 1, light);
    HPEN pShadow = ::CreatePen(PS_SOLID, 1, shadow);
    HGDIOBJ old = ::SelectObject(hdc, pDark);
    ::MoveToEx(hdc, R - 2, T + 1, nullptr);
    ::LineTo(hdc, R - 2, B - 2);
    ::LineTo(hdc, L, B - 2);
    ::SelectObject(hdc, pLight);
    ::MoveToEx(hdc, R - 3, T + 1, nullptr);
    ::LineTo(hdc, L + 1, T + 1);
    ::LineTo(hdc, L + 1, B - 2);
    ::SelectObject(hdc, pShadow);
    ::MoveToEx(hdc, R - 3, T + 2, nullptr);
    ::LineTo(hdc, R - 3, B - 3);
    ::LineTo(hdc, L + 1, B - 3);
    ::SelectObject(hdc, old);
    ::DeleteObject(pDark);
    ::DeleteObject(pLight);
    ::DeleteObject(pShadow);
  }
  ::FrameRect(hdc, &r, brDark);
  ::DeleteObject(brDark);
}

// ---------------------------------------------------------------------------------------
// Bitmap helpers

void CMultiModeButton::TransparentBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight,
                                      HBITMAP hBitmap, int nXSrc, int nYSrc, COLORREF colorTransparent,
                                      HPALETTE hPal) {
  HDC hdcImage = ::CreateCompatibleDC(hdcDest);
  HDC hdcMask = ::CreateCompatibleDC(hdcDest);
  HDC hdcSrc = ::CreateCompatibleDC(hdcDest);
  HBITMAP hbmImage = nullptr, hbmMask = nullptr;
  if (hdcImage && hdcMask && hdcSrc) {
    hbmImage = ::CreateCompatibleBitmap(hdcDest, nWidth, nHeight);
    hbmMask = ::CreateBitmap(nWidth, nHeight, 1, 1, nullptr);
  }
  if (hbmImage && hbmMask) {
    HGDIOBJ oldImage = ::SelectObject(hdcImage, hbmImage);
    HPALETTE oldPalDest = nullptr, oldPalImage = nullptr;
    if (hPal && (::GetDeviceCaps(hdcDest, RASTERCAPS) & RC_PALETTE)) {
      oldPalDest = ::SelectPalette(hdcDest, hPal, FALSE);
      ::RealizePalette(hdcDest);
      oldPalImage = ::SelectPalette(hdcImage, hPal, FALSE);
    }
    HGDIOBJ oldSrc = ::SelectObject(hdcSrc, hBitmap);
    ::BitBlt(hdcImage, 0, 0, nWidth, nHeight, hdcSrc, nXSrc, nYSrc, SRCCOPY);

    // Mask: white where the image has the transparent colour, black elsewhere.
    HGDIOBJ oldMask = ::SelectObject(hdcMask, hbmMask);
    ::SetBkColor(hdcImage, colorTransparent);
    ::BitBlt(hdcMask, 0, 0, nWidth, nHeight, hdcImage, 0, 0, SRCCOPY);

    // Transparent pixels of the image go black...
    ::SetBkColor(hdcImage, RGB(0, 0, 0));
    ::SetTextColor(hdcImage, RGB(255, 255, 255));
    ::BitBlt(hdcImage, 0, 0, nWidth, nHeight, hdcMask, 0, 0, SRCAND);
    // ...the opaque area of the destination too, and the image is or-ed in.
    const COLORREF oldBk = ::SetBkColor(hdcDest, RGB(255, 255, 255));
    const COLORREF oldText = ::SetTextColor(hdcDest, RGB(0, 0, 0));
    ::BitBlt(hdcDest, nXDest, nYDest, nWidth, nHeight, hdcMask, 0, 0, SRCAND);
    ::BitBlt(hdcDest, nXDest, nYDest, nWidth, nHeight, hdcImage, 0, 0, SRCPAINT);
    ::SetBkColor(hdcDest, oldBk);
    ::SetTextColor(hdcDest, oldText);

    ::SelectObject(hdcMask, oldMask);
    ::SelectObject(hdcSrc, oldSrc);
    if (oldPalImage) ::SelectPalette(hdcImage, oldPalImage, FALSE);
    if (oldPalDest) ::SelectPalette(hdcDest, oldPalDest, FALSE);
    ::SelectObject(hdcImage, oldImage);
  }
  if (hbmImage) ::DeleteObject(hbmImage);
  if (hbmMask) ::DeleteObject(hbmMask);
  if (hdcImage) ::DeleteDC(hdcImage);
  if (hdcMask) ::DeleteDC(hdcMask);
  if (hdcSrc) ::DeleteDC(hdcSrc);
}

void CMultiModeButton::DisabledBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HBITMAP hBitmap,
                                   int nXSrc, int nYSrc) {
  HDC hdcColor = ::CreateCompatibleDC(hdcDest);
  if (!hdcColor) return;
  HDC hdcMono = ::CreateCompatibleDC(hdcColor);
  if (!hdcMono) {
    ::DeleteDC(hdcColor);
    return;
  }
  struct {
    BITMAPINFOHEADER hdr;
    RGBQUAD colors[2];
  } bmi{};
  bmi.hdr.biSize = sizeof(BITMAPINFOHEADER);
  bmi.hdr.biWidth = nWidth;
  bmi.hdr.biHeight = nHeight;  // bottom-up
  bmi.hdr.biPlanes = 1;
  bmi.hdr.biBitCount = 1;
  bmi.hdr.biCompression = BI_RGB;
  bmi.colors[1].rgbBlue = bmi.colors[1].rgbGreen = bmi.colors[1].rgbRed = 255;
  void* bits = nullptr;
  HBITMAP hDib = ::CreateDIBSection(hdcColor, reinterpret_cast<BITMAPINFO*>(&bmi), DIB_RGB_COLORS, &bits, nullptr, 0);
  if (hDib) {
    HGDIOBJ oldMono = ::SelectObject(hdcMono, hDib);
    HGDIOBJ oldColor = ::SelectObject(hdcColor, hBitmap);
    // Pure white becomes 1, every other colour 0.
    ::SetBkColor(hdcColor, RGB(255, 255, 255));
    ::BitBlt(hdcMono, 0, 0, nWidth, nHeight, hdcColor, nXSrc, nYSrc, SRCCOPY);

    RECT rc = {nXDest, nYDest, nXDest + nWidth, nYDest + nHeight};
    ::FillRect(hdcDest, &rc, ::GetSysColorBrush(COLOR_BTNFACE));

    // PSDPxax: the brush where the mask is 0, the destination where it is 1.
    const DWORD kRopBrushWhereZero = 0x00B8074A;
    const COLORREF oldBk = ::SetBkColor(hdcDest, RGB(255, 255, 255));
    const COLORREF oldText = ::SetTextColor(hdcDest, RGB(0, 0, 0));
    HBRUSH brHi = ::CreateSolidBrush(::GetSysColor(COLOR_BTNHIGHLIGHT));
    HBRUSH brShadow = ::CreateSolidBrush(::GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldBrush = ::SelectObject(hdcDest, brHi);
    ::BitBlt(hdcDest, nXDest + 1, nYDest + 1, nWidth, nHeight, hdcMono, 0, 0, kRopBrushWhereZero);
    ::SelectObject(hdcDest, brShadow);
    ::BitBlt(hdcDest, nXDest, nYDest, nWidth, nHeight, hdcMono, 0, 0, kRopBrushWhereZero);
    ::SelectObject(hdcDest, oldBrush);
    ::SetBkColor(hdcDest, oldBk);
    ::SetTextColor(hdcDest, oldText);
    ::DeleteObject(brHi);
    ::DeleteObject(brShadow);

    ::SelectObject(hdcColor, oldColor);
    ::SelectObject(hdcMono, oldMono);
    ::DeleteObject(hDib);
  }
  ::DeleteDC(hdcMono);
  ::DeleteDC(hdcColor);
}

void CMultiModeButton::drawGradientRect(CDC* pDC, CRect rect, COLORREF rgbStart, COLORREF rgbEnd, int nVertical) {
  if (m_dllGradientFillFunc) {
    TRIVERTEX v[2]{};
    v[0].x = rect.left;
    v[0].y = rect.top;
    v[0].Red = (COLOR16)(GetRValue(rgbStart) << 8);
    v[0].Green = (COLOR16)(GetGValue(rgbStart) << 8);
    v[0].Blue = (COLOR16)(GetBValue(rgbStart) << 8);
    v[0].Alpha = 0;
    v[1].x = rect.right;
    v[1].y = rect.bottom;
    v[1].Red = (COLOR16)(GetRValue(rgbEnd) << 8);
    v[1].Green = (COLOR16)(GetGValue(rgbEnd) << 8);
    v[1].Blue = (COLOR16)(GetBValue(rgbEnd) << 8);
    v[1].Alpha = 0;
    GRADIENT_RECT mesh = {0, 1};
    m_dllGradientFillFunc(pDC->GetSafeHdc(), v, 2, &mesh, 1,
                          nVertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
    return;
  }
  if (!pDC) return;  // the bands need somewhere to go
  // 255 bands: the last one is i = 254, so the end colour itself is never reached.
  const int span = nVertical ? rect.Height() : rect.Width();
  const float step = (float)span / 255.0f;
  const int r0 = GetRValue(rgbStart), g0 = GetGValue(rgbStart), b0 = GetBValue(rgbStart);
  const int dr = GetRValue(rgbEnd) - r0, dg = GetGValue(rgbEnd) - g0, db = GetBValue(rgbEnd) - b0;
  for (int i = 0; i < 255; ++i) {
    const int from = (int)((float)i * step), to = (int)((float)(i + 1) * step);
    const int r = (int)((float)r0 + (float)(dr * i) / 255.0f);
    const int g = (int)((float)g0 + (float)(dg * i) / 255.0f);
    const int b = (int)((float)b0 + (float)(db * i) / 255.0f);
    CRect band = nVertical ? CRect(rect.left, rect.top + from, rect.right, rect.top + to)
                           : CRect(rect.left + from, rect.top, rect.left + to, rect.bottom);
    pDC->FillSolidRect(&band, RGB(r, g, b));
  }
}
