// The colour combo box in a host dialog: its painted face in each style and state, and its
// drop-down list taken over into a skin frame glued under the combo box.
#include <gtest/gtest.h>
#include "TestSupport.h"
#include "../skin/SkinTestHelpers.h"
#include "GdiCount.h"
#include "module/OrnPalette.h"
#include <OrnUtl.h>

using orntest::PixelCanvas;

namespace {

// One combo box for each style the face has to handle; these ids link the template entries to the
// members in DoDataExchange.
const int kListId = 1100;    // CBS_DROPDOWNLIST
const int kEditId = 1101;    // CBS_DROPDOWN
const int kSimpleId = 1102;  // CBS_SIMPLE
const int kRightId = 1103;   // CBS_DROPDOWNLIST with WS_EX_RIGHT

// Makes the protected pressed flag public, so a test can set it before painting.
class CTestCombo : public CColorCombo {
 public:
  using CColorCombo::m_bPressed;
};

class CComboHost : public CDialog {
 public:
  CTestCombo m_list, m_edit, m_simple, m_right;

  // Builds a new template on every call, so the same host object can be created again after
  // DestroyWindow. The dialog is moved to (40,40) and shown. Each combo gets thirty items, "Series
  // 0" to "Series 29", so its list is long enough to scroll. Pending messages are pumped at the
  // end.
  BOOL Make() {
    m_template = orntest::DialogTemplate(L"Combos", 260, 200);
    m_template.Add({L"ComboBox", L"", kListId, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, 10, 100, 120});
    m_template.Add({L"ComboBox", L"", kEditId, CBS_DROPDOWN | WS_VSCROLL | CBS_AUTOHSCROLL, 130, 10, 100, 120});
    m_template.Add({L"ComboBox", L"", kSimpleId, CBS_SIMPLE | CBS_AUTOHSCROLL | WS_VSCROLL, 10, 60, 100, 80});
    m_template.Add({L"ComboBox", L"", kRightId, CBS_DROPDOWNLIST | WS_VSCROLL, 130, 60, 100, 120, WS_EX_RIGHT});
    if (!CreateIndirect(m_template.Get())) return FALSE;
    SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(SW_SHOW);
    // Each member is cast to CComboBox* so that all four fit into one initializer list.
    for (CComboBox* c : {(CComboBox*)&m_list, (CComboBox*)&m_edit, (CComboBox*)&m_simple, (CComboBox*)&m_right})
      for (int i = 0; i < 30; ++i) {
        CString s;
        s.Format(L"Series %d", i);
        c->AddString(s);
      }
    orntest::PumpMessages();
    return TRUE;
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_list);
    DDX_Control(pDX, kEditId, m_edit);
    DDX_Control(pDX, kSimpleId, m_simple);
    DDX_Control(pDX, kRightId, m_right);
  }

 private:
  // Make replaces this small template before any window is created from it.
  orntest::DialogTemplate m_template{L"Combos", 1, 1};
};

// The combo's drop-down list window.
HWND ListOf(CComboBox& combo) {
  COMBOBOXINFO cbi{};
  combo.GetComboBoxInfo(&cbi);
  return cbi.hwndList;
}

// The skin frame around a taken-over list (its parent's parent), or null.
HWND FrameOf(CComboBox& combo) {
  // Before a take-over the list's parent is not a window with kLimitId, so the function returns
  // null. After one, the list sits in the limit window, and that window sits in the frame.
  HWND hLimit = ::GetParent(ListOf(combo));
  if (::GetDlgCtrlID(hLimit) != (int)CSkinScrollWnd::kLimitId) return nullptr;
  return ::GetParent(hLimit);
}

CRect ClientRect(CWnd& w) {
  CRect rc;
  w.GetClientRect(&rc);
  return rc;
}

// Where a combo's face puts its drop-down button inside the two-pixel border.
CRect ButtonRect(CWnd& combo, bool bLeft) {
  CRect r = ClientRect(combo);
  r.DeflateRect(2, 2);
  CRect b(r);
  // Worked example: a client area of 100 by 20 shrinks to (2,2,98,18), whose height is 16. A
  // right-hand button is then (83,2,98,18), and a left-hand one is (2,2,18,18).
  if (bLeft)
    b.right = r.left + r.Height();
  else
    b.left = r.right - r.Height() + 1;
  return b;
}

class ColorComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orntest::TestApp();
    ASSERT_TRUE(host.Make());
  }
  void TearDown() override {
    if (host.m_hWnd) host.DestroyWindow();
  }
  // A click on the drop-down button. The open list paints at once, as the message loop
  // would have it paint; the queue itself is not run, so no activation change from another
  // program (tests run side by side) can close the list in between.
  void ClickButton(CColorCombo& combo) {
    // WS_EX_RIGHT puts the button on the left, so the click has to land there.
    CRect b = ButtonRect(combo, (combo.GetExStyle() & WS_EX_RIGHT) != 0);
    combo.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(b.CenterPoint().x, b.CenterPoint().y));
    ::UpdateWindow(ListOf(combo));
    combo.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(b.CenterPoint().x, b.CenterPoint().y));
  }
  // Drops the list once and closes it again: from then on the list lives in its frame.
  void TakeOver(CColorCombo& combo) {
    ClickButton(combo);
    // Closing the list right after the first drop leaves it in its frame, with the frame hidden.
    // ReleaseCapture frees the mouse capture the open list held.
    combo.ShowDropDown(FALSE);
    ::ReleaseCapture();
  }
  // Checks that the frame exists and is visible, and that its top-left corner is at the combo's
  // bottom-left corner in screen coordinates.
  void ExpectFrameUnder(CColorCombo& combo) {
    HWND hFrame = FrameOf(combo);
    ASSERT_NE(nullptr, hFrame);
    EXPECT_TRUE(::IsWindowVisible(hFrame));
    CRect rcCombo, rcFrame;
    combo.GetWindowRect(&rcCombo);
    ::GetWindowRect(hFrame, &rcFrame);
    EXPECT_EQ(CPoint(rcCombo.left, rcCombo.bottom), rcFrame.TopLeft());
  }
  PixelCanvas& Paint(CWnd& combo) {
    CRect rc = ClientRect(combo);
    // Each call replaces the canvas, so a reference returned by an earlier call must not be used
    // after the next Paint.
    canvas.reset(new PixelCanvas(rc.Width(), rc.Height()));
    canvas->PrintWindow(combo.m_hWnd);
    return *canvas;
  }

  CComboHost host;
  std::unique_ptr<PixelCanvas> canvas;
};

}  // namespace

TEST_F(ColorComboTest, FaceHasBordersFieldButtonAndArrow) {
  CTestCombo& combo = host.m_list;
  PixelCanvas& c = Paint(combo);
  const CRect rc = ClientRect(combo);
  // There are two rings of border. The outer ring is button shadow at the top left and
  // kBorderLight at the bottom right. The inner ring is dark shadow at the top left and 3D light
  // at the bottom right.
  EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), c.At(0, 0));
  EXPECT_EQ(ornpal::combo::kBorderLight, c.At(rc.right - 1, rc.bottom - 1));
  EXPECT_EQ(::GetSysColor(COLOR_3DDKSHADOW), c.At(1, 1));
  EXPECT_EQ(::GetSysColor(COLOR_3DLIGHT), c.At(rc.right - 2, rc.bottom - 2));
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), c.At(4, rc.Height() / 2));  // no selection: an empty field
  const CRect b = ButtonRect(combo, false);
  EXPECT_EQ(::GetSysColor(COLOR_3DLIGHT), c.At(b.left, b.top));  // raised edge
  EXPECT_EQ(::GetSysColor(COLOR_3DDKSHADOW), c.At(b.right - 1, b.bottom - 1));
  // The button also has two rings, the reverse of the frame: light at the top left and dark at the
  // bottom right.
  EXPECT_EQ(ornpal::combo::kBorderLight, c.At(b.left + 1, b.top + 1));
  EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), c.At(b.right - 2, b.bottom - 2));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), c.At(b.left + 2, b.bottom - 3));
  // The arrow: a downward triangle, 7 pixels wide at its top, apex one below the centre.
  const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  EXPECT_EQ(ornpal::combo::kArrow, c.At(cx, cy + 1));
  EXPECT_EQ(ornpal::combo::kArrow, c.At(cx - 3, cy - 2));
  EXPECT_EQ(ornpal::combo::kArrow, c.At(cx + 3, cy - 2));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), c.At(cx - 4, cy - 2));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), c.At(cx, cy + 2));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), c.At(cx, cy - 3));
  // A rectangle one row high, from cy-2 to cy-1, holds exactly the seven pixels of the arrow's top
  // row.
  EXPECT_EQ(7, c.Count(ornpal::combo::kArrow, CRect(b.left + 2, cy - 2, b.right - 2, cy - 1)));
}

