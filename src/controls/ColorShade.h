// Darker and lighter shades of a colour, for the edges and gradients of the colour
// controls. Internal to the library.
#pragma once
#include <windows.h>

// Each channel times f, f clamped to 0..1, truncated.
COLORREF Darker(COLORREF cr, float f);
// Each channel times f, f raised to at least 1, capped at 255.
COLORREF Lighter(COLORREF cr, float f);
