// Makes the library's pens, brushes and fonts fail to be created on demand: the imports of
// the creating functions in the library's and the framework's modules are pointed at stubs
// that fail the n-th creation and pass the others on. A test arms it around the code under
// test and proves what happens when one object cannot be made.
#pragma once
#include <windows.h>
#include <cstring>
#include <vector>

namespace orntest {

class GdiCreationFault {
 public:
  GdiCreationFault() {
    for (const wchar_t* module : {L"OrnUtl.dll", L"AppFramework.dll"}) {
      HMODULE h = ::GetModuleHandleW(module);
      if (!h) continue;
      Patch(h, "CreatePen", (void*)&FailPen, (void**)&s_realPen);
      Patch(h, "CreateSolidBrush", (void*)&FailBrush, (void**)&s_realBrush);
      Patch(h, "CreateFontIndirectW", (void*)&FailFont, (void**)&s_realFont);
    }
  }
  ~GdiCreationFault() {
    for (const Slot& s : m_slots) Write(s.slot, s.original);
  }
  GdiCreationFault(const GdiCreationFault&) = delete;
  GdiCreationFault& operator=(const GdiCreationFault&) = delete;

  // Whether any import was found to redirect.
  bool Installed() const { return !m_slots.empty(); }
  // From now on the n-th creation (1 = the next) fails; 0 lets every one through.
  void FailNth(int n) {
    s_calls = 0;
    s_failAt = n;
  }
  // How many creations were asked for since FailNth.
  static int Calls() { return s_calls; }

 private:
  struct Slot {
    void** slot;
    void* original;
  };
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
  static void Write(void** slot, void* value) {
    DWORD old = 0;
    ::VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &old);
    *slot = value;
    ::VirtualProtect(slot, sizeof(void*), old, &old);
  }
  // Points the module's import of gdi32!name at stub.
  void Patch(HMODULE hModule, const char* name, void* stub, void** real) {
    BYTE* base = (BYTE*)hModule;
    auto* dos = (IMAGE_DOS_HEADER*)base;
    auto* nt = (IMAGE_NT_HEADERS*)(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return;
    for (auto* desc = (IMAGE_IMPORT_DESCRIPTOR*)(base + dir.VirtualAddress); desc->Name; ++desc) {
      if (_stricmp((const char*)(base + desc->Name), "gdi32.dll") != 0) continue;
      auto* names = (IMAGE_THUNK_DATA*)(base + (desc->OriginalFirstThunk ? desc->OriginalFirstThunk : desc->FirstThunk));
      auto* slots = (IMAGE_THUNK_DATA*)(base + desc->FirstThunk);
      for (; names->u1.AddressOfData; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
        auto* byName = (IMAGE_IMPORT_BY_NAME*)(base + names->u1.AddressOfData);
        if (std::strcmp((const char*)byName->Name, name) != 0) continue;
        void** slot = (void**)&slots->u1.Function;
        if (!*real) *real = *slot;
        m_slots.push_back(Slot{slot, *slot});
        Write(slot, stub);
      }
    }
  }

  std::vector<Slot> m_slots;
  static inline int s_calls = 0;
  static inline int s_failAt = 0;
  static inline HPEN(WINAPI* s_realPen)(int, int, COLORREF) = nullptr;
  static inline HBRUSH(WINAPI* s_realBrush)(COLORREF) = nullptr;
  static inline HFONT(WINAPI* s_realFont)(const LOGFONTW*) = nullptr;
};

}  // namespace orntest
