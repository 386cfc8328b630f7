// CMultiModeButton: model, configuration, groups, mouse and keyboard behaviour. The
// painting lives in CMultiModeButtonDraw.cpp.
//
// Not done: nothing known.
#include "controls/CMultiModeButton.h"
#include "controls/CButtonBitmapCache.h"
#include "module/OrnPalette.h"

#include <commctrl.h>

// ---------------------------------------------------------------------------------------
// Process-wide state of all multi-mode buttons. These objects live from the module's load
// to its unload; the first button loads msimg32 and the last one empties the groups and
// unloads it again.

const COLORREF CMultiModeButton::m_rgbTopGradient = ornpal::button::kTopGradient;
const COLORREF CMultiModeButton::m_rgbBottomGradient = ornpal::button::kBottomGradient;
const COLORREF CMultiModeButton::m_rgbTopGradientHot = ornpal::button::kTopGradientHot;
const COLORREF CMultiModeButton::m_rgbBottomGradientHot = ornpal::button::kBottomGradientHot;
int CMultiModeButton::m_nRefs = 0;
HINSTANCE CMultiModeButton::m_hMsimg32 = nullptr;
LPFNDLLFUNC1 CMultiModeButton::m_dllGradientFillFunc = nullptr;
CMapStringToPtr CMultiModeButton::m_btnGroups(10);

namespace {
const int kSplitWidth = 18;  // width of a split button's separately pressable region

// What each kind turns on, by kind.
struct KindFlags {
  bool bFrameless, bHot, bDropDown, bMulti, bHyperlink;
};
const KindFlags kKindFlags[] = {
    /* typeFrameless    */ {true, false, false, false, false},
    /* typePush         */ {false, false, false, false, false},
    /* typePushHot      */ {false, true, false, false, false},
    /* typeDropDown     */ {false, false, true, false, false},
    /* typeDropDownHot  */ {false, true, true, false, false},
    /* typeMulti        */ {false, false, false, true, false},
    /* typeMultiHot     */ {false, true, false, true, false},
    /* typeCheckPush    */ {false, false, false, false, false},
    /* typeCheckPushHot */ {false, true, false, false, false},
    /* typeCheckBox     */ {false, false, false, false, false},
    /* typeRadio        */ {false, false, false, false, false},
    /* typeHyperlink    */ {false, false, false, false, true},
};

// What each caption style turns on, by style.
struct TextFlags {
  bool bShowText, bCenterText, bMultiLine;
};
const TextFlags kTextFlags[] = {
    /* textNone      */ {false, false, false},
    /* textLeft      */ {true, false, false},
    /* textCenter    */ {true, true, false},
    /* textMultiLine */ {true, true, true},
};
}  // namespace

BEGIN_MESSAGE_MAP(CMultiModeButton, CButton)
  ON_WM_ERASEBKGND()
  ON_WM_KILLFOCUS()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_MOUSEMOVE()
  ON_WM_SETCURSOR()
  ON_WM_SETFOCUS()
  ON_WM_KEYDOWN()
  ON_WM_MOUSELEAVE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

// ---------------------------------------------------------------------------------------
// Construction

CMultiModeButton::CMultiModeButton()
    : m_type(typePush),
      m_textStyle(textCenter),
      m_focusStyle(focusRect),
      m_bTracking(FALSE),
      m_nBitmapId(0),
      m_bCenterText(true),
      m_bMultiLine(false),
      m_bChecked(false),
      m_bShowText(true),
      m_bDropDown(false),
      m_bMulti(false),
      m_bMultiClicked(false),
      m_bFrameless(false),
      m_bHot(false),
      m_bHyperlink(false),
      m_bGradient(false),
      m_rgbTransparent(ornpal::button::kTransparent),
      m_bDefault(false),
      m_bLButtonDown(FALSE),
      m_nOffsetX(1),
      m_n3DLookOffset(2),
      m_rgbText(::GetSysColor(COLOR_BTNTEXT)),
      m_rgbBk(::GetSysColor(COLOR_BTNFACE)),
      m_rgbChecked(::GetSysColor(COLOR_BTNFACE)),
      m_rgbDisabledText(ornpal::button::kDisabledCaption),
      m_rgbDisabledBk(ornpal::button::kDisabledBk),
      m_pbDestroyed(nullptr),
      m_bBitmapCache(true),
      m_pBitmapCache(nullptr) {
  // No window yet: none of these repaints.
  setType(typePush);
  setTextStyle(textCenter);
  setFocusStyle(focusRect);
  setBitmapId(0, ornpal::button::kTransparent);

  if (m_nRefs == 0) {
    m_hMsimg32 = ::LoadLibraryW(L"msimg32.dll");
    if (m_hMsimg32)
      m_dllGradientFillFunc = reinterpret_cast<LPFNDLLFUNC1>(::GetProcAddress(m_hMsimg32, "GradientFill"));
  }
  ++m_nRefs;
}

