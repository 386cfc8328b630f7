// A host dialog for the directory tree tests: one tree view (id 1000) subclassed by the
// directory tree through DDX_Control, as a host application does it, and a temporary
// folder tree made by the test.
#pragma once
#include <gtest/gtest.h>
#include "TestSupport.h"
#include "SubclassHost.h"
#include "../util/FsTestHelpers.h"
#include <OrnUtl.h>
#include <string>
#include <vector>

// Failures show the text, not the pointer.
inline void PrintTo(const CString& s, std::ostream* os) { *os << '"' << orntest::Narrow(s) << '"'; }

namespace treetest {

const int kTreeId = 1000;
const DWORD kTreeStyle = TVS_HASBUTTONS | TVS_LINESATROOT | TVS_HASLINES | TVS_SHOWSELALWAYS | WS_BORDER;
// The host's strings as the control reports them.
const wchar_t kNoFileInfo[] = L"Error Gettting SystemFileInfo!";

// The directory tree with its protected operations opened for the tests.
class CTestDirTree : public CDirTreeCtrl {
 public:
  using CDirTreeCtrl::AddItem;
  using CDirTreeCtrl::FindSubDir;
  using CDirTreeCtrl::IsValidPath;
  using CDirTreeCtrl::SearchSiblingItem;
};

inline orntest::DialogTemplate TreeTemplate(DWORD style = kTreeStyle, short cx = 200, short cy = 120) {
  orntest::DialogTemplate t(L"Tree", (short)(cx + 10), (short)(cy + 10));
  t.Add({WC_TREEVIEWW, L"", kTreeId, style, 5, 5, cx, cy});
  return t;
}

typedef orntest::CSubclassHost<CTestDirTree, kTreeId> CTreeHost;

// A host dialog with the tree, made in SetUp, and a temporary folder tree.
class DirTreeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    orntest::TestApp();
    GUID guid;
    ASSERT_EQ(S_OK, ::CoCreateGuid(&guid));
    wchar_t name[64];
    swprintf(name, 64, L"tree-%08lx%04x\\", (unsigned long)guid.Data1, (unsigned)guid.Data2);
    m_base = temp.path() + name;
    ASSERT_TRUE(::CreateDirectoryW(m_base.c_str(), nullptr));
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  }
  CTestDirTree& tree() { return host.m_ctrl; }

  // The folder each test fills: a fresh one below the temporary folder, whose name may be
  // left over from an earlier run that ended early (process ids come back). Ends with a
  // backslash; root() is the same without it.
  const std::wstring& base() const { return m_base; }
  std::wstring root() const { return m_base.substr(0, m_base.size() - 1); }
  std::wstring Path(const std::wstring& relative) const { return m_base + relative; }
  std::wstring Folder(const std::wstring& relative, DWORD attributes = 0) const {
    std::wstring p = Path(relative);
    EXPECT_TRUE(::CreateDirectoryW(p.c_str(), nullptr)) << orntest::Narrow(p.c_str());
    if (attributes) ::SetFileAttributesW(p.c_str(), attributes);
    return p;
  }
  std::wstring File(const std::wstring& relative, DWORD attributes = 0) const {
    std::wstring p = Path(relative);
    HANDLE h = ::CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(INVALID_HANDLE_VALUE, h) << orntest::Narrow(p.c_str());
    ::CloseHandle(h);
    if (attributes) ::SetFileAttributesW(p.c_str(), attributes);
    return p;
  }

  // Texts of the item's children, in order (the top level for TVI_ROOT).
  std::vector<std::wstring> Children(HTREEITEM hItem) {
    std::vector<std::wstring> v;
    HTREEITEM h = hItem == TVI_ROOT ? tree().GetRootItem() : tree().GetChildItem(hItem);
    for (; h; h = tree().GetNextSiblingItem(h)) v.push_back((LPCWSTR)tree().GetItemText(h));
    return v;
  }
  int ChildCount(HTREEITEM hItem) { return (int)Children(hItem).size(); }
  HTREEITEM Child(HTREEITEM hParent, const std::wstring& text) {
    HTREEITEM h = hParent == TVI_ROOT ? tree().GetRootItem() : tree().GetChildItem(hParent);
    for (; h; h = tree().GetNextSiblingItem(h))
      if (text == (LPCWSTR)tree().GetItemText(h)) return h;
    return nullptr;
  }
  HTREEITEM Top() { return tree().GetRootItem(); }
  // Shows the folder tree rooted at the temporary folder.
  void ShowTemp(BOOL bFiles) { ASSERT_TRUE(tree().DisplayTree(m_base.c_str(), bFiles)) << orntest::Narrow(tree().m_strError); }

  // A click on the item's expand button, found by hit-testing along its row.
  bool ClickButton(HTREEITEM hItem) {
    RECT rc;
    if (!tree().GetItemRect(hItem, &rc, TRUE)) return false;
    int y = (rc.top + rc.bottom) / 2;
    for (int x = 0; x < rc.left; ++x) {
      UINT flags = 0;
      if (tree().HitTest(CPoint(x, y), &flags) == hItem && (flags & TVHT_ONITEMBUTTON)) {
        tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        tree().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        return true;
      }
    }
    return false;
  }

  orntest::TempDir temp;
  std::wstring m_base;
  orntest::DialogTemplate tmpl = TreeTemplate();
  CTreeHost host;
};

// Runs a shell command line on the Unix side under Wine and waits (up to a minute) until
// done() holds: a folder of ten thousand entries is made there in a moment, where the
// system's calls take minutes (each new name is checked against every name of the
// folder). False when not under Wine or when done() never held.
template <class F>
bool RunUnixShell(const std::string& command, F done) {
  if (orntest::UnixPath(L"C:\\").empty()) return false;
  std::string quoted;
  for (char c : command) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  if (!orntest::RunUnix(L"/bin/bash", "-c \"" + quoted + "\"")) return false;
  for (int i = 0; i < 6000; ++i) {
    if (done()) return true;
    ::Sleep(10);
  }
  return done();
}

// The Unix path of a Windows path, single-quoted for the shell.
inline std::string ShellQuoted(const std::wstring& path) { return "'" + orntest::UnixPath(path) + "'"; }

}  // namespace treetest
