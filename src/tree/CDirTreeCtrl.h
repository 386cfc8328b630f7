// CDirTreeCtrl: a tree view over the file system, either every logical drive or one folder
// as the single top item. A level is read when its item is expanded and dropped when it is
// collapsed; files can be listed after the folders. Items carry the shell's small icons
// from the system image list. The host attaches the control to a tree view (subclassing or
// creation), calls DisplayTree, and can ask for an item's path or select an item by path.
//
// Whether a folder item shows an expand button is decided the first time the tree needs
// to know (when the item is drawn, expanded, or its children flag is read with
// TVM_GETITEM): each decision reads that folder, so a level of ten thousand folders opens
// at once instead of reading ten thousand folders first. A decided folder with content has
// one placeholder child (empty text) until it is expanded.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include <afxcmn.h>

class ORNUTL_API CDirTreeCtrl : public CTreeCtrl {
 public:
  // Construction
  CDirTreeCtrl();
  ~CDirTreeCtrl() override;  // detaches the system image list, which the shell owns

  // Operations
  // Rebuilds the whole tree: the drives when strRoot is null or empty, else strRoot as the
  // one top item, filled with its content at once. Files are listed when bFiles is set.
  // Removes the label-editing style. FALSE with m_strError set when the system image list
  // cannot be had, the drives cannot be read, or the root folder is missing or has no icon;
  // the tree is then empty.
  BOOL DisplayTree(LPCTSTR strRoot, BOOL bFiles);
  // The item's path: its text and its ancestors' joined with backslashes, without a
  // trailing one ("C:" for a drive, "C:\Data" below it). Empty for a null item.
  CString GetFullPath(HTREEITEM hItem);
  // Expands the tree down to strPath (without regard to case; a trailing backslash and
  // doubled ones are allowed) and selects its item. Every level on the way is read afresh,
  // so the items below them are new ones. FALSE, selecting nothing, when the path lies under
  // no top item, is not writable, or a component is not found.
  BOOL SetSelPath(LPCTSTR strPath);
  // The last component of strPath (one trailing backslash ignored). The text lives in one
  // string shared by every control of the process, valid until the next call.
  LPCTSTR GetSubPath(LPCTSTR strPath);

  // Attributes
  BOOL m_bFiles;         // files are listed as well as folders (set by DisplayTree)
  CString m_strError;    // text of the last failure; never cleared
  CImageList m_imgList;  // the shell's system small-icon list, attached but never destroyed
  CString m_strRoot;     // the top item's folder with a trailing backslash; empty for drives

 protected:
  // Attaches the system small-icon image list and gives it to the tree.
  BOOL GetSysImgList();
  // Fills the top level with one item per logical drive.
  BOOL DisplayDrives();
  // Adds strPath's folders, sorted without regard to case, then (with m_bFiles) its files
  // sorted the same way, as children of hParent.
  void DisplayPath(HTREEITEM hParent, LPCTSTR strPath);
  // Adds one entry as hParent's last child; null with m_strError set when it is missing
  // or the shell has no icon for it.
  HTREEITEM AddItem(HTREEITEM hParent, LPCTSTR strPath);
  // Whether the folder holds a folder (hidden ones count) or, with m_bFiles, a file that
  // is not hidden.
  BOOL FindSubDir(LPCTSTR strPath);
  // Re-reads an expanded item; a collapsed one keeps a single placeholder child.
  afx_msg void OnItemexpanded(NMHDR* pNMHDR, LRESULT* pResult);
  // hParent's first child whose upper-cased text equals strText; null when none.
  HTREEITEM SearchSiblingItem(HTREEITEM hParent, LPCTSTR strText);
  // For TVE_EXPAND, replaces hItem's children with its folder's current content.
  void ExpandItem(HTREEITEM hItem, UINT nCode);
  // Whether strPath lies under a top item (whole path components) and is writable.
  BOOL IsValidPath(LPCTSTR strPath);

 private:
  // Answers the tree's question whether a folder item has content.
  afx_msg BOOL OnGetdispinfo(NMHDR* pNMHDR, LRESULT* pResult);
  // TVM_EXPAND: makes every expansion and collapse reach OnItemexpanded.
  afx_msg LRESULT OnExpand(WPARAM wParam, LPARAM lParam);
  // Adds an entry whose kind is known; strPath ends with a separator for a folder.
  HTREEITEM AddEntry(HTREEITEM hParent, const CString& strPath, const CString& strText, DWORD dwAttributes);
  HTREEITEM InsertPlaceholder(HTREEITEM hParent);
  void DeleteChildren(HTREEITEM hItem);
  HTREEITEM FindChild(HTREEITEM hParent, LPCTSTR strExact, LPCTSTR strUpper);
  HTREEITEM FindTopItem(const CString& strUpperPath, int& nLength);

  DECLARE_MESSAGE_MAP()
};
