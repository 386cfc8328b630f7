// Pages: the library's message box for each button set and each icon: a single OK with the
// information icon, OK/Cancel with the error icon, Yes/No with the question icon, and a long
// warning cut to 100 characters in the largest box.
#include "DialogPage.h"
#include <OrnUtl.h>
#include <resource.h>

namespace {

class CPageMessageBox : public CLibraryDialogPage<CDlgMsgBox> {
 public:
  CPageMessageBox(const wchar_t* name, UINT type, const wchar_t* text)
      : CLibraryDialogPage(name, L"Message box"), m_type(type), m_text(text) {}

 protected:
  void OpenDialog() override {
    AfxInitRichEdit2();  // the host loads the rich edit library before the first box
    m_dialog.SetMsgPara(m_text, m_type, L"Viewer");
    m_dialog.Create(IDD_DLG_MSGBOX, this);
  }

 private:
  UINT m_type;
  const wchar_t* m_text;
};

class CPageMsgBoxOk : public CPageMessageBox {
 public:
  CPageMsgBoxOk() : CPageMessageBox(L"message-box-ok-information", MB_OK | MB_ICONINFORMATION, L"The series was saved.") {}
};
class CPageMsgBoxOkCancel : public CPageMessageBox {
 public:
  CPageMsgBoxOkCancel()
      : CPageMessageBox(L"message-box-okcancel-error", MB_OKCANCEL | MB_ICONERROR,
                        L"The archive did not answer. Try the transfer again?") {}
};
class CPageMsgBoxYesNo : public CPageMessageBox {
 public:
  CPageMsgBoxYesNo()
      : CPageMessageBox(L"message-box-yesno-question", MB_YESNO | MB_ICONQUESTION,
                        L"Close the study and discard the measurements?") {}
};
class CPageMsgBoxLong : public CPageMessageBox {
 public:
  CPageMsgBoxLong()
      : CPageMessageBox(L"message-box-ok-warning-long", MB_OK | MB_ICONWARNING,
                        L"The disk that holds the image cache is almost full. Older studies will be removed from the "
                        L"cache when new ones are opened; studies kept on the archive are not affected.") {}
};

}  // namespace

REGISTER_GALLERY_PAGE(CPageMsgBoxOk)
REGISTER_GALLERY_PAGE(CPageMsgBoxOkCancel)
REGISTER_GALLERY_PAGE(CPageMsgBoxYesNo)
REGISTER_GALLERY_PAGE(CPageMsgBoxLong)
