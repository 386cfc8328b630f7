// The sortable report list in a host dialog: heading strings, row records, sorting by header
// clicks and its history, layout persistence through the profile, thumb-drag scrolling.
#include "ListTestHost.h"
#include "ProbeColors.h"
#include <malloc.h>
#include "lists/ListHelpers.h"

using namespace listtest;
using orntest::TestApp;

namespace {

// Re-exports protected members of CSortListCtrl through using-declarations so the tests can reach
// the comparison callback, the per-row records, the stored text arrays and the header object. It
// adds no data, so the object is laid out like the base class.
class CTestSortList : public CSortListCtrl {
 public:
  using CSortListCtrl::CompareFunction;
  using CSortListCtrl::GetRecord;
  using CSortListCtrl::GetTextArray;
  using CSortListCtrl::m_headerCtrl;
};

class SortListTest : public ::testing::Test {
 protected:
  // TestApp() runs first so the application object exists before the dialog is built. Each test
  // then gets a freshly created host with an empty list and no columns.
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  }
  CTestSortList& list() { return host.m_list; }
  // The list view owns its header window, so its handle is fetched with LVM_GETHEADER. ClickHeader
  // sends its header clicks to this handle.
  HWND header() { return (HWND)list().SendMessage(LVM_GETHEADER); }
  std::vector<std::wstring> Stored(int nUserCol) {
    std::vector<std::wstring> v;
    for (int i = 0; i < list().GetItemCount(); ++i) {
      LPTSTR* p = list().GetTextArray(i);
      v.push_back(p ? p[nUserCol] : L"<none>");
    }
    return v;
  }
  // Flattens the sort history into (column, ascending) pairs so that a whole history can be
  // compared with one EXPECT_EQ.
  std::vector<std::pair<int, BOOL>> History() {
    std::vector<tagSORT_HISTORY> h;
    list().GetSortHistory(h);
    std::vector<std::pair<int, BOOL>> v;
    for (auto& e : h) v.push_back({e.nColumn, e.bAscending});
    return v;
  }
  orntest::DialogTemplate tmpl = ListTemplate();
  CListHost<CTestSortList> host;
};

typedef std::vector<std::wstring> Texts;

}  // namespace

// --- Heading strings ---------------------------------------------------------------------

struct HeadingCase {
  // Each heading entry is "title,width", and entries are separated by ';'. The cases show that an
  // entry without a comma makes no column, a non-numeric width becomes 0, and a trailing separator
  // or an empty string adds nothing.
  const char* name;
  const wchar_t* headings;
  std::vector<std::wstring> titles;
  std::vector<int> widths;
};

TEST_F(SortListTest, HeadingStrings) {
  const HeadingCase cases[] = {
      {"two entries", L"A,100;B,80", {L"A", L"B"}, {100, 80}},
      {"trailing separator", L"A,100;B,80;", {L"A", L"B"}, {100, 80}},
      {"no comma", L"A", {}, {}},
      {"width not a number", L"A,abc", {L"A"}, {0}},
      {"last entry without separator ends the parse", L"Name,120;Size,60;Date,90", {L"Name", L"Size", L"Date"}, {120, 60, 90}},
      {"empty string", L"", {}, {}},
  };
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own host, because SetHeadings appends columns, as the next test shows,
    // and would otherwise add to the previous case.
    CListHost<CTestSortList> h;
    orntest::DialogTemplate t = ListTemplate();
    ASSERT_TRUE(h.CreateIndirect(t.Get()));
    EXPECT_TRUE(h.m_list.SetHeadings(CString(c.headings)));
    // The list's column count and the header's item count must both match the number of parsed
    // titles.
    EXPECT_EQ((int)c.titles.size(), h.m_list.GetColumnCount());
    HWND hh = (HWND)h.m_list.SendMessage(LVM_GETHEADER);
    ASSERT_EQ((int)c.titles.size(), (int)::SendMessageW(hh, HDM_GETITEMCOUNT, 0, 0));
    for (size_t i = 0; i < c.titles.size(); ++i) {
      wchar_t buf[64] = {0};
      LVCOLUMNW col{};
      col.mask = LVCF_TEXT | LVCF_WIDTH;
      col.pszText = buf;
      col.cchTextMax = 64;
      ASSERT_TRUE(h.m_list.GetColumn((int)i, &col));
      EXPECT_EQ(c.titles[i], buf);
      EXPECT_EQ(c.widths[i], col.cx);
    }
    h.DestroyWindow();
  }
}

// A second SetHeadings call appends to the columns that already exist instead of replacing them.
TEST_F(SortListTest, HeadingsAppendAndGrowExistingRows) {
  ASSERT_TRUE(list().SetHeadings(CString(L"Name,100")));
  ASSERT_EQ(0, list().AddItem(L"b"));
  ASSERT_EQ(1, list().AddItem(L"a"));
  ASSERT_TRUE(list().SetHeadings(CString(L"Count,60")));
  EXPECT_EQ(2, list().GetColumnCount());
  // Stored(1) reads the new column in both rows, so each existing record must have grown to two
  // texts.
  EXPECT_EQ((Texts{L"", L""}), Stored(1));  // the new column exists in every row, empty
  EXPECT_TRUE(list().SetItemText(0, 1, L"7"));
  EXPECT_TRUE(list().SetItemText(1, 1, L"3"));
  // Row 0 "b" holds 7 and row 1 "a" holds 3. Sorting column 1 ascending compares 3 before 7, so
  // "a" comes first.
  list().Sort(1, TRUE);
  EXPECT_EQ((Texts{L"a", L"b"}), ColumnTexts(list(), 0));
}

