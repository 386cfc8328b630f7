// The check list box as a host dialog uses it: checks by style, enabling, mouse, space bar
// and accessibility toggling with exactly one notification each, the item data seen from
// outside, item heights, and the check column's pixels.
#include <gtest/gtest.h>
#include "TestSupport.h"
#include "GdiCount.h"
#include "SubclassHost.h"
#include <OrnUtl.h>
#include "module/OrnPalette.h"
#include <oleacc.h>
#include <string>
#include <vector>

using namespace orntest;

namespace {

// The same ID names the list box in CheckTemplate and in the host's message map, so check-change
// notifications reach OnCheckChange only while both use this constant.
const int kListId = 1000;
const int kCheck = 13;             // the framework's check images are 13 x 13
// The tests treat x below 15 as the check and x equal to 15 as text, and expect each drawn item
// rectangle to start at x = 15.
const int kCheckColumn = kCheck + 2;

// Exposes the records and records what the overridables were given.
class CTestCheckList : public CCustomCheckListBox {
 public:
  // Counts the base class's per-item records, so a test can see when a record is created and when
  // it is released. A record comes from SetCheck or Enable, or from adding an item to a list
  // without strings.
  size_t Records() const { return m_records.size(); }
  // Exposes m_nTextHeight so the height tests can compare item heights with the font's text
  // height.
  int TextHeight() const { return m_nTextHeight; }
  using CCustomCheckListBox::CalcMinimumItemHeight;
  using CCustomCheckListBox::CheckFromPoint;

  // Off by default, so only drawing that a test asks for is logged.
  bool recordDraws = false;
  std::vector<DWORD_PTR> drawnData;
  std::vector<LONG> drawnLeft;
  std::vector<DWORD_PTR> compared;
  std::vector<DWORD_PTR> deleted;
  std::vector<DWORD_PTR> measured;
  CPoint checkOffset{0, 0};

  // Logs only full draws of real items: the cast turns an itemID of -1 negative, so focus draws of
  // an empty list are skipped. The base class then always draws, so the pixel tests see real
  // output.
  void DrawItem(LPDRAWITEMSTRUCT p) override {
    if (recordDraws && (int)p->itemID >= 0 && (p->itemAction & ODA_DRAWENTIRE)) {
      drawnData.push_back(p->itemData);
      drawnLeft.push_back(p->rcItem.left);
    }
    CCustomCheckListBox::DrawItem(p);
  }
  // Orders by the raw item data. Logging both operands lets the sorted test check that only the
  // caller's values ever reach the comparison.
  int CompareItem(LPCOMPAREITEMSTRUCT p) override {
    compared.push_back(p->itemData1);
    compared.push_back(p->itemData2);
    // For example, 10 against 20 gives -1 and 20 against 20 gives 0.
    return p->itemData1 < p->itemData2 ? -1 : p->itemData1 > p->itemData2 ? 1 : 0;
  }
  // Logs only and does not call the base. The delete test expects the caller's value here (999),
  // not a record.
  void DeleteItem(LPDELETEITEMSTRUCT p) override { deleted.push_back(p->itemData); }
  UINT measureHeight = 0;  // the height MeasureItem asks for, 0: leave it
  // Does not call the base. With measureHeight 0, itemHeight keeps the value the list box passed
  // in.
  void MeasureItem(LPMEASUREITEMSTRUCT p) override {
    measured.push_back(p->itemData);
    if (measureHeight) p->itemHeight = measureHeight;
  }
  // Moves the proposed check rectangle by checkOffset before the base places it. The drawing test
  // uses (1, 0) to shift the image one pixel right.
  CRect OnGetCheckPosition(CRect rectItem, CRect rectCheckBox) override {
    rectCheckBox.OffsetRect(checkOffset);
    return CCustomCheckListBox::OnGetCheckPosition(rectItem, rectCheckBox);
  }
};

// A host dialog with one check list box (subclassed from its template) that counts the
// check-change notifications it receives.
typedef CSubclassHost<CTestCheckList, kListId> CCheckHostBase;
// Host dialog whose list box is the subclassed m_ctrl; it counts notifications for the tests.
class CCheckHost : public CCheckHostBase {
 public:
  // A reference bound at construction to the base's m_ctrl, so both names are the same control
  // object.
  CTestCheckList& m_list = m_ctrl;
  // Reset by Make and by tests before each counted action, because one host object can be created
  // more than once within a test.
  int m_changes = 0;

