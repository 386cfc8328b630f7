// CXTPClientRect: a rectangle that fills itself with a window's client area in client
// coordinates (GetClientRect: the origin is 0, 0).
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>

class ORNUTL_API CXTPClientRect : public CRect {
 public:
  // A null or dead window leaves the rectangle empty (0, 0, 0, 0).
  CXTPClientRect(HWND hWnd);
  CXTPClientRect(const CWnd* pWnd);
  CXTPClientRect(const CXTPClientRect&) = default;
  CXTPClientRect& operator=(const CXTPClientRect&) = default;  // copies the four coordinates
};
