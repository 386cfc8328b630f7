// CXTPFontDC: selects a font into a DC for one scope and puts the DC's previous font back
// when it ends. The font belongs to the caller and must outlive the selector.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>

class ORNUTL_API CXTPFontDC {
 public:
  // A null pDC gives a null DC and a null pFont a null font: the selection fails and
  // nothing is restored later.
  CXTPFontDC(CDC* pDC, CFont* pFont);
  virtual ~CXTPFontDC();  // selects m_hOldFont back
  // Copies share the same previous font: each copy restores it again at its end.
  CXTPFontDC(const CXTPFontDC&) = default;
  CXTPFontDC& operator=(const CXTPFontDC&) = default;

  // Changes the selected font. The font restored at the end stays the one the DC had
  // before the selector was built.
  void SetFont(CFont* pFont);

 protected:
  HDC m_hDC;            // the DC, not owned
  HGDIOBJ m_hOldFont;   // the font to select back
};
