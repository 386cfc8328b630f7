// CXTPFontDC: scoped font selection.
#include "CXTPFontDC.h"

CXTPFontDC::CXTPFontDC(CDC* pDC, CFont* pFont)
    : m_hDC(pDC ? pDC->m_hDC : nullptr), m_hOldFont(::SelectObject(m_hDC, pFont ? pFont->m_hObject : nullptr)) {}

CXTPFontDC::~CXTPFontDC() { ::SelectObject(m_hDC, m_hOldFont); }

void CXTPFontDC::SetFont(CFont* pFont) {
  // Going back to the original first means the next selection returns it again.
  ::SelectObject(m_hDC, m_hOldFont);
  m_hOldFont = ::SelectObject(m_hDC, pFont ? pFont->m_hObject : nullptr);
}
