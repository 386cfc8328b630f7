// The skinned scroll bar: geometry against the skin's layout, painting, hit testing, arrow
// and page auto-repeat, thumb dragging, the scroll-information messages, and the cases
// where the pointer or the capture goes away in the middle of a press.
#include "SkinTestHelpers.h"
#include "GdiCount.h"
#include "module/OrnPalette.h"

using namespace skintest;
using orntest::MessageRecorder;
using orntest::PixelCanvas;

namespace {

// Re-publishes protected members of CSkinScrollBar with using declarations so the tests can read
// its geometry, hit testing and press state directly; it adds no behaviour of its own.
class CTestBar : public CSkinScrollBar {
 public:
  using CSkinScrollBar::GetImageRect;
  using CSkinScrollBar::GetRect;
  using CSkinScrollBar::HitTest;
  using CSkinScrollBar::m_bDragging;
  using CSkinScrollBar::m_bRepeating;
  using CSkinScrollBar::m_hSkin;
  using CSkinScrollBar::m_nCell;
  using CSkinScrollBar::m_nLength;
  using CSkinScrollBar::m_uHotPart;
  using CSkinScrollBar::m_uPressedPart;
};

const UINT kBarId = 500;
const int kLength = 200;  // along the axis
// The tests assume this cell size throughout; DefaultSkinFixesTheThickness checks that the default
// skin really gives 16.
const int W = 16;          // the default skin's cell

// Fields follow the SCROLLINFO order nMin, nMax, nPage, nPos, so SetRange can copy them straight
// into an aggregate initialiser.
struct Range {
  int nMin, nMax;
  UINT nPage;
  int nPos;
};

class SkinScrollBarTest : public ::testing::Test {
 protected:
  // The recorder watches the host because the bar reports every scroll action to its parent, and
  // the tests compare those recorded messages.
  void SetUp() override {
    orntest::TestApp();
    ASSERT_TRUE(host.Make());
    rec.Watch(host.m_hWnd, L"host");
  }
  // The bar is destroyed before its parent host.
  void TearDown() override {
    bar.DestroyWindow();
    host.DestroyWindow();
  }
  // The requested rectangle is 40 pixels across; DefaultSkinFixesTheThickness shows the bar keeps
  // left, top and the far end but shrinks across to the skin's cell. A null hSkin leaves the bar
  // on its default skin.
  void MakeBar(bool vertical, HBITMAP hSkin = nullptr) {
    CRect rc = vertical ? CRect(20, 10, 60, 10 + kLength) : CRect(20, 10, 20 + kLength, 50);
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | (vertical ? SBS_VERT : SBS_HORZ), rc, &host, kBarId));
    bar.SetBitmap(hSkin);
  }
  void SetRange(const Range& r, BOOL bRedraw = FALSE) {
    // Aggregate order is cbSize, fMask, nMin, nMax, nPage, nPos; nTrackPos is zero-initialised and
    // not in the mask.
    SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, r.nMin, r.nMax, r.nPage, r.nPos};
    bar.SetScrollInfo(&si, bRedraw);
  }
  // along and across are turned into client x and y by the bar's orientation, so one test body
  // works for both kinds of bar; the default across of W / 2 is the middle of the bar, and keys
  // becomes wParam.
  LRESULT Mouse(UINT message, int along, int across = W / 2, WPARAM keys = 0) {
    LPARAM pt = bar.IsVertical() ? MAKELPARAM(across, along) : MAKELPARAM(along, across);
    return bar.SendMessage(message, keys, pt);
  }
  // The tests show -1 here whenever no thumb drag is in progress.
  int TrackPos() {
    SCROLLINFO si{sizeof(si), SIF_TRACKPOS};
    bar.GetScrollInfo(&si, SIF_TRACKPOS);
    return si.nTrackPos;
  }
  // Whether the auto-repeat timer is running; asking stops it, so it is started again.
  bool RepeatTimerRunning() {
    // KillTimer fails when the window has no timer with that id, which is the only way Win32 lets
    // the test ask; restarting it with a null callback keeps the ticks arriving as WM_TIMER, but
    // its phase starts over.
    if (!::KillTimer(bar.m_hWnd, CSkinScrollBar::kRepeatTimerId)) return false;
    ::SetTimer(bar.m_hWnd, CSkinScrollBar::kRepeatTimerId, CSkinScrollBar::kRepeatPeriod, nullptr);
    return true;
  }
  // Expected parent notification: the message, the scroll code in the low word, the position in
  // the high word, and the bar's handle as lParam.
  Scroll V(UINT code, UINT pos = 0) { return {WM_VSCROLL, code, pos, bar.m_hWnd}; }
  Scroll H(UINT code, UINT pos = 0) { return {WM_HSCROLL, code, pos, bar.m_hWnd}; }
  // The form the bar sends when a thumb drag begins, with no window handle.
  Scroll Sys(UINT code) { return {WM_SYSCOMMAND, code, 0, nullptr}; }

  CEmptyHost host;
  CTestBar bar;
  MessageRecorder rec;
};

