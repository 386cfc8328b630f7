// Handle maps and threads: each thread has its own temporary wrappers, so a worker that
// paints through CDC wrappers keeps them while the interface thread idles; the permanent
// maps are shared by every thread and safe to read while another thread attaches.
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include "TestSupport.h"

using namespace orntest;

namespace {

// A one-shot signal between two threads.
class Signal {
 public:
  // A manual-reset event, so once set it stays set. Wait gives up after 30 seconds and returns
  // false, so a stuck partner fails the test instead of hanging it.
  Signal() : m_h(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Signal() { ::CloseHandle(m_h); }
  void Set() { ::SetEvent(m_h); }
  bool Wait() { return ::WaitForSingleObject(m_h, 30000) == WAIT_OBJECT_0; }

 private:
  HANDLE m_h;
};

const COLORREF kInk = RGB(10, 20, 30);

}  // namespace

TEST(ThreadMaps, AWorkersWrappersSurviveTheInterfaceThreadsIdleCleanUp) {
  PixelCanvas canvas(8, 8);
  // Clears the main thread's temporary wrappers first, so mainBefore is a settled baseline.
  AfxUnlockTempMaps();
  const int mainBefore = AfxGetTempMapCount();
  Signal made, cleaned;
  bool sameWrapper = false, stillHoldsDC = false;
  int workerCount = -1, workerAfterIdle = -1;
  COLORREF painted = CLR_INVALID;
  std::thread worker([&] {
    // Creates a wrapper in the worker's own temporary map; workerCount is expected to be 1.
    CDC* pDC = CDC::FromHandle(canvas.dc());
    workerCount = AfxGetTempMapCount();
    made.Set();
    // If the wait times out, the worker returns early and every flag keeps its failing value.
    if (!cleaned.Wait()) return;
    sameWrapper = pDC == CDC::FromHandle(canvas.dc());
    stillHoldsDC = pDC->m_hDC == canvas.dc();
    pDC->FillSolidRect(0, 0, 4, 4, kInk);
    painted = canvas.At(1, 1);
    AfxUnlockTempMaps();  // the worker's own idle time frees its own wrappers
    workerAfterIdle = AfxGetTempMapCount();
  });
  ASSERT_TRUE(made.Wait());
  EXPECT_EQ(mainBefore, AfxGetTempMapCount());  // the worker's wrapper is not the interface thread's
  // The main thread's cleanup must not touch the worker's wrapper. After it, the worker expects
  // the same pointer, still holding the same DC.
  AfxUnlockTempMaps();                          // the interface thread idles
  cleaned.Set();
  worker.join();
  EXPECT_EQ(1, workerCount);
  EXPECT_TRUE(sameWrapper);
  EXPECT_TRUE(stillHoldsDC);
  EXPECT_EQ(kInk, painted);
  // Only the worker's own unlock frees its wrapper, which brings its count to 0.
  EXPECT_EQ(0, workerAfterIdle);
}

TEST(ThreadMaps, AWorkerPaintsThroughWrappersWhileTheInterfaceThreadIdles) {
  PixelCanvas canvas(64, 64);
  std::atomic<bool> done{false};
  std::atomic<int> wrong{0};
  std::thread worker([&] {
    // 20000 fills, with the worker freeing its temporaries every 1000, while the main thread
    // creates and frees its own temporaries in a loop. wrong counts any wrapper that holds an
    // unexpected handle.
    for (int i = 0; i < 20000; ++i) {
      CDC* pDC = CDC::FromHandle(canvas.dc());
      CBrush* pBrush = CBrush::FromHandle((HBRUSH)::GetStockObject(BLACK_BRUSH));
      if (pDC->m_hDC != canvas.dc() || !pBrush->m_hObject) ++wrong;
      RECT rc = {i % 60, 0, i % 60 + 4, 4};
      pDC->FillRect(&rc, pBrush);
      if (i % 1000 == 999) AfxUnlockTempMaps();
    }
    done = true;
  });
  HWND h = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  while (!done) {
    CWnd::FromHandle(h);
    CDC::FromHandle(canvas.dc());
    AfxUnlockTempMaps();
  }
  worker.join();
  EXPECT_EQ(0, wrong.load());
  ::DestroyWindow(h);
}

// Permanent objects made on one thread are expected to be found from the other thread, in both
// directions.
TEST(ThreadMaps, PermanentObjectsAreFoundFromEveryThread) {
  CWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, L"w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
  CFont* pWorkerFont = nullptr;
  HFONT hWorkerFont = nullptr;
  CWnd* seenWnd = nullptr;
  CDC* seenDC = nullptr;
  std::thread worker([&] {
    seenWnd = CWnd::FromHandle(w.m_hWnd);
    seenDC = CDC::FromHandle(mem.m_hDC);
    pWorkerFont = new CFont;
    LOGFONTW lf{};
    lf.lfHeight = -12;
    pWorkerFont->CreateFontIndirect(&lf);
    hWorkerFont = (HFONT)pWorkerFont->m_hObject;
  });
  worker.join();
  EXPECT_EQ(&w, seenWnd);
  EXPECT_EQ(&mem, seenDC);
  EXPECT_EQ(pWorkerFont, CFont::FromHandle(hWorkerFont));
  delete pWorkerFont;
  w.DestroyWindow();
}

// The reader looks up the permanent object for fixed while the main thread attaches and detaches
// 200 windows. lost counts lookups that returned something else.
TEST(ThreadMaps, LookUpsOnOneThreadWhileAnotherAttachesAndDetaches) {
  CWnd fixed;
  ASSERT_TRUE(fixed.CreateEx(0, nullptr, L"fixed", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  std::atomic<bool> done{false};
  std::atomic<int> lost{0};
  std::thread reader([&] {
    while (!done)
      if (CWnd::FromHandlePermanent(fixed.m_hWnd) != &fixed) ++lost;
  });
  for (int i = 0; i < 200; ++i) {
    CWnd w;
    w.CreateEx(0, nullptr, L"t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
    w.DestroyWindow();
  }
  done = true;
  reader.join();
  EXPECT_EQ(0, lost.load());
  fixed.DestroyWindow();
}

namespace {
const UINT NM_THREADED = 0xFFFFF200u;
class CNotifiedWnd : public CWnd {
 public:
  // Atomic because it is read on the main thread while the owner thread could write it.
  std::atomic<int> notified{0};

 protected:
  afx_msg void OnThreaded(NMHDR*, LRESULT* pResult) {
    ++notified;
    *pResult = 1;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNotifiedWnd, CWnd)
  ON_NOTIFY_REFLECT(NM_THREADED, OnThreaded)
END_MESSAGE_MAP()
}  // namespace

TEST(ThreadMaps, AnotherThreadsObjectIsNotAskedToReflect) {
  CNotifiedWnd other;
  Signal made, finish;
  std::thread owner([&] {
    other.CreateEx(0, nullptr, L"other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
    made.Set();
    finish.Wait();
    other.DestroyWindow();
  });
  ASSERT_TRUE(made.Wait());
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, nullptr, L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  NMHDR nm{other.m_hWnd, 1, NM_THREADED};
  // other's window belongs to the owner thread. The host's WM_NOTIFY names it, but nothing is
  // reflected to it: the result is the default 0 and notified stays 0.
  EXPECT_EQ(0, host.SendMessage(WM_NOTIFY, 1, (LPARAM)&nm));
  EXPECT_EQ(0, other.notified.load());
  finish.Set();
  owner.join();
  host.DestroyWindow();
}
