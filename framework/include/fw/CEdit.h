// CEdit: the platform's edit control ("Edit" class). A thin wrapper over the EM_ messages.
#pragma once
#include "CWnd.h"

class FW_API CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  // Construction
  CEdit() = default;
  ~CEdit() override;
  // Makes an "Edit" window; the style carries the ES_ flags.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Attributes
  BOOL CanUndo() const { return (BOOL)::SendMessageW(m_hWnd, EM_CANUNDO, 0, 0); }
  int GetLineCount() const { return (int)::SendMessageW(m_hWnd, EM_GETLINECOUNT, 0, 0); }
  BOOL GetModify() const { return (BOOL)::SendMessageW(m_hWnd, EM_GETMODIFY, 0, 0); }
  void SetModify(BOOL bModified = TRUE) { ::SendMessageW(m_hWnd, EM_SETMODIFY, bModified, 0); }
  void GetRect(LPRECT lpRect) const { ::SendMessageW(m_hWnd, EM_GETRECT, 0, (LPARAM)lpRect); }
  // EM_GETSEL packs the selection start into the low word and the end into the high word; for a
  // selection from 3 to 7 this returns 0x00070003. Positions past 65535 don't fit, so the two-int
  // overload is the one to use for long text.
  DWORD GetSel() const { return (DWORD)::SendMessageW(m_hWnd, EM_GETSEL, 0, 0); }
  void GetSel(int& nStartChar, int& nEndChar) const;
  UINT GetLimitText() const { return (UINT)::SendMessageW(m_hWnd, EM_GETLIMITTEXT, 0, 0); }
  void SetLimitText(UINT nMax) { ::SendMessageW(m_hWnd, EM_SETLIMITTEXT, nMax, 0); }
  int GetLine(int nIndex, LPWSTR lpszBuffer, int nMaxLength) const;  // nMaxLength characters at most
  int GetFirstVisibleLine() const { return (int)::SendMessageW(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0); }
  wchar_t GetPasswordChar() const { return (wchar_t)::SendMessageW(m_hWnd, EM_GETPASSWORDCHAR, 0, 0); }
  void SetPasswordChar(wchar_t ch) { ::SendMessageW(m_hWnd, EM_SETPASSWORDCHAR, ch, 0); }
  DWORD GetMargins() const { return (DWORD)::SendMessageW(m_hWnd, EM_GETMARGINS, 0, 0); }
  // Both margins are set at once: MAKELPARAM puts nLeft in the low word and nRight in the high
  // word, so SetMargins(4, 8) sends 0x00080004.
  void SetMargins(UINT nLeft, UINT nRight) { ::SendMessageW(m_hWnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(nLeft, nRight)); }
  // The point is packed into two 16-bit words. The result carries the character index in its low
  // word and the line index in its high word.
  int CharFromPos(CPoint pt) const { return (int)::SendMessageW(m_hWnd, EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y)); }
  CPoint PosFromChar(UINT nChar) const;

  // Operations
  void EmptyUndoBuffer() { ::SendMessageW(m_hWnd, EM_EMPTYUNDOBUFFER, 0, 0); }
  // With -1, the line returned is the one holding the start of the selection, or the caret when
  // nothing is selected.
  int LineFromChar(int nIndex = -1) const { return (int)::SendMessageW(m_hWnd, EM_LINEFROMCHAR, nIndex, 0); }
  // With -1, the index returned is the first character of the caret's line.
  int LineIndex(int nLine = -1) const { return (int)::SendMessageW(m_hWnd, EM_LINEINDEX, nLine, 0); }
  int LineLength(int nLine = -1) const { return (int)::SendMessageW(m_hWnd, EM_LINELENGTH, nLine, 0); }
  // EM_LINESCROLL takes the horizontal character count in wParam and the line count in lParam, so
  // the arguments are passed in the reverse of the parameter order.
  void LineScroll(int nLines, int nChars = 0) { ::SendMessageW(m_hWnd, EM_LINESCROLL, nChars, nLines); }
  // With the default FALSE, the replacement is not recorded for Undo.
  void ReplaceSel(LPCWSTR lpszNewText, BOOL bCanUndo = FALSE) { ::SendMessageW(m_hWnd, EM_REPLACESEL, bCanUndo, (LPARAM)lpszNewText); }
  void SetRect(LPCRECT lpRect) { ::SendMessageW(m_hWnd, EM_SETRECT, 0, (LPARAM)lpRect); }
  void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return (BOOL)::SendMessageW(m_hWnd, EM_SETREADONLY, bReadOnly, 0); }
  BOOL Undo() { return (BOOL)::SendMessageW(m_hWnd, EM_UNDO, 0, 0); }
  void Clear() { ::SendMessageW(m_hWnd, WM_CLEAR, 0, 0); }
  void Copy() { ::SendMessageW(m_hWnd, WM_COPY, 0, 0); }
  void Cut() { ::SendMessageW(m_hWnd, WM_CUT, 0, 0); }
  void Paste() { ::SendMessageW(m_hWnd, WM_PASTE, 0, 0); }
};