 protected:
  afx_msg void OnCheckChange() { ++m_changes; }
  DECLARE_MESSAGE_MAP()
};
// Routes CLBN_CHKCHANGE from control kListId to OnCheckChange.
BEGIN_MESSAGE_MAP(CCheckHost, CCheckHostBase)
  ON_CLBN_CHKCHANGE(kListId, OnCheckChange)
END_MESSAGE_MAP()

DialogTemplate CheckTemplate(DWORD style) {
  DialogTemplate t(L"Checks", 200, 150);
  // LBS_NOINTEGRALHEIGHT lets a test give the list a height that is not a whole number of items,
  // which the click-below-the-last-item case needs.
  t.Add({L"ListBox", L"", kListId, style | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT, 5, 5, 150, 120});
  return t;
}

// Without LBS_HASSTRINGS, the lParam of LB_ADDSTRING is item data and not text, so those tests add
// items by message.
const DWORD kStrings = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY;
const DWORD kNoStrings = LBS_OWNERDRAWFIXED | LBS_NOTIFY;

class CheckListTest : public ::testing::Test {
 protected:
  // Can be called again after host.DestroyWindow within one test. Items are added only for lists
  // with strings; lists without strings start empty.
  void Make(DWORD style, int nItems = 5) {
    TestApp();
    tmpl = CheckTemplate(style);
    host.m_changes = 0;
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
    // Names run "item 0", "item 1" and so on, in the order they are added.
    for (int i = 0; i < nItems && (style & LBS_HASSTRINGS); ++i) list().AddString((L"item " + std::to_wstring(i)).c_str());
  }
  // Destroys only a window that still exists, because several tests destroy the host themselves.
  void TearDown() override {
    if (host.m_hWnd) host.DestroyWindow();
  }
  CTestCheckList& list() { return host.m_list; }
  // Reads item 0's height, so the point helpers assume every row has the same height.
  int ItemHeight() { return list().GetItemHeight(0); }
  // The point is in the middle of the check column and the middle of row i, relative to the top
  // index. With h = 16 and top 0, item 2 gives (7, 40).
  CPoint OnCheck(int i) { return CPoint(kCheck / 2 + 1, (i - list().GetTopIndex()) * ItemHeight() + ItemHeight() / 2); }
  // x = 80 lies well right of the 15-pixel check column, on the item text.
  CPoint OnText(int i) { return CPoint(80, (i - list().GetTopIndex()) * ItemHeight() + ItemHeight() / 2); }
  // Sends down and up synchronously, so any toggle and notification have finished when Click
  // returns. Passing WM_LBUTTONDBLCLK as down makes it a double click.
  void Click(CPoint pt, UINT down = WM_LBUTTONDOWN) {
    list().SendMessage(down, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    list().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  }
  // Sends only the key-down message; no key-up or WM_CHAR follows.
  void Space() { list().SendMessage(WM_KEYDOWN, VK_SPACE, 0); }
  // Takes a snapshot of every item's check, in index order, for whole-list comparisons.
  std::vector<int> Checks() {
    std::vector<int> v;
    for (int i = 0; i < list().GetCount(); ++i) v.push_back(list().GetCheck(i));
    return v;
  }
  DialogTemplate tmpl{L"", 1, 1};
  CCheckHost host;
};

}  // namespace

// --- Checks, styles and enabling ---------------------------------------------------------

TEST_F(CheckListTest, SetCheckByStyleAndRefusedValues) {
  // Two items: item 0 is checked in every case, and item 1 is never touched.
  Make(kStrings, 2);
  struct Case {
    const char* name;
    UINT style;
    int value;
    // Every case starts from a check of 1, so an expected value of 1 means the call left the item
    // unchanged.
    int expected;  // from 1
  };
  // A value of 2 is refused under the two-state styles and kept under 3-state styles or no style.
  // Values of 3, -1 and 0x10000 are refused under any style.
  const Case cases[] = {
      {"2 with BS_CHECKBOX is ignored", BS_CHECKBOX, 2, 1},
      {"2 with BS_AUTOCHECKBOX is ignored", BS_AUTOCHECKBOX, 2, 1},
      {"2 with BS_3STATE", BS_3STATE, 2, 2},
      {"2 with BS_AUTO3STATE", BS_AUTO3STATE, 2, 2},
      {"2 with no style", 0, 2, 2},
      {"0 with BS_CHECKBOX", BS_CHECKBOX, 0, 0},
      {"3 is refused", BS_AUTO3STATE, 3, 1},
      {"-1 is refused", 0, -1, 1},
      {"a large value is refused", 0, 0x10000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets item 0 to 1 under BS_AUTO3STATE before switching style, so each case begins from the
    // same state.
    list().SetCheckStyle(BS_AUTO3STATE);
    list().SetCheck(0, 1);
    list().SetCheckStyle(c.style);
    EXPECT_EQ(c.style, list().GetCheckStyle());
    list().SetCheck(0, c.value);
    EXPECT_EQ(c.expected, list().GetCheck(0));
  }
  // Item 1 has no record, so the defaults show: unchecked and enabled.
  EXPECT_EQ(0, list().GetCheck(1));  // no record yet
  EXPECT_TRUE(list().IsEnabled(1));
  // Index 7 is past the two items, and -1 is no item: none of these calls may create a record or
  // change anything.
  list().SetCheck(7, 1);  // missing items are ignored
  list().Enable(7, FALSE);
  list().SetCheck(-1, 1);
  EXPECT_EQ(0, list().GetCheck(7));
  EXPECT_TRUE(list().IsEnabled(7));
  EXPECT_EQ(0, list().GetCheck(-1));
  // Only item 0 got a record; the out-of-range calls added none.
  EXPECT_EQ(1u, list().Records());
}

// Each case gives the style, the starting check, the check after each click and the total
// notification count.
TEST_F(CheckListTest, ClicksOnTheCheckCycleByStyle) {
  Make(kStrings, 1);
  struct Case {
    const char* name;
    UINT style;
    int start;
    std::vector<int> afterEachClick;
    int notifications;
  };
  // The non-auto styles BS_CHECKBOX and BS_3STATE ignore clicks and send nothing, yet still let
  // the click select the item.
  const Case cases[] = {
      {"no style: two states", 0, 0, {1, 0, 1}, 3},
      {"auto check box: two states", BS_AUTOCHECKBOX, 0, {1, 0}, 2},
      {"auto check box from indeterminate", BS_AUTOCHECKBOX, 2, {0, 1}, 2},
      {"auto 3-state: three states", BS_AUTO3STATE, 0, {1, 2, 0}, 3},
      {"check box: the user changes nothing", BS_CHECKBOX, 1, {1, 1}, 0},
      {"3-state: the user changes nothing", BS_3STATE, 2, {2, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start state is set under BS_AUTO3STATE so indeterminate is allowed, then the tested
    // style is applied.
    list().SetCheckStyle(BS_AUTO3STATE);
    list().SetCheck(0, c.start);
    list().SetCheckStyle(c.style);
    // Cleared after the programmatic SetCheck, so only the clicks are counted.
    host.m_changes = 0;
    std::vector<int> got;
    for (size_t i = 0; i < c.afterEachClick.size(); ++i) {
      Click(OnCheck(0));
      got.push_back(list().GetCheck(0));
    }
    EXPECT_EQ(c.afterEachClick, got);
    EXPECT_EQ(c.notifications, host.m_changes);
    EXPECT_EQ(0, list().GetCurSel());  // the click selected the item in every case
  }
}

TEST_F(CheckListTest, ClicksOffTheCheckSelectDisabledItemsRefuseAndBelowTheLastIsNothing) {
  // Thirty items, so the list can scroll later in the test.
  Make(kStrings, 30);
  list().SetCheckStyle(BS_AUTOCHECKBOX);
  Click(OnText(2));
  EXPECT_EQ(2, list().GetCurSel());
  EXPECT_EQ(0, list().GetCheck(2));
  // At x = kCheckColumn = 15 the click selects item 3 without checking it.
  Click(CPoint(kCheckColumn, OnCheck(3).y));  // the boundary itself is text
  EXPECT_EQ(3, list().GetCurSel());
  EXPECT_EQ(0, list().GetCheck(3));

  // A disabled item ignores a click on its check or its text and is not even selected, so the
  // selection stays on item 3.
  list().Enable(4, FALSE);
  EXPECT_FALSE(list().IsEnabled(4));
  Click(OnCheck(4));
  Click(OnText(4));
  EXPECT_EQ(0, list().GetCheck(4));
  EXPECT_EQ(3, list().GetCurSel());  // not even selected
  EXPECT_EQ(0, host.m_changes);

  // Scrolled to the end, the client area reaches past the last item when its height is
  // not a whole number of items.
  const int h = ItemHeight();
  CRect rcWindow, rcInside;
  list().GetWindowRect(&rcWindow);
  list().GetClientRect(&rcInside);
  // Makes the client area 7 and a half rows tall: the window's non-client size is added back. With
  // h = 16 the client is 120 pixels.
  list().SetWindowPos(nullptr, 0, 0, rcWindow.Width(), 7 * h + h / 2 + rcWindow.Height() - rcInside.Height(),
                      SWP_NOMOVE | SWP_NOZORDER);
  // The list box may not put item 29 at the top, so the real top index is read back instead of
  // assumed.
  list().SetTopIndex(29);
  const int top = list().GetTopIndex();
  BOOL bInCheck = TRUE;
  CRect rc;
  list().GetClientRect(&rc);
  // Two pixels below the last item's bottom, inside the client area. For example, top 23, 30 items
  // and h = 16 give y = 7 * 16 + 2 = 114, which is less than 120.
  const CPoint below(kCheck / 2, (list().GetCount() - top) * ItemHeight() + 2);
  // If the point fell outside the client area, the checks below would prove nothing.
  ASSERT_LT(below.y, rc.bottom);
  // bInCheck starts TRUE, so the expected FALSE shows that CheckFromPoint wrote it.
  EXPECT_EQ(-1, list().CheckFromPoint(below, bInCheck));
  EXPECT_FALSE(bInCheck);
  Click(below);
  EXPECT_EQ(0, host.m_changes);
  // No item is checked after clicking empty space.
  EXPECT_EQ(std::vector<int>(30, 0), Checks());
}

TEST_F(CheckListTest, DoubleClickOnTheCheckTogglesTwice) {
  Make(kStrings, 2);
  // The first click checks item 1 (one notification). The double click toggles it again to 0, so
  // the count becomes 2.
  Click(OnCheck(1));
  list().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(OnCheck(1).x, OnCheck(1).y));
  list().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(OnCheck(1).x, OnCheck(1).y));
  EXPECT_EQ(0, list().GetCheck(1));
  EXPECT_EQ(2, host.m_changes);
  // A double click on the text of item 0 toggles nothing and sends nothing.
  list().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(OnText(0).x, OnText(0).y));
  list().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(OnText(0).x, OnText(0).y));
  EXPECT_EQ(0, list().GetCheck(0));
  EXPECT_EQ(2, host.m_changes);
}

