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
// Dialog-initialisation data

namespace {
// The resource type of dialog-initialisation data.
const LPCWSTR kRtDlgInit = MAKEINTRESOURCEW(240);
// The resource compiler writes list and combo box strings with these (16-bit) message
// numbers; the 32-bit ones are taken as well.
const WORD kDlgInitListBoxString = 0x0401;
const WORD kDlgInitComboBoxString = 0x0403;

UINT DlgInitMessage(WORD nMsg) {
  switch (nMsg) {
    case kDlgInitListBoxString:
    case LB_ADDSTRING: return LB_ADDSTRING;
    case kDlgInitComboBoxString:
    case CB_ADDSTRING: return CB_ADDSTRING;
    default: return 0;
  }
}

// Records of {WORD control id, WORD message, DWORD length, length bytes of 8-bit text},
// ended by a control id of 0. nSize bounds the data when it is known (a resource).
BOOL ApplyDlgInit(HWND hDlg, const BYTE* p, size_t nSize) {
  const size_t kHeader = 2 * sizeof(WORD) + sizeof(DWORD);
  size_t pos = 0;
  for (;;) {
    if (nSize - pos < sizeof(WORD)) return FALSE;  // no terminator: cut short
    WORD nIDC;
    memcpy(&nIDC, p + pos, sizeof nIDC);
    if (nIDC == 0) return TRUE;
    if (nSize - pos < kHeader) return FALSE;
    WORD nMsg;
    DWORD dwLen;
    memcpy(&nMsg, p + pos + sizeof(WORD), sizeof nMsg);
    memcpy(&dwLen, p + pos + 2 * sizeof(WORD), sizeof dwLen);
    pos += kHeader;
    if (nSize - pos < dwLen) return FALSE;
    if (UINT msg = DlgInitMessage(nMsg)) {
      // The text ends at its terminator or at the record's end.
      const char* text = (const char*)(p + pos);
      int n = 0;
      while ((DWORD)n < dwLen && text[n]) ++n;
      CString str = CString::FromAnsi(text, n);
      LRESULT r = ::SendDlgItemMessageW(hDlg, nIDC, msg, 0, (LPARAM)(LPCWSTR)str);
      if (r < 0) return FALSE;  // LB_ERR / CB_ERR, or no room
    }
    // Other messages are not ours to guess at: skipped.
    pos += dwLen;
  }
}
}  // namespace

BOOL CWnd::ExecuteDlgInit(LPCWSTR lpszResourceName) {
  if (!lpszResourceName) return TRUE;
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, kRtDlgInit);
  HRSRC hRes = hInst ? ::FindResourceW(hInst, lpszResourceName, kRtDlgInit) : nullptr;
  if (!hRes) return TRUE;  // nothing to apply
  HGLOBAL hData = ::LoadResource(hInst, hRes);
  const BYTE* p = hData ? (const BYTE*)::LockResource(hData) : nullptr;
  if (!p) return FALSE;
  return ApplyDlgInit(m_hWnd, p, ::SizeofResource(hInst, hRes));
}

BOOL CWnd::ExecuteDlgInit(LPVOID lpResource) {
  if (!lpResource) return TRUE;
  return ApplyDlgInit(m_hWnd, (const BYTE*)lpResource, (size_t)-1);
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
  if (m_hWnd) return FALSE;  // one window per object
  m_lpszTemplateName = lpszTemplateName;
  if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0) m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
  m_pParentWnd = pParentWnd;
  HINSTANCE hInst = nullptr;
  LPCDLGTEMPLATE tmpl = FindTemplate(&hInst);
  return CreateIndirect(tmpl, pParentWnd, nullptr, hInst);  // a missing template fails there
}

