// The skin scroll window around real controls of a host dialog: taking the target's place,
// laying out the limit window and the skin bars, forwarding scroll actions, following the
// target's own scroll state, the corner piece, giving the target back, and the refusals.
#include "SkinTestHelpers.h"
#include "../lists/ListTestHost.h"
#include "GdiCount.h"
#include "resource.h"
#include <algorithm>

using namespace skintest;
using orntest::MessageRecorder;
using orntest::PixelCanvas;

namespace {

const int W = 16;
const int kListBoxId = 1001;

class CTestFrame : public CSkinScrollWnd {
 public:
  using CSkinScrollWnd::m_barHorz;
  using CSkinScrollWnd::m_barVert;
  using CSkinScrollWnd::m_bmpDefaultSkin;
  using CSkinScrollWnd::m_hSkin;
  using CSkinScrollWnd::m_nBarWidth;
  using CSkinScrollWnd::m_nCorner;
  using CSkinScrollWnd::m_wndLimit;
};

// The skin bar's own geometry, for pressing its parts.
struct BarAccess : CSkinScrollBar {
  static CRect Rect(CSkinScrollBar& bar, UINT uPart) { return CRect((bar.*(&BarAccess::GetRect))(uPart)); }
};

CRect RectIn(HWND hWnd, HWND hParent) {
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(HWND_DESKTOP, hParent, (LPPOINT)&rc, 2);
  return rc;
}

bool SameState(const SCROLLINFO& a, const SCROLLINFO& b) {
  return a.nMin == b.nMin && a.nMax == b.nMax && a.nPage == b.nPage && a.nPos == b.nPos;
}

// Counts the DeleteObject calls that OrnUtl.dll's own code makes (the framework's GDI
// wrappers, in their own module, are not counted).
class DeleteObjectSpy {
 public:
  DeleteObjectSpy() : m_patch(L"gdi32.dll", "DeleteObject", (void*)&Spy) {
    s_calls.clear();
    s_pOriginal = (BOOL(WINAPI*)(HGDIOBJ))m_patch.Real();
  }
  bool Active() const { return m_patch.Active(); }
  int Count(HGDIOBJ h) const { return (int)std::count(s_calls.begin(), s_calls.end(), h); }

 private:
  static BOOL WINAPI Spy(HGDIOBJ h) {
    s_calls.push_back(h);
    return s_pOriginal(h);
  }
  LibraryImportPatch m_patch;
  static inline BOOL(WINAPI* s_pOriginal)(HGDIOBJ) = nullptr;
  static inline std::vector<HGDIOBJ> s_calls;
};

class SkinScrollWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orntest::TestApp();
    orntest::DialogTemplate t = listtest::ListTemplate();
    ASSERT_TRUE(host.CreateIndirect(t.Get()));
    host.ShowWindow(SW_SHOW);
    list().SetHeadings(CString(L"Study,150;Images,80"));
    list().SetRedraw(FALSE);
    for (int i = 0; i < 200; ++i) {
      CString s;
      s.Format(L"Study %03d", i);
      list().AddItem((LPCTSTR)s, L"12");
    }
    list().SetRedraw(TRUE);
    orntest::PumpMessages();
  }
  void TearDown() override {
    frame.DestroyWindow();
    host.DestroyWindow();
  }
  CSortListCtrl& list() { return host.m_list; }
  // Lets the posted layout run, and the target paint.
  void Settle() {
    orntest::PumpMessages();
    list().UpdateWindow();
  }
  void Poll() { frame.SendMessage(WM_TIMER, CSkinScrollWnd::kPollTimerId); }

  listtest::CListHost<CSortListCtrl> host;
  CTestFrame frame;
};

// A host with one plain list box, for wrapping targets of other kinds and styles.
class CListBoxHost : public CDialog {
 public:
  BOOL Make(DWORD dwStyle, DWORD dwExStyle) {
    m_template = orntest::DialogTemplate(L"Host", 200, 150);
    m_template.Add({L"ListBox", L"", kListBoxId, dwStyle, 10, 10, 120, 100, dwExStyle});
    if (!CreateIndirect(m_template.Get())) return FALSE;
    ShowWindow(SW_SHOW);
    for (int i = 0; i < 60; ++i) ::SendDlgItemMessageW(m_hWnd, kListBoxId, LB_ADDSTRING, 0, (LPARAM)L"Series");
    return TRUE;
  }
  HWND List() const { return ::GetDlgItem(m_hWnd, kListBoxId); }