TEST_F(CheckListTest, ClickOnASelectedItemOfAnExtendedListChecksTheWholeSelection) {
  // Extended selection; items 1 to 3 are selected and item 2 is disabled.
  Make(kStrings | LBS_EXTENDEDSEL, 5);
  list().SelItemRange(TRUE, 1, 3);
  list().Enable(2, FALSE);
  Click(OnCheck(1));
  // Clicking the check of selected item 1 gives its new state to each enabled selected item. Item
  // 2 is skipped, and the change is reported once.
  EXPECT_EQ((std::vector<int>{0, 1, 0, 1, 0}), Checks());  // the disabled item keeps its check
  EXPECT_EQ(1, host.m_changes);
  EXPECT_EQ(3, list().GetSelCount());  // the selection stays
}

TEST_F(CheckListTest, SpaceBarTogglesTheCaretItem) {
  Make(kStrings, 3);
  // Under the default style, three presses take item 1 from 0 to 1 to 0 to 1, with one
  // notification each.
  list().SetCurSel(1);
  Space();
  Space();
  Space();
  EXPECT_EQ((std::vector<int>{0, 1, 0}), Checks());
  EXPECT_EQ(3, host.m_changes);
  list().SetCheck(1, 0);
  // BS_CHECKBOX and BS_3STATE ignore the space bar, and a disabled item ignores it under
  // BS_AUTO3STATE too. The count stays at 3 throughout.
  list().SetCheckStyle(BS_CHECKBOX);
  Space();
  EXPECT_EQ(0, list().GetCheck(1));
  list().SetCheckStyle(BS_3STATE);
  Space();
  EXPECT_EQ(0, list().GetCheck(1));
  EXPECT_EQ(3, host.m_changes);
  list().SetCheckStyle(BS_AUTO3STATE);
  list().Enable(1, FALSE);
  Space();
  EXPECT_EQ(0, list().GetCheck(1));
  EXPECT_EQ(3, host.m_changes);
}

