// The progress bar and rich edit wrappers against the platform's own controls: each call
// reaches the control and returns what it answers.
#include <gtest/gtest.h>
#include <afxcmn.h>
#include <string>
#include "TestSupport.h"

using namespace orntest;

namespace {

// Fixture for the wrapper tests: each test gets a fresh popup window as the parent of its
// controls, and the popup is destroyed again in TearDown.
class CommonCtrlWrappers : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    // The parent is an unowned popup of 400 x 300; if it cannot be made, the test stops before any
    // control is created under it.
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr));
  }
  void TearDown() override {
    parent.DestroyWindow();
    // Frees the temporary wrapper objects made during the test by handle lookups, so none of them
    // are left over for the next test.
    AfxUnlockTempMaps();
  }
  CWnd parent;
};

}  // namespace

// Each call's return is checked against what the platform control answers: previous values from
// the setters and current values from the getters.
TEST_F(CommonCtrlWrappers, ProgressCtrl) {
  CProgressCtrl bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 30), &parent, 1));
  wchar_t cls[32] = {};
  ::GetClassNameW(bar.m_hWnd, cls, 32);
  // The window must belong to the platform's own progress class, so every later call reaches the
  // real control.
  EXPECT_EQ(std::wstring(PROGRESS_CLASSW), cls);

  bar.SetRange(5, 50);
  int lo = 0, hi = 0;
  bar.GetRange(lo, hi);
  EXPECT_EQ(5, lo);
  EXPECT_EQ(50, hi);
  // -10 and 100000 do not fit the 16-bit SetRange, so GetRange has to report the full 32-bit
  // range.
  bar.SetRange32(-10, 100000);
  bar.GetRange(lo, hi);
  EXPECT_EQ(-10, lo);
  EXPECT_EQ(100000, hi);

  EXPECT_EQ(5, bar.SetPos(40));  // the previous position, as the first range clamped it
  EXPECT_EQ(40, bar.GetPos());
  // OffsetPos returns the position before the move: 40, and then 40 + 5 = 45 is current.
  EXPECT_EQ(40, bar.OffsetPos(5));
  EXPECT_EQ(45, bar.GetPos());
  // A new bar steps by 10, and SetStep returns that old step.
  EXPECT_EQ(10, bar.SetStep(7));
  EXPECT_EQ(7, bar.GetStep());
  // StepIt also returns the old position, 45; the new one is 45 + 7 = 52.
  EXPECT_EQ(45, bar.StepIt());
  EXPECT_EQ(52, bar.GetPos());

  // Both colours start as CLR_DEFAULT, so the first set of each returns that value.
  EXPECT_EQ(CLR_DEFAULT, bar.SetBarColor(::GetSysColor(COLOR_HIGHLIGHT)));
  EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), bar.GetBarColor());
  EXPECT_EQ(CLR_DEFAULT, bar.SetBkColor(::GetSysColor(COLOR_WINDOW)));
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), bar.GetBkColor());
  // The marquee is switched on and then off only to drive the wrapper calls; neither result is
  // checked.
  bar.SetMarquee(TRUE, 50);
  bar.SetMarquee(FALSE, 0);
  bar.DestroyWindow();

  CProgressCtrl ex;
  // No WS_CHILD is passed here, yet the control ends up with it, and the extended style is passed
  // through unchanged.
  ASSERT_TRUE(ex.CreateEx(WS_EX_NOPARENTNOTIFY, WS_VISIBLE | PBS_VERTICAL, CRect(0, 0, 20, 100), &parent, 2));
  EXPECT_TRUE(ex.GetStyle() & WS_CHILD);
  EXPECT_TRUE(ex.GetExStyle() & WS_EX_NOPARENTNOTIFY);
  ex.DestroyWindow();
}