 private:
  orntest::DialogTemplate m_template{L"Host", 1, 1};
};

// A plain list box in a host of its own, wrapped and laid out; both go at the end.
struct WrappedListBox {
  CListBoxHost box;
  CTestFrame frame;
  HWND hList = nullptr;  // the wrapped list box (the host's item of its id is the frame now)
  bool Make(DWORD dwStyle, DWORD dwExStyle) {
    if (!box.Make(dwStyle, dwExStyle)) return false;
    hList = box.List();
    if (!frame.SkinWindow(CWnd::FromHandle(hList), nullptr)) return false;
    orntest::PumpMessages();
    return true;
  }
  CRect Client() {
    CRect rc;
    frame.GetClientRect(&rc);
    return rc;
  }
  ~WrappedListBox() {
    frame.DestroyWindow();
    box.DestroyWindow();
  }
};

}  // namespace

TEST_F(SkinScrollWndTest, FrameTakesTheTargetsPlaceIdAndEdge) {
  const CRect rcList = RectIn(list().m_hWnd, host.m_hWnd);
  // The dialog manager gives bordered controls a client edge instead.
  ASSERT_TRUE(list().GetExStyle() & WS_EX_CLIENTEDGE);
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));

  EXPECT_EQ(listtest::kListId, frame.GetDlgCtrlID());
  EXPECT_EQ(listtest::kListId, list().GetDlgCtrlID());  // the target keeps its own id too
  EXPECT_EQ(frame.m_hWnd, ::GetDlgItem(host.m_hWnd, listtest::kListId));
  EXPECT_EQ(rcList, RectIn(frame.m_hWnd, host.m_hWnd));
  EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE | 0x100), frame.GetStyle() & ~(WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
  EXPECT_EQ((DWORD)(WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE), frame.GetExStyle() & ~WS_EX_NOPARENTNOTIFY);
  CString text;
  frame.GetWindowText(text);
  EXPECT_EQ(L"Talvix", std::wstring((LPCWSTR)text));

  // The target sits in the limit window, without its edge, as large as the frame's client.
  HWND hLimit = ::GetParent(list().m_hWnd);
  EXPECT_EQ(frame.m_wndLimit.m_hWnd, hLimit);
  EXPECT_EQ((int)CSkinScrollWnd::kLimitId, ::GetDlgCtrlID(hLimit));
  EXPECT_EQ(frame.m_hWnd, ::GetParent(hLimit));
  EXPECT_FALSE(list().GetExStyle() & WS_EX_CLIENTEDGE);
  CRect rcClient, rcTarget;
  frame.GetClientRect(&rcClient);
  list().GetWindowRect(&rcTarget);
  const int nEdges = 2 * ::GetSystemMetrics(SM_CXEDGE);
  EXPECT_EQ(CSize(rcList.Width() - nEdges, rcList.Height() - nEdges), rcTarget.Size());
  EXPECT_EQ(rcClient.Size(), rcTarget.Size());
  EXPECT_EQ(&frame, (CSkinScrollWnd*)::GetWindowLongPtrW(list().m_hWnd, GWLP_USERDATA));
  EXPECT_EQ(&list(), frame.GetWrappedWindow());
  EXPECT_EQ(W, frame.m_nBarWidth);
}

TEST_F(SkinScrollWndTest, TargetWithBorderGivesItToTheFrame) {
  CListBox box;
  ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, CRect(10, 10, 150, 150),
                         &host, kListBoxId));
  CTestFrame f;
  ASSERT_TRUE(f.SkinWindow(&box, nullptr));
  EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE | WS_BORDER | 0x100), f.GetStyle() & ~(WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
  EXPECT_EQ((DWORD)WS_EX_TOOLWINDOW, f.GetExStyle() & ~WS_EX_NOPARENTNOTIFY);
  EXPECT_FALSE(box.GetStyle() & WS_BORDER);
  CRect rcTarget;
  box.GetWindowRect(&rcTarget);
  const int nBorders = 2 * ::GetSystemMetrics(SM_CXBORDER);
  EXPECT_EQ(CSize(140 - nBorders, 140 - nBorders), rcTarget.Size());
  ASSERT_TRUE(f.UnskinWindow());
  EXPECT_TRUE(box.GetStyle() & WS_BORDER);
  EXPECT_EQ(CRect(10, 10, 150, 150), RectIn(box.m_hWnd, host.m_hWnd));
  f.DestroyWindow();
  box.DestroyWindow();
}

