// The multi-mode button as a host uses it: kinds and styles, groups, clicks and the space
// key by kind, the split region seen from the parent's BN_CLICKED, relayed mouse moves,
// hot tracking and the library-wide state. Real host dialogs, real button messages.
#include <gtest/gtest.h>
#include <OrnUtl.h>
#include <cstring>
#include <functional>
#include "ProbeColors.h"
#include "TestSupport.h"
#include "module/OrnPalette.h"

using namespace orntest;

namespace {

// Opens the protected state for checks; adds nothing of its own.
class CProbeButton : public CMultiModeButton {
 public:
  using CMultiModeButton::getButtonGroup;
  using CMultiModeButton::m_bCenterText;
  using CMultiModeButton::m_bDefault;
  using CMultiModeButton::m_bDropDown;
  using CMultiModeButton::m_bFrameless;
  using CMultiModeButton::m_bHot;
  using CMultiModeButton::m_bHyperlink;
  using CMultiModeButton::m_bLButtonDown;
  using CMultiModeButton::m_bMulti;
  using CMultiModeButton::m_bMultiClicked;
  using CMultiModeButton::m_bMultiLine;
  using CMultiModeButton::m_bShowText;
  using CMultiModeButton::m_bTracking;
  using CMultiModeButton::m_btnGroups;
  using CMultiModeButton::m_dllGradientFillFunc;
  using CMultiModeButton::m_hMsimg32;
  using CMultiModeButton::m_nRefs;

  // The group's handles, in order (empty when the group does not exist).
  static std::vector<HWND> Members(const wchar_t* name) {
    // getButtonGroup writes the group's list pointer into p, or leaves it null when no group has
    // that name. Each stored entry is a void* read back as an HWND, so tests can compare the
    // result directly against m_hWnd values.
    void* p = nullptr;
    getButtonGroup(name, p);
    std::vector<HWND> v;
    if (p)
      for (INT_PTR i = 0; i < static_cast<CPtrArray*>(p)->GetSize(); ++i)
        v.push_back(static_cast<HWND>(static_cast<CPtrArray*>(p)->GetAt(i)));
    return v;
  }
  // This tells an absent group from an emptied one, which Members cannot do because both give an
  // empty vector.
  static bool GroupExists(const wchar_t* name) {
    void* p = nullptr;
    getButtonGroup(name, p);
    return p != nullptr;
  }
};

// A button whose storage is never handed back: delete poisons it instead, so that a test
// can see whether anything wrote to the object after it was deleted.
class CPoisonedButton : public CMultiModeButton {
 public:
  // Every instance is placed in the one static buffer and no heap is used, so only one
  // CPoisonedButton can live at a time. The requested size is recorded so that delete and
  // StillPoisoned cover exactly the object's bytes.
  static void* operator new(size_t n) {
    s_size = n;
    return s_storage;
  }
  // The storage is overwritten with a fill byte and never released, so it stays readable after the
  // delete. Any later write into the object by the button's own code changes at least one byte.
  static void operator delete(void* p) { std::memset(p, 0xDD, s_size); }
  // Returns true only while every one of the s_size bytes still holds the fill byte. Before any
  // instance exists, s_size is 0 and the loop returns true without checking anything.
  static bool StillPoisoned() {
    for (size_t i = 0; i < s_size; ++i)
      if ((unsigned char)s_storage[i] != 0xDD) return false;
    return true;
  }
  static size_t s_size;
  // The 16-byte alignment lets the buffer hold an object with that alignment requirement.
  alignas(16) static char s_storage[4096];
};
size_t CPoisonedButton::s_size = 0;
alignas(16) char CPoisonedButton::s_storage[4096];

// The ids kFirstId to kFirstId + 3 (100 to 103) match the four template controls and the DDX loop.
const int kButtons = 4;
const UINT kFirstId = 100;

// Host dialog with four dialog buttons (the first one the default button) subclassed by
// multi-mode buttons; it records what it hears from them.
class CButtonHost : public CDialog {
 public:
  // These are bound to the dialog items by DDX_Control during dialog initialisation, which is when
  // the buttons pick up their styles.
  CProbeButton m_btn[kButtons];
  std::vector<UINT> clicks;               // ids, in BN_CLICKED order
  // This gets an entry only when the clicked control is a CMultiModeButton, so it can be shorter
  // than clicks.
  std::vector<bool> multiInHandler;       // isMultiClicked() seen inside BN_CLICKED
  std::vector<bool> checkedInHandler;     // isChecked() seen inside BN_CLICKED
  // The record is copied by value so the test can read it after the handler returns, without
  // relying on the lParam pointer staying valid.
  std::vector<MSG> relayed;               // copies of the relayed records
  // This runs last in OnClicked, after the id and the button state have already been recorded. The
  // deletion test uses it to delete the button.
  std::function<void(UINT)> onClick;      // extra work inside BN_CLICKED

