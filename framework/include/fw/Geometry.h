// CPoint, CSize and CRect: the platform's POINT, SIZE and RECT with the framework's
// operations. They convert to and from the platform types freely.
#pragma once
#include "FwDefs.h"

// CPoint, CSize and CRect derive from the platform's POINT, SIZE and RECT structs, so a pointer or
// reference to one can be passed wherever the platform type is expected, and each operator takes
// the platform type so the three mix freely. Simple arithmetic is done inline on the fields, while
// emptiness, hit testing, inflation, offsetting, intersection and union are handed to the
// platform's rectangle functions. CRect also exposes its two corners as CPoint references laid
// over its own fields.
class CSize;
class CRect;

class CPoint : public tagPOINT {
 public:
  CPoint() noexcept { x = 0; y = 0; }
  CPoint(int initX, int initY) noexcept { x = initX; y = initY; }
  CPoint(POINT pt) noexcept { x = pt.x; y = pt.y; }
  CPoint(SIZE sz) noexcept { x = sz.cx; y = sz.cy; }
  // Both words are taken as signed shorts, so an lParam of 0xFFFF0005 gives x = 5 and y = -1. The
  // constructor is explicit, so a bare integer never turns into a point by accident.
  explicit CPoint(LPARAM dwPoint) noexcept { x = GET_X_LPARAM(dwPoint); y = GET_Y_LPARAM(dwPoint); }
  void Offset(int dx, int dy) noexcept { x += dx; y += dy; }
  void Offset(POINT pt) noexcept { Offset(pt.x, pt.y); }
  void SetPoint(int X, int Y) noexcept { x = X; y = Y; }
  bool operator==(POINT pt) const noexcept { return x == pt.x && y == pt.y; }
  bool operator!=(POINT pt) const noexcept { return !(*this == pt); }
  void operator+=(POINT pt) noexcept { x += pt.x; y += pt.y; }
  void operator-=(POINT pt) noexcept { x -= pt.x; y -= pt.y; }
  void operator+=(SIZE s) noexcept { x += s.cx; y += s.cy; }
  void operator-=(SIZE s) noexcept { x -= s.cx; y -= s.cy; }
  CPoint operator+(POINT pt) const noexcept { return CPoint(x + pt.x, y + pt.y); }
  CPoint operator-(POINT pt) const noexcept { return CPoint(x - pt.x, y - pt.y); }
  CPoint operator+(SIZE s) const noexcept { return CPoint(x + s.cx, y + s.cy); }
  CPoint operator-(SIZE s) const noexcept { return CPoint(x - s.cx, y - s.cy); }
  CPoint operator-() const noexcept { return CPoint(-x, -y); }
};

class CSize : public tagSIZE {
 public:
  CSize() noexcept { cx = 0; cy = 0; }
  CSize(int initCX, int initCY) noexcept { cx = initCX; cy = initCY; }
  CSize(SIZE s) noexcept { cx = s.cx; cy = s.cy; }
  CSize(POINT pt) noexcept { cx = pt.x; cy = pt.y; }
  void SetSize(int CX, int CY) noexcept { cx = CX; cy = CY; }
  bool operator==(SIZE s) const noexcept { return cx == s.cx && cy == s.cy; }
  bool operator!=(SIZE s) const noexcept { return !(*this == s); }
  void operator+=(SIZE s) noexcept { cx += s.cx; cy += s.cy; }
  void operator-=(SIZE s) noexcept { cx -= s.cx; cy -= s.cy; }
  CSize operator+(SIZE s) const noexcept { return CSize(cx + s.cx, cy + s.cy); }
  CSize operator-(SIZE s) const noexcept { return CSize(cx - s.cx, cy - s.cy); }
  CSize operator-() const noexcept { return CSize(-cx, -cy); }
};

class CRect : public tagRECT {
 public:
  CRect() noexcept { left = top = right = bottom = 0; }
  CRect(int l, int t, int r, int b) noexcept { left = l; top = t; right = r; bottom = b; }
  CRect(const RECT& rc) noexcept { ::CopyRect(this, &rc); }
  // A null pointer gives the all-zero rectangle instead of being dereferenced.
  CRect(LPCRECT prc) noexcept { if (prc) ::CopyRect(this, prc); else left = top = right = bottom = 0; }
  // The size is added to the corner, so point (10,20) with size (5,3) gives right 15 and bottom
  // 23.
  CRect(POINT pt, SIZE sz) noexcept { left = pt.x; top = pt.y; right = pt.x + sz.cx; bottom = pt.y + sz.cy; }
  CRect(POINT tl, POINT br) noexcept { left = tl.x; top = tl.y; right = br.x; bottom = br.y; }

