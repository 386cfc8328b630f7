// Helpers of the skinning tests: reading a skin's pixels, capturing what a window shows,
// and the scroll messages a parent received.
#pragma once
#include <gtest/gtest.h>
#include "TestSupport.h"
#include <OrnUtl.h>
#include <string>
#include <vector>

namespace skintest {

// The pixels of a bitmap, for comparing what a control painted with the skin it used.
class BitmapPixels {
 public:
  explicit BitmapPixels(HBITMAP hbm) {
    BITMAP bm{};
    ::GetObjectW(hbm, sizeof(bm), &bm);
    m_cx = bm.bmWidth;
    m_cy = bm.bmHeight;
    m_bits.resize((size_t)m_cx * (size_t)m_cy);
    BITMAPINFO bi = orntest::TopDown32(m_cx, m_cy);
    HDC dc = ::GetDC(nullptr);
    ::GetDIBits(dc, hbm, 0, (UINT)m_cy, m_bits.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, dc);
  }
  int width() const { return m_cx; }
  int height() const { return m_cy; }
  COLORREF At(int x, int y) const {
    DWORD v = m_bits[(size_t)y * (size_t)m_cx + (size_t)x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }

 private:
  int m_cx = 0, m_cy = 0;
  std::vector<DWORD> m_bits;
};

// What a shown window's client area holds now (its window DC, as the screen has it).
inline void CaptureClient(HWND hWnd, orntest::PixelCanvas& canvas) {
  HDC dc = ::GetDC(hWnd);
  ::BitBlt(canvas.dc(), 0, 0, canvas.width(), canvas.height(), dc, 0, 0, SRCCOPY);
  ::ReleaseDC(hWnd, dc);
}

// One scroll message a parent received: its request code, position and sender.
struct Scroll {
  UINT message;
  UINT code;
  UINT pos;
  HWND from;
  bool operator==(const Scroll& o) const {
    return message == o.message && code == o.code && pos == o.pos && from == o.from;
  }
};

inline std::ostream& operator<<(std::ostream& os, const Scroll& s) {
  return os << (s.message == WM_VSCROLL ? "V" : s.message == WM_HSCROLL ? "H" : "SYS") << "(" << s.code << ","
            << s.pos << ")";
}

// The scroll and system-command messages of a recording, in order.
inline std::vector<Scroll> Scrolls(const orntest::MessageRecorder& rec) {
  std::vector<Scroll> v;
  for (const auto& m : rec.Filter({WM_VSCROLL, WM_HSCROLL, WM_SYSCOMMAND}))
    v.push_back({m.message, (UINT)(m.message == WM_SYSCOMMAND ? m.wParam : LOWORD(m.wParam)),
                 (UINT)(m.message == WM_SYSCOMMAND ? 0 : HIWORD(m.wParam)),
                 (HWND)(m.message == WM_SYSCOMMAND ? (HWND)m.lParam : (HWND)m.lParam)});
  return v;
}

// The scroll state of a window's bar, or of a scroll bar control (SB_CTL).
inline SCROLLINFO ScrollState(HWND hWnd, int nBar) {
  SCROLLINFO si{sizeof(si), SIF_ALL};
  ::GetScrollInfo(hWnd, nBar, &si);
  return si;
}

// An empty host dialog, shown, for controls the test creates itself.
class CEmptyHost : public CDialog {
 public:
  BOOL Make(short cx = 300, short cy = 200) {
    m_template = orntest::DialogTemplate(L"Host", cx, cy);
    if (!CreateIndirect(m_template.Get())) return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
  }

 private:
  orntest::DialogTemplate m_template{L"Host", 1, 1};
};

}  // namespace skintest
