// The dark look of the library: every colour and font face of its controls and dialogs,
// named by role. A colour is written as a number here once; a role that shows the same
// colour elsewhere refers to the first name. Nothing else in the library or the gallery
// writes a colour literal, so the look can be read, and changed, in one place.
//
// Hosts may use these names too, to match the library's look in their own painting.
#pragma once
#include <windows.h>

namespace ornpal {

// --- Shared roles ----------------------------------------------------------------------
constexpr COLORREF kWhite = 0x00FFFFFF;           // text on grey, light edges
constexpr COLORREF kBlack = 0x00000000;           // default text of light fields
constexpr COLORREF kDialogFace = 0x00797979;      // background of the dialogs
constexpr COLORREF kFieldFace = 0x009C9C9C;       // edit and list boxes inside dialogs
constexpr COLORREF kDarkFace = 0x003C3C3C;        // message box face, slider background
constexpr COLORREF kSelectionFace = 0x00373737;   // selected rows and items
constexpr COLORREF kSelectionText = 0x00B9FAFF;   // text on kSelectionFace
constexpr COLORREF kDisabledText = 0x00CDCDCD;    // captions and arrows of disabled controls
constexpr COLORREF kDisabledFace = 0x00969696;    // faces and channels of disabled controls
constexpr COLORREF kTransparentKey = 0x00FF00FF;  // bitmap colour left transparent (magenta)
constexpr COLORREF kOverClientKey = 0x0000FF00;   // frame bitmaps: pixels that lie over the client
constexpr wchar_t kSansSerifFace[] = L"Microsoft Sans Serif";
constexpr wchar_t kOldSansSerifFace[] = L"MS Sans Serif";
constexpr wchar_t kCaptionFace[] = L"Sevenet 7";  // list headers and message text
constexpr COLORREF kGradientTop = kWhite;            // top of gradient faces
constexpr COLORREF kGradientBottom = 0x00D8C8C8;     // bottom of gradient faces (200, 200, 216)
constexpr COLORREF kGradientBottomHot = 0x00DCDCDC;  // bottom of a gradient face under the mouse
constexpr COLORREF kLinkText = 0x00E00000;           // hyperlink captions

// --- Report lists and their flat header ---------------------------------------------------
namespace list {
constexpr COLORREF kHeaderText = 0x00FAFAFA;      // item titles of the flat header
constexpr COLORREF kHeaderDarkBk = 0x00787878;    // header and list background of the dark lists
constexpr const wchar_t* kHeaderFontFace = kCaptionFace;
constexpr LONG kHeaderFontHeight = 15;
constexpr COLORREF kRowEvenBk = kHeaderDarkBk;    // rows 0, 2, 4...
constexpr COLORREF kRowOddBk = 0x005F5F5F;        // rows 1, 3, 5...
constexpr COLORREF kRowText = 0x00640000;
constexpr COLORREF kSelectedBk = kSelectionFace;
constexpr COLORREF kSelectedText = kSelectionText;
constexpr int kRowFontPointSize = 80;             // tenths of a point
constexpr const wchar_t* kRowFontFace = kSansSerifFace;
}  // namespace list

// --- Multi-mode button ----------------------------------------------------------------------
namespace button {
constexpr COLORREF kTopGradient = kGradientTop;
constexpr COLORREF kBottomGradient = kGradientBottom;
constexpr COLORREF kTopGradientHot = kGradientTop;
constexpr COLORREF kBottomGradientHot = kGradientBottomHot;
constexpr COLORREF kHyperlinkText = kLinkText;
constexpr COLORREF kDisabledCaption = kDisabledText;  // selected for a disabled caption (drawn embossed)
constexpr COLORREF kDisabledBk = kDisabledFace;
constexpr COLORREF kTransparent = kTransparentKey;   // default see-through colour of bitmaps
constexpr COLORREF kMaskSet = kWhite;                // a set bit of a monochrome mask, as a colour
constexpr COLORREF kMaskClear = kBlack;              // a clear bit
}  // namespace button

}  // namespace ornpal
