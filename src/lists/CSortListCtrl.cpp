// Row records, heading strings, sorting and its history, layout persistence and thumb-drag
// scrolling of the sortable report list.
#include "CSortListCtrl.h"
#include "ListHelpers.h"
#include <algorithm>
#include <memory>

namespace {

const wchar_t kProfileSection[] = L"ListCtrls";
const UINT kLayoutGrowBytes = 1024;
const int kLayoutArchiveBuffer = 4096;

LPTSTR CopyText(LPCTSTR psz) {
  if (!psz) psz = L"";
  size_t n = wcslen(psz);
  LPTSTR p = new wchar_t[n + 1];
  memcpy(p, psz, (n + 1) * sizeof(wchar_t));
  return p;
}

// Kind of comparison, decided from the first operand's text.
enum class SortKind : unsigned char { Number, Date, Text };

tagSORT_ITEM_DATA* NewRecord(LPTSTR* ppszTexts) { return new tagSORT_ITEM_DATA{ppszTexts, 0}; }

SortKind KindOf(LPCTSTR s) {
  const wchar_t* p = s;
  while (*p && iswdigit(*p)) ++p;
  if (!*p) return SortKind::Number;  // all digits, or empty
  if (wcslen(s) == 10 && s[2] == L'/' && s[5] == L'/') {
    static const int kDigits[] = {0, 1, 3, 4, 6, 7, 8, 9};
    for (int i : kDigits)
      if (!iswdigit(s[i])) return SortKind::Text;
    return SortKind::Date;
  }
  return SortKind::Text;
}

// _wtoi of s[first .. first+count), where characters past the end of s count as absent.
int DateField(LPCTSTR s, size_t nLen, size_t first, size_t count) {
  wchar_t buf[8] = {0};
  for (size_t i = 0; i < count && first + i < nLen; ++i) buf[i] = s[first + i];
  return _wtoi(buf);
}

// Year, month and day of a DD/MM/YYYY text folded into one number that orders as the
// three fields do one after another (a month or day field reads -9 .. 99).
long long DateKey(LPCTSTR s) {
  const size_t n = wcslen(s);
  const long long year = DateField(s, n, 6, 4), month = DateField(s, n, 3, 2), day = DateField(s, n, 0, 2);
  return year * 1000000 + (month + 100) * 1000 + (day + 100);
}

LPCTSTR SortText(const tagSORT_ITEM_DATA* p, int nColumn, int nColumns) {
  return (p && nColumn >= 0 && nColumn < nColumns && p->ppszTexts && p->ppszTexts[nColumn]) ? p->ppszTexts[nColumn]
                                                                                           : L"";
}

}  // namespace

// What a sort works out once per row before the list view starts comparing: the kind of
// the row's text, its number and its date key, so that each comparison is a few loads.
struct CSortListCtrl::SortKey {
  SortKind kind;
  long long number;
  long long date;
  void From(LPCTSTR s) {
    kind = KindOf(s);
    number = _wtoi64(s);
    date = DateKey(s);
  }
};

namespace {
}  // namespace

BEGIN_MESSAGE_MAP(CSortListCtrl, CListCtrl)
  ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
  ON_NOTIFY_REFLECT(LVN_GETDISPINFOW, OnGetDispInfo)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CSortListCtrl::CSortListCtrl()
    : m_nColumnCount(0), m_nSortColumn(-1), m_bSortAscending(TRUE), m_bForeignRows(false), m_bAllRowsOwned(false),
      m_pSortKeys(nullptr) {}

CSortListCtrl::~CSortListCtrl() {
  // Destroy the window while this object still handles its messages, so OnDestroy frees
  // the rows' records.
  if (m_hWnd && CWnd::FromHandlePermanent(m_hWnd) == this && ::IsWindow(m_hWnd)) DestroyWindow();
  FreeAllRecords();
}

// ---------------------------------------------------------------------------------------
// Window set-up

