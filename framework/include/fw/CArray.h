// CArray<TYPE, ARG_TYPE>: the framework's growable array of values, and the element helper
// templates it uses (CopyElements, SerializeElements, CompareElements).
//
// Storage is one block of m_nMaxSize slots of which the first m_nSize hold constructed
// elements. New elements are zero-filled and then default-constructed, removed ones are
// destroyed. Elements are moved inside the storage as raw memory when the type is trivially
// copyable, and by move construction otherwise (this layer's CString is not relocatable
// byte by byte). Index errors throw CInvalidArgException, as the framework does.
//
// The class can be exported from a module by explicit instantiation:
//   template class __declspec(dllexport) CArray<CMyType, CMyType&>;
#pragma once
#include "CObject.h"
#include "CException.h"
#include "CArchive.h"
#include <new>
#include <cstdint>
#include <string.h>
#include <type_traits>
#include <utility>

// Copies nCount elements by assignment.
template <class TYPE>
inline void AFXAPI CopyElements(TYPE* pDest, const TYPE* pSrc, INT_PTR nCount) {
  while (nCount-- > 0) *pDest++ = *pSrc++;
}

// Stores or loads nCount elements. Plain data is written as its bytes, as the framework
// does; a type that owns resources has no byte image, so it needs its own specialisation
// (this one throws CNotSupportedException rather than write pointers or read them back).
template <class TYPE>
void AFXAPI SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount) {
  if (nCount <= 0) return;
  if constexpr (std::is_trivially_copyable<TYPE>::value) {
    BYTE* p = reinterpret_cast<BYTE*>(pElements);
    ULONGLONG left = (ULONGLONG)nCount * sizeof(TYPE);
    while (left > 0) {
      UINT chunk = left > 0x40000000 ? 0x40000000u : (UINT)left;
      if (ar.IsStoring())
        ar.Write(p, chunk);
      else
        ar.EnsureRead(p, chunk);
      p += chunk;
      left -= chunk;
    }
  } else {
    (void)ar;
    (void)pElements;
    AfxThrowNotSupportedException();
  }
}

// Strings are stored one by one in the archive's string format.
template <>
inline void AFXAPI SerializeElements<CString>(CArchive& ar, CString* pElements, INT_PTR nCount) {
  for (INT_PTR i = 0; i < nCount; ++i) {
    if (ar.IsStoring())
      ar << pElements[i];
    else
      ar >> pElements[i];
  }
}

template <class TYPE, class ARG_TYPE>
inline BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2) {
  return *pElement1 == *pElement2;
}

