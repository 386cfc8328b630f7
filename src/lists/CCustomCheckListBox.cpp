// The check list box: item records behind the list box's item data, the check column,
// mouse, keyboard and accessibility toggling, and the item data seen from outside.
#include "CCustomCheckListBox.h"
#include "CScopedSelect.h"
#include "OrnPalette.h"
#include <fw/AfxCheckListState.h>
#include <oleacc.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The check images every check list box of the process shares, made at the first drawing
// or measuring and deleted at unload.
CProcessLocalObject<_AFX_CHECKLIST_STATE> s_checkListState;

// Space between the check image and the item text, and the check image's inset.
const int kCheckColumnGap = 2;
const int kCheckInset = 1;

// The check strip selected into one memory DC that every drawing copies from, made at the
// first drawing (a DC per item costs as much as the copy itself). Defined after the shared
// state, it is destroyed before it, so the strip is out of the DC when it is deleted.
class CStripDC {
 public:
  CStripDC() = default;
  ~CStripDC() {
    if (m_hDC) {
      ::SelectObject(m_hDC, m_hOld);
      ::DeleteDC(m_hDC);
    }
  }
  CStripDC(const CStripDC&) = delete;
  CStripDC& operator=(const CStripDC&) = delete;
  // The DC holding hStrip (left to right), or null when none can be made.
  HDC Get(HBITMAP hStrip) {
    if (!m_hDC && hStrip && (m_hDC = ::CreateCompatibleDC(nullptr)) != nullptr) {
      ::SetLayout(m_hDC, 0);
      m_hOld = ::SelectObject(m_hDC, hStrip);
    }
    return m_hDC;
  }

 private:
  HDC m_hDC = nullptr;
  HGDIOBJ m_hOld = nullptr;  // the DC's own bitmap, selected back before it is deleted
};
CStripDC s_stripDC;

}  // namespace

BEGIN_MESSAGE_MAP(CCustomCheckListBox, CListBox)
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_CREATE()
  ON_WM_LBUTTONDBLCLK()
  ON_MESSAGE(WM_SETFONT, OnSetFont)
  ON_MESSAGE(WM_SETREDRAW, OnSetRedraw)
  ON_MESSAGE(LB_ADDSTRING, OnLBAddString)
  ON_MESSAGE(LB_FINDSTRING, OnLBFindString)
  ON_MESSAGE(LB_FINDSTRINGEXACT, OnLBFindStringExact)
  ON_MESSAGE(LB_GETITEMDATA, OnLBGetItemData)
  ON_MESSAGE(LB_GETTEXT, OnLBGetText)
  ON_MESSAGE(LB_INSERTSTRING, OnLBInsertString)
  ON_MESSAGE(LB_SELECTSTRING, OnLBSelectString)
  ON_MESSAGE(LB_SETITEMDATA, OnLBSetItemData)
  ON_MESSAGE(LB_SETITEMHEIGHT, OnLBSetItemHeight)
END_MESSAGE_MAP()

CCustomCheckListBox::CCustomCheckListBox() { EnableActiveAccessibility(); }

CCustomCheckListBox::~CCustomCheckListBox() {
  // The list box releases its items while this object can still unwrap them.
  if (m_hWnd && ::IsWindow(m_hWnd) && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
  DeleteAllRecords();
}

BOOL CCustomCheckListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  if (!(dwStyle & LBS_OWNERDRAWVARIABLE)) dwStyle |= LBS_OWNERDRAWFIXED;
  return CListBox::Create(dwStyle, rect, pParentWnd, nID);
}

void CCustomCheckListBox::PreSubclassWindow() {
  CListBox::PreSubclassWindow();
  // A list box from a dialog template measured its items before it was ours: measure it
  // again as creation does. While a created list box is still being made, the list box
  // ignores the height and its WM_CREATE measures it.
  if (GetStyle() & LBS_OWNERDRAWFIXED) {
    MEASUREITEMSTRUCT mis{ODT_LISTBOX, (UINT)GetDlgCtrlID(), 0, 0, 0, 0};
    PreMeasureItem(&mis);
    ::SendMessageW(m_hWnd, LB_SETITEMHEIGHT, 0, MAKELPARAM(mis.itemHeight, 0));
  }
}

