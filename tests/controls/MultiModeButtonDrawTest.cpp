// What the multi-mode button paints, read back from a memory DC at the points that matter:
// caption and focus geometry, bitmap and glyph positions, the pressed split button, the
// embossed disabled caption, transparent bitmap pixels, the fallback gradient's bands, the
// hyperlink's underline, and that painting ten thousand times leaks no GDI object.
#include <gtest/gtest.h>
#include <OrnUtl.h>
#include <resource.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>
#include "GdiCount.h"
#include "GdiCreationFault.h"
#include "ProbeColors.h"
#include "TestSupport.h"
#include "module/OrnPalette.h"

using namespace orntest;

namespace {

// Re-exports protected state so tests can set tracking, checked and split-click directly, switch
// the bitmap cache, and swap the shared gradient function pointer, without sending mouse messages.
class CDrawProbe : public CMultiModeButton {
 public:
  using CMultiModeButton::m_bBitmapCache;
  using CMultiModeButton::m_bChecked;
  using CMultiModeButton::m_bMultiClicked;
  using CMultiModeButton::m_bTracking;
  using CMultiModeButton::m_dllGradientFillFunc;
  using CMultiModeButton::m_pBitmapCache;
};

// Button size in pixels; canvases use the same size so each canvas pixel is one client pixel.
const int kW = 100, kH = 30;
const COLORREF kFace = probe::kGreen;
const COLORREF kCaption = probe::kRed;

// DDX_Control subclasses control 100 when the dialog is initialised, so m_btn is the object that
// paints that button.
class CDrawHost : public CDialog {
 public:
  CDrawProbe m_btn;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 100, m_btn);
  }
};

// Painting as the platform asks for it: the button's font selected into the DC, then
// DrawItem with the whole client rectangle.
void Paint(CMultiModeButton& b, PixelCanvas& c, UINT state) {
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = (UINT)b.GetDlgCtrlID();
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = state;
  dis.hwndItem = b.m_hWnd;
  dis.hDC = c.dc();
  b.GetClientRect(&dis.rcItem);
  HFONT f = (HFONT)b.SendMessage(WM_GETFONT);
  // Selects a font only when the button reports one, and restores the previous font only in that
  // case, leaving the canvas as it was.
  HGDIOBJ old = f ? ::SelectObject(c.dc(), f) : nullptr;
  b.DrawItem(&dis);
  if (old) ::SelectObject(c.dc(), old);
}

// Bounding box of the pixels of one colour inside an area (empty when there are none).
CRect Box(const PixelCanvas& c, COLORREF color, CRect area = CRect(0, 0, 10000, 10000)) {
  CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = std::max(0, (int)area.top); y < std::min(c.height(), (int)area.bottom); ++y)
    for (int x = std::max(0, (int)area.left); x < std::min(c.width(), (int)area.right); ++x)
      if (c.At(x, y) == color) {
        box.left = std::min(box.left, (LONG)x);
        box.top = std::min(box.top, (LONG)y);
        box.right = std::max(box.right, (LONG)x + 1);
        box.bottom = std::max(box.bottom, (LONG)y + 1);
      }
  if (box.left == INT_MAX) return CRect(0, 0, 0, 0);
  return box;
}

// The area is not clipped to the canvas, so callers pass rectangles that lie inside it.
int CountNot(const PixelCanvas& c, COLORREF color, CRect area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (c.At(x, y) != color) ++n;
  return n;
}

// Row by row, so two canvases of the same size compare pixel for pixel with ==.
std::vector<COLORREF> Pixels(const PixelCanvas& c) {
  std::vector<COLORREF> v;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) v.push_back(c.At(x, y));
  return v;
}

// Rebuilt from its three components so only the colour bytes remain for the comparisons with
// read-back pixels.
COLORREF Sys(int index) {
  COLORREF c = ::GetSysColor(index);
  return RGB(GetRValue(c), GetGValue(c), GetBValue(c));
}

// How many more GDI objects this process can make now: regions are made until the
// platform refuses one (or a cap is reached), then deleted again. Comparing the figure
// before and after some work counts the objects the work left behind, where the platform's
// own object counter is not available.
int GdiHeadroom(int cap = 200000) {
  std::vector<HRGN> made;
  made.reserve(cap);
  while ((int)made.size() < cap) {
    HRGN r = ::CreateRectRgn(0, 0, 1, 1);
    if (!r) break;
    made.push_back(r);
  }
  // Every region made is deleted, so the measurement itself leaves nothing behind.
  for (HRGN r : made) ::DeleteObject(r);
  return (int)made.size();
}

}  // namespace

class MultiModeButtonDrawTest : public ::testing::Test {
 protected:
  // The template's button is resized to kW by kH pixels without repainting, then given the probe
  // face and caption colours that the checks look for.
  void SetUp() override {
    TestApp();
    tmpl.Add({L"Button", L"Go", 100, BS_PUSHBUTTON, 5, 5, 60, 16});
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
    btn().MoveWindow(10, 10, kW, kH, FALSE);
    btn().setBKColor(kFace);
    btn().setTextColor(kCaption);
  }
  void TearDown() override {
    if (host.m_hWnd) host.DestroyWindow();
  }
  CDrawProbe& btn() { return host.m_btn; }
  // A second host whose button 100 is a default push button (BS_DEFPUSHBUTTON), sized and
  // styled like the first host's, with the default-button border on.
  void MakeDefaultButtonHost(CDrawHost& h) {
    DialogTemplate t(L"Default", 200, 100);
    t.Add({L"Button", L"OK", 100, BS_DEFPUSHBUTTON, 5, 5, 60, 16});
    ASSERT_TRUE(h.CreateIndirect(t.Get()));
    // Placed at the origin with the same size as the first host's button, so the same pixel
    // positions apply to both.
    h.m_btn.MoveWindow(0, 0, kW, kH, FALSE);
    h.m_btn.setFocusStyle(CMultiModeButton::focusRectDefault);
  }
  DialogTemplate tmpl{L"Draw", 200, 100};
  CDrawHost host;
};

