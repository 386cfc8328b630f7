// Functions shared by the framework's own sources and not exported.
#pragma once
#include "fw/CException.h"
#include "fw/CWnd.h"
#include <cstddef>
#include <cstdint>
#include <new>

// Temporary wrappers made while a modal dialog or loop runs belong to it: the scope
// raises this thread's temporary-map level for its lifetime.
class AfxTempMapLevelScope {
 public:
  AfxTempMapLevelScope();
  ~AfxTempMapLevelScope();
  AfxTempMapLevelScope(const AfxTempMapLevelScope&) = delete;
  AfxTempMapLevelScope& operator=(const AfxTempMapLevelScope&) = delete;
};

// RunModalLoop without raising the temporary-map level (the caller holds a scope).
int AfxRunModalLoopAtLevel(CWnd* pWnd, DWORD dwFlags);

// Hands an exception caught where system code called the framework to the application
// (AfxProcessWndProcException), deletes it and returns the message's failure value.
LRESULT AFXAPI AfxHandleWndProcException(CException* e, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// new T[n] whose failure is the framework's memory exception (CMemoryException*), as host
// code expects of every framework allocation; free with delete[].
template <class T>
T* AfxNewArray(size_t n) {
  if (n > (size_t)PTRDIFF_MAX / sizeof(T)) AfxThrowMemoryException();
  T* p = new (std::nothrow) T[n];
  if (!p) AfxThrowMemoryException();
  return p;
}
