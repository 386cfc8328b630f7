// CRichEditCtrl: the platform's rich edit control, version 2.0 and later ("RichEdit20W",
// from riched20.dll; AfxInitRichEdit2 loads the library). A thin wrapper over the EM_
// messages: the window holds all the state.
//
// Character formats are passed as CHARFORMATW/CHARFORMAT2W: the control tells the two
// apart by cbSize, which the wrapper sets. A dialog template may name the ANSI class
// ("RichEdit20A"); the wrapper reads text in a way that works for both (GetSelText and
// GetTextRange convert from the ANSI code page when the control is of an ANSI class).
#pragma once
#include "CWnd.h"
#include <richedit.h>

class FW_API CRichEditCtrl : public CWnd {
  DECLARE_DYNAMIC(CRichEditCtrl)
 public:
  // Construction: makes a "RichEdit20W" window; the style carries the ES_ flags. FALSE
  // when the rich edit library is not loaded.
  CRichEditCtrl() = default;
  ~CRichEditCtrl() override;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Attributes
  BOOL CanUndo() const { return (BOOL)::SendMessageW(m_hWnd, EM_CANUNDO, 0, 0); }
  BOOL CanRedo() const { return (BOOL)::SendMessageW(m_hWnd, EM_CANREDO, 0, 0); }
  BOOL CanPaste(UINT nFormat = 0) const { return (BOOL)::SendMessageW(m_hWnd, EM_CANPASTE, nFormat, 0); }
  int GetLineCount() const { return (int)::SendMessageW(m_hWnd, EM_GETLINECOUNT, 0, 0); }
  BOOL GetModify() const { return (BOOL)::SendMessageW(m_hWnd, EM_GETMODIFY, 0, 0); }
  void SetModify(BOOL bModified = TRUE) { ::SendMessageW(m_hWnd, EM_SETMODIFY, bModified, 0); }
  void GetRect(LPRECT lpRect) const { ::SendMessageW(m_hWnd, EM_GETRECT, 0, (LPARAM)lpRect); }
  void SetRect(LPCRECT lpRect) { ::SendMessageW(m_hWnd, EM_SETRECT, 0, (LPARAM)lpRect); }
  UINT GetOptions() const { return (UINT)::SendMessageW(m_hWnd, EM_GETOPTIONS, 0, 0); }
  void SetOptions(WORD wOp, DWORD dwFlags) { ::SendMessageW(m_hWnd, EM_SETOPTIONS, wOp, dwFlags); }
  int GetFirstVisibleLine() const { return (int)::SendMessageW(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0); }
  long GetTextLength() const { return (long)::SendMessageW(m_hWnd, WM_GETTEXTLENGTH, 0, 0); }
  // Length in characters (GTL_DEFAULT counts a paragraph end as two), in uCodePage units;
  // 1200 counts UTF-16 code units.
  long GetTextLengthEx(DWORD dwFlags, UINT uCodePage = 1200) const;
  long GetLimitText() const { return (long)::SendMessageW(m_hWnd, EM_GETLIMITTEXT, 0, 0); }
  void LimitText(long nChars = 0) { ::SendMessageW(m_hWnd, EM_EXLIMITTEXT, 0, nChars); }
  DWORD GetEventMask() const { return (DWORD)::SendMessageW(m_hWnd, EM_GETEVENTMASK, 0, 0); }
  DWORD SetEventMask(DWORD dwEventMask) { return (DWORD)::SendMessageW(m_hWnd, EM_SETEVENTMASK, 0, dwEventMask); }
  BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return (BOOL)::SendMessageW(m_hWnd, EM_SETREADONLY, bReadOnly, 0); }
  // The previous background colour; bSysColor selects the system window colour.
  COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr) { return (COLORREF)::SendMessageW(m_hWnd, EM_SETBKGNDCOLOR, bSysColor, cr); }

  // Character and paragraph formats (the structures' cbSize is set here)
  DWORD GetDefaultCharFormat(CHARFORMATW& cf) const;
  DWORD GetDefaultCharFormat(CHARFORMAT2W& cf) const;
  BOOL SetDefaultCharFormat(CHARFORMATW& cf);
  BOOL SetDefaultCharFormat(CHARFORMAT2W& cf);
  DWORD GetSelectionCharFormat(CHARFORMATW& cf) const;
  DWORD GetSelectionCharFormat(CHARFORMAT2W& cf) const;
  BOOL SetSelectionCharFormat(CHARFORMATW& cf);
  BOOL SetSelectionCharFormat(CHARFORMAT2W& cf);
  BOOL SetWordCharFormat(CHARFORMATW& cf);
  DWORD GetParaFormat(PARAFORMAT& pf) const;
  BOOL SetParaFormat(PARAFORMAT& pf);

  // Selection
  void GetSel(CHARRANGE& cr) const { ::SendMessageW(m_hWnd, EM_EXGETSEL, 0, (LPARAM)&cr); }
  void GetSel(long& nStartChar, long& nEndChar) const;
  void SetSel(CHARRANGE& cr) { ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&cr); }
  void SetSel(long nStartChar, long nEndChar);  // (0, -1) selects everything
  CString GetSelText() const;
  WORD GetSelectionType() const { return (WORD)::SendMessageW(m_hWnd, EM_SELECTIONTYPE, 0, 0); }
  void HideSelection(BOOL bHide, BOOL bPerm) { ::SendMessageW(m_hWnd, EM_HIDESELECTION, bHide, bPerm); }

  // Text
  long GetTextRange(int nFirst, int nLast, CString& refString) const;  // characters copied
  int GetLine(int nIndex, LPWSTR lpszBuffer, int nMaxLength) const;   // nMaxLength characters at most
  int LineFromChar(long nIndex) const { return (int)::SendMessageW(m_hWnd, EM_EXLINEFROMCHAR, 0, nIndex); }
  int LineIndex(int nLine = -1) const { return (int)::SendMessageW(m_hWnd, EM_LINEINDEX, nLine, 0); }
  int LineLength(int nLine = -1) const { return (int)::SendMessageW(m_hWnd, EM_LINELENGTH, nLine, 0); }
  void LineScroll(int nLines, int nChars = 0) { ::SendMessageW(m_hWnd, EM_LINESCROLL, nChars, nLines); }
  // Replaces the selection; bCanUndo keeps the change in the undo buffer.
  void ReplaceSel(LPCWSTR lpszNewText, BOOL bCanUndo = FALSE) { ::SendMessageW(m_hWnd, EM_REPLACESEL, bCanUndo, (LPARAM)lpszNewText); }
  void RequestResize() { ::SendMessageW(m_hWnd, EM_REQUESTRESIZE, 0, 0); }

  // Editing
  BOOL Undo() { return (BOOL)::SendMessageW(m_hWnd, EM_UNDO, 0, 0); }
  BOOL Redo() { return (BOOL)::SendMessageW(m_hWnd, EM_REDO, 0, 0); }
  void EmptyUndoBuffer() { ::SendMessageW(m_hWnd, EM_EMPTYUNDOBUFFER, 0, 0); }
  void Clear() { ::SendMessageW(m_hWnd, WM_CLEAR, 0, 0); }
  void Copy() { ::SendMessageW(m_hWnd, WM_COPY, 0, 0); }
  void Cut() { ::SendMessageW(m_hWnd, WM_CUT, 0, 0); }
  void Paste() { ::SendMessageW(m_hWnd, WM_PASTE, 0, 0); }
};
