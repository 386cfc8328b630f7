/*
 * Sets up the application object, runs its thread's message loop, and keeps settings either in the
 * registry or in an INI file. Constructing the CWinApp records it in the module state. AfxWinMain
 * then calls AfxWinInit to fill in the instance, command line and default names, then
 * InitInstance, then Run. Run alternates OnIdle with PumpMessage until WM_QUIT and returns
 * ExitInstance. The profile functions pick their store by m_pszRegistryKey: once SetRegistryKey
 * sets it, they use HKEY_CURRENT_USER\Software\<key>\<profile>\<section>; otherwise they use the
 * INI file IniPath names.
 */
#include "fw/CWinApp.h"
#include "FwInternal.h"
#include <cwchar>
#include <vector>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

static LPWSTR DupString(LPCWSTR s) {
  // Heap copy with its terminator, freed with delete[] by the destructor; null stays null.
  if (!s) return nullptr;
  size_t n = wcslen(s) + 1;
  auto* p = AfxNewArray<wchar_t>(n);
  wmemcpy(p, s, n);
  return p;
}

CWinApp* AFXAPI AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }
// The application object is also the thread object, so the same pointer serves both.
CWinThread* AFXAPI AfxGetThread() { return AfxGetApp(); }

// ---------------------------------------------------------------------------------------
// Message loop

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
  // Offer the message to each framework window from the target up to its top level.
  return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

BOOL CWinThread::PumpMessage() {
  // FALSE means WM_QUIT was taken, which ends Run.
  if (!::GetMessageW(&m_msgCur, nullptr, 0, 0)) return FALSE;
  // A message that a window's PreTranslateMessage takes is neither translated nor dispatched.
  if (!PreTranslateMessage(&m_msgCur)) {
    ::TranslateMessage(&m_msgCur);
    ::DispatchMessageW(&m_msgCur);
  }
  return TRUE;
}

namespace {
LRESULT DefaultWndProcException(CException* e, const MSG* pMsg) {
  // A CUserException was already shown to the user where it arose, so it is not reported twice.
  if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) e->ReportError(MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
  if (pMsg->message == WM_CREATE) return -1;  // the window is not made
  // A paint that failed would be asked for again and again.
  if (pMsg->message == WM_PAINT) ::ValidateRect(pMsg->hwnd, nullptr);
  return 0;
}
}  // namespace

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg) {
  return DefaultWndProcException(e, pMsg);
}

LRESULT AFXAPI AfxProcessWndProcException(CException* e, const MSG* pMsg) {
  CWinThread* pThread = AfxGetThread();
  // Without an application object the default handling still runs.
  return pThread ? pThread->ProcessWndProcException(e, pMsg) : DefaultWndProcException(e, pMsg);
}

BOOL CWinThread::OnIdle(LONG) {
  // Frees temporary wrappers and returns FALSE, so each empty queue gets one idle pass.
  AfxUnlockTempMaps();
  return FALSE;
}

int CWinThread::Run() {
  for (;;) {
    LONG lIdleCount = 0;
    MSG peek;
    // OnIdle is called with counts 0, 1, 2 for as long as the queue stays empty and OnIdle asks
    // for more.
    while (!::PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(lIdleCount++)) {
    }
    // Everything already queued is handled before idling again; WM_QUIT returns ExitInstance's
    // code.
    do {
      if (!PumpMessage()) return ExitInstance();
    } while (::PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE));
  }
}

// ---------------------------------------------------------------------------------------
// Application object

CWinApp::CWinApp(LPCWSTR lpszAppName) {
  m_pszAppName = DupString(lpszAppName);
  AFX_MODULE_STATE* st = AfxGetModuleState();
  st->m_pCurrentWinApp = this;
  // The module state points at this object's copy of the name, so the destructor clears that
  // pointer before freeing the copy.
  st->m_lpszCurrentAppName = m_pszAppName;
}

