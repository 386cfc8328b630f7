// Window objects as a host uses them: message maps, reflection, subclassing, creation and
// the handle maps.
#include <gtest/gtest.h>
#include "TestSupport.h"

using namespace orntest;

namespace {

// WM_TEST_A is mapped in both classes, WM_TEST_B only in the derived one and WM_TEST_C only in the
// base one.
const UINT WM_TEST_A = WM_APP + 1;
const UINT WM_TEST_B = WM_APP + 2;
const UINT WM_TEST_C = WM_APP + 3;

class CBaseWnd : public CWnd {
 public:
  // Handlers append to this in dispatch order, so the test can see which map answered each
  // message.
  std::vector<std::string> calls;

 protected:
  // Returns 100 plus wParam, so sending 5 would give 105. The test getting 1 back proves the
  // derived entry answered instead.
  afx_msg LRESULT OnTestA(WPARAM w, LPARAM) { calls.push_back("base A"); return 100 + (LRESULT)w; }
  afx_msg LRESULT OnTestC(WPARAM, LPARAM) { calls.push_back("base C"); return 300; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
  ON_MESSAGE(WM_TEST_A, OnTestA)
  ON_MESSAGE(WM_TEST_C, OnTestC)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
 public:
  // 0 means OnCreate never ran, 1 means the object was attached when it ran, and -1 means it was
  // not.
  int createSeen = 0;
  int preSubclassSeen = 0;
  bool failCreate = false;
  // Only objects created with new may set this, because PostNcDestroy then runs delete this.
  bool deleteOnNcDestroy = false;
  // Counts destructor runs across all instances. It is static so it can be read after a delete.
  static int s_deleted;
  ~CDerivedWnd() override { ++s_deleted; }

 protected:
  afx_msg LRESULT OnTestA(WPARAM, LPARAM) { calls.push_back("derived A"); return 1; }
  afx_msg LRESULT OnTestB(WPARAM, LPARAM) { calls.push_back("derived B"); return 2; }
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    // The object is attached before the first message it handles.
    createSeen = (CWnd::FromHandlePermanent(m_hWnd) == this) ? 1 : -1;
    // Returning -1 fails the creation after the window handle already exists.
    if (failCreate) return -1;
    return CBaseWnd::OnCreate(cs);
  }
  // Counts calls to PreSubclassWindow; the tests expect one per creation or subclassing.
  void PreSubclassWindow() override { ++preSubclassSeen; }
  // The object deletes itself only when asked, so stack instances in other tests are left alone.
  void PostNcDestroy() override {
    if (deleteOnNcDestroy) delete this;
  }
  DECLARE_MESSAGE_MAP()
};
int CDerivedWnd::s_deleted = 0;
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
  ON_MESSAGE(WM_TEST_A, OnTestA)
  ON_MESSAGE(WM_TEST_B, OnTestB)
  ON_WM_CREATE()
END_MESSAGE_MAP()

HWND MakePlainWindow() {
  // A STATIC control made directly through Win32 with no window object, so it starts outside the
  // permanent map.
  return ::CreateWindowExW(0, L"STATIC", L"plain", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

TEST(MessageMap, DerivedEntriesWinAndBaseEntriesAreInherited) {
  CDerivedWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  EXPECT_EQ(1, w.SendMessage(WM_TEST_A, 5));   // the derived map answers first
  EXPECT_EQ(2, w.SendMessage(WM_TEST_B));
  EXPECT_EQ(300, w.SendMessage(WM_TEST_C));    // only in the base map
  EXPECT_EQ(0, w.SendMessage(WM_APP + 50));    // nobody: the default procedure
  EXPECT_EQ((std::vector<std::string>{"derived A", "derived B", "base C"}), w.calls);
  w.DestroyWindow();
}

TEST(WindowCreation, CreateAttachesBeforeFirstMessageAndRunsPreSubclass) {
  CDerivedWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  EXPECT_EQ(1, w.createSeen);
  EXPECT_EQ(1, w.preSubclassSeen);
  EXPECT_EQ(&w, CWnd::FromHandlePermanent(w.m_hWnd));
  EXPECT_FALSE(w.CreateEx(0, nullptr, L"again", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));  // one window per object
  w.DestroyWindow();
}

TEST(WindowCreation, FailedCreateLeavesNoStaleMapEntry) {
  int before = AfxGetPermanentWindowCount();
  CDerivedWnd w;
  w.failCreate = true;
  EXPECT_FALSE(w.CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  EXPECT_EQ(nullptr, w.m_hWnd);
  EXPECT_EQ(before, AfxGetPermanentWindowCount());
}

TEST(HandleMap, DestroyDetachesAndPostNcDestroyMayDeleteTheObject) {
  int before = AfxGetPermanentWindowCount();
  CDerivedWnd::s_deleted = 0;
  auto* w = new CDerivedWnd;
  w->deleteOnNcDestroy = true;
  ASSERT_TRUE(w->CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  // The handle is kept because w is deleted during the destroy and must not be read afterwards.
  HWND h = w->m_hWnd;
  // Creation added exactly one permanent map entry.
  EXPECT_EQ(before + 1, AfxGetPermanentWindowCount());
  ::DestroyWindow(h);
  // PostNcDestroy's delete this ran the destructor exactly once.
  EXPECT_EQ(1, CDerivedWnd::s_deleted);
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));
  EXPECT_EQ(before, AfxGetPermanentWindowCount());
}

// Leaving the scope runs w's destructor, which the test expects to destroy the window and remove
// its map entry.
TEST(HandleMap, DeletingTheObjectDestroysItsWindow) {
  HWND h;
  {
    CDerivedWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    h = w.m_hWnd;
  }
  EXPECT_FALSE(::IsWindow(h));
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));
}

TEST(HandleMap, TemporaryWrappersAreSharedAndFreedAtCleanup) {
  HWND h = MakePlainWindow();
  // Unlocking frees any temporary wrappers left over, so base is a stable starting count.
  AfxUnlockTempMaps();
  int base = AfxGetTempMapCount();
  CWnd* a = CWnd::FromHandle(h);
  CWnd* b = CWnd::FromHandle(h);
  // Both calls share one wrapper, so only one temporary entry is added.
  EXPECT_EQ(a, b);
  EXPECT_EQ(h, a->m_hWnd);
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));
  EXPECT_EQ(base + 1, AfxGetTempMapCount());
  // Unlocking the temporary maps frees the wrapper and brings the count back to base.
  AfxUnlockTempMaps();
  EXPECT_EQ(base, AfxGetTempMapCount());
  EXPECT_TRUE(::IsWindow(h));  // a temporary never destroys what it wraps
  ::DestroyWindow(h);
}