 protected:
  // DDX_Control subclasses the dialog item that has each id with the matching m_btn entry. This
  // makes four live multi-mode buttons per host.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kButtons; ++i) DDX_Control(pDX, kFirstId + i, m_btn[i]);
  }
  // The permanent-map lookup yields a CWnd only for subclassed controls. The dynamic_cast then
  // skips any control in the id range that is not a multi-mode button.
  afx_msg void OnClicked(UINT id) {
    clicks.push_back(id);
    CWnd* p = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, (int)id));
    if (CMultiModeButton* b = dynamic_cast<CMultiModeButton*>(p)) {
      multiInHandler.push_back(b->isMultiClicked());
      checkedInHandler.push_back(b->isChecked());
    }
    if (onClick) onClick(id);
  }
  // lParam is taken to point at a MSG record for the mouse move the button relays.
  afx_msg LRESULT OnRelay(WPARAM, LPARAM lParam) {
    relayed.push_back(*reinterpret_cast<MSG*>(lParam));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
// The range kFirstId to kFirstId + 20 covers the four dialog buttons and the extra button with id
// kFirstId + 10 that the deletion test creates.
BEGIN_MESSAGE_MAP(CButtonHost, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstId, kFirstId + 20, OnClicked)
  ON_MESSAGE(WM_MMB_RELAYMOUSE, OnRelay)
END_MESSAGE_MAP()

DialogTemplate HostTemplate() {
  DialogTemplate t(L"Buttons", 240, 120);
  // Only the first control is BS_DEFPUSHBUTTON. This lets the tests check that subclassing
  // remembers the default kind, while the others are plain BS_PUSHBUTTON.
  t.Add({L"Button", L"One", (WORD)kFirstId, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 5, 60, 16});
  t.Add({L"Button", L"Two", (WORD)(kFirstId + 1), BS_PUSHBUTTON | WS_TABSTOP, 5, 25, 60, 16});
  t.Add({L"Button", L"Three", (WORD)(kFirstId + 2), BS_PUSHBUTTON | WS_TABSTOP, 5, 45, 60, 16});
  t.Add({L"Button", L"Four", (WORD)(kFirstId + 3), BS_PUSHBUTTON | WS_TABSTOP, 5, 65, 60, 16});
  return t;
}

// MAKELPARAM puts x in the low word and y in the high word, as mouse messages carry client
// coordinates.
LPARAM Pt(int x, int y) { return MAKELPARAM(x, y); }

// A left click at a client point: press and release, as the mouse would deliver them.
void Click(CWnd& w, int x = 5, int y = 5) {
  w.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Pt(x, y));
  w.SendMessage(WM_LBUTTONUP, 0, Pt(x, y));
}

void Space(CWnd& w) {
  // The key-down lParam has bits 30 and 31 clear, as for a first press. The key-up lParam sets
  // both bits, meaning the key was previously down and is now being released.
  w.SendMessage(WM_KEYDOWN, VK_SPACE, 0x00390001);
  w.SendMessage(WM_KEYUP, VK_SPACE, 0xC0390001);
}

// Erase is not requested, and the result is true if any part of the window is invalid. Tests call
// ValidateRect first so that a pending update can only come from the call under test.
bool UpdatePending(CWnd& w) {
  RECT rc;
  return ::GetUpdateRect(w.m_hWnd, &rc, FALSE) != FALSE;
}

}  // namespace

class MultiModeButtonTest : public ::testing::Test {
 protected:
  // TestApp runs before any window is created. The host is shown without taking activation, and
  // pumping lets the dialog finish its start-up messages.
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
    host.ShowWindow(SW_SHOWNOACTIVATE);
    PumpMessages();
  }
  // Some tests destroy the host themselves, so the window is destroyed only if its handle is still
  // set.
  void TearDown() override {
    if (host.m_hWnd) host.DestroyWindow();
    PumpMessages();
  }
  CProbeButton& b(int i) { return host.m_btn[i]; }
  // Members are constructed in declaration order, so the template exists before the host and is
  // destroyed after it.
  DialogTemplate tmpl = HostTemplate();
  CButtonHost host;
};

// ---------------------------------------------------------------------------------------
// Creation

TEST_F(MultiModeButtonTest, StartsAsACentredPushButtonWithTheDocumentedColours) {
  // Button 1 is used because button 0 was a default push button and carries m_bDefault.
  CProbeButton& x = b(1);
  EXPECT_EQ(CMultiModeButton::typePush, x.getType());
  EXPECT_EQ(CMultiModeButton::textCenter, x.getTextStyle());
  EXPECT_EQ(CMultiModeButton::focusRect, x.getFocusStyle());
  EXPECT_EQ(0, x.getBitmapId());
  EXPECT_FALSE(x.isChecked());
  EXPECT_FALSE(x.isGradient());
  EXPECT_TRUE(x.m_bShowText && x.m_bCenterText && !x.m_bMultiLine);
  EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), x.getTextColor());
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), x.getBKColor());
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), x.getCheckedColor());
  EXPECT_EQ(ornpal::button::kDisabledCaption, x.getDisabledTextColor());
  EXPECT_EQ(ornpal::button::kDisabledBk, x.getDisabledBKColor());
}

