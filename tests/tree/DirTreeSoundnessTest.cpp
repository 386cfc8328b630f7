// The directory tree where hosts break trees: folders that cannot be read, ten thousand
// entries in one folder, very deep paths, names in any script, selection by path on a
// scrolled tree, and repeated expansion without leaking.
#include "DirTreeTestHost.h"
#include "GdiCount.h"

using namespace treetest;
using orntest::Narrow;

namespace {

typedef std::vector<std::wstring> Texts;

class DirTreeSoundnessTest : public DirTreeFixture {};

// Top-level windows of this thread, to see that nothing asked the user anything.
BOOL CALLBACK CountWindow(HWND, LPARAM lParam) {
  ++*(int*)lParam;
  return TRUE;
}
int ThreadWindows() {
  int n = 0;
  ::EnumThreadWindows(::GetCurrentThreadId(), CountWindow, (LPARAM)&n);
  return n;
}

}  // namespace

TEST_F(DirTreeSoundnessTest, AFolderThatCannotBeReadGetsNoChildrenAndNoMessage) {
  Folder(L"vanishing");
  Folder(L"vanishing\\inner");
  Folder(L"kept");
  ShowTemp(FALSE);
  ASSERT_TRUE(tree().Expand(Top(), TVE_EXPAND));
  HTREEITEM hGone = nullptr;
  for (HTREEITEM h = tree().GetChildItem(Top()); h; h = tree().GetNextSiblingItem(h))
    if (tree().GetItemText(h) == L"vanishing") hGone = h;
  ASSERT_NE(nullptr, hGone);
  ASSERT_TRUE(tree().ItemHasChildren(hGone));
  // Removed behind the tree's back, as another program or a lost network share does.
  ASSERT_TRUE(::RemoveDirectoryW(Path(L"vanishing\\inner").c_str()));
  ASSERT_TRUE(::RemoveDirectoryW(Path(L"vanishing").c_str()));
  int nWindows = ThreadWindows();
  tree().m_strError = L"unchanged";
  ASSERT_TRUE(ClickButton(hGone));
  EXPECT_EQ(Texts{}, Children(hGone));
  EXPECT_EQ(CString(L"unchanged"), tree().m_strError);
  EXPECT_EQ(nWindows, ThreadWindows());
  // Selecting it fails; the rest of the tree goes on working.
  EXPECT_FALSE(tree().SetSelPath(Path(L"vanishing").c_str()));
  EXPECT_TRUE(tree().SetSelPath(Path(L"kept").c_str()));
  EXPECT_EQ(Texts{L"kept"}, Children(Top()));
}

TEST_F(DirTreeSoundnessTest, TenThousandEntriesInOneFolder) {
  const int kEntries = 10000;
  Folder(L"wide");
  Folder(L"files");
  // Every third folder holds a folder of its own, so the buttons can be checked.
  std::string make = "cd " + ShellQuoted(Path(L"wide")) + " && mkdir d{00000..09999} && mkdir $(seq -f 'd%05g/s' 0 3 9999)" +
                     " && cd " + ShellQuoted(Path(L"files")) + " && touch f{00000..09999}.dcm && touch done";
  if (!RunUnixShell(make, [&] { return orntest::PathExists(Path(L"files\\done")); }))
    GTEST_SKIP() << "needs Wine's Unix side to make the folders";
  // Moved out of the way at once and removed in the background: removing tens of thousands
  // of entries takes the disk longer than the whole test.
  struct Cleanup {
    std::string command;
    std::wstring marker;
    ~Cleanup() { RunUnixShell(command, [&] { return !orntest::PathExists(marker); }); }
  } cleanup{"t=$(mktemp -d) && mv " + ShellQuoted(Path(L"wide")) + " " + ShellQuoted(Path(L"files")) +
                " \"$t\"/ && (rm -rf \"$t\" &)",
            Path(L"files")};
  ::DeleteFileW(Path(L"files\\done").c_str());

  ShowTemp(TRUE);
  ASSERT_TRUE(tree().SetSelPath(Path(L"wide").c_str()));
  HTREEITEM hWide = tree().GetSelectedItem();
  Texts names = Children(hWide);
  ASSERT_EQ((size_t)kEntries, names.size());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(L"d00000", names.front());
  EXPECT_EQ(L"d09999", names.back());
  // Only what the tree has asked about has been read; a count well below the level's.
  int nDecided = 0;
  for (HTREEITEM h = tree().GetChildItem(hWide); h; h = tree().GetNextSiblingItem(h))
    if (tree().GetChildItem(h)) ++nDecided;
  EXPECT_LE(nDecided, (int)tree().GetVisibleCount() + 1);
  // Asked now, anywhere in the level, each item knows its button.
  int i = 0;
  for (HTREEITEM h = tree().GetChildItem(hWide); h; h = tree().GetNextSiblingItem(h), ++i) {
    if (i % 499 == 0) {
      EXPECT_EQ(i % 3 == 0, tree().ItemHasChildren(h) != FALSE) << i;
    }
  }
  // Collapsing the wide level gives its items back.
  ASSERT_TRUE(tree().Expand(hWide, TVE_COLLAPSE));
  EXPECT_EQ(Texts{L""}, Children(hWide));

  ASSERT_TRUE(tree().SetSelPath(Path(L"files").c_str()));
  HTREEITEM hFiles = tree().GetSelectedItem();
  names = Children(hFiles);
  ASSERT_EQ((size_t)kEntries, names.size());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // One icon for every file of one type.
  int nFirst = -1, nFirstOpen = -1, nOthers = 0;
  tree().GetItemImage(tree().GetChildItem(hFiles), nFirst, nFirstOpen);
  for (HTREEITEM h = tree().GetChildItem(hFiles); h; h = tree().GetNextSiblingItem(h)) {
    int nImage = -1, nOpen = -1;
    tree().GetItemImage(h, nImage, nOpen);
    if (nImage != nFirst || nOpen != nFirstOpen) ++nOthers;
  }
  EXPECT_EQ(0, nOthers);
  // Rebuilding drops both levels at once.
  ASSERT_TRUE(tree().DisplayTree(base().c_str(), FALSE));
  EXPECT_EQ((Texts{L"files", L"wide"}), Children(Top()));
}

