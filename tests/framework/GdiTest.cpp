// GDI wrappers, DCs, image lists and menus: who deletes which handle, what selection gives
// back, the point-size font conversion, resources found through the framework's search,
// and pixels drawn through the wrappers.
#include <gtest/gtest.h>
#include <afxwin.h>
#include <afxcmn.h>
#include <functional>
#include <memory>
#include <vector>
#include "GdiCount.h"
#include "ResourceModule.h"
#include "TestSupport.h"

using namespace orntest;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kMagenta = RGB(255, 0, 255);

// GetObjectType returns 0 once a handle has been deleted.
bool IsLive(HGDIOBJ h) { return ::GetObjectType(h) != 0; }

// A 32-bit DIB section of one colour; the caller owns it.
HBITMAP MakeSolidBitmap(int cx, int cy, COLORREF c) {
  BITMAPINFO bi = orntest::TopDown32(cx, cy);
  void* bits = nullptr;
  HBITMAP h = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  // A 32-bit DIB pixel holds red in bits 16..23 and blue in the low byte, the reverse of COLORREF:
  // kRed becomes 0x00FF0000.
  DWORD px = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  for (int i = 0; i < cx * cy; ++i) static_cast<DWORD*>(bits)[i] = px;
  return h;
}

// ---------------------------------------------------------------------------------------
// A bitmap and a menu in a module made by the test, registered with the framework as an
// extension module.

const UINT kIdTestBitmap = 31001;  // 24 x 8: three 8-pixel cells red, green, blue
const UINT kIdTestMenu = 31002;    // "File" popup with Open (100) and Exit (101)

// x 0..7 red, 8..15 green, 16..23 blue; y does not matter.
COLORREF StripColor(int x, int) { return x < 8 ? kRed : x < 16 ? kGreen : kBlue; }

