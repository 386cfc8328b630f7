// CVisualStyleHelper: run-time binding of the visual-style library with fallbacks.
#include "CVisualStyleHelper.h"
#include <vssym32.h>

namespace {
// Each public function hands Bind its slot in g_binding, the export's name and a fallback, then
// calls whatever the slot holds. Bind fills a slot only while it is null, from the module that
// Library() returns. Library() makes a single load attempt, using manifestModule when it is set
// and otherwise the module that contains this code. LoadInModuleContext makes and activates that
// module's manifest context for the duration of LoadLibraryW. ResetForTest replaces the single
// g_binding as a whole, so every slot and the load state start over.
typedef BOOL(WINAPI* PFN_IsAppThemed)();
typedef HTHEME(WINAPI* PFN_OpenThemeData)(HWND, LPCWSTR);
typedef HRESULT(WINAPI* PFN_CloseThemeData)(HTHEME);
typedef HRESULT(WINAPI* PFN_DrawThemeBackground)(HTHEME, HDC, int, int, const RECT*, const RECT*);
typedef HRESULT(WINAPI* PFN_GetThemePartSize)(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*);

// Each fallback has exactly its pointer type, so Bind can store it in the same slot. None of them
// reads its arguments, so a null theme handle is harmless here.
BOOL WINAPI FallbackIsAppThemed() { return FALSE; }
HTHEME WINAPI FallbackOpenThemeData(HWND, LPCWSTR) { return nullptr; }
HRESULT WINAPI FallbackCloseThemeData(HTHEME) { return E_FAIL; }
HRESULT WINAPI FallbackDrawThemeBackground(HTHEME, HDC, int, int, const RECT*, const RECT*) { return E_FAIL; }
HRESULT WINAPI FallbackGetThemePartSize(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*) { return E_FAIL; }

// Process-wide, made on first use and kept until unload.
struct ThemeBinding {
  LPCWSTR libraryName = L"UxTheme.dll";  // null: no theme library at all
  HMODULE manifestModule = nullptr;      // null: this module
  // This flag is kept apart from library because a null library is also a finished outcome of the
  // attempt.
  bool libraryTried = false;
  HMODULE library = nullptr;
  PFN_IsAppThemed isAppThemed = nullptr;
  PFN_OpenThemeData openThemeData = nullptr;
  PFN_CloseThemeData closeThemeData = nullptr;
  PFN_DrawThemeBackground drawThemeBackground = nullptr;
  PFN_GetThemePartSize getThemePartSize = nullptr;
};
ThemeBinding g_binding;

HMODULE ThisModule() {
  // The handle comes from this function's own address without adding a reference, so it needs no
  // FreeLibrary; it stays null when the lookup fails.
  HMODULE h = nullptr;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &h);
  return h;
}

// Loads the theme library so that it binds to the same common-controls version as the
// module that asks for it.
HMODULE LoadInModuleContext(LPCWSTR pszLibrary, HMODULE hModule) {
  LPCWSTR manifestId = MAKEINTRESOURCEW(2);  // the manifest a DLL carries for itself
  if (!hModule || !::FindResourceW(hModule, manifestId, RT_MANIFEST))
    return ::LoadLibraryW(pszLibrary);  // no context of its own: the current one applies

  // The zeroed buffer leaves lpSource empty when the file name cannot be read.
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(hModule, path, MAX_PATH);
  ACTCTXW ctx = {};
  ctx.cbSize = sizeof(ctx);
  ctx.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
  ctx.lpSource = path;
  ctx.hModule = hModule;
  ctx.lpResourceName = manifestId;
  HANDLE hActCtx = ::CreateActCtxW(&ctx);
  // A context that cannot be made loads nothing; there is no fallback to a plain load here.
  if (hActCtx == INVALID_HANDLE_VALUE) return nullptr;
  HMODULE hLib = nullptr;
  ULONG_PTR cookie = 0;
  // The load runs only while the context is active. The cookie deactivates exactly that
  // activation, and a failed activation leaves hLib null.
  if (::ActivateActCtx(hActCtx, &cookie)) {
    hLib = ::LoadLibraryW(pszLibrary);
    ::DeactivateActCtx(0, cookie);
  }
  ::ReleaseActCtx(hActCtx);
  return hLib;
}

HMODULE Library() {
  ThemeBinding& b = g_binding;
  if (!b.libraryTried) {
    b.libraryTried = true;
    // When libraryName is null nothing is loaded, so library stays null and every slot gets its
    // fallback.
    if (b.libraryName) b.library = LoadInModuleContext(b.libraryName, b.manifestModule ? b.manifestModule : ThisModule());
  }
  return b.library;
}

// The function's address in the library, or its fallback.
template <class PFN>
PFN Bind(PFN& entry, const char* name, PFN fallback) {
  // After the first call a slot holds either the export or the fallback, so a missing export is
  // never looked up again.
  if (!entry) {
    HMODULE h = Library();
    // The FARPROC is converted through void* to the slot's type. A missing library or a missing
    // export both give null here.
    PFN p = h ? reinterpret_cast<PFN>(reinterpret_cast<void*>(::GetProcAddress(h, name))) : nullptr;
    entry = p ? p : fallback;
  }
  return entry;
}
}  // namespace

BOOL CVisualStyleHelper::IsAppThemed() {
  return Bind(g_binding.isAppThemed, "IsAppThemed", &FallbackIsAppThemed)();
}

HTHEME CVisualStyleHelper::OpenThemeData(HWND hWnd, LPCWSTR pszClassList) {
  return Bind(g_binding.openThemeData, "OpenThemeData", &FallbackOpenThemeData)(hWnd, pszClassList);
}

HRESULT CVisualStyleHelper::CloseThemeData(HTHEME hTheme) {
  return Bind(g_binding.closeThemeData, "CloseThemeData", &FallbackCloseThemeData)(hTheme);
}

HRESULT CVisualStyleHelper::DrawThemeBackground(HTHEME hTheme, HDC hDC, int iStateId, const RECT* pRect) {
  return Bind(g_binding.drawThemeBackground, "DrawThemeBackground", &FallbackDrawThemeBackground)(
      hTheme, hDC, BP_CHECKBOX, iStateId, pRect, nullptr);
}

HRESULT CVisualStyleHelper::GetThemePartSize(HTHEME hTheme, HDC hDC, int iStateId, SIZE* psz) {
  return Bind(g_binding.getThemePartSize, "GetThemePartSize", &FallbackGetThemePartSize)(
      hTheme, hDC, BP_CHECKBOX, iStateId, nullptr, TS_TRUE, psz);
}

// The first call triggers the one load attempt if nothing else has.
HMODULE CVisualStyleHelper::GetThemeLibrary() { return Library(); }

void CVisualStyleHelper::ResetForTest(LPCWSTR pszLibrary, HMODULE hManifestModule) {
  // The previous module handle is overwritten without a FreeLibrary call.
  g_binding = ThemeBinding();
  g_binding.libraryName = pszLibrary;
  g_binding.manifestModule = hManifestModule;
}
