// CXTPBrushDC: creates a solid brush, selects it into a DC for one scope and puts the
// DC's previous brush back when it ends.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>

class ORNUTL_API CXTPBrushDC {
 public:
  CXTPBrushDC(HDC hDC, COLORREF crColor);
  virtual ~CXTPBrushDC();  // selects the previous brush back; the brush is then deleted
  CXTPBrushDC(const CXTPBrushDC&) = delete;
  CXTPBrushDC& operator=(const CXTPBrushDC&) = delete;

  // Replaces the brush by a solid brush of this colour.
  void Color(COLORREF crColor);

 protected:
  CBrush m_brush;        // the brush, owned
  HDC m_hDC;             // the DC, not owned
  HGDIOBJ m_hOldBrush;   // the brush to select back
};
