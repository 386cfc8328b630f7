// The owner-drawn report list: column catalogue and mappings, painting in the dark palette,
// row height, and dragging rows out as text.
#include "ListTestHost.h"
#include "module/OrnPalette.h"
#include "ProbeColors.h"

using namespace listtest;
using orntest::TestApp;
using orntest::PixelCanvas;

namespace {

// Makes the protected drag data source and the begin-drag handler public, for the drag tests.
class CTestKPTList : public CKPTListCtrl {
 public:
  using CKPTListCtrl::m_dataSource;
  using CKPTListCtrl::OnLvnBegindrag;
};

typedef std::vector<std::wstring> Texts;

// The array is static so the returned reference stays valid after the call. Each call empties it
// and refills it, so only one catalogue can be in use at a time.
CStringArray& Catalogue(std::initializer_list<const wchar_t*> titles) {
  static CStringArray arr;
  arr.RemoveAll();
  for (const wchar_t* t : titles) arr.Add(CString(t));
  return arr;
}

class KPTListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
    // Every test starts with the catalogue A, B, C, D as user columns 0..3 and no header items
    // shown.
    ASSERT_TRUE(list().SetFullHeader(Catalogue({L"A", L"B", L"C", L"D"})));
  }
  CTestKPTList& list() { return host.m_list; }
  CHeaderCtrl& header() { return *list().GetHeaderCtrl(); }
  // Queries user columns -1 through 4, one past each end of the catalogue, so the vector also
  // shows what out-of-range input maps to.
  std::vector<int> UserToView() {
    std::vector<int> v;
    for (int u = -1; u <= 4; ++u) v.push_back(list().UserColumn2ViewCol(u));
    return v;
  }
  // Queries view columns -1 through 3, again including both ends past the valid range.
  std::vector<int> ViewToUser() {
    std::vector<int> v;
    for (int c = -1; c <= 3; ++c) v.push_back(list().ViewColumn2UserColumn(c));
    return v;
  }
  std::vector<int> Order() {
    int n = header().GetItemCount();
    std::vector<int> v((size_t)n);
    // GetOrderArray is skipped when the header is empty, so an empty header gives an empty vector.
    if (n) header().GetOrderArray(v.data(), n);
    return v;
  }
  std::wstring HeaderTitle(int i) {
    // The buffer is zeroed, so an item with no text reads back as an empty string.
    wchar_t buf[64] = {0};
    HDITEMW hdi{};
    hdi.mask = HDI_TEXT;
    hdi.pszText = buf;
    hdi.cchTextMax = 64;
    header().GetItem(i, &hdi);
    return buf;
  }
  orntest::DialogTemplate tmpl = ListTemplate();
  CListHost<CTestKPTList> host;
};

}  // namespace

TEST_F(KPTListTest, PreSubclassMakesTheListOwnerDrawnReport) {
  DWORD style = list().GetStyle();
  EXPECT_EQ((DWORD)LVS_REPORT, style & LVS_TYPEMASK);
  EXPECT_TRUE(style & LVS_OWNERDRAWFIXED);
  EXPECT_TRUE(style & LVS_SHOWSELALWAYS);
  EXPECT_EQ(ornpal::list::kHeaderDarkBk, list().GetSortHeader().GetBkColor());
}

