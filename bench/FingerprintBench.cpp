// Fingerprint cost against plain reading: GetCRC and GetChecksum over a 256 MiB file held
// in the page cache, side by side with a loop that reads the same file in 16384-byte
// chunks and touches nothing. Each figure is the best of several runs in this process.
#include "BenchClock.h"
#include <OrnUtl.h>
#include <stdio.h>
#include <algorithm>
#include <vector>

namespace {

const DWORD kFileBytes = 256u << 20;
const DWORD kChunk = 16384;
const DWORD kChunksPerRead = 16;
const int kRuns = 9;

bool WriteTestFile(const CString& path) {
  HANDLE h = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  std::vector<DWORD> block(1 << 18);  // 1 MiB
  DWORD x = 0x12345678;
  bool ok = true;
  for (DWORD written = 0; ok && written < kFileBytes; written += (DWORD)block.size() * 4) {
    for (DWORD& w : block) {  // xorshift: content the fingerprints cannot shortcut
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      w = x;
    }
    DWORD n = 0;
    ok = ::WriteFile(h, block.data(), (DWORD)block.size() * 4, &n, nullptr) && n == block.size() * 4;
  }
  ::CloseHandle(h);
  return ok;
}

// The baseline: the same open flags and chunk size as the fingerprints, nothing done with
// the bytes.
// A second baseline reads 16 chunks at a time, as the fingerprints fetch them: what is left
// of their cost beside it is the computing.
ULONGLONG PlainRead(const CString& path, DWORD nBytesPerRead = kChunk) {
  HANDLE h = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 0;
  static BYTE buffer[kChunk * kChunksPerRead];
  ULONGLONG total = 0;
  DWORD got = 0;
  while (::ReadFile(h, buffer, nBytesPerRead, &got, nullptr) && got > 0) total += got;
  ::CloseHandle(h);
  return total;
}

template <class F>
double Best(F f, int runs = kRuns) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    double t0 = Now();
    f();
    double t = Now() - t0;
    if (t < best) best = t;
  }
  return best;
}

}  // namespace

int main() {
  wchar_t tmp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, tmp);
  CString folder;
  folder.Format(L"%lsornbench-fp-%lu\\", tmp, ::GetCurrentProcessId());
  ::CreateDirectoryW(folder, nullptr);
  CString path = folder + L"fingerprint.bin";
  if (!WriteTestFile(path)) {
    printf("cannot write the test file\n");
    return 1;
  }
  PlainRead(path);  // into the page cache

  CFileInfo info;
  info.Create(path, 0);
  DWORD crc = 0, sum = 0;
  ULONGLONG readBytes = 0;
  volatile DWORD progress = 0;
  volatile BOOL abort = FALSE;
  // The four are timed in turns, so that a burst of other load on the machine falls on all
  // of them alike; each keeps its best run.
  double plain = 1e30, plainLarge = 1e30, tCrc = 1e30, tSum = 1e30, tCrcWatched = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    plain = std::min(plain, Best([&] { readBytes = PlainRead(path); }, 1));
    plainLarge = std::min(plainLarge, Best([&] { PlainRead(path, kChunk * kChunksPerRead); }, 1));
    tCrc = std::min(tCrc, Best([&] { crc = info.GetCRC(0, TRUE, nullptr, nullptr); }, 1));
    tSum = std::min(tSum, Best([&] { sum = info.GetChecksum(0, TRUE, nullptr, nullptr); }, 1));
    tCrcWatched = std::min(tCrcWatched, Best([&] { info.GetCRC(0, TRUE, &abort, &progress); }, 1));
  }

  double mib = kFileBytes / 1048576.0;
  printf("Fingerprints over a %.0f MiB file in the page cache (best of %d runs, taken in turns)\n", mib, kRuns);
  printf("  %-34s %9s %11s %10s %12s\n", "", "seconds", "MiB/s", "x 16K reads", "x 256K reads");
  auto row = [&](const char* name, double t) {
    printf("  %-34s %9.4f %11.0f %10.2f %12.2f\n", name, t, mib / t, t / plain, t / plainLarge);
  };
  row("plain 16384-byte reads", plain);
  row("plain 262144-byte reads", plainLarge);
  row("GetCRC", tCrc);
  row("GetCRC with abort flag and counter", tCrcWatched);
  row("GetChecksum", tSum);
  printf("  (read %llu bytes; CRC %08lX, checksum %08lX; aim: at most 1.05 x 16K reads)\n",
         (unsigned long long)readBytes, (unsigned long)crc, (unsigned long)sum);

  ::DeleteFileW(path);
  ::RemoveDirectoryW(folder);
  return 0;
}
