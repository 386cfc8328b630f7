// CMultiModeButton's painting: DrawItem and its steps, the transparent and disabled bitmap
// copies and the gradient face. The button's bitmap is loaded once and kept, with the
// images its drawing needs, until something they depend on changes (CButtonBitmapCache);
// everything else is built and released within one drawing, selected through scoped
// helpers so that nothing of ours stays selected in the caller's DC.
//
// Not done: nothing known.
#include "controls/CMultiModeButton.h"
#include <algorithm>
#include <vector>
#include "controls/CButtonBitmapCache.h"
#include "module/CScopedSelect.h"
#include "module/CXTPPenDC.h"
#include "module/OrnPalette.h"

namespace {
const int kDropDownMargin = 6;     // caption room given up to a drop-down arrow
const int kSplitMargin = 12;       // caption room given up to a split region
const int kPushedSplitWidth = 14;  // width of the pushed-in arrow region of a split button
const int kArrowLeft = 10;         // the arrow's left end, from the right edge
const int kArrowTop = 8;           // its top row, from the bottom edge
const int kArrowWidth = 5;         // its top row's length
const int kArrowRows = 3;          // rows of 5, 3 and 1 pixels
const int kSeparatorLeft = 15;     // the split separator's left edge, from the right edge
const int kSeparatorRight = 13;    // its right edge, from the right edge
const int kSeparatorInset = 3;     // its distance from the top and the bottom
const int kGlyphGap = 5;           // between a bitmap and a check or radio glyph
const int kFocusInset = 4;         // the focus rectangle inside the button
const int kGradientBands = 255;    // bands of the fallback gradient (the end colour is never reached)
const int kGradientInsetTopLeft = 1;      // the gradient face inside the 3D frame: left and top
const int kGradientInsetBottomRight = 2;  // ... right and bottom, past the frame's shadow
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
    const RECT& r = lpDIS->rcItem;
    CRect grad(r.left + kGradientInsetTopLeft, r.top + kGradientInsetTopLeft, r.right - kGradientInsetBottomRight,
               r.bottom - kGradientInsetBottomRight);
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
  HINSTANCE hModule = AfxFindResourceHandle(name, RT_BITMAP);
  const bool bDisabled = (lpDIS->itemState & ODS_DISABLED) != 0;
  // The uncached path loads the bitmap for this drawing alone.
  HBITMAP hbmOnce = nullptr;
  SIZE size{0, 0};
  if (m_bBitmapCache) {
    if (!m_pBitmapCache) m_pBitmapCache = new CButtonBitmapCache;
    if (!m_pBitmapCache->Prepare(lpDIS->hDC, hModule, m_nBitmapId, m_rgbTransparent)) return;
    size = m_pBitmapCache->Size();
  } else {
    hbmOnce = ::LoadBitmapW(hModule, name);
    if (!hbmOnce) return;
    BITMAP bm{};
    ::GetObjectW(hbmOnce, sizeof(bm), &bm);
    size = SIZE{bm.bmWidth, bm.bmHeight};
  }
  CRect rc;
  GetClientRect(&rc);
  int x;
  if (m_bShowText || m_type == typeCheckBox || m_type == typeRadio)
    x = rc.left + (int)m_nOffsetX;
  else
    x = (rc.right - size.cx) / 2;
  int y = (rc.bottom - size.cy) / 2;
  if (isPressedShift(lpDIS)) {
    ++x;
    ++y;
  }
  if (hbmOnce) {
    if (bDisabled)
      DisabledBlt(lpDIS->hDC, x, y, size.cx, size.cy, hbmOnce, 0, 0);
    else
      TransparentBlt(lpDIS->hDC, x, y, size.cx, size.cy, hbmOnce, 0, 0, m_rgbTransparent, nullptr);
    ::DeleteObject(hbmOnce);
  } else if (bDisabled) {
    m_pBitmapCache->DrawDisabled(lpDIS->hDC, x, y);
  } else {
    m_pBitmapCache->DrawTransparent(lpDIS->hDC, x, y);
  }
  nBitmapRight = x + size.cx;
}

