// orn_probe.exe: a console program the utility tests start as a child process. It answers
// for the functions whose result depends on the running executable (its folder, the
// updater settings next to it) and gives the process and window look-ups a real process.
//
//   orn_probe wait     prints "ready", then waits until its standard input closes
//   orn_probe window   the same with a visible top-level window ("ready <hwnd>")
//   orn_probe hidden   the same with a hidden top-level window
//   orn_probe paths    prints the results of GetExeRootPath and GetParentFolderPath
//   orn_probe update   prints the fields GetUpdateInfo fills (intervals start at -7)
//
// Output is UTF-8, one "key=value" per line.
#include <OrnUtl.h>
#include <stdio.h>
#include <string>

namespace {

void Print(const CString& line) {
  std::string utf8 = line.ToAnsi(CP_UTF8) + "\n";
  DWORD written = 0;
  ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), (DWORD)utf8.size(), &written, nullptr);
}

// Blocks until the parent closes our standard input.
DWORD WINAPI WaitForStdinClosed(LPVOID threadId) {
  char buf[64];
  DWORD got = 0;
  while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), buf, sizeof(buf), &got, nullptr) && got > 0) {
  }
  if (threadId) ::PostThreadMessageW((DWORD)(UINT_PTR)threadId, WM_QUIT, 0, 0);
  return 0;
}

int RunWindow(bool visible) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"OrnProbeWindow";
  ::RegisterClassW(&wc);
  HWND hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"probe", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100,
                                nullptr, nullptr, wc.hInstance, nullptr);
  if (!hWnd) {
    Print(L"error=window");
    return 1;
  }
  if (visible) ::ShowWindow(hWnd, SW_SHOWNA);
  // Pump while a second thread waits for the end of the input.
  MSG msg;
  ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
  HANDLE waiter = ::CreateThread(nullptr, 0, WaitForStdinClosed, (LPVOID)(UINT_PTR)::GetCurrentThreadId(), 0, nullptr);
  CString ready;
  ready.Format(L"ready %lu", (unsigned long)(UINT_PTR)hWnd);
  Print(ready);
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  ::DestroyWindow(hWnd);
  ::WaitForSingleObject(waiter, INFINITE);
  ::CloseHandle(waiter);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  CString command = argc > 1 ? argv[1] : L"";
  if (command == L"wait") {
    Print(L"ready");
    WaitForStdinClosed(nullptr);
    return 0;
  }
  if (command == L"window" || command == L"hidden") return RunWindow(command == L"window");
  if (command == L"paths") {
    CString root, parent;
    int ok = GetExeRootPath(root);
    GetParentFolderPath(parent);
    CString line;
    line.Format(L"root_result=%d", ok);
    Print(line);
    Print(L"root=" + root);
    Print(L"parent=" + parent);
    return 0;
  }
  if (command == L"update") {
    UpdateInfo info;
    info.nDetectInterval = -7;
    info.nRemindInterval = -7;
    int ok = GetUpdateInfo(info);
    CString line;
    line.Format(L"result=%d", ok);
    Print(line);
    line.Format(L"detect=%d", info.nDetectInterval);
    Print(line);
    line.Format(L"remind=%d", info.nRemindInterval);
    Print(line);
    Print(L"name=" + info.strAppName);
    Print(L"ver=" + info.strAppVer);
    Print(L"updater=" + info.strUpdaterPath);
    Print(L"ini=" + info.strIniPath);
    return 0;
  }
  Print(L"error=usage");
  return 2;
}
