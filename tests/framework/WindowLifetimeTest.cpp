// Who owns a window object when its creation fails and when the main window goes: a
// failed Create calls PostNcDestroy exactly once and never touches an object that
// PostNcDestroy deleted; destroying the main window ends the application's message loop.
#include <gtest/gtest.h>
#include <cstring>
#include <new>
#include "TestSupport.h"

using namespace orntest;

namespace {

// operator delete writes this byte over the whole object, and UntouchedSinceDelete compares every
// byte against it. Any byte that differs afterwards is a write made after the delete.
const unsigned char kFreed = 0xCD;

// A window object that deletes itself in PostNcDestroy, living in storage that is never
// given back: deleting it fills the storage with kFreed, so a write after the delete shows.
template <class Base>
class CSelfDeleting : public Base {
 public:
  // There is one counter per Base instantiation, shared by all its objects. It is static because
  // the object is gone once PostNcDestroy returns. Each test resets it to 0 before its first new.
  static int s_postNcDestroy;
  // Only CFailingWnd::OnCreate reads this flag; the template itself never looks at it.
  bool failCreate = false;

  // Every allocation returns the same arena, so only one object of an instantiation can live at a
  // time. A second new must wait until the first object is deleted. Requests larger than the
  // 4096-byte arena throw bad_alloc.
  static void* operator new(size_t n) {
    if (n > sizeof(s_arena)) throw std::bad_alloc();
    return s_arena;
  }
  // Nothing is released: the arena stays in place, so after the fill its bytes can still be read
  // by UntouchedSinceDelete.
  static void operator delete(void* p) { memset(p, kFreed, sizeof(CSelfDeleting)); }
  // Returns true only if every byte of the object's size still equals kFreed. This is meaningful
  // only after a delete, because before one the arena holds the live object.
  static bool UntouchedSinceDelete() {
    for (size_t i = 0; i < sizeof(CSelfDeleting); ++i)
      if (s_arena[i] != kFreed) return false;
    return true;
  }

 protected:
  // The count is raised before delete this, because no member may be touched afterwards. The
  // static counter survives the deletion.
  void PostNcDestroy() override {
    ++s_postNcDestroy;
    delete this;
  }

