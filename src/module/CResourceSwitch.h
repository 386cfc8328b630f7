// CResourceSwitch: makes the library the framework's current resource module for a while,
// so that the library's dialogs take their templates and bitmaps from OrnUtl.dll even when
// the host's own resources use the same numbers. Internal to the library (not exported).
//
// The library's module is found by its file name; a renamed file disables the switch, and
// the dialog base then refuses to create its window.
#pragma once
#include <afx.h>

class CResourceSwitch {
 public:
  // The library's file name, as the loader knows the module.
  static constexpr const wchar_t* kLibraryFileName = L"OrnUtl.dll";

  // lpszModuleName: the module to switch to; only tests pass another name.
  explicit CResourceSwitch(LPCWSTR lpszModuleName = kLibraryFileName);
  // Restores what a switch still holds, so an object never leaves the library current.
  ~CResourceSwitch();
  CResourceSwitch(const CResourceSwitch&) = delete;
  CResourceSwitch& operator=(const CResourceSwitch&) = delete;

  // Finds the library's module and, when it is not the current resource module already,
  // makes it current and keeps the previous one. TRUE when the module was found.
  BOOL Switch();
  // Puts the kept resource module back and forgets it; nothing when none is kept.
  void Restore();

  // The library's module was found by the last Switch.
  BOOL IsLibraryFound() const { return m_hLibrary != nullptr; }
  // A resource module is kept for Restore.
  BOOL IsSwitched() const { return m_bSwitched; }
  HINSTANCE GetLibraryHandle() const { return m_hLibrary; }  // null when not found
  HINSTANCE GetSavedHandle() const { return m_hSaved; }      // what Restore puts back

  // The same switch for an object that keeps the module to restore in a handle of its own
  // across calls (the library's dialogs switch in one call and restore in another). Returns
  // the module to restore later, null when there is nothing to restore (the library was
  // current already, or could not be found); *pbFound receives whether it was found.
  static HINSTANCE SwitchToLibrary(BOOL* pbFound = nullptr, LPCWSTR lpszModuleName = kLibraryFileName);
  // Makes hSaved current again when it is not null, then clears it, so a second call
  // restores nothing.
  static void RestoreSaved(HINSTANCE& hSaved);

 private:
  LPCWSTR m_lpszModuleName;       // module searched by Switch
  HINSTANCE m_hLibrary = nullptr; // the module found by the last Switch
  HINSTANCE m_hSaved = nullptr;   // current resource module before the switch
  BOOL m_bSwitched = FALSE;       // m_hSaved is to be restored (it may itself be null)
};
