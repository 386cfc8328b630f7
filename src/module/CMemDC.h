// CMemDC: flicker-free painting for the library's own controls. Painting goes to a memory
// DC that covers the target's clip box and is copied to the target in one BitBlt when the
// object goes out of scope. On a printing DC nothing is buffered: drawing goes straight to
// the printer DC, which the object borrows and never deletes.
//
// Internal to the library: not exported and not part of the public header.
//
// Knowingly not done: the pen, brush, font and bitmap restored at the end are temporary
// wrappers; the painting scope must not run the framework's idle clean-up.
#pragma once
#include <afxwin.h>

class CMemDC : public CDC {
 public:
  // Buffers pDC's clip box, or draws on pDC directly when it is printing. The area is first
  // filled with the memory DC's own background colour (white for a fresh DC); on a printing
  // DC with the target's current background colour.
  explicit CMemDC(CDC* pDC);
  // Copies the buffer to the target and restores the memory DC's objects and attributes
  // before deleting the bitmap and the memory DC; a borrowed printing DC is only forgotten.
  ~CMemDC() override;
  CMemDC(const CMemDC&) = delete;
  CMemDC& operator=(const CMemDC&) = delete;

 private:
  BOOL m_bMemDC;            // buffering is active (the target is not printing)
  CBitmap m_bitmap;         // the buffer, owned
  CDC* m_pDC;               // the target, not owned
  CRect m_rect;             // painted area, in the target's logical units
  CBitmap* m_pOldBitmap;    // bitmap of the fresh memory DC
  CBrush* m_pOldBrush;      // brush of the fresh memory DC
  CFont* m_pOldFont;        // font of the fresh memory DC
  COLORREF m_crOldBk;       // background colour of the fresh memory DC
  COLORREF m_crOldText;     // text colour of the fresh memory DC
  CPen* m_pOldPen;          // pen of the fresh memory DC
  CPoint m_ptOldOrg;        // window origin of the fresh memory DC
  int m_nOldBkMode;         // background mode of the fresh memory DC
};
