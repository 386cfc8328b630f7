// CColorCombo: a combo box that paints its closed face itself (a double 3D border, a
// coloured field with the current text, a square drop-down button with a drawn arrow), in
// configurable colours with a separate set for the disabled state.
//
// When its drop-down list first asks for colours, the combo box takes that list over: the
// list gets the field's colours and skinned scroll bars in a frame glued under the combo.
// A short timer after each click hides the frame again if the list did not open. A simple
// combo box (CBS_SIMPLE), whose list is part of its face, only lends its colours to it.
//
// The eight setters only store; the host repaints. The list's brush is made at its first
// use and keeps that colour.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>
#include <memory>

class CColorListBox;

class ORNUTL_API CColorCombo : public CComboBox {
  DECLARE_DYNAMIC(CColorCombo)
 public:
  // Construction
  CColorCombo();
  ~CColorCombo() override;

  // Colours
  void SetBKColor(COLORREF clr) { m_clrBk = clr; }                    // field and list background
  void SetTextColor(COLORREF clr) { m_clrText = clr; }                // field and list text
  void SetArrowColor(COLORREF clr) { m_clrArrow = clr; }              // drop-down arrow
  void SetButtonColor(COLORREF clr) { m_clrButton = clr; }            // drop-down button face
  void SetDisabledBKColor(COLORREF clr) { m_clrDisabledBk = clr; }
  void SetDisabledTextColor(COLORREF clr) { m_clrDisabledText = clr; }
  void SetDisabledArrowColor(COLORREF clr) { m_clrDisabledArrow = clr; }
  void SetDisabledButtonColor(COLORREF clr) { m_clrDisabledButton = clr; }

  enum : UINT { kCheckTimerId = 100 };  // hides the list's frame if the list stayed shut
  enum : UINT { kCheckPeriod = 10 };  // milliseconds

 protected:
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnDestroy();
  afx_msg void OnTimer(UINT_PTR nIDEvent);

  COLORREF m_clrBk;              // field and list background
  COLORREF m_clrText;            // field and list text
  COLORREF m_clrArrow;           // drop-down arrow
  COLORREF m_clrButton;          // drop-down button face
  COLORREF m_clrDisabledBk;      // field background when disabled
  COLORREF m_clrDisabledText;    // text when disabled
  COLORREF m_clrDisabledArrow;   // arrow when disabled
  COLORREF m_clrDisabledButton;  // button face when disabled
  std::unique_ptr<CColorListBox> m_pListBox;  // takes the drop-down list over; never null
  bool m_bPressed;               // a click happened since the last paint
  CBrush m_brBk;                 // the list's background brush, made once

 private:
  void Paint(CDC* pDC);
  BOOL IsListAttached() const;
  void TakeOverList(HWND hList);

  DECLARE_MESSAGE_MAP()
};
