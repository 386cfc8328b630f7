// The text progress control as a host uses it: a dialog's progress bar subclassed through
// DDX_Control, driven with the platform's progress bar messages and the control's own, the
// marquee stepped by sending WM_TIMER, and the painting read back from memory DCs.
#include <gtest/gtest.h>
#include <OrnUtl.h>
#include <algorithm>
#include <cwchar>
#include <memory>
#include "GdiCount.h"
#include "OrnPalette.h"
#include "SubclassHost.h"
#include "TestSupport.h"

using namespace orntest;

namespace {

const WORD kBarId = 200;
const int kBarWidth = 200, kBarHeight = 20;

// Opens the protected state for checks.
class CProbeProgress : public CTextProgressCtrl {
 public:
  using CTextProgressCtrl::m_bShowPercent;
  using CTextProgressCtrl::m_fontVertical;
  using CTextProgressCtrl::m_nMarqueeDir;
};

typedef CSubclassHost<CProbeProgress, kBarId> CProgressHost;

DialogTemplate HostTemplate(DWORD barStyle = 0) {
  DialogTemplate t(L"Progress", 240, 120);
  t.Add({L"msctls_progress32", L"", kBarId, WS_BORDER | barStyle, 10, 10, 150, 12});
  t.Add({L"msctls_progress32", L"", (WORD)(kBarId + 1), WS_BORDER | barStyle, 10, 40, 150, 12});
  return t;
}

LRESULT Send(CWnd& w, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { return w.SendMessage(msg, wParam, lParam); }

class TextProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
    host.m_ctrl.MoveWindow(10, 10, kBarWidth, kBarHeight);
    // Text without anti-aliasing, so its pixels are exactly the text colours.
    LOGFONTW lf{};
    lf.lfHeight = -11;
    lf.lfQuality = NONANTIALIASED_QUALITY;
    wcscpy(lf.lfFaceName, ornpal::kSansSerifFace);
    font.CreateFontIndirect(&lf);
    host.m_ctrl.SetFont(&font);
    host.ShowWindow(SW_SHOWNOACTIVATE);
    PumpMessages();
  }
  void TearDown() override {
    if (host.m_hWnd) host.DestroyWindow();
    PumpMessages();
    AfxUnlockTempMaps();
  }
  // The bar's client area painted through WM_PRINTCLIENT.
  std::unique_ptr<PixelCanvas> Paint(CWnd& bar) {
    CRect rc;
    bar.GetClientRect(rc);
    auto canvas = std::make_unique<PixelCanvas>(rc.Width(), rc.Height());
    canvas->PrintWindow(bar.m_hWnd);
    return canvas;
  }
  // Makes the filled and unfilled parts one colour and the text another, so that two
  // paintings differ only where their texts do.
  void TextOnly(CTextProgressCtrl& bar) {
    bar.SetBarColor(ornpal::kDarkFace);
    bar.SetBarBkColor(ornpal::kDarkFace);
    bar.SetTextColor(ornpal::kWhite);
    bar.SetTextBkColor(ornpal::kWhite);
  }
  static bool SamePixels(const PixelCanvas& a, const PixelCanvas& b, const CRect& rc) {
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x)
        if (a.At(x, y) != b.At(x, y)) return false;
    return true;
  }

  DialogTemplate tmpl = HostTemplate();
  CProgressHost host;
  CFont font;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// The platform's messages, answered by the control