// The pixel a correct paint puts at (along, across) of a bar whose thumb covers
// [thumbA, thumbB): arrows and track tiled from their cells, the thumb's three-pixel caps
// copied and its middle tiled.
COLORREF ExpectedPixel(const BitmapPixels& skin, bool vertical, int thumbA, int thumbB, int along, int across) {
  int column, offset;
  const int nCap = CSkinScrollBar::kThumbCap;
  // First arrow: skin column 0, offset counted from the bar's start.
  if (along < W) {
    column = 0;
    offset = along;
  } else if (along >= kLength - W) {
    column = 1;
    offset = along - (kLength - W);
  } else if (along >= thumbA && along < thumbB) {
    column = 2;
    if (along < thumbA + nCap)
      offset = along - thumbA;
    else if (along >= thumbB - nCap)
      offset = W - (thumbB - along);
    else
      offset = nCap + (along - thumbA - nCap) % (W - 2 * nCap);
  } else {
    // Track: column 3, tiled from the track's start above the thumb and from the thumb's end below
    // it; with the thumb [16, 32), along 100 gives (100 - 32) % 16 = 4.
    column = 3;
    offset = (along < thumbA ? along - W : along - thumbB) % W;
  }
  // Vertical parts use skin columns 0 to 3, with across along x and offset along y; horizontal
  // parts use columns 4 to 7 with the axes swapped. Both read the first row of cells, the normal
  // state.
  if (vertical) return skin.At(column * W + across, offset);
  return skin.At((column + 4) * W + offset, across);
}

}  // namespace

TEST_F(SkinScrollBarTest, DefaultSkinFixesTheThickness) {
  MakeBar(true);
  ASSERT_NE(nullptr, bar.m_hSkin);
  BitmapPixels skin(bar.m_hSkin);
  // 144 by 48 is nine cells of 16 across and three rows of 16 down; the later tests read the
  // second row as hot and the third as pressed.
  EXPECT_EQ(144, skin.width());
  EXPECT_EQ(48, skin.height());
  EXPECT_EQ(W, bar.m_nCell);
  CRect rc;
  bar.GetWindowRect(&rc);
  host.ScreenToClient(&rc);
  EXPECT_EQ(CRect(20, 10, 20 + W, 10 + kLength), rc);  // keeps left, top and bottom
  // m_nLength is the bar's extent along its axis, 200 here.
  EXPECT_EQ(kLength, bar.m_nLength);
  bar.DestroyWindow();
  MakeBar(false);
  bar.GetWindowRect(&rc);
  host.ScreenToClient(&rc);
  EXPECT_EQ(CRect(20, 10, 20 + kLength, 10 + W), rc);
}

TEST_F(SkinScrollBarTest, ThumbGeometryFollowsRangePageAndPosition) {
  struct Case {
    const char* name;
    Range range;
    int thumbA, thumbB;  // SB_THUMBTRACK along the axis
  };
  // The track is [16, 184), 168 pixels. For a page of 10 out of 100 the thumb is 10 * 168 / 100 =
  // 16 pixels, leaving 152 pixels for 90 positions, so position 45 puts the thumb at 16 + 45 * 152
  // / 90 = 92. A page of 1 gives 1 pixel, which is raised to 6 for the two caps. With nothing left
  // to scroll, the thumb has zero length at the bar's middle, 100.
  const Case cases[] = {
      {"page 10 of 100 at the top", {0, 99, 10, 0}, 16, 32},
      {"page 10 of 100 at the end", {0, 99, 10, 90}, 168, 184},
      {"page 10 of 100 in the middle", {0, 99, 10, 45}, 92, 108},
      {"short thumb is six pixels", {0, 99, 1, 0}, 16, 22},
      {"everything visible: no thumb, in the middle", {0, 99, 100, 0}, 100, 100},
      {"range from 100 at its start", {100, 199, 10, 100}, 16, 32},
      {"range from 100 at its end", {100, 199, 10, 190}, 168, 184},
      {"negative range", {-50, 49, 10, -5}, 92, 108},
      {"position past the end stays in the track", {0, 99, 10, 500}, 168, 184},
      {"position before the start stays in the track", {0, 99, 10, -20}, 16, 32},
      {"range without positions", {5, 4, 0, 5}, 100, 100},
      {"page and range past 32 bits", {0, 2000000000, 500000000, 1500000001}, 143, 184},
      {"page larger than the range", {0, 9, 50, 0}, 100, 100},
  };
  // One bar serves every case; SetRange does not redraw, and only the geometry is compared.
  MakeBar(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRange(c.range);
    EXPECT_EQ(CRect(0, 0, W, W), CRect(bar.GetRect(SB_LINEUP)));
    EXPECT_EQ(CRect(0, W, W, c.thumbA), CRect(bar.GetRect(SB_PAGEUP)));
    EXPECT_EQ(CRect(0, c.thumbA, W, c.thumbB), CRect(bar.GetRect(SB_THUMBTRACK)));
    EXPECT_EQ(CRect(0, c.thumbB, W, kLength - W), CRect(bar.GetRect(SB_PAGEDOWN)));
    EXPECT_EQ(CRect(0, kLength - W, W, kLength), CRect(bar.GetRect(SB_LINEDOWN)));
    // Any code that is not one of the other four parts falls through to the second arrow's
    // rectangle.
    EXPECT_EQ(CRect(0, kLength - W, W, kLength), CRect(bar.GetRect(42)));  // any other code
  }
}