// --- Rows ----------------------------------------------------------------------------------

TEST_F(SortListTest, AddItemStoresAndShowsEveryText) {
  // AddItem takes a variable number of texts, one per column. It writes each text both into the
  // record and into the view's cell, and it starts the row's item data at 0.
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50;B,50;C,50")));
  CString c(L"gamma");
  EXPECT_EQ(0, list().AddItem(L"alpha", L"beta", c));
  EXPECT_EQ((Texts{L"alpha"}), Stored(0));
  EXPECT_EQ((Texts{L"beta"}), Stored(1));
  EXPECT_EQ((Texts{L"gamma"}), Stored(2));
  EXPECT_EQ((Texts{L"gamma"}), ColumnTexts(list(), 2));
  EXPECT_EQ(0u, list().GetItemData(0));
}

struct ArgCountCase {
  const char* name;
  int row;
  Texts expected;
};

// Each row is checked in two places: the record through GetTextArray, and the view's cell through
// the base CListCtrl::GetItemText. Both must agree for every case.
TEST_F(SortListTest, AddItemWithFewerOrMoreTextsThanColumns) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50;B,50;C,50")));
  ASSERT_EQ(0, list().AddItem(L"x0", L"y0", L"z0"));
  ASSERT_EQ(1, list().AddItem(L"only"));                           // missing texts: empty
  ASSERT_EQ(2, list().AddItem(L"a", L"b", L"c", L"extra", L"more"));  // extras: ignored
  ASSERT_EQ(3, list().AddItem(L"n", nullptr, NULL));               // null texts: empty
  const ArgCountCase cases[] = {
      {"full row untouched", 0, {L"x0", L"y0", L"z0"}},
      {"fewer texts", 1, {L"only", L"", L""}},
      {"more texts", 2, {L"a", L"b", L"c"}},
      {"null texts", 3, {L"n", L"", L""}},
  };
  for (const ArgCountCase& c : cases) {
    SCOPED_TRACE(c.name);
    LPTSTR* p = list().GetTextArray(c.row);
    ASSERT_NE(nullptr, p);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(c.expected[(size_t)i], p[i]);
      EXPECT_EQ(c.expected[(size_t)i], std::wstring((LPCWSTR)list().CListCtrl::GetItemText(c.row, i)));
    }
  }
}

// With no columns there is nowhere to put a text, so AddItem returns -1 and inserts no row.
TEST_F(SortListTest, AddItemWithoutColumnsAddsNothing) {
  EXPECT_EQ(-1, list().AddItem(L"x"));
  EXPECT_EQ(0, list().GetItemCount());
}

TEST_F(SortListTest, AddItemPairsTheRecordWithTheRowASortedListChose) {
  // LVS_SORTASCENDING lets the view choose the insertion index. AddItem must return that index and
  // attach the record to the row the view actually used.
  orntest::DialogTemplate t = ListTemplate(LVS_SORTASCENDING);
  CListHost<CTestSortList> h;
  ASSERT_TRUE(h.CreateIndirect(t.Get()));
  ASSERT_TRUE(h.m_list.SetHeadings(CString(L"Name,80;Id,40")));
  h.m_list.AddItem(L"m", L"1");
  int n = h.m_list.AddItem(L"a", L"2");
  // "a" sorts above "m", so it lands at index 0 and pushes "m" to row 1. Each Id text must
  // therefore travel with its own row.
  EXPECT_EQ(0, n);  // sorted to the top
  ASSERT_NE(nullptr, h.m_list.GetTextArray(0));
  EXPECT_STREQ(L"2", h.m_list.GetTextArray(0)[1]);
  EXPECT_STREQ(L"1", h.m_list.GetTextArray(1)[1]);
  h.DestroyWindow();
}

// Stored(1) collects column 1 across both rows, and Stored(0) collects column 0. A null text is
// stored as an empty string.
TEST_F(SortListTest, SetItemTextUpdatesStoreAndCellAndRefusesBadColumns) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50;B,50")));
  list().AddItem(L"a0", L"b0");
  list().AddItem(L"a1", L"b1");
  EXPECT_TRUE(list().SetItemText(1, 1, L"new"));
  EXPECT_EQ((Texts{L"b0", L"new"}), Stored(1));
  EXPECT_EQ((Texts{L"b0", L"new"}), ColumnTexts(list(), 1));
  EXPECT_TRUE(list().SetItemText(0, 0, nullptr));  // null: stored as empty
  EXPECT_EQ((Texts{L"", L"a1"}), Stored(0));
  // Only columns in the range [0, column count) are accepted. Here that is 0 and 1, so -1, 2 and
  // 100 are all refused.
  for (int bad : {-1, 2, 100}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(list().SetItemText(0, bad, L"zz"));
  }
  EXPECT_FALSE(list().SetItemText(5, 0, L"zz"));  // no such row
  // The refused calls must leave the store exactly as it was before them.
  EXPECT_EQ((Texts{L"", L"a1"}), Stored(0));
  EXPECT_EQ((Texts{L"b0", L"new"}), Stored(1));
}