TEST_F(CheckListTest, SpaceBarOnAnEmptyListTogglesNothing) {
  Make(kStrings, 0);
  // An empty list still reports caret index 0, so the toggle must check that the item exists
  // before it creates a record.
  ASSERT_EQ(0, list().GetCaretIndex());  // the platform's answer for an empty list
  Space();
  EXPECT_EQ(0, host.m_changes);
  EXPECT_EQ(0u, list().Records());
}

TEST_F(CheckListTest, SpaceBarInSelectionLists) {
  {
    SCOPED_TRACE("extended selection: the whole selection follows the caret item");
    // Items 0 to 2 are selected with the caret on item 2; one press checks all three and notifies
    // once.
    Make(kStrings | LBS_EXTENDEDSEL, 4);
    list().SelItemRange(TRUE, 0, 2);
    list().SetCaretIndex(2);
    Space();
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0}), Checks());
    EXPECT_EQ(1, host.m_changes);
    // Item 3 is selected and holds the caret while disabled: the space bar removes it from the
    // selection and toggles nothing.
    list().Enable(3, FALSE);
    list().SetSel(3, TRUE);
    list().SetCaretIndex(3);
    Space();  // disabled caret item: deselected, nothing toggled
    EXPECT_EQ(0, list().GetSel(3));
    EXPECT_EQ(1, host.m_changes);
    // The host is destroyed before Make builds it again with another style.
    host.DestroyWindow();
  }
  {
    SCOPED_TRACE("multiple selection: a selected item toggles and is deselected");
    Make(kStrings | LBS_MULTIPLESEL, 3);
    list().SetCaretIndex(1);
    // The first press only selects item 1. The second toggles it and then deselects it, giving one
    // notification in all.
    Space();  // not selected: only selected
    EXPECT_EQ(0, list().GetCheck(1));
    EXPECT_GT(list().GetSel(1), 0);
    Space();  // selected: toggled, then deselected
    EXPECT_EQ(1, list().GetCheck(1));
    EXPECT_EQ(0, list().GetSel(1));
    EXPECT_EQ(1, host.m_changes);
  }
}

