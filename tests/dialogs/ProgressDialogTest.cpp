// The progress dialog as a host drives it: template 125 with its bar subclassed by the text
// progress control, the host's calls, the layout, cancelling refused, the resource module
// held for the object's life, and the picture of a bar that moves.
#include "DialogTestHost.h"

using namespace orntest;
using namespace dlgtest;

namespace {

// Opens the protected state.
class CProbeProgressDlg : public CDlgProgress {
 public:
  using CDlgProgress::CDlgProgress;
  using CDlgProgress::m_hDlgBrush;
  using CDlgProgress::m_hParentWnd;
  using CDlgProgress::m_progress;
};

// Each test gets the dialog created modeless from the template and shown without activation, with
// the queue pumped so its initialisation and first layout have run before the test body starts.
class ProgressDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(dlg.Create(IDD_DLG_PROGRESS));
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    PumpMessages();
  }
  void TearDown() override {
    // The window may already be gone if a test destroyed it. Pumping lets the destroy messages
    // finish, and AfxUnlockTempMaps frees the temporary CWnd wrappers that FromHandle calls made,
    // so they do not pile up from one test to the next.
    if (dlg.m_hWnd) dlg.DestroyWindow();
    PumpMessages();
    AfxUnlockTempMaps();
  }
  int Lower() {
    int lo = 0, hi = 0;
    // GetRange fills both ends, so Lower and Upper each read the whole range and keep only the end
    // they report.
    dlg.m_progress.GetRange(lo, hi);
    return lo;
  }
  int Upper() {
    int lo = 0, hi = 0;
    dlg.m_progress.GetRange(lo, hi);
    return hi;
  }
  CProbeProgressDlg dlg;
};

}  // namespace

TEST_F(ProgressDialog, TheBarIsATextProgressControl) {
  // Both checks together show the control was subclassed: the template's child is the same window
  // as m_progress, and the permanent map resolves it to the member object rather than to a
  // temporary wrapper.
  ASSERT_EQ(::GetDlgItem(dlg.m_hWnd, IDC_PROGRESS_BAR), dlg.m_progress.m_hWnd);
  EXPECT_EQ(&dlg.m_progress, CWnd::FromHandlePermanent(dlg.m_progress.m_hWnd));
  CString caption;
  dlg.GetWindowText(caption);
  EXPECT_EQ(CString(L"\x6253\x5f00\x56fe\x50cf\x8fdb\x5ea6"), caption);
}

TEST_F(ProgressDialog, HostCallsDriveTheBar) {
  // Range 0..100 with step 10, so two UpdateBarStatus calls give 0 + 10 + 10 = 20.
  dlg.SetProcessBar(100, 10);
  EXPECT_EQ(0, Lower());
  EXPECT_EQ(100, Upper());
  EXPECT_EQ(10, (int)dlg.m_progress.SendMessage(PBM_GETSTEP));
  dlg.UpdateBarStatus();
  dlg.UpdateBarStatus();
  EXPECT_EQ(20, dlg.m_progress.GetPos());

  dlg.SetProcessBar(0, 5);  // keeps the range, sets the step
  EXPECT_EQ(100, Upper());
  EXPECT_EQ(5, (int)dlg.m_progress.SendMessage(PBM_GETSTEP));

  dlg.SetProcessBar(70000, 1);  // the upper end travels in 16 bits
  // 70000 - 65536 = 4464, which is what is left once 70000 is cut to 16 bits.
  EXPECT_EQ(70000 - 65536, Upper());

  dlg.SetProcessBar(100, 1);
  dlg.SetCurProgress(40);
  // The cases run in order and each one starts from the position the previous one left. The start
  // is 40: 100 and 0 leave it at 40, 99 moves it to 99, and 150 leaves it at 99.
  struct Case {
    const char* name;
    int pos, expected;
  } const cases[] = {
      {"the upper end is ignored", 100, 40},
      {"the lower end is ignored", 0, 40},
      {"inside", 99, 99},
      {"outside", 150, 99},
  };
  for (const Case& c : cases) {
    dlg.SetCurProgress(c.pos);
    EXPECT_EQ(c.expected, dlg.m_progress.GetPos()) << c.name;
  }
  dlg.ResetProcessBar();
  EXPECT_EQ(0, dlg.m_progress.GetPos());
  // The dialog's own handle is used only to see that SetParentWnd stores whatever it is given.
  dlg.SetParentWnd(dlg.m_hWnd);
  EXPECT_EQ(dlg.m_hWnd, dlg.m_hParentWnd);
}

