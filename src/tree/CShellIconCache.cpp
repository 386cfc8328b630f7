// System image list indices for file-system entries, by kind where the shell allows.
#include "CShellIconCache.h"
#include "CQuietErrorMode.h"
#include <shellapi.h>
#include <shlwapi.h>
#include <algorithm>

namespace {

// Whether HKEY_CLASSES_ROOT\<key> draws its icon from each file.
bool ClassIconIsPerFile(const std::wstring& key) {
  // RRF_NOEXPAND keeps an expandable value as written, so a "%1" in it is still there to find; cb
  // is the buffer size in bytes, and a value longer than MAX_PATH characters fails the read,
  // leaving only the icon handler test.
  wchar_t value[MAX_PATH];
  DWORD cb = sizeof(value);
  if (::RegGetValueW(HKEY_CLASSES_ROOT, (key + L"\\DefaultIcon").c_str(), nullptr,
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, value, &cb) == ERROR_SUCCESS &&
      wcsstr(value, L"%1"))
    return true;
  HKEY hKey;
  // Only whether the IconHandler key exists matters; its contents are not read.
  if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, (key + L"\\shellex\\IconHandler").c_str(), 0, KEY_READ, &hKey) ==
      ERROR_SUCCESS) {
    ::RegCloseKey(hKey);
    return true;
  }
  return false;
}

}  // namespace

BOOL CShellIconCache::AskByPath(LPCWSTR pszPath, Icons& icons) {
  // Held across both shell calls, so a path on an empty drive fails instead of prompting.
  CQuietErrorMode quiet;
  SHFILEINFOW sfi{};
  // If the second call fails, nImage is already written; callers that return FALSE do not use it.
  if (!::SHGetFileInfoW(pszPath, 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX | SHGFI_SMALLICON)) return FALSE;
  icons.nImage = sfi.iIcon;
  if (!::SHGetFileInfoW(pszPath, 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_OPENICON))
    return FALSE;
  icons.nOpenImage = sfi.iIcon;
  return TRUE;
}

BOOL CShellIconCache::AskByAttributes(LPCWSTR pszName, DWORD dwAttributes, Icons& icons) {
  // With SHGFI_USEFILEATTRIBUTES the shell judges by the name and attributes alone, so a made-up
  // name such as "file.txt" works and no disk is read.
  const UINT kFlags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES;
  SHFILEINFOW sfi{};
  if (!::SHGetFileInfoW(pszName, dwAttributes, &sfi, sizeof(sfi), kFlags)) return FALSE;
  icons.nImage = sfi.iIcon;
  if (!::SHGetFileInfoW(pszName, dwAttributes, &sfi, sizeof(sfi), kFlags | SHGFI_OPENICON)) return FALSE;
  icons.nOpenImage = sfi.iIcon;
  return TRUE;
}

bool CShellIconCache::TypeIconIsPerFile(const std::wstring& ext) {
  // A name without extension is never per file; its answer is cached under the empty key, asked as
  // "file".
  if (ext.empty()) return false;
  if (ClassIconIsPerFile(ext)) return true;
  // The extension's default value names its ProgID, which may carry the DefaultIcon or handler
  // instead of the extension key.
  wchar_t progId[MAX_PATH];
  DWORD cb = sizeof(progId);
  return ::RegGetValueW(HKEY_CLASSES_ROOT, ext.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, progId, &cb) ==
             ERROR_SUCCESS &&
         progId[0] && ClassIconIsPerFile(progId);
}

BOOL CShellIconCache::Lookup(const CString& strPath, DWORD dwAttributes, int& nImage, int& nOpenImage) {
  Icons icons{0, 0};
  const bool bFolder = (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  // A folder's own icon (desktop.ini) is honoured only when it is read-only or system.
  const bool bOwnIcon = (dwAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM)) != 0;
  if (bFolder) {
    if (::PathIsRootW(strPath) || bOwnIcon) {
      if (!AskByPath(strPath, icons)) return FALSE;
    } else {
      // The first plain folder is asked by path: asked by attributes, Wine gives the closed
      // icon for the open one.
      if (!m_bFolderKnown && !AskByPath(strPath, m_folder) &&
          !AskByAttributes(L"folder", FILE_ATTRIBUTE_DIRECTORY, m_folder))
        return FALSE;
      m_bFolderKnown = true;
      icons = m_folder;
    }
  } else {
    std::wstring ext = ::PathFindExtensionW(strPath);
    // PathFindExtensionW returns the text from the last dot, or "" when there is none:
    // "C:\a\Read.ME" gives ".me".
    std::transform(ext.begin(), ext.end(), ext.begin(), ::towlower);
    auto it = m_types.find(ext);
    if (it == m_types.end()) {
      // A failed ask returns before emplace, so that extension is asked again next time.
      TypeIcons type{TypeIconIsPerFile(ext), {0, 0}};
      if (!type.bPerFile && !AskByAttributes((L"file" + ext).c_str(), FILE_ATTRIBUTE_NORMAL, type.icons))
        return FALSE;
      it = m_types.emplace(ext, type).first;
    }
    if (it->second.bPerFile) {
      if (!AskByPath(strPath, icons)) return FALSE;
    } else {
      icons = it->second.icons;
    }
  }
  nImage = icons.nImage;
  nOpenImage = icons.nOpenImage;
  return TRUE;
}

void CShellIconCache::Clear() {
  m_types.clear();
  // m_folder keeps its old values, but the cleared flag makes the next plain folder ask again.
  m_bFolderKnown = false;
}
