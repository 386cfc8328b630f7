// Colour shades.
#include "ColorShade.h"

namespace {
COLORREF Scale(COLORREF cr, float f) {
  auto channel = [f](BYTE c) {
    const float v = (float)c * f;
    return (BYTE)(v > 255.0f ? 255 : (int)v);
  };
  return RGB(channel(GetRValue(cr)), channel(GetGValue(cr)), channel(GetBValue(cr)));
}
}  // namespace

COLORREF Darker(COLORREF cr, float f) { return Scale(cr, f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f)); }

// Factors below 1 act as 1, so a zero channel stays zero.
COLORREF Lighter(COLORREF cr, float f) { return Scale(cr, f < 1.0f ? 1.0f : f); }
