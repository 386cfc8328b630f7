// Per-thread state and the DLL's entry, which frees a thread's state when it ends.
#include "ThreadState.h"
#include "HandleMap.h"

namespace {
// The platform's thread-local slot; taken on first use, so static constructors of any
// module may already reach the state.
DWORD g_tlsIndex = TLS_OUT_OF_INDEXES;

DWORD TlsIndex() {
  DWORD index = g_tlsIndex;
  if (index != TLS_OUT_OF_INDEXES) return index;
  DWORD fresh = ::TlsAlloc();
  index = (DWORD)::InterlockedCompareExchange((volatile LONG*)&g_tlsIndex, (LONG)fresh, (LONG)TLS_OUT_OF_INDEXES);
  if (index == TLS_OUT_OF_INDEXES) return fresh;  // ours won
  ::TlsFree(fresh);
  return index;
}

// Deletes the calling thread's state and its temporary wrappers.
void FreeThreadState() {
  if (g_tlsIndex == TLS_OUT_OF_INDEXES) return;
  auto* pState = static_cast<AfxThreadState*>(::TlsGetValue(g_tlsIndex));
  if (!pState) return;
  ::TlsSetValue(g_tlsIndex, nullptr);
  AfxDeleteTempObjects(pState, 0);
  delete pState;
}
}  // namespace

AfxThreadState* AfxGetThreadState() {
  DWORD index = TlsIndex();
  auto* pState = static_cast<AfxThreadState*>(::TlsGetValue(index));
  if (!pState) {
    pState = new AfxThreadState;
    ::TlsSetValue(index, pState);
  }
  return pState;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID lpReserved) {
  switch (dwReason) {
    case DLL_THREAD_DETACH:
      FreeThreadState();
      break;
    case DLL_PROCESS_DETACH:
      // At process exit the other threads are gone already and the memory goes with the
      // process: nothing is touched. Unloaded while the process goes on: this thread's
      // state goes, and the slot.
      if (!lpReserved) {
        FreeThreadState();
        if (g_tlsIndex != TLS_OUT_OF_INDEXES) ::TlsFree(g_tlsIndex);
        g_tlsIndex = TLS_OUT_OF_INDEXES;
      }
      break;
    default:
      break;
  }
  return TRUE;
}
