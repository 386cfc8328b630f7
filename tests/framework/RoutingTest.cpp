// The smaller routing rules a host relies on: notifications dispatched by the sender's
// control id, id ranges of _EX handlers, a declining _EX entry that ends the search,
// parent notices and list box keys offered to the child, the access a message map leaves,
// and what a dialog does around OnInitDialog (initialisation data, centring).
#include <gtest/gtest.h>
#include "ResourceModule.h"
#include "TestSupport.h"

using namespace orntest;

namespace {

// Private notification codes used only by this file's maps. NM_ROUTE goes through an exact-id
// ON_NOTIFY entry, and NM_ROUTE_EX goes through the range entry that spans every id from 0 to
// 0xFFFF.
const UINT NM_ROUTE = 0xFFFFF100u;
const UINT NM_ROUTE_EX = 0xFFFFF101u;
const int kStaticId = 102;

// The handlers only count or record what reached them. Each writes a distinct value to *pResult,
// so the value SendMessage returns shows which entry ran: 9 for OnRoute, 11 for OnRouteEx, and the
// default 0 for neither.
class CRouteHost : public CDialog {
 public:
  int notified = 0;
  std::vector<UINT> exIds;  // ids ON_NOTIFY_EX_RANGE was called with
  // Returned from OnRouteEx. With FALSE the entry declines, and the test expects SendMessage to
  // give back the dialog's default 0 instead of the 11 the handler wrote.
  BOOL exAnswer = TRUE;

 protected:
  afx_msg void OnRoute(NMHDR*, LRESULT* pResult) {
    ++notified;
    *pResult = 9;
  }
  // id is the id the range entry matched. The tests expect the sender's control id here, even when
  // the NMHDR's idFrom says 0.
  afx_msg BOOL OnRouteEx(UINT id, NMHDR*, LRESULT* pResult) {
    exIds.push_back(id);
    *pResult = 11;
    return exAnswer;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteHost, CDialog)
  ON_NOTIFY(NM_ROUTE, kStaticId, OnRoute)
  ON_NOTIFY_EX_RANGE(NM_ROUTE_EX, 0, 0xFFFF, OnRouteEx)
END_MESSAGE_MAP()

DialogTemplate RouteTemplate() {
  DialogTemplate t(L"Routes", 200, 100);
  t.Add({L"Static", L"plain", kStaticId, SS_LEFT, 10, 10, 50, 14});
  return t;
}

// The NMHDR lives on this stack frame, which is fine because SendMessageW is synchronous and the
// handler is done with it before the call returns. wParam repeats idFrom, as a real control's
// notification would.
LRESULT Notify(HWND hTo, HWND hFrom, UINT_PTR idFrom, UINT code) {
  NMHDR nm{hFrom, idFrom, code};
  return ::SendMessageW(hTo, WM_NOTIFY, idFrom, (LPARAM)&nm);
}

}  // namespace

// The routing rule is that a non-null hwndFrom decides the id. A notification from the static
// carries idFrom 555 yet matches the entry for 102. With a null hwndFrom, idFrom is used as it
// stands.
TEST(NotifyRouting, EntriesMatchTheSendersControlIdNotIdFrom) {
  TestApp();
  DialogTemplate t = RouteTemplate();
  CRouteHost host;
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  HWND hStatic = ::GetDlgItem(host.m_hWnd, kStaticId);
  // A sender that names something else in idFrom (as tooltips name their tools).
  EXPECT_EQ(9, Notify(host.m_hWnd, hStatic, 555, NM_ROUTE));
  EXPECT_EQ(1, host.notified);
  // Without a window to ask, idFrom is the id.
  EXPECT_EQ(9, Notify(host.m_hWnd, nullptr, kStaticId, NM_ROUTE));
  EXPECT_EQ(2, host.notified);
  // With no sender window, 555 is taken literally and matches no ON_NOTIFY entry. The default 0
  // comes back and the count stays at 2.
  EXPECT_EQ(0, Notify(host.m_hWnd, nullptr, 555, NM_ROUTE));
  EXPECT_EQ(2, host.notified);
  host.DestroyWindow();
}

TEST(NotifyRouting, ExRangeHandlersGetTheSendersIdAndMayDecline) {
  TestApp();
  DialogTemplate t = RouteTemplate();
  CRouteHost host;
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  HWND hStatic = ::GetDlgItem(host.m_hWnd, kStaticId);
  // idFrom is 0, yet the range handler receives 102, which is read from the static's window.
  EXPECT_EQ(11, Notify(host.m_hWnd, hStatic, 0, NM_ROUTE_EX));
  host.exAnswer = FALSE;  // declined: the dialog's default answer stands
  EXPECT_EQ(0, Notify(host.m_hWnd, hStatic, 0, NM_ROUTE_EX));
  // Both sends, the claimed one and the declined one, reached the handler with the static's id
  // 102.
  EXPECT_EQ((std::vector<UINT>{(UINT)kStaticId, (UINT)kStaticId}), host.exIds);
  host.DestroyWindow();
}

// ---------------------------------------------------------------------------------------

namespace {
const int kChildId = 101;

// A base class with a plain reflect entry for NM_ROUTE. baseCalls stays 0 if the derived class's
// declining _EX entry stops the search before this map is consulted.
class CBaseChild : public CWnd {
 public:
  int baseCalls = 0;