TEST_F(SkinScrollBarTest, HorizontalBarTurnsTheGeometry) {
  MakeBar(false);
  SetRange({0, 99, 10, 90});
  EXPECT_EQ(CRect(0, 0, W, W), CRect(bar.GetRect(SB_LINEUP)));
  EXPECT_EQ(CRect(168, 0, 184, W), CRect(bar.GetRect(SB_THUMBTRACK)));
  EXPECT_EQ(CRect(184, 0, 200, W), CRect(bar.GetRect(SB_LINEDOWN)));
  EXPECT_EQ((UINT)SB_PAGEUP, bar.HitTest(CPoint(100, 200)));  // across is not examined
  EXPECT_EQ((UINT)SB_THUMBTRACK, bar.HitTest(CPoint(170, 5)));
  // GetImageRect(part, state) gives the skin cell: a horizontal bar's first arrow is column 4, and
  // state 2 selects the third row; the track is column 7.
  EXPECT_EQ(CRect(4 * W, 2 * W, 5 * W, 3 * W), CRect(bar.GetImageRect(SB_LINEUP, 2)));
  EXPECT_EQ(CRect(7 * W, 0, 8 * W, W), CRect(bar.GetImageRect(SB_PAGEDOWN, 0)));
}

TEST_F(SkinScrollBarTest, HitTestNamesEveryPart) {
  MakeBar(true);
  struct Case {
    const char* name;
    Range range;
    int along;
    UINT part;
  };
  // Anything before the bar is no part, but anything past it counts as the second arrow. When
  // everything is visible, hit testing treats the whole track as thumb, although GetRect gives the
  // thumb zero length.
  const Case cases[] = {
      {"before the bar", {0, 99, 10, 0}, -1, CSkinScrollBar::kNoPart},
      {"first arrow", {0, 99, 10, 0}, 0, SB_LINEUP},
      {"first arrow's last pixel", {0, 99, 10, 0}, 15, SB_LINEUP},
      {"thumb at the top", {0, 99, 10, 0}, 16, SB_THUMBTRACK},
      {"track below the thumb", {0, 99, 10, 0}, 32, SB_PAGEDOWN},
      {"second arrow", {0, 99, 10, 0}, 184, SB_LINEDOWN},
      {"past the bar", {0, 99, 10, 0}, 500, SB_LINEDOWN},
      {"track above the thumb", {0, 99, 10, 90}, 100, SB_PAGEUP},
      {"thumb at the end", {0, 99, 10, 90}, 183, SB_THUMBTRACK},
      {"everything visible: the whole track is thumb", {0, 99, 100, 0}, 17, SB_THUMBTRACK},
      {"everything visible: to the track's end", {0, 99, 100, 0}, 183, SB_THUMBTRACK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRange(c.range);
    EXPECT_EQ(c.part, bar.HitTest(CPoint(W / 2, c.along)));
  }
}

TEST_F(SkinScrollBarTest, PaintDrawsEveryPartFromTheSkin) {
  struct Case {
    const char* name;
    bool vertical;
    Range range;
    int thumbA, thumbB;
  };
  // Long vertical thumb: 50 * 168 / 100 = 84 pixels, with 84 free pixels for 50 positions, so
  // position 25 starts it at 16 + 42 = 58. Shortest thumb: 6 pixels, with 162 free pixels for 999
  // positions, so position 500 starts it at 16 + 81 = 97.
  const Case cases[] = {
      {"vertical, thumb of one cell", true, {0, 99, 10, 0}, 16, 32},
      {"vertical, long thumb tiled in the middle", true, {0, 99, 50, 25}, 58, 142},
      {"vertical, shortest thumb", true, {0, 999, 1, 500}, 97, 103},
      {"horizontal, thumb at the end", false, {0, 99, 10, 90}, 168, 184},
      {"horizontal, long thumb", false, {0, 99, 70, 10}, 33, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeBar(c.vertical);
    SetRange(c.range);
    // Checking the geometry first keeps a misplaced thumb from showing up as thousands of wrong
    // pixels.
    ASSERT_EQ(CRect(bar.GetRect(SB_THUMBTRACK)),
              c.vertical ? CRect(0, c.thumbA, W, c.thumbB) : CRect(c.thumbA, 0, c.thumbB, W));
    BitmapPixels skin(bar.m_hSkin);
    PixelCanvas canvas(c.vertical ? W : kLength, c.vertical ? kLength : W);
    canvas.PrintWindow(bar.m_hWnd);
    int wrong = 0;
    for (int along = 0; along < kLength; ++along)
      for (int across = 0; across < W; ++across) {
        COLORREF got = c.vertical ? canvas.At(across, along) : canvas.At(along, across);
        // Only the first three wrong pixels are reported one by one, but every wrong pixel is
        // counted.
        if (got != ExpectedPixel(skin, c.vertical, c.thumbA, c.thumbB, along, across) && ++wrong <= 3)
          ADD_FAILURE() << "pixel along " << along << " across " << across;
      }
    EXPECT_EQ(0, wrong);
    // Each case makes its own bar, so the previous one must be gone before MakeBar creates the
    // next.
    bar.DestroyWindow();
  }
}

TEST_F(SkinScrollBarTest, WithoutSkinNothingIsPainted) {
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, W, kLength), &host, kBarId));
  // This test creates the bar itself, so SetBitmap is never called; the canvas starts out filled
  // with a key colour, and every pixel still holding it was left unpainted.
  const COLORREF kUntouched = ornpal::kTransparentKey;
  PixelCanvas canvas(W, kLength, kUntouched);
  canvas.PrintWindow(bar.m_hWnd);
  EXPECT_EQ(W * kLength, canvas.Count(kUntouched, CRect(0, 0, W, kLength)));
}