void CCustomCheckListBox::PostNcDestroy() {
  // Records the parent never had released (it did not reflect WM_DELETEITEM) go now: the
  // list box holds no item any more.
  DeleteAllRecords();
  m_bRedraw = true;
  m_bChangedWithoutRedraw = false;
  CListBox::PostNcDestroy();
}

// ---------------------------------------------------------------------------------------
// Records

tagCHECKLIST_ITEM* CCustomCheckListBox::RecordOf(DWORD_PTR dwItemData) const {
  auto* p = reinterpret_cast<tagCHECKLIST_ITEM*>(dwItemData);
  return (dwItemData && m_records.count(p)) ? p : nullptr;
}

DWORD_PTR CCustomCheckListBox::UserDataOf(DWORD_PTR dwItemData) const {
  tagCHECKLIST_ITEM* p = RecordOf(dwItemData);
  return p ? p->dwUserData : dwItemData;
}

DWORD_PTR CCustomCheckListBox::RawItemData(int nIndex) {
  return (DWORD_PTR)DefWindowProc(LB_GETITEMDATA, (WPARAM)nIndex, 0);
}

int CCustomCheckListBox::ItemCount() { return (int)DefWindowProc(LB_GETCOUNT, 0, 0); }

tagCHECKLIST_ITEM* CCustomCheckListBox::GetRecord(int nIndex) {
  return nIndex < 0 ? nullptr : RecordOf(RawItemData(nIndex));
}

tagCHECKLIST_ITEM* CCustomCheckListBox::NewRecord(DWORD_PTR dwUserData) {
  std::unique_ptr<tagCHECKLIST_ITEM> p(new tagCHECKLIST_ITEM{0, TRUE, dwUserData});
  m_records.insert(p.get());
  return p.release();
}

void CCustomCheckListBox::DeleteRecord(tagCHECKLIST_ITEM* pRecord) {
  if (m_records.erase(pRecord)) delete pRecord;
}

void CCustomCheckListBox::DeleteAllRecords() {
  for (tagCHECKLIST_ITEM* p : m_records) delete p;
  m_records.clear();
}

tagCHECKLIST_ITEM* CCustomCheckListBox::EnsureRecord(int nIndex) {
  if (nIndex < 0 || nIndex >= ItemCount()) return nullptr;
  DWORD_PTR data = RawItemData(nIndex);
  if (tagCHECKLIST_ITEM* p = RecordOf(data)) return p;
  // Data the item carried before it had a record stays the caller's. The record is written
  // past this object's own LB_SETITEMDATA, which would take it for the caller's data.
  tagCHECKLIST_ITEM* p = NewRecord(data);
  if (DefWindowProc(LB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)p) == LB_ERR) {
    DeleteRecord(p);
    return nullptr;
  }
  return p;
}

bool CCustomCheckListBox::HasStrings() const {
  // A list box that is not owner-drawn keeps strings whatever its style says.
  DWORD style = GetStyle();
  return (style & LBS_HASSTRINGS) || !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE));
}

bool CCustomCheckListBox::HasFixedStrings() const {
  const DWORD both = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
  return (GetStyle() & both) == both;
}

// ---------------------------------------------------------------------------------------
// Checks

void CCustomCheckListBox::SetCheckStyle(UINT nStyle) { m_nCheckStyle = nStyle; }

void CCustomCheckListBox::SetCheck(int nIndex, int nCheck) {
  // Only the three images of the strip exist.
  if (nCheck < 0 || nCheck > 2) return;
  if (nCheck == 2 && (m_nCheckStyle == BS_CHECKBOX || m_nCheckStyle == BS_AUTOCHECKBOX)) return;
  if (tagCHECKLIST_ITEM* p = EnsureRecord(nIndex)) StoreCheck(nIndex, p, nCheck);
}

void CCustomCheckListBox::StoreCheck(int nIndex, tagCHECKLIST_ITEM* pRecord, int nCheck) {
  pRecord->nCheck = nCheck;
  InvalidateCheck(nIndex);
}

int CCustomCheckListBox::GetCheck(int nIndex) {
  tagCHECKLIST_ITEM* p = GetRecord(nIndex);
  return p ? p->nCheck : 0;
}

