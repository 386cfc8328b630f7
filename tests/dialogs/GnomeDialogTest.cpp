// The painted dialog frame as a host uses it: a host dialog derived from the base, its
// non-client size and shape, hit testing, the close button's press and release, the frame's
// pixels, the control colours, creation without the library's module and repeated windows.
#include "DialogTestHost.h"
#include <memory>

using namespace orntest;
using namespace dlgtest;

namespace {

const short kDluWidth = 200, kDluHeight = 120;  // template size; pixels come from the window
const POINT kFarAway = {620, 450};                 // far from the screen's origin

class GnomeDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(dlg.CreateHost(L"Study import", kDluWidth, kDluHeight));
    dlg.SetWindowPos(nullptr, kFarAway.x, kFarAway.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dlg.ShowWindow(SW_SHOW);
    dlg.UpdateWindow();
    PumpMessages();
    dlg.GetWindowRect(rcWnd);
  }
  void TearDown() override {
    if (::GetCapture() == dlg.m_hWnd) ::ReleaseCapture();
    if (dlg.m_hWnd) dlg.DestroyWindow();
    PumpMessages();
    AfxUnlockTempMaps();
  }
  LRESULT HitTest(int x, int y) { return dlg.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)); }
  // Window coordinates to screen.
  CPoint Screen(int x, int y) const { return CPoint(rcWnd.left + x, rcWnd.top + y); }
  // A screen point as the dialog's client coordinates (for messages during capture).
  LPARAM Client(CPoint pt) {
    dlg.ScreenToClient(&pt);
    return MAKELPARAM(pt.x, pt.y);
  }
  void PressClose() {
    CPoint pt = Screen(rcWnd.Width() - 12, 9);
    dlg.SendMessage(WM_NCLBUTTONDOWN, (WPARAM)HitTest(pt.x, pt.y), MAKELPARAM(pt.x, pt.y));
  }
  // The frame and client area as WM_PRINT paints them.
  std::unique_ptr<PixelCanvas> Print() {
    auto canvas = std::make_unique<PixelCanvas>(rcWnd.Width(), rcWnd.Height(), ornpal::kTransparentKey);
    canvas->PrintWindow(dlg.m_hWnd, true);
    return canvas;
  }

  CHostDialog dlg;
  CRect rcWnd;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Non-client size and shape

TEST_F(GnomeDialog, ClientAreaLiesInsideThePaintedFrame) {
  EXPECT_TRUE(dlg.m_bHasCaption);
  EXPECT_FALSE(dlg.GetStyle() & WS_BORDER);  // no system caption any more
  EXPECT_TRUE(dlg.GetStyle() & WS_DLGFRAME);
  // The platform's dialog frame comes on top of the painted frame's margins.
  RECT frame = {0, 0, 0, 0};
  ::AdjustWindowRectEx(&frame, dlg.GetStyle(), FALSE, dlg.GetExStyle());
  CRect rcClient;
  dlg.GetClientRect(rcClient);
  dlg.ClientToScreen(rcClient);
  EXPECT_EQ(rcClient.left - rcWnd.left, 2 - frame.left);
  EXPECT_EQ(rcClient.top - rcWnd.top, 17 - frame.top);
  EXPECT_EQ(rcWnd.right - rcClient.right, 3 + frame.right);
  EXPECT_EQ(rcWnd.bottom - rcClient.bottom, 3 + frame.bottom);
}

TEST_F(GnomeDialog, WindowIsARoundedRectangleOfItsSize) {
  CRgn rgn;
  rgn.CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(dlg.GetWindowRgn(rgn), ERROR);
  CRect box;
  rgn.GetRgnBox(box);
  // A rounded region leaves out its right and bottom edges.
  EXPECT_EQ(CRect(0, 0, rcWnd.Width() - 1, rcWnd.Height() - 1), box);
  EXPECT_FALSE(rgn.PtInRegion(0, 0));  // the corners are cut
  EXPECT_TRUE(rgn.PtInRegion(6, 0));
  EXPECT_TRUE(rgn.PtInRegion(rcWnd.Width() / 2, rcWnd.Height() / 2));

  // A new size gets a new shape.
  dlg.SetWindowPos(nullptr, 0, 0, 333, 222, SWP_NOMOVE | SWP_NOZORDER);
  ASSERT_NE(dlg.GetWindowRgn(rgn), ERROR);
  rgn.GetRgnBox(box);
  EXPECT_EQ(CRect(0, 0, 332, 221), box);
}

