// The gallery host: loads OrnUtl.dll as the application does and shows every finished
// control in host dialogs. With --render <folder> it renders each dialog to a PNG file
// there and prints the paths (this is how it runs without a display).
#include <afxwin.h>
#include <OrnUtl.h>
#include <cstdio>
#include <memory>
#include "GalleryPage.h"
#include "module/CScopedSelect.h"
#include "PngWriter.h"
#include "module/CScopedSelect.h"

std::vector<GalleryPageFactory>& GalleryPages() {
  static std::vector<GalleryPageFactory> s_pages;
  return s_pages;
}

void CGalleryPage::PrepareTemplate() {
  m_template = orntest::DialogTemplate(Title(), Width(), Height(),
                                       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
  BuildTemplate(m_template);
}

BOOL CGalleryPage::CreatePage(CWnd* pParent) {
  PrepareTemplate();
  return CreateIndirect(m_template.Get(), pParent);
}

INT_PTR CGalleryPage::RunModal() {
  PrepareTemplate();
  InitModalIndirect(m_template.Get());
  return DoModal();
}

namespace {

void Pump() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

// Everything the window shows, its frame and child controls included.
HBITMAP CaptureWindow(HWND hWnd) {
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  int w = rc.right - rc.left, h = rc.bottom - rc.top;
  HDC wdc = ::GetWindowDC(hWnd);
  HDC mem = ::CreateCompatibleDC(wdc);
  HBITMAP bmp = ::CreateCompatibleBitmap(wdc, w, h);
  {
    CScopedSelect sel(mem, bmp);
    ::BitBlt(mem, 0, 0, w, h, wdc, 0, 0, SRCCOPY);
  }
  ::DeleteDC(mem);
  ::ReleaseDC(hWnd, wdc);
  return bmp;
}

// Copies windows that lie over the page, but are not its children, into its capture.
void AddOverlays(HBITMAP shot, HWND hPage, const std::vector<HWND>& windows) {
  RECT rcPage;
  ::GetWindowRect(hPage, &rcPage);
  CDC mem;
  if (!mem.CreateCompatibleDC(nullptr)) return;
  CScopedSelect select(mem.GetSafeHdc(), shot);
  for (HWND h : windows) {
    if (!::IsWindowVisible(h)) continue;
    RECT rc;
    ::GetWindowRect(h, &rc);
    HDC wdc = ::GetWindowDC(h);
    ::BitBlt(mem.GetSafeHdc(), rc.left - rcPage.left, rc.top - rcPage.top, rc.right - rc.left, rc.bottom - rc.top, wdc,
             0, 0, SRCCOPY);
    ::ReleaseDC(h, wdc);
  }
}

class CGalleryApp : public CWinApp {
 public:
  CGalleryApp() : CWinApp(L"OrnGallery") {}
  BOOL InitInstance() override;
  int ExitInstance() override { return m_nExit; }

 private:
  int Render(const CString& folder);
  int m_nExit = 0;
};

CGalleryApp theApp;

BOOL CGalleryApp::InitInstance() {
  SetRegistryKey(L"OrnGallery");
  // The library is linked like the real host links it; touching one of its exports makes
  // sure it is loaded and registered before the first dialog.
  if (!::GetModuleHandleW(L"OrnUtl.dll")) {
    fwprintf(stderr, L"OrnUtl.dll is not loaded\n");
    m_nExit = 2;
    return FALSE;
  }
  int argc = 0;
  LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  CString renderTo;
  for (int i = 1; i + 1 < argc; ++i)
    if (wcscmp(argv[i], L"--render") == 0) renderTo = argv[i + 1];
  ::LocalFree(argv);
  if (!renderTo.IsEmpty()) {
    m_nExit = Render(renderTo);
    return FALSE;
  }
  for (GalleryPageFactory make : GalleryPages()) {
    std::unique_ptr<CGalleryPage> page(make());
    page->RunModal();
  }
  return FALSE;
}

int CGalleryApp::Render(const CString& folder) {
  CString dir = folder;
  if (dir.Right(1) != L"\\") dir += L"\\";
  ::CreateDirectoryW(dir, nullptr);
  int failures = 0;
  for (GalleryPageFactory make : GalleryPages()) {
    std::unique_ptr<CGalleryPage> page(make());
    if (!page->CreatePage(nullptr)) {
      fwprintf(stderr, L"page %ls: could not be created\n", page->Name());
      ++failures;
      continue;
    }
    page->SetWindowPos(nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    page->ShowWindow(SW_SHOW);
    page->UpdateWindow();
    Pump();
    page->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    HBITMAP shot = CaptureWindow(page->m_hWnd);
    std::vector<HWND> overlays;
    page->OverlayWindows(overlays);
    AddOverlays(shot, page->m_hWnd, overlays);
    CString path = dir + page->Name() + L".png";
    if (SaveBitmapAsPng(shot, path)) {
      // Print the path the way the caller knows it (a Unix path under Wine).
      typedef char* (CDECL * WineGetUnixFileName)(LPCWSTR);
      auto toUnix = (WineGetUnixFileName)::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
      if (char* u = toUnix ? toUnix(path) : nullptr) {
        printf("%s\n", u);
        ::HeapFree(::GetProcessHeap(), 0, u);
      } else {
        printf("%ls\n", (LPCWSTR)path);
      }
    } else {
      fwprintf(stderr, L"page %ls: could not write %ls\n", page->Name(), (LPCWSTR)path);
      ++failures;
    }
    ::DeleteObject(shot);
    page->DestroyWindow();
    AfxUnlockTempMaps();
  }
  fflush(stdout);
  return failures ? 1 : 0;
}

}  // namespace