TEST_F(SkinScrollWndTest, SkinBarsTakeThePlaceOfTheTargetsOwn) {
  ASSERT_TRUE(list().GetStyle() & WS_VSCROLL);
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  CRect rcClient;
  frame.GetClientRect(&rcClient);
  ASSERT_TRUE(frame.m_barVert.IsWindowVisible());
  EXPECT_FALSE(frame.m_barHorz.IsWindowVisible());
  EXPECT_EQ(CRect(rcClient.right - W, 0, rcClient.right, rcClient.bottom), RectIn(frame.m_barVert.m_hWnd, frame.m_hWnd));
  // The limit window cuts the target's own bar off; the target keeps the full size.
  EXPECT_EQ(CRect(0, 0, rcClient.right - W, rcClient.bottom), RectIn(frame.m_wndLimit.m_hWnd, frame.m_hWnd));
  EXPECT_EQ(CRect(0, 0, rcClient.right, rcClient.bottom), RectIn(list().m_hWnd, frame.m_wndLimit.m_hWnd));
  EXPECT_EQ(0, frame.m_nCorner);
  Poll();
  EXPECT_TRUE(SameState(ScrollState(list().m_hWnd, SB_VERT), ScrollState(frame.m_barVert.m_hWnd, SB_CTL)));
  EXPECT_TRUE(frame.m_barVert.IsWindowEnabled());
}

TEST_F(SkinScrollWndTest, SkinWndScrollWrapsAndHandsTheFrameOver) {
  CSkinScrollWnd* pFrame = SkinWndScroll(&list(), nullptr);
  ASSERT_NE(nullptr, pFrame);
  EXPECT_EQ(pFrame->m_hWnd, ::GetDlgItem(host.m_hWnd, listtest::kListId));
  EXPECT_EQ(&list(), pFrame->GetWrappedWindow());
  // Not deleted with its window: its maker deletes it.
  pFrame->DestroyWindow();
  EXPECT_EQ(nullptr, list().m_hWnd);  // the wrapped window goes with the frame
  EXPECT_EQ(nullptr, pFrame->m_hWnd);
  delete pFrame;
}

TEST_F(SkinScrollWndTest, ThumbDragScrollsTheListByPixels) {
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  Poll();
  CSkinScrollBar& bar = frame.m_barVert;
  MessageRecorder rec;
  rec.Watch(list().m_hWnd, L"list");
  const CRect rcThumb = BarAccess::Rect(bar, SB_THUMBTRACK);
  const int y = rcThumb.top + 2;
  bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(W / 2, y));
  bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(W / 2, y + 40));
  SCROLLINFO track{sizeof(track), SIF_TRACKPOS};
  bar.GetScrollInfo(&track, SIF_TRACKPOS);
  ASSERT_GT(track.nTrackPos, 0);
  // The list got the thumb position as its own scroll message and scrolled by pixels.
  auto scrolls = rec.Filter({WM_VSCROLL, LVM_SCROLL});
  ASSERT_EQ(2u, scrolls.size());
  EXPECT_EQ(WM_VSCROLL, scrolls[0].message);
  EXPECT_EQ((WPARAM)MAKEWPARAM(SB_THUMBTRACK, track.nTrackPos), scrolls[0].wParam);
  EXPECT_EQ(0, scrolls[0].lParam);
  EXPECT_EQ((UINT)LVM_SCROLL, scrolls[1].message);
  EXPECT_GT(scrolls[1].lParam, 0);
  EXPECT_GT(list().GetTopIndex(), 0);
  // While dragging, the bar shows its own track position; the list's is not read back.
  EXPECT_GT(BarAccess::Rect(bar, SB_THUMBTRACK).top, rcThumb.top);
  EXPECT_EQ(0, ScrollState(bar.m_hWnd, SB_CTL).nPos);

  bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(W / 2, y + 40));
  // After the release the bar shows where the list really is.
  EXPECT_TRUE(SameState(ScrollState(list().m_hWnd, SB_VERT), ScrollState(bar.m_hWnd, SB_CTL)));
  EXPECT_EQ(list().GetTopIndex(), ScrollState(bar.m_hWnd, SB_CTL).nPos);
}

