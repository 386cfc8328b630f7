#include "util/FolderTree.h"
#include <utility>
#include <vector>

namespace ornfs {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Length of the next path component starting at nFrom.
int ComponentEnd(const CString& s, int nFrom) {
  int i = nFrom;
  while (i < s.GetLength() && !IsSeparator(s[i])) ++i;
  return i;
}

// Length of the root part of a path in one of the resolved forms: "X:\", "\\server\share\",
// "\\?\X:\", "\\?\UNC\server\share\", "\\?\<device>\" or a lone "\" (each with its
// backslash; a root missing its last backslash counts whole).
int RootLength(const CString& s) {
  const int n = s.GetLength();
  auto afterComponents = [&](int nFrom, int nCount) {
    int i = nFrom;
    for (int k = 0; k < nCount && i < n; ++k) {
      i = ComponentEnd(s, i);
      if (i < n) ++i;  // its separator
    }
    return i;
  };
  if (HasDevicePrefix(s)) {
    if (n >= 8 && s.Mid(4, 4).CompareNoCase(L"UNC\\") == 0) return afterComponents(8, 2);
    return afterComponents(4, 1);
  }
  if (n >= 2 && IsSeparator(s[0]) && IsSeparator(s[1])) return afterComponents(2, 2);
  if (n >= 2 && s[1] == L':') return n >= 3 && IsSeparator(s[2]) ? 3 : 2;
  if (n >= 1 && IsSeparator(s[0])) return 1;
  return 0;
}

// root + the components of rest with "." dropped and ".." taking the one before it away
// (never the root), joined by backslashes, with one trailing backslash.
CString JoinResolved(const CString& strRoot, const CString& strRest) {
  std::vector<CString> parts;
  for (int i = 0; i < strRest.GetLength();) {
    const int end = ComponentEnd(strRest, i);
    CString part = strRest.Mid(i, end - i);
    if (part == L"..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.IsEmpty() && part != L".") {
      parts.push_back(part);
    }
    i = end + 1;
  }
  CString out = strRoot;
  if (out.IsEmpty() || !IsSeparator(out[out.GetLength() - 1])) out += L'\\';
  for (const CString& p : parts) out += p + L"\\";
  return out;
}

struct Entry {
  CString name;
  DWORD attributes;
  DWORD tag;  // reparse tag, when the attributes say there is one
};

// Every entry of the folder but "." and "..", read whole before anything in it changes.
void ReadFolder(const CString& strFolder, std::vector<Entry>& out) {
  WIN32_FIND_DATAW fd;
  FindGuard find{::FindFirstFileW(strFolder + L"*.*", &fd)};
  if (find.h == INVALID_HANDLE_VALUE) return;
  do {
    const wchar_t* n = fd.cFileName;
    if (n[0] == L'.' && (n[1] == L'\0' || (n[1] == L'.' && n[2] == L'\0'))) continue;
    out.push_back(Entry{CString(n), fd.dwFileAttributes, fd.dwReserved0});
  } while (::FindNextFileW(find.h, &fd));
}

}  // namespace

bool HasDevicePrefix(const CString& s) {
  return s.GetLength() >= 4 && s[0] == L'\\' && s[1] == L'\\' && (s[2] == L'?' || s[2] == L'.') && s[3] == L'\\';
}

CString ResolveFolder(const CString& strFolder) {
  if (strFolder.IsEmpty()) return CString();
  // A prefixed path is handed to the file system as it stands; under some systems that
  // still resolves "..", so it is resolved here the same way for the root test.
  if (HasDevicePrefix(strFolder)) {
    const int nRoot = RootLength(strFolder);
    return JoinResolved(strFolder.Left(nRoot), strFolder.Mid(nRoot));
  }
  DWORD nNeeded = ::GetFullPathNameW(strFolder, 0, nullptr, nullptr);
  if (nNeeded == 0) return CString();
  std::vector<wchar_t> buf(nNeeded + 1);
  DWORD n = ::GetFullPathNameW(strFolder, (DWORD)buf.size(), buf.data(), nullptr);
  if (n == 0 || n >= buf.size()) return CString();
  CString full(buf.data(), (int)n);
  const int nRoot = RootLength(full);
  return JoinResolved(full.Left(nRoot), full.Mid(nRoot));
}

