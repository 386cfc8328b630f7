// The library's three dialog templates: read raw from the module, and created as dialogs
// with every control in its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrnUtl.h"
#include "TestSupport.h"
#include "resource.h"

namespace {

// Every control in the tables carries these bits as stored in its template.
const DWORD kChild = WS_CHILD | WS_VISIBLE;

struct ControlSpec {
  const char* name;
  WORD id;
  const wchar_t* cls;
  const wchar_t* text;
  short x, y, cx, cy;
  DWORD style;  // as stored, WS_CHILD | WS_VISIBLE included
  DWORD exStyle;
};

// weight exists only in extended templates, so the plain one lists 0.
struct DialogSpec {
  const char* name;
  WORD id;
  bool extended;
  const wchar_t* caption;
  DWORD style;
  short cx, cy;
  WORD pointSize;
  WORD weight;  // extended templates only
  const wchar_t* face;
  std::vector<ControlSpec> controls;
};

// Built once on first use. The controls are listed in template order, because
// TemplatesAreExactlyAsTabled compares them by index.
const std::vector<DialogSpec>& Dialogs() {
  static const std::vector<DialogSpec> dialogs = {
      {"IDD_DLG_PROGRESS", IDD_DLG_PROGRESS, true, L"打开图像进度",
       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, 307, 26, 8,
       400, L"MS Shell Dlg",
       {{"IDC_PROGRESS_BAR", IDC_PROGRESS_BAR, L"msctls_progress32", L"", 7, 7, 231, 12,
         kChild | WS_BORDER, 0}}},
      {"IDD_GNOME_DIALOG", IDD_GNOME_DIALOG, false, L"Dialog",
       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 186, 95, 8, 0,
       L"MS Sans Serif",
       {{"IDOK", IDOK, L"Button", L"OK", 129, 7, 50, 16, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
        {"IDCANCEL", IDCANCEL, L"Button", L"Cancel", 129, 26, 50, 16, kChild | WS_TABSTOP, 0}}},
      {"IDD_DLG_MSGBOX", IDD_DLG_MSGBOX, true, L"Talvix信息提示",
       WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, 224, 87, 8, 400,
       L"MS Shell Dlg",
       {{"IDOK", IDOK, L"Button", L"确定", 57, 65, 37, 14, kChild | WS_TABSTOP, 0},
        {"IDCANCEL", IDCANCEL, L"Button", L"取消", 130, 65, 37, 14, kChild | WS_TABSTOP, 0},
        {"IDC_KPT_BUTTON_YES", IDC_KPT_BUTTON_YES, L"Button", L"是", 57, 65, 37, 14,
         kChild | WS_TABSTOP, 0},
        {"IDC_KPT_BUTTON_NO", IDC_KPT_BUTTON_NO, L"Button", L"否", 130, 65, 37, 14,
         kChild | WS_TABSTOP, 0},
        {"IDC_OK2", IDC_OK2, L"Button", L"确定", 94, 65, 37, 14, kChild | WS_TABSTOP, 0},
        {"IDC_MSG_ICON", IDC_MSG_ICON, L"Static", L"pitcure", 8, 17, 26, 25,
         kChild | WS_GROUP | SS_CENTERIMAGE, 0},
        {"IDC_MSG_TEXT", IDC_MSG_TEXT, L"RichEdit20A", L"", 54, 22, 148, 16,
         kChild | ES_MULTILINE | ES_READONLY, WS_EX_TRANSPARENT}}},
  };
  return dialogs;
}

// ---------------------------------------------------------------------------------------
// Reading a template

struct RawControl {
  DWORD style = 0, exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  DWORD id = 0;
  std::wstring cls, text;
};

struct RawDialog {
  bool extended = false;
  DWORD style = 0, exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  std::wstring menu, cls, caption, face;
  WORD pointSize = 0, weight = 0;
  std::vector<RawControl> controls;
};

// A forward-only cursor over template bytes with no bounds checks. memcpy reads fields regardless
// of alignment, and m_base is kept so alignment is measured from the start of the template.
class Reader {
 public:
  explicit Reader(const BYTE* p) : m_base(p), m_p(p) {}
  WORD Word() { WORD v; memcpy(&v, m_p, 2); m_p += 2; return v; }
  DWORD Dword() { DWORD v; memcpy(&v, m_p, 4); m_p += 4; return v; }
  short Short() { return (short)Word(); }
  BYTE Byte() { return *m_p++; }
  // A string, or an ordinal shown as "#n" (class ordinals as their class names).
  std::wstring SzOrOrd(bool isClass = false) {
    // 0xFFFF means an ordinal follows instead of a string. A first word of 0 gives an empty
    // string, because the loop never runs.
    WORD first = Word();
    if (first == 0xFFFF) {
      WORD ord = Word();
      static const wchar_t* const kClasses[] = {L"Button", L"Edit", L"Static", L"ListBox",
                                                L"ScrollBar", L"ComboBox"};
      // Class ordinals 0x80 to 0x85 name the predefined classes. For example, 0x82 reads as
      // "Static".
      if (isClass && ord >= 0x80 && ord <= 0x85) return kClasses[ord - 0x80];
      return L"#" + std::to_wstring(ord);
    }
    std::wstring s;
    for (WORD c = first; c; c = Word()) s.push_back((wchar_t)c);
    return s;
  }
  // Rounds the offset from the start up to a multiple of 4. For example, offset 37 becomes 40.
  // Each control record begins on such a boundary.
  void AlignDword() { m_p = m_base + ((m_p - m_base + 3) & ~3); }

 private:
  const BYTE* m_base;
  const BYTE* m_p;
};

RawDialog ReadTemplate(const void* data) {
  Reader r(static_cast<const BYTE*>(data));
  RawDialog d;
  WORD w0 = r.Word(), w1 = r.Word();
  // An extended template starts with version 1 and signature 0xFFFF. Otherwise the first two words
  // are the low and high halves of the style.
  d.extended = w0 == 1 && w1 == 0xFFFF;
  int count;
  if (d.extended) {
    r.Dword();  // help id
    d.exStyle = r.Dword();
    d.style = r.Dword();
  } else {
    // The two formats store style and extended style in opposite order.
    d.style = MAKELONG(w0, w1);
    d.exStyle = r.Dword();
  }
  // The control count is a WORD in both formats.
  count = r.Word();
  d.x = r.Short(); d.y = r.Short(); d.cx = r.Short(); d.cy = r.Short();
  d.menu = r.SzOrOrd();
  d.cls = r.SzOrOrd();
  d.caption = r.SzOrOrd();
  // The font fields exist only when DS_SETFONT is set, and extended templates add weight, italic
  // and character set.
  if (d.style & DS_SETFONT) {
    d.pointSize = r.Word();
    if (d.extended) {
      d.weight = r.Word();
      r.Byte();  // italic
      r.Byte();  // character set
    }
    d.face = r.SzOrOrd();
  }
  for (int i = 0; i < count; ++i) {
    r.AlignDword();
    RawControl c;
    if (d.extended) {
      r.Dword();  // help id
      c.exStyle = r.Dword();
      c.style = r.Dword();
    } else {
      c.style = r.Dword();
      c.exStyle = r.Dword();
    }
    c.x = r.Short(); c.y = r.Short(); c.cx = r.Short(); c.cy = r.Short();
    // The control ID is a DWORD in extended templates and a WORD in plain ones.
    c.id = d.extended ? r.Dword() : r.Word();
    c.cls = r.SzOrOrd(true);
    c.text = r.SzOrOrd();
    // Creation data is a byte count followed by that many bytes, and it is skipped.
    WORD extra = r.Word();
    for (WORD k = 0; k < extra; ++k) r.Byte();
    d.controls.push_back(c);
  }
  return d;
}

// Window class names match without regard to case, so "BUTTON" in a template equals "Button".
bool SameClass(const std::wstring& a, const wchar_t* b) { return _wcsicmp(a.c_str(), b) == 0; }

std::string Narrow(const std::wstring& s) { return orntest::Narrow(s.c_str()); }

TEST(DialogTemplates, TemplatesAreExactlyAsTabled) {
  HMODULE hOrn = ::GetModuleHandleW(L"OrnUtl.dll");
  for (const DialogSpec& spec : Dialogs()) {
    SCOPED_TRACE(spec.name);
    // The lookup asks for the Simplified Chinese language, so a template stored only in another
    // language returns null here.
    HRSRC hRes = ::FindResourceExW(hOrn, RT_DIALOG, MAKEINTRESOURCEW(spec.id),
                                   MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED));
    ASSERT_NE(hRes, nullptr);
    RawDialog d = ReadTemplate(::LockResource(::LoadResource(hOrn, hRes)));
    EXPECT_EQ(d.extended, spec.extended);
    EXPECT_EQ(d.style, spec.style);
    // All three tables share a zero extended style, origin 0,0, and no menu or class, so those are
    // checked as constants.
    EXPECT_EQ(d.exStyle, 0u);
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, 0);
    EXPECT_EQ(d.cx, spec.cx);
    EXPECT_EQ(d.cy, spec.cy);
    EXPECT_EQ(d.menu, L"");
    EXPECT_EQ(d.cls, L"");
    EXPECT_EQ(d.caption, spec.caption);
    EXPECT_EQ(d.pointSize, spec.pointSize);
    EXPECT_EQ(d.weight, spec.weight);
    EXPECT_EQ(d.face, spec.face);
    ASSERT_EQ(d.controls.size(), spec.controls.size());
    for (size_t i = 0; i < spec.controls.size(); ++i) {
      const ControlSpec& want = spec.controls[i];
      const RawControl& got = d.controls[i];
      SCOPED_TRACE(want.name);
      EXPECT_EQ(got.id, want.id);
      EXPECT_TRUE(SameClass(got.cls, want.cls)) << Narrow(got.cls);
      EXPECT_EQ(got.text, want.text);
      EXPECT_EQ(got.x, want.x);
      EXPECT_EQ(got.y, want.y);
      EXPECT_EQ(got.cx, want.cx);
      EXPECT_EQ(got.cy, want.cy);
      EXPECT_EQ(got.style, want.style) << std::hex << got.style;
      EXPECT_EQ(got.exStyle, want.exStyle) << std::hex << got.exStyle;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Creating the dialogs

class DialogsCreated : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hSaved = AfxGetResourceHandle();
    // The primary resource handle points at the executable, and the saved handle is restored in
    // TearDown.
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    // The message box template names the rich edit 2.0 class.
    ASSERT_TRUE(AfxInitRichEdit2());
  }
  void TearDown() override { AfxSetResourceHandle(m_hSaved); }
  HINSTANCE m_hSaved = nullptr;
};

TEST_F(DialogsCreated, EveryControlSitsAtItsTabledPlace) {
  for (const DialogSpec& spec : Dialogs()) {
    SCOPED_TRACE(spec.name);
    // Modeless, through the framework's template search from the host.
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(spec.id, nullptr));
    HWND hDlg = dlg.GetSafeHwnd();
    ASSERT_NE(hDlg, nullptr);

    wchar_t text[256] = {};
    ::GetWindowTextW(hDlg, text, 256);
    EXPECT_STREQ(text, spec.caption);
    DWORD style = (DWORD)::GetWindowLongPtrW(hDlg, GWL_STYLE);
    // Only the frame bits are compared against the created window.
    const DWORD kFrameBits = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    EXPECT_EQ(style & kFrameBits, spec.style & kFrameBits) << std::hex << style;

    RECT client{};
    ::GetClientRect(hDlg, &client);
    RECT size = {0, 0, spec.cx, spec.cy};
    // MapDialogRect converts dialog units through the dialog's font. The client area must equal
    // the template's cx and cy once converted.
    dlg.MapDialogRect(&size);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);

