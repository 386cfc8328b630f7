#include "CResourceSwitch.h"

CResourceSwitch::CResourceSwitch(LPCWSTR lpszModuleName) : m_lpszModuleName(lpszModuleName) {}

CResourceSwitch::~CResourceSwitch() { Restore(); }

BOOL CResourceSwitch::Switch() {
  m_hLibrary = ::GetModuleHandleW(m_lpszModuleName);
  HINSTANCE hCurrent = AfxGetResourceHandle();
  if (m_hLibrary && m_hLibrary != hCurrent) {
    // A second switch of the same object keeps what the first one saved, so Restore still
    // returns to where the caller started.
    if (!m_bSwitched) {
      m_hSaved = hCurrent;
      m_bSwitched = TRUE;
    }
    AfxSetResourceHandle(m_hLibrary);
  }
  return m_hLibrary != nullptr;
}

void CResourceSwitch::Restore() {
  if (!m_bSwitched) return;
  AfxSetResourceHandle(m_hSaved);
  m_hSaved = nullptr;
  m_bSwitched = FALSE;
}

HINSTANCE CResourceSwitch::SwitchToLibrary(BOOL* pbFound, LPCWSTR lpszModuleName) {
  CResourceSwitch sw(lpszModuleName);
  BOOL bFound = sw.Switch();
  if (pbFound) *pbFound = bFound;
  HINSTANCE hSaved = sw.m_hSaved;
  sw.m_bSwitched = FALSE;  // the caller restores, through RestoreSaved
  return hSaved;
}

void CResourceSwitch::RestoreSaved(HINSTANCE& hSaved) {
  if (!hSaved) return;
  AfxSetResourceHandle(hSaved);
  hSaved = nullptr;
}
