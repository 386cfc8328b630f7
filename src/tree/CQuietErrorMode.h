// CQuietErrorMode: for a scope, this thread's file-system calls fail with an error code
// instead of asking the user (no "insert a disk" box for an empty drive while a tree
// level is read). The previous mode comes back at the end of the scope.
#pragma once
#include <windows.h>

class CQuietErrorMode {
 public:
  CQuietErrorMode() { m_bSet = ::SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &m_dwOld); }
  ~CQuietErrorMode() {
    if (m_bSet) ::SetThreadErrorMode(m_dwOld, nullptr);
  }
  CQuietErrorMode(const CQuietErrorMode&) = delete;
  CQuietErrorMode& operator=(const CQuietErrorMode&) = delete;

 private:
  DWORD m_dwOld = 0;  // the thread's mode before the scope
  BOOL m_bSet;        // whether the mode was changed, so there is one to restore
};