namespace fw_detail {

// Moves one constructed element into a raw slot and leaves the source slot raw.
template <class TYPE>
inline void Relocate(TYPE* pDest, TYPE* pSrc) {
  ::new ((void*)pDest) TYPE(std::move_if_noexcept(*pSrc));
  pSrc->~TYPE();
}

// Zero-fills and default-constructs nCount raw slots.
template <class TYPE>
inline void ConstructRaw(TYPE* p, INT_PTR nCount) {
  memset((void*)p, 0, (size_t)nCount * sizeof(TYPE));
  for (INT_PTR i = 0; i < nCount; ++i) ::new ((void*)(p + i)) TYPE;
}

template <class TYPE>
inline void Destroy(TYPE* p, INT_PTR nCount) {
  for (INT_PTR i = 0; i < nCount; ++i) (p + i)->~TYPE();
}

// TRUE when the argument object lies inside the storage, so that an operation that
// reallocates or shifts must take a copy first.
template <class TYPE, class ARG>
inline bool PointsInto(const ARG& arg, const TYPE* pData, INT_PTR nSize) {
  const void* a = (const void*)&arg;
  return pData && a >= (const void*)pData && a < (const void*)(pData + nSize);
}

}  // namespace fw_detail

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  // Construction
  CArray();
  ~CArray() override;
  CArray(const CArray&) = delete;
  CArray& operator=(const CArray&) = delete;

  // Attributes
  INT_PTR GetSize() const;
  INT_PTR GetCount() const;
  BOOL IsEmpty() const;
  INT_PTR GetUpperBound() const;
  // Sets the number of elements. nGrowBy >= 0 also sets the growth step; with a step of 0
  // the array grows by max(4, min(1024, size / 8)) elements.
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);

  // Operations
  void FreeExtra();  // releases the slots beyond the size
  void RemoveAll();

  // Element access; indexes outside 0..size-1 throw CInvalidArgException.
  const TYPE& GetAt(INT_PTR nIndex) const;
  TYPE& GetAt(INT_PTR nIndex);
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement);
  const TYPE& ElementAt(INT_PTR nIndex) const;
  TYPE& ElementAt(INT_PTR nIndex);
  const TYPE* GetData() const;
  TYPE* GetData();
  const TYPE& operator[](INT_PTR nIndex) const;
  TYPE& operator[](INT_PTR nIndex);

  // Growing. SetAtGrow enlarges the array to hold nIndex (negative throws).
  void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
  INT_PTR Add(ARG_TYPE newElement);
  INT_PTR Append(const CArray& src);  // index of the first appended element
  void Copy(const CArray& src);

  // Inserting and removing. InsertAt past the end enlarges the array first.
  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);
  void InsertAt(INT_PTR nStartIndex, CArray* pNewArray);

  // The count (WriteCount/ReadCount), then the elements by SerializeElements<TYPE>.
  void Serialize(CArchive& ar) override;

 protected:
  void CheckIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nSize) AfxThrowInvalidArgException();
  }
  // A block of raw slots; throws CMemoryException when the byte count is more than an
  // object may have or the memory is not there.
  static TYPE* AllocSlots(INT_PTR nCount) {
    if (nCount < 0 || (size_t)nCount > (size_t)PTRDIFF_MAX / sizeof(TYPE)) AfxThrowMemoryException();
    BYTE* p = new (std::nothrow) BYTE[(size_t)nCount * sizeof(TYPE)];
    if (!p) AfxThrowMemoryException();
    return reinterpret_cast<TYPE*>(p);
  }
  // Moves n elements between overlapping places of the storage.
  static void MoveElements(TYPE* pDest, TYPE* pSrc, INT_PTR n) {
    if (n <= 0 || pDest == pSrc) return;
    if constexpr (std::is_trivially_copyable<TYPE>::value) {
      memmove((void*)pDest, (const void*)pSrc, (size_t)n * sizeof(TYPE));
    } else if (pDest > pSrc) {
      for (INT_PTR i = n - 1; i >= 0; --i) fw_detail::Relocate(pDest + i, pSrc + i);
    } else {
      for (INT_PTR i = 0; i < n; ++i) fw_detail::Relocate(pDest + i, pSrc + i);
    }
  }

  TYPE* m_pData;       // the elements
  INT_PTR m_nSize;     // number of elements
  INT_PTR m_nMaxSize;  // number of slots allocated
  INT_PTR m_nGrowBy;   // growth step, 0 for the computed step
};

// The members are defined outside the class, so that an exported instantiation exports
// every one of them (inline members would stay behind in the module).

template <class TYPE, class ARG_TYPE>
CArray<TYPE, ARG_TYPE>::CArray() : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}

