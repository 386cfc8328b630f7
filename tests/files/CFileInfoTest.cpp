// CFileInfo over real files: filling from the file system, the path parts, and the
// resumable, cancellable fingerprints checked against a plain reference computation.
#include <OrnUtl.h>
#include <gtest/gtest.h>
#include <winioctl.h>
#include <atomic>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include "../util/FsTestHelpers.h"
#include "TestSupport.h"

namespace {

// Reference: the CRC-32 register over the bytes at offsets 0, 4, 8, ... below end,
// bit by bit, without the final step.
DWORD RefRegister(const std::vector<BYTE>& data, size_t end, DWORD reg = 0xFFFFFFFF) {
  for (size_t i = 0; i < end && i < data.size(); i += 4) {
    reg ^= data[i];
    for (int k = 0; k < 8; ++k) reg = (reg >> 1) ^ ((reg & 1) ? 0xEDB88320u : 0u);
  }
  return reg;
}
DWORD RefCrc(const std::vector<BYTE>& data) { return RefRegister(data, data.size()) ^ 0xFFFFFFFF; }

// Reference: little-endian words added modulo 2^32, a short tail as a smaller number.
DWORD RefSum(const std::vector<BYTE>& data, size_t end) {
  DWORD sum = 0;
  for (size_t i = 0; i < end && i < data.size(); ++i) sum += (DWORD)data[i] << (8 * (i % 4));
  return sum;
}

std::vector<BYTE> RandomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<BYTE> v(n);
  for (BYTE& b : v) b = (BYTE)rng();
  return v;
}

CFileInfo Record(const std::wstring& path) {
  CFileInfo info;
  info.Create(CString(path.c_str()), 7);
  return info;
}

}  // namespace

TEST(CFileInfoTest, DefaultRecord) {
  CFileInfo info;
  EXPECT_EQ(0, info.m_lParam);
  EXPECT_TRUE(info.GetFilePath().IsEmpty());
  EXPECT_EQ(0xFFFFFFFFu, info.GetAttributes());
  EXPECT_EQ(0u, info.GetLength64());
  EXPECT_EQ(0, info.GetLastWriteTime().GetTime());
  EXPECT_EQ(0xFFFFFFFFu, info.m_dwCRC);
  EXPECT_EQ(0u, info.m_dwChecksum);
  EXPECT_EQ(0u, info.m_dwCRCProcessed);
}

TEST(CFileInfoTest, CreateFromAPathAndFromAFolder) {
  orntest::TempDir dir;
  std::wstring file = dir.File(L"scan.dcm", std::string(300, 'x'));
  ::CreateDirectoryW((dir.path() + L"series").c_str(), nullptr);
  CFileInfo f = Record(file);
  EXPECT_STREQ(file.c_str(), f.GetFilePath());
  EXPECT_EQ(300u, f.GetLength());
  EXPECT_EQ(7, f.m_lParam);
  EXPECT_FALSE(f.IsDirectory());
  EXPECT_TRUE(f.IsArchived());
  WIN32_FILE_ATTRIBUTE_DATA fa;
  ASSERT_TRUE(::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &fa));
  EXPECT_EQ(CTime(fa.ftLastWriteTime), f.GetLastWriteTime());
  EXPECT_EQ(CTime(fa.ftCreationTime), f.GetCreationTime());

  CFileInfo d = Record(dir.path() + L"series");
  EXPECT_TRUE(d.IsDirectory());
  EXPECT_STREQ((dir.path() + L"series").c_str(), d.GetFilePath());

  // A wildcard takes the first match, named as the file system names it.
  CFileInfo w = Record(dir.path() + L"SCAN.*");
  EXPECT_EQ(300u, w.GetLength());
  EXPECT_STREQ(file.c_str(), w.GetFilePath());
}

TEST(CFileInfoTest, CreateFromNothingLeavesTheRecord) {
  orntest::TempDir dir;
  CFileInfo info;
  info.Create(CString((dir.path() + L"missing.txt").c_str()), 3);
  EXPECT_TRUE(info.GetFilePath().IsEmpty());
  EXPECT_EQ(0xFFFFFFFFu, info.GetAttributes());
  EXPECT_TRUE(info.IsReadOnly() && info.IsHidden() && info.IsSystem() && info.IsDirectory() &&
              info.IsArchived() && info.IsTemporary() && info.IsCompressed());
  EXPECT_FALSE(info.IsNormal());
  EXPECT_EQ(0, info.m_lParam);
}

