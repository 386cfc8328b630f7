// The flat header of the report lists: painting read back from a memory DC, the trailing
// area, repaint on divider actions, the width archive, and the plain colour list.
#include "ListTestHost.h"
#include "module/OrnPalette.h"
#include "ProbeColors.h"

using namespace listtest;
using orntest::TestApp;
using orntest::PixelCanvas;

namespace {

// The background for every header in this fixture. The probes and InkIn compare pixels against it,
// so any pixel of another colour is frame or text.
const COLORREF kBk = orntest::probe::kGreen;

// Makes the protected m_headerCtrl public so the fixture can reach the header object directly.
class CTestHeaderList : public CSortListCtrl {
 public:
  using CSortListCtrl::m_headerCtrl;
};

class HeaderTest : public ::testing::Test {
 protected:
  // TestApp runs before the dialog is created. The header colour is set before the client rect is
  // read, so each test starts from a painted-ready header in kBk.
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
    host.ShowWindow(SW_SHOWNOACTIVATE);  // a hidden window keeps no update region
    // "Patient,50;,60" gives item 0 at x 0..49 and an untitled item 1 at x 50..109. The trailing
    // area starts at x 110 (50 + 60) and runs to the right edge; the probes below use these
    // numbers.
    ASSERT_TRUE(host.m_list.SetHeadings(CString(L"Patient,50;,60")));
    hdr().SetBkColor(kBk);
    // A client rect starts at (0,0), so rcHeader.right and rcHeader.bottom are also the width and
    // height.
    hdr().GetClientRect(&rcHeader);
  }
  CSortHeaderCtrl& hdr() { return host.m_list.m_headerCtrl; }
  // Inner pixels of an item that are not background (the title's strokes).
  int InkIn(const PixelCanvas& c, int left, int right) {
    int n = 0;
    for (int y = 2; y < rcHeader.bottom - 2; ++y)
      for (int x = left + 2; x < right - 2; ++x)
        if (c.At(x, y) != kBk) ++n;
    return n;
  }
  orntest::DialogTemplate tmpl = ListTemplate();
  CListHost<CTestHeaderList> host;
  CRect rcHeader;
};

}  // namespace

TEST_F(HeaderTest, PaintsFlatItemsAndTheTrailingArea) {
  PixelCanvas c(rcHeader.Width(), rcHeader.Height());
  c.PrintWindow(hdr().m_hWnd);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const int h = rcHeader.Height();
  struct Probe {
    const char* name;
    int x, y;
    COLORREF expected;
  };
  // The coordinates follow from the 50 and 60 widths. x 49 is the last column of item 0, where the
  // shared frame lies. x 109 and x 110 are the two sides of the boundary with the trailing area. x
  // 150 is inside the trailing area, y 0 is its top frame, and y h-2 is still inside item 0. The
  // painting does not touch the client's last column, so that pixel keeps ornpal::kTransparentKey.
  const Probe probes[] = {
      {"first item's left frame", 0, h / 2, face},
      {"first item's inside", 48, h - 2, kBk},
      {"frame between the items", 49, h / 2, face},
      {"second item's right frame", 109, h / 2, face},
      {"trailing item's left frame", 110, h / 2, face},
      {"trailing item's inside", 150, h / 2, kBk},
      {"trailing item's top frame", 150, 0, face},
      {"client border is left alone", rcHeader.right - 1, h / 2, ornpal::kTransparentKey},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.expected, c.At(p.x, p.y));
  }
  // Only item 0 has a title, so only its inner pixels may differ from kBk.
  EXPECT_GT(InkIn(c, 0, 50), 0);    // "Patient" is written
  EXPECT_EQ(0, InkIn(c, 50, 110));  // the untitled item has no ink
}

// After the four setters the header has no update region, yet the next paint already draws the new
// background at x 150. So the setters only store their values and leave the repaint to the next
// WM_PAINT.
TEST_F(HeaderTest, ColourChangesWaitForTheNextPaint) {
  hdr().ValidateRect(nullptr);
  hdr().SetBkColor(orntest::probe::kOdd1);
  hdr().SetTextColor(orntest::probe::kOdd2);
  hdr().SetSortArrow(1, FALSE);
  CRect rcUpdate;
  // FALSE here means none of SetBkColor, SetTextColor or SetSortArrow invalidated anything.
  EXPECT_FALSE(hdr().GetUpdateRect(&rcUpdate));
  PixelCanvas c(rcHeader.Width(), rcHeader.Height());
  c.PrintWindow(hdr().m_hWnd);
  EXPECT_EQ(orntest::probe::kOdd1, c.At(150, rcHeader.Height() / 2));
}

