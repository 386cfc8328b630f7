/*
 * Wraps a Win32 file handle in CFile and a memory block in CMemFile, both offering the same Read,
 * Write, Seek, length and lock calls. CFile turns open flags into CreateFileW arguments and
 * remembers the full path of the open file. It reports most failures by throwing a CFileException
 * whose cause comes from OsErrorToException, while Open and GetStatus return FALSE instead.
 * CMemFile keeps a position, a logical size and a capacity over one block, growing it in
 * m_nGrowBytes steps. It frees the block on Close only when it allocated the block itself.
 */
#include "fw/CFile.h"
#include <stdlib.h>
#include <string.h>
#include <vector>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

// Absolute form of a path, any length; the path itself when it cannot be resolved.
CString FullPath(LPCWSTR psz) {
  // Called with no buffer, the API returns the size needed including the terminator. The second
  // call returns the length without it, so a result above n means the required size changed
  // between the calls.
  DWORD n = ::GetFullPathNameW(psz, 0, nullptr, nullptr);
  if (n == 0) return CString(psz);
  std::vector<wchar_t> buf(n + 1);
  DWORD got = ::GetFullPathNameW(psz, n + 1, buf.data(), nullptr);
  // When resolution fails, the input text is kept as the stored path.
  if (got == 0 || got > n) return CString(psz);
  return CString(buf.data());
}

// The part after the last separator.
CString NamePart(const CString& path) {
  int i = path.GetLength() - 1;
  while (i >= 0 && path[i] != L'\\' && path[i] != L'/' && path[i] != L':') --i;
  return path.Mid(i + 1);
}

CTime TimeOrZero(const FILETIME& ft) {
  // A FILETIME that CTime cannot hold gives a default-constructed CTime rather than an error.
  return CTime::IsValidFILETIME(ft) ? CTime(ft) : CTime();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// CFile

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

// Wrapping an existing handle does not take ownership: m_bCloseOnDelete stays FALSE, so the
// destructor leaves it open. The stored path stays empty.
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCWSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {
  // Failure details collect in a local exception and are then thrown again as a heap object
  // through AfxThrowFileException.
  CFileException e;
  if (!Open(lpszFileName, nOpenFlags, &e))
    AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile() {
  // Abort is used here because Close can throw.
  if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();  // a destructor must not throw
}

void CFile::ThrowOsError(DWORD dwError) const {
  AfxThrowFileException(CFileException::OsErrorToException((LONG)dwError), (LONG)dwError,
                        m_strFileName);
}

BOOL CFile::Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  // Any handle already held is closed quietly, and its ownership flag and name are cleared below.
  if (m_hFile != hFileNull) Abort();  // reopening forgets the old handle, as a new object would
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
  // A null or empty name fails as badPath with ERROR_INVALID_NAME, without calling CreateFileW.
  if (!lpszFileName || !*lpszFileName) {
    if (pError) {
      pError->m_cause = CFileException::badPath;
      pError->m_lOsError = ERROR_INVALID_NAME;
      pError->m_strFileName[0] = L'\0';
    }
    return FALSE;
  }
  // The resolved path is stored before opening, and it is emptied again if CreateFileW fails.
  m_strFileName = FullPath(lpszFileName);

  DWORD access = 0;
  // The low two bits choose access: modeRead gives read and modeWrite gives write. Any other
  // value, such as readWrite, gives both.
  switch (nOpenFlags & 3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    default: access = GENERIC_READ | GENERIC_WRITE; break;
  }
  DWORD share = 0;
  // Bits 0x70 hold the share mode. Any value not listed, such as exclusive, gives a share of 0.
  switch (nOpenFlags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;  // compatibility and exclusive both deny everything
  }
  // The handle can be inherited by child processes unless modeNoInherit is set.
  SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, (nOpenFlags & modeNoInherit) == 0};
  DWORD create = OPEN_EXISTING;
  // Without modeCreate the file must already exist. modeCreate alone creates or truncates it, and
  // adding modeNoTruncate keeps existing contents.
  if (nOpenFlags & modeCreate) create = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
  DWORD flags = FILE_ATTRIBUTE_NORMAL;
  if (nOpenFlags & osNoBuffer) flags |= FILE_FLAG_NO_BUFFERING;
  if (nOpenFlags & osWriteThrough) flags |= FILE_FLAG_WRITE_THROUGH;
  if (nOpenFlags & osRandomAccess) flags |= FILE_FLAG_RANDOM_ACCESS;
  if (nOpenFlags & osSequentialScan) flags |= FILE_FLAG_SEQUENTIAL_SCAN;

  // CreateFileW receives the caller's text, not the resolved path. The error record also copies
  // the caller's text.
  HANDLE h = ::CreateFileW(lpszFileName, access, share, &sa, create, flags, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    DWORD err = ::GetLastError();
    if (pError) {
      pError->m_lOsError = (LONG)err;
      pError->m_cause = CFileException::OsErrorToException((LONG)err);
      lstrcpynW(pError->m_strFileName, lpszFileName, MAX_PATH);
    }
    m_strFileName.Empty();
    return FALSE;
  }
  m_hFile = h;
  // From here the object owns the handle, so the destructor closes it.
  m_bCloseOnDelete = TRUE;
  return TRUE;
}