TEST_F(MultiModeButtonDrawTest, ACentredPushButtonCentresItsCaptionAndInsetsTheFocusRectangle) {
  PixelCanvas c(kW, kH);
  Paint(btn(), c, ODS_FOCUS);
  CRect text = Box(c, kCaption);
  ASSERT_FALSE(text.IsRectEmpty());
  // Centred to within 2 pixels, and more than 20 pixels from the left so left-aligned text cannot
  // pass.
  EXPECT_LE(std::abs(text.left - (kW - text.right)), 2) << text.left << ".." << text.right;
  EXPECT_GT(text.left, 20);

  // The dotted rectangle: edges at x = 4, x = right - 5, y = 4, y = bottom - 5.
  struct Line {
    const char* name;
    CRect area;
    bool marked;
  } lines[] = {
      {"left edge", CRect(4, 6, 5, kH - 6), true},          {"outside left", CRect(3, 6, 4, kH - 6), false},
      {"inside left", CRect(5, 6, 6, kH - 6), false},        {"top edge", CRect(6, 4, kW - 6, 5), true},
      {"outside top", CRect(6, 3, kW - 6, 4), false},        {"right edge", CRect(kW - 5, 6, kW - 4, kH - 6), true},
      {"outside right", CRect(kW - 4, 6, kW - 3, kH - 6), false}, {"bottom edge", CRect(6, kH - 5, kW - 6, kH - 4), true},
      {"outside bottom", CRect(6, kH - 4, kW - 6, kH - 3), false},
  };
  for (const Line& l : lines) EXPECT_EQ(l.marked, CountNot(c, kFace, l.area) > 0) << l.name;

  // Without the focus state there is no rectangle at all.
  PixelCanvas plain(kW, kH);
  Paint(btn(), plain, 0);
  EXPECT_EQ(0, CountNot(plain, kFace, CRect(4, 6, 5, kH - 6)));
}

TEST_F(MultiModeButtonDrawTest, ACheckBoxPutsBitmapThenGlyphThenCaption) {
  // The module's 21-pixel bitmap: bitmap at x = 1, glyph 5 pixels after it at x = 27.
  const int bw = 21, bh = 19;
  btn().setType(CMultiModeButton::typeCheckBox);
  btn().setTextStyle(CMultiModeButton::textLeft);
  // The bitmap is compared pixel for pixel with a plain copy of itself, so the transparent colour
  // given here must not remove any of its pixels.
  btn().setBitmapId(IDB_CLOSE_NORMAL, probe::kOdd1);
  btn().MoveWindow(10, 10, 140, kH, FALSE);
  PixelCanvas c(140, kH);
  Paint(btn(), c, 0);

  CBitmap ref;
  ASSERT_TRUE(ref.LoadBitmap(IDB_CLOSE_NORMAL));
  PixelCanvas refCanvas(bw, bh);
  CDC mem;
  mem.CreateCompatibleDC(nullptr);
  CBitmap* old = mem.SelectObject(&ref);
  ::BitBlt(refCanvas.dc(), 0, 0, bw, bh, mem, 0, 0, SRCCOPY);
  mem.SelectObject(old);
  // Vertically centred: (30 - 19) / 2 = 5.
  const int by = (kH - bh) / 2;
  int mismatches = 0;
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x)
      if (c.At(1 + x, by + y) != refCanvas.At(x, y)) ++mismatches;
  EXPECT_EQ(0, mismatches);
  EXPECT_EQ(kFace, c.At(0, by + bh / 2));

  // The glyph's side is the menu check-mark size; more than half of its left column must differ
  // from the face.
  const int s = ::GetSystemMetrics(SM_CXMENUCHECK);
  const int glyphLeft = 1 + bw + 5;
  EXPECT_EQ(0, CountNot(c, kFace, CRect(1 + bw, 0, glyphLeft, kH)));  // the gap
  EXPECT_GT(CountNot(c, kFace, CRect(glyphLeft, 0, glyphLeft + 1, kH)), s / 2);  // glyph's left side

  CRect text = Box(c, kCaption);
  ASSERT_FALSE(text.IsRectEmpty());
  // The caption starts 1 to 3 pixels past the glyph's right side.
  EXPECT_GE(text.left, glyphLeft + s + 1);
  EXPECT_LE(text.left, glyphLeft + s + 1 + 2);
}

