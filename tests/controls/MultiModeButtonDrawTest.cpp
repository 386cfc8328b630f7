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
#include "TestSupport.h"

using namespace orntest;

namespace {

class CDrawProbe : public CMultiModeButton {
 public:
  using CMultiModeButton::m_bMultiClicked;
  using CMultiModeButton::m_bTracking;
  using CMultiModeButton::m_dllGradientFillFunc;
};

const int kW = 100, kH = 30;
const COLORREF kFace = RGB(0, 128, 0);
const COLORREF kCaption = RGB(255, 0, 0);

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

int CountNot(const PixelCanvas& c, COLORREF color, CRect area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (c.At(x, y) != color) ++n;
  return n;
}

std::vector<COLORREF> Pixels(const PixelCanvas& c) {
  std::vector<COLORREF> v;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) v.push_back(c.At(x, y));
  return v;
}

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
  for (HRGN r : made) ::DeleteObject(r);
  return (int)made.size();
}

}  // namespace

class MultiModeButtonDrawTest : public ::testing::Test {
 protected:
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
  DialogTemplate tmpl{L"Draw", 200, 100};
  CDrawHost host;
};

TEST_F(MultiModeButtonDrawTest, ACentredPushButtonCentresItsCaptionAndInsetsTheFocusRectangle) {
  PixelCanvas c(kW, kH);
  Paint(btn(), c, ODS_FOCUS);
  CRect text = Box(c, kCaption);
  ASSERT_FALSE(text.IsRectEmpty());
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
  btn().setBitmapId(IDB_CLOSE_NORMAL, RGB(1, 2, 3));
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
  const int by = (kH - bh) / 2;
  int mismatches = 0;
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x)
      if (c.At(1 + x, by + y) != refCanvas.At(x, y)) ++mismatches;
  EXPECT_EQ(0, mismatches);
  EXPECT_EQ(kFace, c.At(0, by + bh / 2));

  const int s = ::GetSystemMetrics(SM_CXMENUCHECK);
  const int glyphLeft = 1 + bw + 5;
  EXPECT_EQ(0, CountNot(c, kFace, CRect(1 + bw, 0, glyphLeft, kH)));  // the gap
  EXPECT_GT(CountNot(c, kFace, CRect(glyphLeft, 0, glyphLeft + 1, kH)), s / 2);  // glyph's left side

  CRect text = Box(c, kCaption);
  ASSERT_FALSE(text.IsRectEmpty());
  EXPECT_GE(text.left, glyphLeft + s + 1);
  EXPECT_LE(text.left, glyphLeft + s + 1 + 2);
}

TEST_F(MultiModeButtonDrawTest, ASplitButtonPressedInItsArrowPushesOnlyTheArrowRegion) {
  btn().setType(CMultiModeButton::typeMulti);
  btn().setBitmapId(IDB_CLOSE_NORMAL, RGB(1, 2, 3));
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
  const int by = (kH - 19) / 2;
  EXPECT_EQ(up.At(1 + 10, by + 9), arrow.At(1 + 10, by + 9));
}

TEST_F(MultiModeButtonDrawTest, ADisabledCaptionIsEmbossedWhateverTheDisabledColour) {
  btn().setDisabledTextColor(kCaption);
  btn().setDisabledBKColor(RGB(0, 0, 128));
  btn().EnableWindow(FALSE);
  PixelCanvas c(kW, kH);
  Paint(btn(), c, ODS_DISABLED);
  const CRect inner(3, 3, kW - 3, kH - 3);
  EXPECT_TRUE(Box(c, kCaption, inner).IsRectEmpty());
  EXPECT_EQ(RGB(0, 0, 128), c.At(4, 4));
  CRect grey = Box(c, Sys(COLOR_GRAYTEXT), inner);
  CRect light = Box(c, Sys(COLOR_BTNHIGHLIGHT), inner);
  ASSERT_FALSE(grey.IsRectEmpty());
  ASSERT_FALSE(light.IsRectEmpty());
  EXPECT_EQ(grey.right + 1, light.right);
  EXPECT_EQ(grey.bottom + 1, light.bottom);
}