TEST_F(SkinScrollWndTest, ArrowsAndTrackScrollTheTarget) {
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  Poll();
  CSkinScrollBar& bar = frame.m_barVert;
  const CRect rcDown = BarAccess::Rect(bar, SB_LINEDOWN);
  bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(W / 2, rcDown.top + 4));
  bar.SendMessage(WM_TIMER, CSkinScrollBar::kRepeatTimerId);
  bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(W / 2, rcDown.top + 4));
  EXPECT_EQ(2, list().GetTopIndex());
  EXPECT_EQ(2, ScrollState(bar.m_hWnd, SB_CTL).nPos);
  const CRect rcTrack = BarAccess::Rect(bar, SB_PAGEDOWN);
  const int nPage = (int)ScrollState(list().m_hWnd, SB_VERT).nPage;
  bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(W / 2, rcTrack.bottom - 2));
  bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(W / 2, rcTrack.bottom - 2));
  EXPECT_EQ(2 + nPage, list().GetTopIndex());
  EXPECT_EQ(2 + nPage, ScrollState(bar.m_hWnd, SB_CTL).nPos);
}

TEST_F(SkinScrollWndTest, PollFollowsTheTargetsOwnScrollingAndRepaintsOnlyOnChange) {
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  Poll();
  MessageRecorder rec;
  rec.Watch(frame.m_barVert.m_hWnd, L"bar");
  Poll();
  EXPECT_TRUE(rec.Filter({SBM_SETSCROLLINFO}).empty());  // nothing changed: nothing repainted
  // The list scrolls itself (its keyboard, EnsureVisible) without erasing.
  list().SendMessage(LVM_ENSUREVISIBLE, 150, FALSE);
  ASSERT_GT(list().GetTopIndex(), 100);
  Poll();
  EXPECT_EQ(1u, rec.Filter({SBM_SETSCROLLINFO}).size());
  EXPECT_EQ(list().GetTopIndex(), ScrollState(frame.m_barVert.m_hWnd, SB_CTL).nPos);
}

TEST_F(SkinScrollWndTest, PollRunsEvery50Milliseconds) {
  SetTimerSpy timers;
  ASSERT_TRUE(timers.Active());
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  EXPECT_EQ((std::vector<SetTimerSpy::Call>{{frame.m_hWnd, 100, 50}}), timers.Calls());
}

TEST_F(SkinScrollWndTest, PollStopsOnceTheTargetIsGone) {
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  list().DestroyWindow();
  EXPECT_EQ(nullptr, frame.GetWrappedWindow());
  Poll();  // nothing to read from, nothing happens
  EXPECT_FALSE(::KillTimer(frame.m_hWnd, CSkinScrollWnd::kPollTimerId));  // and the poll stopped
}