    for (const ControlSpec& want : spec.controls) {
      SCOPED_TRACE(want.name);
      HWND hCtl = ::GetDlgItem(hDlg, want.id);
      ASSERT_NE(hCtl, nullptr);
      wchar_t cls[64] = {};
      ::GetClassNameW(hCtl, cls, 64);
      EXPECT_TRUE(SameClass(cls, want.cls)) << Narrow(cls);
      ::GetWindowTextW(hCtl, text, 256);
      EXPECT_STREQ(text, want.text);

      // The dialog manager converts the place and the size separately, as MapDialogRect
      // converts the corners of a rectangle.
      RECT place = {want.x, want.y, want.cx, want.cy};
      // The RECT carries x, y, cx, cy, so the size is converted on its own. Only afterwards are
      // the right and bottom edges added to the converted place.
      dlg.MapDialogRect(&place);
      RECT expected = {place.left, place.top, place.left + place.right, place.top + place.bottom};
      RECT actual{};
      ::GetWindowRect(hCtl, &actual);
      ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&actual), 2);
      EXPECT_EQ(actual.left, expected.left);
      EXPECT_EQ(actual.top, expected.top);
      EXPECT_EQ(actual.right, expected.right);
      EXPECT_EQ(actual.bottom, expected.bottom);

      // The style bits of the template; the dialog manager may turn the focused push
      // button into the default one, so the button type is checked in the template only.
      DWORD ctlStyle = (DWORD)::GetWindowLongPtrW(hCtl, GWL_STYLE);
      // The low four bits of a button style hold its button type, so they are masked out for
      // buttons.
      DWORD wantBits = SameClass(want.cls, L"Button") ? (want.style & ~0xFu) : want.style;
      DWORD exStyle = (DWORD)::GetWindowLongPtrW(hCtl, GWL_EXSTYLE);
      // The progress bar class draws its own edge and takes WS_BORDER off itself when it
      // is created (the themed class does); the template test above checks the bit.
      if (SameClass(want.cls, PROGRESS_CLASSW)) wantBits &= ~(DWORD)WS_BORDER;
      // The created control must carry at least the expected bits, and it may carry more.
      EXPECT_EQ(ctlStyle & wantBits, wantBits) << std::hex << ctlStyle;
      EXPECT_EQ(exStyle & want.exStyle, want.exStyle) << std::hex << exStyle;
      EXPECT_EQ(::GetDlgCtrlID(hCtl), (int)want.id);
    }
    dlg.DestroyWindow();
  }
}

}  // namespace