TEST_F(TextProgress, RangeMessages) {
  CTextProgressCtrl& bar = host.m_ctrl;
  // 0x00C80000 packs a new range of 0..200 (high word 200, low word 0), and the answer packs the
  // old default range the same way, low end in the low word.
  EXPECT_EQ(MAKELONG(0, 100), Send(bar, PBM_SETRANGE, 0, 0x00C80000));  // old range, packed
  PBRANGE range{-1, -1};
  // With wParam 0 the answer is the upper limit, and the PBRANGE is filled with both ends at once.
  EXPECT_EQ(200, Send(bar, PBM_GETRANGE, 0, (LPARAM)&range));  // wParam 0: the upper end
  EXPECT_EQ(0, range.iLow);
  EXPECT_EQ(200, range.iHigh);
  // wParam 1 asks for the lower limit instead, and a null PBRANGE pointer is accepted.
  EXPECT_EQ(0, Send(bar, PBM_GETRANGE, 1, 0));

  // The 32-bit setter also answers with the previous range packed into 16-bit halves, here 0..200
  // from the call above.
  EXPECT_EQ(MAKELONG(0, 200), Send(bar, PBM_SETRANGE32, (WPARAM)-50, 70000));
  int lo = 0, hi = 0;
  bar.GetRange(lo, hi);
  EXPECT_EQ(-50, lo);
  EXPECT_EQ(70000, hi);
  // The 16-bit answer cuts both ends.
  EXPECT_EQ((LRESULT)(DWORD)MAKELONG((WORD)-50, (WORD)70000), Send(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 100)));

  // A range change does not move the position.
  Send(bar, PBM_SETPOS, 90);
  // The position stays 90 although the new upper end is 50, so the stored position can lie outside
  // the range until the next position message clamps it.
  Send(bar, PBM_SETRANGE32, 0, 50);
  EXPECT_EQ(90, bar.GetPos());
}

// The cases run in order and each starts from the position the one before left behind. SETPOS and
// DELTAPOS answer the previous position, and SETSTEP answers the previous step, which starts at
// 10. For example, 95 + 10 = 105 wraps to 5, and 5 - 10 = -5 wraps to 95. Out-of-range SETPOS
// values clamp instead: 150 becomes 100 and -5 becomes 0.
TEST_F(TextProgress, PositionAndStepMessages) {
  CTextProgressCtrl& bar = host.m_ctrl;
  struct Case {
    const char* name;
    UINT msg;
    WPARAM wParam;
    LRESULT result;  // the message's answer
    int pos;         // the position after it
  } const cases[] = {
      {"set", PBM_SETPOS, 40, 0, 40},
      {"above the range", PBM_SETPOS, 150, 40, 100},
      {"below the range", PBM_SETPOS, (WPARAM)-5, 100, 0},
      {"delta", PBM_DELTAPOS, 25, 0, 25},
      {"negative delta", PBM_DELTAPOS, (WPARAM)-10, 25, 15},
      {"step size", PBM_SETSTEP, 10, 10, 15},
      {"step", PBM_STEPIT, 0, 15, 25},
      {"to 95", PBM_SETPOS, 95, 25, 95},
      {"step past the end wraps", PBM_STEPIT, 0, 95, 5},
      {"negative step", PBM_SETSTEP, (WPARAM)-10, 10, 5},
      {"step past the start wraps", PBM_STEPIT, 0, 5, 95},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, Send(bar, c.msg, c.wParam)) << c.name;
    EXPECT_EQ(c.pos, Send(bar, PBM_GETPOS)) << c.name;
  }
  // The step is still the -10 set by the last case.
  EXPECT_EQ(-10, Send(bar, PBM_GETSTEP));
  // The framework's wrappers reach the same answers.
  EXPECT_EQ(95, bar.SetPos(50));
  EXPECT_EQ(50, bar.OffsetPos(5));
  EXPECT_EQ(-10, bar.SetStep(1));
  EXPECT_EQ(55, bar.StepIt());
  EXPECT_EQ(56, bar.GetPos());
}

