/*
 * Defines the framework's exception classes. Each subclass overrides GetErrorMessage to copy a
 * fixed or formatted text into a caller's buffer, and ReportError shows that text, or a string
 * resource, or a generic fallback, in a message box. The AfxThrow helpers allocate the exception
 * with new and throw the pointer, so a catcher releases it through Delete. Delete frees the object
 * only when m_bAutoDelete is set. Archive and file exceptions keep their own copy of the file
 * name, cut to fit a MAX_PATH array.
 */
#include "fw/CException.h"
#include "fw/CWnd.h"
#include <cwchar>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

static BOOL CopyMessage(LPWSTR out, UINT nMax, LPCWSTR text) {
  // Returns FALSE without writing when there is no room. Otherwise lstrcpynW copies at most nMax-1
  // characters plus a terminator, e.g. nMax 6 turns "Out of memory." into "Out o".
  if (!out || nMax == 0) return FALSE;
  lstrcpynW(out, text, (int)nMax);
  return TRUE;
}

void CException::Delete() {
  // The AfxThrow helpers create their objects with new, which this delete matches. An object on
  // the stack must keep m_bAutoDelete cleared before Delete is called.
  if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPWSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  // The base class has no text. It blanks the buffer and returns FALSE, which sends ReportError to
  // its fallback.
  if (pnHelpContext) *pnHelpContext = 0;
  if (lpszError && nMaxError) *lpszError = 0;
  return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
  wchar_t text[512] = {};
  // The buffer is zero-filled first, so an override that returns TRUE without writing still counts
  // as empty and falls back.
  if (!GetErrorMessage(text, 512) || !text[0]) {
    CString str;
    // An ID of 0, a string that fails to load, or an empty resource string all lead to the generic
    // text.
    if (nMessageID == 0 || !str.LoadString(nMessageID) || str.IsEmpty()) str = L"An unexpected error occurred.";
    lstrcpynW(text, str, 512);
  }
  return AfxMessageBox(text, nType);
}

// Like the other fixed-text overrides, this reports help context 0 and fails only when CopyMessage
// has no buffer or a zero size.
BOOL CNotSupportedException::GetErrorMessage(LPWSTR e, UINT n, PUINT h) const {
  if (h) *h = 0;
  return CopyMessage(e, n, L"An unsupported operation was attempted.");
}

BOOL CResourceException::GetErrorMessage(LPWSTR e, UINT n, PUINT h) const {
  if (h) *h = 0;
  return CopyMessage(e, n, L"A required resource was unavailable.");
}

BOOL CMemoryException::GetErrorMessage(LPWSTR e, UINT n, PUINT h) const {
  if (h) *h = 0;
  return CopyMessage(e, n, L"Out of memory.");
}

BOOL CInvalidArgException::GetErrorMessage(LPWSTR e, UINT n, PUINT h) const {
  if (h) *h = 0;
  return CopyMessage(e, n, L"Invalid argument.");
}

CArchiveException::CArchiveException(int cause, LPCWSTR lpszArchiveName) : m_cause(cause) {
  m_strFileName[0] = 0;
  // A null name leaves an empty string. Longer names are truncated to MAX_PATH-1 characters.
  if (lpszArchiveName) lstrcpynW(m_strFileName, lpszArchiveName, MAX_PATH);
}

BOOL CArchiveException::GetErrorMessage(LPWSTR e, UINT n, PUINT h) const {
  // kText is indexed by the cause value, so its order must follow the causes from none through
  // bufferFull.
  static const wchar_t* const kText[] = {
      L"No error.", L"Unexpected archive error.", L"Archive is read-only.",
      L"Unexpected end of archive.", L"Archive is write-only.", L"Bad index in archive.",
      L"Unknown class in archive.", L"Unsupported schema in archive.", L"Archive buffer full."};
  if (h) *h = 0;
  // Causes below 0 or above bufferFull use genericException's entry, which keeps the index inside
  // the table.
  int c = (m_cause >= 0 && m_cause <= bufferFull) ? m_cause : genericException;
  return CopyMessage(e, n, kText[c]);
}

CFileException::CFileException(int cause, LONG lOsError, LPCWSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError) {
  m_strFileName[0] = 0;
  if (lpszFileName) lstrcpynW(m_strFileName, lpszFileName, MAX_PATH);
}

// Maps a Win32 error code to a cause. Several codes share one cause, NO_ERROR gives none, and any
// unlisted code gives genericException.
int PASCAL CFileException::OsErrorToException(LONG e) {
  switch (e) {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND: case ERROR_BAD_PATHNAME: case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED: case ERROR_WRITE_PROTECT: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_CANNOT_MAKE: return directoryFull;
    case ERROR_SEEK: case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_DISK_FULL: case ERROR_HANDLE_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return genericException;
  }
}

BOOL CFileException::GetErrorMessage(LPWSTR e, UINT n, PUINT h) const {
  if (h) *h = 0;
  wchar_t buf[MAX_PATH + 64];
  // The text shows the numeric cause, not a description, e.g. "File error 2 on 'C:\a.txt' (system
  // error 2).". The buffer leaves 64 characters beyond the longest stored name.
  swprintf(buf, sizeof(buf) / sizeof(buf[0]), L"File error %d on '%ls' (system error %ld).", m_cause,
           m_strFileName, (long)m_lOsError);
  return CopyMessage(e, n, buf);
}

// Each helper throws a heap pointer, so handlers catch CException* and release it with Delete.
void AFXAPI AfxThrowMemoryException() { throw new CMemoryException; }
void AFXAPI AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AFXAPI AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AFXAPI AfxThrowResourceException() { throw new CResourceException; }
void AFXAPI AfxThrowUserException() { throw new CUserException; }
void AFXAPI AfxThrowArchiveException(int cause, LPCWSTR name) { throw new CArchiveException(cause, name); }
void AFXAPI AfxThrowFileException(int cause, LONG err, LPCWSTR name) { throw new CFileException(cause, err, name); }
