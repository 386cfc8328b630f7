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

// --- Dialog frame, message box, progress dialog and text progress bar --------------------
namespace frame {
constexpr COLORREF kOutline = kBlack;             // behind the rounded frame and its outline
constexpr COLORREF kFace = kDialogFace;           // client area and the frame's interior
constexpr COLORREF kSeparator = 0x000C0B0B;       // line under the caption strip
constexpr COLORREF kBorderDark = 0x00505050;      // outer and inner stripes of the borders
constexpr COLORREF kBorderMid = kDialogFace;      // middle stripe of the borders
constexpr COLORREF kTopHighlight = 0x00D6A995;    // line along the top edge
constexpr COLORREF kCaptionText = kWhite;
constexpr COLORREF kFieldText = kWhite;           // edit and list box text on kFieldFace
constexpr COLORREF kStaticText = kWhite;          // static text on the dialog face
}  // namespace frame

namespace msgbox {
constexpr COLORREF kFace = kDarkFace;             // dialog background
constexpr COLORREF kButtonFace = 0x00464646;
constexpr COLORREF kButtonText = kWhite;
constexpr COLORREF kMessageText = kWhite;
constexpr const wchar_t* kMessageFontFace = kCaptionFace;
constexpr LONG kMessageFontTwips = 220;           // 11 points
}  // namespace msgbox

namespace progress {
constexpr COLORREF kDialogBrush = 0x00282828;     // answered to the progress dialog's own colour request
constexpr COLORREF kBar = 0x00A0A0A0;             // filled part, marquee block
constexpr COLORREF kBorder = 0x00141414;          // one-pixel border of the bar
}  // namespace progress

}  // namespace ornpal
