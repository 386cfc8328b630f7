#include "GdiCount.h"

namespace orntest {

namespace {
int ProbeHandleTable(DWORD type) {
  int n = 0;
  for (ULONG_PTR i = 1; i <= 0xFFFF; ++i) {
    DWORD t = ::GetObjectType(reinterpret_cast<HGDIOBJ>(i));
    if (t && (type == 0 || t == type)) ++n;
  }
  return n;
}
}  // namespace

int CountGdiObjects(DWORD type) {
  int probed = ProbeHandleTable(type);
  if (probed > 0 || type != 0) return probed;
  // The probe sees nothing (not Wine): the system's own count, totals only.
  return (int)::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
}

bool CanCountGdiObjects() { return CountGdiObjects() > 0; }

}  // namespace orntest