TEST(CFileInfoTest, AttributeTestsReturnTheMaskedBit) {
  struct Case {
    DWORD attributes;
    BOOL (CFileInfo::*test)() const;
    BOOL expected;
  };
  const Case cases[] = {
      {0x001, &CFileInfo::IsReadOnly, 0x001}, {0x002, &CFileInfo::IsHidden, 0x002},
      {0x004, &CFileInfo::IsSystem, 0x004},   {0x010, &CFileInfo::IsDirectory, 0x010},
      {0x020, &CFileInfo::IsArchived, 0x020}, {0x100, &CFileInfo::IsTemporary, 0x100},
      {0x800, &CFileInfo::IsCompressed, 0x800}, {0x000, &CFileInfo::IsNormal, TRUE},
      {0x080, &CFileInfo::IsNormal, FALSE},     {0x7FF & ~0x010, &CFileInfo::IsDirectory, 0},
  };
  for (const Case& c : cases) {
    CFileInfo info;
    info.m_dwAttributes = c.attributes;
    EXPECT_EQ(c.expected, (info.*c.test)()) << std::hex << c.attributes;
  }
}

TEST(CFileInfoTest, PathParts) {
  struct Case {
    const wchar_t* path;
    const wchar_t *drive, *dir, *title, *ext, *root, *name;
  };
  const Case cases[] = {
      {L"C:\\img\\a.dcm", L"C:", L"\\img\\", L"a", L".dcm", L"C:\\img\\", L"a.dcm"},
      {L"C:\\img\\x.tar.gz", L"C:", L"\\img\\", L"x.tar", L".gz", L"C:\\img\\", L"x.tar.gz"},
      {L"noext", L"", L"", L"noext", L"", L"", L"noext"},
      {L"\\\\srv\\share\\f.txt", L"", L"\\\\srv\\share\\", L"f", L".txt", L"\\\\srv\\share\\", L"f.txt"},
      {L"D:rel.txt", L"D:", L"", L"rel", L".txt", L"D:", L"rel.txt"},
      {L"C:\\dot.dir\\file", L"C:", L"\\dot.dir\\", L"file", L"", L"C:\\dot.dir\\", L"file"},
      {L"C:\\\x4E2D\\\x6587.\x263A", L"C:", L"\\\x4E2D\\", L"\x6587", L".\x263A", L"C:\\\x4E2D\\", L"\x6587.\x263A"},
  };
  for (const Case& c : cases) {
    CFileInfo info;
    info.m_strFilePath = c.path;
    EXPECT_STREQ(c.drive, info.GetFileDrive()) << c.path;
    EXPECT_STREQ(c.dir, info.GetFileDir()) << c.path;
    EXPECT_STREQ(c.title, info.GetFileTitle()) << c.path;
    EXPECT_STREQ(c.ext, info.GetFileExt()) << c.path;
    EXPECT_STREQ(c.root, info.GetFileRoot()) << c.path;
    EXPECT_STREQ(c.name, info.GetFileName()) << c.path;
  }
}

TEST(CFileInfoTest, PathPartsOfVeryLongPathsAreCutNotOverrun) {
  CFileInfo info;
  std::wstring dir = L"C:\\" + std::wstring(400, L'd') + L"\\";
  std::wstring title(300, L't');
  std::wstring ext = L"." + std::wstring(300, L'e');
  info.m_strFilePath = (dir + title + ext).c_str();
  EXPECT_EQ(255, info.GetFileDir().GetLength());
  EXPECT_EQ(255, info.GetFileTitle().GetLength());
  EXPECT_EQ(255, info.GetFileExt().GetLength());
  EXPECT_EQ(L'.', info.GetFileExt()[0]);
  EXPECT_EQ(2 + 255, info.GetFileRoot().GetLength());
}

// ---------------------------------------------------------------------------------------
// Fingerprints

