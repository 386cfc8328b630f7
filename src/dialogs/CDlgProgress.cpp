// CDlgProgress: the progress dialog.
#include "CDlgProgress.h"

#include "CResourceSwitch.h"
#include "OrnPalette.h"
#include "resource.h"

namespace {
const int kBarInsetX = 10, kBarInsetY = 4;  // the bar's margins in the client area
const int kBarShorter = 5;                  // and it ends this much before the right margin
}  // namespace

BEGIN_MESSAGE_MAP(CDlgProgress, CGnomeDialog)
  ON_WM_SIZE()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgProgress::CDlgProgress(CWnd* pParent)
    : CGnomeDialog(IDD_DLG_PROGRESS, pParent),
      m_hDlgBrush(::CreateSolidBrush(ornpal::progress::kDialogBrush)),
      m_hSavedResource(nullptr),
      m_hParentWnd(nullptr) {
  m_hSavedResource = CResourceSwitch::SwitchToLibrary();
}

CDlgProgress::~CDlgProgress() {
  if (m_hDlgBrush) ::DeleteObject(m_hDlgBrush);
  CResourceSwitch::RestoreSaved(m_hSavedResource);
}

void CDlgProgress::DoDataExchange(CDataExchange* pDX) {
  CGnomeDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROGRESS_BAR, m_progress);
}

BOOL CDlgProgress::OnInitDialog() {
  // Calls CDialog directly; CGnomeDialog::OnInitDialog adds nothing beyond that same call.
  CDialog::OnInitDialog();
  // The bar is bound only now, after the sizes of creation: lay it out once here.
  LayoutBar();
  return TRUE;
}

void CDlgProgress::OnCancel() {}

void CDlgProgress::SetProcessBar(int nUpper, int nStep) {
  // A zero or negative nUpper keeps the bar's previous range; MAKELPARAM keeps only the low 16
  // bits, so an upper end above 65535 wraps.
  if (nUpper > 0) m_progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, nUpper));
  m_progress.SendMessage(PBM_SETSTEP, (WPARAM)nStep);
}

void CDlgProgress::UpdateBarStatus() { m_progress.SendMessage(PBM_STEPIT); }

void CDlgProgress::ResetProcessBar() { m_progress.SendMessage(PBM_SETPOS, 0); }

void CDlgProgress::SetCurProgress(int nPos) {
  int nLower = 0, nUpper = 0;
  // With the range 0..100, SetCurProgress(100) and SetCurProgress(0) change nothing; only 1..99
  // move the bar.
  m_progress.GetRange(nLower, nUpper);
  if (nLower < nPos && nPos < nUpper) m_progress.SendMessage(PBM_SETPOS, (WPARAM)nPos);
}

void CDlgProgress::SetParentWnd(HWND hParentWnd) { m_hParentWnd = hParentWnd; }

void CDlgProgress::OnSize(UINT nType, int cx, int cy) {
  CGnomeDialog::OnSize(nType, cx, cy);
  LayoutBar();
}

void CDlgProgress::LayoutBar() {
  // OnSize arrives during creation, before DDX_Control has bound the bar.
  if (!m_hWnd || !m_progress.m_hWnd) return;
  CRect rc;
  GetClientRect(rc);
  rc.DeflateRect(kBarInsetX, kBarInsetY);
  // A 300 x 30 client area deflates to (10, 4, 290, 26), giving a bar 275 wide and 22 high.
  m_progress.MoveWindow(rc.left, rc.top, rc.Width() - kBarShorter, rc.Height(), TRUE);
}

HBRUSH CDlgProgress::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CGnomeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  // Only the dialog's own background takes m_hDlgBrush, in place of the base class's face brush;
  // edits, list boxes and statics keep CGnomeDialog's colours.
  return nCtlColor == CTLCOLOR_DLG ? m_hDlgBrush : hbr;
}
