// CSortListCtrl: a report list that keeps its own copy of every cell text, sorts by a click
// on a column header (whole numbers, DD/MM/YYYY dates or text), records the sequence of
// sorts, carries the flat header of CSortHeaderCtrl with its widths kept in the host's
// profile, and turns thumb-drag scroll messages into pixel scrolling.
//
// Rows without a record of this control (inserted through the plain list operations, or
// carrying an item parameter of someone else's) are tolerated everywhere: they have empty
// texts, user data 0, sort as empty texts and refuse SetItemText/SetItemData.
//
// The list view keeps no copy of the texts: its cells are asked for (LVN_GETDISPINFO,
// reflected to the control) and answered from the row records, so what the list shows,
// what LVM_GETITEMTEXT returns and what sorts are always the same texts. (A list view with
// a sorting style keeps the first column's texts, which it sorts by.)
//
// The sort column, direction and history belong to the object, not to its window: they
// survive the window's destruction, so a host can read the history after its dialog has
// closed and ReSort() after the window is made again and its columns are back.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include "CSortHeaderCtrl.h"
#include <afxcmn.h>
#include <type_traits>
#include <unordered_set>
#include <vector>

// One sort, as the history records it.
struct tagSORT_HISTORY {
  int nColumn;      // sort column (user column; the view column given to InitSortState)
  BOOL bAscending;  // direction
};

// What each row's item parameter points at: the row's texts and the caller's data.
struct tagSORT_ITEM_DATA {
  LPTSTR* ppszTexts;  // one heap string per user column (new[]), m_nColumnCount of them
  DWORD dwUserData;   // the caller's item data
};

class ORNUTL_API CSortListCtrl : public CListCtrl {
 public:
  // Construction
  CSortListCtrl();
  ~CSortListCtrl() override;

  // Columns: "title,width;title,width;..." appends one column per entry.
  BOOL SetHeadings(UINT nStringID);
  virtual BOOL SetHeadings(const CString& strHeadings);
  int GetColumnCount() const { return m_nColumnCount; }

  // Rows. AddItem takes one text per user column, in order (LPCTSTR, CString, or 0/NULL
  // for an empty text). Missing texts are stored empty and extra ones are ignored; the
  // result is the new row's index, -1 when the list has no columns or the insert failed.
  template <class... Rest>
  int AddItem(LPCTSTR pszText, const Rest&... rest) {
    LPCTSTR texts[] = {pszText, ToText(rest)...};
    return AddItemTexts(texts, (int)(sizeof(texts) / sizeof(texts[0])));
  }
  int AddItemTexts(const LPCTSTR* ppszTexts, int nTexts);
  BOOL DeleteItem(int nItem);       // FALSE for an index outside the rows
  BOOL DeleteAllItems();
  // nSubItem is a user column; FALSE outside 0 .. column count - 1 (nothing changes).
  BOOL SetItemText(int nItem, int nSubItem, LPCTSTR pszText);
  BOOL SetItemData(int nItem, DWORD dwData);  // FALSE for an index outside the rows
  DWORD GetItemData(int nItem) const;         // 0 for an index outside the rows

  // Sorting. nColumn is a view column.
  void Sort(int nColumn, BOOL bAscending);
  BOOL ReSort();
  void InitSortState(int nColumn, BOOL bAscending);
  void GetSortHistory(std::vector<tagSORT_HISTORY>& history) const { history = m_sortHistory; }
  int GetSortColumn() const { return m_nSortColumn; }   // user column, -1 = never sorted
  BOOL IsSortAscending() const { return m_bSortAscending; }

  // Column widths in the host's profile (section "ListCtrls", entry = control id). A stored
  // layout for another column count changes nothing; a truncated one throws the archive's
  // CArchiveException* (end of file) to the caller with no width changed.
  // Deliberate departure: loading is all or nothing. Every stored width is read and
  // checked before any is applied, so a damaged layout (short, or with a width no header
  // wrote) leaves every column as it was instead of applying the widths read so far.
  void LoadColumnInfo();
  void SaveColumnInfo();

  // The list's background and its header's, from the next paint on.
  void SetBkColor(COLORREF clr);
  CSortHeaderCtrl& GetSortHeader() { return m_headerCtrl; }

 protected:
  // Column mapping between user columns (the row's texts) and view columns (the list's
  // columns); both the identity here, -1 outside 0 .. column count - 1.
  virtual int UserColumn2ViewCol(int nUserCol);
  virtual int ViewColumn2UserColumn(int nViewCol);

  // Releases the row's record (its strings, its array and itself) and clears the row's
  // parameter.
  void FreeItemMemory(int nItem);
  // Gives the row a new record that adopts ppszTexts (an array new[]'d with one new[]'d
  // string per user column; null entries become empty strings). The record the row had is
  // no longer the control's: it is not freed here, nor by DeleteItem, DeleteAllItems or
  // destruction, since the caller may have built the new array from its strings. The
  // caller frees it, if at all, with FreeRecord (or string by string, then the array with
  // delete[] and the record with delete).
  BOOL SetTextArray(int nItem, LPTSTR* ppszTexts);
  LPTSTR* GetTextArray(int nItem) const;
  tagSORT_ITEM_DATA* GetRecord(int nItem) const;    // null for a row without our record
  static int CALLBACK CompareFunction(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
  // Gives every row's text array nNewCount entries (new ones empty).
  void ResizeTextArrays(int nNewCount);
  // Frees a record as the control makes one: each of the column count's strings with
  // delete[], the array with delete[], the record with delete.
  void FreeRecord(tagSORT_ITEM_DATA* pRecord);
  void FreeAllRecords();
  void SubclassHeader();
  // A list view message handed straight to the list view's procedure.
  int ListViewCall(UINT message, WPARAM wParam, LPARAM lParam) const;
  void SortRows();  // LVM_SORTITEMS with CompareFunction over the current column

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);  // a cell's text, from its record
  // What the list view is given for a cell: the marker that makes it ask for the text,
  // or the text itself where the list view sorts by it.
  LPCTSTR CellText(int nViewCol, LPCTSTR pszText) const;
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 protected:
  CSortHeaderCtrl m_headerCtrl;                  // subclassed onto the list's header
  int m_nColumnCount;                            // user columns; entries per row record
  int m_nSortColumn;                             // current sort column (user), -1 = none
  BOOL m_bSortAscending;                         // current sort direction
  std::vector<tagSORT_HISTORY> m_sortHistory;    // sorts, oldest first
  std::unordered_set<tagSORT_ITEM_DATA*> m_records;  // every record this control owns
  bool m_bForeignRows;                           // someone else may have put a parameter on a row
  bool m_bAllRowsOwned;                          // during a sort: every row's parameter is ours
  struct SortKey;
  const SortKey* m_pSortKeys;                    // during a sort: the keys, by record user data
  void NoteRowParameter(UINT message, LPARAM lParam);

 private:
  static LPCTSTR ToText(LPCTSTR p) { return p; }
  static LPCTSTR ToText(const CString& s) { return s; }
  static LPCTSTR ToText(std::nullptr_t) { return nullptr; }
  template <class T, class = std::enable_if_t<std::is_integral<T>::value>>
  static LPCTSTR ToText(T) { return nullptr; }  // 0 or NULL: an empty text
};