template <class TYPE, class ARG_TYPE>
CArray<TYPE, ARG_TYPE>::~CArray() {
  if (m_pData) {
    fw_detail::Destroy(m_pData, m_nSize);
    delete[] reinterpret_cast<BYTE*>(m_pData);
  }
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::GetSize() const { return m_nSize; }
template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::GetCount() const { return m_nSize; }
template <class TYPE, class ARG_TYPE>
BOOL CArray<TYPE, ARG_TYPE>::IsEmpty() const { return m_nSize == 0; }
template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::GetUpperBound() const { return m_nSize - 1; }
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAll() { SetSize(0, -1); }

template <class TYPE, class ARG_TYPE>
const TYPE& CArray<TYPE, ARG_TYPE>::GetAt(INT_PTR nIndex) const { CheckIndex(nIndex); return m_pData[nIndex]; }
template <class TYPE, class ARG_TYPE>
TYPE& CArray<TYPE, ARG_TYPE>::GetAt(INT_PTR nIndex) { CheckIndex(nIndex); return m_pData[nIndex]; }
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAt(INT_PTR nIndex, ARG_TYPE newElement) {
  CheckIndex(nIndex);
  m_pData[nIndex] = newElement;
}
template <class TYPE, class ARG_TYPE>
const TYPE& CArray<TYPE, ARG_TYPE>::ElementAt(INT_PTR nIndex) const { CheckIndex(nIndex); return m_pData[nIndex]; }
template <class TYPE, class ARG_TYPE>
TYPE& CArray<TYPE, ARG_TYPE>::ElementAt(INT_PTR nIndex) { CheckIndex(nIndex); return m_pData[nIndex]; }
template <class TYPE, class ARG_TYPE>
const TYPE* CArray<TYPE, ARG_TYPE>::GetData() const { return m_pData; }
template <class TYPE, class ARG_TYPE>
TYPE* CArray<TYPE, ARG_TYPE>::GetData() { return m_pData; }
template <class TYPE, class ARG_TYPE>
const TYPE& CArray<TYPE, ARG_TYPE>::operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
template <class TYPE, class ARG_TYPE>
TYPE& CArray<TYPE, ARG_TYPE>::operator[](INT_PTR nIndex) { return ElementAt(nIndex); }

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement) {
  INT_PTR nIndex = m_nSize;
  SetAtGrow(nIndex, newElement);
  return nIndex;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy) {
  if (nNewSize < 0) AfxThrowInvalidArgException();
  if (nGrowBy >= 0) m_nGrowBy = nGrowBy;

  if (nNewSize == 0) {
    if (m_pData) {
      fw_detail::Destroy(m_pData, m_nSize);
      delete[] reinterpret_cast<BYTE*>(m_pData);
      m_pData = nullptr;
    }
    m_nSize = m_nMaxSize = 0;
  } else if (!m_pData) {
    INT_PTR nAllocSize = nNewSize > m_nGrowBy ? nNewSize : m_nGrowBy;
    m_pData = AllocSlots(nAllocSize);
    fw_detail::ConstructRaw(m_pData, nNewSize);
    m_nSize = nNewSize;
    m_nMaxSize = nAllocSize;
  } else if (nNewSize <= m_nMaxSize) {
    if (nNewSize > m_nSize)
      fw_detail::ConstructRaw(m_pData + m_nSize, nNewSize - m_nSize);
    else if (m_nSize > nNewSize)
      fw_detail::Destroy(m_pData + nNewSize, m_nSize - nNewSize);
    m_nSize = nNewSize;
  } else {
    INT_PTR nStep = m_nGrowBy;
    if (nStep == 0) {
      nStep = m_nSize / 8;
      nStep = nStep < 4 ? 4 : (nStep > 1024 ? 1024 : nStep);
    }
    INT_PTR nNewMax = m_nMaxSize + nStep;
    if (nNewMax < nNewSize || nNewMax < m_nMaxSize) nNewMax = nNewSize;
    TYPE* pNewData = AllocSlots(nNewMax);
    // The new elements are built before the old ones move, so a failure leaves the array
    // as it was.
    try {
      fw_detail::ConstructRaw(pNewData + m_nSize, nNewSize - m_nSize);
    } catch (...) {
      delete[] reinterpret_cast<BYTE*>(pNewData);
      throw;
    }
    if constexpr (std::is_trivially_copyable<TYPE>::value) {
      memcpy((void*)pNewData, (const void*)m_pData, (size_t)m_nSize * sizeof(TYPE));
    } else {
      for (INT_PTR i = 0; i < m_nSize; ++i) fw_detail::Relocate(pNewData + i, m_pData + i);
    }
    delete[] reinterpret_cast<BYTE*>(m_pData);
    m_pData = pNewData;
    m_nSize = nNewSize;
    m_nMaxSize = nNewMax;
  }
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeExtra() {
  if (m_nSize == m_nMaxSize) return;
  TYPE* pNewData = nullptr;
  if (m_nSize != 0) {
    pNewData = AllocSlots(m_nSize);
    if constexpr (std::is_trivially_copyable<TYPE>::value)
      memcpy((void*)pNewData, (const void*)m_pData, (size_t)m_nSize * sizeof(TYPE));
    else
      for (INT_PTR i = 0; i < m_nSize; ++i) fw_detail::Relocate(pNewData + i, m_pData + i);
  }
  delete[] reinterpret_cast<BYTE*>(m_pData);
  m_pData = pNewData;
  m_nMaxSize = m_nSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
  if (nIndex < 0) AfxThrowInvalidArgException();
  if (nIndex >= m_nSize) {
    // Growing may move the storage, and with it an argument that is one of our elements.
    if constexpr (std::is_constructible<TYPE, ARG_TYPE>::value) {
      if (nIndex >= m_nMaxSize && fw_detail::PointsInto(newElement, m_pData, m_nSize)) {
        TYPE copy(newElement);
        SetSize(nIndex + 1, -1);
        m_pData[nIndex] = copy;
        return;
      }
    }
    SetSize(nIndex + 1, -1);
  }
  m_pData[nIndex] = newElement;
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& src) {
  if (this == &src) AfxThrowInvalidArgException();
  INT_PTR nOldSize = m_nSize;
  SetSize(m_nSize + src.m_nSize, -1);
  CopyElements<TYPE>(m_pData + nOldSize, src.m_pData, src.m_nSize);
  return nOldSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src) {
  if (this == &src) return;
  SetSize(src.m_nSize, -1);
  CopyElements<TYPE>(m_pData, src.m_pData, src.m_nSize);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount) {
  if (nIndex < 0 || nCount <= 0) AfxThrowInvalidArgException();
  // The shift below moves elements, and with them an argument that is one of ours.
  if constexpr (std::is_constructible<TYPE, ARG_TYPE>::value) {
    if (fw_detail::PointsInto(newElement, m_pData, m_nSize)) {
      TYPE copy(newElement);
      InsertAt(nIndex, copy, nCount);
      return;
    }
  }
  if (nIndex >= m_nSize) {
    SetSize(nIndex + nCount, -1);
  } else {
    INT_PTR nOldSize = m_nSize;
    SetSize(m_nSize + nCount, -1);
    // The slots SetSize just built at the end are overwritten by the shift.
    fw_detail::Destroy(m_pData + nOldSize, nCount);
    MoveElements(m_pData + nIndex + nCount, m_pData + nIndex, nOldSize - nIndex);
    fw_detail::ConstructRaw(m_pData + nIndex, nCount);
  }
  for (INT_PTR i = 0; i < nCount; ++i) m_pData[nIndex + i] = newElement;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount) {
  INT_PTR nUpperBound = nIndex + nCount;
  if (nIndex < 0 || nCount < 0 || nUpperBound > m_nSize || nUpperBound < nIndex)
    AfxThrowInvalidArgException();
  if (nCount == 0) return;
  INT_PTR nMoveCount = m_nSize - nUpperBound;
  fw_detail::Destroy(m_pData + nIndex, nCount);
  MoveElements(m_pData + nIndex, m_pData + nUpperBound, nMoveCount);
  m_nSize -= nCount;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nStartIndex, CArray* pNewArray) {
  if (!pNewArray || nStartIndex < 0) AfxThrowInvalidArgException();
  if (pNewArray->GetSize() == 0) return;
  if (pNewArray == this) {
    // Inserting an array into itself: work from a copy of the original elements.
    CArray copy;
    copy.Copy(*this);
    InsertAt(nStartIndex, &copy);
    return;
  }
  InsertAt(nStartIndex, pNewArray->ElementAt(0), pNewArray->GetSize());
  for (INT_PTR i = 0; i < pNewArray->GetSize(); ++i) SetAt(nStartIndex + i, pNewArray->ElementAt(i));
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount((DWORD_PTR)m_nSize);
  } else {
    DWORD_PTR nOldSize = ar.ReadCount();
    SetSize((INT_PTR)nOldSize, -1);
  }
  SerializeElements<TYPE>(ar, m_pData, m_nSize);
}

// An array of pointers typed for the caller, over one of the pointer arrays.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
 public:
  TYPE GetAt(INT_PTR nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
  TYPE& ElementAt(INT_PTR nIndex) { return (TYPE&)BASE_CLASS::ElementAt(nIndex); }
  void SetAt(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
  void SetAtGrow(INT_PTR nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
  INT_PTR Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
  INT_PTR Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
  void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
  void InsertAt(INT_PTR nIndex, TYPE newElement, INT_PTR nCount = 1) {
    BASE_CLASS::InsertAt(nIndex, newElement, nCount);
  }
  void InsertAt(INT_PTR nStartIndex, CTypedPtrArray* pNewArray) { BASE_CLASS::InsertAt(nStartIndex, pNewArray); }
  TYPE operator[](INT_PTR nIndex) const { return (TYPE)BASE_CLASS::operator[](nIndex); }
  TYPE& operator[](INT_PTR nIndex) { return (TYPE&)BASE_CLASS::operator[](nIndex); }
};
