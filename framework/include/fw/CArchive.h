// CArchive: a buffered binary stream over a CFile that stores or loads values in the
// framework's byte format (little-endian, no padding), strings with the framework's
// length prefix, counts with the framework's escape, and objects with class tags.
//
// Reading past the end of the data throws CArchiveException::endOfFile; reading from a
// storing archive throws writeOnly and writing to a loading one throws readOnly; malformed
// object or string data throws badIndex, badClass, badSchema or genericException.
#pragma once
#include "CObject.h"
#include "CException.h"
#include "CString.h"
#include "CTime.h"
#include <string.h>

#ifndef VERSIONABLE_SCHEMA
#define VERSIONABLE_SCHEMA (0x80000000)  // schema flag: older schemas are read, not refused
#endif

class CFile;
struct CArchiveObjectMaps;  // the object and class tables of WriteObject and ReadObject

class FW_API CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  // nBufSize is the size of the transfer buffer (at least 128 bytes are used); lpBuf, when
  // given, is a caller's buffer of nBufSize bytes that the archive uses instead of its own.
  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
  // Closes the archive unless Close or Abort was called; with bNoFlushOnDelete pending
  // output is dropped. Never throws.
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  // Attributes
  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  BOOL IsByteSwapping() const { return FALSE; }
  BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
  CFile* GetFile() const { return m_pFile; }
  UINT GetObjectSchema();           // schema of the object being loaded, once; then -1
  void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

  // Raw bytes. Read returns the bytes available (fewer at the end, without throwing);
  // EnsureRead throws endOfFile when fewer than nCount bytes are left.
  UINT Read(void* lpBuf, UINT nMax);
  void EnsureRead(void* lpBuf, UINT nCount);
  void Write(const void* lpBuf, UINT nMax);
  void Flush();  // storing: writes the buffer out; loading: gives unread buffered bytes back
  void Close();  // flushes, then detaches from the file (the file stays open)
  void Abort();  // detaches without flushing or throwing

  // Text lines, in 16-bit characters. WriteString writes the text without a terminator;
  // ReadString reads up to and without a "\n" (a "\r" before it is dropped) and returns
  // FALSE at the end of the data.
  void WriteString(LPCWSTR lpsz);
  LPWSTR ReadString(LPWSTR lpsz, UINT nMax);
  BOOL ReadString(CString& rString);

  // Counts: a WORD below 0xFFFF, else the WORD 0xFFFF followed by a DWORD.
  void WriteCount(DWORD_PTR dwCount);
  DWORD_PTR ReadCount();

  // Objects: null, back-references to objects and classes already written, or a new class
  // (its schema and name) followed by the object's own Serialize output.
  void WriteObject(const CObject* pOb);
  CObject* ReadObject(const CRuntimeClass* pClass);  // pClass null accepts any class
  void WriteClass(const CRuntimeClass* pClassRef);
  CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr,
                           UINT* pSchema = nullptr, DWORD* pObTag = nullptr);
  void SerializeClass(const CRuntimeClass* pClassRef);
  void MapObject(const CObject* pOb);  // makes pOb known to later back-references
  void SetStoreParams(UINT nHashSize = 2053, UINT nBlockSize = 128) { (void)nHashSize; (void)nBlockSize; }
  void SetLoadParams(UINT nGrowBy = 1024) { (void)nGrowBy; }

  // Insertion
  CArchive& operator<<(BYTE by) { return StoreRaw(by); }
  CArchive& operator<<(WORD w) { return StoreRaw(w); }
  CArchive& operator<<(LONG l) { return StoreRaw(l); }
  CArchive& operator<<(DWORD dw) { return StoreRaw(dw); }
  CArchive& operator<<(float f) { return StoreRaw(f); }
  CArchive& operator<<(double d) { return StoreRaw(d); }
  CArchive& operator<<(LONGLONG dwdw) { return StoreRaw(dwdw); }
  CArchive& operator<<(ULONGLONG dwdw) { return StoreRaw(dwdw); }
  CArchive& operator<<(int i) { return StoreRaw((LONG)i); }
  CArchive& operator<<(short w) { return StoreRaw((WORD)w); }
  CArchive& operator<<(char ch) { return StoreRaw((BYTE)ch); }
  CArchive& operator<<(signed char ch) { return StoreRaw((BYTE)ch); }
  CArchive& operator<<(wchar_t ch) { return StoreRaw((WORD)ch); }
  CArchive& operator<<(unsigned u) { return StoreRaw((DWORD)u); }
  CArchive& operator<<(bool b) { return StoreRaw((BYTE)(b ? 1 : 0)); }
  CArchive& operator<<(SIZE size) { return StoreRaw(size.cx), StoreRaw(size.cy); }
  CArchive& operator<<(POINT point) { return StoreRaw(point.x), StoreRaw(point.y); }
  CArchive& operator<<(const RECT& rect) {
    return StoreRaw(rect.left), StoreRaw(rect.top), StoreRaw(rect.right), StoreRaw(rect.bottom);
  }

  // Extraction
  CArchive& operator>>(BYTE& by) { return LoadRaw(by); }
  CArchive& operator>>(WORD& w) { return LoadRaw(w); }
  CArchive& operator>>(LONG& l) { return LoadRaw(l); }
  CArchive& operator>>(DWORD& dw) { return LoadRaw(dw); }
  CArchive& operator>>(float& f) { return LoadRaw(f); }
  CArchive& operator>>(double& d) { return LoadRaw(d); }
  CArchive& operator>>(LONGLONG& dwdw) { return LoadRaw(dwdw); }
  CArchive& operator>>(ULONGLONG& dwdw) { return LoadRaw(dwdw); }
  CArchive& operator>>(int& i) { LONG v; LoadRaw(v); i = (int)v; return *this; }
  CArchive& operator>>(short& w) { WORD v; LoadRaw(v); w = (short)v; return *this; }
  CArchive& operator>>(char& ch) { BYTE v; LoadRaw(v); ch = (char)v; return *this; }
  CArchive& operator>>(signed char& ch) { BYTE v; LoadRaw(v); ch = (signed char)v; return *this; }
  CArchive& operator>>(wchar_t& ch) { WORD v; LoadRaw(v); ch = (wchar_t)v; return *this; }
  CArchive& operator>>(unsigned& u) { DWORD v; LoadRaw(v); u = (unsigned)v; return *this; }
  CArchive& operator>>(bool& b) { BYTE v; LoadRaw(v); b = v != 0; return *this; }
  CArchive& operator>>(SIZE& size) { return LoadRaw(size.cx), LoadRaw(size.cy); }
  CArchive& operator>>(POINT& point) { return LoadRaw(point.x), LoadRaw(point.y); }
  CArchive& operator>>(RECT& rect) {
    return LoadRaw(rect.left), LoadRaw(rect.top), LoadRaw(rect.right), LoadRaw(rect.bottom);
  }

  CString m_strFileName;   // name reported by the archive's exceptions
  BOOL m_bForceFlat;       // kept for host code; has no effect here
  void* m_pDocument;       // the document being serialised, for host code
  UINT m_nObjectSchema;    // schema of the object being loaded, (UINT)-1 when none

 protected:
  template <class T>
  CArchive& StoreRaw(T v) {
    if (IsLoading()) ThrowArchive(CArchiveException::readOnly);
    if ((size_t)(m_lpBufMax - m_lpBufCur) < sizeof(T)) Flush();
    memcpy(m_lpBufCur, &v, sizeof(T));
    m_lpBufCur += sizeof(T);
    return *this;
  }
  template <class T>
  CArchive& LoadRaw(T& v) {
    if (!IsLoading()) ThrowArchive(CArchiveException::writeOnly);
    if ((size_t)(m_lpBufMax - m_lpBufCur) < sizeof(T)) FillBuffer((UINT)sizeof(T));
    memcpy(&v, m_lpBufCur, sizeof(T));
    m_lpBufCur += sizeof(T);
    return *this;
  }
  // Makes at least nBytesNeeded bytes available in the buffer, or throws endOfFile.
  void FillBuffer(UINT nBytesNeeded);
  [[noreturn]] void ThrowArchive(int cause) const;
  CArchiveObjectMaps& Maps();

  UINT m_nMode;            // load or store, plus bNoFlushOnDelete
  CFile* m_pFile;          // the file, null after Close or Abort
  int m_nBufSize;          // size of the buffer
  BOOL m_bUserBuf;         // TRUE when the buffer belongs to the caller
  BYTE* m_lpBufStart;      // buffer
  BYTE* m_lpBufCur;        // next byte to read or write
  BYTE* m_lpBufMax;        // end of valid data (loading) or of the buffer (storing)
  CArchiveObjectMaps* m_pMaps;  // made on first use of the object functions
};

// Strings in the framework's format: a UTF-16 string is stored as the byte 0xFF, the WORD
// 0xFFFE (the marker for 16-bit characters) and then its length in characters; a length
// below 255 is a byte, else the byte 0xFF and a WORD below 0xFFFE, else the WORD 0xFFFF and
// a DWORD below 0xFFFFFFFF, else that DWORD and a ULONGLONG. The characters follow. Loading
// also accepts 8-bit strings (no marker) and converts them from the ANSI code page.
FW_API CArchive& AFXAPI operator<<(CArchive& ar, const CString& str);
FW_API CArchive& AFXAPI operator>>(CArchive& ar, CString& str);
FW_API CArchive& AFXAPI operator<<(CArchive& ar, LPCWSTR psz);

// Objects through WriteObject and ReadObject.
FW_API CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb);
FW_API CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb);
FW_API CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb);

// Times as their 64-bit second counts.
FW_API CArchive& AFXAPI operator<<(CArchive& ar, CTime time);
FW_API CArchive& AFXAPI operator>>(CArchive& ar, CTime& rtime);
FW_API CArchive& AFXAPI operator<<(CArchive& ar, CTimeSpan span);
FW_API CArchive& AFXAPI operator>>(CArchive& ar, CTimeSpan& rspan);