// Item data lives in the record. For a row outside the range, SetItemData returns FALSE,
// GetItemData returns 0 and DeleteItem returns FALSE.
TEST_F(SortListTest, ItemDataAndDeleteRefuseIndexesOutsideTheRows) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50")));
  list().AddItem(L"0");
  list().AddItem(L"1");
  EXPECT_TRUE(list().SetItemData(1, 0xBEEF));
  EXPECT_EQ(0xBEEFu, list().GetItemData(1));
  const int bad[] = {-1, 2, 1000};
  for (int i : bad) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(list().SetItemData(i, 5));
    EXPECT_EQ(0u, list().GetItemData(i));
    EXPECT_FALSE(list().DeleteItem(i));
  }
  EXPECT_EQ(2, list().GetItemCount());
  // The caller's data never occupies the list view's item parameter.
  EXPECT_EQ((DWORD_PTR)list().GetRecord(1), list().CListCtrl::GetItemData(1));
  // After row 0 is deleted, the old row 1 moves up to index 0, and its 0xBEEF data moves with it.
  EXPECT_TRUE(list().DeleteItem(0));
  EXPECT_EQ(0xBEEFu, list().GetItemData(0));
  EXPECT_TRUE(list().DeleteAllItems());
  EXPECT_EQ(0, list().GetItemCount());
}

// Rows are inserted through the base CListCtrl: one has a foreign item parameter and one has
// parameter 0. The list must recognise that neither holds one of its records.
TEST_F(SortListTest, RowsWithoutARecordAreToleratedEverywhere) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50;B,50")));
  list().AddItem(L"3", L"c");
  list().CListCtrl::InsertItem(LVIF_TEXT | LVIF_PARAM, 1, L"plain", 0, 0, 0, (LPARAM)0x12345678);  // foreign parameter
  list().CListCtrl::InsertItem(2, L"bare");                                                       // parameter 0
  list().AddItem(L"1", L"a");
  EXPECT_EQ(nullptr, list().GetTextArray(1));
  EXPECT_EQ(nullptr, list().GetTextArray(2));
  EXPECT_FALSE(list().SetItemData(1, 9));
  EXPECT_EQ(0u, list().GetItemData(2));
  EXPECT_FALSE(list().SetItemText(2, 1, L"x"));
  // The two record-less rows compare as empty texts, and an empty first text compares as 0. They
  // therefore sort ahead of "1" and "3", which end up at rows 2 and 3.
  list().Sort(0, TRUE);  // rows without a record sort as empty texts
  EXPECT_EQ(4, list().GetItemCount());
  EXPECT_EQ((Texts{L"1", L"3"}), (Texts{ColumnTexts(list(), 0)[2], ColumnTexts(list(), 0)[3]}));
  EXPECT_TRUE(list().DeleteItem(0));
  EXPECT_TRUE(list().DeleteAllItems());
}

// --- Comparison ----------------------------------------------------------------------------

struct CompareCase {
  // expected holds only the sign of the comparison result: -1, 0 or 1.
  const char* name;
  const wchar_t* first;
  const wchar_t* second;
  BOOL ascending;
  int expected;  // sign
};

// The first record's text decides the kind of comparison: number, dd/mm/yyyy date, or locale text.
// For example, "10" against "-1" compares numerically, but "-1" first is not treated as a number,
// so the pair falls back to lstrcmpW. Dates compare year first, then month, then day.
TEST_F(SortListTest, ComparisonKindFollowsTheFirstText) {
  const CompareCase cases[] = {
      {"9 before 10", L"9", L"10", TRUE, -1},
      {"10 first, -1 second: numbers", L"10", L"-1", TRUE, 1},
      {"-1 first, 10 second: text", L"-1", L"10", TRUE, lstrcmpW(L"-1", L"10") < 0 ? -1 : 1},
      {"empty first compares as 0", L"", L"5", TRUE, -1},
      {"equal numbers", L"42", L"42", TRUE, 0},
      {"large numbers", L"9000000000", L"8999999999", TRUE, 1},
      {"month decides", L"05/03/2020", L"01/04/2020", TRUE, -1},
      {"year decides", L"05/03/2020", L"31/12/2019", TRUE, 1},
      {"equal dates", L"01/01/2000", L"01/01/2000", TRUE, 0},
      {"short second date", L"01/01/2000", L"01/0", TRUE, 1},
      {"dashes are text", L"2020-03-05", L"2020-04-01", TRUE, -1},
      {"text", L"beta", L"alpha", TRUE, 1},
      {"descending swaps", L"9", L"10", FALSE, 1},
      {"descending, kind from the first", L"-1", L"10", FALSE, lstrcmpW(L"10", L"-1") < 0 ? -1 : 1},
      {"descending dates", L"05/03/2020", L"01/04/2020", FALSE, 1},
      {"descending equal", L"x", L"x", FALSE, 0},
  };
  ASSERT_TRUE(list().SetHeadings(CString(L"K,50")));
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.name);
    list().DeleteAllItems();
    list().AddItem(c.first);
    list().AddItem(c.second);
    // Sort stores the column and direction that CompareFunction later reads through the list
    // pointer passed as its third argument.
    list().Sort(0, c.ascending);  // sets column and direction
    // The list may have reordered the rows: take the records by text.
    LPARAM r1 = 0, r2 = 0;
    // r1 is taken only once. This way two equal texts, such as "42" and "42", still give two
    // distinct records.
    for (int i = 0; i < 2; ++i) {
      tagSORT_ITEM_DATA* p = list().GetRecord(i);
      if (!r1 && wcscmp(p->ppszTexts[0], c.first) == 0) r1 = (LPARAM)p;
      else r2 = (LPARAM)p;
    }
    // The call uses the sort-callback shape (record, record, list) directly, bypassing the view's
    // own sorting.
    int r = CTestSortList::CompareFunction(r1, r2, (LPARAM)&list());
    EXPECT_EQ(c.expected, (r > 0) - (r < 0));
  }
}