TEST(CFileInfoTest, CheckValuesOfTheFingerprints) {
  orntest::TempDir dir;
  struct Case {
    const char* name;
    std::string content;
    DWORD crc, checksum;
  };
  const Case cases[] = {
      {"123456789: CRC of bytes 1, 5, 9", "123456789", 0x27DC1C0B, 0},
      {"empty file", "", 0xFFFFFFFF, 0},
      {"five bytes 01..05", std::string("\x01\x02\x03\x04\x05", 5), 0, 0x04030206},
  };
  for (const Case& c : cases) {
    std::wstring path = dir.File(L"f.bin", c.content);
    CFileInfo info = Record(path);
    DWORD crc = info.GetCRC(0, TRUE, nullptr, nullptr);
    DWORD sum = info.GetChecksum(0, TRUE, nullptr, nullptr);
    std::vector<BYTE> bytes(c.content.begin(), c.content.end());
    EXPECT_EQ(c.content.empty() ? 0xFFFFFFFFu : RefCrc(bytes), crc) << c.name;
    if (c.crc) {
      EXPECT_EQ(c.crc, crc) << c.name;
    }
    if (c.checksum) {
      EXPECT_EQ(c.checksum, sum) << c.name;
    }
    EXPECT_EQ(RefSum(bytes, bytes.size()), sum) << c.name;
    // A second call without initialising returns the same without reading anything.
    volatile DWORD progress = 0;
    EXPECT_EQ(crc, info.GetCRC(0, FALSE, nullptr, &progress)) << c.name;
    EXPECT_EQ(sum, info.GetChecksum(0, FALSE, nullptr, &progress)) << c.name;
    EXPECT_EQ(0u, progress) << c.name;
  }
  EXPECT_NE(0xCBF43926u, 0x27DC1C0Bu);  // the CRC of all nine bytes is a different value
}

TEST(CFileInfoTest, FingerprintsMatchTheReferenceForManySizes) {
  orntest::TempDir dir;
  // Around the chunk and the 256-byte groups of the fast path, and odd tails.
  std::vector<size_t> sizes = {1, 2, 3, 4, 5, 63, 64, 255, 256, 257, 1023, 1024, 1027, 16383, 16384,
                               16385, 16384 * 3 + 255, 100001, 1 << 20};
  for (size_t n = 6; n < 600; n += 37) sizes.push_back(n);
  for (size_t n : sizes) {
    std::vector<BYTE> data = RandomBytes(n, (unsigned)n);
    std::wstring path = dir.path() + L"r.bin";
    orntest::WriteBytes(path, data);
    CFileInfo info = Record(path);
    EXPECT_EQ(RefCrc(data), info.GetCRC()) << n;
    EXPECT_EQ(RefSum(data, n), info.GetChecksum()) << n;
  }
}

TEST(CFileInfoTest, ResumingInStepsEqualsOneWholeCall) {
  orntest::TempDir dir;
  std::vector<BYTE> data = RandomBytes(1000, 1);
  std::wstring path = dir.path() + L"k.bin";
  orntest::WriteBytes(path, data);
  CFileInfo info = Record(path);
  DWORD whole = info.GetCRC(0, TRUE, nullptr, nullptr);
  DWORD wholeSum = info.GetChecksum(0, TRUE, nullptr, nullptr);

  // The first step processes 100 bytes and returns the register as it stands.
  EXPECT_EQ(RefRegister(data, 100), info.GetCRC(100, TRUE, nullptr, nullptr));
  EXPECT_EQ(100u, info.m_dwCRCProcessed);
  DWORD last = 0;
  for (ULONGLONG bound = 200; bound <= 1000; bound += 100) {
    last = info.GetCRC(bound, FALSE, nullptr, nullptr);
    // A call's reads are as long as its bound, so one may reach the end early: from then on
    // the value is the final CRC.
    DWORD expected = RefRegister(data, info.m_dwCRCProcessed);
    if (info.m_dwCRCProcessed >= data.size()) expected ^= 0xFFFFFFFF;
    EXPECT_EQ(expected, last) << bound;
  }
  EXPECT_EQ(whole, last);
  EXPECT_EQ(RefCrc(data), last);

  // Steps of whole chunks over a larger file, the checksum as well.
  std::vector<BYTE> big = RandomBytes(100003, 2);
  orntest::WriteBytes(path, big);
  CFileInfo b = Record(path);
  DWORD crc = 0, sum = 0;
  for (ULONGLONG bound = 16384; ; bound += 16384) {
    crc = b.GetCRC(bound, FALSE, nullptr, nullptr);
    sum = b.GetChecksum(bound, FALSE, nullptr, nullptr);
    if (bound >= big.size()) break;
    EXPECT_EQ(bound, b.m_dwCRCProcessed);
  }
  EXPECT_EQ(RefCrc(big), crc);
  EXPECT_EQ(RefSum(big, big.size()), sum);
  EXPECT_EQ(wholeSum, RefSum(data, data.size()));
}

