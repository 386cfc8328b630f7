// CFileInfoArray over real folder trees: placement by insertion mode (the array's own
// bulk path against record-by-record insertion), masks, recursion, abort from a second
// thread, serialisation, and RecDeleteFolder.
#include <OrnUtl.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include "../util/FsTestHelpers.h"
#include "TestSupport.h"

using orntest::PathExists;

namespace {

// Inserts record by record through the overridable hook: the placement rule applied
// literally, the reference for the array's own bulk path.
class CSequentialArray : public CFileInfoArray {
 protected:
  // Counts each call and passes it on unchanged, so the order it builds is exactly the base
  // class's rule applied to one record at a time.
  int AddFileInfo(CFileInfo& info, LONG lAddParam) override {
    ++m_nCalls;
    return CFileInfoArray::AddFileInfo(info, lAddParam);
  }

 public:
  int m_nCalls = 0;
  // These expose CArray's protected growth step and capacity.
  INT_PTR GrowBy() const { return m_nGrowBy; }
  INT_PTR MaxSize() const { return m_nMaxSize; }
  int Insert(CFileInfo& info, LONG mode) { return AddFileInfo(info, mode); }
};

// Keeps only records whose size is even, to show the hook is used by AddDir and AddFile.
class CEvenArray : public CFileInfoArray {
 protected:
  int AddFileInfo(CFileInfo& info, LONG lAddParam) override {
    // A record of odd size is refused with -1 and nothing is added.
    if (info.GetLength64() % 2) return -1;
    return CFileInfoArray::AddFileInfo(info, lAddParam);
  }
};

// Names and Paths copy the array's entries in their current order, so vectors can compare orders.
std::vector<std::wstring> Names(const CFileInfoArray& a) {
  std::vector<std::wstring> v;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) v.push_back(a[i].GetFileName().GetString());
  return v;
}

std::vector<std::wstring> Paths(const CFileInfoArray& a) {
  std::vector<std::wstring> v;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) v.push_back(a[i].GetFilePath().GetString());
  return v;
}

// The names FindFirstFile gives for the folder's files, in its order.
std::vector<std::wstring> EnumerationOrder(const std::wstring& folder) {
  std::vector<std::wstring> v;
  WIN32_FIND_DATAW fd;
  // The pattern is the folder plus "*", so the folder must end with a backslash, as TempDir paths
  // do here.
  HANDLE h = ::FindFirstFileW((folder + L"*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return v;
  do
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) v.push_back(fd.cFileName);
  while (::FindNextFileW(h, &fd));
  ::FindClose(h);
  return v;
}

}  // namespace

// The capacity grows in steps of 50. The first Add reserves 50 slots, and the 51st element raises
// it to 100. GetUpperBound is then the count minus one, 50.
TEST(CFileInfoArrayTest, StartsEmptyAndGrowsFiftyAtATime) {
  CSequentialArray a;
  EXPECT_EQ(0, a.GetSize());
  EXPECT_EQ(50, a.GrowBy());
  CFileInfo info;
  a.Add(info);
  EXPECT_EQ(50, a.MaxSize());
  for (int i = 0; i < 50; ++i) a.Add(info);
  EXPECT_EQ(100, a.MaxSize());
  EXPECT_EQ(51, a.GetCount());
  EXPECT_EQ(50, a.GetUpperBound());
}