// --- Item data as seen from outside --------------------------------------------------------

TEST_F(CheckListTest, ListWithoutStringsKeepsTheCallersData) {
  // No items are added by Make; each LB_ADDSTRING lParam below is item data.
  Make(kNoStrings);
  EXPECT_EQ(0, list().SendMessage(LB_ADDSTRING, 0, 1234));
  EXPECT_EQ(1, list().SendMessage(LB_ADDSTRING, 0, 5678));
  // Inserting 999 at index 1 moves 5678 to index 2.
  EXPECT_EQ(1, list().SendMessage(LB_INSERTSTRING, 1, 999));
  // Index 17 is past the three items, so the insert fails. The record count of 3 shows that no
  // record was kept for it.
  EXPECT_EQ(LB_ERR, list().SendMessage(LB_INSERTSTRING, 17, 1));  // refused: no record kept
  EXPECT_EQ(3u, list().Records());
  // LB_GETITEMDATA returns the caller's value, not a record.
  EXPECT_EQ(1234, list().SendMessage(LB_GETITEMDATA, 0));
  EXPECT_EQ(999u, list().GetItemData(1));
  EXPECT_EQ(LB_ERR, list().SendMessage(LB_GETITEMDATA, 9));
  // Without strings the search compares item data. A start of -1 searches the whole list, and 5678
  // is now at index 2.
  EXPECT_EQ(2, list().SendMessage(LB_FINDSTRING, (WPARAM)-1, 5678));
  EXPECT_EQ(0, list().SendMessage(LB_FINDSTRINGEXACT, (WPARAM)-1, 1234));
  // The search begins after index 1 and does not wrap back to index 0, so 1234 is not found.
  EXPECT_EQ(LB_ERR, list().SendMessage(LB_FINDSTRING, 1, 1234));  // no wrapping
  EXPECT_EQ(1, list().SendMessage(LB_SELECTSTRING, 0, 999));
  EXPECT_EQ(1, list().GetCurSel());
  DWORD_PTR text = 0;
  // For a list without strings, LB_GETTEXT writes the item data into the DWORD_PTR buffer.
  EXPECT_NE(LB_ERR, list().SendMessage(LB_GETTEXT, 2, (LPARAM)&text));
  EXPECT_EQ(5678u, text);

  list().SetCheck(0, 1);  // checks live beside the data
  // Replacing the data keeps the check, and an index past the end fails.
  EXPECT_NE(LB_ERR, list().SetItemData(0, 4321));
  EXPECT_EQ(1, list().GetCheck(0));
  EXPECT_EQ(4321u, list().GetItemData(0));
  EXPECT_EQ(LB_ERR, list().SetItemData(5, 1));

  // The full print draws each of the three items. The base DrawItem is given the caller's data in
  // list order, with each rectangle starting right of the check column.
  list().recordDraws = true;
  PixelCanvas canvas(200, 200);
  canvas.PrintWindow(list().m_hWnd);
  EXPECT_EQ((std::vector<DWORD_PTR>{4321, 999, 5678}), list().drawnData);
  EXPECT_EQ((std::vector<LONG>{kCheckColumn, kCheckColumn, kCheckColumn}), list().drawnLeft);
  // Without strings the item data is no text: nothing is written beside the checks.
  EXPECT_EQ(0, canvas.Count(::GetSysColor(COLOR_WINDOWTEXT), CRect(kCheckColumn, 0, 200, 3 * ItemHeight())));

  // Deleting item 1 passes its caller's data (999) to DeleteItem and releases its record.
  list().DeleteString(1);
  EXPECT_EQ((std::vector<DWORD_PTR>{999}), list().deleted);
  EXPECT_EQ(2u, list().Records());
  // ResetContent releases every remaining record.
  list().ResetContent();
  EXPECT_EQ(0u, list().Records());
}

TEST_F(CheckListTest, SortedListWithoutStringsComparesOnlyTheCallersData) {
  Make(kNoStrings | LBS_SORT);
  // The values are added as 30, 10, 20 and stored in sorted order 10, 20, 30 through CompareItem.
  for (DWORD_PTR d : {30, 10, 20}) list().SendMessage(LB_ADDSTRING, 0, (LPARAM)d);
  EXPECT_EQ(10u, list().GetItemData(0));
  EXPECT_EQ(30u, list().GetItemData(2));
  // The list box itself searches a sorted list, comparing the raw value it was given.
  list().compared.clear();
  // The search key 20 and the stored values are the only values that may reach CompareItem.
  EXPECT_EQ(1, list().SendMessage(LB_FINDSTRINGEXACT, (WPARAM)-1, 20));
  ASSERT_FALSE(list().compared.empty());
  for (DWORD_PTR d : list().compared) EXPECT_TRUE(d == 10 || d == 20 || d == 30) << d;
}