BOOL CSortListCtrl::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= LVS_REPORT;
  return CListCtrl::PreCreateWindow(cs);
}

void CSortListCtrl::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  SubclassHeader();
}

int CSortListCtrl::ListViewCall(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (!m_hWnd) return 0;
  // The list view's own procedure, past this object's message map (DefWindowProc calls
  // the procedure the window had before we subclassed it). A window merely attached, not
  // subclassed, gets the message the ordinary way.
  CSortListCtrl* self = const_cast<CSortListCtrl*>(this);
  if (!*self->GetSuperWndProcAddr()) return (int)::SendMessageW(m_hWnd, message, wParam, lParam);
  return (int)self->DefWindowProc(message, wParam, lParam);
}

void CSortListCtrl::SubclassHeader() { ornlist::SubclassListHeader(this, m_headerCtrl); }

LRESULT CSortListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (ornlist::TranslateThumbScroll(this, message, wParam)) return 1;
  NoteRowParameter(message, lParam);
  LRESULT r = CListCtrl::WindowProc(message, wParam, lParam);
  if (ornlist::MayHaveMadeHeader(message, r)) SubclassHeader();
  return r;
}

void CSortListCtrl::OnDestroy() {
  // Every record goes, also those of rows the host removed behind our back. The object
  // may get a new window later (a dialog shown again): it starts without columns or rows,
  // but the sort state and its history stay for the host to read and re-apply.
  FreeAllRecords();
  m_nColumnCount = 0;
  m_bForeignRows = false;
  CListCtrl::OnDestroy();
}