// The sizes are a=10, b=30, c=20. Mode 2 gives a, c, b. Mode 3 gives b, c, a. Modes 4 and 5 sort
// by path, and modes 0, 1 and 77 append.
TEST(CFileInfoArrayTest, InsertionModesOrderAFolder) {
  orntest::TempDir dir;
  dir.File(L"a.txt", std::string(10, 'a'));
  dir.File(L"b.txt", std::string(30, 'b'));
  dir.File(L"c.txt", std::string(20, 'c'));
  struct Case {
    const char* name;
    LONG mode;
    std::vector<std::wstring> order;  // empty: the file system's order
  };
  const Case cases[] = {
      {"append", 0, {}},
      {"also append", 1, {}},
      {"ascending size", 2, {L"a.txt", L"c.txt", L"b.txt"}},
      {"descending size", 3, {L"b.txt", L"c.txt", L"a.txt"}},
      {"ascending path", 4, {L"a.txt", L"b.txt", L"c.txt"}},
      {"descending path", 5, {L"c.txt", L"b.txt", L"a.txt"}},
      {"unknown mode appends", 77, {}},
  };
  for (const Case& c : cases) {
    // The appending modes keep whatever order the file system returns, so their expected order is
    // read from FindFirstFile instead of being written down.
    std::vector<std::wstring> expected = c.order.empty() ? EnumerationOrder(dir.path()) : c.order;
    CFileInfoArray bulk;
    EXPECT_EQ(3, bulk.AddDir(dir.path().c_str(), L"*.*", FALSE, c.mode, FALSE)) << c.name;
    EXPECT_EQ(expected, Names(bulk)) << c.name;
    CSequentialArray seq;
    EXPECT_EQ(3, seq.AddDir(dir.path().c_str(), L"*.*", FALSE, c.mode, FALSE)) << c.name;
    EXPECT_EQ(expected, Names(seq)) << c.name;
    // The sequential array must build the same order and must have gone through the hook once for
    // each record.
    EXPECT_EQ(3, seq.m_nCalls) << c.name;
  }
}

TEST(CFileInfoArrayTest, FoldersFirstThenFilesAndRecursion) {
  orntest::TempDir dir;
  ::CreateDirectoryW((dir.path() + L"sub").c_str(), nullptr);
  dir.File(L"one.txt", "1");
  dir.File(L"two.txt", "22");
  dir.File(L"sub\\inner.txt", "333");

  CFileInfoArray flat;
  // With the last argument TRUE, the folder "sub" is listed and comes before the files.
  EXPECT_EQ(3, flat.AddDir(dir.path().c_str(), L"*.*", FALSE, 0, TRUE));
  ASSERT_EQ(3, flat.GetSize());
  EXPECT_TRUE(flat[0].IsDirectory());
  EXPECT_STREQ((dir.path() + L"sub").c_str(), flat[0].GetFilePath());

  CFileInfoArray deep;
  // With recursion, sub, then sub\inner.txt, then one.txt and two.txt: a subfolder's contents
  // follow the folder entry directly.
  EXPECT_EQ(4, deep.AddDir(dir.path().c_str(), L"*.*", TRUE, 0, TRUE));
  std::vector<std::wstring> paths = Paths(deep);
  ASSERT_EQ(4u, paths.size());
  EXPECT_EQ(dir.path() + L"sub", paths[0]);
  EXPECT_EQ(dir.path() + L"sub\\inner.txt", paths[1]) << "the subtree comes before the folder's files";

  CFileInfoArray filesOnly;
  // Without folders, in ascending size: one (1 byte), two (2 bytes), inner (3 bytes).
  EXPECT_EQ(3, filesOnly.AddDir(dir.path().c_str(), L"*.*", TRUE, 2, FALSE));
  EXPECT_EQ((std::vector<std::wstring>{L"one.txt", L"two.txt", L"inner.txt"}), Names(filesOnly));

  // Records from the walk carry no fingerprint yet, and the file's times.
  const CFileInfo& r = filesOnly[2];
  EXPECT_EQ(0xFFFFFFFFu, r.m_dwCRC);
  EXPECT_EQ(0u, r.m_dwChecksum);
  EXPECT_EQ(0, r.m_lParam);
  CFileInfo direct;
  // A record made directly with Create must carry the same times as the one made by the walk.
  direct.Create(CString((dir.path() + L"sub\\inner.txt").c_str()), 0);
  EXPECT_EQ(direct.GetLastWriteTime(), r.GetLastWriteTime());
  EXPECT_EQ(direct.GetCreationTime(), r.GetCreationTime());
}

