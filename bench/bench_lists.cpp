// Cost of the sortable list against the platform's plain list view, side by side:
//   append    100 000 rows of 8 columns: AddItem against LVM_INSERTITEM + 7 LVM_SETITEMTEXT
//   sort      one header-click sort on a numeric column against LVM_SORTITEMS with a
//             trivial comparison of integers kept by the caller
//   memory    heap bytes per row of each list (the library's include the list view's own)
//   repaint   a full repaint of a 40-row owner-drawn CKPTListCtrl into a memory DC
// Redraw is off while rows are added, as a host fills a list. Run: bench_lists.exe [rows] [rounds]
#include <OrnUtl.h>
#include "module/CScopedSelect.h"
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

const int kColumns = 8;

double Time(const std::function<void()>& work) {
  LARGE_INTEGER f, a, b;
  ::QueryPerformanceFrequency(&f);
  ::QueryPerformanceCounter(&a);
  work();
  ::QueryPerformanceCounter(&b);
  return double(b.QuadPart - a.QuadPart) / double(f.QuadPart);
}

// Bytes in use in every heap of the process (blocks and their overhead). Exact, unlike the
// process's committed memory, which grows in steps.
double HeapBytesInUse() {
  HANDLE heaps[64];
  DWORD n = ::GetProcessHeaps(64, heaps);
  double total = 0;
  for (DWORD i = 0; i < n && i < 64; ++i) {
    if (!::HeapLock(heaps[i])) continue;
    PROCESS_HEAP_ENTRY e{};
    while (::HeapWalk(heaps[i], &e))
      if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += double(e.cbData) + double(e.cbOverhead);
    ::HeapUnlock(heaps[i]);
  }
  return total;
}

// The study rows both lists get: patient, id, date, modality, images, series, size, site.
struct Rows {
  std::vector<std::wstring> cells;  // rows x kColumns
  std::vector<int> key;             // the numeric column's value per row
  explicit Rows(int n) : cells((size_t)n * kColumns), key((size_t)n) {
    std::mt19937 rng(12345);
    static const wchar_t* mods[] = {L"CT", L"MR", L"US", L"CR", L"PT"};
    wchar_t buf[64];
    for (int i = 0; i < n; ++i) {
      key[(size_t)i] = (int)(rng() % 5000);
      std::wstring* r = &cells[(size_t)i * kColumns];
      swprintf(buf, 64, L"Patient %05u^Name", (unsigned)(rng() % 90000));
      r[0] = buf;
      swprintf(buf, 64, L"ID%07d", i);
      r[1] = buf;
      swprintf(buf, 64, L"%02u/%02u/%04u", 1 + rng() % 28, 1 + rng() % 12, 1990 + rng() % 35);
      r[2] = buf;
      r[3] = mods[rng() % 5];
      swprintf(buf, 64, L"%d", key[(size_t)i]);
      r[4] = buf;
      swprintf(buf, 64, L"%u", rng() % 20);
      r[5] = buf;
      swprintf(buf, 64, L"%u MB", rng() % 2000);
      r[6] = buf;
      r[7] = L"Radiology";
    }
  }
  const wchar_t* at(int row, int col) const { return cells[(size_t)row * kColumns + (size_t)col].c_str(); }
};

const std::vector<int>* g_keys = nullptr;
int CALLBACK TrivialCompare(LPARAM a, LPARAM b, LPARAM) {
  int x = (*g_keys)[(size_t)a], y = (*g_keys)[(size_t)b];
  return x < y ? -1 : (x > y ? 1 : 0);
}

