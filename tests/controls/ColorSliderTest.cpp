// The colour slider: what it answers at each custom-draw stage, and the background,
// channel, tic and thumb pixels it paints, enabled and disabled, focused or not.
#include "SimpleControlHost.h"
#include "GdiCount.h"
#include "module/OrnPalette.h"

using namespace orntest;
using namespace simpletest;

namespace {

// Exposes the slider's focus flag, so tests can read it.
class CProbeSlider : public CColorSliderCtrl {
 public:
  BOOL Focused() const { return m_bFocused; }
};

class SliderTest : public ::testing::Test {
 protected:
  // Creates the host with a single trackbar of the given style and a range of 0 to 10. A test may
  // call this again after destroying the host.
  void Make(DWORD style) {
    TestApp();
    tmpl = OneControl(TRACKBAR_CLASSW, L"", style, 150, 30);
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
    slider().SetRange(0, 10);
  }
  void TearDown() override {
    if (host.m_hWnd) host.DestroyWindow();
  }
  CProbeSlider& slider() { return host.m_ctrl; }
  CRect Thumb() {
    CRect rc;
    slider().GetThumbRect(&rc);
    return rc;
  }
  CRect Channel() {
    CRect rc;
    slider().GetChannelRect(&rc);
    return rc;
  }
  DialogTemplate tmpl{L"", 1, 1};
  CSingleHost<CProbeSlider> host;
};

// The frame colour is read from the system colours once, when this constant is initialised.
const COLORREF kFrame = ::GetSysColor(COLOR_WINDOWFRAME);

}  // namespace

TEST_F(SliderTest, StartColoursAndSetters) {
  Make(TBS_BOTH);
  EXPECT_EQ(ornpal::slider::kBk, slider().GetBkColor());
  EXPECT_EQ(ornpal::slider::kChannel, slider().GetChannelColor());
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), slider().GetThumbColor());
  EXPECT_EQ(ornpal::slider::kTics, slider().GetTicsColor());
  EXPECT_EQ(ornpal::slider::kBk, slider().GetDisabledBkColor());
  EXPECT_EQ(ornpal::slider::kDisabledChannel, slider().GetDisabledChannelColor());
  EXPECT_EQ(ornpal::slider::kDisabledThumb, slider().GetDisabledThumbColor());
  // Changing the normal background leaves the disabled background at the value it first took.
  slider().SetBkColor(RGB(1, 2, 3));  // the disabled background was copied once
  EXPECT_EQ(RGB(1, 2, 3), slider().GetBkColor());
  EXPECT_EQ(ornpal::slider::kBk, slider().GetDisabledBkColor());
}

