// CSxGroupBox: paints a dialog group box (a button with the group-box style) itself: the
// frame in one of three line styles with two colours and a chosen thickness, and the
// caption in a gap of the top line, aligned left, right or centred with an offset, in its
// own font and colour. The host subclasses a group box of its dialog with it (or creates
// one).
//
// A disabled box draws its lines in the default colours (the system shadow and highlight
// of construction time) and its caption embossed. The caption follows the window text.
// Boxes with a border style (dialog frame, client edge, static edge) draw their frame
// inside the border, on the client area.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>
#include <memory>

class ORNUTL_API CSxGroupBox : public CButton {
 public:
  // Line styles
  static constexpr int kLineEtched = 11;      // dark frame with a light line inside it
  static constexpr int kLineDouble = 12;      // two frames, the second colour outside
  static constexpr int kLineFlat = BS_FLAT;   // one frame in the first colour

  // Construction
  CSxGroupBox();
  ~CSxGroupBox() override;

  // Colours. A colour 0 stands for the default colour (so black cannot be a box colour).
  void SetBoxColors(COLORREF clrBox1, COLORREF clrBox2 = 0, bool bRedraw = true);
  void GetBoxColors(COLORREF& clrBox1, COLORREF& clrBox2) const;
  void SetTextColor(COLORREF clrText, bool bRedraw = true);
  COLORREF GetTextColor() const { return m_clrText; }

  // Caption
  // NULL: 8 point "MS Sans Serif"; lfHeight in tenths of a point. No repaint. (Hides
  // CWnd::SetFont: the window's own font is not the caption's.)
  void SetFont(const LOGFONTW* pLogFont);
  CFont* GetFont() const { return m_pFont.get(); }
  void SetText(CString strText, bool bRedraw = true);
  CString GetText() const { return m_strText; }
  void SetTextAlign(int nAlign);   // BS_LEFT, BS_RIGHT or BS_CENTER; anything else is BS_LEFT. No repaint.
  int GetTextAlign() const { return m_nTextAlign; }
  // x: distance from the left or right end; y: height of the caption band above the line.
  void SetTextOffset(int nOffsetX, int nOffsetY);

  // Lines
  void SetLineStyle(int nStyle);   // kLineEtched, kLineDouble or kLineFlat; anything else is etched. No repaint.
  int GetLineStyle() const { return m_nLineStyle; }
  void SetLineThickness(int nThickness, bool bRedraw = true);
  int GetLineThickness() const { return m_nLineThickness; }

 protected:
  COLORREF m_clrBox1;            // first (dark) line colour
  COLORREF m_clrBox2;            // second (light) line colour
  COLORREF m_clrBoxDefault1;     // default first colour; first colour when disabled
  COLORREF m_clrBoxDefault2;     // default second colour; second colour when disabled
  bool m_bNoText = false;        // caption suppressed (extended style bits 0x40, 0x80)
  int m_nLineThickness = 1;      // pen width in pixels
  COLORREF m_clrText;            // caption colour
  std::unique_ptr<CFont> m_pFont;  // caption font, owned
  CString m_strText;             // caption
  int m_nTextAlign = BS_LEFT;    // BS_LEFT, BS_RIGHT or BS_CENTER
  int m_nTextOffsetX = 8;        // caption distance from the left or right end
  int m_nTextOffsetY = 0;        // height of the caption band above the top line
  int m_nLineStyle = kLineFlat;  // kLineEtched, kLineDouble or kLineFlat
  CRect m_rcBox;                 // frame rectangle, recomputed at each paint

  void PreSubclassWindow() override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

 private:
  void ReadWindow();       // caption, alignment and caption suppression from the window
  void Paint(HDC hdc);     // the whole box, into any DC
};
