// The drawing-context helpers: window rectangles, the buffer DC, the font, pen and brush
// selectors and the internal memory DC, with pixels read back from memory DCs.
#include <gtest/gtest.h>
#include "OrnUtl.h"
#include "GdiCount.h"
#include "TestSupport.h"
// CMemDC is internal to the library and not exported: the test links the library's
// internal objects.
#include "CMemDC.h"

using namespace orntest;

namespace {
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kMagenta = RGB(255, 0, 255);

// Area in pixels of a rectangle whose right and bottom edges are exclusive; for example CRect(10,
// 10, 100, 50) gives 90 * 40 = 3600.
int Area(const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); }
}  // namespace

// ---------------------------------------------------------------------------------------
// Window rectangles

TEST(WindowRects, FillFromTheWindow) {
  CWnd w;
  // CreateEx takes x, y, width and height, so 30 + 120 and 40 + 80 give the right and bottom edges
  // 150 and 120 expected next.
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"rects", WS_POPUP | WS_BORDER, 30, 40, 120, 80, nullptr, nullptr));
  CXTPWindowRect byHandle(w.m_hWnd);
  EXPECT_EQ(CRect(30, 40, 150, 120), byHandle);
  CXTPWindowRect byObject(&w);
  EXPECT_EQ(byHandle, byObject);

  RECT client;
  ::GetClientRect(w.m_hWnd, &client);
  // The handle constructor and the CWnd pointer constructor must give the same client rectangle,
  // and a client rectangle always starts at (0, 0).
  CXTPClientRect c1(w.m_hWnd), c2(&w);
  EXPECT_EQ(CRect(client), c1);
  EXPECT_EQ(c1, c2);
  EXPECT_EQ(CPoint(0, 0), c1.TopLeft());
  EXPECT_LT(c1.Width(), byHandle.Width());  // the border is not client area

  // Built from a null handle and then assigned, so the check below covers copy assignment rather
  // than construction.
  CXTPClientRect copy(static_cast<HWND>(nullptr));
  copy = c1;
  EXPECT_EQ(c1, copy);
  w.DestroyWindow();
}

TEST(WindowRects, NullWindowGivesAnEmptyRectangle) {
  // The casts pick the CWnd pointer constructors; a null window must leave an all-zero rectangle.
  CXTPWindowRect w(static_cast<const CWnd*>(nullptr));
  CXTPClientRect c(static_cast<const CWnd*>(nullptr));
  EXPECT_TRUE(w.IsRectNull());
  EXPECT_TRUE(c.IsRectNull());
}

// ---------------------------------------------------------------------------------------
// Buffer DC

namespace {
// One buffer case: the destination rectangle and the bitmap size the buffer DC is expected to make
// for it.
struct BufferCase {
  const char* name;
  CRect rect;
  CSize bitmap;   // size of the buffer
};
}  // namespace

