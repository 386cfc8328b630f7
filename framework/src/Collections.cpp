/*
 * Holds the run-time class registration and archiving of the framework's collection types, and the
 * bodies of a string-keyed hash map of pointers and a doubly linked list of pointers. The map
 * keeps singly linked entries in a bucket table that is built on first insert, and a POSITION in
 * it is an entry pointer walked bucket by bucket. The list keeps head, tail and count in step
 * through every insert and removal, and its POSITION is a node pointer. Both report a failed
 * allocation through AfxThrowMemoryException and a bad position through
 * AfxThrowInvalidArgException.
 */
#include "fw/Collections.h"

// SERIAL, with schema 0, is used for the classes that are archived as objects; DYNAMIC gives the
// rest run-time type information only.
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_DYNAMIC(CPtrList, CObject)

// ---------------------------------------------------------------------------------------
// Arrays

void CStringArray::Serialize(CArchive& ar) { CArray<CString, const CString&>::Serialize(ar); }
void CByteArray::Serialize(CArchive& ar) { CArray<BYTE, BYTE>::Serialize(ar); }
void CWordArray::Serialize(CArchive& ar) { CArray<WORD, WORD>::Serialize(ar); }
void CDWordArray::Serialize(CArchive& ar) { CArray<DWORD, DWORD>::Serialize(ar); }
// No elements are archived for pointer and UINT arrays: only the CObject part is written or read.
void CPtrArray::Serialize(CArchive& ar) { CObject::Serialize(ar); }
void CUIntArray::Serialize(CArchive& ar) { CObject::Serialize(ar); }

void CObArray::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  // Storing writes a count and then each element through the archive's object pointer operators.
  // Loading sizes the array to the count it reads before the loop, so the loop fills every slot in
  // the same order.
  if (ar.IsStoring()) {
    ar.WriteCount((DWORD_PTR)m_nSize);
    for (INT_PTR i = 0; i < m_nSize; ++i) ar << m_pData[i];
  } else {
    DWORD_PTR n = ar.ReadCount();
    SetSize((INT_PTR)n, -1);
    for (INT_PTR i = 0; i < m_nSize; ++i) ar >> m_pData[i];
  }
}

// ---------------------------------------------------------------------------------------
// CMapStringToPtr

namespace {
const UINT kDefaultHashTableSize = 17;

// A new T made from args; running out of memory throws CMemoryException, as everywhere in
// the collections.
template <class T, class... Args>
T* NewOrThrow(Args&&... args) {
  T* p = new (std::nothrow) T{std::forward<Args>(args)...};
  if (!p) AfxThrowMemoryException();
  return p;
}
}

CMapStringToPtr::CMapStringToPtr(INT_PTR nBlockSize)
    : m_pHashTable(nullptr), m_nHashTableSize(kDefaultHashTableSize), m_nCount(0),
      m_nBlockSize(nBlockSize) {}

CMapStringToPtr::~CMapStringToPtr() { RemoveAll(); }

// The hash multiplies by 33 and adds each character. For L"ab" it is 0*33+97=97, then
// 97*33+98=3299, which falls in bucket 3299 % 17 = 1 of the default table. A null key hashes to 0.
UINT CMapStringToPtr::HashKey(LPCWSTR key) const {
  UINT nHash = 0;
  if (key)
    while (*key) nHash = (nHash << 5) + nHash + (UINT)*key++;
  return nHash;
}

// The size may not change while any entry exists, because every bucket index comes from nHashValue
// % m_nHashTableSize and would go stale.
void CMapStringToPtr::InitHashTable(UINT hashSize, BOOL bAllocNow) {
  if (m_nCount != 0 || hashSize == 0) return;  // rehashing a full map is not the framework's
  CAssoc** pTable = nullptr;
  if (bAllocNow) {
    // Made before the old table goes, so a failure leaves the map as it was.
    if (hashSize > (size_t)PTRDIFF_MAX / sizeof(CAssoc*)) AfxThrowMemoryException();
    pTable = new (std::nothrow) CAssoc*[hashSize]();
    if (!pTable) AfxThrowMemoryException();
  }
  // With bAllocNow false, the old table is dropped and a new one is made at the new size on the
  // next insert.
  delete[] m_pHashTable;
  m_pHashTable = pTable;
  m_nHashTableSize = hashSize;
}

void CMapStringToPtr::RemoveAll() {
  if (m_pHashTable) {
    for (UINT i = 0; i < m_nHashTableSize; ++i) {
      CAssoc* p = m_pHashTable[i];
      while (p) {
        CAssoc* next = p->pNext;
        delete p;
        p = next;
      }
    }
    delete[] m_pHashTable;
    m_pHashTable = nullptr;
  }
  m_nCount = 0;
}