CWinApp::~CWinApp() {
  AFX_MODULE_STATE* st = AfxGetModuleState();
  // Only the current application is unregistered, so destroying some other CWinApp leaves the
  // module state alone.
  if (st->m_pCurrentWinApp == this) {
    st->m_pCurrentWinApp = nullptr;
    st->m_lpszCurrentAppName = nullptr;
  }
  delete[] m_pszAppName;
  delete[] m_pszRegistryKey;
  delete[] m_pszProfileName;
  delete[] m_pszExeName;
}

void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey) {
  delete[] m_pszRegistryKey;
  m_pszRegistryKey = DupString(lpszRegistryKey);
  // With a registry key the profile name is the application's name.
  delete[] m_pszProfileName;
  // Any profile name set before, such as the "<exe>.INI" that AfxWinInit picks, is replaced.
  m_pszProfileName = DupString(m_pszAppName ? m_pszAppName : L"Application");
}

HKEY CWinApp::GetAppRegistryKey() {
  // The key is created if missing; the caller closes it.
  if (!m_pszRegistryKey || !m_pszProfileName) return nullptr;
  CString path;
  path.Format(L"Software\\%s\\%s", m_pszRegistryKey, m_pszProfileName);
  HKEY hKey = nullptr;
  DWORD disp = 0;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                        nullptr, &hKey, &disp) != ERROR_SUCCESS)
    return nullptr;
  return hKey;
}

namespace {
// An open registry key, closed when the scope ends, also when a read in it throws.
class CScopedKey {
 public:
  explicit CScopedKey(HKEY hKey) : m_hKey(hKey) {}
  ~CScopedKey() {
    if (m_hKey) ::RegCloseKey(m_hKey);
  }
  CScopedKey(const CScopedKey&) = delete;
  CScopedKey& operator=(const CScopedKey&) = delete;
  operator HKEY() const { return m_hKey; }

 private:
  HKEY m_hKey;
};
}  // namespace

HKEY CWinApp::GetSectionKey(LPCWSTR lpszSection) {
  // The application key is closed on return, while the section key handed back stays open for the
  // caller.
  CScopedKey hApp(GetAppRegistryKey());
  if (!hApp) return nullptr;
  HKEY hSection = nullptr;
  DWORD disp = 0;
  LONG rc = ::RegCreateKeyExW(hApp, lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                              nullptr, &hSection, &disp);
  return rc == ERROR_SUCCESS ? hSection : nullptr;
}

// Without a registry key the profile is an INI file named after the application.
static CString IniPath(const CWinApp* app) {
  CString name = app->m_pszProfileName ? app->m_pszProfileName : (app->m_pszAppName ? app->m_pszAppName : L"Application");
  // E.g. "Editor" becomes "Editor.ini", while "Editor.INI" stays as it is because the compare
  // ignores case. The profile API looks up a name without a path in the Windows directory.
  if (name.Find(L'\\') < 0 && name.Right(4).CompareNoCase(L".ini") != 0) name += L".ini";
  return name;
}

UINT CWinApp::GetProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault) {
  if (m_pszRegistryKey) {
    CScopedKey h(GetSectionKey(lpszSection));
    if (!h) return (UINT)nDefault;
    DWORD value = 0, type = 0, size = sizeof(value);
    LONG rc = ::RegQueryValueExW(h, lpszEntry, nullptr, &type, (LPBYTE)&value, &size);
    // A missing entry, or one of another type, gives the default; the DWORD comes back with the
    // same bits, so a stored -1 is read as 0xFFFFFFFF.
    return (rc == ERROR_SUCCESS && type == REG_DWORD) ? value : (UINT)nDefault;
  }
  return ::GetPrivateProfileIntW(lpszSection, lpszEntry, nDefault, IniPath(this));
}

BOOL CWinApp::WriteProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nValue) {
  if (m_pszRegistryKey) {
    CScopedKey h(GetSectionKey(lpszSection));
    if (!h) return FALSE;
    DWORD v = (DWORD)nValue;
    LONG rc = ::RegSetValueExW(h, lpszEntry, 0, REG_DWORD, (const BYTE*)&v, sizeof(v));
    return rc == ERROR_SUCCESS;
  }
  // 16 characters hold any int, since "-2147483648" needs 12 with its terminator.
  wchar_t buf[16];
  swprintf(buf, 16, L"%d", nValue);
  return ::WritePrivateProfileStringW(lpszSection, lpszEntry, buf, IniPath(this));
}

