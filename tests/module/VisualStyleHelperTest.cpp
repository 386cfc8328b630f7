// Visual-style services: the fallbacks when the theme library or its functions are
// missing, loading inside the library module's activation context, and the bound
// functions when the theme library is there.
#include <gtest/gtest.h>
#include <afxwin.h>
#include "ResourceModule.h"
#include "TestSupport.h"
// CVisualStyleHelper is internal to the library and not exported: the test links the
// library's internal objects. Its "own module" is then this test program, which carries
// no manifest of its own (resource 2); the library's module is passed in where its
// manifest matters.
#include "CVisualStyleHelper.h"
#include <vssym32.h>

using namespace orntest;

namespace {
// The platform's own functions, asked directly for comparison.
typedef HRESULT(WINAPI* PFN_DrawThemeBackground)(HTHEME, HDC, int, int, const RECT*, const RECT*);
typedef HRESULT(WINAPI* PFN_GetThemePartSize)(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*);
const COLORREF kMagenta = RGB(255, 0, 255);

class VisualStyles : public ::testing::Test {
 protected:
  void TearDown() override { CVisualStyleHelper::ResetForTest(L"UxTheme.dll"); }

  // Every function answers with its fallback, and drawing leaves the pixels alone.
  static void ExpectFallbacks() {
    EXPECT_FALSE(CVisualStyleHelper::IsAppThemed());
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, L"BUTTON", L"c", WS_POPUP | BS_CHECKBOX, 0, 0, 40, 20, nullptr, nullptr));
    EXPECT_EQ(nullptr, CVisualStyleHelper::OpenThemeData(w.m_hWnd, L"Button"));
    w.DestroyWindow();
    PixelCanvas canvas(20, 20, kMagenta);
    RECT rc = {0, 0, 20, 20};
    HTHEME fake = reinterpret_cast<HTHEME>(1);
    EXPECT_EQ(E_FAIL, CVisualStyleHelper::DrawThemeBackground(fake, canvas.dc(), CBS_UNCHECKEDNORMAL, &rc));
    EXPECT_EQ(20 * 20, canvas.Count(kMagenta, rc));
    SIZE sz = {-1, -1};
    EXPECT_EQ(E_FAIL, CVisualStyleHelper::GetThemePartSize(fake, canvas.dc(), CBS_UNCHECKEDNORMAL, &sz));
    EXPECT_EQ(-1, sz.cx);
    EXPECT_EQ(E_FAIL, CVisualStyleHelper::CloseThemeData(fake));
  }
};
}  // namespace

TEST_F(VisualStyles, AbsentLibraryGivesTheFallbacks) {
  CVisualStyleHelper::ResetForTest(L"NoSuchThemeLibrary.dll");
  ExpectFallbacks();
  EXPECT_EQ(nullptr, CVisualStyleHelper::GetThemeLibrary());
}

TEST_F(VisualStyles, NoLibraryAtAllGivesTheFallbacks) {
  CVisualStyleHelper::ResetForTest(nullptr);
  ExpectFallbacks();
  EXPECT_EQ(nullptr, CVisualStyleHelper::GetThemeLibrary());
}

TEST_F(VisualStyles, LibraryWithoutTheFunctionsGivesTheFallbacks) {
  CVisualStyleHelper::ResetForTest(L"kernel32.dll");
  EXPECT_NE(nullptr, CVisualStyleHelper::GetThemeLibrary());
  ExpectFallbacks();
}

TEST_F(VisualStyles, ManifestWhoseContextCannotBeMadeLoadsNothing) {
  const char bad[] = "<assembly this is not a manifest";
  ResourceModule module({{RT_MANIFEST, 2, std::vector<BYTE>(bad, bad + sizeof(bad) - 1)}}, false);
  ASSERT_NE(nullptr, module.module());
  CVisualStyleHelper::ResetForTest(L"UxTheme.dll", module.module());
  EXPECT_EQ(nullptr, CVisualStyleHelper::GetThemeLibrary());
  ExpectFallbacks();
}

