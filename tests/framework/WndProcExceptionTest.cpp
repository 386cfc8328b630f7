// Framework exceptions thrown by message handlers stop at the window procedure: the
// application reports them (the test application records the report instead of showing
// it), the framework deletes them and the message returns its failure value. Data
// exchange catches its own, and a dialog whose first exchange fails ends with -1.
#include <gtest/gtest.h>
#include "TestSupport.h"

using namespace orntest;

namespace {

// Handling this message throws the framework's memory exception.
const UINT WM_THROW_MEMORY = WM_APP + 20;
// Handling this message throws a CCountedException by pointer.
const UINT WM_THROW_COUNTED = WM_APP + 21;
// GetErrorMessage copies this text out, and the tests compare recorded reports against it. A match
// shows the report used the exception's own message.
const wchar_t kCountedText[] = L"counted failure";

// An exception that counts its live objects, so a test sees it deleted.
int g_liveExceptions = 0;
class CCountedException : public CException {
 public:
  // The constructor and destructor move the same counter, so a count back at 0 proves every thrown
  // exception was deleted.
  CCountedException() { ++g_liveExceptions; }
  ~CCountedException() override { --g_liveExceptions; }
  // lstrcpynW copies at most nMaxError characters, including the terminator. The help context is
  // written only when the caller passes a pointer.
  BOOL GetErrorMessage(LPWSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override {
    if (pnHelpContext) *pnHelpContext = 0;
    lstrcpynW(lpszError, kCountedText, (int)nMaxError);
    return TRUE;
  }
};

class CThrowingWnd : public CWnd {
 public:
  bool throwInCreate = false;
  bool throwInPaint = false;
  int paints = 0;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    // Thrown by pointer, so whoever catches it owns it and must delete it, and g_liveExceptions
    // shows whether that happened.
    if (throwInCreate) throw new CCountedException;
    return CWnd::OnCreate(cs);
  }
  afx_msg void OnPaint() {
    // The count is raised before the throw, so paints includes WM_PAINTs whose handler threw.
    ++paints;
    if (throwInPaint) throw new CCountedException;
    CWnd::OnPaint();
  }
  // AfxThrowMemoryException does not return, so the handler needs no return statement.
  afx_msg LRESULT OnThrowMemory(WPARAM, LPARAM) { AfxThrowMemoryException(); }
  afx_msg LRESULT OnThrowCounted(WPARAM, LPARAM) { throw new CCountedException; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
  ON_MESSAGE(WM_THROW_MEMORY, OnThrowMemory)
  ON_MESSAGE(WM_THROW_COUNTED, OnThrowCounted)
END_MESSAGE_MAP()

class WndProcExceptions : public ::testing::Test {
 protected:
  // All tests share the one test application, so its recorded reports are cleared here and the
  // live-exception count starts at 0.
  void SetUp() override {
    TestApp().messageBoxes.clear();
    g_liveExceptions = 0;
  }
  // Any hook a test installed is removed, so later tests get the default report again.
  void TearDown() override { TestApp().onWndProcException = nullptr; }
};

}  // namespace

TEST_F(WndProcExceptions, AHandlerThatThrowsIsReportedDeletedAndTheMessageFails) {
  struct Case {
    const char* name;
    UINT message;
    const wchar_t* report;
  };
  const Case cases[] = {
      {"memory exception", WM_THROW_MEMORY, L"Out of memory."},
      {"exception of the host's own kind", WM_THROW_COUNTED, kCountedText},
  };
  // Each case gets a fresh window and a cleared report list, so the vector comparison sees only
  // that case's single report.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp().messageBoxes.clear();
    CThrowingWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    // A handler that throws makes SendMessage return 0, the failure value.
    EXPECT_EQ(0, w.SendMessage(c.message));
    EXPECT_EQ(std::vector<std::wstring>{c.report}, TestApp().messageBoxes);
    EXPECT_EQ(0, g_liveExceptions);
    // The window goes on working.
    EXPECT_EQ(0, w.SendMessage(WM_THROW_COUNTED));
    // The count is still 0 after a second throw on the same window: it kept dispatching, and that
    // exception was deleted too.
    EXPECT_EQ(0, g_liveExceptions);
    w.DestroyWindow();
  }
}

TEST_F(WndProcExceptions, ThrowingDuringCreationFailsTheCreation) {
  const int before = AfxGetPermanentWindowCount();
  CThrowingWnd w;
  w.throwInCreate = true;
  // A throw inside OnCreate must fail CreateEx, leave no handle and no map entry, delete the
  // exception and produce one report.
  EXPECT_FALSE(w.CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
  EXPECT_EQ(nullptr, w.m_hWnd);
  EXPECT_EQ(before, AfxGetPermanentWindowCount());
  EXPECT_EQ(0, g_liveExceptions);
  EXPECT_EQ(std::vector<std::wstring>{kCountedText}, TestApp().messageBoxes);
}

TEST_F(WndProcExceptions, ThrowingWhilePaintingValidatesTheWindow) {
  CThrowingWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"t", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr));
  // This handles the first paint of the now visible window before paints is reset.
  PumpMessages();
  w.throwInPaint = true;
  w.paints = 0;
  w.Invalidate();
  // UpdateWindow sends WM_PAINT straight to the window, so paints is 1 as soon as it returns.
  w.UpdateWindow();
  EXPECT_EQ(1, w.paints);
  // If the throw had skipped validation, the update region would remain and every pump would bring
  // another WM_PAINT.
  EXPECT_FALSE(::GetUpdateRect(w.m_hWnd, nullptr, FALSE));  // no endless repaint
  // A second pump must not deliver a further WM_PAINT.
  PumpMessages();
  EXPECT_EQ(1, w.paints);
  EXPECT_EQ(0, g_liveExceptions);
  w.DestroyWindow();
}