CString CWinApp::GetProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault) {
  if (m_pszRegistryKey) {
    CScopedKey h(GetSectionKey(lpszSection));
    if (!h) return CString(lpszDefault);
    DWORD type = 0, size = 0;
    CString value;
    // The first query only learns the byte size; the read that follows uses it.
    LONG rc = ::RegQueryValueExW(h, lpszEntry, nullptr, &type, nullptr, &size);
    if (rc == ERROR_SUCCESS && type == REG_SZ) {
      // The buffer is in characters, with one more in case the stored value has no terminator.
      LPWSTR buf = value.GetBuffer((int)(size / sizeof(wchar_t)) + 1);
      // If the value grew between the two queries, this read fails and the default is returned.
      rc = ::RegQueryValueExW(h, lpszEntry, nullptr, &type, (LPBYTE)buf, &size);
      value.ReleaseBuffer();
    }
    return (rc == ERROR_SUCCESS && type == REG_SZ) ? value : CString(lpszDefault);
  }
  // INI values longer than 4095 characters come back cut off.
  std::vector<wchar_t> buf(4096);
  ::GetPrivateProfileStringW(lpszSection, lpszEntry, lpszDefault ? lpszDefault : L"", buf.data(),
                             (DWORD)buf.size(), IniPath(this));
  return CString(buf.data());
}

BOOL CWinApp::WriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszValue) {
  if (m_pszRegistryKey) {
    if (!lpszEntry) {  // null entry: remove the whole section
      CScopedKey hApp(GetAppRegistryKey());
      if (!hApp) return FALSE;
      return ::RegDeleteTreeW(hApp, lpszSection) == ERROR_SUCCESS;
    }
    CScopedKey h(GetSectionKey(lpszSection));
    if (!h) return FALSE;
    LONG rc;
    // A null value deletes the entry.
    if (!lpszValue) rc = ::RegDeleteValueW(h, lpszEntry);
    else rc = ::RegSetValueExW(h, lpszEntry, 0, REG_SZ, (const BYTE*)lpszValue, (DWORD)((wcslen(lpszValue) + 1) * sizeof(wchar_t)));
    return rc == ERROR_SUCCESS;
  }
  // The INI API deletes the whole section for a null entry and the key for a null value, matching
  // the registry branch.
  return ::WritePrivateProfileStringW(lpszSection, lpszEntry, lpszValue, IniPath(this));
}