void CCustomCheckListBox::Enable(int nIndex, BOOL bEnabled) {
  tagCHECKLIST_ITEM* p = EnsureRecord(nIndex);
  if (!p) return;
  p->bEnabled = bEnabled;
  InvalidateItem(nIndex);
}

BOOL CCustomCheckListBox::IsEnabled(int nIndex) {
  tagCHECKLIST_ITEM* p = GetRecord(nIndex);
  return p ? p->bEnabled : TRUE;
}

int CCustomCheckListBox::NextCheck(int nCheck, bool bByUser) const {
  const int nStates = m_nCheckStyle == BS_AUTO3STATE ? 3 : 2;
  // A two-state list can hold an indeterminate item set under another style; the mouse
  // and the keyboard take it back to unchecked.
  if (bByUser && nCheck == nStates) return 0;
  return (nCheck + 1) % nStates;
}

bool CCustomCheckListBox::UserMayToggle() const {
  return m_nCheckStyle != BS_CHECKBOX && m_nCheckStyle != BS_3STATE;
}

void CCustomCheckListBox::SetSelectionCheck(int nCheck) {
  int nSelected = GetSelCount();
  if (nSelected <= 0) return;
  std::vector<int> items((size_t)nSelected);
  nSelected = GetSelItems(nSelected, items.data());
  for (int i = 0; i < nSelected; ++i) {
    if (!IsEnabled(items[i])) continue;
    SetCheck(items[i], nCheck);
  }
}

void CCustomCheckListBox::NotifyCheckChange() {
  ::SendMessageW(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), (LPARAM)m_hWnd);
}

CSize CCustomCheckListBox::CheckSize() { return s_checkListState->m_sizeCheck; }

void CCustomCheckListBox::InvalidateCheck(int nIndex) { InvalidateItemArea(nIndex, true); }

void CCustomCheckListBox::InvalidateItem(int nIndex) { InvalidateItemArea(nIndex, false); }

void CCustomCheckListBox::InvalidateItemArea(int nIndex, bool bCheckOnly) {
  if (!m_bRedraw) {
    m_bChangedWithoutRedraw = true;
    return;
  }
  CRect rc;
  if (GetItemRect(nIndex, &rc) == LB_ERR) return;
  if (bCheckOnly) rc.right = rc.left + CheckSize().cx + kCheckColumnGap;
  InvalidateRect(&rc, FALSE);
}

CRect CCustomCheckListBox::OnGetCheckPosition(CRect /*rectItem*/, CRect rectCheckBox) { return rectCheckBox; }

// ---------------------------------------------------------------------------------------
// Measuring and drawing

int CCustomCheckListBox::MeasureTextHeight() {
  HDC hdc = ::GetDC(m_hWnd);
  TEXTMETRICW tm{};
  {
    CScopedSelect font(hdc, (HGDIOBJ)::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    ::GetTextMetricsW(hdc, &tm);
  }
  ::ReleaseDC(m_hWnd, hdc);
  return tm.tmHeight;
}

int CCustomCheckListBox::CalcMinimumItemHeight() {
  const int nCheckHeight = CheckSize().cy + 1;
  if (!HasFixedStrings()) return nCheckHeight;
  m_nTextHeight = MeasureTextHeight();
  return std::max(m_nTextHeight, nCheckHeight);
}

void CCustomCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CCustomCheckListBox::PreMeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
  const int h = CalcMinimumItemHeight();
  MEASUREITEMSTRUCT mis = *lpMIS;
  mis.itemHeight = (UINT)h;
  mis.itemWidth = (UINT)-1;
  if (GetStyle() & LBS_OWNERDRAWVARIABLE)
    mis.itemData = lpMIS->itemData == (ULONG_PTR)-1 ? 0 : UserDataOf(lpMIS->itemData);
  MeasureItem(&mis);
  lpMIS->itemHeight = std::max((UINT)h, mis.itemHeight);
  lpMIS->itemWidth = mis.itemWidth;
}

