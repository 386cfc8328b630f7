// CFile, CMemFile, CTime/CTimeSpan and CFileFind over real files in a temporary tree.
#include <afx.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>
#include "TestSupport.h"

namespace {

// Runs f and returns the E pointer it threw, or null; the caller owns the exception and must
// Delete it. Other exception types pass through.
template <class E, class F>
E* Caught(F f) {
  try {
    f();
  } catch (E* e) {
    return e;
  }
  return nullptr;
}

// Runs f and returns the CFileException cause it threw, or -1.
template <class F>
int FileCause(F f) {
  CFileException* e = Caught<CFileException>(f);
  if (!e) return -1;
  // The cause is copied out before Delete frees the exception.
  int cause = e->m_cause;
  e->Delete();
  return cause;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// CFile

TEST(CFileTest, WriteSeekReadAndLength) {
  orntest::TempDir dir;
  // dir.path() ends with a backslash, so the name can be appended directly.
  std::wstring path = dir.path() + L"data.bin";
  CFile f;
  // modeCreate makes the file, or empties it if it exists; on success m_hFile holds a real handle.
  ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
  EXPECT_NE(CFile::hFileNull, f.m_hFile);
  f.Write("0123456789", 10);
  EXPECT_EQ(10u, f.GetLength());
  EXPECT_EQ(10u, f.GetPosition());
  // Seek returns the new position counted from the start of the file.
  EXPECT_EQ(3u, f.Seek(3, CFile::begin));
  char buf[8] = {};
  EXPECT_EQ(4u, f.Read(buf, 4));
  EXPECT_EQ(std::string("3456"), std::string(buf, 4));
  // After reading 4 bytes from 3 the position is 7; -2 from there gives 5.
  EXPECT_EQ(5u, f.Seek(-2, CFile::current));
  // The end is at 10, and -1 from it gives 9.
  EXPECT_EQ(9u, f.Seek(-1, CFile::end));
  EXPECT_EQ(10u, f.SeekToEnd());
  EXPECT_EQ(0u, f.Read(buf, 4)) << "0 at the end";
  // Cuts the file down to "0123".
  f.SetLength(4);
  EXPECT_EQ(4u, f.GetLength());
  f.SeekToBegin();
  // 8 bytes are asked for, but only the 4 that remain are read.
  EXPECT_EQ(4u, f.Read(buf, 8));
  // GetFileName keeps the extension, GetFileTitle drops it, and GetFilePath is the full path as
  // given to Open.
  EXPECT_TRUE(f.GetFileName() == L"data.bin");
  EXPECT_TRUE(f.GetFileTitle() == L"data");
  EXPECT_TRUE(f.GetFilePath() == path.c_str());
  CFileStatus st;
  ASSERT_TRUE(f.GetStatus(st));
  EXPECT_EQ(4u, st.m_size);
  // The status includes the file's modification time, which is not zero.
  EXPECT_NE(0, st.m_mtime.GetTime());
  f.Flush();
  f.Close();
  // Close resets the handle and clears the stored path.
  EXPECT_EQ(CFile::hFileNull, f.m_hFile);
  EXPECT_TRUE(f.GetFilePath().IsEmpty());
}

TEST(CFileTest, OpenFailuresReportTheCause) {
  orntest::TempDir dir;
  struct Case {
    const char* name;
    std::wstring path;
    UINT flags;
    int cause;
  };
  std::wstring existing = dir.File(L"locked.txt", "x");
  // The holder keeps the file open with an exclusive share for the whole loop, so every other open
  // of it fails with a sharing violation.
  CFile holder(existing.c_str(), CFile::modeRead | CFile::shareExclusive);
  const Case cases[] = {
      {"missing file", dir.path() + L"none.txt", CFile::modeRead, CFileException::fileNotFound},
      {"missing folder", dir.path() + L"no\\such\\f.txt", CFile::modeCreate | CFile::modeWrite,
       CFileException::badPath},
      {"file held exclusively", existing, CFile::modeRead, CFileException::sharingViolation},
  };
  for (const Case& c : cases) {
    CFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(c.path.c_str(), c.flags, &e)) << c.name;
    EXPECT_EQ(c.cause, e.m_cause) << c.name;
    // The operating system's own error code is kept next to the mapped cause.
    EXPECT_NE(0, e.m_lOsError) << c.name;
    // The failing path is recorded in the exception.
    EXPECT_STREQ(c.path.c_str(), e.m_strFileName) << c.name;
    EXPECT_EQ(CFile::hFileNull, f.m_hFile) << c.name;
    // The constructor form throws the same cause.
    EXPECT_EQ(c.cause, FileCause([&] { CFile g(c.path.c_str(), c.flags); })) << c.name;
  }
}

TEST(CFileTest, NoTruncateKeepsContentAndCreateTruncates) {
  orntest::TempDir dir;
  std::wstring path = dir.File(L"keep.txt", "abcdef");
  {
    // modeNoTruncate with modeCreate opens the existing file and keeps its 6 bytes.
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(6u, f.GetLength());
  }
  {
    // Without modeNoTruncate, modeCreate empties the same file.
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(0u, f.GetLength());
  }
}

TEST(CFileTest, StaticRenameRemoveAndStatus) {
  orntest::TempDir dir;
  std::wstring a = dir.File(L"a.txt", "12345");
  std::wstring b = dir.path() + L"b.txt";
  CFileStatus st;
  ASSERT_TRUE(CFile::GetStatus(a.c_str(), st));
  EXPECT_EQ(5u, st.m_size);
  // m_szFullName holds the full path; a is already full, so the two match.
  EXPECT_STREQ(a.c_str(), st.m_szFullName);
  // A plain file has no directory bit in its attributes.
  EXPECT_EQ(0, st.m_attribute & CFile::directory);
  CFile::Rename(a.c_str(), b.c_str());
  EXPECT_FALSE(CFile::GetStatus(a.c_str(), st));
  EXPECT_TRUE(CFile::GetStatus(b.c_str(), st));
  CFile::Remove(b.c_str());
  // Removing a file that is already gone throws fileNotFound.
  EXPECT_EQ(CFileException::fileNotFound, FileCause([&] { CFile::Remove(b.c_str()); }));
  // a was renamed away earlier, so renaming it again also throws fileNotFound.
  EXPECT_EQ(CFileException::fileNotFound, FileCause([&] { CFile::Rename(a.c_str(), b.c_str()); }));
}

TEST(CFileTest, ReadingAClosedFileThrows) {
  CFile f;
  char c;
  // A never-opened CFile throws a file exception on Read and Write; any cause will do, since -1
  // only means nothing was thrown.
  EXPECT_NE(-1, FileCause([&] { f.Read(&c, 1); }));
  EXPECT_NE(-1, FileCause([&] { f.Write("x", 1); }));
  f.Close();  // closing a closed file is harmless
  // Abort on a closed file is tolerated as well.
  f.Abort();
}

// ---------------------------------------------------------------------------------------
// CMemFile

TEST(CMemFileTest, GrowsInStepsAndDetachesItsBlock) {
  // 1024 is the grow step: the buffer is enlarged in steps of 1024 bytes when a write runs past
  // its end.
  CMemFile mem(1024);
  std::vector<BYTE> data(3000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = (BYTE)i;
  mem.Write(data.data(), 1000);
  // This write goes past the first 1024-byte step, so the buffer has to grow.
  mem.Write(data.data() + 1000, 2000);
  EXPECT_EQ(3000u, mem.GetLength());
  mem.Seek(10, CFile::begin);
  BYTE b[4];
  EXPECT_EQ(4u, mem.Read(b, 4));
  // data[i] = i, so the 4 bytes read from offset 10 are 10, 11, 12, 13.
  EXPECT_EQ(13, b[3]);
  mem.Seek(5000, CFile::begin);  // past the end: a gap that reads back as zeros
  mem.Write("z", 1);
  // 5000 + 1 written byte = 5001.
  EXPECT_EQ(5001u, mem.GetLength());
  mem.Seek(4000, CFile::begin);
  EXPECT_EQ(4u, mem.Read(b, 4));
  // The OR of the four bytes is zero only if every one of them is zero.
  EXPECT_EQ(0, b[0] | b[1] | b[2] | b[3]);
  ULONGLONG len = mem.GetLength();
  // Detach hands the buffer to the caller and leaves the file empty.
  BYTE* block = mem.Detach();
  ASSERT_NE(nullptr, block);
  EXPECT_EQ(0, memcmp(block, data.data(), 3000));
  // len is 5001, so the 'z' is at index 5000.
  EXPECT_EQ('z', block[len - 1]);
  EXPECT_EQ(0u, mem.GetLength());
  free(block);  // the block came from malloc
}

TEST(CMemFileTest, AttachedFixedBlockIsTheContentAndCannotGrow) {
  BYTE block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  {
    // With no grow step given, the caller's block is fixed in size and its 8 bytes are the initial
    // content.
    CMemFile mem(block, sizeof(block));
    EXPECT_EQ(8u, mem.GetLength());
    mem.Seek(6, CFile::begin);
    // At 6, writing 3 bytes needs 9 bytes but only 8 exist; a fixed block cannot grow, so
    // CMemoryException is thrown.
    CMemoryException* e = Caught<CMemoryException>([&] { mem.Write("abc", 3); });
    ASSERT_NE(nullptr, e);
    e->Delete();
    // One byte at 6 fits, and it goes straight into the caller's array.
    mem.Write("X", 1);
    EXPECT_EQ('X', block[6]);
    // A negative position gives badSeek.
    EXPECT_EQ(CFileException::badSeek, FileCause([&] { mem.Seek(-1, CFile::begin); }));
  }
  EXPECT_EQ(8, block[7]) << "the file does not free or damage the caller's block";
}

TEST(CMemFileTest, AttachedGrowableBlockStartsEmpty) {
  BYTE* block = (BYTE*)malloc(16);
  CMemFile mem;
  // Attached with a grow step of 64, the file starts with length 0 even though the block has room
  // for 16 bytes.
  mem.Attach(block, 16, 64);
  EXPECT_EQ(0u, mem.GetLength());
  std::vector<BYTE> data(100, 0xAB);
  // 100 bytes exceed the 16-byte block, so the file has to enlarge it.
  mem.Write(data.data(), 100);
  EXPECT_EQ(100u, mem.GetLength());
  // The detached pointer is freed rather than block, because the file may have moved the data to a
  // new block while growing.
  BYTE* grown = mem.Detach();
  EXPECT_EQ(0xAB, grown[99]);
  free(grown);
}

// ---------------------------------------------------------------------------------------
// CTime

TEST(CTimeTest, CalendarFieldsRoundTrip) {
  struct Case {
    // dayOfWeek follows GetDayOfWeek, where 1 is Sunday, so the Monday case expects 2.
    int y, mo, d, h, mi, s, dayOfWeek;
  };
  const Case cases[] = {
      {2024, 1, 1, 0, 0, 0, 2},     // a Monday
      {2000, 2, 29, 23, 59, 59, 3}, // leap day, a Tuesday
      {1999, 12, 31, 12, 30, 15, 6},
      {2038, 1, 19, 3, 14, 8, 3},   // past the 32-bit limit
  };
  for (const Case& c : cases) {
    // The constructor takes local calendar fields.
    CTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(c.y, t.GetYear());
    EXPECT_EQ(c.mo, t.GetMonth());
    EXPECT_EQ(c.d, t.GetDay());
    EXPECT_EQ(c.h, t.GetHour());
    EXPECT_EQ(c.mi, t.GetMinute());
    EXPECT_EQ(c.s, t.GetSecond());
    EXPECT_EQ(c.dayOfWeek, t.GetDayOfWeek()) << c.y;
    SYSTEMTIME st;
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(c.y, st.wYear);
    EXPECT_EQ(c.s, st.wSecond);
    // Building a CTime from the SYSTEMTIME gives back the same moment.
    EXPECT_EQ(t, CTime(st));
    // The same moment as a file time (UTC) comes back to the same local time.
    SYSTEMTIME utc;
    // st is local time; it is turned into UTC first because the FILETIME constructor treats its
    // input as UTC and converts it to local time.
    ASSERT_TRUE(::TzSpecificLocalTimeToSystemTime(nullptr, &st, &utc));
    FILETIME ft;
    ASSERT_TRUE(::SystemTimeToFileTime(&utc, &ft));
    EXPECT_EQ(t.GetTime(), CTime(ft).GetTime()) << c.y;
  }
}

TEST(CTimeTest, FormatUsesStrftimeRules) {
  CTime t(2021, 3, 4, 5, 6, 7);
  EXPECT_TRUE(t.Format(L"%Y-%m-%d %H:%M:%S") == L"2021-03-04 05:06:07");
  EXPECT_TRUE(t.Format(L"%%") == L"%");
  EXPECT_TRUE(CTime(-5).Format(L"%Y").IsEmpty()) << "a time before 1970 cannot be shown";
  // FormatGmt uses UTC, so time 0 shows the first hour of 1970 in any time zone.
  EXPECT_TRUE(CTime(0).FormatGmt(L"%Y%m%d%H") == L"1970010100");
}

TEST(CTimeTest, InvalidFieldsThrowAndEarlyYearsGiveZero) {
  struct Case {
    const char* name;
    int y, mo, d, h, mi, s;
  };
  const Case cases[] = {
      {"year 1899", 1899, 1, 1, 0, 0, 0}, {"month 0", 2000, 0, 1, 0, 0, 0},
      {"month 13", 2000, 13, 1, 0, 0, 0}, {"day 32", 2000, 1, 32, 0, 0, 0},
      {"hour 24", 2000, 1, 1, 24, 0, 0},  {"minute 60", 2000, 1, 1, 0, 60, 0},
      {"second 60", 2000, 1, 1, 0, 0, 60},
  };
  for (const Case& c : cases) {
    // Each out-of-range field makes the constructor throw a CInvalidArgException by pointer.
    CInvalidArgException* e = Caught<CInvalidArgException>([&] { CTime t(c.y, c.mo, c.d, c.h, c.mi, c.s); });
    EXPECT_NE(nullptr, e) << c.name;
    if (e) e->Delete();
  }
  SYSTEMTIME st = {};
  st.wYear = 1601;
  st.wMonth = 1;
  st.wDay = 1;
  // A 1601 SYSTEMTIME gives time 0 rather than throwing.
  EXPECT_EQ(0, CTime(st).GetTime());
  FILETIME zero = {0, 0};
  EXPECT_FALSE(CTime::IsValidFILETIME(zero));
  // 86400 seconds times 10,000,000 hundred-nanosecond ticks per second is one day in FILETIME
  // units.
  ULONGLONG oneDay = 864000000000ULL;  // 1601-01-02 in any time zone stays in 1601
  FILETIME early = {(DWORD)oneDay, (DWORD)(oneDay >> 32)};
  EXPECT_EQ(0, CTime(early).GetTime()) << "a year before 1900 gives time 0";
}

TEST(CTimeTest, SpansAndComparisons) {
  CTime a(2020, 6, 1, 10, 0, 0);
  // Arguments are days, hours, minutes and seconds: 86400 + 2*3600 + 3*60 + 4 = 93784 seconds.
  CTimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(93784, span.GetTotalSeconds());
  EXPECT_EQ(1, span.GetDays());
  EXPECT_EQ(2, span.GetHours());
  // Total hours count the day as well: 24 + 2 = 26.
  EXPECT_EQ(26, span.GetTotalHours());
  EXPECT_EQ(3, span.GetMinutes());
  EXPECT_EQ(4, span.GetSeconds());
  // %D is the total number of days, and %% gives a single percent sign.
  EXPECT_TRUE(span.Format(L"%D days %H:%M:%S %%") == L"1 days 02:03:04 %");
  CTime b = a + span;
  EXPECT_EQ(span, b - a);
  EXPECT_TRUE(a < b && b > a && a <= a && a != b);
  b -= span;
  EXPECT_EQ(a, b);
  CTime now = CTime::GetCurrentTime();
  // Only a rough check that the clock reads a plausible current year.
  EXPECT_GE(now.GetYear(), 2020);
}

// ---------------------------------------------------------------------------------------
// CFileFind

namespace {

// dir\ with files a.txt (3 bytes), b.dat (hidden, read-only, 10 bytes), folder sub\ with
// c.txt inside.
struct Tree {
  orntest::TempDir dir;
  std::wstring root;  // without trailing backslash
  Tree() {
    dir.File(L"a.txt", "abc");
    std::wstring b = dir.File(L"b.dat", "0123456789");
    ::SetFileAttributesW(b.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    ::CreateDirectoryW((dir.path() + L"sub").c_str(), nullptr);
    dir.File(L"sub\\c.txt", "c");
    // Drops the trailing backslash that dir.path() ends with.
    root = dir.path().substr(0, dir.path().size() - 1);
  }
  // Clears read-only before the TempDir member is destroyed, so that it can remove b.dat; the
  // destructor body runs before the members are destroyed.
  ~Tree() { ::SetFileAttributesW((dir.path() + L"b.dat").c_str(), FILE_ATTRIBUTE_NORMAL); }
};

struct Entry {
  std::wstring name, path, title;
  ULONGLONG length;
  BOOL dots, directory, hidden, readOnly;
};

// Records an entry after every FindNextFile, including the call that returns FALSE, since that
// call still makes the last entry current.
std::vector<Entry> Walk(CFileFind& ff) {
  std::vector<Entry> out;
  BOOL more = TRUE;
  while (more) {
    more = ff.FindNextFile();
    out.push_back({ff.GetFileName().GetString(), ff.GetFilePath().GetString(),
                   ff.GetFileTitle().GetString(), ff.GetLength(), ff.IsDots(), ff.IsDirectory(),
                   ff.IsHidden(), ff.IsReadOnly()});
  }
  return out;
}

// Linear search by name; null if absent.
const Entry* Named(const std::vector<Entry>& v, const wchar_t* name) {
  for (const Entry& e : v)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

TEST(CFileFindTest, WalkSeesEveryEntryIncludingTheLast) {
  Tree t;
  CFileFind ff;
  ASSERT_TRUE(ff.FindFile((t.dir.path() + L"*.*").c_str()));
  EXPECT_TRUE(ff.GetFileName().IsEmpty()) << "nothing is current before FindNextFile";
  EXPECT_FALSE(ff.IsDirectory());
  // GetRoot is the searched folder without a trailing backslash.
  EXPECT_TRUE(ff.GetRoot() == t.root.c_str());
  std::vector<Entry> all = Walk(ff);
  std::set<std::wstring> names;
  for (const Entry& e : all) names.insert(e.name);
  // Each expected name appears exactly once among the entries found.
  for (const wchar_t* n : {L"a.txt", L"b.dat", L"sub"}) EXPECT_EQ(1u, names.count(n));
  // The last entry the walk returned is still readable after FindNextFile gave FALSE.
  EXPECT_TRUE(ff.GetFileName() == all.back().name.c_str());
  const Entry* a = Named(all, L"a.txt");
  ASSERT_NE(nullptr, a);
  // The file path is the root and the name joined by one backslash.
  EXPECT_EQ(t.root + L"\\a.txt", a->path);
  EXPECT_EQ(L"a", a->title);
  EXPECT_EQ(3u, a->length);
  EXPECT_FALSE(a->directory);
  EXPECT_FALSE(a->hidden);
  const Entry* b = Named(all, L"b.dat");
  ASSERT_NE(nullptr, b);
  EXPECT_TRUE(b->hidden);
  EXPECT_TRUE(b->readOnly);
  EXPECT_EQ(10u, b->length);
  const Entry* sub = Named(all, L"sub");
  ASSERT_NE(nullptr, sub);
  EXPECT_TRUE(sub->directory);
  EXPECT_FALSE(sub->dots);
  for (const Entry& e : all) {
    bool dotName = e.name == L"." || e.name == L"..";
    // IsDots is true exactly for "." and "..", whichever of them the search returned.
    EXPECT_EQ(dotName, e.dots != FALSE) << std::string(e.name.begin(), e.name.end());
  }
}

TEST(CFileFindTest, MasksTimesAndUrl) {
  Tree t;
  CFileFind ff;
  ASSERT_TRUE(ff.FindFile((t.dir.path() + L"sub\\*.txt").c_str()));
  EXPECT_FALSE(ff.FindNextFile()) << "one match: the first FindNextFile reaches the last";
  EXPECT_TRUE(ff.GetFileName() == L"c.txt");
  EXPECT_TRUE(ff.GetFileURL() == (L"file://" + t.root + L"\\sub\\c.txt").c_str());
  // MatchesMask is true if any of the given bits is set on the current entry.
  EXPECT_TRUE(ff.MatchesMask(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL));
  EXPECT_FALSE(ff.MatchesMask(FILE_ATTRIBUTE_DIRECTORY));
  FILETIME ft;
  ASSERT_TRUE(ff.GetLastWriteTime(&ft));
  CTime written;
  ASSERT_TRUE(ff.GetLastWriteTime(written));
  EXPECT_EQ(CTime(ft), written);
  CTime created;
  EXPECT_TRUE(ff.GetCreationTime(created));
  // Creation time must be within an hour of now, which leaves room for clock differences.
  EXPECT_LE(std::abs((long long)(created.GetTime() - CTime::GetCurrentTime().GetTime())), 3600);
  ff.Close();
  // After Close there is no search left to continue.
  EXPECT_FALSE(ff.FindNextFile());
}

TEST(CFileFindTest, NoMatchAndDefaultPattern) {
  Tree t;
  CFileFind ff;
  EXPECT_FALSE(ff.FindFile((t.dir.path() + L"*.none").c_str()));
  // A missing folder also makes FindFile fail.
  EXPECT_FALSE(ff.FindFile((t.dir.path() + L"missing\\*.*").c_str()));
  // A failed FindFile leaves nothing for FindNextFile.
  EXPECT_FALSE(ff.FindNextFile());
  wchar_t old[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, old);
  ASSERT_TRUE(::SetCurrentDirectoryW((t.dir.path() + L"sub").c_str()));
  // With no argument the pattern applies to the current folder, set to sub just above.
  bool found = ff.FindFile();  // "*.*" in the current folder
  std::vector<Entry> all;
  if (found) all = Walk(ff);
  ff.Close();
  ::SetCurrentDirectoryW(old);
  // Checked only after the old folder is restored, so a failure cannot leave the process inside
  // the temporary tree.
  ASSERT_TRUE(found);
  EXPECT_NE(nullptr, Named(all, L"c.txt"));
  EXPECT_EQ(nullptr, Named(all, L"a.txt"));
}

TEST(CFileFindTest, SearchForTheFolderItselfFindsIt) {
  Tree t;
  CFileFind ff;
  // A pattern with no wildcard matches the folder entry itself.
  ASSERT_TRUE(ff.FindFile(t.root.c_str()));
  ff.FindNextFile();
  EXPECT_TRUE(ff.IsDirectory());
  // The parent folder plus the found name gives back the root.
  EXPECT_TRUE(ff.GetFilePath() == t.root.c_str());
}
