// Cost of the painted dialog frame, the text progress bar and the message box, each beside
// the platform's own counterpart measured in the same run:
//   frame, window   a full repaint (frame, background, client) of a 400 x 300 dialog: the
//                   platform's captioned dialog against one derived from the library's base
//   frame, memory   the same dialog painted into a memory DC with WM_PRINT (frame and client)
//                   against the platform's caption, edges and close button drawn into it
//   progress        a 300 x 20 bar painted into a memory DC with WM_PRINTCLIENT: the platform's
//                   progress bar against the text progress bar at 37 %
//   open/close      a modal run ended by a posted click: the plain dialog template against
//                   the message box
// Then the leak checks: GDI objects over 10 000 paints of each, and GDI objects, windows,
// window objects and registry entries around 1 000 message boxes. Times are the fastest of
// ten batches per paint (the figure least disturbed by other load on a shared machine).
// Run: bench_dialogs.exe [paints] [boxes]
#include <OrnUtl.h>
#include <resource.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>
#include "BenchCanvas.h"
#include "BenchClock.h"
#include "DialogTemplate.h"
#include "GdiCount.h"

namespace {

const int kFrameWidth = 400, kFrameHeight = 300;
const int kBarWidth = 300, kBarHeight = 20;
const int kBarPosition = 37;

void Row(const char* name, double seconds, double baseline) {
  std::printf("  %-34s %10.1f us %8.2f x\n", name, seconds * 1e6, seconds / baseline);
}

void Pump() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

int ThreadWindows() {
  struct Counter {
    static BOOL CALLBACK Count(HWND, LPARAM p) {
      ++*(int*)p;
      return TRUE;
    }
  };
  int n = 0;
  ::EnumThreadWindows(::GetCurrentThreadId(), &Counter::Count, (LPARAM)&n);
  return n;
}

// A host's dialog on the library's frame, from a template in memory.
class CBenchGnome : public CGnomeDialog {
 public:
  CBenchGnome() : CGnomeDialog(0) {}
};

// Ends a modal run as soon as it starts, by a click posted to one of its buttons.
template <class TDialog>
class CClickedAtOnce : public TDialog {
 public:
  using TDialog::TDialog;
  int m_nButton = IDOK;

 protected:
  BOOL OnInitDialog() override {
    BOOL r = TDialog::OnInitDialog();
    HWND h = ::GetDlgItem(this->m_hWnd, m_nButton);
    ::PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::PostMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    return r;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int nPaints = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int nBoxes = argc > 2 ? std::atoi(argv[2]) : 1000;
  CWinApp app(L"OrnBench");
  AfxWinInit(::GetModuleHandleW(nullptr), nullptr, ::GetCommandLineW(), SW_SHOWNORMAL);
  AfxInitRichEdit2();

  // Two dialogs of the same size and controls: the platform's captioned one and ours.
  orntest::DialogTemplate plainTmpl(L"Study import", 200, 150), gnomeTmpl(L"Study import", 200, 150);
  for (orntest::DialogTemplate* t : {&plainTmpl, &gnomeTmpl}) {
    t->Add({L"Edit", L"CT ABDOMEN", 100, WS_BORDER, 10, 10, 120, 12});
    t->Add({L"Button", L"Import", IDOK, BS_PUSHBUTTON, 140, 120, 50, 14});
  }
  CDialog plain;
  CBenchGnome gnome;
  if (!plain.CreateIndirect(plainTmpl.Get()) || !gnome.CreateIndirect(gnomeTmpl.Get())) {
    std::printf("cannot create the dialogs\n");
    return 1;
  }
  for (CWnd* w : {(CWnd*)&plain, (CWnd*)&gnome}) {
    w->SetWindowPos(nullptr, 40, 40, kFrameWidth, kFrameHeight, SWP_NOZORDER | SWP_SHOWWINDOW);
    w->UpdateWindow();
  }
  Pump();

  std::printf("per paint, fastest of ten batches of %d (ratio to the platform beside it)\n", nPaints / 10);
  const UINT kRepaint = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;
  const double tPlainWindow = BestPerCall(nPaints, [&] { plain.RedrawWindow(nullptr, nullptr, kRepaint); });
  const double tGnomeWindow = BestPerCall(nPaints, [&] { gnome.RedrawWindow(nullptr, nullptr, kRepaint); });
  std::printf("frame, window (%d x %d):\n", kFrameWidth, kFrameHeight);
  Row("platform captioned dialog", tPlainWindow, tPlainWindow);
  Row("painted frame", tGnomeWindow, tPlainWindow);

  BenchCanvas frameCanvas(kFrameWidth, kFrameHeight);
  const double tPlatformMemory = BestPerCall(nPaints, [&] {
    // What the platform draws for a captioned dialog: raised edges, caption, close button,
    // and the dialog's own background.
    RECT rc = {0, 0, kFrameWidth, kFrameHeight};
    ::DrawEdge(frameCanvas.dc(), &rc, EDGE_RAISED, BF_RECT | BF_ADJUST);
    RECT caption = {rc.left, rc.top, rc.right, rc.top + ::GetSystemMetrics(SM_CYCAPTION)};
    ::DrawCaption(plain.m_hWnd, frameCanvas.dc(), &caption, DC_ACTIVE | DC_TEXT | DC_ICON | DC_GRADIENT);
    RECT close = {caption.right - 20, caption.top + 2, caption.right - 4, caption.bottom - 2};
    ::DrawFrameControl(frameCanvas.dc(), &close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    plain.SendMessage(WM_ERASEBKGND, (WPARAM)frameCanvas.dc());
  });
  const double tGnomeMemory = BestPerCall(nPaints, [&] {
    gnome.SendMessage(WM_PRINT, (WPARAM)frameCanvas.dc(), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  });
  std::printf("frame, memory DC:\n");
  Row("platform caption, edges, close", tPlatformMemory, tPlatformMemory);
  Row("painted frame (WM_PRINT)", tGnomeMemory, tPlatformMemory);

  // Progress bars of the same size at the same position.
  CProgressCtrl platformBar;
  CTextProgressCtrl textBar;
  platformBar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 10 + kBarWidth, 40 + kBarHeight), &plain, 300);
  textBar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 70, 10 + kBarWidth, 70 + kBarHeight), &plain, 301);
  for (CWnd* w : {(CWnd*)&platformBar, (CWnd*)&textBar}) {
    w->SendMessage(WM_SETFONT, (WPARAM)::GetStockObject(DEFAULT_GUI_FONT));
    w->SendMessage(PBM_SETPOS, kBarPosition);
  }
  BenchCanvas barCanvas(kBarWidth, kBarHeight);
  const double tPlatformBar =
      BestPerCall(nPaints, [&] { platformBar.SendMessage(WM_PRINTCLIENT, (WPARAM)barCanvas.dc(), PRF_CLIENT); });
  const double tTextBar =
      BestPerCall(nPaints, [&] { textBar.SendMessage(WM_PRINTCLIENT, (WPARAM)barCanvas.dc(), PRF_CLIENT); });
  std::printf("progress, memory DC (%d x %d):\n", kBarWidth, kBarHeight);
  Row("platform progress bar", tPlatformBar, tPlatformBar);
  Row("text progress bar", tTextBar, tPlatformBar);

