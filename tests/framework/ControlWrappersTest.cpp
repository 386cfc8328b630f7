// The standard control wrappers as a host uses them: list box, static, edit, track bar and
// tab control, each made in a host dialog, driven by its operations and by the owner-draw
// messages the dialog reflects back to it.
#include <gtest/gtest.h>
#include "TestSupport.h"
#include <afxcmn.h>
#include <algorithm>
#include <string>
#include <vector>

using namespace orntest;

namespace {

// A plain host dialog; the tests make their controls in it.
class CHost : public CDialog {};

// Each test builds its controls inside a fresh modeless dialog made from the 300 x 200 in-memory
// template; TearDown destroys the dialog.
class WrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    // If the dialog cannot be made the test stops at once, because every control needs this host
    // as its parent.
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  }
  void TearDown() override { host.DestroyWindow(); }
  DialogTemplate tmpl{L"Wrappers", 300, 200};
  CHost host;
};

// Turns a CString into std::wstring so gtest can compare and print it.
std::wstring Text(const CString& s) { return std::wstring((LPCWSTR)s); }

// Records what the owner-draw virtuals were given.
class CRecordingListBox : public CListBox {
 public:
  // The owner-draw calls in the order they arrived, compared as a whole by the test.
  std::vector<std::string> calls;
  void DrawItem(LPDRAWITEMSTRUCT p) override { calls.push_back("draw " + std::to_string(p->itemID)); }
  void MeasureItem(LPMEASUREITEMSTRUCT p) override {
    calls.push_back("measure");
    // Each item is measured at 21 pixels, which GetItemHeight later reports.
    p->itemHeight = 21;
  }
  // Orders items by their item data taken as signed ints; a sorted owner-draw box without strings
  // calls this to place each new item.
  int CompareItem(LPCOMPAREITEMSTRUCT p) override {
    return (int)p->itemData1 < (int)p->itemData2 ? -1 : (int)p->itemData1 > (int)p->itemData2 ? 1 : 0;
  }
  // Logs the data of the removed item, so the test can tell which item was deleted.
  void DeleteItem(LPDELETEITEMSTRUCT p) override { calls.push_back("delete " + std::to_string(p->itemData)); }
};

}  // namespace

TEST_F(WrapperTest, ListBoxItemsTextsDataAndSearch) {
  CListBox lb;
  ASSERT_TRUE(lb.Create(WS_VISIBLE | LBS_NOTIFY | LBS_HASSTRINGS, CRect(0, 0, 120, 100), &host, 100));
  EXPECT_EQ(0, lb.AddString(L"alpha"));
  EXPECT_EQ(1, lb.AddString(L"beta"));
  // InsertString puts the new item at index 1 and returns that index; "beta" moves down to 2.
  EXPECT_EQ(1, lb.InsertString(1, L"between"));
  EXPECT_EQ(3, lb.GetCount());
  CString s;
  lb.GetText(1, s);
  EXPECT_EQ(L"between", Text(s));
  lb.GetText(7, s);  // missing item: empty, not stale
  EXPECT_EQ(L"", Text(s));
  // Item 2 is "beta", 4 characters long.
  EXPECT_EQ(4, lb.GetTextLen(2));
  EXPECT_NE(LB_ERR, lb.SetItemData(2, 4242));
  EXPECT_EQ(4242u, lb.GetItemData(2));
  EXPECT_EQ(1, lb.FindString(-1, L"be"));  // the first item that starts so
  EXPECT_EQ(2, lb.FindString(1, L"be"));   // searching after item 1
  EXPECT_EQ(1, lb.FindStringExact(-1, L"between"));
  // SelectString returns the index of the item it selected.
  EXPECT_EQ(2, lb.SelectString(-1, L"beta"));
  EXPECT_EQ(2, lb.GetCurSel());
  // DeleteString returns the number of items left: 3 - 1 = 2.
  EXPECT_EQ(2, lb.DeleteString(0));
  lb.ResetContent();
  EXPECT_EQ(0, lb.GetCount());
}