// A framework parent window, so that reflected notifications and owner drawing reach the
// library's lists as they do in a host dialog.
class CBenchParent : public CWnd {};

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  CBenchParent parent;
  if (!parent.CreateEx(0, nullptr, L"bench", WS_POPUP, 0, 0, 900, 1000, nullptr, nullptr)) {
    std::printf("cannot create the parent\n");
    return 1;
  }
  const Rows rows(n);
  g_keys = &rows.key;
  std::printf("rows: %d, columns: %d\n", n, kColumns);

  // Each round builds both lists afresh; the machine is shared, so the best round counts.
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  double tPlainAdd = 1e9, tPlainSort = 1e9, tAdd = 1e9, tSort = 1e9, memPlain = 0, memLib = 0;
  for (int round = 0; round < rounds; ++round) {
    // --- plain list view ---
    double mem0 = HeapBytesInUse();
    HWND hPlain = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 800, 600, parent.m_hWnd,
                                    (HMENU)1, nullptr, nullptr);
    for (int c = 0; c < kColumns; ++c) {
      LVCOLUMNW col{};
      col.mask = LVCF_TEXT | LVCF_WIDTH;
      col.pszText = const_cast<LPWSTR>(L"Column");
      col.cx = 80;
      ::SendMessageW(hPlain, LVM_INSERTCOLUMNW, c, (LPARAM)&col);
    }
    ::SendMessageW(hPlain, WM_SETREDRAW, FALSE, 0);
    tPlainAdd = std::min(tPlainAdd, Time([&] {
      for (int i = 0; i < n; ++i) {
        LVITEMW it{};
        it.mask = LVIF_TEXT | LVIF_PARAM;
        it.iItem = i;
        it.pszText = const_cast<LPWSTR>(rows.at(i, 0));
        it.lParam = i;
        int row = (int)::SendMessageW(hPlain, LVM_INSERTITEMW, 0, (LPARAM)&it);
        for (int c = 1; c < kColumns; ++c) {
          LVITEMW sub{};
          sub.iSubItem = c;
          sub.pszText = const_cast<LPWSTR>(rows.at(i, c));
          ::SendMessageW(hPlain, LVM_SETITEMTEXTW, row, (LPARAM)&sub);
        }
      }
    }));
    memPlain = (HeapBytesInUse() - mem0) / n;
    tPlainSort = std::min(tPlainSort, Time([&] { ::SendMessageW(hPlain, LVM_SORTITEMS, 0, (LPARAM)&TrivialCompare); }));
    ::DestroyWindow(hPlain);

    // --- sortable list ---
    CSortListCtrl list;
    list.Create(WS_CHILD, CRect(0, 0, 800, 600), &parent, 2);
    list.SetHeadings(CString(L"Patient,80;ID,80;Date,80;Modality,80;Images,80;Series,80;Size,80;Site,80"));
    list.SetRedraw(FALSE);
    double mem2 = HeapBytesInUse();
    tAdd = std::min(tAdd, Time([&] {
      for (int i = 0; i < n; ++i)
        list.AddItem(rows.at(i, 0), rows.at(i, 1), rows.at(i, 2), rows.at(i, 3), rows.at(i, 4), rows.at(i, 5),
                     rows.at(i, 6), rows.at(i, 7));
    }));
    memLib = (HeapBytesInUse() - mem2) / n;
    NMLISTVIEW click{};
    click.hdr.hwndFrom = list.m_hWnd;
    click.hdr.idFrom = 2;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = 4;  // the image count: whole numbers
    tSort = std::min(tSort, Time([&] { parent.SendMessage(WM_NOTIFY, 2, (LPARAM)&click); }));
    list.DestroyWindow();
  }

  std::printf("best of %d rounds\n", rounds);
  std::printf("%-34s %10s %10s %8s\n", "", "plain", "library", "ratio");
  std::printf("%-34s %9.3fs %9.3fs %7.2fx\n", "append rows", tPlainAdd, tAdd, tAdd / tPlainAdd);
  std::printf("%-34s %9.3fs %9.3fs %7.2fx\n", "sort (numeric column, one click)", tPlainSort, tSort,
              tSort / tPlainSort);
  std::printf("%-34s %9.0fB %9.0fB\n", "heap bytes per row", memPlain, memLib);

  // --- owner-drawn repaint of 40 rows ---
  CKPTListCtrl kpt;
  kpt.Create(WS_CHILD, CRect(0, 0, 800, 10), &parent, 3);
  CStringArray titles;
  for (const wchar_t* t : {L"Patient", L"ID", L"Date", L"Modality", L"Images"}) titles.Add(CString(t));
  kpt.SetFullHeader(titles);
  kpt.SetHeadings(CString(L"Patient,200;ID,120;Date,120;Modality,80;Images,80"));
  for (int i = 0; i < 60; ++i) kpt.AddItem(rows.at(i, 0), rows.at(i, 1), rows.at(i, 2), rows.at(i, 3), rows.at(i, 4));
  kpt.InitFont();
  CRect rcRow;
  kpt.GetItemRect(0, &rcRow, LVIR_BOUNDS);
  HWND hHeader = (HWND)kpt.SendMessage(LVM_GETHEADER);
  CRect rcHeader;
  ::GetClientRect(hHeader, &rcHeader);
  const int height = rcHeader.Height() + 40 * rcRow.Height() + 4;
  kpt.SetWindowPos(nullptr, 0, 0, 800, height, SWP_NOZORDER | SWP_NOMOVE);
  HDC screen = ::GetDC(nullptr);
  HDC mem = ::CreateCompatibleDC(screen);
  HBITMAP bmp = ::CreateCompatibleBitmap(screen, 800, height);
  ::ReleaseDC(nullptr, screen);
  {
    CScopedSelect sel(mem, bmp);
    const int reps = 200;
    kpt.SendMessage(WM_PRINTCLIENT, (WPARAM)mem, PRF_CLIENT | PRF_ERASEBKGND);
    double tPaint = Time([&] {
      for (int i = 0; i < reps; ++i) kpt.SendMessage(WM_PRINTCLIENT, (WPARAM)mem, PRF_CLIENT | PRF_ERASEBKGND);
      ::GdiFlush();
    });
    std::printf("%-34s %9.3fms (%d rows of %d px shown)\n", "repaint, 40-row owner-drawn view", tPaint / reps * 1000.0,
                kpt.GetCountPerPage(), rcRow.Height());
  }
  ::DeleteObject(bmp);
  ::DeleteDC(mem);

  kpt.DestroyWindow();
  parent.DestroyWindow();
  return 0;
}