// Whatever the dialog style, the type bits become BS_OWNERDRAW after subclassing. m_bDefault keeps
// what the type was before.
TEST_F(MultiModeButtonTest, SubclassingMakesTheButtonOwnerDrawnAndRemembersAKindedOne) {
  for (int i = 0; i < kButtons; ++i)
    EXPECT_EQ((DWORD)BS_OWNERDRAW, b(i).GetStyle() & BS_TYPEMASK) << "button " << i;
  EXPECT_TRUE(b(0).m_bDefault);   // BS_DEFPUSHBUTTON
  // BS_PUSHBUTTON has the value 0, so the stored flag must come from a type comparison rather than
  // from a bit being set.
  EXPECT_FALSE(b(1).m_bDefault);  // BS_PUSHBUTTON is type 0
}

// m_nRefs counts live instances, including the fixture's four. A local button raises the count by
// one and its destructor lowers it again, while the library handle and the function pointer stay
// bound.
TEST_F(MultiModeButtonTest, TheFirstInstanceBindsGradientFillAndTheLastReleasesIt) {
  EXPECT_EQ(kButtons, CProbeButton::m_nRefs);
  EXPECT_NE(nullptr, CProbeButton::m_hMsimg32);
  EXPECT_NE(nullptr, CProbeButton::m_dllGradientFillFunc);
  {
    CMultiModeButton extra;
    EXPECT_EQ(kButtons + 1, CProbeButton::m_nRefs);
  }
  EXPECT_EQ(kButtons, CProbeButton::m_nRefs);
  // Destroying the host window leaves each button object with a null handle while the objects
  // themselves live on.
  host.DestroyWindow();
  for (int i = 0; i < kButtons; ++i) EXPECT_EQ(nullptr, b(i).m_hWnd);
}

// This test has no fixture, so it relies on every button from earlier tests already being
// destroyed. Only then does the shared static state read as empty.
TEST(MultiModeButtonLibrary, NoButtonLeftMeansNoGradientLibraryAndNoGroups) {
  TestApp();
  EXPECT_EQ(0, CProbeButton::m_nRefs);
  EXPECT_EQ(nullptr, CProbeButton::m_hMsimg32);
  EXPECT_EQ(nullptr, CProbeButton::m_dllGradientFillFunc);
  EXPECT_EQ(0, CProbeButton::m_btnGroups.GetCount());
}

// ---------------------------------------------------------------------------------------
// Kinds and styles

struct KindCase {
  const char* name;
  int type;
  bool frameless, hot, dropDown, multi, hyperlink;
};
// The rows give the type values 0 to 11 in order, with the flags each kind is expected to set. The
// check-push, check-box and radio kinds set none of the five flags.
const KindCase kKinds[] = {
    {"frameless", 0, true, false, false, false, false},  {"push", 1, false, false, false, false, false},
    {"pushHot", 2, false, true, false, false, false},     {"dropDown", 3, false, false, true, false, false},
    {"dropDownHot", 4, false, true, true, false, false},  {"multi", 5, false, false, false, true, false},
    {"multiHot", 6, false, true, false, true, false},     {"checkPush", 7, false, false, false, false, false},
    {"checkPushHot", 8, false, true, false, false, false}, {"checkBox", 9, false, false, false, false, false},
    {"radio", 10, false, false, false, false, false},     {"hyperlink", 11, false, false, false, false, true},
};

TEST_F(MultiModeButtonTest, EachKindSetsItsDerivedAttributesAndRepaints) {
  CProbeButton& x = b(1);
  for (const KindCase& k : kKinds) {
    // typeMulti sets m_bMulti first, so a row that expects it cleared really tests the clearing.
    x.setType(CMultiModeButton::typeMulti);  // something to clear
    x.ValidateRect(nullptr);
    x.setType((CMultiModeButton::Type)k.type);
    EXPECT_EQ(k.type, (int)x.getType()) << k.name;
    EXPECT_EQ(k.frameless, x.m_bFrameless) << k.name;
    EXPECT_EQ(k.hot, x.m_bHot) << k.name;
    EXPECT_EQ(k.dropDown, x.m_bDropDown) << k.name;
    EXPECT_EQ(k.multi, x.m_bMulti) << k.name;
    EXPECT_EQ(k.hyperlink, x.m_bHyperlink) << k.name;
    EXPECT_TRUE(UpdatePending(x)) << k.name;
  }
}

// The value 12 is one past the last kind in kKinds. The test expects the stored kind to stay
// typeMultiHot while every flag is cleared and nothing is invalidated.
TEST_F(MultiModeButtonTest, AnUnknownKindClearsTheAttributesButKeepsTheKindAndDoesNotRepaint) {
  CProbeButton& x = b(1);
  x.setType(CMultiModeButton::typeMultiHot);
  x.ValidateRect(nullptr);
  x.setType((CMultiModeButton::Type)12);
  EXPECT_EQ(CMultiModeButton::typeMultiHot, x.getType());
  EXPECT_FALSE(x.m_bMulti || x.m_bHot || x.m_bDropDown || x.m_bFrameless || x.m_bHyperlink);
  EXPECT_FALSE(UpdatePending(x));
}

