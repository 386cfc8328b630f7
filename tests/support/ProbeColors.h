// Colours the tests paint with or set to see them come back: plain, distinct values that
// no control of the library draws on its own, each written once. (The library's own
// colours come from src/module/OrnPalette.h, by role.)
#pragma once
#include <windows.h>

namespace orntest {
namespace probe {
constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kGreen = 0x00008000;
constexpr COLORREF kLime = 0x0000FF00;
constexpr COLORREF kBlue = 0x00FF0000;
constexpr COLORREF kNavy = 0x00800000;
constexpr COLORREF kYellow = 0x0000FFFF;
constexpr COLORREF kSteel = 0x00604020;     // red 0x20, green 0x40, blue 0x60
constexpr COLORREF kInk = 0x001E140A;       // red 10, green 20, blue 30
constexpr COLORREF kSoot = 0x00090909;      // almost black, distinct from black
constexpr COLORREF kCanvas = 0x00010101;    // a canvas no paint produces
constexpr COLORREF kGrass = 0x0000C800;     // green 200
constexpr COLORREF kRampStart = 0x00280000; // blue 40: a ramp of red over it starts here
constexpr COLORREF kRampEnd = 0x002800FF;   // ... and ends here
constexpr COLORREF kWarm = 0x000064C8;      // red 200, green 100
constexpr COLORREF kCool = 0x00FF6400;      // green 100, blue 255
constexpr COLORREF kOdd1 = 0x00030201;      // red 1, green 2, blue 3: a colour no bitmap has
constexpr COLORREF kOdd2 = 0x00060504;
constexpr COLORREF kOdd3 = 0x00090807;
constexpr COLORREF kOdd4 = 0x000C0B0A;
constexpr COLORREF kOdd5 = 0x000F0E0D;
}  // namespace probe
}  // namespace orntest
