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
constexpr COLORREF kPureGreen = 0x0000FF00;       // base of the key below and of slider accents
constexpr COLORREF kOverClientKey = kPureGreen;   // frame bitmaps: pixels that lie over the client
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

// --- Check list box, colour slider, colour tab control, group box ---------------------
// (The check list box and the colour static otherwise draw in the system colours.)
namespace checklist {
constexpr COLORREF kDisabledText = 0x00808080;    // text of disabled items and lists
}  // namespace checklist

namespace slider {
constexpr COLORREF kBk = kDarkFace;               // background, enabled and disabled
constexpr COLORREF kChannel = kWhite;
constexpr COLORREF kTics = kWhite;
constexpr COLORREF kDisabledChannel = kDisabledFace;
constexpr COLORREF kDisabledThumb = 0x006E6E6E;
// The thumb's inner lines and accents.
constexpr COLORREF kThumbShadeLine = 0x00009696;     // top-side slope of the pointed thumbs
constexpr COLORREF kThumbDarkLine = 0x00960000;      // lower and right edges of the pointed thumbs
constexpr COLORREF kThumbTipLine = 0x00009600;       // right slope of the downward thumb
constexpr COLORREF kThumbInnerShadow = kPureGreen;     // bottom-right of the double-sided thumb's inner frame
constexpr COLORREF kThumbCornerTopLeft = 0x000000C8;
constexpr COLORREF kThumbCornerTopRight = 0x00FF0000;
constexpr COLORREF kThumbCornerBottomRight = 0x00C80000;
constexpr COLORREF kThumbCornerBottomLeft = kThumbCornerTopRight;
}  // namespace slider

namespace tab {
constexpr COLORREF kFace = 0x005A5A5A;            // every tab, selected or not
constexpr COLORREF kText = kWhite;
constexpr COLORREF kGradientEnd = 0x00C7C7C7;     // bottom of the selected tab's gradient
}  // namespace tab

namespace groupbox {
constexpr COLORREF kText = kWhite;                // caption
constexpr const wchar_t* kFontFace = kOldSansSerifFace;
constexpr LONG kFontPointSize = 80;               // tenths of a point
}  // namespace groupbox
// --- Owner-drawn menus ---------------------------------------------------------------------
namespace menu {
constexpr COLORREF kItemBk = 0x00FFF3EF;           // item background (red 239, green 243, blue 255)
constexpr COLORREF kSideStrip = 0x00D2D2D2;        // strip down the left side, under the images
constexpr COLORREF kSeparatorDark = 0x00800040;    // top and left line of a separator
constexpr COLORREF kSeparatorLight = kWhite;       // bottom and right line of a separator
constexpr COLORREF kSelectionFrame = 0x00464646;   // one-pixel frame of the selection box
constexpr COLORREF kSelectionFill = 0x00323232;    // inside of the selection box
constexpr COLORREF kEmbossLight = kWhite;          // raised part of a disabled check mark
constexpr COLORREF kEmbossShadow = 0x007F7F7F;     // sunken part of a disabled check mark
constexpr COLORREF kImageMask = 0x00C0C0C0;       // toolbar image pixels left transparent
}  // namespace menu

// --- Colour combo box ----------------------------------------------------------------------
// The field background and the button face start as the system's window and button colours.
namespace combo {
constexpr COLORREF kText = kBlack;                 // text of the field and the list
constexpr COLORREF kArrow = kWhite;                // arrow of the drop-down button
constexpr COLORREF kBorderLight = kWhite;          // outer border's bottom-right, button's inner edge
constexpr COLORREF kDisabledBk = 0x00AAAAAA;       // field background when disabled
constexpr COLORREF kDisabledText = ornpal::kDisabledText;
constexpr COLORREF kDisabledArrow = ornpal::kDisabledText;
constexpr COLORREF kDisabledButton = kDisabledFace;
}  // namespace combo

}  // namespace ornpal
