// Path and string utilities for the host: the executable's folder and its parent, whether a
// path exists, creating and deleting a directory tree, converting between the framework's
// UTF-16 strings and 8-bit standard strings, and splitting a string at delimiter
// characters. The functions keep no state; the only separator they know is the backslash.
//
// They are exported under their plain names (no C++ decoration) and return 1 for success
// and 0 for failure unless noted.
#pragma once
#include "OrnUtlApi.h"
#include <afx.h>
#include <afxcoll.h>
#include <string>

extern "C" {

// The executable's folder, without trailing backslash ("X:" for X:\app.exe). On failure
// (the path cannot be read or does not fit in MAX_PATH characters, or the folder does not
// exist) returns 0 and leaves "C:\".
ORNUTL_API int GetExeRootPath(CString& strPath);

// The folder that contains the executable's folder, without trailing backslash (X:\A for
// X:\A\B\app.exe, empty for X:\app.exe). Empty when the path cannot be read. Not checked
// for existence.
ORNUTL_API void GetParentFolderPath(CString& strPath);

// 1 when the path names anything that exists (file or folder); 0 for an empty path.
ORNUTL_API int IsDirectoryExist(CString strPath);

// Creates the folder and every missing ancestor. Trailing backslashes are removed from the
// caller's string. 1 when the folder (or anything by that name) exists afterwards. Paths
// of any depth ("\\?\" paths) are walked without using the thread's stack per level.
ORNUTL_API int CreateRecurDirectory(CString& strPath);

// Deletes the folder with everything in it, deepest entries first; 1 when the folder itself
// was removed. The folder is written with a trailing backslash; one is assumed when it is
// missing. Read-only files are not deleted, and then neither is the folder. Directory links
// (mount points and symbolic links) inside the tree are removed as links, never entered;
// a link given as the folder itself is removed as a link, and 1 means the link is gone.
// Where the system cannot remove a link without reaching its target, the link stays.
// A root is refused with 0 and nothing is deleted: the path is judged as file access
// resolves it, so "X:\a\..\", "\\?\X:\", a share root "\\server\share\", a relative
// path that climbs to a root and the root of a mounted volume are all refused.
// Trees of any depth are walked without using the thread's stack per level.
ORNUTL_API int DeleteRecurDirectory(CString& strPath);

// UTF-16 to 8-bit text in the calling thread's ANSI code page; stops at the first zero
// character.
ORNUTL_API void CStringToString(std::string& strOut, const CString& strIn);

// 8-bit text in the system's ANSI code page to UTF-16; stops at the first zero byte.
ORNUTL_API void StringToCString(CString& strOut, const std::string& strIn);

// Splits strSource at any of the characters of strDelimiters into arrOut (emptied first);
// runs of delimiters give no empty entries. 0, with arrOut untouched, when the source or the
// delimiter set is empty.
ORNUTL_API int TokenizeCString(const CString& strSource, const CString& strDelimiters,
                               CStringArray& arrOut);

}  // extern "C"
