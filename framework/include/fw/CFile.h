// CFile: an unbuffered binary file over a platform handle; CMemFile: a file held in a
// memory block that grows on demand. Errors throw CFileException (Open reports them in its
// optional exception object instead), as the framework does.
#pragma once
#include "CObject.h"
#include "CException.h"
#include "CString.h"
#include "CTime.h"

// What GetStatus reports about a file.
struct CFileStatus {
  CTime m_ctime;              // creation time (0 when the file system keeps none)
  CTime m_mtime;              // last write time
  CTime m_atime;              // last access time
  ULONGLONG m_size = 0;       // size in bytes
  BYTE m_attribute = 0;       // CFile::Attribute bits
  BYTE m_padding = 0;         // keeps the layout the framework has
  wchar_t m_szFullName[MAX_PATH] = {};  // absolute path, empty when unknown
};

class FW_API CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags {
    modeRead = 0x00000,
    modeWrite = 0x00001,
    modeReadWrite = 0x00002,
    shareCompat = 0x00000,
    shareExclusive = 0x00010,
    shareDenyWrite = 0x00020,
    shareDenyRead = 0x00030,
    shareDenyNone = 0x00040,
    modeNoInherit = 0x00080,
    modeCreate = 0x01000,
    modeNoTruncate = 0x02000,
    typeText = 0x04000,    // text mode belongs to derived classes; CFile ignores it
    typeBinary = 0x08000,
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000,
  };
  enum Attribute { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08,
                   directory = 0x10, archive = 0x20 };
  enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
  enum BufferCommand { bufferRead, bufferWrite, bufferCommit, bufferCheck };
  static const HANDLE hFileNull;  // the handle of a closed file (INVALID_HANDLE_VALUE)

  // Construction
  CFile();
  explicit CFile(HANDLE hFile);  // wraps a handle it will not close
  CFile(LPCWSTR lpszFileName, UINT nOpenFlags);  // opens or throws CFileException
  ~CFile() override;

  // FALSE on failure, with the cause, system error and name in *pError when given.
  virtual BOOL Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

  // Attributes
  operator HANDLE() const { return m_hFile; }
  virtual ULONGLONG GetPosition() const;
  virtual BOOL GetStatus(CFileStatus& rStatus) const;
  virtual CString GetFileName() const;   // name with extension
  virtual CString GetFileTitle() const;  // name without extension
  virtual CString GetFilePath() const;   // full path as opened
  virtual void SetFilePath(LPCWSTR lpszNewName);

  // Operations on closed files: Rename and Remove throw CFileException on failure;
  // GetStatus returns FALSE when the file is not found.
  static void PASCAL Rename(LPCWSTR lpszOldName, LPCWSTR lpszNewName);
  static void PASCAL Remove(LPCWSTR lpszFileName);
  static BOOL PASCAL GetStatus(LPCWSTR lpszFileName, CFileStatus& rStatus);

  // Input and output
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  void SeekToBegin() { Seek(0, begin); }
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  virtual void SetLength(ULONGLONG dwNewLen);
  virtual ULONGLONG GetLength() const;
  virtual UINT Read(void* lpBuf, UINT nCount);         // bytes read, 0 at the end
  virtual void Write(const void* lpBuf, UINT nCount);  // all or throws
  virtual void LockRange(ULONGLONG dwPos, ULONGLONG dwCount);
  virtual void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount);
  virtual void Abort();  // closes and ignores errors
  virtual void Flush();
  virtual void Close();  // throws when the handle cannot be closed
  // Direct buffer access; this layer has no direct-buffer files, so always 0.
  virtual UINT GetBufferPtr(UINT nCommand, UINT nCount = 0, void** ppBufStart = nullptr,
                            void** ppBufMax = nullptr);

  HANDLE m_hFile;  // the open handle, or hFileNull

 protected:
  [[noreturn]] void ThrowOsError(DWORD dwError) const;

  BOOL m_bCloseOnDelete;   // TRUE when the destructor closes m_hFile
  CString m_strFileName;   // full path given to Open
};

class FW_API CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)
 public:
  // An empty growable file whose block grows in steps of nGrowBytes.
  explicit CMemFile(UINT nGrowBytes = 1024);
  // A file over the caller's block (see Attach).
  CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  ~CMemFile() override;

  // Uses the caller's block. With nGrowBytes 0 the block is the file's contents and its
  // size is fixed (writing past it throws CMemoryException); otherwise the file starts
  // empty and the block is enlarged with realloc, so it must come from malloc. The block
  // is not freed by the file.
  void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  // Gives up the block and returns it (the caller frees it with free); the file is empty.
  BYTE* Detach();

  ULONGLONG GetPosition() const override { return m_nPosition; }
  BOOL GetStatus(CFileStatus& rStatus) const override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  void SetLength(ULONGLONG dwNewLen) override;
  ULONGLONG GetLength() const override { return m_nFileSize; }
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  void LockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;
  void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;
  void Abort() override;
  void Flush() override;
  void Close() override;

 protected:
  // Memory management, overridable as in the framework.
  virtual BYTE* Alloc(SIZE_T nBytes);
  virtual BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes);
  virtual BYTE* Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, SIZE_T nBytes);
  virtual void Free(BYTE* lpMem);
  virtual void GrowFile(SIZE_T dwNewLen);

  SIZE_T m_nGrowBytes;   // growth step, 0 for a fixed block
  SIZE_T m_nPosition;    // current position
  SIZE_T m_nBufferSize;  // bytes allocated
  SIZE_T m_nFileSize;    // bytes of content
  BYTE* m_lpBuffer;      // the block, or null
  BOOL m_bAutoDelete;    // TRUE when the file frees the block
};