// Builds a menu template: a header of two zero words, then each item as its flags, a command ID
// (which popups leave out) and its text.
std::vector<BYTE> MakeMenuResource() {
  std::vector<BYTE> d;
  auto word = [&d](WORD w) { d.push_back(LOBYTE(w)); d.push_back(HIBYTE(w)); };
  // Writes each character as a word, including the terminating zero.
  auto text = [&word](const wchar_t* s) { do word(*s); while (*s++); };
  word(0);  // version
  word(0);  // header size
  // A popup header has no ID; MF_END marks it as the last item at the top level.
  word(MF_POPUP | MF_END);
  text(L"File");
  word(MF_STRING);
  word(100);
  text(L"Open");
  // MF_END on Exit closes the popup's item list.
  word(MF_STRING | MF_END);
  word(101);
  text(L"Exit");
  return d;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Ownership

namespace {
struct OwnedKindCase {
  const char* name;
  std::function<BOOL(CGdiObject&)> create;  // creates through the wrapper
  std::function<CGdiObject*()> make;        // a fresh wrapper of the kind
  DWORD type;
};

// One case per GDI object kind, each with a creator that goes through the wrapper and a factory
// for an empty wrapper.
std::vector<OwnedKindCase> OwnedKinds() {
  return {
      {"pen", [](CGdiObject& o) { return static_cast<CPen&>(o).CreatePen(PS_SOLID, 2, kRed); },
       [] { return new CPen; }, OBJ_PEN},
      {"brush", [](CGdiObject& o) { return static_cast<CBrush&>(o).CreateHatchBrush(HS_CROSS, kBlue); },
       [] { return new CBrush; }, OBJ_BRUSH},
      {"font", [](CGdiObject& o) { return static_cast<CFont&>(o).CreatePointFont(90, L"Tahoma"); },
       [] { return new CFont; }, OBJ_FONT},
      {"bitmap", [](CGdiObject& o) { return static_cast<CBitmap&>(o).CreateBitmap(8, 8, 1, 32, nullptr); },
       [] { return new CBitmap; }, OBJ_BITMAP},
      {"region", [](CGdiObject& o) { return static_cast<CRgn&>(o).CreateEllipticRgn(0, 0, 10, 10); },
       [] { return new CRgn; }, OBJ_REGION},
      {"palette",
       [](CGdiObject& o) {
         // A struct laid out like LOGPALETTE but with room for two entries, since LOGPALETTE
         // itself declares only one.
         struct { WORD ver, n; PALETTEENTRY e[2]; } lp = {0x300, 2, {{1, 2, 3, 0}, {4, 5, 6, 0}}};
         return static_cast<CPalette&>(o).CreatePalette(reinterpret_cast<LOGPALETTE*>(&lp));
       },
       [] { return new CPalette; }, OBJ_PAL},
  };
}
}  // namespace

TEST(GdiOwnership, EachKindDeletesTheHandleItCreated) {
  for (const auto& c : OwnedKinds()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CGdiObject> o(c.make());
    ASSERT_TRUE(c.create(*o));
    HGDIOBJ h = o->m_hObject;
    EXPECT_EQ(c.type, o->GetObjectType());
    EXPECT_EQ(o.get(), CGdiObject::FromHandle(h));  // the owner is found, not a temporary
    // Destroying the wrapper deletes the handle it created.
    o.reset();
    EXPECT_FALSE(IsLive(h));
  }
}

TEST(GdiOwnership, CreatingOverAnOwnedHandleIsRefusedWithoutLeaking) {
  for (const auto& c : OwnedKinds()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CGdiObject> o(c.make());
    ASSERT_TRUE(c.create(*o));
    HGDIOBJ first = o->m_hObject;
    // The count starts after the first creation, so only the refused second create is measured.
    GdiLeakCheck check;
    // Creating on a wrapper that already holds a handle returns FALSE and keeps the first handle.
    EXPECT_FALSE(c.create(*o));
    EXPECT_EQ(first, o->m_hObject);
    EXPECT_EQ(0, check.Delta());
  }
}

TEST(GdiOwnership, AttachOwnsDetachGivesBack) {
  HPEN attached = ::CreatePen(PS_SOLID, 1, kRed);
  { CPen pen; EXPECT_TRUE(pen.Attach(attached)); }
  // The attached handle was deleted together with the wrapper.
  EXPECT_FALSE(IsLive(attached));

  HPEN kept;
  {
    CPen pen(PS_DOT, 1, kBlue);
    // Detach gives the handle back and removes the wrapper from the permanent map.
    kept = (HPEN)pen.Detach();
    EXPECT_EQ(nullptr, pen.m_hObject);
    EXPECT_EQ(nullptr, CGdiObject::FromHandlePermanent(kept));
  }
  EXPECT_TRUE(IsLive(kept));
  ::DeleteObject(kept);

  CBrush brush;
  // Attaching a null handle fails and leaves the brush empty.
  EXPECT_FALSE(brush.Attach(nullptr));
  EXPECT_FALSE(brush.DeleteObject());  // nothing owned
}

TEST(GdiOwnership, TemporaryWrappersNeverDelete) {
  // Clears earlier temporaries, so base counts only what this test makes.
  AfxUnlockTempMaps();
  int base = AfxGetTempMapCount();
  HBRUSH h = ::CreateSolidBrush(kGreen);
  CBrush* a = CBrush::FromHandle(h);
  EXPECT_EQ(a, CBrush::FromHandle(h));  // one wrapper per handle until clean-up
  EXPECT_EQ((HBRUSH)*a, h);
  CGdiObject* any = CGdiObject::FromHandle(h);
  EXPECT_TRUE(any->IsKindOf(RUNTIME_CLASS(CBrush)));  // made of the handle's own kind
  EXPECT_EQ(base + 2, AfxGetTempMapCount());
  // Unlocking frees the temporary wrappers but leaves h itself alive.
  AfxUnlockTempMaps();
  EXPECT_EQ(base, AfxGetTempMapCount());
  EXPECT_TRUE(IsLive(h));
  EXPECT_TRUE(::DeleteObject(h));
  // A null handle gives no wrapper at all.
  EXPECT_EQ(nullptr, CBrush::FromHandle(nullptr));
}

TEST(GdiOwnership, BrushConstructorThrowsWhenNoBrushCanBeMade) {
  // Fill the process's GDI table, so that the next brush cannot be made.
  std::vector<HGDIOBJ> filler;
  // The loop stops at the first failed brush; every handle made is kept so it can be freed
  // afterwards.
  while (HGDIOBJ h = ::CreateSolidBrush(RGB(1, 2, 3))) {
    filler.push_back(h);
    if (filler.size() > 200000) break;  // a system without a limit: nothing to prove here
  }
  bool thrown = false;
  try {
    CBrush b(kRed);
  } catch (CResourceException* e) {
    thrown = true;
    e->Delete();
  }
  // The filler brushes are freed before any assertion, so a failure cannot leave the table full.
  for (HGDIOBJ h : filler) ::DeleteObject(h);
  // If the 200000 cap was reached, the table never filled up and the missing throw would prove
  // nothing, so the test fails here.
  ASSERT_LE(filler.size(), 200000u);
  EXPECT_TRUE(thrown);
  CBrush after(kRed);  // and it works again once there is room
  EXPECT_TRUE(IsLive(after.m_hObject));
}

TEST(DcOwnership, CreatedDcIsDeletedTemporaryIsNot) {
  HDC made;
  {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    made = dc.m_hDC;
    // A DC created by the wrapper serves as its own attribute DC.
    EXPECT_EQ(dc.m_hDC, dc.m_hAttribDC);
    EXPECT_EQ(&dc, CDC::FromHandle(made));
    EXPECT_FALSE(dc.CreateCompatibleDC(nullptr));  // one DC per object
  }
  // The wrapper's destructor deleted the DC.
  EXPECT_FALSE(IsLive(made));

  HDC raw = ::CreateCompatibleDC(nullptr);
  CDC* temp = CDC::FromHandle(raw);
  EXPECT_EQ(raw, temp->GetSafeHdc());
  // Frees the temporary wrapper, while the raw DC stays alive.
  AfxUnlockTempMaps();
  EXPECT_TRUE(IsLive(raw));
  ::DeleteDC(raw);
}

namespace {
// A window whose paint handler records what CPaintDC did, so the test can inspect it after
// UpdateWindow returns.
class CPaintProbeWnd : public CWnd {
 public:
  int paints = 0;
  bool sawOwnDc = false;
  HDC paintDc = nullptr;

 protected:
  // CPaintDC begins painting in its constructor and ends it in its destructor; while it lives, its
  // wrapper is checked to be in the permanent map.
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    ++paints;
    paintDc = dc.m_hDC;
    sawOwnDc = dc.m_ps.hdc == dc.m_hDC && CDC::FromHandlePermanent(dc.m_hDC) == &dc;
    // Fills only the area that needs painting.
    dc.FillSolidRect(&dc.m_ps.rcPaint, kBlue);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPaintProbeWnd, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()
}  // namespace

TEST(DcOwnership, PaintDcValidatesAndLeavesNoMapEntry) {
  CPaintProbeWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"paint", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr, nullptr));
  // Invalidate then UpdateWindow sends the paint message at once, so paints is already 1 when the
  // call returns.
  w.Invalidate();
  w.UpdateWindow();
  EXPECT_EQ(1, w.paints);
  EXPECT_TRUE(w.sawOwnDc);
  EXPECT_FALSE(w.GetUpdateRect(nullptr));  // EndPaint ran
  // Once the CPaintDC is gone, its handle is no longer in the map.
  EXPECT_EQ(nullptr, CDC::FromHandlePermanent(w.paintDc));
  {
    CClientDC dc(&w);
    EXPECT_EQ(&w, dc.GetWindow());
    // The blue painted by OnPaint reads back through a client DC.
    EXPECT_EQ(kBlue, dc.GetPixel(5, 5));
  }
  {
    CWindowDC dc(&w);
    EXPECT_NE(nullptr, dc.m_hDC);
  }
  w.DestroyWindow();
}

