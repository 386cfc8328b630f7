// Row records, heading strings, sorting and its history, layout persistence and thumb-drag
// scrolling of the sortable report list.
#include "CSortListCtrl.h"
#include "ListHelpers.h"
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

// The record as this control allocates it: the public part, then what a sort works out
// once per row before the list view starts comparing (the kind of the row's text, its
// number and its date key), so that each comparison is a couple of loads.
struct RecordEx : tagSORT_ITEM_DATA {
  SortKind kind;
  long long number;
  long long date;
};

RecordEx* NewRecord(LPTSTR* ppszTexts) {
  RecordEx* p = new RecordEx;
  p->ppszTexts = ppszTexts;
  p->dwUserData = 0;
  p->kind = SortKind::Text;
  p->number = 0;
  p->date = 0;
  return p;
}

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

void PrepareForSort(RecordEx* p, int nColumn, int nColumns) {
  LPCTSTR s = (nColumn >= 0 && nColumn < nColumns && p->ppszTexts && p->ppszTexts[nColumn]) ? p->ppszTexts[nColumn] : L"";
  p->kind = KindOf(s);
  p->number = _wtoi64(s);
  p->date = DateKey(s);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSortListCtrl, CListCtrl)
  ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CSortListCtrl::CSortListCtrl()
    : m_nColumnCount(0), m_nSortColumn(-1), m_bSortAscending(TRUE), m_bAllRowsOwned(false), m_bSortPrepared(false) {}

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
  LRESULT r = CListCtrl::WindowProc(message, wParam, lParam);
  if (ornlist::MayHaveMadeHeader(message, r)) SubclassHeader();
  return r;
}

void CSortListCtrl::OnDestroy() {
  // Every record goes, also those of rows the host removed behind our back. The object
  // may get a new window later (a dialog shown again): it starts without columns or rows.
  FreeAllRecords();
  m_nColumnCount = 0;
  m_nSortColumn = -1;
  m_bSortAscending = TRUE;
  m_sortHistory.clear();
  m_headerCtrl.SetSortArrow(-1, TRUE);
  CListCtrl::OnDestroy();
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
  delete static_cast<RecordEx*>(pRecord);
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
    delete static_cast<RecordEx*>(pNew);  // the caller keeps its array
    return FALSE;
  }
  // The record the row had before would otherwise be lost.
  FreeRecord(pOld);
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

  // The record rides on the insert itself, so a sorted-style list that puts the row
  // somewhere else still pairs row and record.
  // The row's messages go straight to the list view: our own procedure has nothing to do
  // with them, and a host filling a list sends hundreds of thousands.
  LVITEMW lvi{};
  lvi.mask = LVIF_TEXT | LVIF_PARAM;
  lvi.iItem = ListViewCall(LVM_GETITEMCOUNT, 0, 0);
  lvi.pszText = const_cast<LPWSTR>(text(0));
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
    sub.pszText = const_cast<LPWSTR>(text(i));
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
  if (nView != -1 && !CListCtrl::SetItemText(nItem, nView, pszText)) return FALSE;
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
  // A row without a record of ours sorts as an empty text.
  static RecordEx s_empty = [] {
    RecordEx e{};
    PrepareForSort(&e, -1, 0);
    return e;
  }();
  auto recordOf = [&](LPARAM lp) -> const RecordEx* {
    auto* p = (tagSORT_ITEM_DATA*)lp;
    if (!p || (!pList->m_bAllRowsOwned && !pList->m_records.count(p))) return &s_empty;
    return static_cast<const RecordEx*>(p);
  };
  const RecordEx* r1 = recordOf(lParam1);
  const RecordEx* r2 = recordOf(lParam2);
  if (!pList->m_bSortPrepared) {
    // Called from outside a prepared sort (a host's own LVM_SORTITEMS): work it out now.
    PrepareForSort(const_cast<RecordEx*>(r1), pList->m_nSortColumn, pList->m_nColumnCount);
    PrepareForSort(const_cast<RecordEx*>(r2), pList->m_nSortColumn, pList->m_nColumnCount);
  }
  const SortKind kind = r1->kind;  // from the first operand, before any swap
  if (!pList->m_bSortAscending) std::swap(r1, r2);
  switch (kind) {
    case SortKind::Number:
      return r1->number < r2->number ? -1 : (r1->number > r2->number ? 1 : 0);
    case SortKind::Date:
      return r1->date < r2->date ? -1 : (r1->date > r2->date ? 1 : 0);
    default: {
      const int c = pList->m_nSortColumn;
      auto textOf = [&](const RecordEx* r) -> LPCTSTR {
        if (r == &s_empty || c < 0 || c >= pList->m_nColumnCount || !r->ppszTexts || !r->ppszTexts[c]) return L"";
        return r->ppszTexts[c];
      };
      return lstrcmpW(textOf(r1), textOf(r2));
    }
  }
}

void CSortListCtrl::SortRows() {
  // One pass over the rows tells whether every item parameter is one of our records; then
  // the comparison can skip checking each operand.
  const int n = ListViewCall(LVM_GETITEMCOUNT, 0, 0);
  bool bAllOwned = (size_t)n <= m_records.size();
  for (int i = 0; bAllOwned && i < n; ++i) {
    LVITEMW lvi{};
    lvi.mask = LVIF_PARAM;
    lvi.iItem = i;
    bAllOwned = ListViewCall(LVM_GETITEMW, 0, (LPARAM)&lvi) && m_records.count((tagSORT_ITEM_DATA*)lvi.lParam) != 0;
  }
  m_bAllRowsOwned = bAllOwned;
  for (tagSORT_ITEM_DATA* p : m_records) PrepareForSort(static_cast<RecordEx*>(p), m_nSortColumn, m_nColumnCount);
  m_bSortPrepared = true;
  SortItems(&CSortListCtrl::CompareFunction, (DWORD_PTR)this);
  m_bSortPrepared = false;
  m_bAllRowsOwned = false;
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
  m_headerCtrl.Invalidate(TRUE);
}

// ---------------------------------------------------------------------------------------

void CSortListCtrl::SetBkColor(COLORREF clr) {
  m_headerCtrl.SetBkColor(clr);
  SendMessage(LVM_SETBKCOLOR, 0, (LPARAM)clr);
}
