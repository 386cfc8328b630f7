// Points a loaded module's imports of one system function at a stub for a scope, so that a
// test can make the library meet what the system rarely does (an object that cannot be
// made, a folder another volume is mounted on). Every patched slot is put back on exit.
#pragma once
#include <windows.h>
#include <cstring>
#include <vector>

namespace orntest {

class ImportPatch {
 public:
  ImportPatch() = default;
  ~ImportPatch() {
    for (const Slot& s : m_slots) Write(s.slot, s.original);
  }
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

  // Points hModule's import of dll!name at stub; *real receives the function it imported.
  void Patch(HMODULE hModule, const char* dll, const char* name, void* stub, void** real) {
    if (!hModule) return;
    BYTE* base = (BYTE*)hModule;
    auto* dos = (IMAGE_DOS_HEADER*)base;
    auto* nt = (IMAGE_NT_HEADERS*)(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return;
    for (auto* desc = (IMAGE_IMPORT_DESCRIPTOR*)(base + dir.VirtualAddress); desc->Name; ++desc) {
      if (_stricmp((const char*)(base + desc->Name), dll) != 0) continue;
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
  // Whether any import was found to redirect.
  bool Installed() const { return !m_slots.empty(); }

 private:
  struct Slot {
    void** slot;
    void* original;
  };
  static void Write(void** slot, void* value) {
    DWORD old = 0;
    ::VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &old);
    *slot = value;
    ::VirtualProtect(slot, sizeof(void*), old, &old);
  }

  std::vector<Slot> m_slots;
};

}  // namespace orntest
