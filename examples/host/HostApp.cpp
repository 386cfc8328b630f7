// The example host: one application object that shows the study dialog. With --selftest
// it drives the dialog itself, prints what it checked and exits with the number of
// failures, so it runs without a display.
#include <OrnUtl.h>
#include "StudyDialog.h"

int RunSelfTest(CStudyDialog& dlg);

class CHostApp : public CWinApp {
 public:
  CHostApp() : CWinApp(L"OrnHost") {}

  BOOL InitInstance() override {
    CStudyDialog dlg;
    m_pMainWnd = &dlg;
    if (wcsstr(m_lpCmdLine, L"--selftest")) {
      dlg.RunWhenOpen(RunSelfTest);
      m_nExit = (int)dlg.DoModal();
    } else {
      dlg.DoModal();
    }
    m_pMainWnd = nullptr;
    return FALSE;  // no message loop after the dialog
  }
  int ExitInstance() override { return m_nExit; }

 private:
  int m_nExit = 0;
};

CHostApp theApp;
