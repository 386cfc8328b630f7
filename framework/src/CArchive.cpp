/*
 * Buffers binary reads and writes to a CFile and builds the archive format on top of them:
 * variable-length counts, length-prefixed strings and object graphs. A store archive collects
 * bytes in its buffer and passes them to the file when the buffer fills or at Flush. A load
 * archive refills from the file on demand, and large transfers bypass the buffer. Objects and
 * classes share one index sequence kept in CArchiveObjectMaps. The first write of an object sends
 * its class description and data, and later writes send only its index, so shared and cyclic
 * pointers come back as one object. Close or destruction flushes, while Abort drops the file so
 * that further transfers throw.
 */
#include "fw/CArchive.h"
#include "fw/CFile.h"
#include "fw/FwAllocator.h"
#include "FwInternal.h"
#include <climits>
#include <unordered_map>
#include <vector>

namespace {
// Tags of the object format.
const WORD wNullTag = 0;            // a null pointer
// A new class record is this tag, then the class's schema as a WORD, the name's length as a WORD,
// and then the name's characters without a terminator.
const WORD wNewClassTag = 0xFFFF;   // a class description follows
// A WORD with this bit set names a class by index; a WORD without it, other than 0 and 0x7FFF,
// names an object. Class 5 is 0x8005 and object 5 is 0x0005.
const WORD wClassTag = 0x8000;      // with an index: a class seen before
// Indices from 0x7FFF up don't fit beside the flag bit. They are sent as this WORD followed by a
// DWORD holding the index, with dwBigClassTag set when it names a class.
const WORD wBigObjectTag = 0x7FFF;  // a DWORD tag follows
const DWORD dwBigClassTag = 0x80000000;
// Ceiling on the shared index counter; reaching it throws badIndex.
const DWORD nMaxMapCount = 0x3FFFFFFE;
// Smallest buffer the archive works with. Smaller requested sizes are raised to it, and a caller's
// buffer below it is not used.
const UINT kMinBufSize = 128;
const UINT kMaxClassName = 64;      // longest class name the format carries, with terminator
}  // namespace

// Storing: index of every object and class written so far. Loading: what each index
// stands for, with the schema for classes.
struct CArchiveObjectMaps {
  // One entry per index read. The vector position equals the index the writer assigned, because
  // both sides number classes and objects in the same order.
  struct Loaded {
    void* p;         // CObject* or CRuntimeClass*
    bool bClass;     // which of the two
    UINT nSchema;    // the schema read with a class
  };
  std::unordered_map<const void*, DWORD, std::hash<const void*>, std::equal_to<const void*>,
                     fw_detail::CFwAllocator<std::pair<const void* const, DWORD>>>
      stored;
  std::vector<Loaded, fw_detail::CFwAllocator<Loaded>> loaded{Loaded{nullptr, false, 0}};  // index 0 is the null tag
  // Next index to hand out when storing. It starts at 1 for the same reason as the placeholder,
  // while loading counts by the vector's size instead.
  DWORD nMapCount = 1;
};

// A caller's buffer is used only when it holds at least kMinBufSize bytes, and it is then never
// freed here. Otherwise the archive allocates its own buffer of at least that size, so a request
// for 16 bytes gets 128.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_bForceFlat(TRUE), m_pDocument(nullptr), m_nObjectSchema((UINT)-1), m_nMode(nMode),
      m_pFile(pFile), m_nBufSize(nBufSize), m_bUserBuf(FALSE), m_lpBufStart(nullptr),
      m_lpBufCur(nullptr), m_lpBufMax(nullptr), m_pMaps(nullptr) {
  if (!pFile) AfxThrowInvalidArgException();
  if (lpBuf && nBufSize >= (int)kMinBufSize) {
    m_lpBufStart = (BYTE*)lpBuf;
    m_bUserBuf = TRUE;
  } else {
    if (m_nBufSize < (int)kMinBufSize) m_nBufSize = (int)kMinBufSize;
    m_lpBufStart = AfxNewArray<BYTE>((size_t)m_nBufSize);
  }
  m_lpBufCur = m_lpBufStart;
  // Loading starts with an empty buffer so that the first read fills it; storing starts with the
  // whole buffer free.
  m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
  m_strFileName = pFile->GetFilePath();
}

