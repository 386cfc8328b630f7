// Process-wide state made on first use.
//
// CNoTrackObject is the base of state objects that live until the process (or the module
// that defines them) ends: their memory comes zeroed from the system heap, outside the C++
// runtime's heap, so that leak reports made before the end of the process do not list them.
//
// CProcessLocalObject<T> holds one T for the whole process: GetData makes it at the first
// call and the holder deletes it when it is destroyed (a static holder: at unload). Made and
// used on the user-interface thread; the first use takes no lock.
#pragma once
#include "CException.h"

class FW_API CNoTrackObject {
 public:
  void* PASCAL operator new(size_t nSize);  // zeroed; throws CMemoryException* when out of memory
  void PASCAL operator delete(void* p);
  virtual ~CNoTrackObject() = default;
};

template <class TYPE>
class CProcessLocalObject {
 public:
  CProcessLocalObject() = default;
  ~CProcessLocalObject() { delete m_pObject; }
  CProcessLocalObject(const CProcessLocalObject&) = delete;
  CProcessLocalObject& operator=(const CProcessLocalObject&) = delete;

  TYPE* GetData() {  // the object, made now if this is the first use
    if (!m_pObject) m_pObject = new TYPE;
    return m_pObject;
  }
  TYPE* GetDataNA() const { return m_pObject; }  // the object, or null before the first use
  operator TYPE*() { return GetData(); }
  TYPE* operator->() { return GetData(); }

 private:
  TYPE* m_pObject = nullptr;  // owned
};
