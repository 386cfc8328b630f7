// Page: a host's dialog derived from the library's dialog base: the painted frame with its
// caption bitmaps, icon and close button, and the dialog's controls in the frame's colours
// (edit and list box on their lighter field, white static text).
#include "DialogPage.h"
#include <OrnUtl.h>

namespace {

const WORD kSeriesId = 100, kListId = 101, kNoteId = 102, kOkId = IDOK, kCancelId = IDCANCEL;

// What a host writes: its own dialog on the library's frame.
class CStudyImportDialog : public CGnomeDialog {
 public:
  CStudyImportDialog() : CGnomeDialog(0) {}

  BOOL CreateOver(CWnd* pOwner) {
    m_template.Add({L"Static", L"Series", 0xFFFF, SS_LEFT, 10, 12, 40, 9});
    m_template.Add({L"Edit", L"CT ABDOMEN 2.5 mm", kSeriesId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 52, 10, 130, 12});
    m_template.Add({L"ListBox", L"", kListId, WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 10, 28, 172, 44});
    m_template.Add({L"Static", L"Three series will be copied to the archive.", kNoteId, SS_LEFT, 10, 78, 172, 9});
    m_template.Add({L"Button", L"Import", kOkId, BS_DEFPUSHBUTTON | WS_TABSTOP, 80, 94, 50, 14});
    m_template.Add({L"Button", L"Cancel", kCancelId, BS_PUSHBUTTON | WS_TABSTOP, 134, 94, 50, 14});
    return CreateIndirect(m_template.Get(), pOwner);
  }

 protected:
  BOOL OnInitDialog() override {
    CGnomeDialog::OnInitDialog();
    for (const wchar_t* s : {L"1.2.840.113619 CT 512 x 512", L"1.2.840.113619 CT 256 x 256", L"1.2.840.113619 SR"})
      SendDlgItemMessage(kListId, LB_ADDSTRING, 0, (LPARAM)s);
    return TRUE;
  }

 private:
  orntest::DialogTemplate m_template{L"Study import", 192, 114};
};

class CPageGnomeDialog : public CLibraryDialogPage<CStudyImportDialog> {
 public:
  CPageGnomeDialog() : CLibraryDialogPage(L"gnome-dialog", L"Dialog frame") {}

 protected:
  void OpenDialog() override {
    m_dialog.CreateOver(this);
    m_dialog.ShowWindow(SW_SHOW);
  }
};

}  // namespace

REGISTER_GALLERY_PAGE(CPageGnomeDialog)
