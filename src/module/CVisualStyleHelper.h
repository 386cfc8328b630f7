// CVisualStyleHelper: the few visual-style functions the library uses, bound at run time
// from "UxTheme.dll" so the library also runs where the theme library or one of its
// functions is missing. Each function falls back to a harmless result then: no theme,
// not themed, E_FAIL.
//
// The library is loaded once per process, at the first call of any function, inside the
// library module's own activation context (made from its manifest, resource 2). A module
// without a manifest of its own loads it in the context that is current; a manifest whose
// context cannot be made or activated means nothing is loaded. A failed load is not
// retried. Each function is bound at its own first call. UI thread only: the first-use
// flags are not guarded.
//
// The drawing functions are specialised to the check-box part of the "Button" class
// (BP_CHECKBOX), the only part the library draws with the theme.
//
// Internal to the library: not exported.
#pragma once
#include <windows.h>
#include <uxtheme.h>

class CVisualStyleHelper {
 public:
  static BOOL IsAppThemed();
  static HTHEME OpenThemeData(HWND hWnd, LPCWSTR pszClassList);
  static HRESULT CloseThemeData(HTHEME hTheme);
  // Draws the check box in state iStateId (CBS_*) into pRect, without a clip rectangle.
  static HRESULT DrawThemeBackground(HTHEME hTheme, HDC hDC, int iStateId, const RECT* pRect);
  // The true size (TS_TRUE) of the check box in state iStateId.
  static HRESULT GetThemePartSize(HTHEME hTheme, HDC hDC, int iStateId, SIZE* psz);

  // The loaded theme library, or null (loads it if this is the first use).
  static HMODULE GetThemeLibrary();

  // For tests only: forgets the library handle and every binding, so that the next call
  // loads pszLibrary (null: behave as if no theme library exists) in the activation
  // context of hManifestModule (null: this module). The library once loaded stays loaded.
  static void ResetForTest(LPCWSTR pszLibrary, HMODULE hManifestModule = nullptr);
};
