// Page: the directory tree. On the left every drive, with drive C opened one level; on the
// right one study folder (made by the page under the temporary folder, with files shown)
// with a series selected by its path, written in lower case as a host may have it.
#include "GalleryPage.h"
#include <OrnUtl.h>
#include <string>

namespace {

const WORD IDC_DRIVES = 4001;
const WORD IDC_FOLDER = 4002;
const WORD IDC_DRIVES_LABEL = 4003;
const WORD IDC_FOLDER_LABEL = 4004;
const DWORD kTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

// A small study archive, the same every time: patients, studies, series and images.
class CStudyFolder {
 public:
  CStudyFolder() {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    m_root = std::wstring(temp) + L"OrnGallery Studies";
    Remove();
    Make(L"");
    Make(L"\\BERGER^Anna");
    Make(L"\\BERGER^Anna\\2024-03-11 CT Thorax");
    for (const wchar_t* series : {L"\\1 Topogram", L"\\2 Lung 1.0 mm", L"\\3 Mediastinum"})
      Make(std::wstring(L"\\BERGER^Anna\\2024-03-11 CT Thorax") + series);
    for (const wchar_t* image : {L"IM0001.dcm", L"IM0002.dcm", L"IM0003.dcm", L"report.pdf"})
      Touch(std::wstring(L"\\BERGER^Anna\\2024-03-11 CT Thorax\\2 Lung 1.0 mm\\") + image);
    Make(L"\\BERGER^Anna\\2019-07-02 MR Knee L");
    Make(L"\\BERGER^Anna\\2019-07-02 MR Knee L\\1 PD fs");
    Make(L"\\NAKAMURA^Kenji");
    Make(L"\\NAKAMURA^Kenji\\2023-11-20 US Abdomen");
    Make(L"\\M\u00dcLLER^J\u00fcrgen");
    Make(L"\\M\u00dcLLER^J\u00fcrgen\\2022-01-05 CR Chest");
    Touch(L"\\index.xml");
  }
  ~CStudyFolder() { Remove(); }
  const std::wstring& Root() const { return m_root; }

 private:
  void Make(const std::wstring& relative) { ::CreateDirectoryW((m_root + relative).c_str(), nullptr); }
  void Touch(const std::wstring& relative) {
    HANDLE h = ::CreateFileW((m_root + relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  }
  void Remove() {
    CString folder = m_root.c_str();
    RecDeleteFolder(folder);
  }
  std::wstring m_root;
};

class CPageDirTree : public CGalleryPage {
 public:
  const wchar_t* Name() const override { return L"directory-tree"; }
  const wchar_t* Title() const override { return L"Directory tree"; }
  short Width() const override { return 330; }
  short Height() const override { return 200; }
  void BuildTemplate(orntest::DialogTemplate& t) override {
    t.Add({L"Static", L"Drives", IDC_DRIVES_LABEL, SS_LEFT, 6, 4, 150, 10});
    t.Add({WC_TREEVIEWW, L"", IDC_DRIVES, kTreeStyle, 6, 16, 150, 178});
    t.Add({L"Static", L"", IDC_FOLDER_LABEL, SS_LEFT | SS_PATHELLIPSIS, 164, 4, 160, 10});
    t.Add({WC_TREEVIEWW, L"", IDC_FOLDER, kTreeStyle, 164, 16, 160, 178});
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CGalleryPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DRIVES, m_drives);
    DDX_Control(pDX, IDC_FOLDER, m_folder);
  }
  BOOL OnInitDialog() override;
  CStudyFolder m_studies;
  CDirTreeCtrl m_drives;
  CDirTreeCtrl m_folder;
};

BOOL CPageDirTree::OnInitDialog() {
  CGalleryPage::OnInitDialog();
  m_drives.DisplayTree(nullptr, FALSE);
  for (HTREEITEM h = m_drives.GetRootItem(); h; h = m_drives.GetNextSiblingItem(h))
    if (m_drives.GetItemText(h) == L"C:") m_drives.Expand(h, TVE_EXPAND);

  m_folder.DisplayTree(m_studies.Root().c_str(), TRUE);
  CString selected = (m_studies.Root() + L"\\berger^anna\\2024-03-11 ct thorax\\2 lung 1.0 mm").c_str();
  m_folder.SetSelPath(selected);
  SetDlgItemText(IDC_FOLDER_LABEL, L"Selected: " + m_folder.GetFullPath(m_folder.GetSelectedItem()));
  m_folder.SetFocus();  // the selection shows in the focused colours
  return FALSE;
}

}  // namespace

REGISTER_GALLERY_PAGE(CPageDirTree)