void CSortListCtrl::NoteRowParameter(UINT message, LPARAM lParam) {
  // Every row made or changed by someone else passes here (our own rows go straight to
  // the list view): a row whose parameter is not one of our records makes the next sort
  // check every row, and a sort that finds them all ours again clears the mark.
  const LVITEMW* pItem = (const LVITEMW*)lParam;  // the A and W forms agree up to lParam
  switch (message) {
    case LVM_DELETEALLITEMS:
      m_bForeignRows = false;  // no row is left
      break;
    case LVM_INSERTITEMW:
    case LVM_INSERTITEMA:
      // A row inserted without a parameter has 0.
      if (pItem && (!(pItem->mask & LVIF_PARAM) || !m_records.count((tagSORT_ITEM_DATA*)pItem->lParam)))
        m_bForeignRows = true;
      break;
    case LVM_SETITEMW:
    case LVM_SETITEMA:
      if (pItem && (pItem->mask & LVIF_PARAM) && !m_records.count((tagSORT_ITEM_DATA*)pItem->lParam))
        m_bForeignRows = true;
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------
// Columns

BOOL CSortListCtrl::SetHeadings(UINT nStringID) {
  CString str;
  str.LoadString(nStringID);
  return SetHeadings(str);
}

BOOL CSortListCtrl::SetHeadings(const CString& strHeadings) {
  for (const ornlist::HeadingEntry& e : ornlist::ParseHeadings(strHeadings)) {
    int nIndex = m_nColumnCount;
    // The column is counted before it is inserted (a failed insert still counts), and
    // every existing row gets an empty text for it.
    ResizeTextArrays(m_nColumnCount + 1);
    ++m_nColumnCount;
    if (CListCtrl::InsertColumn(nIndex, e.strTitle, LVCFMT_LEFT, e.nWidth, -1) == -1) return FALSE;
  }
  return TRUE;
}

int CSortListCtrl::UserColumn2ViewCol(int nUserCol) {
  return (nUserCol >= 0 && nUserCol < m_nColumnCount) ? nUserCol : -1;
}

int CSortListCtrl::ViewColumn2UserColumn(int nViewCol) {
  return (nViewCol >= 0 && nViewCol < m_nColumnCount) ? nViewCol : -1;
}

// ---------------------------------------------------------------------------------------
// Records

tagSORT_ITEM_DATA* CSortListCtrl::GetRecord(int nItem) const {
  if (nItem < 0 || !m_hWnd) return nullptr;
  LVITEMW lvi{};
  lvi.mask = LVIF_PARAM;
  lvi.iItem = nItem;
  if (!ListViewCall(LVM_GETITEMW, 0, (LPARAM)&lvi) || !lvi.lParam) return nullptr;
  auto* p = (tagSORT_ITEM_DATA*)lvi.lParam;
  return m_records.count(p) ? p : nullptr;
}

LPTSTR* CSortListCtrl::GetTextArray(int nItem) const {
  tagSORT_ITEM_DATA* p = GetRecord(nItem);
  return p ? p->ppszTexts : nullptr;
}

void CSortListCtrl::FreeRecord(tagSORT_ITEM_DATA* pRecord) {
  if (!pRecord) return;
  if (pRecord->ppszTexts) {
    for (int i = 0; i < m_nColumnCount; ++i) delete[] pRecord->ppszTexts[i];
    delete[] pRecord->ppszTexts;
  }
  m_records.erase(pRecord);
  delete pRecord;
}

void CSortListCtrl::FreeAllRecords() {
  if (m_hWnd && ::IsWindow(m_hWnd)) {
    for (int i = 0; i < GetItemCount(); ++i) FreeItemMemory(i);
  }
  while (!m_records.empty()) FreeRecord(*m_records.begin());
}

void CSortListCtrl::FreeItemMemory(int nItem) {
  tagSORT_ITEM_DATA* p = GetRecord(nItem);
  if (!p) return;
  FreeRecord(p);
  CListCtrl::SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, 0);
}

BOOL CSortListCtrl::SetTextArray(int nItem, LPTSTR* ppszTexts) {
  if (!ppszTexts || nItem < 0 || nItem >= GetItemCount()) return FALSE;
  tagSORT_ITEM_DATA* pOld = GetRecord(nItem);
  if (pOld && pOld->ppszTexts == ppszTexts) return TRUE;  // already this row's array
  // Every entry is a string from here on, so no reader has to expect a null one.
  for (int i = 0; i < m_nColumnCount; ++i)
    if (!ppszTexts[i]) ppszTexts[i] = CopyText(L"");
  tagSORT_ITEM_DATA* pNew = NewRecord(ppszTexts);
  m_records.insert(pNew);
  if (!CListCtrl::SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, (LPARAM)pNew)) {
    m_records.erase(pNew);
    delete pNew;  // the caller keeps its array
    return FALSE;
  }
  // The record the row had is the caller's from now on: its strings may live on in the
  // new array, or the caller frees it (FreeRecord does it as the control made it).
  if (pOld) m_records.erase(pOld);
  return TRUE;
}

void CSortListCtrl::ResizeTextArrays(int nNewCount) {
  for (tagSORT_ITEM_DATA* p : m_records) {
    LPTSTR* pNew = new LPTSTR[(size_t)(nNewCount > 0 ? nNewCount : 1)];
    for (int i = 0; i < nNewCount; ++i)
      pNew[i] = (i < m_nColumnCount && p->ppszTexts) ? p->ppszTexts[i] : CopyText(L"");
    if (p->ppszTexts) {
      for (int i = nNewCount; i < m_nColumnCount; ++i) delete[] p->ppszTexts[i];
      delete[] p->ppszTexts;
    }
    p->ppszTexts = pNew;
  }
}

// ---------------------------------------------------------------------------------------
// Rows

