#include "fw/CDialog.h"
#include "fw/CWinApp.h"
#include "fw/CGdiObject.h"
#include "FwInternal.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

// ---------------------------------------------------------------------------------------
// Data exchange

HWND CDataExchange::PrepareCtrl(int nIDC) {
  HWND h = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
  if (!h) AfxThrowNotSupportedException();
  m_idLastControl = h;
  return h;
}

void CDataExchange::Fail() { AfxThrowUserException(); }

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (rControl.m_hWnd) return;  // subclassed by an earlier exchange
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!rControl.SubclassWindow(h)) AfxThrowNotSupportedException();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) CWnd::FromHandle(h)->GetWindowText(value);
  else ::SetWindowTextW(h, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    BOOL ok = FALSE;
    int v = (int)::GetDlgItemInt(::GetParent(h), nIDC, &ok, TRUE);
    if (!ok) pDX->Fail();
    value = v;
  } else {
    ::SetDlgItemInt(::GetParent(h), nIDC, (UINT)value, TRUE);
  }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    BOOL ok = FALSE;
    UINT v = ::GetDlgItemInt(::GetParent(h), nIDC, &ok, FALSE);
    if (!ok) pDX->Fail();
    value = v;
  } else {
    ::SetDlgItemInt(::GetParent(h), nIDC, value, FALSE);
  }
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  HWND h = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) value = (int)::SendMessageW(h, BM_GETCHECK, 0, 0);
  else ::SendMessageW(h, BM_SETCHECK, (WPARAM)value, 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  // nIDC is the first button of a group; the group runs until the next WS_GROUP.
  HWND h = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) value = -1;
  int i = 0;
  do {
    if (pDX->m_bSaveAndValidate) {
      if (::SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED) value = i;
    } else {
      ::SendMessageW(h, BM_SETCHECK, i == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++i;
    h = ::GetWindow(h, GW_HWNDNEXT);
  } while (h && !(::GetWindowLongPtrW(h, GWL_STYLE) & WS_GROUP));
}

// ---------------------------------------------------------------------------------------
// Dialogs

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_MESSAGE(WM_SETFONT, HandleSetFont)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEW(nIDTemplate)), m_pParentWnd(pParentWnd) {
  m_nIDHelp = nIDTemplate;
}

CDialog::CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {
  if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
}

