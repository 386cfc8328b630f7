/*
 * Turns a caption, a size, a style and a list of added controls into an extended dialog template,
 * stored as 16-bit words. Add and At only record data. Get rebuilds the buffer from scratch on
 * each call, and Bytes calls Get and copies that buffer out as bytes. The pointer that Get returns
 * points into the buffer, so a later Get or Bytes may move it.
 */
#include "DialogTemplate.h"

namespace orntest {

DialogTemplate::DialogTemplate(const wchar_t* caption, short cx, short cy, DWORD style)
    : m_caption(caption), m_cx(cx), m_cy(cy), m_style(style | DS_SETFONT) {}

DialogTemplate& DialogTemplate::Add(const DlgItem& item) {
  m_items.push_back(item);
  return *this;
}

DialogTemplate& DialogTemplate::At(short x, short y) {
  m_x = x;
  m_y = y;
  return *this;
}

std::vector<BYTE> DialogTemplate::Bytes() {
  Get();
  const BYTE* p = (const BYTE*)m_buffer.data();
  return std::vector<BYTE>(p, p + m_buffer.size() * sizeof(WORD));
}

static void PutString(std::vector<WORD>& b, const std::wstring& s) {
  for (wchar_t c : s) b.push_back((WORD)c);
  b.push_back(0);
}
static void PutDword(std::vector<WORD>& b, DWORD v) {
  b.push_back(LOWORD(v));
  b.push_back(HIWORD(v));
}
static void AlignDword(std::vector<WORD>& b) {
  // Each item must start on a 4-byte boundary, so an odd word count gets one zero word of padding.
  // For example, 23 words become 24.
  if (b.size() % 2) b.push_back(0);
}

LPCDLGTEMPLATE DialogTemplate::Get() {
  std::vector<WORD>& b = m_buffer;
  b.clear();
  // DLGTEMPLATEEX header
  b.push_back(1);
  // Version 1 followed by 0xFFFF marks the extended template format.
  b.push_back(0xFFFF);
  PutDword(b, 0);  // help id
  PutDword(b, 0);  // ex style
  PutDword(b, m_style);
  b.push_back((WORD)m_items.size());
  b.push_back((WORD)m_x);
  b.push_back((WORD)m_y);
  b.push_back((WORD)m_cx);
  b.push_back((WORD)m_cy);
  b.push_back(0);  // no menu
  b.push_back(0);  // default class
  PutString(b, m_caption);
  b.push_back(8);    // point size
  b.push_back(400);  // weight
  b.push_back(0);    // italic + charset
  PutString(b, L"MS Shell Dlg");
  for (const DlgItem& it : m_items) {
    AlignDword(b);
    PutDword(b, 0);  // help id
    PutDword(b, it.exStyle);
    PutDword(b, it.style | WS_CHILD | WS_VISIBLE);
    b.push_back((WORD)it.x);
    b.push_back((WORD)it.y);
    b.push_back((WORD)it.cx);
    b.push_back((WORD)it.cy);
    PutDword(b, it.id);
    PutString(b, it.cls);
    PutString(b, it.text);
    b.push_back(0);  // no creation data
  }
  return (LPCDLGTEMPLATE)b.data();
}

}  // namespace orntest