TEST_F(SkinScrollWndTest, BothBarsShowTheSkinsCorner) {
  list().SetColumnWidth(0, 600);  // wider than the list: a horizontal bar too
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  ASSERT_TRUE(list().GetStyle() & WS_HSCROLL);
  EXPECT_TRUE(frame.m_barHorz.IsWindowVisible());
  EXPECT_EQ(2, frame.m_nCorner);
  CRect rcClient;
  frame.GetClientRect(&rcClient);
  EXPECT_EQ(CRect(0, rcClient.bottom - W, rcClient.right - W, rcClient.bottom), RectIn(frame.m_barHorz.m_hWnd, frame.m_hWnd));
  EXPECT_EQ(CRect(rcClient.right - W, 0, rcClient.right, rcClient.bottom - W), RectIn(frame.m_barVert.m_hWnd, frame.m_hWnd));
  EXPECT_EQ(CRect(0, 0, rcClient.right - W, rcClient.bottom - W), RectIn(frame.m_wndLimit.m_hWnd, frame.m_hWnd));
  BitmapPixels skin(frame.m_hSkin);
  PixelCanvas canvas(rcClient.Width(), rcClient.Height());
  canvas.PrintWindow(frame.m_hWnd);
  int wrong = 0;
  for (int y = 0; y < W; ++y)
    for (int x = 0; x < W; ++x)
      if (canvas.At(rcClient.right - W + x, rcClient.bottom - W + y) != skin.At(8 * W + x, y)) ++wrong;
  EXPECT_EQ(0, wrong);
  // The horizontal bar scrolls the list sideways.
  const CRect rcRight = BarAccess::Rect(frame.m_barHorz, SB_LINEDOWN);
  frame.m_barHorz.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rcRight.left + 4, W / 2));
  frame.m_barHorz.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rcRight.left + 4, W / 2));
  EXPECT_GT(ScrollState(list().m_hWnd, SB_HORZ).nPos, 0);
  EXPECT_EQ(ScrollState(list().m_hWnd, SB_HORZ).nPos, ScrollState(frame.m_barHorz.m_hWnd, SB_CTL).nPos);
}

TEST_F(SkinScrollWndTest, FrameResizeResizesTheTarget) {
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  frame.SetWindowPos(nullptr, 0, 0, 300, 120, SWP_NOMOVE | SWP_NOZORDER);
  Settle();
  CRect rcClient;
  frame.GetClientRect(&rcClient);
  EXPECT_EQ(rcClient, RectIn(list().m_hWnd, frame.m_wndLimit.m_hWnd));
  EXPECT_EQ(CRect(rcClient.right - W, 0, rcClient.right, rcClient.bottom), RectIn(frame.m_barVert.m_hWnd, frame.m_hWnd));
}

TEST_F(SkinScrollWndTest, WrappingIsRefusedWhereItCannotWork) {
  EXPECT_FALSE(frame.SkinWindow(nullptr, nullptr));
  EXPECT_EQ(nullptr, SkinWndScroll(nullptr, nullptr));
  EXPECT_FALSE(frame.SkinWindow(&host, nullptr));  // a top-level window has no parent to sit in
  EXPECT_EQ(nullptr, frame.m_hWnd);
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  // A wrapped window is not wrapped a second time.
  CTestFrame second;
  EXPECT_FALSE(second.SkinWindow(&list(), nullptr));
  EXPECT_EQ(nullptr, second.m_hWnd);
  EXPECT_EQ(nullptr, SkinWndScroll(&list(), nullptr));
  EXPECT_EQ(&frame, (CSkinScrollWnd*)::GetWindowLongPtrW(list().m_hWnd, GWLP_USERDATA));
  // One frame per object.
  CListBoxHost other;
  ASSERT_TRUE(other.Make(WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0));
  EXPECT_FALSE(frame.SkinWindow(CWnd::FromHandle(other.List()), nullptr));
  EXPECT_EQ(other.m_hWnd, ::GetParent(other.List()));
  other.DestroyWindow();
}

TEST_F(SkinScrollWndTest, InvisibleTargetMakesInvisibleFrame) {
  list().ShowWindow(SW_HIDE);
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  EXPECT_FALSE(frame.GetStyle() & WS_VISIBLE);
  EXPECT_TRUE(frame.m_wndLimit.GetStyle() & WS_VISIBLE);
}

