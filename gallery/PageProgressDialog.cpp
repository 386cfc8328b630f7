// Pages: the progress dialog driven as a host drives it (a range of 100 in steps of 50),
// rendered at 0, 50 and 100 %: the bar moves and its percentage changes colour where the
// bar passes under it.
#include "DialogPage.h"
#include <OrnUtl.h>
#include <resource.h>

namespace {

class CPageProgress : public CLibraryDialogPage<CDlgProgress> {
 public:
  CPageProgress(const wchar_t* name, int steps) : CLibraryDialogPage(name, L"Progress dialog"), m_steps(steps) {}

 protected:
  void OpenDialog() override {
    m_dialog.Create(IDD_DLG_PROGRESS, this);
    m_dialog.SetProcessBar(100, 50);
    for (int i = 0; i < m_steps; ++i) m_dialog.UpdateBarStatus();
    m_dialog.ShowWindow(SW_SHOW);
  }

 private:
  int m_steps;
};

class CPageProgress0 : public CPageProgress {
 public:
  CPageProgress0() : CPageProgress(L"progress-dialog-000", 0) {}
};
class CPageProgress50 : public CPageProgress {
 public:
  CPageProgress50() : CPageProgress(L"progress-dialog-050", 1) {}
};
class CPageProgress100 : public CPageProgress {
 public:
  CPageProgress100() : CPageProgress(L"progress-dialog-100", 2) {}
};

}  // namespace

REGISTER_GALLERY_PAGE(CPageProgress0)
REGISTER_GALLERY_PAGE(CPageProgress50)
REGISTER_GALLERY_PAGE(CPageProgress100)
