// What the framework keeps for each thread that uses it, reached through the platform's
// thread-local storage slot. It is made on first use and deleted, with the thread's
// temporary wrappers, when the thread ends (the DLL's thread notification), so nothing
// here relies on the C++ runtime's thread-local storage and its clean-up at exit.
#pragma once
#include "fw/CWnd.h"
#include <unordered_map>
#include <vector>

// One temporary wrapper: the object and the modal-loop level it was made at.
struct AfxTempEntry {
  void* pObject;
  int nLevel;
};
// A thread's temporary wrappers of one kind, by handle.
typedef std::unordered_map<void*, AfxTempEntry> AfxTempTable;

struct AfxThreadState {
  MSG lastMsg{};                                // the message being handled, for Default()
  CWnd* pWndInit = nullptr;                     // waiting for the window its creation call makes
  HHOOK hHookCreate = nullptr;                  // this thread's creation hook
  int nTempMapLevel = 0;                        // modal loops running on this thread
  HMENU hTrackingMenu = nullptr;                // menu of the innermost TrackPopupMenu
  LPCDLGTEMPLATE pCreatingTemplate = nullptr;   // template of the dialog being created
  std::vector<AfxTempTable> tempTables;         // temporary wrappers, one table per kind
};

// This thread's state, made on first use.
AfxThreadState* AfxGetThreadState();
