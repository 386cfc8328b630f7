// Cost of one multi-mode button drawing against the platform's plain button drawing.
//
// Each case paints a 100 x 30 button 10 000 times into a 32-bit memory DC:
//   platform     DrawFrameControl (push) + DrawText of the caption (the plain button)
//   mmb-plain    DrawItem of a push button with a caption only
//   mmb-full     DrawItem of a gradient push button with a bitmap (21 x 19) and a caption
//   mmb-full, loaded anew   the same with the bitmap loaded and its images built on every
//                paint (the button's uncached path: how every paint was drawn before)
//   mmb-banded   mmb-full with the banded gradient instead of GradientFill
// and prints the total, the mean time per paint and the fastest of ten batches (the
// figure least disturbed by other load). Run: bench_button.exe [paints]
#include <OrnUtl.h>
#include <resource.h>
#include "module/CScopedSelect.h"
#include "module/OrnPalette.h"
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Opens the bound gradient function so that the banded fallback can be timed too, and the
// kept bitmap so that drawing with it can be timed against loading it for every paint.
class CBenchButton : public CMultiModeButton {
 public:
  static LPFNDLLFUNC1& GradientFunc() { return m_dllGradientFillFunc; }
  void KeepBitmap(bool bKeep) { m_bBitmapCache = bKeep; }
};

double Seconds(LARGE_INTEGER a, LARGE_INTEGER b, LARGE_INTEGER f) {
  return double(b.QuadPart - a.QuadPart) / double(f.QuadPart);
}

// Total seconds for n paints, run as ten batches; *best receives the fastest batch's time
// per paint, the figure least disturbed by other work on a shared machine.
double Time(int n, const std::function<void()>& paint, double* best) {
  paint();  // warm-up: first loads, font caches
  LARGE_INTEGER f;
  ::QueryPerformanceFrequency(&f);
  const int batches = 10, per = n / batches > 0 ? n / batches : 1;
  double total = 0;
  *best = 1e30;
  for (int b = 0; b < batches; ++b) {
    LARGE_INTEGER t0, t1;
    ::QueryPerformanceCounter(&t0);
    for (int i = 0; i < per; ++i) paint();
    ::GdiFlush();
    ::QueryPerformanceCounter(&t1);
    const double t = Seconds(t0, t1, f);
    total += t;
    if (t / per < *best) *best = t / per;
  }
  return total;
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
  {
    CScopedSelect selBitmap(mem, dib);
    CScopedSelect selFont(mem, font);
    DRAWITEMSTRUCT dis{ODT_BUTTON, 100, 0, ODA_DRAWENTIRE, 0, btn.m_hWnd, mem, {0, 0, cx, cy}, 0};

    double bPlatform, bPlain, bFull, bFullUncached, bBanded;
    const double tPlatform = Time(n, [&] {
      RECT r = {0, 0, cx, cy};
      ::DrawFrameControl(mem, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
      ::SetBkMode(mem, TRANSPARENT);
      ::DrawTextW(mem, L"Export", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }, &bPlatform);
    const double tPlain = Time(n, [&] { btn.DrawItem(&dis); }, &bPlain);
    btn.setGradient(true);
    btn.setBitmapId(IDB_CLOSE_NORMAL, ornpal::button::kTransparent);
    const double tFull = Time(n, [&] { btn.DrawItem(&dis); }, &bFull);
    btn.KeepBitmap(false);
    const double tFullUncached = Time(n, [&] { btn.DrawItem(&dis); }, &bFullUncached);
    btn.KeepBitmap(true);
    LPFNDLLFUNC1 bound = CBenchButton::GradientFunc();
    CBenchButton::GradientFunc() = nullptr;
    const double tBanded = Time(n, [&] { btn.DrawItem(&dis); }, &bBanded);
    CBenchButton::GradientFunc() = bound;

    std::printf("paints per case: %d (%d x %d pixels, 32-bit memory DC)\n", n, cx, cy);
    std::printf("%-22s %9s %12s %14s %10s\n", "case", "total s", "mean us", "best-batch us", "x platform");
    auto row = [&](const char* name, double t, double b) {
      std::printf("%-22s %9.3f %12.2f %14.2f %10.2f\n", name, t, t * 1e6 / n, b * 1e6, b / bPlatform);
    };
    row("platform", tPlatform, bPlatform);
    row("mmb-plain", tPlain, bPlain);
    row("mmb-full", tFull, bFull);
    row("mmb-full, loaded anew", tFullUncached, bFullUncached);
    row("mmb-banded", tBanded, bBanded);
  }
  ::DeleteObject(dib);
  ::DeleteDC(mem);
  btn.DestroyWindow();
  ::DestroyWindow(hParent);
  return 0;
}
