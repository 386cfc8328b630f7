// The group box: frame lines around a caption gap, painted in one path for WM_PAINT and
// WM_PRINTCLIENT.
#include "CSxGroupBox.h"
#include "CScopedSelect.h"
#include "OrnPalette.h"

namespace {

const int kAlignMask = BS_CENTER;           // the style bits that hold the alignment
const DWORD kNoTextExStyles = 0x40 | 0x80;  // extended style bits that suppress the caption
const DWORD kBorderExStyles = WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE;

LOGFONTW DefaultLogFont() {
  LOGFONTW lf{};
  lf.lfHeight = ornpal::groupbox::kFontPointSize;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfOutPrecision = OUT_STROKE_PRECIS;
  lf.lfClipPrecision = CLIP_STROKE_PRECIS;
  lf.lfQuality = DRAFT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  wcsncpy(lf.lfFaceName, ornpal::groupbox::kFontFace, LF_FACESIZE - 1);
  return lf;
}

HPEN LinePen(int nThickness, COLORREF cr) {
  LOGBRUSH lb{BS_SOLID, cr, 0};
  return ::ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE, (DWORD)nThickness, &lb, 0, nullptr);
}

// A path of LineTo steps from the first point.
void Path(HDC hdc, std::initializer_list<POINT> pts) {
  const POINT* p = pts.begin();
  ::MoveToEx(hdc, p->x, p->y, nullptr);
  for (++p; p != pts.end(); ++p) ::LineTo(hdc, p->x, p->y);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSxGroupBox, CButton)
  ON_WM_CREATE()
  ON_WM_PAINT()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
  ON_MESSAGE(WM_SETTEXT, OnSetText)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CSxGroupBox::CSxGroupBox()
    : m_clrBox1(::GetSysColor(COLOR_BTNSHADOW)),
      m_clrBox2(::GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_clrBoxDefault1(m_clrBox1),
      m_clrBoxDefault2(m_clrBox2),
      m_clrText(ornpal::groupbox::kText) {
  SetFont(nullptr);
}

CSxGroupBox::~CSxGroupBox() = default;

void CSxGroupBox::SetBoxColors(COLORREF clrBox1, COLORREF clrBox2, bool bRedraw) {
  m_clrBox1 = clrBox1 ? clrBox1 : m_clrBoxDefault1;
  m_clrBox2 = clrBox2 ? clrBox2 : m_clrBoxDefault2;
  if (bRedraw && m_hWnd) Invalidate(FALSE);
}

void CSxGroupBox::GetBoxColors(COLORREF& clrBox1, COLORREF& clrBox2) const {
  clrBox1 = m_clrBox1;
  clrBox2 = m_clrBox2;
}

void CSxGroupBox::SetTextColor(COLORREF clrText, bool bRedraw) {
  m_clrText = clrText;
  if (bRedraw && m_hWnd) Invalidate(TRUE);
}

void CSxGroupBox::SetFont(const LOGFONTW* pLogFont) {
  const LOGFONTW lf = pLogFont ? *pLogFont : DefaultLogFont();
  auto font = std::make_unique<CFont>();
  font->CreatePointFontIndirect(&lf);
  m_pFont = std::move(font);
}

void CSxGroupBox::SetText(CString strText, bool bRedraw) {
  m_strText = strText;
  if (m_hWnd) {
    SetWindowText(strText);
    if (bRedraw) Invalidate(TRUE);
  }
}

void CSxGroupBox::SetTextAlign(int nAlign) {
  m_nTextAlign = (nAlign == BS_LEFT || nAlign == BS_RIGHT || nAlign == BS_CENTER) ? nAlign : BS_LEFT;
}

void CSxGroupBox::SetTextOffset(int nOffsetX, int nOffsetY) {
  m_nTextOffsetX = nOffsetX;
  m_nTextOffsetY = nOffsetY;
}

void CSxGroupBox::SetLineStyle(int nStyle) {
  m_nLineStyle = (nStyle == kLineEtched || nStyle == kLineDouble || nStyle == kLineFlat) ? nStyle : kLineEtched;
}

void CSxGroupBox::SetLineThickness(int nThickness, bool bRedraw) {
  m_nLineThickness = nThickness;
  if (bRedraw && m_hWnd) Invalidate(TRUE);
}

void CSxGroupBox::ReadWindow() {
  GetWindowText(m_strText);
  const int nAlign = (int)(GetStyle() & kAlignMask);
  m_nTextAlign = nAlign == BS_RIGHT ? BS_RIGHT : nAlign == BS_CENTER ? BS_CENTER : BS_LEFT;
  m_bNoText = (GetExStyle() & kNoTextExStyles) != 0;
}

void CSxGroupBox::PreSubclassWindow() {
  ReadWindow();
  CButton::PreSubclassWindow();
}

int CSxGroupBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CButton::OnCreate(lpCreateStruct) == -1) return -1;
  // A created box gets its text only now; a subclassed one had it at PreSubclassWindow.
  ReadWindow();
  return 0;
}