TEST_F(MultiModeButtonDrawTest, ASplitButtonPressedInItsArrowPushesOnlyTheArrowRegion) {
  btn().setType(CMultiModeButton::typeMulti);
  btn().setBitmapId(IDB_CLOSE_NORMAL, probe::kOdd1);
  // Three paints: released, pressed in the arrow part, and pressed on the face.
  PixelCanvas up(kW, kH), arrow(kW, kH), face(kW, kH);
  Paint(btn(), up, 0);
  btn().m_bMultiClicked = true;
  Paint(btn(), arrow, ODS_SELECTED);
  btn().m_bMultiClicked = false;
  Paint(btn(), face, ODS_SELECTED);

  // The face: the same frame as when released, where a face press looks different.
  int pushedDiffs = 0, arrowDiffs = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW - 14; ++x) {
      if (x >= 2 && x < kW - 2 && y >= 2 && y < kH - 2) continue;  // the frame ring only
      if (face.At(x, y) != up.At(x, y)) ++pushedDiffs;
      if (arrow.At(x, y) != up.At(x, y)) ++arrowDiffs;
    }
  ASSERT_GT(pushedDiffs, 0);
  EXPECT_EQ(0, arrowDiffs);

  // The arrow region: a pushed-in frame 14 pixels wide, one pixel short of the bottom.
  PixelCanvas region(kW, kH);
  region.Fill(kFace);
  RECT rr = {kW - 14, 0, kW, kH - 1};
  ::DrawFrameControl(region.dc(), &rr, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_CHECKED);
  int mismatches = 0;
  for (int y = 0; y < kH - 1; ++y)
    if (arrow.At(kW - 14, y) != region.At(kW - 14, y)) ++mismatches;
  EXPECT_EQ(0, mismatches);
  EXPECT_NE(up.At(kW - 14, kH / 2), arrow.At(kW - 14, kH / 2));

  // The arrow moves one pixel right and down.
  const COLORREF ink = Sys(COLOR_BTNTEXT);
  // With kW = 100 and kH = 30 the released arrow's top row is x = 90..94 at y = 22; pressed it is
  // x = 91..95 at y = 23, with the tip at (93, 25).
  for (int x = kW - 10; x < kW - 5; ++x) EXPECT_EQ(ink, up.At(x, kH - 8)) << x;
  for (int x = kW - 9; x < kW - 4; ++x) EXPECT_EQ(ink, arrow.At(x, kH - 7)) << x;
  EXPECT_EQ(ink, arrow.At(kW - 7, kH - 5));  // the tip
  EXPECT_NE(ink, arrow.At(kW - 10, kH - 8));

  // The separator is hidden.
  EXPECT_NE(kFace, up.At(kW - 15, kH / 2));
  EXPECT_EQ(kFace, arrow.At(kW - 15, kH / 2));

  // Bitmap and caption stay where they are when released; a face press moves them.
  EXPECT_EQ(Box(up, kCaption), Box(arrow, kCaption));
  CRect shifted = Box(up, kCaption);
  shifted.OffsetRect(1, 1);
  EXPECT_EQ(shifted, Box(face, kCaption));
  // The pixel in the middle of the 19-pixel-high bitmap (x = 11, y = 14) must be the same after an
  // arrow press.
  const int by = (kH - 19) / 2;
  EXPECT_EQ(up.At(1 + 10, by + 9), arrow.At(1 + 10, by + 9));
}

TEST_F(MultiModeButtonDrawTest, ADisabledCaptionIsEmbossedWhateverTheDisabledColour) {
  btn().setDisabledTextColor(kCaption);
  btn().setDisabledBKColor(probe::kNavy);
  btn().EnableWindow(FALSE);
  PixelCanvas c(kW, kH);
  Paint(btn(), c, ODS_DISABLED);
  // Three pixels in from each side, so the frame is left out and only the caption and face are
  // looked at.
  const CRect inner(3, 3, kW - 3, kH - 3);
  EXPECT_TRUE(Box(c, kCaption, inner).IsRectEmpty());
  EXPECT_EQ(probe::kNavy, c.At(4, 4));
  CRect grey = Box(c, Sys(COLOR_GRAYTEXT), inner);
  CRect light = Box(c, Sys(COLOR_BTNHIGHLIGHT), inner);
  ASSERT_FALSE(grey.IsRectEmpty());
  ASSERT_FALSE(light.IsRectEmpty());
  // The highlight copy sits one pixel right of and below the grey text, which is what makes it
  // look embossed.
  EXPECT_EQ(grey.right + 1, light.right);
  EXPECT_EQ(grey.bottom + 1, light.bottom);
}

TEST_F(MultiModeButtonDrawTest, TransparentBitmapPixelsLeaveTheDestinationUntouched) {
  // A bitmap made in memory: magenta with a green 4 x 4 middle.
  PixelCanvas src(8, 8, ornpal::kTransparentKey);
  RECT mid = {2, 2, 6, 6};
  HBRUSH green = ::CreateSolidBrush(probe::kGrass);
  ::FillRect(src.dc(), &mid, green);
  ::DeleteObject(green);
  // Copied into a separate bitmap because TransparentBlt takes a bitmap handle rather than a DC.
  HBITMAP bmp = ::CreateCompatibleBitmap(src.dc(), 8, 8);
  {
    HDC m = ::CreateCompatibleDC(src.dc());
    HGDIOBJ o = ::SelectObject(m, bmp);
    ::BitBlt(m, 0, 0, 8, 8, src.dc(), 0, 0, SRCCOPY);
    ::SelectObject(m, o);
    ::DeleteDC(m);
  }
  PixelCanvas dest(16, 16, probe::kInk);
  btn().TransparentBlt(dest.dc(), 3, 3, 8, 8, bmp, 0, 0, ornpal::kTransparentKey, nullptr);
  ::DeleteObject(bmp);
  struct Row {
    const char* name;
    int x, y;
    COLORREF expected;
  } rows[] = {{"transparent corner", 3, 3, probe::kInk}, {"transparent edge", 10, 6, probe::kInk},
              {"opaque first", 5, 5, probe::kGrass},        {"opaque last", 8, 8, probe::kGrass},
              {"outside", 11, 11, probe::kInk}};
  for (const Row& r : rows) EXPECT_EQ(r.expected, dest.At(r.x, r.y)) << r.name;
}