// Switching between the two check-push kinds keeps the check, but switching to the check box
// clears it.
TEST_F(MultiModeButtonTest, ChangingKindClearsTheCheckUnlessItStaysAToggle) {
  CProbeButton& x = b(1);
  x.setType(CMultiModeButton::typeCheckPush);
  x.check(true);
  x.setType(CMultiModeButton::typeCheckPushHot);
  EXPECT_TRUE(x.isChecked());
  x.setType(CMultiModeButton::typeCheckBox);
  EXPECT_FALSE(x.isChecked());
}

struct TextCase {
  const char* name;
  int style;
  bool show, center, multiLine;
  int stored;  // style kept afterwards
  bool repaints;
};
// Styles 0 to 3 set show, center and multi-line cumulatively and repaint. The out-of-range value 4
// clears all three flags, leaves the stored style at 3 and does not repaint.
const TextCase kTexts[] = {
    {"none", 0, false, false, false, 0, true},      {"left", 1, true, false, false, 1, true},
    {"center", 2, true, true, false, 2, true},      {"multiLine", 3, true, true, true, 3, true},
    {"outOfRange", 4, false, false, false, 3, false},
};

TEST_F(MultiModeButtonTest, TextStylesSetTheirFlagsAndAnUnknownOneOnlyClearsThem) {
  CProbeButton& x = b(1);
  x.setTextStyle(CMultiModeButton::textMultiLine);
  for (const TextCase& c : kTexts) {
    x.ValidateRect(nullptr);
    x.setTextStyle((CMultiModeButton::Text)c.style);
    EXPECT_EQ(c.show, x.m_bShowText) << c.name;
    EXPECT_EQ(c.center, x.m_bCenterText) << c.name;
    EXPECT_EQ(c.multiLine, x.m_bMultiLine) << c.name;
    EXPECT_EQ(c.stored, (int)x.getTextStyle()) << c.name;
    EXPECT_EQ(c.repaints, UpdatePending(x)) << c.name;
    // After the out-of-range row, setting the stored style again brings the flags back in line
    // with it for the following rows.
    if (c.stored != c.style) x.setTextStyle((CMultiModeButton::Text)c.stored);  // back for the next row
    if (c.style == 3) x.setTextStyle(CMultiModeButton::textMultiLine);
  }
}

// The colour, offset and gradient setters only store their values and invalidate nothing. The
// focus-style, bitmap and enable setters each leave an update pending.
TEST_F(MultiModeButtonTest, StoringSettersDoNotRepaintAndRepaintingOnesDo) {
  CProbeButton& x = b(1);
  x.ValidateRect(nullptr);
  x.setTextColor(probe::kOdd1);
  x.setBKColor(probe::kOdd2);
  x.setCheckedColor(probe::kOdd3);
  x.setDisabledBKColor(probe::kOdd4);
  x.setDisabledTextColor(probe::kOdd5);
  x.setOffsetX(3);
  x.set3DLookOffset(4);
  x.setGradient(true);
  EXPECT_FALSE(UpdatePending(x));
  EXPECT_EQ(probe::kOdd1, x.getTextColor());
  EXPECT_EQ(probe::kOdd2, x.getBKColor());
  EXPECT_EQ(probe::kOdd3, x.getCheckedColor());
  EXPECT_EQ(probe::kOdd4, x.getDisabledBKColor());
  EXPECT_EQ(probe::kOdd5, x.getDisabledTextColor());
  EXPECT_TRUE(x.isGradient());
  x.setFocusStyle(CMultiModeButton::focusRectDefault);
  EXPECT_TRUE(UpdatePending(x));
  x.ValidateRect(nullptr);
  x.setBitmapId(7003, ornpal::kOverClientKey);
  EXPECT_TRUE(UpdatePending(x));
  EXPECT_EQ(7003, x.getBitmapId());
  x.ValidateRect(nullptr);
  x.enable(false);
  EXPECT_FALSE(x.IsWindowEnabled());
  EXPECT_TRUE(UpdatePending(x));
}

// ---------------------------------------------------------------------------------------
// Clicks, toggles, groups

TEST_F(MultiModeButtonTest, UngroupedToggleButtonsToggleIndependently) {
  b(1).setType(CMultiModeButton::typeCheckPush);
  b(2).setType(CMultiModeButton::typeCheckPush);
  // Each Click sends a press and a release inside the button, which reaches the host as
  // BN_CLICKED.
  Click(b(1));
  EXPECT_TRUE(b(1).isChecked());
  EXPECT_FALSE(b(2).isChecked());
  Click(b(2));
  EXPECT_TRUE(b(1).isChecked());
  EXPECT_TRUE(b(2).isChecked());
  Click(b(1));
  EXPECT_FALSE(b(1).isChecked());
  EXPECT_TRUE(b(2).isChecked());
  // The state is already updated when the parent hears the click.
  EXPECT_EQ((std::vector<bool>{true, true, false}), host.checkedInHandler);
}