TEST(GdiLeaks, WrappersAndSelectionsLeaveNothingBehind) {
  ASSERT_TRUE(CanCountGdiObjects());
  // Each pass makes a DC and four objects, selects each one, draws, then puts the old objects back
  // so the destructors can delete objects that are no longer selected.
  auto paintOnce = [](int i) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bmp;
    bmp.CreateBitmap(4, 4, 1, 32, nullptr);
    CPen pen(PS_SOLID, 1, (COLORREF)i);
    CBrush brush((COLORREF)i);
    CFont font;
    // Sizes 80..99 tenths of a point give the font cache many different fonts.
    font.CreatePointFont(80 + i % 20, L"Tahoma");
    CBitmap* oldBmp = dc.SelectObject(&bmp);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CFont* oldFont = dc.SelectObject(&font);
    dc.Rectangle(0, 0, 4, 4);
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBmp);
  };
  // One pass first: the system makes some objects lazily on first use (stock objects,
  // the font cache) and keeps them.
  paintOnce(0);
  // Frees the temporaries from the warm-up pass before the baseline is taken.
  AfxUnlockTempMaps();
  GdiLeakCheck check;
  // 5000 passes make even a one-object leak per pass show in the delta.
  for (int i = 0; i < 5000; ++i) paintOnce(i);
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
  EXPECT_EQ(0, AfxGetTempMapCount());
}

// ---------------------------------------------------------------------------------------
// Selection

TEST(DcSelection, SelectObjectGivesBackWhatWasSelected) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CPen pen(PS_SOLID, 1, kRed);
  CBrush brush(kGreen);
  CFont font;
  font.CreatePointFont(100, L"Tahoma");
  CBitmap bmp;
  bmp.Attach(MakeSolidBitmap(8, 8, kBlue));

  CPen* oldPen = dc.SelectObject(&pen);
  // A new memory DC holds the stock black pen, and the wrapper returned for it is a temporary.
  EXPECT_EQ(::GetStockObject(BLACK_PEN), oldPen->m_hObject);
  EXPECT_EQ(&pen, dc.GetCurrentPen());
  CBrush* oldBrush = dc.SelectObject(&brush);
  // A new DC's brush is the stock white brush.
  EXPECT_EQ(::GetStockObject(WHITE_BRUSH), oldBrush->m_hObject);
  CFont* oldFont = dc.SelectObject(&font);
  EXPECT_EQ(&font, dc.GetCurrentFont());
  CBitmap* oldBmp = dc.SelectObject(&bmp);
  EXPECT_EQ(&bmp, dc.GetCurrentBitmap());
  // The selected bitmap is the DC's surface, so pixels read back from it.
  EXPECT_EQ(kBlue, dc.GetPixel(3, 3));

  // Putting the old objects back returns our own objects, not temporaries.
  EXPECT_EQ(&pen, dc.SelectObject(oldPen));
  EXPECT_EQ(&brush, dc.SelectObject(oldBrush));
  EXPECT_EQ(&font, dc.SelectObject(oldFont));
  EXPECT_EQ(&bmp, dc.SelectObject(oldBmp));
  // After the swaps the stock pen is current again.
  EXPECT_EQ(oldPen->m_hObject, ::GetCurrentObject(dc, OBJ_PEN));

  // SelectStockObject returns the previous brush, the stock white one.
  CGdiObject* prev = dc.SelectStockObject(NULL_BRUSH);
  EXPECT_EQ(oldBrush->m_hObject, prev->m_hObject);
  // Selecting through a plain CGdiObject pointer still returns the previous brush, here the null
  // brush.
  EXPECT_EQ(::GetStockObject(NULL_BRUSH), dc.SelectObject(static_cast<CGdiObject*>(&brush))->m_hObject);
  // The raw-handle overload returns the previous handle, not a wrapper.
  EXPECT_EQ(brush.m_hObject, dc.SelectObject(::GetStockObject(WHITE_BRUSH)));
  AfxUnlockTempMaps();
}

TEST(DcSelection, RegionSelectionClips) {
  PixelCanvas canvas(40, 40, kMagenta);
  CDC* dc = CDC::FromHandle(canvas.dc());
  CRgn rgn;
  ASSERT_TRUE(rgn.CreateRectRgn(10, 10, 20, 20));
  // Selecting a region returns the region's type, not an object.
  EXPECT_EQ(SIMPLEREGION, dc->SelectObject(&rgn));
  CRect box;
  EXPECT_EQ(SIMPLEREGION, dc->GetClipBox(&box));
  EXPECT_EQ(CRect(10, 10, 20, 20), box);
  // The fill covers the whole canvas, but only the clipped 10 x 10 square takes the colour.
  dc->FillSolidRect(0, 0, 40, 40, kRed);
  EXPECT_EQ(kRed, canvas.At(15, 15));
  EXPECT_EQ(kMagenta, canvas.At(5, 5));
  EXPECT_TRUE(dc->PtVisible(12, 12));
  EXPECT_FALSE(dc->PtVisible(25, 25));
  // A null region removes the clipping.
  dc->SelectClipRgn(nullptr);
  EXPECT_TRUE(dc->PtVisible(25, 25));
  AfxUnlockTempMaps();
}

TEST(DcSelection, SaveAndRestoreBringBackAttributes) {
  PixelCanvas canvas(10, 10);
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->SetTextColor(kRed);
  // SaveDC returns the level of the saved state, which is positive on success.
  int saved = dc->SaveDC();
  ASSERT_GT(saved, 0);
  dc->SetTextColor(kBlue);
  dc->SetMapMode(MM_LOMETRIC);
  EXPECT_TRUE(dc->RestoreDC(saved));
  EXPECT_EQ(kRed, dc->GetTextColor());
  // RestoreDC brings back the default mapping mode, MM_TEXT.
  EXPECT_EQ(MM_TEXT, dc->GetMapMode());
  AfxUnlockTempMaps();
}