CMultiModeButton::~CMultiModeButton() {
  // A handler of ours further up the stack (a parent's BN_CLICKED deleted us) must not
  // touch the object once default processing returns.
  if (m_pbDestroyed) *m_pbDestroyed = true;
  delete m_pBitmapCache;
  if (--m_nRefs == 0) {
    reset();
    if (m_hMsimg32) {
      ::FreeLibrary(m_hMsimg32);
      m_hMsimg32 = nullptr;
      m_dllGradientFillFunc = nullptr;
    }
  }
}

void CMultiModeButton::PreSubclassWindow() {
  // Any button-type bits mark a button the dialog gave a kind of its own (the default
  // push button among them); drawing is ours from now on.
  if (GetStyle() & BS_TYPEMASK) m_bDefault = true;
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW, SWP_FRAMECHANGED);
  CButton::PreSubclassWindow();
}

void CMultiModeButton::repaint() {
  if (m_hWnd && ::IsWindow(m_hWnd)) ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

// ---------------------------------------------------------------------------------------
// Configuration

void CMultiModeButton::setType(Type type) {
  // An unknown kind clears the derived flags and stops there.
  const bool bKnown = static_cast<unsigned>(type) <= typeHyperlink;
  const KindFlags f = bKnown ? kKindFlags[type] : KindFlags{false, false, false, false, false};
  m_bFrameless = f.bFrameless;
  m_bHot = f.bHot;
  m_bDropDown = f.bDropDown;
  m_bMulti = f.bMulti;
  m_bHyperlink = f.bHyperlink;
  if (!bKnown) return;
  m_type = type;
  if (type != typeCheckPush && type != typeCheckPushHot) m_bChecked = false;
  repaint();
}

void CMultiModeButton::setTextStyle(Text style) {
  const bool bKnown = static_cast<unsigned>(style) <= textMultiLine;
  const TextFlags f = bKnown ? kTextFlags[style] : TextFlags{false, false, false};
  m_bShowText = f.bShowText;
  m_bCenterText = f.bCenterText;
  m_bMultiLine = f.bMultiLine;
  if (!bKnown) return;
  m_textStyle = style;
  repaint();
}

void CMultiModeButton::setFocusStyle(Focus style) {
  m_focusStyle = style;
  repaint();
}

void CMultiModeButton::setBitmapId(int nBitmapId, COLORREF rgbTransparent) {
  m_nBitmapId = nBitmapId;
  m_rgbTransparent = rgbTransparent;
  repaint();
}

void CMultiModeButton::clearMultiClick() {
  if (m_type != typeMulti && m_type != typeMultiHot) return;
  m_bMultiClicked = false;
  repaint();
}

int CMultiModeButton::displayPopupMenu(CMenu* pMenu) {
  // Without a window there is nothing to invalidate (a null handle would mean every window).
  if (m_hWnd) Invalidate(TRUE);
  if (!pMenu) return 0;
  CRect rc;
  GetWindowRect(&rc);
  return (int)pMenu->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, rc.left, rc.bottom, GetParent());
}

void CMultiModeButton::enable(bool bEnable) {
  EnableWindow(bEnable ? TRUE : FALSE);
  repaint();
}

// ---------------------------------------------------------------------------------------
// Groups

void CMultiModeButton::reset() {
  POSITION pos = m_btnGroups.GetStartPosition();
  while (pos) {
    CString name;
    void* pList = nullptr;
    m_btnGroups.GetNextAssoc(pos, name, pList);
    delete static_cast<CPtrArray*>(pList);
  }
  m_btnGroups.RemoveAll();
}

void CMultiModeButton::getButtonGroup(CString strGroup, void*& pList) {
  pList = nullptr;
  void* p = nullptr;
  if (m_btnGroups.Lookup(strGroup, p)) pList = p;
}

bool CMultiModeButton::addToGroup(CString strGroup) {
  if (strGroup.IsEmpty()) return false;
  void* p = nullptr;
  if (!m_btnGroups.Lookup(strGroup, p) || !p) {
    p = new CPtrArray;
    m_btnGroups.SetAt(strGroup, p);
  }
  removeFromGroup();
  m_strGroup = strGroup;
  CPtrArray* pList = static_cast<CPtrArray*>(p);
  HWND hSelf = GetSafeHwnd();
  for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    if (pList->GetAt(i) == hSelf) return true;
  pList->Add(hSelf);
  return true;
}

bool CMultiModeButton::removeFromGroup() {
  if (m_strGroup.IsEmpty()) return false;
  void* p = nullptr;
  getButtonGroup(m_strGroup, p);
  if (!p) return false;
  CPtrArray* pList = static_cast<CPtrArray*>(p);
  HWND hSelf = GetSafeHwnd();
  for (INT_PTR i = 0; i < pList->GetSize(); ++i) {
    if (pList->GetAt(i) == hSelf) {
      pList->RemoveAt(i, 1);
      m_strGroup.Empty();
      return true;
    }
  }
  return false;
}

