// Temporary wrapper objects made by the FromHandle functions (windows, DCs, GDI objects,
// menus, image lists) live in per-kind maps. Each kind registers one cleaner here; the
// framework calls every cleaner from AfxUnlockTempMaps (at idle time), which deletes the
// wrappers without touching the handles they wrap.
//
// A wrapper belongs to the modal-loop depth at which it was made: the idle clean-up of a
// modal loop frees the wrappers made inside that loop and leaves those its caller may
// still hold for the idle time outside it.
#pragma once
#include "FwDefs.h"
#include <unordered_map>

typedef void (*AFX_TEMPMAP_CLEAN)(int nFromLevel);
typedef int (*AFX_TEMPMAP_COUNT)();
FW_API void AFXAPI AfxRegisterTempMap(AFX_TEMPMAP_CLEAN pfnClean, AFX_TEMPMAP_COUNT pfnCount);
// The modal-loop depth of this thread (0 outside any modal loop).
FW_API int AFXAPI AfxGetTempMapLevel();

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
    if (it != Map().end()) return it->second.p;
    T* p = make(h);
    Map()[h] = Entry{p, AfxGetTempMapLevel()};
    return p;
  }
  void Remove(HANDLE h) { Map().erase(h); }
  struct Entry {
    T* p;
    int level;  // modal-loop depth at which it was made
  };
  static std::unordered_map<HANDLE, Entry>& Map() {
    static std::unordered_map<HANDLE, Entry> s_map;
    return s_map;
  }
  // Deletes the wrappers made at depth nFromLevel or deeper.
  static void Clean(int nFromLevel) {
    auto& m = Map();
    for (auto it = m.begin(); it != m.end();) {
      if (it->second.level < nFromLevel) {
        ++it;
        continue;
      }
      T* p = it->second.p;
      it = m.erase(it);
      p->DetachTemp();  // forget the handle: a temporary never owns it
      delete p;
    }
  }

 private:
  static int Count() { return (int)Map().size(); }
  static void EnsureRegistered() {
    static bool s_registered = (AfxRegisterTempMap(&Clean, &Count), true);
    (void)s_registered;
  }
};