TEST_F(SkinScrollWndTest, UnskinWindowGivesTheTargetBack) {
  const CRect rcList = RectIn(list().m_hWnd, host.m_hWnd);
  const LONG_PTR procBefore = ::GetWindowLongPtrW(list().m_hWnd, GWLP_WNDPROC);
  ::SetWindowLongPtrW(list().m_hWnd, GWLP_USERDATA, 1234);
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  ASSERT_TRUE(frame.UnskinWindow());
  EXPECT_EQ(host.m_hWnd, ::GetParent(list().m_hWnd));
  EXPECT_EQ(rcList, RectIn(list().m_hWnd, host.m_hWnd));
  EXPECT_TRUE(list().GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_EQ(procBefore, ::GetWindowLongPtrW(list().m_hWnd, GWLP_WNDPROC));
  EXPECT_EQ(1234, ::GetWindowLongPtrW(list().m_hWnd, GWLP_USERDATA));
  EXPECT_FALSE(frame.m_barVert.IsWindowVisible());
  EXPECT_EQ(nullptr, frame.GetWrappedWindow());
  EXPECT_FALSE(frame.UnskinWindow());
  // Destroying the empty frame leaves the list alone, and the list works as before.
  frame.DestroyWindow();
  EXPECT_TRUE(::IsWindow(list().m_hWnd));
  list().SendMessage(LVM_ENSUREVISIBLE, 100, FALSE);
  EXPECT_GT(list().GetTopIndex(), 0);
}

namespace {
WNDPROC g_pfnBelow = nullptr;
LRESULT CALLBACK OnTopProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::CallWindowProcW(g_pfnBelow, h, m, w, l); }
}  // namespace

TEST_F(SkinScrollWndTest, TargetSubclassedAgainStaysWrapped) {
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  // Someone subclasses the target after the frame did: taking the frame's procedure out
  // from under theirs is impossible, so the target stays where it is.
  g_pfnBelow = (WNDPROC)::SetWindowLongPtrW(list().m_hWnd, GWLP_WNDPROC, (LONG_PTR)&OnTopProc);
  EXPECT_FALSE(frame.UnskinWindow());
  EXPECT_EQ(&list(), frame.GetWrappedWindow());
  EXPECT_EQ(&frame, (CSkinScrollWnd*)::GetWindowLongPtrW(list().m_hWnd, GWLP_USERDATA));
  list().SendMessage(LVM_ENSUREVISIBLE, 120, FALSE);  // and it still works
  Poll();
  EXPECT_EQ(list().GetTopIndex(), ScrollState(frame.m_barVert.m_hWnd, SB_CTL).nPos);
  ::SetWindowLongPtrW(list().m_hWnd, GWLP_WNDPROC, (LONG_PTR)g_pfnBelow);
  EXPECT_TRUE(frame.UnskinWindow());
}