TEST_F(SkinScrollBarTest, SkinTooSmallForTheThumbCapsStillPaints) {
  // Cells of 4 pixels: the thumb's caps (3 + 3) leave nothing to tile in the middle.
  CBitmap small;
  {
    CClientDC screen(nullptr);
    // 36 by 12 pixels is nine cells of 4 across and three rows down.
    ASSERT_TRUE(small.CreateCompatibleBitmap(&screen, 9 * 4, 3 * 4));
  }
  MakeBar(true, (HBITMAP)small.GetSafeHandle());
  EXPECT_EQ(4, bar.m_nCell);
  // A page of 50 gives a long thumb, and its middle tile would be 4 - 2 * 3 = -2 pixels wide.
  SetRange({0, 99, 50, 0});
  PixelCanvas canvas(4, kLength);
  canvas.PrintWindow(bar.m_hWnd);  // returns: no endless tiling
  // A skin narrower than nine pixels has no cells at all.
  CBitmap none;
  {
    CClientDC screen(nullptr);
    ASSERT_TRUE(none.CreateCompatibleBitmap(&screen, 8, 3));
  }
  // Eight pixels cannot hold nine cells, so the cell becomes 0 and painting must still return.
  bar.SetBitmap((HBITMAP)none.GetSafeHandle());
  EXPECT_EQ(0, bar.m_nCell);
  canvas.PrintWindow(bar.m_hWnd);
  bar.DestroyWindow();
}

TEST_F(SkinScrollBarTest, ScrollInformationIsTheBarsOwn) {
  MakeBar(true);
  SCROLLINFO si{sizeof(si), SIF_ALL, 0, 99, 10, 500};
  bar.SetScrollInfo(&si, TRUE);
  SCROLLINFO got{sizeof(got), SIF_ALL};
  ASSERT_TRUE(bar.GetScrollInfo(&got, SIF_ALL));
  EXPECT_EQ(0, got.nMin);
  EXPECT_EQ(99, got.nMax);
  EXPECT_EQ(10u, got.nPage);
  EXPECT_EQ(500, got.nPos);  // stored as given, not clamped
  // -1 while no drag is in progress, even though nTrackPos was asked for.
  EXPECT_EQ(-1, got.nTrackPos);
  // Only the masked fields move.
  SCROLLINFO page{sizeof(page), SIF_PAGE, 7, 7, 20, 7};
  bar.SetScrollInfo(&page, FALSE);
  bar.GetScrollInfo(&got, SIF_ALL);
  EXPECT_EQ(0, got.nMin);
  EXPECT_EQ(20u, got.nPage);
  EXPECT_EQ(500, got.nPos);
  // The position and range calls of a plain scroll bar see the same state.
  EXPECT_EQ(500, bar.GetScrollPos());
  EXPECT_EQ(500, bar.SendMessage(SBM_SETPOS, 30, FALSE));  // the previous position
  EXPECT_EQ(30, bar.GetScrollPos());
  bar.SetScrollRange(5, 50, FALSE);
  int nMin = 0, nMax = 0;
  bar.GetScrollRange(&nMin, &nMax);
  EXPECT_EQ(5, nMin);
  EXPECT_EQ(50, nMax);
  bar.GetScrollInfo(&got, SIF_ALL);
  EXPECT_EQ(30, got.nPos);
  EXPECT_EQ(5, got.nMin);
}

