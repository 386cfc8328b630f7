// Host integration: the process-wide registry of open message-box windows, the settings of
// the companion updater program, and finding a running process and its main window.
//
// The functions are exported under their plain names (no C++ decoration). The registry is
// used from the user-interface thread only and is not locked.
#pragma once
#include "OrnUtlApi.h"
#include <afx.h>
#include <vector>

// What GetUpdateInfo reads about the updater (caller-owned).
struct UpdateInfo {
  int nDetectInterval;     // how often to check for updates, in milliseconds
  int nRemindInterval;     // how often to remind the user, in milliseconds
  CString strAppName;      // "CurrentAppInfo"/"AppName" of the settings file, upper-cased
  CString strAppVer;       // "CurrentAppInfo"/"AppVer"
  CString strUpdaterPath;  // <parent folder>\OrnSysUpdate\OrnSysUpdate.exe
  CString strIniPath;      // <parent folder>\OrnSysUpdate\OrnSysUpdate.ini
};

extern "C" {

// Appends the window to the registry; a null handle is ignored. The same handle may be
// registered more than once.
ORNUTL_API void AddMsgBoxHwnd(HWND hWnd);

// Removes the first registry entry equal to hWnd (later duplicates stay); a null handle or
// one not registered changes nothing.
ORNUTL_API void RemoveMsgBoxHwnd(HWND hWnd);

// Replaces the vector's contents with the registry, in registration order, and returns the
// same pointer (null stays null).
ORNUTL_API std::vector<HWND>* GetAllMsgBoxHwnd(std::vector<HWND>* pHwnds);

// Reads the updater's settings from <parent folder>\OrnSysUpdate\OrnSysUpdate.ini, where the
// parent folder is GetParentFolderPath's. Both paths are filled first, even on failure. 1
// when the updater and its settings exist and AppName and AppVer are set; the intervals,
// in minutes in the file, are checked (detect 5..360, else 30; remind 2..30, else 5, and
// never more than detect) and given in milliseconds. On failure the intervals are left as
// they were.
ORNUTL_API int GetUpdateInfo(UpdateInfo& info);

// The id of the first running process whose executable file name (with extension, no
// folder) equals strExeName, compared case-sensitively; -1 when there is none, and -1 for
// an empty name.
ORNUTL_API int GetVOZProcessID(const CString& strExeName);

// The first visible top-level window without parent or owner that belongs to the process,
// from the top of the Z order; null when there is none.
ORNUTL_API HWND GetTopWindowByProcessID(const DWORD& dwProcessId);

}  // extern "C"