// ---------------------------------------------------------------------------------------
// Drawing through the wrappers

TEST(DcDrawing, FillSolidRectLeavesItsColourAsTheBackground) {
  PixelCanvas canvas(20, 20, kMagenta);
  CDC* dc = CDC::FromHandle(canvas.dc());
  // The fill sets the background colour to its own and does not restore it, so the green set here
  // is replaced by red.
  dc->SetBkColor(kGreen);
  // Arguments are x, y, width, height: the fill covers 2..6 on both axes.
  dc->FillSolidRect(2, 2, 5, 5, kRed);
  EXPECT_EQ(kRed, canvas.At(2, 2));
  EXPECT_EQ(kRed, canvas.At(6, 6));
  EXPECT_EQ(kMagenta, canvas.At(7, 7));
  EXPECT_EQ(kRed, dc->GetBkColor());
  AfxUnlockTempMaps();
}

TEST(DcDrawing, Draw3dRectSplitsTheCornersAsDocumented) {
  PixelCanvas canvas(20, 20, kMagenta);
  CDC* dc = CDC::FromHandle(canvas.dc());
  // Top and left edges take the first colour, bottom and right the second; the rectangle spans x
  // 2..11 and y 3..9. Per the table, the top-right corner belongs to the right edge and the
  // bottom-left to the bottom edge.
  dc->Draw3dRect(CRect(2, 3, 12, 10), kRed, kBlue);  // 10 x 7
  struct { const char* name; int x, y; COLORREF c; } cases[] = {
      {"top-left corner", 2, 3, kRed},     {"top edge", 7, 3, kRed},
      {"top-right corner", 11, 3, kBlue},  {"left edge", 2, 6, kRed},
      {"bottom-left corner", 2, 9, kBlue}, {"right edge", 11, 6, kBlue},
      {"bottom edge", 7, 9, kBlue},        {"inside", 6, 6, kMagenta},
      {"outside right", 12, 6, kMagenta},  {"outside below", 7, 10, kMagenta},
  };
  for (const auto& c : cases) EXPECT_EQ(c.c, canvas.At(c.x, c.y)) << c.name;
  AfxUnlockTempMaps();
}