TEST_F(SliderTest, AnswersEachCustomDrawStage) {
  Make(TBS_BOTH);
  PixelCanvas canvas(300, 60);
  struct Case {
    const char* name;
    DWORD stage;
    DWORD_PTR item;
    LRESULT result;
  };
  // Each stage of custom draw with the answer expected back. Tics get CDRF_SKIPDEFAULT because the
  // channel stage has already painted them.
  const Case cases[] = {
      {"prepaint asks for the items", CDDS_PREPAINT, 0, CDRF_NOTIFYITEMDRAW},
      {"channel is painted here", CDDS_ITEMPREPAINT, TBCD_CHANNEL, CDRF_SKIPDEFAULT},
      {"thumb is painted here", CDDS_ITEMPREPAINT, TBCD_THUMB, CDRF_SKIPDEFAULT},
      {"the channel stage drew the tics", CDDS_ITEMPREPAINT, TBCD_TICS, CDRF_SKIPDEFAULT},
      {"post-paint is left alone", CDDS_POSTPAINT, 0, CDRF_DODEFAULT},
      {"item post-paint is left alone", CDDS_ITEMPOSTPAINT, TBCD_THUMB, CDRF_DODEFAULT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NMCUSTOMDRAW nm{};
    nm.hdr.hwndFrom = slider().m_hWnd;
    nm.hdr.idFrom = kCtrlId;
    nm.hdr.code = NM_CUSTOMDRAW;
    nm.dwDrawStage = c.stage;
    nm.dwItemSpec = c.item;
    nm.hdc = canvas.dc();
    // The notification goes to the host as WM_NOTIFY with the control's id. The test checks the
    // answer that comes back.
    EXPECT_EQ(c.result, host.SendMessage(WM_NOTIFY, kCtrlId, (LPARAM)&nm));
  }
}

TEST_F(SliderTest, EnabledAndDisabledColours) {
  Make(TBS_BOTH);
  slider().SetThumbColor(RGB(200, 100, 50));
  struct Case {
    const char* name;
    BOOL enabled;
    COLORREF bk, channel, thumb;
  };
  const Case cases[] = {
      {"enabled", TRUE, ornpal::slider::kBk, ornpal::slider::kChannel, RGB(200, 100, 50)},
      {"disabled", FALSE, ornpal::slider::kBk, ornpal::slider::kDisabledChannel, ornpal::slider::kDisabledThumb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slider().EnableWindow(c.enabled);
    auto canvas = Paint(slider());
    const CRect ch = Channel(), th = Thumb();
    EXPECT_EQ(c.bk, canvas->At(2, 2));
    // At position 0 the thumb sits at the left end, so the right end of the channel shows the
    // channel colour.
    EXPECT_EQ(c.channel, canvas->At(ch.right - 3, ch.CenterPoint().y));  // the thumb is at the left end
    EXPECT_EQ(c.thumb, canvas->At(th.CenterPoint().x, th.CenterPoint().y));
    // The row just above the thumb, at the first tic's column, keeps the tic colour whether the
    // slider is enabled or disabled.
    EXPECT_EQ(ornpal::slider::kTics, canvas->At(ch.left + th.Width() / 2, th.top - 1));  // tics keep their colour
  }
}

TEST_F(SliderTest, TicsAreDrawnAboveTheThumbEvenlyFromEndToEnd) {
  Make(TBS_BOTH);
  const COLORREF tic = RGB(250, 10, 10);
  slider().SetTicsColor(tic);
  // Paints the slider again and lists every column in the given row that has the tic colour.
  auto ticColumns = [&](int row) {
    auto canvas = Paint(slider());
    std::vector<int> xs;
    for (int x = 0; x < canvas->width(); ++x)
      if (canvas->At(x, row) == tic) xs.push_back(x);
    return xs;
  };
  const CRect th = Thumb(), ch = Channel();
  // The end tics are half a thumb's width in from each end of the channel. For example, a channel
  // from 8 to 142 with a thumb 11 wide gives x0 = 13 and xN = 137.
  const int x0 = ch.left + th.Width() / 2, xN = ch.right - th.Width() / 2;
  // Two tics: the two long end tics only.
  EXPECT_EQ((std::vector<int>{x0, xN}), ticColumns(th.top - 4));
  EXPECT_EQ((std::vector<int>{x0, xN}), ticColumns(th.top - 1));
  // A third: one short tic between them.
  slider().SetTic(5);
  // The middle tic is half the distance from x0, cut to 16 bits. With x0 = 13 and xN = 137, that
  // is 124 / 2 = 62, so mid is 75.
  const int mid = x0 + (int)(WORD)((UINT)(xN - x0) / 2u);
  EXPECT_EQ((std::vector<int>{x0, mid, xN}), ticColumns(th.top - 1));
  // A short tic covers the rows from top-1 to top-3. Only the long end tics reach top-4, and
  // nothing is drawn at top-6.
  EXPECT_EQ((std::vector<int>{x0, mid, xN}), ticColumns(th.top - 3));
  EXPECT_EQ((std::vector<int>{x0, xN}), ticColumns(th.top - 4));
  EXPECT_EQ((std::vector<int>{}), ticColumns(th.top - 6));
}

TEST_F(SliderTest, ThumbShapeFollowsTheStyle) {
  struct Case {
    const char* name;
    DWORD style;
    // Probes relative to the thumb's left/top and right/bottom (negative: from the far edge).
    std::vector<std::pair<CPoint, COLORREF>> probes;
  };
  const COLORREF thumb = RGB(200, 100, 50);
  const Case cases[] = {
      {"both sides: rounded with accents",
       TBS_BOTH,
       {{{1, 1}, ornpal::slider::kThumbCornerTopLeft},
        {{-2, 1}, ornpal::slider::kThumbCornerTopRight},
        {{-2, -2}, ornpal::slider::kThumbCornerBottomRight},
        {{1, -2}, ornpal::slider::kThumbCornerBottomLeft},
        {{1, 3}, thumb},
        {{-2, 3}, ornpal::slider::kThumbInnerShadow}}},
      {"top: pointing up",
       TBS_TOP,
       {{{0, -2}, kFrame}, {{2, -2}, ornpal::slider::kThumbDarkLine}, {{1, -3}, thumb}, {{0, 0}, ornpal::slider::kBk}}},
      {"bottom: pointing down",
       TBS_BOTTOM,
       {{{1, 1}, ornpal::slider::kThumbCornerTopLeft}, {{0, 1}, kFrame}, {{2, 1}, thumb}, {{0, -1}, ornpal::slider::kBk}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make(c.style);
    slider().SetThumbColor(thumb);
    auto canvas = Paint(slider());
    const CRect th = Thumb();
    for (const auto& probe : c.probes) {
      // A negative offset counts from the far edge. Because right and bottom are exclusive, -2 is
      // the second pixel in from that edge.
      const int x = probe.first.x >= 0 ? th.left + probe.first.x : th.right + probe.first.x;
      const int y = probe.first.y >= 0 ? th.top + probe.first.y : th.bottom + probe.first.y;
      EXPECT_EQ(probe.second, canvas->At(x, y)) << "at " << probe.first.x << "," << probe.first.y;
    }
    // Destroys the host, so the next case's Make creates the slider again with its own style.
    host.DestroyWindow();
  }
}

TEST_F(SliderTest, NarrowThumbGetsOnlyOutlineAndFill) {
  Make(TBS_BOTTOM | TBS_FIXEDLENGTH);
  // A fixed thumb length of 8 has to give a thumb no more than 5 pixels wide, too narrow for
  // corners or a dark line.
  slider().SetThumbLength(8);
  auto canvas = Paint(slider());  // the control lays the new thumb out as it paints
  const CRect th = Thumb();
  ASSERT_LE(th.Width(), 5);
  EXPECT_EQ(0, canvas->Count(ornpal::slider::kThumbCornerTopLeft, th));
  EXPECT_EQ(0, canvas->Count(ornpal::slider::kThumbDarkLine, th));
  EXPECT_GT(canvas->Count(kFrame, th), 0);
  EXPECT_GT(canvas->Count(slider().GetThumbColor(), th), 0);
}

TEST_F(SliderTest, FocusKeepsAGapForTheFocusRectangle) {
  Make(TBS_BOTH);
  const int midY = 15;
  // The dialog gave the slider the focus when it was created, so it is taken away first to get an
  // unfocused start.
  slider().SendMessage(WM_KILLFOCUS);  // the dialog gave it the focus
  EXPECT_FALSE(slider().Focused());
  EXPECT_EQ(ornpal::slider::kBk, Paint(slider())->At(1, midY));
  slider().SendMessage(WM_SETFOCUS);
  EXPECT_TRUE(slider().Focused());
  auto canvas = Paint(slider());
  // With the focus, column 1 is kept free for the focus rectangle, and the background starts again
  // at column 2.
  EXPECT_NE(ornpal::slider::kBk, canvas->At(1, midY));  // the gap
  EXPECT_EQ(ornpal::slider::kBk, canvas->At(2, midY));
  slider().SendMessage(WM_KILLFOCUS);
  EXPECT_FALSE(slider().Focused());
}

TEST_F(SliderTest, PaintingLeaksNoGdiObject) {
  if (!CanCountGdiObjects()) GTEST_SKIP() << "GDI objects cannot be counted here";
  // TBS_AUTOTICKS puts a tic on every value, so tic painting is part of what is counted.
  Make(TBS_TOP | TBS_AUTOTICKS);
  EXPECT_EQ(0, PaintingGdiDelta(slider().m_hWnd, 1000, 300, 60));
}