TEST(CFileInfoArrayTest, MaskSelectsFilesButNeverFolders) {
  orntest::TempDir dir;
  ::CreateDirectoryW((dir.path() + L"folder.dat").c_str(), nullptr);
  ::CreateDirectoryW((dir.path() + L"plain").c_str(), nullptr);
  dir.File(L"a.txt", "a");
  dir.File(L"b.dat", "b");
  dir.File(L"plain\\c.txt", "c");
  dir.File(L"folder.dat\\d.dat", "d");
  dir.File(L"noext", "e");
  CFileInfoArray a;
  // The mask filters only files. Folders are listed and entered whatever their names, so d.dat
  // inside folder.dat is left out but the folder itself is kept. Sorted by path: a.txt,
  // folder.dat, plain, plain\c.txt.
  EXPECT_EQ(4, a.AddDir(dir.path().c_str(), L"*.txt", TRUE, 4, TRUE));
  EXPECT_EQ((std::vector<std::wstring>{L"a.txt", L"folder.dat", L"plain", L"c.txt"}), Names(a));
  CFileInfoArray all;
  // The five files are a.txt, b.dat, plain\c.txt, folder.dat\d.dat and noext.
  EXPECT_EQ(5, all.AddDir(dir.path().c_str(), L"*", TRUE, 4, FALSE));
  CFileInfoArray allDots;
  EXPECT_EQ(5, allDots.AddDir(dir.path().c_str(), L"*.*", TRUE, 4, FALSE));
  EXPECT_EQ(Names(all), Names(allDots)) << "\"*.*\" matches names without a dot too";
  CFileInfoArray none;
  // A folder that does not exist gives 0 and adds nothing.
  EXPECT_EQ(0, none.AddDir((dir.path() + L"missing\\").c_str(), L"*.*", TRUE, 0, TRUE));
  EXPECT_EQ(0, none.GetSize());
}

TEST(CFileInfoArrayTest, BulkPlacementEqualsRecordByRecordInsertion) {
  orntest::TempDir dir;
  // The seed is fixed so the tree is the same on every run. The stems mix letter case and a
  // non-ASCII letter so that path comparisons are exercised. Sizes of 0 to 18 in steps of 3
  // produce many ties.
  std::mt19937 rng(42);
  const wchar_t* stems[] = {L"img", L"Img", L"scan", L"z", L"a", L"\x4E2D"};
  for (int f = 0; f < 6; ++f) {
    std::wstring folder = dir.path() + L"f" + std::to_wstring(f) + L"\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    if (f % 2) ::CreateDirectoryW((folder + L"deeper").c_str(), nullptr);
    for (int i = 0; i < 60; ++i) {
      std::wstring name = std::wstring(stems[rng() % 6]) + std::to_wstring(rng() % 40) + L".dcm";
      // In the odd folders, every third file goes into the folder's "deeper" subfolder.
      std::wstring where = (f % 2 && i % 3 == 0) ? folder + L"deeper\\" : folder;
      orntest::WriteBytes(where + name, std::vector<BYTE>(rng() % 7 * 3, 1));  // many equal sizes
    }
  }
  // Each mode is run on an empty array, on one already filled from f1 in the same mode, and on one
  // filled from f1 and then reversed. The bulk path must give the same paths in the same order as
  // record-by-record insertion.
  for (LONG mode : {0L, 2L, 3L, 4L, 5L}) {
    for (int prefill = 0; prefill < 3; ++prefill) {
      CFileInfoArray bulk;
      CSequentialArray seq;
      if (prefill == 1) {  // ordered by the same mode
        bulk.AddDir((dir.path() + L"f1\\").c_str(), L"*.*", FALSE, mode, FALSE);
        seq.AddDir((dir.path() + L"f1\\").c_str(), L"*.*", FALSE, mode, FALSE);
      } else if (prefill == 2) {  // in no order: taken record by record
        bulk.AddDir((dir.path() + L"f1\\").c_str(), L"*.*", FALSE, 0, FALSE);
        seq.AddDir((dir.path() + L"f1\\").c_str(), L"*.*", FALSE, 0, FALSE);
        // Reversing through GetData reorders the records in place, so the array is no longer in
        // any mode's order.
        std::reverse(bulk.GetData(), bulk.GetData() + bulk.GetSize());
        std::reverse(seq.GetData(), seq.GetData() + seq.GetSize());
      }
      int n1 = bulk.AddDir(dir.path().c_str(), L"*.*", TRUE, mode, TRUE);
      int n2 = seq.AddDir(dir.path().c_str(), L"*.*", TRUE, mode, TRUE);
      EXPECT_EQ(n1, n2);
      // The tree holds many more than 300 entries, so a lower count would mean the walk was cut
      // short.
      EXPECT_GT(n1, 300);
      EXPECT_EQ(Paths(seq), Paths(bulk)) << "mode " << mode << ", prefill " << prefill;
    }
  }
}

