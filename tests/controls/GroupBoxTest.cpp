// The group box: setters and what subclassing reads from the template, then the frame
// lines and the caption gap as painted, by line style, alignment and state.
#include "SimpleControlHost.h"
#include "GdiCount.h"
#include <functional>
#include <string>

using namespace orntest;
using namespace simpletest;

namespace {

class CProbeBox : public CSxGroupBox {
 public:
  bool NoText() const { return m_bNoText; }
};

const COLORREF kBox1 = RGB(200, 0, 0), kBox2 = RGB(0, 0, 200), kCaption = RGB(0, 160, 0);
// Given in dialog units, so the box's pixel size depends on the dialog font; the tests read widths
// and heights from the painted canvas instead of computing them from these numbers.
const short kBoxW = 150, kBoxH = 60;  // dialog units

// Each test builds a dialog whose only control is the box, so the probe subclass is attached when
// the dialog is created; tests that loop over cases destroy the host and call Make again.
class GroupBoxTest : public ::testing::Test {
 protected:
  // Sets the three probe colours after creation, so the frame and caption pixels can later be
  // found by exact colour and told apart from everything the platform paints.
  void Make(DWORD style = 0, const wchar_t* text = L"Series", DWORD exStyle = 0) {
    TestApp();
    tmpl = OneControl(L"Button", text, BS_GROUPBOX | style, kBoxW, kBoxH, exStyle);
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
    box().SetBoxColors(kBox1, kBox2, false);
    box().SetTextColor(kCaption, false);
  }
  // Several tests destroy the host themselves, so the window is destroyed only if it still exists.
  void TearDown() override {
    if (host.m_hWnd) host.DestroyWindow();
  }
  CProbeBox& box() { return host.m_ctrl; }
  // The runs of x where row y holds colour c.
  static std::vector<std::pair<int, int>> Runs(const PixelCanvas& c, int y, COLORREF cr) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < c.width(); ++x) {
      if (c.At(x, y) != cr) continue;
      if (!runs.empty() && runs.back().second == x) runs.back().second = x + 1;
      else runs.push_back({x, x + 1});
    }
    return runs;
  }
  // The top line's row: the first row that holds the first colour.
  static int LineRow(const PixelCanvas& c, COLORREF cr) {
    for (int y = 0; y < c.height(); ++y)
      if (c.Count(cr, CRect(0, y, c.width(), y + 1)) > 4) return y;
    return -1;
  }
  // Width of the caption " text " in the box's font.
  int CaptionWidth(const wchar_t* text) {
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, box().GetFont()->GetSafeHandle());
    std::wstring s = std::wstring(L" ") + text + L" ";
    SIZE sz{};
    ::GetTextExtentPoint32W(dc, s.c_str(), (int)s.size(), &sz);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return sz.cx;
  }
  DialogTemplate tmpl{L"", 1, 1};
  CSingleHost<CProbeBox> host;
};

}  // namespace

// Passing true with zero colours restores the system shadow and highlight defaults; passing 0 as
// the second colour afterwards leaves the highlight in place.
TEST_F(GroupBoxTest, SettersAndDefaults) {
  Make();
  COLORREF c1 = 0, c2 = 0;
  box().SetBoxColors(0, 0, true);
  box().GetBoxColors(c1, c2);
  EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), c1);
  EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), c2);
  box().SetBoxColors(kBox1, 0);
  box().GetBoxColors(c1, c2);
  EXPECT_EQ(kBox1, c1);
  EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), c2);
  struct Align {
    int in, out;
  };
  // Values outside the three alignments fall back to BS_LEFT; the value 5 is used only as such an
  // unknown input.
  for (Align a : {Align{BS_LEFT, BS_LEFT}, Align{BS_RIGHT, BS_RIGHT}, Align{BS_CENTER, BS_CENTER}, Align{5, BS_LEFT}}) {
    box().SetTextAlign(a.in);
    EXPECT_EQ(a.out, box().GetTextAlign()) << a.in;
  }
  struct Line {
    int in, out;
  };
  // Styles 11, 12 and BS_FLAT are kept as given; the unknown value 3 falls back to 11.
  for (Line l : {Line{11, 11}, Line{12, 12}, Line{BS_FLAT, BS_FLAT}, Line{3, 11}}) {
    box().SetLineStyle(l.in);
    EXPECT_EQ(l.out, box().GetLineStyle()) << l.in;
  }
  box().SetLineThickness(3, false);
  EXPECT_EQ(3, box().GetLineThickness());
  EXPECT_EQ(kCaption, box().GetTextColor());
  LOGFONTW lf{};
  box().GetFont()->GetLogFont(&lf);
  EXPECT_STREQ(L"MS Sans Serif", lf.lfFaceName);
  LOGFONTW big = lf;
  // Only the magnitude of the stored height is compared below, because the stored font may keep
  // the height with either sign.
  big.lfHeight = 160;  // tenths of a point
  const LONG small = lf.lfHeight;
  box().SetFont(&big);
  box().GetFont()->GetLogFont(&lf);
  EXPECT_GT(std::abs(lf.lfHeight), std::abs(small));
  // A null font restores the original height, which is read back from the box's font.
  box().SetFont(nullptr);
  box().GetFont()->GetLogFont(&lf);
  EXPECT_EQ(small, lf.lfHeight);
}

