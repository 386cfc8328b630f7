// Modal dialogs run in the framework's own loop: the host's PreTranslateMessage and the
// dialog manager see every key, idle time frees the temporary wrappers made inside the
// dialog, the owner is disabled while it runs, and EndDialog ends the loop from wherever
// it is called (a timer, a nested dialog, OnInitDialog).
#include <gtest/gtest.h>
#include <functional>
#include "TestSupport.h"

using namespace orntest;

namespace {

const UINT WM_STEP = WM_APP + 10;  // runs the dialog's step function
const int kEditId = 100;
const UINT_PTR kEndTimer = 7;       // posted by the tests themselves
const UINT_PTR kSafetyTimer = 99;   // ends a dialog the test failed to end
const int kTimedOut = -77;

DialogTemplate ModalTemplate() {
  DialogTemplate t(L"Modal", 160, 60);
  t.Add({L"Edit", L"", kEditId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 100, 14});
  return t;
}

// A message the dialog posts to itself (or to its edit control) when it initialises.
struct Post {
  bool toEdit;
  UINT message;
  WPARAM wParam;
};

class CScriptedDialog : public CDialog {
 public:
  explicit CScriptedDialog(CWnd* pParent = nullptr) : m_tmpl(ModalTemplate()) {
    InitModalIndirect(m_tmpl.Get(), pParent);
  }
  std::vector<Post> posts;                  // posted from OnInitDialog, in order
  std::function<void(CScriptedDialog&)> init;  // runs in OnInitDialog before the posts
  std::function<void(CScriptedDialog&, WPARAM)> step;  // runs for WM_STEP
  std::function<BOOL(CScriptedDialog&, LPARAM)> kick;  // answers WM_KICKIDLE
  std::vector<UINT> keysSeen;               // WM_KEYDOWN keys PreTranslateMessage saw
  bool eatEscape = false;                   // the host's PreTranslateMessage keeps Escape
  int enterIdle = 0;                        // WM_ENTERIDLE seen by this dialog as an owner

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetTimer(kSafetyTimer, 20000);
    if (init) init(*this);
    for (const Post& p : posts)
      ::PostMessageW(p.toEdit ? ::GetDlgItem(m_hWnd, kEditId) : m_hWnd, p.message, p.wParam, 0);
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN) {
      keysSeen.push_back((UINT)pMsg->wParam);
      if (eatEscape && pMsg->wParam == VK_ESCAPE) return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
  }
  afx_msg LRESULT OnStep(WPARAM w, LPARAM) {
    if (step) step(*this, w);
    return 0;
  }
  afx_msg LRESULT OnKickIdle(WPARAM, LPARAM lCount) { return kick ? kick(*this, lCount) : FALSE; }
  afx_msg LRESULT OnEnterIdle(WPARAM, LPARAM) {
    ++enterIdle;
    return 0;
  }
  afx_msg void OnTimer(UINT_PTR id) {
    if (id == kEndTimer) EndDialog(77);
    if (id == kSafetyTimer) EndDialog(kTimedOut);
  }
  DECLARE_MESSAGE_MAP()

 private:
  DialogTemplate m_tmpl;
};
BEGIN_MESSAGE_MAP(CScriptedDialog, CDialog)
  ON_MESSAGE(WM_STEP, OnStep)
  ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
  ON_MESSAGE(WM_ENTERIDLE, OnEnterIdle)
  ON_WM_TIMER()
END_MESSAGE_MAP()

void EndWith(CScriptedDialog& d, WPARAM w) { d.EndDialog((int)w); }

