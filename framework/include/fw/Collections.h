// The framework's non-template collections: arrays of strings, pointers, numbers and
// objects (the CArray interface with the element type fixed), a hash map from strings to
// pointers, and a doubly linked list of pointers.
#pragma once
#include "CArray.h"

// An iteration position of the map and list classes.
struct __POSITION;
typedef __POSITION* POSITION;
#ifndef BEFORE_START_POSITION
#define BEFORE_START_POSITION ((POSITION)-1L)
#endif

// Strings are stored one by one in the archive's string format.
class FW_API CStringArray : public CArray<CString, const CString&> {
  DECLARE_SERIAL(CStringArray)
 public:
  void Serialize(CArchive& ar) override;
};

// Raw pointers; Serialize stores nothing (pointers have no meaning in another process).
class FW_API CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)
 public:
  void Serialize(CArchive& ar) override;
};

// Numbers are stored as their little-endian bytes.
class FW_API CByteArray : public CArray<BYTE, BYTE> {
  DECLARE_SERIAL(CByteArray)
 public:
  void Serialize(CArchive& ar) override;
};

class FW_API CWordArray : public CArray<WORD, WORD> {
  DECLARE_SERIAL(CWordArray)
 public:
  void Serialize(CArchive& ar) override;
};

class FW_API CDWordArray : public CArray<DWORD, DWORD> {
  DECLARE_SERIAL(CDWordArray)
 public:
  void Serialize(CArchive& ar) override;
};

// Serialize stores nothing, as the framework does for this array.
class FW_API CUIntArray : public CArray<UINT, UINT> {
  DECLARE_DYNAMIC(CUIntArray)
 public:
  void Serialize(CArchive& ar) override;
};

// Objects are stored with WriteObject and loaded with ReadObject; the array does not own
// them.
class FW_API CObArray : public CArray<CObject*, CObject*> {
  DECLARE_SERIAL(CObArray)
 public:
  void Serialize(CArchive& ar) override;
};

// A hash map from strings (case-sensitive) to pointers. The table has 17 buckets unless
// InitHashTable sets another size before the first insertion; iteration visits the buckets
// in order and, within one, the newest key first.
class FW_API CMapStringToPtr : public CObject {
  DECLARE_DYNAMIC(CMapStringToPtr)
 public:
  // One key-value pair of the map.
  struct CAssoc {
    CAssoc* pNext;    // next pair in the bucket
    UINT nHashValue;  // HashKey(key)
    CString key;
    void* value;
  };

  // nBlockSize is the framework's allocation granule for pairs; kept for host code.
  explicit CMapStringToPtr(INT_PTR nBlockSize = 10);
  ~CMapStringToPtr() override;
  CMapStringToPtr(const CMapStringToPtr&) = delete;
  CMapStringToPtr& operator=(const CMapStringToPtr&) = delete;

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  BOOL Lookup(LPCWSTR key, void*& rValue) const;
  BOOL LookupKey(LPCWSTR key, LPCWSTR& rKey) const;  // rKey points at the stored key
  void*& operator[](LPCWSTR key);                    // adds a null value when absent
  void SetAt(LPCWSTR key, void* newValue) { (*this)[key] = newValue; }
  BOOL RemoveKey(LPCWSTR key);
  void RemoveAll();

  POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
  void GetNextAssoc(POSITION& rNextPosition, CString& rKey, void*& rValue) const;

  UINT GetHashTableSize() const { return m_nHashTableSize; }
  // Sets the number of buckets; the map must be empty (a full map keeps its table).
  void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);
  UINT HashKey(LPCWSTR key) const;

 protected:
  CAssoc* GetAssocAt(LPCWSTR key, UINT& nHashBucket, UINT& nHashValue) const;

  CAssoc** m_pHashTable;   // the buckets, null until needed
  UINT m_nHashTableSize;   // number of buckets
  INT_PTR m_nCount;        // number of pairs
  INT_PTR m_nBlockSize;    // allocation granule, unused
};

// A doubly linked list of pointers; a POSITION is a node.
class FW_API CPtrList : public CObject {
  DECLARE_DYNAMIC(CPtrList)
 public:
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    void* data;
  };

  explicit CPtrList(INT_PTR nBlockSize = 10);
  ~CPtrList() override;
  CPtrList(const CPtrList&) = delete;
  CPtrList& operator=(const CPtrList&) = delete;

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  // Head and tail; an empty list throws CInvalidArgException.
  void*& GetHead();
  void* GetHead() const;
  void*& GetTail();
  void* GetTail() const;
  void* RemoveHead();
  void* RemoveTail();
  POSITION AddHead(void* newElement);
  POSITION AddTail(void* newElement);
  void RemoveAll();

  POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
  POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
  void*& GetNext(POSITION& rPosition);  // the element at rPosition; rPosition moves on
  void* GetNext(POSITION& rPosition) const;
  void*& GetPrev(POSITION& rPosition);
  void* GetPrev(POSITION& rPosition) const;
  void*& GetAt(POSITION position);
  void* GetAt(POSITION position) const;
  void SetAt(POSITION pos, void* newElement) { GetAt(pos) = newElement; }
  void RemoveAt(POSITION position);
  POSITION InsertBefore(POSITION position, void* newElement);
  POSITION InsertAfter(POSITION position, void* newElement);
  // The first node holding searchValue after startAfter (from the head when null).
  POSITION Find(void* searchValue, POSITION startAfter = nullptr) const;
  POSITION FindIndex(INT_PTR nIndex) const;  // null when out of range

 protected:
  static CNode* Node(POSITION pos);  // checked conversion; null throws

  CNode* m_pNodeHead;
  CNode* m_pNodeTail;
  INT_PTR m_nCount;
  INT_PTR m_nBlockSize;  // allocation granule, unused
};