CArchive::~CArchive() {
  if (m_pFile) {
    // With bNoFlushOnDelete, bytes still waiting in a store buffer are dropped instead of written.
    if (m_nMode & bNoFlushOnDelete) {
      Abort();
    } else {
      try {
        Close();
      } catch (CException* e) {
        e->Delete();  // a destructor cannot report it
        Abort();
      }
    }
  }
  // A caller's buffer is left to the caller.
  if (!m_bUserBuf) delete[] m_lpBufStart;
  delete m_pMaps;
}

void CArchive::ThrowArchive(int cause) const { AfxThrowArchiveException(cause, m_strFileName); }

// Created on the first object or class transfer, so an archive that carries only plain data never
// allocates the maps.
CArchiveObjectMaps& CArchive::Maps() {
  if (!m_pMaps) {
    m_pMaps = new (std::nothrow) CArchiveObjectMaps;
    if (!m_pMaps) AfxThrowMemoryException();
  }
  return *m_pMaps;
}

// Hands out the schema of the class being read, as set by ReadObject or SerializeClass, and resets
// it; (UINT)-1 means nothing is pending.
UINT CArchive::GetObjectSchema() {
  UINT n = m_nObjectSchema;
  m_nObjectSchema = (UINT)-1;  // a second call tells the caller the schema was taken
  return n;
}

// Makes sure at least nBytesNeeded unread bytes are in the buffer by moving the leftovers to the
// front and reading until enough arrive. With 10 bytes left and 16 needed, the 10 move to the
// start and up to m_nBufSize - 10 more are read; reaching end of file short of 16 throws
// endOfFile.
void CArchive::FillBuffer(UINT nBytesNeeded) {
  if (!m_pFile) ThrowArchive(CArchiveException::genericException);
  UINT avail = (UINT)(m_lpBufMax - m_lpBufCur);
  if (avail >= nBytesNeeded) return;
  // A request larger than the whole buffer can never be met here.
  if (nBytesNeeded > (UINT)m_nBufSize) ThrowArchive(CArchiveException::genericException);
  memmove(m_lpBufStart, m_lpBufCur, avail);
  m_lpBufCur = m_lpBufStart;
  m_lpBufMax = m_lpBufStart + avail;
  while (avail < nBytesNeeded) {
    UINT n = m_pFile->Read(m_lpBufMax, (UINT)m_nBufSize - avail);
    if (n == 0) break;
    avail += n;
    m_lpBufMax += n;
  }
  if (avail < nBytesNeeded) ThrowArchive(CArchiveException::endOfFile);
}

// Returns how many bytes it got, which is less than nMax only at end of file. A short read does
// not throw here; EnsureRead turns it into endOfFile.
UINT CArchive::Read(void* lpBuf, UINT nMax) {
  if (nMax == 0) return 0;
  if (!lpBuf) AfxThrowInvalidArgException();
  if (!IsLoading()) ThrowArchive(CArchiveException::writeOnly);
  if (!m_pFile) ThrowArchive(CArchiveException::genericException);
  BYTE* dst = (BYTE*)lpBuf;
  UINT remaining = nMax;
  for (;;) {
    UINT avail = (UINT)(m_lpBufMax - m_lpBufCur);
    UINT n = avail < remaining ? avail : remaining;
    memcpy(dst, m_lpBufCur, n);
    m_lpBufCur += n;
    dst += n;
    remaining -= n;
    if (remaining == 0) break;
    // The buffer is empty now: large requests go straight to the file, the rest refill it.
    if (remaining >= (UINT)m_nBufSize) {
      // Only whole multiples of the buffer size bypass it. With a 128-byte buffer and 300 bytes
      // still wanted, 256 are read directly and the loop then refills the buffer for the last 44.
      UINT got = m_pFile->Read(dst, remaining - remaining % (UINT)m_nBufSize);
      if (got == 0) break;
      dst += got;
      remaining -= got;
      if (remaining == 0) break;
      continue;
    }
    UINT got = m_pFile->Read(m_lpBufStart, (UINT)m_nBufSize);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + got;
    // A refill that gets nothing means end of file; the caller sees the shortfall in the return
    // value.
    if (got == 0) break;
  }
  return nMax - remaining;
}

void CArchive::EnsureRead(void* lpBuf, UINT nCount) {
  if (Read(lpBuf, nCount) != nCount) ThrowArchive(CArchiveException::endOfFile);
}