ULONGLONG CFile::GetPosition() const {
  LARGE_INTEGER zero = {}, pos;
  // Moving by zero from the current position reads the offset without changing it.
  if (!::SetFilePointerEx(m_hFile, zero, &pos, FILE_CURRENT)) ThrowOsError(::GetLastError());
  return (ULONGLONG)pos.QuadPart;
}

CString CFile::GetFileName() const { return NamePart(m_strFileName); }

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  // Only the last extension is dropped, e.g. "a.tar.gz" gives "a.tar". A name without a dot is
  // returned whole.
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

CString CFile::GetFilePath() const { return m_strFileName; }

void CFile::SetFilePath(LPCWSTR lpszNewName) { m_strFileName = lpszNewName; }

BOOL CFile::GetStatus(CFileStatus& rStatus) const {
  // The status is reset and the name copied before the handle check, so a closed file still
  // reports its name.
  rStatus = CFileStatus();
  lstrcpynW(rStatus.m_szFullName, m_strFileName, MAX_PATH);
  if (m_hFile == hFileNull) return FALSE;
  FILETIME c, a, w;
  if (!::GetFileTime(m_hFile, &c, &a, &w)) return FALSE;
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(m_hFile, &size)) return FALSE;
  rStatus.m_size = (ULONGLONG)size.QuadPart;
  rStatus.m_ctime = TimeOrZero(c);
  rStatus.m_atime = TimeOrZero(a);
  rStatus.m_mtime = TimeOrZero(w);
  if (!m_strFileName.IsEmpty()) {
    DWORD attr = ::GetFileAttributesW(m_strFileName);
    // The attributes are read again by path, with FILE_ATTRIBUTE_NORMAL removed and the result
    // narrowed to its low byte. Failure gives 0.
    rStatus.m_attribute = attr == INVALID_FILE_ATTRIBUTES ? 0 : (BYTE)(attr & ~FILE_ATTRIBUTE_NORMAL);
  }
  return TRUE;
}

void PASCAL CFile::Rename(LPCWSTR lpszOldName, LPCWSTR lpszNewName) {
  if (!::MoveFileW(lpszOldName, lpszNewName)) {
    DWORD err = ::GetLastError();
    // The exception names the source path.
    AfxThrowFileException(CFileException::OsErrorToException((LONG)err), (LONG)err, lpszOldName);
  }
}

void PASCAL CFile::Remove(LPCWSTR lpszFileName) {
  if (!::DeleteFileW(lpszFileName)) {
    DWORD err = ::GetLastError();
    AfxThrowFileException(CFileException::OsErrorToException((LONG)err), (LONG)err, lpszFileName);
  }
}

BOOL PASCAL CFile::GetStatus(LPCWSTR lpszFileName, CFileStatus& rStatus) {
  rStatus = CFileStatus();
  if (!lpszFileName || !*lpszFileName) return FALSE;
  // The resolved name is stored even when the lookup below fails.
  lstrcpynW(rStatus.m_szFullName, FullPath(lpszFileName), MAX_PATH);
  WIN32_FIND_DATAW fd;
  // FindFirstFileW accepts wildcards. A pattern reports the first match, and its handle is closed
  // at once.
  HANDLE h = ::FindFirstFileW(lpszFileName, &fd);
  if (h == INVALID_HANDLE_VALUE) return FALSE;
  ::FindClose(h);
  rStatus.m_attribute = (BYTE)(fd.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL);
  // The size comes from two 32-bit halves, e.g. high 1 and low 0x10 give 0x100000010.
  rStatus.m_size = ((ULONGLONG)fd.nFileSizeHigh << 32) | fd.nFileSizeLow;
  rStatus.m_ctime = TimeOrZero(fd.ftCreationTime);
  rStatus.m_atime = TimeOrZero(fd.ftLastAccessTime);
  rStatus.m_mtime = TimeOrZero(fd.ftLastWriteTime);
  return TRUE;
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  DWORD method = nFrom == begin ? FILE_BEGIN : nFrom == current ? FILE_CURRENT : FILE_END;
  // An origin past end throws before the file pointer is moved.
  if (nFrom > end) AfxThrowInvalidArgException();
  LARGE_INTEGER dist, pos;
  dist.QuadPart = lOff;
  if (!::SetFilePointerEx(m_hFile, dist, &pos, method)) ThrowOsError(::GetLastError());
  return (ULONGLONG)pos.QuadPart;
}