TEST_F(ColorComboTest, TextAndColoursFollowTheSetters) {
  CTestCombo& combo = host.m_list;
  combo.SetCurSel(3);
  combo.SetBKColor(ornpal::kFieldFace);
  combo.SetTextColor(ornpal::kSelectionText);
  combo.SetButtonColor(ornpal::kDarkFace);
  combo.SetArrowColor(ornpal::kSelectionFace);
  PixelCanvas& c = Paint(combo);
  const CRect b = ButtonRect(combo, false);
  // The field runs from inside the two-pixel border up to the button's left edge.
  const CRect field(2, 2, b.left, ClientRect(combo).bottom - 2);
  EXPECT_GT(c.Count(ornpal::kSelectionText, field), 10);  // the selected item's text
  // More than half of the field has to show the new background; the rest is the item's text.
  EXPECT_GT(c.Count(ornpal::kFieldFace, field), field.Width() * field.Height() / 2);
  EXPECT_EQ(ornpal::kDarkFace, c.At(b.left + 2, b.bottom - 3));
  EXPECT_EQ(ornpal::kSelectionFace, c.At((b.left + b.right) / 2, (b.top + b.bottom) / 2 + 1));
}

TEST_F(ColorComboTest, DisabledFaceUsesTheDisabledColours) {
  CTestCombo& combo = host.m_list;
  combo.SetCurSel(1);
  combo.EnableWindow(FALSE);
  PixelCanvas& c = Paint(combo);
  const CRect b = ButtonRect(combo, false);
  const CRect field(2, 2, b.left, ClientRect(combo).bottom - 2);
  EXPECT_EQ(ornpal::combo::kDisabledBk, c.At(3, 3));
  EXPECT_GT(c.Count(ornpal::combo::kDisabledText, field), 10);
  // None of the normal text colour may show once the combo is disabled.
  EXPECT_EQ(0, c.Count(ornpal::combo::kText, field));
  EXPECT_EQ(ornpal::combo::kDisabledButton, c.At(b.left + 2, b.bottom - 3));
  EXPECT_EQ(ornpal::combo::kDisabledArrow, c.At((b.left + b.right) / 2, (b.top + b.bottom) / 2 + 1));
}

TEST_F(ColorComboTest, RightToLeftButtonIsOnTheLeft) {
  CTestCombo& combo = host.m_right;
  ASSERT_TRUE(combo.GetExStyle() & WS_EX_RIGHT);
  PixelCanvas& c = Paint(combo);
  const CRect b = ButtonRect(combo, true);
  // With the button on the left, it starts right after the two-pixel border.
  EXPECT_EQ(2, b.left);
  EXPECT_EQ(::GetSysColor(COLOR_3DLIGHT), c.At(b.left, b.top));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), c.At(b.left + 2, b.bottom - 3));
  EXPECT_EQ(ornpal::combo::kArrow, c.At((b.left + b.right) / 2, (b.top + b.bottom) / 2 + 1));
  const CRect rc = ClientRect(combo);
  // The field has moved to the right-hand side, so an empty field's colour shows near the right
  // edge.
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), c.At(rc.right - 4, rc.Height() / 2));
}