TEST_F(KPTListTest, CatalogueExampleShowsHidesAndOrders) {
  ASSERT_EQ(0, list().AddItem(L"a0", L"b0", L"c0", L"d0"));
  ASSERT_EQ(1, list().AddItem(L"a1", L"b1", L"c1", L"d1"));
  // View columns follow catalogue order, so A is view 0 and C is view 1, each with its own width
  // from the string. The display order follows the string instead, which gives the order array {1,
  // 0}.
  EXPECT_TRUE(list().SetHeadings(CString(L"C,80;A,120")));
  ASSERT_EQ(2, header().GetItemCount());
  EXPECT_EQ(L"A", HeaderTitle(0));
  EXPECT_EQ(L"C", HeaderTitle(1));
  EXPECT_EQ(120, list().GetColumnWidth(0));
  EXPECT_EQ(80, list().GetColumnWidth(1));
  EXPECT_EQ((std::vector<int>{1, 0}), Order());  // displayed C, A
  //                              -1  A  B  C   D  4
  EXPECT_EQ((std::vector<int>{-1, 0, -1, 1, -1, -1}), UserToView());
  //                              -1  0  1  2   3
  EXPECT_EQ((std::vector<int>{-1, 0, 2, -1, -1}), ViewToUser());
  // Every slot is preset to 9 so the test can see that each one was written: 1 for a shown column,
  // 0 for a hidden one.
  int flags[4] = {9, 9, 9, 9};
  list().GetHeaderAvailable(flags);
  EXPECT_EQ((std::vector<int>{1, 0, 1, 0}), std::vector<int>(flags, flags + 4));

  EXPECT_TRUE(list().SetHeadings(CString(L"B,50")));
  ASSERT_EQ(1, header().GetItemCount());
  EXPECT_EQ(L"B", HeaderTitle(0));
  EXPECT_EQ(50, list().GetColumnWidth(0));
  EXPECT_EQ((std::vector<int>{-1, -1, 0, -1, -1, -1}), UserToView());
  // With only B shown, B (user 1) is view 0 and every other entry is -1.
  EXPECT_EQ((std::vector<int>{-1, 1, -1, -1, -1}), ViewToUser());
  // Hidden columns keep their texts and show them again.
  EXPECT_EQ(L"c1", std::wstring((LPCWSTR)list().GetItemText(1, 2)));
  EXPECT_TRUE(list().SetHeadings(CString(L"A,40;C,40")));
  // CListCtrl::GetItemText takes view columns. After "A,40;C,40", view 0 is A and view 1 is C, and
  // both texts come back from the stored records.
  EXPECT_EQ(L"a1", std::wstring((LPCWSTR)list().CListCtrl::GetItemText(1, 0)));
  EXPECT_EQ(L"c1", std::wstring((LPCWSTR)list().CListCtrl::GetItemText(1, 1)));
}