TEST_F(WrapperTest, ListBoxMultipleSelectionAndRanges) {
  CListBox lb;
  ASSERT_TRUE(lb.Create(WS_VISIBLE | LBS_MULTIPLESEL | LBS_HASSTRINGS, CRect(0, 0, 120, 150), &host, 101));
  for (const wchar_t* t : {L"0", L"1", L"2", L"3", L"4", L"5"}) lb.AddString(t);
  struct Case {
    const char* name;
    BOOL select;
    int first, last;
    std::vector<int> selected;  // afterwards, starting from items 1..4 selected
  };
  // Example: selecting 5..4 given backwards covers items 4 and 5, and with 1..4 already selected
  // the result is 1..5.
  const Case cases[] = {
      {"select a range", TRUE, 0, 5, {0, 1, 2, 3, 4, 5}},
      {"select a range given backwards", TRUE, 5, 4, {1, 2, 3, 4, 5}},
      {"deselect a range", FALSE, 2, 3, {1, 4}},
      {"deselect a range given backwards", FALSE, 3, 2, {1, 4}},
      {"deselect one item", FALSE, 2, 2, {1, 3, 4}},
      {"select one item", TRUE, 0, 0, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same state: all six items cleared, then 1..4 selected.
    lb.SelItemRange(FALSE, 0, 5);
    lb.SelItemRange(TRUE, 1, 4);
    lb.SelItemRange(c.select, c.first, c.last);
    // The vector is sized by GetSelCount, so GetSelItems fills exactly the selected indices that
    // are compared with c.selected.
    std::vector<int> got((size_t)lb.GetSelCount());
    // With nothing selected the fill is skipped, and the empty vector is compared as it is.
    if (!got.empty()) lb.GetSelItems((int)got.size(), got.data());
    EXPECT_EQ(c.selected, got);
  }
  lb.SetCaretIndex(3);
  EXPECT_EQ(3, lb.GetCaretIndex());
  EXPECT_NE(LB_ERR, lb.SetSel(5, TRUE));
  // GetSel returns a positive value for a selected item.
  EXPECT_GT(lb.GetSel(5), 0);
}

TEST_F(WrapperTest, ListBoxGeometry) {
  CListBox lb;
  // Owner-draw fixed lets SetItemHeight take effect; no integral height keeps the box at exactly
  // 100 pixels.
  ASSERT_TRUE(lb.Create(WS_VISIBLE | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT,
                        CRect(0, 0, 120, 100), &host, 102));
  for (int i = 0; i < 20; ++i) lb.AddString(L"row");
  EXPECT_NE(LB_ERR, lb.SetItemHeight(0, 17));
  EXPECT_EQ(17, lb.GetItemHeight(0));
  CRect rc;
  ASSERT_NE(LB_ERR, lb.GetItemRect(2, &rc));
  // All items share one height, so item 2 begins at 2 * 17 = 34.
  EXPECT_EQ(34, rc.top);
  EXPECT_EQ(17, rc.Height());
  // There are only 20 items, so index 99 gives LB_ERR.
  EXPECT_EQ(LB_ERR, lb.GetItemRect(99, &rc));
  lb.SetTopIndex(5);
  EXPECT_EQ(5, lb.GetTopIndex());
  BOOL outside = TRUE;
  // With item 5 at the top, y = 20 falls in the second visible row (17..33), so the hit is item 5
  // + 1 = 6, inside the client area.
  EXPECT_EQ(6u, lb.ItemFromPoint(CPoint(10, 20), outside));
  EXPECT_FALSE(outside);
}

TEST_F(WrapperTest, OwnerDrawnListBoxGetsItsMessagesBackFromTheParent) {
  CRecordingListBox lb;
  // Sorted owner-draw without LBS_HASSTRINGS: each "string" pointer is kept as the item data and
  // placed by CompareItem.
  ASSERT_TRUE(lb.Create(WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_SORT | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 120, 100),
                        &host, 103));
  // These casts pass numbers, not text; the box stores 30, 10 and 20 as item data.
  lb.AddString((LPCWSTR)30);
  lb.AddString((LPCWSTR)10);
  lb.AddString((LPCWSTR)20);
  // Sorted by CompareItem on the item data.
  EXPECT_EQ(10u, lb.GetItemData(0));
  EXPECT_EQ(20u, lb.GetItemData(1));
  EXPECT_EQ(30u, lb.GetItemData(2));
  EXPECT_EQ(21, lb.GetItemHeight(1));  // from MeasureItem
  PixelCanvas canvas(120, 100);
  // Printing makes the box paint, which sends one draw per item to the host dialog, and the host
  // reflects it back to the box.
  canvas.PrintWindow(lb.m_hWnd);
  lb.DeleteString(1);
  // Variable height measures each item as it is added (three), then draws run in index order, and
  // removing item 1 deletes the one holding 20.
  std::vector<std::string> expected = {"measure", "measure", "measure", "draw 0", "draw 1", "draw 2", "delete 20"};
  EXPECT_EQ(expected, lb.calls);
}