// Within a group, checking one member unchecks the other. Clicking the checked member again leaves
// it checked, and each of the three clicks still reaches the parent.
TEST_F(MultiModeButtonTest, AGroupKeepsOneCheckedMemberAndAClickOnItLeavesItChecked) {
  b(1).setType(CMultiModeButton::typeCheckPush);
  b(2).setType(CMultiModeButton::typeCheckPush);
  ASSERT_TRUE(b(1).addToGroup(L"tools"));
  ASSERT_TRUE(b(2).addToGroup(L"tools"));
  Click(b(1));
  EXPECT_TRUE(b(1).isChecked());
  EXPECT_FALSE(b(2).isChecked());
  Click(b(2));
  EXPECT_FALSE(b(1).isChecked());
  EXPECT_TRUE(b(2).isChecked());
  Click(b(2));
  EXPECT_TRUE(b(2).isChecked());
  EXPECT_EQ(3u, host.clicks.size());
}

TEST_F(MultiModeButtonTest, AReleaseOutsideTheButtonNeitherTogglesNorClicks) {
  b(1).setType(CMultiModeButton::typeCheckPush);
  b(1).SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Pt(5, 5));
  // A release at x = 500 lies beyond the button's width, so it counts as outside.
  b(1).SendMessage(WM_LBUTTONUP, 0, Pt(500, 5));
  EXPECT_FALSE(b(1).isChecked());
  EXPECT_TRUE(host.clicks.empty());
}

// A second click on a checked radio does not uncheck it.
TEST_F(MultiModeButtonTest, ARadioButtonClickAlwaysChecks) {
  b(1).setType(CMultiModeButton::typeRadio);
  Click(b(1));
  Click(b(1));
  EXPECT_TRUE(b(1).isChecked());
}

// Here the space key turns a grouped check box off even though no member of the group stays
// checked, which differs from a click on the checked member of a check-push group. On a radio,
// space neither checks nor unchecks.
TEST_F(MultiModeButtonTest, SpaceTogglesAGroupedCheckBoxOffButLeavesARadioAlone) {
  b(1).setType(CMultiModeButton::typeCheckBox);
  b(2).setType(CMultiModeButton::typeCheckBox);
  b(1).addToGroup(L"opts");
  b(2).addToGroup(L"opts");
  b(1).check(true);
  b(1).SetFocus();
  Space(b(1));
  EXPECT_FALSE(b(1).isChecked());
  EXPECT_FALSE(b(2).isChecked());  // nobody in the group is checked now

  b(3).setType(CMultiModeButton::typeRadio);
  b(3).check(true);
  b(3).SetFocus();
  Space(b(3));
  EXPECT_TRUE(b(3).isChecked());
  b(3).check(false);
  Space(b(3));
  EXPECT_FALSE(b(3).isChecked());
}

TEST_F(MultiModeButtonTest, SpaceTogglesCheckPushKindsButNotPlainPushButtons) {
  struct Row {
    const char* name;
    CMultiModeButton::Type type;
    bool toggles;
  } rows[] = {{"checkPush", CMultiModeButton::typeCheckPush, true},
              {"checkPushHot", CMultiModeButton::typeCheckPushHot, true},
              {"checkBox", CMultiModeButton::typeCheckBox, true},
              {"radio", CMultiModeButton::typeRadio, false},
              {"push", CMultiModeButton::typePush, false}};
  // Each row starts unchecked, so a toggle shows up as checked afterwards.
  for (const Row& r : rows) {
    b(1).setType(r.type);
    b(1).check(false);
    b(1).SetFocus();
    Space(b(1));
    EXPECT_EQ(r.toggles, b(1).isChecked()) << r.name;
  }
}

TEST_F(MultiModeButtonTest, AHeldSpaceKeyTogglesOnlyOnItsFirstKeyDown) {
  // Auto-repeats carry the previous-key-state bit (bit 30 of lParam).
  const LPARAM kFirst = 0x00390001, kRepeat = 0x40390001, kUp = 0xC0390001;
  for (CMultiModeButton::Type t : {CMultiModeButton::typeCheckPush, CMultiModeButton::typeCheckBox}) {
    b(1).setType(t);
    b(1).check(false);
    b(1).SetFocus();
    b(1).SendMessage(WM_KEYDOWN, VK_SPACE, kFirst);
    EXPECT_TRUE(b(1).isChecked()) << t;
    for (int i = 0; i < 5; ++i) b(1).SendMessage(WM_KEYDOWN, VK_SPACE, kRepeat);
    EXPECT_TRUE(b(1).isChecked()) << t << ": an auto-repeat toggled it";
    b(1).SendMessage(WM_KEYUP, VK_SPACE, kUp);
    EXPECT_TRUE(b(1).isChecked()) << t;
    b(1).SendMessage(WM_KEYDOWN, VK_SPACE, kFirst);  // a new press toggles again
    EXPECT_FALSE(b(1).isChecked()) << t;
    b(1).SendMessage(WM_KEYUP, VK_SPACE, kUp);
  }
}

TEST_F(MultiModeButtonTest, ChecksOnlyTouchOtherKindsWhenTheyAreToggles) {
  // A plain push button ignores check, so isChecked stays false.
  b(1).check(true);  // a push button has no checked state
  EXPECT_FALSE(b(1).isChecked());
}