TEST(CFileInfoTest, BoundsAreRoundedAndReadsAreWholeChunks) {
  orntest::TempDir dir;
  std::vector<BYTE> data = RandomBytes(40000, 3);
  std::wstring path = dir.path() + L"b.bin";
  orntest::WriteBytes(path, data);
  struct Case {
    const char* name;
    ULONGLONG upTo;
    DWORD processed;
  };
  const Case cases[] = {
      {"20000 takes two reads of 16384", 20000, 32768},
      {"5 is rounded to 8", 5, 8},
      {"8 stays 8", 8, 8},
      {"beyond the size means all", 99999, 40000},
      {"0 means all", 0, 40000},
  };
  for (const Case& c : cases) {
    CFileInfo info = Record(path);
    volatile DWORD progress = 0;
    DWORD r = info.GetCRC(c.upTo, TRUE, nullptr, &progress);
    EXPECT_EQ(c.processed, info.m_dwCRCProcessed) << c.name;
    EXPECT_EQ(c.processed, progress) << c.name;
    DWORD expected = RefRegister(data, c.processed);
    if (c.processed >= data.size()) expected ^= 0xFFFFFFFF;
    EXPECT_EQ(expected, r) << c.name;
    DWORD s = info.GetChecksum(c.upTo, TRUE, nullptr, &progress);
    EXPECT_EQ(c.processed, info.m_dwChecksumProcessed) << c.name;
    EXPECT_EQ(RefSum(data, c.processed), s) << c.name;
    EXPECT_EQ(2 * c.processed, progress) << c.name << ": one counter for both";
  }
}

TEST(CFileInfoTest, CompletedCrcIsNeverFinalisedTwice) {
  orntest::TempDir dir;
  std::vector<BYTE> data = RandomBytes(1001, 4);  // not a multiple of 4
  std::wstring path = dir.path() + L"u.bin";
  orntest::WriteBytes(path, data);
  CFileInfo info = Record(path);
  DWORD crc = info.GetCRC(0, TRUE, nullptr, nullptr);
  ASSERT_EQ(RefCrc(data), crc);
  // 1001 rounds to 1004, past the size and past what was processed.
  for (ULONGLONG upTo : {1001ULL, 1000ULL, 999ULL, 0ULL, 5000ULL})
    EXPECT_EQ(crc, info.GetCRC(upTo, FALSE, nullptr, nullptr)) << upTo;
  EXPECT_EQ(crc, info.m_dwCRC);
}

TEST(CFileInfoTest, AbortDropsTheChunkAndKeepsTheRecordResumable) {
  orntest::TempDir dir;
  std::vector<BYTE> data = RandomBytes((16 << 20) + 10, 5);
  std::wstring path = dir.path() + L"a.bin";
  orntest::WriteBytes(path, data);
  CFileInfo info = Record(path);
  volatile BOOL abort = TRUE;
  EXPECT_EQ(0xFFFFFFFFu, info.GetCRC(0, TRUE, &abort, nullptr));
  EXPECT_EQ(0u, info.m_dwCRCProcessed);

  // A second thread watches the shared counter and asks to stop after a megabyte. Whether
  // the request comes before the end or not, the count and the value must agree.
  abort = FALSE;
  volatile DWORD progress = 0;
  std::atomic<bool> done(false);
  std::thread watcher([&] {
    while (!done && progress < (1u << 20)) ::Sleep(0);
    abort = TRUE;
  });
  DWORD partial = info.GetCRC(0, TRUE, &abort, &progress);
  done = true;
  watcher.join();
  DWORD processed = info.m_dwCRCProcessed;
  EXPECT_TRUE(processed % 16384 == 0 || processed == data.size()) << "whole chunks only";
  EXPECT_EQ(processed, progress);
  if (processed < data.size()) {
    EXPECT_EQ(RefRegister(data, processed), partial);
  }
  abort = FALSE;
  EXPECT_EQ(RefCrc(data), info.GetCRC(0, FALSE, &abort, &progress));
  EXPECT_EQ(data.size(), progress);
}