TEST(CFileInfoArrayTest, TheHookFiltersWhatAddDirAndAddFileAdd) {
  orntest::TempDir dir;
  dir.File(L"odd.txt", "1");
  dir.File(L"even.txt", "22");
  CEvenArray a;
  // AddDir counts both records it offered, while the hook kept only even.txt. AddFile returns the
  // hook's -1 for the odd one.
  EXPECT_EQ(2, a.AddDir(dir.path().c_str(), L"*.*", FALSE, 0, FALSE)) << "counts what it offered";
  EXPECT_EQ((std::vector<std::wstring>{L"even.txt"}), Names(a));
  EXPECT_EQ(-1, a.AddFile((dir.path() + L"odd.txt").c_str(), 0));
}

TEST(CFileInfoArrayTest, AddFile) {
  orntest::TempDir dir;
  std::wstring f = dir.File(L"same.txt", "abc");
  CFileInfoArray a;
  // In mode 4, the same path ties with the stored record and is placed before it, at 0. Mode 0
  // appends at index 2.
  EXPECT_EQ(0, a.AddFile(f.c_str(), 4));
  EXPECT_EQ(0, a.AddFile(f.c_str(), 4)) << "a tie goes before the record it ties with";
  EXPECT_EQ(2, a.AddFile(f.c_str(), 0));
  // A path that matches nothing adds the default record.
  EXPECT_EQ(3, a.AddFile((dir.path() + L"none.txt").c_str(), 0));
  EXPECT_TRUE(a[3].GetFilePath().IsEmpty());
  // The default record for a path that was not found has an empty path and attributes 0xFFFFFFFF.
  EXPECT_EQ(0xFFFFFFFFu, a[3].GetAttributes());
  // The array holds three records of 3 bytes and one of 0 bytes, and in size mode the new 0-byte
  // record lands at index 0.
  EXPECT_EQ(0, a.AddFile((dir.path() + L"none.txt").c_str(), 2)) << "size 0 goes first";
}

TEST(CFileInfoArrayTest, AbortFromAnotherThreadGivesAConsistentCount) {
  orntest::TempDir dir;
  // 20 folders of 100 empty files each.
  for (int f = 0; f < 20; ++f) {
    std::wstring folder = dir.path() + L"d" + std::to_wstring(f);
    ::CreateDirectoryW(folder.c_str(), nullptr);
    for (int i = 0; i < 100; ++i) orntest::WriteBytes(folder + L"\\" + std::to_wstring(i) + L".bin", {});
  }
  for (LONG mode : {0L, 2L}) {
    CFileInfoArray a;
    volatile BOOL abort = FALSE;
    volatile DWORD count = 0;
    std::atomic<int> result(-1);
    // The worker passes the abort flag and the counter. The main thread spins until at least 100
    // entries are counted or the walk has finished, then sets the flag. The returned count, the
    // counter and the array size must all agree.
    std::thread worker([&] { result = a.AddDir(dir.path().c_str(), L"*.*", TRUE, mode, TRUE, &abort, &count); });
    while (count < 100 && result < 0) ::Sleep(0);
    abort = TRUE;
    worker.join();
    EXPECT_EQ((int)count, result.load()) << mode;
    EXPECT_EQ(a.GetSize(), (INT_PTR)result.load()) << mode;
    EXPECT_GE(result.load(), 100) << mode;
  }
  // Set before the call: the walk stops after its first entry.
  CFileInfoArray b;
  volatile BOOL stop = TRUE;
  volatile DWORD count = 0;
  // An abort flag that is already set lets through at most one entry, and the counter and the size
  // must still match the result.
  int n = b.AddDir(dir.path().c_str(), L"*.*", TRUE, 0, TRUE, &stop, &count);
  EXPECT_LE(n, 1);
  EXPECT_EQ((DWORD)n, count);
  EXPECT_EQ(n, b.GetSize());
}