TEST_F(SkinScrollBarTest, ArrowRepeatsWhileHeldAndOverIt) {
  MakeBar(true);
  SetRange({0, 99, 10, 0});
  BitmapPixels skin(bar.m_hSkin);
  PixelCanvas canvas(W, kLength);

  // Along 190 lies on the second arrow, [184, 200).
  Mouse(WM_LBUTTONDOWN, 190, W / 2, MK_LBUTTON);
  EXPECT_EQ((std::vector<Scroll>{V(SB_LINEDOWN)}), Scrolls(rec));  // one at once
  EXPECT_TRUE(RepeatTimerRunning());
  EXPECT_EQ(bar.m_hWnd, ::GetCapture());
  CaptureClient(bar.m_hWnd, canvas);
  // Skin column 1, third row, is the pressed second arrow; both pixels are taken at the cell's
  // centre.
  EXPECT_EQ(skin.At(W + 8, 2 * W + 8), canvas.At(8, kLength - W + 8));  // pressed row
  rec.Clear();
  // Ticks are sent directly rather than waited for, so each one yields exactly one more line
  // scroll.
  bar.SendMessage(WM_TIMER, CSkinScrollBar::kRepeatTimerId);
  bar.SendMessage(WM_TIMER, CSkinScrollBar::kRepeatTimerId);
  EXPECT_EQ((std::vector<Scroll>{V(SB_LINEDOWN), V(SB_LINEDOWN)}), Scrolls(rec));

  // Off the arrow: the repetition stops and the arrow looks released.
  rec.Clear();
  // Along 100 is on the track; the button stays held and the capture keeps the moves coming to the
  // bar.
  Mouse(WM_MOUSEMOVE, 100, W / 2, MK_LBUTTON);
  EXPECT_TRUE(Scrolls(rec).empty());
  EXPECT_FALSE(RepeatTimerRunning());
  CaptureClient(bar.m_hWnd, canvas);
  EXPECT_EQ(skin.At(W + 8, 8), canvas.At(8, kLength - W + 8));
  // Back on it: one message at once, and the timer again.
  Mouse(WM_MOUSEMOVE, 195, W / 2, MK_LBUTTON);
  EXPECT_EQ((std::vector<Scroll>{V(SB_LINEDOWN)}), Scrolls(rec));
  EXPECT_TRUE(RepeatTimerRunning());

  rec.Clear();
  Mouse(WM_LBUTTONUP, 195);
  EXPECT_FALSE(RepeatTimerRunning());
  EXPECT_EQ(nullptr, ::GetCapture());
  EXPECT_EQ(CSkinScrollBar::kNoPart, bar.m_uPressedPart);
  // No SB_ENDSCROLL after line scrolling.
  EXPECT_TRUE(Scrolls(rec).empty());
}

TEST_F(SkinScrollBarTest, RepeatTimerRunsEveryMillisecondWhileOverThePressedPart) {
  MakeBar(true);
  SetRange({0, 99, 10, 0});
  SetTimerSpy timers;
  ASSERT_TRUE(timers.Active());
  // Timer id 100 with a period of 1 millisecond.
  const SetTimerSpy::Call kRepeat{bar.m_hWnd, 100, 1};
  Mouse(WM_LBUTTONDOWN, 5, W / 2, MK_LBUTTON);  // arrow
  EXPECT_EQ((std::vector<SetTimerSpy::Call>{kRepeat}), timers.Calls());
  Mouse(WM_MOUSEMOVE, 100, W / 2, MK_LBUTTON);  // off it: no new timer
  Mouse(WM_MOUSEMOVE, 6, W / 2, MK_LBUTTON);    // back on it
  EXPECT_EQ((std::vector<SetTimerSpy::Call>{kRepeat, kRepeat}), timers.Calls());
  Mouse(WM_LBUTTONUP, 6);
  timers.Clear();
  Mouse(WM_LBUTTONDOWN, 100, W / 2, MK_LBUTTON);  // track
  Mouse(WM_LBUTTONUP, 100);
  Mouse(WM_LBUTTONDOWN, 20, W / 2, MK_LBUTTON);  // thumb: dragging repeats nothing
  Mouse(WM_LBUTTONUP, 20);
  // After Clear, only the track press starts the repeat timer; the thumb press starts a drag and
  // sets no timer.
  EXPECT_EQ((std::vector<SetTimerSpy::Call>{kRepeat}), timers.Calls());
}

