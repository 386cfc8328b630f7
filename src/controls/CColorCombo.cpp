// The colour combo box: its painted face, and its drop-down list in a skin frame.
#include "CColorCombo.h"
#include "lists/CColorListBox.h"
#include "module/CScopedSelect.h"
#include "module/CXTPPenDC.h"
#include "module/OrnPalette.h"
#include "skin/CSkinScrollWnd.h"

IMPLEMENT_DYNAMIC(CColorCombo, CComboBox)

namespace {
// The field's text sits this far right of and above the field's rectangle.
const int kTextShiftX = 2;
const int kTextShiftY = -2;
const UINT kTextFormat = DT_NOPREFIX | DT_SINGLELINE | DT_WORDBREAK | DT_BOTTOM;
// The arrow: columns centre +- 0..3, the widest row 3 pixels above the apex.
const int kArrowHalfWidth = 3;
const int kArrowTop = 3;
const int kArrowApex = 1;
const DWORD kComboTypeMask = 0x3;  // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST
}  // namespace

BEGIN_MESSAGE_MAP(CColorCombo, CComboBox)
  ON_WM_PAINT()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
  ON_WM_LBUTTONDOWN()
  ON_WM_CTLCOLOR()
  ON_WM_DESTROY()
  ON_WM_TIMER()
END_MESSAGE_MAP()

CColorCombo::CColorCombo()
    : m_clrBk(::GetSysColor(COLOR_WINDOW)),
      m_clrText(ornpal::combo::kText),
      m_clrArrow(ornpal::combo::kArrow),
      m_clrButton(::GetSysColor(COLOR_BTNFACE)),
      m_clrDisabledBk(ornpal::combo::kDisabledBk),
      m_clrDisabledText(ornpal::combo::kDisabledText),
      m_clrDisabledArrow(ornpal::combo::kDisabledArrow),
      m_clrDisabledButton(ornpal::combo::kDisabledButton),
      m_pListBox(new CColorListBox),
      m_bPressed(false) {
  m_pListBox->m_bResized = TRUE;
}

// The list box object goes first: it destroys its frame.
CColorCombo::~CColorCombo() = default;

BOOL CColorCombo::IsListAttached() const { return m_pListBox->m_hWnd != nullptr; }

// ---------------------------------------------------------------------------------------
// Face

void CColorCombo::Paint(CDC* pDC) {
  const BOOL bEnabled = IsWindowEnabled();
  CRect r;
  GetClientRect(&r);
  pDC->SetBkMode(TRANSPARENT);
  pDC->Draw3dRect(&r, ::GetSysColor(COLOR_BTNSHADOW), ornpal::combo::kBorderLight);
  r.DeflateRect(1, 1);
  pDC->Draw3dRect(&r, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_3DLIGHT));
  r.DeflateRect(1, 1);
  pDC->FillSolidRect(&r, bEnabled ? m_clrBk : m_clrDisabledBk);
  // A simple combo box's edit and list cover the rest. Its other style bits (automatic
  // scrolling, sorting) do not change its type.
  if ((GetStyle() & kComboTypeMask) == CBS_SIMPLE) return;

  CString strText;
  GetWindowText(strText);
  {
    CScopedSelect font(pDC->GetSafeHdc(), (HGDIOBJ)SendMessage(WM_GETFONT));
    pDC->SetTextColor(bEnabled ? m_clrText : m_clrDisabledText);
    CRect rcText(r);
    rcText.OffsetRect(kTextShiftX, kTextShiftY);
    pDC->DrawText(strText, &rcText, kTextFormat);
  }

  CRect b(r);
  if (GetExStyle() & WS_EX_RIGHT)
    b.right = r.left + r.Height();
  else
    b.left = r.right - r.Height() + 1;
  pDC->FillSolidRect(&b, bEnabled ? m_clrButton : m_clrDisabledButton);
  {
    CXTPPenDC pen(pDC->GetSafeHdc(), bEnabled ? m_clrArrow : m_clrDisabledArrow);
    const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    for (int i = 0; i <= kArrowHalfWidth; ++i) {
      for (int x : {cx - i, cx + i}) {
        pDC->MoveTo(x, cy + kArrowApex - i);
        pDC->LineTo(x, cy - kArrowTop);
      }
    }
  }
  if (m_bPressed) {
    m_bPressed = false;
    pDC->Draw3dRect(&b, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
  } else {
    pDC->Draw3dRect(&b, ::GetSysColor(COLOR_3DLIGHT), ::GetSysColor(COLOR_3DDKSHADOW));
    b.DeflateRect(1, 1);
    pDC->Draw3dRect(&b, ornpal::combo::kBorderLight, ::GetSysColor(COLOR_BTNSHADOW));
  }
}

void CColorCombo::OnPaint() {
  CPaintDC dc(this);
  Paint(&dc);
}

LRESULT CColorCombo::OnPrintClient(WPARAM wParam, LPARAM) {
  Paint(CDC::FromHandle((HDC)wParam));
  return 0;
}

// ---------------------------------------------------------------------------------------
// The drop-down list

void CColorCombo::OnLButtonDown(UINT nFlags, CPoint point) {
  m_bPressed = true;
  CComboBox::OnLButtonDown(nFlags, point);
  if (IsListAttached() && !m_pListBox->IsWindowVisible()) m_pListBox->PlaceSkinWindow(TRUE);
  SetTimer(kCheckTimerId, kCheckPeriod);
}

void CColorCombo::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kCheckTimerId) {
    CComboBox::OnTimer(nIDEvent);
    return;
  }
  KillTimer(kCheckTimerId);
  CSkinScrollWnd* pFrame = m_pListBox->m_pSkinWnd;
  if (!GetDroppedState() && IsListAttached() && pFrame && pFrame->GetSafeHwnd()) pFrame->ShowWindow(SW_HIDE);
}

HBRUSH CColorCombo::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor != CTLCOLOR_LISTBOX) return CComboBox::OnCtlColor(pDC, pWnd, nCtlColor);
  pDC->SetBkColor(m_clrBk);
  pDC->SetTextColor(m_clrText);
  if (!m_brBk.GetSafeHandle()) m_brBk.CreateSolidBrush(m_clrBk);
  if (!IsListAttached() && pWnd && (GetStyle() & kComboTypeMask) != CBS_SIMPLE) TakeOverList(pWnd->m_hWnd);
  return (HBRUSH)m_brBk.GetSafeHandle();
}

void CColorCombo::TakeOverList(HWND hList) {
  if (!m_pListBox->SubclassWindow(hList)) return;
  m_pListBox->SkinScrollBars();
  m_pListBox->m_hWndOwner = m_hWnd;
  m_pListBox->PlaceSkinWindow(TRUE);
  // The platform may first show the list and only then ask for its colours (Wine does):
  // an open list keeps its frame, or the first drop would show nothing.
  CSkinScrollWnd* pFrame = m_pListBox->m_pSkinWnd;
  if (pFrame && pFrame->GetSafeHwnd() && !GetDroppedState()) pFrame->ShowWindow(SW_HIDE);
}

void CColorCombo::OnDestroy() {
  if (IsListAttached()) {
    // The list goes back to where the combo box keeps it, so the combo box destroys it as
    // its own, and no empty frame outlives the window.
    m_pListBox->RemoveSkin();
    m_pListBox->UnsubclassWindow();
  }
  CComboBox::OnDestroy();
}