TEST_F(MultiModeButtonTest, JoiningTwiceListsTheButtonOnceAndMovingLeavesTheOldGroup) {
  // An empty group name is refused, and removing a button that is in no group reports false.
  EXPECT_FALSE(b(1).addToGroup(L""));
  EXPECT_FALSE(b(1).removeFromGroup());
  ASSERT_TRUE(b(1).addToGroup(L"A"));
  // Joining the same group twice still lists the handle only once.
  ASSERT_TRUE(b(1).addToGroup(L"A"));
  EXPECT_EQ((std::vector<HWND>{b(1).m_hWnd}), CProbeButton::Members(L"A"));
  ASSERT_TRUE(b(2).addToGroup(L"A"));
  // Joining group B takes button 1 out of group A, leaving only button 2 there.
  ASSERT_TRUE(b(1).addToGroup(L"B"));
  EXPECT_EQ((std::vector<HWND>{b(2).m_hWnd}), CProbeButton::Members(L"A"));
  EXPECT_EQ((std::vector<HWND>{b(1).m_hWnd}), CProbeButton::Members(L"B"));
  EXPECT_FALSE(CProbeButton::GroupExists(L"b"));  // names are case-sensitive
  EXPECT_TRUE(b(1).removeFromGroup());
  EXPECT_TRUE(CProbeButton::Members(L"B").empty());
  EXPECT_TRUE(CProbeButton::GroupExists(L"B"));  // an emptied list stays
  EXPECT_FALSE(b(1).removeFromGroup());
}

// Once the last button is destroyed, the count is zero and the group table is empty. A new host
// therefore finds no "view" group, and its first member is the only entry.
TEST(MultiModeButtonGroups, GroupsAreFreshAfterTheLastButtonIsGone) {
  TestApp();
  HWND firstHandle = nullptr;
  {
    DialogTemplate t = HostTemplate();
    CButtonHost host;
    ASSERT_TRUE(host.CreateIndirect(t.Get()));
    host.m_btn[1].addToGroup(L"view");
    host.m_btn[2].addToGroup(L"view");
    firstHandle = host.m_btn[1].m_hWnd;
    EXPECT_EQ(2u, CProbeButton::Members(L"view").size());
    host.DestroyWindow();
  }
  EXPECT_EQ(0, CProbeButton::m_nRefs);
  EXPECT_EQ(0, CProbeButton::m_btnGroups.GetCount());

  DialogTemplate t = HostTemplate();
  CButtonHost host;
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  EXPECT_FALSE(CProbeButton::GroupExists(L"view"));
  host.m_btn[3].addToGroup(L"view");
  EXPECT_EQ((std::vector<HWND>{host.m_btn[3].m_hWnd}), CProbeButton::Members(L"view"));
  (void)firstHandle;
  host.DestroyWindow();
}

TEST_F(MultiModeButtonTest, CheckSkipsHandlesThatAreNotLiveMembersOfTheGroup) {
  // The lists hold raw handles: a destroyed member's handle, a plain button and a live
  // multi-mode button of another group (what a reused handle looks like) end up in one.
  b(1).setType(CMultiModeButton::typeCheckPush);
  b(1).addToGroup(L"g");
  b(2).setType(CMultiModeButton::typeCheckPush);
  b(2).addToGroup(L"other");
  b(2).check(true);
  // This control is subclassed only as a CButton, so it is not a multi-mode button, and its check
  // must survive the group check.
  HWND plain = ::CreateWindowExW(0, L"Button", L"plain", WS_CHILD | BS_AUTOCHECKBOX, 0, 0, 20, 20, host.m_hWnd,
                                 (HMENU)900, nullptr, nullptr);
  CButton plainObj;
  ASSERT_TRUE(plainObj.SubclassWindow(plain));
  plainObj.SetCheck(BST_CHECKED);
  // This window is destroyed at once, so its handle no longer names a window.
  HWND gone = ::CreateWindowExW(0, L"Button", L"gone", WS_CHILD, 0, 0, 20, 20, host.m_hWnd, nullptr, nullptr,
                                nullptr);
  ::DestroyWindow(gone);
  void* p = nullptr;
  CProbeButton::getButtonGroup(L"g", p);
  ASSERT_NE(nullptr, p);
  CPtrArray* list = static_cast<CPtrArray*>(p);
  // These entries are pushed straight into group g's list behind b(1): a dead handle, the plain
  // button, a member of another group and a null entry.
  list->Add(gone);
  list->Add(plain);
  list->Add(b(2).m_hWnd);
  list->Add(nullptr);

  // Checking b(1) walks group g to uncheck the others. None of the foreign entries may change, and
  // none may stop the call from completing.
  b(1).check(true);
  EXPECT_TRUE(b(1).isChecked());
  EXPECT_TRUE(b(2).isChecked());  // not in this group any more
  EXPECT_EQ(BST_CHECKED, plainObj.GetCheck());
  plainObj.DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// Split region

TEST_F(MultiModeButtonTest, APressInTheArrowRegionIsSeenInsideBnClickedAndClearedAfter) {
  // The arrow region is the rightmost 18 client pixels. For example, with rc.right = 100, x from
  // 82 to 99 sets the flag and x = 81 does not. The flag is seen inside BN_CLICKED and is already
  // cleared once Click returns.
  CProbeButton& x = b(1);
  x.setType(CMultiModeButton::typeMulti);
  CRect rc;
  x.GetClientRect(&rc);
  struct Row {
    const char* name;
    int x;
    bool multi;
  } rows[] = {{"arrow region, right edge", rc.right - 1, true},
              {"arrow region, left edge", rc.right - 18, true},
              {"face, just left of it", rc.right - 19, false},
              {"face", 3, false}};
  for (const Row& r : rows) {
    host.multiInHandler.clear();
    Click(x, r.x, rc.Height() / 2);
    ASSERT_EQ(1u, host.multiInHandler.size()) << r.name;
    EXPECT_EQ(r.multi, host.multiInHandler[0]) << r.name;
    EXPECT_FALSE(x.isMultiClicked()) << r.name;
  }
}

TEST_F(MultiModeButtonTest, OnlySplitKindsKnowAnArrowPress) {
  CProbeButton& x = b(1);
  // typeDropDown records no arrow press even at the right edge. Each press is matched with a
  // release so the next part starts with no press held.
  x.setType(CMultiModeButton::typeDropDown);
  CRect rc;
  x.GetClientRect(&rc);
  x.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Pt(rc.right - 2, 3));
  EXPECT_FALSE(x.isMultiClicked());
  x.SendMessage(WM_LBUTTONUP, 0, Pt(rc.right - 2, 3));

  x.setType(CMultiModeButton::typeMultiHot);
  x.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Pt(rc.right - 2, 3));
  EXPECT_TRUE(x.isMultiClicked());
  // clearMultiClick drops a recorded arrow press at once, and the WM_MOUSELEAVE below does the
  // same.
  x.clearMultiClick();
  EXPECT_FALSE(x.isMultiClicked());
  x.SendMessage(WM_LBUTTONUP, 0, Pt(rc.right - 2, 3));

  x.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Pt(rc.right - 2, 3));
  x.SendMessage(WM_MOUSELEAVE);
  EXPECT_FALSE(x.isMultiClicked());
  x.SendMessage(WM_LBUTTONUP, 0, Pt(rc.right - 2, 3));
}