  // Modal runs: open, initialise, end by a click, close.
  auto plainRun = [] {
    CClickedAtOnce<CDialog> dlg(IDD_GNOME_DIALOG);
    dlg.DoModal();
  };
  auto boxRun = [] {
    CClickedAtOnce<CDlgMsgBox> box;
    box.m_nButton = IDC_OK2;
    box.SetMsgPara(L"The series was saved.", MB_OK | MB_ICONINFORMATION, L"Viewer");
    box.DoModal();
  };
  const int nRuns = nBoxes / 10 > 10 ? nBoxes / 10 : 10;
  const double tPlainRun = BestPerCall(nRuns, plainRun);
  const double tBoxRun = BestPerCall(nRuns, boxRun);
  std::printf("open/close, modal (%d runs):\n", nRuns);
  Row("plain dialog template", tPlainRun, tPlainRun);
  Row("message box", tBoxRun, tPlainRun);

  // Leak checks.
  AfxUnlockTempMaps();
  std::printf("leak checks (GDI objects from the process's handle table):\n");
  int before = orntest::CountGdiObjects();
  for (int i = 0; i < nPaints; ++i)
    gnome.SendMessage(WM_PRINT, (WPARAM)frameCanvas.dc(), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  AfxUnlockTempMaps();
  std::printf("  %-34s %6d before %6d after\n", "frame, paints", before, orntest::CountGdiObjects());
  before = orntest::CountGdiObjects();
  for (int i = 0; i < nPaints; ++i) {
    textBar.SendMessage(PBM_SETPOS, i % 101);
    textBar.SendMessage(WM_PRINTCLIENT, (WPARAM)barCanvas.dc(), PRF_CLIENT);
  }
  AfxUnlockTempMaps();
  std::printf("  %-34s %6d before %6d after\n", "progress, paints", before, orntest::CountGdiObjects());

  std::vector<HWND> registry;
  const int gdiBefore = orntest::CountGdiObjects(), windowsBefore = ThreadWindows();
  const int objectsBefore = AfxGetPermanentWindowCount();
  const size_t registeredBefore = GetAllMsgBoxHwnd(&registry)->size();
  for (int i = 0; i < nBoxes; ++i) boxRun();
  AfxUnlockTempMaps();
  std::printf("  %-34s %6d before %6d after\n", "message boxes, GDI objects", gdiBefore, orntest::CountGdiObjects());
  std::printf("  %-34s %6d before %6d after\n", "message boxes, windows", windowsBefore, ThreadWindows());
  std::printf("  %-34s %6d before %6d after\n", "message boxes, window objects", objectsBefore,
              AfxGetPermanentWindowCount());
  std::printf("  %-34s %6d before %6d after\n", "message boxes, registry entries", (int)registeredBefore,
              (int)GetAllMsgBoxHwnd(&registry)->size());
  std::printf("  (%d paints of each, %d message boxes)\n", nPaints, nBoxes);

  platformBar.DestroyWindow();
  textBar.DestroyWindow();
  gnome.DestroyWindow();
  plain.DestroyWindow();
  return 0;
}
