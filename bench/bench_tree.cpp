// Cost of the directory tree against the plain parts it is made of, side by side:
//   expand    opening a folder of 10 000 subfolders (every third holding one folder), and
//             one of 10 000 files, until the first page is painted: CDirTreeCtrl against a
//             plain FindFirstFile/FindNextFile walk of the same folder plus inserting as
//             many plain items (text only) into a plain tree view, painted the same way
//   collapse  closing that level again (the tree gives back its 10 000 items)
//   select    SetSelPath to a folder 30 levels deep, from a fresh tree and again, against
//             walking each folder on the way into a plain tree view and expanding it
//   reasons   what the two per-entry costs that the tree avoids would have cost: reading
//             each subfolder for its expand button, and asking the shell for icons by path
// Icons come from the system image list by index (SHGFI_SYSICONINDEX, no icon handle is
// made): every plain folder shares the answer for the first one, asked by path; files get
// one answer per extension, asked by attributes (SHGFI_USEFILEATTRIBUTES: no disk access);
// drive roots, read-only or system folders and types whose icon comes from the file itself
// are asked by path. Expand buttons are decided only for the items the tree asks about.
// Each figure is the best of several rounds; the rounds of a figure and of its baseline
// alternate, so that both meet the same load. Run: bench_tree.exe [rounds]
#include "BenchClock.h"
#include <OrnUtl.h>
#include "module/CScopedSelect.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kEntries = 10000;
const int kDepth = 30;

// A framework parent window, so that the tree's notifications are reflected to it as in a
// host dialog.
class CBenchParent : public CWnd {};

// Runs a shell command on the Unix side under Wine and waits for marker to exist: tens of
// thousands of new names are made there at once, where the system's calls take minutes
// under Wine (each new name is compared with every name of its folder). False elsewhere.
bool RunUnixShell(const std::string& command, const CString& marker) {
  typedef char*(CDECL * ToUnix)(LPCWSTR);
  ToUnix toUnix = (ToUnix)(void*)::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
  if (!toUnix) return false;
  std::wstring line = L"/bin/bash -c \"" + std::wstring(command.begin(), command.end()) + L"\"";
  STARTUPINFOW si = {sizeof(si)};
  PROCESS_INFORMATION pi;
  if (!::CreateProcessW(L"Z:\\bin\\bash", &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  for (int i = 0; i < 12000 && ::GetFileAttributesW(marker) == INVALID_FILE_ATTRIBUTES; ++i) ::Sleep(10);
  return ::GetFileAttributesW(marker) != INVALID_FILE_ATTRIBUTES;
}

std::string UnixPath(const CString& path) {
  typedef char*(CDECL * ToUnix)(LPCWSTR);
  ToUnix toUnix = (ToUnix)(void*)::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
  char* p = toUnix ? toUnix(path) : nullptr;
  std::string r = p ? p : "";
  if (p) ::HeapFree(::GetProcessHeap(), 0, p);
  return r;
}

// root\dirs\dNNNNN (every third with a folder s), root\files\fNNNNN.dcm, root\deep\L1\...\L30.
bool MakeTree(const CString& root) {
  ::CreateDirectoryW(root, nullptr);
  ::CreateDirectoryW(root + L"dirs", nullptr);
  ::CreateDirectoryW(root + L"files", nullptr);
  CString deep = root + L"deep";
  ::CreateDirectoryW(deep, nullptr);
  for (int i = 1; i <= kDepth; ++i) {
    CString level;
    level.Format(L"\\L%d", i);
    deep += level;
    ::CreateDirectoryW(deep, nullptr);
  }
  std::string dirs = "'" + UnixPath(root + L"dirs") + "'", files = "'" + UnixPath(root + L"files") + "'";
  if (RunUnixShell("cd " + dirs + " && mkdir d{00000..09999} && mkdir $(seq -f 'd%05g/s' 0 3 9999) && cd " + files +
                       " && touch f{00000..09999}.dcm && touch ../made",
                   root + L"made"))
    return true;
  for (int i = 0; i < kEntries; ++i) {
    CString name;
    name.Format(L"%lsdirs\\d%05d", (LPCWSTR)root, i);
    if (!::CreateDirectoryW(name, nullptr)) return false;
    if (i % 3 == 0) ::CreateDirectoryW(name + L"\\s", nullptr);
    name.Format(L"%lsfiles\\f%05d.dcm", (LPCWSTR)root, i);
    HANDLE h = ::CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(h);
  }
  return true;
}

void RemoveTree(const CString& parent, const CString& root) {
  // Moved aside at once and removed in the background under Wine; by the library elsewhere.
  CString marker = parent + L"ornbench-tree-moved";
  if (RunUnixShell("t=$(mktemp -d) && mv '" + UnixPath(root) + "' \"$t\"/ && (rm -rf \"$t\" &) && mkdir '" +
                       UnixPath(marker) + "'",
                   marker)) {
    ::RemoveDirectoryW(marker);
    return;
  }
  CString folder = root;
  RecDeleteFolder(folder);
}

// Paints the tree's first page into a memory DC, as the screen would show it.
void PaintFirstPage(HWND hTree) {
  HDC screen = ::GetDC(nullptr);
  HDC mem = ::CreateCompatibleDC(screen);
  HBITMAP bmp = ::CreateCompatibleBitmap(screen, 400, 600);
  {
    CScopedSelect bitmap(mem, bmp);
    ::SendMessageW(hTree, WM_PRINTCLIENT, (WPARAM)mem, PRF_CLIENT | PRF_ERASEBKGND);
  }
  ::DeleteObject(bmp);
  ::DeleteDC(mem);
  ::ReleaseDC(nullptr, screen);
}

bool IsDots(const wchar_t* name) { return name[0] == L'.' && (!name[1] || (name[1] == L'.' && !name[2])); }

// The baseline: the folder walked once, its names kept, then as many plain items inserted
// under one plain item, redraw off as the tree does it, and the first page painted.
int PlainExpand(const CString& folder, HWND hTree) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW fd;
  HANDLE h = ::FindFirstFileW(folder + L"\\*.*", &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if (IsDots(fd.cFileName)) continue;
      names.push_back(fd.cFileName);
    } while (::FindNextFileW(h, &fd));
    ::FindClose(h);
  }
  ::SendMessageW(hTree, TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT);
  TVINSERTSTRUCTW is{};
  is.hParent = TVI_ROOT;
  is.hInsertAfter = TVI_LAST;
  is.item.mask = TVIF_TEXT;
  is.item.pszText = const_cast<LPWSTR>(L"folder");
  HTREEITEM hTop = (HTREEITEM)::SendMessageW(hTree, TVM_INSERTITEMW, 0, (LPARAM)&is);
  ::SendMessageW(hTree, WM_SETREDRAW, FALSE, 0);
  is.hParent = hTop;
  for (const std::wstring& name : names) {
    is.item.pszText = const_cast<LPWSTR>(name.c_str());
    ::SendMessageW(hTree, TVM_INSERTITEMW, 0, (LPARAM)&is);
  }
  ::SendMessageW(hTree, WM_SETREDRAW, TRUE, 0);
  ::SendMessageW(hTree, TVM_EXPAND, TVE_EXPAND, (LPARAM)hTop);
  PaintFirstPage(hTree);
  return (int)names.size();
}