TEST(Subclassing, UnsubclassRestoresTheOriginalProcedure) {
  HWND h = MakePlainWindow();
  // The static control's own procedure is saved, so the test can check that unsubclassing puts it
  // back.
  LONG_PTR original = ::GetWindowLongPtrW(h, GWLP_WNDPROC);
  CDerivedWnd w;
  ASSERT_TRUE(w.SubclassWindow(h));
  EXPECT_EQ(1, w.preSubclassSeen);
  EXPECT_NE(original, ::GetWindowLongPtrW(h, GWLP_WNDPROC));
  // The answer 2 comes from OnTestB in CDerivedWnd's map.
  EXPECT_EQ(2, ::SendMessageW(h, WM_TEST_B, 0, 0));
  // Unhandled messages still reach the original procedure: the static keeps its text.
  wchar_t text[16] = {};
  ::GetWindowTextW(h, text, 16);
  EXPECT_STREQ(L"plain", text);
  EXPECT_FALSE(CDerivedWnd().SubclassWindow(h));  // one object per window
  EXPECT_EQ(h, w.UnsubclassWindow());
  EXPECT_EQ(original, ::GetWindowLongPtrW(h, GWLP_WNDPROC));
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));
  // With the object gone, the static's own procedure answers the private message with 0.
  EXPECT_EQ(0, ::SendMessageW(h, WM_TEST_B, 0, 0));
  ::DestroyWindow(h);
}

