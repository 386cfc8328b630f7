// CColorStaticST: a static text control with its own text and background colours and two
// blink effects on one window timer: the text alternating between two colours and the
// background between two colours. On each "on" phase of a blink it can post a message of
// the host's choice to a window of the host's choice (wParam: the control's id, lParam 0).
// The colours come through the reflected control-colour request, so the platform still
// draws the text.
//
// Blink periods: 0 is 2000 ms, 1 is 1000 ms, 2 is 500 ms, anything else milliseconds.
// Starting or stopping either blink restarts or stops the one timer (id 1): the other blink
// goes on at the new speed, or freezes at its current colour. The blink timer runs only
// while the window exists.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>

class ORNUTL_API CColorStaticST : public CStatic {
 public:
  // Construction
  CColorStaticST();
  ~CColorStaticST() override;

  // Colours. 0xFFFFFFFF stands for the system colour (button text, button face).
  void SetTextColor(COLORREF crTextColor);  // repaints
  COLORREF GetTextColor() const { return m_crTextColor; }
  void SetBkColor(COLORREF crBkColor);      // repaints
  COLORREF GetBkColor() const { return m_crBkColor; }

  // Blinking
  void SetBlinkTextColors(COLORREF crBlinkTextColor1, COLORREF crBlinkTextColor2);  // no repaint
  void StartTextBlink(int bStart, UINT nElapse);
  void SetBlinkBkColors(COLORREF crBlinkBkColor1, COLORREF crBlinkBkColor2);        // repaints
  void StartBkBlink(int bStart, UINT nElapse);
  // Posts nMsg to pParent's window on each "on" phase; a null window switches it off.
  void EnableNotify(CWnd* pParent = nullptr, UINT nMsg = WM_USER);

  static short GetVersionI() { return 10; }
  static const char* GetVersionC() { return "1.0"; }

 protected:
  UINT_PTR m_nTimerId = 0;          // the running blink timer, 0 = none
  COLORREF m_crTextColor;           // text without text blinking
  COLORREF m_crBlinkTextColors[2];  // the two text colours of the text blink
  int m_bTextBlink = 0;             // 1: the text blinks
  int m_nTextBlinkStep = 0;         // 0 or 1, into m_crBlinkTextColors
  COLORREF m_crBkColor;             // background without background blinking
  COLORREF m_crBlinkBkColors[2];    // the two background colours of the background blink
  int m_bBkBlink = 0;               // 1: the background blinks
  int m_nBkBlinkStep = 0;           // 0 or 1, into m_crBlinkBkColors
  CBrush m_brBkgnd;                 // solid brush of m_crBkColor
  CBrush m_brBlinkBkgnd[2];         // solid brushes of the two background blink colours
  // Window that receives the blink notifications. Its handle is kept rather than the
  // object, which may be a temporary wrapper gone by the next tick.
  HWND m_hNotifyWnd = nullptr;
  UINT m_nMsg = WM_USER;            // message posted to it

  // The timer period for a blink speed: 0, 1, 2 or milliseconds.
  static UINT BlinkPeriod(UINT nElapse);

  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  // Restarts the shared timer for the blink flag given, or leaves it stopped.
  void RestartBlink(int& bBlink, int& nStep, int bStart, UINT nElapse);
};