TEST(DcDrawing, ShapesTextAndBlocks) {
  PixelCanvas canvas(60, 40, RGB(255, 255, 255));
  CDC* dc = CDC::FromHandle(canvas.dc());
  {
    CPen pen(PS_SOLID, 1, kRed);
    CBrush brush(kGreen);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    // The pen draws the red border at x = 0, and the brush fills the inside green.
    dc->Rectangle(0, 0, 10, 10);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
  }
  EXPECT_EQ(kRed, canvas.At(0, 5));
  EXPECT_EQ(kGreen, canvas.At(5, 5));

  dc->MoveTo(20, 2);
  dc->LineTo(30, 2);
  // LineTo moves the current position to the line's end.
  EXPECT_EQ(CPoint(30, 2), dc->GetCurrentPosition());
  // The DC's default pen is black.
  EXPECT_EQ(RGB(0, 0, 0), canvas.At(25, 2));

  CDC mem;
  mem.CreateCompatibleDC(dc);
  CBitmap bmp;
  bmp.Attach(MakeSolidBitmap(5, 5, kBlue));
  CBitmap* old = mem.SelectObject(&bmp);
  EXPECT_TRUE(dc->BitBlt(40, 0, 5, 5, &mem, 0, 0, SRCCOPY));
  // The 5 x 5 source stretched to 10 x 10 at (40, 10) covers 40..49 by 10..19, so (49, 19) is
  // blue.
  EXPECT_TRUE(dc->StretchBlt(40, 10, 10, 10, &mem, 0, 0, 5, 5, SRCCOPY));
  // BLACKNESS paints black whatever the source holds.
  EXPECT_TRUE(dc->PatBlt(40, 25, 3, 3, BLACKNESS));
  mem.SelectObject(old);
  EXPECT_EQ(kBlue, canvas.At(44, 4));
  EXPECT_EQ(kBlue, canvas.At(49, 19));
  EXPECT_EQ(RGB(0, 0, 0), canvas.At(42, 27));

  // Both vertices carry the same 16-bit full red, so the horizontal gradient is solid red over x
  // 0..19 and y 20..29.
  TRIVERTEX v[2] = {{0, 20, 0xFF00, 0, 0, 0}, {20, 30, 0xFF00, 0, 0, 0}};
  GRADIENT_RECT r = {0, 1};
  EXPECT_TRUE(dc->GradientFill(v, 2, &r, 1, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(kRed, canvas.At(10, 25));

  CFont font;
  // Passing dc makes the point size convert against this DC's mapping.
  font.CreatePointFont(100, L"Tahoma", dc);
  CFont* oldFont = dc->SelectObject(&font);
  CSize ext = dc->GetTextExtent(CString(L"Wide text"));
  EXPECT_GT(ext.cx, 0);
  // The wrapped DC is also its own attribute DC, so both extents agree.
  EXPECT_EQ(ext, dc->GetOutputTextExtent(L"Wide text", 9));
  TEXTMETRICW tm{};
  EXPECT_TRUE(dc->GetTextMetrics(&tm));
  // The extent's height is the font's cell height.
  EXPECT_EQ(ext.cy, tm.tmHeight);
  CRect rc(0, 0, 200, 0);
  // With DT_CALCRECT, DrawText returns the text height without drawing anything.
  EXPECT_EQ(tm.tmHeight, dc->DrawText(CString(L"x"), &rc, DT_CALCRECT | DT_SINGLELINE));
  dc->SelectObject(oldFont);
  AfxUnlockTempMaps();
}

TEST(DcDrawing, MappingConversionsFollowTheDc) {
  PixelCanvas canvas(10, 10);
  CDC* dc = CDC::FromHandle(canvas.dc());
  // Window 200 x 200 maps to viewport 100 x -100 at origin 5: x = 20*100/200 + 5 = 15 and y =
  // 20*(-100)/200 + 5 = -5.
  dc->SetMapMode(MM_ANISOTROPIC);
  dc->SetWindowExt(200, 200);
  dc->SetViewportExt(100, -100);
  dc->SetViewportOrg(5, 5);
  EXPECT_EQ(CSize(200, 200), dc->GetWindowExt());
  EXPECT_EQ(CSize(100, -100), dc->GetViewportExt());
  CPoint pt(20, 20);
  dc->LPtoDP(&pt);
  EXPECT_EQ(CPoint(15, -5), pt);
  dc->DPtoLP(&pt);
  EXPECT_EQ(CPoint(20, 20), pt);
  CSize sz(40, 40);
  dc->LPtoDP(&sz);
  EXPECT_EQ(CSize(20, 20), sz);  // a size is a magnitude: no sign from the flipped axis
  dc->DPtoLP(&sz);
  EXPECT_EQ(CSize(40, 40), sz);
  // OffsetViewportOrg returns the old origin, (5, 5).
  EXPECT_EQ(CPoint(5, 5), dc->OffsetViewportOrg(1, 1));
  EXPECT_EQ(CPoint(6, 6), dc->GetViewportOrg());
  // Back to the default mapping before the wrapper is released.
  dc->SetMapMode(MM_TEXT);
  AfxUnlockTempMaps();
}

// ---------------------------------------------------------------------------------------
// Fonts

namespace {
struct PointFontCase {
  const char* name;
  int mapMode;
  SIZE windowExt, viewportExt;
  POINT viewportOrg;
  int tenths;
  int expectedHeight;  // lfHeight of the made font, at 96 pixels per inch
};
}  // namespace

TEST(PointFont, HeightIsConvertedToTheDcsLogicalUnits) {
  // 9 pt at 96 dpi is 9 * 96/72 = 12 pixels, and 7.5 pt is 10; 12 pt is 16 pixels, times 3 logical
  // units per pixel = 48. Negative heights select by character height.
  const PointFontCase cases[] = {
      {"text mode, 9 pt", MM_TEXT, {1, 1}, {1, 1}, {0, 0}, 90, -12},
      {"text mode, 7.5 pt", MM_TEXT, {1, 1}, {1, 1}, {0, 0}, 75, -10},
      {"three logical units per pixel", MM_ANISOTROPIC, {300, 300}, {100, 100}, {0, 0}, 120, -48},
      {"offset origin changes nothing", MM_ANISOTROPIC, {300, 300}, {100, 100}, {50, 70}, 120, -48},
      {"flipped axis keeps the sign", MM_ANISOTROPIC, {300, 300}, {100, -100}, {0, 0}, 120, -48},
  };
  PixelCanvas canvas(4, 4);
  CDC* dc = CDC::FromHandle(canvas.dc());
  // The expected heights hold only at 96 pixels per inch.
  ASSERT_EQ(96, dc->GetDeviceCaps(LOGPIXELSY));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dc->SetMapMode(c.mapMode);
    if (c.mapMode == MM_ANISOTROPIC) {
      dc->SetWindowExt(c.windowExt);
      dc->SetViewportExt(c.viewportExt);
    }
    dc->SetViewportOrg(c.viewportOrg);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(c.tenths, L"Tahoma", dc));
    LOGFONTW lf{};
    font.GetLogFont(&lf);
    EXPECT_EQ(c.expectedHeight, lf.lfHeight);
    EXPECT_STREQ(L"Tahoma", lf.lfFaceName);
    EXPECT_EQ(DEFAULT_CHARSET, lf.lfCharSet);
    // Resets the mapping so the next case starts from the default.
    dc->SetViewportOrg(0, 0);
    dc->SetMapMode(MM_TEXT);
  }

  // Without a DC the screen's resolution applies; the indirect form keeps the other fields.
  HDC screen = ::GetDC(nullptr);
  int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  LOGFONTW in{};
  in.lfHeight = 100;
  in.lfWeight = FW_BOLD;
  in.lfItalic = TRUE;
  ::lstrcpyW(in.lfFaceName, L"Arial");
  CFont font;
  // The indirect form with no DC uses the screen's resolution: lfHeight 100 means tenths of a
  // point, so the height is -MulDiv(dpi, 100, 720), which is -13 at 96 dpi.
  ASSERT_TRUE(font.CreatePointFontIndirect(&in));
  LOGFONTW out{};
  font.GetLogFont(&out);
  EXPECT_EQ(-::MulDiv(dpi, 100, 720), out.lfHeight);
  EXPECT_EQ(FW_BOLD, out.lfWeight);
  EXPECT_TRUE(out.lfItalic);
  AfxUnlockTempMaps();
}

// ---------------------------------------------------------------------------------------
// Bitmaps, regions

class GdiResources : public ::testing::Test {
 protected:
  // One module serves the whole suite, holding the bitmap strip and the menu as resources; it is
  // deleted when the suite ends.
  static void SetUpTestSuite() {
    s_module = new ResourceModule({{RT_BITMAP, kIdTestBitmap, MakeDibResource(24, 8, &StripColor)},
                                   {RT_MENU, kIdTestMenu, MakeMenuResource()}});
  }
  static void TearDownTestSuite() {
    delete s_module;
    s_module = nullptr;
  }
  // Shared by every test in the suite.
  static ResourceModule* s_module;
};
ResourceModule* GdiResources::s_module = nullptr;

