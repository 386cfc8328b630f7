// The framework's tree view wrapper: creation, items and their attributes, navigation,
// expansion and selection, image lists and hit-testing, as the directory tree and hosts
// use them.
#include <gtest/gtest.h>
#include "TestSupport.h"
#include <afxcmn.h>
#include <string>

using orntest::TestApp;

namespace {

// Each test gets a hidden popup parent and a 200 by 120 pixel tree child with id 7. The checkbox
// style is what lets SetCheck and GetCheck work. The short height makes forty rows overflow, so
// scrolling can be observed.
class TreeCtrlWrapper : public ::testing::Test {
 protected:
  // TestApp() is called before any window is made; an ASSERT failing here ends the test before its
  // body runs.
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr));
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_CHECKBOXES, CRect(0, 0, 200, 120), &parent, 7));
  }
  CWnd parent;
  CTreeCtrl tree;
};

}  // namespace

TEST_F(TreeCtrlWrapper, CreatesAChildTreeView) {
  wchar_t cls[64] = {0};
  ::GetClassNameW(tree.m_hWnd, cls, 64);
  // The window class must be the common-controls tree class, so the wrapper made a real tree view,
  // and the handle-map check below shows it attached itself permanently.
  EXPECT_STREQ(WC_TREEVIEWW, cls);
  EXPECT_EQ(7, tree.GetDlgCtrlID());
  EXPECT_EQ(&tree, CWnd::FromHandlePermanent(tree.m_hWnd));
  // Style 0 is passed here, yet the control must come out as a child with the extended style
  // applied.
  CTreeCtrl second;
  EXPECT_TRUE(second.CreateEx(WS_EX_CLIENTEDGE, 0, CRect(0, 0, 50, 50), &parent, 8));
  EXPECT_TRUE(second.GetStyle() & WS_CHILD);
  EXPECT_TRUE(second.GetExStyle() & WS_EX_CLIENTEDGE);
}

TEST_F(TreeCtrlWrapper, ItemsTheirAttributesAndNavigation) {
  HTREEITEM hA = tree.InsertItem(L"a");
  HTREEITEM hB = tree.InsertItem(L"b", 3, 4);
  // Only text and lParam are set through the mask, so the item data reads back as 42; TVI_FIRST
  // below then puts b0 ahead of b1.
  HTREEITEM hB1 = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, L"b1", 0, 0, 0, 0, 42, hB, TVI_LAST);
  HTREEITEM hB0 = tree.InsertItem(L"b0", hB, TVI_FIRST);
  ASSERT_TRUE(hA && hB && hB1 && hB0);
  // The count covers items at every level: two roots plus two children.
  EXPECT_EQ(4u, tree.GetCount());

  EXPECT_EQ(hA, tree.GetRootItem());
  EXPECT_EQ(hB, tree.GetNextSiblingItem(hA));
  EXPECT_EQ(hA, tree.GetPrevSiblingItem(hB));
  EXPECT_EQ(hB0, tree.GetChildItem(hB));
  EXPECT_EQ(hB1, tree.GetNextItem(hB0, TVGN_NEXT));
  EXPECT_EQ(hB, tree.GetParentItem(hB1));
  EXPECT_EQ(nullptr, tree.GetParentItem(hA));
  EXPECT_EQ(nullptr, tree.GetChildItem(hA));

  int nImage = -1, nSelected = -1;
  ASSERT_TRUE(tree.GetItemImage(hB, nImage, nSelected));
  EXPECT_EQ(3, nImage);
  EXPECT_EQ(4, nSelected);
  EXPECT_TRUE(tree.SetItemImage(hA, 5, 6));
  tree.GetItemImage(hA, nImage, nSelected);
  EXPECT_EQ(5, nImage);
  EXPECT_EQ(6, nSelected);

  EXPECT_EQ(42u, tree.GetItemData(hB1));
  EXPECT_TRUE(tree.SetItemData(hA, 0x1234));
  EXPECT_EQ(0x1234u, tree.GetItemData(hA));

  EXPECT_TRUE(tree.ItemHasChildren(hB));
  EXPECT_FALSE(tree.ItemHasChildren(hA));

  EXPECT_TRUE(tree.SetItemText(hA, L"renamed"));
  EXPECT_EQ(CString(L"renamed"), tree.GetItemText(hA));
  // A null item yields an empty string rather than failing.
  EXPECT_EQ(CString(), tree.GetItemText(nullptr));

  EXPECT_TRUE(tree.SetCheck(hA, TRUE));
  EXPECT_TRUE(tree.GetCheck(hA));
  EXPECT_TRUE(tree.SetCheck(hA, FALSE));
  EXPECT_FALSE(tree.GetCheck(hA));

  // Deleting a leaf removes one item (4 to 3), and deleting all empties the tree.
  EXPECT_TRUE(tree.DeleteItem(hB1));
  EXPECT_EQ(3u, tree.GetCount());
  EXPECT_TRUE(tree.DeleteAllItems());
  EXPECT_EQ(0u, tree.GetCount());
}