void CMultiModeButton::drawRadioCheckFrame(CDC*, LPDRAWITEMSTRUCT lpDIS, int& nBitmapRight) {
  const int s = ::GetSystemMetrics(SM_CXMENUCHECK);
  const int left = nBitmapRight > 0 ? nBitmapRight + kGlyphGap : 0;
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
  {
    CPen pen;  // the constructing form would throw when the pen cannot be made
    pen.CreatePen(PS_INSIDEFRAME, 1, crPen);
    CScopedSelect sel(lpDIS->hDC, pen.GetSafeHandle());
    drawDropDownIndicator(lpDIS->hDC, rc.right - kArrowLeft + shift, rc.bottom - kArrowTop + shift, kArrowWidth,
                          kArrowRows);
  }
  if (m_bMulti && !m_bMultiClicked) {
    CRect sep(rc.right - kSeparatorLeft, rc.top + kSeparatorInset, rc.right - kSeparatorRight,
              rc.bottom - kSeparatorInset);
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
  CFont linkFont;
  if (m_bHyperlink) {
    HFONT hBase = (HFONT)SendMessage(WM_GETFONT);
    // A button without a font of its own draws with the default GUI font.
    if (!hBase) hBase = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    LOGFONTW lf{};
    if (::GetObjectW(hBase, sizeof(lf), &lf)) {
      lf.lfUnderline = TRUE;
      linkFont.CreateFontIndirect(&lf);
    }
  }
  CScopedSelect selFont(hdc, linkFont.GetSafeHandle());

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
    crText = m_bHyperlink ? ornpal::button::kHyperlinkText : m_rgbText;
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
}

void CMultiModeButton::drawFocus(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, int nBitmapRight, int nCaptionRight) {
  if (m_bFrameless || m_bHot || m_focusStyle == focusNone || !(lpDIS->itemState & ODS_FOCUS)) return;
  CRect rc;
  GetClientRect(&rc);
  CRect focus(nBitmapRight + kFocusInset, rc.top + kFocusInset, nCaptionRight - kFocusInset, rc.bottom - kFocusInset);
  // Without a caption (an icon-only button) the right edge falls left of the left one, and
  // on a button under nine pixels high the bottom above the top: the platform would draw
  // such a rectangle normalised, off the button's face. There the rectangle spans the
  // button instead, as far inside as it fits, so keyboard focus still shows.
  auto fit = [](LONG& lo, LONG& hi, LONG from, LONG to) {
    if (hi > lo) return;
    const LONG inset = std::max<LONG>(0, std::min<LONG>(kFocusInset, (to - from - 1) / 2));
    lo = from + inset;
    hi = to - inset;
  };
  fit(focus.left, focus.right, rc.left, rc.right);
  fit(focus.top, focus.bottom, rc.top, rc.bottom);
  if (focus.IsRectEmpty()) return;
  pDC->DrawFocusRect(&focus);
}

void CMultiModeButton::drawDefaultBorder(CDC*, LPDRAWITEMSTRUCT lpDIS) {
  if (m_type != typePush && m_type != typeDropDown && m_type != typeMulti) return;
  if (m_focusStyle != focusRectDefault || !(lpDIS->itemState & ODS_FOCUS) || !m_bDefault) return;
  HDC hdc = lpDIS->hDC;
  const COLORREF dark = ::GetSysColor(COLOR_3DDKSHADOW);
  const RECT& r = lpDIS->rcItem;
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  CBrush brDark;
  brDark.CreateSolidBrush(dark);
  if (lpDIS->itemState & ODS_SELECTED) {
    RECT f = {L - 1, T - 1, R - 1, B - 1};
    ::FrameRect(hdc, &f, (HBRUSH)brDark.GetSafeHandle());
  } else {
    CXTPPenDC pen(hdc, dark);
    ::MoveToEx(hdc, R - 2, T + 1, nullptr);
    ::LineTo(hdc, R - 2, B - 2);
    ::LineTo(hdc, L, B - 2);
    pen.Color(::GetSysColor(COLOR_BTNHIGHLIGHT));
    ::MoveToEx(hdc, R - 3, T + 1, nullptr);
    ::LineTo(hdc, L + 1, T + 1);
    ::LineTo(hdc, L + 1, B - 2);
    pen.Color(::GetSysColor(COLOR_BTNSHADOW));
    ::MoveToEx(hdc, R - 3, T + 2, nullptr);
    ::LineTo(hdc, R - 3, B - 3);
    ::LineTo(hdc, L + 1, B - 3);
  }
  ::FrameRect(hdc, &r, (HBRUSH)brDark.GetSafeHandle());
}

// ---------------------------------------------------------------------------------------
// Bitmap helpers

void CMultiModeButton::TransparentBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight,
                                      HBITMAP hBitmap, int nXSrc, int nYSrc, COLORREF colorTransparent,
                                      HPALETTE hPal) {
  CButtonBitmapCache::TransparentOnce(hdcDest, nXDest, nYDest, nWidth, nHeight, hBitmap, nXSrc, nYSrc,
                                      colorTransparent, hPal);
}