TEST(CFileInfoArrayTest, DirectoryLinksAreListedButNotEntered) {
  orntest::TempDir dir;
  ::CreateDirectoryW((dir.path() + L"outside").c_str(), nullptr);
  dir.File(L"outside\\secret.txt", "s");
  ::CreateDirectoryW((dir.path() + L"tree").c_str(), nullptr);
  dir.File(L"tree\\mine.txt", "m");
  std::wstring link = dir.path() + L"tree\\link";
  if (!orntest::MakeDirLink(link, dir.path() + L"outside")) GTEST_SKIP() << "no directory links here";
  CFileInfoArray a;
  // The link inside tree points at outside. It is listed, but secret.txt must not appear, so the
  // walk does not enter it. In path order the result is link, then mine.txt.
  int n = a.AddDir((dir.path() + L"tree\\").c_str(), L"*.*", TRUE, 4, TRUE);
  // The link is removed straight after the walk, before any check and before TempDir's cleanup.
  orntest::RemoveDirLink(link);
  EXPECT_EQ(2, n);
  EXPECT_EQ((std::vector<std::wstring>{L"link", L"mine.txt"}), Names(a));
}

TEST(CFileInfoArrayTest, SerializeRoundTripsEveryField) {
  orntest::TempDir dir;
  dir.File(L"x.txt", "123456789");
  // The second file has a non-ASCII name and 70000 bytes. One record gets its CRC computed, the
  // other a partial checksum and a tag of -5, so every stored field holds something other than its
  // default.
  dir.File(L"\x4E2D.txt", std::string(70000, 'q'));
  CFileInfoArray a;
  a.AddDir(dir.path().c_str(), L"*.*", FALSE, 4, FALSE);
  ASSERT_EQ(2, a.GetSize());
  a[0].GetCRC();
  a[1].GetChecksum(100);
  a[1].m_lParam = -5;
  CMemFile mem;
  {
    CArchive ar(&mem, CArchive::store);
    a.Serialize(ar);
  }
  // The count, then the first record: its tag (0) and the start of its path string.
  std::vector<BYTE> head(9);
  mem.SeekToBegin();
  mem.Read(head.data(), 9);
  ASSERT_EQ(0, a[0].m_lParam);
  // The bytes are a 16-bit count of 2, the four zero bytes of a[0]'s tag, and FF FE FF, which an
  // MFC archive writes before a wide string.
  EXPECT_EQ((std::vector<BYTE>{2, 0, 0, 0, 0, 0, 0xFF, 0xFE, 0xFF}), head);
  mem.SeekToBegin();
  CFileInfoArray b;
  // The record already in b must be replaced by the load, not kept in front of the loaded ones.
  b.AddFile((dir.path() + L"x.txt").c_str(), 0);  // replaced by the load
  {
    CArchive ar(&mem, CArchive::load);
    b.Serialize(ar);
  }
  ASSERT_EQ(2, b.GetSize());
  for (int i = 0; i < 2; ++i) {
    const CFileInfo& x = a[i];
    const CFileInfo& y = b[i];
    EXPECT_EQ(x.m_lParam, y.m_lParam);
    EXPECT_STREQ(x.GetFilePath(), y.GetFilePath());
    EXPECT_EQ(x.GetAttributes(), y.GetAttributes());
    EXPECT_EQ(x.GetLength64(), y.GetLength64());
    EXPECT_EQ(x.GetCreationTime(), y.GetCreationTime());
    EXPECT_EQ(x.GetLastAccessTime(), y.GetLastAccessTime());
    EXPECT_EQ(x.GetLastWriteTime(), y.GetLastWriteTime());
    EXPECT_EQ(x.m_dwChecksum, y.m_dwChecksum);
    EXPECT_EQ(x.m_dwCRC, y.m_dwCRC);
    EXPECT_EQ(x.m_dwCRCProcessed, y.m_dwCRCProcessed);
    EXPECT_EQ(x.m_dwChecksumProcessed, y.m_dwChecksumProcessed);
  }
  // The loaded record resumes its checksum where the stored one stopped.
  EXPECT_EQ(a[1].GetChecksum(0, FALSE), b[1].GetChecksum(0, FALSE));
}

// ---------------------------------------------------------------------------------------
// RecDeleteFolder