void CFile::SetLength(ULONGLONG dwNewLen) {
  // The pointer is moved to the new length, and SetEndOfFile then truncates or extends the file
  // there. The pointer is left at the new length.
  Seek((LONGLONG)dwNewLen, begin);
  if (!::SetEndOfFile(m_hFile)) ThrowOsError(::GetLastError());
}

ULONGLONG CFile::GetLength() const {
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(m_hFile, &size)) ThrowOsError(::GetLastError());
  return (ULONGLONG)size.QuadPart;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0) return 0;
  if (!lpBuf) AfxThrowInvalidArgException();
  DWORD got = 0;
  if (!::ReadFile(m_hFile, lpBuf, nCount, &got, nullptr)) ThrowOsError(::GetLastError());
  // Near the end of the file fewer than nCount bytes come back, and 0 at the end.
  return got;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  if (!lpBuf) AfxThrowInvalidArgException();
  DWORD written = 0;
  if (!::WriteFile(m_hFile, lpBuf, nCount, &written, nullptr)) ThrowOsError(::GetLastError());
  // A short write counts as disk full, with OS error -1 because the system reported success.
  if (written != nCount) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

void CFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount) {
  // Each 64-bit value is split into low and high DWORDs, e.g. 0x100000010 gives low 0x10 and high
  // 1.
  if (!::LockFile(m_hFile, (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
    ThrowOsError(::GetLastError());
}

void CFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) {
  if (!::UnlockFile(m_hFile, (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
    ThrowOsError(::GetLastError());
}

// CloseHandle failures are ignored so this never throws. That is why Open and the destructor rely
// on it.
void CFile::Abort() {
  if (m_hFile != hFileNull) {
    ::CloseHandle(m_hFile);
    m_hFile = hFileNull;
  }
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

void CFile::Flush() {
  if (m_hFile == hFileNull) return;
  if (!::FlushFileBuffers(m_hFile)) ThrowOsError(::GetLastError());
}

// The handle and flag are cleared before any throw, so the object counts as closed even when
// closing failed. The name is copied first because it is emptied before the throw.
void CFile::Close() {
  BOOL bError = FALSE;
  DWORD err = 0;
  if (m_hFile != hFileNull) {
    bError = !::CloseHandle(m_hFile);
    if (bError) err = ::GetLastError();
  }
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  if (bError) {
    CString name = m_strFileName;
    m_strFileName.Empty();
    AfxThrowFileException(CFileException::OsErrorToException((LONG)err), (LONG)err, name);
  }
  m_strFileName.Empty();
}

// CFile has no internal buffer: both pointers become null and the reported size is 0.
UINT CFile::GetBufferPtr(UINT, UINT, void** ppBufStart, void** ppBufMax) {
  if (ppBufStart) *ppBufStart = nullptr;
  if (ppBufMax) *ppBufMax = nullptr;
  return 0;
}

// ---------------------------------------------------------------------------------------
// CMemFile

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0),
      m_lpBuffer(nullptr), m_bAutoDelete(TRUE) {}

// m_bAutoDelete starts FALSE so Attach finds nothing to free, and the caller's block is taken as
// given.
CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
    : m_nGrowBytes(0), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(nullptr),
      m_bAutoDelete(FALSE) {
  Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() {
  // Close frees the block only when the object allocated it.
  if (m_lpBuffer) CMemFile::Close();
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  // A null block is allowed only with size 0.
  if (!lpBuffer && nBufferSize != 0) AfxThrowInvalidArgException();
  if (m_lpBuffer && m_bAutoDelete) Free(m_lpBuffer);  // never leak a block we own
  m_nGrowBytes = nGrowBytes;
  m_nPosition = 0;
  m_nBufferSize = nBufferSize;
  // With a grow step of 0 the block is taken as already holding data, so Attach(buf, 100, 0) gives
  // size 100. Any other step treats it as empty space, so Attach(buf, 100, 16) gives size 0.
  m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
  m_lpBuffer = lpBuffer;
  // The caller keeps ownership of an attached block.
  m_bAutoDelete = FALSE;
}

// The caller receives the block and must release it. The object is left empty, and its ownership
// flag is unchanged.
BYTE* CMemFile::Detach() {
  BYTE* p = m_lpBuffer;
  m_lpBuffer = nullptr;
  m_nFileSize = 0;
  m_nBufferSize = 0;
  m_nPosition = 0;
  return p;
}

BOOL CMemFile::GetStatus(CFileStatus& rStatus) const {
  rStatus = CFileStatus();
  // Only the size is filled in; the name, times and attributes keep their defaults.
  rStatus.m_size = m_nFileSize;
  return TRUE;
}

BYTE* CMemFile::Alloc(SIZE_T nBytes) { return (BYTE*)malloc(nBytes); }
BYTE* CMemFile::Realloc(BYTE* lpMem, SIZE_T nBytes) { return (BYTE*)realloc(lpMem, nBytes); }
// GrowFile, Read, Write and Close reach memory through these wrappers, while SetLength and Write
// zero gaps with memset directly.
BYTE* CMemFile::Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, SIZE_T nBytes) {
  return (BYTE*)memcpy(lpMemTarget, lpMemSource, nBytes);
}
void CMemFile::Free(BYTE* lpMem) { free(lpMem); }

void CMemFile::GrowFile(SIZE_T dwNewLen) {
  if (dwNewLen <= m_nBufferSize) return;
  if (m_nGrowBytes == 0) AfxThrowMemoryException();  // a fixed block cannot grow
  // Round up to the next whole step past the current block.
  SIZE_T steps = (dwNewLen - m_nBufferSize + m_nGrowBytes - 1) / m_nGrowBytes;
  SIZE_T newSize = m_nBufferSize + steps * m_nGrowBytes;
  // If the multiplication or addition wraps, the new size comes out below the request.
  if (newSize < dwNewLen) AfxThrowMemoryException();  // overflow
  // realloc keeps the existing contents. If it fails, the old block and m_lpBuffer stay as they
  // were.
  BYTE* p = m_lpBuffer ? Realloc(m_lpBuffer, newSize) : Alloc(newSize);
  if (!p) AfxThrowMemoryException();
  m_lpBuffer = p;
  m_nBufferSize = newSize;
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
  LONGLONG base = nFrom == begin ? 0 : nFrom == current ? (LONGLONG)m_nPosition
                                     : nFrom == end ? (LONGLONG)m_nFileSize : -1;
  // An unknown origin maps to -1 and is rejected.
  if (base < 0) AfxThrowInvalidArgException();
  LONGLONG pos = base + lOff;
  // A position past the logical size is allowed. Nothing grows until a later write.
  if (pos < 0 || (ULONGLONG)pos > (SIZE_T)-1)
    AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
  m_nPosition = (SIZE_T)pos;
  return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG dwNewLen) {
  if (dwNewLen > (SIZE_T)-1) AfxThrowMemoryException();
  SIZE_T n = (SIZE_T)dwNewLen;
  if (n > m_nBufferSize) GrowFile(n);
  // Growth zero-fills the new bytes, e.g. going from size 10 to 16 zeroes bytes 10 to 15.
  if (n > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, n - m_nFileSize);
  // Shrinking pulls the position back to the new end.
  if (n < m_nPosition) m_nPosition = n;
  m_nFileSize = n;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0) return 0;
  if (!lpBuf) AfxThrowInvalidArgException();
  // A position at or past the end reads nothing.
  if (m_nPosition >= m_nFileSize) return 0;
  SIZE_T n = m_nFileSize - m_nPosition;
  if (n > nCount) n = nCount;
  Memcpy((BYTE*)lpBuf, m_lpBuffer + m_nPosition, n);
  m_nPosition += n;
  return (UINT)n;
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  if (!lpBuf) AfxThrowInvalidArgException();
  SIZE_T end = m_nPosition + nCount;
  // A wrapped end offset is reported as a bad seek.
  if (end < m_nPosition) AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
  if (end > m_nBufferSize) GrowFile(end);
  // A write after a seek past the end leaves a gap; it reads back as zeros.
  if (m_nPosition > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  Memcpy(m_lpBuffer + m_nPosition, (const BYTE*)lpBuf, nCount);
  m_nPosition = end;
  // Overwriting inside the data keeps the size. Only writing past the end extends it.
  if (m_nPosition > m_nFileSize) m_nFileSize = m_nPosition;
}

// Memory files have no byte-range locking, so both lock calls throw.
void CMemFile::LockRange(ULONGLONG, ULONGLONG) { AfxThrowNotSupportedException(); }
void CMemFile::UnlockRange(ULONGLONG, ULONGLONG) { AfxThrowNotSupportedException(); }
void CMemFile::Abort() { Close(); }
void CMemFile::Flush() {}

void CMemFile::Close() {
  // The counters are reset and the block is released. Because m_nGrowBytes becomes 0, a later
  // Write that needs room throws CMemoryException until Attach supplies a block.
  m_nGrowBytes = m_nPosition = m_nBufferSize = m_nFileSize = 0;
  if (m_lpBuffer && m_bAutoDelete) Free(m_lpBuffer);
  m_lpBuffer = nullptr;
}
