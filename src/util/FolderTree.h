// Folder-tree helpers shared by the delete and create functions and the catalogue walk
// (internal, not exported): which entries are directory links, whether a folder is a root
// once its path is resolved the way file access resolves it, removing a link without
// touching what it points to, and deleting a tree with an explicit stack.
#pragma once
#include <afx.h>

namespace ornfs {

// A search handle closed at scope exit.
struct FindGuard {
  HANDLE h;
  ~FindGuard() {
    if (h != INVALID_HANDLE_VALUE) ::FindClose(h);
  }
  FindGuard(const FindGuard&) = delete;
  FindGuard& operator=(const FindGuard&) = delete;
};

// A directory entry that stands for another name: a mount point or a symbolic link (every
// reparse tag with the name-surrogate bit). Other reparse folders (cloud placeholders,
// deduplicated folders) are real folders. A reparse folder whose tag the system does not
// report (0) counts as a link: entering something that may lead elsewhere is never safe.
inline bool IsDirectoryLink(DWORD dwAttributes, DWORD dwReparseTag) {
  const DWORD kNameSurrogate = 0x20000000;
  if ((dwAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) !=
      (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
    return false;
  return dwReparseTag == 0 || (dwReparseTag & kNameSurrogate) != 0;
}

// Whether the path starts with the long-path or device prefix ("\\?\" or "\\.\"), whose '?' is
// no wildcard.
bool HasDevicePrefix(const CString& s);

// The folder as file access reaches it: relative paths, "." and ".." resolved, a device or
// long-path prefix ("\\?\", "\\.\") kept, with one trailing backslash. Empty when it cannot
// be resolved.
CString ResolveFolder(const CString& strFolder);

// Whether a resolved folder (ResolveFolder's form) is a root: of a drive ("X:\"), of a share
// ("\\server\share\"), of a device under a prefix, or the root of a mounted volume.
bool IsRootFolder(const CString& strResolved);

// Whether the path (without trailing backslash) names a directory link itself.
bool IsDirectoryLinkPath(const CString& strPath);

// Removes the directory link itself. FALSE when the system can only reach its target
// through the path (then nothing is removed, and the target is never touched).
bool RemoveDirectoryLink(const CString& strPath);

// Deletes the folder strFolder (ending with a backslash, in any form ResolveFolder takes)
// unless it resolves to a root: a directory link goes as a link, anything else with
// everything in it (DeleteFolderContents). 1 when the folder, or the link, is gone.
int DeleteFolder(const CString& strFolder);

// Deletes everything inside strFolder (ending with a backslash), deepest first: files are
// deleted, folders removed once emptied, directory links removed as links and never
// entered. Failures are skipped. The walk keeps its own stack, so a tree of any depth
// needs only a bounded part of the thread's stack.
void DeleteFolderContents(const CString& strFolder);

}  // namespace ornfs
