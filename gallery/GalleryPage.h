// A page of the gallery: a host dialog that shows some of the library's controls. Pages
// register themselves; the gallery renders each to a PNG (headless) or shows it.
#pragma once
#include <afxwin.h>
#include <vector>
#include "DialogTemplate.h"
#include "module/OrnPalette.h"

class CGalleryPage : public CDialog {
 public:
  virtual const wchar_t* Name() const = 0;   // file name of the rendering, without extension
  virtual const wchar_t* Title() const = 0;  // dialog caption
  // The page's controls; positions in dialog units.
  virtual void BuildTemplate(orntest::DialogTemplate& t) = 0;
  virtual short Width() const { return 320; }
  virtual short Height() const { return 200; }
  BOOL CreatePage(CWnd* pParent);
  INT_PTR RunModal();
  // Windows the page shows that are not its children (a combo box's open list lives on the
  // desktop): the rendering copies each over the page at its place.
  virtual void OverlayWindows(std::vector<HWND>& windows) const { (void)windows; }

 protected:
  orntest::DialogTemplate m_template{L"", 1, 1};
  void PrepareTemplate();
};

typedef CGalleryPage* (*GalleryPageFactory)();
std::vector<GalleryPageFactory>& GalleryPages();

#define REGISTER_GALLERY_PAGE(cls) \
  static const bool g_registered_##cls = (GalleryPages().push_back([]() -> CGalleryPage* { return new cls; }), true);

// The library's grey for dialog faces, used by pages that paint their own background.
const COLORREF kGalleryFace = ornpal::kDialogFace;
