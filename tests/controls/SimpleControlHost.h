// Host dialogs with one control of their template subclassed by the class under test, for
// the simple colour controls' tests.
#pragma once
#include <gtest/gtest.h>
#include "TestSupport.h"
#include "SubclassHost.h"
#include <OrnUtl.h>
#include <memory>

namespace simpletest {

const WORD kCtrlId = 1000;

// One control of the given window class, text and style at (10, 10) in dialog units.
inline orntest::DialogTemplate OneControl(const wchar_t* cls, const wchar_t* text, DWORD style, short cx, short cy,
                                          DWORD exStyle = 0) {
  orntest::DialogTemplate t(L"Simple controls", (short)(cx + 20), (short)(cy + 20));
  t.Add({cls, text, kCtrlId, style, 10, 10, cx, cy, exStyle});
  return t;
}

template <class TCtrl>
using CSingleHost = orntest::CSubclassHost<TCtrl, kCtrlId>;

// The control's client area painted through WM_PRINTCLIENT into a canvas of its size.
template <class TCtrl>
std::unique_ptr<orntest::PixelCanvas> Paint(TCtrl& ctrl) {
  CRect rc;
  ctrl.GetClientRect(&rc);
  auto canvas = std::make_unique<orntest::PixelCanvas>(rc.Width(), rc.Height());
  canvas->PrintWindow(ctrl.m_hWnd);
  return canvas;
}

}  // namespace simpletest