TEST_F(TextProgress, ColourMessages) {
  CTextProgressCtrl& bar = host.m_ctrl;
  // Defaults: the bar grey of the palette, system colours for the rest.
  EXPECT_EQ(ornpal::progress::kBar, bar.GetBarColor());
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), bar.GetBarBkColor());
  EXPECT_EQ(::GetSysColor(COLOR_WINDOWTEXT), bar.GetTextColor());
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), bar.GetTextBkColor());
  // The platform's getters answer what was stored.
  EXPECT_EQ(CLR_DEFAULT, (COLORREF)Send(bar, PBM_GETBKCOLOR));

  // Each setter answers the value stored before it. Only the bar colour starts with a concrete
  // palette colour; the others start as CLR_DEFAULT. Each case ends by storing CLR_DEFAULT again,
  // so after the loop all four are defaults.
  struct Case {
    const char* name;
    UINT set, get;
    COLORREF previous;  // as stored
  } const cases[] = {
      {"bar", PBM_SETBARCOLOR, PBXM_GETBARCOLOR, ornpal::progress::kBar},
      {"bar background", PBM_SETBKCOLOR, PBXM_GETBKCOLOR, CLR_DEFAULT},
      {"text", PBXM_SETTEXTCOLOR, PBXM_GETTEXTCOLOR, CLR_DEFAULT},
      {"text over the bar", PBXM_SETTEXTBKCOLOR, PBXM_GETTEXTBKCOLOR, CLR_DEFAULT},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.previous, (COLORREF)Send(bar, c.set, 0, ornpal::kSelectionText)) << c.name;
    EXPECT_EQ(ornpal::kSelectionText, (COLORREF)Send(bar, c.get)) << c.name;
    EXPECT_EQ(ornpal::kSelectionText, (COLORREF)Send(bar, c.set, 0, CLR_DEFAULT)) << c.name;
  }
  // After the reset, the stored CLR_DEFAULT resolves to the highlight colour, not to the palette
  // grey the control started with.
  EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), bar.GetBarColor()) << "CLR_DEFAULT stands for the system colour";
  EXPECT_EQ(CLR_DEFAULT, (COLORREF)Send(bar, PBM_GETBARCOLOR));
}

// Both setters return the previous setting, which shows the percentage starts on and the text
// starts centred.
TEST_F(TextProgress, TextOptionMessages) {
  CTextProgressCtrl& bar = host.m_ctrl;
  EXPECT_EQ(TRUE, bar.SetShowPercent(FALSE));
  EXPECT_EQ(FALSE, bar.SetShowPercent(TRUE));
  EXPECT_EQ((DWORD)DT_CENTER, bar.AlignText(DT_RIGHT));
  EXPECT_EQ((DWORD)DT_RIGHT, bar.AlignText(DT_LEFT));
}

TEST_F(TextProgress, RepaintsAtOnceOnEveryChange) {
  CTextProgressCtrl& bar = host.m_ctrl;
  // Flushes any pending paint first, so the recorder sees only the paints each message causes.
  bar.UpdateWindow();
  MessageRecorder rec;
  rec.Watch(bar.m_hWnd, L"bar");
  struct Case {
    const char* name;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
  } const cases[] = {
      {"position", PBM_SETPOS, 30, 0},         {"delta", PBM_DELTAPOS, 3, 0},
      {"step", PBM_STEPIT, 0, 0},               {"bar colour", PBM_SETBARCOLOR, 0, ornpal::kWhite},
      {"background", PBM_SETBKCOLOR, 0, ornpal::kBlack}, {"text colour", PBXM_SETTEXTCOLOR, 0, ornpal::kBlack},
      {"text over bar", PBXM_SETTEXTBKCOLOR, 0, ornpal::kBlack}, {"percent", PBXM_SETSHOWPERCENT, 0, 0},
      {"alignment", PBXM_ALIGNTEXT, DT_LEFT, 0}, {"block size", PBXM_SETMARQUEEOPTIONS, 30, 0},
  };
  for (const Case& c : cases) {
    rec.Clear();
    Send(bar, c.msg, c.wParam, c.lParam);
    // Exactly one WM_PAINT arrives while the message is being sent, so the repaint is synchronous
    // rather than merely invalidated.
    EXPECT_EQ(1u, rec.Filter({WM_PAINT}).size()) << c.name;
  }
  // Range and step changes only store.
  for (UINT msg : {(UINT)PBM_SETRANGE32, (UINT)PBM_SETSTEP}) {
    rec.Clear();
    Send(bar, msg, 0, 60);
    EXPECT_TRUE(rec.Filter({WM_PAINT}).empty());
  }
}

// ---------------------------------------------------------------------------------------
// Marquee

