// A self-sorting string array.
#include "CSortStringArray.h"
#include <algorithm>
#include <utility>

void CSortStringArray::Sort() {
  CString* pFirst = GetData();
  if (!pFirst) return;
  // A stable sort keeps equal strings in place, as the adjacent swaps do.
  std::stable_sort(pFirst, pFirst + GetSize(),
                   [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
}

BOOL CSortStringArray::CompareAndSwap(int nPos) {
  if (nPos < 0 || nPos + 1 >= GetSize()) return FALSE;
  CString* p = GetData();
  if (p[nPos].CompareNoCase(p[nPos + 1]) <= 0) return FALSE;
  std::swap(p[nPos], p[nPos + 1]);
  return TRUE;
}
