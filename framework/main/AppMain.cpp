// Entry points for executables built on the framework: the application object is a global
// of the executable; these hand control to it. Console programs (the gallery, which prints
// where it wrote its pictures) come in through main, and so do GUI programs linked without
// -municode, since the start-up code calls main before any library is searched for wWinMain.
#include "fw/CWinApp.h"

extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
  return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}

namespace {

// What the start-up code hands wWinMain: the command line after the program's name (quoted
// or up to the first blank), and the show state the program was started with.
LPWSTR CommandLineTail() {
  LPWSTR p = ::GetCommandLineW();
  if (*p == L'"') {
    ++p;
    while (*p && *p != L'"') ++p;
    if (*p) ++p;
  } else {
    while (*p && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return p;
}

int StartupShowCommand() {
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  ::GetStartupInfoW(&si);
  return (si.dwFlags & STARTF_USESHOWWINDOW) ? si.wShowWindow : SW_SHOWDEFAULT;
}

}  // namespace

int main() {
  return AfxWinMain(::GetModuleHandleW(nullptr), nullptr, CommandLineTail(), StartupShowCommand());
}
