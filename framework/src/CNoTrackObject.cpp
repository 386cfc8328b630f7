// Memory of process-wide state objects: zeroed blocks of the system heap.
#include "fw/CNoTrackObject.h"

void* PASCAL CNoTrackObject::operator new(size_t nSize) {
  void* p = ::LocalAlloc(LPTR, nSize);
  if (!p) AfxThrowMemoryException();
  return p;
}

void PASCAL CNoTrackObject::operator delete(void* p) {
  if (p) ::LocalFree(p);
}