  int Width() const noexcept { return right - left; }
  int Height() const noexcept { return bottom - top; }
  CSize Size() const noexcept { return CSize(Width(), Height()); }
  // RECT's fields left, top, right, bottom are laid out as two POINTs. TopLeft views the first
  // pair and BottomRight the second (+1 steps over one CPoint). Both return references, so writing
  // through them moves the rectangle's edges.
  CPoint& TopLeft() noexcept { return *reinterpret_cast<CPoint*>(this); }
  CPoint& BottomRight() noexcept { return *(reinterpret_cast<CPoint*>(this) + 1); }
  const CPoint& TopLeft() const noexcept { return *reinterpret_cast<const CPoint*>(this); }
  const CPoint& BottomRight() const noexcept { return *(reinterpret_cast<const CPoint*>(this) + 1); }
  // Integer division truncates toward zero: (0,0,5,3) gives (2,1), and left -5, right 0 gives x =
  // -2.
  CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }
  operator LPRECT() noexcept { return this; }
  operator LPCRECT() const noexcept { return this; }

  BOOL IsRectEmpty() const noexcept { return ::IsRectEmpty(this); }
  // True only when all four fields are zero; a rectangle such as (5,5,5,5) is empty by IsRectEmpty
  // but not null here.
  BOOL IsRectNull() const noexcept { return left == 0 && right == 0 && top == 0 && bottom == 0; }
  BOOL PtInRect(POINT pt) const noexcept { return ::PtInRect(this, pt); }
  BOOL EqualRect(LPCRECT prc) const noexcept { return ::EqualRect(this, prc); }

  void SetRect(int l, int t, int r, int b) noexcept { ::SetRect(this, l, t, r, b); }
  void SetRect(POINT tl, POINT br) noexcept { ::SetRect(this, tl.x, tl.y, br.x, br.y); }
  void SetRectEmpty() noexcept { ::SetRectEmpty(this); }
  void CopyRect(LPCRECT prc) noexcept { ::CopyRect(this, prc); }
  void InflateRect(int x, int y) noexcept { ::InflateRect(this, x, y); }
  void InflateRect(SIZE s) noexcept { ::InflateRect(this, s.cx, s.cy); }
  // Each field of prc is an amount for that side, not a rectangle: left and top move outward by
  // subtraction, right and bottom by addition. prc is not checked for null.
  void InflateRect(LPCRECT prc) noexcept { left -= prc->left; top -= prc->top; right += prc->right; bottom += prc->bottom; }
  void InflateRect(int l, int t, int r, int b) noexcept { left -= l; top -= t; right += r; bottom += b; }
  void DeflateRect(int x, int y) noexcept { ::InflateRect(this, -x, -y); }
  void DeflateRect(SIZE s) noexcept { ::InflateRect(this, -s.cx, -s.cy); }
  // The mirror of the LPCRECT InflateRect: each side moves inward by the matching field of prc.
  void DeflateRect(LPCRECT prc) noexcept { left += prc->left; top += prc->top; right -= prc->right; bottom -= prc->bottom; }
  void DeflateRect(int l, int t, int r, int b) noexcept { left += l; top += t; right -= r; bottom -= b; }
  void OffsetRect(int x, int y) noexcept { ::OffsetRect(this, x, y); }
  void OffsetRect(POINT pt) noexcept { ::OffsetRect(this, pt.x, pt.y); }
  void OffsetRect(SIZE s) noexcept { ::OffsetRect(this, s.cx, s.cy); }
  // Width is read before left changes; (10,0,30,5).MoveToX(100) gives right 120, then left 100.
  // Assigning left first would lose the width.
  void MoveToX(int x) noexcept { right = Width() + x; left = x; }
  void MoveToY(int y) noexcept { bottom = Height() + y; top = y; }
  void MoveToXY(int x, int y) noexcept { MoveToX(x); MoveToY(y); }
  void MoveToXY(POINT pt) noexcept { MoveToXY(pt.x, pt.y); }
  // Swaps reversed edges, so (30,0,10,5) becomes (10,0,30,5); the platform rectangle functions
  // expect left <= right and top <= bottom.
  void NormalizeRect() noexcept {
    if (left > right) { int t = left; left = right; right = t; }
    if (top > bottom) { int t = top; top = bottom; bottom = t; }
  }
  BOOL IntersectRect(LPCRECT a, LPCRECT b) noexcept { return ::IntersectRect(this, a, b); }
  BOOL UnionRect(LPCRECT a, LPCRECT b) noexcept { return ::UnionRect(this, a, b); }
  BOOL SubtractRect(LPCRECT a, LPCRECT b) noexcept { return ::SubtractRect(this, a, b); }

  CRect& operator=(const RECT& rc) noexcept { ::CopyRect(this, &rc); return *this; }
  // Fieldwise comparison, done inline rather than through the platform's EqualRect.
  bool operator==(const RECT& rc) const noexcept { return left == rc.left && top == rc.top && right == rc.right && bottom == rc.bottom; }
  bool operator!=(const RECT& rc) const noexcept { return !(*this == rc); }
  void operator+=(POINT pt) noexcept { OffsetRect(pt); }
  // Offsets by the negated point, so subtracting (3,4) moves the rectangle left 3 and up 4.
  void operator-=(POINT pt) noexcept { OffsetRect(-pt.x, -pt.y); }
  // The rectangle is both destination and source. With no overlap the platform's IntersectRect
  // leaves it empty.
  void operator&=(const RECT& rc) noexcept { ::IntersectRect(this, this, &rc); }
  void operator|=(const RECT& rc) noexcept { ::UnionRect(this, this, &rc); }
  CRect operator+(POINT pt) const noexcept { CRect r(*this); r.OffsetRect(pt); return r; }
  CRect operator-(POINT pt) const noexcept { CRect r(*this); r.OffsetRect(-pt.x, -pt.y); return r; }
  // Works on a temporary, so *this is unchanged, unlike &= above.
  CRect operator&(const RECT& rc) const noexcept { CRect r; ::IntersectRect(&r, this, &rc); return r; }
  CRect operator|(const RECT& rc) const noexcept { CRect r; ::UnionRect(&r, this, &rc); return r; }
};
