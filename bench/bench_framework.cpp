// Cost of the framework's message routing against a plain window procedure.
//
// Dispatch: a message sent to a framework window, found through the permanent handle map
// (read under a shared lock, so that other threads may look windows up) and routed
// through the message map to a handler, against the same message sent to a window whose
// procedure handles it in a switch. Look-up: CWnd::FromHandle of a permanent window
// against reading the object pointer a plain window keeps in its user data. Each figure is
// the fastest of ten batches per call, beside the baseline and their ratio.
//
// Run: bench_framework.exe [calls]
#include <OrnUtl.h>
#include <cstdio>
#include <cstdlib>
#include "BenchClock.h"

namespace {

const UINT kPing = WM_APP + 1;
volatile LONG g_pings = 0;  // what both handlers do, so neither call is optimised away

class CPingWnd : public CWnd {
 protected:
  afx_msg LRESULT OnPing(WPARAM w, LPARAM) {
    g_pings = g_pings + (LONG)w;
    return 1;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPingWnd, CWnd)
  ON_MESSAGE(kPing, OnPing)
END_MESSAGE_MAP()

LRESULT CALLBACK PlainProc(HWND hWnd, UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case kPing:
      g_pings = g_pings + (LONG)w;
      return 1;
  }
  return ::DefWindowProcW(hWnd, msg, w, l);
}

void Row(const char* name, double ours, double plain) {
  std::printf("%-34s %10.3f us %10.3f us %8.2fx\n", name, ours * 1e6, plain * 1e6, ours / plain);
}

}  // namespace

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::atoi(argv[1]) : 200000;
  CPingWnd ours;
  if (!ours.CreateEx(0, AfxRegisterWndClass(0), L"ours", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr)) {
    std::fprintf(stderr, "bench_framework: cannot create the framework window\n");
    return 1;
  }
  WNDCLASSW wc = {};
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"OrnBenchPlain";
  ::RegisterClassW(&wc);
  HWND plain = ::CreateWindowExW(0, wc.lpszClassName, L"plain", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 wc.hInstance, nullptr);
  if (!plain) {
    std::fprintf(stderr, "bench_framework: cannot create the plain window\n");
    return 1;
  }
  ::SetWindowLongPtrW(plain, GWLP_USERDATA, (LONG_PTR)&ours);
  const HWND hOurs = ours.m_hWnd;

  std::printf("%d calls, fastest of 10 batches    %13s %13s %9s\n", calls, "framework", "plain", "ratio");
  Row("SendMessage to a handler", BestPerCall(calls, [&] { ::SendMessageW(hOurs, kPing, 1, 0); }),
      BestPerCall(calls, [&] { ::SendMessageW(plain, kPing, 1, 0); }));
  volatile CWnd* sink = nullptr;
  Row("object from a window handle", BestPerCall(calls * 10, [&] { sink = CWnd::FromHandle(hOurs); }),
      BestPerCall(calls * 10, [&] { sink = (CWnd*)::GetWindowLongPtrW(plain, GWLP_USERDATA); }));
  (void)sink;
  ::DestroyWindow(plain);
  ours.DestroyWindow();
  return 0;
}