TEST_F(MultiModeButtonDrawTest, ThroughDrawItemTheTransparentColourOfAModuleBitmapShowsTheFace) {
  // The frame corner bitmap is green where it is meant to be see-through.
  btn().setType(CMultiModeButton::typeFrameless);
  btn().setTextStyle(CMultiModeButton::textNone);
  btn().setBitmapId(IDB_FRAME_BOTTOM_LEFT, ornpal::kOverClientKey);
  PixelCanvas c(kW, kH);
  Paint(btn(), c, 0);
  CBitmap ref;
  ASSERT_TRUE(ref.LoadBitmap(IDB_FRAME_BOTTOM_LEFT));
  PixelCanvas r(21, 21);
  CDC mem;
  mem.CreateCompatibleDC(nullptr);
  CBitmap* old = mem.SelectObject(&ref);
  ::BitBlt(r.dc(), 0, 0, 21, 21, mem, 0, 0, SRCCOPY);
  mem.SelectObject(old);
  // The 21 x 21 bitmap is centred: x0 = (100 - 21) / 2 = 39 and y0 = (30 - 21) / 2 = 4.
  const int x0 = (kW - 21) / 2, y0 = (kH - 21) / 2;
  int clear = 0, wrong = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      COLORREF want = r.At(x, y) == ornpal::kOverClientKey ? kFace : r.At(x, y);
      if (r.At(x, y) == ornpal::kOverClientKey) ++clear;
      if (c.At(x0 + x, y0 + y) != want) ++wrong;
    }
  // Confirms the key colour does occur in the bitmap, so a zero mismatch count actually tested the
  // see-through pixels.
  EXPECT_GT(clear, 0);
  EXPECT_EQ(0, wrong);
}

TEST_F(MultiModeButtonDrawTest, TheFallbackGradientPaints255BandsThatNeverReachTheEndColour) {
  LPFNDLLFUNC1 saved = CDrawProbe::m_dllGradientFillFunc;
  ASSERT_NE(nullptr, saved);
  // With no gradient function the button falls back to its own band painting; the pointer is
  // shared by all buttons, so it is restored at the end.
  CDrawProbe::m_dllGradientFillFunc = nullptr;
  PixelCanvas c(20, 255, probe::kCanvas);
  CDC* dc = CDC::FromHandle(c.dc());
  CMultiModeButton::drawGradientRect(dc, CRect(0, 0, 20, 255), probe::kRampStart, probe::kRampEnd, TRUE);
  int wrong = 0;
  for (int y = 0; y < 255; ++y)
    if (c.At(7, y) != RGB(y, 0, GetBValue(probe::kRampStart))) ++wrong;
  EXPECT_EQ(0, wrong);
  EXPECT_EQ(RGB(254, 0, GetBValue(probe::kRampStart)), c.At(19, 254));

  // Ten pixels: bands of zero or one pixel; each row shows the last band that covers it.
  PixelCanvas s(10, 10, probe::kCanvas);
  CMultiModeButton::drawGradientRect(CDC::FromHandle(s.dc()), CRect(0, 0, 10, 10), probe::kWarm,
                                     probe::kCool, TRUE);
  // Band edges in single precision, each product rounded to a float before it is cut.
  const float step = 10 / 255.0f;
  auto edge = [step](int i) {
    // volatile forces the product to be stored as a float before truncation, so no extra precision
    // can move a band edge.
    volatile float f = (float)i * step;
    return (int)f;
  };
  const int r0 = GetRValue(probe::kWarm), g = GetGValue(probe::kWarm), b1 = GetBValue(probe::kCool);
  for (int y = 0; y < 10; ++y) {
    int band = -1;
    for (int i = 0; i < 255; ++i)
      if (edge(i) <= y && y < edge(i + 1)) band = i;
    ASSERT_GE(band, 0) << y;
    // The expected colour is computed in float and truncated per component. For band 25, red is
    // (int)(r0 - r0 * 25 / 255).
    COLORREF want = RGB((int)((float)r0 + (float)(-r0 * band) / 255.0f), g, (int)((float)(b1 * band) / 255.0f));
    EXPECT_EQ(want, s.At(4, y)) << "row " << y;
  }
  // The first band (i = 0) is the start colour itself but zero pixels high here.
  EXPECT_NE(probe::kWarm, s.At(0, 0));

  // Horizontal bands run across.
  PixelCanvas h(255, 4, probe::kCanvas);
  CMultiModeButton::drawGradientRect(CDC::FromHandle(h.dc()), CRect(0, 0, 255, 4), ornpal::kBlack, probe::kLime,
                                     FALSE);
  // Band 100 of a ramp from black to green.
  EXPECT_EQ(100, GetGValue(h.At(100, 3)));
  EXPECT_EQ(0, GetRValue(h.At(100, 3)) + GetBValue(h.At(100, 3)));
  CDrawProbe::m_dllGradientFillFunc = saved;
}

TEST_F(MultiModeButtonDrawTest, AGradientFaceStartsWithTheTopColour) {
  btn().setGradient(true);
  btn().setTextStyle(CMultiModeButton::textNone);
  PixelCanvas c(kW, kH);
  Paint(btn(), c, 0);
  // Row 1 is the first row checked; it must be exactly the top gradient colour.
  EXPECT_EQ(ornpal::button::kTopGradient, c.At(kW / 2, 1));
  // Bottom colour 200, 200, 216 is approached towards the bottom.
  COLORREF low = c.At(kW / 2, kH - 3);
  EXPECT_LT(GetRValue(low), 215);
  EXPECT_GT(GetBValue(low), GetRValue(low));
}

