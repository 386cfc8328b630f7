// CFileInfoArray: an array of CFileInfo records that fills itself from a folder tree by a
// wildcard mask, placing each new record by an insertion mode, with a cancellation flag and
// a counter of added entries that another thread can set and watch. RecDeleteFolder
// deletes a folder tree.
//
// Insertion modes (lAddParam of AddDir, AddFile and AddFileInfo):
//   2  ascending size: before the first record whose size is >= the new one
//   3  descending size: before the first record whose size is <= the new one
//   4  ascending path: before the first record whose path compares >= (case-sensitive)
//   5  descending path: before the first record whose path compares <=
//   anything else (0 and 1 included): appended
// Ties put the new record first. An array stays sorted only when every record was added
// with the same mode.
//
// Serialize (inherited from the array) writes the count with the archive's count encoding,
// then each record field by field:
//   LONG m_lParam, CString m_strFilePath (the archive's string format), DWORD m_dwAttributes,
//   ULONGLONG m_uhFileSize, m_timCreation, m_timLastAccess, m_timLastWrite (each a 64-bit
//   second count), DWORD m_dwChecksum, DWORD m_dwCRC, DWORD m_dwCRCProcessed,
//   DWORD m_dwChecksumProcessed.
// A record whose fingerprint counts have passed 4 GiB stores its size with the top bit set
// and adds DWORD m_dwCRCProcessedHigh, DWORD m_dwChecksumProcessedHigh; every other record
// is stored exactly as above.
#pragma once
#include "OrnUtlApi.h"
#include "files/CFileInfo.h"
#include <vector>

// The base array's members are exported from this module: CFileInfoArray.cpp instantiates
// them here, before the derived class fixes the type, and everyone else imports them.
#ifdef ORNUTL_INSTANTIATING_FILEINFO_ARRAY
template class ORNUTL_API CArray<CFileInfo, CFileInfo&>;
#else
extern template class ORNUTL_API CArray<CFileInfo, CFileInfo&>;
#endif

class ORNUTL_API CFileInfoArray : public CArray<CFileInfo, CFileInfo&> {
 public:
  // Named insertion modes.
  enum {
    ADD_APPEND = 0,
    ADD_SIZE_ASCENDING = 2,
    ADD_SIZE_DESCENDING = 3,
    ADD_PATH_ASCENDING = 4,
    ADD_PATH_DESCENDING = 5
  };

  // An empty array that grows 50 elements at a time.
  CFileInfoArray();

  // Adds the entries of strDirName (which ends with a backslash) matching strMask: first,
  // in the folder's order, every sub-folder (its own record when bIncludeDirs, then its
  // whole subtree when bRecurse; folders are found by "*" whatever the mask), then the
  // folder's files matching the mask. Directory links (mount points and symbolic links)
  // are listed but never entered; other reparse folders (cloud placeholders, deduplicated
  // folders) are real folders and are walked. *pbAbort is read after every entry and
  // stops the whole call; *pdwCount is raised by one (interlocked) for every record added.
  // Returns the number of records added; a folder that cannot be listed adds nothing.
  int AddDir(CString strDirName, CString strMask, BOOL bRecurse, LONG lAddParam, BOOL bIncludeDirs,
             const volatile BOOL* pbAbort = nullptr, volatile DWORD* pdwCount = nullptr);
  // Adds the record CFileInfo::Create(strFilePath, 0) makes (the default record when
  // nothing matches) and returns its index.
  int AddFile(CString strFilePath, LONG lAddParam);

  void AssertValid() const override {}

 protected:
  // Inserts a copy of info where the mode places it and returns its index. AddDir and
  // AddFile add through this; a derived class overrides it to filter or change records.
  virtual int AddFileInfo(CFileInfo& info, LONG lAddParam);

 private:
  struct Walk;
  int FindInsertIndex(const CFileInfo& info, LONG lAddParam) const;
  bool IsOrderedFor(LONG lAddParam) const;
  void MergeSorted(std::vector<CFileInfo>& added, LONG lAddParam);
};

extern "C" {

// Deletes the folder strPath (trailing backslashes allowed; the caller's string is not
// changed) with everything in it. 0 for an empty path, a path that names no folder (a file,
// a wildcard, nothing), a root, or when the folder could not be removed in the end. Roots
// are judged on the path as file access resolves it (drive, share and mounted-volume
// roots, whatever "." or ".." lead there); "\\?\" paths are accepted. Directory links
// inside are removed as links, never entered; a link given as the folder itself is removed
// as a link (1 when it is gone), never what it points to. Trees of any depth are walked
// without using the thread's stack per level.
ORNUTL_API int RecDeleteFolder(CString& strPath);

}  // extern "C"
