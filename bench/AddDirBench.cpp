// Catalogue building against a plain walk: CFileInfoArray::AddDir over a generated tree of
// 50 000 files in 500 folders (and its first 5 000 files in 50 folders), in append order
// and in ascending size order, side by side with a recursive FindFirstFile/FindNextFile
// walk of the same tree that only counts. Each figure is the best of several runs.
#include "BenchClock.h"
#include <OrnUtl.h>
#include <stdio.h>
#include <algorithm>
#include <vector>

namespace {

const int kFoldersPerPart = 50;
const int kFilesPerFolder = 100;
const int kParts = 10;  // 10 x 50 folders x 100 files = 50 000 files
const int kRuns = 7;

// root\pP\dD\fF.bin with sizes from a fixed pseudo-random sequence (0..1023 bytes).
bool MakeTree(const CString& root) {
  static BYTE content[1024];
  DWORD x = 2463534242u;
  ::CreateDirectoryW(root, nullptr);
  for (int p = 0; p < kParts; ++p) {
    CString part;
    part.Format(L"%lsp%d\\", (LPCWSTR)root, p);
    ::CreateDirectoryW(part, nullptr);
    for (int d = 0; d < kFoldersPerPart; ++d) {
      CString folder;
      folder.Format(L"%lsd%03d\\", (LPCWSTR)part, d);
      ::CreateDirectoryW(folder, nullptr);
      for (int f = 0; f < kFilesPerFolder; ++f) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        CString file;
        file.Format(L"%lsf%03d_%05lu.bin", (LPCWSTR)folder, f, (unsigned long)(x % 100000));
        HANDLE h = ::CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        DWORD n = 0;
        ::WriteFile(h, content, x % 1024, &n, nullptr);
        ::CloseHandle(h);
      }
    }
  }
  return true;
}

// The baseline: every entry of the tree visited once, nothing kept.
int PlainWalk(const CString& folder) {
  int count = 0;
  WIN32_FIND_DATAW fd;
  HANDLE h = ::FindFirstFileW(folder + L"*", &fd);
  if (h == INVALID_HANDLE_VALUE) return 0;
  do {
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (fd.cFileName[0] == L'.' && (!fd.cFileName[1] || (fd.cFileName[1] == L'.' && !fd.cFileName[2])))
        continue;
      count += PlainWalk(folder + fd.cFileName + L"\\");
    } else {
      ++count;
    }
  } while (::FindNextFileW(h, &fd));
  ::FindClose(h);
  return count;
}

// Record-by-record insertion through the overridable hook, for comparison.
class CRecordByRecord : public CFileInfoArray {
 protected:
  int AddFileInfo(CFileInfo& info, LONG lAddParam) override { return CFileInfoArray::AddFileInfo(info, lAddParam); }
};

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

// The call alone: the array is made before and destroyed after the clock runs (freeing
// 50 000 records in size order costs the heap more than in the order they were made,
// which is no part of filling the array).
template <class ARRAY>
double TimeAddDir(const CString& root, LONG mode, int* pCount, int runs = kRuns) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    ARRAY a;
    double t0 = Now();
    *pCount = a.AddDir(root, L"*.*", TRUE, mode, FALSE, nullptr, nullptr);
    best = std::min(best, Now() - t0);
  }
  return best;
}

bool IsSorted(const CString& root) {
  CFileInfoArray a;
  a.AddDir(root, L"*.*", TRUE, CFileInfoArray::ADD_SIZE_ASCENDING, FALSE);
  for (INT_PTR i = 1; i < a.GetSize(); ++i)
    if (a[i].GetLength64() < a[i - 1].GetLength64()) return false;
  return true;
}

}  // namespace

int main() {
  wchar_t tmp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, tmp);
  CString root;
  root.Format(L"%lsornbench-tree-%lu\\", tmp, ::GetCurrentProcessId());
  printf("Generating %d files in %d folders...\n", kParts * kFoldersPerPart * kFilesPerFolder,
         kParts * kFoldersPerPart);
  double t0 = Now();
  if (!MakeTree(root)) {
    printf("cannot generate the tree\n");
    return 1;
  }
  printf("  done in %.1f s\n\n", Now() - t0);

  struct Size {
    const wchar_t* label;
    CString root;
  } sizes[] = {{L"5 000 files / 50 folders", root + L"p0\\"}, {L"50 000 files / 500 folders", root}};

  double mode2Time[2] = {};
  for (int s = 0; s < 2; ++s) {
    const CString& r = sizes[s].root;
    PlainWalk(r);  // warm the file system's caches
    // The three are timed in turns, so that a burst of other load on the machine falls on
    // all of them alike; each keeps its best run.
    int walked = 0, n0 = 0, n2 = 0;
    double tWalk = 1e30, t0m = 1e30, t2m = 1e30;
    for (int run = 0; run < kRuns; ++run) {
      tWalk = std::min(tWalk, Best([&] { walked = PlainWalk(r); }, 1));
      t0m = std::min(t0m, TimeAddDir<CFileInfoArray>(r, CFileInfoArray::ADD_APPEND, &n0, 1));
      t2m = std::min(t2m, TimeAddDir<CFileInfoArray>(r, CFileInfoArray::ADD_SIZE_ASCENDING, &n2, 1));
    }
    mode2Time[s] = t2m;
    printf("%ls (best of %d runs, taken in turns)\n", sizes[s].label, kRuns);
    printf("  %-40s %9s %8s %8s\n", "", "seconds", "entries", "ratio");
    printf("  %-40s %9.3f %8d %8.2f\n", "plain FindFirstFile/FindNextFile walk", tWalk, walked, 1.0);
    printf("  %-40s %9.3f %8d %8.2f\n", "AddDir mode 0 (append)", t0m, n0, t0m / tWalk);
    printf("  %-40s %9.3f %8d %8.2f\n", "AddDir mode 2 (ascending size)", t2m, n2, t2m / tWalk);
    if (s == 0) {
      int n = 0;
      double tRec = TimeAddDir<CRecordByRecord>(r, CFileInfoArray::ADD_SIZE_ASCENDING, &n, 1);
      printf("  %-40s %9.3f %8d %8.2f\n", "mode 2 record by record (derived hook)", tRec, n, tRec / tWalk);
    }
    printf("  mode 2 result ordered by size: %s\n\n", IsSorted(r) ? "yes" : "NO");
  }
  printf("Mode 2 growth from 5 000 to 50 000 files: x%.1f time for x10 files (linear would be x10)\n",
         mode2Time[1] / mode2Time[0]);
  printf("Aim: mode 0 within 1.1x and mode 2 within 1.2x of the plain walk.\n");

  printf("\nRemoving the tree...\n");
  t0 = Now();
  CString r = root;
  RecDeleteFolder(r);
  printf("  done in %.1f s\n", Now() - t0);
  return 0;
}