// Bytes stay in the buffer until it fills or Flush or Close runs.
void CArchive::Write(const void* lpBuf, UINT nMax) {
  if (nMax == 0) return;
  if (!lpBuf) AfxThrowInvalidArgException();
  if (IsLoading()) ThrowArchive(CArchiveException::readOnly);
  const BYTE* src = (const BYTE*)lpBuf;
  while (nMax > 0) {
    UINT space = (UINT)(m_lpBufMax - m_lpBufCur);
    if (space == 0) {
      Flush();
      // With an empty buffer, whole buffers' worth go straight to the file.
      if (nMax >= (UINT)m_nBufSize) {
        // Writing 300 bytes into an empty 128-byte buffer fills it with 128 and flushes them. The
        // next 128 go directly to the file, and the last 44 are buffered.
        UINT direct = nMax - nMax % (UINT)m_nBufSize;
        m_pFile->Write(src, direct);
        src += direct;
        nMax -= direct;
        continue;
      }
      space = (UINT)(m_lpBufMax - m_lpBufCur);
    }
    UINT n = space < nMax ? space : nMax;
    memcpy(m_lpBufCur, src, n);
    m_lpBufCur += n;
    src += n;
    nMax -= n;
  }
}

// When storing, writes out the buffered bytes. When loading, discards what was read ahead by
// moving the file position back over the unread bytes, so the file stands just after the last byte
// the archive handed out.
void CArchive::Flush() {
  if (!m_pFile) ThrowArchive(CArchiveException::genericException);
  if (IsLoading()) {
    if (m_lpBufMax != m_lpBufCur) m_pFile->Seek(-(LONGLONG)(m_lpBufMax - m_lpBufCur), 1);
    m_lpBufCur = m_lpBufMax;
  } else {
    if (m_lpBufCur != m_lpBufStart) m_pFile->Write(m_lpBufStart, (UINT)(m_lpBufCur - m_lpBufStart));
    m_lpBufCur = m_lpBufStart;
  }
}

// Flushes only while a file is attached, so a second Close, or a Close after Abort, writes nothing
// more.
void CArchive::Close() {
  if (m_pFile) Flush();
  Abort();
}

void CArchive::Abort() {
  // With no file the buffer is marked full (storing) or empty (loading), so every later
  // transfer goes through Flush or FillBuffer, which refuse it.
  m_pFile = nullptr;
  m_lpBufCur = m_lpBufStart;
  m_lpBufMax = m_lpBufStart;
}

// Writes the characters with no terminator or length. A line break must therefore be part of lpsz
// for ReadString to find the end of the line.
void CArchive::WriteString(LPCWSTR lpsz) {
  if (!lpsz) AfxThrowInvalidArgException();
  Write(lpsz, (UINT)(wcslen(lpsz) * sizeof(wchar_t)));
}

// Reads one line of at most nMax - 1 characters, dropping carriage returns and keeping the line
// feed. With nMax 4 and the input a, b, CR, LF, it yields a, b, LF. It returns null only when not
// a single character could be read.
LPWSTR CArchive::ReadString(LPWSTR lpsz, UINT nMax) {
  if (!lpsz || nMax == 0) AfxThrowInvalidArgException();
  UINT n = 0;
  wchar_t ch = 0;
  bool gotAny = false;
  while (n + 1 < nMax) {
    if (Read(&ch, sizeof(ch)) != sizeof(ch)) break;
    gotAny = true;
    if (ch == L'\r') continue;
    lpsz[n++] = ch;
    if (ch == L'\n') break;
  }
  lpsz[n] = L'\0';
  return gotAny ? lpsz : nullptr;
}

// Unlike the buffer form, this drops the line feed. It returns FALSE only when the input was
// already at its end.
BOOL CArchive::ReadString(CString& rString) {
  rString.Empty();
  wchar_t ch = 0;
  bool gotAny = false;
  while (Read(&ch, sizeof(ch)) == sizeof(ch)) {
    gotAny = true;
    if (ch == L'\n') break;
    if (ch != L'\r') rString += ch;
  }
  return gotAny;
}

