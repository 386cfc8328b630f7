// CDlgMsgBox: the library's message box.
#include "CDlgMsgBox.h"

#include <cwchar>

#include "CResourceSwitch.h"
#include "OrnPalette.h"
#include "resource.h"
#include "util/HostIntegration.h"

namespace {

// Size from the message length: short messages get the smallest box, long ones are cut.
const int kShortMessage = 25;         // characters up to which the box keeps its smallest size
const int kLongMessage = 100;         // characters from which the message is cut to this length
const int kMinWidth = 300, kMinHeight = 170;
const int kMaxWidth = 480, kMaxHeight = 240;
// Growth between the two lengths: 180 pixels wider and 70 higher over 75 characters.
const int kWidthGrowth = 180, kHeightGrowth = 70, kGrowthSpan = 75;
const wchar_t kCutMark[] = L"\n......";   // follows a cut message

// Layout, client coordinates.
const int kTextLeft = 70, kTextTop = 30, kTextRightMargin = 20, kTextBottomMargin = 40;
const CRect kIconRect(10, 20, 50, 70);
const int kButtonWidth = 56;
const int kButtonTopFromBottom = 34, kButtonBottomFromBottom = 10;
const int kButtonGap = 60;            // between the two buttons of a pair

const UINT kButtonGroupMask = 0x0F;
const UINT kIconGroupMask = 0xF0;
const UINT kUnicodeCodePage = 1200;   // text handed to the rich edit as UTF-16

}  // namespace

BEGIN_MESSAGE_MAP(CDlgMsgBox, CGnomeDialog)
  ON_BN_CLICKED(IDOK, OnBnClickedOk)
  ON_BN_CLICKED(IDCANCEL, OnBnClickedCancel)
  ON_BN_CLICKED(IDC_KPT_BUTTON_YES, OnBnClickedKptButtonYes)
  ON_BN_CLICKED(IDC_KPT_BUTTON_NO, OnBnClickedKptButtonNo)
  ON_BN_CLICKED(IDC_OK2, OnBnClickedOk2)
  ON_WM_SIZE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgMsgBox::CDlgMsgBox(CWnd* pParent)
    : CGnomeDialog(IDD_DLG_MSGBOX, pParent), m_nType(MB_OK), m_hSavedResource(nullptr), m_bAdjustPosByParent(0) {
  m_hSavedResource = CResourceSwitch::SwitchToLibrary();
}

CDlgMsgBox::~CDlgMsgBox() { CResourceSwitch::RestoreSaved(m_hSavedResource); }

void CDlgMsgBox::SetMsgPara(LPCWSTR lpszText, UINT nType, LPCWSTR lpszCaption) {
  m_strMsg = lpszText;
  m_nType = nType;
  m_strCaption = lpszCaption;
}

void CDlgMsgBox::AdjustPosByParent(int bByParent) { m_bAdjustPosByParent = bByParent; }

void CDlgMsgBox::DoDataExchange(CDataExchange* pDX) {
  CGnomeDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_KPT_BUTTON_YES, m_btnYes);
  DDX_Control(pDX, IDC_KPT_BUTTON_NO, m_btnNo);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_OK2, m_btnOK2);
  DDX_Control(pDX, IDC_MSG_ICON, m_staticIcon);
  DDX_Control(pDX, IDC_MSG_TEXT, m_richText);
}

BOOL CDlgMsgBox::OnInitDialog() {
  CGnomeDialog::OnInitDialog();
  AddMsgBoxHwnd(m_hWnd);
  SetWindowText(m_strCaption);
  SetControlColor();
  SetDisplayButton();
  SetDisplayIcon();
  AdjustDlgSize();
  SetMessageText();
  CResourceSwitch::RestoreSaved(m_hSavedResource);
  return TRUE;
}

void CDlgMsgBox::SetControlColor() {
  SetDlgBKColor(ornpal::msgbox::kFace);
  for (CMultiModeButton* p : {&m_btnYes, &m_btnNo, &m_btnOK, &m_btnOK2, &m_btnCancel}) {
    p->setBKColor(ornpal::msgbox::kButtonFace);
    p->setTextColor(ornpal::msgbox::kButtonText);
  }
}

