#include "files/CFileInfo.h"
#include <algorithm>
#include <memory>
#include <new>
#include <cpuid.h>
#include <emmintrin.h>
#include <wmmintrin.h>
#include <string.h>

namespace {

// ---------------------------------------------------------------------------------------
// CRC-32 of ISO 3309 / ITU-T V.42, reflected form 0xEDB88320.

struct CrcTable {
  DWORD v[256];
  constexpr CrcTable() : v() {
    for (DWORD i = 0; i < 256; ++i) {
      DWORD c = i;
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ ((c & 1) ? 0xEDB88320u : 0u);
      v[i] = c;
    }
  }
};
constexpr CrcTable kCrc;

inline DWORD CrcStep(DWORD reg, BYTE b) { return (reg >> 8) ^ kCrc.v[(reg ^ b) & 0xFF]; }

// One register step per 32-bit word, with the word's lowest-addressed byte: no branch per
// byte, one table look-up per four bytes.
DWORD CrcWordsScalar(DWORD reg, const BYTE* p, size_t nWords) {
  for (size_t i = 0; i < nWords; ++i) reg = CrcStep(reg, p[4 * i]);
  return reg;
}

// Carry-less multiplication folding. The bytes p[0], p[4], p[8], ... are gathered sixteen
// at a time into a 128-bit block; the stream of blocks is folded four lanes wide and the
// last 128 bits are reduced with the table. A block X stands for the polynomial whose
// x^127 coefficient is bit 0 of X (reflected order), so X = L * x^64 + H for its low and
// high 64-bit halves, and moving X by D bits means L * x^(D+64) + H * x^D. PCLMULQDQ of two
// reflected 64-bit halves yields their product times x, so the constants are
// x^(D+63) mod P for L and x^(D-1) mod P for H, each bit-reversed into 64 bits.

constexpr unsigned long long XPowModP(int n) {  // x^n mod P, bit j = coefficient of x^j
  unsigned long long r = 1;
  for (int i = 0; i < n; ++i) {
    r <<= 1;
    if (r & 0x100000000ULL) r ^= 0x104C11DB7ULL;
  }
  return r;
}
constexpr unsigned long long Reverse64(unsigned long long v) {
  unsigned long long r = 0;
  for (int i = 0; i < 64; ++i) r |= ((v >> i) & 1ULL) << (63 - i);
  return r;
}
constexpr unsigned long long kFold512Lo = Reverse64(XPowModP(512 + 63));
constexpr unsigned long long kFold512Hi = Reverse64(XPowModP(512 - 1));
constexpr unsigned long long kFold128Lo = Reverse64(XPowModP(128 + 63));
constexpr unsigned long long kFold128Hi = Reverse64(XPowModP(128 - 1));

#define ORN_SIMD_CLMUL __attribute__((target("sse2,pclmul")))
#define ORN_SIMD_SSE2 __attribute__((target("sse2")))

// The low bytes of sixteen consecutive words.
ORN_SIMD_CLMUL inline __m128i GatherLowBytes(const BYTE* q) {
  const __m128i mask = _mm_set1_epi32(0xFF);
  __m128i a = _mm_and_si128(_mm_loadu_si128((const __m128i*)q), mask);
  __m128i b = _mm_and_si128(_mm_loadu_si128((const __m128i*)(q + 16)), mask);
  __m128i c = _mm_and_si128(_mm_loadu_si128((const __m128i*)(q + 32)), mask);
  __m128i d = _mm_and_si128(_mm_loadu_si128((const __m128i*)(q + 48)), mask);
  return _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
}

ORN_SIMD_CLMUL inline __m128i Fold(__m128i x, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

// The register after nGroups groups of 256 bytes (64 words). The stack is realigned
// because a host's thread may enter with 4-byte alignment.
ORN_SIMD_CLMUL __attribute__((force_align_arg_pointer))
DWORD CrcWordsClmul(DWORD reg, const BYTE* p, size_t nGroups) {
  __m128i a0 = _mm_xor_si128(GatherLowBytes(p), _mm_cvtsi32_si128((int)reg));
  __m128i a1 = GatherLowBytes(p + 64);
  __m128i a2 = GatherLowBytes(p + 128);
  __m128i a3 = GatherLowBytes(p + 192);
  const __m128i k512 = _mm_set_epi64x((long long)kFold512Hi, (long long)kFold512Lo);
  for (size_t g = 1; g < nGroups; ++g) {
    p += 256;
    a0 = _mm_xor_si128(Fold(a0, k512), GatherLowBytes(p));
    a1 = _mm_xor_si128(Fold(a1, k512), GatherLowBytes(p + 64));
    a2 = _mm_xor_si128(Fold(a2, k512), GatherLowBytes(p + 128));
    a3 = _mm_xor_si128(Fold(a3, k512), GatherLowBytes(p + 192));
  }
  const __m128i k128 = _mm_set_epi64x((long long)kFold128Hi, (long long)kFold128Lo);
  __m128i x = _mm_xor_si128(Fold(a0, k128), a1);
  x = _mm_xor_si128(Fold(x, k128), a2);
  x = _mm_xor_si128(Fold(x, k128), a3);
  // The CRC of the 16 remaining bytes from a zero register is x * x^32 mod P.
  BYTE rest[16];
  _mm_storeu_si128((__m128i*)rest, x);
  DWORD r = 0;
  for (BYTE b : rest) r = CrcStep(r, b);
  return r;
}

// Sum of nWords little-endian words modulo 2^32.
ORN_SIMD_SSE2 __attribute__((force_align_arg_pointer))
DWORD WordSumSse2(DWORD sum, const BYTE* p, size_t nWords) {
  __m128i s0 = _mm_setzero_si128(), s1 = _mm_setzero_si128();
  size_t i = 0;
  for (; i + 8 <= nWords; i += 8) {
    s0 = _mm_add_epi32(s0, _mm_loadu_si128((const __m128i*)(p + 4 * i)));
    s1 = _mm_add_epi32(s1, _mm_loadu_si128((const __m128i*)(p + 4 * i + 16)));
  }
  DWORD lanes[4];
  _mm_storeu_si128((__m128i*)lanes, _mm_add_epi32(s0, s1));
  sum += lanes[0] + lanes[1] + lanes[2] + lanes[3];
  for (; i < nWords; ++i) {
    DWORD w;
    memcpy(&w, p + 4 * i, 4);
    sum += w;
  }
  return sum;
}

DWORD WordSumScalar(DWORD sum, const BYTE* p, size_t nWords) {
  for (size_t i = 0; i < nWords; ++i) {
    DWORD w;
    memcpy(&w, p + 4 * i, 4);
    sum += w;
  }
  return sum;
}

struct CpuFeatures {
  bool sse2 = false;
  bool clmul = false;
  CpuFeatures() {
    unsigned a, b, c, d;
    if (__get_cpuid(1, &a, &b, &c, &d)) {
      sse2 = (d & bit_SSE2) != 0;
      clmul = sse2 && (c & bit_PCLMUL) != 0;
    }
  }
};
const CpuFeatures& Cpu() {
  static const CpuFeatures s_cpu;
  return s_cpu;
}

// One chunk of the fingerprint: whole words, then a trailing part of 1 to 3 bytes.
DWORD CrcChunk(DWORD reg, const BYTE* p, size_t n) {
  size_t nWords = n / 4;
  size_t done = 0;
  if (Cpu().clmul && nWords >= 64) {
    size_t groups = nWords / 64;
    reg = CrcWordsClmul(reg, p, groups);
    done = groups * 64;
  }
  reg = CrcWordsScalar(reg, p + 4 * done, nWords - done);
  if (n % 4) reg = CrcStep(reg, p[4 * nWords]);
  return reg;
}

DWORD SumChunk(DWORD sum, const BYTE* p, size_t n) {
  size_t nWords = n / 4;
  sum = Cpu().sse2 ? WordSumSse2(sum, p, nWords) : WordSumScalar(sum, p, nWords);
  size_t tail = n % 4;
  if (tail) {
    DWORD w = 0;
    memcpy(&w, p + 4 * nWords, tail);  // missing high bytes count as zero
    sum += w;
  }
  return sum;
}

const DWORD kChunkBytes = 16384;
const ULONGLONG kChunksPerRead = 16;  // chunks fetched with one read when more are wanted

// Closes a handle at scope exit.
struct HandleGuard {
  HANDLE h;
  ~HandleGuard() {
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  }
};

// Path splitting with the run-time's rules: a drive is "X:"; the folder runs to the last
// '\' or '/'; the extension starts at the last '.' after it. Each part is cut to the
// run-time's buffer size less its terminator, so no path is too long.
struct PathParts {
  CString drive, dir, fname, ext;
  explicit PathParts(const CString& path) {
    const int kMaxDrive = 2, kMaxPart = 255;
    LPCWSTR p = path;
    int n = path.GetLength();
    int start = 0;
    if (n >= 2 && p[1] == L':') {
      drive = CString(p, kMaxDrive);
      start = 2;
    }
    int lastSep = -1;
    for (int i = start; i < n; ++i)
      if (p[i] == L'\\' || p[i] == L'/') lastSep = i;
    int nameStart = start;
    if (lastSep >= 0) {
      dir = CString(p + start, std::min(lastSep + 1 - start, kMaxPart));
      nameStart = lastSep + 1;
    }
    int dot = -1;
    for (int i = nameStart; i < n; ++i)
      if (p[i] == L'.') dot = i;
    int nameEnd = dot >= 0 ? dot : n;
    fname = CString(p + nameStart, std::min(nameEnd - nameStart, kMaxPart));
    if (dot >= 0) ext = CString(p + dot, std::min(n - dot, kMaxPart));
  }
};

}  // namespace

CTime CFileInfo::TimeCache::Convert(const FILETIME& ft) {
  ULONGLONG k = (((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime) / 10000000ULL;
  for (int i = 0; i < kSlots; ++i)
    if (used[i] && key[i] == k) return CTime(value[i]);
  CTime t(ft);
  key[next] = k;
  value[next] = t.GetTime();
  used[next] = true;
  next = (next + 1) % kSlots;
  return t;
}

CFileInfo::CFileInfo()
    : m_lParam(0), m_dwAttributes(0xFFFFFFFF), m_uhFileSize(0), m_dwChecksum(0), m_dwCRC(0xFFFFFFFF),
      m_dwCRCProcessed(0), m_dwChecksumProcessed(0), m_dwCRCProcessedHigh(0), m_dwChecksumProcessedHigh(0) {}

void CFileInfo::Fill(const CString& strFolder, const wchar_t* pszName, DWORD dwAttributes,
                     DWORD nSizeHigh, DWORD nSizeLow, const FILETIME& ftCreation,
                     const FILETIME& ftAccess, const FILETIME& ftWrite, LONG lParam,
                     TimeCache* pCache) {
  // One allocation for the path: its length is known before it is put together.
  m_strFilePath.Empty();
  m_strFilePath.Preallocate(strFolder.GetLength() + (int)wcslen(pszName));
  m_strFilePath += strFolder;
  m_strFilePath += pszName;
  m_dwAttributes = dwAttributes;
  m_uhFileSize = ((ULONGLONG)nSizeHigh << 32) | nSizeLow;
  m_dwChecksumProcessed = 0;
  m_dwCRCProcessed = 0;
  m_dwChecksumProcessedHigh = 0;
  m_dwCRCProcessedHigh = 0;
  if (pCache) {
    m_timCreation = pCache->Convert(ftCreation);
    m_timLastAccess = pCache->Convert(ftAccess);
    m_timLastWrite = pCache->Convert(ftWrite);
  } else {
    m_timCreation = CTime(ftCreation);
    m_timLastAccess = CTime(ftAccess);
    m_timLastWrite = CTime(ftWrite);
  }
  m_lParam = lParam;
}

void CFileInfo::Create(const WIN32_FIND_DATAW* pFindData, CString strFolder, LONG lParam) {
  if (!pFindData) AfxThrowInvalidArgException();
  Fill(strFolder, pFindData->cFileName, pFindData->dwFileAttributes, pFindData->nFileSizeHigh,
       pFindData->nFileSizeLow, pFindData->ftCreationTime, pFindData->ftLastAccessTime,
       pFindData->ftLastWriteTime, lParam, nullptr);
}

void CFileInfo::Create(CString strFilePath, LONG lParam) {
  WIN32_FIND_DATAW fd;
  HANDLE h = ::FindFirstFileW(strFilePath, &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  ::FindClose(h);
  int pos = strFilePath.ReverseFind(L'\\');
  Create(&fd, pos >= 0 ? strFilePath.Left(pos + 1) : CString(), lParam);
}

CString CFileInfo::GetFileDrive() const { return PathParts(m_strFilePath).drive; }
CString CFileInfo::GetFileDir() const { return PathParts(m_strFilePath).dir; }
CString CFileInfo::GetFileTitle() const { return PathParts(m_strFilePath).fname; }
CString CFileInfo::GetFileExt() const { return PathParts(m_strFilePath).ext; }

CString CFileInfo::GetFileRoot() const {
  PathParts parts(m_strFilePath);
  return parts.drive + parts.dir;
}

CString CFileInfo::GetFileName() const {
  PathParts parts(m_strFilePath);
  return parts.fname + parts.ext;
}

DWORD CFileInfo::GetCRC(ULONGLONG uhUpTo, BOOL bInitialize, const volatile BOOL* pbAbort,
                        volatile DWORD* pdwProgress) {
  return Fingerprint(true, uhUpTo, bInitialize, pbAbort, pdwProgress);
}

DWORD CFileInfo::GetChecksum(ULONGLONG uhUpTo, BOOL bInitialize, const volatile BOOL* pbAbort,
                             volatile DWORD* pdwProgress) {
  return Fingerprint(false, uhUpTo, bInitialize, pbAbort, pdwProgress);
}

DWORD CFileInfo::Fingerprint(bool bCRC, ULONGLONG uhUpTo, BOOL bInitialize,
                             const volatile BOOL* pbAbort, volatile DWORD* pdwProgress) {
  DWORD& value = bCRC ? m_dwCRC : m_dwChecksum;
  DWORD& low = bCRC ? m_dwCRCProcessed : m_dwChecksumProcessed;
  DWORD& high = bCRC ? m_dwCRCProcessedHigh : m_dwChecksumProcessedHigh;

  ULONGLONG bound = (uhUpTo == 0 || uhUpTo > m_uhFileSize) ? m_uhFileSize : (uhUpTo + 3) & ~3ULL;
  if (bInitialize) {
    value = bCRC ? 0xFFFFFFFF : 0;
    low = high = 0;
  }
  ULONGLONG processed = ((ULONGLONG)high << 32) | low;
  // Nothing left to do within the bound. A value whose count already reached the size is
  // complete (and a CRC final): a bound rounded past an unaligned size must not send it
  // through the final step again.
  if (processed >= bound || processed >= m_uhFileSize) return value;

  HandleGuard file{::CreateFileW(m_strFilePath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
  if (file.h == INVALID_HANDLE_VALUE) return value;
  LARGE_INTEGER at;
  at.QuadPart = (LONGLONG)processed;
  if (!::SetFilePointerEx(file.h, at, nullptr, FILE_BEGIN)) return value;

  // A bound below one chunk is read in requests of its size, which do not shrink as the
  // bound comes closer; the last read may carry the count past it.
  const DWORD request = (DWORD)std::min<ULONGLONG>(kChunkBytes, bound);
  // Chunks are the unit of everything the caller sees (the count, the abort check, the
  // progress), but several are fetched with one read: a read costs more than the bytes it
  // copies, and the chunks of one read are the same bytes consecutive reads would give.
  BYTE local[kChunkBytes];
  std::unique_ptr<BYTE[]> ahead;
  BYTE* buffer = local;
  ULONGLONG nChunksPerRead = 1;
  const ULONGLONG nChunksWanted = (bound - processed + request - 1) / request;
  if (request == kChunkBytes && nChunksWanted > 1) {
    nChunksPerRead = std::min<ULONGLONG>(nChunksWanted, kChunksPerRead);
    ahead.reset(new (std::nothrow) BYTE[(size_t)nChunksPerRead * kChunkBytes]);
    if (ahead)
      buffer = ahead.get();
    else
      nChunksPerRead = 1;
  }
  bool bStop = false;
  while (!bStop && processed < bound) {
    const ULONGLONG nChunks = std::min<ULONGLONG>((bound - processed + request - 1) / request, nChunksPerRead);
    DWORD got = 0;
    if (!::ReadFile(file.h, buffer, (DWORD)nChunks * request, &got, nullptr) || got == 0) break;
    for (DWORD at = 0; at < got; at += request) {
      const DWORD n = std::min(request, got - at);
      if (pbAbort && *pbAbort) {  // the chunk is dropped; the count stays consistent
        bStop = true;
        break;
      }
      value = bCRC ? CrcChunk(value, buffer + at, n) : SumChunk(value, buffer + at, n);
      if (pdwProgress) {
        // Whole words, then the tail, each added in one interlocked step so that threads
        // sharing the counter lose nothing.
        const DWORD words = n & ~3u;
        ::InterlockedExchangeAdd((volatile LONG*)pdwProgress, (LONG)words);
        if (n & 3u) ::InterlockedExchangeAdd((volatile LONG*)pdwProgress, (LONG)(n & 3u));
      }
      processed += n;
    }
  }
  ::CloseHandle(file.h);
  file.h = INVALID_HANDLE_VALUE;
  low = (DWORD)processed;
  high = (DWORD)(processed >> 32);

  if (bCRC && processed >= m_uhFileSize) value ^= 0xFFFFFFFF;
  return value;
}

// ---------------------------------------------------------------------------------------
// Archive format of one record, in declaration order: LONG tag, path string, DWORD
// attributes, ULONGLONG size, three times as 64-bit seconds (creation, last access, last
// write), DWORD checksum, DWORD CRC, DWORD CRC count, DWORD checksum count. A count that
// has passed 4 GiB also needs its high words: then the size is stored with its top bit set
// (no file is that large) and the two high words follow the record. Every record whose
// counts are below 4 GiB is stored exactly as before, so older archives read unchanged.

namespace {
const ULONGLONG kHighCountsFollow = 0x8000000000000000ULL;
}  // namespace

template <>
void AFXAPI SerializeElements<CFileInfo>(CArchive& ar, CFileInfo* pElements, INT_PTR nCount) {
  for (INT_PTR i = 0; i < nCount; ++i) {
    CFileInfo& r = pElements[i];
    if (ar.IsStoring()) {
      const bool bHigh = r.m_dwCRCProcessedHigh != 0 || r.m_dwChecksumProcessedHigh != 0;
      const ULONGLONG uhSize = bHigh ? (r.m_uhFileSize | kHighCountsFollow) : r.m_uhFileSize;
      ar << r.m_lParam << r.m_strFilePath << r.m_dwAttributes << uhSize << r.m_timCreation << r.m_timLastAccess
         << r.m_timLastWrite << r.m_dwChecksum << r.m_dwCRC << r.m_dwCRCProcessed << r.m_dwChecksumProcessed;
      if (bHigh) ar << r.m_dwCRCProcessedHigh << r.m_dwChecksumProcessedHigh;
    } else {
      ar >> r.m_lParam >> r.m_strFilePath >> r.m_dwAttributes >> r.m_uhFileSize >> r.m_timCreation >>
          r.m_timLastAccess >> r.m_timLastWrite >> r.m_dwChecksum >> r.m_dwCRC >> r.m_dwCRCProcessed >>
          r.m_dwChecksumProcessed;
      r.m_dwCRCProcessedHigh = r.m_dwChecksumProcessedHigh = 0;
      if (r.m_uhFileSize & kHighCountsFollow) {
        r.m_uhFileSize &= ~kHighCountsFollow;
        ar >> r.m_dwCRCProcessedHigh >> r.m_dwChecksumProcessedHigh;
      }
    }
  }
}