TEST_F(TextProgress, MarqueeModeAndItsTimer) {
  CTextProgressCtrl& bar = host.m_ctrl;
  // PBM_SETMARQUEE with TRUE answers 1, sets the PBS_MARQUEE style, turns the percentage off and
  // starts the marquee timer; the KillTimer below both proves the timer ran and stops it.
  EXPECT_EQ(1, Send(bar, PBM_SETMARQUEE, TRUE, 30));
  EXPECT_TRUE(bar.GetStyle() & PBS_MARQUEE);
  EXPECT_EQ(FALSE, bar.SetShowPercent(FALSE)) << "the percentage went off";
  EXPECT_TRUE(bar.KillTimer(CTextProgressCtrl::kMarqueeTimer)) << "the timer was running";
  // Stopping answers 0 and kills the timer, so the second KillTimer finds nothing, but the control
  // keeps drawing as a marquee.
  EXPECT_EQ(0, bar.SetMarquee(FALSE, 0));
  EXPECT_FALSE(bar.KillTimer(CTextProgressCtrl::kMarqueeTimer));
  EXPECT_TRUE(bar.GetStyle() & PBS_MARQUEE) << "marquee mode stays";
  EXPECT_EQ(30, bar.SetMarqueeOptions(30));

  // The upper limit grows with the block: (30 + 100) * 100 / 100.
  EXPECT_EQ(0, Send(bar, PBM_SETPOS, 150));
  EXPECT_EQ(130, bar.GetPos());
  // A 20 % block gives a limit of 120, so starting at 118 the block reaches 120 on the second tick
  // and then walks back down.
  bar.SetMarqueeOptions(20);
  bar.SetPos(118);
  std::vector<int> walk;
  for (int i = 0; i < 4; ++i) {
    Send(bar, WM_TIMER, CTextProgressCtrl::kMarqueeTimer);
    walk.push_back(bar.GetPos());
  }
  EXPECT_EQ((std::vector<int>{119, 120, 119, 118}), walk) << "turns at the upper limit";
  // At 1 the direction is still downwards from the earlier turn; it reaches 0 and then turns up
  // again.
  bar.SetPos(1);
  walk.clear();
  for (int i = 0; i < 3; ++i) {
    Send(bar, WM_TIMER, CTextProgressCtrl::kMarqueeTimer);
    walk.push_back(bar.GetPos());
  }
  EXPECT_EQ((std::vector<int>{0, 1, 2}), walk) << "turns at the lower end";
  // Only the marquee timer's ID moves the block.
  Send(bar, WM_TIMER, 7);
  EXPECT_EQ(2, bar.GetPos()) << "other timers are not the marquee's";
}

TEST_F(TextProgress, TwoMarqueesKeepTheirOwnDirections) {
  // A second control of the same class is attached to the dialog's other bar, so each instance
  // keeps its own m_nMarqueeDir.
  CProbeProgress second;
  ASSERT_TRUE(second.SubclassDlgItem(kBarId + 1, &host));
  CTextProgressCtrl& first = host.m_ctrl;
  // Both bars are put into marquee mode without a timer, so only the explicit WM_TIMER messages
  // below move them.
  first.SetMarquee(FALSE, 0);
  second.SetMarquee(FALSE, 0);
  first.SetPos(120);  // at the upper limit: the next tick turns it
  second.SetPos(50);
  Send(first, WM_TIMER, CTextProgressCtrl::kMarqueeTimer);
  Send(second, WM_TIMER, CTextProgressCtrl::kMarqueeTimer);
  EXPECT_EQ(119, first.GetPos());
  EXPECT_EQ(51, second.GetPos()) << "still on its way up";
  EXPECT_EQ(-1, host.m_ctrl.m_nMarqueeDir);
  EXPECT_EQ(1, second.m_nMarqueeDir);
  // Detaches the second bar before its object goes out of scope, leaving the window to be
  // destroyed with the dialog in TearDown.
  second.UnsubclassWindow();
}