void CDlgMsgBox::SetDisplayButton() {
  const UINT nGroup = m_nType & kButtonGroupMask;
  const bool bOkCancel = nGroup == MB_OKCANCEL, bYesNo = nGroup == MB_YESNO;
  const struct {
    CMultiModeButton& btn;
    bool bShown;
  } buttons[] = {{m_btnYes, bYesNo},
                 {m_btnNo, bYesNo},
                 {m_btnOK, bOkCancel},
                 {m_btnCancel, bOkCancel},
                 {m_btnOK2, !bOkCancel && !bYesNo}};
  for (const auto& b : buttons) b.btn.ShowWindow(b.bShown ? SW_SHOW : SW_HIDE);
}

void CDlgMsgBox::SetDisplayIcon() {
  UINT nBitmap = IDB_MSG_INFO;
  switch (m_nType & kIconGroupMask) {
    case MB_ICONHAND: nBitmap = IDB_MSG_ERROR; break;
    case MB_ICONQUESTION: nBitmap = IDB_MSG_QUESTION; break;
    case MB_ICONEXCLAMATION: nBitmap = IDB_MSG_WARNING; break;
    default: break;
  }
  m_bmpIcon.DeleteObject();
  m_bmpIcon.LoadBitmap(nBitmap);
  m_staticIcon.SetWindowText(L"");
  m_staticIcon.ModifyStyle(0, SS_BITMAP);
  m_staticIcon.SetBitmap((HBITMAP)m_bmpIcon.GetSafeHandle());
}

void CDlgMsgBox::AdjustDlgSize() {
  const int n = m_strMsg.GetLength();
  int cx = kMinWidth, cy = kMinHeight;
  if (n >= kLongMessage) {
    m_strMsg = m_strMsg.Left(kLongMessage);
    m_strMsg.TrimRight(L'.');
    m_strMsg += kCutMark;
    cx = kMaxWidth;
    cy = kMaxHeight;
  } else if (n > kShortMessage) {
    cx = kMinWidth + (int)((n - kShortMessage) * kWidthGrowth / (double)kGrowthSpan);
    cy = kMinHeight + (int)((n - kShortMessage) * kHeightGrowth / (double)kGrowthSpan);
  }

  // The parent the host gave: the system makes a popup's owner its top-level window, but
  // the box may be asked to centre on a child window.
  HWND hParent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
  if (hParent && !::IsWindow(hParent)) hParent = nullptr;
  HWND hRef = nullptr;
  if (m_bAdjustPosByParent == 1 && hParent) {
    hRef = hParent;
  } else if (hParent) {
    HWND hTop = hParent;
    while (HWND h = ::GetParent(hTop)) hTop = h;
    if (hTop != m_hWnd) hRef = hTop;
  }
  if (!hRef) {
    // Nothing to centre on: the screen, still at the size that fits the text.
    SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow(CWnd::GetDesktopWindow());
    return;
  }
  CRect rc;
  ::GetWindowRect(hRef, &rc);
  SetWindowPos(nullptr, rc.left + (rc.Width() - cx) / 2, rc.top + (rc.Height() - cy) / 2, cx, cy, SWP_SHOWWINDOW);
}

void CDlgMsgBox::SetMessageText() {
  CHARFORMATW cf{};
  cf.dwMask = CFM_SIZE | CFM_COLOR | CFM_FACE;
  cf.dwEffects = 0;  // no CFE_AUTOCOLOR: the colour below holds
  cf.yHeight = ornpal::msgbox::kMessageFontTwips;
  cf.crTextColor = ornpal::msgbox::kMessageText;
  wcsncpy(cf.szFaceName, ornpal::msgbox::kMessageFontFace, LF_FACESIZE - 1);
  m_richText.SetDefaultCharFormat(cf);
  // The template asks for a transparent control, which not every rich edit honours: its
  // own background in the face colour looks the same and keeps white text readable.
  m_richText.SetBackgroundColor(FALSE, m_crBk);
  // The control is of the ANSI class: text sent as a plain string would pass through the
  // ANSI code page and lose what it cannot hold. Replacing the selection this way also
  // leaves nothing to undo.
  SETTEXTEX st{ST_SELECTION, kUnicodeCodePage};
  m_richText.SendMessage(EM_SETTEXTEX, (WPARAM)&st, (LPARAM)(LPCWSTR)m_strMsg);
  // Some rich edit versions give inserted text the format at the insertion point rather
  // than the default one: format the text itself as well.
  m_richText.SetSel(0, -1);
  m_richText.SetSelectionCharFormat(cf);
  m_richText.SetSel(0, 0);
  m_richText.EmptyUndoBuffer();  // formatting is an edit too
}

