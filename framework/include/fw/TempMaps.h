// Temporary wrapper objects made by the FromHandle functions (windows, DCs, GDI objects,
// menus, image lists) live in per-kind maps. Each kind registers one cleaner here; the
// framework calls every cleaner from AfxUnlockTempMaps (at idle time), which deletes the
// wrappers without touching the handles they wrap.
#pragma once
#include "FwDefs.h"
#include <unordered_map>

typedef void (*AFX_TEMPMAP_CLEAN)();
typedef int (*AFX_TEMPMAP_COUNT)();
FW_API void AFXAPI AfxRegisterTempMap(AFX_TEMPMAP_CLEAN pfnClean, AFX_TEMPMAP_COUNT pfnCount);

// A map from handle to temporary wrapper for one wrapper type T (which must have a
// public default constructor and a public handle member set by the caller's factory).
template <class T>
class CTempHandleMap {
 public:
  // The wrapper for h, made by make(h) on first request. The map deletes it at cleanup.
  template <class Make>
  T* Get(HANDLE h, Make make) {
    EnsureRegistered();
    auto it = Map().find(h);
    if (it != Map().end()) return it->second;
    T* p = make(h);
    Map()[h] = p;
    return p;
  }
  void Remove(HANDLE h) { Map().erase(h); }
  static std::unordered_map<HANDLE, T*>& Map() {
    static std::unordered_map<HANDLE, T*> s_map;
    return s_map;
  }

 private:
  static void Clean() {
    auto& m = Map();
    std::unordered_map<HANDLE, T*> old;
    old.swap(m);
    for (auto& kv : old) {
      kv.second->DetachTemp();  // forget the handle: a temporary never owns it
      delete kv.second;
    }
  }
  static int Count() { return (int)Map().size(); }
  static void EnsureRegistered() {
    static bool s_registered = (AfxRegisterTempMap(&Clean, &Count), true);
    (void)s_registered;
  }
};