// The level's item under the tree's one top item.
HTREEITEM Child(CDirTreeCtrl& tree, HTREEITEM hParent, LPCWSTR text) {
  for (HTREEITEM h = tree.GetChildItem(hParent); h; h = tree.GetNextSiblingItem(h))
    if (tree.GetItemText(h) == text) return h;
  return nullptr;
}

// The baseline of a collapse: the plain tree's one top item closed with a reset, which gives
// back its children as the directory tree does.
void PlainCollapse(HWND hTree) {
  HTREEITEM hTop = (HTREEITEM)::SendMessageW(hTree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
  ::SendMessageW(hTree, TVM_EXPAND, TVE_COLLAPSE | TVE_COLLAPSERESET, (LPARAM)hTop);
}

struct LevelFigures {
  double tPlain, tTree, tPlainCollapse, tCollapse;
  int nPlain, nTree;
};

// Rounds alternate between the baseline and the tree, so that both meet the same load of
// a shared machine; each keeps its best round.
LevelFigures MeasureLevel(int rounds, const CString& root, LPCWSTR level, BOOL bFiles, HWND hPlain,
                          CDirTreeCtrl& tree) {
  LevelFigures f{};
  f.tPlain = f.tTree = f.tPlainCollapse = f.tCollapse = 1e30;
  for (int i = 0; i < rounds; ++i) {
    double t0 = Now();
    f.nPlain = PlainExpand(root + level, hPlain);
    f.tPlain = std::min(f.tPlain, Now() - t0);
    t0 = Now();
    PlainCollapse(hPlain);
    f.tPlainCollapse = std::min(f.tPlainCollapse, Now() - t0);

    tree.DisplayTree(root, bFiles);
    HTREEITEM hTop = tree.GetRootItem();
    tree.Expand(hTop, TVE_EXPAND);
    HTREEITEM hLevel = Child(tree, hTop, level);
    t0 = Now();
    tree.Expand(hLevel, TVE_EXPAND);
    PaintFirstPage(tree.m_hWnd);
    double t1 = Now();
    f.nTree = 0;
    for (HTREEITEM h = tree.GetChildItem(hLevel); h; h = tree.GetNextSiblingItem(h)) ++f.nTree;
    double t2 = Now();
    tree.Expand(hLevel, TVE_COLLAPSE);
    double t3 = Now();
    f.tTree = std::min(f.tTree, t1 - t0);
    f.tCollapse = std::min(f.tCollapse, t3 - t2);
  }
  return f;
}

// The baseline of a selection by path: from an empty plain tree with the drives at the top,
// each folder on the way walked once and its entries inserted as plain items under the
// item of that folder, which is then expanded; the last one is selected.
bool PlainSelect(const CString& path, HWND hTree) {
  ::SendMessageW(hTree, TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT);
  TVINSERTSTRUCTW is{};
  is.hInsertAfter = TVI_LAST;
  is.item.mask = TVIF_TEXT;
  wchar_t drives[512] = {0};
  ::GetLogicalDriveStringsW(511, drives);
  HTREEITEM hNext = nullptr;
  for (const wchar_t* p = drives; *p; p += wcslen(p) + 1) {
    std::wstring text(p, 2);
    is.hParent = TVI_ROOT;
    is.item.pszText = const_cast<LPWSTR>(text.c_str());
    HTREEITEM h = (HTREEITEM)::SendMessageW(hTree, TVM_INSERTITEMW, 0, (LPARAM)&is);
    if (_wcsicmp(text.c_str(), path.Left(2)) == 0) hNext = h;
  }
  // The last folder is read too, as the tree expands the item it selects.
  CString folder = path.Left(2);
  for (int nStart = 3; hNext;) {
    const bool bLast = nStart > path.GetLength();
    int nEnd = bLast ? -1 : path.Find(L'\\', nStart);
    if (nEnd < 0) nEnd = path.GetLength();
    CString component = bLast ? CString() : path.Mid(nStart, nEnd - nStart);
    HTREEITEM hParent = hNext, hFound = nullptr;
    ::SendMessageW(hTree, WM_SETREDRAW, FALSE, 0);
    WIN32_FIND_DATAW fd;
    HANDLE h = ::FindFirstFileW(folder + L"\\*.*", &fd);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || IsDots(fd.cFileName)) continue;
        is.hParent = hParent;
        is.item.pszText = fd.cFileName;
        HTREEITEM hItem = (HTREEITEM)::SendMessageW(hTree, TVM_INSERTITEMW, 0, (LPARAM)&is);
        if (component.CompareNoCase(fd.cFileName) == 0) hFound = hItem;
      } while (::FindNextFileW(h, &fd));
      ::FindClose(h);
    }
    ::SendMessageW(hTree, WM_SETREDRAW, TRUE, 0);
    ::SendMessageW(hTree, TVM_EXPAND, TVE_EXPAND, (LPARAM)hParent);
    if (bLast) break;
    hNext = hFound;
    folder += L"\\" + component;
    nStart = nEnd + 1;
  }
  if (hNext) ::SendMessageW(hTree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)hNext);
  return hNext != nullptr;
}