 private:
  // The alignas(16) lets the arena hold the object with the alignment it needs.
  alignas(16) static unsigned char s_arena[4096];
};
template <class Base>
int CSelfDeleting<Base>::s_postNcDestroy = 0;
template <class Base>
alignas(16) unsigned char CSelfDeleting<Base>::s_arena[4096];

// Returning -1 from OnCreate on demand makes creation fail after the window handle already exists,
// so the window is destroyed again inside CreateEx.
class CFailingWnd : public CSelfDeleting<CWnd> {
 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) { return failCreate ? -1 : CWnd::OnCreate(cs); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CFailingWnd, CWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

typedef CSelfDeleting<CDialog> CSelfDeletingDialog;

}  // namespace

TEST(FailedCreation, AnObjectDeletedByPostNcDestroyIsNotTouchedAgain) {
  // The counter is static and shared by every test that uses this instantiation, so it is reset
  // here.
  CFailingWnd::s_postNcDestroy = 0;
  const int before = AfxGetPermanentWindowCount();
  // Allocated with new, so PostNcDestroy's delete this matches. The object has been deleted by the
  // time CreateEx returns, so the test reads only static members afterwards.
  auto* w = new CFailingWnd;
  w->failCreate = true;  // WM_CREATE fails: the window is made and destroyed again
  EXPECT_FALSE(w->CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  EXPECT_EQ(1, CFailingWnd::s_postNcDestroy);
  EXPECT_TRUE(CFailingWnd::UntouchedSinceDelete());
  // The permanent map must be back to its earlier size: the failed window leaves no entry behind.
  EXPECT_EQ(before, AfxGetPermanentWindowCount());
}

TEST(FailedCreation, CreationThatFailsBeforeTheWindowExistsStillCallsPostNcDestroy) {
  CFailingWnd::s_postNcDestroy = 0;
  auto* w = new CFailingWnd;
  // The test expects this class name to be unregistered, so creation fails before any window
  // exists, and PostNcDestroy must still run exactly once.
  EXPECT_FALSE(w->CreateEx(0, L"OrnNoSuchWindowClass", L"t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  EXPECT_EQ(1, CFailingWnd::s_postNcDestroy);
  EXPECT_TRUE(CFailingWnd::UntouchedSinceDelete());
}

TEST(FailedCreation, ADialogThatCannotMakeAControlIsNotTouchedAfterItsDeletion) {
  TestApp();
  CSelfDeletingDialog::s_postNcDestroy = 0;
  DialogTemplate t(L"Broken", 100, 60);
  // The template's only control names a class the test expects to be unregistered, so the dialog
  // cannot build its children.
  t.Add({L"OrnNoSuchControlClass", L"", 100, 0, 10, 10, 50, 14});
  auto* dlg = new CSelfDeletingDialog;
  EXPECT_FALSE(dlg->CreateIndirect(t.Get()));
  EXPECT_EQ(1, CSelfDeletingDialog::s_postNcDestroy);
  EXPECT_TRUE(CSelfDeletingDialog::UntouchedSinceDelete());
}

TEST(FailedCreation, ADialogWithoutATemplateStillCallsPostNcDestroy) {
  CSelfDeletingDialog::s_postNcDestroy = 0;
  // This covers two failure routes counted by one counter: a resource id the test treats as having
  // no template, then a null template pointer.
  auto* missing = new CSelfDeletingDialog;
  EXPECT_FALSE(missing->Create(59998));
  EXPECT_EQ(1, CSelfDeletingDialog::s_postNcDestroy);
  // This second new reuses the arena, which works only because the failed Create above already
  // deleted the first object.
  auto* none = new CSelfDeletingDialog;
  EXPECT_FALSE(none->CreateIndirect(nullptr));
  // A count of 2 shows that each failure route called PostNcDestroy once.
  EXPECT_EQ(2, CSelfDeletingDialog::s_postNcDestroy);
}

namespace {
// PostNcDestroy only counts and never deletes, so this dialog can live on the stack and be
// inspected after the failure.
class CUnfillableDialog : public CDialog {
 public:
  CWnd m_missing;
  int destroyed = 0;

 protected:
  // The template used with this dialog has no control 999, so the exchange fails while the dialog
  // initialises.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 999, m_missing); }
  void PostNcDestroy() override { ++destroyed; }
};
}  // namespace

TEST(FailedCreation, AModelessDialogWhoseControlsCannotBeFilledIsNotCreated) {
  // Reports recorded by earlier tests are cleared so that the size check at the end counts only
  // this test's report.
  TestApp().messageBoxes.clear();
  DialogTemplate t(L"Unfillable", 100, 60);
  CUnfillableDialog dlg;
  EXPECT_FALSE(dlg.CreateIndirect(t.Get()));
  EXPECT_EQ(nullptr, dlg.m_hWnd);
  EXPECT_EQ(1, dlg.destroyed);
  // The failed exchange is reported exactly once.
  EXPECT_EQ(1u, TestApp().messageBoxes.size());
}

// ---------------------------------------------------------------------------------------

namespace {
// A private message that makes the main window destroy itself from inside a running message loop.
const UINT WM_CLOSE_MAIN = WM_APP + 40;
class CMainWnd : public CWnd {
 protected:
  afx_msg LRESULT OnCloseMain(WPARAM, LPARAM) {
    DestroyWindow();
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMainWnd, CWnd)
  ON_MESSAGE(WM_CLOSE_MAIN, OnCloseMain)
END_MESSAGE_MAP()
}  // namespace

TEST(MainWindow, DestroyingItClearsTheApplicationsPointerAndPostsQuit) {
  CWinApp& app = TestApp();
  CWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  // m_pMainWnd is set after creation. Only the destruction of the window this pointer names is
  // expected to touch the application.
  app.m_pMainWnd = &w;
  w.DestroyWindow();
  EXPECT_EQ(nullptr, app.m_pMainWnd);
  MSG msg;
  // The WM_QUIT is removed here, so it cannot end a message loop in a later test. Its wParam is
  // the exit code, expected to be 0.
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(0u, msg.wParam);
}

TEST(MainWindow, TheApplicationsLoopEndsWhenTheMainWindowGoes) {
  CWinApp& app = TestApp();
  CMainWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  app.m_pMainWnd = &w;
  // The message is posted rather than sent, so it is handled inside Run's loop. Run is expected to
  // return 0 once that handler destroys the main window.
  w.PostMessage(WM_CLOSE_MAIN);
  EXPECT_EQ(0, app.Run());
  EXPECT_EQ(nullptr, app.m_pMainWnd);
  EXPECT_EQ(nullptr, w.m_hWnd);
}

TEST(MainWindow, AnotherWindowGoingLeavesTheApplicationAlone) {
  CWinApp& app = TestApp();
  CWnd mainWnd, other;
  ASSERT_TRUE(mainWnd.CreateEx(0, nullptr, L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  ASSERT_TRUE(other.CreateEx(0, nullptr, L"other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  app.m_pMainWnd = &mainWnd;
  other.DestroyWindow();
  EXPECT_EQ(&mainWnd, app.m_pMainWnd);
  MSG msg;
  // No WM_QUIT is queued: destroying a window other than m_pMainWnd posts none.
  EXPECT_FALSE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  // The pointer is cleared first, so destroying mainWnd posts no WM_QUIT that a later test would
  // pick up.
  app.m_pMainWnd = nullptr;
  mainWnd.DestroyWindow();
}
