// Page: a dialog whose frame and face are painted entirely by the library's drawing helpers
// (buffer, pen, brush and font selectors) from the module's frame bitmaps: a preview of the
// library's dark look.
#include "GalleryPage.h"
#include <OrnUtl.h>
#include <resource.h>
#include "module/CScopedSelect.h"

namespace {

// A gallery page with an empty template whose whole face is painted: OnInitDialog creates two
// fonts and loads five bitmaps once, and each OnPaint composes everything into a buffer DC over
// the client rectangle.
class CPageHelperFrame : public CGalleryPage {
 public:
  const wchar_t* Name() const override { return L"helper-painted-dialog"; }
  const wchar_t* Title() const override { return L"Drawing helpers"; }
  short Width() const override { return 240; }
  short Height() const override { return 140; }
  // Left empty because the page has no child controls; everything shown comes from OnPaint.
  void BuildTemplate(orntest::DialogTemplate&) override {}

 protected:
  BOOL OnInitDialog() override {
    CGalleryPage::OnInitDialog();
    // CreatePointFont takes tenths of a point, so the caption is 9 pt and the body text (next
    // line) 8 pt.
    m_caption.CreatePointFont(90, L"MS Shell Dlg");
    m_body.CreatePointFont(80, L"MS Shell Dlg");
    // Load results are not checked here; Blit returns without drawing when a bitmap has no handle,
    // so a missing resource leaves a gap instead of failing the page.
    m_tile.LoadBitmap(IDB_CAPTION_TILE);
    m_icon.LoadBitmap(IDB_CAPTION_ICON);
    m_close.LoadBitmap(IDB_CLOSE_NORMAL);
    m_cornerL.LoadBitmap(IDB_FRAME_BOTTOM_LEFT);
    m_cornerR.LoadBitmap(IDB_FRAME_BOTTOM_RIGHT);
    return TRUE;
  }
  // Returning TRUE skips the erase; OnPaint fills the whole client rectangle itself before
  // drawing.
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg void OnPaint();
  void Blit(CDC& dc, CBitmap& bmp, int x, int y, bool greenIsClear);
  CFont m_caption, m_body;
  CBitmap m_tile, m_icon, m_close, m_cornerL, m_cornerR;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPageHelperFrame, CGalleryPage)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CPageHelperFrame::Blit(CDC& dc, CBitmap& bmp, int x, int y, bool greenIsClear) {
  BITMAP bm{};
  // Guards both an unloaded bitmap and a failed GetBitmap, so callers may pass any of the members.
  if (!bmp.GetSafeHandle() || !bmp.GetBitmap(&bm)) return;
  CDC mem;
  mem.CreateCompatibleDC(&dc);
  CScopedSelect sel(mem.GetSafeHdc(), bmp.GetSafeHandle());
  // With greenIsClear, pixels equal to ornpal::kOverClientKey are left out, so the frame colour
  // underneath shows through the corner pieces.
  if (greenIsClear)
    dc.TransparentBlt(x, y, bm.bmWidth, bm.bmHeight, &mem, 0, 0, bm.bmWidth, bm.bmHeight, ornpal::kOverClientKey);
  else
    dc.BitBlt(x, y, bm.bmWidth, bm.bmHeight, &mem, 0, 0, SRCCOPY);
}

void CPageHelperFrame::OnPaint() {
  CPaintDC paint(this);
  CXTPClientRect rc(this);
  CXTPBufferDC dc(paint.GetSafeHdc(), rc);
  dc.FillSolidRect(rc, ornpal::kDarkFace);

  // An inner "window" drawn the way the library's dialog frame draws itself.
  CRect frame(rc);
  // Leaves a 16-pixel margin left and right and 12 top and bottom; a 400x200 client gives a frame
  // of (16,12)-(384,188).
  frame.DeflateRect(16, 12);
  const int captionH = 21;
  CXTPBrushDC brush(dc.GetSafeHdc(), kGalleryFace);
  CXTPPenDC pen(dc.GetSafeHdc(), ornpal::kBlack);
  // Filled with kGalleryFace and outlined in black through the brush and pen helpers selected just
  // above.
  dc.RoundRect(frame, CPoint(10, 10));
  BITMAP tile{};
  // Tiles start 4 pixels in and repeat every tile width while x is left of right - 4, so the last
  // tile may reach past that edge; the icon and close button are drawn over the tiles afterwards.
  if (m_tile.GetSafeHandle() && m_tile.GetBitmap(&tile))
    for (int x = frame.left + 4; x < frame.right - 4; x += tile.bmWidth) Blit(dc, m_tile, x, frame.top + 1, false);
  Blit(dc, m_icon, frame.left + 3, frame.top + 1, false);
  Blit(dc, m_close, frame.right - 25, frame.top + 1, false);
  // Both corners sit 21 pixels above the frame's bottom edge, at its left and right sides.
  Blit(dc, m_cornerL, frame.left, frame.bottom - 21, true);
  Blit(dc, m_cornerR, frame.right - 21, frame.bottom - 21, true);

  // The same font helper is switched to the body font further down, so only one selector stays
  // active.
  CXTPFontDC font(&dc, &m_caption);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(ornpal::kWhite);
  // Leaves 28 pixels on each side for the icon and the close button; its height is captionH,
  // starting one pixel below the frame top.
  CRect caption(frame.left + 28, frame.top + 1, frame.right - 28, frame.top + 1 + captionH);
  dc.DrawText(CString(L"Study import"), caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE);

  font.SetFont(&m_body);
  // Recolours the selected pen, so the separator line below is drawn in kSelectionText instead of
  // black.
  pen.Color(ornpal::kSelectionText);
  // With frame.top 12 the caption spans 13..34, the body starts at 12 + 21 + 14 = 47, and the
  // separator is drawn 6 pixels above it at y = 41.
  CRect body(frame.left + 16, frame.top + captionH + 14, frame.right - 16, frame.bottom - 24);
  dc.MoveTo(body.left, body.top - 6);
  dc.LineTo(body.right, body.top - 6);
  // DT_WORDBREAK wraps the long sentence to the body width, the embedded newline forces a break,
  // and DT_NOPREFIX keeps any ampersand literal.
  dc.DrawText(CString(L"Painted through the buffer, pen, brush and font helpers.\n"
                      L"The corners come from the module's frame bitmaps; their green part "
                      L"lies over the client area and is left out."),
              body, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace

REGISTER_GALLERY_PAGE(CPageHelperFrame)