int CSortListCtrl::AddItemTexts(const LPCTSTR* ppszTexts, int nTexts) {
  if (m_nColumnCount <= 0 || !m_hWnd) return -1;
  auto text = [&](int i) -> LPCTSTR { return (i < nTexts && ppszTexts[i]) ? ppszTexts[i] : L""; };

  std::unique_ptr<LPTSTR[]> texts(new LPTSTR[(size_t)m_nColumnCount]());
  for (int i = 0; i < m_nColumnCount; ++i) texts[(size_t)i] = CopyText(text(i));
  tagSORT_ITEM_DATA* pRecord = NewRecord(texts.release());
  m_records.insert(pRecord);

  // The record rides on the insert itself, so row and record are paired wherever the row
  // lands. The cells show the record's texts: the list view asks for them when it needs
  // them (LVN_GETDISPINFO) instead of keeping copies of its own.
  // The row's messages go straight to the list view: our own procedure has nothing to do
  // with them, and a host filling a list sends hundreds of thousands.
  LVITEMW lvi{};
  lvi.mask = LVIF_TEXT | LVIF_PARAM;
  lvi.iItem = ListViewCall(LVM_GETITEMCOUNT, 0, 0);
  lvi.pszText = const_cast<LPWSTR>(CellText(0, text(0)));
  lvi.lParam = (LPARAM)pRecord;
  int nItem = ListViewCall(LVM_INSERTITEMW, 0, (LPARAM)&lvi);
  if (nItem < 0) {
    FreeRecord(pRecord);
    return -1;
  }
  for (int i = 1; i < m_nColumnCount; ++i) {
    int nView = UserColumn2ViewCol(i);
    if (nView == -1) continue;
    LVITEMW sub{};
    sub.mask = LVIF_TEXT;
    sub.iItem = nItem;
    sub.iSubItem = nView;
    sub.pszText = const_cast<LPWSTR>(CellText(nView, text(i)));
    ListViewCall(LVM_SETITEMW, 0, (LPARAM)&sub);
  }
  return nItem;
}

BOOL CSortListCtrl::DeleteItem(int nItem) {
  if (nItem < 0 || nItem >= GetItemCount()) return FALSE;
  FreeItemMemory(nItem);
  return CListCtrl::DeleteItem(nItem);
}

BOOL CSortListCtrl::DeleteAllItems() {
  for (int i = 0; i < GetItemCount(); ++i) FreeItemMemory(i);
  return CListCtrl::DeleteAllItems();
}

BOOL CSortListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR pszText) {
  if (nSubItem < 0 || nSubItem >= m_nColumnCount) return FALSE;
  if (!pszText) pszText = L"";
  int nView = UserColumn2ViewCol(nSubItem);
  // The cell shows the record's text; setting it to be asked for again redraws it.
  if (nView != -1 && !CListCtrl::SetItemText(nItem, nView, CellText(nView, pszText))) return FALSE;
  tagSORT_ITEM_DATA* p = GetRecord(nItem);
  if (!p || !p->ppszTexts) return FALSE;
  LPTSTR pNew = CopyText(pszText);
  delete[] p->ppszTexts[nSubItem];
  p->ppszTexts[nSubItem] = pNew;
  return TRUE;
}

BOOL CSortListCtrl::SetItemData(int nItem, DWORD dwData) {
  if (nItem < 0 || nItem >= GetItemCount()) return FALSE;
  tagSORT_ITEM_DATA* p = GetRecord(nItem);
  if (!p) return FALSE;
  p->dwUserData = dwData;
  return TRUE;
}

DWORD CSortListCtrl::GetItemData(int nItem) const {
  if (nItem < 0 || nItem >= GetItemCount()) return 0;
  tagSORT_ITEM_DATA* p = GetRecord(nItem);
  return p ? p->dwUserData : 0;
}

// ---------------------------------------------------------------------------------------
// Sorting

