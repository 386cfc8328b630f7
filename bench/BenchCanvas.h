// The benchmarks' paint target: a memory DC over a 32-bit top-down DIB section, the kind of
// DC the paints go to, with its bitmap selected for the canvas's lifetime.
#pragma once
#include <windows.h>

class BenchCanvas {
 public:
  BenchCanvas(int cx, int cy) : m_dc(::CreateCompatibleDC(nullptr)) {
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), cx, -cy, 1, 32, BI_RGB};
    void* bits = nullptr;
    m_bmp = ::CreateDIBSection(m_dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_old = ::SelectObject(m_dc, m_bmp);
  }
  ~BenchCanvas() {
    ::SelectObject(m_dc, m_old);
    ::DeleteObject(m_bmp);
    ::DeleteDC(m_dc);
  }
  BenchCanvas(const BenchCanvas&) = delete;
  BenchCanvas& operator=(const BenchCanvas&) = delete;

  HDC dc() const { return m_dc; }
  // A control's client area printed into the canvas, background included.
  void PrintWindow(HWND h) { ::SendMessageW(h, WM_PRINTCLIENT, (WPARAM)m_dc, PRF_CLIENT | PRF_ERASEBKGND); }

 private:
  HDC m_dc;
  HBITMAP m_bmp;
  HGDIOBJ m_old;
};
