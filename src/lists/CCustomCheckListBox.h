// CCustomCheckListBox: an owner-drawn list box whose items carry a check box in front of
// their text. Each item has a check state (0 unchecked, 1 checked, 2 indeterminate) and an
// enabled flag, kept in a record the control stores as the item's data; the caller's own
// item data lives in the record, so LB_GETITEMDATA/LB_SETITEMDATA (and, in lists without
// strings, LB_ADDSTRING, LB_INSERTSTRING and the find messages) still see the caller's
// values; LB_GETTEXT on a list without strings copies the caller's data as well. A click
// on the check box or the space bar changes the check and sends the parent
// WM_COMMAND with CLBN_CHKCHANGE (ON_CLBN_CHKCHANGE); accessibility clients see the checks
// as states and can toggle them.
//
// The check images are the framework's shared strip (_AFX_CHECKLIST_STATE). The parent
// must be a framework window, since the list's owner-draw messages come back to it by
// reflection; a list box made from a dialog template is subclassed (DDX_Control) and gets
// its item height set then, as a created one gets it at creation.
//
// Item data is read as a record only when it is one of this control's records, so items
// that carry someone else's data (set before subclassing, or the raw data a sorted list
// without strings compares while searching) count as unchecked and enabled, and their data
// is handed on as it is.
//
// Not done: the check boxes are always drawn from the bitmap strip, never with the
// visual-style theme, so the click area (the image width + 2) always matches the drawing.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>
#include <unordered_set>

// What each item's data points at once the control has made a record for it.
struct tagCHECKLIST_ITEM {
  int nCheck;            // 0 unchecked, 1 checked, 2 indeterminate
  BOOL bEnabled;         // FALSE: the user cannot change the check; drawn greyed
  DWORD_PTR dwUserData;  // the caller's item data
};

class ORNUTL_API CCustomCheckListBox : public CListBox {
 public:
  // Construction
  CCustomCheckListBox();            // enables accessibility
  ~CCustomCheckListBox() override;  // releases the records that are left
  // Makes the list box owner-drawn (LBS_OWNERDRAWFIXED unless LBS_OWNERDRAWVARIABLE).
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

  // Checks. The check style is a button style: 0 (none) and BS_AUTOCHECKBOX let the user
  // toggle two states, BS_AUTO3STATE three; BS_CHECKBOX and BS_3STATE let only the program
  // change checks. Two-state styles refuse the indeterminate state.
  void SetCheckStyle(UINT nStyle);   // stored as given
  UINT GetCheckStyle() const { return m_nCheckStyle; }
  // Ignored for a missing item, for a value outside 0..2, and for 2 with BS_CHECKBOX or
  // BS_AUTOCHECKBOX. Repaints the check.
  void SetCheck(int nIndex, int nCheck);
  int GetCheck(int nIndex);          // 0 for an item without a record or a missing one
  void Enable(int nIndex, BOOL bEnabled = TRUE);  // ignored for a missing item; repaints it
  BOOL IsEnabled(int nIndex);        // TRUE for an item without a record or a missing one

  // Overridables
  // Where the check image of an item goes; rectItem is the check column, rectCheckBox the
  // image's default place. The base returns rectCheckBox.
  virtual CRect OnGetCheckPosition(CRect rectItem, CRect rectCheckBox);
  // Draws the item text in the system colours; the rectangle starts right of the check and
  // the item data is the caller's. Derived classes may draw items their own way.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;  // does nothing

  // Accessibility: items report STATE_SYSTEM_CHECKED or STATE_SYSTEM_MIXED, and their
  // default action moves them to the next state of the cycle (even a disabled item).
  HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
  HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
  HRESULT accDoDefaultAction(VARIANT varChild) override;

 protected:
  int m_nTextHeight = 0;    // text height of the font, measured by CalcMinimumItemHeight; 0 = not yet
  UINT m_nCheckStyle = 0;   // check behaviour, a button style (see SetCheckStyle)
  std::unordered_set<tagCHECKLIST_ITEM*> m_records;  // every record this control made and owns
  bool m_bRedraw = true;                // WM_SETREDRAW: the list repaints as it changes
  bool m_bChangedWithoutRedraw = false;  // a check or enabling changed while redraw was off

