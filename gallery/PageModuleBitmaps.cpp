// Page: every bitmap the module carries, found through the framework's resource search
// exactly as the library's own classes find them, painted through the drawing helpers.
#include "GalleryPage.h"
#include <OrnUtl.h>
#include <resource.h>
#include "module/CScopedSelect.h"
#include <algorithm>

namespace {

// A page without controls whose OnPaint draws a grid of cells, one per bitmap id in a contiguous
// range, each with its picture and a size label.
class CPageModuleBitmaps : public CGalleryPage {
 public:
  const wchar_t* Name() const override { return L"module-bitmaps"; }
  const wchar_t* Title() const override { return L"Module bitmaps (7000-7014)"; }
  short Width() const override { return 330; }
  short Height() const override { return 215; }
  void BuildTemplate(orntest::DialogTemplate&) override {}

 protected:
  BOOL OnInitDialog() override {
    CGalleryPage::OnInitDialog();
    m_font.CreatePointFont(80, L"MS Shell Dlg");
    return TRUE;
  }
  // OnPaint covers the whole client area through the buffer, so no erase is needed.
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg void OnPaint();
  CFont m_font;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPageModuleBitmaps, CGalleryPage)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CPageModuleBitmaps::OnPaint() {
  CPaintDC paint(this);
  CXTPClientRect rc(this);
  CXTPBufferDC dc(paint.GetSafeHdc(), rc);
  dc.FillSolidRect(rc, kGalleryFace);
  CXTPFontDC font(&dc, &m_font);
  CXTPPenDC pen(dc.GetSafeHdc(), ornpal::kDarkFace);
  CXTPBrushDC brush(dc.GetSafeHdc(), ornpal::kFieldFace);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(ornpal::kWhite);

  const int cellW = 104, cellH = 70;
  // Every integer id between the two names is tried; an id with no bitmap shows "missing" in its
  // cell.
  for (UINT id = IDB_FRAME_BOTTOM_LEFT; id <= IDB_SCROLL_SKIN; ++id) {
    int i = (int)(id - IDB_FRAME_BOTTOM_LEFT);
    // Five cells per row: i = 7 gives column 2, row 1.
    int col = i % 5, row = i / 5;
    // Cells are 96 by 70 pixels; rows are 110 apart, leaving 40 pixels for the label. For i = 7
    // the cell is (216,118)-(312,188).
    CRect cell(8 + col * cellW, 8 + row * (cellH + 40), 8 + col * cellW + cellW - 8, 8 + row * (cellH + 40) + cellH);
    dc.RoundRect(cell, CPoint(6, 6));
    CBitmap bmp;
    if (bmp.LoadBitmap(id)) {
      BITMAP bm{};
      bmp.GetBitmap(&bm);
      CDC mem;
      mem.CreateCompatibleDC(&dc);
      CScopedSelect sel(mem.GetSafeHdc(), bmp.GetSafeHandle());
      // Pictures are shown as large as the cell allows, at most twice their size, keeping
      // their proportions.
      double fit = std::min((cell.Width() - 8) / (double)bm.bmWidth, (cell.Height() - 8) / (double)bm.bmHeight);
      // Pictures are never enlarged beyond 2x and only shrunk below 1x. A 16x16 bitmap gets fit =
      // min(88/16, 62/16) = 3.875, so scale 2 and 32x32.
      double scale = fit >= 2.0 ? 2.0 : (fit >= 1.0 ? 1.0 : fit);
      int w = (int)(bm.bmWidth * scale), h = (int)(bm.bmHeight * scale);
      // Centred in the cell: the 32-wide picture in a 96-wide cell starts 32 pixels from its left.
      int x = cell.left + (cell.Width() - w) / 2, y = cell.top + (cell.Height() - h) / 2;
      // HALFTONE averages source pixels, which matters when fit is below 1 and the picture
      // shrinks.
      dc.SetStretchBltMode(HALFTONE);
      dc.StretchBlt(x, y, w, h, &mem, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
      CString label;
      label.Format(L"%u  %dx%d", id, bm.bmWidth, bm.bmHeight);
      // The label sits just under the cell and is 4 pixels wider on each side so longer text still
      // centres.
      CRect text(cell.left - 4, cell.bottom + 2, cell.right + 4, cell.bottom + 18);
      dc.DrawText(label, text, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    } else {
      CRect text(cell);
      // A failed load gets only this text, centred in the cell, and no size label.
      dc.DrawText(CString(L"missing"), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
}

}  // namespace

REGISTER_GALLERY_PAGE(CPageModuleBitmaps)
