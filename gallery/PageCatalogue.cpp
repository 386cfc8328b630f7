// Page: the file catalogue. The folder the gallery runs from is scanned into a file-record
// array kept in path order and shown in a plain report list with each file's size and CRC.
#include "GalleryPage.h"
#include <OrnUtl.h>

namespace {

const WORD IDC_CATALOGUE = 100;

class CPageCatalogue : public CGalleryPage {
 public:
  const wchar_t* Name() const override { return L"file-catalogue"; }
  const wchar_t* Title() const override { return L"File catalogue"; }
  short Width() const override { return 300; }
  short Height() const override { return 150; }
  void BuildTemplate(orntest::DialogTemplate& t) override {
    t.Add({L"Static", L"", 101, SS_LEFT, 6, 4, 288, 10});
    t.Add({WC_LISTVIEWW, L"", IDC_CATALOGUE, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER, 6, 16, 288, 128});
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CGalleryPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CATALOGUE, m_list);
  }
  BOOL OnInitDialog() override;
  CListCtrl m_list;
  // Holds the scanned records for the page's lifetime, in the path order that ADD_PATH_ASCENDING
  // asks for.
  CFileInfoArray m_files;
};

BOOL CPageCatalogue::OnInitDialog() {
  // This call must come first, because the base's OnInitDialog runs the data exchange, and that is
  // where DDX_Control attaches m_list to the list view.
  CGalleryPage::OnInitDialog();
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  m_list.InsertColumn(0, L"Name", LVCFMT_LEFT, 200);
  m_list.InsertColumn(1, L"Size", LVCFMT_RIGHT, 110);
  m_list.InsertColumn(2, L"CRC", LVCFMT_RIGHT, 110);

  CString folder;
  GetExeRootPath(folder);
  // Both AddDir and the label need the folder with a trailing backslash, so one is added only when
  // it is missing.
  if (folder.Right(1) != L"\\") folder += L"\\";
  m_files.AddDir(folder, L"*.*", FALSE, CFileInfoArray::ADD_PATH_ASCENDING, FALSE);
  SetDlgItemText(101, L"Folder: " + folder);
  for (int i = 0; i < m_files.GetSize(); ++i) {
    CFileInfo& info = m_files[i];
    CString size, crc;
    // The size is printed as a 64-bit unsigned number. The CRC is padded to eight hex digits, so
    // 0x1A2B shows as 00001A2B.
    size.Format(L"%I64u", info.GetLength64());
    crc.Format(L"%08X", info.GetCRC());
    // The subitems are set on the row index that InsertItem returns, not on i.
    int row = m_list.InsertItem(i, info.GetFileName());
    m_list.SetItemText(row, 1, size);
    m_list.SetItemText(row, 2, crc);
  }
  return TRUE;
}

}  // namespace

// Registers this page's factory in GalleryPages().
REGISTER_GALLERY_PAGE(CPageCatalogue)