// --- Sorting by clicks -------------------------------------------------------------------

TEST_F(SortListTest, HeaderClicksSortAndRecordHistory) {
  // The name column gets no fixed order here, because its order depends on the locale.
  // TextColumnSortsWithLocaleComparison checks it separately.
  ASSERT_TRUE(list().SetHeadings(CString(L"Count,60;Date,90;Name,90")));
  list().AddItem(L"10", L"01/04/2020", L"delta");
  list().AddItem(L"9", L"05/03/2020", L"alpha");
  list().AddItem(L"100", L"31/12/2019", L"Charlie");
  list().AddItem(L"2", L"15/03/2020", L"bravo");
  struct Click {
    int column;
    int viewCol;
    Texts order;
    std::pair<int, BOOL> last;
  };
  const Click clicks[] = {
      {0, 0, {L"2", L"9", L"10", L"100"}, {0, TRUE}},
      {0, 0, {L"100", L"10", L"9", L"2"}, {0, FALSE}},
      {1, 1, {L"31/12/2019", L"05/03/2020", L"15/03/2020", L"01/04/2020"}, {1, TRUE}},
      {1, 1, {L"01/04/2020", L"15/03/2020", L"05/03/2020", L"31/12/2019"}, {1, FALSE}},
      {2, 2, {}, {2, TRUE}},
      {0, 0, {L"2", L"9", L"10", L"100"}, {0, TRUE}},  // another column starts ascending
  };
  size_t n = 0;
  for (const Click& c : clicks) {
    SCOPED_TRACE(n);
    // Every click adds one history entry. A second click on the same column flips the direction,
    // and a click on another column starts ascending.
    ClickHeader(header(), c.column);
    ++n;
    if (!c.order.empty()) {
      EXPECT_EQ(c.order, ColumnTexts(list(), c.viewCol));
    }
    auto h = History();
    ASSERT_EQ(n, h.size());
    EXPECT_EQ(c.last, h.back());
    // The header's sort column has to follow the clicks, since it is what marks the sorted column
    // in the header.
    EXPECT_EQ(c.viewCol, list().m_headerCtrl.GetSortColumn());
  }
}

TEST_F(SortListTest, TextColumnSortsWithLocaleComparison) {
  ASSERT_TRUE(list().SetHeadings(CString(L"Name,90")));
  for (const wchar_t* s : {L"delta", L"alpha", L"Charlie", L"bravo"}) list().AddItem(s);
  ClickHeader(header(), 0);
  Texts got = ColumnTexts(list(), 0);
  // Only each neighbouring pair is checked for order under lstrcmpW. This lets mixed-case
  // "Charlie" fall wherever the locale places it.
  for (size_t i = 1; i < got.size(); ++i) EXPECT_LE(lstrcmpW(got[i - 1].c_str(), got[i].c_str()), 0);
}

namespace {
// A host that counts the LVN_COLUMNCLICK notifications that reach the dialog for kListId.
class CWatchingHost : public CListHost<CTestSortList> {
 public:
  int parentClicks = 0;

 protected:
  afx_msg void OnColumnClick(NMHDR*, LRESULT* pResult) {
    ++parentClicks;
    *pResult = 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CWatchingHost, CDialog)
  ON_NOTIFY(LVN_COLUMNCLICK, kListId, OnColumnClick)
END_MESSAGE_MAP()
}  // namespace

// The history entry proves that the list handled the click. The zero counter proves that the
// notification did not also reach the parent.
TEST(SortListReflection, ParentDoesNotSeeTheColumnClick) {
  TestApp();
  orntest::DialogTemplate t = ListTemplate();
  CWatchingHost h;
  ASSERT_TRUE(h.CreateIndirect(t.Get()));
  ASSERT_TRUE(h.m_list.SetHeadings(CString(L"A,50")));
  ClickHeader((HWND)h.m_list.SendMessage(LVM_GETHEADER), 0);
  std::vector<tagSORT_HISTORY> hist;
  h.m_list.GetSortHistory(hist);
  EXPECT_EQ(1u, hist.size());       // the list took the click
  EXPECT_EQ(0, h.parentClicks);     // and the parent never saw it
  h.DestroyWindow();
}

TEST_F(SortListTest, InitSortStateWithoutColumnLeavesOneEntry) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50")));
  list().AddItem(L"2");
  list().AddItem(L"1");
  ClickHeader(header(), 0);
  // InitSortState discards the click's history and leaves a single entry, even for column -1.
  list().InitSortState(-1, TRUE);
  EXPECT_EQ((std::vector<std::pair<int, BOOL>>{{-1, TRUE}}), History());
  // With a real column, InitSortState also sorts the rows. The ascending "1","2" from the click
  // becomes "2","1".
  list().InitSortState(0, FALSE);
  EXPECT_EQ((std::vector<std::pair<int, BOOL>>{{0, FALSE}}), History());
  EXPECT_EQ((Texts{L"2", L"1"}), ColumnTexts(list(), 0));
}