TEST(GnomeDialogCreation, TemplateWithoutCaptionKeepsTheFrameOff) {
  TestApp();
  CHostDialog dlg;
  ASSERT_TRUE(dlg.CreateHost(L"", kDluWidth, kDluHeight, WS_POPUP | DS_SETFONT));
  EXPECT_FALSE(dlg.m_bHasCaption);
  CRect rcWnd, rcClient;
  dlg.GetWindowRect(rcWnd);
  dlg.GetClientRect(rcClient);
  EXPECT_EQ(rcWnd.Size(), rcClient.Size());  // nothing non-client of ours
  EXPECT_EQ(0, dlg.GetSysButtonsHitTest(CPoint(rcWnd.right - 5, rcWnd.top + 5)));
  dlg.DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// Hit testing

TEST_F(GnomeDialog, HitTestByRegion) {
  const int w = rcWnd.Width(), h = rcWnd.Height();
  struct Case {
    const char* name;
    int x, y;  // window coordinates
    LRESULT expected;
  } const cases[] = {
      {"caption strip, left part", 100, 10, HTCAPTION},
      {"caption strip, under the icon", 10, 10, HTCAPTION},
      {"caption strip, 70 from the right", w - 70, 10, HTCAPTION},
      {"caption strip, 69 from the right", w - 69, 10, HTSYSMENU},
      {"close button", w - 12, 9, HTSYSMENU},
      {"client area", w / 2, h / 2, HTCLIENT},
  };
  for (const Case& c : cases) {
    CPoint pt = Screen(c.x, c.y);
    EXPECT_EQ(c.expected, HitTest(pt.x, pt.y)) << c.name;
  }
  // The outer dialog frame keeps the platform's answer.
  CPoint edge = Screen(0, h / 2);
  LRESULT hit = HitTest(edge.x, edge.y);
  EXPECT_NE(HTCAPTION, hit);
  EXPECT_NE(HTCLIENT, hit);
}

TEST_F(GnomeDialog, CloseButtonHitTest) {
  struct Case {
    const char* name;
    int dx, dy;  // from the window's top-right corner
    int expected;
  } const cases[] = {
      {"inside", -12, 9, CGnomeDialog::kCloseButton},
      {"last caption row", -22, 19, CGnomeDialog::kCloseButton},
      {"left of it", -23, 9, 0},
      {"below the strip", -12, 20, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, dlg.GetSysButtonsHitTest(CPoint(rcWnd.right + c.dx, rcWnd.top + c.dy))) << c.name;
}

// ---------------------------------------------------------------------------------------
// The close button

TEST_F(GnomeDialog, PressAndReleaseOnTheCloseButtonClosesOnce) {
  PressClose();
  EXPECT_EQ(CGnomeDialog::kCloseButton, dlg.m_nSysBtnState);
  EXPECT_EQ(dlg.m_hWnd, ::GetCapture());
  dlg.SendMessage(WM_LBUTTONUP, 0, Client(Screen(rcWnd.Width() - 12, 9)));
  PumpMessages();  // the close arrives as a posted cancel command
  EXPECT_EQ(1, dlg.nCancels);
  EXPECT_EQ(0, dlg.m_nSysBtnState);
  EXPECT_NE(dlg.m_hWnd, ::GetCapture());
}

TEST_F(GnomeDialog, PressDragOffAndReleaseDoesNotClose) {
  PressClose();
  dlg.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Client(Screen(rcWnd.Width() - 60, 9)));
  dlg.SendMessage(WM_LBUTTONUP, 0, Client(Screen(rcWnd.Width() - 60, 40)));
  PumpMessages();
  EXPECT_EQ(0, dlg.nCancels);
  EXPECT_EQ(0, dlg.m_nSysBtnState);
  EXPECT_NE(dlg.m_hWnd, ::GetCapture());
  EXPECT_TRUE(dlg.IsWindowVisible());
}

TEST_F(GnomeDialog, ReleaseOverTheButtonWithoutAPressOnItDoesNotClose) {
  // A release the dialog sees with the point over its close button, the press having
  // begun elsewhere (a drag the host captured, say).
  dlg.SetCapture();
  dlg.SendMessage(WM_LBUTTONUP, 0, Client(Screen(rcWnd.Width() - 12, 9)));
  ::ReleaseCapture();
  PumpMessages();
  EXPECT_EQ(0, dlg.nCancels);
}

TEST_F(GnomeDialog, PressOnTheCloseButtonOfADialogWithASystemMenuOpensNoMenu) {
  ASSERT_TRUE(dlg.GetStyle() & WS_SYSMENU);
  MessageRecorder rec;
  rec.Watch(dlg.m_hWnd, L"dlg");
  // Should a menu loop start, these end it (the first closes the menu, the next leave menu
  // mode) instead of leaving the test waiting; otherwise the dialog ignores them.
  for (int i = 0; i < 3; ++i) ::PostMessageW(dlg.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  PressClose();
  EXPECT_TRUE(rec.Filter({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_SYSCOMMAND}).empty())
      << MessageRecorder::Describe(rec.Log());
  EXPECT_EQ(dlg.m_hWnd, ::GetCapture());
  dlg.SendMessage(WM_LBUTTONUP, 0, Client(Screen(rcWnd.Width() - 12, 9)));
  PumpMessages();
  EXPECT_EQ(1, dlg.nCancels);
}

TEST_F(GnomeDialog, LosingTheCaptureReleasesTheButton) {
  PressClose();
  ASSERT_EQ(CGnomeDialog::kCloseButton, dlg.m_nSysBtnState);
  dlg.UpdateWindow();
  dlg.ncPaintBoxes.clear();
  CWnd other;
  ASSERT_TRUE(other.CreateEx(0, nullptr, L"other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  other.SetCapture();  // another window takes the mouse
  EXPECT_EQ(0, dlg.m_nSysBtnState);
  dlg.UpdateWindow();
  EXPECT_FALSE(dlg.ncPaintBoxes.empty());  // the frame was repainted...
  auto canvas = Print();                    // ...with the normal image
  EXPECT_EQ(BitmapPixel(IDB_CLOSE_NORMAL, 5, 9), canvas->At(rcWnd.Width() - 23 + 5, 1 + 9));
  ::ReleaseCapture();
  other.DestroyWindow();
  EXPECT_EQ(0, dlg.nCancels);
}

TEST_F(GnomeDialog, FrameRepaintsWhereverTheWindowIs) {
  // Far from the screen's origin, the frame's invalidation must still cover the frame.
  dlg.UpdateWindow();
  dlg.ncPaintBoxes.clear();
  PressClose();
  dlg.UpdateWindow();
  ASSERT_FALSE(dlg.ncPaintBoxes.empty());
  const CPoint button = Screen(rcWnd.Width() - 12, 9);
  EXPECT_TRUE(dlg.ncPaintBoxes.back().PtInRect(button));
  EXPECT_TRUE(dlg.ncPaintBoxes.back().PtInRect(rcWnd.TopLeft()));
  dlg.ncPaintBoxes.clear();
  dlg.SendMessage(WM_LBUTTONUP, 0, Client(Screen(rcWnd.Width() - 60, 60)));  // released off it
  dlg.UpdateWindow();
  ASSERT_FALSE(dlg.ncPaintBoxes.empty());
  EXPECT_TRUE(dlg.ncPaintBoxes.back().PtInRect(button));
}

// ---------------------------------------------------------------------------------------
// Pixels

TEST_F(GnomeDialog, FramePixels) {
  auto canvas = Print();
  const int w = rcWnd.Width(), h = rcWnd.Height();
  EXPECT_EQ(ornpal::kTransparentKey, canvas->At(0, 0)) << "outside the rounded shape";
  EXPECT_EQ(ornpal::frame::kSeparator, canvas->At(w / 2, 19));
  EXPECT_EQ(ornpal::frame::kTopHighlight, canvas->At(w / 2, 1));
  struct Stripe {
    const char* name;
    int x, y;
    COLORREF expected;
  } const stripes[] = {
      {"left, outer", 1, h / 2, ornpal::frame::kBorderDark},
      {"left, middle", 3, h / 2, ornpal::frame::kBorderMid},
      {"right, outer", w - 2, h / 2, ornpal::frame::kBorderDark},  // the shape leaves out column w - 1
      {"right, middle", w - 3, h / 2, ornpal::frame::kBorderMid},
      {"right, inner", w - 5, h / 2, ornpal::frame::kBorderDark},
      {"bottom, outer", w / 2, h - 2, ornpal::frame::kBorderDark},
      {"bottom, middle", w / 2, h - 4, ornpal::frame::kBorderMid},
  };
  for (const Stripe& s : stripes) EXPECT_EQ(s.expected, canvas->At(s.x, s.y)) << s.name;
  EXPECT_EQ(BitmapPixel(IDB_CAPTION_ICON, 5, 5), canvas->At(1 + 5, 1 + 5));
  EXPECT_EQ(BitmapPixel(IDB_CLOSE_NORMAL, 5, 9), canvas->At(w - 23 + 5, 1 + 9));
  EXPECT_EQ(BitmapPixel(IDB_CAPTION_TILE, 12, 3), canvas->At(23 + 30 + 12, 2 + 3)) << "second tile";
  // The client area in the dialog's colour.
  CRect rcClient;
  dlg.GetClientRect(rcClient);
  dlg.ClientToScreen(rcClient);
  EXPECT_EQ(ornpal::frame::kFace, canvas->At(rcClient.right - rcWnd.left - 3, rcClient.bottom - rcWnd.top - 3));
  // The caption text, white, inside its rectangle.
  EXPECT_GT(canvas->Count(ornpal::frame::kCaptionText, CRect(30, 0, w - 70, 19)), 10);
}

TEST_F(GnomeDialog, PressedCloseButtonShowsItsPressedImage) {
  const COLORREF normal = BitmapPixel(IDB_CLOSE_NORMAL, 5, 9), pressed = BitmapPixel(IDB_CLOSE_PRESSED, 5, 9);
  ASSERT_NE(normal, pressed);
  PressClose();
  EXPECT_EQ(pressed, Print()->At(rcWnd.Width() - 23 + 5, 1 + 9));
  dlg.SendMessage(WM_LBUTTONUP, 0, Client(Screen(rcWnd.Width() - 60, 60)));
  EXPECT_EQ(normal, Print()->At(rcWnd.Width() - 23 + 5, 1 + 9));
}

TEST(GnomeDialogGeometry, TilesAndCaptionOfA300By200Window) {
  TestApp();
  CHostDialog dlg;
  const CString longTitle(L"A caption long enough to reach the close button at the right of the strip");
  ASSERT_TRUE(dlg.CreateHost(longTitle, kDluWidth, kDluHeight));
  dlg.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  PixelCanvas canvas(300, 200);
  canvas.PrintWindow(dlg.m_hWnd, true);
  // The last tile starts at 293 (< 298) and is cut by the window's edge.
  EXPECT_EQ(BitmapPixel(IDB_CAPTION_TILE, 3, 3), canvas.At(293 + 3, 2 + 3));
  EXPECT_EQ(BitmapPixel(IDB_CLOSE_NORMAL, 5, 5), canvas.At(277 + 5, 1 + 5));
  // The title ends in an ellipsis inside (30, 0)-(230, 20): no white right of it.
  EXPECT_GT(canvas.Count(ornpal::frame::kCaptionText, CRect(30, 0, 230, 19)), 10);
  EXPECT_EQ(0, canvas.Count(ornpal::frame::kCaptionText, CRect(230, 2, 277, 19)));
  dlg.DestroyWindow();
}

TEST_F(GnomeDialog, ActivationAndANewTitleKeepThePaintedFrame) {
  dlg.SendMessage(WM_NCACTIVATE, FALSE, 0);
  dlg.SendMessage(WM_NCACTIVATE, TRUE, 0);
  // What the window shows now, read from its own surface.
  PixelCanvas screen(rcWnd.Width(), rcWnd.Height());
  HDC wdc = ::GetWindowDC(dlg.m_hWnd);
  ::BitBlt(screen.dc(), 0, 0, rcWnd.Width(), rcWnd.Height(), wdc, 0, 0, SRCCOPY);
  ::ReleaseDC(dlg.m_hWnd, wdc);
  EXPECT_EQ(ornpal::frame::kBorderDark, screen.At(1, rcWnd.Height() / 2));
  EXPECT_EQ(ornpal::frame::kSeparator, screen.At(rcWnd.Width() / 2, 19));

  dlg.ncPaintBoxes.clear();
  dlg.SetWindowText(L"Series 2");
  dlg.UpdateWindow();
  EXPECT_FALSE(dlg.ncPaintBoxes.empty()) << "the new title is painted";
}

// ---------------------------------------------------------------------------------------
// Colours

TEST_F(GnomeDialog, ControlColours) {
  CClientDC dc(&dlg);
  auto brushColour = [](LRESULT hbr) {
    LOGBRUSH lb{};
    ::GetObjectW((HBRUSH)hbr, sizeof(lb), &lb);
    return lb.lbColor;
  };
  HDC hdc = dc.GetSafeHdc();
  LRESULT edit = dlg.SendMessage(WM_CTLCOLOREDIT, (WPARAM)hdc, (LPARAM)::GetDlgItem(dlg.m_hWnd, kEditId));
  EXPECT_EQ((HBRUSH)edit, dlg.m_hCtlBrush);
  EXPECT_EQ(ornpal::kFieldFace, brushColour(edit));
  EXPECT_EQ(ornpal::frame::kFieldText, ::GetTextColor(hdc));
  EXPECT_EQ(ornpal::kFieldFace, ::GetBkColor(hdc));

  LRESULT list = dlg.SendMessage(WM_CTLCOLORLISTBOX, (WPARAM)hdc, (LPARAM)::GetDlgItem(dlg.m_hWnd, kListId));
  EXPECT_EQ((HBRUSH)list, dlg.m_hCtlBrush);

  ::SetTextColor(hdc, ornpal::kBlack);
  LRESULT st = dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hdc, (LPARAM)::GetDlgItem(dlg.m_hWnd, kStaticId));
  EXPECT_EQ((HBRUSH)st, (HBRUSH)::GetStockObject(NULL_BRUSH));
  EXPECT_EQ(ornpal::frame::kStaticText, ::GetTextColor(hdc));
  EXPECT_EQ(TRANSPARENT, ::GetBkMode(hdc));

  LRESULT self = dlg.SendMessage(WM_CTLCOLORDLG, (WPARAM)hdc, (LPARAM)dlg.m_hWnd);
  EXPECT_EQ(ornpal::frame::kFace, brushColour(self));

  // Buttons get what the base gives them, not one of ours.
  LRESULT btn = dlg.SendMessage(WM_CTLCOLORBTN, (WPARAM)hdc, (LPARAM)::GetDlgItem(dlg.m_hWnd, kButtonId));
  EXPECT_NE((HBRUSH)btn, dlg.m_hCtlBrush);
  EXPECT_NE((HBRUSH)btn, dlg.m_hBkBrush);
}

TEST_F(GnomeDialog, NewBackgroundColourReachesTheFaceTheFrameAndTheDialogBrush) {
  const COLORREF kNewFace = ornpal::kDarkFace;
  dlg.SetDlgBKColor(kNewFace);
  CClientDC dc(&dlg);
  LRESULT self = dlg.SendMessage(WM_CTLCOLORDLG, (WPARAM)dc.GetSafeHdc(), (LPARAM)dlg.m_hWnd);
  LOGBRUSH lb{};
  ::GetObjectW((HBRUSH)self, sizeof(lb), &lb);
  EXPECT_EQ(kNewFace, lb.lbColor);
  LRESULT edit = dlg.SendMessage(WM_CTLCOLOREDIT, (WPARAM)dc.GetSafeHdc(), (LPARAM)::GetDlgItem(dlg.m_hWnd, kEditId));
  ::GetObjectW((HBRUSH)edit, sizeof(lb), &lb);
  EXPECT_EQ(ornpal::kFieldFace, lb.lbColor);  // edits keep theirs

  auto canvas = Print();
  CRect rcClient;
  dlg.GetClientRect(rcClient);
  dlg.ClientToScreen(rcClient);
  EXPECT_EQ(kNewFace, canvas->At(rcClient.right - rcWnd.left - 3, rcClient.bottom - rcWnd.top - 3));
  EXPECT_EQ(kNewFace, canvas->At(rcWnd.Width() / 2, rcWnd.Height() - 8)) << "frame interior above the bottom stripes";
}

// ---------------------------------------------------------------------------------------
// Creation, destruction, resources

TEST(GnomeDialogCreation, FailsWhenTheLibraryCannotBeFoundByItsFileName) {
  TestApp();
  {
    // Warm up: the first dialog of the process makes some of the system's objects for good.
    CHostDialog warm;
    ASSERT_TRUE(warm.CreateHost(L"Warm", kDluWidth, kDluHeight));
    warm.DestroyWindow();
  }
  AfxUnlockTempMaps();
  const HINSTANCE hBefore = AfxGetResourceHandle();
  const int nWindows = ThreadWindowCount();
  GdiLeakCheck check;
  {
    CHostDialog dlg;
    dlg.libraryName = L"RenamedOrnUtl.dll";
    EXPECT_FALSE(dlg.CreateHost(L"Renamed", kDluWidth, kDluHeight));
    EXPECT_EQ(nullptr, dlg.m_hWnd);
  }
  AfxUnlockTempMaps();
  EXPECT_EQ(nWindows, ThreadWindowCount());
  EXPECT_EQ(hBefore, AfxGetResourceHandle());
  EXPECT_EQ(0, check.Delta());
}

TEST(GnomeDialogCreation, CreationRestoresTheHostsResourceModule) {
  TestApp();
  const HINSTANCE hHost = ::GetModuleHandleW(nullptr);
  const HINSTANCE hBefore = AfxGetResourceHandle();
  AfxSetResourceHandle(hHost);
  CHostDialog dlg;
  ASSERT_TRUE(dlg.CreateHost(L"Host", kDluWidth, kDluHeight));
  EXPECT_EQ(hHost, AfxGetResourceHandle());
  EXPECT_NE(nullptr, dlg.m_bmpCloseNormal.GetSafeHandle());  // found in the library all the same
  dlg.DestroyWindow();
  AfxSetResourceHandle(hBefore);
}

TEST(GnomeDialogCreation, AWindowMadeTwiceMakesItsPicturesAndFontAfreshAndLeaksNothing) {
  TestApp();
  CHostDialog dlg;
  // Warm up once: the first window makes some of the system's own objects for good.
  ASSERT_TRUE(dlg.CreateHost(L"First", kDluWidth, kDluHeight));
  dlg.DestroyWindow();
  AfxUnlockTempMaps();
  GdiLeakCheck check;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(dlg.CreateHost(L"Again", kDluWidth, kDluHeight)) << i;
    EXPECT_EQ((DWORD)OBJ_FONT, ::GetObjectType(dlg.m_fontCaption.GetSafeHandle())) << i;
    for (CBitmap* b : {&dlg.m_bmpLeftBottom, &dlg.m_bmpRightBottom, &dlg.m_bmpCaptionIcon, &dlg.m_bmpCaptionTile,
                       &dlg.m_bmpCloseNormal, &dlg.m_bmpClosePressed})
      EXPECT_EQ((DWORD)OBJ_BITMAP, ::GetObjectType(b->GetSafeHandle())) << i;
    {
      PixelCanvas canvas(100, 100);
      canvas.PrintWindow(dlg.m_hWnd, true);
    }
    dlg.DestroyWindow();
    EXPECT_EQ(nullptr, dlg.m_fontCaption.GetSafeHandle()) << "released with the window";
    EXPECT_EQ(nullptr, dlg.m_bmpCloseNormal.GetSafeHandle());
  }
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
}

TEST_F(GnomeDialog, ManyFramePaintsLeakNothing) {
  auto paint = [&] {
    PixelCanvas canvas(rcWnd.Width(), rcWnd.Height());
    canvas.PrintWindow(dlg.m_hWnd, true);
    dlg.SendMessage(WM_NCPAINT, 1, 0);
  };
  paint();
  AfxUnlockTempMaps();
  GdiLeakCheck check;
  for (int i = 0; i < 300; ++i) paint();
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
}