TEST_F(CheckListTest, ItemsAddedBeforeSubclassingKeepTheirData) {
  // A plain CDialog hosts the list box, so the item is added before the check list box subclasses
  // it.
  TestApp();
  DialogTemplate t = CheckTemplate(kNoStrings);
  CDialog plain;
  ASSERT_TRUE(plain.CreateIndirect(t.Get()));
  HWND hList = ::GetDlgItem(plain.m_hWnd, kListId);
  ::SendMessageW(hList, LB_ADDSTRING, 0, 77);
  CTestCheckList lb;
  ASSERT_TRUE(lb.SubclassWindow(hList));
  EXPECT_EQ(77u, lb.GetItemData(0));
  // An item added before subclassing has no record, so its check reads 0 and its data stays 77.
  EXPECT_EQ(0, lb.GetCheck(0));  // someone else's data is no record
  // The first SetCheck creates a record without losing the item data.
  lb.SetCheck(0, 1);
  EXPECT_EQ(1, lb.GetCheck(0));
  EXPECT_EQ(77u, lb.GetItemData(0));
  // Subclassing measures the items again, so the height is at least 14 pixels.
  EXPECT_GE(lb.GetItemHeight(0), kCheck + 1);  // measured again when subclassed
  // Destroying the parent destroys the list box, and its remaining record is released.
  plain.DestroyWindow();
  EXPECT_EQ(0u, lb.Records());
}

TEST_F(CheckListTest, VariableHeightListsMeasureWithoutRecords) {
  // The list box measures an item while adding it, before any record exists: a list with
  // strings passes its string, a list without passes the record, unwrapped here to the
  // caller's data.
  {
    SCOPED_TRACE("with strings");
    // No items are added by Make; this list has variable heights and strings.
    Make(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 0);
    EXPECT_EQ(0, list().SendMessage(LB_ADDSTRING, 0, (LPARAM)L"first"));
    EXPECT_EQ(1u, list().measured.size());
    // MeasureItem left the height alone (measureHeight is 0), and the result is kCheck + 1 = 14.
    EXPECT_EQ(kCheck + 1, list().GetItemHeight(0));
    EXPECT_EQ(0u, list().Records());
    host.DestroyWindow();
  }
  {
    SCOPED_TRACE("tall items centre their text");
    // The list object outlives each host, so its logs and measureHeight are reset before the next
    // Make.
    list().measured.clear();
    list().measureHeight = 30;
    Make(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 0);
    list().AddString(L"Tall");
    ASSERT_EQ(30, list().GetItemHeight(0));
    PixelCanvas canvas(200, 100, ::GetSysColor(COLOR_WINDOW));
    canvas.PrintWindow(list().m_hWnd);
    const CRect text(canvas.Bounds(::GetSysColor(COLOR_WINDOWTEXT), CRect(kCheckColumn, 0, 200, 30)));
    ASSERT_FALSE(text.IsRectEmpty());
    // The text's vertical centre must be within 4 pixels of 15, the middle of the 30-pixel item.
    EXPECT_LT(std::abs((text.top + text.bottom) / 2 - 15), 4) << text.top << ".." << text.bottom;
    host.DestroyWindow();
    // Restored so the next section measures normally.
    list().measureHeight = 0;
  }
  {
    SCOPED_TRACE("without strings");
    list().measured.clear();
    Make(LBS_OWNERDRAWVARIABLE, 0);
    // Here MeasureItem is given 55, the caller's value, and a record exists afterwards.
    EXPECT_EQ(0, list().SendMessage(LB_ADDSTRING, 0, 55));
    EXPECT_EQ((std::vector<DWORD_PTR>{55}), list().measured);
    EXPECT_EQ(1u, list().Records());
  }
}

// --- Heights ---------------------------------------------------------------------------------

TEST_F(CheckListTest, ItemHeightIsNeverBelowTheCheck) {
  Make(kStrings, 2);
  // The smallest allowed height is the larger of 14 and the font's text height.
  const int minimum = std::max(kCheck + 1, list().TextHeight());
  EXPECT_EQ(minimum, list().CalcMinimumItemHeight());
  EXPECT_EQ(minimum, list().GetItemHeight(0));
  // A requested height of 5 is raised to the minimum, while 30 is accepted as asked.
  list().SetItemHeight(0, 5);
  EXPECT_EQ(minimum, list().GetItemHeight(0));
  list().SetItemHeight(0, 30);
  EXPECT_EQ(30, list().GetItemHeight(0));
  // A larger font raises the items.
  CFont big;
  // A 24-point font makes the item height follow the new text height.
  ASSERT_TRUE(big.CreatePointFont(240, L"Arial"));
  list().SetFont(&big);
  EXPECT_GT(list().GetItemHeight(0), minimum);
  EXPECT_EQ(list().TextHeight(), list().GetItemHeight(0));
  // The font is cleared without redrawing before `big` goes out of scope, so the list is not left
  // holding that font.
  list().SetFont(nullptr, FALSE);
}

