// Accessibility of list box items. The platform's standard object does not describe the
// items of every list box (Wine's describes none), so the wrapper answers for them itself.
#include "fw/CListBox.h"
#include <oleacc.h>

int CListBox::ItemFromAccChild(const VARIANT& varChild) const {
  if (varChild.vt != VT_I4) return -1;
  LONG id = varChild.lVal;
  return (id >= 1 && id <= GetCount()) ? (int)id - 1 : -1;
}

HRESULT CListBox::get_accChildCount(long* pcountChildren) {
  if (!pcountChildren) return E_POINTER;
  *pcountChildren = GetCount();
  return S_OK;
}

HRESULT CListBox::get_accName(VARIANT varChild, BSTR* pszName) {
  int nItem = ItemFromAccChild(varChild);
  if (nItem < 0) return CWnd::get_accName(varChild, pszName);
  if (!pszName) return E_POINTER;
  *pszName = nullptr;
  // Without strings an item has nothing to be named by.
  if (!(GetStyle() & LBS_HASSTRINGS) && (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE))) return S_FALSE;
  CString s;
  GetText(nItem, s);
  *pszName = ::SysAllocString(s);
  return *pszName ? S_OK : E_OUTOFMEMORY;
}

HRESULT CListBox::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
  int nItem = ItemFromAccChild(varChild);
  if (nItem < 0) return CWnd::get_accRole(varChild, pvarRole);
  if (!pvarRole) return E_POINTER;
  pvarRole->vt = VT_I4;
  pvarRole->lVal = ROLE_SYSTEM_LISTITEM;
  return S_OK;
}

HRESULT CListBox::get_accState(VARIANT varChild, VARIANT* pvarState) {
  int nItem = ItemFromAccChild(varChild);
  if (nItem < 0) return CWnd::get_accState(varChild, pvarState);
  if (!pvarState) return E_POINTER;
  LONG state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
  if (!IsWindowEnabled()) state |= STATE_SYSTEM_UNAVAILABLE;
  if (GetSel(nItem) > 0) state |= STATE_SYSTEM_SELECTED;
  if (::GetFocus() == m_hWnd && GetCaretIndex() == nItem) state |= STATE_SYSTEM_FOCUSED;
  pvarState->vt = VT_I4;
  pvarState->lVal = state;
  return S_OK;
}
