#include "StartedThreads.h"
#include <tlhelp32.h>
#include <set>

namespace orntest {

namespace {

SRWLOCK g_lock = SRWLOCK_INIT;
std::set<DWORD>* g_setUp;  // ids of the threads that ran the attach callback and live on

bool IsSetUp(DWORD id) {
  AcquireSRWLockShared(&g_lock);
  bool known = g_setUp && g_setUp->count(id) != 0;
  ReleaseSRWLockShared(&g_lock);
  return known;
}

// Runs on each thread, under the loader lock, after the system has set the thread up and
// before its start routine; the process-attach call comes on the main thread.
void NTAPI OnThreadEvent(PVOID, DWORD reason, PVOID) {
  if (reason != DLL_PROCESS_ATTACH && reason != DLL_THREAD_ATTACH && reason != DLL_THREAD_DETACH) return;
  AcquireSRWLockExclusive(&g_lock);
  if (!g_setUp) g_setUp = new std::set<DWORD>;  // kept to the end: detach calls come late
  if (reason == DLL_THREAD_DETACH)
    g_setUp->erase(::GetCurrentThreadId());  // ids are reused; an ending thread is waited for below
  else
    g_setUp->insert(::GetCurrentThreadId());
  ReleaseSRWLockExclusive(&g_lock);
}

}  // namespace

// The program's TLS callback list (between the runtime's .CRT$XLA and .CRT$XLZ markers).
extern "C" __attribute__((section(".CRT$XLF"), used))
const PIMAGE_TLS_CALLBACK orntest_thread_event_callback = OnThreadEvent;

int StartedThreads::Starting() {
  HANDLE snap = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snap == INVALID_HANDLE_VALUE) return 0;
  const DWORD self = ::GetCurrentProcessId();
  int n = 0;
  THREADENTRY32 te = {};
  te.dwSize = sizeof te;
  for (BOOL ok = ::Thread32First(snap, &te); ok; ok = ::Thread32Next(snap, &te)) {
    if (te.th32OwnerProcessID != self || IsSetUp(te.th32ThreadID)) continue;
    // Not set up (or past its detach): it counts while it has not ended.
    HANDLE h = ::OpenThread(SYNCHRONIZE, FALSE, te.th32ThreadID);
    if (!h) continue;
    if (::WaitForSingleObject(h, 0) == WAIT_TIMEOUT) ++n;
    ::CloseHandle(h);
  }
  ::CloseHandle(snap);
  return n;
}

bool StartedThreads::WaitUntilNoneStarting(DWORD timeoutMs) {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  while (Starting() > 0) {
    if (::GetTickCount64() >= end) return false;
    ::Sleep(1);
  }
  return true;
}

}  // namespace orntest
