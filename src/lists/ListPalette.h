// The dark look of the module's report lists: every colour and font of the lists, named by
// role. Each literal appears here and nowhere else.
#pragma once
#include <windows.h>

namespace ornlist {

// Header (flat, two colours).
const COLORREF kHeaderText = 0x00FAFAFA;       // item titles
const COLORREF kHeaderDarkBk = 0x00787878;     // background set by the dark lists
const wchar_t kHeaderFontFace[] = L"Sevenet 7";
const LONG kHeaderFontHeight = 15;
const int kHeaderTextBuffer = 255;             // characters read per item title

// Owner-drawn rows.
const COLORREF kRowEvenBk = 0x00787878;        // background of rows 0, 2, 4...
const COLORREF kRowOddBk = 0x005F5F5F;         // background of rows 1, 3, 5...
const COLORREF kRowText = 0x00640000;
const COLORREF kSelectedBk = 0x00373737;
const COLORREF kSelectedText = 0x00B9FAFF;

// Row font made by InitFont: 8 points.
const int kRowFontPointSize = 80;
const wchar_t kRowFontFace[] = L"Microsoft Sans Serif";

}  // namespace ornlist