TEST_F(KPTListTest, HeadingStringEdgeCases) {
  struct Case {
    const char* name;
    const wchar_t* headings;
    Texts titles;            // header items, view order
    std::vector<int> order;  // display order
  };
  const Case cases[] = {
      {"unknown title ignored", L"X,10;D,30", {L"D"}, {0}},
      {"repeated title shown once", L"B,10;A,20;B,30", {L"A", L"B"}, {1, 0}},
      {"nothing known hides all", L"Q,10", {}, {}},
      {"all four in reverse", L"D,10;C,10;B,10;A,10", {L"A", L"B", L"C", L"D"}, {3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(list().SetHeadings(CString(c.headings)));
    Texts got;
    for (int i = 0; i < header().GetItemCount(); ++i) got.push_back(HeaderTitle(i));
    EXPECT_EQ(c.titles, got);
    EXPECT_EQ(c.order, Order());
  }
}

TEST_F(KPTListTest, CatalogueIsSetOnceAndBeforeRows) {
  // A second catalogue is refused and the first one is kept.
  EXPECT_FALSE(list().SetFullHeader(Catalogue({L"X"})));
  EXPECT_EQ(4, list().GetFullHeaderCount());
  CListHost<CTestKPTList> h;
  orntest::DialogTemplate t = ListTemplate();
  ASSERT_TRUE(h.CreateIndirect(t.Get()));
  // A row inserted directly into the list view before any catalogue makes SetFullHeader fail and
  // leaves the catalogue empty.
  h.m_list.CListCtrl::InsertItem(0, L"early");
  EXPECT_FALSE(h.m_list.SetFullHeader(Catalogue({L"A"})));
  EXPECT_EQ(0, h.m_list.GetFullHeaderCount());
  h.DestroyWindow();
}

TEST_F(KPTListTest, InsertFindAndTexts) {
  list().AddItem(L"a0", L"b0", L"c0", L"d0");
  EXPECT_EQ(0, list().InsertColumn(CString(L"C"), 60));
  // B goes in front of C because view columns keep catalogue order, so B takes view 0 and C moves
  // to view 1.
  EXPECT_EQ(0, list().InsertColumn(CString(L"B"), 60));  // before C in catalogue order
  // A title already shown returns its current view column, and its width stays 60 rather than the
  // 99 passed here.
  EXPECT_EQ(1, list().InsertColumn(CString(L"C"), 99));  // already shown: its view column
  EXPECT_EQ(60, list().GetColumnWidth(1));
  EXPECT_EQ(-1, list().InsertColumn(CString(L"Z"), 60));
  EXPECT_EQ(1, list().FindColumn(CString(L"C")));
  // Title lookup is case-sensitive: "c" does not match "C".
  EXPECT_EQ(-1, list().FindColumn(CString(L"c")));
  // The list view's own cells follow the records even after a column went in front.
  EXPECT_EQ(L"b0", std::wstring((LPCWSTR)list().CListCtrl::GetItemText(0, 0)));
  EXPECT_EQ(L"c0", std::wstring((LPCWSTR)list().CListCtrl::GetItemText(0, 1)));
  // Removing B shifts C and D down to view columns 0 and 1. The list view's cells must follow that
  // shift, as the next two checks show.
  list().SetHeadings(CString(L"C,60;D,60"));  // removes view column 0 (B)
  EXPECT_EQ(L"c0", std::wstring((LPCWSTR)list().CListCtrl::GetItemText(0, 0)));
  EXPECT_EQ(L"d0", std::wstring((LPCWSTR)list().CListCtrl::GetItemText(0, 1)));
  // This GetItemText takes a user column, so 3 is D. User columns -1 and 4 and the missing row 7
  // all give an empty string.
  EXPECT_EQ(L"d0", std::wstring((LPCWSTR)list().GetItemText(0, 3)));
  EXPECT_TRUE(list().GetItemText(0, -1).IsEmpty());
  EXPECT_TRUE(list().GetItemText(0, 4).IsEmpty());
  EXPECT_TRUE(list().GetItemText(7, 0).IsEmpty());
}

TEST_F(KPTListTest, ClickSortsByTheMappedUserColumn) {
  ASSERT_TRUE(list().SetHeadings(CString(L"D,60;B,60")));  // view 0 = B, view 1 = D
  list().AddItem(L"x", L"2", L"", L"05/03/2020");
  list().AddItem(L"y", L"10", L"", L"31/12/2019");
  list().AddItem(L"z", L"1", L"", L"01/04/2020");
  // Header item 1 is D. Only a day-first reading of the dates orders them 31/12/2019, 05/03/2020,
  // 01/04/2020, which is rows y, x, z.
  ClickHeader(header().m_hWnd, 1);
  EXPECT_EQ((Texts{L"y", L"x", L"z"}), (Texts{std::wstring(list().GetItemText(0, 0)), std::wstring(list().GetItemText(1, 0)),
                                            std::wstring(list().GetItemText(2, 0))}));
  int col = 9, asc = 9;
  list().GetSortInfo(&col, &asc);
  // GetSortInfo reports the view column, 1, not D's user column 3.
  EXPECT_EQ(1, col);
  EXPECT_EQ(TRUE, asc);
  ClickHeader(header().m_hWnd, 0);
  // Clicking view 0 sorts by B, and row 0's B text (user column 1) is "1".
  EXPECT_EQ(L"1", std::wstring(list().GetItemText(0, 1)));
  // Showing only B moves the sort column to view 0. Hiding B as well leaves no sort column (-1),
  // and ReSort then fails.
  list().SetHeadings(CString(L"B,60"));  // the sort column D is hidden now
  list().GetSortInfo(&col, &asc);
  EXPECT_EQ(0, col);
  list().SetHeadings(CString(L"D,60"));
  list().GetSortInfo(&col, &asc);
  EXPECT_EQ(-1, col);
  EXPECT_FALSE(list().ReSort());
}

TEST_F(KPTListTest, ShownAgainKeepsTheCatalogueButNoColumns) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,60;B,60")));
  list().AddItem(L"a", L"b", L"c", L"d");
  // Destroying and recreating the dialog gives a new list view window to the same object. The
  // catalogue survives it, but header items, rows and column mappings start over.
  host.DestroyWindow();
  ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  EXPECT_EQ(0, header().GetItemCount());
  EXPECT_EQ(0, list().GetItemCount());
  EXPECT_EQ(4, list().GetColumnCount());
  EXPECT_EQ((std::vector<int>{-1, -1, -1, -1, -1, -1}), UserToView());
  ASSERT_TRUE(list().SetHeadings(CString(L"C,60")));
  EXPECT_EQ(0, list().AddItem(L"a", L"b", L"c", L"d"));
  // With only C shown, the new row's C text lands in view column 0.
  EXPECT_EQ(L"c", std::wstring((LPCWSTR)list().CListCtrl::GetItemText(0, 0)));
}

// --- Painting ----------------------------------------------------------------------------------

TEST_F(KPTListTest, QueryItemColorFollowsThePalette) {
  // odd gets row 3, while even stays zero-initialised as row 0.
  LVITEMW even{}, odd{};
  odd.iItem = 3;
  EXPECT_EQ(ornpal::list::kRowText, list().QueryItemColor(&even, COLOR_WINDOWTEXT));
  EXPECT_EQ(ornpal::list::kSelectedBk, list().QueryItemColor(&even, COLOR_HIGHLIGHT));
  EXPECT_EQ(ornpal::list::kSelectedText, list().QueryItemColor(&even, COLOR_HIGHLIGHTTEXT));
  EXPECT_EQ(ornpal::list::kRowEvenBk, list().QueryItemColor(&even, COLOR_WINDOW));
  EXPECT_EQ(ornpal::list::kRowOddBk, list().QueryItemColor(&odd, COLOR_BTNFACE));
}

namespace {
// Helpers for counting pixels of one colour inside a rectangle and for comparing that count with
// the rectangle's area.
int CountIn(const PixelCanvas& c, const RECT& rc, COLORREF clr) { return c.Count(clr, rc); }
int Area(const RECT& rc) { return (rc.right - rc.left) * (rc.bottom - rc.top); }
}  // namespace

TEST_F(KPTListTest, RowsArePaintedInThePalette) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,100;B,100;C,100")));
  // Row 0's third cell is left empty on purpose, for the check after the loop.
  list().AddItem(L"WWWW", L"WWWW", L"", L"");
  list().AddItem(L"WWWW", L"WWWW", L"WWWW", L"");
  list().AddItem(L"WWWW", L"WWWW", L"WWWW", L"");
  list().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  CRect rcClient;
  list().GetClientRect(&rcClient);
  PixelCanvas c(rcClient.Width(), rcClient.Height());
  c.PrintWindow(list().m_hWnd);

  struct Row {
    const char* name;
    int item;
    COLORREF bk, text;
  };
  const Row rows[] = {
      {"even row", 0, ornpal::list::kRowEvenBk, ornpal::list::kRowText},
      {"odd row", 1, ornpal::list::kRowOddBk, ornpal::list::kRowText},
      {"selected row", 2, ornpal::list::kSelectedBk, ornpal::list::kSelectedText},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CRect rc;
    ASSERT_TRUE(list().GetItemRect(r.item, &rc, LVIR_BOUNDS));
    // A pixel near the row's right end, past the texts, must show the row's background.
    EXPECT_EQ(r.bk, c.At(rc.right - 2, rc.top + 1));
    EXPECT_GT(CountIn(c, rc, r.text), 0);  // the row's texts
    // More than half of the row's pixels must be background, whatever the text covers.
    EXPECT_GT(CountIn(c, rc, r.bk), Area(rc) / 2);
  }
  // Row 0's third cell is empty: nothing but background there. Row 1's is not.
  CRect rcSub;
  ASSERT_TRUE(list().GetSubItemRect(0, 2, LVIR_BOUNDS, rcSub));
  // Every pixel of an empty cell is background, so the count equals the area.
  EXPECT_EQ(Area(rcSub), CountIn(c, rcSub, ornpal::list::kRowEvenBk));
  ASSERT_TRUE(list().GetSubItemRect(1, 2, LVIR_BOUNDS, rcSub));
  EXPECT_LT(CountIn(c, rcSub, ornpal::list::kRowOddBk), Area(rcSub));
}

