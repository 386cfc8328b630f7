// The directory tree: drives or one folder, read level by level as items expand.
#include "CDirTreeCtrl.h"
#include "CQuietErrorMode.h"
#include "CShellIconCache.h"
#include "CSortStringArray.h"
#include <io.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

const wchar_t kNoImageList[] = L"Cannot retrieve the Handle of SystemImageList!";
const wchar_t kNoAttach[] = L"Cannot Attach SystemImageList-Handle";
const wchar_t kNoDrives[] = L"Error Getting Logical DriveStrings!";
const wchar_t kNoFileInfo[] = L"Error Gettting SystemFileInfo!";

// TVE_COLLAPSE, TVE_EXPAND or TVE_TOGGLE, without the flags that may go with them.
const UINT kExpandActionMask = 0x0003;

// Attributes under which the shell honours a folder's own icon.
const DWORD kOwnIconAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM;

// The icon indices are the system image list's, which every tree of the process shares.
CShellIconCache& IconCache() {
  static CShellIconCache s_cache;
  return s_cache;
}

bool EndsWithBackslash(const CString& s) { return !s.IsEmpty() && s[s.GetLength() - 1] == L'\\'; }

CString WithBackslash(LPCTSTR psz) {
  CString s(psz);
  if (!EndsWithBackslash(s)) s += L'\\';
  return s;
}

CString WithoutBackslash(const CString& s) { return EndsWithBackslash(s) ? s.Left(s.GetLength() - 1) : s; }

// "C:\": the one form of folder path that already ends with its separator.
bool IsDriveRoot(const CString& s) { return s.GetLength() == 3 && s[1] == L':' && s[2] == L'\\'; }

// The last component of a path, one trailing backslash ignored.
CString LastComponent(LPCTSTR pszPath) {
  CString s = WithoutBackslash(CString(pszPath));
  int nSlash = s.ReverseFind(L'\\');
  return nSlash >= 0 ? s.Mid(nSlash + 1) : s;
}

CString Upper(CString s) {
  s.MakeUpper();
  return s;
}

// One component of a path to select, as given and upper-cased.
struct PathComponent {
  CString strExact;
  CString strUpper;
};

}  // namespace

BEGIN_MESSAGE_MAP(CDirTreeCtrl, CTreeCtrl)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemexpanded)
  // Answered here and still passed on to the parent, which may have callback items of its own.
  ON_NOTIFY_REFLECT_EX(TVN_GETDISPINFO, OnGetdispinfo)
  ON_MESSAGE(TVM_EXPAND, OnExpand)
END_MESSAGE_MAP()

CDirTreeCtrl::CDirTreeCtrl() : m_bFiles(FALSE) {}

CDirTreeCtrl::~CDirTreeCtrl() { m_imgList.Detach(); }

// --- Building the tree ---------------------------------------------------------------------

BOOL CDirTreeCtrl::DisplayTree(LPCTSTR strRoot, BOOL bFiles) {
  if (GetStyle() & TVS_EDITLABELS) ModifyStyle(TVS_EDITLABELS, 0);
  DeleteAllItems();
  IconCache().Clear();
  if (!GetSysImgList()) return FALSE;
  m_bFiles = bFiles;
  if (strRoot && *strRoot) {
    CString root = WithBackslash(strRoot);
    // A root that is missing or is no folder adds nothing: its content would otherwise land
    // at the top level. AddItem checks a drive root, which has no attributes without media.
    CQuietErrorMode quiet;
    DWORD dwAttr = IsDriveRoot(root) ? FILE_ATTRIBUTE_DIRECTORY : ::GetFileAttributesW(WithoutBackslash(root));
    HTREEITEM hTop = nullptr;
    if (dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY)) hTop = AddItem(TVI_ROOT, root);
    if (!hTop) {
      m_strError = kNoFileInfo;
      m_strRoot.Empty();
      return FALSE;
    }
    m_strRoot = root;
    DisplayPath(hTop, strRoot);
    return TRUE;
  }
  if (!DisplayDrives()) return FALSE;
  m_strRoot.Empty();
  return TRUE;
}

BOOL CDirTreeCtrl::GetSysImgList() {
  if (m_imgList.GetSafeHandle()) m_imgList.Detach();
  // Asked by attributes: the list is the same for every path, and a machine without a
  // drive C must still get it.
  SHFILEINFOW sfi{};
  HIMAGELIST hList = (HIMAGELIST)::SHGetFileInfoW(L"C:\\", FILE_ATTRIBUTE_DIRECTORY, &sfi, sizeof(sfi),
                                                  SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES);
  if (!hList) {
    m_strError = kNoImageList;
    return FALSE;
  }
  if (!m_imgList.Attach(hList)) {
    m_strError = kNoAttach;
    return FALSE;
  }
  SetImageList(&m_imgList, TVSIL_NORMAL);
  return TRUE;
}