// A double-click message does not count as a press, so the release that follows it is dropped.
// That is why the button is toggled once and reported once.
TEST_F(MultiModeButtonTest, AReleaseWithoutARecordedPressIsDropped) {
  CProbeButton& x = b(1);
  x.setType(CMultiModeButton::typeCheckPush);
  // Press, release, then the double click and its release, as the mouse sends them.
  x.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Pt(5, 5));
  x.SendMessage(WM_LBUTTONUP, 0, Pt(5, 5));
  x.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, Pt(5, 5));
  EXPECT_FALSE(x.m_bLButtonDown);
  x.SendMessage(WM_LBUTTONUP, 0, Pt(5, 5));
  EXPECT_TRUE(x.isChecked());  // toggled once, not twice
  EXPECT_EQ(1u, host.clicks.size());
  // And a bare release on a fresh button does nothing either.
  x.SendMessage(WM_LBUTTONUP, 0, Pt(5, 5));
  EXPECT_TRUE(x.isChecked());
  EXPECT_EQ(1u, host.clicks.size());
}

TEST_F(MultiModeButtonTest, AParentThatDeletesTheButtonInBnClickedLeavesItsMemoryAlone) {
  // The button is created with new so the host's handler can delete it. Its id, kFirstId + 10,
  // falls inside the host's BN_CLICKED range.
  CPoisonedButton* p = new CPoisonedButton;
  HWND h = ::CreateWindowExW(0, L"Button", L"Delete me", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 150, 5, 60, 20,
                             host.m_hWnd, (HMENU)(UINT_PTR)(kFirstId + 10), nullptr, nullptr);
  ASSERT_TRUE(p->SubclassWindow(h));
  p->setType(CMultiModeButton::typeMulti);
  bool deleted = false;
  host.onClick = [&](UINT id) {
    if (id == kFirstId + 10) {
      delete p;
      deleted = true;
    }
  };
  // The window is 60 pixels wide, so the arrow region spans x = 42 to 59, and x = 55 is a press in
  // the split region. The handler deletes the object during BN_CLICKED. The test expects the
  // window gone and every byte of the object still holding the fill byte.
  Click(*p, 55, 5);
  EXPECT_TRUE(deleted);
  EXPECT_FALSE(::IsWindow(h));
  EXPECT_TRUE(CPoisonedButton::StillPoisoned());
}

// ---------------------------------------------------------------------------------------
// Mouse moves, hot tracking, cursor, menu