namespace {

// Reference for long, mostly empty files: the CRC register is linear over GF(2), so a run
// of n zero steps is a 32 x 32 bit matrix raised to the n-th power (squared up bit by bit).
struct ZeroSteps {
  DWORD col[32];  // column j: the register that one step makes of the register 1 << j
  static DWORD Apply(const DWORD* m, DWORD v) {
    DWORD r = 0;
    for (int j = 0; j < 32; ++j)
      if (v & (1u << j)) r ^= m[j];
    return r;
  }
  ZeroSteps() {
    for (int j = 0; j < 32; ++j) col[j] = RefRegister(std::vector<BYTE>{0}, 1, 1u << j);
  }
  DWORD Run(DWORD reg, ULONGLONG n) const {
    DWORD power[32], next[32];
    memcpy(power, col, sizeof(power));
    while (n) {
      if (n & 1) reg = Apply(power, reg);
      for (int j = 0; j < 32; ++j) next[j] = Apply(power, power[j]);
      memcpy(power, next, sizeof(power));
      n >>= 1;
    }
    return reg;
  }
};

// A file of `size` bytes that are zero except at a few offsets; the file is sparse, so it
// costs the disk only the blocks of those bytes.
struct SparseFile {
  std::wstring path;
  ULONGLONG size;
  std::vector<std::pair<ULONGLONG, BYTE>> bytes;  // ascending offsets

  bool Write() const {
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD got = 0;
    ::DeviceIoControl(h, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &got, nullptr);
    LARGE_INTEGER at;
    at.QuadPart = (LONGLONG)size;
    bool ok = ::SetFilePointerEx(h, at, nullptr, FILE_BEGIN) && ::SetEndOfFile(h);
    for (const auto& b : bytes) {
      at.QuadPart = (LONGLONG)b.first;
      ok = ok && ::SetFilePointerEx(h, at, nullptr, FILE_BEGIN) && ::WriteFile(h, &b.second, 1, &got, nullptr);
    }
    ::CloseHandle(h);
    return ok;
  }
  ULONGLONG Allocated() const {
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    FILE_STANDARD_INFO info{};
    ::GetFileInformationByHandleEx(h, FileStandardInfo, &info, sizeof(info));
    ::CloseHandle(h);
    return (ULONGLONG)info.AllocationSize.QuadPart;
  }
  // The CRC register over every fourth byte below `end` (a multiple of 4, or the size).
  DWORD Register(ULONGLONG end, const ZeroSteps& zero) const {
    DWORD reg = 0xFFFFFFFF;
    ULONGLONG step = 0;  // steps taken: bytes 0, 4, ... 4 * (step - 1)
    const ULONGLONG steps = (end + 3) / 4;
    for (const auto& b : bytes) {
      if (b.first % 4 || b.first / 4 >= steps) continue;
      reg = zero.Run(reg, b.first / 4 - step);
      reg = RefRegister(std::vector<BYTE>{b.second}, 1, reg);
      step = b.first / 4 + 1;
    }
    return zero.Run(reg, steps - step);
  }
  DWORD Sum(ULONGLONG end) const {
    DWORD sum = 0;
    for (const auto& b : bytes)
      if (b.first < end) sum += (DWORD)b.second << (8 * (b.first % 4));
    return sum;
  }
};

ULONGLONG Processed(const CFileInfo& r, bool crc) {
  return crc ? ((ULONGLONG)r.m_dwCRCProcessedHigh << 32 | r.m_dwCRCProcessed)
             : ((ULONGLONG)r.m_dwChecksumProcessedHigh << 32 | r.m_dwChecksumProcessed);
}

}  // namespace

TEST(CFileInfoTest, TheReferenceForEmptyRunsAgreesWithTheByteByteReference) {
  ZeroSteps zero;
  std::vector<BYTE> data(4000, 0);
  data[0] = 9;
  data[400] = 7;
  data[3996] = 5;
  SparseFile f{L"", data.size(), {{0, 9}, {400, 7}, {3996, 5}}};
  for (size_t end : {4000u, 404u, 400u, 0u}) EXPECT_EQ(RefRegister(data, end), f.Register(end, zero)) << end;
}

