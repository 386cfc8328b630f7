// CColorSliderCtrl: a track bar whose background, channel, thumb and tic marks are painted
// by the control in its own colours, with separate colours while disabled. The drawing is
// hooked through the track bar's custom-draw notification (reflected from the parent), so
// value, keyboard and mouse handling stay the platform's.
//
// The thumb's shape follows the style: TBS_BOTH a rounded rectangle, TBS_TOP a point
// upwards, otherwise a point downwards, whatever the orientation. Tic marks are drawn
// evenly from the first to the last position above the thumb, long at both ends and short
// between them; the platform's own tics are not drawn. The setters only store: the host
// repaints.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include <afxcmn.h>

class ORNUTL_API CColorSliderCtrl : public CSliderCtrl {
 public:
  // Construction
  CColorSliderCtrl();
  ~CColorSliderCtrl() override;

  // Colours
  void SetBkColor(COLORREF clr) { m_clrBk = clr; }
  COLORREF GetBkColor() const { return m_clrBk; }
  void SetChannelColor(COLORREF clr) { m_clrChannel = clr; }
  COLORREF GetChannelColor() const { return m_clrChannel; }
  void SetThumbColor(COLORREF clr) { m_clrThumb = clr; }
  COLORREF GetThumbColor() const { return m_clrThumb; }
  void SetTicsColor(COLORREF clr) { m_clrTics = clr; }
  COLORREF GetTicsColor() const { return m_clrTics; }
  void SetDisabledBkColor(COLORREF clr) { m_clrDisabledBk = clr; }
  COLORREF GetDisabledBkColor() const { return m_clrDisabledBk; }
  void SetDisabledChannelColor(COLORREF clr) { m_clrDisabledChannel = clr; }
  COLORREF GetDisabledChannelColor() const { return m_clrDisabledChannel; }
  void SetDisabledThumbColor(COLORREF clr) { m_clrDisabledThumb = clr; }
  COLORREF GetDisabledThumbColor() const { return m_clrDisabledThumb; }

 protected:
  COLORREF m_clrBk;               // background; the focus frame and the focus rectangle's background
  COLORREF m_clrChannel;          // channel fill
  COLORREF m_clrThumb;            // thumb fill and its inner lines
  COLORREF m_clrTics;             // tic marks, enabled or not
  COLORREF m_clrDisabledBk;       // background while disabled (the first m_clrBk)
  COLORREF m_clrDisabledChannel;  // channel fill while disabled
  COLORREF m_clrDisabledThumb;    // thumb fill while disabled
  BOOL m_bFocused = FALSE;        // the control has the keyboard focus

  afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  DECLARE_MESSAGE_MAP()

 private:
  void DrawChannel(CDC* pDC, NMCUSTOMDRAW* pNMCD);
  void DrawThumb(CDC* pDC);
  void DrawTics(CDC* pDC, NMCUSTOMDRAW* pNMCD);
};