// A count below 0xFFFF takes one WORD. Larger counts write the escape 0xFFFF and then a DWORD, and
// on 64-bit builds the DWORD escape 0xFFFFFFFF is followed by a 64-bit value. For example, 300 is
// one WORD, 70000 is 0xFFFF followed by a DWORD, and 65535 itself needs the long form because it
// is the escape.
void CArchive::WriteCount(DWORD_PTR dwCount) {
  if (dwCount < 0xFFFF) {
    *this << (WORD)dwCount;
    return;
  }
  *this << (WORD)0xFFFF;
#ifdef _WIN64
  if (dwCount < 0xFFFFFFFF) {
    *this << (DWORD)dwCount;
  } else {
    *this << (DWORD)0xFFFFFFFF;
    *this << (ULONGLONG)dwCount;
  }
#else
  *this << (DWORD)dwCount;
#endif
}

// Mirrors WriteCount, reading each wider field only after finding the escape value in the narrower
// one.
DWORD_PTR CArchive::ReadCount() {
  WORD w;
  *this >> w;
  if (w != 0xFFFF) return w;
  DWORD dw;
  *this >> dw;
#ifdef _WIN64
  if (dw != 0xFFFFFFFF) return dw;
  ULONGLONG qw;
  *this >> qw;
  return (DWORD_PTR)qw;
#else
  return dw;
#endif
}

// ---------------------------------------------------------------------------------------
// Objects

void CArchive::MapObject(const CObject* pOb) {
  CArchiveObjectMaps& m = Maps();
  // Gives an object a place in the index sequence without writing it, which keeps both sides in
  // step when an object is handled outside WriteObject and ReadObject. Storing skips null and
  // objects already indexed; loading always appends.
  if (IsStoring()) {
    if (pOb && m.stored.find(pOb) == m.stored.end()) m.stored[pOb] = m.nMapCount++;
  } else {
    m.loaded.push_back({(void*)pOb, false, 0});
  }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
  if (!pClassRef) AfxThrowInvalidArgException();
  if (IsLoading()) ThrowArchive(CArchiveException::readOnly);
  if (pClassRef->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();  // not serialisable
  CArchiveObjectMaps& m = Maps();
  auto it = m.stored.find(pClassRef);
  if (it != m.stored.end()) {
    DWORD nClassIndex = it->second;
    // A class already written goes out as its index alone.
    if (nClassIndex < wBigObjectTag) {
      *this << (WORD)(wClassTag | nClassIndex);
    } else {
      *this << wBigObjectTag;
      *this << (DWORD)(dwBigClassTag | nClassIndex);
    }
    return;
  }
  size_t nLen = strlen(pClassRef->m_lpszClassName);
  // Names of kMaxClassName characters or more are refused, the same limit ReadClass applies.
  if (nLen >= kMaxClassName) ThrowArchive(CArchiveException::badClass);
  *this << wNewClassTag;
  *this << (WORD)pClassRef->m_wSchema;
  *this << (WORD)nLen;
  Write(pClassRef->m_lpszClassName, (UINT)nLen);
  // The class takes its index only after its description is written, which is the order in which
  // ReadClass registers it.
  if (m.nMapCount >= nMaxMapCount) ThrowArchive(CArchiveException::badIndex);
  m.stored[pClassRef] = m.nMapCount++;
}

// Writes a null tag, the index of an object already written, or the object's class followed by the
// object's own Serialize output.
void CArchive::WriteObject(const CObject* pOb) {
  if (IsLoading()) ThrowArchive(CArchiveException::readOnly);
  if (!pOb) {
    *this << wNullTag;
    return;
  }
  CArchiveObjectMaps& m = Maps();
  auto it = m.stored.find(pOb);
  if (it != m.stored.end()) {
    DWORD nObIndex = it->second;
    if (nObIndex < wBigObjectTag) {
      *this << (WORD)nObIndex;
    } else {
      *this << wBigObjectTag;
      *this << nObIndex;
    }
    return;
  }
  WriteClass(pOb->GetRuntimeClass());
  if (m.nMapCount >= nMaxMapCount) ThrowArchive(CArchiveException::badIndex);
  // The object is indexed before Serialize runs, so a pointer back to it from its own data is
  // written as a reference instead of recursing.
  m.stored[pOb] = m.nMapCount++;
  const_cast<CObject*>(pOb)->Serialize(*this);
}

// Reads one tag and returns the class it names, registering the class if it is new. For a null tag
// or an object reference it returns nullptr and leaves the tag in pObTag for ReadObject to
// resolve.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema,
                                   DWORD* pObTag) {
  if (!IsLoading()) ThrowArchive(CArchiveException::writeOnly);
  if (pClassRefRequested && pClassRefRequested->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();
  CArchiveObjectMaps& m = Maps();
  WORD wTag;
  *this >> wTag;
  DWORD obTag;
  // Widens a short tag by moving the class bit to the top: 0x8005 becomes 0x80000005 and 0x0005
  // stays 5. wNewClassTag also comes out with the class bit set, which is why the new-class test
  // runs first.
  if (wTag == wBigObjectTag)
    *this >> obTag;
  else
    obTag = ((DWORD)(wTag & wClassTag) << 16) | (wTag & ~wClassTag);

  CRuntimeClass* pClassRef = nullptr;
  UINT nSchema = 0;
  if (wTag == wNewClassTag) {
    WORD wSchema, nLen;
    *this >> wSchema >> nLen;
    if (nLen >= kMaxClassName) ThrowArchive(CArchiveException::badClass);
    char szName[kMaxClassName];
    EnsureRead(szName, nLen);
    szName[nLen] = '\0';
    pClassRef = CRuntimeClass::FromName(szName);
    if (!pClassRef) ThrowArchive(CArchiveException::badClass);
    nSchema = wSchema;
    // A versionable class accepts any stored schema and leaves the handling to its Serialize. Any
    // other class needs an exact match, so a class at schema 2 throws badSchema on data written at
    // schema 1.
    if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema &&
        !(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
      ThrowArchive(CArchiveException::badSchema);
    if (m.loaded.size() >= nMaxMapCount) ThrowArchive(CArchiveException::badIndex);
    m.loaded.push_back({pClassRef, true, nSchema});
  } else if (obTag & dwBigClassTag) {
    // Index 0 throws badIndex, as does an index not yet loaded or one that names an object.
    DWORD nClassIndex = obTag & ~dwBigClassTag;
    if (nClassIndex == 0 || nClassIndex >= m.loaded.size() || !m.loaded[nClassIndex].bClass)
      ThrowArchive(CArchiveException::badIndex);
    pClassRef = (CRuntimeClass*)m.loaded[nClassIndex].p;
    nSchema = m.loaded[nClassIndex].nSchema;
  } else {
    if (pObTag) *pObTag = obTag;  // an object reference: the caller resolves it
    return nullptr;
  }
  // The class read must be the requested class or derive from it.
  if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested))
    ThrowArchive(CArchiveException::badClass);
  // When no pSchema is given, the schema goes to m_nObjectSchema, where GetObjectSchema picks it
  // up.
  if (pSchema)
    *pSchema = nSchema;
  else
    m_nObjectSchema = nSchema;
  if (pObTag) *pObTag = obTag;
  return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef) {
  if (IsStoring())
    WriteClass(pClassRef);
  else
    ReadClass(pClassRef, &m_nObjectSchema, nullptr);
}

