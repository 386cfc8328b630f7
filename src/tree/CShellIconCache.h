// CShellIconCache: small-icon indices in the system image list for file-system entries,
// asked of the shell once per kind wherever the shell gives every entry of a kind the same
// icon: one answer for all plain folders (the first one met, asked by path) and one per
// file extension (asked by attributes, which touches no disk). Drive roots, folders that
// may carry their own icon (read-only or system attribute) and files whose type takes its
// icon from the file itself (a "%1" default icon or an icon handler) are asked by path,
// each. Under Wine an answer by path costs a parse of the whole path that reads every
// folder on the way: tens of milliseconds per entry in a folder of ten thousand.
#pragma once
#include <afx.h>
#include <string>
#include <unordered_map>

class CShellIconCache {
 public:
  // The closed and open small-icon indices of strPath, an entry with the given attributes
  // (folders end with a separator). FALSE when the shell has no icon for it.
  BOOL Lookup(const CString& strPath, DWORD dwAttributes, int& nImage, int& nOpenImage);
  // Forgets every answer, so that associations changed since are seen.
  void Clear();

 private:
  struct Icons {
    int nImage;
    int nOpenImage;
  };
  struct TypeIcons {
    bool bPerFile;  // the type's icon comes from each file: ask by path
    Icons icons;    // the type's icons when not per file
  };
  static BOOL AskByPath(LPCWSTR pszPath, Icons& icons);
  static BOOL AskByAttributes(LPCWSTR pszName, DWORD dwAttributes, Icons& icons);
  static bool TypeIconIsPerFile(const std::wstring& ext);

  std::unordered_map<std::wstring, TypeIcons> m_types;  // lower-case extension -> icons
  Icons m_folder{0, 0};                                 // every plain folder
  bool m_bFolderKnown = false;                          // m_folder has been asked
};