TEST_F(SkinScrollBarTest, TrackPressRepeatsPageScrolling) {
  MakeBar(false);
  SetRange({0, 99, 10, 0});
  Mouse(WM_LBUTTONDOWN, 100, W / 2, MK_LBUTTON);
  bar.SendMessage(WM_TIMER, CSkinScrollBar::kRepeatTimerId);
  Mouse(WM_LBUTTONUP, 100);
  EXPECT_EQ((std::vector<Scroll>{H(SB_PAGEDOWN), H(SB_PAGEDOWN)}), Scrolls(rec));
  rec.Clear();
  // Position 90 puts the thumb at [168, 184), so along 100 is now track above the thumb and gives
  // SB_PAGEUP, while along 5 is the first arrow.
  SetRange({0, 99, 10, 90});
  Mouse(WM_LBUTTONDOWN, 100, W / 2, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, 100);
  Mouse(WM_LBUTTONDOWN, 5, W / 2, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, 5);
  EXPECT_EQ((std::vector<Scroll>{H(SB_PAGEUP), H(SB_LINEUP)}), Scrolls(rec));
}

TEST_F(SkinScrollBarTest, RepeatTickWithNothingPressedSendsNothing) {
  MakeBar(true);
  SetRange({0, 99, 10, 0});
  bar.SendMessage(WM_TIMER, CSkinScrollBar::kRepeatTimerId);
  // A tick that was already queued when the button came up.
  Mouse(WM_LBUTTONDOWN, 5, W / 2, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, 5);
  rec.Clear();
  bar.SendMessage(WM_TIMER, CSkinScrollBar::kRepeatTimerId);
  EXPECT_TRUE(Scrolls(rec).empty());
}