TEST(CFileInfoTest, FilesOfFourGibibytesAndMoreAreFingerprintedWhole) {
  const ULONGLONG k4GiB = 0x100000000ULL;
  const ULONGLONG kResumeFrom = k4GiB - 65536;  // a resumed call runs from here to the end
  orntest::TempDir dir;
  ZeroSteps zero;
  const SparseFile files[] = {
      {dir.path() + L"over.bin", k4GiB + 69637,
       {{0, 0x11}, {1, 0x22}, {0x80000000ULL, 0x77}, {k4GiB - 4, 0x33}, {k4GiB, 0x44}, {k4GiB + 2, 0x55},
        {k4GiB + 69636, 0x66}}},
      {dir.path() + L"exact.bin", k4GiB, {{0, 0x11}, {k4GiB - 8, 0x22}, {k4GiB - 4, 0x33}, {k4GiB - 1, 0x44}}},
  };
  for (const SparseFile& f : files) {
    ASSERT_TRUE(f.Write()) << "cannot make the sparse test file";
    EXPECT_LT(f.Allocated(), 1u << 20) << "the test file is not sparse";
    const DWORD refCrc = f.Register(f.size, zero) ^ 0xFFFFFFFF;
    const DWORD refSum = f.Sum(f.size);

    // Resumed from a count past 2^31 (the record holds the reference's running values),
    // so that a call reads only the last stretch; the archive carries the count across.
    for (bool crc : {true, false}) {
      CFileInfoArray a;
      a.AddFile(CString(f.path.c_str()), 0);
      ASSERT_EQ(f.size, a[0].GetLength64());
      CFileInfo& r = a[0];
      volatile DWORD progress = 0;
      if (crc) {
        r.m_dwCRC = f.Register(kResumeFrom, zero);
        r.m_dwCRCProcessed = (DWORD)kResumeFrom;
      } else {
        r.m_dwChecksum = f.Sum(kResumeFrom);
        r.m_dwChecksumProcessed = (DWORD)kResumeFrom;
      }
      // A bound past 4 GiB first: whole chunks, the count going past 2^32.
      const ULONGLONG firstBound = k4GiB + 8 < f.size ? k4GiB + 8 : f.size;
      DWORD first = crc ? r.GetCRC(firstBound, FALSE, nullptr, &progress) : r.GetChecksum(firstBound, FALSE, nullptr, &progress);
      const ULONGLONG after = Processed(r, crc);
      EXPECT_GE(after, firstBound) << (crc ? "crc" : "sum");
      if (after < f.size) {
        EXPECT_EQ(0u, (after - kResumeFrom) % 16384) << "whole chunks";
      }
      EXPECT_EQ((DWORD)(after - kResumeFrom), progress);
      if (after < f.size) {
        EXPECT_EQ(crc ? f.Register(after, zero) : f.Sum(after), first);
        // Stored and loaded in the middle: the loaded record resumes where this one stands.
        CMemFile mem;
        {
          CArchive ar(&mem, CArchive::store);
          a.Serialize(ar);
        }
        mem.SeekToBegin();
        CFileInfoArray b;
        {
          CArchive ar(&mem, CArchive::load);
          b.Serialize(ar);
        }
        ASSERT_EQ(1, b.GetSize());
        EXPECT_EQ(f.size, b[0].GetLength64());
        EXPECT_EQ(after, Processed(b[0], crc));
        first = crc ? b[0].GetCRC(0, FALSE, nullptr, &progress) : b[0].GetChecksum(0, FALSE, nullptr, &progress);
        EXPECT_EQ(f.size, Processed(b[0], crc));
      }
      EXPECT_EQ(crc ? refCrc : refSum, first) << (crc ? "crc" : "sum");
      EXPECT_EQ((DWORD)(f.size - kResumeFrom), progress);
    }
  }
  // And once whole, in one call, over the file just past 4 GiB.
  CFileInfo whole = Record(files[0].path);
  EXPECT_EQ(files[0].Register(files[0].size, zero) ^ 0xFFFFFFFF, whole.GetCRC());
  EXPECT_EQ(files[0].size, Processed(whole, true));
  for (const SparseFile& f : files) ::DeleteFileW(f.path.c_str());
}

TEST(CFileInfoTest, ThreadsSharingOneProgressCounterLoseNothing) {
  orntest::TempDir dir;
  std::vector<BYTE> data = RandomBytes((1 << 20) + 3, 6);
  std::wstring path = dir.path() + L"shared.bin";
  orntest::WriteBytes(path, data);
  // Two records fingerprinted at once and a third party counting on the same counter:
  // every byte and every count must arrive.
  const int kRounds = 160;
  volatile DWORD progress = 0;
  std::atomic<int> running(2);
  std::atomic<long> extra(0);
  auto work = [&](bool crc) {
    CFileInfo r = Record(path);
    for (int i = 0; i < kRounds; ++i) crc ? r.GetCRC(0, TRUE, nullptr, &progress) : r.GetChecksum(0, TRUE, nullptr, &progress);
    --running;
  };
  std::thread a(work, true), b(work, false);
  std::thread counter([&] {
    while (running > 0) {
      ::InterlockedIncrement((volatile LONG*)&progress);
      ++extra;
    }
  });
  a.join();
  b.join();
  counter.join();
  EXPECT_EQ((DWORD)(2 * kRounds * data.size() + (size_t)extra.load()), progress);
}