TEST_F(GdiResources, LoadBitmapFindsTheResourceThroughTheModuleChain) {
  ASSERT_NE(nullptr, s_module->module());
  ASSERT_NE(s_module->module(), AfxGetResourceHandle());  // only the chain can find it
  CBitmap bmp;
  ASSERT_TRUE(bmp.LoadBitmap(kIdTestBitmap));
  BITMAP bm{};
  // GetBitmap returns the number of bytes it wrote, the size of BITMAP on success.
  ASSERT_EQ((int)sizeof(bm), bmp.GetBitmap(&bm));
  EXPECT_EQ(24, bm.bmWidth);
  EXPECT_EQ(8, bm.bmHeight);
  PixelCanvas canvas(24, 8);
  CDC mem;
  mem.CreateCompatibleDC(nullptr);
  CBitmap* old = mem.SelectObject(&bmp);
  ::BitBlt(canvas.dc(), 0, 0, 24, 8, mem, 0, 0, SRCCOPY);
  mem.SelectObject(old);
  // Samples one pixel in each 8-pixel cell: 3 is red, 12 green, 20 blue.
  EXPECT_EQ(kRed, canvas.At(3, 3));
  EXPECT_EQ(kGreen, canvas.At(12, 3));
  EXPECT_EQ(kBlue, canvas.At(20, 3));

  CBitmap missing;
  // An unknown ID fails and leaves the wrapper empty.
  EXPECT_FALSE(missing.LoadBitmap(kIdTestBitmap + 77));
  EXPECT_EQ(nullptr, missing.m_hObject);
  AfxUnlockTempMaps();
}

TEST(GdiBitmap, DimensionsAndOemBitmaps) {
  CBitmap bmp;
  ASSERT_TRUE(bmp.CreateBitmap(16, 8, 1, 1, nullptr));
  // The dimension starts at (0, 0), and the setter returns the old value.
  EXPECT_EQ(CSize(0, 0), bmp.SetBitmapDimension(40, 20));
  EXPECT_EQ(CSize(40, 20), bmp.GetBitmapDimension());
  CBitmap check;
  EXPECT_TRUE(check.LoadOEMBitmap(32760 /* OBM_CHECK */));
  BITMAP bm{};
  check.GetBitmap(&bm);
  EXPECT_GT(bm.bmWidth, 0);
}

TEST(GdiRegion, OperationsOnRegions) {
  CRgn a, b, c;
  ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
  ASSERT_TRUE(b.CreateRectRgnIndirect(CRect(5, 5, 15, 15)));
  ASSERT_TRUE(c.CreateRectRgn(0, 0, 0, 0));
  // Two overlapping squares join into a region that is not a rectangle.
  EXPECT_EQ(COMPLEXREGION, c.CombineRgn(&a, &b, RGN_OR));
  CRect box;
  EXPECT_EQ(COMPLEXREGION, c.GetRgnBox(&box));
  EXPECT_EQ(CRect(0, 0, 15, 15), box);
  EXPECT_TRUE(c.PtInRegion(12, 12));
  // (12, 2) lies in neither square: a ends at x 10 and b starts at y 5.
  EXPECT_FALSE(c.PtInRegion(12, 2));
  // A copy of a plain rectangle is a simple region.
  EXPECT_EQ(SIMPLEREGION, c.CopyRgn(&a));
  EXPECT_TRUE(c.EqualRgn(&a));
  c.OffsetRgn(CPoint(100, 0));
  EXPECT_FALSE(c.EqualRgn(&a));
  // The offset moved c to x 100..110, so the small rectangle lies inside it.
  EXPECT_TRUE(c.RectInRegion(CRect(101, 1, 102, 2)));
  c.SetRectRgn(CRect(1, 1, 2, 2));
  c.GetRgnBox(&box);
  EXPECT_EQ(CRect(1, 1, 2, 2), box);
  POINT tri[3] = {{0, 0}, {10, 0}, {0, 10}};
  CRgn p, r, e;
  // Triangle (0,0), (10,0), (0,10): (2, 2) is inside, while (8, 8) lies past the slanted side
  // because 8 + 8 > 10.
  EXPECT_TRUE(p.CreatePolygonRgn(tri, 3, ALTERNATE));
  EXPECT_TRUE(r.CreateRoundRectRgn(0, 0, 20, 20, 5, 5));
  EXPECT_TRUE(e.CreateEllipticRgn(0, 0, 20, 10));
  EXPECT_TRUE(p.PtInRegion(2, 2));
  EXPECT_FALSE(p.PtInRegion(8, 8));
  // An ellipse leaves out the corners of its bounding box.
  EXPECT_FALSE(e.PtInRegion(0, 0));

  PixelCanvas canvas(20, 20, kMagenta);
  CDC* dc = CDC::FromHandle(canvas.dc());
  CBrush brush(kGreen);
  // Only the triangle's pixels are painted.
  EXPECT_TRUE(dc->FillRgn(&p, &brush));
  EXPECT_EQ(kGreen, canvas.At(2, 2));
  EXPECT_EQ(kMagenta, canvas.At(8, 8));
  AfxUnlockTempMaps();
}

// ---------------------------------------------------------------------------------------
// Image lists

namespace {
// 32 x 16: image 0 red, image 1 blue, each with a magenta (mask colour) 4-pixel border.
HBITMAP MakeStrip() {
  // Magenta everywhere, then an 8 x 8 square of colour centred in each 16 x 16 cell.
  HBITMAP h = MakeSolidBitmap(32, 16, kMagenta);
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, h);
  RECT r0 = {4, 4, 12, 12}, r1 = {20, 4, 28, 12};
  HBRUSH red = ::CreateSolidBrush(kRed), blue = ::CreateSolidBrush(kBlue);
  ::FillRect(dc, &r0, red);
  ::FillRect(dc, &r1, blue);
  ::DeleteObject(red);
  ::DeleteObject(blue);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return h;
}
}  // namespace