// Create adds LBS_OWNERDRAWFIXED when no owner-draw style is given, and does not add it to a
// variable-height list.
TEST(CheckListCreate, CreateMakesTheListOwnerDrawn) {
  TestApp();
  CDialog host;
  DialogTemplate t(L"Create", 200, 150);
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  CCustomCheckListBox fixed, variable;
  ASSERT_TRUE(fixed.Create(WS_VISIBLE | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &host, 1));
  EXPECT_TRUE(fixed.GetStyle() & LBS_OWNERDRAWFIXED);
  EXPECT_GE(fixed.GetItemHeight(0), kCheck + 1);
  ASSERT_TRUE(variable.Create(WS_VISIBLE | LBS_HASSTRINGS | LBS_OWNERDRAWVARIABLE, CRect(0, 0, 100, 100), &host, 2));
  EXPECT_FALSE(variable.GetStyle() & LBS_OWNERDRAWFIXED);
  host.DestroyWindow();
}

// --- Accessibility ------------------------------------------------------------------------

TEST_F(CheckListTest, AccessibilityReportsChecksAndToggles) {
  ::CoInitialize(nullptr);
  // Item 1 is checked, item 2 is indeterminate and item 0 is disabled.
  Make(kStrings, 3);
  list().SetCheckStyle(BS_AUTO3STATE);
  list().SetCheck(1, 1);
  list().SetCheck(2, 2);
  list().Enable(0, FALSE);
  IAccessible* p = nullptr;
  ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(list().m_hWnd, OBJID_CLIENT, IID_IAccessible, (void**)&p));
  struct Case {
    LONG child;
    LONG checkBits;
    const wchar_t* action;
  };
  // Child IDs count from 1, so child 1 is item 0. Each default action names the next state in the
  // BS_AUTO3STATE cycle.
  const Case cases[] = {{1, 0, L"Check"}, {2, STATE_SYSTEM_CHECKED, L"Set to indeterminate"}, {3, STATE_SYSTEM_MIXED, L"Uncheck"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child);
    VARIANT state;
    ::VariantInit(&state);
    ASSERT_EQ(S_OK, p->get_accState(AccChild(c.child), &state));
    EXPECT_EQ(c.checkBits, state.lVal & (STATE_SYSTEM_CHECKED | STATE_SYSTEM_MIXED));
    BSTR action = nullptr;
    ASSERT_EQ(S_OK, p->get_accDefaultAction(AccChild(c.child), &action));
    EXPECT_STREQ(c.action, action);
    ::SysFreeString(action);
  }
  // The action works on a disabled item too, notifies once and selects the item.
  EXPECT_EQ(S_OK, p->accDoDefaultAction(AccChild(1)));
  EXPECT_EQ(1, list().GetCheck(0));
  EXPECT_EQ(1, host.m_changes);
  EXPECT_EQ(0, list().GetCurSel());
  // A check style the user cannot use does not stop the accessibility action.
  list().SetCheckStyle(BS_CHECKBOX);
  // Child 2 is item 1, checked, and the action unchecks it even under BS_CHECKBOX.
  EXPECT_EQ(S_OK, p->accDoDefaultAction(AccChild(2)));
  EXPECT_EQ(0, list().GetCheck(1));
  EXPECT_EQ(2, host.m_changes);
  // Not an item: the list itself, for the standard answers.
  VARIANT state;
  ::VariantInit(&state);
  // CHILDID_SELF is the list itself, which reports neither checked nor mixed.
  EXPECT_EQ(S_OK, p->get_accState(AccChild(CHILDID_SELF), &state));
  EXPECT_EQ(0, state.lVal & (STATE_SYSTEM_CHECKED | STATE_SYSTEM_MIXED));
  p->Release();
  host.DestroyWindow();
  ::CoUninitialize();
}

// --- Drawing -----------------------------------------------------------------------------------

