// Flat header painting, divider repaint and the width archive.
#include "CSortHeaderCtrl.h"
#include "module/CScopedSelect.h"
#include "module/OrnPalette.h"
#include <vector>

namespace {
// Widths beyond this are not a layout this header wrote: the archive is refused whole.
const int kMaxArchivedWidth = 0x7FFF;
// Characters of an item title read for painting.
const int kHeaderTextBuffer = 255;
// Items are framed with a one-pixel line in the button face colour.
const int kFramePenWidth = 1;
}  // namespace

BEGIN_MESSAGE_MAP(CSortHeaderCtrl, CHeaderCtrl)
  ON_WM_PAINT()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
  ON_WM_LBUTTONDBLCLK()
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CSortHeaderCtrl::CSortHeaderCtrl()
    : m_nSortColumn(-1), m_bSortAscending(TRUE), m_clrBk(::GetSysColor(COLOR_BTNFACE)),
      m_clrText(ornpal::list::kHeaderText) {}

CSortHeaderCtrl::~CSortHeaderCtrl() = default;

void CSortHeaderCtrl::SetSortArrow(int nColumn, BOOL bAscending) {
  m_nSortColumn = nColumn;
  m_bSortAscending = bAscending;
}

void CSortHeaderCtrl::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    int n = GetItemCount();
    if (n == -1) return;
    ar << n;
    for (int i = 0; i < n; ++i) {
      HDITEMW hdi{};
      hdi.mask = HDI_WIDTH;
      GetItem(i, &hdi);
      ar << (int)hdi.cxy;
    }
    return;
  }
  int n = 0;
  ar >> n;
  if (n != GetItemCount()) return;
  // Every width is read before any is applied, so a short or damaged archive leaves the
  // layout as it was instead of half-applied.
  std::vector<int> widths((size_t)(n > 0 ? n : 0));
  for (int& w : widths) ar >> w;
  for (int w : widths)
    if (w < 0 || w > kMaxArchivedWidth) return;
  for (int i = 0; i < n; ++i) {
    HDITEMW hdi{};
    hdi.mask = HDI_WIDTH;
    hdi.cxy = widths[(size_t)i];
    SetItem(i, &hdi);
  }
}

void CSortHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

void CSortHeaderCtrl::OnPaint() {
  CPaintDC dc(this);
  Paint(&dc);
}

LRESULT CSortHeaderCtrl::OnPrintClient(WPARAM wParam, LPARAM) {
  if (wParam) Paint(CDC::FromHandle((HDC)wParam));
  return 0;
}

void CSortHeaderCtrl::Paint(CDC* pDC) {
  HDC hdc = pDC->GetSafeHdc();
  int n = GetItemCount();
  CRect rcClient;
  GetClientRect(&rcClient);

  CPen pen;  // the constructing form would throw when the pen cannot be made
  pen.CreatePen(PS_SOLID, kFramePenWidth, ::GetSysColor(COLOR_BTNFACE));
  CScopedSelect selPen(hdc, pen.GetSafeHandle());
  rcClient.DeflateRect(1, 1);
  pDC->FillSolidRect(&rcClient, m_clrBk);

  // The title font is asked for by name; a machine without it gets whatever face the font
  // mapper picks for that height.
  LOGFONTW lf{};
  lf.lfHeight = ornpal::list::kHeaderFontHeight;
  wcscpy_s(lf.lfFaceName, ornpal::list::kHeaderFontFace);
  CFont font;
  font.CreateFontIndirect(&lf);

  CRect rcLast(0, 0, 0, 0);
  for (int i = 0; i < n; ++i) {
    pDC->SetBkMode(TRANSPARENT);
    CRect rcItem;
    if (!GetItemRect(i, &rcItem) || rcItem.Width() < 1) continue;
    pDC->Rectangle(&rcItem);
    rcItem.DeflateRect(1, 1);
    pDC->FillSolidRect(&rcItem, m_clrBk);
    CScopedSelect selFont(hdc, font.GetSafeHandle());

    wchar_t szText[kHeaderTextBuffer + 1] = {0};
    HDITEMW hdi{};
    hdi.mask = HDI_TEXT | HDI_FORMAT | HDI_ORDER;
    hdi.pszText = szText;
    hdi.cchTextMax = kHeaderTextBuffer;
    GetItem(i, &hdi);
    pDC->SetTextColor(m_clrText);
    rcItem.left += 1;
    pDC->DrawText(szText, -1, &rcItem, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (rcItem.right > rcLast.right) rcLast = rcItem;
  }

  // The space right of the last item is drawn as one more, empty item.
  if (rcClient.right > rcLast.right) {
    rcLast.InflateRect(1, 1);
    CRect rcTrail(rcLast.right, rcLast.top, rcClient.right, rcLast.bottom);
    pDC->Rectangle(&rcTrail);
    rcTrail.DeflateRect(1, 1);
    pDC->FillSolidRect(&rcTrail, m_clrBk);
  }
}

void CSortHeaderCtrl::OnLButtonDblClk(UINT, CPoint) {
  Default();  // the list sizes the column to its content
  Invalidate(TRUE);
}

void CSortHeaderCtrl::OnMouseMove(UINT nFlags, CPoint) {
  Default();
  if (nFlags != MK_LBUTTON) return;  // only a plain divider drag
  int n = GetItemCount();
  if (n <= 0) return;
  CRect rcClient, rcItem;
  GetClientRect(&rcClient);
  if (!GetItemRect(n - 1, &rcItem)) return;
  if (rcClient.right > rcItem.right) {
    CRect rcStrip(rcItem.right, rcClient.top, rcClient.right, rcClient.bottom);
    InvalidateRect(&rcStrip, TRUE);
  }
}