// Returns null for the null tag, the earlier object for a reference, or a new object built with
// CreateObject and filled by its own Serialize.
CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
  UINT nSchema = 0;
  DWORD obTag = 0;
  CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
  CArchiveObjectMaps& m = Maps();
  if (!pClassRef) {
    if (obTag == wNullTag) return nullptr;
    // A reference must name an object already read, not a class. An entry cleared after a failed
    // read gives nullptr.
    if (obTag >= m.loaded.size() || m.loaded[obTag].bClass) ThrowArchive(CArchiveException::badIndex);
    CObject* pOb = (CObject*)m.loaded[obTag].p;
    if (pOb && pClassRefRequested && !pOb->IsKindOf(pClassRefRequested))
      ThrowArchive(CArchiveException::badClass);
    return pOb;
  }
  CObject* pOb = pClassRef->CreateObject();
  if (!pOb) AfxThrowMemoryException();
  // Registered before its own data so that the object can refer to itself.
  size_t index = m.loaded.size();
  m.loaded.push_back({pOb, false, 0});
  // The outer schema is saved and restored, so a nested ReadObject inside Serialize leaves the
  // caller's pending schema as it was.
  UINT nSchemaSave = m_nObjectSchema;
  m_nObjectSchema = nSchema;
  try {
    pOb->Serialize(*this);
  } catch (...) {
    m.loaded[index].p = nullptr;  // no back-reference may reach the deleted object
    delete pOb;
    m_nObjectSchema = nSchemaSave;
    throw;
  }
  m_nObjectSchema = nSchemaSave;
  return pOb;
}

// ---------------------------------------------------------------------------------------
// Free operators