// Each case builds a fresh box from the template, so this checks what subclassing reads from the
// style bits and the extended style, not what the setters do.
TEST_F(GroupBoxTest, SubclassingReadsCaptionAlignmentAndSuppression) {
  struct Case {
    const char* name;
    DWORD style, exStyle;
    int align;
    bool noText;
  };
  const Case cases[] = {
      {"left", 0, 0, BS_LEFT, false},
      {"explicit left", BS_LEFT, 0, BS_LEFT, false},
      {"right", BS_RIGHT, 0, BS_RIGHT, false},
      {"centre", BS_CENTER, 0, BS_CENTER, false},
      {"tool-window bit hides the caption", 0, WS_EX_TOOLWINDOW, BS_LEFT, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make(c.style, L"Study", c.exStyle);
    EXPECT_EQ(L"Study", std::wstring((LPCWSTR)box().GetText()));
    EXPECT_EQ(c.align, box().GetTextAlign());
    EXPECT_EQ(c.noText, box().NoText());
    // Destroyed at the end of each case so the next Make can create the host again; TearDown then
    // finds no window.
    host.DestroyWindow();
  }
}

// The caption and the window text stay in step in both directions: SetText updates the window
// text, and SetWindowText updates what GetText returns.
TEST_F(GroupBoxTest, CaptionFollowsTheWindowText) {
  Make();
  box().SetText(L"Series 2", false);
  CString s;
  box().GetWindowText(s);
  EXPECT_EQ(L"Series 2", std::wstring((LPCWSTR)s));
  box().SetWindowText(L"Renamed");
  EXPECT_EQ(L"Renamed", std::wstring((LPCWSTR)box().GetText()));
}

TEST_F(GroupBoxTest, CaptionGapByAlignment) {
  struct Case {
    const char* name;
    int align;
    const wchar_t* text;
  };
  const Case cases[] = {
      {"left, 8 pixels in", BS_LEFT, L"Series"},
      {"right, 8 pixels from the end", BS_RIGHT, L"Series"},
      {"centred on the box width", BS_CENTER, L"Series"},
      {"an empty caption leaves two spaces", BS_LEFT, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make(0, c.text);
    box().SetTextAlign(c.align);
    auto canvas = Paint(box());
    const int W = canvas->width(), w = CaptionWidth(c.text);
    const int y = LineRow(*canvas, kBox1);
    ASSERT_GE(y, 0);
    // Expected gap edges: 8 pixels in from the left, 8 from the right, or centred. For example,
    // with W = 225 and w = 40, a centred caption gives x1 = 92 and x2 = 132.
    int x1 = 8, x2 = 8 + w;
    // The inner assignment runs first, so x2 is set to W - 8 before x1 is derived from it.
    if (c.align == BS_RIGHT) x1 = (x2 = W - 8) - w;
    if (c.align == BS_CENTER) x2 = (x1 = (W - w) / 2) + w;
    // The top line runs from the left edge to the gap and from the gap to the right edge.
    const auto runs = Runs(*canvas, y, kBox1);
    // Exactly two runs means the line is broken in one place only, by the caption gap.
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ(0, runs[0].first);
    EXPECT_EQ(x1 + 1, runs[0].second);  // each path starts on the caption's left end...
    EXPECT_EQ(x2 + 1, runs[1].first);   // ...and ends short of its right end
    // The caption sits in the gap, centred on the line.
    if (*c.text) {
      const CRect text(canvas->Bounds(kCaption, CRect(0, 0, W, canvas->height())));
      EXPECT_GT(text.left, x1);
      EXPECT_LT(text.right, x2);
      // The caption's box must straddle the line's row, which puts the text on the line rather
      // than above or below it.
      EXPECT_LT(text.top, y);
      EXPECT_GT(text.bottom, y);
    }
    host.DestroyWindow();
  }
}

TEST_F(GroupBoxTest, LineStylesAndThickness) {
  Make(0, L"");
  struct Case {
    const char* name;
    int style, thickness;
    // Offsets from the box's edge of the pixels of each colour, looking in from the left
    // at mid-height, from the right at mid-height and from the bottom at mid-width.
    std::vector<int> box1, box2;
  };
  const Case cases[] = {
      {"flat", BS_FLAT, 1, {0}, {}},
      {"etched: the light line inside the dark one", 11, 1, {1}, {0}},
      {"double: the second colour outside", 12, 1, {1}, {0}},
      {"flat, thick", BS_FLAT, 3, {0, 1, 2}, {}},
      {"double, thick", 12, 3, {3, 4, 5}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box().SetLineStyle(c.style);
    box().SetLineThickness(c.thickness, false);
    auto canvas = Paint(box());
    const int W = canvas->width(), H = canvas->height();
    // Scans depths 0 to 5 inward from an edge and returns those whose pixel has the given colour;
    // six is enough for the thickest case, where two 3-pixel lines touch.
    auto offsets = [&](COLORREF cr, auto at) {
      std::vector<int> v;
      for (int d = 0; d < 6; ++d)
        if (at(d) == cr) v.push_back(d);
      return v;
    };
    struct Side {
      const char* name;
      std::function<COLORREF(int)> at;
    };
    // std::function lets the two differently typed lambdas share one array.
    const Side sides[] = {
        {"bottom", [&](int d) { return canvas->At(W / 2, H - 1 - d); }},
        {"right", [&](int d) { return canvas->At(W - 1 - d, H / 2); }},
    };
    // The left side reads the other way round for the etched style (light inside).
    const std::vector<int> left1 = c.style == 11 ? std::vector<int>{0} : c.box1;
    const std::vector<int> left2 = c.style == 11 ? std::vector<int>{1} : c.box2;
    EXPECT_EQ(left1, offsets(kBox1, [&](int d) { return canvas->At(d, H / 2); })) << "left";
    EXPECT_EQ(left2, offsets(kBox2, [&](int d) { return canvas->At(d, H / 2); })) << "left";
    for (const Side& side : sides) {
      EXPECT_EQ(c.box1, offsets(kBox1, side.at)) << side.name;
      EXPECT_EQ(c.box2, offsets(kBox2, side.at)) << side.name;
    }
  }
}

// Neither probe colour may appear once the box is disabled, so both the frame and the caption must
// come from system colours.
TEST_F(GroupBoxTest, DisabledBoxUsesTheDefaultColours) {
  Make();
  box().EnableWindow(FALSE);
  auto canvas = Paint(box());
  const CRect all(0, 0, canvas->width(), canvas->height());
  EXPECT_EQ(0, canvas->Count(kBox1, all));
  EXPECT_EQ(0, canvas->Count(kCaption, all));  // embossed instead
  EXPECT_GT(canvas->Count(::GetSysColor(COLOR_BTNSHADOW), all), 20);
}

TEST_F(GroupBoxTest, ControlColourRequestRepaintsTheParent) {
  Make();
  // Shown without activation so the dialog keeps its focus and can still collect an update region.
  host.ShowWindow(SW_SHOWNA);  // a hidden window collects no update region
  // Emptied first, so any update region found afterwards was added while the colour request was
  // handled.
  host.ValidateRect(nullptr);
  PixelCanvas canvas(10, 10);
  const LRESULT r = host.SendMessage(WM_CTLCOLORBTN, (WPARAM)canvas.dc(), (LPARAM)box().m_hWnd);
  CRect update;
  EXPECT_TRUE(host.GetUpdateRect(&update));
  // The handler must return exactly what the default dialog procedure returns for the same
  // request, on top of invalidating the parent.
  EXPECT_EQ(r, ::DefDlgProcW(host.m_hWnd, WM_CTLCOLORBTN, (WPARAM)canvas.dc(), (LPARAM)box().m_hWnd));
}

// Built with Create instead of a dialog template, to check that the caption and the centre
// alignment are also read from a window created at run time.
TEST(GroupBoxCreate, CreatedBoxReadsItsCaption) {
  TestApp();
  CDialog host;
  DialogTemplate t(L"Create", 200, 100);
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  CSxGroupBox box;
  ASSERT_TRUE(box.Create(L"Created", WS_VISIBLE | BS_GROUPBOX | BS_CENTER, CRect(0, 0, 150, 60), &host, 5));
  EXPECT_EQ(L"Created", std::wstring((LPCWSTR)box.GetText()));
  EXPECT_EQ(BS_CENTER, box.GetTextAlign());
  host.DestroyWindow();
}

TEST_F(GroupBoxTest, PaintingLeaksNoGdiObject) {
  if (!CanCountGdiObjects()) GTEST_SKIP() << "GDI objects cannot be counted here";
  Make();
  box().SetLineStyle(11);
  PixelCanvas canvas(400, 200);
  // One paint before counting, so objects made on first use are not counted as leaks.
  canvas.PrintWindow(box().m_hWnd);
  // Releases MFC's temporary wrapper objects so they are not counted against the painting.
  AfxUnlockTempMaps();
  GdiLeakCheck check;
  for (int i = 0; i < 1000; ++i) {
    // Alternates disabled (even i) and enabled (odd i), so both painting paths run 500 times each.
    box().EnableWindow(i % 2);
    canvas.PrintWindow(box().m_hWnd);
  }
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
}