void CMultiModeButton::check(bool bCheck) {
  if (isToggleKind()) {
    m_bChecked = bCheck;
    repaint();
  }
  if (!m_bChecked || m_strGroup.IsEmpty()) return;
  void* p = nullptr;
  getButtonGroup(m_strGroup, p);
  if (!p) return;
  CPtrArray* pList = static_cast<CPtrArray*>(p);
  HWND hSelf = GetSafeHwnd();
  const INT_PTR n = pList->GetSize();
  for (INT_PTR i = 0; i < n && i < pList->GetSize(); ++i) {
    HWND h = static_cast<HWND>(pList->GetAt(i));
    if (h == hSelf || !::IsWindow(h)) continue;
    // Lists keep the handles of destroyed buttons, and the platform reuses handles: only a
    // live multi-mode button that still belongs to this very group counts as a member.
    CMultiModeButton* pOther = dynamic_cast<CMultiModeButton*>(CWnd::FromHandlePermanent(h));
    if (!pOther || pOther == this || pOther->m_strGroup != m_strGroup) continue;
    if (pOther->m_bChecked) pOther->check(false);
  }
}

// ---------------------------------------------------------------------------------------
// Mouse and keyboard

void CMultiModeButton::multiHitTest(CPoint point) {
  m_bMultiClicked = false;
  if (!m_bMulti) return;
  CRect rc;
  GetWindowRect(&rc);
  rc.left = rc.right - kSplitWidth;
  ClientToScreen(&point);
  if (::PtInRect(&rc, point)) m_bMultiClicked = true;
}

void CMultiModeButton::OnLButtonDown(UINT, CPoint point) {
  m_bLButtonDown = TRUE;
  multiHitTest(point);
  Default();
}

void CMultiModeButton::OnLButtonUp(UINT, CPoint point) {
  // A release without a press of ours (the one after a double click) is dropped.
  if (!m_bLButtonDown) return;
  if (isToggleKind()) {
    CRect rc;
    GetClientRect(&rc);
    if (rc.PtInRect(point)) {
      if (m_type == typeRadio || !m_strGroup.IsEmpty())
        check(true);
      else
        check(!m_bChecked);
    }
  }
  // The parent's BN_CLICKED runs inside default processing and may delete this object.
  if (!DefaultSurvived()) return;
  m_bMultiClicked = false;
  repaint();
  m_bLButtonDown = FALSE;
}

void CMultiModeButton::OnLButtonDblClk(UINT, CPoint) { Default(); }

bool CMultiModeButton::DefaultSurvived() {
  bool bDestroyed = false;
  bool* pbOuter = m_pbDestroyed;  // a nested call's flag, told in turn if we go
  m_pbDestroyed = &bDestroyed;
  Default();
  if (bDestroyed) {
    if (pbOuter) *pbOuter = true;
    return false;
  }
  m_pbDestroyed = pbOuter;
  return true;
}

void CMultiModeButton::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bHot && !m_bTracking) {
    TRACKMOUSEEVENT tme{};
    tme.cbSize = sizeof(tme);
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    tme.dwHoverTime = HOVER_DEFAULT;
    m_bTracking = ::_TrackMouseEvent(&tme);
    repaint();
  }
  // Default processing may repaint through the parent; if the parent deletes us there, the
  // move is not relayed.
  if (!DefaultSurvived()) return;
  HWND hSelf = m_hWnd;
  HWND hParent = hSelf ? ::GetParent(hSelf) : nullptr;
  if (!hParent) return;
  MSG msg{};
  msg.hwnd = hSelf;
  msg.message = WM_MOUSEMOVE;
  msg.wParam = nFlags;
  msg.lParam = MAKELPARAM(point.x, point.y);
  msg.time = 0;
  msg.pt = point;
  ::ClientToScreen(hSelf, &msg.pt);
  ::SendMessageW(hParent, WM_MMB_RELAYMOUSE, 0, reinterpret_cast<LPARAM>(&msg));
}

void CMultiModeButton::OnMouseLeave() {
  m_bTracking = FALSE;
  m_bMultiClicked = false;
  repaint();
}

BOOL CMultiModeButton::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(::LoadCursorW(nullptr, m_type == typeHyperlink ? IDC_HAND : IDC_ARROW));
  return FALSE;
}

void CMultiModeButton::OnSetFocus(CWnd* pOldWnd) {
  repaint();
  CButton::OnSetFocus(pOldWnd);
}

void CMultiModeButton::OnKillFocus(CWnd* pNewWnd) {
  repaint();
  CButton::OnKillFocus(pNewWnd);
}

void CMultiModeButton::OnKeyDown(UINT nChar, UINT, UINT nFlags) {
  // Space toggles check-push and check-box buttons, grouped or not; a radio button stays.
  // Only the first key-down counts: a held key's auto-repeats would flip it back and forth.
  if (nChar == VK_SPACE && !(nFlags & KF_REPEAT) && m_type >= typeCheckPush && m_type <= typeCheckBox)
    check(!m_bChecked);
  Default();
}

void CMultiModeButton::OnDestroy() {
  // The kept bitmap goes with the window; a new window loads it again when it paints.
  delete m_pBitmapCache;
  m_pBitmapCache = nullptr;
  CButton::OnDestroy();
}

BOOL CMultiModeButton::OnEraseBkgnd(CDC* pDC) {
  CRect rc;
  GetClientRect(&rc);
  if (pDC) pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
  return (BOOL)Default();
}