int CDlgMsgBox::GetKeyResult(UINT nKey, int nFocusID) const {
  const bool bEscape = nKey == VK_ESCAPE;
  switch (m_nType & kButtonGroupMask) {
    case MB_OK:
      return IDOK;
    case MB_OKCANCEL:
      if (bEscape) return IDCANCEL;
      return nFocusID == IDOK ? IDOK : nFocusID == IDCANCEL ? IDCANCEL : 0;
    case MB_YESNO:
      if (bEscape) return IDNO;
      return nFocusID == IDC_KPT_BUTTON_YES ? IDYES : nFocusID == IDC_KPT_BUTTON_NO ? IDNO : 0;
    default:
      return 0;
  }
}

BOOL CDlgMsgBox::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
    const int nFocusID = ::GetDlgCtrlID(::GetFocus());
    if (nFocusID != 0) {
      // Handled either way: a key the button set does not take is swallowed.
      if (const int nResult = GetKeyResult((UINT)pMsg->wParam, nFocusID)) EndDialog(nResult);
      return TRUE;
    }
  }
  return CGnomeDialog::PreTranslateMessage(pMsg);
}

void CDlgMsgBox::OnBnClickedOk() { OnOK(); }
void CDlgMsgBox::OnBnClickedOk2() { OnOK(); }
void CDlgMsgBox::OnBnClickedCancel() { OnCancel(); }
void CDlgMsgBox::OnBnClickedKptButtonYes() { EndDialog(IDYES); }
void CDlgMsgBox::OnBnClickedKptButtonNo() { EndDialog(IDNO); }

void CDlgMsgBox::OnSize(UINT nType, int cx, int cy) {
  CGnomeDialog::OnSize(nType, cx, cy);
  for (CWnd* p : std::initializer_list<CWnd*>{&m_richText, &m_staticIcon, &m_btnYes, &m_btnNo, &m_btnOK, &m_btnOK2, &m_btnCancel})
    if (!p->m_hWnd) return;  // during creation, before the controls are bound
  const int nTop = cy - kButtonTopFromBottom, nBottom = cy - kButtonBottomFromBottom;
  const int nLeftEnd = (cx - kButtonGap) / 2, nRightStart = (cx + kButtonGap) / 2;
  const CRect rcSingle((cx - kButtonWidth) / 2, nTop, (cx + kButtonWidth) / 2, nBottom);
  const CRect rcLeft(nLeftEnd - kButtonWidth, nTop, nLeftEnd, nBottom);
  const CRect rcRight(nRightStart, nTop, nRightStart + kButtonWidth, nBottom);
  m_richText.MoveWindow(CRect(kTextLeft, kTextTop, cx - kTextRightMargin, cy - kTextBottomMargin));
  m_staticIcon.MoveWindow(kIconRect);
  m_btnOK2.MoveWindow(rcSingle);
  m_btnOK.MoveWindow(rcLeft);
  m_btnYes.MoveWindow(rcLeft);
  m_btnCancel.MoveWindow(rcRight);
  m_btnNo.MoveWindow(rcRight);
}

void CDlgMsgBox::OnDestroy() {
  RemoveMsgBoxHwnd(m_hWnd);
  // The icon goes with the window, so a second DoModal loads it afresh.
  if (m_staticIcon.m_hWnd) m_staticIcon.SetBitmap(nullptr);
  m_bmpIcon.DeleteObject();
  CGnomeDialog::OnDestroy();
}