BOOL CWinApp::GetProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE* ppData, UINT* pBytes) {
  // The outputs are cleared first, so every failure leaves null and 0; the caller frees the data
  // with delete[].
  if (!ppData || !pBytes) return FALSE;
  *ppData = nullptr;
  *pBytes = 0;
  if (m_pszRegistryKey) {
    CScopedKey h(GetSectionKey(lpszSection));
    if (!h) return FALSE;
    DWORD type = 0, size = 0;
    LONG rc = ::RegQueryValueExW(h, lpszEntry, nullptr, &type, nullptr, &size);
    // A zero-length binary value counts as absent.
    if (rc == ERROR_SUCCESS && type == REG_BINARY && size > 0) {
      *ppData = AfxNewArray<BYTE>(size);
      rc = ::RegQueryValueExW(h, lpszEntry, nullptr, &type, *ppData, &size);
      if (rc == ERROR_SUCCESS) *pBytes = size;
      else { delete[] *ppData; *ppData = nullptr; }
    }
    return *ppData != nullptr;
  }
  // INI form: two letters per byte, 'A' + low nibble then 'A' + high nibble, as profiles
  // written by earlier hosts have it. Text that is not such pairs is damaged: nothing is
  // read from it.
  CString text = GetProfileString(lpszSection, lpszEntry, nullptr);
  const int nLen = text.GetLength();
  if (nLen == 0 || nLen % 2 != 0) return FALSE;
  for (int i = 0; i < nLen; ++i)
    if (text[i] < L'A' || text[i] > L'A' + 0x0F) return FALSE;
  const UINT n = (UINT)nLen / 2;
  *ppData = AfxNewArray<BYTE>(n);
  for (UINT i = 0; i < n; ++i)
    (*ppData)[i] = (BYTE)((text[(int)(2 * i)] - L'A') | ((text[(int)(2 * i + 1)] - L'A') << 4));
  *pBytes = n;
  return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE pData, UINT nBytes) {
  if (m_pszRegistryKey) {
    CScopedKey h(GetSectionKey(lpszSection));
    if (!h) return FALSE;
    LONG rc = ::RegSetValueExW(h, lpszEntry, 0, REG_BINARY, pData, nBytes);
    return rc == ERROR_SUCCESS;
  }
  CString text;
  // Two characters per byte; zero bytes write an empty string.
  LPWSTR out = text.GetBufferSetLength((int)(2 * nBytes));
  for (UINT i = 0; i < nBytes; ++i) {
    out[2 * i] = (wchar_t)(L'A' + (pData[i] & 0x0F));
    out[2 * i + 1] = (wchar_t)(L'A' + (pData[i] >> 4));
  }
  text.ReleaseBuffer((int)(2 * nBytes));
  // Goes through WriteProfileString, which writes to the INI file in this branch.
  return WriteProfileString(lpszSection, lpszEntry, text);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
  // The resource handle is found by resource type, so the cursor can come from a module other than
  // the executable.
  return ::LoadCursorW(AfxFindResourceHandle(MAKEINTRESOURCEW(nIDResource), RT_GROUP_CURSOR), MAKEINTRESOURCEW(nIDResource));
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
  return ::LoadIconW(AfxFindResourceHandle(MAKEINTRESOURCEW(nIDResource), RT_GROUP_ICON), MAKEINTRESOURCEW(nIDResource));
}

int CWinApp::DoMessageBox(LPCWSTR lpszPrompt, UINT nType, UINT) {
  CWnd* pMain = m_pMainWnd;
  // The dialog is owned by the main window when there is one and titled with the application name.
  return ::MessageBoxW(pMain ? pMain->GetSafeHwnd() : nullptr, lpszPrompt, m_pszAppName ? m_pszAppName : L"", nType);
}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPWSTR lpCmdLine, int nCmdShow) {
  AFX_MODULE_STATE* st = AfxGetModuleState();
  st->m_hCurrentInstanceHandle = hInstance;
  // Resources load from the executable until something changes this handle.
  st->m_hCurrentResourceHandle = hInstance;
  CWinApp* app = AfxGetApp();
  if (app) {
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(hInstance, path, MAX_PATH);
    const wchar_t* name = wcsrchr(path, L'\\');
    // Takes the file name after the last backslash; the extension is then cut, so "Editor.exe"
    // becomes "Editor".
    name = name ? name + 1 : path;
    CString exe(name);
    int dot = exe.ReverseFind(L'.');
    if (dot > 0) exe = exe.Left(dot);
    // Only names not already set are filled, so a constructor argument or an earlier call wins.
    if (!app->m_pszExeName) app->m_pszExeName = DupString(exe);
    if (!app->m_pszAppName) app->m_pszAppName = DupString(exe);
    if (!app->m_pszProfileName) {
      CString ini = exe + L".INI";
      app->m_pszProfileName = DupString(ini);
    }
    // Points the module state at the name again, since it may only now have been set.
    st->m_lpszCurrentAppName = app->m_pszAppName;
  }
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_LINK_CLASS};
  ::InitCommonControlsEx(&icc);
  return TRUE;
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
  CWinApp* app = AfxGetApp();
  // Returns -1 when no application object exists or initialisation fails.
  if (!app || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow)) return -1;
  if (!app->InitInstance()) {
    // A failed InitInstance destroys any main window it made and returns ExitInstance's code.
    if (app->m_pMainWnd && app->m_pMainWnd->GetSafeHwnd()) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}