TEST_F(DirTreeSoundnessTest, DeepPathsSelectAndRoundTrip) {
  const int kDepth = 40;
  std::wstring relative = L"deep";
  Folder(relative);
  for (int i = 1; i < kDepth; ++i) {
    relative += L"\\L" + std::to_wstring(i);
    Folder(relative);
  }
  ASSERT_LT(Path(relative).size(), (size_t)MAX_PATH);
  ShowTemp(FALSE);
  ASSERT_TRUE(tree().SetSelPath(Path(relative).c_str()));
  HTREEITEM hSel = tree().GetSelectedItem();
  EXPECT_EQ(CString(Path(relative).c_str()), tree().GetFullPath(hSel));
  int nDepth = 0;
  for (HTREEITEM h = hSel; h; h = tree().GetParentItem(h)) ++nDepth;
  EXPECT_EQ(kDepth + 1, nDepth);
  // Back up to the middle, then down again: every level on the way is re-read.
  std::wstring middle = relative.substr(0, relative.find(L"\\L20\\"));
  ASSERT_TRUE(tree().SetSelPath(middle.insert(0, base()).c_str()));
  ASSERT_TRUE(tree().SetSelPath(Path(relative).c_str()));
  EXPECT_EQ(CString(Path(relative).c_str()), tree().GetFullPath(tree().GetSelectedItem()));
}

struct NameCase {
  const char* name;
  const wchar_t* text;
};

TEST_F(DirTreeSoundnessTest, NamesInAnyScriptShowAndRoundTrip) {
  const NameCase cases[] = {
      {"CJK", L"\u5f71\u50cf\u8cc7\u6599"},
      {"surrogate pairs", L"\U0001F4C1 scans \U0001F9BB"},
      {"combining accent", L"Se\u0301rie"},
      {"precomposed accent", L"S\u00e9rie 2"},
      {"Greek with tonos", L"\u03a3\u03af\u03c3\u03c5\u03c6\u03bf\u03c2"},
      {"Arabic", L"\u0635\u0648\u0631"},
      {"Cyrillic", L"\u041f\u0430\u0446\u0438\u0435\u043d\u0442"},
      {"dotless and dotted i", L"\u0131i\u0130"},
      {"sharp s", L"Stra\u00dfe"},
      {"punctuation", L"a;b,c=d+e[1]{2}'~'"},
  };
  for (const NameCase& c : cases) {
    Folder(c.text);
    Folder(std::wstring(c.text) + L"\\" + c.text);
  }
  ShowTemp(FALSE);
  Texts shown = Children(Top());
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), c.text));
    std::wstring path = Path(std::wstring(c.text) + L"\\" + c.text);
    ASSERT_TRUE(tree().SetSelPath(path.c_str()));
    HTREEITEM hSel = tree().GetSelectedItem();
    EXPECT_EQ(std::wstring(c.text), std::wstring(tree().GetItemText(hSel)));
    CString full = tree().GetFullPath(hSel);
    EXPECT_EQ(CString(path.c_str()), full);
    // The path read back selects the same folder, in any case (each selection re-reads
    // the levels on its way, so the item is a new one).
    tree().SelectItem(nullptr);
    ASSERT_TRUE(tree().SetSelPath(full));
    EXPECT_EQ(full, tree().GetFullPath(tree().GetSelectedItem()));
    CString upper = full;
    upper.MakeUpper();
    ASSERT_TRUE(tree().SetSelPath(upper));
    EXPECT_EQ(CString(path.c_str()), tree().GetFullPath(tree().GetSelectedItem()));
  }
}