// ReSort has nothing to apply before any sort. A column past the count is ignored, leaving the
// column at -1 and the rows in insertion order.
TEST_F(SortListTest, ReSortAndSortOutsideTheColumns) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50;B,50")));
  EXPECT_FALSE(list().ReSort());  // never sorted
  list().AddItem(L"2", L"x");
  list().AddItem(L"1", L"y");
  list().Sort(5, TRUE);  // no such column: nothing
  EXPECT_EQ(-1, list().GetSortColumn());
  EXPECT_EQ((Texts{L"2", L"1"}), ColumnTexts(list(), 0));
  list().Sort(0, TRUE);
  list().AddItem(L"0", L"z");
  // ReSort reapplies the stored column 0 ascending, which places the newly added "0" first.
  EXPECT_TRUE(list().ReSort());
  EXPECT_EQ((Texts{L"0", L"1", L"2"}), ColumnTexts(list(), 0));
  // Only header clicks and InitSortState write the history.
  EXPECT_TRUE(History().empty());  // Sort and ReSort leave the history alone
}

// --- Lifecycle ------------------------------------------------------------------------------

TEST_F(SortListTest, ShownAgainTheListStartsWithoutRowsButKeepsItsSortState) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50;B,50")));
  list().AddItem(L"1", L"2");
  list().AddItem(L"3", L"1");
  ClickHeader(header(), 1);
  ClickHeader(header(), 1);  // descending
  // Destroying the window does not reset the C++ object's history, column or direction.
  host.DestroyWindow();
  // After the dialog closed, the host still reads what the user did.
  EXPECT_EQ((std::vector<std::pair<int, BOOL>>{{1, TRUE}, {1, FALSE}}), History());
  EXPECT_EQ(1, list().GetSortColumn());
  EXPECT_FALSE(list().IsSortAscending());

  ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  // The recreated window starts with no columns and no rows.
  EXPECT_EQ(0, list().GetColumnCount());
  EXPECT_EQ(0, list().GetItemCount());
  ASSERT_NE(nullptr, list().m_headerCtrl.m_hWnd);  // the new header is ours again
  // The remembered column 1 does not exist yet, so ReSort refuses.
  EXPECT_FALSE(list().ReSort());  // its column is not back yet
  ASSERT_TRUE(list().SetHeadings(CString(L"X,40;Y,40")));
  list().AddItem(L"q", L"5");
  list().AddItem(L"r", L"7");
  EXPECT_EQ((Texts{L"q", L"r"}), Stored(0));
  // The sort the user chose before applies again.
  EXPECT_TRUE(list().ReSort());
  // Once two columns exist again, the old column 1 descending sorts 7 above 5.
  EXPECT_EQ((std::vector<std::wstring>{L"7", L"5"}), ColumnTexts(list(), 1));
  EXPECT_EQ(2u, History().size());
}

TEST(SortListCreate, CreatedListSubclassesItsHeaderToo) {
  TestApp();
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"p", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
  CSortListCtrl list;
  // The style passes only WS_CHILD, yet the list ends up in report mode. Create must therefore add
  // LVS_REPORT itself.
  ASSERT_TRUE(list.Create(WS_CHILD, CRect(0, 0, 280, 180), &parent, 7));
  EXPECT_TRUE(list.GetStyle() & LVS_REPORT);
  // An invisible list view makes its header with the first column.
  ASSERT_TRUE(list.SetHeadings(CString(L"A,50")));
  HWND hHeader = (HWND)list.SendMessage(LVM_GETHEADER);
  ASSERT_NE(nullptr, hHeader);
  // FromHandlePermanent finds only objects attached to the HWND. Equality therefore shows that the
  // sort header object subclassed the header once the first column created it.
  EXPECT_EQ(&list.GetSortHeader(), CWnd::FromHandlePermanent(hHeader));
  list.DestroyWindow();
  parent.DestroyWindow();
}

// --- Layout persistence -------------------------------------------------------------------

namespace {
std::vector<int> Widths(CSortListCtrl& l) {
  std::vector<int> v;
  for (int i = 0; i < l.GetColumnCount(); ++i) v.push_back(l.GetColumnWidth(i));
  return v;
}
// The profile value for a list is named after its dialog control ID, written as a decimal number.
CString EntryOf(CWnd& w) {
  CString s;
  s.Format(L"%d", w.GetDlgCtrlID());
  return s;
}
}  // namespace