CDialog::~CDialog() {
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

LPCDLGTEMPLATE CDialog::FindTemplate(HINSTANCE* phInst) const {
  if (m_lpDialogTemplate) {
    if (phInst) *phInst = AfxGetResourceHandle();
    return m_lpDialogTemplate;
  }
  if (m_hDialogTemplate) {
    if (phInst) *phInst = AfxGetResourceHandle();
    return (LPCDLGTEMPLATE)::LockResource(m_hDialogTemplate);
  }
  if (!m_lpszTemplateName) return nullptr;
  HINSTANCE hInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
  HRSRC hRes = hInst ? ::FindResourceW(hInst, m_lpszTemplateName, RT_DIALOG) : nullptr;
  HGLOBAL hGlobal = hRes ? ::LoadResource(hInst, hRes) : nullptr;
  if (!hGlobal) return nullptr;
  if (phInst) *phInst = hInst;
  return (LPCDLGTEMPLATE)::LockResource(hGlobal);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  return Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd) {
  m_lpszTemplateName = lpszTemplateName;
  if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0) m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
  m_pParentWnd = pParentWnd;
  HINSTANCE hInst = nullptr;
  LPCDLGTEMPLATE tmpl = FindTemplate(&hInst);
  if (!tmpl) return FALSE;
  return CreateIndirect(tmpl, pParentWnd, nullptr, hInst);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit, HINSTANCE hInst) {
  if (!lpDialogTemplate || m_hWnd) return FALSE;
  if (!hInst) hInst = AfxGetResourceHandle();
  m_lpDialogInit = lpDialogInit;
  m_pParentWnd = pParentWnd;
  AfxHookWindowCreate(this);
  HWND h = ::CreateDialogIndirectParamW(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
  AfxUnhookWindowCreate();
  if (!h) {
    if (m_hWnd) Detach();
    return FALSE;
  }
  return TRUE;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
  m_lpDialogTemplate = lpDialogTemplate;
  m_pParentWnd = pParentWnd;
  return lpDialogTemplate != nullptr;
}

namespace {
// The top-level window hWnd belongs to: owners of popups are top-level windows.
HWND TopLevelOf(HWND hWnd) {
  while (hWnd && (::GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_CHILD)) {
    HWND hParent = ::GetParent(hWnd);
    if (!hParent) break;
    hWnd = hParent;
  }
  return hWnd;
}
}  // namespace

INT_PTR CDialog::DoModal() {
  HINSTANCE hInst = nullptr;
  LPCDLGTEMPLATE tmpl = FindTemplate(&hInst);
  if (!tmpl || m_hWnd) return -1;
  HWND hWndOwner = TopLevelOf(m_pParentWnd->GetSafeHwnd());
  if (!hWndOwner) {
    // The main window's active popup: a dialog opened from another modal dialog is owned
    // by it and disables it.
    CWnd* pMain = AfxGetMainWnd();
    if (pMain && pMain != this && pMain->GetSafeHwnd()) hWndOwner = ::GetLastActivePopup(TopLevelOf(pMain->m_hWnd));
  }
  m_hWndTop = nullptr;
  if (hWndOwner && ::IsWindowEnabled(hWndOwner)) {
    ::EnableWindow(hWndOwner, FALSE);
    m_hWndTop = hWndOwner;
  }
  const HWND hWndTop = m_hWndTop;
  // Temporary wrappers made from here on, creation and OnInitDialog included, are freed
  // at the dialog's idle times; the caller's stay.
  AfxTempMapLevelScope level;
  m_bModal = TRUE;
  m_nModalResult = -1;
  m_nFlags |= WF_CONTINUEMODAL;  // EndDialog during OnInitDialog clears it
  AfxHookWindowCreate(this);
  HWND h = ::CreateDialogIndirectParamW(hInst, tmpl, hWndOwner, AfxDlgProc, 0);
  const BOOL bAttached = AfxUnhookWindowCreate();
  if (!h) {
    // A modal dialog's object outlives DoModal, so it may be touched here. A window that
    // never existed had no WM_NCDESTROY: PostNcDestroy runs now, as for a failed Create.
    if (hWndTop) ::EnableWindow(hWndTop, TRUE);
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    m_bModal = FALSE;
    m_hWndTop = nullptr;
    if (!bAttached) PostNcDestroy();
    return -1;
  }
  if (ContinueModal()) {
    DWORD dwFlags = MLF_SHOWONIDLE;
    if (GetStyle() & DS_NOIDLEMSG) dwFlags |= MLF_NOIDLEMSG;
    AfxRunModalLoopAtLevel(this, dwFlags);
  }
  m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
  const int nResult = m_nModalResult;
  // Hidden first, then the owner comes back and takes the activation, then the dialog goes.
  if (m_hWnd)
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  if (hWndTop) ::EnableWindow(hWndTop, TRUE);
  if (hWndOwner && m_hWnd && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndOwner);
  m_hWndTop = nullptr;
  m_bModal = FALSE;
  if (m_hWnd) DestroyWindow();  // PostNcDestroy may delete this object: nothing after it
  return nResult;
}

void CDialog::EndDialog(int nResult) {
  m_nModalResult = nResult;
  if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) {
    // DoModal hides the dialog and gives the activation back to the owner itself.
    EndModalLoop(nResult);
  } else if (m_hWnd) {
    ::EndDialog(m_hWnd, nResult);
  }
}

BOOL CDialog::OnInitDialog() {
  if (!UpdateData(FALSE)) return TRUE;
  return TRUE;
}

void CDialog::OnSetFont(CFont*) {}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  // Keys go through the dialog manager: Tab and arrows, Enter, Escape and mnemonics.
  if (!m_hWnd) return FALSE;
  if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) return ::IsDialogMessageW(m_hWnd, pMsg);
  return FALSE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  // The dialog procedure below calls OnInitDialog; its result decides the focus.
  return Default();
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM) {
  OnSetFont(CFont::FromHandle((HFONT)wParam));
  return Default();
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    CDialog* pDlg = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hWnd));
    return pDlg ? pDlg->OnInitDialog() : TRUE;
  }
  return FALSE;
}

BOOL AFXAPI AfxInitRichEdit2() {
  static HMODULE s_hRichEdit = ::LoadLibraryW(L"riched20.dll");
  return s_hRichEdit != nullptr;
}
