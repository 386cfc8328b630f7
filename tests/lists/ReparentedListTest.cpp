// Lists moved out of the dialog that made them, as a skinning frame moves a list into a
// clipping window of its own: the list view keeps notifying the dialog, and the list's
// object must still sort on a header click, measure and draw its rows and see its
// custom-draw stages.
#include "ListTestHost.h"
#include "module/OrnPalette.h"

using namespace listtest;
using namespace orntest;

namespace {

// A plain window with no framework object: nothing there can reflect a notification.
HWND MakeForeignFrame(HWND hParent) {
  return ::CreateWindowExW(0, L"STATIC", L"frame", WS_CHILD | WS_VISIBLE, 0, 0, 560, 320, hParent,
                           (HMENU)(UINT_PTR)2000, nullptr, nullptr);
}

class CCustomDrawList : public CListCtrl {
 public:
  int prePaint = 0, itemPrePaint = 0;

 protected:
  afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) {
      ++prePaint;
      *pResult = CDRF_NOTIFYITEMDRAW;
    } else {
      if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) ++itemPrePaint;
      *pResult = CDRF_DODEFAULT;
    }
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CCustomDrawList, CListCtrl)
  ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

}  // namespace

TEST(ReparentedList, SortListStillSortsOnAHeaderClick) {
  TestApp();
  DialogTemplate t = ListTemplate();
  CListHost<CSortListCtrl> host;
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  CSortListCtrl& list = host.m_list;
  ASSERT_TRUE(list.SetHeadings(CString(L"Name,90")));
  for (const wchar_t* s : {L"delta", L"alpha", L"charlie"}) list.AddItem(s);
  HWND hFrame = MakeForeignFrame(host.m_hWnd);
  ::SetParent(list.m_hWnd, hFrame);
  ASSERT_EQ(hFrame, ::GetParent(list.m_hWnd));

  MessageRecorder rec;
  rec.Watch(host.m_hWnd, L"dialog");
  rec.Watch(hFrame, L"frame");
  ClickHeader((HWND)list.SendMessage(LVM_GETHEADER), 0);
  // The click still goes to the dialog the list was made in, never to its new parent.
  EXPECT_TRUE(rec.Expect({{L"dialog", WM_NOTIFY, kSent | kCheckCode, (UINT)LVN_COLUMNCLICK}}));
  for (const RecordedMsg& m : rec.Filter({WM_NOTIFY})) EXPECT_EQ(L"dialog", m.who);
  EXPECT_EQ(0, list.GetSortColumn());
  EXPECT_EQ((std::vector<std::wstring>{L"alpha", L"charlie", L"delta"}), ColumnTexts(list, 0));
  ClickHeader((HWND)list.SendMessage(LVM_GETHEADER), 0);
  EXPECT_FALSE(list.IsSortAscending());
  EXPECT_EQ((std::vector<std::wstring>{L"delta", L"charlie", L"alpha"}), ColumnTexts(list, 0));
  host.DestroyWindow();
}

TEST(ReparentedList, ReportListStillMeasuresAndPaintsItsRows) {
  TestApp();
  DialogTemplate t = ListTemplate();
  CListHost<CKPTListCtrl> host;
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  CKPTListCtrl& list = host.m_list;
  CStringArray catalogue;
  catalogue.Add(CString(L"A"));
  catalogue.Add(CString(L"B"));
  ASSERT_TRUE(list.SetFullHeader(catalogue));
  ASSERT_TRUE(list.SetHeadings(CString(L"A,100;B,100")));
  list.AddItem(L"WWWW", L"WWWW");
  list.AddItem(L"WWWW", L"WWWW");
  HWND hFrame = MakeForeignFrame(host.m_hWnd);
  ::SetParent(list.m_hWnd, hFrame);

  // A new font makes the list view measure its rows again: WM_MEASUREITEM names the list
  // by id only, and goes to the dialog, where the list no longer is.
  MessageRecorder rec;
  rec.Watch(host.m_hWnd, L"dialog");
  LOGFONTW lf{};
  lf.lfHeight = -13;
  wcscpy_s(lf.lfFaceName, L"Microsoft Sans Serif");
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
  list.SetFont(&font);
  EXPECT_TRUE(rec.Expect({{L"dialog", WM_MEASUREITEM, kSent}}));
  CRect rcRow;
  ASSERT_TRUE(list.GetItemRect(0, &rcRow, LVIR_BOUNDS));
  EXPECT_EQ(26, rcRow.Height());

  // Owner-drawn rows come back to the list's DrawItem through the dialog.
  CRect rcClient;
  list.GetClientRect(&rcClient);
  PixelCanvas c(rcClient.Width(), rcClient.Height());
  rec.Clear();
  c.PrintWindow(list.m_hWnd);
  EXPECT_TRUE(rec.Expect({{L"dialog", WM_DRAWITEM, kSent}, {L"dialog", WM_DRAWITEM, kSent}}));
  CRect rc0, rc1;
  ASSERT_TRUE(list.GetItemRect(0, &rc0, LVIR_BOUNDS));
  ASSERT_TRUE(list.GetItemRect(1, &rc1, LVIR_BOUNDS));
  EXPECT_EQ(ornpal::list::kRowEvenBk, c.At(rc0.right - 2, rc0.top + 1));
  EXPECT_EQ(ornpal::list::kRowOddBk, c.At(rc1.right - 2, rc1.top + 1));
  list.SetFont(nullptr, FALSE);
  host.DestroyWindow();
}

TEST(ReparentedList, CustomDrawStagesStillReachTheList) {
  TestApp();
  DialogTemplate t = ListTemplate();
  CListHost<CCustomDrawList> host;
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  CCustomDrawList& list = host.m_list;
  list.InsertColumn(0, L"A", LVCFMT_LEFT, 80);
  list.InsertItem(0, L"one");
  list.InsertItem(1, L"two");
  HWND hFrame = MakeForeignFrame(host.m_hWnd);
  ::SetParent(list.m_hWnd, hFrame);
  CRect rcClient;
  list.GetClientRect(&rcClient);
  PixelCanvas c(rcClient.Width(), rcClient.Height());
  c.PrintWindow(list.m_hWnd);
  EXPECT_EQ(1, list.prePaint);
  EXPECT_EQ(2, list.itemPrePaint);
  host.DestroyWindow();
}
