// The list box and combo box wrappers, as the library's colour combo box and skin frames
// use them: creation, items, the combo box's parts and its drop-down state, and owner
// drawing offered back to the control's object.
#include <gtest/gtest.h>
#include "TestSupport.h"
#include <algorithm>

namespace {

const int kComboId = 1200;
const int kDrawnId = 1201;

class CDrawnListBox : public CListBox {
 public:
  // Holds one entry per DrawItem call, so an item drawn more than once appears more than once.
  std::vector<UINT> drawn;  // item ids DrawItem was asked for
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override { drawn.push_back(lpDIS->itemID); }
};

class CWrapperHost : public CDialog {
 public:
  CComboBox m_combo;
  CDrawnListBox m_drawn;

  BOOL Make() {
    m_template = orntest::DialogTemplate(L"Wrappers", 220, 160);
    m_template.Add({L"ComboBox", L"", kComboId, CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10, 100, 100});
    // LBS_HASSTRINGS lets AddString and GetText keep text, while LBS_OWNERDRAWFIXED sends the
    // painting to m_drawn's DrawItem.
    m_template.Add({L"ListBox", L"", kDrawnId, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL, 120, 10, 90, 100});
    if (!CreateIndirect(m_template.Get())) return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
  }

 protected:
  // DDX_Control attaches each template control to its wrapper member; without it m_combo and
  // m_drawn would have no window, and the tests below would act on nothing.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kComboId, m_combo);
    DDX_Control(pDX, kDrawnId, m_drawn);
  }

 private:
  // Make replaces this template before CreateIndirect uses it.
  orntest::DialogTemplate m_template{L"Wrappers", 1, 1};
};

class ListComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orntest::TestApp();
    // A fatal failure here skips the test body, so no test runs against an uncreated host.
    ASSERT_TRUE(host.Make());
  }
  void TearDown() override { host.DestroyWindow(); }
  CWrapperHost host;
};

}  // namespace

TEST_F(ListComboBoxTest, ListBoxCreatesAndHoldsItems) {
  CListBox box;
  ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, CRect(10, 10, 100, 60), &host, 77));
  EXPECT_EQ(77, box.GetDlgCtrlID());
  EXPECT_EQ(0, box.AddString(L"first"));
  EXPECT_EQ(1, box.AddString(L"second"));
  // Inserting at index 1 returns 1 and moves "second" to index 2, as FindStringExact confirms
  // below.
  EXPECT_EQ(1, box.InsertString(1, L"between"));
  EXPECT_EQ(3, box.GetCount());
  CString text;
  box.GetText(1, text);
  EXPECT_EQ(L"between", std::wstring((LPCWSTR)text));
  box.GetText(9, text);
  EXPECT_TRUE(text.IsEmpty());  // no such item: empty, not stale
  // A start of -1 searches the whole list from the first item.
  EXPECT_EQ(2, box.FindStringExact(-1, L"second"));
  box.SetItemData(2, 1234);
  EXPECT_EQ((DWORD_PTR)1234, box.GetItemData(2));
  for (int i = 0; i < 30; ++i) box.AddString(L"more");
  box.SetTopIndex(10);
  EXPECT_EQ(10, box.GetTopIndex());
  BOOL bOutside = TRUE;
  // With the top index at 10, the point near the client area's top-left corner lies over item 10,
  // inside the list.
  EXPECT_EQ(10u, box.ItemFromPoint(CPoint(5, 2), bOutside));
  EXPECT_FALSE(bOutside);
  // DeleteString returns the remaining count: 3 items plus 30 makes 33, and one deleted leaves 32,
  // which is 2 more than 30.
  EXPECT_EQ(2, box.DeleteString(0) - 30);
  box.ResetContent();
  EXPECT_EQ(0, box.GetCount());
}

TEST_F(ListComboBoxTest, OwnerDrawnListBoxDrawsItsOwnItems) {
  CDrawnListBox& box = host.m_drawn;
  box.AddString(L"a");
  box.AddString(L"b");
  box.RedrawWindow();
  orntest::PumpMessages();
  // Redrawing may draw each item several times, so the test only checks that item 1 ("b") was
  // drawn at least once.
  EXPECT_NE(box.drawn.end(), std::find(box.drawn.begin(), box.drawn.end(), 1u));
}

TEST_F(ListComboBoxTest, ComboBoxItemsPartsAndDropDown) {
  CComboBox& combo = host.m_combo;
  EXPECT_EQ(0, combo.AddString(L"alpha"));
  EXPECT_EQ(1, combo.AddString(L"beta"));
  EXPECT_EQ(2, combo.GetCount());
  // A new combo box has no selection, so GetCurSel returns CB_ERR.
  EXPECT_EQ(CB_ERR, combo.GetCurSel());
  combo.SetCurSel(1);
  EXPECT_EQ(1, combo.GetCurSel());
  CString text;
  combo.GetLBText(0, text);
  EXPECT_EQ(L"alpha", std::wstring((LPCWSTR)text));
  combo.GetLBText(5, text);
  EXPECT_TRUE(text.IsEmpty());
  COMBOBOXINFO cbi{};
  ASSERT_TRUE(combo.GetComboBoxInfo(&cbi));
  EXPECT_EQ(combo.m_hWnd, cbi.hwndCombo);
  EXPECT_NE(nullptr, cbi.hwndList);
  EXPECT_EQ(nullptr, cbi.hwndItem);  // a drop-down list has no edit
  EXPECT_FALSE(combo.GetComboBoxInfo(nullptr));
  EXPECT_FALSE(combo.GetDroppedState());
  combo.ShowDropDown(TRUE);
  EXPECT_TRUE(combo.GetDroppedState());
  // The handle from GetComboBoxInfo lets the test check the list window itself rather than only
  // the reported drop-down state.
  EXPECT_TRUE(::IsWindowVisible(cbi.hwndList));
  combo.ShowDropDown(FALSE);
  EXPECT_FALSE(combo.GetDroppedState());
  EXPECT_FALSE(::IsWindowVisible(cbi.hwndList));
  ::ReleaseCapture();
}