// The expand-button reading the tree leaves to the items it shows: one short listing per
// subfolder of the level.
double EveryButtonRead(const CString& folder) {
  double t0 = Now();
  for (int i = 0; i < kEntries; ++i) {
    CString pattern;
    pattern.Format(L"%ls\\d%05d\\*.*", (LPCWSTR)folder, i);
    WIN32_FIND_DATAW fd;
    HANDLE h = ::FindFirstFileW(pattern, &fd);
    if (h != INVALID_HANDLE_VALUE) ::FindClose(h);
  }
  return Now() - t0;
}

// The shell asked for one entry's two icons by path, per entry.
double IconByPath(const CString& folder, int n) {
  double t0 = Now();
  for (int i = 0; i < n; ++i) {
    CString path;
    path.Format(L"%ls\\d%05d\\", (LPCWSTR)folder, i * 97);
    SHFILEINFOW sfi{};
    ::SHGetFileInfoW(path, 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    ::SHGetFileInfoW(path, 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_OPENICON);
  }
  return (Now() - t0) / n;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_TREEVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  CBenchParent parent;
  if (!parent.CreateEx(0, nullptr, L"bench", WS_POPUP, 0, 0, 400, 700, nullptr, nullptr)) {
    std::printf("cannot create the parent\n");
    return 1;
  }
  const DWORD kStyle = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
  HWND hPlain = ::CreateWindowExW(0, WC_TREEVIEWW, L"", kStyle, 0, 0, 400, 600, parent.m_hWnd, (HMENU)1, nullptr, nullptr);
  CDirTreeCtrl tree;
  tree.Create(kStyle, CRect(0, 0, 400, 600), &parent, 2);

  wchar_t tmp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, tmp);
  CString root;
  root.Format(L"%lsornbench-tree-%lu\\", tmp, ::GetCurrentProcessId());
  std::printf("Generating %d folders and %d files...\n", kEntries + kEntries / 3 + 1, kEntries);
  double t0 = Now();
  if (!MakeTree(root)) {
    std::printf("cannot generate the tree\n");
    return 1;
  }
  std::printf("  done in %.1f s\n\n", Now() - t0);

  LevelFigures dirs = MeasureLevel(rounds, root, L"dirs", FALSE, hPlain, tree);
  LevelFigures files = MeasureLevel(rounds, root, L"files", TRUE, hPlain, tree);
  std::printf("Expanding one folder until its first page is painted (best of %d rounds)\n", rounds);
  std::printf("  %-58s %9s %8s %7s\n", "", "seconds", "items", "ratio");
  std::printf("  %-58s %9.3f %8d %7.2f\n", "10 000 subfolders: plain walk + plain tree items", dirs.tPlain, dirs.nPlain, 1.0);
  std::printf("  %-58s %9.3f %8d %7.2f\n", "10 000 subfolders: CDirTreeCtrl", dirs.tTree, dirs.nTree, dirs.tTree / dirs.tPlain);
  std::printf("  %-58s %9.3f %8d %7.2f\n", "10 000 files: plain walk + plain tree items", files.tPlain, files.nPlain, 1.0);
  std::printf("  %-58s %9.3f %8d %7.2f\n", "10 000 files: CDirTreeCtrl (files shown)", files.tTree, files.nTree, files.tTree / files.tPlain);
  std::printf("Collapsing that folder again, its items given back (best of %d rounds)\n", rounds);
  std::printf("  %-58s %9.3f %8s %7.2f\n", "10 000 subfolders: plain tree, collapse with reset", dirs.tPlainCollapse, "", 1.0);
  std::printf("  %-58s %9.3f %8s %7.2f\n", "10 000 subfolders: CDirTreeCtrl", dirs.tCollapse, "",
              dirs.tCollapse / dirs.tPlainCollapse);
  std::printf("  %-58s %9.3f %8s %7.2f\n", "10 000 files: plain tree, collapse with reset", files.tPlainCollapse, "", 1.0);
  std::printf("  %-58s %9.3f %8s %7.2f\n\n", "10 000 files: CDirTreeCtrl", files.tCollapse, "",
              files.tCollapse / files.tPlainCollapse);

  CString deep = root + L"deep";
  for (int i = 1; i <= kDepth; ++i) {
    CString level;
    level.Format(L"\\L%d", i);
    deep += level;
  }
  BOOL bFound = TRUE;
  bool bPlainFound = true;
  double tPlainSelect = 1e30, tSelect = 1e30, tSelectAgain = 1e30;
  for (int i = 0; i < rounds; ++i) {
    double t0 = Now();
    bPlainFound = PlainSelect(deep, hPlain) && bPlainFound;
    double t1 = Now();
    tree.DisplayTree(nullptr, FALSE);
    double t2 = Now();
    bFound = tree.SetSelPath(deep) && bFound;
    double t3 = Now();
    bFound = tree.SetSelPath(deep) && bFound;
    double t4 = Now();
    tPlainSelect = std::min(tPlainSelect, t1 - t0);
    tSelect = std::min(tSelect, t3 - t2);
    tSelectAgain = std::min(tSelectAgain, t4 - t3);
  }
  std::printf("SetSelPath to a folder %d levels deep (drives mode, best of %d rounds)\n", kDepth, rounds);
  std::printf("  %-58s %9.3f %8s %7.2f %s\n", "plain: each folder on the way walked into a plain tree", tPlainSelect, "",
              1.0, bPlainFound ? "" : "NOT FOUND");
  std::printf("  %-58s %9.3f %8s %7.2f %s\n", "CDirTreeCtrl from a fresh tree", tSelect, "", tSelect / tPlainSelect,
              bFound ? "" : "NOT FOUND");
  std::printf("  %-58s %9.3f %8s %7.2f\n\n", "CDirTreeCtrl again, every level on the way re-read", tSelectAgain, "",
              tSelectAgain / tPlainSelect);

  double tButtons = EveryButtonRead(root + L"dirs");
  double tIcon = IconByPath(root + L"dirs", 20);
  std::printf("What the tree does not do per entry (same run)\n");
  std::printf("  %-58s %9.3f (%.2fx the plain expansion)\n", "reading all 10 000 subfolders for their buttons", tButtons,
              tButtons / dirs.tPlain);
  std::printf("  %-58s %9.4f (x 10 000 = %.0f s)\n", "icons by path, per entry, in the wide folder", tIcon, tIcon * kEntries);

  tree.DestroyWindow();
  ::DestroyWindow(hPlain);
  RemoveTree(tmp, root);
  return 0;
}