TEST_F(VisualStyles, LoadsInTheLibraryModulesContext) {
  HMODULE lib = ::GetModuleHandleW(L"OrnUtl.dll");
  ASSERT_NE(nullptr, lib);
  ASSERT_NE(nullptr, ::FindResourceW(lib, MAKEINTRESOURCEW(2), RT_MANIFEST));
  CVisualStyleHelper::ResetForTest(L"UxTheme.dll", lib);
  EXPECT_NE(nullptr, CVisualStyleHelper::GetThemeLibrary());
}

// With the theme library present the bound functions answer, not the fallbacks. Wine 8's
// prefix has its default theme active: state 1 gives the unchecked box's true size
// (13 x 13). Without an active theme, OpenThemeData gives no theme and GetThemePartSize
// reports the invalid handle (E_HANDLE), which still is the bound function's answer.
TEST_F(VisualStyles, PresentLibraryAnswersThroughTheBoundFunctions) {
  CVisualStyleHelper::ResetForTest(L"UxTheme.dll");
  ASSERT_NE(nullptr, CVisualStyleHelper::GetThemeLibrary());
  CWnd w;
  ASSERT_TRUE(w.CreateEx(0, L"BUTTON", L"c", WS_POPUP | BS_CHECKBOX, 0, 0, 40, 20, nullptr, nullptr));
  PixelCanvas canvas(20, 20, kMagenta);
  HTHEME theme = CVisualStyleHelper::OpenThemeData(w.m_hWnd, L"Button");
  SIZE sz = {-1, -1};
  HRESULT hr = CVisualStyleHelper::GetThemePartSize(theme, canvas.dc(), CBS_UNCHECKEDNORMAL, &sz);
  if (CVisualStyleHelper::IsAppThemed() && theme) {
    // The same answers as the platform's functions asked for the check-box part directly
    // (Wine's default theme: a 13 x 13 box).
    HMODULE ux = CVisualStyleHelper::GetThemeLibrary();
    auto partSize = reinterpret_cast<PFN_GetThemePartSize>(reinterpret_cast<void*>(::GetProcAddress(ux, "GetThemePartSize")));
    auto drawBackground =
        reinterpret_cast<PFN_DrawThemeBackground>(reinterpret_cast<void*>(::GetProcAddress(ux, "DrawThemeBackground")));
    SIZE direct = {-2, -2};
    ASSERT_EQ(S_OK, partSize(theme, canvas.dc(), BP_CHECKBOX, CBS_UNCHECKEDNORMAL, nullptr, TS_TRUE, &direct));
    EXPECT_EQ(S_OK, hr);
    EXPECT_EQ(direct.cx, sz.cx);
    EXPECT_EQ(direct.cy, sz.cy);
    EXPECT_GT(sz.cx, 0);
    RECT rc = {0, 0, sz.cx, sz.cy};
    EXPECT_EQ(S_OK, CVisualStyleHelper::DrawThemeBackground(theme, canvas.dc(), CBS_CHECKEDNORMAL, &rc));
    EXPECT_LT(canvas.Count(kMagenta, rc), sz.cx * sz.cy);  // something was drawn
    PixelCanvas expected(20, 20, kMagenta);
    drawBackground(theme, expected.dc(), BP_CHECKBOX, CBS_CHECKEDNORMAL, &rc, nullptr);
    for (int y = 0; y < sz.cy; ++y)
      for (int x = 0; x < sz.cx; ++x) ASSERT_EQ(expected.At(x, y), canvas.At(x, y)) << x << "," << y;
    EXPECT_EQ(S_OK, CVisualStyleHelper::CloseThemeData(theme));
  } else {
    EXPECT_EQ(nullptr, theme);
    EXPECT_EQ(E_HANDLE, hr);
    EXPECT_NE(E_FAIL, CVisualStyleHelper::CloseThemeData(nullptr));
  }
  w.DestroyWindow();
}
