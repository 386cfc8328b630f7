// CXTPPenDC: creates a solid one-pixel pen, selects it into a DC for one scope and puts
// the DC's previous pen back when it ends.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>

class ORNUTL_API CXTPPenDC {
 public:
  CXTPPenDC(HDC hDC, COLORREF crColor);
  virtual ~CXTPPenDC();  // selects the previous pen back; the pen is then deleted
  CXTPPenDC(const CXTPPenDC&) = delete;
  CXTPPenDC& operator=(const CXTPPenDC&) = delete;

  // Replaces the pen by a solid one-pixel pen of this colour.
  void Color(COLORREF crColor);
  // The colour of the current pen (0 when no pen could be made).
  COLORREF Color();

 protected:
  CPen m_pen;          // the pen, owned
  HDC m_hDC;           // the DC, not owned
  HGDIOBJ m_hOldPen;   // the pen to select back
};