  // The smallest item height: the check image height + 1, or the font height when larger
  // (fixed-height lists with strings).
  int CalcMinimumItemHeight();
  // The check column of the item, or the whole item, without erasing. While redraw is off
  // (WM_SETREDRAW) the list is invalidated once when it comes back on instead.
  void InvalidateCheck(int nIndex);
  void InvalidateItem(int nIndex);
  // The item under point (-1 for none); bInCheck tells whether the point is on its check.
  int CheckFromPoint(CPoint point, BOOL& bInCheck);
  // Gives every enabled selected item the check nCheck.
  void SetSelectionCheck(int nCheck);

  // The owner-draw messages offered back by the parent: each unwraps the records so that
  // the virtuals see the caller's item data.
  void PreDrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  void PreMeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  int PreCompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
  void PreDeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);
  // DrawItem with the caller's item data and no check.
  void PreDrawItemHelper(LPDRAWITEMSTRUCT lpDrawItemStruct);

  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void PreSubclassWindow() override;
  void PostNcDestroy() override;

  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetRedraw(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLBAddString(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLBFindString(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLBFindStringExact(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLBGetItemData(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLBGetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLBInsertString(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLBSelectString(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLBSetItemData(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLBSetItemHeight(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // The item's data as the list box holds it, past this object's own LB_GETITEMDATA.
  DWORD_PTR RawItemData(int nIndex);
  int ItemCount();  // LB_GETCOUNT, past this object's message map
  // The record behind an item data value when it is one of ours, else null.
  tagCHECKLIST_ITEM* RecordOf(DWORD_PTR dwItemData) const;
  // The caller's data behind an item data value: the record's, or the value itself.
  DWORD_PTR UserDataOf(DWORD_PTR dwItemData) const;
  tagCHECKLIST_ITEM* GetRecord(int nIndex);  // the item's record, or null
  // The item's record, made now (keeping the item's present data as the caller's) when it
  // has none; null for a missing item.
  tagCHECKLIST_ITEM* EnsureRecord(int nIndex);
  tagCHECKLIST_ITEM* NewRecord(DWORD_PTR dwUserData);
  void DeleteRecord(tagCHECKLIST_ITEM* pRecord);
  void StoreCheck(int nIndex, tagCHECKLIST_ITEM* pRecord, int nCheck);  // a valid check, repainted
  void DeleteAllRecords();
  bool HasStrings() const;       // the items are strings (not the caller's data)
  bool HasFixedStrings() const;  // LBS_OWNERDRAWFIXED and LBS_HASSTRINGS
  bool UserMayToggle() const;    // the style lets the mouse and the space bar change checks
  // The check that follows nCheck: by the user (mouse, space bar) an item in state 2 of a
  // two-state list goes back to 0; the accessibility action cycles plainly.
  int NextCheck(int nCheck, bool bByUser) const;
  void InvalidateItemArea(int nIndex, bool bCheckOnly);  // see InvalidateCheck
  void NotifyCheckChange();      // CLBN_CHKCHANGE to the parent, sent
  CSize CheckSize();             // one image of the strip (0 x 0 without a strip)
  int MeasureTextHeight();       // tmHeight of the list's font
  // Fills the check column, copies image nCheck into it and moves rcItem's left edge past it.
  void DrawCheck(HDC hdc, RECT& rcItem, int nCheck, int cyItem, BOOL bHighlight);
  LRESULT AddWrapped(UINT message, WPARAM wParam, LPARAM lParam);  // LB_ADDSTRING / LB_INSERTSTRING
  // The first item from nStart (0 for a negative start) to the last whose caller's data is
  // dwData, without wrapping; LB_ERR for none.
  int FindUserData(int nStart, DWORD_PTR dwData);
};