TEST(Subclassing, DestroyingASubclassedWindowPutsTheProcedureBackBeforeItGoes) {
  HWND h = MakePlainWindow();
  CDerivedWnd w;
  ASSERT_TRUE(w.SubclassWindow(h));
  ::DestroyWindow(h);
  // The object is detached when its window goes: m_hWnd is null and no map entry is left.
  EXPECT_EQ(nullptr, w.m_hWnd);
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));
}

// ---------------------------------------------------------------------------------------
// Reflection

namespace {

class CReflectButton : public CWnd {
 public:
  int clicked = 0;
  BOOL passOn = FALSE;  // FALSE from the _EX handler lets the parent see the click too
  HBRUSH brush = nullptr;

 protected:
  // Returning TRUE stops the click at the child; returning FALSE lets the dialog's own BN_CLICKED
  // entry run as well.
  afx_msg BOOL OnClicked() { ++clicked; return !passOn; }
  // Returning null declines, and the dialog's default answer is used instead.
  afx_msg HBRUSH CtlColor(CDC*, UINT) { return brush; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CReflectButton, CWnd)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CNotifyChild : public CWnd {
 public:
  int notified = 0;
 protected:
  // Sets the notification's result to 77, which SendNotify passes back to its caller.
  afx_msg void OnCustom(NMHDR*, LRESULT* pResult) { ++notified; *pResult = 77; }
  DECLARE_MESSAGE_MAP()
};
const UINT NM_TESTCODE = 0xFFFFF000u;
BEGIN_MESSAGE_MAP(CNotifyChild, CWnd)
  ON_NOTIFY_REFLECT(NM_TESTCODE, OnCustom)
END_MESSAGE_MAP()

class CHostDialog : public CDialog {
 public:
  // DoDataExchange binds this to control 100 and m_child to control 101. Control 102 gets no
  // object.
  CReflectButton m_button;
  CNotifyChild m_child;
  int parentClicked = 0;
  int parentNotified = 0;
  int initCalls = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 100, m_button);
    DDX_Control(pDX, 101, m_child);
  }
  BOOL OnInitDialog() override {
    ++initCalls;
    return CDialog::OnInitDialog();
  }
  afx_msg void OnButton() { ++parentClicked; }
  // This handler is registered for both 101 and 102 and sets the result to 5. Getting 5 back means
  // the parent answered, and 77 means the child did.
  afx_msg void OnChildNotify2(NMHDR*, LRESULT* pResult) { ++parentNotified; *pResult = 5; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CHostDialog, CDialog)
  ON_BN_CLICKED(100, OnButton)
  ON_NOTIFY(NM_TESTCODE, 101, OnChildNotify2)
  ON_NOTIFY(NM_TESTCODE, 102, OnChildNotify2)
END_MESSAGE_MAP()

DialogTemplate HostTemplate() {
  DialogTemplate t(L"Host", 200, 100);
  t.Add({L"Button", L"Press", 100, BS_PUSHBUTTON, 10, 10, 50, 14});
  t.Add({L"Static", L"child", 101, SS_LEFT, 10, 30, 50, 14});
  t.Add({L"Static", L"plain", 102, SS_LEFT, 10, 50, 50, 14});
  return t;
}

// The NMHDR names from as the sender and id as its id. It is sent synchronously, so the return
// value is the handler's result.
LRESULT SendNotify(HWND parent, HWND from, UINT id) {
  NMHDR nm{from, id, NM_TESTCODE};
  return ::SendMessageW(parent, WM_NOTIFY, id, (LPARAM)&nm);
}

}  // namespace

class ReflectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(dlg.CreateIndirect(tmpl.Get()));
  }
  // tmpl is declared before dlg, so it is built first and destroyed last, and its data outlives
  // the dialog made from it.
  DialogTemplate tmpl = HostTemplate();
  CHostDialog dlg;
};

TEST_F(ReflectionTest, DialogInitialisationSubclassesTheControls) {
  EXPECT_EQ(1, dlg.initCalls);
  EXPECT_EQ(::GetDlgItem(dlg.m_hWnd, 100), dlg.m_button.m_hWnd);
  EXPECT_EQ(&dlg.m_button, CWnd::FromHandlePermanent(dlg.m_button.m_hWnd));
}

