// A host dialog for the list tests: one report list view (id 1000) subclassed by the list
// class under test through DDX_Control, as a host application does it.
#pragma once
#include <gtest/gtest.h>
#include "TestSupport.h"
#include <OrnUtl.h>
#include <string>
#include <vector>

namespace listtest {

const int kListId = 1000;

inline orntest::DialogTemplate ListTemplate(DWORD extraStyle = 0, short cy = 150) {
  orntest::DialogTemplate t(L"Lists", 300, (short)(cy + 20));
  t.Add({L"SysListView32", L"", kListId, (DWORD)(LVS_REPORT | WS_BORDER | WS_TABSTOP) | extraStyle, 10, 10, 280, cy});
  return t;
}

template <class TList>
class CListHost : public CDialog {
 public:
  TList m_list;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_list);
  }
};

// Texts of one column for every row, top to bottom.
template <class TList>
std::vector<std::wstring> ColumnTexts(TList& list, int nViewCol) {
  std::vector<std::wstring> v;
  for (int i = 0; i < list.GetItemCount(); ++i)
    v.push_back(std::wstring((LPCWSTR)list.CListCtrl::GetItemText(i, nViewCol)));
  return v;
}

// A click on header item nItem, as the mouse makes it.
inline void ClickHeader(HWND hHeader, int nItem) {
  RECT rc{};
  ::SendMessageW(hHeader, HDM_GETITEMRECT, nItem, (LPARAM)&rc);
  LPARAM pt = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  ::SendMessageW(hHeader, WM_LBUTTONDOWN, MK_LBUTTON, pt);
  ::SendMessageW(hHeader, WM_LBUTTONUP, 0, pt);
}

}  // namespace listtest