TEST_F(WrapperTest, StaticImagesAndOwnerDrawing) {
  struct COwnerStatic : CStatic {
    int draws = 0;
    void DrawItem(LPDRAWITEMSTRUCT p) override {
      ++draws;
      // Owner-drawn statics arrive with the static control type.
      EXPECT_EQ((UINT)ODT_STATIC, p->CtlType);
    }
  } owner;
  // SS_OWNERDRAW makes the static ask its host to draw it; the host hands the message back to this
  // object's DrawItem.
  ASSERT_TRUE(owner.Create(L"", WS_VISIBLE | SS_OWNERDRAW, CRect(0, 0, 50, 20), &host, 110));
  PixelCanvas canvas(50, 20);
  canvas.PrintWindow(owner.m_hWnd);
  // One print gives exactly one draw.
  EXPECT_EQ(1, owner.draws);

  CStatic picture;
  ASSERT_TRUE(picture.Create(L"", WS_VISIBLE | SS_BITMAP, CRect(0, 0, 20, 20), &host, 111));
  CBitmap bm;
  ASSERT_TRUE(bm.CreateBitmap(4, 4, 1, 32, nullptr));
  // SetBitmap returns the previous bitmap, and a new static has none.
  EXPECT_EQ(nullptr, picture.SetBitmap((HBITMAP)bm.GetSafeHandle()));
  EXPECT_EQ((HBITMAP)bm.GetSafeHandle(), picture.GetBitmap());
  CStatic text;
  ASSERT_TRUE(text.Create(L"caption", WS_VISIBLE | SS_LEFT, CRect(0, 30, 80, 50), &host, 112));
  CString s;
  text.GetWindowText(s);
  EXPECT_EQ(L"caption", Text(s));
}

TEST_F(WrapperTest, EditSelectionLinesAndLimits) {
  CEdit ed;
  ASSERT_TRUE(ed.Create(WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 150, 80), &host, 120));
  ed.SetWindowText(L"first\r\nsecond line");
  EXPECT_EQ(2, ed.GetLineCount());
  wchar_t buf[32] = {};
  // n is the number of characters copied with no terminator, so the string is built from n.
  int n = ed.GetLine(1, buf, 31);
  EXPECT_EQ(L"second line", std::wstring(buf, (size_t)n));
  n = ed.GetLine(1, buf, 3);  // only as much as the buffer holds
  EXPECT_EQ(3, n);
  // A null buffer copies nothing and returns 0.
  EXPECT_EQ(0, ed.GetLine(0, nullptr, 5));
  // LineLength takes a character index, so LineIndex(1) is looked up first; "second line" has 11
  // characters.
  EXPECT_EQ(11, ed.LineLength(ed.LineIndex(1)));
  ed.SetSel(2, 4);
  int s = -1, e = -1;
  ed.GetSel(s, e);
  EXPECT_EQ(2, s);
  EXPECT_EQ(4, e);
  // The packed form holds the start in the low word and the end in the high word.
  EXPECT_EQ(MAKELONG(2, 4), (LONG)ed.GetSel());
  // Replaces the selected "rs" at 2..3 with "RS".
  ed.ReplaceSel(L"RS");
  CString text;
  ed.GetWindowText(text);
  EXPECT_EQ(L"fiRSt\r\nsecond line", Text(text));
  ed.SetLimitText(40);
  EXPECT_EQ(40u, ed.GetLimitText());
  EXPECT_TRUE(ed.SetReadOnly(TRUE));
  EXPECT_TRUE(ed.GetStyle() & ES_READONLY);
  CPoint pt = ed.PosFromChar(0);
  // PosFromChar and CharFromPos undo each other at character 0; the low word of the result is the
  // character index.
  EXPECT_EQ(0, LOWORD(ed.CharFromPos(pt)));
}

TEST_F(WrapperTest, SliderRangePositionTicsAndGeometry) {
  CSliderCtrl sl;
  ASSERT_TRUE(sl.Create(WS_VISIBLE | TBS_HORZ | TBS_BOTH | TBS_ENABLESELRANGE, CRect(0, 0, 200, 40), &host, 130));
  sl.SetRange(-5, 100000, TRUE);  // beyond 16 bits: both ends survive
  int lo = 0, hi = 0;
  sl.GetRange(lo, hi);
  EXPECT_EQ(-5, lo);
  EXPECT_EQ(100000, hi);
  sl.SetRange(0, 10);
  sl.SetPos(7);
  EXPECT_EQ(7, sl.GetPos());
  sl.SetPos(50);  // clamped by the control
  EXPECT_EQ(10, sl.GetPos());
  EXPECT_EQ(2u, sl.GetNumTics());  // the two ends
  EXPECT_TRUE(sl.SetTic(4));
  EXPECT_TRUE(sl.SetTic(6));
  // The two set tics plus the two ends make 4.
  EXPECT_EQ(4u, sl.GetNumTics());
  // GetTic indexes only the set tics, so index 0 is the first one set, 4.
  EXPECT_EQ(4, sl.GetTic(0));
  EXPECT_GT(sl.GetTicPos(1), sl.GetTicPos(0));
  // ClearTics removes only the set tics; the two ends stay.
  sl.ClearTics(TRUE);
  EXPECT_EQ(2u, sl.GetNumTics());
  sl.SetLineSize(2);
  EXPECT_EQ(2, sl.GetLineSize());
  sl.SetPageSize(5);
  EXPECT_EQ(5, sl.GetPageSize());
  // Selection ranges work only because the control was made with TBS_ENABLESELRANGE.
  sl.SetSelection(2, 6);
  sl.GetSelection(lo, hi);
  EXPECT_EQ(2, lo);
  EXPECT_EQ(6, hi);
  CRect channel, thumb;
  sl.GetChannelRect(&channel);
  sl.GetThumbRect(&thumb);
  // A horizontal slider's channel is wider than it is tall.
  EXPECT_GT(channel.Width(), channel.Height());
  // The thumb sits at 10, the top of the range, so it lies right of where the channel starts.
  EXPECT_LT(channel.left, thumb.left);
}

