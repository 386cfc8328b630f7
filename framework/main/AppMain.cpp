// Entry points for executables built on the framework: the application object is a global
// of the executable; these hand control to it. Console programs (the gallery, which prints
// where it wrote its pictures) come in through main.
#include "fw/CWinApp.h"

extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
  return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}

int main() {
  return AfxWinMain(::GetModuleHandleW(nullptr), nullptr, ::GetCommandLineW(), SW_SHOWNORMAL);
}
