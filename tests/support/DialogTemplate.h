// Dialog templates built in memory, so that tests and the gallery can make host dialogs
// with any set of controls without a resource script.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace orntest {

// One control of an in-memory dialog template. Positions are in dialog units.
struct DlgItem {
  std::wstring cls;   // window class ("Button", "SysListView32", ...)
  std::wstring text;  // caption
  WORD id;
  DWORD style;        // WS_CHILD | WS_VISIBLE are added
  short x, y, cx, cy;
  DWORD exStyle = 0;
};

// Builds an extended dialog template (DS_SETFONT, 8 pt "MS Shell Dlg") in memory, so that
// tests can make host dialogs with any controls.
class DialogTemplate {
 public:
  DialogTemplate(const wchar_t* caption, short cx, short cy,
                 DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME);
  DialogTemplate& Add(const DlgItem& item);
  // The dialog's own position in dialog units (0, 0 by default: no position of its own).
  DialogTemplate& At(short x, short y);
  LPCDLGTEMPLATE Get();
  // The template's bytes, as a resource script would store them.
  std::vector<BYTE> Bytes();

 private:
  std::wstring m_caption;
  short m_cx, m_cy;
  short m_x = 0, m_y = 0;
  DWORD m_style;
  std::vector<DlgItem> m_items;
  std::vector<WORD> m_buffer;
};

}  // namespace orntest