TEST_F(SkinScrollBarTest, ThumbDragTracksAndEndsWithPosition) {
  MakeBar(true);
  SetRange({0, 99, 10, 0});
  // Thumb [16, 32); dragging uses 10 * 168 / 99 = 16 pixels of thumb, 152 free pixels for
  // 90 positions.
  Mouse(WM_LBUTTONDOWN, 20, W / 2, MK_LBUTTON);
  EXPECT_TRUE(bar.m_bDragging);
  EXPECT_EQ((std::vector<Scroll>{Sys(SC_VSCROLL)}), Scrolls(rec));
  EXPECT_EQ(0, TrackPos());
  rec.Clear();
  // 76 of the 152 free pixels is 76 * 90 / 152 = 45 positions.
  Mouse(WM_MOUSEMOVE, 20 + 76, W / 2, MK_LBUTTON);
  EXPECT_EQ((std::vector<Scroll>{V(SB_THUMBTRACK, 45)}), Scrolls(rec));
  EXPECT_EQ(45, TrackPos());
  EXPECT_EQ(CRect(0, 92, W, 108), CRect(bar.GetRect(SB_THUMBTRACK)));  // the thumb follows
  Mouse(WM_MOUSEMOVE, 20 + 76, W / 2, MK_LBUTTON);  // same place: nothing new
  // Moves beyond either end clamp to the last position, 90, and the first, 0.
  Mouse(WM_MOUSEMOVE, 20 + 1000, W / 2, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, 20 - 1000, W / 2, MK_LBUTTON);
  EXPECT_EQ((std::vector<Scroll>{V(SB_THUMBTRACK, 45), V(SB_THUMBTRACK, 90), V(SB_THUMBTRACK, 0)}), Scrolls(rec));
  Mouse(WM_MOUSEMOVE, 20 + 152, W / 2, MK_LBUTTON);
  rec.Clear();
  Mouse(WM_LBUTTONUP, 20 + 152);
  // The release reports the last tracked position, then SB_ENDSCROLL.
  EXPECT_EQ((std::vector<Scroll>{V(SB_THUMBPOSITION, 90), V(SB_ENDSCROLL)}), Scrolls(rec));
  EXPECT_FALSE(bar.m_bDragging);
  EXPECT_EQ(-1, TrackPos());
  EXPECT_EQ(0, bar.GetScrollPos());  // the parent moves the bar, not the drag
  EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(SkinScrollBarTest, DragEdgeCases) {
  struct Case {
    const char* name;
    bool vertical;
    Range range;
    int press;                // along the axis, on the thumb
    std::vector<int> moves;   // along the axis, button held
    std::vector<std::pair<UINT, UINT>> expected;  // scroll code and position after the system command
  };
  const Case cases[] = {
      {"a drag that ends where it began still reports it", false, {0, 99, 10, 30}, 71, {},
       {{SB_THUMBPOSITION, 30}, {SB_ENDSCROLL, 0}}},
      {"positions count from a minimum other than 0", true, {100, 199, 10, 100}, 20, {20 + 76, 20 + 1000},
       {{SB_THUMBTRACK, 145}, {SB_THUMBTRACK, 190}, {SB_THUMBPOSITION, 190}, {SB_ENDSCROLL, 0}}},
      {"a single position stays where it is", true, {7, 7, 0, 7}, 18, {120},
       {{SB_THUMBPOSITION, 7}, {SB_ENDSCROLL, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeBar(c.vertical);
    SetRange(c.range);
    ASSERT_EQ((UINT)SB_THUMBTRACK, bar.HitTest(c.vertical ? CPoint(W / 2, c.press) : CPoint(c.press, W / 2)));
    rec.Clear();
    Mouse(WM_LBUTTONDOWN, c.press, W / 2, MK_LBUTTON);
    int last = c.press;
    for (int m : c.moves) Mouse(WM_MOUSEMOVE, last = m, W / 2, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, last);
    // Each drag begins with the system command, followed by the case's scroll codes; SB_ENDSCROLL
    // carries position 0.
    std::vector<Scroll> expected{Sys(c.vertical ? SC_VSCROLL : SC_HSCROLL)};
    for (const auto& e : c.expected) expected.push_back(c.vertical ? V(e.first, e.second) : H(e.first, e.second));
    EXPECT_EQ(expected, Scrolls(rec));
    bar.DestroyWindow();
  }
}

TEST_F(SkinScrollBarTest, DragOverARangePast32BitProductsKeepsTheFullPosition) {
  MakeBar(true);
  // Thumb [16, 57); 500 000 000 * 168 / 2 000 000 000 = 42 pixels of thumb leave 126 free
  // pixels for 1 500 000 001 positions.
  SetRange({0, 2000000000, 500000000, 0});
  Mouse(WM_LBUTTONDOWN, 20, W / 2, MK_LBUTTON);
  ASSERT_TRUE(bar.m_bDragging);
  rec.Clear();
  // Half of the 126 free pixels gives 63 * 1 500 000 001 / 126, which truncates to 750 000 000.
  Mouse(WM_MOUSEMOVE, 20 + 63, W / 2, MK_LBUTTON);
  EXPECT_EQ(750000000, TrackPos());  // the message carries the low word, the bar the whole
  // The WPARAM's high word holds only 16 bits of the position; the full value is available through
  // TrackPos.
  EXPECT_EQ((std::vector<Scroll>{V(SB_THUMBTRACK, 750000000 & 0xFFFF)}), Scrolls(rec));
  Mouse(WM_MOUSEMOVE, 20 + 126, W / 2, MK_LBUTTON);
  EXPECT_EQ(1500000001, TrackPos());
  EXPECT_EQ(CRect(0, 143, W, 184), CRect(bar.GetRect(SB_THUMBTRACK)));
  Mouse(WM_LBUTTONUP, 20 + 126);
}

TEST_F(SkinScrollBarTest, LeavingDuringADragKeepsTheThumb) {
  MakeBar(true);
  SetRange({0, 99, 10, 0});
  Mouse(WM_LBUTTONDOWN, 20, W / 2, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, 20 + 76, W / 2, MK_LBUTTON);
  rec.Clear();
  // The pointer leaves the bar while the button is held: the captured drag goes on.
  bar.SendMessage(WM_MOUSELEAVE);
  EXPECT_TRUE(Scrolls(rec).empty());
  EXPECT_EQ(45, TrackPos());
  EXPECT_TRUE(bar.m_bDragging);
  // 95 pixels is 95 * 90 / 152 = 56 positions; across 40 lies outside the bar's 16 pixels but
  // still drags.
  Mouse(WM_MOUSEMOVE, 20 + 95, 40, MK_LBUTTON);  // beside the bar, still dragging
  Mouse(WM_LBUTTONUP, 20 + 95, 40);
  EXPECT_EQ((std::vector<Scroll>{V(SB_THUMBTRACK, 56), V(SB_THUMBPOSITION, 56), V(SB_ENDSCROLL)}), Scrolls(rec));
}

TEST_F(SkinScrollBarTest, LosingTheCaptureEndsAPressAsARelease) {
  MakeBar(true);
  SetRange({0, 99, 10, 0});
  Mouse(WM_LBUTTONDOWN, 20, W / 2, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, 20 + 76, W / 2, MK_LBUTTON);
  rec.Clear();
  host.SetCapture();  // a menu or another window takes the mouse
  // Losing the capture finishes the drag just as a release would, with the last tracked position,
  // 45.
  EXPECT_EQ((std::vector<Scroll>{V(SB_THUMBPOSITION, 45), V(SB_ENDSCROLL)}), Scrolls(rec));
  EXPECT_FALSE(bar.m_bDragging);
  EXPECT_EQ(-1, TrackPos());
  ::ReleaseCapture();
  rec.Clear();
  Mouse(WM_MOUSEMOVE, 20 + 120, W / 2, MK_LBUTTON);  // a plain hover now
  EXPECT_TRUE(Scrolls(rec).empty());

  // An arrow held down stops repeating.
  Mouse(WM_LBUTTONDOWN, 5, W / 2, MK_LBUTTON);
  ASSERT_TRUE(RepeatTimerRunning());
  host.SetCapture();
  EXPECT_FALSE(RepeatTimerRunning());
  EXPECT_EQ(CSkinScrollBar::kNoPart, bar.m_uPressedPart);
  rec.Clear();
  bar.SendMessage(WM_TIMER, CSkinScrollBar::kRepeatTimerId);
  EXPECT_TRUE(Scrolls(rec).empty());
  ::ReleaseCapture();
}

TEST_F(SkinScrollBarTest, DoubleClickDoesNothingBeyondTheFirstClick) {
  MakeBar(true);
  SetRange({0, 99, 10, 0});
  // The double click is answered with 1 and neither scrolls nor presses anything.
  EXPECT_EQ(1, Mouse(WM_LBUTTONDBLCLK, 5, W / 2, MK_LBUTTON));
  EXPECT_TRUE(Scrolls(rec).empty());
  EXPECT_EQ(CSkinScrollBar::kNoPart, bar.m_uPressedPart);
}

TEST_F(SkinScrollBarTest, HoverHighlightsThumbAndArrows) {
  MakeBar(true);
  SetRange({0, 99, 10, 0});
  // The first paint is done before hovering, so each capture afterwards shows only the hover
  // change.
  bar.UpdateWindow();
  BitmapPixels skin(bar.m_hSkin);
  PixelCanvas canvas(W, kLength);
  Mouse(WM_MOUSEMOVE, 20);
  EXPECT_EQ((UINT)SB_THUMBTRACK, bar.m_uHotPart);
  CaptureClient(bar.m_hWnd, canvas);
  // Skin column 2, second row, at offset 1: a pixel inside the thumb's top cap, drawn at 16 + 1 in
  // the bar.
  EXPECT_EQ(skin.At(2 * W + 8, W + 1), canvas.At(8, 16 + 1));  // thumb cap, hot row
  Mouse(WM_MOUSEMOVE, 5);
  EXPECT_EQ((UINT)SB_LINEUP, bar.m_uHotPart);
  CaptureClient(bar.m_hWnd, canvas);
  EXPECT_EQ(skin.At(2 * W + 8, 1), canvas.At(8, 16 + 1));  // thumb back to normal
  // Column 0 of the second row: the first arrow in its hot state.
  EXPECT_EQ(skin.At(8, W + 8), canvas.At(8, 8));           // arrow hot
  bar.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(CSkinScrollBar::kNoPart, bar.m_uHotPart);
  CaptureClient(bar.m_hWnd, canvas);
  EXPECT_EQ(skin.At(8, 8), canvas.At(8, 8));
}

TEST_F(SkinScrollBarTest, PaintingLeaksNoGdiObject) {
  if (!orntest::CanCountGdiObjects()) GTEST_SKIP() << "GDI objects cannot be counted here";
  MakeBar(true);
  SetRange({0, 99, 10, 0});
  PixelCanvas canvas(W, kLength);
  // The window-DC paths: hover, press and drag.
  auto interact = [&] {
    Mouse(WM_MOUSEMOVE, 5);
    Mouse(WM_MOUSEMOVE, 20);
    Mouse(WM_LBUTTONDOWN, 20, W / 2, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 60, W / 2, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 60);
  };
  // Warm both paths: the first window DC and the first memory DC make objects the system keeps.
  canvas.PrintWindow(bar.m_hWnd);
  interact();
  // Frees the temporary MFC wrapper objects, so they are not counted as GDI objects.
  AfxUnlockTempMaps();
  orntest::GdiLeakCheck check;
  // After the warm-up, any object left behind per paint or per interaction would grow over 1000
  // paints and 50 interactions and show up in the delta.
  for (int i = 0; i < 1000; ++i) canvas.PrintWindow(bar.m_hWnd);
  for (int i = 0; i < 50; ++i) interact();
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
}
