// Makes the library's pens, brushes and fonts fail to be created on demand: the imports of
// the creating functions in the library's and the framework's modules are pointed at stubs
// that fail the n-th creation and pass the others on. A test arms it around the code under
// test and proves what happens when one object cannot be made.
#pragma once
#include <windows.h>
#include "ImportPatch.h"

namespace orntest {

class GdiCreationFault {
 public:
  GdiCreationFault() {
    for (const wchar_t* module : {L"OrnUtl.dll", L"AppFramework.dll"}) {
      HMODULE h = ::GetModuleHandleW(module);
      if (!h) continue;
      m_patch.Patch(h, "gdi32.dll", "CreatePen", (void*)&FailPen, (void**)&s_realPen);
      m_patch.Patch(h, "gdi32.dll", "CreateSolidBrush", (void*)&FailBrush, (void**)&s_realBrush);
      m_patch.Patch(h, "gdi32.dll", "CreateFontIndirectW", (void*)&FailFont, (void**)&s_realFont);
    }
  }
  GdiCreationFault(const GdiCreationFault&) = delete;
  GdiCreationFault& operator=(const GdiCreationFault&) = delete;

  // Whether any import was found to redirect.
  bool Installed() const { return m_patch.Installed(); }
  // From now on the n-th creation (1 = the next) fails; 0 lets every one through.
  void FailNth(int n) {
    s_calls = 0;
    s_failAt = n;
  }
  // How many creations were asked for since FailNth.
  static int Calls() { return s_calls; }

 private:
  static bool Fails() { return ++s_calls == s_failAt; }
  static HPEN WINAPI FailPen(int style, int width, COLORREF color) {
    if (Fails()) return nullptr;
    return s_realPen(style, width, color);
  }
  static HBRUSH WINAPI FailBrush(COLORREF color) {
    if (Fails()) return nullptr;
    return s_realBrush(color);
  }
  static HFONT WINAPI FailFont(const LOGFONTW* lf) {
    if (Fails()) return nullptr;
    return s_realFont(lf);
  }

  ImportPatch m_patch;
  static inline int s_calls = 0;
  static inline int s_failAt = 0;
  static inline HPEN(WINAPI* s_realPen)(int, int, COLORREF) = nullptr;
  static inline HBRUSH(WINAPI* s_realBrush)(COLORREF) = nullptr;
  static inline HFONT(WINAPI* s_realFont)(const LOGFONTW*) = nullptr;
};

}  // namespace orntest