HWND MakePlainWindow() {
  return ::CreateWindowExW(0, L"STATIC", L"plain", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

TEST(ModalDialog, TheHostsPreTranslateMessageAndTheDialogManagerSeeKeys) {
  TestApp();
  struct Case {
    const char* name;
    UINT key;
    bool eatEscape;
    INT_PTR result;
  };
  const Case cases[] = {
      {"Enter ends with OK", VK_RETURN, false, IDOK},
      {"Escape ends with Cancel", VK_ESCAPE, false, IDCANCEL},
      {"Escape kept by the host", VK_ESCAPE, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CScriptedDialog dlg;
    dlg.eatEscape = c.eatEscape;
    dlg.posts = {{true, WM_KEYDOWN, c.key}, {false, WM_STEP, 5}};
    dlg.step = EndWith;
    EXPECT_EQ(c.result, dlg.DoModal());
    EXPECT_EQ(std::vector<UINT>{c.key}, dlg.keysSeen);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
  }
}

TEST(ModalDialog, TheOwnerIsDisabledWhileTheDialogRuns) {
  TestApp();
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
  CScriptedDialog dlg(&owner);
  BOOL enabledInside = TRUE;
  HWND ownerInside = nullptr;
  dlg.init = [&](CScriptedDialog& d) {
    enabledInside = owner.IsWindowEnabled();
    ownerInside = ::GetWindow(d.m_hWnd, GW_OWNER);
  };
  dlg.posts = {{false, WM_STEP, 3}};
  dlg.step = EndWith;
  EXPECT_EQ(3, dlg.DoModal());
  EXPECT_FALSE(enabledInside);
  EXPECT_EQ(owner.m_hWnd, ownerInside);
  EXPECT_TRUE(owner.IsWindowEnabled());
  owner.DestroyWindow();
}

TEST(ModalDialog, NestedDialogsDisableEachOtherAndEndInOrder) {
  TestApp();
  CScriptedDialog outer;
  INT_PTR innerResult = 0;
  BOOL outerEnabledDuringInner = TRUE;
  BOOL outerEnabledAfterInner = FALSE;
  outer.posts = {{false, WM_STEP, 0}};
  outer.step = [&](CScriptedDialog& o, WPARAM) {
    CScriptedDialog inner(&o);
    inner.init = [&](CScriptedDialog&) { outerEnabledDuringInner = o.IsWindowEnabled(); };
    inner.posts = {{false, WM_STEP, 4}};
    inner.step = EndWith;
    innerResult = inner.DoModal();
    outerEnabledAfterInner = o.IsWindowEnabled();
    o.EndDialog((int)innerResult + 10);
  };
  EXPECT_EQ(14, outer.DoModal());
  EXPECT_EQ(4, innerResult);
  EXPECT_FALSE(outerEnabledDuringInner);
  EXPECT_TRUE(outerEnabledAfterInner);
}

TEST(ModalDialog, EndDialogFromATimerEndsTheLoop) {
  TestApp();
  CScriptedDialog dlg;
  dlg.posts = {{false, WM_TIMER, kEndTimer}};
  EXPECT_EQ(77, dlg.DoModal());
}

TEST(ModalDialog, EndDialogDuringInitialisationNeverRunsTheLoop) {
  TestApp();
  CScriptedDialog dlg;
  bool kicked = false;
  dlg.init = [](CScriptedDialog& d) { d.EndDialog(9); };
  dlg.kick = [&](CScriptedDialog&, LPARAM) {
    kicked = true;
    return FALSE;
  };
  EXPECT_EQ(9, dlg.DoModal());
  EXPECT_FALSE(kicked);
}

TEST(ModalDialog, IdleTimeFreesTheTemporariesMadeInsideTheDialogOnly) {
  TestApp();
  HWND hBefore = MakePlainWindow(), hInside = MakePlainWindow();
  AfxUnlockTempMaps();
  const int base = AfxGetTempMapCount();
  CWnd* before = CWnd::FromHandle(hBefore);  // the caller still holds this after DoModal
  CScriptedDialog dlg;
  int countAtInit = -1, countAtIdle = -1;
  dlg.init = [&](CScriptedDialog&) {
    CWnd::FromHandle(hInside);
    countAtInit = AfxGetTempMapCount();
  };
  dlg.kick = [&](CScriptedDialog& d, LPARAM lCount) {
    if (lCount == 0) {
      countAtIdle = AfxGetTempMapCount();
      d.EndDialog(1);
    }
    return FALSE;
  };
  EXPECT_EQ(1, dlg.DoModal());
  EXPECT_GE(countAtInit, base + 2);
  EXPECT_EQ(base + 1, countAtIdle);  // only the caller's wrapper is left
  EXPECT_EQ(hBefore, before->m_hWnd);
  EXPECT_EQ(before, CWnd::FromHandle(hBefore));
  AfxUnlockTempMaps();
  EXPECT_EQ(base, AfxGetTempMapCount());
  ::DestroyWindow(hBefore);
  ::DestroyWindow(hInside);
}

TEST(ModalDialog, TheOwnerIsToldOncePerIdlePeriod) {
  TestApp();
  CScriptedDialog owner;
  owner.posts = {{false, WM_STEP, 0}};
  int enterIdle = -1;
  owner.step = [&](CScriptedDialog& o, WPARAM) {
    CScriptedDialog dlg(&o);
    dlg.kick = [](CScriptedDialog& d, LPARAM lCount) {
      if (lCount == 2) d.EndDialog(1);
      return TRUE;  // asks for more idle calls: still one idle period
    };
    EXPECT_EQ(1, dlg.DoModal());
    enterIdle = o.enterIdle;
    o.EndDialog(2);
  };
  EXPECT_EQ(2, owner.DoModal());
  EXPECT_EQ(1, enterIdle);
}

TEST(ModalDialog, QuitEndsTheLoopAndIsPostedAgainForTheLoopOutside) {
  TestApp();
  CScriptedDialog dlg;
  dlg.init = [](CScriptedDialog&) { ::PostQuitMessage(12); };
  EXPECT_EQ(-1, dlg.DoModal());
  MSG msg;
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(12u, msg.wParam);
}