BOOL CDirTreeCtrl::DisplayDrives() {
  DeleteAllItems();
  DWORD nChars = ::GetLogicalDriveStringsW(0, nullptr);
  std::vector<wchar_t> drives(nChars + 1, L'\0');
  DWORD nGot = nChars ? ::GetLogicalDriveStringsW(nChars, drives.data()) : 0;
  if (nGot == 0 || nGot > nChars) {
    m_strError = kNoDrives;
    return FALSE;
  }
  for (const wchar_t* p = drives.data(); *p; p += wcslen(p) + 1) AddItem(TVI_ROOT, p);
  return TRUE;
}

void CDirTreeCtrl::DisplayPath(HTREEITEM hParent, LPCTSTR strPath) {
  const CString folder = WithBackslash(strPath);
  // Every entry has the same folder before its name, so the names sort as the full paths
  // would, in far shorter comparisons.
  CSortStringArray folders, files;
  // Folders that may carry their own icon, noted from the listing so that no entry has to
  // be asked for its attributes again (usually none).
  std::unordered_set<std::wstring> ownIcon;
  {
    CQuietErrorMode quiet;
    CFileFind finder;
    BOOL bMore = finder.FindFile(folder + L"*.*");
    while (bMore) {
      bMore = finder.FindNextFile();
      if (finder.IsDots()) continue;
      if (finder.IsDirectory()) {
        folders.Add(finder.GetFileName());
        if (finder.MatchesMask(kOwnIconAttributes)) ownIcon.insert(finder.GetFileName().str());
      } else if (m_bFiles) {
        files.Add(finder.GetFileName());
      }
    }
  }
  folders.Sort();
  SetRedraw(FALSE);
  HCURSOR hOldCursor = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
  for (INT_PTR i = 0; i < folders.GetSize(); ++i) {
    const CString& name = folders[i];
    DWORD dwOwnIcon = ownIcon.count(name.str()) ? kOwnIconAttributes : 0;
    AddEntry(hParent, folder + name + L'\\', name, FILE_ATTRIBUTE_DIRECTORY | dwOwnIcon);
  }
  if (m_bFiles) {
    files.Sort();
    for (INT_PTR i = 0; i < files.GetSize(); ++i) AddEntry(hParent, folder + files[i], files[i], FILE_ATTRIBUTE_NORMAL);
  }
  SetRedraw(TRUE);
  ::SetCursor(hOldCursor);
}

HTREEITEM CDirTreeCtrl::AddItem(HTREEITEM hParent, LPCTSTR strPath) {
  CString path = WithBackslash(strPath);
  if (IsDriveRoot(path)) {
    // Listed with or without media; only a drive letter that names nothing is left out.
    if (::GetDriveTypeW(path) == DRIVE_NO_ROOT_DIR) {
      m_strError = kNoFileInfo;
      return nullptr;
    }
    return AddEntry(hParent, path, WithoutBackslash(path), FILE_ATTRIBUTE_DIRECTORY);
  }
  CQuietErrorMode quiet;
  DWORD dwAttr = ::GetFileAttributesW(WithoutBackslash(path));
  if (dwAttr == INVALID_FILE_ATTRIBUTES) {
    m_strError = kNoFileInfo;
    return nullptr;
  }
  // Files are named without the separator, so the shell sees their type.
  if (!(dwAttr & FILE_ATTRIBUTE_DIRECTORY)) path = WithoutBackslash(path);
  return AddEntry(hParent, path, hParent == TVI_ROOT ? WithoutBackslash(path) : LastComponent(path), dwAttr);
}

HTREEITEM CDirTreeCtrl::AddEntry(HTREEITEM hParent, const CString& strPath, const CString& strText,
                                 DWORD dwAttributes) {
  int nImage = 0, nOpenImage = 0;
  if (!IconCache().Lookup(strPath, dwAttributes, nImage, nOpenImage)) {
    m_strError = kNoFileInfo;
    return nullptr;
  }
  TVINSERTSTRUCTW is{};
  is.hParent = hParent;
  is.hInsertAfter = TVI_LAST;
  is.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  is.item.pszText = const_cast<LPWSTR>((LPCWSTR)strText);
  is.item.iImage = nImage;
  is.item.iSelectedImage = nOpenImage;
  if (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    // Decided when the tree first asks (OnGetdispinfo), not here for every folder.
    is.item.mask |= TVIF_CHILDREN;
    is.item.cChildren = I_CHILDRENCALLBACK;
  }
  return InsertItem(&is);
}

