// CDlgMsgBox: the library's message box, a modal dialog on the painted frame of
// CGnomeDialog: a 40 x 40 icon, the message in a read-only rich edit control, and OK,
// OK/Cancel or Yes/No buttons chosen by the message type (the MB_ constants of the system
// message box: the button group, low 4 bits, and the icon group, bits 4 to 7).
//
//   CDlgMsgBox box(pParent);
//   box.SetMsgPara(L"Delete the series?", MB_YESNO | MB_ICONQUESTION, L"Viewer");
//   if (box.DoModal() == IDYES) ...
//
// DoModal answers IDOK, IDCANCEL, IDYES or IDNO (IDCANCEL also for the frame's close button),
// and -1 when the dialog cannot be created: the host loads the rich edit library
// (AfxInitRichEdit2) before the first message box. The box grows with the length of the
// message (up to 100 characters are shown), centres itself on its parent's top-level window
// (or on the parent itself after AdjustPosByParent(1), or on the screen without a parent),
// and is listed in the open-message-box registry (GetAllMsgBoxHwnd) while it is open.
//
// Return and Escape act as the button set says (see PreTranslateMessage); they reach the
// dialog through the framework's message loop.
#pragma once
#include "CGnomeDialog.h"
#include "OrnUtlApi.h"
#include "controls/CMultiModeButton.h"
#include <afxcmn.h>

class ORNUTL_API CDlgMsgBox : public CGnomeDialog {
 public:
  // Makes the library the current resource module until the dialog is initialised.
  explicit CDlgMsgBox(CWnd* pParent = nullptr);
  ~CDlgMsgBox() override;  // restores the resource module if the dialog never initialised

  // Text, MB_ type and caption; call before DoModal.
  void SetMsgPara(LPCWSTR lpszText, UINT nType, LPCWSTR lpszCaption);
  // 1: centre on the direct parent; any other value: on the parent's top-level window.
  void AdjustPosByParent(int bByParent);

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  // Steps of the initialisation.
  void SetControlColor();   // dialog face, buttons' face and caption colours
  void SetDisplayButton();  // shows the button set of the type, hides the others
  void SetDisplayIcon();    // the icon of the type in the static
  void AdjustDlgSize();     // size from the message length, position from the parent
  void SetMessageText();    // the message into the rich edit, in the message font and colour
  // The result a key ends the dialog with, 0 when the key is swallowed.
  int GetKeyResult(UINT nKey, int nFocusID) const;

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnBnClickedKptButtonYes();
  afx_msg void OnBnClickedKptButtonNo();
  afx_msg void OnBnClickedOk2();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 protected:
  CRichEditCtrl m_richText;       // message text (control 7018)
  CStatic m_staticIcon;           // icon picture (7014)
  CMultiModeButton m_btnYes;      // Yes (7010)
  CMultiModeButton m_btnNo;       // No (7012)
  CMultiModeButton m_btnOK;       // OK of the OK/Cancel pair (IDOK)
  CMultiModeButton m_btnOK2;      // centred OK of the single-button box (3)
  CMultiModeButton m_btnCancel;   // Cancel (IDCANCEL)
  CString m_strMsg;               // message text; cut to 100 characters by AdjustDlgSize
  CString m_strCaption;           // window caption
  UINT m_nType;                   // MB_ style bits
  CBitmap m_bmpIcon;              // the icon bitmap in use (loaded at initialisation)
  HINSTANCE m_hSavedResource;     // resource module to restore
  int m_bAdjustPosByParent;       // 1: centre on the direct parent
};