bool IsRootFolder(const CString& strResolved) {
  if (strResolved.IsEmpty() || RootLength(strResolved) >= strResolved.GetLength()) return true;
  // A folder another volume is mounted on is that volume's root.
  std::vector<wchar_t> volume((size_t)strResolved.GetLength() + MAX_PATH);
  if (::GetVolumePathNameW(strResolved, volume.data(), (DWORD)volume.size())) {
    CString v(volume.data());
    if (v.IsEmpty() || !IsSeparator(v[v.GetLength() - 1])) v += L'\\';
    if (v.CompareNoCase(strResolved) == 0) return true;
  }
  return false;
}

bool IsDirectoryLinkPath(const CString& strPath) {
  WIN32_FIND_DATAW fd;
  HANDLE h = ::FindFirstFileW(strPath, &fd);
  if (h != INVALID_HANDLE_VALUE) {
    ::FindClose(h);
    return IsDirectoryLink(fd.dwFileAttributes, fd.dwReserved0);
  }
  // Not listable by name: its attributes alone (an unknown tag counts as a link).
  const DWORD a = ::GetFileAttributesW(strPath);
  return a != INVALID_FILE_ATTRIBUTES && IsDirectoryLink(a, 0);
}

bool RemoveDirectoryLink(const CString& strPath) {
  HANDLE h = ::CreateFileW(strPath, DELETE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  // Where the system opens the target instead of the link (it then reports no reparse
  // point), deleting through the handle would remove the target: nothing is done.
  FILE_ATTRIBUTE_TAG_INFO info{};
  bool removed = false;
  if (::GetFileInformationByHandleEx(h, FileAttributeTagInfo, &info, sizeof(info)) &&
      IsDirectoryLink(info.FileAttributes, info.ReparseTag)) {
    FILE_DISPOSITION_INFO disposition{TRUE};
    removed = ::SetFileInformationByHandle(h, FileDispositionInfo, &disposition, sizeof(disposition)) != FALSE;
  }
  ::CloseHandle(h);
  return removed;
}

int DeleteFolder(const CString& strFolder) {
  // A root can never be removed, so the result is 0 either way; emptying a whole drive,
  // share or volume is never what a caller meant, whichever way the path reaches it.
  CString resolved = ResolveFolder(strFolder);
  if (resolved.IsEmpty() || IsRootFolder(resolved)) return 0;
  // A link given as the folder goes as a link; what it points to is not the caller's tree.
  CString self = resolved.Left(resolved.GetLength() - 1);
  if (IsDirectoryLinkPath(self)) return RemoveDirectoryLink(self) ? 1 : 0;
  DeleteFolderContents(resolved);
  return ::RemoveDirectoryW(resolved) ? 1 : 0;
}

void DeleteFolderContents(const CString& strFolder) {
  struct Frame {
    CString folder;             // with its trailing backslash
    std::vector<Entry> entries;
    size_t next = 0;
  };
  std::vector<Frame> stack(1);
  stack[0].folder = strFolder;
  ReadFolder(strFolder, stack[0].entries);
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next < f.entries.size()) {
      const Entry& e = f.entries[f.next++];
      CString path = f.folder + e.name;
      if (!(e.attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::DeleteFileW(path);
      } else if (IsDirectoryLink(e.attributes, e.tag)) {
        RemoveDirectoryLink(path);
      } else {
        Frame child;
        child.folder = path + L"\\";
        ReadFolder(child.folder, child.entries);
        stack.push_back(std::move(child));  // f is not used past this point
      }
      continue;
    }
    CString done = f.folder;
    stack.pop_back();
    if (!stack.empty()) ::RemoveDirectoryW(done);  // the top folder is the caller's to remove
  }
}

}  // namespace ornfs
