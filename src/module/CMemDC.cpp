// CMemDC: buffered painting with the memory DC's state restored before it is deleted.
#include "CMemDC.h"
#include <cstdlib>

CMemDC::CMemDC(CDC* pDC)
    : m_bMemDC(!pDC->IsPrinting()),
      m_pDC(pDC),
      m_pOldBitmap(nullptr),
      m_pOldBrush(nullptr),
      m_pOldFont(nullptr),
      m_crOldBk(RGB(255, 255, 255)),
      m_crOldText(RGB(0, 0, 0)),
      m_pOldPen(nullptr),
      m_nOldBkMode(OPAQUE) {
  pDC->GetClipBox(&m_rect);
  if (m_bMemDC) {
    CreateCompatibleDC(pDC);
    pDC->LPtoDP(&m_rect);
    // A mapping mode with a flipped axis gives a device rectangle with negative extent;
    // the bitmap needs its magnitude.
    m_bitmap.CreateCompatibleBitmap(pDC, std::abs(m_rect.Width()), std::abs(m_rect.Height()));
    m_pOldBitmap = SelectObject(&m_bitmap);
    SetMapMode(pDC->GetMapMode());
    SetWindowExt(pDC->GetWindowExt());
    SetViewportExt(pDC->GetViewportExt());
    pDC->DPtoLP(&m_rect);
    m_pOldBrush = GetCurrentBrush();
    m_pOldFont = GetCurrentFont();
    m_crOldBk = GetBkColor();
    m_crOldText = GetTextColor();
    m_pOldPen = GetCurrentPen();
    m_nOldBkMode = GetBkMode();
    m_ptOldOrg = SetWindowOrg(m_rect.left, m_rect.top);
    FillSolidRect(m_rect, m_crOldBk);
  } else {
    // Borrowed, never attached: the handle map and the destructor leave them alone.
    m_bPrinting = pDC->m_bPrinting;
    m_hDC = pDC->m_hDC;
    m_hAttribDC = pDC->m_hAttribDC;
    FillSolidRect(m_rect, pDC->GetBkColor());
  }
}

CMemDC::~CMemDC() {
  if (m_bMemDC) {
    m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                  SRCCOPY);
    // Whatever the painter selected is deselected here, so no object of the painter's is
    // still selected when the DC is deleted.
    SelectObject(m_pOldBitmap);
    SelectObject(m_pOldBrush);
    SelectObject(m_pOldFont);
    SetBkColor(m_crOldBk);
    SetTextColor(m_crOldText);
    SelectObject(m_pOldPen);
    SetBkMode(m_nOldBkMode);
    SetWindowOrg(m_ptOldOrg);
  } else {
    m_hDC = m_hAttribDC = nullptr;
  }
  m_bitmap.DeleteObject();
  DeleteDC();
}
