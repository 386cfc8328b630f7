// The directory tree in a host dialog over a folder tree made by the test: folder and
// drives mode, expand buttons, order, collapsing and re-reading, paths, selection by path,
// icons, and the failures DisplayTree reports.
#include "DirTreeTestHost.h"

using namespace treetest;
using orntest::Narrow;

namespace {

// Child texts in tree order, as Children() returns them, so one comparison checks both the order
// and the count.
typedef std::vector<std::wstring> Texts;

// Gives each test DirTreeFixture's SetUp: a fresh folder below the temporary folder and a host
// dialog holding the tree.
class DirTreeTest : public DirTreeFixture {};

// Lowers a copy with the system's case mapping, so a test can ask for a path that differs from the
// folders on disk only in case; the empty check skips the call when there is nothing to lower.
std::wstring Lower(std::wstring s) {
  if (!s.empty()) ::CharLowerBuffW(&s[0], (DWORD)s.size());
  return s;
}

// The shell's own answer for one path, asked by path.
std::pair<int, int> ShellIcons(const std::wstring& path) {
  // The two calls differ only by SHGFI_OPENICON, giving the closed and the opened index in the
  // system small-icon list for the same path.
  SHFILEINFOW closed{}, open{};
  ::SHGetFileInfoW(path.c_str(), 0, &closed, sizeof(closed), SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
  ::SHGetFileInfoW(path.c_str(), 0, &open, sizeof(open), SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_OPENICON);
  // Closed first and open second, matching std::make_pair(nImage, nOpen) in the icon test, where
  // the second index is the item's selected image.
  return {closed.iIcon, open.iIcon};
}

}  // namespace

// --- Folder mode ---------------------------------------------------------------------------

TEST_F(DirTreeTest, FolderModeShowsTheRootAsTheOneTopItemFilledAtOnce) {
  // The folders are made b before a, so the a, b order expected below comes from the tree's
  // sorting and not from creation order; the file must stay out because bFiles is FALSE.
  Folder(L"b");
  Folder(L"a");
  File(L"f.txt");
  ShowTemp(FALSE);
  // In folder mode the top level holds just one item, whose text is the root path without its
  // trailing backslash.
  EXPECT_EQ(Texts{root()}, Children(TVI_ROOT));
  EXPECT_EQ(CString(base().c_str()), tree().m_strRoot);
  // The root's children are read at once, even though the root itself stays collapsed, as the next
  // check shows.
  EXPECT_EQ((Texts{L"a", L"b"}), Children(Top()));
  EXPECT_FALSE(tree().GetItemState(Top(), TVIS_EXPANDED) & TVIS_EXPANDED);
  // A root given without its trailing backslash is stored with one.
  ASSERT_TRUE(tree().DisplayTree(root().c_str(), FALSE));
  EXPECT_EQ(CString(base().c_str()), tree().m_strRoot);
  EXPECT_EQ(Texts{root()}, Children(TVI_ROOT));
}

TEST_F(DirTreeTest, FoldersSortWithoutRegardToCaseThenFilesTheSameWay) {
  // The names make a case-blind text order visible: "Alpha" before "ALPHA2", digits and the
  // underscore ahead of letters, and "10" before "9" because names compare as text, not as
  // numbers.
  for (const wchar_t* name : {L"beta", L"Alpha", L"gamma", L"ALPHA2", L"_x", L"10", L"9"}) Folder(name);
  for (const wchar_t* name : {L"zeta.txt", L"Eta.dcm", L"eta.bin", L"a.TXT"}) File(name);
  File(L"hidden.txt", FILE_ATTRIBUTE_HIDDEN);
  // With files shown, the files follow all the folders and each group is sorted on its own, so
  // "a.TXT" comes after "gamma".
  ShowTemp(TRUE);
  // Hidden files are listed: only the expand button ignores them.
  EXPECT_EQ((Texts{L"10", L"9", L"_x", L"Alpha", L"ALPHA2", L"beta", L"gamma", L"a.TXT", L"eta.bin", L"Eta.dcm",
                   L"hidden.txt", L"zeta.txt"}),
            Children(Top()));
  // Displaying again without files rebuilds the level from the disk, dropping every file.
  ShowTemp(FALSE);
  EXPECT_EQ((Texts{L"10", L"9", L"_x", L"Alpha", L"ALPHA2", L"beta", L"gamma"}), Children(Top()));
}

// One row of the expand-button table: bFiles is the mode the row is checked in, and bButton tells
// whether the folder must show a button.
struct ButtonCase {
  const char* name;
  BOOL bFiles;
  std::vector<std::pair<std::wstring, DWORD>> content;  // relative path, attributes; a trailing \ makes a folder
  bool bButton;
};

TEST_F(DirTreeTest, ExpandButtonsFollowWhatAFolderHolds) {
  // Per the table, a hidden file alone gives no button, but a hidden folder gives one in either
  // mode, and a system file gives one when files are shown.
  const ButtonCase cases[] = {
      {"empty folder", TRUE, {}, false},
      {"only a hidden file, files shown", TRUE, {{L"h.txt", FILE_ATTRIBUTE_HIDDEN}}, false},
      {"only a hidden folder", FALSE, {{L"h\\", FILE_ATTRIBUTE_HIDDEN}}, true},
      {"only a hidden folder, files shown", TRUE, {{L"h\\", FILE_ATTRIBUTE_HIDDEN}}, true},
      {"only a file, files shown", TRUE, {{L"f.txt", 0}}, true},
      {"only a file, files not shown", FALSE, {{L"f.txt", 0}}, false},
      {"a system file, files shown", TRUE, {{L"s.sys", FILE_ATTRIBUTE_SYSTEM}}, true},
      {"an empty subfolder", FALSE, {{L"sub\\", 0}}, true},
  };
  // Each case gets its own folder "caseN" below the root; n restarts before the checking loop so
  // the same names are found again.
  int n = 0;
  for (const ButtonCase& c : cases) {
    std::wstring folder = L"case" + std::to_wstring(n++) + L"\\";
    Folder(folder);
    for (auto& entry : c.content) {
      // A trailing backslash in the table marks a folder to create; any other entry becomes an
      // empty file.
      if (entry.first.back() == L'\\')
        Folder(folder + entry.first, entry.second);
      else
        File(folder + entry.first, entry.second);
    }
  }
  for (BOOL bFiles : {FALSE, TRUE}) {
    ShowTemp(bFiles);
    n = 0;
    for (const ButtonCase& c : cases) {
      // The child is looked up before the mode check so that n advances for every row, including
      // the rows that are skipped in this pass.
      HTREEITEM h = Child(Top(), L"case" + std::to_wstring(n++));
      if (c.bFiles != bFiles) continue;
      SCOPED_TRACE(c.name);
      ASSERT_NE(nullptr, h);
      // The button is judged before any expansion, from what the tree found when it first listed
      // the folder.
      EXPECT_EQ(c.bButton, tree().ItemHasChildren(h) != FALSE);
      // A folder with content holds one placeholder until it is expanded.
      EXPECT_EQ(c.bButton ? Texts{L""} : Texts{}, Children(h));
    }
  }
}

// Counts the pixels that differ from the background in the button's place: a folder holding a
// subfolder must draw some, and an empty folder none.
TEST_F(DirTreeTest, ExpandButtonsAreDrawn) {
  // The fixture's dialog is replaced by one whose tree lacks TVS_HASLINES, so no line can put ink
  // where the button would be.
  host.DestroyWindow();
  // Without lines, the place of a button is blank unless there is one.
  tmpl = TreeTemplate(TVS_HASBUTTONS | TVS_LINESATROOT);
  ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  Folder(L"empty");
  Folder(L"full");
  Folder(L"full\\sub");
  ShowTemp(FALSE);
  // Expanding the root makes its children visible, so their rows have rectangles to measure.
  tree().Expand(Top(), TVE_EXPAND);
  HTREEITEM hEmpty = Child(Top(), L"empty"), hFull = Child(Top(), L"full");
  ASSERT_TRUE(hEmpty && hFull);
  CRect rc;
  tree().GetClientRect(&rc);
  // The canvas matches the client area, and PrintWindow renders the tree into it, so the count
  // reads pixels the tree itself painted.
  orntest::PixelCanvas canvas(rc.Width(), rc.Height());
  canvas.PrintWindow(tree().m_hWnd);  // the paint itself asks which folders have content
  auto buttonInk = [&](HTREEITEM h) {
    RECT row, text;
    tree().GetItemRect(h, &row, FALSE);
    tree().GetItemRect(h, &text, TRUE);
    // The button sits in the indent of its level, left of the 16-pixel icon.
    const int kIconWidth = 16;
    // The box spans from GetIndent() to the icon's left edge, across the item's row; its area
    // minus the background-coloured pixels is the ink.
    RECT box = {(LONG)tree().GetIndent(), row.top, text.left - kIconWidth, row.bottom};
    // CLR_NONE means the tree paints with the system window colour, so that colour stands for the
    // background.
    return (box.right - box.left) * (box.bottom - box.top) - canvas.Count(tree().GetBkColor() == CLR_NONE ? ::GetSysColor(COLOR_WINDOW) : tree().GetBkColor(), box);
  };
  EXPECT_GT(buttonInk(hFull), 0);
  EXPECT_EQ(0, buttonInk(hEmpty));
}

// Uses real clicks on the button, so the tree's own handling of the user's expand and collapse is
// what runs.
TEST_F(DirTreeTest, CollapsingLeavesOnePlaceholderAndExpandingAgainRereads) {
  Folder(L"f");
  Folder(L"f\\one");
  ShowTemp(FALSE);
  HTREEITEM hTop = Top();
  // ClickButton hit-tests left of the text for the button, so it returns false when the item draws
  // no button.
  ASSERT_TRUE(ClickButton(hTop));  // the user opens the root
  HTREEITEM hF = Child(hTop, L"f");
  ASSERT_TRUE(ClickButton(hF));
  EXPECT_EQ(Texts{L"one"}, Children(hF));

  ASSERT_TRUE(ClickButton(hF));  // and closes it
  EXPECT_FALSE(tree().GetItemState(hF, TVIS_EXPANDED) & TVIS_EXPANDED);
  EXPECT_EQ(Texts{L""}, Children(hF));

  // The new folder can only appear if the next expand reads the disk again.
  Folder(L"f\\two");
  ASSERT_TRUE(ClickButton(hF));
  EXPECT_EQ((Texts{L"one", L"two"}), Children(hF));

  // The keyboard does the same.
  tree().SelectItem(hF);
  // On a selected expanded item, VK_LEFT collapses it and VK_RIGHT expands it, driving the same
  // collapse and refill as the clicks.
  tree().SendMessage(WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(Texts{L""}, Children(hF));
  Folder(L"f\\three");
  tree().SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  // The refill is sorted, so "three" lands before "two".
  EXPECT_EQ((Texts{L"one", L"three", L"two"}), Children(hF));
}

TEST_F(DirTreeTest, ExpandingByMessageRereadsToo) {
  Folder(L"f");
  Folder(L"f\\one");
  ShowTemp(FALSE);
  HTREEITEM hF = Child(Top(), L"f");
  // Expand sends TVM_EXPAND instead of a click; the collapse and refill must behave the same way.
  ASSERT_TRUE(tree().Expand(Top(), TVE_EXPAND));
  ASSERT_TRUE(tree().Expand(hF, TVE_EXPAND));
  EXPECT_EQ(Texts{L"one"}, Children(hF));
  ASSERT_TRUE(tree().Expand(hF, TVE_COLLAPSE));
  EXPECT_EQ(Texts{L""}, Children(hF));
  Folder(L"f\\two");
  ASSERT_TRUE(tree().Expand(hF, TVE_EXPAND));
  EXPECT_EQ((Texts{L"one", L"two"}), Children(hF));
}

// The tree is created with TVS_EDITLABELS, and DisplayTree must strip it while keeping the other
// styles.
TEST_F(DirTreeTest, DisplayTreeRemovesTheLabelEditingStyle) {
  host.DestroyWindow();
  tmpl = TreeTemplate(kTreeStyle | TVS_EDITLABELS);
  ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  ASSERT_TRUE(tree().GetStyle() & TVS_EDITLABELS);
  ShowTemp(FALSE);
  EXPECT_FALSE(tree().GetStyle() & TVS_EDITLABELS);
  EXPECT_EQ(nullptr, tree().EditLabel(Top()));  // the tree refuses to edit now
  EXPECT_TRUE(tree().GetStyle() & TVS_HASBUTTONS);
}

// --- Drives mode ---------------------------------------------------------------------------

TEST_F(DirTreeTest, DrivesModeListsEveryDriveWithoutItsBackslash) {
  ShowTemp(FALSE);
  // A null root selects drives mode; m_strError is printed if the call fails.
  ASSERT_TRUE(tree().DisplayTree(nullptr, FALSE)) << Narrow(tree().m_strError);
  wchar_t drives[512] = {0};
  // The list comes back as strings like "C:\\", each ending in a null, with one more null after
  // the last; 511 leaves room for that final null in the 512-character buffer.
  ASSERT_GT(::GetLogicalDriveStringsW(511, drives), 0u);
  Texts expected;
  // Each item's text is expected to be the first two characters of its drive string, so "C:\\"
  // becomes "C:".
  for (const wchar_t* p = drives; *p; p += wcslen(p) + 1) expected.push_back(std::wstring(p, 2));
  EXPECT_EQ(expected, Children(TVI_ROOT));
  EXPECT_TRUE(tree().m_strRoot.IsEmpty());
  // An empty string gives the same drive list as null.
  ASSERT_TRUE(tree().DisplayTree(L"", FALSE));
  EXPECT_EQ(expected, Children(TVI_ROOT));

  // Drive C holds folders (the temporary folder is on it).
  HTREEITEM hC = Child(TVI_ROOT, L"C:");
  ASSERT_NE(nullptr, hC);
  EXPECT_TRUE(tree().ItemHasChildren(hC));
  EXPECT_EQ(Texts{L""}, Children(hC));
  // A drive item's full path is its bare text, while its child's path puts a backslash between
  // them ("C:\\" plus the child's text).
  EXPECT_EQ(CString(L"C:"), tree().GetFullPath(hC));
  ASSERT_TRUE(tree().Expand(hC, TVE_EXPAND));
  HTREEITEM hFirst = tree().GetChildItem(hC);
  ASSERT_NE(nullptr, hFirst);
  EXPECT_EQ(L"C:\\" + tree().GetItemText(hFirst), tree().GetFullPath(hFirst));
}

// --- Paths and selection -------------------------------------------------------------------

TEST_F(DirTreeTest, FullPathsJoinTheItemTexts) {
  Folder(L"Studies");
  Folder(L"Studies\\CT Head");
  ShowTemp(FALSE);
  // The top item's full path is root(), with no trailing backslash.
  EXPECT_EQ(CString(root().c_str()), tree().GetFullPath(Top()));
  // SetSelPath expands down to the item and selects it, so the parent can then be read from the
  // tree.
  ASSERT_TRUE(tree().SetSelPath(Path(L"Studies\\CT Head").c_str()));
  HTREEITEM hSel = tree().GetSelectedItem();
  EXPECT_EQ(CString(Path(L"Studies\\CT Head").c_str()), tree().GetFullPath(hSel));
  EXPECT_EQ(CString(Path(L"Studies").c_str()), tree().GetFullPath(tree().GetParentItem(hSel)));
  // A null item gives an empty path.
  EXPECT_EQ(CString(), tree().GetFullPath(nullptr));
}

struct SelCase {
  const char* name;
  std::wstring path;  // relative to the temporary folder's parent; $ stands for its name
  bool bFound;
  // Left empty when nothing must be selected.
  std::wstring selected;  // full path of the selected item, relative like path
};

TEST_F(DirTreeTest, SetSelPathFindsItemsWithoutRegardToCase) {
  Folder(L"Patients");
  Folder(L"Patients\\DOE^Jane");
  Folder(L"Patients\\DOE^Jane\\Series 1");
  ShowTemp(FALSE);
  // This local base is root(), without the trailing backslash, and it hides the fixture's base().
  const std::wstring base = root();
  const SelCase cases[] = {
      {"as written", base + L"\\Patients\\DOE^Jane", true, base + L"\\Patients\\DOE^Jane"},
      {"lower case", Lower(base + L"\\patients\\doe^jane\\series 1"), true, base + L"\\Patients\\DOE^Jane\\Series 1"},
      {"trailing backslash", base + L"\\Patients\\", true, base + L"\\Patients"},
      {"doubled backslash", base + L"\\Patients\\\\DOE^Jane", true, base + L"\\Patients\\DOE^Jane"},
      {"the root itself", base, true, base},
      {"missing component", base + L"\\Patients\\Nobody", false, L""},
      {"first component not the whole top item", base.substr(0, base.size() - 2), false, L""},
      {"outside the root", L"C:\\", false, L""},
      {"empty", L"", false, L""},
  };
  for (const SelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the selection first means a failed lookup leaves nothing selected;
    // GetFullPath(nullptr) then gives "", matching the empty expected path.
    tree().SelectItem(nullptr);
    EXPECT_EQ(c.bFound, tree().SetSelPath(c.path.c_str()) != FALSE);
    HTREEITEM hSel = tree().GetSelectedItem();
    EXPECT_EQ(CString(c.selected.c_str()), tree().GetFullPath(hSel));
    // Every ancestor of the selected item must end up expanded; for a null selection the loop does
    // not run.
    for (HTREEITEM h = tree().GetParentItem(hSel); h; h = tree().GetParentItem(h))
      EXPECT_TRUE(tree().GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED);
  }
  EXPECT_FALSE(tree().SetSelPath(nullptr));
}

// SetSelPath must re-read a folder that was already expanded, not just search the children it
// listed earlier.
TEST_F(DirTreeTest, SetSelPathRereadsFoldersExpandedBefore) {
  Folder(L"a");
  Folder(L"a\\b");
  ShowTemp(FALSE);
  ASSERT_TRUE(tree().SetSelPath(Path(L"a\\b").c_str()));
  Folder(L"a\\c");
  Folder(L"a\\c\\d");
  // "a" is still expanded and has not seen "c".
  ASSERT_TRUE(tree().SetSelPath(Path(L"a\\c\\d").c_str()));
  EXPECT_EQ(CString(Path(L"a\\c\\d").c_str()), tree().GetFullPath(tree().GetSelectedItem()));
  EXPECT_EQ((Texts{L"b", L"c"}), Children(Child(Top(), L"a")));
}

TEST_F(DirTreeTest, SetSelPathInDrivesMode) {
  Folder(L"x");
  ASSERT_TRUE(tree().DisplayTree(nullptr, FALSE));
  // In drives mode the search begins at a drive item; the lower-cased path checks that matching
  // ignores case from the drive down.
  ASSERT_TRUE(tree().SetSelPath(Lower(Path(L"x")).c_str()));
  EXPECT_EQ(Lower(Path(L"x")), Lower((LPCWSTR)tree().GetFullPath(tree().GetSelectedItem())));
  // The item's text keeps the case found on disk.
  EXPECT_EQ(L"x", std::wstring(tree().GetItemText(tree().GetSelectedItem())));
}

// "rootX" starts with the same characters as the displayed root, so a plain string-prefix test
// would wrongly accept it.
TEST_F(DirTreeTest, IsValidPathComparesWholeComponents) {
  Folder(L"root");
  Folder(L"root\\sub");
  Folder(L"rootX");
  // The tree is rooted at Path("root"), one level below the fixture folder.
  ASSERT_TRUE(tree().DisplayTree(Path(L"root").c_str(), FALSE));
  struct {
    const char* name;
    std::wstring path;
    bool bValid;
  } cases[] = {
      {"the root", Path(L"root"), true},
      {"the root with a backslash", Path(L"root\\"), true},
      {"below the root", Path(L"root\\sub"), true},
      {"below the root, lower case", Lower(Path(L"root\\sub")), true},
      {"a sibling whose name starts with the root's", Path(L"rootX"), false},
      {"below that sibling", Path(L"rootX\\"), false},
      {"a prefix of the root", Path(L"roo"), false},
      {"the parent", root(), false},
      {"below the root but missing", Path(L"root\\none"), false},
      {"empty", L"", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.bValid, tree().IsValidPath(c.path.c_str()) != FALSE);
  }
  EXPECT_FALSE(tree().IsValidPath(nullptr));
  // SetSelPath refuses the sibling just as IsValidPath does.
  EXPECT_FALSE(tree().SetSelPath(Path(L"rootX").c_str()));
}

// SearchSiblingItem compares against text that must already be upper case, so a mixed-case
// argument finds nothing.
TEST_F(DirTreeTest, SearchSiblingItemMatchesUpperCaseText) {
  Folder(L"Mixed");
  ShowTemp(FALSE);
  // The top item is searched among the top level by its full path in upper case.
  EXPECT_EQ(Top(), tree().SearchSiblingItem(TVI_ROOT, CString(root().c_str()).MakeUpper()));
  EXPECT_EQ(Child(Top(), L"Mixed"), tree().SearchSiblingItem(Top(), L"MIXED"));
  EXPECT_EQ(nullptr, tree().SearchSiblingItem(Top(), L"Mixed"));  // the text given is upper case
  EXPECT_EQ(nullptr, tree().SearchSiblingItem(Top(), L"NONE"));
}

// A plain TEST without the fixture: GetSubPath needs only the application object, not a window or
// a folder.
TEST(DirTreeSubPath, LastComponentInOneSharedString) {
  orntest::TestApp();
  struct {
    const wchar_t* path;
    const wchar_t* sub;
  } cases[] = {
      {L"C:\\a\\b", L"b"}, {L"C:\\a\\b\\", L"b"}, {L"C:\\", L"C:"}, {L"C:", L"C:"},
      {L"name", L"name"},  {L"", L""},            {L"\\", L""},    {L"C:\\a\\\\", L""},
  };
  // Two controls show that the returned pointer is one shared buffer: the second call overwrites
  // what the first returned.
  CDirTreeCtrl one, two;
  for (auto& c : cases) EXPECT_STREQ(c.sub, one.GetSubPath(c.path)) << Narrow(c.path);
  EXPECT_STREQ(L"", one.GetSubPath(nullptr));
  LPCTSTR first = one.GetSubPath(L"C:\\first");
  LPCTSTR second = two.GetSubPath(L"C:\\second");
  EXPECT_EQ(first, second);  // one string for every control
  EXPECT_STREQ(L"second", first);
}

// --- Icons ---------------------------------------------------------------------------------

TEST_F(DirTreeTest, ItemsCarryTheShellsSmallIconsFromTheSystemList) {
  // A read-only folder and several extensions, one in upper case, give items whose icons the shell
  // may pick differently.
  Folder(L"plain");
  Folder(L"readonly", FILE_ATTRIBUTE_READONLY);
  for (const wchar_t* name : {L"scan.dcm", L"notes.txt", L"tool.exe", L"noext", L"b.DCM"}) File(name);
  ShowTemp(TRUE);
  SHFILEINFOW sfi{};
  // With SHGFI_SYSICONINDEX the call returns the system image list handle, which the tree must use
  // as is.
  HIMAGELIST hSystem = (HIMAGELIST)::SHGetFileInfoW(L"C:\\", 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
  EXPECT_EQ(hSystem, (HIMAGELIST)tree().SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL));
  EXPECT_EQ(hSystem, tree().m_imgList.GetSafeHandle());
  std::vector<HTREEITEM> items{Top()};
  for (HTREEITEM h = tree().GetChildItem(Top()); h; h = tree().GetNextSiblingItem(h)) items.push_back(h);
  // The top item plus two folders and five files.
  ASSERT_EQ(8u, items.size());
  for (HTREEITEM h : items) {
    std::wstring path = (LPCWSTR)tree().GetFullPath(h);
    SCOPED_TRACE(Narrow(path.c_str()));
    // Starting at -1 keeps unwritten values from matching a real index.
    int nImage = -1, nOpen = -1;
    ASSERT_TRUE(tree().GetItemImage(h, nImage, nOpen));
    EXPECT_EQ(ShellIcons(path), std::make_pair(nImage, nOpen));
  }
  // The same in drives mode, where roots are asked by path.
  ASSERT_TRUE(tree().DisplayTree(nullptr, FALSE));
  int nImage = -1, nOpen = -1;
  ASSERT_TRUE(tree().GetItemImage(Child(TVI_ROOT, L"C:"), nImage, nOpen));
  EXPECT_EQ(ShellIcons(L"C:\\"), std::make_pair(nImage, nOpen));
}

TEST_F(DirTreeTest, TheSystemImageListOutlivesTheControl) {
  ShowTemp(FALSE);
  HIMAGELIST hSystem = tree().m_imgList.GetSafeHandle();
  ASSERT_NE(nullptr, hSystem);
  int nCount = ::ImageList_GetImageCount(hSystem);
  ASSERT_GT(nCount, 0);
  {
    CTreeHost second;
    ASSERT_TRUE(second.CreateIndirect(tmpl.Get()));
    ASSERT_TRUE(second.m_ctrl.DisplayTree(base().c_str(), FALSE));
    EXPECT_EQ(hSystem, second.m_ctrl.m_imgList.GetSafeHandle());
    second.DestroyWindow();
  }
  host.DestroyWindow();
  // Both objects gave the list back without destroying it.
  EXPECT_EQ(nCount, ::ImageList_GetImageCount(hSystem));
  SHFILEINFOW sfi{};
  // The shell still hands out the same handle afterwards.
  EXPECT_EQ(hSystem, (HIMAGELIST)::SHGetFileInfoW(L"C:\\", 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

// --- Failures ------------------------------------------------------------------------------

TEST_F(DirTreeTest, DisplayTreeWithARootThatIsNoFolderAddsNothing) {
  File(L"file.txt");
  wchar_t unused[] = L"?:\\";
  DWORD drives = ::GetLogicalDrives();
  // Scans from Z down to A; each unused letter overwrites the last, so the lowest unused letter
  // wins, and "?" remains only if all 26 are in use.
  for (int i = 25; i >= 0; --i)
    if (!(drives & (1u << i))) unused[0] = (wchar_t)(L'A' + i);
  ASSERT_NE(L'?', unused[0]);
  struct {
    const char* name;
    std::wstring root;
  } cases[] = {
      {"missing folder", Path(L"missing")},
      {"missing folder below a missing one", Path(L"missing\\deeper\\")},
      {"a file", Path(L"file.txt")},
      {"a drive that does not exist", unused},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tree is refilled for every case, so each failure has to clear it.
    ShowTemp(FALSE);  // a full tree first: the failure must empty it
    ASSERT_GT(tree().GetCount(), 0u);
    tree().m_strError.Empty();
    // Files are shown, so even a plain file given as the root must fail.
    EXPECT_FALSE(tree().DisplayTree(c.root.c_str(), TRUE));
    EXPECT_EQ(CString(kNoFileInfo), tree().m_strError);
    EXPECT_EQ(0u, tree().GetCount());
    EXPECT_TRUE(tree().m_strRoot.IsEmpty());
    // With the tree empty, no path can be selected.
    EXPECT_FALSE(tree().SetSelPath(c.root.c_str()));
  }
}

TEST_F(DirTreeTest, AddItemLeavesOutAMissingEntry) {
  Folder(L"here");
  ShowTemp(FALSE);
  tree().m_strError.Empty();
  // A path that does not exist inserts nothing, returns null and sets the error text.
  EXPECT_EQ(nullptr, tree().AddItem(Top(), Path(L"gone").c_str()));
  EXPECT_EQ(CString(kNoFileInfo), tree().m_strError);
  EXPECT_EQ(Texts{L"here"}, Children(Top()));
  // For an existing folder the new item's text is the last component of the path.
  HTREEITEM h = tree().AddItem(Top(), Path(L"here").c_str());
  ASSERT_NE(nullptr, h);
  EXPECT_EQ(L"here", std::wstring(tree().GetItemText(h)));
}

TEST_F(DirTreeTest, FindSubDirOnFoldersThatCannotBeRead) {
  Folder(L"full");
  Folder(L"full\\x");
  ShowTemp(FALSE);
  // True for a folder holding a subfolder, with or without a trailing backslash; a missing folder
  // and an empty string give false.
  EXPECT_TRUE(tree().FindSubDir(Path(L"full").c_str()));
  EXPECT_TRUE(tree().FindSubDir(Path(L"full\\").c_str()));
  EXPECT_FALSE(tree().FindSubDir(Path(L"missing").c_str()));
  EXPECT_FALSE(tree().FindSubDir(L""));
}