TEST_F(MultiModeButtonDrawTest, TransparentBitmapPixelsLeaveTheDestinationUntouched) {
  // A bitmap made in memory: magenta with a green 4 x 4 middle.
  PixelCanvas src(8, 8, RGB(255, 0, 255));
  RECT mid = {2, 2, 6, 6};
  HBRUSH green = ::CreateSolidBrush(RGB(0, 200, 0));
  ::FillRect(src.dc(), &mid, green);
  ::DeleteObject(green);
  HBITMAP bmp = ::CreateCompatibleBitmap(src.dc(), 8, 8);
  {
    HDC m = ::CreateCompatibleDC(src.dc());
    HGDIOBJ o = ::SelectObject(m, bmp);
    ::BitBlt(m, 0, 0, 8, 8, src.dc(), 0, 0, SRCCOPY);
    ::SelectObject(m, o);
    ::DeleteDC(m);
  }
  PixelCanvas dest(16, 16, RGB(10, 20, 30));
  btn().TransparentBlt(dest.dc(), 3, 3, 8, 8, bmp, 0, 0, RGB(255, 0, 255), nullptr);
  ::DeleteObject(bmp);
  struct Row {
    const char* name;
    int x, y;
    COLORREF expected;
  } rows[] = {{"transparent corner", 3, 3, RGB(10, 20, 30)}, {"transparent edge", 10, 6, RGB(10, 20, 30)},
              {"opaque first", 5, 5, RGB(0, 200, 0)},        {"opaque last", 8, 8, RGB(0, 200, 0)},
              {"outside", 11, 11, RGB(10, 20, 30)}};
  for (const Row& r : rows) EXPECT_EQ(r.expected, dest.At(r.x, r.y)) << r.name;
}

TEST_F(MultiModeButtonDrawTest, ThroughDrawItemTheTransparentColourOfAModuleBitmapShowsTheFace) {
  // The frame corner bitmap is green where it is meant to be see-through.
  btn().setType(CMultiModeButton::typeFrameless);
  btn().setTextStyle(CMultiModeButton::textNone);
  btn().setBitmapId(IDB_FRAME_BOTTOM_LEFT, RGB(0, 255, 0));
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
  const int x0 = (kW - 21) / 2, y0 = (kH - 21) / 2;
  int clear = 0, wrong = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      COLORREF want = r.At(x, y) == RGB(0, 255, 0) ? kFace : r.At(x, y);
      if (r.At(x, y) == RGB(0, 255, 0)) ++clear;
      if (c.At(x0 + x, y0 + y) != want) ++wrong;
    }
  EXPECT_GT(clear, 0);
  EXPECT_EQ(0, wrong);
}

TEST_F(MultiModeButtonDrawTest, TheFallbackGradientPaints255BandsThatNeverReachTheEndColour) {
  LPFNDLLFUNC1 saved = CDrawProbe::m_dllGradientFillFunc;
  ASSERT_NE(nullptr, saved);
  CDrawProbe::m_dllGradientFillFunc = nullptr;
  PixelCanvas c(20, 255, RGB(1, 1, 1));
  CDC* dc = CDC::FromHandle(c.dc());
  CMultiModeButton::drawGradientRect(dc, CRect(0, 0, 20, 255), RGB(0, 0, 40), RGB(255, 0, 40), TRUE);
  int wrong = 0;
  for (int y = 0; y < 255; ++y)
    if (c.At(7, y) != RGB(y, 0, 40)) ++wrong;
  EXPECT_EQ(0, wrong);
  EXPECT_EQ(RGB(254, 0, 40), c.At(19, 254));

  // Ten pixels: bands of zero or one pixel; each row shows the last band that covers it.
  PixelCanvas s(10, 10, RGB(1, 1, 1));
  CMultiModeButton::drawGradientRect(CDC::FromHandle(s.dc()), CRect(0, 0, 10, 10), RGB(200, 100, 0),
                                     RGB(0, 100, 255), TRUE);
  const float step = 10 / 255.0f;
  for (int y = 0; y < 10; ++y) {
    int band = -1;
    for (int i = 0; i < 255; ++i)
      if ((int)((float)i * step) <= y && y < (int)((float)(i + 1) * step)) band = i;
    ASSERT_GE(band, 0) << y;
    COLORREF want = RGB((int)(200.0f + (float)(-200 * band) / 255.0f), 100, (int)((float)(255 * band) / 255.0f));
    EXPECT_EQ(want, s.At(4, y)) << "row " << y;
  }
  // The first band (i = 0) is the start colour itself but zero pixels high here.
  EXPECT_NE(RGB(200, 100, 0), s.At(0, 0));

  // Horizontal bands run across.
  PixelCanvas h(255, 4, RGB(1, 1, 1));
  CMultiModeButton::drawGradientRect(CDC::FromHandle(h.dc()), CRect(0, 0, 255, 4), RGB(0, 0, 0), RGB(0, 255, 0),
                                     FALSE);
  EXPECT_EQ(RGB(0, 100, 0), h.At(100, 3));
  CDrawProbe::m_dllGradientFillFunc = saved;
}

TEST_F(MultiModeButtonDrawTest, AGradientFaceStartsWithTheTopColour) {
  btn().setGradient(true);
  btn().setTextStyle(CMultiModeButton::textNone);
  PixelCanvas c(kW, kH);
  Paint(btn(), c, 0);
  EXPECT_EQ(RGB(255, 255, 255), c.At(kW / 2, 1));
  // Bottom colour 200, 200, 216 is approached towards the bottom.
  COLORREF low = c.At(kW / 2, kH - 3);
  EXPECT_LT(GetRValue(low), 215);
  EXPECT_GT(GetBValue(low), GetRValue(low));
}