HTREEITEM CDirTreeCtrl::InsertPlaceholder(HTREEITEM hParent) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, L"", 0, 0, 0, 0, 0, hParent, TVI_LAST);
}

void CDirTreeCtrl::DeleteChildren(HTREEITEM hItem) {
  while (HTREEITEM hChild = GetChildItem(hItem))
    if (!DeleteItem(hChild)) break;
}

BOOL CDirTreeCtrl::FindSubDir(LPCTSTR strPath) {
  CString folder(strPath);
  if (folder.IsEmpty()) return FALSE;  // names no folder (not the current drive's root)
  CString pattern = (IsDriveRoot(folder) ? folder : WithBackslash(folder)) + L"*.*";
  CQuietErrorMode quiet;
  CFileFind finder;
  BOOL bMore = finder.FindFile(pattern);
  while (bMore) {
    bMore = finder.FindNextFile();
    if (finder.IsDots()) continue;
    if (finder.IsDirectory()) return TRUE;
    if (m_bFiles && !finder.IsHidden()) return TRUE;
  }
  return FALSE;
}

// --- Expanding and collapsing --------------------------------------------------------------

void CDirTreeCtrl::OnItemexpanded(NMHDR* pNMHDR, LRESULT* pResult) {
  NMTREEVIEWW* pNMTreeView = (NMTREEVIEWW*)pNMHDR;
  HTREEITEM hItem = pNMTreeView->itemNew.hItem;
  if (pNMTreeView->itemNew.state & TVIS_EXPANDED) {
    ExpandItem(hItem, TVE_EXPAND);
  } else {
    DeleteChildren(hItem);
    InsertPlaceholder(hItem);
  }
  *pResult = 0;
}

BOOL CDirTreeCtrl::OnGetdispinfo(NMHDR* pNMHDR, LRESULT* pResult) {
  NMTVDISPINFOW* pInfo = (NMTVDISPINFOW*)pNMHDR;
  if (pInfo->item.mask & TVIF_CHILDREN) {
    HTREEITEM hItem = pInfo->item.hItem;
    BOOL bHasContent = FindSubDir(GetFullPath(hItem));
    if (bHasContent && !GetChildItem(hItem)) InsertPlaceholder(hItem);
    pInfo->item.cChildren = bHasContent ? 1 : 0;
    pInfo->item.mask |= TVIF_DI_SETITEM;  // asked once per item
  }
  *pResult = 0;
  return FALSE;
}

void CDirTreeCtrl::ExpandItem(HTREEITEM hItem, UINT nCode) {
  if (nCode != TVE_EXPAND) return;
  DeleteChildren(hItem);
  DisplayPath(hItem, GetFullPath(hItem));
}

