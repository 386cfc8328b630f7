// Cost of the skinned scroll bars against the plain ones, side by side, around a sortable
// list of 100 000 rows:
//   idle    CPU time per second of wall time while nothing happens: the list alone, against
//           the list in its skin frame (which polls the list every 50 ms); and how often the
//           skin bars were given new scroll information or repainted meanwhile
//   drag    a thumb drag across the whole range in 100 steps, the list repainting after each:
//           through the skin bar and its frame, against the same thumb positions sent to the
//           plain list as its own scroll messages
//   paint   one vertical skin bar against a plain scroll bar of the same size
//   leaks   GDI objects left over after 10 000 paints of a skin bar and of an owner-drawn
//           menu item
// Run: bench_skin.exe [rows] [idle seconds, 10 by default]
#include <OrnUtl.h>
#include "BenchClock.h"
#include "GdiCount.h"
#include "module/CScopedSelect.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const int kListWidth = 420, kListHeight = 500;
const int kBarLength = 400;
const int kDragSteps = 100;
const int kRounds = 3;
const int kPaints = 2000;
const int kLeakPaints = 10000;

class CBenchParent : public CWnd {};

// Process CPU time (user and kernel) in seconds.
double CpuSeconds() {
  FILETIME created, exited, kernel, user;
  ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto seconds = [](const FILETIME& f) {
    return double(((ULONGLONG)f.dwHighDateTime << 32) | f.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

// Runs the message loop for a while of wall time, sleeping whenever the queue is empty;
// the CPU time used per second of wall time, in percent of one core.
double IdlePercent(double seconds) {
  const double t0 = Now(), c0 = CpuSeconds();
  for (;;) {
    const double left = seconds - (Now() - t0);
    if (left <= 0) break;
    ::MsgWaitForMultipleObjectsEx(0, nullptr, (DWORD)(left * 1000) + 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
  return std::max(0.0, 100.0 * (CpuSeconds() - c0) / (Now() - t0));
}

void Pump() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

double Time(const std::function<void()>& work) {
  const double t0 = Now();
  work();
  return Now() - t0;
}

// Counts the messages of some kinds a window receives, through a subclass on top.
class MessageCounter {
 public:
  MessageCounter(HWND hWnd, std::vector<UINT> messages) : m_hWnd(hWnd), m_messages(std::move(messages)) {
    ::SetWindowSubclass(hWnd, &Proc, 1, (DWORD_PTR)this);
  }
  ~MessageCounter() { ::RemoveWindowSubclass(m_hWnd, &Proc, 1); }
  int count = 0;
  std::vector<WPARAM> wParams;  // of the counted messages

 private:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR self) {
    auto* p = (MessageCounter*)self;
    if (std::find(p->m_messages.begin(), p->m_messages.end(), m) != p->m_messages.end()) {
      ++p->count;
      p->wParams.push_back(w);
    }
    return ::DefSubclassProc(h, m, w, l);
  }
  HWND m_hWnd;
  std::vector<UINT> m_messages;
};

void Fill(CSortListCtrl& list, int rows) {
  list.SetHeadings(CString(L"Series,140;Images,70;Station,120"));
  list.SetRedraw(FALSE);
  wchar_t series[32], images[16];
  for (int i = 0; i < rows; ++i) {
    swprintf(series, 32, L"Series %06d", i);
    swprintf(images, 16, L"%d", (i * 37) % 997);
    list.AddItem(series, images, L"CT-01");
  }
  list.SetRedraw(TRUE);
}

void ScrollToTop(CWnd& list) {
  list.SendMessage(LVM_ENSUREVISIBLE, 0, FALSE);
  list.UpdateWindow();
}

}  // namespace

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
  // The process times advance in steps of 10 ms: over 10 s that is 0.1 % of a core.
  const double idleSeconds = argc > 2 ? std::atof(argv[2]) : 10.0;
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&icc);
  CBenchParent parent;
  if (!parent.CreateEx(0, nullptr, L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 2 * kListWidth + 120, kListHeight + 20,
                       nullptr, nullptr)) {
    std::printf("cannot create the parent\n");
    return 1;
  }
  std::printf("rows: %d\n", rows);

  CSortListCtrl plain, skinned;
  const DWORD dwListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT;
  plain.Create(dwListStyle, CRect(0, 0, kListWidth, kListHeight), &parent, 1);
  skinned.Create(dwListStyle, CRect(kListWidth + 20, 0, 2 * kListWidth + 20, kListHeight), &parent, 2);
  Fill(plain, rows);
  Fill(skinned, rows);

  // --- idle: the plain list alone, then the skinned list alone ---------------------------
  skinned.ShowWindow(SW_HIDE);
  Pump();
  const double idlePlain = IdlePercent(idleSeconds);
  plain.ShowWindow(SW_HIDE);
  skinned.ShowWindow(SW_SHOW);
  CSkinScrollWnd* pFrame = SkinWndScroll(&skinned, nullptr);
  if (!pFrame) {
    std::printf("cannot wrap the list\n");
    return 1;
  }
  Pump();
  auto* pBar = (CSkinScrollBar*)CWnd::FromHandlePermanent(::GetDlgItem(pFrame->m_hWnd, CSkinScrollWnd::kVertBarId));
  double idleSkinned = 0;
  int barUpdates = 0, barPaints = 0, polls = 0;
  {
    MessageCounter updates(pBar->m_hWnd, {SBM_SETSCROLLINFO});
    MessageCounter paints(pBar->m_hWnd, {WM_PAINT});
    MessageCounter ticks(pFrame->m_hWnd, {WM_TIMER});
    idleSkinned = IdlePercent(idleSeconds);
    barUpdates = updates.count;
    barPaints = paints.count;
    polls = ticks.count;
  }
  std::printf("idle      plain list %6.2f %% of a core   skinned %6.2f %%   (%.0f s each; %d polls, skin bar: %d updates, %d paints;"
              " aim: under 1 %%, no updates or paints)\n",
              idlePlain, idleSkinned, idleSeconds, polls, barUpdates, barPaints);

  // --- drag: the skin thumb across the track against the same positions sent directly ---
  SCROLLINFO si{sizeof(si), SIF_ALL};
  pBar->GetScrollInfo(&si, SIF_ALL);
  CRect rcBar;
  pBar->GetClientRect(&rcBar);
  const int W = rcBar.Width();
  const int nTrack = rcBar.Height() - 2 * W;
  double tSkin = 1e9, tPlain = 1e9;
  std::vector<WPARAM> positions;
  for (int round = 0; round < kRounds; ++round) {
    ScrollToTop(skinned);
    pFrame->SendMessage(WM_TIMER, CSkinScrollWnd::kPollTimerId);  // the bar shows the top
    MessageCounter forwarded(skinned.m_hWnd, {WM_VSCROLL});
    const int y0 = W + 2;  // on the thumb at the top
    tSkin = std::min(tSkin, Time([&] {
      pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(W / 2, y0));
      for (int i = 1; i <= kDragSteps; ++i) {
        pBar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(W / 2, y0 + nTrack * i / kDragSteps));
        skinned.UpdateWindow();
      }
      pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(W / 2, y0 + nTrack));
      skinned.UpdateWindow();
    }));
    positions = forwarded.wParams;
  }
  skinned.ShowWindow(SW_HIDE);
  pFrame->ShowWindow(SW_HIDE);
  plain.ShowWindow(SW_SHOW);
  Pump();
  for (int round = 0; round < kRounds; ++round) {
    ScrollToTop(plain);
    tPlain = std::min(tPlain, Time([&] {
      for (WPARAM w : positions) {
        plain.SendMessage(WM_VSCROLL, w, 0);
        plain.UpdateWindow();
      }
    }));
  }
  std::printf("drag      plain list %8.1f ms   skinned %8.1f ms   ratio %.2f   (%zu scroll messages, range 0..%d; aim: at most 1.5)\n",
              tPlain * 1e3, tSkin * 1e3, tSkin / tPlain, positions.size(), si.nMax);

  // --- paint: a skin bar against a plain scroll bar of the same size ----------------------
  CSkinScrollBar bar;
  CScrollBar platformBar;
  bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(2 * kListWidth + 40, 0, 2 * kListWidth + 41, kBarLength), &parent, 3);
  bar.SetBitmap(nullptr);
  CRect rcSkinBar;
  bar.GetClientRect(&rcSkinBar);
  platformBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT,
                     CRect(2 * kListWidth + 70, 0, 2 * kListWidth + 70 + rcSkinBar.Width(), kBarLength), &parent, 4);
  SCROLLINFO barInfo{sizeof(barInfo), SIF_ALL, 0, 999, 50, 300};
  bar.SetScrollInfo(&barInfo, FALSE);
  platformBar.SetScrollInfo(&barInfo, FALSE);
  Pump();
  double tBar = 1e9, tPlatformBar = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    tBar = std::min(tBar, Time([&] {
      for (int i = 0; i < kPaints; ++i) bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }));
    tPlatformBar = std::min(tPlatformBar, Time([&] {
      for (int i = 0; i < kPaints; ++i) platformBar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }));
  }
  std::printf("paint     plain bar %8.1f us   skin bar %8.1f us   ratio %.2f   (%d x %d pixels; aim: at most 3)\n",
              tPlatformBar / kPaints * 1e6, tBar / kPaints * 1e6, tBar / tPlatformBar, rcSkinBar.Width(),
              rcSkinBar.Height());

  // --- leaks: paints of the bar and of an owner-drawn menu item ----------------------------
  if (orntest::CanCountGdiObjects()) {
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    CBitmap surface;
    {
      CClientDC screen(nullptr);
      surface.CreateCompatibleBitmap(&screen, 200, kBarLength);
    }
    CScopedSelect select(mem.GetSafeHdc(), surface.GetSafeHandle());
    CMenuEx menu;
    menu.CreatePopupMenu();
    menu.AppendMenuEx(MF_STRING | MF_CHECKED, 100, L"&Show overlay\tO");
    MENUITEMINFOW mii{sizeof(mii), MIIM_DATA};
    ::GetMenuItemInfoW(menu.m_hMenu, 0, TRUE, &mii);
    DRAWITEMSTRUCT dis{ODT_MENU, 0, 100, ODA_DRAWENTIRE, ODS_SELECTED, (HWND)menu.m_hMenu, mem.GetSafeHdc(),
                       CRect(0, 0, 200, 19), mii.dwItemData};
    bar.SendMessage(WM_PRINTCLIENT, (WPARAM)mem.GetSafeHdc(), PRF_CLIENT);  // the first paint makes shared objects
    menu.DrawItem(&dis);
    AfxUnlockTempMaps();
    const int before = orntest::CountGdiObjects();
    for (int i = 0; i < kLeakPaints; ++i) bar.SendMessage(WM_PRINTCLIENT, (WPARAM)mem.GetSafeHdc(), PRF_CLIENT);
    AfxUnlockTempMaps();
    const int afterBar = orntest::CountGdiObjects();
    for (int i = 0; i < kLeakPaints; ++i) {
      dis.itemState = (i % 2) ? ODS_SELECTED : ODS_CHECKED;
      menu.DrawItem(&dis);
    }
    AfxUnlockTempMaps();
    const int afterMenu = orntest::CountGdiObjects();
    std::printf("leaks     GDI objects after %d skin bar paints: %+d   after %d menu item paints: %+d   (aim: 0)\n", kLeakPaints,
                afterBar - before, kLeakPaints, afterMenu - afterBar);
  } else {
    std::printf("leaks     GDI objects cannot be counted here\n");
  }

  bar.DestroyWindow();
  platformBar.DestroyWindow();
  pFrame->DestroyWindow();
  delete pFrame;
  plain.DestroyWindow();
  parent.DestroyWindow();
  return 0;
}