TEST_F(MultiModeButtonDrawTest, AHyperlinkWithoutAFontOfItsOwnIsUnderlinedInTheDefaultGuiFont) {
  // Created directly rather than from the dialog template, so the window has no font of its own,
  // as asserted below.
  HWND h = ::CreateWindowExW(0, L"Button", L"Link", WS_CHILD | BS_PUSHBUTTON, 0, 40, kW, kH, host.m_hWnd,
                             (HMENU)101, nullptr, nullptr);
  CDrawProbe link;
  ASSERT_TRUE(link.SubclassWindow(h));
  ASSERT_EQ(nullptr, (HFONT)link.SendMessage(WM_GETFONT));
  link.setType(CMultiModeButton::typeHyperlink);
  PixelCanvas c(kW, kH, ornpal::kWhite);
  // Aggregate order: type, control id, item id, action, state, window, DC, item rectangle, item
  // data.
  DRAWITEMSTRUCT dis{ODT_BUTTON, 101, 0, ODA_DRAWENTIRE, 0, h, c.dc(), {0, 0, kW, kH}, 0};
  link.DrawItem(&dis);

  HDC m = ::CreateCompatibleDC(nullptr);
  HGDIOBJ o = ::SelectObject(m, ::GetStockObject(DEFAULT_GUI_FONT));
  SIZE ext{};
  ::GetTextExtentPoint32W(m, L"Link", 4, &ext);
  ::SelectObject(m, o);
  ::DeleteDC(m);

  const COLORREF blue = ornpal::button::kHyperlinkText;
  CRect box = Box(c, blue);
  ASSERT_FALSE(box.IsRectEmpty());
  // The blue text's width must be within 2 pixels of "Link" measured in the default GUI font,
  // which shows that font was used.
  EXPECT_LE(std::abs(box.Width() - ext.cx), 2);
  // The underline: one row blue nearly all the way across the text.
  int longest = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    int run = 0;
    // The run resets at every non-blue pixel; the longest run over all rows is the underline's
    // length.
    for (int x = box.left; x < box.right; ++x) run = c.At(x, y) == blue ? run + 1 : 0, longest = std::max(longest, run);
  }
  EXPECT_GE(longest, ext.cx - 2);
  link.DestroyWindow();
}

TEST_F(MultiModeButtonDrawTest, AFocusedDefaultButtonGetsTheDarkBorder) {
  PixelCanvas plain(kW, kH), framed(kW, kH);
  btn().setFocusStyle(CMultiModeButton::focusRectDefault);
  // Focus style alone is not enough: the button must also be a default push button.
  Paint(btn(), plain, ODS_FOCUS);  // the dialog's plain push button is not a default one
  EXPECT_NE(Sys(COLOR_3DDKSHADOW), plain.At(kW - 2, kH / 2));

  CDrawHost h2;
  ASSERT_NO_FATAL_FAILURE(MakeDefaultButtonHost(h2));
  Paint(h2.m_btn, framed, ODS_FOCUS);
  const COLORREF dark = Sys(COLOR_3DDKSHADOW);
  EXPECT_EQ(dark, framed.At(0, 0));
  EXPECT_EQ(dark, framed.At(kW - 1, kH / 2));
  EXPECT_EQ(dark, framed.At(kW - 2, kH / 2));
  EXPECT_EQ(dark, framed.At(kW / 2, kH - 2));
  EXPECT_EQ(Sys(COLOR_BTNHIGHLIGHT), framed.At(1, kH / 2));
  h2.DestroyWindow();
}

TEST_F(MultiModeButtonDrawTest, TenThousandGradientPaintsLeaveNoGdiObjectBehind) {
  btn().setGradient(true);
  btn().setBitmapId(IDB_CLOSE_NORMAL, ornpal::button::kTransparent);
  btn().SetWindowText(L"Export");
  PixelCanvas c(kW, kH);
  Paint(btn(), c, ODS_FOCUS);
  const std::vector<COLORREF> first = Pixels(c);
  const int tempsBefore = AfxGetTempMapCount();
  // Headroom is measured after the first paint, so objects made on first use are left out of the
  // comparison.
  const int headroomBefore = GdiHeadroom();
  for (int i = 0; i < 10000; ++i) Paint(btn(), c, ODS_FOCUS);
  const int headroomAfter = GdiHeadroom();
  EXPECT_EQ(headroomBefore, headroomAfter) << "GDI objects left behind";
  EXPECT_EQ(tempsBefore, AfxGetTempMapCount());
  // Identical pixels after 10,000 paints show that repeated painting draws the same image.
  EXPECT_TRUE(first == Pixels(c)) << "the last paint differs from the first";
  std::printf("GDI headroom: %d objects\n", headroomBefore);
}

TEST_F(MultiModeButtonDrawTest, ThePlatformsPaintRequestReachesDrawItemThroughTheParent) {
  PixelCanvas c(kW, kH);
  // PrintWindow sends WM_PRINTCLIENT, and the button reaches DrawItem through the dialog's
  // WM_DRAWITEM, which checks the whole route rather than a direct call.
  c.PrintWindow(btn().m_hWnd);  // WM_PRINTCLIENT -> WM_DRAWITEM to the dialog -> DrawItem
  EXPECT_FALSE(Box(c, kCaption).IsRectEmpty());
  EXPECT_EQ(kFace, c.At(kW / 2, 3));
}