void CCustomCheckListBox::DrawCheck(HDC hdc, RECT& rcItem, int nCheck, int cyItem, BOOL bHighlight) {
  const CSize size = CheckSize();
  CRect rcCheck(rcItem.left + kCheckInset, rcItem.top + std::max(0, (cyItem - (int)size.cy) / 2) + kCheckInset, 0, 0);
  rcCheck.right = rcCheck.left + size.cx;
  rcCheck.bottom = rcCheck.top + size.cy;
  CRect rcColumn(rcItem);
  rcColumn.right = rcColumn.left + size.cx + kCheckColumnGap;
  const CRect rcPos = OnGetCheckPosition(rcColumn, rcCheck);
  ::FillRect(hdc, &rcColumn, ::GetSysColorBrush(bHighlight ? COLOR_HIGHLIGHT : COLOR_WINDOW));

  if (HDC hStrip = s_stripDC.Get(s_checkListState->m_hbitmapCheck)) {
    // A right-to-left target would mirror the image; the strip is drawn as it is.
    const DWORD layout = ::GetLayout(hdc);
    if (layout & LAYOUT_RTL) ::SetLayout(hdc, layout | LAYOUT_BITMAPORIENTATIONPRESERVED);
    ::BitBlt(hdc, rcPos.left, rcPos.top, size.cx, size.cy, hStrip, size.cx * nCheck, 0, SRCCOPY);
    if (layout & LAYOUT_RTL) ::SetLayout(hdc, layout);
  }
  rcItem.left += size.cx + kCheckColumnGap;
}