TEST_F(ColorComboTest, SimpleComboShowsOnlyBordersAndField) {
  CTestCombo& combo = host.m_simple;
  // CBS_AUTOHSCROLL also sits in the low byte, so the face has to recognise a simple combo without
  // comparing that whole byte.
  ASSERT_NE(CBS_SIMPLE, (int)(combo.GetStyle() & 0xFF));  // other style bits are set as well
  PixelCanvas& c = Paint(combo);
  CRect inner = ClientRect(combo);
  inner.DeflateRect(2, 2);
  // Every pixel inside the border has the window colour, so no button or arrow is drawn.
  EXPECT_EQ(inner.Width() * inner.Height(), c.Count(::GetSysColor(COLOR_WINDOW), inner));
  EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), c.At(0, 0));
  // Its list is part of its face: it is lent the colours, never taken away.
  HWND hList = ListOf(combo);
  ::RedrawWindow(hList, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  orntest::PumpMessages();
  // The list keeps the combo as its parent even after it has painted, so it was never moved into a
  // frame.
  EXPECT_EQ(combo.m_hWnd, ::GetParent(hList));
}

TEST_F(ColorComboTest, PressedButtonLooksFlatOnceAndForgetsIt) {
  CTestCombo& combo = host.m_list;
  // The first paint draws a flat, pressed button and clears the flag. The second paint, later in
  // this test, shows the raised edge again.
  combo.m_bPressed = true;
  PixelCanvas& c = Paint(combo);
  const CRect b = ButtonRect(combo, false);
  EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), c.At(b.left, b.top));
  EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), c.At(b.right - 1, b.bottom - 1));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), c.At(b.left + 1, b.top + 1));
  EXPECT_FALSE(combo.m_bPressed);
  PixelCanvas& again = Paint(combo);
  EXPECT_EQ(::GetSysColor(COLOR_3DLIGHT), again.At(b.left, b.top));
}

TEST_F(ColorComboTest, FirstDropShowsTheListInAFrameUnderTheCombo) {
  CTestCombo& combo = host.m_list;
  HWND hList = ListOf(combo);
  // No permanent CWnd is attached to the list before it first drops.
  ASSERT_EQ(nullptr, CWnd::FromHandlePermanent(hList));
  ClickButton(combo);
  ASSERT_TRUE(combo.GetDroppedState());
  // The list asked for its colours while painting: it is taken over now.
  EXPECT_NE(nullptr, CWnd::FromHandlePermanent(hList));
  ExpectFrameUnder(combo);
  EXPECT_TRUE(::IsWindowVisible(hList));
  CRect rcList, rcFrame;
  ::GetWindowRect(hList, &rcList);
  ::GetWindowRect(FrameOf(combo), &rcFrame);
  // The list's and the frame's screen rectangles overlap, so the list shows inside its frame.
  EXPECT_TRUE(CRect().IntersectRect(&rcList, &rcFrame));
  // The check after the click keeps an open list.
  combo.SendMessage(WM_TIMER, CColorCombo::kCheckTimerId);
  EXPECT_TRUE(::IsWindowVisible(FrameOf(combo)));
  combo.ShowDropDown(FALSE);
  ::ReleaseCapture();
}

TEST_F(ColorComboTest, ClosingTheListHidesItsFrame) {
  CTestCombo& combo = host.m_list;
  TakeOver(combo);
  HWND hFrame = FrameOf(combo);
  ASSERT_NE(nullptr, hFrame);
  // After the take-over the frame still exists but is hidden, because the list was closed.
  EXPECT_FALSE(::IsWindowVisible(hFrame));
  ClickButton(combo);
  ASSERT_TRUE(combo.GetDroppedState());
  ExpectFrameUnder(combo);
  combo.ShowDropDown(FALSE);
  EXPECT_FALSE(::IsWindowVisible(hFrame));
  ::ReleaseCapture();
}

TEST_F(ColorComboTest, ListOpenedFromTheKeyboardShowsItsFrame) {
  CTestCombo& combo = host.m_list;
  TakeOver(combo);
  // F4 opens the drop-down list through the keyboard.
  combo.SendMessage(WM_KEYDOWN, VK_F4, 0);  // opens the list without a click
  ASSERT_TRUE(combo.GetDroppedState());
  ExpectFrameUnder(combo);
  EXPECT_TRUE(::IsWindowVisible(ListOf(combo)));
  combo.ShowDropDown(FALSE);
  ::ReleaseCapture();
}