TEST_F(SortListTest, LayoutRoundTripThroughTheProfile) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50;B,60;C,70")));
  list().SetColumnWidth(0, 33);
  list().SaveColumnInfo();
  LPBYTE data = nullptr;
  UINT n = 0;
  ASSERT_TRUE(TestApp().GetProfileBinary(L"ListCtrls", EntryOf(list()), &data, &n));
  // The layout is an int column count followed by one int width per column. Three columns give 4 +
  // 4*3 = 16 bytes: 3, 33, 60, 70.
  EXPECT_EQ(4u + 4u * 3u, n);
  int image[4];
  memcpy(image, data, sizeof(image));
  // GetProfileBinary hands back a buffer allocated with new[], which the caller releases.
  delete[] data;
  EXPECT_EQ(3, image[0]);
  EXPECT_EQ(33, image[1]);
  EXPECT_EQ(70, image[3]);
  list().SetColumnWidth(0, 90);
  list().SetColumnWidth(2, 10);
  // Loading overwrites the widths changed to 90 and 10, restoring the saved 33 and 70.
  list().LoadColumnInfo();
  EXPECT_EQ((std::vector<int>{33, 60, 70}), Widths(list()));
}

struct BlobCase {
  const char* name;
  std::vector<BYTE> blob;
  bool throws;
};

namespace {
// Encodes each int as four little-endian bytes, the order in which SaveColumnInfo writes ints
// here. For example, 3 becomes 03 00 00 00.
std::vector<BYTE> Ints(std::initializer_list<int> v) {
  std::vector<BYTE> b;
  for (int i : v)
    for (int k = 0; k < 4; ++k) b.push_back((BYTE)((unsigned)i >> (8 * k)));
  return b;
}
}  // namespace

// A layout whose count differs from the columns, or that holds an out-of-range width, is dropped
// silently. A layout too short for its count throws CArchiveException instead. In every case no
// width may change, not even the ones read before the failure.
TEST_F(SortListTest, StoredLayoutsThatDoNotFitChangeNothing) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50;B,60;C,70")));
  std::vector<BYTE> truncated = Ints({3, 11, 22, 33});
  // Ten bytes hold the count, the first width and half of the second, so reading stops partway
  // through the widths.
  truncated.resize(10);
  const BlobCase cases[] = {
      {"four columns into three", Ints({4, 11, 22, 33, 44}), false},
      {"count only", Ints({3}), true},
      {"truncated widths", truncated, true},
      {"negative width", Ints({3, 11, -5, 33}), false},
      {"absurd width", Ints({3, 11, 2000000000, 33}), false},
      {"two bytes", {1, 2}, true},
  };
  for (const BlobCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TestApp().WriteProfileBinary(L"ListCtrls", EntryOf(list()), const_cast<BYTE*>(c.blob.data()),
                                             (UINT)c.blob.size()));
    bool threw = false;
    try {
      list().LoadColumnInfo();
    } catch (CArchiveException* e) {
      // MFC throws exceptions as heap pointers, and Delete releases the object once it has been
      // caught.
      threw = true;
      e->Delete();
    }
    EXPECT_EQ(c.throws, threw);
    EXPECT_EQ((std::vector<int>{50, 60, 70}), Widths(list()));
  }
}

// The test needs a visible window for an update region to exist.
TEST_F(SortListTest, MismatchedLayoutStillRepaintsTheHeader) {
  host.ShowWindow(SW_SHOWNOACTIVATE);  // a hidden window keeps no update region
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50;B,60")));
  std::vector<BYTE> blob = Ints({3, 1, 2, 3});
  ASSERT_TRUE(TestApp().WriteProfileBinary(L"ListCtrls", EntryOf(list()), blob.data(), (UINT)blob.size()));
  list().UpdateWindow();
  // UpdateWindow followed by ValidateRect clears any pending paint, so an update region that
  // appears afterwards can only come from LoadColumnInfo.
  list().m_headerCtrl.ValidateRect(nullptr);
  list().LoadColumnInfo();
  CRect rcUpdate;
  // A count of 3 against 2 columns is rejected, yet the header is still invalidated while the
  // widths stay untouched.
  EXPECT_TRUE(list().m_headerCtrl.GetUpdateRect(&rcUpdate));
  EXPECT_EQ((std::vector<int>{50, 60}), Widths(list()));
}

TEST_F(SortListTest, MissingLayoutChangesNothing) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,50")));
  // The stored value is removed straight from the registry section, so LoadColumnInfo finds no
  // layout for this list.
  HKEY h = TestApp().GetSectionKey(L"ListCtrls");
  ::RegDeleteValueW(h, EntryOf(list()));
  ::RegCloseKey(h);
  list().LoadColumnInfo();
  EXPECT_EQ((std::vector<int>{50}), Widths(list()));
}

// --- Scrolling -------------------------------------------------------------------------------

struct ThumbCase {
  const char* name;
  int nMin, nMax;
  UINT nPage;
  int nPos;
  UINT nThumb;
  int client;
  int expected;
};

// The delta is (thumb - pos) * client / page. For example, (11980 - 0) * 400 / 20 = 239600 pixels.
// With page 0 the divisor becomes the range size, giving 50 * 200 / 100 = 100. An inverted or
// empty range, or a zero client, yields 0.
TEST(ThumbScroll, DeltaArithmetic) {
  const ThumbCase cases[] = {
      {"12000 rows end to end", 0, 11999, 20, 0, 11980, 400, 239600},
      {"back up", 0, 11999, 20, 11980, 0, 400, -239600},
      {"no page: client is the content", 0, 99, 0, 0, 50, 200, 100},
      {"degenerate range", 0, -1, 0, 0, 10, 200, 0},
      {"empty range", 0, 0, 1, 0, 0, 200, 0},
      {"zero client", 0, 99, 10, 0, 50, 0, 0},
  };
  for (const ThumbCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Aggregate order: cbSize, fMask, nMin, nMax, nPage, nPos, nTrackPos.
    SCROLLINFO si{sizeof(si), SIF_ALL, c.nMin, c.nMax, c.nPage, c.nPos, 0};
    EXPECT_EQ(c.expected, ornlist::ThumbScrollDelta(c.nPos, c.nThumb, si, c.client));
  }
}