TEST_F(TextProgress, MarqueeLimitNeverFallsBelowANegativeRangesUpperEnd) {
  CTextProgressCtrl& bar = host.m_ctrl;
  // With the range -100..-10, position 0 is clamped to -10, the upper end, and the first tick then
  // moves down to -11.
  bar.SetRange32(-100, -10);
  bar.SetMarquee(FALSE, 0);
  bar.SetPos(0);
  EXPECT_EQ(-10, bar.GetPos());  // not -12, below the range's end
  Send(bar, WM_TIMER, CTextProgressCtrl::kMarqueeTimer);
  EXPECT_EQ(-11, bar.GetPos());
}

TEST_F(TextProgress, MarqueeBlockGeometry) {
  CTextProgressCtrl& bar = host.m_ctrl;
  // The block is 20 % of the 200-pixel width, which is 40 pixels.
  bar.SetMarquee(FALSE, 0);  // 20 % block: 40 pixels of the 200
  const COLORREF kBlock = ornpal::progress::kBar, kBack = ::GetSysColor(COLOR_BTNFACE);
  // Position 50 puts the leading edge at pixel 100, so the block spans 60..99. Pixel 58 lies
  // before it and 101 after it, and 61 and 98 lie inside the one-pixel inset.
  bar.SetPos(50);  // leading edge at 100: the block covers 60..99, each part inset by one
  auto canvas = Paint(bar);
  EXPECT_EQ(kBack, canvas->At(58, 5));
  EXPECT_EQ(kBlock, canvas->At(61, 5));
  EXPECT_EQ(kBlock, canvas->At(98, 5));
  EXPECT_EQ(kBack, canvas->At(101, 5));
  // Entering at the lower end: no block yet.
  bar.SetPos(0);
  canvas = Paint(bar);
  EXPECT_EQ(0, canvas->Count(kBlock, CRect(1, 1, kBarWidth - 1, kBarHeight - 1)));
  // At the upper limit it has left the bar.
  bar.SetPos(120);
  canvas = Paint(bar);
  EXPECT_EQ(0, canvas->Count(kBlock, CRect(1, 1, kBarWidth - 1, kBarHeight - 1)));
  EXPECT_EQ(kBack, canvas->At(kBarWidth / 2, 5));
}

// ---------------------------------------------------------------------------------------
// Painting

TEST_F(TextProgress, HalfwayBarAndItsPercentage) {
  CTextProgressCtrl& bar = host.m_ctrl;
  bar.SetPos(50);
  auto canvas = Paint(bar);
  // The control draws its own one-pixel border inside its client area, which is why the fill
  // starts at pixel 1.
  EXPECT_EQ(ornpal::progress::kBorder, canvas->At(0, 0));
  EXPECT_EQ(ornpal::progress::kBorder, canvas->At(kBarWidth - 1, kBarHeight - 1));
  EXPECT_EQ(ornpal::progress::kBar, canvas->At(1, 1));
  EXPECT_EQ(ornpal::progress::kBar, canvas->At(98, 2));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas->At(101, 2));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas->At(kBarWidth - 2, kBarHeight - 2));
  // "50%" straddles the middle: over the bar in one colour, after it in the other.
  EXPECT_GT(canvas->Count(::GetSysColor(COLOR_WINDOW), CRect(60, 1, 100, kBarHeight - 1)), 5);
  EXPECT_GT(canvas->Count(::GetSysColor(COLOR_WINDOWTEXT), CRect(100, 1, 140, kBarHeight - 1)), 5);
}

TEST_F(TextProgress, PercentageIsRounded) {
  CProbeProgress& bar = host.m_ctrl;
  TextOnly(bar);
  bar.SetRange32(0, 200);
  // 33 of 200 is 16.5 %, so the painting should match 17 of 100 and differ from 16 of 100 within
  // the text area.
  bar.SetPos(33);  // 16.5 % shows as 17 %
  auto rounded = Paint(bar);
  // Compared where the text is, away from the parts' seam near x = 34.
  const CRect rcText(50, 0, 150, kBarHeight);
  bar.SetRange32(0, 100);
  bar.SetPos(17);
  EXPECT_TRUE(SamePixels(*rounded, *Paint(bar), rcText));
  bar.SetPos(16);
  EXPECT_FALSE(SamePixels(*rounded, *Paint(bar), rcText));
}