TEST_F(KPTListTest, RowHeightIsTwiceTheFontHeight) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,100")));
  list().AddItem(L"a");
  struct Case {
    const char* name;
    LONG lfHeight;
  };
  // -11 expects 22 pixels and 14 expects 28. For 0 the expected height comes from the metrics of
  // the font actually chosen, as computed below.
  const Case cases[] = {{"8 point", -11}, {"positive cell height", 14}, {"height 0", 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    LOGFONTW lf{};
    lf.lfHeight = k.lfHeight;
    wcscpy_s(lf.lfFaceName, L"Microsoft Sans Serif");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    list().SetFont(&font);
    CRect rc;
    ASSERT_TRUE(list().GetItemRect(0, &rc, LVIR_BOUNDS));
    if (k.lfHeight != 0) {
      EXPECT_EQ(2 * abs(k.lfHeight), rc.Height());
    } else {
      HDC hdc = ::GetDC(nullptr);
      HGDIOBJ old = ::SelectObject(hdc, font.GetSafeHandle());
      TEXTMETRICW tm{};
      ::GetTextMetricsW(hdc, &tm);
      ::SelectObject(hdc, old);
      ::ReleaseDC(nullptr, hdc);
      // Twice the cell height without internal leading, never less than 1 pixel.
      EXPECT_EQ(std::max(1, 2 * (int)(tm.tmHeight - tm.tmInternalLeading)), rc.Height());
      EXPECT_GE(rc.Height(), 1);
    }
    // The list lets go of the font before the CFont on the stack is destroyed at the end of the
    // iteration.
    list().SetFont(nullptr, FALSE);
  }
}

