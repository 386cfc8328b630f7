// Entry of OrnUtl.dll: registers the library with the framework as an extension module, so
// that resource look-ups by number (AfxFindResourceHandle) also search the library's
// dialog templates and bitmaps, and its run-time classes join the framework's class list.
//
// Process-wide objects of the library are defined by the classes that own them, next to
// their code, and are built and destroyed with the module's other static objects:
// - the list of open message-box windows (host integration utilities);
// - CMultiModeButton's group map, reference count, gradient library handle, gradient
//   function and four gradient colours;
// - CColorTabCtrl's custom-look word;
// - the text progress control's marquee direction;
// - the visual-style library handle and its bound functions;
// - the check list box's shared state;
// - the sub-path result string of CDirTreeCtrl::GetSubPath (a function-local static).
// Nothing here depends on them: the entry only registers the module.
#include "OrnUtl.h"

#include <new>

// The module's record with the framework: zero at load, filled at process attach and
// emptied at process detach.
static AFX_EXTENSION_MODULE s_extensionModule = {};

// This module's own base address, as the linker names it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

// The framework's raw entry for extension modules must run before this module's static
// objects are built: it sets the class list aside, so that the classes registered by
// those constructors can be claimed by AfxInitExtensionModule in DllMain. Priority 101 is
// the first one open to programs, ahead of every static constructor of default priority;
// the runtime calls DllMain only after all of them.
__attribute__((constructor(101))) static void OrnUtlRawEntry() {
  AfxExtRawDllMain(reinterpret_cast<HINSTANCE>(&__ImageBase), DLL_PROCESS_ATTACH);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID /*lpReserved*/) {
  switch (dwReason) {
    case DLL_PROCESS_ATTACH:
      if (!AfxInitExtensionModule(s_extensionModule, hInstance)) return FALSE;
      // The link adds itself to the framework's chain of modules, which owns it from now
      // on. Without memory the module stays loaded, only without its resources in the
      // search: an exception must not leave the loader's callback.
      new (std::nothrow) CDynLinkLibrary(s_extensionModule, FALSE);
      return TRUE;
    case DLL_PROCESS_DETACH:
      // Deletes this module's links only; other extension modules stay registered.
      AfxTermExtensionModule(s_extensionModule, FALSE);
      return TRUE;
    default:
      return TRUE;
  }
}