TEST_F(TextProgress, WindowTextAndAlignment) {
  CTextProgressCtrl& bar = host.m_ctrl;
  TextOnly(bar);
  // Records the first and last columns inside the border that hold any white pixel, which after
  // TextOnly are the text's left and right extent; both stay -1 when no text is drawn.
  auto textColumns = [&](const PixelCanvas& c, int* first, int* last) {
    *first = -1;
    *last = -1;
    for (int x = 1; x < kBarWidth - 1; ++x)
      if (c.Count(ornpal::kWhite, CRect(x, 1, x + 1, kBarHeight - 1)) > 0) {
        if (*first < 0) *first = x;
        *last = x;
      }
  };
  int first, last;
  textColumns(*Paint(bar), &first, &last);
  // The width of "50%" alone, centred by default, is the baseline for the wider text that follows.
  const int percentWidth = last - first;
  EXPECT_NEAR(kBarWidth / 2, (first + last) / 2, 2) << "centred";

  bar.SetWindowText(L"Loading ");
  textColumns(*Paint(bar), &first, &last);
  // The window text is drawn in front of the percentage, so the whole run gets more than 10 pixels
  // wider.
  EXPECT_GT(last - first, percentWidth + 10) << "the window text comes first";

  bar.AlignText(DT_LEFT);
  textColumns(*Paint(bar), &first, &last);
  // Left alignment starts the text 2 to 4 pixels in, and right alignment ends it 4 to 8 pixels
  // before the edge.
  EXPECT_GE(first, 2);
  EXPECT_LE(first, 4);
  bar.AlignText(DT_RIGHT);
  textColumns(*Paint(bar), &first, &last);
  EXPECT_LE(last, kBarWidth - 4);
  EXPECT_GE(last, kBarWidth - 8);

  // With the percentage off and no window text, the control draws no text at all.
  bar.SetShowPercent(FALSE);
  bar.SetWindowText(L"");
  EXPECT_EQ(0, Paint(bar)->Count(ornpal::kWhite, CRect(0, 0, kBarWidth, kBarHeight))) << "no text at all";
}

TEST_F(TextProgress, EmptyRangePaintsNothing) {
  CTextProgressCtrl& bar = host.m_ctrl;
  // A range whose ends are equal makes the control paint nothing, so all 200 × 20 pixels keep the
  // canvas's transparent fill.
  bar.SetRange32(10, 10);
  auto canvas = Paint(bar);
  EXPECT_EQ(kBarWidth * kBarHeight, canvas->Count(ornpal::kTransparentKey, CRect(0, 0, kBarWidth, kBarHeight)));
}

// ---------------------------------------------------------------------------------------
// Vertical bars and their font