namespace {

std::wstring MakeTree(const orntest::TempDir& dir, const std::wstring& name) {
  std::wstring t = dir.path() + name;
  ::CreateDirectoryW(t.c_str(), nullptr);
  ::CreateDirectoryW((t + L"\\a").c_str(), nullptr);
  ::CreateDirectoryW((t + L"\\a\\b").c_str(), nullptr);
  ::CreateDirectoryW((t + L"\\empty").c_str(), nullptr);
  dir.File((name + L"\\f.txt").c_str(), "f");
  dir.File((name + L"\\a\\g.txt").c_str(), "g");
  dir.File((name + L"\\a\\b\\\x4E2D.txt").c_str(), "h");
  return t;
}

}  // namespace

TEST(RecDeleteFolderTest, Cases) {
  orntest::TempDir dir;
  std::wstring file = dir.File(L"lonely.txt", "x");
  struct Case {
    const char* name;
    std::wstring arg;
    int expected;
    std::wstring mustRemain;  // empty: nothing to check
    std::wstring mustGo;
  };
  // Three separate trees are made because each successful case deletes its own.
  std::wstring t1 = MakeTree(dir, L"t1"), t2 = MakeTree(dir, L"t2"), t3 = MakeTree(dir, L"t3");
  // Only whole folders are deleted and give 1. Extra trailing backslashes are accepted. A file, a
  // missing path, a wildcard or an empty string gives 0 and leaves everything where it was.
  const Case cases[] = {
      {"nested tree", t1, 1, L"", t1},
      {"trailing backslashes", t2 + L"\\\\", 1, L"", t2},
      {"a file is not a folder", file, 0, file, L""},
      {"missing", dir.path() + L"missing", 0, L"", L""},
      {"wildcard", dir.path() + L"t3*", 0, t3 + L"\\a\\g.txt", L""},
      {"empty", L"", 0, L"", L""},
  };
  for (const Case& c : cases) {
    CString arg(c.arg.c_str());
    EXPECT_EQ(c.expected, RecDeleteFolder(arg)) << c.name;
    // Each call must leave the caller's CString as it was, whatever the outcome.
    EXPECT_STREQ(c.arg.c_str(), arg) << c.name << ": the caller's string is not changed";
    if (!c.mustRemain.empty()) {
      EXPECT_TRUE(PathExists(c.mustRemain)) << c.name;
    }
    if (!c.mustGo.empty()) {
      EXPECT_FALSE(PathExists(c.mustGo)) << c.name;
    }
  }
}

TEST(RecDeleteFolderTest, ShortPathsAreRefused) {
  orntest::TempDir dir;
  MakeTree(dir, L"ab");
  wchar_t old[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, old);
  ASSERT_TRUE(::SetCurrentDirectoryW(dir.path().c_str()));
  CString rel(L"ab");
  // Calling with the relative name from inside the temporary folder must give 0 and leave the tree
  // in place.
  int r = RecDeleteFolder(rel);  // "ab\" is shorter than a drive root's minimum
  ::SetCurrentDirectoryW(old);
  EXPECT_EQ(0, r);
  EXPECT_TRUE(PathExists(dir.path() + L"ab\\a\\g.txt"));
}

TEST(RecDeleteFolderTest, DirectoryLinksAreRemovedNotEmptied) {
  orntest::TempDir dir;
  std::wstring outside = MakeTree(dir, L"outside");
  std::wstring t = MakeTree(dir, L"tree");
  if (!orntest::MakeDirLink(t + L"\\link", outside)) GTEST_SKIP() << "no directory links here";
  CString arg(t.c_str());
  // The files under outside must survive. The result may be 1 or 0, but it must be 1 exactly when
  // the link itself is gone, and the real subfolder a must be deleted in either case.
  int r = RecDeleteFolder(arg);
  EXPECT_TRUE(PathExists(outside + L"\\a\\b\\\x4E2D.txt")) << "the link's target was emptied";
  bool linkGone = !PathExists(t + L"\\link");
  EXPECT_EQ(linkGone ? 1 : 0, r);
  EXPECT_FALSE(PathExists(t + L"\\a"));
  // Removes whatever the call left behind, the link and then the tree folder, so TempDir's cleanup
  // does not go through the link.
  orntest::RemoveDirLink(t + L"\\link");
  ::RemoveDirectoryW(t.c_str());
}
