// The combo box wrapper: each operation is one combo box message; owner drawing comes
// back from the parent to the virtuals.
#include "fw/CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::~CComboBox() = default;

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // A combo box has no caption here, so no window text is passed.
  return CWnd::Create(L"COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

// The string is cleared first, so an error (a negative length) or an empty item both leave it
// empty. Otherwise the text goes straight into a buffer of the reported length, and ReleaseBuffer
// sets the length from the terminator.
void CComboBox::GetLBText(int nIndex, CString& rString) const {
  rString.Empty();
  int n = GetLBTextLen(nIndex);
  if (n <= 0) return;
  GetLBText(nIndex, rString.GetBuffer(n));
  rString.ReleaseBuffer();
}

BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO pcbi) const {
  if (!pcbi) return FALSE;
  // The platform call requires cbSize to be set; a null pointer returns FALSE before any call is
  // made.
  pcbi->cbSize = sizeof(COMBOBOXINFO);
  return ::GetComboBoxInfo(m_hWnd, pcbi);
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// Returning 0 ranks the two items as equal.
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

// Each of the four owner-draw messages goes to its virtual. WM_COMPAREITEM returns that virtual's
// ordering as the result, and the others return TRUE.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT r = 0;
  switch (message) {
    case WM_DRAWITEM:
      DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      r = TRUE;
      break;
    case WM_MEASUREITEM:
      MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      r = TRUE;
      break;
    case WM_COMPAREITEM:
      r = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case WM_DELETEITEM:
      DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      r = TRUE;
      break;
    default:
      return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  }
  if (pResult) *pResult = r;
  return TRUE;
}
