// The toolbar wrapper: creation with bar styles, loading the toolbar resource and its image
// strip through the framework's resource search, and the button queries.
#include <gtest/gtest.h>
#include "TestSupport.h"
#include "ResourceModule.h"
#include <afxext.h>
#include "module/OrnPalette.h"

using orntest::ResourceModule;

namespace {

// kBar holds version 1, 16x15 images and 4 items: 101, a separator (0), 102 and 103. Each other
// resource breaks one rule: version 2, a count of 9 with only two ids present, and no bitmap
// beside the toolbar resource.
const UINT kBar = 700;          // 101, separator, 102, 103
const UINT kBadVersion = 701;
const UINT kTruncated = 702;
const UINT kNoBitmap = 703;
const UINT kMissing = 799;
const int kImage = 16, kImageHeight = 15;

// Reinterprets the WORD list as raw bytes in host order, so 8 words become 16 bytes.
std::vector<BYTE> Words(std::initializer_list<WORD> w) {
  return std::vector<BYTE>((const BYTE*)w.begin(), (const BYTE*)w.end());
}

// The first 16 columns are black and the rest white. The strip is three images wide, one for each
// button that is not a separator.
COLORREF Strip(int x, int) { return x < kImage ? ornpal::kBlack : ornpal::kWhite; }

class ToolBarTest : public ::testing::Test {
 protected:
  // Builds the module once for the whole suite. Every test reads resources from it, and
  // TearDownTestSuite frees it.
  static void SetUpTestSuite() {
    s_module = new ResourceModule({
        {RT_TOOLBAR, kBar, Words({1, kImage, kImageHeight, 4, 101, 0, 102, 103})},
        {RT_BITMAP, kBar, orntest::MakeDibResource(3 * kImage, kImageHeight, &Strip)},
        {RT_TOOLBAR, kBadVersion, Words({2, kImage, kImageHeight, 1, 101})},
        {RT_TOOLBAR, kTruncated, Words({1, kImage, kImageHeight, 9, 101, 102})},
        {RT_TOOLBAR, kNoBitmap, Words({1, kImage, kImageHeight, 1, 101})},
    });
  }
  static void TearDownTestSuite() {
    delete s_module;
    s_module = nullptr;
  }
  void SetUp() override {
    orntest::TestApp();
    ASSERT_NE(nullptr, s_module->module());
    m_template = orntest::DialogTemplate(L"Bar host", 200, 100);
    ASSERT_TRUE(host.CreateIndirect(m_template.Get()));
  }
  void TearDown() override { host.DestroyWindow(); }

  static ResourceModule* s_module;
  // Starts as a placeholder and is replaced in SetUp before the host dialog is created.
  orntest::DialogTemplate m_template{L"Bar host", 1, 1};
  CDialog host;
};
ResourceModule* ToolBarTest::s_module = nullptr;

}  // namespace

TEST_F(ToolBarTest, LoadsButtonsAndImagesFromTheResource) {
  CToolBar bar;
  ASSERT_TRUE(bar.CreateEx(&host, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS));
  // No id is given to CreateEx, so the bar takes AFX_IDW_TOOLBAR.
  EXPECT_EQ(AFX_IDW_TOOLBAR, bar.GetDlgCtrlID());
  // The bar styles are kept apart from the window's.
  EXPECT_EQ((DWORD)(CBRS_TOP | CBRS_TOOLTIPS), bar.GetBarStyle());
  // The CBRS_ bits are expected in the bar style only, never in the window style.
  EXPECT_FALSE(bar.GetStyle() & CBRS_ALIGN_TOP);
  EXPECT_TRUE(bar.GetStyle() & TBSTYLE_FLAT);
  ASSERT_TRUE(bar.LoadToolBar(kBar));
  ASSERT_EQ(4, bar.GetCount());
  EXPECT_EQ(101u, bar.GetItemID(0));
  EXPECT_EQ((UINT)ID_SEPARATOR, bar.GetItemID(1));
  EXPECT_EQ(103u, bar.GetItemID(3));
  // An index past the last button gives 0.
  EXPECT_EQ(0u, bar.GetItemID(9));
  EXPECT_EQ(2, bar.CommandToIndex(102));
  EXPECT_EQ(-1, bar.CommandToIndex(555));
  // Images are numbered over the buttons, separators skipped.
  UINT nID = 0, nStyle = 0;
  int iImage = -1;
  bar.GetButtonInfo(3, nID, nStyle, iImage);
  EXPECT_EQ(103u, nID);
  // Button 3 uses image 2 because the separator at index 1 takes no image.
  EXPECT_EQ(2, iImage);
  bar.GetButtonInfo(1, nID, nStyle, iImage);
  EXPECT_TRUE(nStyle & TBSTYLE_SEP);
  HIMAGELIST hImages = (HIMAGELIST)bar.SendMessage(TB_GETIMAGELIST);
  ASSERT_NE(nullptr, hImages);
  EXPECT_EQ(3, ImageList_GetImageCount(hImages));
}

TEST_F(ToolBarTest, BadResourcesAreRefusedAndChangeNothing) {
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&host));
  ASSERT_TRUE(bar.LoadToolBar(kBar));
  EXPECT_FALSE(bar.LoadToolBar(kMissing));
  EXPECT_FALSE(bar.LoadToolBar(kBadVersion));
  // The resource claims 9 ids but holds only two.
  EXPECT_FALSE(bar.LoadToolBar(kTruncated));  // more ids than the resource holds
  // After the refused loads, the 4 buttons from kBar remain.
  EXPECT_EQ(4, bar.GetCount());
  EXPECT_FALSE(bar.LoadToolBar(kNoBitmap));  // the buttons, but no image strip
  EXPECT_FALSE(bar.LoadBitmap(kMissing));
  CToolBar none;
  // The bar has no window yet, so loading fails.
  EXPECT_FALSE(none.LoadToolBar(kBar));  // no window yet
  EXPECT_EQ(0, none.GetCount());
}

TEST_F(ToolBarTest, SetButtonsReplacesTheButtons) {
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&host));
  const UINT first[] = {1, 2, 3};
  ASSERT_TRUE(bar.SetButtons(first, 3));
  const UINT second[] = {7, ID_SEPARATOR};
  ASSERT_TRUE(bar.SetButtons(second, 2));
  ASSERT_EQ(2, bar.GetCount());
  EXPECT_EQ(7u, bar.GetItemID(0));
  EXPECT_EQ((UINT)ID_SEPARATOR, bar.GetItemID(1));
  // A null list with count 0 is accepted and clears the bar. A null list with a nonzero count is
  // refused.
  EXPECT_TRUE(bar.SetButtons(nullptr, 0));
  EXPECT_EQ(0, bar.GetCount());
  EXPECT_FALSE(bar.SetButtons(nullptr, 2));
}
