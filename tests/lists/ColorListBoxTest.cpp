// The colour combo box's drop-down list, wrapped in its skin frame and glued under its
// owner. The class is internal to the library, so its source is compiled into this test
// program; the skin frame it makes is the library's.
#include <gtest/gtest.h>
#include "TestSupport.h"
#include <OrnUtl.h>
#include "lists/CColorListBox.cpp"

namespace {

const int kOwnerId = 1002;
const int kBoxId = 1001;

class CBoxHost : public CDialog {
 public:
  CColorListBox m_box;

  BOOL Make() {
    m_template = orntest::DialogTemplate(L"List", 200, 160);
    m_template.Add({L"Button", L"Owner", kOwnerId, BS_PUSHBUTTON, 10, 10, 100, 14});
    if (!CreateIndirect(m_template.Get())) return FALSE;
    // Bordered like a combo box's list (a dialog template would turn the border into an edge).
    if (!m_box.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, CRect(20, 60, 180, 180),
                      this, kBoxId))
      return FALSE;
    ShowWindow(SW_SHOW);
    for (int i = 0; i < 40; ++i) m_box.AddString(L"Series");
    return TRUE;
  }
  HWND Owner() const { return ::GetDlgItem(m_hWnd, kOwnerId); }

 private:
  orntest::DialogTemplate m_template{L"List", 1, 1};
};

// The heights a window is given, one per size change.
class HeightLog {
 public:
  explicit HeightLog(HWND hWnd) : m_hWnd(hWnd) { ::SetWindowSubclass(hWnd, &Proc, 1, (DWORD_PTR)this); }
  ~HeightLog() { ::RemoveWindowSubclass(m_hWnd, &Proc, 1); }
  std::vector<int> heights;

 private:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR self) {
    if (m == WM_WINDOWPOSCHANGED && !(((WINDOWPOS*)l)->flags & SWP_NOSIZE))
      ((HeightLog*)self)->heights.push_back(((WINDOWPOS*)l)->cy);
    return ::DefSubclassProc(h, m, w, l);
  }
  HWND m_hWnd;
};

class ColorListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orntest::TestApp();
    ASSERT_TRUE(host.Make());
  }
  void TearDown() override { host.DestroyWindow(); }
  CColorListBox& box() { return host.m_box; }
  CRect FrameRectInHost() {
    CRect rc;
    box().m_pSkinWnd->GetWindowRect(&rc);
    host.ScreenToClient(&rc);
    return rc;
  }
  int ListClientHeight() {
    CRect rc;
    box().GetClientRect(&rc);
    return rc.Height();
  }

  CBoxHost host;
};

}  // namespace

TEST_F(ColorListBoxTest, SkinScrollBarsWrapsTheListBox) {
  ASSERT_TRUE(box().SkinScrollBars());
  ASSERT_NE(nullptr, box().m_pSkinWnd);
  EXPECT_EQ(&box(), box().m_pSkinWnd->GetWrappedWindow());
  EXPECT_EQ(kBoxId, box().m_pSkinWnd->GetDlgCtrlID());
}

TEST_F(ColorListBoxTest, SkinningAgainKeepsTheListBox) {
  CRect rcList;
  box().GetWindowRect(&rcList);
  host.ScreenToClient(&rcList);
  ASSERT_TRUE(box().SkinScrollBars());
  HWND hOldFrame = box().m_pSkinWnd->m_hWnd;
  HWND hList = box().m_hWnd;
  ASSERT_TRUE(box().SkinScrollBars());
  // The old frame is gone, the list box is not: it moved into the new frame.
  EXPECT_FALSE(::IsWindow(hOldFrame));
  ASSERT_TRUE(::IsWindow(hList));
  EXPECT_EQ(hList, box().m_hWnd);
  EXPECT_EQ(&box(), box().m_pSkinWnd->GetWrappedWindow());
  EXPECT_EQ(box().m_pSkinWnd->m_hWnd, ::GetDlgItem(host.m_hWnd, kBoxId));
  EXPECT_EQ(40, box().GetCount());
  // The new frame stands where the list box stood.
  EXPECT_EQ(rcList, FrameRectInHost());
}