TEST_F(SkinScrollWndTest, TargetWithClientEdgeGivesItToTheFrame) {
  CListBoxHost box;
  ASSERT_TRUE(box.Make(WS_VSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE));
  HWND hList = box.List();
  const CRect rcBox = RectIn(hList, box.m_hWnd);
  CTestFrame f;
  ASSERT_TRUE(f.SkinWindow(CWnd::FromHandle(hList), nullptr));
  EXPECT_EQ((DWORD)(WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE), f.GetExStyle() & ~WS_EX_NOPARENTNOTIFY);
  EXPECT_FALSE(::GetWindowLongPtrW(hList, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  CRect rcTarget;
  ::GetWindowRect(hList, &rcTarget);
  const int nEdges = 2 * ::GetSystemMetrics(SM_CXEDGE);
  EXPECT_EQ(CSize(rcBox.Width() - nEdges, rcBox.Height() - nEdges), rcTarget.Size());
  f.DestroyWindow();
  box.DestroyWindow();
}

TEST_F(SkinScrollWndTest, TargetWithoutBorderOrEdgeStillGetsItsBars) {
  WrappedListBox w;
  ASSERT_TRUE(w.Make(WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0));
  CTestFrame& f = w.frame;
  EXPECT_TRUE(f.m_barVert.IsWindowVisible());
  const CRect rcClient = w.Client();
  EXPECT_EQ(CRect(rcClient.right - W, 0, rcClient.right, rcClient.bottom), RectIn(f.m_barVert.m_hWnd, f.m_hWnd));
  EXPECT_EQ(CRect(0, 0, rcClient.right - W, rcClient.bottom), RectIn(f.m_wndLimit.m_hWnd, f.m_hWnd));
}

TEST_F(SkinScrollWndTest, LeftScrollBarIsPlacedOnTheLeft) {
  WrappedListBox w;
  ASSERT_TRUE(w.Make(WS_VSCROLL | LBS_NOINTEGRALHEIGHT | WS_BORDER, WS_EX_LEFTSCROLLBAR));
  HWND hList = w.hList;
  CTestFrame& f = w.frame;
  CRect rcClient = w.Client();
  EXPECT_EQ(CRect(0, 0, W, rcClient.bottom), RectIn(f.m_barVert.m_hWnd, f.m_hWnd));
  EXPECT_EQ(CRect(W, 0, rcClient.right, rcClient.bottom), RectIn(f.m_wndLimit.m_hWnd, f.m_hWnd));
  EXPECT_EQ(CRect(-W, 0, rcClient.right - W, rcClient.bottom), RectIn(hList, f.m_wndLimit.m_hWnd));
  // Laid out again after a resize of the frame, still on the left.
  f.SetWindowPos(nullptr, 0, 0, 150, 90, SWP_NOMOVE | SWP_NOZORDER);
  orntest::PumpMessages();
  rcClient = w.Client();
  EXPECT_EQ(CRect(0, 0, W, rcClient.bottom), RectIn(f.m_barVert.m_hWnd, f.m_hWnd));
}

TEST_F(SkinScrollWndTest, SkinBarFollowsTheTargetShowingAndHidingItsOwn) {
  struct Case {
    const char* name;
    DWORD dwExStyle;
  };
  const Case cases[] = {{"bar on the right", 0}, {"bar on the left", WS_EX_LEFTSCROLLBAR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool bLeft = c.dwExStyle != 0;
    WrappedListBox w;
    ASSERT_TRUE(w.Make(WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | WS_BORDER, c.dwExStyle));
    HWND hList = w.hList;
    CTestFrame& f = w.frame;
    const CRect rc = w.Client();
    const CRect rcNarrow = bLeft ? CRect(W, 0, rc.right, rc.bottom) : CRect(0, 0, rc.right - W, rc.bottom);
    const CRect rcBar = bLeft ? CRect(0, 0, W, rc.bottom) : CRect(rc.right - W, 0, rc.right, rc.bottom);
    ASSERT_TRUE(f.m_barVert.IsWindowVisible());
    // The content shrinks: the list box drops its bar, the limit window widens to the frame.
    ::SendMessageW(hList, LB_RESETCONTENT, 0, 0);
    orntest::PumpMessages();
    ASSERT_FALSE(::GetWindowLongPtrW(hList, GWL_STYLE) & WS_VSCROLL);
    EXPECT_FALSE(f.m_barVert.IsWindowVisible());
    EXPECT_EQ(rc, RectIn(f.m_wndLimit.m_hWnd, f.m_hWnd));
    EXPECT_EQ(rc, RectIn(hList, f.m_wndLimit.m_hWnd));
    // It grows again: the bar comes back and the limit window narrows.
    for (int i = 0; i < 60; ++i) ::SendMessageW(hList, LB_ADDSTRING, 0, (LPARAM)L"Series");
    orntest::PumpMessages();
    ASSERT_TRUE(::GetWindowLongPtrW(hList, GWL_STYLE) & WS_VSCROLL);
    EXPECT_TRUE(f.m_barVert.IsWindowVisible());
    EXPECT_EQ(rcBar, RectIn(f.m_barVert.m_hWnd, f.m_hWnd));
    EXPECT_EQ(rcNarrow, RectIn(f.m_wndLimit.m_hWnd, f.m_hWnd));
    EXPECT_EQ(CPoint(bLeft ? -W : 0, 0), RectIn(hList, f.m_wndLimit.m_hWnd).TopLeft());
    // A horizontal bar appears while a left bar has the target shifted: both skin bars still
    // land beside the limit window, not a bar's width off.
    ::SendMessageW(hList, LB_SETHORIZONTALEXTENT, 1000, 0);
    orntest::PumpMessages();
    ASSERT_TRUE(::GetWindowLongPtrW(hList, GWL_STYLE) & WS_HSCROLL);
    EXPECT_TRUE(f.m_barHorz.IsWindowVisible());
    EXPECT_EQ(bLeft ? 1 : 2, f.m_nCorner);
    EXPECT_EQ(CRect(rcBar.left, 0, rcBar.right, rc.bottom - W), RectIn(f.m_barVert.m_hWnd, f.m_hWnd));
    EXPECT_EQ(CRect(rcNarrow.left, rc.bottom - W, rcNarrow.right, rc.bottom), RectIn(f.m_barHorz.m_hWnd, f.m_hWnd));
    EXPECT_EQ(CRect(rcNarrow.left, 0, rcNarrow.right, rc.bottom - W), RectIn(f.m_wndLimit.m_hWnd, f.m_hWnd));
  }
}

TEST_F(SkinScrollWndTest, SkinBitmapsAreDeletedOnce) {
  DeleteObjectSpy spy;
  ASSERT_TRUE(spy.Active());
  CListBox box1, box2;
  const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL;
  ASSERT_TRUE(box1.Create(dwStyle, CRect(10, 10, 100, 100), &host, kListBoxId));
  ASSERT_TRUE(box2.Create(dwStyle, CRect(110, 10, 200, 100), &host, kListBoxId + 1));
  HBITMAP hDefault = nullptr;
  {
    CTestFrame f;
    ASSERT_TRUE(f.SkinWindow(&box1, nullptr));
    hDefault = f.m_hSkin;
    ASSERT_EQ((HBITMAP)f.m_bmpDefaultSkin.GetSafeHandle(), hDefault);
  }
  // The default skin goes with its member; the frame's own code leaves it alone.
  EXPECT_EQ(0, spy.Count(hDefault));
  EXPECT_EQ(0, (int)::GetObjectType(hDefault));

  CBitmap skin;
  skin.LoadBitmap(IDB_SCROLL_SKIN);
  HBITMAP hGiven = (HBITMAP)skin.Detach();
  {
    CTestFrame f;
    ASSERT_TRUE(f.SkinWindow(&box2, hGiven));
    EXPECT_EQ(hGiven, f.m_hSkin);
  }
  EXPECT_EQ(1, spy.Count(hGiven));  // a given skin belongs to the frame
  EXPECT_EQ(0, (int)::GetObjectType(hGiven));
}

TEST_F(SkinScrollWndTest, WrappingAndUnwrappingLeakNoGdiObject) {
  if (!orntest::CanCountGdiObjects()) GTEST_SKIP() << "GDI objects cannot be counted here";
  {
    CTestFrame warm;
    warm.SkinWindow(&list(), nullptr);
    Settle();
    warm.UnskinWindow();
  }
  AfxUnlockTempMaps();
  orntest::GdiLeakCheck check;
  for (int i = 0; i < 20; ++i) {
    CTestFrame f;
    ASSERT_TRUE(f.SkinWindow(&list(), nullptr));
    Settle();
    f.Invalidate();
    f.UpdateWindow();
    ASSERT_TRUE(f.UnskinWindow());
  }
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
}

// Needs notifications of a control that left its parent to reach the control's object.
TEST_F(SkinScrollWndTest, WrappedListStillSortsOnHeaderClick) {
  ASSERT_TRUE(frame.SkinWindow(&list(), nullptr));
  Settle();
  HWND hHeader = (HWND)list().SendMessage(LVM_GETHEADER);
  listtest::ClickHeader(hHeader, 0);
  listtest::ClickHeader(hHeader, 0);  // descending
  EXPECT_EQ(L"Study 199", std::wstring((LPCWSTR)list().CListCtrl::GetItemText(0, 0)));
  std::vector<tagSORT_HISTORY> history;
  list().GetSortHistory(history);
  EXPECT_EQ(2u, history.size());
}

TEST(SkinExports, SkinWndScrollByItsPlainNameAndNoInternals) {
  HMODULE hOrn = ::GetModuleHandleW(L"OrnUtl.dll");
  ASSERT_NE(nullptr, hOrn);
  EXPECT_EQ((FARPROC)&SkinWndScroll, ::GetProcAddress(hOrn, "SkinWndScroll"));
  // The combo box's list is the library's own business.
  EXPECT_EQ(nullptr, ::GetProcAddress(hOrn, "_ZN13CColorListBoxC1Ev"));
  EXPECT_EQ(nullptr, ::GetProcAddress(hOrn, "_ZN13CColorListBox14SkinScrollBarsEv"));
}