TEST(BufferDC, CopiesExactlyTheRectangleFromABufferSpanningTheOrigin) {
  // In every case the bitmap is 100 x 50, the rectangle's right and bottom edges, not its width
  // and height: even the 10 x 10 corner at (90, 40) gets the full bitmap.
  const BufferCase cases[] = {
      {"at the origin", CRect(0, 0, 100, 50), CSize(100, 50)},
      {"inset", CRect(10, 10, 100, 50), CSize(100, 50)},
      {"small corner", CRect(90, 40, 100, 50), CSize(100, 50)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The canvas is larger than every rectangle and starts magenta, so any pixel copied outside
    // the rectangle shows up in the whole-canvas count below.
    PixelCanvas canvas(120, 70, kMagenta);
    HDC hMem;
    HGDIOBJ hBuffer;
    {
      // The buffer lives only in this block: its destructor copies to the destination, so the
      // checks after the block see the result.
      CXTPBufferDC buffer(canvas.dc(), c.rect);
      hMem = buffer.m_hDC;
      hBuffer = ::GetCurrentObject(buffer, OBJ_BITMAP);
      BITMAP bm{};
      ::GetObjectW(hBuffer, sizeof(bm), &bm);
      EXPECT_EQ(c.bitmap, CSize(bm.bmWidth, bm.bmHeight));
      EXPECT_EQ(canvas.dc(), buffer.GetDestDC()->m_hDC);
      // Paint the whole buffer: only the rectangle may arrive.
      buffer.FillSolidRect(0, 0, c.bitmap.cx, c.bitmap.cy, kRed);
      // The buffer takes destination coordinates, so the rectangle's last pixel is (right - 1,
      // bottom - 1); painting it blue makes the red count the area minus one.
      buffer.SetPixel(c.rect.right - 1, c.rect.bottom - 1, kBlue);  // destination coordinates
      EXPECT_EQ(kMagenta, canvas.At(c.rect.left, c.rect.top));   // nothing before the end
    }
    // For the inset case that is 90 * 40 - 1 = 3599 red pixels inside the rectangle, and the same
    // count over the whole canvas proves nothing spilled outside.
    EXPECT_EQ(Area(c.rect) - 1, canvas.Count(kRed, c.rect));
    EXPECT_EQ(Area(c.rect) - 1, canvas.Count(kRed, CRect(0, 0, 120, 70)));
    EXPECT_EQ(kBlue, canvas.At(c.rect.right - 1, c.rect.bottom - 1));
    // GetObjectType returns 0 for a handle that no longer names a GDI object.
    EXPECT_FALSE(::GetObjectType(hMem));     // the memory DC is gone
    EXPECT_FALSE(::GetObjectType(hBuffer));  // and its bitmap
  }
  // Frees the framework's temporary wrapper objects made during the test, as its idle processing
  // would.
  AfxUnlockTempMaps();
}

// ---------------------------------------------------------------------------------------
// Selectors

TEST(PenDC, ColorRoundTripAndRestore) {
  PixelCanvas canvas(40, 20, kWhite);
  // A dashed green pen is selected first, so the restore check compares against a known, non-stock
  // pen.
  HPEN before = ::CreatePen(PS_DASH, 1, kGreen);
  ::SelectObject(canvas.dc(), before);
  HPEN made;
  {
    CXTPPenDC pen(canvas.dc(), kRed);
    EXPECT_EQ(kRed, pen.Color());
    ::MoveToEx(canvas.dc(), 0, 2, nullptr);
    ::LineTo(canvas.dc(), 10, 2);
    // Color replaces the selector's pen; the handle read next is that replacement, which must be
    // deleted when the selector goes.
    pen.Color(kBlue);
    EXPECT_EQ(kBlue, pen.Color());
    made = (HPEN)::GetCurrentObject(canvas.dc(), OBJ_PEN);
    ::MoveToEx(canvas.dc(), 0, 5, nullptr);
    ::LineTo(canvas.dc(), 10, 5);
  }
  // (5, 2) lies on the first line and (5, 5) on the second, so each colour reached the pixels
  // while it was selected.
  EXPECT_EQ(kRed, canvas.At(5, 2));
  EXPECT_EQ(kBlue, canvas.At(5, 5));
  EXPECT_EQ(before, ::GetCurrentObject(canvas.dc(), OBJ_PEN));
  EXPECT_FALSE(::GetObjectType(made));  // the selector's pen was deleted
  ::SelectObject(canvas.dc(), ::GetStockObject(BLACK_PEN));
  ::DeleteObject(before);
}

TEST(BrushDC, ColorChangesTheFillAndTheOldBrushComesBack) {
  PixelCanvas canvas(40, 20, kWhite);
  // Whatever brush the canvas holds beforehand is the one that must come back.
  HGDIOBJ before = ::GetCurrentObject(canvas.dc(), OBJ_BRUSH);
  {
    CXTPBrushDC brush(canvas.dc(), kGreen);
    ::PatBlt(canvas.dc(), 0, 0, 10, 10, PATCOPY);
    // The first PatBlt keeps the green it was drawn with; only the second, at x 20, gets the new
    // colour.
    brush.Color(kBlue);
    ::PatBlt(canvas.dc(), 20, 0, 10, 10, PATCOPY);
  }
  EXPECT_EQ(kGreen, canvas.At(5, 5));
  EXPECT_EQ(kBlue, canvas.At(25, 5));
  EXPECT_EQ(before, ::GetCurrentObject(canvas.dc(), OBJ_BRUSH));
}

TEST(FontDC, SetFontTwiceRestoresTheOriginalFont) {
  PixelCanvas canvas(10, 10);
  // FromHandle returns a temporary wrapper, released by AfxUnlockTempMaps at the end of the test.
  CDC* dc = CDC::FromHandle(canvas.dc());
  CFont original, first, second;
  // Point sizes are in tenths of a point: 8, 10 and 12 point give three distinct font handles.
  original.CreatePointFont(80, L"Tahoma");
  first.CreatePointFont(100, L"Tahoma");
  second.CreatePointFont(120, L"Tahoma");
  dc->SelectObject(&original);
  {
    // The selector switches twice and back again; on leaving it must restore the font current
    // before it was built, not the one before the last SetFont.
    CXTPFontDC font(dc, &first);
    EXPECT_EQ(first.m_hObject, ::GetCurrentObject(canvas.dc(), OBJ_FONT));
    font.SetFont(&second);
    EXPECT_EQ(second.m_hObject, ::GetCurrentObject(canvas.dc(), OBJ_FONT));
    font.SetFont(&first);
    EXPECT_EQ(first.m_hObject, ::GetCurrentObject(canvas.dc(), OBJ_FONT));
  }
  EXPECT_EQ(original.m_hObject, ::GetCurrentObject(canvas.dc(), OBJ_FONT));

  {
    CXTPFontDC none(dc, nullptr);  // selects nothing, restores nothing
    EXPECT_EQ(original.m_hObject, ::GetCurrentObject(canvas.dc(), OBJ_FONT));
    none.SetFont(&second);         // the font met on the way is the one restored
  }
  EXPECT_EQ(original.m_hObject, ::GetCurrentObject(canvas.dc(), OBJ_FONT));
  // The stock font goes back in before the three CFont objects are destroyed, so none of them is
  // still selected then.
  dc->SelectStockObject(SYSTEM_FONT);
  AfxUnlockTempMaps();
}

// ---------------------------------------------------------------------------------------
// CMemDC

TEST(MemDC, PrintingDcIsPaintedDirectlyAndNotDeleted) {
  PixelCanvas canvas(40, 30, kMagenta);
  ::IntersectClipRect(canvas.dc(), 5, 5, 35, 25);
  // Attach wraps the canvas DC, and Detach at the end keeps the CDC destructor from deleting it.
  CDC printer;
  printer.Attach(canvas.dc());
  // The printing flag is what makes CMemDC draw straight on the target instead of through a
  // buffer.
  printer.m_bPrinting = TRUE;
  printer.SetBkColor(kGreen);
  {
    CMemDC mem(&printer);
    EXPECT_EQ(canvas.dc(), mem.m_hDC);
    EXPECT_TRUE(mem.IsPrinting());
    EXPECT_EQ(kGreen, canvas.At(10, 10));  // filled at once with the target's background
    mem.FillSolidRect(10, 10, 5, 5, kRed);
    EXPECT_EQ(kRed, canvas.At(12, 12));    // no buffer: visible before the end
  }
  // The canvas DC is still a memory DC, so CMemDC did not delete a DC it does not own.
  EXPECT_EQ(OBJ_MEMDC, (int)::GetObjectType(canvas.dc()));  // still alive
  EXPECT_EQ(kRed, canvas.At(12, 12));
  EXPECT_EQ(kMagenta, canvas.At(2, 2));  // outside the clip box
  printer.Detach();
}

TEST(MemDC, BuffersTheClipBoxAndCopiesItAtTheEnd) {
  PixelCanvas canvas(60, 40, kMagenta);
  ::IntersectClipRect(canvas.dc(), 10, 5, 50, 30);
  // The clip box set just above, (10, 5) to (50, 30), is the area CMemDC buffers.
  CDC* target = CDC::FromHandle(canvas.dc());
  CPen pen(PS_SOLID, 1, kBlue);
  CBrush brush(kGreen);
  CFont font;
  font.CreatePointFont(90, L"Tahoma");
  HDC hMem;
  {
    CMemDC mem(target);
    hMem = mem.m_hDC;
    EXPECT_NE(canvas.dc(), hMem);
    // The painter uses the target's coordinates and changes the memory DC's state freely.
    mem.SelectObject(&pen);
    mem.SelectObject(&brush);
    mem.SelectObject(&font);
    mem.SetBkMode(TRANSPARENT);
    mem.SetTextColor(kRed);
    mem.Rectangle(20, 10, 30, 20);
    // (49, 29) is the last pixel inside the clip box, whose right and bottom edges are exclusive.
    mem.SetPixel(49, 29, kRed);
    EXPECT_EQ(kMagenta, canvas.At(25, 15));  // nothing reaches the target before the end
  }
  // Rectangle(20, 10, 30, 20) puts a pen edge at x 20 and brush fill inside; (12, 7) lies in the
  // clip box but outside the rectangle and reads white, so the buffer starts white and not as a
  // copy of the magenta target.
  struct { const char* name; int x, y; COLORREF c; } cases[] = {
      {"pen edge", 20, 15, kBlue},           {"brush inside", 25, 15, kGreen},
      {"last pixel of the clip box", 49, 29, kRed},
      {"fresh background", 12, 7, kWhite},   {"outside left", 9, 15, kMagenta},
      {"outside below", 25, 30, kMagenta},   {"outside right", 50, 15, kMagenta},
  };
  for (const auto& c : cases) EXPECT_EQ(c.c, canvas.At(c.x, c.y)) << c.name;
  EXPECT_FALSE(::GetObjectType(hMem));
  // The painter's objects are still the painter's: the memory DC deleted none of them.
  EXPECT_TRUE(pen.DeleteObject());
  EXPECT_TRUE(brush.DeleteObject());
  EXPECT_TRUE(font.DeleteObject());
  AfxUnlockTempMaps();
}

TEST(MemDC, FollowsTheTargetsMappingMode) {
  PixelCanvas canvas(60, 40, kMagenta);
  CDC* target = CDC::FromHandle(canvas.dc());
  // Two logical units per pixel, device origin at (10, 10).
  target->SetMapMode(MM_ANISOTROPIC);
  // With window extent 2 against viewport extent 1 and origin (10, 10), device = logical / 2 + 10.
  target->SetWindowExt(2, 2);
  target->SetViewportExt(1, 1);
  target->SetViewportOrg(10, 10);
  // Logical (0, 0) to (60, 40) maps to device (10, 10) to (40, 30), the box CMemDC buffers.
  target->IntersectClipRect(0, 0, 60, 40);  // device (10, 10) to (40, 30)
  {
    CMemDC mem(target);
    // Logical (20, 10) with size 20 x 20 maps to device (20, 15) to (30, 25), 10 x 10 = 100
    // pixels, the count checked below.
    mem.FillSolidRect(20, 10, 20, 20, kBlue);  // device (20, 15) to (30, 25)
  }
  // Back to one unit per pixel with origin (0, 0) before reading pixels back.
  target->SetMapMode(MM_TEXT);
  target->SetViewportOrg(0, 0);
  // Both corners of the buffered box read white from the fresh background, and the pixels just
  // outside it stay magenta.
  EXPECT_EQ(kWhite, canvas.At(10, 10));
  EXPECT_EQ(kWhite, canvas.At(39, 29));
  EXPECT_EQ(kMagenta, canvas.At(40, 30));
  EXPECT_EQ(kMagenta, canvas.At(9, 9));
  EXPECT_EQ(10 * 10, canvas.Count(kBlue, CRect(0, 0, 60, 40)));
  EXPECT_EQ(kBlue, canvas.At(20, 15));
  EXPECT_EQ(kBlue, canvas.At(29, 24));
  AfxUnlockTempMaps();
}

TEST(DrawingHelpers, NoGdiObjectOutlivesItsScope) {
  ASSERT_TRUE(CanCountGdiObjects());
  PixelCanvas canvas(64, 48);
  CFont font;
  font.CreatePointFont(90, L"Tahoma");
  // Each call stacks every helper on one buffer DC and nests a CMemDC inside it, so every object
  // any of them makes must be gone when the call returns.
  auto paint = [&](int i) {
    CXTPBufferDC buffer(canvas.dc(), CRect(0, 0, 64, 48));
    CXTPFontDC f(&buffer, &font);
    // Masking with 0xFF keeps each colour component in the 0 to 255 range as i grows to 3000.
    CXTPBrushDC b(buffer, RGB(i & 0xFF, 0, 0));
    CXTPPenDC p(buffer, RGB(0, i & 0xFF, 0));
    p.Color(RGB(0, 0, i & 0xFF));
    b.Color(RGB(i & 0xFF, 1, 1));
    {
      CMemDC mem(&buffer);
      CPen pen(PS_SOLID, 1, kRed);
      mem.SelectObject(&pen);
      mem.MoveTo(0, 47);
      mem.LineTo(64, 47);
      // The stock pen goes back in before the local pen is destroyed at the end of the block.
      mem.SelectStockObject(BLACK_PEN);
    }
    // Drawn with the brush's last colour and stopping at y 40, so the red line CMemDC drew at y 47
    // survives.
    buffer.Rectangle(0, 0, 64, 40);
  };
  // Called once before counting starts, so objects the system makes lazily on first use do not
  // count as leaks.
  paint(0);  // warms up lazily made system objects
  AfxUnlockTempMaps();
  // Delta is read after the loop and must be zero, so no call may leave a GDI object behind.
  GdiLeakCheck check;
  for (int i = 1; i <= 3000; ++i) {
    paint(i);
    if (i % 500 == 0) AfxUnlockTempMaps();  // the framework's idle clean-up
  }
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
  // The last call has i = 3000, and 3000 & 0xFF = 184, so the rectangle's interior at (32, 24)
  // holds RGB(184, 1, 1).
  EXPECT_EQ(RGB(3000 & 0xFF, 1, 1), canvas.At(32, 24));
  // The line at y 47 lies below the rectangle's bottom edge at 40, so it keeps CMemDC's red.
  EXPECT_EQ(kRed, canvas.At(32, 47));
}