TEST_F(ColorListBoxTest, ShowingPlacesTheFrameUnderItsOwner) {
  ASSERT_TRUE(box().SkinScrollBars());
  box().m_hWndOwner = host.Owner();
  CRect rcOwner;
  ::GetWindowRect(host.Owner(), &rcOwner);
  host.ScreenToClient(&rcOwner);
  const int nFrameWidth = FrameRectInHost().Width();
  const int h = ListClientHeight();
  HeightLog log(box().m_pSkinWnd->m_hWnd);
  box().PlaceSkinWindow(TRUE);
  // After a resize the frame moves twice, so it always sees a size change and lays its
  // bars out again; it ends two pixels taller than the list's client area.
  EXPECT_EQ((std::vector<int>{h + 1, h + 2}), log.heights);
  EXPECT_EQ(CRect(rcOwner.left, rcOwner.bottom, rcOwner.left + nFrameWidth, rcOwner.bottom + h + 2), FrameRectInHost());
  EXPECT_TRUE(box().m_pSkinWnd->IsWindowVisible());
  EXPECT_EQ(h, ListClientHeight());  // the bordered frame's client is the list's height again
  // Without a resize since, one move to the same place: no size change at all.
  box().m_bResized = FALSE;
  log.heights.clear();
  box().PlaceSkinWindow(TRUE);
  EXPECT_TRUE(log.heights.empty());
  EXPECT_EQ(CPoint(rcOwner.left, rcOwner.bottom), FrameRectInHost().TopLeft());
  box().PlaceSkinWindow(FALSE);
  EXPECT_FALSE(box().m_pSkinWnd->IsWindowVisible());
}

TEST_F(ColorListBoxTest, WithoutOwnerTheFrameIsNeverShownButCanBeHidden) {
  ASSERT_TRUE(box().SkinScrollBars());
  const CRect rcBefore = FrameRectInHost();
  box().m_pSkinWnd->ShowWindow(SW_HIDE);
  box().PlaceSkinWindow(TRUE);
  EXPECT_FALSE(box().m_pSkinWnd->IsWindowVisible());
  EXPECT_EQ(rcBefore, FrameRectInHost());
  box().m_pSkinWnd->ShowWindow(SW_SHOW);
  box().PlaceSkinWindow(FALSE);
  EXPECT_FALSE(box().m_pSkinWnd->IsWindowVisible());
}

TEST_F(ColorListBoxTest, ShowingAndHidingTheListMovesTheFrame) {
  ASSERT_TRUE(box().SkinScrollBars());
  box().m_hWndOwner = host.Owner();
  box().ShowWindow(SW_HIDE);
  EXPECT_FALSE(box().m_pSkinWnd->IsWindowVisible());
  box().ShowWindow(SW_SHOW);
  EXPECT_TRUE(box().m_pSkinWnd->IsWindowVisible());
  CRect rcOwner;
  ::GetWindowRect(host.Owner(), &rcOwner);
  host.ScreenToClient(&rcOwner);
  EXPECT_EQ(CPoint(rcOwner.left, rcOwner.bottom), FrameRectInHost().TopLeft());
  // A resize of the list is remembered for the next placing.
  box().m_bResized = FALSE;
  box().SetWindowPos(nullptr, 0, 0, 80, 60, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(box().m_bResized);
}

TEST_F(ColorListBoxTest, RemoveSkinGivesTheListBack) {
  ASSERT_TRUE(box().SkinScrollBars());
  box().RemoveSkin();
  EXPECT_EQ(nullptr, box().m_pSkinWnd);
  EXPECT_EQ(host.m_hWnd, box().GetParent()->m_hWnd);
  EXPECT_EQ(box().m_hWnd, ::GetDlgItem(host.m_hWnd, kBoxId));
  box().RemoveSkin();  // nothing left to remove
}