TEST_F(HeaderTest, DividerDragRepaintsOnlyTheTrailingStrip) {
  struct Case {
    const char* name;
    UINT keys;
    bool invalidated;
  };
  // Only a move with the left button alone counts as a divider drag. Adding Shift or the right
  // button, or moving with no button, must leave the header without an update region.
  const Case cases[] = {
      {"left button alone", MK_LBUTTON, true},
      {"with shift", MK_LBUTTON | MK_SHIFT, false},
      {"with the right button", MK_LBUTTON | MK_RBUTTON, false},
      {"no button", 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each case starts from an empty update region, so a region left by an earlier case cannot
    // make a later one pass.
    hdr().ValidateRect(nullptr);
    hdr().SendMessage(WM_MOUSEMOVE, k.keys, MAKELPARAM(300, 5));
    CRect rcUpdate;
    BOOL any = hdr().GetUpdateRect(&rcUpdate);
    EXPECT_EQ(k.invalidated, any != FALSE);
    if (k.invalidated) {
      // 110 is 50 + 60, the right end of the last item. Only the strip from there to the client's
      // right edge is queued for repaint.
      EXPECT_EQ(110, rcUpdate.left);
      EXPECT_EQ(rcHeader.right, rcUpdate.right);
    }
  }
}

TEST_F(HeaderTest, DividerDoubleClickRepaintsTheWholeHeader) {
  hdr().ValidateRect(nullptr);
  hdr().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(300, 5));
  CRect rcUpdate;
  ASSERT_TRUE(hdr().GetUpdateRect(&rcUpdate));
  // Unlike the drag, the double click invalidates the entire client rect.
  EXPECT_EQ(rcHeader, rcUpdate);
}

TEST_F(HeaderTest, ArchiveIsFourBytesPerItemPlusTheCount) {
  // Each pass appends one column through SetHeadings at its end. The expected size is 4 bytes of
  // count plus 4 per item: 12 bytes for 2 items, 16 for 3 and 20 for 4.
  for (int extra = 0; extra < 3; ++extra) {
    SCOPED_TRACE(extra);
    // A new memory file on each pass, so its length covers one Serialize only.
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      hdr().Serialize(ar);
      // The archive is closed inside the block so its buffer is written to the file before
      // GetLength reads it.
      ar.Close();
    }
    EXPECT_EQ(4u + 4u * (2u + (unsigned)extra), (unsigned)file.GetLength());
    host.m_list.SetHeadings(CString(L"More,20"));
  }
}

TEST_F(HeaderTest, PaintingManyTimesLeaksNoGdiObject) {
  // Far past the per-process GDI handle limit: a leak of one font or pen per paint would
  // make creation fail and the colours wrong long before the end.
  PixelCanvas c(rcHeader.Width(), rcHeader.Height());
  // Every call paints into the same memory DC of the canvas.
  for (int i = 0; i < 12000; ++i) hdr().Paint(CDC::FromHandle(c.dc()));
  // Filling with the key colour first means the pixels checked below can only come from the one
  // final paint.
  c.Fill(ornpal::kTransparentKey);
  hdr().Paint(CDC::FromHandle(c.dc()));
  // x 110 is the trailing item's left frame and x 150 its inside. Both colours come out right only
  // if pens and brushes could still be created after 12000 paints.
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), c.At(110, rcHeader.Height() / 2));
  EXPECT_EQ(kBk, c.At(150, rcHeader.Height() / 2));
  EXPECT_GT(InkIn(c, 0, 50), 0);
  // CDC::FromHandle made temporary MFC wrappers on each call; unlocking the temp maps lets MFC
  // free them.
  AfxUnlockTempMaps();
}

// --- The plain colour list -----------------------------------------------------------------

