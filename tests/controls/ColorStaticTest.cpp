// The colour static: its colours as painted, and the two blinks on their one timer, driven
// by sending the timer message, with the host's notification.
#include "SimpleControlHost.h"
#include "GdiCount.h"

using namespace orntest;
using namespace simpletest;

namespace {

const UINT WM_BLINK = WM_APP + 12;
const UINT_PTR kTimer = 1;

class CProbeStatic : public CColorStaticST {
 public:
  UINT_PTR TimerId() const { return m_nTimerId; }
  int TextStep() const { return m_nTextBlinkStep; }
  int BkStep() const { return m_nBkBlinkStep; }
  using CColorStaticST::BlinkPeriod;
};

class StaticTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  }
  void TearDown() override {
    if (host.m_hWnd) host.DestroyWindow();
  }
  CProbeStatic& stat() { return host.m_ctrl; }
  void Tick(UINT_PTR id = kTimer) { stat().SendMessage(WM_TIMER, id); }
  // The posted notifications waiting for the host, with their wParam.
  std::vector<WPARAM> Notifications() {
    std::vector<WPARAM> v;
    MSG msg;
    while (::PeekMessageW(&msg, host.m_hWnd, WM_BLINK, WM_BLINK, PM_REMOVE)) v.push_back(msg.wParam);
    return v;
  }
  COLORREF Background() { return Paint(stat())->At(1, 1); }
  int TextPixels(COLORREF cr) {
    auto canvas = Paint(stat());
    return canvas->Count(cr, CRect(0, 0, canvas->width(), canvas->height()));
  }
  DialogTemplate tmpl = OneControl(L"Static", L"WWWW", SS_LEFT, 60, 12);
  CSingleHost<CProbeStatic> host;
};

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0), kBlack = RGB(0, 0, 0);

}  // namespace

TEST_F(StaticTest, ColoursAndSystemColourStandIns) {
  EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), stat().GetTextColor());
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), stat().GetBkColor());
  EXPECT_EQ(10, CColorStaticST::GetVersionI());
  EXPECT_STREQ("1.0", CColorStaticST::GetVersionC());
  stat().SetBkColor(kBlue);
  stat().SetTextColor(kRed);
  EXPECT_EQ(kBlue, Background());
  EXPECT_GT(TextPixels(kRed), 10);
  stat().SetTextColor(0xFFFFFFFF);
  stat().SetBkColor(0xFFFFFFFF);
  EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), stat().GetTextColor());
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), stat().GetBkColor());
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), Background());
}

TEST_F(StaticTest, BlinkPeriods) {
  struct Case {
    UINT elapse, period;
  };
  for (const Case& c : {Case{0, 2000}, Case{1, 1000}, Case{2, 500}, Case{250, 250}, Case{3, 3}})
    EXPECT_EQ(c.period, CProbeStatic::BlinkPeriod(c.elapse)) << c.elapse;
}

TEST_F(StaticTest, TextBlinkAlternatesOnEachTick) {
  stat().SetBlinkTextColors(kRed, kGreen);
  stat().StartTextBlink(1, 2);
  EXPECT_EQ(kTimer, stat().TimerId());
  std::vector<int> redPixels, greenPixels;
  for (int i = 0; i < 4; ++i) {
    redPixels.push_back(TextPixels(kRed) > 10);
    greenPixels.push_back(TextPixels(kGreen) > 10);
    Tick();
  }
  EXPECT_EQ((std::vector<int>{1, 0, 1, 0}), redPixels);
  EXPECT_EQ((std::vector<int>{0, 1, 0, 1}), greenPixels);
  Tick(kTimer + 1);  // someone else's timer changes nothing
  EXPECT_EQ(0, stat().TextStep());
}

TEST_F(StaticTest, BackgroundBlinkAndNotifications) {
  stat().SetBlinkBkColors(kRed, kBlue);
  stat().EnableNotify(&host, WM_BLINK);
  stat().StartBkBlink(1, 0);
  std::vector<COLORREF> seen;
  for (int i = 0; i < 4; ++i) {
    seen.push_back(Background());
    Tick();
  }
  EXPECT_EQ((std::vector<COLORREF>{kRed, kBlue, kRed, kBlue}), seen);
  // Posted on each "on" phase (the step becoming 1), with the control's id.
  EXPECT_EQ((std::vector<WPARAM>{kCtrlId, kCtrlId}), Notifications());
  // Both blinks: one message per tick where either step is 1.
  stat().SetBlinkTextColors(kRed, kGreen);
  stat().StartTextBlink(1, 1);  // restarts the timer: the background blink goes on, its step kept
  EXPECT_EQ(0, stat().BkStep());
  Tick();
  Tick();
  Tick();
  EXPECT_EQ((std::vector<WPARAM>{kCtrlId, kCtrlId}), Notifications());
  stat().EnableNotify(nullptr);
  Tick();
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(StaticTest, StoppingOneBlinkFreezesTheOther) {
  stat().SetBlinkTextColors(kRed, kGreen);
  stat().StartTextBlink(1, 2);
  Tick();
  EXPECT_EQ(1, stat().TextStep());
  stat().StartBkBlink(0, 0);
  EXPECT_EQ(0u, stat().TimerId());
  Tick();  // no timer of ours runs: nothing changes
  EXPECT_EQ(1, stat().TextStep());
  EXPECT_GT(TextPixels(kGreen), 10);  // the text blink keeps its colour
}

TEST_F(StaticTest, NotificationsOutliveATemporaryParentObject) {
  // A host may pass the temporary object GetParent() hands out; it is gone by the next tick.
  HWND hOther = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  stat().EnableNotify(CWnd::FromHandle(hOther), WM_BLINK);
  AfxUnlockTempMaps();
  stat().StartTextBlink(1, 2);
  Tick();
  MSG msg;
  EXPECT_TRUE(::PeekMessageW(&msg, hOther, WM_BLINK, WM_BLINK, PM_REMOVE));
  ::DestroyWindow(hOther);
}

TEST(ColorStaticLifetime, TimerRunsOnlyWithTheWindow) {
  TestApp();
  CProbeStatic st;
  st.StartTextBlink(1, 2);  // no window yet: no timer (it would be a thread timer nobody sees)
  EXPECT_EQ(0u, st.TimerId());
  CSingleHost<CProbeStatic> host;
  DialogTemplate t = OneControl(L"Static", L"x", SS_LEFT, 40, 12);
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  host.m_ctrl.StartBkBlink(1, 1);
  EXPECT_EQ(kTimer, host.m_ctrl.TimerId());
  host.DestroyWindow();
  EXPECT_EQ(0u, host.m_ctrl.TimerId());
}

TEST_F(StaticTest, PaintingLeaksNoGdiObject) {
  if (!CanCountGdiObjects()) GTEST_SKIP() << "GDI objects cannot be counted here";
  stat().SetBlinkBkColors(kRed, kBlue);
  stat().StartBkBlink(1, 2);
  PixelCanvas canvas(100, 30);
  canvas.PrintWindow(stat().m_hWnd);
  GdiLeakCheck check;
  for (int i = 0; i < 1000; ++i) {
    stat().SetBkColor(i % 2 ? kBlack : kBlue);  // renews its brush each time
    Tick();
    canvas.PrintWindow(stat().m_hWnd);
  }
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
}
