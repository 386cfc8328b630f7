// Path and string utilities over real folders in a temporary tree; the executable-folder
// functions also through copies of the probe program placed where a case needs them.
#include <OrnUtl.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "FsTestHelpers.h"
#include "ImportPatch.h"
#include "TestSupport.h"
#include "util/FolderTree.h"

using orntest::PathExists;

namespace {

std::wstring NoSlash(std::wstring p) {
  while (!p.empty() && p.back() == L'\\') p.pop_back();
  return p;
}

// A drive letter with nothing behind it, or 0.
wchar_t UnusedDrive() {
  // Scans Y down to D. Bit 0 of the mask is A, so for C the bit tested is 1 << 2.
  DWORD drives = ::GetLogicalDrives();
  for (wchar_t c = L'Y'; c >= L'D'; --c)
    if (!(drives & (1u << (c - L'A')))) return c;
  return 0;
}

// Runs a copy of the probe at path with "paths" and returns its answers.
std::map<std::string, std::string> ProbePaths(const std::wstring& copyPath) {
  std::map<std::string, std::string> r;
  // Without a copy there are no answers, and the map stays empty.
  if (!::CopyFileW((orntest::ExeFolder() + L"orn_probe.exe").c_str(), copyPath.c_str(), FALSE)) return r;
  {
    // The child lives in its own scope, so it has ended or been killed before its program file is
    // deleted; a running program's file cannot be deleted.
    orntest::ChildProcess child;
    if (child.Start(copyPath, L"paths", NoSlash(orntest::ExeFolder()))) r = child.ReadAll();
  }
  ::DeleteFileW(copyPath.c_str());
  return r;
}

}  // namespace

TEST(PathUtilsTest, ExeRootAndParentOfThisProgram) {
  // Seeded so the check shows the result overwrote it. The root comes back without a trailing
  // backslash, and the parent is that folder minus its last part.
  CString root(L"unchanged");
  EXPECT_EQ(1, GetExeRootPath(root));
  std::wstring folder = NoSlash(orntest::ExeFolder());
  EXPECT_STREQ(folder.c_str(), root);
  CString parent;
  GetParentFolderPath(parent);
  EXPECT_STREQ(folder.substr(0, folder.rfind(L'\\')).c_str(), parent);
}

TEST(PathUtilsTest, ExeRootAndParentOfProgramsElsewhere) {
  orntest::TempDir dir;
  std::wstring deep = dir.path() + L"a\\b";
  ASSERT_TRUE(::CreateDirectoryW((dir.path() + L"a").c_str(), nullptr));
  ASSERT_TRUE(::CreateDirectoryW(deep.c_str(), nullptr));
  // The copy sits in a\b, so its root is a\b and its parent is a.
  auto r = ProbePaths(deep + L"\\host.exe");
  ASSERT_FALSE(r.empty()) << "the probe did not run";
  EXPECT_EQ("1", r["root_result"]);
  EXPECT_EQ(orntest::Utf8(deep), r["root"]);
  EXPECT_EQ(orntest::Utf8(dir.path() + L"a"), r["parent"]);

  // At a drive root: the folder is the bare drive and there is no parent.
  wchar_t name[64];
  // A copy at the top of C: must report the root as the bare C: and the parent as empty.
  swprintf(name, 64, L"C:\\orn_probe_%lu.exe", ::GetCurrentProcessId());
  auto atRoot = ProbePaths(name);
  if (atRoot.empty()) GTEST_SKIP() << "cannot place a program at C:\\";
  EXPECT_EQ("1", atRoot["root_result"]);
  EXPECT_EQ("C:", atRoot["root"]);
  EXPECT_EQ("", atRoot["parent"]);
}

