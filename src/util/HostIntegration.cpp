#include "util/HostIntegration.h"
#include "util/PathUtils.h"
#include <algorithm>
#include <shlwapi.h>
#include <tlhelp32.h>

namespace {

// The open message boxes, in registration order: empty at load, freed at unload.
std::vector<HWND> s_msgBoxHwnds;

const wchar_t kUpdaterExe[] = L"\\OrnSysUpdate\\OrnSysUpdate.exe";
const wchar_t kUpdaterIni[] = L"\\OrnSysUpdate\\OrnSysUpdate.ini";
const DWORD kIniValueChars = 260;
const int kMillisecondsPerMinute = 60000;

// The walk of top-level windows follows the Z order while other threads may reorder it;
// no desktop holds more windows than the handle table, so this many steps always suffice.
const int kMaxTopLevelWindows = 65536;

}  // namespace

void AddMsgBoxHwnd(HWND hWnd) {
  if (hWnd) s_msgBoxHwnds.push_back(hWnd);
}

void RemoveMsgBoxHwnd(HWND hWnd) {
  if (!hWnd) return;
  auto it = std::find(s_msgBoxHwnds.begin(), s_msgBoxHwnds.end(), hWnd);
  if (it != s_msgBoxHwnds.end()) s_msgBoxHwnds.erase(it);
}

std::vector<HWND>* GetAllMsgBoxHwnd(std::vector<HWND>* pHwnds) {
  if (pHwnds) *pHwnds = s_msgBoxHwnds;
  return pHwnds;
}

int GetUpdateInfo(UpdateInfo& info) {
  CString folder;
  GetParentFolderPath(folder);
  info.strUpdaterPath = folder + kUpdaterExe;
  info.strIniPath = folder + kUpdaterIni;
  if (info.strUpdaterPath.IsEmpty() || !::PathFileExistsW(info.strUpdaterPath)) return 0;
  if (info.strIniPath.IsEmpty() || !::PathFileExistsW(info.strIniPath)) return 0;

  wchar_t value[kIniValueChars];
  ::GetPrivateProfileStringW(L"CurrentAppInfo", L"AppName", L"", value, kIniValueChars, info.strIniPath);
  if (!value[0]) return 0;
  info.strAppName = value;
  info.strAppName.MakeUpper();
  ::GetPrivateProfileStringW(L"CurrentAppInfo", L"AppVer", L"", value, kIniValueChars, info.strIniPath);
  if (!value[0]) return 0;
  info.strAppVer = value;

  // Checked as unsigned numbers, so a negative value counts as too large.
  UINT detect = ::GetPrivateProfileIntW(L"AppSetting", L"DetectInterval", 30, info.strIniPath);
  UINT remind = ::GetPrivateProfileIntW(L"AppSetting", L"RemindInterval", 5, info.strIniPath);
  if (detect > 360 || detect < 5) detect = 30;
  if (remind > 30 || remind < 2) remind = 5;
  if ((int)remind > (int)detect) remind = detect;
  info.nRemindInterval = (int)remind * kMillisecondsPerMinute;
  info.nDetectInterval = (int)detect * kMillisecondsPerMinute;
  return 1;
}

int GetVOZProcessID(const CString& strExeName) {
  static_assert(sizeof(PROCESSENTRY32W) == 556 || sizeof(void*) != 4, "entry layout of 32-bit Windows");
  // No executable has an empty name, but a process that is starting or ending may show one
  // in the snapshot: an empty name would find that process.
  if (strExeName.IsEmpty()) return -1;
  HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  PROCESSENTRY32W entry;
  entry.dwSize = sizeof(entry);
  // The first entry opens the walk and is not compared (on Windows it is the idle process).
  if (::Process32FirstW(snapshot, &entry)) {
    for (;;) {
      entry.dwSize = sizeof(entry);
      if (!::Process32NextW(snapshot, &entry)) break;
      if (strExeName.Compare(entry.szExeFile) == 0) {
        ::CloseHandle(snapshot);
        return (int)entry.th32ProcessID;
      }
    }
  }
  ::CloseHandle(snapshot);
  return -1;
}

HWND GetTopWindowByProcessID(const DWORD& dwProcessId) {
  HWND hWnd = ::GetTopWindow(nullptr);
  for (int i = 0; hWnd && i < kMaxTopLevelWindows; ++i, hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    DWORD owner = 0;
    if (::GetWindowThreadProcessId(hWnd, &owner) && owner == dwProcessId && ::IsWindowVisible(hWnd) &&
        !::GetParent(hWnd))
      return hWnd;
  }
  return nullptr;
}
