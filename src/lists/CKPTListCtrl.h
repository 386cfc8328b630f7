// CKPTListCtrl: the host's owner-drawn report list. The host declares every column the
// list can show (the full header); a heading string then chooses which are visible, their
// widths and their display order. Rows keep the texts of hidden columns too, are painted
// in the dark palette, and selected rows can be dragged out as text through OLE.
//
// A class derived from it that lays the list out beside a sibling horizontal scroll bar
// returns that bar from GetScrollBarCtrl(SB_HORZ); the list then subclasses it into
// m_horzScrollBar and gives it back when its window goes.
//
// Deliberate departure: the row height is twice the font's character height; where the
// list has no font, or one of height 0 (the font mapper's default size), it is twice the
// height of the font the list really draws with, so rows never collapse to nothing.
#pragma once
#include "OrnUtlApi.h"
#include "CSortListCtrl.h"
#include <afxole.h>
#include <vector>

class ORNUTL_API CKPTListCtrl : public CSortListCtrl {
 public:
  // Construction
  CKPTListCtrl();
  ~CKPTListCtrl() override;

  // The catalogue of every column title, once, before any column or row exists. FALSE when
  // a catalogue is already set or the list already has rows.
  BOOL SetFullHeader(const CStringArray& arr);
  // Shows the titles named in the heading string (in that display order), hides the others.
  using CSortListCtrl::SetHeadings;
  BOOL SetHeadings(const CString& strHeadings) override;
  // Shows one catalogue column; its view column, or -1.
  int InsertColumn(CString strTitle, int nWidth);
  // The header item titled strTitle (exact match), or -1.
  int FindColumn(CString strTitle);

  // The stored text of a user column; empty for a row without a record or a column
  // outside the catalogue.
  CString GetItemText(int nItem, int nUserCol);
  void GetSortInfo(int* pnColumn, int* pbAscending);
  void GetHeaderAvailable(int* pFlags);  // one visibility flag per catalogue title
  int GetFullHeaderCount() const { return (int)m_columns.size(); }
  void EnableDragDrop(BOOL bEnable) { m_bDragDrop = bEnable; }
  void InitFont();  // 8-point row font
  COLORREF QueryItemColor(const LVITEM* pItem, int nColorIndex) const;

  // Column mapping through the visibility flags.
  int ViewColumn2UserColumn(int nViewCol) override;
  int UserColumn2ViewCol(int nUserCol) override;

  // Overridables
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  int FindHeader(const CString& strTitle) const;
  void FillColumn(int nViewCol);
  void FillAllColumns();  // every view column's cells from the records

  afx_msg void OnDestroy();
  afx_msg void OnLvnBegindrag(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 protected:
  // One column of the catalogue.
  struct Column {
    CString strTitle;  // its title
    BOOL bVisible;     // shown in the view
  };
  CScrollBar m_horzScrollBar;      // a sibling horizontal scroll bar, when there is one
  std::vector<Column> m_columns;   // the full header, in user column order
  COleDataSource m_dataSource;     // what a row drag offers
  BOOL m_bDragDrop;                // rows may be dragged out
  CFont m_font;                    // made by InitFont
};
