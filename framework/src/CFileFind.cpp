/*
 * Wraps a Win32 file search with one entry of look-ahead. FindFile opens the search and puts the
 * first match in m_pNextInfo. Each FindNextFile then moves that entry into m_pFoundInfo, which
 * every getter reads, and fetches the entry after it. So the getters return nothing until
 * FindNextFile has been called once, and a FALSE from FindNextFile still leaves the last match
 * readable. FindFile also saves the absolute directory of the pattern in m_strRoot, from which
 * GetFilePath and GetFileURL build full paths; Close frees both entries and the search handle.
 */
#include "fw/CFileFind.h"
#include <vector>

IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::CFileFind()
    : m_pFoundInfo(nullptr), m_pNextInfo(nullptr), m_hContext(nullptr), m_chDirSeparator(L'\\') {}

CFileFind::~CFileFind() { Close(); }

void CFileFind::Close() {
  delete m_pFoundInfo;
  m_pFoundInfo = nullptr;
  delete m_pNextInfo;
  m_pNextInfo = nullptr;
  if (m_hContext) {
    CloseContext();
    m_hContext = nullptr;
  }
}

void CFileFind::CloseContext() {
  // The handle is closed only when it is a real search handle; INVALID_HANDLE_VALUE is passed
  // over.
  if (m_hContext && m_hContext != INVALID_HANDLE_VALUE) ::FindClose(m_hContext);
}

BOOL CFileFind::FindFile(LPCWSTR pstrName, DWORD) {
  Close();
  // A null pattern searches every entry of the current directory.
  if (!pstrName) pstrName = L"*.*";
  m_pNextInfo = new WIN32_FIND_DATAW;
  HANDLE h = ::FindFirstFileW(pstrName, m_pNextInfo);
  if (h == INVALID_HANDLE_VALUE) {
    DWORD err = ::GetLastError();
    // Close could overwrite the error code, so it is saved before and restored after, for the
    // caller's GetLastError.
    Close();
    ::SetLastError(err);
    return FALSE;
  }
  m_hContext = h;

  // The root is the absolute form of everything before the last separator. The buffer is
  // sized by asking first, so long paths are handled whole.
  CString full(pstrName);
  DWORD n = ::GetFullPathNameW(pstrName, 0, nullptr, nullptr);
  if (n > 0) {
    std::vector<wchar_t> buf(n + 1);
    DWORD got = ::GetFullPathNameW(pstrName, n + 1, buf.data(), nullptr);
    // The first call returns the size including the terminator; the second returns the length
    // without it, so got <= n means the whole path fit. On any failure the pattern is kept as
    // given.
    if (got > 0 && got <= n) full = buf.data();
  }
  int back = full.ReverseFind(L'\\');
  int front = full.ReverseFind(L'/');
  int cut = back > front ? back : front;
  // Example: C:\data\*.txt gives the root C:\data, and C:\*.* gives C:, to which GetFilePath adds
  // the separator back. With no separator at all, the whole string is the root.
  m_strRoot = cut >= 0 ? full.Left(cut) : full;
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (!m_hContext) return FALSE;
  // The second buffer is allocated on the first call only. After that the two buffers are swapped:
  // the entry read last becomes the found one, and the old found buffer receives the next match.
  if (!m_pFoundInfo) m_pFoundInfo = new WIN32_FIND_DATAW;
  WIN32_FIND_DATAW* p = m_pFoundInfo;
  m_pFoundInfo = m_pNextInfo;
  m_pNextInfo = p;
  return ::FindNextFileW(m_hContext, m_pNextInfo);
}

ULONGLONG CFileFind::GetLength() const {
  if (!m_pFoundInfo) return 0;
  // The size is split into two 32-bit halves. Example: nFileSizeHigh 1 and nFileSizeLow 5 give
  // 4294967301.
  return ((ULONGLONG)m_pFoundInfo->nFileSizeHigh << 32) | m_pFoundInfo->nFileSizeLow;
}

CString CFileFind::GetFileName() const {
  return m_pFoundInfo ? CString(m_pFoundInfo->cFileName) : CString();
}

CString CFileFind::GetFilePath() const {
  if (!m_pFoundInfo) return CString();
  CString r = m_strRoot;
  int n = r.GetLength();
  // A separator is added only when the root does not already end in one; an empty root also gets
  // one.
  if (n == 0 || (r[n - 1] != L'\\' && r[n - 1] != L'/')) r += m_chDirSeparator;
  return r + GetFileName();
}

CString CFileFind::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  // Only the last dot counts. report.tar.gz gives report.tar, and a name whose only dot is its
  // first character, as .profile, gives an empty title.
  return dot < 0 ? name : name.Left(dot);
}

CString CFileFind::GetFileURL() const {
  if (!m_pFoundInfo) return CString();
  return CString(L"file://") + GetFilePath();
}

CString CFileFind::GetRoot() const { return m_hContext ? m_strRoot : CString(); }

BOOL CFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const {
  if (!m_pFoundInfo || !pTimeStamp) return FALSE;
  *pTimeStamp = m_pFoundInfo->ftLastWriteTime;
  return TRUE;
}

BOOL CFileFind::GetLastAccessTime(FILETIME* pTimeStamp) const {
  if (!m_pFoundInfo || !pTimeStamp) return FALSE;
  *pTimeStamp = m_pFoundInfo->ftLastAccessTime;
  return TRUE;
}

BOOL CFileFind::GetCreationTime(FILETIME* pTimeStamp) const {
  if (!m_pFoundInfo || !pTimeStamp) return FALSE;
  *pTimeStamp = m_pFoundInfo->ftCreationTime;
  return TRUE;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const {
  if (!m_pFoundInfo) return FALSE;
  refTime = CTime(m_pFoundInfo->ftLastWriteTime);
  return TRUE;
}

BOOL CFileFind::GetLastAccessTime(CTime& refTime) const {
  if (!m_pFoundInfo) return FALSE;
  refTime = CTime(m_pFoundInfo->ftLastAccessTime);
  return TRUE;
}

BOOL CFileFind::GetCreationTime(CTime& refTime) const {
  if (!m_pFoundInfo) return FALSE;
  refTime = CTime(m_pFoundInfo->ftCreationTime);
  return TRUE;
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const {
  return m_pFoundInfo ? (m_pFoundInfo->dwFileAttributes & dwMask) != 0 : FALSE;
}

BOOL CFileFind::IsDots() const {
  if (!m_pFoundInfo || !IsDirectory()) return FALSE;
  const wchar_t* n = m_pFoundInfo->cFileName;
  // True only for directories named exactly . or ..; a file with such a name is not counted.
  return n[0] == L'.' && (n[1] == L'\0' || (n[1] == L'.' && n[2] == L'\0'));
}