TEST_F(ReflectionTest, CommandGoesToTheChildFirstAndStopsThere) {
  // BM_CLICK makes the button send BN_CLICKED to the dialog, which reflects it to m_button first.
  dlg.m_button.SendMessage(BM_CLICK);
  EXPECT_EQ(1, dlg.m_button.clicked);
  EXPECT_EQ(0, dlg.parentClicked);
}

TEST_F(ReflectionTest, ChildThatLeavesTheCommandUnhandledLetsTheParentSeeIt) {
  dlg.m_button.passOn = TRUE;
  dlg.m_button.SendMessage(BM_CLICK);
  EXPECT_EQ(1, dlg.m_button.clicked);
  EXPECT_EQ(1, dlg.parentClicked);
}

TEST_F(ReflectionTest, NotificationResultComesFromTheChild) {
  EXPECT_EQ(77, SendNotify(dlg.m_hWnd, dlg.m_child.m_hWnd, 101));
  EXPECT_EQ(1, dlg.m_child.notified);
  EXPECT_EQ(0, dlg.parentNotified);
  // A control without an object of its own: the parent's entry answers.
  EXPECT_EQ(5, SendNotify(dlg.m_hWnd, ::GetDlgItem(dlg.m_hWnd, 102), 102));
  EXPECT_EQ(1, dlg.parentNotified);
}

TEST_F(ReflectionTest, TheSendersObjectIsAskedWhoeverItsParentIsNow) {
  // Controls keep notifying the window they were made in after they are moved (list views
  // and headers do): the sender's object answers first wherever it lives now.
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, L"frame", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
  ::SetParent(dlg.m_child.m_hWnd, frame.m_hWnd);
  // Records what reaches dlg, so the test can check that only the first notification was routed
  // through it.
  MessageRecorder rec;
  rec.Watch(dlg.m_hWnd, L"dlg");
  EXPECT_EQ(77, SendNotify(dlg.m_hWnd, dlg.m_child.m_hWnd, 101));
  EXPECT_EQ(1, dlg.m_child.notified);
  EXPECT_EQ(0, dlg.parentNotified);
  // A sender that names itself to a window it never belonged to is asked too.
  CHostDialog other;
  DialogTemplate t2 = HostTemplate();
  ASSERT_TRUE(other.CreateIndirect(t2.Get()));
  // This goes to a different dialog, yet the child object still answers, because the handle in
  // hwndFrom has its own object.
  EXPECT_EQ(77, SendNotify(other.m_hWnd, dlg.m_child.m_hWnd, 101));
  EXPECT_EQ(2, dlg.m_child.notified);
  EXPECT_EQ(0, other.parentNotified);
  // Exactly one WM_NOTIFY reached dlg: the one sent to it directly, not the one sent to other.
  EXPECT_TRUE(rec.Expect({{L"dlg", WM_NOTIFY, kSent | kCheckCode, NM_TESTCODE}}));
  ::SetParent(dlg.m_child.m_hWnd, dlg.m_hWnd);
}

namespace {
class CMeasuredChild : public CWnd {
 public:
  int measured = 0;

 protected:
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
    ++measured;
    // The test checks for 23 in mis.itemHeight to prove that this handler ran.
    lpMIS->itemHeight = 23;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMeasuredChild, CWnd)
  ON_WM_MEASUREITEM_REFLECT()
END_MESSAGE_MAP()

// Where the control that asks to be measured lives when its original parent gets the
// message.
struct MeasureCase {
  const char* name;
  int where;  // 0: still a child; 1: inside a wrapper that took its id; 2: under another window
};
}  // namespace

