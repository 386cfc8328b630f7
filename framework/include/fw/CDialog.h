// CDialog: a dialog made from a template in a module's resources (found through the
// framework's resource search) or from a template in memory; modal or modeless.
#pragma once
#include "CWnd.h"

// Moves data between a dialog's controls and its members (DoDataExchange).
class FW_API CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
  HWND PrepareCtrl(int nIDC);     // the control's handle; throws CUserException when missing
  HWND PrepareEditCtrl(int nIDC) { return PrepareCtrl(nIDC); }
  void Fail();                    // throws CUserException, ending the exchange

  BOOL m_bSaveAndValidate;  // TRUE: controls -> members; FALSE: members -> controls
  CWnd* m_pDlgWnd;          // the dialog
  HWND m_idLastControl = nullptr;
};

// Subclasses the dialog's control nIDC with rControl on the first exchange.
FW_API void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
FW_API void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
FW_API void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

class FW_API CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  // Construction
  CDialog();
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  explicit CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Modeless creation; FALSE when the template is missing, creation fails or OnInitDialog
  // ends the dialog (its controls could not be filled: the window is destroyed). A failed
  // creation calls PostNcDestroy once, whether or not the window ever existed, so an object
  // that deletes itself there is gone: the caller must not touch it after FALSE.
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  virtual BOOL Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr,
                              void* lpDialogInit = nullptr, HINSTANCE hInst = nullptr);
  BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);

  // Modal: disables the owner's top-level window, creates the dialog and runs the
  // framework's modal loop (RunModalLoop: PreTranslateMessage and IsDialogMessage see
  // every message, idle time frees temporary wrappers) until EndDialog. Returns what
  // EndDialog was given, or -1 when the dialog could not be created. Without a parent the
  // owner is the main window's active popup, so nested modal dialogs disable each other.
  virtual INT_PTR DoModal();
  // Ends the modal loop with nResult (from any handler, also before the loop starts);
  // a modeless dialog is hidden.
  void EndDialog(int nResult);

  // Operations
  void NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
  void PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
  void GotoDlgCtrl(CWnd* pWndCtrl) { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, (WPARAM)pWndCtrl->GetSafeHwnd(), 1); }
  void SetDefID(UINT nID) { ::SendMessageW(m_hWnd, DM_SETDEFID, nID, 0); }
  DWORD GetDefID() const { return (DWORD)::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0); }
  void MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

  // Overridables
  virtual BOOL OnInitDialog();   // exchanges data into the controls; TRUE sets the focus
  virtual void OnSetFont(CFont* pFont);
  virtual void OnOK();            // exchanges data out of the controls, then EndDialog(IDOK)
  virtual void OnCancel();        // EndDialog(IDCANCEL)
  BOOL PreTranslateMessage(MSG* pMsg) override;

  UINT m_nIDHelp = 0;                       // help context id
  LPCWSTR m_lpszTemplateName = nullptr;     // template name or MAKEINTRESOURCE id
  HGLOBAL m_hDialogTemplate = nullptr;      // template handle given to InitModalIndirect
  LPCDLGTEMPLATE m_lpDialogTemplate = nullptr;  // template in memory
  void* m_lpDialogInit = nullptr;           // initialisation data (not used by this layer)
  CWnd* m_pParentWnd = nullptr;             // parent given at construction
  HWND m_hWndTop = nullptr;                 // top-level window disabled during DoModal
  BOOL m_bModal = FALSE;                    // TRUE while DoModal runs

 protected:
  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT HandleSetFont(WPARAM wParam, LPARAM lParam);
  // The template to create from: found through the framework's resource search.
  LPCDLGTEMPLATE FindTemplate(HINSTANCE* phInst) const;
  friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()
};

FW_API INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Loads the rich edit 2.0 library once so that dialog templates can name its class.
FW_API BOOL AFXAPI AfxInitRichEdit2();
