// Cost of the directory tree against the plain parts it is made of, side by side:
//   expand    opening a folder of 10 000 subfolders (every third holding one folder), and
//             one of 10 000 files, until the first page is painted: CDirTreeCtrl against a
//             plain FindFirstFile/FindNextFile walk of the same folder plus inserting as
//             many plain items (text only) into a plain tree view, painted the same way
//   collapse  closing that level again (the tree gives back its 10 000 items)
//   select    SetSelPath to a folder 30 levels deep, from a fresh tree
//   reasons   what the two per-entry costs that the tree avoids would have cost: reading
//             each subfolder for its expand button, and asking the shell for icons by path
// Icons come from the system image list by index (SHGFI_SYSICONINDEX, no icon handle is
// made): every plain folder shares the answer for the first one, asked by path; files get
// one answer per extension, asked by attributes (SHGFI_USEFILEATTRIBUTES: no disk access);
// drive roots, read-only or system folders and types whose icon comes from the file itself
// are asked by path. Expand buttons are decided only for the items the tree asks about.
// Each figure is the best of several rounds. Run: bench_tree.exe [rounds]
#include "BenchClock.h"
#include <OrnUtl.h>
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

template <class F>
double Best(int rounds, F f) {
  double best = 1e30;
  for (int i = 0; i < rounds; ++i) {
    double t0 = Now();
    f();
    double t = Now() - t0;
    if (t < best) best = t;
  }
  return best;
}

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
  HGDIOBJ old = ::SelectObject(mem, bmp);
  ::SendMessageW(hTree, WM_PRINTCLIENT, (WPARAM)mem, PRF_CLIENT | PRF_ERASEBKGND);
  ::SelectObject(mem, old);
  ::DeleteObject(bmp);
  ::DeleteDC(mem);
  ::ReleaseDC(nullptr, screen);
}

// The baseline: the folder walked once, its names kept, then as many plain items inserted
// under one plain item, redraw off as the tree does it, and the first page painted.
int PlainExpand(const CString& folder, HWND hTree) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW fd;
  HANDLE h = ::FindFirstFileW(folder + L"\\*.*", &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if (fd.cFileName[0] == L'.' && (!fd.cFileName[1] || (fd.cFileName[1] == L'.' && !fd.cFileName[2]))) continue;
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

struct LevelFigures {
  double tPlain, tTree, tCollapse;
  int nPlain, nTree;
};

LevelFigures MeasureLevel(int rounds, const CString& root, LPCWSTR level, BOOL bFiles, HWND hPlain,
                          CDirTreeCtrl& tree) {
  LevelFigures f{};
  f.tPlain = Best(rounds, [&] { f.nPlain = PlainExpand(root + level, hPlain); });
  f.tTree = f.tCollapse = 1e30;
  for (int i = 0; i < rounds; ++i) {
    tree.DisplayTree(root, bFiles);
    HTREEITEM hTop = tree.GetRootItem();
    tree.Expand(hTop, TVE_EXPAND);
    HTREEITEM hLevel = Child(tree, hTop, level);
    double t0 = Now();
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
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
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
  std::printf("  %-58s %9.3f\n", "collapsing the 10 000 subfolders again", dirs.tCollapse);
  std::printf("  %-58s %9.3f\n\n", "collapsing the 10 000 files again", files.tCollapse);

  CString deep = root + L"deep";
  for (int i = 1; i <= kDepth; ++i) {
    CString level;
    level.Format(L"\\L%d", i);
    deep += level;
  }
  BOOL bFound = FALSE;
  double tSelect = Best(rounds, [&] {
    tree.DisplayTree(nullptr, FALSE);
    bFound = tree.SetSelPath(deep);
  });
  double tSelectAgain = Best(rounds, [&] { bFound = bFound && tree.SetSelPath(deep); });
  std::printf("SetSelPath to a folder %d levels deep (drives mode, best of %d rounds)\n", kDepth, rounds);
  std::printf("  %-58s %9.3f %s\n", "from a fresh tree", tSelect, bFound ? "" : "NOT FOUND");
  std::printf("  %-58s %9.3f\n\n", "again, every level on the way re-read", tSelectAgain);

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
