// The registry of handle-map kinds and the clean-up of a thread's temporary wrappers.
#include "HandleMap.h"
#include <vector>

namespace {
// Every kind, by table slot (the framework has eleven). Kinds register once, when first
// used; a reader that sees the count before the pointer skips the empty place.
const int kMaxKinds = 32;
AfxHandleMapBase* volatile g_kinds[kMaxKinds];
volatile LONG g_nKinds = 0;
}  // namespace

AfxHandleMapBase::AfxHandleMapBase() : m_nSlot((int)::InterlockedIncrement(&g_nKinds) - 1) {
  if (m_nSlot < kMaxKinds) g_kinds[m_nSlot] = this;
}

AfxTempTable& AfxHandleMapBase::Table(AfxThreadState* pState) const {
  if ((int)pState->tempTables.size() <= m_nSlot) pState->tempTables.resize((size_t)m_nSlot + 1);
  return pState->tempTables[(size_t)m_nSlot];
}

void AfxDeleteTempObjects(AfxThreadState* pState, int nFromLevel) {
  const int n = (int)g_nKinds;
  for (int i = 0; i < n && i < kMaxKinds; ++i) {
    AfxHandleMapBase* pKind = g_kinds[i];
    if (!pKind || i >= (int)pState->tempTables.size()) continue;
    // Taken out of the table first: deleting a wrapper may make others.
    std::vector<void*> doomed;
    AfxTempTable& table = pState->tempTables[(size_t)i];
    for (auto it = table.begin(); it != table.end();) {
      if (it->second.nLevel >= nFromLevel) {
        doomed.push_back(it->second.pObject);
        it = table.erase(it);
      } else {
        ++it;
      }
    }
    for (void* p : doomed) pKind->DeleteTemp(p);
  }
}

int AfxCountTempObjects(AfxThreadState* pState) {
  int n = 0;
  for (const AfxTempTable& t : pState->tempTables) n += (int)t.size();
  return n;
}