TEST(ImageList, AddDrawAndQuery) {
  CImageList il;
  ASSERT_TRUE(il.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4));
  EXPECT_EQ(&il, CImageList::FromHandle(il.m_hImageList));
  CBitmap strip;
  strip.Attach(MakeStrip());
  // Adding with a mask colour splits the 32-pixel strip into two 16-pixel images and returns the
  // first new index, 0.
  EXPECT_EQ(0, il.Add(&strip, kMagenta));
  EXPECT_EQ(2, il.GetImageCount());
  int cx = 0, cy = 0;
  EXPECT_TRUE(il.GetIconSize(cx, cy));
  EXPECT_EQ(16, cx);
  EXPECT_EQ(16, cy);
  IMAGEINFO info{};
  EXPECT_TRUE(il.GetImageInfo(1, &info));
  // Image 1 sits at x 16..32 in the list's own bitmap.
  EXPECT_EQ(CRect(16, 0, 32, 16), CRect(info.rcImage));

  PixelCanvas canvas(40, 20, kGreen);
  CDC* dc = CDC::FromHandle(canvas.dc());
  EXPECT_TRUE(il.Draw(dc, 1, CPoint(10, 2), ILD_TRANSPARENT));
  // Drawn at (10, 2), the centre pixel (+8, +8) falls inside the blue square.
  EXPECT_EQ(kBlue, canvas.At(10 + 8, 2 + 8));
  // The border pixel was magenta, so it is masked and the green canvas shows through.
  EXPECT_EQ(kGreen, canvas.At(10 + 1, 2 + 1));  // masked out
  EXPECT_TRUE(il.Draw(dc, 0, CPoint(0, 2), ILD_TRANSPARENT));
  // (8, 10) is (0 + 8, 2 + 8), inside the red square.
  EXPECT_EQ(kRed, canvas.At(8, 10));

  // ExtractIcon makes a new icon that the caller must destroy.
  HICON icon = il.ExtractIcon(0);
  ASSERT_NE(nullptr, icon);
  // The icon is added at the end, index 2.
  EXPECT_EQ(2, il.Add(icon));
  EXPECT_EQ(3, il.GetImageCount());
  ::DestroyIcon(icon);
  EXPECT_TRUE(il.Remove(0));
  EXPECT_EQ(2, il.GetImageCount());
  // A new list has no background colour, CLR_NONE.
  EXPECT_EQ(CLR_NONE, il.SetBkColor(kGreen));
  EXPECT_EQ(kGreen, il.GetBkColor());
  AfxUnlockTempMaps();
}

TEST(ImageList, OwnedListIsDestroyedTemporaryIsNot) {
  CBitmap strip;
  strip.Attach(MakeStrip());
  // The baseline is taken after the strip exists, so only objects from the list are counted.
  GdiLeakCheck check;
  HIMAGELIST raw;
  {
    CImageList il;
    il.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4);
    il.Add(&strip, kMagenta);
    // The duplicate is a separate list and outlives the wrapper around the original.
    raw = ImageList_Duplicate(il.m_hImageList);
  }
  // The duplicate is still here; wrapping it temporarily must not destroy it.
  CImageList* temp = CImageList::FromHandle(raw);
  EXPECT_EQ(nullptr, CImageList::FromHandlePermanent(raw));
  AfxUnlockTempMaps();
  (void)temp;
  // Both images are still there after the temporary wrapper is freed.
  EXPECT_EQ(2, ImageList_GetImageCount(raw));
  ImageList_Destroy(raw);
  EXPECT_EQ(0, check.Delta());  // the owned list took its bitmaps with it
}

TEST_F(GdiResources, ImageListFromBitmapResource) {
  CImageList il;
  // Width 8 splits the 24-pixel bitmap into 3 images; CLR_NONE means no mask.
  ASSERT_TRUE(il.Create(kIdTestBitmap, 8, 1, CLR_NONE));
  EXPECT_EQ(3, il.GetImageCount());
  PixelCanvas canvas(8, 8, kMagenta);
  EXPECT_TRUE(il.Draw(CDC::FromHandle(canvas.dc()), 2, CPoint(0, 0), ILD_NORMAL));
  // Image 2 is the blue cell.
  EXPECT_EQ(kBlue, canvas.At(4, 4));
  CImageList none;
  EXPECT_FALSE(none.Create(kIdTestBitmap + 77, 8, 1, CLR_NONE));
  // A failed Create leaves the wrapper without a list.
  EXPECT_EQ(nullptr, none.m_hImageList);
  AfxUnlockTempMaps();
}

// ---------------------------------------------------------------------------------------
// Menus

