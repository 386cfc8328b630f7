// CXTPBufferDC: an off-screen DC for one painting scope. Everything painted into it is
// copied to the destination DC in one BitBlt when the object goes out of scope, so the
// screen never shows a half-painted state.
//
// The buffer spans from the destination's origin to the rectangle's right-bottom corner,
// so the caller paints with the destination's own coordinates; only the rectangle is
// copied back. The buffer's initial contents are undefined: paint every pixel of the
// rectangle.
#pragma once
#include "OrnUtlApi.h"
#include <afxwin.h>

class ORNUTL_API CXTPBufferDC : public CDC {
 public:
  // Makes the memory DC and a buffer of rect.right x rect.bottom pixels compatible with
  // hDestDC. No result is checked: when allocation fails nothing reaches the destination.
  CXTPBufferDC(HDC hDestDC, CRect rect);
  // Copies the rectangle to the destination, then frees the buffer and the memory DC.
  ~CXTPBufferDC() override;

  // The destination, as a temporary wrapper (valid until the framework's idle clean-up).
  CDC* GetDestDC();

 protected:
  HDC m_hDestDC;          // where the buffer is copied; not owned
  CBitmap m_bitmap;       // the buffer, owned
  CRect m_rect;           // area copied back, in destination coordinates
  HGDIOBJ m_hOldBitmap;   // the bitmap the memory DC held before the buffer
};