TEST_F(CommonCtrlWrappers, RichEditCtrl) {
  // Loads the rich edit library, which registers the window class that Create needs.
  ASSERT_TRUE(AfxInitRichEdit2());
  CRichEditCtrl edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 300, 200), &parent, 3));
  // The control takes text as wide characters, so the two ideographs are stored as they are.
  EXPECT_TRUE(::IsWindowUnicode(edit.m_hWnd));

  // 11 characters: "Series " at 0..6, the two ideographs at 7 and 8, the paragraph end "\r" at 9
  // and "2" at 10.
  const std::wstring text = L"Series \x56fe\x50cf\r2";
  edit.ReplaceSel(text.c_str(), TRUE);
  EXPECT_TRUE(edit.CanUndo());
  // GTL_NUMCHARS counts characters, not bytes, so the count equals the 11 UTF-16 units of the
  // text.
  EXPECT_EQ((long)text.size(), edit.GetTextLengthEx(GTL_NUMCHARS));
  EXPECT_EQ(2, edit.GetLineCount());
  EXPECT_EQ(10, edit.LineIndex(1)) << "the second line starts after the paragraph end";
  CString range;
  // The range from 7 up to 9, end not included, holds exactly the two ideographs; the return is
  // their count.
  EXPECT_EQ(2, edit.GetTextRange(7, 9, range));
  EXPECT_EQ(CString(L"\x56fe\x50cf"), range);

  // The end is exclusive, so characters 0..5, "Series", are selected.
  edit.SetSel(0, 6);
  long s = -1, e = -1;
  edit.GetSel(s, e);
  EXPECT_EQ(0, s);
  EXPECT_EQ(6, e);
  EXPECT_EQ(CString(L"Series"), edit.GetSelText());

  CHARFORMATW cf{};
  // Only colour and bold are in the mask, so the other fields of cf are ignored.
  cf.dwMask = CFM_COLOR | CFM_BOLD;
  cf.dwEffects = CFE_BOLD;
  cf.crTextColor = ::GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_TRUE(edit.SetSelectionCharFormat(cf));
  CHARFORMATW back{};
  edit.GetSelectionCharFormat(back);
  EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), back.crTextColor);
  EXPECT_TRUE(back.dwEffects & CFE_BOLD);

  CHARFORMAT2W def{};
  def.dwMask = CFM_SIZE;
  // The rich edit height is in twips: 240 twips is 12 points.
  def.yHeight = 240;
  EXPECT_TRUE(edit.SetDefaultCharFormat(def));
  CHARFORMAT2W defBack{};
  edit.GetDefaultCharFormat(defBack);
  EXPECT_EQ(240, defBack.yHeight);

  PARAFORMAT pf{};
  pf.dwMask = PFM_ALIGNMENT;
  pf.wAlignment = PFA_CENTER;
  EXPECT_TRUE(edit.SetParaFormat(pf));
  PARAFORMAT pfBack{};
  edit.GetParaFormat(pfBack);
  EXPECT_EQ(PFA_CENTER, pfBack.wAlignment);

  // A new control reports no events, so the setter returns 0 as the old mask.
  EXPECT_EQ(0u, edit.SetEventMask(ENM_CHANGE));
  EXPECT_EQ((DWORD)ENM_CHANGE, edit.GetEventMask());
  // After this the earlier ReplaceSel can no longer be undone.
  edit.EmptyUndoBuffer();
  EXPECT_FALSE(edit.CanUndo());
  edit.SetReadOnly(TRUE);
  EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
  // FALSE means the given colour is used instead of the system colour; the result is not read
  // back.
  edit.SetBackgroundColor(FALSE, ::GetSysColor(COLOR_BTNFACE));
  edit.DestroyWindow();
}

// An ANSI-class rich edit, once subclassed by the wrapper, still gives its text back as wide
// characters.
TEST_F(CommonCtrlWrappers, RichEditOfTheAnsiClassReadsBackAsUnicode) {
  ASSERT_TRUE(AfxInitRichEdit2());
  HWND h = ::CreateWindowExW(0, L"RichEdit20A", L"", WS_CHILD | ES_MULTILINE, 0, 0, 200, 100, parent.m_hWnd,
                             (HMENU)4, nullptr, nullptr);
  ASSERT_NE(nullptr, h);
  CRichEditCtrl edit;
  ASSERT_TRUE(edit.SubclassWindow(h));  // a Unicode procedure on an ANSI control, as DDX_Control does
  ::SendMessageA(h, WM_SETTEXT, 0, (LPARAM) "Patient 42");
  CString range;
  // In "Patient 42" the digits sit at 8 and 9, so the range [8, 10) returns 2 characters.
  EXPECT_EQ(2, edit.GetTextRange(8, 10, range));
  EXPECT_EQ(CString(L"42"), range);
  edit.SetSel(0, 7);
  EXPECT_EQ(CString(L"Patient"), edit.GetSelText());
  edit.DestroyWindow();
}