TEST_F(WndProcExceptions, APostedMessageThatThrowsLeavesTheLoopRunning) {
  CThrowingWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
  w.PostMessage(WM_THROW_MEMORY);
  w.PostMessage(WM_THROW_COUNTED);
  PumpMessages();
  // Both reports arrive in posting order, which shows that the first throw did not stop the loop
  // from dispatching the second message.
  EXPECT_EQ((std::vector<std::wstring>{L"Out of memory.", kCountedText}), TestApp().messageBoxes);
  EXPECT_EQ(0, g_liveExceptions);
  w.DestroyWindow();
}

TEST_F(WndProcExceptions, TheApplicationDecidesTheReportAndTheResult) {
  UINT seenMessage = 0;
  bool seenKind = false;
  // The hook receives the exception and the message. Its return value becomes SendMessage's
  // result, and no message box is recorded.
  TestApp().onWndProcException = [&](CException* e, const MSG* pMsg) -> LRESULT {
    seenMessage = pMsg->message;
    // IsKindOf returns BOOL, so it is compared with FALSE to get a bool.
    seenKind = e->IsKindOf(RUNTIME_CLASS(CMemoryException)) != FALSE;
    return 42;
  };
  CThrowingWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
  EXPECT_EQ(42, w.SendMessage(WM_THROW_MEMORY));
  EXPECT_EQ(WM_THROW_MEMORY, seenMessage);
  EXPECT_TRUE(seenKind);
  EXPECT_TRUE(TestApp().messageBoxes.empty());
  // The result is ignored. The message is sent only to check that a hook-handled exception is
  // still deleted.
  w.SendMessage(WM_THROW_COUNTED);
  EXPECT_EQ(0, g_liveExceptions);  // the framework deletes it after the application's call
  w.DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// Data exchange

namespace {

// This is the id of the Edit control in ExchangeTemplate, so binding or reading this id succeeds.
const int kEditId = 100;

DialogTemplate ExchangeTemplate() {
  DialogTemplate t(L"Exchange", 160, 60);
  t.Add({L"Edit", L"", kEditId, ES_AUTOHSCROLL | WS_BORDER, 10, 10, 100, 14});
  return t;
}

// A dialog whose exchange names a control that may be missing, or reads a number.
class CExchangeDialog : public CDialog {
 public:
  // m_tmpl is built before the body calls InitModalIndirect with m_tmpl.Get(). Keeping the
  // template as a member makes its data live as long as the dialog.
  explicit CExchangeDialog(int nControlId) : m_tmpl(ExchangeTemplate()), m_nControlId(nControlId) {
    InitModalIndirect(m_tmpl.Get());
  }
  // DDX_Control binds this to m_nControlId. With an id the template lacks, such as 999, the
  // binding fails.
  CWnd m_control;
  int m_nNumber = 0;
  bool exchangeNumber = false;
  bool throwMemory = false;  // the exchange runs out of memory
  bool throwInInit = false;
  int initCalls = 0;

 protected:
  // The order is: base exchange, then control binding, then an optional number read, then an
  // optional forced memory exception. A failure at one step skips the steps after it.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_nControlId, m_control);
    // When saving, DDX_Text into an int fails validation on text that is not a number.
    if (exchangeNumber) DDX_Text(pDX, kEditId, m_nNumber);
    if (throwMemory) AfxThrowMemoryException();
  }
  BOOL OnInitDialog() override {
    ++initCalls;
    BOOL r = CDialog::OnInitDialog();
    if (throwInInit) {
      // IDCANCEL is posted before the throw, so the modal loop still ends, with IDCANCEL, after
      // the exception is reported.
      PostMessage(WM_COMMAND, IDCANCEL);
      AfxThrowMemoryException();
    }
    return r;
  }

 private:
  DialogTemplate m_tmpl;
  int m_nControlId;
};

}  // namespace

