// CSortHeaderCtrl: the flat two-colour header of the module's report lists. A list embeds
// one by value and subclasses its header window with it. It keeps the list's sort column
// for the list's callers (no arrow is drawn) and archives the column widths.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include <afxcmn.h>

class ORNUTL_API CSortHeaderCtrl : public CHeaderCtrl {
 public:
  // Construction
  CSortHeaderCtrl();
  ~CSortHeaderCtrl() override;

  // Attributes (stored only: the header shows them at its next paint)
  void SetSortArrow(int nColumn, BOOL bAscending);
  void SetBkColor(COLORREF clr) { m_clrBk = clr; }
  COLORREF GetBkColor() const { return m_clrBk; }
  void SetTextColor(COLORREF clr) { m_clrText = clr; }
  COLORREF GetTextColor() const { return m_clrText; }
  int GetSortColumn() const { return m_nSortColumn; }
  BOOL IsSortAscending() const { return m_bSortAscending; }

  // Width archive: a 32-bit item count, then one 32-bit width per item. Loading changes
  // nothing unless the count matches the header and every width is readable and sane; a
  // truncated archive throws the archive's end-of-file exception with no width changed.
  void Serialize(CArchive& ar) override;

  // Paints the whole header into pDC (the path of WM_PAINT and WM_PRINTCLIENT).
  void Paint(CDC* pDC);

  // Overridables
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;  // painting happens in Paint

 protected:
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 protected:
  int m_nSortColumn;        // sort column of the owning list (view index), -1 = none
  BOOL m_bSortAscending;    // sort direction of the owning list
  COLORREF m_clrBk;         // background of the header and of every item
  COLORREF m_clrText;       // item title colour
};
