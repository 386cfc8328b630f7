// Accessibility of framework windows as a client sees it: the object a window hands out
// for WM_GETOBJECT, the answers of the virtuals, the list box items; and the framework's
// own resources behind check list boxes.
#include <gtest/gtest.h>
#include "TestSupport.h"
#include "ResourceModule.h"
#include <fw/AfxCheckListState.h>
#include <oleacc.h>
#include <string>

using namespace orntest;

namespace {

class CHost : public CDialog {};

// A window whose accessible answers are its own.
class CSpeakingWnd : public CWnd {
 public:
  HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override {
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
      pvarRole->vt = VT_I4;
      pvarRole->lVal = ROLE_SYSTEM_GRAPHIC;
      return S_OK;
    }
    return CWnd::get_accRole(varChild, pvarRole);
  }
  HRESULT accDoDefaultAction(VARIANT) override {
    ++actions;
    return S_OK;
  }
  int actions = 0;
};

// The object an accessibility client gets for the window's client area.
IAccessible* ClientObject(HWND h) {
  IAccessible* p = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(h, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&p))))
    return nullptr;
  return p;
}

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ::CoInitialize(nullptr);
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  }
  void TearDown() override {
    host.DestroyWindow();
    ::CoUninitialize();
  }
  DialogTemplate tmpl{L"Accessibility", 200, 150};
  CHost host;
};

}  // namespace

TEST_F(AccessibilityTest, EnabledWindowAnswersThroughItsVirtuals) {
  CSpeakingWnd w;
  ASSERT_TRUE(w.Create(nullptr, L"speaker", WS_VISIBLE, CRect(0, 0, 50, 50), &host, 1));
  // Not enabled: the platform's standard object answers.
  IAccessible* p = ClientObject(w.m_hWnd);
  ASSERT_NE(nullptr, p);
  VARIANT role;
  ::VariantInit(&role);
  EXPECT_EQ(S_OK, p->get_accRole(AccChild(CHILDID_SELF), &role));
  EXPECT_EQ(ROLE_SYSTEM_CLIENT, role.lVal);
  p->Release();

  w.EnableActiveAccessibility();
  p = ClientObject(w.m_hWnd);
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(S_OK, p->get_accRole(AccChild(CHILDID_SELF), &role));
  EXPECT_EQ(ROLE_SYSTEM_GRAPHIC, role.lVal);
  EXPECT_EQ(S_OK, p->accDoDefaultAction(AccChild(CHILDID_SELF)));
  EXPECT_EQ(1, w.actions);
  // What the window does not answer itself comes from the standard object.
  BSTR name = nullptr;
  EXPECT_EQ(S_OK, p->get_accName(AccChild(CHILDID_SELF), &name));
  EXPECT_STREQ(L"speaker", name);
  ::SysFreeString(name);
  // The client may keep the object after the window is gone: it asks the standard
  // object then, and nothing reaches the departed window object.
  w.DestroyWindow();
  EXPECT_NE(S_OK, p->accDoDefaultAction(AccChild(CHILDID_SELF)));
  EXPECT_EQ(1, w.actions);
  p->Release();
}

TEST_F(AccessibilityTest, ListBoxItemsAreNamedListItemsWithTheirState) {
  CListBox lb;
  ASSERT_TRUE(lb.Create(WS_VISIBLE | LBS_HASSTRINGS | LBS_EXTENDEDSEL, CRect(0, 0, 100, 100), &host, 2));
  lb.AddString(L"first");
  lb.AddString(L"second");
  lb.EnableActiveAccessibility();
  lb.SetSel(1, TRUE);
  lb.SetFocus();
  lb.SetCaretIndex(1);
  IAccessible* p = ClientObject(lb.m_hWnd);
  ASSERT_NE(nullptr, p);
  LONG count = 0;
  EXPECT_EQ(S_OK, p->get_accChildCount(&count));
  EXPECT_EQ(2, count);
  BSTR name = nullptr;
  EXPECT_EQ(S_OK, p->get_accName(AccChild(2), &name));
  EXPECT_STREQ(L"second", name);
  ::SysFreeString(name);
  VARIANT v;
  ::VariantInit(&v);
  EXPECT_EQ(S_OK, p->get_accRole(AccChild(1), &v));
  EXPECT_EQ(ROLE_SYSTEM_LISTITEM, v.lVal);
  EXPECT_EQ(S_OK, p->get_accState(AccChild(1), &v));
  EXPECT_EQ(STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE, v.lVal);
  EXPECT_EQ(S_OK, p->get_accState(AccChild(2), &v));
  EXPECT_EQ(STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED, v.lVal);
  // An id past the items is not an item: the standard object refuses it.
  EXPECT_NE(S_OK, p->get_accRole(AccChild(3), &v));
  p->Release();
}

TEST(CheckListState, ImagesComeFromTheFrameworkAndAHostMayReplaceThem) {
  TestApp();
  {
    CProcessLocalObject<_AFX_CHECKLIST_STATE> state;
    EXPECT_EQ(nullptr, state.GetDataNA());
    _AFX_CHECKLIST_STATE* p = state.GetData();
    EXPECT_EQ(p, state.GetData());  // one object, made once
    ASSERT_NE(nullptr, p->m_hbitmapCheck);
    EXPECT_EQ(CSize(13, 13), p->m_sizeCheck);
  }
  // A module of the host that carries the bitmap is found first.
  ResourceModule module({{RT_BITMAP, AFX_IDB_CHECKLISTBOX_95, MakeDibResource(48, 16, [](int, int) { return RGB(1, 2, 3); })}});
  ASSERT_NE(nullptr, module.module());
  CProcessLocalObject<_AFX_CHECKLIST_STATE> state;
  EXPECT_EQ(CSize(16, 16), state->m_sizeCheck);
}

TEST(CheckListState, ActionNamesAreFrameworkStrings) {
  TestApp();
  const UINT ids[] = {AFX_IDS_CHECKLISTBOX_UNCHECK, AFX_IDS_CHECKLISTBOX_CHECK, AFX_IDS_CHECKLISTBOX_MIXED};
  for (UINT id : ids) {
    wchar_t buf[64] = {};
    EXPECT_GT(::LoadStringW(AfxFindStringResourceHandle(id), id, buf, 64), 0) << id;
  }
}