int CALLBACK CSortListCtrl::CompareFunction(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
  const CSortListCtrl* pList = (const CSortListCtrl*)lParamSort;
  const int c = pList->m_nSortColumn, n = pList->m_nColumnCount;
  // A row without a record of ours sorts as an empty text.
  auto recordOf = [&](LPARAM lp) -> const tagSORT_ITEM_DATA* {
    auto* p = (const tagSORT_ITEM_DATA*)lp;
    if (!p || (!pList->m_bAllRowsOwned && !pList->m_records.count(const_cast<tagSORT_ITEM_DATA*>(p)))) return nullptr;
    return p;
  };
  const tagSORT_ITEM_DATA* r1 = recordOf(lParam1);
  const tagSORT_ITEM_DATA* r2 = recordOf(lParam2);
  SortKey k1, k2;
  const SortKey* p1 = &k1;
  const SortKey* p2 = &k2;
  if (pList->m_pSortKeys) {
    // Inside our own sort every record's user data holds the index of its key.
    static const SortKey s_empty = [] {
      SortKey k;
      k.From(L"");
      return k;
    }();
    p1 = r1 ? &pList->m_pSortKeys[r1->dwUserData] : &s_empty;
    p2 = r2 ? &pList->m_pSortKeys[r2->dwUserData] : &s_empty;
  } else {
    // Called from outside our sort (a host's own LVM_SORTITEMS): work the keys out now.
    k1.From(SortText(r1, c, n));
    k2.From(SortText(r2, c, n));
  }
  const SortKind kind = p1->kind;  // from the first operand, before any swap
  if (!pList->m_bSortAscending) {
    std::swap(p1, p2);
    std::swap(r1, r2);
  }
  switch (kind) {
    case SortKind::Number:
      return p1->number < p2->number ? -1 : (p1->number > p2->number ? 1 : 0);
    case SortKind::Date:
      return p1->date < p2->date ? -1 : (p1->date > p2->date ? 1 : 0);
    default:
      return lstrcmpW(SortText(r1, c, n), SortText(r2, c, n));
  }
}

void CSortListCtrl::SortRows() {
  // Only when someone else has put a parameter on a row can a row lack a record of ours;
  // then one pass over the rows tells whether each comparison must check its operands.
  bool bAllOwned = !m_bForeignRows;
  if (!bAllOwned) {
    const int n = ListViewCall(LVM_GETITEMCOUNT, 0, 0);
    bAllOwned = (size_t)n <= m_records.size();
    for (int i = 0; bAllOwned && i < n; ++i) {
      LVITEMW lvi{};
      lvi.mask = LVIF_PARAM;
      lvi.iItem = i;
      bAllOwned = ListViewCall(LVM_GETITEMW, 0, (LPARAM)&lvi) && m_records.count((tagSORT_ITEM_DATA*)lvi.lParam) != 0;
    }
    m_bForeignRows = !bAllOwned;
  }
  // Each record's key is worked out once; for the sort its user data holds the key's
  // index and is given back before this returns (nothing else runs in between). The keys
  // are laid out in the records' address order, which is the order rows were added in as
  // far as the heap goes, so that the comparisons walk both nearly in step.
  std::vector<tagSORT_ITEM_DATA*> records(m_records.begin(), m_records.end());
  std::sort(records.begin(), records.end());
  std::vector<SortKey> keys(records.size());
  std::vector<DWORD> userData(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    tagSORT_ITEM_DATA* p = records[i];
    keys[i].From(SortText(p, m_nSortColumn, m_nColumnCount));
    userData[i] = p->dwUserData;
    p->dwUserData = (DWORD)i;
  }
  m_bAllRowsOwned = bAllOwned;
  m_pSortKeys = keys.data();
  SortItems(&CSortListCtrl::CompareFunction, (DWORD_PTR)this);
  m_pSortKeys = nullptr;
  m_bAllRowsOwned = false;
  for (size_t i = 0; i < records.size(); ++i) records[i]->dwUserData = userData[i];
}

void CSortListCtrl::Sort(int nColumn, BOOL bAscending) {
  if (nColumn == -1) return;
  int nUser = ViewColumn2UserColumn(nColumn);
  if (nUser == -1) return;
  m_nSortColumn = nUser;
  m_bSortAscending = bAscending;
  m_headerCtrl.SetSortArrow(nColumn, bAscending);
  SortRows();
}