namespace {
// The template of the dialog being created on this thread: WM_INITDIALOG arrives while
// CreateDialogIndirectParam runs, and the centring after OnInitDialog reads it.
thread_local LPCDLGTEMPLATE t_creatingTemplate = nullptr;

// Creates the dialog's window, attached to pDlg before its first message. *pbAttached
// tells whether the window ever existed (creation may fail after it did).
HWND CreateDialogWindow(CDialog* pDlg, HINSTANCE hInst, LPCDLGTEMPLATE tmpl, HWND hWndParent, BOOL* pbAttached) {
  LPCDLGTEMPLATE saved = t_creatingTemplate;
  t_creatingTemplate = tmpl;
  AfxHookWindowCreate(pDlg);
  HWND h = ::CreateDialogIndirectParamW(hInst, tmpl, hWndParent, AfxDlgProc, 0);
  *pbAttached = AfxUnhookWindowCreate();
  t_creatingTemplate = saved;
  return h;
}
}  // namespace

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit, HINSTANCE hInst) {
  if (m_hWnd) return FALSE;  // one window per object
  if (!hInst) hInst = AfxGetResourceHandle();
  m_lpDialogInit = lpDialogInit;
  m_pParentWnd = pParentWnd;
  m_nFlags |= WF_CONTINUEMODAL;  // EndDialog during OnInitDialog clears it
  BOOL bAttached = FALSE;
  HWND h = lpDialogTemplate ? CreateDialogWindow(this, hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), &bAttached)
                            : nullptr;
  if (!h) {
    // A window that existed ran PostNcDestroy at its WM_NCDESTROY, and that may have
    // deleted this object: nothing more is read. One that never existed gets it now.
    if (!bAttached) {
      m_nFlags &= ~WF_CONTINUEMODAL;
      PostNcDestroy();
    }
    return FALSE;
  }
  if (!(m_nFlags & WF_CONTINUEMODAL)) {
    // EndDialog during OnInitDialog (the controls could not be filled): no dialog.
    DestroyWindow();  // PostNcDestroy may delete this object: nothing after it
    return FALSE;
  }
  m_nFlags &= ~WF_CONTINUEMODAL;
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
  BOOL bAttached = FALSE;
  HWND h = CreateDialogWindow(this, hInst, tmpl, hWndOwner, &bAttached);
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
  // The strings stored with the template go into their boxes before the exchange. A
  // dialog whose controls cannot be filled is not run: it ends with -1.
  BOOL bDlgInit = m_lpDialogInit ? ExecuteDlgInit(m_lpDialogInit) : ExecuteDlgInit(m_lpszTemplateName);
  if (!bDlgInit || !UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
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

namespace {
// Whether the template leaves the dialog's place to the program: no position of its own
// and none of the styles with which the system places it.
bool TemplateHasNoPlace(LPCDLGTEMPLATE tmpl) {
  if (!tmpl) return false;
  const WORD* w = (const WORD*)tmpl;
  DWORD dwStyle;
  short x, y;
  if (w[0] == 1 && w[1] == 0xFFFF) {  // extended template
    memcpy(&dwStyle, w + 6, sizeof dwStyle);
    x = (short)w[9];
    y = (short)w[10];
  } else {
    dwStyle = tmpl->style;
    x = tmpl->x;
    y = tmpl->y;
  }
  return !(dwStyle & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) && x == 0 && y == 0;
}
}  // namespace

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  const HWND hWnd = m_hWnd;
  const LPCDLGTEMPLATE tmpl = t_creatingTemplate;
  const DWORD dwStyleBefore = GetStyle();
  RECT rcBefore;
  ::GetWindowRect(hWnd, &rcBefore);
  // The system's dialog procedure calls OnInitDialog (AfxDlgProc); its result decides
  // the focus.
  LRESULT r = Default();
  if (!::IsWindow(hWnd)) return r;  // destroyed during OnInitDialog: the object may be gone
  // A popup dialog with no place of its own, still hidden and not moved by OnInitDialog,
  // whose owner is disabled (a modal dialog) or which has none, is centred over its owner
  // or the screen.
  RECT rcAfter;
  ::GetWindowRect(hWnd, &rcAfter);
  HWND hOwner = ::GetWindow(hWnd, GW_OWNER);
  if (!(dwStyleBefore & WS_VISIBLE) && !(GetStyle() & (WS_VISIBLE | WS_CHILD)) && rcAfter.left == rcBefore.left &&
      rcAfter.top == rcBefore.top && (!hOwner || !::IsWindowEnabled(hOwner)) && TemplateHasNoPlace(tmpl))
    CenterWindow();
  return r;
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM) {
  OnSetFont(CFont::FromHandle((HFONT)wParam));
  return Default();
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    CDialog* pDlg = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hWnd));
    if (!pDlg) return TRUE;
    // Called by the system's dialog procedure: an exception must stop here.
    try {
      return pDlg->OnInitDialog();
    } catch (CException* e) {
      return (INT_PTR)AfxHandleWndProcException(e, hWnd, message, wParam, lParam);
    }
  }
  return FALSE;
}

BOOL AFXAPI AfxInitRichEdit2() {
  static HMODULE s_hRichEdit = ::LoadLibraryW(L"riched20.dll");
  return s_hRichEdit != nullptr;
}
