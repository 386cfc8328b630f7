// The framework's button wrapper: each operation reaches the platform button, and an
// owner-drawn button's WM_DRAWITEM, sent to the parent, is offered back to DrawItem.
#include <gtest/gtest.h>
#include "ProbeColors.h"
#include "TestSupport.h"
#include "module/OrnPalette.h"

using namespace orntest;

namespace {

// Counts its DrawItem calls and keeps a copy of the last DRAWITEMSTRUCT it was given. It fills the
// item rectangle with black, so a test can tell from the pixels that DrawItem painted into the DC
// it was handed.
class CCountingButton : public CButton {
 public:
  int draws = 0;
  DRAWITEMSTRUCT last{};
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
    ++draws;
    last = *lpDIS;
    ::FillRect(lpDIS->hDC, &lpDIS->rcItem, (HBRUSH)::GetStockObject(BLACK_BRUSH));
  }
};

// DDX_Control attaches the dialog's controls 100 and 101 to these members when the dialog is
// created, so the test's calls and the reflected WM_DRAWITEM reach the wrapper objects.
class CWrapperHost : public CDialog {
 public:
  CCountingButton m_owner;
  CButton m_check;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 100, m_owner);
    DDX_Control(pDX, 101, m_check);
  }
};

// Builds one owner-drawn button with id 100 and one auto check box with id 101. The ids must match
// the ones DoDataExchange binds, or the members stay without a window.
DialogTemplate WrapperTemplate() {
  DialogTemplate t(L"Wrapper", 200, 100);
  t.Add({L"Button", L"Owner", 100, BS_OWNERDRAW, 5, 5, 60, 16});
  t.Add({L"Button", L"Check", 101, BS_AUTOCHECKBOX, 5, 25, 60, 16});
  return t;
}

}  // namespace

class ButtonWrapperTest : public ::testing::Test {
 protected:
  // TestApp runs before the dialog is made. ASSERT_TRUE ends the test at once if CreateIndirect
  // fails, so no test body runs against a host without windows.
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  }
  void TearDown() override { host.DestroyWindow(); }
  DialogTemplate tmpl = WrapperTemplate();
  CWrapperHost host;
};

TEST_F(ButtonWrapperTest, CheckStateAndStyleGoThroughTheButton) {
  EXPECT_EQ(BST_UNCHECKED, host.m_check.GetCheck());
  host.m_check.SetCheck(BST_CHECKED);
  EXPECT_EQ(BST_CHECKED, host.m_check.GetCheck());
  EXPECT_TRUE(host.m_check.GetState() & BST_CHECKED);
  host.m_check.SetState(TRUE);
  EXPECT_TRUE(host.m_check.GetState() & BST_PUSHED);
  host.m_check.SetState(FALSE);
  EXPECT_FALSE(host.m_check.GetState() & BST_PUSHED);
  // The low four bits of the style hold the button type, so the mask drops flags such as
  // WS_TABSTOP before comparing.
  EXPECT_EQ((UINT)BS_AUTOCHECKBOX, host.m_check.GetButtonStyle() & 0x0F);
  // Passing FALSE changes the type without asking for a redraw; the style that is read back still
  // shows the change.
  host.m_check.SetButtonStyle(BS_CHECKBOX, FALSE);
  EXPECT_EQ((UINT)BS_CHECKBOX, host.m_check.GetButtonStyle() & 0x0F);
}

TEST_F(ButtonWrapperTest, ImagesAreSetAndReturned) {
  CButton pic;
  ASSERT_TRUE(pic.Create(L"", WS_CHILD | BS_BITMAP, CRect(0, 0, 30, 30), &host, 102));
  HBITMAP bmp = ::CreateBitmap(8, 8, 1, 1, nullptr);
  // SetBitmap returns the bitmap that was there before: nothing on a fresh button, then the one
  // set here when it is cleared again.
  EXPECT_EQ(nullptr, pic.SetBitmap(bmp));
  EXPECT_EQ(bmp, pic.GetBitmap());
  EXPECT_EQ(bmp, pic.SetBitmap(nullptr));
  ::DeleteObject(bmp);
  HICON icon = ::LoadIconW(nullptr, IDI_APPLICATION);
  // Switches the button from bitmap to icon style before setting the icon.
  pic.ModifyStyle(BS_BITMAP, BS_ICON);
  pic.SetIcon(icon);
  EXPECT_EQ(icon, pic.GetIcon());
  pic.DestroyWindow();
}

TEST_F(ButtonWrapperTest, TheParentOffersWmDrawItemBackToTheButton) {
  // The canvas starts out yellow, so a black pixel can only come from the button's own painting.
  PixelCanvas c(120, 40, probe::kYellow);
  // PrintWindow makes the owner-drawn button paint into the canvas DC. That painting sends
  // WM_DRAWITEM to the host, and the host hands it back to DrawItem.
  c.PrintWindow(host.m_owner.m_hWnd);
  EXPECT_GE(host.m_owner.draws, 1);
  EXPECT_EQ((UINT)ODT_BUTTON, host.m_owner.last.CtlType);
  EXPECT_EQ(host.m_owner.m_hWnd, host.m_owner.last.hwndItem);
  EXPECT_EQ(ornpal::kBlack, c.At(2, 2));  // painted by DrawItem into the given DC
}