CMapStringToPtr::CAssoc* CMapStringToPtr::GetAssocAt(LPCWSTR key, UINT& nHashBucket,
                                                      UINT& nHashValue) const {
  // A null key is treated as the empty string here, in RemoveKey and in operator[], so null and
  // L"" name the same entry.
  if (!key) key = L"";
  nHashValue = HashKey(key);
  // The hash and bucket are set even when no table exists, because operator[] inserts with them
  // after it builds the table at this same size.
  nHashBucket = nHashValue % m_nHashTableSize;
  if (!m_pHashTable) return nullptr;
  for (CAssoc* p = m_pHashTable[nHashBucket]; p; p = p->pNext)
    if (p->nHashValue == nHashValue && p->key.Compare(key) == 0) return p;
  return nullptr;
}

BOOL CMapStringToPtr::Lookup(LPCWSTR key, void*& rValue) const {
  UINT bucket, hash;
  CAssoc* p = GetAssocAt(key, bucket, hash);
  if (!p) return FALSE;
  rValue = p->value;
  return TRUE;
}

BOOL CMapStringToPtr::LookupKey(LPCWSTR key, LPCWSTR& rKey) const {
  UINT bucket, hash;
  CAssoc* p = GetAssocAt(key, bucket, hash);
  if (!p) return FALSE;
  rKey = p->key;
  return TRUE;
}

void*& CMapStringToPtr::operator[](LPCWSTR key) {
  UINT bucket, hash;
  CAssoc* p = GetAssocAt(key, bucket, hash);
  if (!p) {
    if (!m_pHashTable) InitHashTable(m_nHashTableSize, TRUE);
    // The fields are brace-initialised in declaration order. The new entry goes at the front of
    // its bucket's chain with a null value, which the caller assigns through the returned
    // reference.
    p = NewOrThrow<CAssoc>(nullptr, hash, CString(key ? key : L""), nullptr);
    p->pNext = m_pHashTable[bucket];
    m_pHashTable[bucket] = p;
    ++m_nCount;
  }
  return p->value;
}

BOOL CMapStringToPtr::RemoveKey(LPCWSTR key) {
  if (!m_pHashTable) return FALSE;
  if (!key) key = L"";
  UINT hash = HashKey(key);
  CAssoc** pp = &m_pHashTable[hash % m_nHashTableSize];
  // pp points at the link that holds the current entry, so unlinking the first entry of a bucket
  // is the same store as unlinking a later one.
  for (CAssoc* p = *pp; p; pp = &p->pNext, p = *pp) {
    if (p->nHashValue == hash && p->key.Compare(key) == 0) {
      *pp = p->pNext;
      delete p;
      --m_nCount;
      return TRUE;
    }
  }
  return FALSE;
}

void CMapStringToPtr::GetNextAssoc(POSITION& rNextPosition, CString& rKey, void*& rValue) const {
  if (!m_pHashTable || !rNextPosition) AfxThrowInvalidArgException();
  CAssoc* pAssoc = (CAssoc*)rNextPosition;
  // BEFORE_START_POSITION starts from the first non-empty bucket; an empty map throws.
  if (rNextPosition == BEFORE_START_POSITION) {
    pAssoc = nullptr;
    for (UINT i = 0; i < m_nHashTableSize && !pAssoc; ++i) pAssoc = m_pHashTable[i];
    if (!pAssoc) AfxThrowInvalidArgException();
  }
  CAssoc* pNext = pAssoc->pNext;
  // The next position is the rest of this entry's chain, or else the head of the first non-empty
  // later bucket. A null position marks the end.
  for (UINT i = pAssoc->nHashValue % m_nHashTableSize + 1; !pNext && i < m_nHashTableSize; ++i)
    pNext = m_pHashTable[i];
  rNextPosition = (POSITION)pNext;
  rKey = pAssoc->key;
  rValue = pAssoc->value;
}

// ---------------------------------------------------------------------------------------
// CPtrList

CPtrList::CPtrList(INT_PTR nBlockSize)
    : m_pNodeHead(nullptr), m_pNodeTail(nullptr), m_nCount(0), m_nBlockSize(nBlockSize) {}

CPtrList::~CPtrList() { RemoveAll(); }

CPtrList::CNode* CPtrList::Node(POSITION pos) {
  // A null position or BEFORE_START_POSITION names no node, so every use of a position throws on
  // them.
  if (!pos || pos == BEFORE_START_POSITION) AfxThrowInvalidArgException();
  return (CNode*)pos;
}

void CPtrList::RemoveAll() {
  CNode* p = m_pNodeHead;
  while (p) {
    CNode* next = p->pNext;
    delete p;
    p = next;
  }
  m_pNodeHead = m_pNodeTail = nullptr;
  m_nCount = 0;
}