LRESULT CDirTreeCtrl::OnExpand(WPARAM wParam, LPARAM lParam) {
  HTREEITEM hItem = (HTREEITEM)lParam;
  if (!hItem || hItem == TVI_ROOT) return Default();
  const UINT nAction = (UINT)wParam & kExpandActionMask;
  const bool bWasExpanded = (GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
  // The tree view reports an expansion asked by message only the first time; forgetting
  // that the item was expanded before makes it report this one too, so that a folder is
  // re-read on every expansion, whoever asks for it.
  if (nAction == TVE_TOGGLE || (nAction == TVE_EXPAND && !bWasExpanded) || (nAction == TVE_COLLAPSE && bWasExpanded))
    SetItemState(hItem, 0, TVIS_EXPANDEDONCE);
  // Wine's tree view crashes when a reset removes the item at the top of a scrolled view:
  // make the item itself the top one first if one of its descendants is there.
  if (wParam & TVE_COLLAPSERESET) {
    for (HTREEITEM h = GetParentItem(GetFirstVisibleItem()); h; h = GetParentItem(h)) {
      if (h == hItem) {
        SelectSetFirstVisible(hItem);
        break;
      }
    }
  }
  LRESULT lResult = Default();
  // Wine reports a collapse only when the user makes it: empty the item here for the
  // others, unless it holds its one placeholder already or a reset took its children.
  if (bWasExpanded && !(wParam & TVE_COLLAPSERESET) && !(GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED)) {
    HTREEITEM hChild = GetChildItem(hItem);
    if (hChild && (GetNextSiblingItem(hChild) || !GetItemText(hChild).IsEmpty())) {
      DeleteChildren(hItem);
      InsertPlaceholder(hItem);
    }
  }
  return lResult;
}

// --- Paths ---------------------------------------------------------------------------------

CString CDirTreeCtrl::GetFullPath(HTREEITEM hItem) {
  CString path;
  for (HTREEITEM h = hItem; h && h != TVI_ROOT; h = GetParentItem(h)) path = GetItemText(h) + L"\\" + path;
  return WithoutBackslash(path);
}

LPCTSTR CDirTreeCtrl::GetSubPath(LPCTSTR strPath) {
  static CString s_strSubPath;
  s_strSubPath = LastComponent(strPath);
  return s_strSubPath;
}

HTREEITEM CDirTreeCtrl::FindChild(HTREEITEM hParent, LPCTSTR strExact, LPCTSTR strUpper) {
  HTREEITEM hFirst = (hParent == TVI_ROOT || !hParent) ? GetRootItem() : GetChildItem(hParent);
  HTREEITEM hCaseless = nullptr;
  for (HTREEITEM h = hFirst; h; h = GetNextSiblingItem(h)) {
    CString text = GetItemText(h);
    if (strExact && text == strExact) return h;
    if (!hCaseless && Upper(text) == strUpper) {
      if (!strExact) return h;
      hCaseless = h;
    }
  }
  return hCaseless;
}

HTREEITEM CDirTreeCtrl::SearchSiblingItem(HTREEITEM hParent, LPCTSTR strText) {
  return FindChild(hParent, nullptr, strText ? strText : L"");
}

HTREEITEM CDirTreeCtrl::FindTopItem(const CString& strUpperPath, int& nLength) {
  for (HTREEITEM h = GetRootItem(); h; h = GetNextSiblingItem(h)) {
    CString top = Upper(GetItemText(h));
    nLength = top.GetLength();
    if (nLength == 0 || strUpperPath.Left(nLength) != top) continue;
    // Whole components only: "C:\ROOTX" does not lie under "C:\ROOT".
    wchar_t next = strUpperPath[nLength];
    if (next == L'\0' || next == L'\\') return h;
  }
  return nullptr;
}

BOOL CDirTreeCtrl::IsValidPath(LPCTSTR strPath) {
  if (!strPath || !*strPath) return FALSE;
  int nLength = 0;
  if (!FindTopItem(Upper(strPath), nLength)) return FALSE;
  // A path on a drive without media fails here instead of asking the user for a disk.
  CQuietErrorMode quiet;
  return _waccess(strPath, 2) == 0;
}

BOOL CDirTreeCtrl::SetSelPath(LPCTSTR strPath) {
  if (!IsValidPath(strPath)) return FALSE;
  CString exact = WithBackslash(strPath);
  CString upper = Upper(exact);
  // The top item is one component, whatever separators its own text holds (a root folder
  // such as "C:\Data\Studies" in folder mode); the rest is split at each backslash.
  int nTop = 0;
  FindTopItem(upper, nTop);
  std::vector<PathComponent> components{{exact.Left(nTop), upper.Left(nTop)}};
  // Doubled separators count as one, as the file system takes them.
  for (int nStart = nTop + 1, nEnd; nStart < exact.GetLength(); nStart = nEnd + 1) {
    nEnd = exact.Find(L'\\', nStart);
    if (nEnd < 0) nEnd = exact.GetLength();
    if (nEnd > nStart) components.push_back({exact.Mid(nStart, nEnd - nStart), upper.Mid(nStart, nEnd - nStart)});
  }

  HTREEITEM hCurrent = TVI_ROOT;
  BOOL bFound = TRUE;
  for (const PathComponent& c : components) {
    SetRedraw(FALSE);
    HTREEITEM hItem = FindChild(hCurrent, c.strExact, c.strUpper);
    if (!hItem) {
      bFound = FALSE;
      break;
    }
    // Every level on the way is read afresh. An open item would not be read again by an
    // expansion: close it with a reset first (a closed one is read when it opens).
    if (GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) {
      Expand(hItem, TVE_COLLAPSE | TVE_COLLAPSERESET);
      InsertPlaceholder(hItem);
    }
    Expand(hItem, TVE_EXPAND);
    hCurrent = hItem;
  }
  if (bFound) Select(hCurrent, TVGN_CARET);
  SetRedraw(TRUE);
  return bFound;
}
