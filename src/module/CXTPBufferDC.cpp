// CXTPBufferDC: flicker-free painting through one off-screen bitmap.
#include "CXTPBufferDC.h"

CXTPBufferDC::CXTPBufferDC(HDC hDestDC, CRect rect) : m_hDestDC(hDestDC), m_rect(rect), m_hOldBitmap(nullptr) {
  Attach(::CreateCompatibleDC(m_hDestDC));
  // Sized to rect.right by rect.bottom, not to the rectangle's own size: for rect (10, 20, 110,
  // 70) the bitmap is 110 x 70, so points keep destination coordinates.
  m_bitmap.Attach(::CreateCompatibleBitmap(m_hDestDC, m_rect.right, m_rect.bottom));
  // The previous bitmap is kept so the destructor can select it back before deleting the buffer.
  m_hOldBitmap = ::SelectObject(m_hDC, m_bitmap.GetSafeHandle());
}

CXTPBufferDC::~CXTPBufferDC() {
  ::BitBlt(m_hDestDC, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, m_rect.left, m_rect.top,
           SRCCOPY);
  ::SelectObject(m_hDC, m_hOldBitmap);
  m_bitmap.DeleteObject();
  DeleteDC();
}

CDC* CXTPBufferDC::GetDestDC() { return CDC::FromHandle(m_hDestDC); }
