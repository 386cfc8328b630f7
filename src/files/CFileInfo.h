// CFileInfo: a value record describing one file or folder found on disk (path, attributes,
// size, times, a caller's tag) with two content fingerprints that can be computed over
// several calls, cancelled, and watched from another thread:
// - GetCRC: the CRC-32 (ISO 3309, reflected 0xEDB88320) of every fourth byte of the file,
//   the bytes at offsets 0, 4, 8, ... (for "123456789" the CRC of "159", 0x27DC1C0B);
// - GetChecksum: the sum modulo 2^32 of the file read as little-endian 32-bit words, a
//   short tail counting as a word whose missing high bytes are zero.
// Each keeps its running value and the number of bytes fed into it, so a call with
// bInitialize FALSE resumes where the previous one stopped. The count is 64-bit, split in
// two words: m_dwCRCProcessed and m_dwChecksumProcessed hold its low 32 bits (the whole
// count below 4 GiB), m_dwCRCProcessedHigh and m_dwChecksumProcessedHigh the rest, so
// files of 4 GiB and more are fingerprinted whole and can be resumed too.
#pragma once
#include "OrnUtlApi.h"
#include <afx.h>
#include <afxtempl.h>

class ORNUTL_API CFileInfo {
 public:
  // Construction
  CFileInfo();
  CFileInfo(const CFileInfo& other) = default;
  CFileInfo(CFileInfo&& other) noexcept = default;
  CFileInfo& operator=(const CFileInfo& other) = default;
  CFileInfo& operator=(CFileInfo&& other) noexcept = default;

  // Fills the record from a search result: the path is strFolder (with its trailing
  // backslash) followed by the entry's name; the processed counts restart at 0 while the
  // running fingerprint values are kept (pass bInitialize TRUE when reusing a record).
  // Times are taken to local time; a year before 1900 gives 0, a time that cannot be
  // converted throws CInvalidArgException.
  void Create(const WIN32_FIND_DATAW* pFindData, CString strFolder, LONG lParam);
  // Searches for strFilePath (a wildcard takes the first match) and fills the record from
  // what is found, with the folder part of strFilePath; nothing found leaves the record as
  // it was.
  void Create(CString strFilePath, LONG lParam);

  // Attributes
  const CString& GetFilePath() const { return m_strFilePath; }
  // Parts of the path as the run-time's path splitting gives them, each part cut to the
  // run-time's maximum (2 characters of drive, 255 of folder, name and extension).
  CString GetFileDrive() const;  // "C:", empty without drive
  CString GetFileDir() const;    // "\img\" with leading and trailing backslash
  CString GetFileTitle() const;  // name without extension
  CString GetFileExt() const;    // ".dcm" with its dot, empty when none
  CString GetFileRoot() const;   // drive + folder
  CString GetFileName() const;   // title + extension
  DWORD GetLength() const { return (DWORD)m_uhFileSize; }
  ULONGLONG GetLength64() const { return m_uhFileSize; }
  DWORD GetAttributes() const { return m_dwAttributes; }
  const CTime& GetCreationTime() const { return m_timCreation; }
  const CTime& GetLastAccessTime() const { return m_timLastAccess; }
  const CTime& GetLastWriteTime() const { return m_timLastWrite; }

  // Attribute tests: the attribute word masked with the bit (non-zero when set). A record
  // never filled keeps the word 0xFFFFFFFF, so every test reports set.
  BOOL IsReadOnly() const { return m_dwAttributes & FILE_ATTRIBUTE_READONLY; }
  BOOL IsHidden() const { return m_dwAttributes & FILE_ATTRIBUTE_HIDDEN; }
  BOOL IsSystem() const { return m_dwAttributes & FILE_ATTRIBUTE_SYSTEM; }
  BOOL IsDirectory() const { return m_dwAttributes & FILE_ATTRIBUTE_DIRECTORY; }
  BOOL IsArchived() const { return m_dwAttributes & FILE_ATTRIBUTE_ARCHIVE; }
  BOOL IsTemporary() const { return m_dwAttributes & FILE_ATTRIBUTE_TEMPORARY; }
  BOOL IsCompressed() const { return m_dwAttributes & FILE_ATTRIBUTE_COMPRESSED; }
  BOOL IsNormal() const { return m_dwAttributes == 0; }