TEST_F(WndProcExceptions, AMissingControlEndsTheModalDialogWithMinusOne) {
  CExchangeDialog dlg(999);
  // 999 is not in ExchangeTemplate, so the first exchange fails. DoModal is expected to give -1
  // after OnInitDialog ran exactly once.
  EXPECT_EQ(-1, dlg.DoModal());
  EXPECT_EQ(1, dlg.initCalls);
  EXPECT_EQ(nullptr, dlg.m_control.m_hWnd);
  EXPECT_EQ(nullptr, dlg.m_hWnd);
  EXPECT_EQ(1u, TestApp().messageBoxes.size());  // reported once, by the exchange
}

TEST_F(WndProcExceptions, UpdateDataCatchesEveryFrameworkException) {
  DialogTemplate t = ExchangeTemplate();
  CExchangeDialog dlg(kEditId);
  ASSERT_TRUE(dlg.CreateIndirect(t.Get()));
  EXPECT_TRUE(TestApp().messageBoxes.empty());
  // A validation failure was shown to the user by whoever failed it: no second report.
  dlg.exchangeNumber = true;
  dlg.SetDlgItemText(kEditId, L"not a number");
  // UpdateData(TRUE) reads the controls into the members. Non-numeric text makes it return FALSE,
  // and the failure adds no second report.
  EXPECT_FALSE(dlg.UpdateData(TRUE));
  EXPECT_TRUE(TestApp().messageBoxes.empty());
  // Anything else is reported once.
  dlg.SetDlgItemText(kEditId, L"12");
  dlg.throwMemory = true;
  // A memory exception during the exchange also makes UpdateData return FALSE, but it is reported
  // once.
  EXPECT_FALSE(dlg.UpdateData(TRUE));
  EXPECT_EQ((std::vector<std::wstring>{L"Out of memory."}), TestApp().messageBoxes);
  dlg.throwMemory = false;
  // With both faults removed the exchange succeeds and reads 12 from the edit control.
  EXPECT_TRUE(dlg.UpdateData(TRUE));
  EXPECT_EQ(12, dlg.m_nNumber);
  dlg.DestroyWindow();
}

TEST_F(WndProcExceptions, AnExceptionFromOnInitDialogIsReportedAndTheDialogGoesOn) {
  CExchangeDialog dlg(kEditId);
  dlg.throwInInit = true;
  // The result comes from the IDCANCEL posted before the throw: the exception did not tear the
  // dialog down.
  EXPECT_EQ(IDCANCEL, dlg.DoModal());
  EXPECT_EQ((std::vector<std::wstring>{L"Out of memory."}), TestApp().messageBoxes);
}