void CMultiModeButton::DisabledBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HBITMAP hBitmap,
                                   int nXSrc, int nYSrc) {
  CButtonBitmapCache::DisabledOnce(hdcDest, nXDest, nYDest, nWidth, nHeight, hBitmap, nXSrc, nYSrc);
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
  const int across = nVertical ? rect.Width() : rect.Height();
  const float step = (float)span / (float)kGradientBands;
  // Each band edge is rounded to single precision before it is cut to a pixel: where the
  // arithmetic runs wider (the i686 floating-point stack), the last edge would otherwise
  // come out one pixel short of the span.
  auto edge = [step](int i) {
    volatile float f = (float)i * step;
    return (int)f;
  };
  auto channel = [](int start, int end, int i) {
    volatile float f = (float)start + (float)((end - start) * i) / (float)kGradientBands;
    return (int)f;
  };
  // Every pixel row (or column) takes the colour of the band that covers it; a band that
  // covers none changes nothing. The rows are laid out in a one-pixel strip and copied
  // in one stretch across the rectangle, the same pixels as one fill per band.
  const int covered = edge(kGradientBands);
  std::vector<DWORD> strip((size_t)std::max(covered, 0));
  COLORREF last = rgbStart;
  for (int i = 0; i < kGradientBands; ++i) {
    last = RGB(channel(GetRValue(rgbStart), GetRValue(rgbEnd), i), channel(GetGValue(rgbStart), GetGValue(rgbEnd), i),
               channel(GetBValue(rgbStart), GetBValue(rgbEnd), i));
    const DWORD pixel = ((DWORD)GetRValue(last) << 16) | ((DWORD)GetGValue(last) << 8) | GetBValue(last);
    for (int at = std::max(edge(i), 0); at < edge(i + 1) && at < covered; ++at) strip[(size_t)at] = pixel;
  }
  if (covered > 0 && across > 0) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = nVertical ? 1 : covered;
    bi.bmiHeader.biHeight = nVertical ? -covered : -1;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    HDC hdc = pDC->GetSafeHdc();
    const int oldMode = ::SetStretchBltMode(hdc, COLORONCOLOR);
    ::StretchDIBits(hdc, rect.left, rect.top, nVertical ? across : covered, nVertical ? covered : across, 0, 0,
                    bi.bmiHeader.biWidth, nVertical ? covered : 1, strip.data(), &bi, DIB_RGB_COLORS, SRCCOPY);
    if (oldMode) ::SetStretchBltMode(hdc, oldMode);
  }
  // The DC's background colour ends as filling the last band would have left it.
  pDC->SetBkColor(last);
}