TEST_F(DirTreeSoundnessTest, NamesThatDifferOnlyInCaseSelectTheOneAsked) {
  Folder(L"pair");
  if (!RunUnixShell("cd " + ShellQuoted(Path(L"pair")) + " && mkdir abc ABC",
                    [&] { return orntest::PathExists(Path(L"pair\\ABC")); }))
    GTEST_SKIP() << "needs a file system that keeps both names";
  ShowTemp(FALSE);
  for (const wchar_t* name : {L"ABC", L"abc"}) {
    std::wstring path = Path(std::wstring(L"pair\\") + name);
    ASSERT_TRUE(tree().SetSelPath(path.c_str()));
    EXPECT_EQ(CString(path.c_str()), tree().GetFullPath(tree().GetSelectedItem()));
  }
}

TEST_F(DirTreeSoundnessTest, SetSelPathOnAScrolledTree) {
  const int kChildren = 150;
  Folder(L"big");
  for (int i = 0; i < kChildren; ++i) Folder(L"big\\c" + std::to_wstring(1000 + i));
  Folder(L"big\\c1000\\target");
  Folder(L"other");
  ShowTemp(FALSE);
  ASSERT_TRUE(tree().SetSelPath(Path(L"big").c_str()));
  HTREEITEM hBig = tree().GetSelectedItem();
  ASSERT_EQ(kChildren, ChildCount(hBig));
  // The user scrolls down into the children and selects one there.
  HTREEITEM hLast = tree().GetChildItem(hBig);
  for (HTREEITEM h = hLast; h; h = tree().GetNextSiblingItem(h)) hLast = h;
  tree().EnsureVisible(hLast);
  tree().SelectItem(hLast);
  HTREEITEM hTopShown = tree().GetFirstVisibleItem();
  ASSERT_EQ(hBig, tree().GetParentItem(hTopShown)) << "the view must start inside the children";

  // Selecting through the scrolled level resets it: its children leave the top of the view.
  Folder(L"big\\c0999");
  ASSERT_TRUE(tree().SetSelPath(Path(L"big\\c1000\\target").c_str()));
  orntest::PumpMessages();
  tree().UpdateWindow();
  EXPECT_EQ(CString(Path(L"big\\c1000\\target").c_str()), tree().GetFullPath(tree().GetSelectedItem()));
  hBig = Child(Top(), L"big");  // re-read on the way
  EXPECT_EQ(L"c0999", std::wstring(tree().GetItemText(tree().GetChildItem(hBig))));
  HTREEITEM hShown = tree().GetFirstVisibleItem();
  ASSERT_NE(nullptr, hShown);
  EXPECT_FALSE(tree().GetFullPath(hShown).IsEmpty());

  // And again from the other side of the tree, with the selection deep inside.
  tree().EnsureVisible(tree().GetSelectedItem());
  ASSERT_TRUE(tree().SetSelPath(Path(L"other").c_str()));
  ASSERT_TRUE(tree().SetSelPath(Path(L"big\\c1000").c_str()));
  EXPECT_EQ(CString(Path(L"big\\c1000").c_str()), tree().GetFullPath(tree().GetSelectedItem()));
}

TEST_F(DirTreeSoundnessTest, RepeatedExpansionLeaksNoGdiObject) {
  if (!orntest::CanCountGdiObjects()) GTEST_SKIP() << "GDI objects cannot be counted here";
  Folder(L"f");
  for (int i = 0; i < 20; ++i) Folder(L"f\\d" + std::to_wstring(i));
  for (const wchar_t* name : {L"a.txt", L"b.dcm", L"c.exe", L"d.ico", L"e"}) File(std::wstring(L"f\\") + name);
  ShowTemp(TRUE);
  ASSERT_TRUE(tree().SetSelPath(Path(L"f").c_str()));  // warm the icon lists
  HTREEITEM hF = tree().GetSelectedItem();
  orntest::GdiLeakCheck check;
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(tree().Expand(hF, TVE_COLLAPSE));
    ASSERT_TRUE(tree().Expand(hF, TVE_EXPAND));
    ASSERT_TRUE(ClickButton(hF));
    ASSERT_TRUE(ClickButton(hF));
    ASSERT_TRUE(tree().DisplayTree(base().c_str(), TRUE));
    ASSERT_TRUE(tree().SetSelPath(Path(L"f").c_str()));
    hF = tree().GetSelectedItem();
  }
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
  EXPECT_EQ(25, ChildCount(hF));
}
