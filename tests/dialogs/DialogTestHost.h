// Shared pieces of the dialog tests: a host dialog derived from the painted dialog base,
// pixels of the module's bitmaps for comparisons, and the thread's windows.
#pragma once
#include <gtest/gtest.h>
#include <OrnUtl.h>
#include <resource.h>
#include "OrnPalette.h"
#include <functional>
#include <ostream>
#include <vector>
#include "GdiCount.h"
#include "TestSupport.h"

// Rectangles print as their four coordinates in failure messages.
inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace dlgtest {

// Controls of the host template.
const WORD kEditId = 101, kListId = 102, kStaticId = 103, kButtonId = 104;

// A host's dialog on the painted frame: an edit, a list box, a static text and a button.
// It records what the frame does and opens the protected state for checks.
class CHostDialog : public CGnomeDialog {
 public:
  CHostDialog() : CGnomeDialog(0) {}

  using CGnomeDialog::GetLibraryFileName;
  using CGnomeDialog::m_bHasCaption;
  using CGnomeDialog::m_bmpCaptionIcon;
  using CGnomeDialog::m_bmpCaptionTile;
  using CGnomeDialog::m_bmpCloseNormal;
  using CGnomeDialog::m_bmpClosePressed;
  using CGnomeDialog::m_bmpLeftBottom;
  using CGnomeDialog::m_bmpRightBottom;
  using CGnomeDialog::m_crBk;
  using CGnomeDialog::m_fontCaption;
  using CGnomeDialog::m_hBkBrush;
  using CGnomeDialog::m_hCtlBrush;
  using CGnomeDialog::m_nSysBtnState;

  int nCancels = 0;                 // OnCancel calls (the close button ends here)
  std::vector<CRect> ncPaintBoxes;  // WM_NCPAINT update regions' boxes, screen coordinates
  const wchar_t* libraryName = nullptr;  // stands for a renamed library file when set

  BOOL CreateHost(const wchar_t* caption, short cx, short cy,
                  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME);

 protected:
  void OnCancel() override { ++nCancels; }  // the dialog stays for the checks
  LPCWSTR GetLibraryFileName() const override {
    return libraryName ? libraryName : CGnomeDialog::GetLibraryFileName();
  }
  afx_msg LRESULT OnNcPaintRecorded(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  orntest::DialogTemplate m_template{L"", 1, 1};
};

// The colour of one pixel of a module bitmap.
COLORREF BitmapPixel(UINT nBitmapId, int x, int y);
// Whether two bitmaps hold the same pixels (compared as 32-bit DIBs).
bool SameBitmapPixels(HBITMAP a, HBITMAP b);
// Visible and hidden top-level windows of this thread.
int ThreadWindowCount();

// Sends one key press (WM_KEYDOWN) the way the framework's message loop offers it: to the
// thread's PreTranslateMessage walk, from the focus window up. TRUE when a window took it.
BOOL PreTranslateKey(UINT vk);

}  // namespace dlgtest
