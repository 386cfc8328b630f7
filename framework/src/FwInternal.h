// Functions shared by the framework's own sources and not exported.
#pragma once
#include "fw/CException.h"
#include "fw/CWnd.h"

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