TEST(TextProgressVertical, FillsFromTheBottomWithRotatedText) {
  TestApp();
  DialogTemplate tmpl = HostTemplate(PBS_VERTICAL);
  CProgressHost host;
  ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  CProbeProgress& bar = host.m_ctrl;
  // A 30 × 200 pixel bar with position 25 of 100 fills the bottom quarter, about 50 pixels. The
  // fill reaches up past row 152 but not to row 148.
  bar.MoveWindow(10, 10, 30, 200);
  bar.SetPos(25);
  PixelCanvas canvas(30, 200);
  canvas.PrintWindow(bar.m_hWnd);
  EXPECT_EQ(ornpal::progress::kBar, canvas.At(2, 196));
  EXPECT_EQ(ornpal::progress::kBar, canvas.At(2, 152));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas.At(2, 148));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas.At(2, 3));
  // The text reads upwards: its pixels span more rows than columns.
  {
    // Finds the bounding box of pixels in either text colour, then requires it to be more than
    // twice as tall as it is wide.
    int top = 200, bottom = -1, left = 30, right = -1;
    for (int y = 1; y < 199; ++y)
      for (int x = 1; x < 29; ++x) {
        COLORREF c = canvas.At(x, y);
        if (c == ::GetSysColor(COLOR_WINDOWTEXT) || c == ::GetSysColor(COLOR_WINDOW)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    ASSERT_GE(bottom, top);
    EXPECT_GT(bottom - top, 2 * (right - left));
  }
  LOGFONTW lf{};
  ASSERT_TRUE(bar.m_fontVertical.GetLogFont(&lf));
  // lfEscapement and lfOrientation are in tenths of a degree, so 900 is the 90° turn that makes
  // the text read upwards.
  EXPECT_EQ(900, lf.lfEscapement);
  EXPECT_EQ(900, lf.lfOrientation);
  host.DestroyWindow();
}

TEST(TextProgressVertical, FontComesFromTheControlTheParentOrTheDefaultGuiFont) {
  TestApp();
  DialogTemplate tmpl(L"Parent", 200, 200);
  CDialog parent;
  ASSERT_TRUE(parent.CreateIndirect(tmpl.Get()));
  LOGFONTW parentFont{}, lf{};
  ASSERT_TRUE(parent.GetFont()->GetLogFont(&parentFont));
  // Printing the bar makes it paint, which builds m_fontVertical from whichever font it finds; the
  // lambda then returns that font's face name.
  auto verticalFace = [&](CProbeProgress& bar) {
    PixelCanvas canvas(30, 200);
    canvas.PrintWindow(bar.m_hWnd);
    LOGFONTW v{};
    bar.m_fontVertical.GetLogFont(&v);
    EXPECT_EQ(900, v.lfEscapement);
    return std::wstring(v.lfFaceName);
  };

  // No font of its own: the parent's.
  CProbeProgress bar;
  // Created directly rather than from a dialog template, so the bar starts without a font of its
  // own.
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | PBS_VERTICAL, CRect(10, 10, 40, 210), &parent, 300));
  ASSERT_EQ(nullptr, bar.GetFont());
  EXPECT_EQ(std::wstring(parentFont.lfFaceName), verticalFace(bar));

  // A font set later replaces the rotated copy made earlier.
  CFont own;
  // 120 here means 12 points, because CreatePointFont takes tenths of a point.
  own.CreatePointFont(120, ornpal::kOldSansSerifFace);
  own.GetLogFont(&lf);
  bar.SetFont(&own);
  EXPECT_EQ(std::wstring(lf.lfFaceName), verticalFace(bar));
  bar.DestroyWindow();

  // Nobody's font: the default GUI font.
  CWnd plain;
  // A plain popup window has no font to hand down, which leaves the stock DEFAULT_GUI_FONT as the
  // only source.
  ASSERT_TRUE(plain.CreateEx(0, nullptr, L"plain", WS_POPUP, 0, 0, 100, 300, nullptr, nullptr));
  CProbeProgress orphan;
  ASSERT_TRUE(orphan.Create(WS_CHILD | WS_VISIBLE | PBS_VERTICAL, CRect(10, 10, 40, 210), &plain, 301));
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  EXPECT_EQ(std::wstring(lf.lfFaceName), verticalFace(orphan));
  // The children are destroyed before their parents.
  orphan.DestroyWindow();
  plain.DestroyWindow();
  parent.DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// Resources

TEST_F(TextProgress, ManyPaintsLeakNothing) {
  CProbeProgress& bar = host.m_ctrl;
  bar.SetWindowText(L"Series ");
  auto paintAll = [&] {
    for (int pos : {0, 37, 100}) {
      bar.SetPos(pos);
      Paint(bar);
    }
  };
  // A first round of paints plus AfxUnlockTempMaps clears out objects made once, so the leak check
  // starts from a settled count.
  paintAll();
  AfxUnlockTempMaps();
  GdiLeakCheck check;
  for (int i = 0; i < 200; ++i) paintAll();
  // The same paints then run in the vertical layout and then in marquee mode, so each drawing path
  // is counted separately.
  bar.ModifyStyle(0, PBS_VERTICAL);
  for (int i = 0; i < 200; ++i) paintAll();
  bar.SetMarquee(FALSE, 0);
  for (int i = 0; i < 200; ++i) paintAll();
  bar.m_fontVertical.DeleteObject();  // made by the vertical paints, released with the control
  // Frees the temporary MFC wrappers the paints created, so only real GDI handles are left in the
  // final delta.
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
}