void CCustomCheckListBox::PreDrawItem(LPDRAWITEMSTRUCT lpDIS) {
  DRAWITEMSTRUCT dis = *lpDIS;
  if ((int)dis.itemID >= 0 && (dis.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
    const int cyItem = (int)DefWindowProc(LB_GETITEMHEIGHT, dis.itemID, 0);
    tagCHECKLIST_ITEM* p = RecordOf(dis.itemData);
    const BOOL bDisabled = !IsWindowEnabled() || (p && !p->bEnabled);
    const BOOL bHighlight = (dis.itemState & ODS_SELECTED) && !bDisabled;
    const COLORREF crOldBk = ::SetBkColor(dis.hDC, ::GetSysColor(bHighlight ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    DrawCheck(dis.hDC, dis.rcItem, p ? p->nCheck : 0, cyItem, bHighlight);
    ::SetBkColor(dis.hDC, crOldBk);
  }
  dis.itemData = UserDataOf(dis.itemData);
  DrawItem(&dis);
}

void CCustomCheckListBox::PreDrawItemHelper(LPDRAWITEMSTRUCT lpDIS) {
  lpDIS->itemData = UserDataOf(lpDIS->itemData);
  DrawItem(lpDIS);
}

void CCustomCheckListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  if ((int)lpDIS->itemID >= 0 && (lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
    const int nItem = (int)lpDIS->itemID;
    const int cyItem = (int)DefWindowProc(LB_GETITEMHEIGHT, (WPARAM)nItem, 0);
    const BOOL bEnabled = IsWindowEnabled() && IsEnabled(nItem);
    COLORREF crText = bEnabled ? ::GetSysColor(COLOR_WINDOWTEXT) : ornpal::checklist::kDisabledText;
    COLORREF crBk = ::GetSysColor(COLOR_WINDOW);
    if (bEnabled && (lpDIS->itemState & ODS_SELECTED)) {
      crText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
      crBk = ::GetSysColor(COLOR_HIGHLIGHT);
    }
    if (m_nTextHeight == 0) CalcMinimumItemHeight();
    // Lists the minimum height does not measure (variable heights) still centre the text.
    if (m_nTextHeight == 0) m_nTextHeight = MeasureTextHeight();
    // A list without strings has only the caller's data where the text would be.
    CString text;
    if (HasStrings()) GetText(nItem, text);
    const COLORREF crOldText = ::SetTextColor(lpDIS->hDC, crText);
    const COLORREF crOldBk = ::SetBkColor(lpDIS->hDC, crBk);
    const RECT& rc = lpDIS->rcItem;
    ::ExtTextOutW(lpDIS->hDC, rc.left, rc.top + std::max(0, (cyItem - m_nTextHeight) / 2), ETO_OPAQUE, &rc, text,
                  (UINT)text.GetLength(), nullptr);
    ::SetTextColor(lpDIS->hDC, crOldText);
    ::SetBkColor(lpDIS->hDC, crOldBk);
  }
  if (lpDIS->itemAction & ODA_FOCUS) ::DrawFocusRect(lpDIS->hDC, &lpDIS->rcItem);
}

int CCustomCheckListBox::PreCompareItem(LPCOMPAREITEMSTRUCT lpCIS) {
  // While a sorted list without strings searches, one side is the caller's raw value.
  COMPAREITEMSTRUCT cis = *lpCIS;
  cis.itemData1 = UserDataOf(cis.itemData1);
  cis.itemData2 = UserDataOf(cis.itemData2);
  return CompareItem(&cis);
}

void CCustomCheckListBox::PreDeleteItem(LPDELETEITEMSTRUCT lpDIS) {
  DELETEITEMSTRUCT dis = *lpDIS;
  DWORD_PTR data = dis.itemData ? dis.itemData : RawItemData((int)dis.itemID);
  tagCHECKLIST_ITEM* p = RecordOf(data);
  dis.itemData = UserDataOf(data);
  DeleteItem(&dis);
  if (p) DeleteRecord(p);
}

BOOL CCustomCheckListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT r = TRUE;
  switch (message) {
    case WM_DRAWITEM:
      PreDrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      break;
    case WM_MEASUREITEM:
      PreMeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      break;
    case WM_DELETEITEM:
      PreDeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      break;
    case WM_COMPAREITEM:
      r = PreCompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    default:
      return CListBox::OnChildNotify(message, wParam, lParam, pResult);
  }
  if (pResult) *pResult = r;
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Mouse and keyboard

int CCustomCheckListBox::CheckFromPoint(CPoint point, BOOL& bInCheck) {
  bInCheck = FALSE;
  const int cxCheck = CheckSize().cx + kCheckColumnGap;
  const DWORD style = GetStyle();
  const int nCount = ItemCount();
  int nIndex = -1, xBoundary = 0;
  if ((style & LBS_OWNERDRAWFIXED) && !(style & LBS_MULTICOLUMN)) {
    const int h = GetItemHeight(0);
    if (h > 0 && point.y >= 0) {
      // Counted from the top item shown, so a click below the last item is no item
      // however far the list is scrolled.
      const int n = GetTopIndex() + point.y / h;
      if (n < nCount) {
        nIndex = n;
        xBoundary = cxCheck;
      }
    }
  } else {
    CRect rcClient;
    GetClientRect(&rcClient);
    for (int i = GetTopIndex(); i < nCount; ++i) {
      CRect rc;
      if (GetItemRect(i, &rc) == LB_ERR) break;
      if (rc.PtInRect(point)) {
        nIndex = i;
        xBoundary = rc.left + cxCheck;
        break;
      }
      // The items that follow lie further out of view.
      if (rc.left >= rcClient.right || (!(style & LBS_MULTICOLUMN) && rc.top >= rcClient.bottom)) break;
    }
  }
  if (nIndex >= 0) bInCheck = point.x < xBoundary;
  return nIndex;
}

void CCustomCheckListBox::OnLButtonDown(UINT, CPoint point) {
  SetFocus();
  BOOL bInCheck = FALSE;
  const int nIndex = CheckFromPoint(point, bInCheck);
  tagCHECKLIST_ITEM* p = GetRecord(nIndex);
  if (p && !p->bEnabled) return;  // a disabled item is not even selected
  if (!UserMayToggle() || !bInCheck) {
    Default();
    return;
  }
  const int nCheck = NextCheck(GetCheck(nIndex), true);
  SetCheck(nIndex, nCheck);
  if ((GetStyle() & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) && GetSel(nIndex) > 0)
    SetSelectionCheck(nCheck);
  else
    Default();
  NotifyCheckChange();
}

void CCustomCheckListBox::OnLButtonDblClk(UINT nFlags, CPoint point) {
  // Each click of a double click on a check toggles it.
  BOOL bInCheck = FALSE;
  CheckFromPoint(point, bInCheck);
  if (bInCheck)
    OnLButtonDown(nFlags, point);
  else
    Default();
}

void CCustomCheckListBox::OnKeyDown(UINT nChar, UINT, UINT) {
  const int nCaret = nChar == VK_SPACE ? (int)DefWindowProc(LB_GETCARETINDEX, 0, 0) : LB_ERR;
  // An empty list still reports a caret at 0.
  if (nCaret == LB_ERR || nCaret >= ItemCount() || !UserMayToggle()) {
    Default();
    return;
  }
  const DWORD style = GetStyle();
  tagCHECKLIST_ITEM* p = GetRecord(nCaret);
  if (p && !p->bEnabled) {
    SetSel(nCaret, FALSE);  // a disabled item only loses the selection
    return;
  }
  if (style & LBS_MULTIPLESEL) {
    // The space bar also flips the selection here; only a selected item changes its check.
    const BOOL bSelected = GetSel(nCaret) > 0;
    if (bSelected && (p = EnsureRecord(nCaret)) != nullptr) {
      StoreCheck(nCaret, p, NextCheck(p->nCheck, true));
      NotifyCheckChange();
    }
    SetSel(nCaret, !bSelected);
    return;
  }
  if (!p && (p = EnsureRecord(nCaret)) == nullptr) return;
  const int nCheck = NextCheck(p->nCheck, true);
  StoreCheck(nCaret, p, nCheck);
  if (style & LBS_EXTENDEDSEL) SetSelectionCheck(nCheck);
  NotifyCheckChange();
}

// ---------------------------------------------------------------------------------------
// Creation, font and item height

int CCustomCheckListBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CListBox::OnCreate(lpCreateStruct) == -1) return -1;
  if (HasFixedStrings()) SetItemHeight(0, (UINT)CalcMinimumItemHeight());
  return 0;
}

LRESULT CCustomCheckListBox::OnSetFont(WPARAM, LPARAM) {
  Default();
  if (HasFixedStrings()) SetItemHeight(0, (UINT)CalcMinimumItemHeight());
  return 0;
}

LRESULT CCustomCheckListBox::OnSetRedraw(WPARAM wParam, LPARAM) {
  const LRESULT r = Default();
  const bool bRedraw = wParam != 0;
  // Checks changed while redraw was off were not invalidated one by one (each costs more
  // than the change): the list is repainted once now.
  if (bRedraw && !m_bRedraw && m_bChangedWithoutRedraw) Invalidate(FALSE);
  if (bRedraw) m_bChangedWithoutRedraw = false;
  m_bRedraw = bRedraw;
  return r;
}

LRESULT CCustomCheckListBox::OnLBSetItemHeight(WPARAM wParam, LPARAM lParam) {
  const int h = std::max((int)LOWORD(lParam), CalcMinimumItemHeight());
  return DefWindowProc(LB_SETITEMHEIGHT, wParam, MAKELPARAM(h, 0));
}

// ---------------------------------------------------------------------------------------
// Item data as seen from outside

LRESULT CCustomCheckListBox::AddWrapped(UINT message, WPARAM wParam, LPARAM lParam) {
  if (HasStrings()) return DefWindowProc(message, wParam, lParam);
  // The record is one of ours before the list box compares or measures it.
  tagCHECKLIST_ITEM* p = NewRecord((DWORD_PTR)lParam);
  LRESULT r = DefWindowProc(message, wParam, (LPARAM)p);
  if (r < 0) DeleteRecord(p);  // LB_ERR or LB_ERRSPACE: nothing holds it
  return r;
}

LRESULT CCustomCheckListBox::OnLBAddString(WPARAM wParam, LPARAM lParam) {
  return AddWrapped(LB_ADDSTRING, wParam, lParam);
}

LRESULT CCustomCheckListBox::OnLBInsertString(WPARAM wParam, LPARAM lParam) {
  return AddWrapped(LB_INSERTSTRING, wParam, lParam);
}

int CCustomCheckListBox::FindUserData(int nStart, DWORD_PTR dwData) {
  const int nCount = ItemCount();
  for (int i = nStart < 0 ? 0 : nStart; i < nCount; ++i)
    if (UserDataOf(RawItemData(i)) == dwData) return i;
  return LB_ERR;
}

LRESULT CCustomCheckListBox::OnLBFindString(WPARAM wParam, LPARAM lParam) {
  if (HasStrings()) return Default();
  return FindUserData((int)wParam, (DWORD_PTR)lParam);
}

LRESULT CCustomCheckListBox::OnLBSelectString(WPARAM wParam, LPARAM lParam) {
  if (HasStrings()) return Default();
  const int n = FindUserData((int)wParam, (DWORD_PTR)lParam);
  if (n != LB_ERR) SetCurSel(n);
  return n;
}

LRESULT CCustomCheckListBox::OnLBFindStringExact(WPARAM wParam, LPARAM lParam) {
  if (HasStrings() || (GetStyle() & LBS_SORT)) return Default();
  return FindUserData((int)wParam, (DWORD_PTR)lParam);
}

LRESULT CCustomCheckListBox::OnLBGetItemData(WPARAM wParam, LPARAM) {
  const LRESULT r = DefWindowProc(LB_GETITEMDATA, wParam, 0);
  if (r == 0 || r == LB_ERR) return r;
  return (LRESULT)UserDataOf((DWORD_PTR)r);
}

LRESULT CCustomCheckListBox::OnLBSetItemData(WPARAM wParam, LPARAM lParam) {
  const int nIndex = (int)wParam;
  if (nIndex < 0 || nIndex >= ItemCount()) return LB_ERR;
  tagCHECKLIST_ITEM* p = GetRecord(nIndex);
  const bool bMade = p == nullptr;
  if (bMade) p = NewRecord(0);
  p->dwUserData = (DWORD_PTR)lParam;
  const LRESULT r = DefWindowProc(LB_SETITEMDATA, wParam, (LPARAM)p);
  if (r == LB_ERR && bMade) DeleteRecord(p);
  return r;
}

LRESULT CCustomCheckListBox::OnLBGetText(WPARAM wParam, LPARAM lParam) {
  const LRESULT r = DefWindowProc(LB_GETTEXT, wParam, lParam);
  // Without strings the list box copies the item data: the caller's, not the record.
  if (!HasStrings() && r != LB_ERR && lParam) {
    const DWORD_PTR data = UserDataOf(RawItemData((int)wParam));
    memcpy(reinterpret_cast<void*>(lParam), &data, sizeof(data));
  }
  return r;
}

// ---------------------------------------------------------------------------------------
// Accessibility

HRESULT CCustomCheckListBox::get_accState(VARIANT varChild, VARIANT* pvarState) {
  HRESULT hr = CListBox::get_accState(varChild, pvarState);
  if (SUCCEEDED(hr) && pvarState && pvarState->vt == VT_I4 && varChild.vt == VT_I4 && varChild.lVal != CHILDID_SELF) {
    const int nCheck = GetCheck((int)varChild.lVal - 1);
    if (nCheck == 1) pvarState->lVal |= STATE_SYSTEM_CHECKED;
    if (nCheck == 2) pvarState->lVal |= STATE_SYSTEM_MIXED;
  }
  return hr;
}

HRESULT CCustomCheckListBox::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
  const int nIndex = ItemFromAccChild(varChild);
  if (nIndex < 0) return CListBox::get_accDefaultAction(varChild, pszDefaultAction);
  if (!pszDefaultAction) return E_POINTER;
  const UINT nID = AFX_IDS_CHECKLISTBOX_UNCHECK + (UINT)NextCheck(GetCheck(nIndex), false);
  const wchar_t* psz = nullptr;
  const int n = ::LoadStringW(AfxFindStringResourceHandle(nID), nID, reinterpret_cast<LPWSTR>(&psz), 0);
  *pszDefaultAction = ::SysAllocStringLen(n > 0 ? psz : L"", n > 0 ? (UINT)n : 0);
  return *pszDefaultAction ? S_OK : E_OUTOFMEMORY;
}

HRESULT CCustomCheckListBox::accDoDefaultAction(VARIANT varChild) {
  const int nIndex = ItemFromAccChild(varChild);
  if (nIndex < 0) return CListBox::accDoDefaultAction(varChild);
  const int nCheck = NextCheck(GetCheck(nIndex), false);
  SetCheck(nIndex, nCheck);
  const DWORD style = GetStyle();
  if ((style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) && GetSel(nIndex) > 0) SetSelectionCheck(nCheck);
  NotifyCheckChange();
  // A single-selection list refuses LB_SETSEL: its selection is the current one.
  if (style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL))
    SetSel(nIndex, TRUE);
  else
    SetCurSel(nIndex);
  return S_OK;
}