TEST_F(ProgressDialog, EscapeCancelAndTheCloseButtonLeaveItOpen) {
  // A cancel command, an Escape key sent through the thread's PreTranslateMessage the way a
  // message loop would, and the close system command. None of them may end or hide the dialog.
  dlg.SendMessage(WM_COMMAND, IDCANCEL);
  ::SetFocus(dlg.m_progress.m_hWnd);
  MSG esc{dlg.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1};
  AfxGetThread()->PreTranslateMessage(&esc);
  dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  PumpMessages();
  EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
  EXPECT_TRUE(dlg.IsWindowVisible());
  EXPECT_EQ(-1, dlg.m_nModalResult) << "never ended";
}

// The posted messages are handled only once DoModal's loop runs, in the order Escape on the bar,
// close, then IDOK. DoModal can return IDOK only if the first two did not end the run.
TEST(ProgressDialogModal, EscapeInAModalRunLeavesItOpenUntilTheHostEndsIt) {
  TestApp();
  // Ends the run the way a host does, after the keys and the close button had their turn.
  class CHostEnded : public CDlgProgress {
   protected:
    BOOL OnInitDialog() override {
      // The base runs first so that the bar is subclassed and laid out before the messages are
      // posted to it.
      CDlgProgress::OnInitDialog();
      HWND hBar = ::GetDlgItem(m_hWnd, IDC_PROGRESS_BAR);
      ::PostMessageW(hBar, WM_KEYDOWN, VK_ESCAPE, 1);
      ::PostMessageW(m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      ::PostMessageW(m_hWnd, WM_COMMAND, IDOK, 0);
      return TRUE;
    }
  } dlg;
  EXPECT_EQ(IDOK, dlg.DoModal());
}

TEST_F(ProgressDialog, BarFillsTheClientArea) {
  // Bound after the creation sizes, the bar is laid out at initialisation already.
  CRect rcClient, rcBar;
  dlg.GetClientRect(rcClient);
  dlg.m_progress.GetWindowRect(rcBar);
  dlg.ScreenToClient(rcBar);
  // The bar's margins are 10 on the left, 15 on the right and 4 at the top and bottom.
  EXPECT_EQ(CRect(10, 4, rcClient.right - 15, rcClient.bottom - 4), rcBar);

  // A client area of 400 x 30: the bar at (10, 4), 375 x 22.
  CRect rcWnd;
  dlg.GetWindowRect(rcWnd);
  // Adds the non-client size to 400 x 30 so that the client area comes out exactly 400 x 30. The
  // bar is then 400 - 10 - 15 = 375 wide and 30 - 4 - 4 = 22 high.
  dlg.SetWindowPos(nullptr, 0, 0, rcWnd.Width() - rcClient.Width() + 400, rcWnd.Height() - rcClient.Height() + 30,
                   SWP_NOMOVE | SWP_NOZORDER);
  dlg.GetClientRect(rcClient);
  ASSERT_EQ(CSize(400, 30), rcClient.Size());
  dlg.m_progress.GetWindowRect(rcBar);
  dlg.ScreenToClient(rcBar);
  EXPECT_EQ(CRect(CPoint(10, 4), CSize(375, 22)), rcBar);
}

TEST_F(ProgressDialog, DialogColourRequestGetsItsDarkBrush) {
  CClientDC dc(&dlg);
  // The dialog's own DC and handle are passed, as the system would pass them. The returned brush
  // must be the member brush, and GetObject reads back its colour.
  LRESULT hbr = dlg.SendMessage(WM_CTLCOLORDLG, (WPARAM)dc.GetSafeHdc(), (LPARAM)dlg.m_hWnd);
  EXPECT_EQ((HBRUSH)hbr, dlg.m_hDlgBrush);
  LOGBRUSH lb{};
  ::GetObjectW((HBRUSH)hbr, sizeof(lb), &lb);
  EXPECT_EQ(ornpal::progress::kDialogBrush, lb.lbColor);
}

TEST_F(ProgressDialog, BarMovesOnTheScreen) {
  // Range 0..100 with step 50. The bar's pixels in the kBar colour are counted three times: at 0,
  // after one step at 50, and at 99. Each count must be strictly larger than the one before.
  dlg.SetProcessBar(100, 50);
  CRect rcBar;
  dlg.m_progress.GetClientRect(rcBar);
  auto barPixels = [&] {
    PixelCanvas canvas(rcBar.Width(), rcBar.Height());
    canvas.PrintWindow(dlg.m_progress.m_hWnd);
    return canvas.Count(ornpal::progress::kBar, CRect(0, 0, rcBar.Width(), rcBar.Height()));
  };
  const int empty = barPixels();
  dlg.UpdateBarStatus();
  const int half = barPixels();
  dlg.SetCurProgress(99);
  const int full = barPixels();
  EXPECT_LT(empty, half);
  EXPECT_LT(half, full);
}

// Constructing a dialog object switches the resource handle to the library. Only the destruction
// of the last live object puts back the handle that was in place before the first one, so nested
// objects unwind in reverse order.
TEST(ProgressDialogResources, TwoDialogsRestoreTheResourceModuleInReverseOrder) {
  TestApp();
  const HINSTANCE hBefore = AfxGetResourceHandle();
  const HINSTANCE hHost = ::GetModuleHandleW(nullptr), hLib = ::GetModuleHandleW(L"OrnUtl.dll");
  AfxSetResourceHandle(hHost);
  {
    CProbeProgressDlg first;
    // This is checked before Create, so the switch happens when the object is constructed, not
    // when the window is created.
    EXPECT_EQ(hLib, AfxGetResourceHandle());
    ASSERT_TRUE(first.Create(IDD_DLG_PROGRESS));
    {
      CProbeProgressDlg second;
      ASSERT_TRUE(second.Create(IDD_DLG_PROGRESS));
      EXPECT_EQ(hLib, AfxGetResourceHandle()) << "held for the whole life of the object";
      second.DestroyWindow();
      EXPECT_EQ(hLib, AfxGetResourceHandle());
    }
    EXPECT_EQ(hLib, AfxGetResourceHandle()) << "the first one still holds it";
    first.DestroyWindow();
  }
  EXPECT_EQ(hHost, AfxGetResourceHandle());
  // Puts back the handle from before the test so that later tests start from it.
  AfxSetResourceHandle(hBefore);
}

TEST(ProgressDialogResources, OpeningAndClosingLeavesNothingBehind) {
  TestApp();
  auto once = [] {
    CProbeProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_DLG_PROGRESS));
    dlg.SetProcessBar(10, 1);
    dlg.UpdateBarStatus();
    PixelCanvas canvas(200, 60);
    canvas.PrintWindow(dlg.m_hWnd, true);
    dlg.DestroyWindow();
  };
  // One warm-up cycle runs before the baseline, so that anything created once per process is not
  // counted as a leak. Twenty more cycles must then leave the GDI count, the thread's windows and
  // the permanent CWnd map as they were.
  once();
  AfxUnlockTempMaps();
  const int nWindows = ThreadWindowCount(), nObjects = AfxGetPermanentWindowCount();
  GdiLeakCheck check;
  for (int i = 0; i < 20; ++i) once();
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
  EXPECT_EQ(nWindows, ThreadWindowCount());
  EXPECT_EQ(nObjects, AfxGetPermanentWindowCount());
}