TEST_F(KPTListTest, InitFontGivesAnEightPointRowFont) {
  // Calling it twice must still leave the list a usable font, as GetFont checks next.
  list().InitFont();
  list().InitFont();  // again: the list keeps a live font
  CFont* pFont = list().GetFont();
  ASSERT_NE(nullptr, pFont);
  LOGFONTW lf{};
  pFont->GetLogFont(&lf);
  EXPECT_STREQ(ornpal::list::kRowFontFace, lf.lfFaceName);
  ASSERT_TRUE(list().SetHeadings(CString(L"A,100")));
  list().AddItem(L"a");
  CRect rc;
  ASSERT_TRUE(list().GetItemRect(0, &rc, LVIR_BOUNDS));
  // The row-height rule checked above also holds for the font InitFont builds.
  EXPECT_EQ(2 * abs(lf.lfHeight), rc.Height());
}

// --- Dragging rows out ---------------------------------------------------------------------

namespace {
std::wstring DraggedText(CTestKPTList& l) {
  // Asks the list's data source for its data object. If the object has no text format, GetData
  // fails and the "<no data>" text is kept.
  IDataObject* pData = l.m_dataSource.GetDataObject(TRUE);
  FORMATETC fmt{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM med{};
  std::wstring s = L"<no data>";
  if (SUCCEEDED(pData->GetData(&fmt, &med))) {
    s = (const wchar_t*)::GlobalLock(med.hGlobal);
    ::GlobalUnlock(med.hGlobal);
    ::ReleaseStgMedium(&med);
  }
  pData->Release();
  return s;
}
void BeginDrag(CListHost<CTestKPTList>& h) {
  // Builds LVN_BEGINDRAG on row 0 as the list view would send it, and sends it to the host dialog,
  // which passes it on to the list.
  NMLISTVIEW nm{};
  nm.hdr.hwndFrom = h.m_list.m_hWnd;
  nm.hdr.idFrom = kListId;
  nm.hdr.code = LVN_BEGINDRAG;
  nm.iItem = 0;
  h.SendMessage(WM_NOTIFY, kListId, (LPARAM)&nm);
}
}  // namespace

TEST_F(KPTListTest, DraggingSelectedRowsOffersTheirTextsWithoutColumnZero) {
  ASSERT_TRUE(list().SetHeadings(CString(L"A,60;B,60")));
  list().AddItem(L"a0", L"b0", L"c0", L"d0");
  list().AddItem(L"a1", L"b1", L"c1", L"d1");
  list().AddItem(L"a2", L"b2", L"c2", L"d2");
  list().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  list().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);

  BeginDrag(host);  // disabled: nothing offered
  EXPECT_EQ(L"<no data>", DraggedText(list()));

  list().EnableDragDrop(TRUE);
  BeginDrag(host);
  // Rows 0 and 2 are selected. Each gives its user columns 1..3 in catalogue order with no
  // separators, so column 0 is skipped and the hidden C and D are included.
  EXPECT_EQ(L"b0c0d0b2c2d2", DraggedText(list()));
}

