#include "util/PathUtils.h"
#include "util/FolderTree.h"
#include <io.h>
#include <shlwapi.h>
#include <string.h>
#include <vector>

namespace {

// The executable's full path, or empty when it cannot be read whole into MAX_PATH
// characters (a truncated path would name another folder).
CString ModulePath() {
  wchar_t buf[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(nullptr, buf, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return CString();
  return CString(buf, (int)n);
}

}  // namespace

int GetExeRootPath(CString& strPath) {
  strPath = L"C:\\";
  CString path = ModulePath();
  if (path.IsEmpty()) return 0;
  CString folder = path.Left(path.ReverseFind(L'\\'));
  if (_waccess(folder, 0) == -1) return 0;
  strPath = folder;
  return 1;
}

void GetParentFolderPath(CString& strPath) {
  strPath = ModulePath();
  for (int i = 0; i < 2 && !strPath.IsEmpty(); ++i) {
    int pos = strPath.ReverseFind(L'\\');
    if (pos < 0) {
      strPath.Empty();
      return;
    }
    strPath = strPath.Left(pos);
  }
}

int IsDirectoryExist(CString strPath) {
  if (strPath.IsEmpty()) return 0;
  // The shell's test is defined for MAX_PATH characters; longer paths ask the file system.
  if (strPath.GetLength() >= MAX_PATH) return ::GetFileAttributesW(strPath) != INVALID_FILE_ATTRIBUTES;
  return ::PathFileExistsW(strPath) ? 1 : 0;
}

int CreateRecurDirectory(CString& strPath) {
  if (strPath.IsEmpty()) return 0;
  strPath.TrimRight(L"\\");
  // Up the path to the first level that exists or can be made, then down again making
  // each level below it. The levels are kept here, not on the thread's stack, so the
  // depth of the path costs no stack.
  std::vector<CString> pending;  // levels still to make, deepest first
  CString level = strPath;
  for (;;) {
    {
      CFileFind ff;
      if (ff.FindFile(level)) break;
    }
    if (::CreateDirectoryW(level, nullptr)) break;
    int pos = level.ReverseFind(L'\\');
    if (pos <= 0) return 0;
    pending.push_back(level);
    level = level.Left(pos);
    level.TrimRight(L"\\");
    if (level.IsEmpty()) return 0;
  }
  for (auto it = pending.rbegin(); it != pending.rend(); ++it)
    if (!::CreateDirectoryW(*it, nullptr)) return 0;
  return 1;
}

int DeleteRecurDirectory(CString& strPath) {
  if (strPath.IsEmpty()) return 0;
  // Without its backslash, "name*.*" would also match sibling folders that begin with the
  // name, and empty them.
  CString folder = strPath;
  if (folder[folder.GetLength() - 1] != L'\\') folder += L'\\';
  return ornfs::DeleteFolder(folder);
}

void CStringToString(std::string& strOut, const CString& strIn) {
  int n = ::WideCharToMultiByte(CP_THREAD_ACP, 0, strIn.GetString(), strIn.GetLength(), nullptr, 0,
                                nullptr, nullptr);
  if (n < 0) n = 0;
  std::vector<char> buf((size_t)n + 1);
  if (n > 0)
    n = ::WideCharToMultiByte(CP_THREAD_ACP, 0, strIn.GetString(), strIn.GetLength(), buf.data(), n,
                              nullptr, nullptr);
  buf[(size_t)(n > 0 ? n : 0)] = '\0';
  strOut = buf.data();  // up to the first zero byte
}

void StringToCString(CString& strOut, const std::string& strIn) {
  size_t n = strIn.size();
  std::vector<wchar_t> buf(n + 1);
  // The text up to its first zero byte; a character never takes fewer bytes than its
  // UTF-16 form, so n characters are room enough.
  int len = (int)strlen(strIn.c_str());
  int got = len > 0 ? ::MultiByteToWideChar(CP_ACP, 0, strIn.c_str(), len, buf.data(), (int)n) : 0;
  buf[(size_t)(got > 0 ? got : 0)] = L'\0';
  strOut = buf.data();
}

int TokenizeCString(const CString& strSource, const CString& strDelimiters, CStringArray& arrOut) {
  if (strSource.IsEmpty() || strDelimiters.IsEmpty()) return 0;
  arrOut.SetSize(0);
  int pos = 0;
  CString token = strSource.Tokenize(strDelimiters, pos);
  while (!token.IsEmpty()) {
    arrOut.SetAtGrow(arrOut.GetSize(), token);
    token = strSource.Tokenize(strDelimiters, pos);
  }
  return 1;
}
