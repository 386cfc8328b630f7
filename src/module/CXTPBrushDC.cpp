// CXTPBrushDC: scoped solid brush.
#include "CXTPBrushDC.h"

CXTPBrushDC::CXTPBrushDC(HDC hDC, COLORREF crColor) : m_hDC(hDC), m_hOldBrush(nullptr) {
  m_brush.CreateSolidBrush(crColor);
  m_hOldBrush = ::SelectObject(m_hDC, m_brush.GetSafeHandle());
}

CXTPBrushDC::~CXTPBrushDC() { ::SelectObject(m_hDC, m_hOldBrush); }

void CXTPBrushDC::Color(COLORREF crColor) {
  // The old brush goes back first, so the brush is not selected when it is deleted.
  ::SelectObject(m_hDC, m_hOldBrush);
  m_brush.DeleteObject();
  m_brush.CreateSolidBrush(crColor);
  m_hOldBrush = ::SelectObject(m_hDC, m_brush.GetSafeHandle());
}
