// Makes the header instantiate the exported base array.
#define ORNUTL_INSTANTIATING_FILEINFO_ARRAY
#include "files/CFileInfoArray.h"
#include "util/FolderTree.h"
#include <algorithm>
#include <typeinfo>

namespace {

const INT_PTR kGrowBy = 50;

// TRUE when record a belongs strictly before record b in the order a mode keeps; the
// placement rule puts a new record r before the first x for which !Before(x, r).
bool Before(LONG mode, const CFileInfo& a, const CFileInfo& b) {
  switch (mode) {
    case CFileInfoArray::ADD_SIZE_ASCENDING: return a.m_uhFileSize < b.m_uhFileSize;
    case CFileInfoArray::ADD_SIZE_DESCENDING: return a.m_uhFileSize > b.m_uhFileSize;
    case CFileInfoArray::ADD_PATH_ASCENDING: return a.m_strFilePath.Compare(b.m_strFilePath) < 0;
    case CFileInfoArray::ADD_PATH_DESCENDING: return a.m_strFilePath.Compare(b.m_strFilePath) > 0;
    default: return true;  // appending: every record stays before a new one
  }
}

bool IsOrderingMode(LONG mode) {
  return mode >= CFileInfoArray::ADD_SIZE_ASCENDING && mode <= CFileInfoArray::ADD_PATH_DESCENDING;
}

bool IsDots(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// What a listing keeps of one entry; its name lies in the listing's name store.
struct Entry {
  size_t name;  // offset of the name in Listing::names
  DWORD attributes;
  DWORD sizeHigh, sizeLow;
  FILETIME creation, access, write;
  DWORD reparseTag;
  bool IsDirectory() const { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  // A mount point or symbolic link: entering it could leave the tree or loop. Other
  // reparse folders are real folders and are walked.
  bool IsLink() const { return ornfs::IsDirectoryLink(attributes, reparseTag); }
};

// The entries of one folder with their names in one store, so that listing an entry
// costs no allocation of its own.
struct Listing {
  std::vector<wchar_t> names;  // every name, each with its terminator
  std::vector<Entry> entries;
  const wchar_t* NameOf(const Entry& e) const { return names.data() + e.name; }
  void Add(const WIN32_FIND_DATAW& fd) {
    const size_t at = names.size();
    const size_t n = wcslen(fd.cFileName);
    names.insert(names.end(), fd.cFileName, fd.cFileName + n + 1);
    entries.push_back(Entry{at, fd.dwFileAttributes, fd.nFileSizeHigh, fd.nFileSizeLow, fd.ftCreationTime,
                            fd.ftLastAccessTime, fd.ftLastWriteTime, fd.dwReserved0});
  }
};

// Every entry the pattern finds, in the file system's order; false when it finds nothing.
bool ReadListing(const CString& pattern, Listing& out) {
  WIN32_FIND_DATAW fd;
  ornfs::FindGuard find{::FindFirstFileW(pattern, &fd)};
  if (find.h == INVALID_HANDLE_VALUE) return false;
  do out.Add(fd);
  while (::FindNextFileW(find.h, &fd));
  return true;
}

// A mask that every name matches ("*.*" matches names without a dot too), so the listing
// made for the folders serves for the files as well.
bool MatchesEverything(const CString& mask) { return mask == L"*" || mask == L"*.*"; }

}  // namespace

// ---------------------------------------------------------------------------------------
// One AddDir call. The tree is walked with an explicit stack, so its depth is bounded by
// memory, not by the thread's stack. Records go straight through AddFileInfo, or, when
// nothing can observe the array in between (the class is not derived, so AddFileInfo is
// ours), into a list merged in once at the end with the same result.
struct CFileInfoArray::Walk {
  CFileInfoArray& array;
  CString mask;
  BOOL bRecurse;
  LONG mode;
  BOOL bIncludeDirs;
  const volatile BOOL* pbAbort;
  volatile DWORD* pdwCount;
  bool batch;
  std::vector<CFileInfo> added;  // the records of a batched walk, in the order found
  CFileInfo work;                // the one working record of the call
  CFileInfo::TimeCache times;
  int count = 0;

  bool Aborted() const { return pbAbort && *pbAbort; }

  void Add(const CString& folder, const wchar_t* name, const Entry& e) {
    // A batched record is filled where it will stay; the hook gets the working record.
    CFileInfo& r = batch ? (added.emplace_back(), added.back()) : work;
    r.Fill(folder, name, e.attributes, e.sizeHigh, e.sizeLow, e.creation, e.access, e.write, 0, &times);
    if (!batch) array.AddFileInfo(work, mode);
    ++count;
    if (pdwCount) ::InterlockedIncrement((volatile LONG*)pdwCount);
  }

  // The folder's files; false when the abort flag stopped it.
  bool FilePass(const CString& folder, const Listing& listing) {
    if (MatchesEverything(mask)) {
      for (const Entry& e : listing.entries) {
        if (!e.IsDirectory()) Add(folder, listing.NameOf(e), e);
        if (Aborted()) return false;
      }
      return true;
    }
    WIN32_FIND_DATAW fd;
    ornfs::FindGuard find{::FindFirstFileW(folder + mask, &fd)};
    if (find.h == INVALID_HANDLE_VALUE) return true;
    do {
      if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        Add(folder, fd.cFileName,
            Entry{0, fd.dwFileAttributes, fd.nFileSizeHigh, fd.nFileSizeLow, fd.ftCreationTime, fd.ftLastAccessTime,
                  fd.ftLastWriteTime, fd.dwReserved0});
      if (Aborted()) return false;
    } while (::FindNextFileW(find.h, &fd));
    return true;
  }

  void Run(const CString& root) {
    struct Frame {
      CString folder;   // with its trailing backslash
      Listing listing;  // everything "*" finds, in order
      size_t next = 0;  // the entry the folder pass takes next
    };
    std::vector<Frame> stack(1);
    stack[0].folder = root;
    ReadListing(root + L"*", stack[0].listing);
    // An abort anywhere ends every level: each one checks the flag right after the entry
    // that led into the level below, and then skips its own files.
    while (!stack.empty()) {
      Frame& f = stack.back();
      if (f.next < f.listing.entries.size()) {
        const Entry& e = f.listing.entries[f.next++];
        const wchar_t* name = f.listing.NameOf(e);
        if (IsDots(name)) continue;
        if (e.IsDirectory()) {
          if (bIncludeDirs) Add(f.folder, name, e);
          if (bRecurse && !e.IsLink()) {
            Frame child;
            child.folder = f.folder + name + L"\\";
            ReadListing(child.folder + L"*", child.listing);
            stack.push_back(std::move(child));  // f and name are not used past this point
            continue;  // the abort check for this entry follows the sub-folder
          }
        }
        if (Aborted()) return;
        continue;
      }
      if (Aborted() || !FilePass(f.folder, f.listing)) return;
      stack.pop_back();
      if (!stack.empty() && Aborted()) return;
    }
  }
};

CFileInfoArray::CFileInfoArray() { SetSize(0, kGrowBy); }

int CFileInfoArray::FindInsertIndex(const CFileInfo& info, LONG lAddParam) const {
  if (!IsOrderingMode(lAddParam)) return (int)m_nSize;
  for (INT_PTR i = 0; i < m_nSize; ++i)
    if (!Before(lAddParam, m_pData[i], info)) return (int)i;
  return (int)m_nSize;
}

bool CFileInfoArray::IsOrderedFor(LONG lAddParam) const {
  for (INT_PTR i = 1; i < m_nSize; ++i)
    if (Before(lAddParam, m_pData[i], m_pData[i - 1])) return false;
  return true;
}

int CFileInfoArray::AddFileInfo(CFileInfo& info, LONG lAddParam) {
  int index = FindInsertIndex(info, lAddParam);
  InsertAt(index, info, 1);
  return index;
}

int CFileInfoArray::AddFile(CString strFilePath, LONG lAddParam) {
  CFileInfo info;
  info.Create(strFilePath, 0);
  return AddFileInfo(info, lAddParam);
}

// Inserting the records one by one into an ordered array keeps it ordered, each new
// record landing after every record Before it and ahead of the ones it ties with. So the
// result is the ordered merge of the array with the new records sorted stably in reverse
// order of arrival, the new records going first on ties.
void CFileInfoArray::MergeSorted(std::vector<CFileInfo>& added, LONG lAddParam) {
  if (added.empty()) return;
  INT_PTR n = m_nSize;
  INT_PTR k = (INT_PTR)added.size();
  if (!IsOrderingMode(lAddParam)) {
    SetSize(n + k, -1);
    for (INT_PTR j = 0; j < k; ++j) m_pData[n + j] = std::move(added[(size_t)j]);
    return;
  }
  // The order is worked out on compact keys, so the sort touches no record and each
  // record moves only once. Among equal keys the newest goes first.
  std::vector<size_t> order((size_t)k);
  const bool bBySize = lAddParam == ADD_SIZE_ASCENDING || lAddParam == ADD_SIZE_DESCENDING;
  if (bBySize) {
    std::vector<std::pair<ULONGLONG, size_t>> keys((size_t)k);
    const bool bAscending = lAddParam == ADD_SIZE_ASCENDING;
    for (size_t j = 0; j < keys.size(); ++j)
      keys[j] = {bAscending ? added[j].m_uhFileSize : ~added[j].m_uhFileSize, keys.size() - 1 - j};
    std::sort(keys.begin(), keys.end());
    for (size_t j = 0; j < keys.size(); ++j) order[j] = keys.size() - 1 - keys[j].second;
  } else {
    typedef std::pair<LPCWSTR, size_t> PathKey;
    std::vector<PathKey> keys((size_t)k);
    for (size_t j = 0; j < keys.size(); ++j) {
      const size_t newestFirst = keys.size() - 1 - j;
      keys[j] = {added[newestFirst].m_strFilePath.GetString(), newestFirst};
    }
    const bool bAscending = lAddParam == ADD_PATH_ASCENDING;
    std::stable_sort(keys.begin(), keys.end(), [bAscending](const PathKey& a, const PathKey& b) {
      const int c = wcscmp(a.first, b.first);
      return bAscending ? c < 0 : c > 0;
    });
    for (size_t j = 0; j < keys.size(); ++j) order[j] = keys[j].second;
  }
  SetSize(n + k, -1);
  // From the back: of the last old record and the last new one, the old record goes last
  // unless the new one must follow it.
  INT_PTR i = n - 1, j = k - 1, out = n + k - 1;
  while (j >= 0) {
    CFileInfo& next = added[order[(size_t)j]];
    if (i >= 0 && !Before(lAddParam, m_pData[i], next))
      m_pData[out--] = std::move(m_pData[i--]);
    else {
      m_pData[out--] = std::move(next);
      --j;
    }
  }
}

int CFileInfoArray::AddDir(CString strDirName, CString strMask, BOOL bRecurse, LONG lAddParam,
                           BOOL bIncludeDirs, const volatile BOOL* pbAbort, volatile DWORD* pdwCount) {
  bool batch = typeid(*this) == typeid(CFileInfoArray) &&
               (!IsOrderingMode(lAddParam) || IsOrderedFor(lAddParam));
  Walk walk{*this, strMask, bRecurse, lAddParam, bIncludeDirs, pbAbort, pdwCount, batch, {}, {}, {}};
  try {
    walk.Run(strDirName);
  } catch (...) {
    MergeSorted(walk.added, lAddParam);  // what was added before the failure stays
    throw;
  }
  MergeSorted(walk.added, lAddParam);
  return walk.count;
}

// ---------------------------------------------------------------------------------------

int RecDeleteFolder(CString& strPath) {
  CString folder = strPath;
  folder.TrimRight(L"\\");
  if (folder.IsEmpty()) return 0;
  // Real wildcards are refused; the '?' of a long-path prefix is none.
  if (folder.Mid(ornfs::HasDevicePrefix(folder) ? 4 : 0).FindOneOf(L"*?") >= 0) return 0;
  {
    // It must name a folder: a file's path with "\*.*" appended finds nothing, and that
    // must not pass for an empty folder that was deleted.
    CFileFind ff;
    if (!ff.FindFile(folder)) return 0;
    ff.FindNextFile();
    if (!ff.IsDirectory()) return 0;
  }
  folder += L"\\";
  if (folder.GetLength() < 5) return 0;  // a drive root such as X:\ is never deleted
  return ornfs::DeleteFolder(folder);     // nor any other root, however the path reaches it
}