TEST(MeasureItemRouting, TheControlIsFoundByIdWhereverItWasMoved) {
  const int kId = 300;
  const MeasureCase cases[] = {
      {"direct child", 0},
      {"wrapped in a frame of the same parent", 1},
      {"moved under another window", 2},
  };
  for (const MeasureCase& c : cases) {
    SCOPED_TRACE(c.name);
    CWnd parent, wrapper, elsewhere;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    ASSERT_TRUE(elsewhere.CreateEx(0, nullptr, L"elsewhere", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    // The control is made with id kId under parent, then subclassed so that a CMeasuredChild
    // answers for it.
    HWND hCtl = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd, (HMENU)(UINT_PTR)kId,
                                  nullptr, nullptr);
    CMeasuredChild child;
    ASSERT_TRUE(child.SubclassWindow(hCtl));
    if (c.where == 1) {
      // The wrapper takes the same id kId under parent, so a search by id among parent's children
      // finds the wrapper, not the control.
      ASSERT_TRUE(wrapper.Create(nullptr, L"wrap", WS_CHILD, CRect(0, 0, 50, 50), &parent, kId));
      ::SetParent(hCtl, wrapper.m_hWnd);
    } else if (c.where == 2) {
      ::SetParent(hCtl, elsewhere.m_hWnd);
    }
    // The fields are CtlType, CtlID, itemID, itemWidth, itemHeight and itemData, so the control id
    // is kId and the height starts at 0.
    MEASUREITEMSTRUCT mis{ODT_LISTBOX, (UINT)kId, 0, 0, 0, 0};
    parent.SendMessage(WM_MEASUREITEM, kId, (LPARAM)&mis);
    EXPECT_EQ(1, child.measured);
    EXPECT_EQ(23u, mis.itemHeight);
    child.DestroyWindow();
  }
}

TEST(MeasureItemRouting, AnObjectThatNeverBelongedToTheWindowIsNotAsked) {
  const int kId = 301;
  CWnd parent, other;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
  ASSERT_TRUE(other.CreateEx(0, nullptr, L"other", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
  CMeasuredChild stranger;
  ASSERT_TRUE(stranger.Create(nullptr, L"s", WS_CHILD, CRect(0, 0, 10, 10), &other, kId));
  MEASUREITEMSTRUCT mis{ODT_LISTBOX, (UINT)kId, 0, 0, 0, 0};
  parent.SendMessage(WM_MEASUREITEM, kId, (LPARAM)&mis);
  // stranger has the same id but was created under other and never belonged to parent, so parent
  // must not route to it.
  EXPECT_EQ(0, stranger.measured);
}

TEST_F(ReflectionTest, ColourMessageUsesTheChildsBrushOrFallsBack) {
  HBRUSH brush = ::CreateSolidBrush(RGB(1, 2, 3));
  dlg.m_button.brush = brush;
  HDC dc = ::GetDC(dlg.m_hWnd);
  EXPECT_EQ((LRESULT)brush, ::SendMessageW(dlg.m_hWnd, WM_CTLCOLORBTN, (WPARAM)dc, (LPARAM)dlg.m_button.m_hWnd));
  dlg.m_button.brush = nullptr;  // declines: the dialog's default answer stands
  // Only inequality is checked, so the exact default brush does not matter to the test.
  EXPECT_NE((LRESULT)brush, ::SendMessageW(dlg.m_hWnd, WM_CTLCOLORBTN, (WPARAM)dc, (LPARAM)dlg.m_button.m_hWnd));
  ::ReleaseDC(dlg.m_hWnd, dc);
  ::DeleteObject(brush);
}

TEST_F(ReflectionTest, ShowingTheDialogAgainSubclassesAfresh) {
  dlg.DestroyWindow();
  EXPECT_EQ(nullptr, dlg.m_button.m_hWnd);  // the controls went with their windows
  ASSERT_TRUE(dlg.CreateIndirect(tmpl.Get()));
  // The count is 2: one call from SetUp and one from this re-creation.
  EXPECT_EQ(2, dlg.initCalls);
  dlg.m_button.SendMessage(BM_CLICK);
  // A count of 1 on the new button handle shows it was subclassed afresh and reflection works
  // again.
  EXPECT_EQ(1, dlg.m_button.clicked);
}

namespace {
class CAutoCloseDialog : public CDialog {
 public:
  int okCalls = 0;
 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Posted, so it is handled only once the modal loop is pumping, which closes the dialog right
    // after it opens.
    PostMessage(WM_COMMAND, IDOK);
    return TRUE;
  }
  void OnOK() override {
    ++okCalls;
    // DoModal is expected to return this 42.
    EndDialog(42);
  }
};
}  // namespace

TEST(Dialog, DoModalReturnsWhatEndDialogWasGiven) {
  TestApp();
  DialogTemplate t = HostTemplate();
  CAutoCloseDialog dlg;
  ASSERT_TRUE(dlg.InitModalIndirect(t.Get()));
  EXPECT_EQ(42, dlg.DoModal());
  EXPECT_EQ(1, dlg.okCalls);
  EXPECT_EQ(nullptr, dlg.m_hWnd);
}

TEST(Dialog, MissingTemplateFailsCleanly) {
  CDialog dlg(59999);
  // Both the modeless Create and DoModal are expected to fail for this id: Create returns FALSE
  // and DoModal returns -1.
  EXPECT_FALSE(dlg.Create(59999));
  EXPECT_EQ(-1, dlg.DoModal());
}

// ---------------------------------------------------------------------------------------
// Owner-drawn menus: the window hands the item to the menu object that holds it.

namespace {
class CCountingMenu : public CMenu {
 public:
  int drawn = 0, measured = 0;
  UINT lastItem = 0;
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override { ++drawn; lastItem = lpDIS->itemID; }
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override {
    ++measured;
    // The test reads 77 back from itemWidth to prove the menu object measured the item.
    lpMIS->itemWidth = 77;
    lpMIS->itemHeight = 19;
  }
};
}  // namespace

TEST(OwnerDrawMenu, WindowRoutesMenuItemsToTheMenuObject) {
  CDerivedWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"t", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
  CMenu bar;
  ASSERT_TRUE(bar.CreateMenu());
  CCountingMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  // An owner-drawn item with id 4711; the window must find the menu object that holds this id.
  popup.AppendMenu(MF_OWNERDRAW, 4711, (LPCWSTR)nullptr);
  bar.AppendMenu(MF_POPUP, (UINT_PTR)popup.GetSafeHmenu(), L"File");
  ASSERT_TRUE(w.SetMenu(&bar));

  // With CtlType ODT_MENU and itemID 4711, the window routes the request to popup.
  MEASUREITEMSTRUCT mis{ODT_MENU, 0, 4711, 0, 0, 0};
  w.SendMessage(WM_MEASUREITEM, 0, (LPARAM)&mis);
  EXPECT_EQ(1, popup.measured);
  EXPECT_EQ(77u, mis.itemWidth);

  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_MENU;
  dis.itemID = 4711;
  // For menu items this field carries the menu handle, hence the cast to HWND.
  dis.hwndItem = (HWND)popup.GetSafeHmenu();
  w.SendMessage(WM_DRAWITEM, 0, (LPARAM)&dis);
  EXPECT_EQ(1, popup.drawn);
  EXPECT_EQ(4711u, popup.lastItem);

  // An item of a menu without an object of its own goes to the default procedure.
  MEASUREITEMSTRUCT other{ODT_MENU, 0, 999, 0, 0, 0};
  w.SendMessage(WM_MEASUREITEM, 0, (LPARAM)&other);
  // The count is still 1: item 999 belongs to no menu object, so popup is not asked.
  EXPECT_EQ(1, popup.measured);
  w.SetMenu(nullptr);
  popup.Detach();  // the bar owns and destroys its popup
  w.DestroyWindow();
}

TEST(HandleMap, SubclassingKeepsATemporaryWrapperValidUntilCleanup) {
  HWND h = MakePlainWindow();
  // A temporary wrapper, made before any permanent object exists for h.
  CWnd* temp = CWnd::FromHandle(h);
  CDerivedWnd w;
  ASSERT_TRUE(w.SubclassWindow(temp->m_hWnd));
  EXPECT_EQ(h, temp->m_hWnd);  // the caller's pointer still works
  EXPECT_EQ(&w, CWnd::FromHandle(h));  // the permanent object answers from now on
  // After the temporary maps are unlocked, the permanent object stays the one mapped to h.
  AfxUnlockTempMaps();
  EXPECT_EQ(&w, CWnd::FromHandlePermanent(h));
  w.DestroyWindow();
}