// --- State and overlay images ----------------------------------------------------------------

namespace {
// An image list of 16 x 16 images in the given solid colours.
HIMAGELIST SolidImages(std::initializer_list<COLORREF> colours) {
  // The image list is built from one strip 16 * n pixels wide, one solid 16 x 16 square per
  // colour.
  const int n = (int)colours.size();
  HIMAGELIST himl = ::ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, n, 0);
  HDC screen = ::GetDC(nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  HBITMAP bmp = ::CreateCompatibleBitmap(screen, 16 * n, 16);
  HGDIOBJ old = ::SelectObject(dc, bmp);
  int i = 0;
  for (COLORREF c : colours) {
    RECT rc{16 * i, 0, 16 * i + 16, 16};
    HBRUSH br = ::CreateSolidBrush(c);
    ::FillRect(dc, &rc, br);
    ::DeleteObject(br);
    ++i;
  }
  ::SelectObject(dc, old);
  ::ImageList_AddMasked(himl, bmp, ornpal::kTransparentKey);
  ::DeleteObject(bmp);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  return himl;
}
}  // namespace

TEST_F(KPTListTest, StateAndOverlayImagesAreDrawn) {
  using namespace orntest::probe;
  const COLORREF red = kRed, blue = kBlue, green = kLime, yellow = kYellow;
  HIMAGELIST himlState = SolidImages({red, blue});
  HIMAGELIST himlSmall = SolidImages({green, yellow});
  ::ImageList_SetOverlayImage(himlSmall, 1, 1);  // image 1 is overlay 1
  list().SendMessage(LVM_SETIMAGELIST, LVSIL_STATE, (LPARAM)himlState);
  list().SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)himlSmall);
  ASSERT_TRUE(list().SetHeadings(CString(L"A,200")));
  list().AddItem(L"");
  list().AddItem(L"");
  // Row 0: state image 2 (blue) and image 0 (green) with overlay 1 (yellow on top).
  LVITEMW lvi{};
  lvi.mask = LVIF_STATE | LVIF_IMAGE;
  lvi.iItem = 0;
  lvi.iImage = 0;
  // State image index 2 selects the second image, blue, because index 0 means no state image.
  // Overlay 1 refers to yellow through ImageList_SetOverlayImage.
  lvi.state = INDEXTOSTATEIMAGEMASK(2) | INDEXTOOVERLAYMASK(1);
  lvi.stateMask = LVIS_STATEIMAGEMASK | LVIS_OVERLAYMASK;
  ASSERT_TRUE(list().SetItem(&lvi));
  // Row 1: an image but no overlay bits: no image is drawn.
  lvi.iItem = 1;
  lvi.state = 0;
  ASSERT_TRUE(list().SetItem(&lvi));

  CRect rcClient;
  list().GetClientRect(&rcClient);
  PixelCanvas c(rcClient.Width(), rcClient.Height());
  c.PrintWindow(list().m_hWnd);
  CRect rcLabel0, rcIcon0, rcIcon1;
  ASSERT_TRUE(list().GetItemRect(0, &rcLabel0, LVIR_LABEL));
  ASSERT_TRUE(list().GetItemRect(0, &rcIcon0, LVIR_ICON));
  ASSERT_TRUE(list().GetItemRect(1, &rcIcon1, LVIR_ICON));
  // The state image is expected just inside the label rectangle's left edge.
  EXPECT_EQ(blue, c.At(rcLabel0.left + 2, rcLabel0.top + 2));
  EXPECT_GT(c.Count(yellow, rcIcon0), 0);  // the overlay over the row's image
  // Row 1 is odd, and its icon area must show only the odd-row background.
  EXPECT_EQ(ornpal::list::kRowOddBk, c.At(rcIcon1.left + 4, rcIcon1.top + 4));
  // Both image lists are taken out of the list before they are destroyed.
  list().SendMessage(LVM_SETIMAGELIST, LVSIL_STATE, 0);
  list().SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, 0);
  ::ImageList_Destroy(himlState);
  ::ImageList_Destroy(himlSmall);
}