TEST_F(MultiModeButtonDrawTest, AHyperlinkWithoutAFontOfItsOwnIsUnderlinedInTheDefaultGuiFont) {
  HWND h = ::CreateWindowExW(0, L"Button", L"Link", WS_CHILD | BS_PUSHBUTTON, 0, 40, kW, kH, host.m_hWnd,
                             (HMENU)101, nullptr, nullptr);
  CDrawProbe link;
  ASSERT_TRUE(link.SubclassWindow(h));
  ASSERT_EQ(nullptr, (HFONT)link.SendMessage(WM_GETFONT));
  link.setType(CMultiModeButton::typeHyperlink);
  PixelCanvas c(kW, kH, RGB(255, 255, 255));
  DRAWITEMSTRUCT dis{ODT_BUTTON, 101, 0, ODA_DRAWENTIRE, 0, h, c.dc(), {0, 0, kW, kH}, 0};
  link.DrawItem(&dis);

  HDC m = ::CreateCompatibleDC(nullptr);
  HGDIOBJ o = ::SelectObject(m, ::GetStockObject(DEFAULT_GUI_FONT));
  SIZE ext{};
  ::GetTextExtentPoint32W(m, L"Link", 4, &ext);
  ::SelectObject(m, o);
  ::DeleteDC(m);

  const COLORREF blue = RGB(0, 0, 0xE0);
  CRect box = Box(c, blue);
  ASSERT_FALSE(box.IsRectEmpty());
  EXPECT_LE(std::abs(box.Width() - ext.cx), 2);
  // The underline: one row blue nearly all the way across the text.
  int longest = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    int run = 0;
    for (int x = box.left; x < box.right; ++x) run = c.At(x, y) == blue ? run + 1 : 0, longest = std::max(longest, run);
  }
  EXPECT_GE(longest, ext.cx - 2);
  link.DestroyWindow();
}

TEST_F(MultiModeButtonDrawTest, AFocusedDefaultButtonGetsTheDarkBorder) {
  PixelCanvas plain(kW, kH), framed(kW, kH);
  btn().setFocusStyle(CMultiModeButton::focusRectDefault);
  Paint(btn(), plain, ODS_FOCUS);  // the dialog's plain push button is not a default one
  EXPECT_NE(Sys(COLOR_3DDKSHADOW), plain.At(kW - 2, kH / 2));

  // Button 100 of a second host is BS_DEFPUSHBUTTON.
  DialogTemplate t(L"Default", 200, 100);
  t.Add({L"Button", L"OK", 100, BS_DEFPUSHBUTTON, 5, 5, 60, 16});
  CDrawHost h2;
  ASSERT_TRUE(h2.CreateIndirect(t.Get()));
  h2.m_btn.MoveWindow(0, 0, kW, kH, FALSE);
  h2.m_btn.setFocusStyle(CMultiModeButton::focusRectDefault);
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
  btn().setBitmapId(IDB_CLOSE_NORMAL, RGB(255, 0, 255));
  btn().SetWindowText(L"Export");
  PixelCanvas c(kW, kH);
  Paint(btn(), c, ODS_FOCUS);
  const std::vector<COLORREF> first = Pixels(c);
  const int tempsBefore = AfxGetTempMapCount();
  const int headroomBefore = GdiHeadroom();
  for (int i = 0; i < 10000; ++i) Paint(btn(), c, ODS_FOCUS);
  const int headroomAfter = GdiHeadroom();
  EXPECT_EQ(headroomBefore, headroomAfter) << "GDI objects left behind";
  EXPECT_EQ(tempsBefore, AfxGetTempMapCount());
  EXPECT_TRUE(first == Pixels(c)) << "the last paint differs from the first";
  std::printf("GDI headroom: %d objects\n", headroomBefore);
}

TEST_F(MultiModeButtonDrawTest, ThePlatformsPaintRequestReachesDrawItemThroughTheParent) {
  PixelCanvas c(kW, kH);
  c.PrintWindow(btn().m_hWnd);  // WM_PRINTCLIENT -> WM_DRAWITEM to the dialog -> DrawItem
  EXPECT_FALSE(Box(c, kCaption).IsRectEmpty());
  EXPECT_EQ(kFace, c.At(kW / 2, 3));
}

TEST_F(MultiModeButtonDrawTest, AHotButtonIsFlatUntilTheMouseIsOverIt) {
  btn().setType(CMultiModeButton::typePushHot);
  btn().setTextStyle(CMultiModeButton::textNone);
  const COLORREF bg = RGB(9, 9, 9);
  const COLORREF hi = Sys(COLOR_BTNHIGHLIGHT), sh = Sys(COLOR_BTNSHADOW), face = Sys(COLOR_BTNFACE);
  ASSERT_NE(hi, sh);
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
