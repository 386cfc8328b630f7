// Cost of one multi-mode button drawing against the platform's plain button drawing.
//
// Each case paints a 100 x 30 button 10 000 times into a 32-bit memory DC:
//   platform     DrawFrameControl (push) + DrawText of the caption (the plain button)
//   mmb-plain    DrawItem of a push button with a caption only
//   mmb-full     DrawItem of a gradient push button with a bitmap (21 x 19) and a caption
//   mmb-banded   the same with the 255-band gradient instead of GradientFill
// and prints the time per paint. Run: bench_button.exe [paints]
#include <OrnUtl.h>
#include <resource.h>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Opens the bound gradient function so that the banded fallback can be timed too.
class CBenchButton : public CMultiModeButton {
 public:
  static LPFNDLLFUNC1& GradientFunc() { return m_dllGradientFillFunc; }
};

double Seconds(LARGE_INTEGER a, LARGE_INTEGER b, LARGE_INTEGER f) {
  return double(b.QuadPart - a.QuadPart) / double(f.QuadPart);
}

double Time(int n, const std::function<void()>& paint) {
  paint();  // warm-up: first loads, font caches
  LARGE_INTEGER f, a, b;
  ::QueryPerformanceFrequency(&f);
  ::QueryPerformanceCounter(&a);
  for (int i = 0; i < n; ++i) paint();
  ::GdiFlush();
  ::QueryPerformanceCounter(&b);
  return Seconds(a, b, f);
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int cx = 100, cy = 30;

  HWND hParent = ::CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                                   nullptr);
  CBenchButton btn;
  if (!btn.Create(L"Export", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, cx, cy), CWnd::FromHandle(hParent), 100)) {
    std::printf("cannot create the button\n");
    return 1;
  }
  HFONT font = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
  btn.SendMessage(WM_SETFONT, (WPARAM)font, FALSE);

  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = cx;
  bi.bmiHeader.biHeight = -cy;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC mem = ::CreateCompatibleDC(nullptr);
  HBITMAP dib = ::CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBmp = ::SelectObject(mem, dib);
  HGDIOBJ oldFont = ::SelectObject(mem, font);

  DRAWITEMSTRUCT dis{ODT_BUTTON, 100, 0, ODA_DRAWENTIRE, 0, btn.m_hWnd, mem, {0, 0, cx, cy}, 0};

  const double tPlatform = Time(n, [&] {
    RECT r = {0, 0, cx, cy};
    ::DrawFrameControl(mem, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
    ::SetBkMode(mem, TRANSPARENT);
    ::DrawTextW(mem, L"Export", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  });
  const double tPlain = Time(n, [&] { btn.DrawItem(&dis); });
  btn.setGradient(true);
  btn.setBitmapId(IDB_CLOSE_NORMAL, RGB(255, 0, 255));
  const double tFull = Time(n, [&] { btn.DrawItem(&dis); });
  LPFNDLLFUNC1 bound = CBenchButton::GradientFunc();
  CBenchButton::GradientFunc() = nullptr;
  const double tBanded = Time(n, [&] { btn.DrawItem(&dis); });
  CBenchButton::GradientFunc() = bound;

  std::printf("paints per case: %d (%d x %d pixels, 32-bit memory DC)\n", n, cx, cy);
  auto row = [&](const char* name, double t) {
    std::printf("%-11s %8.3f s  %8.2f us/paint  %6.2fx platform\n", name, t, t * 1e6 / n, t / tPlatform);
  };
  row("platform", tPlatform);
  row("mmb-plain", tPlain);
  row("mmb-full", tFull);
  row("mmb-banded", tBanded);

  ::SelectObject(mem, oldFont);
  ::SelectObject(mem, oldBmp);
  ::DeleteObject(dib);
  ::DeleteDC(mem);
  btn.DestroyWindow();
  ::DestroyWindow(hParent);
  return 0;
}
