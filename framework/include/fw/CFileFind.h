// CFileFind: a file search over FindFirstFileW/FindNextFileW with the framework's
// look-ahead. FindFile starts the search and finds nothing yet; each FindNextFile makes the
// next entry current and returns FALSE when that entry is the last one, which can still be
// read. So the idiom is: if (FindFile()) { BOOL more = TRUE; while (more) { more =
// FindNextFile(); ...use the current entry... } }.
#pragma once
#include "CObject.h"
#include "CString.h"
#include "CTime.h"

class FW_API CFileFind : public CObject {
  DECLARE_DYNAMIC(CFileFind)
 public:
  CFileFind();
  ~CFileFind() override;

  // Operations
  // Starts a search for pstrName (null means "*.*" in the current folder). FALSE when
  // nothing matches; GetLastError then tells why.
  virtual BOOL FindFile(LPCWSTR pstrName = nullptr, DWORD dwUnused = 0);
  // Moves to the next entry; FALSE when the entry it moved to is the last (or there is no
  // search).
  virtual BOOL FindNextFile();
  void Close();

  // The current entry. Before the first FindNextFile there is none: names are empty,
  // numbers 0 and attribute tests FALSE.
  ULONGLONG GetLength() const;
  virtual CString GetFileName() const;   // name with extension
  virtual CString GetFilePath() const;   // root + "\\" + name
  virtual CString GetFileTitle() const;  // name without extension
  virtual CString GetFileURL() const;    // "file://" + path
  virtual CString GetRoot() const;       // the searched folder, absolute, without trailing "\\"

  virtual BOOL GetLastWriteTime(FILETIME* pTimeStamp) const;
  virtual BOOL GetLastAccessTime(FILETIME* pTimeStamp) const;
  virtual BOOL GetCreationTime(FILETIME* pTimeStamp) const;
  virtual BOOL GetLastWriteTime(CTime& refTime) const;
  virtual BOOL GetLastAccessTime(CTime& refTime) const;
  virtual BOOL GetCreationTime(CTime& refTime) const;

  virtual BOOL MatchesMask(DWORD dwMask) const;  // any of the attribute bits set
  virtual BOOL IsDots() const;                   // a directory named "." or ".."
  BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
  BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
  BOOL IsCompressed() const { return MatchesMask(FILE_ATTRIBUTE_COMPRESSED); }
  BOOL IsSystem() const { return MatchesMask(FILE_ATTRIBUTE_SYSTEM); }
  BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
  BOOL IsTemporary() const { return MatchesMask(FILE_ATTRIBUTE_TEMPORARY); }
  BOOL IsNormal() const { return MatchesMask(FILE_ATTRIBUTE_NORMAL); }
  BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }

 protected:
  virtual void CloseContext();

  WIN32_FIND_DATAW* m_pFoundInfo;  // the current entry, null before the first FindNextFile
  WIN32_FIND_DATAW* m_pNextInfo;   // the entry the next FindNextFile makes current
  HANDLE m_hContext;               // the search, null when none
  CString m_strRoot;               // folder of the search
  wchar_t m_chDirSeparator;        // '\\'
};
