// CXTPPenDC: scoped solid pen.
#include "CXTPPenDC.h"

CXTPPenDC::CXTPPenDC(HDC hDC, COLORREF crColor) : m_hDC(hDC), m_hOldPen(nullptr) {
  m_pen.CreatePen(PS_SOLID, 1, crColor);
  m_hOldPen = ::SelectObject(m_hDC, m_pen.GetSafeHandle());
}

CXTPPenDC::~CXTPPenDC() { ::SelectObject(m_hDC, m_hOldPen); }

void CXTPPenDC::Color(COLORREF crColor) {
  // The old pen goes back first, so the pen is not selected when it is deleted and the
  // next selection returns the original pen again.
  ::SelectObject(m_hDC, m_hOldPen);
  m_pen.DeleteObject();
  m_pen.CreatePen(PS_SOLID, 1, crColor);
  m_hOldPen = ::SelectObject(m_hDC, m_pen.GetSafeHandle());
}

COLORREF CXTPPenDC::Color() {
  LOGPEN lp{};
  m_pen.GetLogPen(&lp);
  return lp.lopnColor;
}
