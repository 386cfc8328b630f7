// Helpers shared by the module's report lists (internal, not exported): the heading-string
// parser, the thumb-drag translation into pixel scrolling and the header subclassing.
#pragma once
#include <afxwin.h>
#include <vector>

namespace ornlist {

// One "title,width" entry of a heading string.
struct HeadingEntry {
  CString strTitle;
  int nWidth;
};

// Splits "title,width;title,width;..." into entries. An entry without a comma ends the
// list; the last entry may omit its ";". The width is the leading number of its text.
inline std::vector<HeadingEntry> ParseHeadings(const CString& strHeadings) {
  std::vector<HeadingEntry> entries;
  int nPos = 0;
  const int nLength = strHeadings.GetLength();
  while (nPos <= nLength) {
    int nComma = strHeadings.Find(L',', nPos);
    if (nComma < 0) break;
    int nSemi = strHeadings.Find(L';', nComma + 1);
    int nEnd = nSemi < 0 ? nLength : nSemi;
    HeadingEntry e;
    e.strTitle = strHeadings.Mid(nPos, nComma - nPos);
    e.nWidth = _wtoi(strHeadings.Mid(nComma + 1, nEnd - nComma - 1));
    entries.push_back(e);
    if (nSemi < 0) break;  // the last entry: going on would start over at the beginning
    nPos = nSemi + 1;
  }
  return entries;
}

// Pixel distance for a thumb moved from nPos to nThumb on a bar with this range and page,
// along a client extent of nClient pixels. Worked in 64 bits: a long list's content height
// times the thumb distance overflows 32 bits. A degenerate range scrolls nothing.
inline int ThumbScrollDelta(int nPos, UINT nThumb, const SCROLLINFO& si, int nClient) {
  const long long nRange = (long long)si.nMax + 1;
  if (nRange <= 0) return 0;
  unsigned long long nContent = (unsigned long long)(nClient > 0 ? nClient : 0);
  if (si.nPage != 0) nContent = (unsigned long long)nRange * nContent / si.nPage;
  const long long nDelta = (long long)nContent * ((long long)nThumb - nPos) / nRange;
  if (nDelta > INT_MAX) return INT_MAX;
  if (nDelta < INT_MIN) return INT_MIN;
  return (int)nDelta;
}

// Handles WM_VSCROLL / WM_HSCROLL thumb codes for a list view: the thumb position becomes
// an LVM_SCROLL by pixels. Returns FALSE for any other message (the caller passes it on).
inline BOOL TranslateThumbScroll(CWnd* pList, UINT message, WPARAM wParam) {
  if (message != WM_VSCROLL && message != WM_HSCROLL) return FALSE;
  const UINT nCode = LOWORD(wParam);
  if (nCode != SB_THUMBTRACK && nCode != SB_THUMBPOSITION) return FALSE;
  CRect rcClient;
  pList->GetClientRect(&rcClient);
  SCROLLINFO siV{}, siH{};
  if (!pList->GetScrollInfo(SB_VERT, &siV, SIF_ALL)) siV = SCROLLINFO{};
  if (!pList->GetScrollInfo(SB_HORZ, &siH, SIF_ALL)) siH = SCROLLINFO{};
  const UINT nThumb = HIWORD(wParam);
  if (message == WM_VSCROLL) {
    int dy = ThumbScrollDelta(siV.nPos, nThumb, siV, rcClient.bottom);
    pList->SendMessage(LVM_SCROLL, 0, dy);
  } else {
    int dx = ThumbScrollDelta(siH.nPos, nThumb, siH, rcClient.right);
    pList->SendMessage(LVM_SCROLL, dx, 0);
  }
  return TRUE;
}

// Subclasses the list view's header window with the header object, once the list view has
// made it (a second call does nothing).
inline void SubclassListHeader(CWnd* pList, CWnd& header) {
  if (header.m_hWnd) return;
  HWND hHeader = (HWND)pList->SendMessage(LVM_GETHEADER);
  if (hHeader) header.SubclassWindow(hHeader);
}

// Whether the list view may have made its header while handling this message: it makes it
// late, while handling WM_CREATE for a visible list, at the first column for an invisible
// one, or when the style turns to the report view.
inline bool MayHaveMadeHeader(UINT message, LRESULT result) {
  return (message == WM_CREATE && result != -1) || message == LVM_INSERTCOLUMNW || message == LVM_INSERTCOLUMNA ||
         message == WM_STYLECHANGED;
}

}  // namespace ornlist