TEST_F(MultiModeButtonDrawTest, AHotButtonIsFlatUntilTheMouseIsOverIt) {
  btn().setType(CMultiModeButton::typePushHot);
  btn().setTextStyle(CMultiModeButton::textNone);
  const COLORREF bg = probe::kSoot;
  const COLORREF hi = Sys(COLOR_BTNHIGHLIGHT), sh = Sys(COLOR_BTNSHADOW), face = Sys(COLOR_BTNFACE);
  ASSERT_NE(hi, sh);
  // The canvas is filled with bg first: away from the mouse the hot button paints nothing over it;
  // over it, a raised edge appears, and pressing swaps highlight and shadow.
  struct Row {
    const char* name;
    BOOL tracking;
    UINT state;
    COLORREF topLeft, bottomRight, middle;
  } rows[] = {{"away", FALSE, 0, bg, bg, bg},
              {"over", TRUE, 0, hi, sh, face},
              {"over, pressed", TRUE, ODS_SELECTED, sh, hi, face}};
  for (const Row& r : rows) {
    btn().m_bTracking = r.tracking;
    PixelCanvas c(kW, kH, bg);
    Paint(btn(), c, r.state);
    EXPECT_EQ(r.topLeft, c.At(0, kH / 2)) << r.name;
    EXPECT_EQ(r.bottomRight, c.At(kW - 1, kH / 2)) << r.name;
    EXPECT_EQ(r.middle, c.At(kW / 2, kH / 2)) << r.name;
  }
  // Reset, since the tracking flag otherwise stays set on the fixture's button.
  btn().m_bTracking = FALSE;
}

TEST_F(MultiModeButtonDrawTest, TheGradientFaceTurnsGreyWhileTheMouseIsOverIt) {
  btn().setGradient(true);
  btn().setTextStyle(CMultiModeButton::textNone);
  PixelCanvas away(kW, kH), over(kW, kH);
  Paint(btn(), away, 0);
  btn().m_bTracking = TRUE;
  Paint(btn(), over, 0);
  btn().m_bTracking = FALSE;
  // Bottom colours: 200, 200, 216 (bluish) away, 220, 220, 220 (grey) over it.
  COLORREF a = away.At(kW / 2, kH - 4), o = over.At(kW / 2, kH - 4);
  EXPECT_GT(GetBValue(a), GetRValue(a));
  EXPECT_EQ(GetBValue(o), GetRValue(o));
  EXPECT_GT(GetRValue(o), GetRValue(a));
}

// ---------------------------------------------------------------------------------------
// Focus on buttons without room for the usual rectangle

TEST_F(MultiModeButtonDrawTest, IconOnlyAndShortButtonsStillShowKeyboardFocus) {
  struct Case {
    const char* name;
    int cx, cy;
    CMultiModeButton::Text text;
    CRect expected;  // where the dotted rectangle runs
  } cases[] = {
      {"icon only", kW, kH, CMultiModeButton::textNone, CRect(4, 4, kW - 4, kH - 4)},
      {"eight pixels high", kW, 8, CMultiModeButton::textCenter, CRect(1 + 21 + 4, 3, kW - 4, 5)},
      {"short icon only", 12, 6, CMultiModeButton::textNone, CRect(4, 2, 8, 4)},
  };
  btn().setBitmapId(IDB_CLOSE_NORMAL, ornpal::button::kTransparent);
  for (const Case& c : cases) {
    btn().MoveWindow(10, 10, c.cx, c.cy, FALSE);
    btn().setTextStyle(c.text);
    PixelCanvas plain(c.cx, c.cy), focused(c.cx, c.cy);
    Paint(btn(), plain, 0);
    Paint(btn(), focused, ODS_FOCUS);
    // The dotted lines run along the expected edges (a dot pattern may leave an end
    // pixel out) and nothing changes elsewhere.
    CRect diff(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < c.cy; ++y)
      for (int x = 0; x < c.cx; ++x)
        if (plain.At(x, y) != focused.At(x, y)) {
          diff.left = std::min(diff.left, (LONG)x);
          diff.top = std::min(diff.top, (LONG)y);
          diff.right = std::max(diff.right, (LONG)x + 1);
          diff.bottom = std::max(diff.bottom, (LONG)y + 1);
        }
    ASSERT_LT(diff.left, diff.right) << c.name << ": no focus shown";
    EXPECT_TRUE(std::abs(diff.left - c.expected.left) <= 1 && std::abs(diff.right - c.expected.right) <= 1 &&
                std::abs(diff.top - c.expected.top) <= 1 && std::abs(diff.bottom - c.expected.bottom) <= 1)
        << c.name << ": changed (" << diff.left << "," << diff.top << ")-(" << diff.right << "," << diff.bottom << ")";

  }
}

// ---------------------------------------------------------------------------------------
// The fallback gradient reaches the far edge