TEST_F(SortListTest, ThumbDragOverALongListScrollsTheRightWay) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,80")));
  // Turning redraw off keeps the 12000 insertions from repainting one by one.
  list().SetRedraw(FALSE);
  wchar_t buf[16];
  for (int i = 0; i < 12000; ++i) {
    swprintf(buf, 16, L"%d", i);
    list().AddItem(buf);
  }
  list().SetRedraw(TRUE);
  SCROLLINFO si{};
  ASSERT_TRUE(list().GetScrollInfo(SB_VERT, &si, SIF_ALL));
  // nMax - nPage + 1 is the highest position the thumb can reach.
  const int end = si.nMax - (int)si.nPage + 1;
  EXPECT_EQ(1, list().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, end), 0));
  // Dragging to the end must land near the last of the 12000 rows and must not wrap back toward
  // the top.
  EXPECT_GT(list().GetTopIndex(), 11000);
  list().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), 0);
  EXPECT_EQ(0, list().GetTopIndex());
}

// With no rows there is nothing to scroll, but the thumb messages are still handled and return 1.
TEST_F(SortListTest, ThumbMessagesOnAnEmptyListDoNothingHarmful) {
  EXPECT_EQ(1, list().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 300), 0));
  EXPECT_EQ(1, list().SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 300), 0));
  EXPECT_EQ(0, list().GetTopIndex());
}

// --- Colours ---------------------------------------------------------------------------------

TEST_F(SortListTest, SetBkColorReachesListAndHeader) {
  // One SetBkColor call must reach both the list view and its header.
  list().SetBkColor(orntest::probe::kInk);
  EXPECT_EQ(orntest::probe::kInk, (COLORREF)list().SendMessage(LVM_GETBKCOLOR));
  EXPECT_EQ(orntest::probe::kInk, list().m_headerCtrl.GetBkColor());
}

// --- Adopted text arrays -------------------------------------------------------------------

namespace {
// Adds access to FreeRecord and SetTextArray, and exposes how many records the list currently
// tracks in m_records.
class CArraySortList : public CTestSortList {
 public:
  using CSortListCtrl::FreeRecord;
  using CSortListCtrl::SetTextArray;
  size_t Records() const { return m_records.size(); }
};
// Copies the text into a new[] block, which the tests later release with delete[].
LPTSTR Heap(const wchar_t* s) {
  LPTSTR p = new wchar_t[wcslen(s) + 1];
  wcscpy(p, s);
  return p;
}
// Whether p is the start of a block the run-time's heap still holds as allocated.
bool IsAllocated(const void* p) {
  // _heapwalk visits every heap block. The function answers true only for a block that starts
  // exactly at p and is in use. The walk ends on any status other than _HEAPOK, for example at the
  // end of the heap.
  _HEAPINFO hi{};
  while (_heapwalk(&hi) == _HEAPOK)
    if (hi._pentry == p) return hi._useflag == _USEDENTRY;
  return false;
}
class SortListTextArray : public ::testing::Test {
 protected:
  // Both rows are built through AddItem, so each owns a record. Row 0 also carries item data 5,
  // which lets the tests see it reset.
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(h.CreateIndirect(t.Get()));
    ASSERT_TRUE(h.m_list.SetHeadings(CString(L"A,50;B,50")));
    h.m_list.AddItem(L"1", L"x");
    h.m_list.AddItem(L"2", L"y");
    h.m_list.SetItemData(0, 5);
  }
  void TearDown() override {
    // Some tests destroy the window themselves, so TearDown destroys it only when it still exists.
    if (h.m_hWnd) h.DestroyWindow();
  }
  orntest::DialogTemplate t = ListTemplate();
  CListHost<CArraySortList> h;
};
}  // namespace

TEST_F(SortListTextArray, AdoptedArrayReplacesTheRowsRecord) {
  tagSORT_ITEM_DATA* pOld = h.m_list.GetRecord(0);
  LPTSTR* texts = new LPTSTR[2]{Heap(L"3"), nullptr};
  ASSERT_TRUE(h.m_list.SetTextArray(0, texts));
  // SetTextArray gives row 0 a new record and stops tracking the old one. The count stays at 2:
  // the new record plus row 1's.
  EXPECT_EQ(2u, h.m_list.Records());  // the new record and row 1's: the old one is not the list's
  EXPECT_EQ(texts, h.m_list.GetTextArray(0));
  EXPECT_STREQ(L"", h.m_list.GetTextArray(0)[1]);  // a null entry becomes an empty text
  // The adopted array brings a new record, so the item data 5 of the old one is gone.
  EXPECT_EQ(0u, h.m_list.GetItemData(0));
  EXPECT_EQ(L"3", std::wstring((LPCWSTR)h.m_list.CListCtrl::GetItemText(0, 0)));  // the cell shows it
  // Passing the array that is already adopted succeeds and changes nothing.
  EXPECT_TRUE(h.m_list.SetTextArray(0, texts));  // the same array again: nothing changes
  // A missing row or a null array is refused.
  EXPECT_FALSE(h.m_list.SetTextArray(5, texts));
  EXPECT_FALSE(h.m_list.SetTextArray(1, nullptr));
  h.m_list.Sort(0, TRUE);
  // "3" sorts after "2", so the adopted row moves to index 1.
  EXPECT_EQ(L"3", std::wstring(h.m_list.GetTextArray(1)[0]));
  // The old record is no longer the list's, so the test releases it.
  h.m_list.FreeRecord(pOld);
  h.DestroyWindow();
  // Destroying the window frees every record the list still tracks.
  EXPECT_EQ(0u, h.m_list.Records());
}