// --- Repaint helpers and creation ------------------------------------------------------------

TEST_F(KPTListTest, RepaintHelpersInvalidateWhatTheListViewLeaves) {
  host.ShowWindow(SW_SHOWNOACTIVATE);  // a hidden window keeps no update region
  ASSERT_TRUE(list().SetHeadings(CString(L"A,100;B,100")));
  CRect rcClient, rcUpdate;
  list().GetClientRect(&rcClient);

  list().ValidateRect(nullptr);
  list().SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);  // no rows: the whole list
  ASSERT_TRUE(list().GetUpdateRect(&rcUpdate));
  // With no rows, a horizontal scroll must invalidate the whole client rect.
  EXPECT_EQ(rcClient, rcUpdate);

  list().AddItem(L"a", L"b");
  // Painting first clears any update region left by adding the row, before the key is sent.
  list().UpdateWindow();
  list().ValidateRect(nullptr);
  list().SendMessage(WM_KEYDOWN, VK_SHIFT, 0);  // a key the list ignores: row 0 still repaints
  CRect rcRow;
  ASSERT_TRUE(list().GetItemRect(0, &rcRow, LVIR_BOUNDS));
  rcRow.IntersectRect(&rcRow, &rcClient);
  ASSERT_TRUE(list().GetUpdateRect(&rcUpdate));
  EXPECT_TRUE(rcUpdate.PtInRect(rcRow.TopLeft()));
  EXPECT_TRUE(rcUpdate.PtInRect(CPoint(rcRow.right - 1, rcRow.bottom - 1)));
}

TEST(KPTListCreate, CreatedListIsOwnerDrawnReport) {
  TestApp();
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"p", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
  CKPTListCtrl list;
  // Asked for LVS_LIST, the created control must still come out as an owner-drawn report.
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_LIST, CRect(0, 0, 280, 180), &parent, 8));
  DWORD style = list.GetStyle();
  EXPECT_EQ((DWORD)LVS_REPORT, style & LVS_TYPEMASK);
  EXPECT_EQ((DWORD)(LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS), style & (LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS));
  // The list view makes its header with the first column when the list is not visible.
  CStringArray titles;
  titles.Add(CString(L"A"));
  list.SetFullHeader(titles);
  ASSERT_TRUE(list.SetHeadings(CString(L"A,50")));
  EXPECT_EQ(&list.GetSortHeader(), CWnd::FromHandlePermanent((HWND)list.SendMessage(LVM_GETHEADER)));
  list.DestroyWindow();
  parent.DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// A list laid out beside a sibling horizontal scroll bar hands it to the list.

namespace {
const int kSiblingBarId = 1001;

class CListBesideBar : public CKPTListCtrl {
 public:
  HWND AttachedBar() const { return m_horzScrollBar.m_hWnd; }
  // Only the horizontal bar is redirected, to the dialog's sibling with id kSiblingBarId; a
  // vertical request gets nullptr.
  CScrollBar* GetScrollBarCtrl(int nBar) const override {
    if (nBar != SB_HORZ) return nullptr;
    return (CScrollBar*)CWnd::FromHandle(::GetDlgItem(::GetParent(m_hWnd), kSiblingBarId));
  }
};
}  // namespace

TEST(KPTListScrollBar, SiblingBarIsSubclassedAndGivenBackWithTheList) {
  orntest::TestApp();
  orntest::DialogTemplate t = listtest::ListTemplate();
  t.Add({L"ScrollBar", L"", kSiblingBarId, SBS_HORZ, 10, 162, 280, 8});
  listtest::CListHost<CListBesideBar> host;
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  HWND bar = ::GetDlgItem(host.m_hWnd, kSiblingBarId);
  // Creating the list hooks up the sibling bar and maps it permanently.
  EXPECT_EQ(bar, host.m_list.AttachedBar());
  EXPECT_NE(nullptr, CWnd::FromHandlePermanent(bar));
  host.m_list.DestroyWindow();
  // After the list is destroyed, the bar is detached and unmapped, but its window is still alive.
  EXPECT_EQ(nullptr, host.m_list.AttachedBar());
  EXPECT_TRUE(::IsWindow(bar));  // the sibling stays with the dialog
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(bar));
}