void*& CPtrList::GetHead() { if (!m_pNodeHead) AfxThrowInvalidArgException(); return m_pNodeHead->data; }
void* CPtrList::GetHead() const { if (!m_pNodeHead) AfxThrowInvalidArgException(); return m_pNodeHead->data; }
void*& CPtrList::GetTail() { if (!m_pNodeTail) AfxThrowInvalidArgException(); return m_pNodeTail->data; }
void* CPtrList::GetTail() const { if (!m_pNodeTail) AfxThrowInvalidArgException(); return m_pNodeTail->data; }

POSITION CPtrList::AddHead(void* newElement) {
  // The node fields go in the order next, previous, data. In an empty list, p becomes both head
  // and tail.
  CNode* p = NewOrThrow<CNode>(m_pNodeHead, nullptr, newElement);
  if (m_pNodeHead) m_pNodeHead->pPrev = p; else m_pNodeTail = p;
  m_pNodeHead = p;
  ++m_nCount;
  return (POSITION)p;
}

POSITION CPtrList::AddTail(void* newElement) {
  CNode* p = NewOrThrow<CNode>(nullptr, m_pNodeTail, newElement);
  if (m_pNodeTail) m_pNodeTail->pNext = p; else m_pNodeHead = p;
  m_pNodeTail = p;
  ++m_nCount;
  return (POSITION)p;
}

void* CPtrList::RemoveHead() {
  void* v = GetHead();
  RemoveAt((POSITION)m_pNodeHead);
  return v;
}

void* CPtrList::RemoveTail() {
  void* v = GetTail();
  RemoveAt((POSITION)m_pNodeTail);
  return v;
}

void*& CPtrList::GetNext(POSITION& rPosition) {
  CNode* p = Node(rPosition);
  // The position moves to the following node and this node's element is returned; after the tail
  // the position is null.
  rPosition = (POSITION)p->pNext;
  return p->data;
}

void* CPtrList::GetNext(POSITION& rPosition) const {
  CNode* p = Node(rPosition);
  rPosition = (POSITION)p->pNext;
  return p->data;
}

void*& CPtrList::GetPrev(POSITION& rPosition) {
  CNode* p = Node(rPosition);
  rPosition = (POSITION)p->pPrev;
  return p->data;
}

void* CPtrList::GetPrev(POSITION& rPosition) const {
  CNode* p = Node(rPosition);
  rPosition = (POSITION)p->pPrev;
  return p->data;
}

void*& CPtrList::GetAt(POSITION position) { return Node(position)->data; }
void* CPtrList::GetAt(POSITION position) const { return Node(position)->data; }

void CPtrList::RemoveAt(POSITION position) {
  CNode* p = Node(position);
  // A missing neighbour means p was an end of the list, so the head or tail moves past it.
  if (p->pPrev) p->pPrev->pNext = p->pNext; else m_pNodeHead = p->pNext;
  if (p->pNext) p->pNext->pPrev = p->pPrev; else m_pNodeTail = p->pPrev;
  delete p;
  --m_nCount;
}

POSITION CPtrList::InsertBefore(POSITION position, void* newElement) {
  // A null position inserts at the head, just as InsertAfter with a null position appends at the
  // tail.
  if (!position) return AddHead(newElement);
  CNode* old = Node(position);
  CNode* p = NewOrThrow<CNode>(old, old->pPrev, newElement);
  if (old->pPrev) old->pPrev->pNext = p; else m_pNodeHead = p;
  old->pPrev = p;
  ++m_nCount;
  return (POSITION)p;
}

POSITION CPtrList::InsertAfter(POSITION position, void* newElement) {
  if (!position) return AddTail(newElement);
  CNode* old = Node(position);
  CNode* p = NewOrThrow<CNode>(old->pNext, old, newElement);
  if (old->pNext) old->pNext->pPrev = p; else m_pNodeTail = p;
  old->pNext = p;
  ++m_nCount;
  return (POSITION)p;
}

POSITION CPtrList::Find(void* searchValue, POSITION startAfter) const {
  // The search starts after startAfter, or at the head when startAfter is null; a null result
  // means not found.
  CNode* p = startAfter ? Node(startAfter)->pNext : m_pNodeHead;
  for (; p; p = p->pNext)
    if (p->data == searchValue) return (POSITION)p;
  return nullptr;
}

POSITION CPtrList::FindIndex(INT_PTR nIndex) const {
  // An index out of range gives null. Index 2 of three nodes follows two links and lands on the
  // third node.
  if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
  CNode* p = m_pNodeHead;
  while (nIndex--) p = p->pNext;
  return (POSITION)p;
}