TEST_F(MultiModeButtonDrawTest, TheFallbackGradientsLastBandReachesTheEdgeForEverySpan) {
  LPFNDLLFUNC1 saved = CDrawProbe::m_dllGradientFillFunc;
  CDrawProbe::m_dllGradientFillFunc = nullptr;
  std::vector<int> shortSpans;
  // Each span from 1 to 400 is painted vertically and horizontally on a canvas of its own; the
  // last pixel still having the canvas colour means the bands stopped short of the edge.
  for (int span = 1; span <= 400; ++span) {
    PixelCanvas v(1, span, probe::kCanvas), h(span, 1, probe::kCanvas);
    CMultiModeButton::drawGradientRect(CDC::FromHandle(v.dc()), CRect(0, 0, 1, span), probe::kRed, probe::kBlue, TRUE);
    CMultiModeButton::drawGradientRect(CDC::FromHandle(h.dc()), CRect(0, 0, span, 1), probe::kRed, probe::kBlue, FALSE);
    if (v.At(0, span - 1) == probe::kCanvas || h.At(span - 1, 0) == probe::kCanvas) shortSpans.push_back(span);
  }
  CDrawProbe::m_dllGradientFillFunc = saved;
  // The streamed message is evaluated only when the check fails, and then shortSpans holds at
  // least one span.
  EXPECT_TRUE(shortSpans.empty()) << shortSpans.size() << " spans end one pixel short, the first " << shortSpans[0];
}

// ---------------------------------------------------------------------------------------
// The kept bitmap draws what loading it every time draws

namespace {

// A DIB of any depth in a memory DC, read back with GetPixel.
class DepthCanvas {
 public:
  // A negative height makes the DIB top-down, so row 0 is the top; filling it with grey means an
  // unpainted pixel still reads the same whether or not the bitmap cache is used.
  DepthCanvas(int cx, int cy, int bits) : m_cx(cx), m_cy(cy) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = cx;
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = (WORD)bits;
    void* p = nullptr;
    m_dc = ::CreateCompatibleDC(nullptr);
    m_bmp = ::CreateDIBSection(m_dc, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
    m_old = ::SelectObject(m_dc, m_bmp);
    RECT rc = {0, 0, cx, cy};
    ::FillRect(m_dc, &rc, (HBRUSH)::GetStockObject(GRAY_BRUSH));
  }
  ~DepthCanvas() {
    ::SelectObject(m_dc, m_old);
    ::DeleteObject(m_bmp);
    ::DeleteDC(m_dc);
  }
  HDC dc() const { return m_dc; }
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> v;
    for (int y = 0; y < m_cy; ++y)
      for (int x = 0; x < m_cx; ++x) v.push_back(::GetPixel(m_dc, x, y));
    return v;
  }

 private:
  int m_cx, m_cy;
  HDC m_dc;
  HBITMAP m_bmp;
  HGDIOBJ m_old;
};

// Paints once into a fresh DIB of the given depth with the cache switched on or off, then switches
// the cache back on.
std::vector<COLORREF> PaintAt(CDrawProbe& b, int bits, UINT state, bool cached) {
  CRect rc;
  b.GetClientRect(&rc);
  DepthCanvas c(rc.Width(), rc.Height(), bits);
  b.m_bBitmapCache = cached;
  DRAWITEMSTRUCT dis{ODT_BUTTON, (UINT)b.GetDlgCtrlID(), 0, ODA_DRAWENTIRE, state, b.m_hWnd, c.dc(), rc, 0};
  b.DrawItem(&dis);
  b.m_bBitmapCache = true;
  return c.Pixels();
}

}  // namespace

TEST_F(MultiModeButtonDrawTest, TheKeptBitmapPaintsTheSamePixelsAsLoadingItEveryTime) {
  btn().SetWindowText(L"Export");
  btn().setGradient(true);
  btn().setBitmapId(IDB_CLOSE_NORMAL, ornpal::button::kTransparent);
  int cases = 0;
  for (int kind = CMultiModeButton::typeFrameless; kind <= CMultiModeButton::typeHyperlink; ++kind) {
    btn().setType((CMultiModeButton::Type)kind);
    for (int variant = 0; variant < 8; ++variant) {
      // Bit 0 disables, bit 1 sets checked and bit 2 sets hot; ODS_SELECTED is added only when
      // variant is exactly 2.
      const bool disabled = variant & 1, checked = (variant & 2) != 0, hot = (variant & 4) != 0;
      btn().EnableWindow(!disabled);
      btn().m_bChecked = checked;
      btn().m_bTracking = hot;
      const UINT state = (disabled ? ODS_DISABLED : 0) | (variant == 2 ? ODS_SELECTED : 0) | ODS_FOCUS;
      std::vector<COLORREF> uncached = PaintAt(btn(), 32, state, false);
      // The first cached paint fills the cache when it is empty; the second one is the paint
      // compared.
      PaintAt(btn(), 32, state, true);  // fills the cache when it is empty
      EXPECT_TRUE(uncached == PaintAt(btn(), 32, state, true))
          << "kind " << kind << (disabled ? ", disabled" : "") << (checked ? ", checked" : "") << (hot ? ", hot" : "");
      ++cases;
    }
  }
  btn().EnableWindow(TRUE);
  btn().m_bChecked = false;
  btn().m_bTracking = FALSE;
  // 96 cases = 8 variants times the 12 types from typeFrameless to typeHyperlink.
  EXPECT_EQ(96, cases);
}