TEST_F(TreeCtrlWrapper, ReadsTextsLongerThanAnyFirstBuffer) {
  // The lengths sit on both sides of 260 and 1040, so any buffer the reader starts with and then
  // grows is crossed. The last character is '!' so a text cut short by one shows, and 0 gives an
  // empty text.
  for (size_t n : {0u, 1u, 259u, 260u, 261u, 1039u, 1040u, 5000u}) {
    std::wstring text(n, L'x');
    if (n) text[n - 1] = L'!';
    HTREEITEM h = tree.InsertItem(text.c_str());
    EXPECT_EQ(text, std::wstring(tree.GetItemText(h))) << n;
  }
}

TEST_F(TreeCtrlWrapper, ExpandSelectScrollAndHitTest) {
  HTREEITEM hTop = tree.InsertItem(L"top");
  HTREEITEM hLast = nullptr;
  // Forty children under one root overflow the 120-pixel tree, so not every row can be visible at
  // once.
  for (int i = 0; i < 40; ++i) hLast = tree.InsertItem((L"c" + std::to_wstring(i)).c_str(), hTop);
  EXPECT_FALSE(tree.GetItemState(hTop, TVIS_EXPANDED) & TVIS_EXPANDED);
  EXPECT_TRUE(tree.Expand(hTop, TVE_EXPAND));
  EXPECT_TRUE(tree.GetItemState(hTop, TVIS_EXPANDED) & TVIS_EXPANDED);
  EXPECT_GT(tree.GetVisibleCount(), 0u);

  EXPECT_TRUE(tree.SelectItem(hLast));
  EXPECT_EQ(hLast, tree.GetSelectedItem());
  EXPECT_NE(hTop, tree.GetFirstVisibleItem());  // selecting scrolled the item into view
  EXPECT_TRUE(tree.SelectSetFirstVisible(hTop));
  EXPECT_EQ(hTop, tree.GetFirstVisibleItem());
  // With hTop expanded, the row after it is its first child.
  EXPECT_EQ(tree.GetChildItem(hTop), tree.GetNextVisibleItem(hTop));
  EXPECT_TRUE(tree.EnsureVisible(hLast));
  // EnsureVisible leaves the last child on the bottom visible row.
  EXPECT_EQ(hLast, tree.GetLastVisibleItem());

  CRect rc;
  // TRUE asks for the label's rectangle only; the FALSE call below gets the whole row, which must
  // contain the label.
  ASSERT_TRUE(tree.GetItemRect(hLast, &rc, TRUE));
  UINT flags = 0;
  EXPECT_EQ(hLast, tree.HitTest(rc.CenterPoint(), &flags));
  EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
  CRect row;
  ASSERT_TRUE(tree.GetItemRect(hLast, &row, FALSE));
  EXPECT_LE(row.left, rc.left);
  EXPECT_GE(row.Width(), rc.Width());

  EXPECT_TRUE(tree.Expand(hTop, TVE_COLLAPSE));
  EXPECT_FALSE(tree.GetItemState(hTop, TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(TreeCtrlWrapper, ImageListsAreLentNotOwned) {
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 2, 0));
  ASSERT_TRUE(images.SetImageCount(2));
  // SetImageList returns the previous list, null at first, and GetImageList hands back the same
  // CImageList object that was set.
  EXPECT_EQ(nullptr, tree.SetImageList(&images, TVSIL_NORMAL));
  EXPECT_EQ(&images, tree.GetImageList(TVSIL_NORMAL));  // the owning object comes back
  EXPECT_EQ(&images, tree.SetImageList(nullptr, TVSIL_NORMAL));
  EXPECT_EQ(nullptr, tree.GetImageList(TVSIL_NORMAL));
  tree.SetImageList(&images, TVSIL_NORMAL);
  // Destroying the tree must leave the lent list and its two images intact.
  tree.DestroyWindow();
  EXPECT_EQ(2, images.GetImageCount());  // still the list it was after the tree has gone
}

TEST_F(TreeCtrlWrapper, SortsChildrenByText) {
  HTREEITEM hTop = tree.InsertItem(L"top");
  for (const wchar_t* t : {L"c", L"a", L"b"}) tree.InsertItem(t, hTop);
  EXPECT_TRUE(tree.SortChildren(hTop));
  CString order;
  // Concatenating the children's texts in sibling order gives abc once sorting by text has run.
  for (HTREEITEM h = tree.GetChildItem(hTop); h; h = tree.GetNextSiblingItem(h)) order += tree.GetItemText(h);
  EXPECT_EQ(CString(L"abc"), order);
}

TEST_F(TreeCtrlWrapper, DragImageBelongsToTheCaller) {
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 0));
  tree.SetImageList(&images, TVSIL_NORMAL);
  HTREEITEM h = tree.InsertItem(L"drag me");
  // The drag image is a new object the caller owns and must delete.
  CImageList* pDrag = tree.CreateDragImage(h);
  ASSERT_NE(nullptr, pDrag);
  HIMAGELIST hDrag = pDrag->GetSafeHandle();
  EXPECT_NE(nullptr, hDrag);
  EXPECT_EQ(pDrag, CImageList::FromHandlePermanent(hDrag));  // attached: destroyed with it
  delete pDrag;
  EXPECT_EQ(nullptr, CImageList::FromHandlePermanent(hDrag));
  // The list is a local of this test body while the tree lives in the fixture, so it is detached
  // before the list is destroyed.
  tree.SetImageList(nullptr, TVSIL_NORMAL);
}