TEST_F(MultiModeButtonTest, EveryMouseMoveIsRelayedToTheParentAsAMessageRecord) {
  CProbeButton& x = b(2);
  // The relayed record carries the button handle, the message, wParam and the client-coordinate
  // lParam. It also has time 0 and the cursor point converted to screen coordinates.
  x.SendMessage(WM_MOUSEMOVE, MK_SHIFT | MK_LBUTTON, Pt(7, 9));
  ASSERT_EQ(1u, host.relayed.size());
  const MSG& m = host.relayed[0];
  POINT screen = {7, 9};
  ::ClientToScreen(x.m_hWnd, &screen);
  EXPECT_EQ(x.m_hWnd, m.hwnd);
  EXPECT_EQ((UINT)WM_MOUSEMOVE, m.message);
  EXPECT_EQ((WPARAM)(MK_SHIFT | MK_LBUTTON), m.wParam);
  EXPECT_EQ(MAKELPARAM(7, 9), m.lParam);
  EXPECT_EQ(0u, m.time);
  EXPECT_EQ(screen.x, m.pt.x);
  EXPECT_EQ(screen.y, m.pt.y);
  // Every kind relays, hot or not.
  x.setType(CMultiModeButton::typeHyperlink);
  x.SendMessage(WM_MOUSEMOVE, 0, Pt(1, 2));
  EXPECT_EQ(2u, host.relayed.size());
}

// A plain push button does not start tracking on a move. typePushHot starts tracking and repaints,
// and WM_MOUSELEAVE ends tracking and repaints again.
TEST_F(MultiModeButtonTest, HotKindsTrackTheMouseUntilItLeaves) {
  CProbeButton& x = b(1);
  x.SendMessage(WM_MOUSEMOVE, 0, Pt(3, 3));
  EXPECT_FALSE(x.m_bTracking);  // a plain push button does not track
  x.setType(CMultiModeButton::typePushHot);
  x.ValidateRect(nullptr);
  x.SendMessage(WM_MOUSEMOVE, 0, Pt(3, 3));
  EXPECT_TRUE(x.m_bTracking);
  EXPECT_TRUE(UpdatePending(x));
  x.ValidateRect(nullptr);
  x.SendMessage(WM_MOUSELEAVE);
  EXPECT_FALSE(x.m_bTracking);
  EXPECT_TRUE(UpdatePending(x));
}

TEST_F(MultiModeButtonTest, TheHyperlinkShowsTheHandAndOthersTheArrow) {
  struct Row {
    const char* name;
    CMultiModeButton::Type type;
    LPCWSTR cursor;
  } rows[] = {{"hyperlink", CMultiModeButton::typeHyperlink, IDC_HAND},
              {"push", CMultiModeButton::typePush, IDC_ARROW},
              {"checkBox", CMultiModeButton::typeCheckBox, IDC_ARROW}};
  for (const Row& r : rows) {
    b(1).setType(r.type);
    ::SetCursor(nullptr);
    // The handler returns FALSE for every kind and leaves the hand cursor for the hyperlink and
    // the arrow for the others.
    EXPECT_EQ(FALSE, b(1).SendMessage(WM_SETCURSOR, (WPARAM)b(1).m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)))
        << r.name;
    EXPECT_EQ(::LoadCursorW(nullptr, r.cursor), ::GetCursor()) << r.name;
  }
}

TEST_F(MultiModeButtonTest, APopupMenuWithoutAMenuReturnsZero) {
  // A null menu yields 0 without showing anything.
  EXPECT_EQ(0, b(1).displayPopupMenu(nullptr));
}

namespace {
// Chooses the second item of the open popup menu once the menu loop goes idle.
class CMenuPicker : public CButtonHost {
 public:
  int idles = 0;

 protected:
  afx_msg LRESULT OnEnterIdle(WPARAM wParam, LPARAM lParam) {
    if (wParam == MSGF_MENU && idles++ == 0) {
      HWND menuWnd = (HWND)lParam;
      ::PostMessageW(menuWnd, WM_KEYDOWN, VK_DOWN, 0);
      ::PostMessageW(menuWnd, WM_KEYDOWN, VK_DOWN, 0);
      ::PostMessageW(menuWnd, WM_KEYDOWN, VK_RETURN, 0);
    }
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMenuPicker, CButtonHost)
  ON_MESSAGE(WM_ENTERIDLE, OnEnterIdle)
END_MESSAGE_MAP()
}  // namespace

// displayPopupMenu returns the chosen item's id, here 502 for the second item. The recorder
// confirms that the host never receives a WM_COMMAND carrying that id.
TEST(MultiModeButtonMenu, ThePopupMenuReturnsTheChosenCommandWithoutSendingIt) {
  TestApp();
  DialogTemplate t = HostTemplate();
  CMenuPicker host;
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  host.ShowWindow(SW_SHOW);
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 501, L"First");
  menu.AppendMenu(MF_STRING, 502, L"Second");
  MessageRecorder rec;
  rec.Watch(host.m_hWnd, L"host");
  int cmd = host.m_btn[1].displayPopupMenu(&menu);
  // This checks that at least one idle notification came, so the keys were really posted by the
  // picker.
  EXPECT_EQ(1, host.idles > 0 ? 1 : 0);
  EXPECT_EQ(502, cmd);
  for (const RecordedMsg& m : rec.Log()) EXPECT_FALSE(m.message == WM_COMMAND && LOWORD(m.wParam) == 502);
  host.DestroyWindow();
}
