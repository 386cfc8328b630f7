// CTextProgressCtrl: a progress bar that paints itself and prints text over the bar: the
// window text followed, optionally, by the percentage done. Where the bar has passed under
// the text the text changes colour, so it reads on both parts. Horizontal and vertical bars
// (PBS_VERTICAL; the text is drawn rotated, reading upwards), and a marquee mode in which a
// block of fixed size runs back and forth.
//
// The control keeps its own range, position, step and colours and answers the platform's
// progress bar messages from them, so host code written against the platform control
// (CProgressCtrl calls, PBM_ messages) keeps working; the PBXM_ messages below add text
// colours, percentage display, alignment and the marquee block size. A host attaches it to
// a "msctls_progress32" control by subclassing (DDX_Control) or creates one.
//
// Painting goes through an off-screen buffer and the background is never erased; every
// change repaints at once. WM_PRINTCLIENT paints into the given DC through the same path.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>
#include <afxcmn.h>

// Messages of the control's own (wParam, lParam -> result).
#define PBXM_GETBARCOLOR (WM_USER + 100)        // 0, 0 -> bar colour (system colour resolved)
#define PBXM_GETBKCOLOR (WM_USER + 101)         // 0, 0 -> bar background colour (resolved)
#define PBXM_SETTEXTCOLOR (WM_USER + 102)       // 0, colour -> previous value as stored
#define PBXM_GETTEXTCOLOR (WM_USER + 103)       // 0, 0 -> text colour (resolved)
#define PBXM_SETTEXTBKCOLOR (WM_USER + 104)     // 0, colour -> previous value as stored
#define PBXM_GETTEXTBKCOLOR (WM_USER + 105)     // 0, 0 -> text colour over the bar (resolved)
#define PBXM_SETSHOWPERCENT (WM_USER + 106)     // BOOL, 0 -> previous value
#define PBXM_ALIGNTEXT (WM_USER + 107)          // DT_LEFT / DT_CENTER / DT_RIGHT, 0 -> previous value
#define PBXM_SETMARQUEEOPTIONS (WM_USER + 108)  // block size in percent, 0 -> the new value

class ORNUTL_API CTextProgressCtrl : public CProgressCtrl {
 public:
  // Id of the marquee timer.
  enum { kMarqueeTimer = 1 };

  // Construction
  CTextProgressCtrl();
  ~CTextProgressCtrl() override;  // deletes the vertical font

  // Wrappers: each sends its message to the control and returns the result. Colours equal
  // to CLR_DEFAULT stand for system colours (bar COLOR_HIGHLIGHT, bar background
  // COLOR_BTNFACE, text COLOR_WINDOWTEXT, text over the bar COLOR_WINDOW); the getters
  // answer the colour in use.
  COLORREF SetBarColor(COLORREF crBar);
  COLORREF GetBarColor() const;
  COLORREF SetBarBkColor(COLORREF crBarBk);
  COLORREF GetBarBkColor() const;
  COLORREF SetTextColor(COLORREF crText);
  COLORREF GetTextColor() const;
  COLORREF SetTextBkColor(COLORREF crTextBk);
  COLORREF GetTextBkColor() const;
  BOOL SetShowPercent(BOOL bShow);
  DWORD AlignText(DWORD dwAlignment);
  // Enters marquee mode for good (the style stays); bOn starts the timer with the period
  // in milliseconds, FALSE stops it.
  BOOL SetMarquee(BOOL bOn, UINT uMsecBetweenUpdate);
  int SetMarqueeOptions(int nBarSize);

 protected:
  // Repaints the whole control now.
  void CommonPaint();
  // Makes m_fontVertical: the control's font, else its parent's, else the default GUI
  // font, turned by 90 degrees.
  void CreateVerticalFont();
  // The position's upper limit: the range's upper end, beyond it in marquee mode so the
  // block can leave the bar.
  int GetUpperLimit() const;
  // The one paint path, for WM_PAINT and WM_PRINTCLIENT.
  void Paint(CDC* pDC);
  COLORREF ResolvedBarColor() const;
  COLORREF ResolvedBarBkColor() const;
  COLORREF ResolvedTextColor() const;
  COLORREF ResolvedTextBkColor() const;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnSetRange(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetPos(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnOffsetPos(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetStep(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnStepIt(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetRange32(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetRange(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetPos(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetBarColor(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetBarBkColor(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetBarColor(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetBarBkColor(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetTextColor(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetTextColor(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetTextBkColor(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetTextBkColor(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetShowPercent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnAlignText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetMarquee(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetMarqueeOptions(WPARAM wParam, LPARAM lParam);
  // The platform's getters of state the control keeps itself, and its font and printing.
  afx_msg LRESULT OnGetStep(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetStoredBarColor(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetStoredBarBkColor(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 protected:
  int SetPosition(int nPos);  // clamps to [m_nMin, upper limit], repaints; the old position
  LRESULT StoreColour(COLORREF& crMember, LPARAM lParam);  // stores, repaints; the old value

  BOOL m_bShowPercent;    // append the percentage to the text
  CFont m_fontVertical;   // rotated copy of the control's font, made on the first vertical paint
  COLORREF m_clrBar;      // filled part and marquee block
  COLORREF m_clrBarBk;    // unfilled parts
  COLORREF m_clrText;     // text over the unfilled parts
  COLORREF m_clrTextBk;   // text over the filled part
  DWORD m_dwTextAlign;    // 0 start, 1 centre, 2 end (DT_LEFT, DT_CENTER, DT_RIGHT); others centre
  int m_nPos;             // position
  int m_nStep;            // step of PBM_STEPIT
  int m_nMin;             // lower end of the range
  int m_nMax;             // upper end of the range
  int m_nMarqueeSize;     // marquee block length, percent of the bar length
  int m_nMarqueeDir;      // marquee direction, +1 or -1: each control turns its own
};