 protected:
  afx_msg void OnBaseRoute(NMHDR*, LRESULT* pResult) {
    ++baseCalls;
    *pResult = 1;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseChild, CWnd)
  ON_NOTIFY_REFLECT(NM_ROUTE, OnBaseRoute)
END_MESSAGE_MAP()

class CDecliningChild : public CBaseChild {
 public:
  int derivedCalls = 0;

 protected:
  // Returning FALSE sends the notification back to the parent's map. The test expects the base
  // class's ON_NOTIFY_REFLECT for the same code not to run as well.
  afx_msg BOOL OnDerivedRoute(NMHDR*, LRESULT*) {
    ++derivedCalls;
    return FALSE;  // the parent shall have it
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDecliningChild, CBaseChild)
  ON_NOTIFY_REFLECT_EX(NM_ROUTE, OnDerivedRoute)
END_MESSAGE_MAP()

class CChildHost : public CDialog {
 public:
  // Attached to the dialog's control 101 by DDX_Control during dialog creation. Reflected
  // notifications from that window therefore reach this object before the parent's own map sees
  // them.
  CDecliningChild m_child;
  int parentCalls = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kChildId, m_child); }
  afx_msg void OnRoute(NMHDR*, LRESULT* pResult) {
    ++parentCalls;
    *pResult = 3;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CChildHost, CDialog)
  ON_NOTIFY(NM_ROUTE, kChildId, OnRoute)
END_MESSAGE_MAP()
}  // namespace

// Traced: the child's derived _EX entry runs (derivedCalls 1) and declines. The base entry is
// skipped (baseCalls 0). The parent's ON_NOTIFY then runs and its 3 is what SendMessage returns.
TEST(NotifyRouting, ADecliningExEntryEndsTheSearchInTheChildsMaps) {
  TestApp();
  DialogTemplate t(L"Child", 200, 100);
  t.Add({L"Static", L"child", kChildId, SS_LEFT, 10, 10, 50, 14});
  CChildHost host;
  ASSERT_TRUE(host.CreateIndirect(t.Get()));
  EXPECT_EQ(3, Notify(host.m_hWnd, host.m_child.m_hWnd, kChildId, NM_ROUTE));
  EXPECT_EQ(1, host.m_child.derivedCalls);
  EXPECT_EQ(0, host.m_child.baseCalls);  // the base class's entry is not asked after a decline
  EXPECT_EQ(1, host.parentCalls);
  host.DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// Parent notices and list box keys

namespace {
// ON_WM_PARENTNOTIFY_REFLECT sends the parent's WM_PARENTNOTIFY about this child back to the child
// object. The child records the event message it carries (creation, destruction).
class CNoticedChild : public CWnd {
 public:
  std::vector<UINT> notices;

 protected:
  afx_msg void ParentNotify(UINT message, LPARAM) { notices.push_back(message); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNoticedChild, CWnd)
  ON_WM_PARENTNOTIFY_REFLECT()
END_MESSAGE_MAP()

class CKeyedListBox : public CListBox {
 public:
  // The virtual-key codes and characters the list box was asked about, in arrival order.
  std::vector<UINT> vkeys, chars;

 protected:
  int VKeyToItem(UINT nKey, UINT) override {
    vkeys.push_back(nKey);
    return -2;  // handled, no default action
  }
  int CharToItem(UINT nChar, UINT) override {
    chars.push_back(nChar);
    return -2;
  }
};

// A plain window with a reflected WM_VKEYTOITEM entry. Its answer of 4 reaches whoever sent the
// message to the parent, which shows that the reflected route works for objects other than list
// boxes.
class CKeyedChild : public CWnd {
 public:
  int vkey = 0;

 protected:
  afx_msg int VKeyToItem(UINT nKey, UINT) {
    vkey = (int)nKey;
    return 4;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CKeyedChild, CWnd)
  ON_WM_VKEYTOITEM_REFLECT()
END_MESSAGE_MAP()
}  // namespace

// The parent is a bare CWnd with no handler of its own. The recorder expects exactly two sent
// WM_PARENTNOTIFY messages on it, and the child object expects to see WM_CREATE first and
// WM_DESTROY second.
TEST(ParentNotices, AChildsCreationAndDestructionNoticesReachItsObject) {
  TestApp();
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
  MessageRecorder rec;
  rec.Watch(parent.m_hWnd, L"parent");
  CNoticedChild child;
  ASSERT_TRUE(child.Create(nullptr, L"c", WS_CHILD, CRect(0, 0, 20, 20), &parent, 7));
  child.DestroyWindow();
  EXPECT_TRUE(rec.Expect({{L"parent", WM_PARENTNOTIFY, kSent}, {L"parent", WM_PARENTNOTIFY, kSent}}));
  EXPECT_EQ((std::vector<UINT>{WM_CREATE, WM_DESTROY}), child.notices);
  parent.DestroyWindow();
}

// LBS_WANTKEYBOARDINPUT makes the list box ask its parent about keys. The dialog receives
// WM_VKEYTOITEM and WM_CHARTOITEM, and the framework hands each one to the list box object's own
// virtual.
TEST(ListBoxKeys, TheListBoxAnswersTheKeysItAsksItsParentAbout) {
  TestApp();
  DialogTemplate t(L"Keys", 200, 100);
  t.Add({L"ListBox", L"", 300, LBS_WANTKEYBOARDINPUT | LBS_NOTIFY | WS_VSCROLL, 10, 10, 80, 60});
  t.Add({L"Static", L"", 301, SS_LEFT, 100, 10, 50, 14});
  CDialog dlg;
  ASSERT_TRUE(dlg.CreateIndirect(t.Get()));
  CKeyedListBox list;
  // Subclassing after the dialog exists is what puts the CKeyedListBox object on window 300.
  // Without it the dialog would find no object to hand the key questions to.
  ASSERT_TRUE(list.SubclassDlgItem(300, &dlg));
  list.AddString(L"a");
  list.AddString(L"b");
  MessageRecorder rec;
  rec.Watch(dlg.m_hWnd, L"dialog");
  list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  list.SendMessage(WM_CHAR, L'b', 0);
  EXPECT_TRUE(rec.Expect({{L"dialog", WM_VKEYTOITEM, kSent}, {L"dialog", WM_CHARTOITEM, kSent, 0}}));
  EXPECT_EQ(std::vector<UINT>{VK_DOWN}, list.vkeys);
  EXPECT_EQ(std::vector<UINT>{L'b'}, list.chars);
  // A plain window's object answers through its reflected entry.
  CKeyedChild other;
  ASSERT_TRUE(other.SubclassDlgItem(301, &dlg));
  // lParam names the child window, and dispatch goes by that handle to the child's reflected
  // entry. Its 4 comes back as the dialog's answer.
  EXPECT_EQ(4, dlg.SendMessage(WM_VKEYTOITEM, MAKEWPARAM(VK_HOME, 0), (LPARAM)other.m_hWnd));
  EXPECT_EQ(VK_HOME, other.vkey);
  dlg.DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// What DECLARE_MESSAGE_MAP leaves: members written after it are protected, as in the
// framework's idiom, so a derived class can use them.

namespace {
// m_nAfterMap has no access label of its own. It would be private by class default unless
// DECLARE_MESSAGE_MAP ends with a protected section, so CUsesMember compiles only if the macro
// leaves protected access.
class CMapThenMember : public CWnd {
  DECLARE_MESSAGE_MAP()
  int m_nAfterMap = 5;
};
BEGIN_MESSAGE_MAP(CMapThenMember, CWnd)
END_MESSAGE_MAP()
class CUsesMember : public CMapThenMember {
 public:
  int AfterMap() const { return m_nAfterMap; }
};
}  // namespace

// The real check is that CUsesMember compiles. At run time the test only confirms the initial
// value 5.
TEST(MessageMapAccess, MembersAfterTheMapAreProtected) { EXPECT_EQ(5, CUsesMember().AfterMap()); }

// ---------------------------------------------------------------------------------------
// Dialog-initialisation data

namespace {
const int kComboId = 400;
const int kListId = 401;
const UINT kDialogResId = 4100;

DialogTemplate InitDataTemplate() {
  DialogTemplate t(L"Init", 200, 120);
  t.Add({L"ComboBox", L"", kComboId, CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10, 80, 60});
  t.Add({L"ListBox", L"", kListId, WS_VSCROLL, 100, 10, 80, 60});
  return t;
}

// One record of initialisation data, as the resource compiler writes it.
void AddRecord(std::vector<BYTE>& b, WORD id, WORD msg, const char* text) {
  // len counts the terminating NUL, so "Axial" gives 6. A record is a 2-byte id, a 2-byte message
  // and a 4-byte length followed by len text bytes, which makes 14 bytes for "Axial". Values are
  // copied in host byte order.
  DWORD len = (DWORD)strlen(text) + 1;
  auto put = [&b](const void* p, size_t n) { b.insert(b.end(), (const BYTE*)p, (const BYTE*)p + n); };
  put(&id, 2);
  put(&msg, 2);
  put(&len, 4);
  put(text, len);
}

// Three records and then a zero WORD as the end mark. Sizes: 14 + 16 ("Coronal") + 17 ("Sagittal")
// + 2 = 49 bytes.
std::vector<BYTE> InitData() {
  std::vector<BYTE> b;
  AddRecord(b, kComboId, 0x0403, "Axial");
  AddRecord(b, kComboId, 0x0403, "Coronal");
  AddRecord(b, kListId, 0x0401, "Sagittal");
  b.push_back(0);
  b.push_back(0);
  return b;
}

// Asks the box for its item count, then for each item asks the length to size the string before
// asking for the text.
std::vector<std::wstring> Strings(HWND hBox, UINT countMsg, UINT lenMsg, UINT textMsg) {
  std::vector<std::wstring> v;
  int n = (int)::SendMessageW(hBox, countMsg, 0, 0);
  for (int i = 0; i < n; ++i) {
    std::wstring s((size_t)::SendMessageW(hBox, lenMsg, i, 0), L'\0');
    ::SendMessageW(hBox, textMsg, i, (LPARAM)&s[0]);
    v.push_back(s);
  }
  return v;
}
std::vector<std::wstring> ComboStrings(CDialog& d) {
  return Strings(::GetDlgItem(d.m_hWnd, kComboId), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}
std::vector<std::wstring> ListStrings(CDialog& d) {
  return Strings(::GetDlgItem(d.m_hWnd, kListId), LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}
}  // namespace

TEST(DialogInitData, TheResourceBesideTheTemplateFillsTheBoxes) {
  TestApp();
  DialogTemplate t = InitDataTemplate();
  // The template and the initialisation data share id 4100, the data under resource type 240.
  // Create(kDialogResId) is expected to find both through the module.
  ResourceModule module({{RT_DIALOG, kDialogResId, t.Bytes()}, {MAKEINTRESOURCEW(240), kDialogResId, InitData()}});
  ASSERT_NE(nullptr, module.module());
  CDialog dlg;
  ASSERT_TRUE(dlg.Create(kDialogResId));
  EXPECT_EQ((std::vector<std::wstring>{L"Axial", L"Coronal"}), ComboStrings(dlg));
  EXPECT_EQ(std::vector<std::wstring>{L"Sagittal"}, ListStrings(dlg));
  dlg.DestroyWindow();
}

TEST(DialogInitData, DataInMemoryFillsTheBoxes) {
  TestApp();
  DialogTemplate t = InitDataTemplate();
  std::vector<BYTE> data = InitData();
  CDialog dlg;
  // The third argument hands the initialisation data over in memory instead of through a resource.
  ASSERT_TRUE(dlg.CreateIndirect(t.Get(), nullptr, data.data()));
  EXPECT_EQ((std::vector<std::wstring>{L"Axial", L"Coronal"}), ComboStrings(dlg));
  dlg.DestroyWindow();
}

TEST(DialogInitData, DataCutShortEndsTheModalDialogWithMinusOne) {
  TestApp();
  DialogTemplate t = InitDataTemplate();
  std::vector<BYTE> data = InitData();
  // 49 bytes become 43. The last record still declares 9 text bytes, but only 5 remain and there
  // is no end mark.
  data.resize(data.size() - 6);  // the last record's text and the end mark are missing
  ResourceModule module({{RT_DIALOG, kDialogResId, t.Bytes()}, {MAKEINTRESOURCEW(240), kDialogResId, data}});
  CDialog dlg(kDialogResId);
  EXPECT_EQ(-1, dlg.DoModal());
}

// ---------------------------------------------------------------------------------------
// Centring

namespace {
// A modal dialog built from an in-memory template. OnInitDialog may move it, and then posts WM_APP
// + 30. That message is handled only once the modal loop runs, so rcShown holds the placement
// after any centring the framework does.
class CPlacedDialog : public CDialog {
 public:
  explicit CPlacedDialog(DialogTemplate& t, CWnd* pParent, bool moveInInit = false) : m_bMove(moveInInit) {
    InitModalIndirect(t.Get(), pParent);
  }
  CRect rcShown;  // the window's place once the loop runs

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (m_bMove) SetWindowPos(nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Posted rather than sent, so OnPlaced runs after OnInitDialog has returned and the framework
    // has finished placing the window.
    PostMessage(WM_APP + 30);
    return TRUE;
  }
  afx_msg LRESULT OnPlaced(WPARAM, LPARAM) {
    GetWindowRect(&rcShown);
    EndDialog(IDOK);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  bool m_bMove;
};
BEGIN_MESSAGE_MAP(CPlacedDialog, CDialog)
  ON_MESSAGE(WM_APP + 30, OnPlaced)
END_MESSAGE_MAP()
}  // namespace

// The owner spans (200,150) to (700,550), so its centre is (450,350). Only the case with position
// (0,0) in the template and no move in OnInitDialog is expected to land within one pixel of that
// centre.
TEST(DialogCentring, AModalDialogWithoutAPlaceIsCentredOverItsOwner) {
  TestApp();
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, 200, 150, 500, 400, nullptr, nullptr));
  CRect rcOwner;
  owner.GetWindowRect(&rcOwner);
  struct Case {
    const char* name;
    short x, y;
    bool move;
    bool centred;
  };
  const Case cases[] = {
      {"no place of its own", 0, 0, false, true},
      {"a place in the template", 8, 8, false, false},
      {"moved by OnInitDialog", 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogTemplate t(L"Placed", 120, 60);
    t.At(c.x, c.y);
    CPlacedDialog dlg(t, &owner, c.move);
    EXPECT_EQ(IDOK, dlg.DoModal());
    CPoint centre = dlg.rcShown.CenterPoint(), ownerCentre = rcOwner.CenterPoint();
    if (c.centred) {
      EXPECT_LE(std::abs(centre.x - ownerCentre.x), 1);
      EXPECT_LE(std::abs(centre.y - ownerCentre.y), 1);
    } else {
      // An off-centre dialog must be more than 2 pixels away in combined x and y distance, which
      // keeps it clear of the one-pixel rounding allowed above.
      EXPECT_GT(std::abs(centre.x - ownerCentre.x) + std::abs(centre.y - ownerCentre.y), 2);
    }
    // The framework is expected not to re-centre a dialog that OnInitDialog has moved, so its
    // top-left stays at (5,6).
    if (c.move) EXPECT_EQ(CPoint(5, 6), dlg.rcShown.TopLeft());
  }
  owner.DestroyWindow();
}