TEST_F(WrapperTest, TabItemsSelectionAndLayout) {
  CTabCtrl tab;
  ASSERT_TRUE(tab.Create(WS_VISIBLE, CRect(0, 0, 240, 120), &host, 140));
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 2, 0));
  // SetImageList returns a wrapper for the previous list; a new tab control has none, so its
  // handle is null.
  EXPECT_EQ(nullptr, tab.SetImageList(&images)->GetSafeHandle());
  EXPECT_EQ(images.GetSafeHandle(), tab.GetImageList()->GetSafeHandle());
  EXPECT_EQ(0, tab.InsertItem(0, L"One"));
  // The third argument is the image index, 1, read back as iImage below.
  EXPECT_EQ(1, tab.InsertItem(1, L"Two", 1));
  // Mask form: text and lParam 77 are set; image 0 is ignored because TCIF_IMAGE is not in the
  // mask.
  EXPECT_EQ(2, tab.InsertItem(TCIF_TEXT | TCIF_PARAM, 2, L"Three", 0, 77));
  EXPECT_EQ(3, tab.GetItemCount());
  wchar_t buf[16] = {};
  TCITEMW item{};
  // The same item and text buffer are reused for both reads.
  item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
  item.pszText = buf;
  item.cchTextMax = 16;
  ASSERT_TRUE(tab.GetItem(2, &item));
  EXPECT_STREQ(L"Three", buf);
  EXPECT_EQ(77, item.lParam);
  ASSERT_TRUE(tab.GetItem(1, &item));
  EXPECT_EQ(1, item.iImage);
  // SetCurSel returns the previous selection, tab 0 for a new control.
  EXPECT_EQ(0, tab.SetCurSel(2));
  EXPECT_EQ(2, tab.GetCurSel());
  CRect r0, r1;
  ASSERT_TRUE(tab.GetItemRect(0, &r0));
  ASSERT_TRUE(tab.GetItemRect(1, &r1));
  // Tab 0 lies left of tab 1, with at most one pixel of overlap.
  EXPECT_LE(r0.right, r1.left + 1);
  // A point 3 pixels inside the top-left corner of tab 1.
  TCHITTESTINFO hit{{r1.left + 3, r1.top + 3}, 0};
  EXPECT_EQ(1, tab.HitTest(&hit));
  CRect display(0, 0, 240, 120);
  // FALSE turns the window rectangle into the display area below the tab row.
  tab.AdjustRect(FALSE, &display);
  EXPECT_GT(display.top, r0.bottom - 3);
  CRect window(display);
  // TRUE turns the display area back into the full 240 x 120 window rectangle.
  tab.AdjustRect(TRUE, &window);
  EXPECT_EQ(CRect(0, 0, 240, 120), window);
  EXPECT_TRUE(tab.DeleteItem(0));
  EXPECT_EQ(2, tab.GetItemCount());
  EXPECT_TRUE(tab.DeleteAllItems());
  EXPECT_EQ(0, tab.GetItemCount());
  // The list is taken off the control before images goes out of scope, so the control holds no
  // handle to a destroyed list.
  tab.SetImageList(nullptr);
}

TEST_F(WrapperTest, OwnerDrawnTabsAreDrawnByTheirObject) {
  struct COwnerTab : CTabCtrl {
    std::vector<UINT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT p) override {
      EXPECT_EQ((UINT)ODT_TAB, p->CtlType);
      drawn.push_back(p->itemID);
    }
  } tab;
  // TCS_OWNERDRAWFIXED sends each tab's drawing to the host, which hands it back to DrawItem.
  ASSERT_TRUE(tab.Create(WS_VISIBLE | TCS_OWNERDRAWFIXED, CRect(0, 0, 240, 120), &host, 141));
  tab.InsertItem(0, L"One");
  tab.InsertItem(1, L"Two");
  PixelCanvas canvas(240, 120);
  canvas.PrintWindow(tab.m_hWnd);
  // Sorted so that only which tabs were drawn counts, not the order.
  std::sort(tab.drawn.begin(), tab.drawn.end());
  EXPECT_EQ((std::vector<UINT>{0, 1}), tab.drawn);
}
