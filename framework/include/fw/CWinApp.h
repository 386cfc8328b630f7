// CWinApp: the application object. There is one per process; constructing it makes it
// the framework's current application. It runs the message loop and keeps the
// application's profile (registry key HKCU\Software\<registry key>\<profile name>, or an
// INI file when no registry key was set).
#pragma once
#include "CException.h"
#include "CWnd.h"

class FW_API CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  CWinThread() = default;
  virtual BOOL InitInstance() { return FALSE; }
  virtual int ExitInstance() { return m_msgCur.wParam ? (int)m_msgCur.wParam : 0; }
  virtual int Run();                      // the message loop; returns ExitInstance()
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual BOOL PumpMessage();             // one message; FALSE on WM_QUIT
  virtual BOOL OnIdle(LONG lCount);       // frees temporary wrappers; FALSE when done
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }
  // A framework exception that a message handler let out, caught at the window procedure
  // so that it never unwinds into the system's frames. The default reports it with
  // ReportError (a CUserException was shown where it was thrown and is not reported
  // again), validates the window of a WM_PAINT, and returns the message's failure value:
  // -1 for WM_CREATE, 0 (FALSE) for everything else, WM_INITDIALOG included. The framework
  // deletes the exception afterwards: an override must not.
  virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);

  CWnd* m_pMainWnd = nullptr;   // the main window, if any
  MSG m_msgCur{};               // the message being processed
  DWORD m_nThreadID = ::GetCurrentThreadId();
};

class FW_API CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  explicit CWinApp(LPCWSTR lpszAppName = nullptr);
  ~CWinApp() override;

  // Profile: values stored under the application's key.
  void SetRegistryKey(LPCWSTR lpszRegistryKey);
  HKEY GetAppRegistryKey();                              // caller closes it; null on failure
  HKEY GetSectionKey(LPCWSTR lpszSection);               // created if missing; caller closes
  UINT GetProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault);
  BOOL WriteProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nValue);
  CString GetProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault = nullptr);
  BOOL WriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszValue);
  // *ppData is allocated with new[]; the caller deletes it with delete[].
  BOOL GetProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
  BOOL WriteProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE pData, UINT nBytes);

  HCURSOR LoadCursor(UINT nIDResource) const;
  HCURSOR LoadStandardCursor(LPCWSTR lpszCursorName) const { return ::LoadCursorW(nullptr, lpszCursorName); }
  HICON LoadIcon(UINT nIDResource) const;
  HICON LoadStandardIcon(LPCWSTR lpszIconName) const { return ::LoadIconW(nullptr, lpszIconName); }
  virtual int DoMessageBox(LPCWSTR lpszPrompt, UINT nType, UINT nIDPrompt);

  HINSTANCE m_hInstance = nullptr;     // the executable
  LPWSTR m_lpCmdLine = nullptr;        // command line after the program name
  int m_nCmdShow = SW_SHOWNORMAL;
  LPCWSTR m_pszAppName = nullptr;      // application name (owned)
  LPCWSTR m_pszRegistryKey = nullptr;  // company key under HKCU\Software (owned), or null
  LPCWSTR m_pszProfileName = nullptr;  // profile name, the application name by default (owned)
  LPCWSTR m_pszExeName = nullptr;      // executable's name without extension (owned)
};

// Hands an exception caught at a window or dialog procedure to the thread's
// ProcessWndProcException (the same default when there is no application object).
FW_API LRESULT AFXAPI AfxProcessWndProcException(CException* e, const MSG* pMsg);
FW_API CWinApp* AFXAPI AfxGetApp();
FW_API CWinThread* AFXAPI AfxGetThread();
// The entry used by executables built on the framework: initialises the application
// object and runs it.
FW_API int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);
FW_API BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);
