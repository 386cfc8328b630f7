// CXTPWindowRect: a rectangle that fills itself with a window's rectangle in screen
// coordinates (GetWindowRect).
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>

class ORNUTL_API CXTPWindowRect : public CRect {
 public:
  // A null or dead window leaves the rectangle empty (0, 0, 0, 0).
  CXTPWindowRect(HWND hWnd);
  CXTPWindowRect(const CWnd* pWnd);
  CXTPWindowRect(const CXTPWindowRect&) = default;
  CXTPWindowRect& operator=(const CXTPWindowRect&) = default;  // copies the four coordinates
};