TEST_F(CheckListTest, CheckColumnPixels) {
  // Item 0 is selected, item 1 is checked, item 2 is indeterminate and item 3 is disabled.
  Make(kStrings, 4);
  list().SetCheckStyle(BS_AUTO3STATE);
  list().SetCheck(1, 1);
  list().SetCheck(2, 2);
  list().Enable(3, FALSE);
  list().SetCurSel(0);
  PixelCanvas canvas(200, 200);
  canvas.PrintWindow(list().m_hWnd);
  const int h = ItemHeight();
  auto image = [&](int i) {
    // The image is centred in the row and placed one pixel in. With h = 16, row 0 gives top = 0 +
    // 1 + 1 = 2 and the rectangle (1, 2, 14, 15).
    const int top = i * h + std::max(0, (h - kCheck) / 2) + 1;
    return CRect(1, top, 1 + kCheck, top + kCheck);
  };
  const COLORREF frame = RGB(0x80, 0x80, 0x80), mixed = RGB(0xC0, 0xC0, 0xC0);
  // Counts pixels whose red, green and blue channels are all below 0x50.
  auto darkPixels = [&](const CRect& rc) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) {
        const COLORREF c = canvas.At(x, y);
        n += GetRValue(c) < 0x50 && GetGValue(c) < 0x50 && GetBValue(c) < 0x50;
      }
    return n;
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const CRect rc = image(i);
    // (The focused item's outline is the focus rectangle: the probes stay inside it.)
    EXPECT_EQ(frame, canvas.At(rc.left, rc.top));
    EXPECT_EQ(frame, canvas.At(rc.right - 1, rc.bottom - 2));
    // Only the checked item 1 has more than 8 dark pixels.
    EXPECT_EQ(i == 1, darkPixels(rc) > 8);  // the black tick
    // Only the indeterminate item 2 has more than 20 pixels of the mixed colour.
    EXPECT_EQ(i == 2, canvas.Count(mixed, rc) > 20);
  }
  // The selected item's check column and text are highlighted; other items are not.
  EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), canvas.At(kCheck + 1, h / 2));
  EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), canvas.At(kCheckColumn + 40, 1));
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), canvas.At(kCheck + 1, h + h / 2));
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), canvas.At(kCheckColumn + 60, h + 1));
  // The disabled item's text is grey.
  EXPECT_GT(canvas.Count(ornpal::checklist::kDisabledText, CRect(kCheckColumn, 3 * h, 150, 4 * h)), 5);
  // The disabled text must not use the normal window text colour anywhere in its row.
  EXPECT_EQ(0, canvas.Count(::GetSysColor(COLOR_WINDOWTEXT), CRect(kCheckColumn, 3 * h, 150, 4 * h)));

  // A derived class places the image elsewhere.
  list().checkOffset = CPoint(1, 0);
  // The canvas is refilled first, so the second print cannot pass on pixels left from the first.
  canvas.Fill(RGB(255, 0, 255));
  canvas.PrintWindow(list().m_hWnd);
  // With the image one pixel to the right, the old left edge shows the window colour and the frame
  // starts one pixel further in.
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), canvas.At(image(1).left, image(1).top));
  EXPECT_EQ(frame, canvas.At(image(1).left + 1, image(1).top));
}

TEST_F(CheckListTest, PaintingLeaksNoGdiObject) {
  // Skipped where GDI objects cannot be counted; otherwise PaintingGdiDelta must report no change
  // in the count.
  if (!CanCountGdiObjects()) GTEST_SKIP() << "GDI objects cannot be counted here";
  Make(kStrings, 6);
  list().SetCheck(2, 1);
  EXPECT_EQ(0, PaintingGdiDelta(list().m_hWnd, 500, 200, 200));
}

TEST(CheckListLifetime, RecordsAreReleasedWhenTheParentDoesNotReflect) {
  TestApp();
  // A plain STATIC parent, as the test's name says, does not reflect notifications; the records
  // must still be released on destruction.
  HWND hParent = ::CreateWindowExW(0, L"STATIC", L"plain parent", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  CTestCheckList lb;
  ASSERT_TRUE(lb.Create(LBS_HASSTRINGS, CRect(0, 0, 100, 100), CWnd::FromHandle(hParent), 1));
  lb.AddString(L"a");
  lb.AddString(L"b");
  lb.SetCheck(0, 1);
  lb.SetCheck(1, 1);
  EXPECT_EQ(2u, lb.Records());
  lb.DestroyWindow();
  EXPECT_EQ(0u, lb.Records());
  ::DestroyWindow(hParent);
  // CWnd::FromHandle made a temporary CWnd for hParent, and this call lets the framework release
  // it.
  AfxUnlockTempMaps();
}

TEST_F(CheckListTest, ChecksChangedWithRedrawOffRepaintOnceItComesBack) {
  Make(kStrings, 5);
  // The host is shown without activation, because a hidden window collects no update region.
  host.ShowWindow(SW_SHOWNA);  // a hidden window collects no update region
  list().UpdateWindow();
  CRect update;
  list().SetCheck(1, 1);
  ASSERT_TRUE(list().GetUpdateRect(&update));  // each change repaints its check
  // The update region left by the first change is cleared, so later checks see only what happens
  // with redraw off.
  list().ValidateRect(nullptr);
  list().SetRedraw(FALSE);
  list().SetCheck(2, 1);
  list().Enable(3, FALSE);
  list().SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  // The check change, the enable change and the space-bar toggle all add nothing while redraw is
  // off.
  EXPECT_FALSE(list().GetUpdateRect(&update));
  list().SetRedraw(TRUE);
  ASSERT_TRUE(list().GetUpdateRect(&update));
  CRect item;
  list().GetItemRect(3, &item);
  // Turning redraw back on invalidates an area that includes the top left corner of item 3.
  EXPECT_TRUE(update.PtInRect(item.TopLeft()));
}