CArchive& AFXAPI operator<<(CArchive& ar, const CString& str) {
  // Always writes the wide form: 0xFF, then 0xFFFE, then the length, then the characters. The
  // length goes in the first of BYTE, WORD, DWORD or 64-bit fields that holds it, each wider field
  // coming after the all-ones escape of the narrower one. Three characters give 0xFF, 0xFFFE, 3
  // and six bytes; 300 characters give 0xFF, 0xFFFE, 0xFF and then 300 as a WORD.
  ULONGLONG n = (ULONGLONG)str.GetLength();
  ar << (BYTE)0xFF << (WORD)0xFFFE;  // 16-bit characters follow
  if (n < 0xFF) {
    ar << (BYTE)n;
  } else {
    ar << (BYTE)0xFF;
    if (n < 0xFFFE) {
      ar << (WORD)n;
    } else {
      ar << (WORD)0xFFFF;
      if (n < 0xFFFFFFFF) {
        ar << (DWORD)n;
      } else {
        ar << (DWORD)0xFFFFFFFF;
        ar << n;
      }
    }
  }
  ar.Write(str.GetString(), (UINT)(n * sizeof(wchar_t)));
  return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, LPCWSTR psz) { return ar << CString(psz); }

CArchive& AFXAPI operator>>(CArchive& ar, CString& str) {
  // The length prefix: see the header.
  UINT nCharSize = 1;
  ULONGLONG n;
  BYTE b;
  WORD w;
  // A first byte below 0xFF is the length of single-byte text. After 0xFF, the WORD 0xFFFE
  // switches to 16-bit characters and starts a fresh length prefix, while any other WORD is the
  // length of single-byte text.
  ar >> b;
  if (b < 0xFF) {
    n = b;
  } else {
    ar >> w;
    bool done = false;
    if (w == 0xFFFE) {
      nCharSize = 2;
      ar >> b;
      if (b < 0xFF) {
        n = b;
        done = true;
      } else {
        ar >> w;
      }
    }
    if (!done) {
      if (w < 0xFFFF) {
        n = w;
      } else {
        DWORD dw;
        ar >> dw;
        if (dw < 0xFFFFFFFF) {
          n = dw;
        } else {
          ar >> n;
        }
      }
    }
  }
  // Lengths above INT_MAX / 2 throw, so twice the count still fits in an int.
  if (n > (ULONGLONG)(INT_MAX / 2)) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
  // Read in pieces so that a length from damaged data ends in endOfFile, not in one huge
  // allocation.
  const UINT kPiece = 32768;
  CString result;
  std::vector<char, fw_detail::CFwAllocator<char>> bytes;
  // Each pass takes at most kPiece characters. Wide text is appended piece by piece, while
  // single-byte text is collected whole and converted once at the end.
  UINT left = (UINT)n;
  while (left > 0) {
    UINT count = left < kPiece ? left : kPiece;
    if (nCharSize == 2) {
      std::vector<wchar_t, fw_detail::CFwAllocator<wchar_t>> chars(count);
      ar.EnsureRead(chars.data(), count * 2);
      result.Append(chars.data(), (int)count);
    } else {
      size_t old = bytes.size();
      bytes.resize(old + count);
      ar.EnsureRead(bytes.data() + old, count);
    }
    left -= count;
  }
  if (nCharSize == 1 && !bytes.empty()) result = CString(bytes.data(), (int)bytes.size());
  str = result;
  return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb) {
  ar.WriteObject(pOb);
  return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb) {
  pOb = ar.ReadObject(nullptr);
  return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb) {
  pOb = ar.ReadObject(nullptr);
  return ar;
}

// Times and spans are stored as a LONGLONG, eight bytes, and come back through the __time64_t
// constructors.
CArchive& AFXAPI operator<<(CArchive& ar, CTime time) { return ar << (LONGLONG)time.GetTime(); }

CArchive& AFXAPI operator>>(CArchive& ar, CTime& rtime) {
  LONGLONG t;
  ar >> t;
  rtime = CTime((__time64_t)t);
  return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, CTimeSpan span) { return ar << (LONGLONG)span.GetTimeSpan(); }

CArchive& AFXAPI operator>>(CArchive& ar, CTimeSpan& rspan) {
  LONGLONG t;
  ar >> t;
  rspan = CTimeSpan((__time64_t)t);
  return ar;
}