TEST(CFileInfoTest, FileThatShrinksGrowsOrIsLocked) {
  orntest::TempDir dir;
  std::vector<BYTE> data = RandomBytes(5000, 6);
  std::wstring path = dir.path() + L"s.bin";
  orntest::WriteBytes(path, data);

  // Shorter than recorded: the register comes back unfinished, and the record resumes once
  // the rest is there again.
  CFileInfo info = Record(path);
  orntest::WriteBytes(path, std::vector<BYTE>(data.begin(), data.begin() + 3000));
  EXPECT_EQ(RefRegister(data, 3000), info.GetCRC());
  EXPECT_EQ(3000u, info.m_dwCRCProcessed);
  orntest::WriteBytes(path, data);
  EXPECT_EQ(RefCrc(data), info.GetCRC(0, FALSE));

  // Longer than recorded: one read of the recorded size, then the final step.
  CFileInfo small = Record(path);
  std::vector<BYTE> longer = data;
  longer.resize(9000, 0x5A);
  orntest::WriteBytes(path, longer);
  EXPECT_EQ(RefCrc(data), small.GetCRC());

  // Cannot be opened: nothing is processed, and a later call succeeds.
  orntest::WriteBytes(path, data);
  CFileInfo locked = Record(path);
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  EXPECT_EQ(0xFFFFFFFFu, locked.GetCRC());
  EXPECT_EQ(0u, locked.GetChecksum());
  EXPECT_EQ(0u, locked.m_dwCRCProcessed);
  ::CloseHandle(h);
  EXPECT_EQ(RefCrc(data), locked.GetCRC(0, FALSE));
  EXPECT_EQ(RefSum(data, data.size()), locked.GetChecksum(0, FALSE));
}

TEST(CFileInfoTest, UnicodeAndLongPaths) {
  orntest::TempDir dir;
  std::wstring name = L"\x4E2D\x6587 \x00E9\x263A.dcm";
  std::wstring file = dir.File(name.c_str(), "123456789");
  CFileInfo info = Record(file);
  EXPECT_STREQ(name.c_str(), info.GetFileName());
  EXPECT_EQ(0x27DC1C0Bu, info.GetCRC());

  std::wstring deep = dir.path();
  while (deep.size() < 320) {
    deep += L"segment_of_a_long_path\\";
    ::CreateDirectoryW(deep.c_str(), nullptr);
  }
  std::wstring longFile = deep + L"f.bin";
  orntest::WriteBytes(longFile, {1, 2, 3, 4, 5});
  if (!orntest::PathExists(longFile)) GTEST_SKIP() << "no paths beyond MAX_PATH here";
  CFileInfo l = Record(longFile);
  EXPECT_STREQ(longFile.c_str(), l.GetFilePath());
  EXPECT_EQ(0x04030206u, l.GetChecksum());
  EXPECT_STREQ(L"f.bin", l.GetFileName());
  CString longFolder(deep.substr(0, deep.size() - 1).c_str());
  ::DeleteFileW(longFile.c_str());
  // The shell's removal of the temporary folder stops at MAX_PATH.
  while (deep.size() > dir.path().size()) {
    deep.pop_back();
    ::RemoveDirectoryW(deep.c_str());
    deep.erase(deep.rfind(L'\\') + 1);
  }
}

TEST(CFileInfoTest, CopiesAreIndependent) {
  CFileInfo a;
  a.m_strFilePath = L"C:\\x\\y.z";
  a.m_dwCRC = 5;
  a.m_lParam = 9;
  CFileInfo b(a);
  CFileInfo c;
  c = b;
  b.m_strFilePath = L"other";
  EXPECT_STREQ(L"C:\\x\\y.z", c.GetFilePath());
  EXPECT_EQ(5u, c.m_dwCRC);
  EXPECT_EQ(9, c.m_lParam);
}