TEST_F(MultiModeButtonDrawTest, TheKeptBitmapFollowsItsIdItsTransparentColourAndTheDestinationFormat) {
  btn().setTextStyle(CMultiModeButton::textNone);
  struct Step {
    const char* name;
    int id;
    COLORREF transparent;
    int bits;
  } steps[] = {
      {"first bitmap, 32 bits", IDB_CLOSE_NORMAL, ornpal::button::kTransparent, 32},
      {"another bitmap", IDB_FRAME_BOTTOM_LEFT, ornpal::button::kTransparent, 32},
      {"another transparent colour", IDB_FRAME_BOTTOM_LEFT, ornpal::kOverClientKey, 32},
      {"a 16-bit destination", IDB_FRAME_BOTTOM_LEFT, ornpal::kOverClientKey, 16},
      {"a 24-bit destination", IDB_FRAME_BOTTOM_LEFT, ornpal::kOverClientKey, 24},
      {"back to 32 bits", IDB_CLOSE_NORMAL, ornpal::kOverClientKey, 32},
  };
  // Each step changes one input (bitmap id, transparent colour or destination depth) and checks
  // the cached paint against an uncached one, enabled and disabled.
  for (const Step& st : steps) {
    btn().setBitmapId(st.id, st.transparent);
    for (UINT state : {0u, (UINT)ODS_DISABLED}) {
      btn().EnableWindow(state == 0);
      std::vector<COLORREF> uncached = PaintAt(btn(), st.bits, state, false);
      EXPECT_TRUE(uncached == PaintAt(btn(), st.bits, state, true)) << st.name << (state ? ", disabled" : "");
    }
  }
  btn().EnableWindow(TRUE);
}

TEST_F(MultiModeButtonDrawTest, TheKeptBitmapGoesWithTheWindow) {
  btn().setBitmapId(IDB_CLOSE_NORMAL, ornpal::button::kTransparent);
  {
    // A first button warms the drawing path and whatever the system makes on first use.
    CDrawHost warm;
    ASSERT_TRUE(warm.CreateIndirect(tmpl.Get()));
    warm.m_btn.setBitmapId(IDB_CLOSE_NORMAL, ornpal::button::kTransparent);
    PixelCanvas c(kW, kH);
    Paint(warm.m_btn, c, 0);
    Paint(warm.m_btn, c, ODS_DISABLED);
    warm.DestroyWindow();
  }
  // The button keeps bitmaps only (the loaded one and its drawing images).
  GdiLeakCheck bitmaps(OBJ_BITMAP);
  {
    PixelCanvas c(kW, kH);
    Paint(btn(), c, 0);
    Paint(btn(), c, ODS_DISABLED);
  }
  ASSERT_NE(nullptr, btn().m_pBitmapCache);
  EXPECT_EQ(4, bitmaps.Delta()) << "the bitmap and its three drawing images are kept between drawings";
  host.DestroyWindow();
  // Destroying the window must release the cache, so the bitmap count returns to zero.
  EXPECT_EQ(nullptr, host.m_btn.m_pBitmapCache);
  EXPECT_EQ(0, bitmaps.Delta()) << "what the button kept outlived its window";
}

// ---------------------------------------------------------------------------------------
// Pens, brushes and fonts that cannot be made

TEST_F(MultiModeButtonDrawTest, APenBrushOrFontThatCannotBeMadeLeavesNothingOfOursSelected) {
  // Redirects pen, brush and font creation in the library modules; the test fails at once if
  // nothing could be redirected.
  GdiCreationFault fault;
  ASSERT_TRUE(fault.Installed());
  // A default push button: its focused drawing makes the most objects (the default border).
  CDrawHost h2;
  ASSERT_NO_FATAL_FAILURE(MakeDefaultButtonHost(h2));
  h2.m_btn.setBitmapId(IDB_CLOSE_NORMAL, ornpal::button::kTransparent);
  struct Setup {
    const char* name;
    CMultiModeButton::Type type;
    UINT state;
  } setups[] = {
      {"default push, focused", CMultiModeButton::typePush, ODS_FOCUS},
      {"default push, pressed", CMultiModeButton::typePush, ODS_FOCUS | ODS_SELECTED},
      {"split", CMultiModeButton::typeMulti, ODS_FOCUS},
      {"drop-down, disabled", CMultiModeButton::typeDropDown, ODS_DISABLED},
      {"hyperlink", CMultiModeButton::typeHyperlink, 0},
  };
  for (const Setup& s : setups) {
    h2.m_btn.setType(s.type);
    h2.m_btn.EnableWindow(!(s.state & ODS_DISABLED));
    // n = 0 lets every creation through; n = 1 to 6 fails only that creation in the draw.
    for (int n = 0; n <= 6; ++n) {
      PixelCanvas c(kW, kH);
      // Remembers the DC's pen, brush and font before drawing, so each can be checked to be back
      // in place after any failure.
      const HGDIOBJ pen = ::GetCurrentObject(c.dc(), OBJ_PEN), brush = ::GetCurrentObject(c.dc(), OBJ_BRUSH),
                    font = ::GetCurrentObject(c.dc(), OBJ_FONT);
      DRAWITEMSTRUCT dis{ODT_BUTTON, 100, 0, ODA_DRAWENTIRE, s.state, h2.m_btn.m_hWnd, c.dc(), {0, 0, kW, kH}, 0};
      fault.FailNth(n);
      h2.m_btn.DrawItem(&dis);
      // Disarmed before the checks, so the checks and the next canvas create objects normally.
      fault.FailNth(0);
      EXPECT_EQ(pen, ::GetCurrentObject(c.dc(), OBJ_PEN)) << s.name << ", creation " << n << " failing";
      EXPECT_EQ(brush, ::GetCurrentObject(c.dc(), OBJ_BRUSH)) << s.name << ", creation " << n << " failing";
      EXPECT_EQ(font, ::GetCurrentObject(c.dc(), OBJ_FONT)) << s.name << ", creation " << n << " failing";
    }
  }
  h2.DestroyWindow();
}