  // Fingerprints. uhUpTo bounds the bytes a call feeds in: 0, or more than the size, means
  // the whole file; otherwise it is rounded up to a multiple of 4 (the file is taken in
  // chunks of 16384 bytes, or of the bound when it is smaller, so the last chunk may carry
  // past the bound; several chunks may come with one read). bInitialize restarts the value.
  // *pbAbort, read before each chunk is processed, stops the call with that chunk dropped;
  // *pdwProgress is raised by the bytes processed (interlocked adds, never reset, wrapping
  // at 2^32; threads may share one counter and none of their bytes is lost). A file
  // that cannot be opened, or is shorter than recorded, leaves the count where it is, so a
  // later call resumes.
  // GetCRC returns the final CRC once a call has carried the count to the size, and the
  // running register before that (0xFFFFFFFF for an empty file).
  DWORD GetCRC(ULONGLONG uhUpTo = 0, BOOL bInitialize = TRUE, const volatile BOOL* pbAbort = nullptr,
               volatile DWORD* pdwProgress = nullptr);
  DWORD GetChecksum(ULONGLONG uhUpTo = 0, BOOL bInitialize = TRUE, const volatile BOOL* pbAbort = nullptr,
                    volatile DWORD* pdwProgress = nullptr);

  // Data, in the record's declaration order.
  LONG m_lParam;                  // caller's tag given to Create
  CString m_strFilePath;          // folder (with trailing backslash) + name
  DWORD m_dwAttributes;           // file attribute bits; 0xFFFFFFFF before Create
  ULONGLONG m_uhFileSize;         // size in bytes
  CTime m_timCreation;            // creation time, local
  CTime m_timLastAccess;          // last access time, local
  CTime m_timLastWrite;           // last write time, local
  DWORD m_dwChecksum;             // running checksum
  DWORD m_dwCRC;                  // running CRC register, or the final CRC once complete
  DWORD m_dwCRCProcessed;         // bytes of the file fed into m_dwCRC
  DWORD m_dwChecksumProcessed;    // bytes of the file added into m_dwChecksum
  DWORD m_dwCRCProcessedHigh;       // high 32 bits of the count of m_dwCRCProcessed
  DWORD m_dwChecksumProcessedHigh;  // high 32 bits of the count of m_dwChecksumProcessed

 private:
  friend class CFileInfoArray;
  // Remembers the last few time conversions by UTC second: every entry of one second turns
  // into the same local calendar time, and a folder's entries share few time stamps.
  struct TimeCache {
    static const int kSlots = 8;
    ULONGLONG key[kSlots] = {};
    __time64_t value[kSlots] = {};
    bool used[kSlots] = {};
    int next = 0;
    CTime Convert(const FILETIME& ft);  // as CTime(ft), throwing as it does
  };
  // Fills from the fields of a search result, converting times through the cache when one
  // is given.
  void Fill(const CString& strFolder, const wchar_t* pszName, DWORD dwAttributes, DWORD nSizeHigh,
            DWORD nSizeLow, const FILETIME& ftCreation, const FILETIME& ftAccess,
            const FILETIME& ftWrite, LONG lParam, TimeCache* pCache);
  DWORD Fingerprint(bool bCRC, ULONGLONG uhUpTo, BOOL bInitialize, const volatile BOOL* pbAbort,
                    volatile DWORD* pdwProgress);
};

// Records are archived field by field, in declaration order (the layout is described with
// CFileInfoArray), so CArray<CFileInfo, CFileInfo&> and CFileInfoArray round-trip through an
// archive.
template <>
ORNUTL_API void AFXAPI SerializeElements<CFileInfo>(CArchive& ar, CFileInfo* pElements, INT_PTR nCount);