LRESULT CSxGroupBox::OnSetText(WPARAM, LPARAM) {
  const LRESULT r = Default();
  GetWindowText(m_strText);
  return r;
}

HBRUSH CSxGroupBox::CtlColor(CDC*, UINT) {
  // The platform drew the box outside WM_PAINT (a text or state change): the parent paints
  // over it, and this box after it.
  ::InvalidateRect(::GetParent(m_hWnd), nullptr, TRUE);
  return nullptr;
}

void CSxGroupBox::OnPaint() {
  PAINTSTRUCT ps;
  HDC hdc = ::BeginPaint(m_hWnd, &ps);
  Paint(hdc);
  ::EndPaint(m_hWnd, &ps);
}

LRESULT CSxGroupBox::OnPrintClient(WPARAM wParam, LPARAM) {
  Paint((HDC)wParam);
  return 0;
}

void CSxGroupBox::Paint(HDC hdc) {
  GetWindowRect(&m_rcBox);
  ScreenToClient(&m_rcBox);
  if (GetExStyle() & kBorderExStyles) GetClientRect(&m_rcBox);
  const int nSaved = ::SaveDC(hdc);

  CString caption;
  caption.Format(L" %s ", (LPCWSTR)m_strText);
  SIZE size0{}, size{};
  ::GetTextExtentPoint32W(hdc, caption, caption.GetLength(), &size0);
  CScopedSelect font(hdc, m_pFont->GetSafeHandle());
  ::GetTextExtentPoint32W(hdc, caption, caption.GetLength(), &size);
  const int w = size.cx, h = size.cy;

  const int y = m_rcBox.top + size0.cy / 2 - 1;
  int x1 = 0, x2 = 0;
  if (m_nTextAlign == BS_RIGHT) {
    x2 = m_rcBox.right - m_nTextOffsetX;
    x1 = x2 - w;
  } else if (m_nTextAlign == BS_CENTER) {
    x1 = (m_rcBox.Width() - w) / 2;
    x2 = x1 + w;
  } else {
    x1 = m_rcBox.left + m_nTextOffsetX;
    x2 = x1 + w;
  }

  const BOOL bEnabled = IsWindowEnabled();
  const int t = m_nLineThickness;
  CPen pen1, pen2;
  pen1.Attach(LinePen(t, bEnabled ? m_clrBox1 : m_clrBoxDefault1));
  pen2.Attach(LinePen(t, bEnabled ? m_clrBox2 : m_clrBoxDefault2));
  // Every line lies inside the control: the right and bottom lines on its last pixels, a
  // thick pen's half and the double style's outer frame inside too. On the rectangle's own
  // edges they fell outside, and a box showed only its top and left sides.
  const int inset = t / 2 + (m_nLineStyle == kLineDouble ? t : 0);
  const int L = m_rcBox.left + inset, R = m_rcBox.right - 1 - inset, B = m_rcBox.bottom - 1 - inset;
  // Every path runs from the caption's left end round the box to its right end.
  {
    CScopedSelect line(hdc, pen1.GetSafeHandle());
    if (m_nLineStyle == kLineEtched)
      Path(hdc, {{x1, y}, {L, y}, {L, B - t}, {R - t, B - t}, {R - t, y}, {x2, y}});
    else
      Path(hdc, {{x1, y}, {L, y}, {L, B}, {R, B}, {R, y}, {x2, y}});
  }
  if (m_nLineStyle == kLineDouble) {
    CScopedSelect line(hdc, pen2.GetSafeHandle());
    Path(hdc, {{x1, y - t}, {L - t, y - t}, {L - t, B + t}, {R + t, B + t}, {R + t, y - t}, {x2, y - t}});
  } else if (m_nLineStyle == kLineEtched) {
    CScopedSelect line(hdc, pen2.GetSafeHandle());
    Path(hdc, {{x1, y + t}, {L + t, y + t}, {L + t, B - 2 * t}});
    Path(hdc, {{L + t, B}, {R, B}, {R, y + t}});
    Path(hdc, {{R - 2 * t, y + t}, {x2, y + t}});
  }

  if (!m_bNoText) {
    ::SetTextColor(hdc, m_clrText);
    ::SetBkMode(hdc, TRANSPARENT);
    if (bEnabled) {
      RECT rc{x1, y - m_nTextOffsetY, x2, y};
      ::DrawTextW(hdc, caption, caption.GetLength(), &rc, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    } else {
      ::DrawStateW(hdc, nullptr, nullptr, (LPARAM)(LPCWSTR)caption, (WPARAM)caption.GetLength(), x1, y - h / 2, w, h,
                   DST_PREFIXTEXT | DSS_DISABLED);
    }
  }
  ::RestoreDC(hdc, nSaved);
}