TEST(PathUtilsTest, IsDirectoryExistForAnyExistingPath) {
  orntest::TempDir dir;
  std::wstring file = dir.File(L"f.txt", "x");
  // A folder path longer than MAX_PATH.
  std::wstring longPath = dir.path();
  // Each round appends and creates one 24-character segment plus its backslash, so at most twelve
  // rounds pass 300 characters, beyond MAX_PATH.
  while (longPath.size() < 300) {
    longPath += L"long_folder_name_segment";
    ::CreateDirectoryW(longPath.c_str(), nullptr);
    longPath += L"\\";
  }
  // Creation may stop partway, so the long existing-path check runs only when the whole chain was
  // made.
  bool longMade = PathExists(longPath);
  struct Case {
    const char* name;
    std::wstring path;
    int expected;
  };
  // A file counts as existing like a folder; an empty path and missing paths, long or Unicode,
  // give 0.
  const Case cases[] = {
      {"empty", L"", 0},
      {"folder", dir.path(), 1},
      {"folder without backslash", NoSlash(dir.path()), 1},
      {"file", file, 1},
      {"missing", dir.path() + L"none", 0},
      {"missing long", longPath + L"none", 0},
      {"unicode missing", dir.path() + L"\x4E2D\x6587", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, IsDirectoryExist(CString(c.path.c_str()))) << c.name;
  if (longMade) {
    EXPECT_EQ(1, IsDirectoryExist(CString(longPath.c_str())));
  }
  // The shell's removal of the temporary folder stops at MAX_PATH: take the chain down here.
  while (longPath.size() > dir.path().size()) {
    longPath.pop_back();
    ::RemoveDirectoryW(longPath.c_str());
    longPath.erase(longPath.rfind(L'\\') + 1);
  }
}

TEST(PathUtilsTest, CreateRecurDirectory) {
  orntest::TempDir dir;
  std::wstring file = dir.File(L"plain.txt", "x");
  wchar_t drive = UnusedDrive();
  struct Case {
    const char* name;
    std::wstring path;
    int expected;
    std::wstring afterCall;  // the caller's string afterwards
    bool exists;             // does the folder exist afterwards
  };
  std::wstring ab = dir.path() + L"a\\b";
  // Cases run in order: the second relies on the first having made a\b. The first case's trailing
  // backslashes are stripped from the caller's string, and an existing file gives 1 without
  // becoming a folder.
  std::vector<Case> cases = {
      {"two new levels, trailing backslashes", ab + L"\\\\", 1, ab, true},
      {"existing folder", ab, 1, ab, true},
      {"existing file counts as existing", file, 1, file, false},
      {"unicode names", dir.path() + L"\x00E9t\x00E9\\\x4E2D\x6587", 1, dir.path() + L"\x00E9t\x00E9\\\x4E2D\x6587", true},
      {"empty", L"", 0, L"", false},
  };
  if (drive) {
    // An unused letter has nothing behind it, so creation must fail and leave the string alone.
    std::wstring missing = std::wstring(1, drive) + L":\\x\\y";
    cases.push_back({"missing drive", missing, 0, missing, false});
  }
  for (const Case& c : cases) {
    CString s(c.path.c_str());
    EXPECT_EQ(c.expected, CreateRecurDirectory(s)) << c.name;
    EXPECT_STREQ(c.afterCall.c_str(), s) << c.name;
    if (c.exists) {
      DWORD a = ::GetFileAttributesW(c.afterCall.c_str());
      EXPECT_TRUE(a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) << c.name;
    }
  }
}

namespace {

// root\tree\ with nested folders and files.
std::wstring MakeTree(const orntest::TempDir& dir, const wchar_t* name) {
  std::wstring t = dir.path() + name + L"\\";
  ::CreateDirectoryW(t.c_str(), nullptr);
  ::CreateDirectoryW((t + L"sub").c_str(), nullptr);
  ::CreateDirectoryW((t + L"sub\\deeper").c_str(), nullptr);
  ::CreateDirectoryW((t + L"empty").c_str(), nullptr);
  dir.File((std::wstring(name) + L"\\top.txt").c_str(), "1");
  dir.File((std::wstring(name) + L"\\sub\\mid.txt").c_str(), "22");
  dir.File((std::wstring(name) + L"\\sub\\deeper\\low.txt").c_str(), "333");
  dir.File((std::wstring(name) + L"\\sub\\deeper\\\x4E2D\x6587.txt").c_str(), "4");
  return t;
}

}  // namespace

TEST(PathUtilsTest, DeleteRecurDirectory) {
  orntest::TempDir dir;
  struct Case {
    const char* name;
    bool trailingSlash;
    bool makeTree;
    int expected;
  };
  const Case cases[] = {
      {"nested tree", true, true, 1},
      {"tree named without its backslash", false, true, 1},
      {"missing folder", true, false, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::wstring name = L"tree" + std::to_wstring(n++);
    // A missing case names a folder that is never made.
    std::wstring t = c.makeTree ? MakeTree(dir, name.c_str()) : dir.path() + name + L"\\";
    // A sibling whose name begins with the tree's: it must survive.
    std::wstring sibling = MakeTree(dir, (name + L"sibling").c_str());
    // Half the cases pass the tree without its backslash; neither form may reach the sibling,
    // whose name only extends the tree's.
    CString arg(c.trailingSlash ? t.c_str() : NoSlash(t).c_str());
    EXPECT_EQ(c.expected, DeleteRecurDirectory(arg)) << c.name;
    EXPECT_FALSE(PathExists(t)) << c.name;
    EXPECT_TRUE(PathExists(sibling + L"sub\\deeper\\low.txt")) << c.name;
  }
  std::wstring empty = dir.path() + L"emptyone\\";
  ::CreateDirectoryW(empty.c_str(), nullptr);
  CString e(empty.c_str());
  // An already empty folder is deleted with result 1; an empty string gives 0.
  EXPECT_EQ(1, DeleteRecurDirectory(e));
  EXPECT_FALSE(PathExists(empty));
  CString none;
  EXPECT_EQ(0, DeleteRecurDirectory(none));
}

TEST(PathUtilsTest, DeleteRecurDirectoryLeavesReadOnlyFilesAndTheFolder) {
  orntest::TempDir dir;
  std::wstring t = MakeTree(dir, L"ro");
  std::wstring locked = t + L"sub\\mid.txt";
  ::SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY);
  CString arg(t.c_str());
  // A read-only file stops the delete: the result is 0, that file and the folders holding it stay,
  // and everything else goes. The attribute is cleared afterwards so the temporary folder can be
  // removed.
  EXPECT_EQ(0, DeleteRecurDirectory(arg));
  EXPECT_TRUE(PathExists(locked));
  EXPECT_FALSE(PathExists(t + L"top.txt"));
  EXPECT_FALSE(PathExists(t + L"sub\\deeper"));
  ::SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(PathUtilsTest, DeleteRecurDirectoryDoesNotEnterDirectoryLinks) {
  orntest::TempDir dir;
  std::wstring outside = MakeTree(dir, L"outside");
  std::wstring t = MakeTree(dir, L"linked");
  // Skipped where neither a system link nor a Wine-side link can be made.
  if (!orntest::MakeDirLink(t + L"link", NoSlash(outside))) GTEST_SKIP() << "no directory links here";
  CString arg(t.c_str());
  // Files reached only through the link must survive; the result depends on whether the link
  // itself could be removed.
  int result = DeleteRecurDirectory(arg);
  EXPECT_TRUE(PathExists(outside + L"sub\\deeper\\low.txt")) << "the link's target was emptied";
  EXPECT_TRUE(PathExists(outside + L"top.txt"));
  // Where the system can remove the link itself, the whole tree goes.
  bool linkGone = !PathExists(t + L"link");
  EXPECT_EQ(linkGone ? 1 : 0, result);
  EXPECT_FALSE(PathExists(t + L"sub"));
  // The helper removes the link without touching the target, and then the now empty tree folder
  // goes.
  orntest::RemoveDirLink(t + L"link");
  ::RemoveDirectoryW(t.c_str());
}

namespace {

// What the root refusals must leave: everything in the mapped folder.
struct Survivors {
  std::wstring folder;
  // Holds three files at three depths in the folder given. Make creates the subfolders and writes
  // each file, recreating whatever a case removed.
  std::vector<std::wstring> Paths() const {
    return {folder + L"keep.txt", folder + L"sub\\mid.txt", folder + L"sub\\deeper\\low.txt"};
  }
  void Make(const orntest::TempDir& dir) const {
    ::CreateDirectoryW((folder + L"sub").c_str(), nullptr);
    ::CreateDirectoryW((folder + L"sub\\deeper").c_str(), nullptr);
    for (const std::wstring& p : Paths()) orntest::WriteBytes(p, {1, 2, 3});
    (void)dir;
  }
  bool AllThere() const {
    for (const std::wstring& p : Paths())
      if (!PathExists(p)) return false;
    return true;
  }
};

// The current folder of the process for a scope.
class CurrentFolder {
 public:
  // Remembers the current folder and restores it at destruction; Set tells whether the change
  // took.
  explicit CurrentFolder(const std::wstring& folder) {
    wchar_t buf[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, buf);
    m_old = buf;
    m_set = ::SetCurrentDirectoryW(folder.c_str()) != FALSE;
  }
  ~CurrentFolder() { ::SetCurrentDirectoryW(m_old.c_str()); }
  bool Set() const { return m_set; }

 private:
  std::wstring m_old;
  bool m_set;
};

// The two functions that delete a tree, for the cases both must meet.
const struct {
  // Both deletion functions take a CString and return 1 on success, so every case below runs for
  // each.
  const char* name;
  int (*f)(CString&);
} kDeleteFunctions[] = {{"DeleteRecurDirectory", &DeleteRecurDirectory}, {"RecDeleteFolder", &RecDeleteFolder}};

}  // namespace

TEST(PathUtilsTest, DeleteFunctionsRefuseEveryPathThatResolvesToARoot) {
  // A drive letter and a share lead to a temporary folder, never to a real drive.
  orntest::TempDir dir;
  Survivors kept{dir.path()};
  kept.Make(dir);
  // The drive mapping is required. Without a share, the share cases are dropped and a failure is
  // recorded, but the drive cases still run.
  orntest::DosDeviceMapping drive(dir.path(), orntest::DriveCandidates());
  ASSERT_TRUE(drive.Made()) << "no drive letter could be mapped to the temporary folder";
  orntest::DosDeviceMapping share(dir.path(), orntest::ShareCandidates());
  const std::wstring d = drive.Root();                   // "Q:\"
  const std::wstring letter = d.substr(0, 2);            // "Q:"
  const std::wstring sh = share.Root();                  // "\\server\share\"

  struct Case {
    const char* name;
    std::wstring path;
    const orntest::DosDeviceMapping* via;
    bool fromDeeper;  // with the current folder in sub\deeper of the mapped folder
  };
  // Each path is another spelling of the mapped root, so both functions must refuse all of them.
  std::vector<Case> cases = {
      {"drive root", d, &drive, false},
      {"drive without backslash", letter, &drive, false},
      {"dot-dot back to the root", d + L"sub\\..\\", &drive, false},
      {"two levels down and up", d + L"sub\\deeper\\..\\..\\", &drive, false},
      {"dot", d + L".\\", &drive, false},
      {"forward slash", letter + L"/", &drive, false},
      {"long-path prefix", L"\\\\?\\" + d, &drive, false},
      {"long-path prefix with dot-dot", L"\\\\?\\" + d + L"sub\\..\\", &drive, false},
      {"device prefix", L"\\\\.\\" + d, &drive, false},
      {"relative path climbing to the root", L"..\\..\\", &drive, true},
      {"drive-relative climb", letter + L"..\\..", &drive, true},
  };
  if (share.Made()) {
    cases.push_back({"share root", sh, &share, false});
    cases.push_back({"share root through dot-dot", sh + L"sub\\..\\", &share, false});
    // The long-path form replaces the share name's two leading backslashes with \\?\UNC\.
    cases.push_back({"share under the long-path prefix", L"\\\\?\\UNC\\" + sh.substr(2), &share, false});
  } else {
    ADD_FAILURE() << "no share could be mapped to the temporary folder";
  }

  for (const auto& fn : kDeleteFunctions) {
    for (const Case& c : cases) {
      std::unique_ptr<CurrentFolder> cwd;
      if (c.fromDeeper) {
        cwd.reset(new CurrentFolder(d + L"sub\\deeper"));
        ASSERT_TRUE(cwd->Set()) << c.name;
      }
      // The name must still lead to the temporary folder, or the call could reach a real one.
      ASSERT_TRUE(c.via->LeadsToFolder()) << c.name;
      CString arg(c.path.c_str());
      // A refusal is 0 with all three files still present.
      EXPECT_EQ(0, fn.f(arg)) << fn.name << ": " << c.name;
      EXPECT_TRUE(kept.AllThere()) << fn.name << " emptied the root through: " << c.name;
      // Recreated after a failure, so the next case still has something to protect.
      if (!kept.AllThere()) kept.Make(dir);
    }
  }

  // The same names reach folders below the root, which both functions delete.
  for (const auto& fn : kDeleteFunctions) {
    ASSERT_TRUE(drive.LeadsToFolder());
    CString below((d + L"sub\\").c_str());
    // A folder below the mapped root is ordinary: it is deleted while keep.txt beside it stays,
    // and Make restores sub for the next function.
    EXPECT_EQ(1, fn.f(below)) << fn.name;
    EXPECT_FALSE(PathExists(dir.path() + L"sub")) << fn.name;
    EXPECT_TRUE(PathExists(dir.path() + L"keep.txt")) << fn.name;
    kept.Make(dir);
  }
}

namespace {

// The system reports one folder, and everything below it, as lying on a volume mounted on
// that folder (as it does for a mount point). The answer is given in the form asked: with
// or without the long-path prefix.
class PretendMountedVolume {
 public:
  // Patches OrnUtl.dll's import of GetVolumePathNameW and keeps the real function in s_real. The
  // folder is static because Answer is a plain function with no object.
  explicit PretendMountedVolume(const std::wstring& folder) {
    s_folder = folder;
    m_patch.Patch(::GetModuleHandleW(L"OrnUtl.dll"), "kernel32.dll", "GetVolumePathNameW", (void*)&Answer,
                  (void**)&s_real);
  }
  ~PretendMountedVolume() { s_folder.clear(); }
  bool Installed() const { return m_patch.Installed(); }

 private:
  static BOOL WINAPI Answer(LPCWSTR path, LPWSTR volume, DWORD size) {
    std::wstring p(path), prefix;
    if (p.compare(0, 4, L"\\\\?\\") == 0) {
      prefix = p.substr(0, 4);
      p = p.substr(4);
    }
    if (p.size() + 1 >= s_folder.size() && _wcsnicmp(p.c_str(), s_folder.c_str(), s_folder.size() - 1) == 0 &&
        (p.size() == s_folder.size() - 1 || p[s_folder.size() - 1] == L'\\')) {
      const std::wstring answer = prefix + s_folder;
      // The answer, with the caller's prefix and the folder's backslash, must fit along with its
      // terminating zero, else FALSE.
      if (answer.size() + 1 > size) return FALSE;
      wcscpy(volume, answer.c_str());
      return TRUE;
    }
    return s_real(path, volume, size);
  }
  orntest::ImportPatch m_patch;
  static inline std::wstring s_folder;
  static inline BOOL(WINAPI* s_real)(LPCWSTR, LPWSTR, DWORD) = nullptr;
};

}  // namespace

TEST(PathUtilsTest, DeleteFunctionsRefuseAFolderAVolumeIsMountedOn) {
  orntest::TempDir dir;
  const std::wstring mounted = dir.path() + L"vol\\";
  // The survivors live inside the pretend volume, so a refusal means none of them goes.
  Survivors kept{mounted};
  ::CreateDirectoryW(mounted.c_str(), nullptr);
  PretendMountedVolume volume(mounted);
  ASSERT_TRUE(volume.Installed());
  const struct {
    const char* name;
    std::wstring path;
  } cases[] = {{"the folder", mounted},
               {"without its backslash", NoSlash(mounted)},
               {"through dot-dot", mounted + L"sub\\..\\"},
               {"under the long-path prefix", L"\\\\?\\" + mounted}};
  for (const auto& fn : kDeleteFunctions) {
    for (const auto& c : cases) {
      // Remade before each case, since the previous function's pass deleted sub.
      kept.Make(dir);
      CString arg(c.path.c_str());
      EXPECT_EQ(0, fn.f(arg)) << fn.name << ": " << c.name;
      EXPECT_TRUE(kept.AllThere()) << fn.name << " emptied the volume through " << c.name;
    }
    // A folder inside the volume is an ordinary folder.
    kept.Make(dir);
    CString inside((mounted + L"sub\\").c_str());
    // For sub the pretend answer is still the mounted folder, which is not sub itself, so sub is
    // deleted while keep.txt stays.
    EXPECT_EQ(1, fn.f(inside)) << fn.name;
    EXPECT_FALSE(PathExists(mounted + L"sub")) << fn.name;
    EXPECT_TRUE(PathExists(mounted + L"keep.txt")) << fn.name;
  }
}

TEST(PathUtilsTest, DirectoryLinkKinds) {
  const DWORD kDir = FILE_ATTRIBUTE_DIRECTORY, kReparse = FILE_ATTRIBUTE_REPARSE_POINT;
  // Only a directory with the reparse attribute whose tag is a mount point, a symbolic link or
  // unreported (0) counts as a link. Other tags, and files carrying a link tag, do not.
  struct Case {
    const char* name;
    DWORD attributes;
    DWORD tag;
    bool link;
  } cases[] = {
      {"mount point", kDir | kReparse, IO_REPARSE_TAG_MOUNT_POINT, true},
      {"symbolic link", kDir | kReparse, IO_REPARSE_TAG_SYMLINK, true},
      {"tag not reported", kDir | kReparse, 0, true},
      {"cloud placeholder", kDir | kReparse, 0x9000001A, false},
      {"deduplicated folder", kDir | kReparse, IO_REPARSE_TAG_DEDUP, false},
      {"plain folder", kDir, 0, false},
      {"file that is a link", kReparse, IO_REPARSE_TAG_SYMLINK, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.link, ornfs::IsDirectoryLink(c.attributes, c.tag)) << c.name;
}

TEST(PathUtilsTest, ALinkGivenAsTheFolderIsRemovedAsALinkAndItsTargetIsKept) {
  orntest::TempDir dir;
  std::wstring target = MakeTree(dir, L"target");
  std::wstring emptyTarget = dir.path() + L"emptytarget";
  ::CreateDirectoryW(emptyTarget.c_str(), nullptr);
  int n = 0;
  for (const auto& fn : kDeleteFunctions) {
    // Each function meets a link to a full tree and one to an empty folder; the helper notes that
    // removing a link the wrong way can remove an empty target.
    for (const std::wstring& to : {NoSlash(target), emptyTarget}) {
      std::wstring link = dir.path() + L"link" + std::to_wstring(n++);
      if (!orntest::MakeDirLink(link, to)) GTEST_SKIP() << "no directory links here";
      // The link is named with a trailing backslash, as a folder would be.
      CString arg((link + L"\\").c_str());
      int result = fn.f(arg);
      EXPECT_TRUE(PathExists(to)) << fn.name << ": the target itself was removed";
      if (to != emptyTarget) {
        EXPECT_TRUE(PathExists(target + L"top.txt")) << fn.name << ": the target was emptied";
        EXPECT_TRUE(PathExists(target + L"sub\\deeper\\low.txt")) << fn.name;
      }
      // 1 exactly when the link itself is gone (a system that can only reach the target
      // through it leaves the link).
      EXPECT_EQ(orntest::IsDirectoryLink(link) ? 0 : 1, result) << fn.name;
      orntest::RemoveDirLink(link);
    }
  }
}

TEST(PathUtilsTest, ALinkInsideTheTreeToAnEmptyFolderLeavesThatFolder) {
  orntest::TempDir dir;
  std::wstring emptyTarget = dir.path() + L"emptytarget";
  ::CreateDirectoryW(emptyTarget.c_str(), nullptr);
  int n = 0;
  for (const auto& fn : kDeleteFunctions) {
    // Each function gets a fresh tree, since the first call deletes its own.
    std::wstring t = MakeTree(dir, (L"tree" + std::to_wstring(n++)).c_str());
    if (!orntest::MakeDirLink(t + L"link", emptyTarget)) GTEST_SKIP() << "no directory links here";
    CString arg(t.c_str());
    // The result is not checked: only the link's empty target must remain while the tree's real
    // folders go.
    fn.f(arg);
    EXPECT_TRUE(PathExists(emptyTarget)) << fn.name << ": removed the folder the link points to";
    EXPECT_FALSE(PathExists(t + L"sub")) << fn.name;
    orntest::RemoveDirLink(t + L"link");
  }
}

TEST(PathUtilsTest, DeepTreesAreCreatedAndDeletedWithinASmallStack) {
  // 300 levels with 16 KiB of stack: a walk that recurses per level needs more than that
  // (a hundred bytes or more a level), a walk with its own stack far less.
  const int kLevels = 300;
  const size_t kStackLeft = 16 * 1024;
  orntest::TempDir dir;
  // The 299 further d levels under deep make 300 levels and about 600 more characters, so the
  // long-path prefix is needed past MAX_PATH.
  const std::wstring top = L"\\\\?\\" + dir.path() + L"deep\\";
  std::wstring deepest = top;
  for (int i = 1; i < kLevels; ++i) deepest += L"d\\";
  for (const auto& fn : kDeleteFunctions) {
    CString path(deepest.c_str());
    int created = 0;
    // Creation runs on a thread with 16 KiB of stack left, and the lambda writes the result back
    // by reference.
    orntest::RunWithStackLeft(kStackLeft, [&] { created = CreateRecurDirectory(path); });
    ASSERT_EQ(1, created) << fn.name;
    ASSERT_TRUE(PathExists(deepest)) << fn.name;
    orntest::WriteBytes(deepest + L"leaf.txt", {1});
    // Files at the leaf and at the third level leave folders non-empty, so deletion has to walk
    // the whole chain.
    orntest::WriteBytes(top + L"d\\d\\mid.txt", {2});
    CString arg(top.c_str());
    int deleted = 0;
    orntest::RunWithStackLeft(kStackLeft, [&] { deleted = fn.f(arg); });
    EXPECT_EQ(1, deleted) << fn.name;
    EXPECT_FALSE(PathExists(top)) << fn.name;
  }
}

TEST(PathUtilsTest, StringConversions) {
  struct Case {
    const char* name;
    std::wstring wide;
    std::string narrow;  // in the ANSI code page
  };
  // The accented case runs only under code page 1252, where é is the single byte 0xE9.
  std::vector<Case> cases = {
      {"empty", L"", ""},
      {"ascii", L"Hello, world", "Hello, world"},
  };
  // A character of the code page the machine uses, when it is a Western one.
  if (::GetACP() == 1252) cases.push_back({"accented", L"caf\x00E9", "caf\xE9"});
  for (const Case& c : cases) {
    // Both outputs are seeded with old to show they are replaced, not appended to.
    std::string out = "old";
    CStringToString(out, CString(c.wide.c_str()));
    EXPECT_EQ(c.narrow, out) << c.name;
    CString back(L"old");
    StringToCString(back, c.narrow);
    EXPECT_STREQ(c.wide.c_str(), back) << c.name;
  }
  // Both directions stop at the first zero.
  std::string withZero("ab\0cd", 5);
  CString w;
  StringToCString(w, withZero);
  EXPECT_STREQ(L"ab", w);
  // Built with an explicit length so the zero lies inside the string, as the length check
  // confirms.
  CString wideZero(L"xy\0z", 4);
  ASSERT_EQ(4, wideZero.GetLength());
  std::string n;
  CStringToString(n, wideZero);
  EXPECT_EQ("xy", n);
  // A long string converts whole.
  std::string big(100000, 'q');
  StringToCString(w, big);
  EXPECT_EQ(100000, w.GetLength());
  CStringToString(n, w);
  EXPECT_EQ(big, n);
}

TEST(PathUtilsTest, TokenizeCString) {
  struct Case {
    const char* name;
    const wchar_t* source;
    const wchar_t* delimiters;
    int expected;
    std::vector<std::wstring> tokens;  // the array afterwards
  };
  // Empty fields are skipped. A non-empty source with a delimiter set gives 1 and replaces the
  // array, even with no tokens; an empty source or delimiter set gives 0 and leaves the array as
  // it was.
  const Case cases[] = {
      {"empty fields give nothing", L"a,,b", L",", 1, {L"a", L"b"}},
      {"leading and trailing delimiters", L",a,", L",", 1, {L"a"}},
      {"two delimiter characters", L"x;y", L";,", 1, {L"x", L"y"}},
      {"no delimiter in the source", L"whole", L",", 1, {L"whole"}},
      {"only delimiters", L",;,", L",;", 1, {}},
      {"empty delimiter set", L"a,b", L"", 0, {L"kept"}},
      {"empty source", L"", L",", 0, {L"kept"}},
      {"unicode", L"\x4E2D \x6587", L" ", 1, {L"\x4E2D", L"\x6587"}},
  };
  for (const Case& c : cases) {
    CStringArray out;
    // Seeded with kept so a cleared array can be told from an untouched one.
    out.Add(L"kept");
    EXPECT_EQ(c.expected, TokenizeCString(c.source, c.delimiters, out)) << c.name;
    std::vector<std::wstring> got;
    for (INT_PTR i = 0; i < out.GetSize(); ++i) got.push_back(out[i].GetString());
    EXPECT_EQ(c.tokens, got) << c.name;
  }
}