TEST_F(SortListTextArray, TheOldRecordStaysTheCallersSoItsStringsCanBeReused) {
  tagSORT_ITEM_DATA* pOld = h.m_list.GetRecord(0);
  ASSERT_NE(nullptr, pOld);
  // The old record, its array and both of its strings must stay allocated after the swap, because
  // they belong to the caller now.
  LPTSTR* oldTexts = pOld->ppszTexts;
  LPTSTR kept = oldTexts[1];
  LPTSTR dropped = oldTexts[0];
  // The new array takes one of the old strings over.
  LPTSTR* texts = new LPTSTR[2]{Heap(L"0"), kept};
  // texts[1] is the old "x" string, so freeing the old record here would also free a string that
  // the new array still shows.
  ASSERT_TRUE(h.m_list.SetTextArray(0, texts));
  for (const void* p : {(const void*)pOld, (const void*)oldTexts, (const void*)kept, (const void*)dropped})
    EXPECT_TRUE(IsAllocated(p)) << "SetTextArray freed a block the caller still owns";
  EXPECT_STREQ(L"x", h.m_list.GetTextArray(0)[1]);
  EXPECT_EQ(L"x", std::wstring((LPCWSTR)h.m_list.CListCtrl::GetItemText(0, 1)));
  // The caller releases what it did not reuse, its way.
  delete[] dropped;
  // The caller frees only the pieces it did not reuse: the dropped string, the old array and the
  // old record.
  delete[] oldTexts;
  delete pOld;
  // Neither deleting rows nor destroying the list touches the old record again.
  h.m_list.Sort(1, FALSE);
  // Column 1 descending puts "y" above "x", so the adopted row is now row 1.
  EXPECT_EQ((Texts{L"y", L"x"}), ColumnTexts(h.m_list, 1));
  EXPECT_TRUE(h.m_list.DeleteItem(1));  // the row holding the adopted array and its reused string
  // Deleting the row frees the adopted array with its strings, including the reused "x".
  EXPECT_FALSE(IsAllocated(kept));
  EXPECT_TRUE(h.m_list.DeleteAllItems());
  h.DestroyWindow();
  EXPECT_EQ(0u, h.m_list.Records());
}

TEST_F(SortListTextArray, ACallerThatFreesTheOldRecordItselfFreesItOnce) {
  tagSORT_ITEM_DATA* pOld = h.m_list.GetRecord(0);
  LPTSTR* texts = new LPTSTR[2]{Heap(L"a"), Heap(L"b")};
  ASSERT_TRUE(h.m_list.SetTextArray(0, texts));
  ASSERT_TRUE(IsAllocated(pOld)) << "SetTextArray freed the old record: the caller would free it twice";
  // FreeRecord releases a record exactly once, with no second free at DeleteAllItems.
  h.m_list.FreeRecord(pOld);
  EXPECT_FALSE(IsAllocated(pOld));
  EXPECT_STREQ(L"a", h.m_list.GetTextArray(0)[0]);
  EXPECT_TRUE(h.m_list.DeleteAllItems());
  EXPECT_EQ(0u, h.m_list.Records());
}

TEST(SortListLayout, LoadingWithoutAHeaderWindowRepaintsNothing) {
  TestApp();
  // A layout stored for a list without a window (control id 0, no columns).
  const BYTE zeroColumns[] = {0, 0, 0, 0};
  // An all-zero count matches a list with no columns, so loading gets past the count check and
  // reaches the repaint step.
  ASSERT_TRUE(TestApp().WriteProfileBinary(L"ListCtrls", L"0", const_cast<BYTE*>(zeroColumns), sizeof(zeroColumns)));
  orntest::DialogTemplate t = ListTemplate();
  CListHost<CSortListCtrl> visible;
  ASSERT_TRUE(visible.CreateIndirect(t.Get()));
  visible.ShowWindow(SW_SHOWNOACTIVATE);
  visible.UpdateWindow();
  // RDW_VALIDATE together with RDW_ALLCHILDREN clears pending paint in the dialog and its
  // controls, so the next check starts from no update region.
  visible.RedrawWindow(nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN | RDW_NOERASE);
  CRect rc;
  ASSERT_FALSE(visible.GetUpdateRect(&rc));
  CSortListCtrl unattached;
  // A list that was never created has no header window. Invalidating through a null handle would
  // reach every window, including the visible dialog.
  unattached.LoadColumnInfo();
  EXPECT_FALSE(visible.GetUpdateRect(&rc)) << "a null header handle invalidated every window";
  visible.DestroyWindow();
  ::RegDeleteValueW(TestApp().GetSectionKey(L"ListCtrls"), L"0");
}
