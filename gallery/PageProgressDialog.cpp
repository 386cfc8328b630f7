// Pages: the progress dialog driven as a host drives it (a range of 100 in steps of 50),
// rendered at 0, 50 and 100 %: the bar moves and its percentage changes colour where the
// bar passes under it.
#include "GalleryPage.h"
#include <OrnUtl.h>
#include <resource.h>

namespace {

class CPageProgress : public CGalleryPage {
 public:
  CPageProgress(const wchar_t* name, int steps) : m_name(name), m_steps(steps) {}
  const wchar_t* Name() const override { return m_name; }
  const wchar_t* Title() const override { return L"Progress dialog"; }
  void BuildTemplate(orntest::DialogTemplate&) override {}
  CWnd* Shown() override { return &m_progress; }

 protected:
  BOOL OnInitDialog() override {
    CGalleryPage::OnInitDialog();
    m_progress.Create(IDD_DLG_PROGRESS, this);
    m_progress.SetProcessBar(100, 50);
    for (int i = 0; i < m_steps; ++i) m_progress.UpdateBarStatus();
    m_progress.ShowWindow(SW_SHOW);
    return TRUE;
  }

 private:
  const wchar_t* m_name;
  int m_steps;
  CDlgProgress m_progress;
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