TEST(Menu, ItemsAndStates) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  EXPECT_TRUE(menu.AppendMenu(MF_STRING, 10, L"&Ten"));
  EXPECT_TRUE(menu.AppendMenu(MF_SEPARATOR));
  EXPECT_TRUE(menu.AppendMenu(MF_STRING, 12, L"Twelve"));
  // Inserting at position 0 shifts the rest: Ten to 1, the separator to 2, Twelve to 3.
  EXPECT_TRUE(menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, 9, L"Nine"));
  EXPECT_EQ(4u, menu.GetMenuItemCount());
  EXPECT_EQ(9u, menu.GetMenuItemID(0));
  EXPECT_EQ(0u, menu.GetMenuItemID(2));  // separator
  CString s;
  // "&Ten" counts 4 characters, with the ampersand kept.
  EXPECT_EQ(4, menu.GetMenuString(10, s, MF_BYCOMMAND));
  EXPECT_EQ(CString(L"&Ten"), s);
  wchar_t buf[4];
  // A buffer of 4 holds 3 characters plus the terminator.
  EXPECT_EQ(3, menu.GetMenuString(3, buf, 4, MF_BYPOSITION));  // truncated to the buffer
  EXPECT_STREQ(L"Twe", buf);

  // CheckMenuItem returns the previous check state.
  EXPECT_EQ((UINT)MF_UNCHECKED, menu.CheckMenuItem(12, MF_BYCOMMAND | MF_CHECKED));
  EXPECT_TRUE(menu.GetMenuState(12, MF_BYCOMMAND) & MF_CHECKED);
  menu.EnableMenuItem(9, MF_BYCOMMAND | MF_GRAYED);
  EXPECT_TRUE(menu.GetMenuState(9, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_TRUE(menu.SetDefaultItem(10));
  // GetDefaultItem(0) returns the default item's command ID.
  EXPECT_EQ(10u, menu.GetDefaultItem(0));
  EXPECT_TRUE(menu.ModifyMenu(12, MF_BYCOMMAND | MF_STRING, 13, L"Thirteen"));
  // ModifyMenu replaced ID 12 at position 3 with 13.
  EXPECT_EQ(13u, menu.GetMenuItemID(3));

  MENUITEMINFOW mii{};
  mii.cbSize = sizeof(mii);
  mii.fMask = MIIM_DATA;
  mii.dwItemData = 0x1234;
  // Set by command 13, then read back by position 3 (TRUE means by position).
  EXPECT_TRUE(menu.SetMenuItemInfo(13, &mii));
  mii.dwItemData = 0;
  EXPECT_TRUE(menu.GetMenuItemInfo(3, &mii, TRUE));
  EXPECT_EQ(0x1234u, mii.dwItemData);
  // Position 1 is the separator.
  EXPECT_TRUE(menu.DeleteMenu(1, MF_BYPOSITION));
  EXPECT_EQ(3u, menu.GetMenuItemCount());
}

TEST(Menu, OwnedMenuIsDestroyedRemovedSubmenuSurvives) {
  HMENU top, sub, removed;
  {
    CMenu menu;
    ASSERT_TRUE(menu.CreateMenu());
    top = menu.m_hMenu;
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 1, L"one");
    sub = popup.Detach();  // the top menu owns it from now on
    menu.AppendMenu(MF_POPUP, (UINT_PTR)sub, L"sub");
    CMenu other;
    other.CreatePopupMenu();
    removed = other.Detach();
    menu.AppendMenu(MF_POPUP, (UINT_PTR)removed, L"removed");
    CMenu* s = menu.GetSubMenu(0);
    EXPECT_EQ(sub, s->m_hMenu);
    EXPECT_EQ(nullptr, CMenu::FromHandlePermanent(sub));  // a temporary wrapper
    EXPECT_EQ(1u, s->GetMenuItemCount());
    // RemoveMenu takes the popup out without destroying it.
    EXPECT_TRUE(menu.RemoveMenu(1, MF_BYPOSITION));
    // Frees the temporary wrapper from GetSubMenu, leaving the submenu alive.
    AfxUnlockTempMaps();
    EXPECT_TRUE(::IsMenu(sub));  // the temporary did not destroy it
  }
  EXPECT_FALSE(::IsMenu(top));
  EXPECT_FALSE(::IsMenu(sub));     // destroyed with its menu
  EXPECT_TRUE(::IsMenu(removed));  // no longer part of it
  ::DestroyMenu(removed);
}

namespace {
class CMenuOwner : public CMenu {
 public:
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override { lpMIS->itemHeight = 7; }
};
}  // namespace

TEST(Menu, FindPopupMenuFromIdGivesTheInnermostOwner) {
  CMenu top;
  top.CreateMenu();
  CMenuOwner owned;
  owned.CreatePopupMenu();
  owned.AppendMenu(MF_STRING, 41, L"a");
  HMENU plain = ::CreatePopupMenu();
  ::AppendMenuW(plain, MF_STRING, 42, L"b");
  owned.AppendMenu(MF_POPUP, (UINT_PTR)plain, L"plain");
  top.AppendMenu(MF_STRING, 40, L"top item");
  top.AppendMenu(MF_POPUP, (UINT_PTR)owned.m_hMenu, L"owned");
  // An item directly in top gives top itself.
  EXPECT_EQ(&top, CMenu::FindPopupMenuFromID(top, 40));
  EXPECT_EQ(&owned, CMenu::FindPopupMenuFromID(top, 41));
  EXPECT_EQ(&owned, CMenu::FindPopupMenuFromID(top, 42));  // nearest object on the way
  EXPECT_EQ(nullptr, CMenu::FindPopupMenuFromID(top, 99));
  MEASUREITEMSTRUCT mis{};
  // The returned pointer is the CMenuOwner object, so its MeasureItem override runs.
  CMenu::FindPopupMenuFromID(top, 41)->MeasureItem(&mis);
  EXPECT_EQ(7u, mis.itemHeight);
  owned.Detach();  // the top menu destroys it
}

TEST_F(GdiResources, LoadMenuThroughTheModuleChain) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kIdTestMenu));
  EXPECT_EQ(1u, menu.GetMenuItemCount());
  CMenu* file = menu.GetSubMenu(0);
  ASSERT_NE(nullptr, file);
  EXPECT_EQ(2u, file->GetMenuItemCount());
  EXPECT_EQ(101u, file->GetMenuItemID(1));
  CString s;
  file->GetMenuString(100, s, MF_BYCOMMAND);
  EXPECT_EQ(CString(L"Open"), s);
  CMenu missing;
  EXPECT_FALSE(missing.LoadMenu(kIdTestMenu + 77));
  AfxUnlockTempMaps();
}

namespace {
// Written by the timer callback during tracking and read after TrackPopupMenu returns.
HMENU g_seenTracking = nullptr;
// Runs inside the menu's own loop: it records the tracking menu, kills its timer so it fires only
// once, and closes the menu.
void CALLBACK CloseMenuTimer(HWND, UINT, UINT_PTR id, DWORD) {
  g_seenTracking = CMenu::GetTrackingMenu();
  ::KillTimer(nullptr, id);
  ::EndMenu();
}
}  // namespace

TEST(Menu, TrackPopupMenuKnowsTheTrackingMenu) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 5, L"five");
  g_seenTracking = nullptr;
  // A thread timer with no window, due in 50 ms; its message is handled by the loop that
  // TrackPopupMenu runs.
  UINT_PTR timer = ::SetTimer(nullptr, 0, 50, CloseMenuTimer);
  ASSERT_NE(0u, timer);
  BOOL r = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN, 10, 10, &owner);
  EXPECT_EQ(0, r);  // closed without a choice
  EXPECT_EQ(menu.m_hMenu, g_seenTracking);
  // Once tracking has ended, no tracking menu is reported.
  EXPECT_EQ(nullptr, CMenu::GetTrackingMenu());
  owner.DestroyWindow();
}