BOOL CSortListCtrl::ReSort() {
  if (m_nSortColumn == -1) return FALSE;
  int nView = UserColumn2ViewCol(m_nSortColumn);
  if (nView == -1) return FALSE;
  Sort(nView, m_bSortAscending);
  return TRUE;
}

void CSortListCtrl::InitSortState(int nColumn, BOOL bAscending) {
  Sort(nColumn, bAscending);
  m_sortHistory.clear();
  m_sortHistory.push_back({nColumn, bAscending});
}

void CSortListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
  const NMLISTVIEW* pnm = (const NMLISTVIEW*)pNMHDR;
  const int nView = pnm->iSubItem;
  const int nUser = ViewColumn2UserColumn(nView);
  const BOOL bAscending = (nUser == m_nSortColumn) ? !m_bSortAscending : TRUE;
  if (nView != -1 && nUser != -1) {
    m_nSortColumn = nUser;
    m_bSortAscending = bAscending;
    m_headerCtrl.SetSortArrow(nView, bAscending);
    SortRows();
  }
  m_sortHistory.push_back({m_nSortColumn, m_bSortAscending});
  *pResult = 0;
}

LPCTSTR CSortListCtrl::CellText(int nViewCol, LPCTSTR pszText) const {
  // A list view that sorts its rows itself sorts by the texts of the first column, so it
  // must hold those.
  if (nViewCol == 0 && m_hWnd && (::GetWindowLongW(m_hWnd, GWL_STYLE) & (LVS_SORTASCENDING | LVS_SORTDESCENDING)))
    return pszText;
  return LPSTR_TEXTCALLBACKW;
}

void CSortListCtrl::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  NMLVDISPINFOW* pInfo = (NMLVDISPINFOW*)pNMHDR;
  LVITEMW& item = pInfo->item;
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  tagSORT_ITEM_DATA* p = (tagSORT_ITEM_DATA*)item.lParam;
  if (!m_records.count(p)) p = GetRecord(item.iItem);
  const int nUser = ViewColumn2UserColumn(item.iSubItem);
  lstrcpynW(item.pszText, SortText(m_records.count(p) ? p : nullptr, nUser, m_nColumnCount), item.cchTextMax);
}

// ---------------------------------------------------------------------------------------
// Layout persistence

void CSortListCtrl::SaveColumnInfo() {
  CString strEntry;
  strEntry.Format(L"%d", GetDlgCtrlID());
  CMemFile file(kLayoutGrowBytes);
  CArchive ar(&file, CArchive::store, kLayoutArchiveBuffer);
  m_headerCtrl.Serialize(ar);
  ar.Close();
  UINT nLength = (UINT)file.GetLength();
  BYTE* pData = file.Detach();
  AfxGetApp()->WriteProfileBinary(kProfileSection, strEntry, pData, nLength);
  free(pData);
}

void CSortListCtrl::LoadColumnInfo() {
  CString strEntry;
  strEntry.Format(L"%d", GetDlgCtrlID());
  LPBYTE pRaw = nullptr;
  UINT nLength = 0;
  if (!AfxGetApp()->GetProfileBinary(kProfileSection, strEntry, &pRaw, &nLength)) return;
  std::unique_ptr<BYTE[]> data(pRaw);  // released also when the archive throws
  if (nLength == 0) return;
  CMemFile file(data.get(), nLength);
  CArchive ar(&file, CArchive::load, kLayoutArchiveBuffer);
  m_headerCtrl.Serialize(ar);
  ar.Close();
  // Without a header window there is nothing to repaint (a null window would mean all).
  if (m_headerCtrl.m_hWnd) m_headerCtrl.Invalidate(TRUE);
}

// ---------------------------------------------------------------------------------------

void CSortListCtrl::SetBkColor(COLORREF clr) {
  m_headerCtrl.SetBkColor(clr);
  SendMessage(LVM_SETBKCOLOR, 0, (LPARAM)clr);
}
