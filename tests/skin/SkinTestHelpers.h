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

// Puts a replacement in the place of one imported function in OrnUtl.dll's import table for
// the patch's lifetime, so a test sees the calls the library's own code makes (framework
// calls from AppFramework.dll are not seen). Inactive when the import is not found.
class LibraryImportPatch {
 public:
  LibraryImportPatch(const wchar_t* pszDll, const char* pszFunction, void* pReplacement) {
    m_pReal = (void*)::GetProcAddress(::GetModuleHandleW(pszDll), pszFunction);
    auto* base = (BYTE*)::GetModuleHandleW(L"OrnUtl.dll");
    if (!m_pReal || !base) return;
    auto* nt = (IMAGE_NT_HEADERS*)(base + ((IMAGE_DOS_HEADER*)base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* imp = (IMAGE_IMPORT_DESCRIPTOR*)(base + dir.VirtualAddress); imp->Name; ++imp)
      for (auto* thunk = (IMAGE_THUNK_DATA*)(base + imp->FirstThunk); thunk->u1.Function; ++thunk)
        if ((void*)thunk->u1.Function == m_pReal) m_pSlot = (void**)&thunk->u1.Function;
    if (m_pSlot) Write(pReplacement);
  }
  ~LibraryImportPatch() {
    if (m_pSlot) Write(m_pReal);
  }
  LibraryImportPatch(const LibraryImportPatch&) = delete;
  LibraryImportPatch& operator=(const LibraryImportPatch&) = delete;
  bool Active() const { return m_pSlot != nullptr; }
  void* Real() const { return m_pReal; }

 private:
  void Write(void* p) {
    DWORD old = 0;
    ::VirtualProtect(m_pSlot, sizeof(void*), PAGE_READWRITE, &old);
    *m_pSlot = p;
    ::VirtualProtect(m_pSlot, sizeof(void*), old, &old);
  }
  void* m_pReal = nullptr;
  void** m_pSlot = nullptr;
};

// The timers the library's code starts while the spy lives: window, id and period. The
// periods are checked this way, never by waiting.
class SetTimerSpy {
 public:
  struct Call {
    HWND hWnd;
    UINT_PTR nId;
    UINT nPeriod;
    bool operator==(const Call& o) const { return hWnd == o.hWnd && nId == o.nId && nPeriod == o.nPeriod; }
  };
  SetTimerSpy() : m_patch(L"user32.dll", "SetTimer", (void*)&Spy) {
    s_calls.clear();
    s_pReal = (UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC))m_patch.Real();
  }
  bool Active() const { return m_patch.Active(); }
  const std::vector<Call>& Calls() const { return s_calls; }
  void Clear() { s_calls.clear(); }

 private:
  static UINT_PTR WINAPI Spy(HWND hWnd, UINT_PTR nId, UINT nPeriod, TIMERPROC pfn) {
    s_calls.push_back({hWnd, nId, nPeriod});
    return s_pReal(hWnd, nId, nPeriod, pfn);
  }
  LibraryImportPatch m_patch;
  static inline UINT_PTR(WINAPI* s_pReal)(HWND, UINT_PTR, UINT, TIMERPROC) = nullptr;
  static inline std::vector<Call> s_calls;
};

inline std::ostream& operator<<(std::ostream& os, const SetTimerSpy::Call& c) {
  return os << "timer " << c.nId << " every " << c.nPeriod << " ms on " << (void*)c.hWnd;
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