TEST(ColorListCtrl, CarriesTheDarkHeaderAndTranslatesThumbs) {
  TestApp();
  orntest::DialogTemplate t = ListTemplate();
  CListHost<CColorListCtrl> h;
  ASSERT_TRUE(h.CreateIndirect(t.Get()));
  HWND hHeader = (HWND)h.m_list.SendMessage(LVM_GETHEADER);
  // The header window returned by the list view is mapped permanently to the object GetSortHeader
  // returns, so that member has subclassed the list view's own header.
  EXPECT_EQ(&h.m_list.GetSortHeader(), CWnd::FromHandlePermanent(hHeader));
  EXPECT_EQ(ornpal::list::kHeaderDarkBk, h.m_list.GetSortHeader().GetBkColor());
  h.m_list.InsertColumn(0, L"Modality", LVCFMT_LEFT, 80);
  h.m_list.SetRedraw(FALSE);
  // With redraw off, the 12000 insertions do not repaint the list one row at a time.
  for (int i = 0; i < 12000; ++i) h.m_list.InsertItem(i, L"CT");
  h.m_list.SetRedraw(TRUE);
  SCROLLINFO si{};
  ASSERT_TRUE(h.m_list.GetScrollInfo(SB_VERT, &si, SIF_ALL));
  // nMax - nPage + 1 is the largest possible top position, so the drag goes to the bottom. The
  // message must return 1, and the top row must land past row 11000 of 12000.
  EXPECT_EQ(1, h.m_list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, si.nMax - (int)si.nPage + 1), 0));
  EXPECT_GT(h.m_list.GetTopIndex(), 11000);
  h.DestroyWindow();
}

TEST(ColorListCtrl, SetBkColorGivesListAndHeaderOneBackground) {
  TestApp();
  orntest::DialogTemplate t = ListTemplate();
  CListHost<CColorListCtrl> h;
  ASSERT_TRUE(h.CreateIndirect(t.Get()));
  h.m_list.InsertColumn(0, L"A", LVCFMT_LEFT, 40);
  const COLORREF clr = orntest::probe::kSteel;
  h.m_list.SetBkColor(clr);
  HWND hHeader = (HWND)h.m_list.SendMessage(LVM_GETHEADER);
  CRect rcH, rcL;
  ::GetClientRect(hHeader, &rcH);
  h.m_list.GetClientRect(&rcL);
  PixelCanvas header(rcH.Width(), rcH.Height());
  header.PrintWindow(hHeader);
  PixelCanvas list(rcL.Width(), rcL.Height());
  list.PrintWindow(h.m_list.m_hWnd);
  EXPECT_EQ(clr, header.At(rcH.Width() / 2, rcH.Height() / 2));
  // The list has a column but no rows, so a point 5 pixels above the bottom lies in empty list
  // background. Both it and the header's centre must show the one colour.
  EXPECT_EQ(clr, list.At(rcL.Width() / 2, rcL.Height() - 5));
  h.DestroyWindow();
}

namespace {
// Notes, when the list view gets WM_DESTROY, whether its header window still exists.
LRESULT CALLBACK NoteHeaderAtDestroy(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
  // ref points at the test's int. At WM_DESTROY it records 1 if the list's header window still
  // exists and 0 if it is already gone; every message then goes on to the default procedure.
  if (msg == WM_DESTROY) {
    HWND hHeader = (HWND)::SendMessageW(hWnd, LVM_GETHEADER, 0, 0);
    *(int*)ref = ::IsWindow(hHeader) ? 1 : 0;
  }
  return ::DefSubclassProc(hWnd, msg, wParam, lParam);
}
}  // namespace

TEST(ColorListCtrl, AnObjectGoingWithItsWindowDestroysTheListBeforeItsHeader) {
  TestApp();
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"p", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
  // -1 stays if the subclass procedure never saw WM_DESTROY.
  int headerAtDestroy = -1;
  HWND hList = nullptr, hHeader = nullptr;
  {
    // When this block ends, the object's destructor takes down its window. Its header member goes
    // with it, and the assertions after the block check the order and the cleanup.
    CColorListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 280, 180), &parent, 7));
    list.InsertColumn(0, L"A", LVCFMT_LEFT, 40);
    hList = list.m_hWnd;
    hHeader = (HWND)list.SendMessage(LVM_GETHEADER);
    ASSERT_EQ(&list.GetSortHeader(), CWnd::FromHandlePermanent(hHeader));
    ::SetWindowSubclass(hList, &NoteHeaderAtDestroy, 1, (DWORD_PTR)&headerAtDestroy);
  }
  EXPECT_EQ(1, headerAtDestroy) << "the header member destroyed the list view's header under the living list";
  EXPECT_FALSE(::IsWindow(hList));
  EXPECT_FALSE(::IsWindow(hHeader));
  // Neither handle may remain in MFC's permanent map once its window is gone.
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hList));
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hHeader));
  parent.DestroyWindow();
}