TEST_F(ColorComboTest, ClickThatDoesNotOpenTheListHidesTheFrameAfterwards) {
  CTestCombo& combo = host.m_edit;
  TakeOver(combo);
  // A click on the edit part of a drop-down combo opens nothing.
  combo.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  combo.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  ASSERT_FALSE(combo.GetDroppedState());
  // The frame is shown under the combo even though no list opened. The check that follows is what
  // hides it again.
  ExpectFrameUnder(combo);
  combo.SendMessage(WM_TIMER, CColorCombo::kCheckTimerId);
  EXPECT_FALSE(::IsWindowVisible(FrameOf(combo)));
  // KillTimer fails because no such timer exists any more: the check removed it when it ran.
  EXPECT_FALSE(::KillTimer(combo.m_hWnd, CColorCombo::kCheckTimerId));  // the check ran once
}

TEST_F(ColorComboTest, EachClickStartsTheTenMillisecondCheck) {
  CTestCombo& combo = host.m_edit;
  TakeOver(combo);
  // Records the SetTimer calls made while it is alive. Active shows that the recording is in
  // place.
  skintest::SetTimerSpy timers;
  ASSERT_TRUE(timers.Active());
  combo.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  combo.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  // The one expected call: a 10-millisecond timer with id 100 on the combo's window.
  const skintest::SetTimerSpy::Call kCheck{combo.m_hWnd, 100, 10};
  EXPECT_EQ((std::vector<skintest::SetTimerSpy::Call>{kCheck}), timers.Calls());
  combo.SendMessage(WM_TIMER, CColorCombo::kCheckTimerId);
}

TEST_F(ColorComboTest, ListBrushKeepsItsFirstColourWhileTheDcFollows) {
  CTestCombo& combo = host.m_list;
  TakeOver(combo);
  combo.SetBKColor(ornpal::kFieldFace);
  combo.SetTextColor(ornpal::kWhite);
  // A DC for the whole screen gives the combo a real DC to colour.
  CClientDC dc(nullptr);
  // Asks the combo for its list colours the way the list does. The returned brush still has the
  // first colour, COLOR_WINDOW, while the DC's background and text colours take the new values.
  HBRUSH hbr = (HBRUSH)combo.SendMessage(WM_CTLCOLORLISTBOX, (WPARAM)dc.GetSafeHdc(), (LPARAM)ListOf(combo));
  LOGBRUSH lb{};
  ASSERT_TRUE(::GetObjectW(hbr, sizeof(lb), &lb));
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), lb.lbColor);
  EXPECT_EQ(ornpal::kFieldFace, dc.GetBkColor());
  EXPECT_EQ(ornpal::kWhite, dc.GetTextColor());
}

TEST_F(ColorComboTest, DestroyingTheDialogTakesTheFrameAlong) {
  CTestCombo& combo = host.m_list;
  ClickButton(combo);
  HWND hFrame = FrameOf(combo);
  ASSERT_TRUE(::IsWindowVisible(hFrame));
  // Destroying the dialog while the list is open also destroys the frame and leaves the combo
  // object without a window.
  host.DestroyWindow();  // with the list open
  EXPECT_FALSE(::IsWindow(hFrame));
  EXPECT_EQ(nullptr, combo.m_hWnd);
  // The same objects serve the dialog shown again.
  ASSERT_TRUE(host.Make());
  ClickButton(host.m_list);
  ExpectFrameUnder(host.m_list);
  host.m_list.ShowDropDown(FALSE);
  ::ReleaseCapture();
}

TEST_F(ColorComboTest, PaintingLeaksNoGdiObject) {
  if (!orntest::CanCountGdiObjects()) GTEST_SKIP() << "GDI objects cannot be counted here";
  CTestCombo& combo = host.m_list;
  combo.SetCurSel(2);
  const CRect rc = ClientRect(combo);
  // One paint happens before the count starts. Together with the unlock of MFC's temporary maps,
  // this keeps objects made once, or held only for the moment, out of the loop's count.
  PixelCanvas c(rc.Width(), rc.Height());
  c.PrintWindow(combo.m_hWnd);
  AfxUnlockTempMaps();
  orntest::GdiLeakCheck check;
  for (int i = 0; i < 1000; ++i) {
    // Alternates between the pressed and the raised button, so both ways of painting are counted.
    combo.m_bPressed = (i % 2) != 0;
    c.PrintWindow(combo.m_hWnd);
  }
  // Frees the temporary objects made during the loop before the difference is read.
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
}
