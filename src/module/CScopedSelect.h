// CScopedSelect: selects one pen, brush, font or bitmap into a DC for a scope and selects
// the previous object back when the scope ends. A null DC or object selects nothing and
// restores nothing, so an object that could not be made never leaves the DC holding one
// of ours after the paint. Not for regions: selecting a region returns no previous object.
#pragma once
#include <windows.h>

class CScopedSelect {
 public:
  CScopedSelect(HDC hDC, HGDIOBJ hObject)
      : m_hDC(hDC), m_hOld(hDC && hObject ? ::SelectObject(hDC, hObject) : nullptr) {}
  ~CScopedSelect() {
    if (m_hOld) ::SelectObject(m_hDC, m_hOld);
  }
  CScopedSelect(const CScopedSelect&) = delete;
  CScopedSelect& operator=(const CScopedSelect&) = delete;

  // Whether the object went into the DC.
  bool Selected() const { return m_hOld != nullptr; }

 private:
  HDC m_hDC;       // the DC, not owned
  HGDIOBJ m_hOld;  // what the DC held before, selected back at the end
};
