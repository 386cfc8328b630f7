// A gallery page that shows one of the library's dialogs: the page opens the dialog over
// itself (owned by the page, so it goes with it) and the gallery shows and renders that
// dialog instead of the page.
#pragma once
#include "GalleryPage.h"

template <class TDialog>
class CLibraryDialogPage : public CGalleryPage {
 public:
  CLibraryDialogPage(const wchar_t* name, const wchar_t* title) : m_name(name), m_title(title) {}
  const wchar_t* Name() const override { return m_name; }
  const wchar_t* Title() const override { return m_title; }
  void BuildTemplate(orntest::DialogTemplate&) override {}
  CWnd* Shown() override { return &m_dialog; }

 protected:
  // Creates m_dialog over the page and sets it up.
  virtual void OpenDialog() = 0;
  BOOL OnInitDialog() override {
    CGalleryPage::OnInitDialog();
    OpenDialog();
    return TRUE;
  }
  TDialog m_dialog;

 private:
  const wchar_t* m_name;
  const wchar_t* m_title;
};
