/*
 * Implements the shared test helpers: the application object, a DIB canvas that windows paint into
 * and pixels are read back from, a message recorder and a temporary folder. The recorder pairs a
 * subclass procedure on each watched window with one WH_GETMESSAGE hook per thread: the hook notes
 * each message taken from the queue, and the subclass marks a logged message as posted when it
 * matches that note. PaintingGdiDelta joins the canvas with the GDI count.
 */
#include "TestSupport.h"
#include "GdiCount.h"
#include <commctrl.h>
#include <shellapi.h>
#include <climits>
#include <cstdio>

namespace orntest {

// Answers with messageBoxAnswer without showing anything; a null prompt is logged as an empty
// string.
int TestWinApp::DoMessageBox(LPCWSTR lpszPrompt, UINT, UINT) {
  messageBoxes.emplace_back(lpszPrompt ? lpszPrompt : L"");
  return messageBoxAnswer;
}

LRESULT TestWinApp::ProcessWndProcException(CException* e, const MSG* pMsg) {
  if (onWndProcException) return onWndProcException(e, pMsg);
  return CWinApp::ProcessWndProcException(e, pMsg);
}

TestWinApp& TestApp() {
  // Made on the first call and kept for the life of the process; the application object exists
  // before AfxWinInit initialises the framework.
  static TestWinApp* s_app = [] {
    auto* app = new TestWinApp;
    AfxWinInit(::GetModuleHandleW(nullptr), nullptr, ::GetCommandLineW(), SW_SHOWNORMAL);
    app->SetRegistryKey(L"OrnUtlTests");
    return app;
  }();
  return *s_app;
}

void PumpMessages() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

// ---------------------------------------------------------------------------------------

BITMAPINFO TopDown32(int width, int height) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  // A negative height makes the rows top-down, so pixel (x, y) is at m_bits[y * width + x].
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  return bi;
}

PixelCanvas::PixelCanvas(int width, int height, COLORREF fill) : m_cx(width), m_cy(height) {
  BITMAPINFO bi = TopDown32(width, height);
  void* bits = nullptr;
  HDC screen = ::GetDC(nullptr);
  m_hdc = ::CreateCompatibleDC(screen);
  ::ReleaseDC(nullptr, screen);
  m_hbm = ::CreateDIBSection(m_hdc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  m_bits = (DWORD*)bits;
  // The previous bitmap is kept so that the destructor can select it back before deleting the DIB.
  m_hbmOld = (HBITMAP)::SelectObject(m_hdc, m_hbm);
  Fill(fill);
}

PixelCanvas::~PixelCanvas() {
  ::SelectObject(m_hdc, m_hbmOld);
  ::DeleteObject(m_hbm);
  ::DeleteDC(m_hdc);
}

COLORREF PixelCanvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_cx || y >= m_cy) return CLR_INVALID;
  ::GdiFlush();
  DWORD v = m_bits[(size_t)y * (size_t)m_cx + (size_t)x];
  // The DIB holds 0x00RRGGBB while a COLORREF is 0x00BBGGRR, so the bytes are swapped: 0x00FF8000
  // becomes RGB(255, 128, 0).
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void PixelCanvas::Fill(COLORREF c) {
  ::GdiFlush();
  // The reverse of At's conversion, so a filled colour reads back unchanged.
  DWORD v = ((DWORD)GetRValue(c) << 16) | ((DWORD)GetGValue(c) << 8) | GetBValue(c);
  for (size_t i = 0; i < (size_t)m_cx * (size_t)m_cy; ++i) m_bits[i] = v;
}

RECT PixelCanvas::Bounds(COLORREF c, RECT rc) const {
  // Starts inverted so that the first match sets every edge; right and bottom are exclusive, so a
  // single pixel at (3, 4) gives {3, 4, 4, 5}.
  RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = std::max<int>(rc.top, 0); y < std::min<int>(rc.bottom, m_cy); ++y)
    for (int x = std::max<int>(rc.left, 0); x < std::min<int>(rc.right, m_cx); ++x)
      if (At(x, y) == c) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  if (box.left == INT_MAX) return RECT{0, 0, 0, 0};
  return box;
}

VARIANT AccChild(LONG id) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// The first paint lets lazily made objects and caches appear before the count; releasing the
// temporary wrappers before each count leaves only objects still held in the delta.
int PaintingGdiDelta(HWND hWnd, int nPaints, int cx, int cy) {
  PixelCanvas canvas(cx, cy);
  canvas.PrintWindow(hWnd);
  AfxUnlockTempMaps();
  GdiLeakCheck check;
  for (int i = 0; i < nPaints; ++i) canvas.PrintWindow(hWnd);
  AfxUnlockTempMaps();
  return check.Delta();
}

int PixelCanvas::Count(COLORREF c, RECT rc) const {
  int n = 0;
  // The clipped bounds make a rectangle partly outside count only its inside pixels, and one
  // wholly outside give 0.
  for (int y = std::max<int>(rc.top, 0); y < std::min<int>(rc.bottom, m_cy); ++y)
    for (int x = std::max<int>(rc.left, 0); x < std::min<int>(rc.right, m_cx); ++x)
      if (At(x, y) == c) ++n;
  return n;
}

void PixelCanvas::PrintWindow(HWND hWnd, bool nonClient) {
  // WM_PRINT with these flags also draws the frame and the child windows; WM_PRINTCLIENT draws
  // only the background and the client area.
  if (nonClient)
    ::SendMessageW(hWnd, WM_PRINT, (WPARAM)m_hdc, PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  else
    ::SendMessageW(hWnd, WM_PRINTCLIENT, (WPARAM)m_hdc, PRF_CLIENT | PRF_ERASEBKGND);
  ::GdiFlush();
}

// ---------------------------------------------------------------------------------------

// Posted messages are told from sent ones by a queue hook: it notes the message each
// GetMessage/PeekMessage(PM_REMOVE) takes, and the recorder sees that same message when
// it is dispatched. One hook per thread, shared by the recorders on it.
namespace {
thread_local HHOOK t_queueHook = nullptr;
// Recorders on this thread sharing t_queueHook: the first installs it, the last removes it.
thread_local int t_queueHookUsers = 0;
thread_local MSG t_taken{};
thread_local bool t_takenPending = false;

LRESULT CALLBACK QueueHook(int code, WPARAM wParam, LPARAM lParam) {
  // Only removals are noted: a PM_NOREMOVE peek leaves the message queued, to be taken again
  // later.
  if (code == HC_ACTION && wParam == PM_REMOVE && lParam) {
    t_taken = *(const MSG*)lParam;
    t_takenPending = true;
  }
  return ::CallNextHookEx(t_queueHook, code, wParam, lParam);
}

bool TakeIfPosted(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!t_takenPending || t_taken.hwnd != hWnd || t_taken.message != msg || t_taken.wParam != wParam ||
      t_taken.lParam != lParam)
    return false;
  // Clearing the note lets one queue message mark one dispatch only; a later sent message with
  // equal values is recorded as sent.
  t_takenPending = false;
  return true;
}
}  // namespace

MessageRecorder::~MessageRecorder() {
  // Only windows still alive are unsubclassed; a destroyed window already dropped its subclass on
  // WM_NCDESTROY.
  for (auto& w : m_watched)
    if (::IsWindow(w.first)) ::RemoveWindowSubclass(w.first, &Proc, (UINT_PTR)this);
  if (m_hooked && --t_queueHookUsers == 0) {
    ::UnhookWindowsHookEx(t_queueHook);
    t_queueHook = nullptr;
    t_takenPending = false;
  }
}

void MessageRecorder::Watch(HWND hWnd, const wchar_t* who) {
  if (!m_hooked) {
    // The hook watches only this thread's queue, so posted messages are recognised only when the
    // watching thread pumps them.
    if (t_queueHookUsers++ == 0)
      t_queueHook = ::SetWindowsHookExW(WH_GETMESSAGE, &QueueHook, nullptr, ::GetCurrentThreadId());
    m_hooked = true;
  }
  // The reference data is the index into m_watched, which Proc uses to find the name; entries are
  // only appended, so indices stay valid.
  m_watched.emplace_back(hWnd, who);
  ::SetWindowSubclass(hWnd, &Proc, (UINT_PTR)this, (DWORD_PTR)(m_watched.size() - 1));
}

LRESULT CALLBACK MessageRecorder::Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR ref) {
  auto* self = (MessageRecorder*)id;
  RecordedMsg r{msg, wParam, lParam, 0, self->m_watched[(size_t)ref].second};
  if (msg == WM_COMMAND) r.code = HIWORD(wParam);
  if (msg == WM_NOTIFY && lParam) r.code = ((NMHDR*)lParam)->code;
  r.posted = TakeIfPosted(hWnd, msg, wParam, lParam);
  self->m_log.push_back(r);
  // WM_NCDESTROY is the last message a window receives, so the subclass is taken off here.
  if (msg == WM_NCDESTROY) ::RemoveWindowSubclass(hWnd, &Proc, id);
  return ::DefSubclassProc(hWnd, msg, wParam, lParam);
}

std::vector<RecordedMsg> MessageRecorder::Filter(std::initializer_list<UINT> messages) const {
  std::vector<RecordedMsg> out;
  for (const auto& m : m_log)
    for (UINT k : messages)
      if (m.message == k) { out.push_back(m); break; }
  return out;
}

std::string Narrow(const wchar_t* s) {
  std::string r;
  // Every UTF-16 unit at or above 128 becomes one '?', so a surrogate pair gives two; a null
  // string gives an empty one.
  for (; s && *s; ++s) r += (*s < 128) ? (char)*s : '?';
  return r;
}

std::string MessageName(UINT m) {
  switch (m) {
#define N(x) case x: return #x;
    N(WM_CREATE) N(WM_DESTROY) N(WM_NCDESTROY) N(WM_PAINT) N(WM_COMMAND) N(WM_NOTIFY)
    N(WM_LBUTTONDOWN) N(WM_LBUTTONUP) N(WM_LBUTTONDBLCLK) N(WM_MOUSEMOVE) N(WM_KEYDOWN) N(WM_KEYUP)
    N(WM_CHAR) N(WM_SETFOCUS) N(WM_KILLFOCUS) N(WM_DRAWITEM) N(WM_MEASUREITEM) N(WM_CTLCOLORBTN)
    N(WM_CTLCOLORSTATIC) N(WM_CTLCOLOREDIT) N(WM_CTLCOLORLISTBOX) N(WM_CTLCOLORDLG) N(WM_HSCROLL)
    N(WM_VSCROLL) N(WM_TIMER) N(WM_SIZE) N(WM_ERASEBKGND) N(WM_SETFONT) N(WM_INITDIALOG)
    N(WM_PARENTNOTIFY) N(WM_VKEYTOITEM) N(WM_CHARTOITEM) N(WM_COMPAREITEM) N(WM_DELETEITEM)
    N(WM_ENABLE) N(WM_ENTERIDLE) N(WM_QUIT) N(WM_NULL) N(WM_CLOSE) N(WM_SHOWWINDOW)
#undef N
    default: {
      char buf[32];
      // Unnamed messages print as hex: 1024 gives "0x0400".
      snprintf(buf, sizeof buf, "0x%04X", m);
      return buf;
    }
  }
}

std::string MessageRecorder::Describe(const std::vector<RecordedMsg>& msgs) {
  std::string s;
  for (const auto& m : msgs) {
    s += Narrow(m.who.c_str()) + ":" + MessageName(m.message);
    if (m.code) s += "(" + std::to_string((int)m.code) + ")";
    if (m.posted) s += " posted";
    s += "\n";
  }
  return s;
}

std::string MessageRecorder::Describe(const std::vector<ExpectedMsg>& table) {
  std::string s;
  for (const auto& e : table) {
    s += Narrow(e.who) + ":" + MessageName(e.message);
    if (e.flags & kCheckCode) s += "(" + std::to_string((int)e.code) + ")";
    if (e.flags & kPosted) s += " posted";
    if (e.flags & kSent) s += " sent";
    if (e.flags & kOptional) s += " optional";
    s += "\n";
  }
  return s;
}

::testing::AssertionResult MessageRecorder::Expect(const std::vector<ExpectedMsg>& table) const {
  // A recorded message takes part when some row names its window, message and (for rows
  // that check it) its code.
  auto named = [&table](const RecordedMsg& m) {
    for (const auto& e : table)
      if (e.message == m.message && m.who == e.who && (!(e.flags & kCheckCode) || e.code == m.code)) return true;
    return false;
  };
  auto matches = [](const ExpectedMsg& e, const RecordedMsg& m) {
    if (e.message != m.message || m.who != e.who) return false;
    if ((e.flags & kCheckCode) && e.code != m.code) return false;
    if ((e.flags & kPosted) && !m.posted) return false;
    if ((e.flags & kSent) && m.posted) return false;
    return true;
  };
  // Only messages some row names take part, kept in log order; the table and these are then walked
  // side by side.
  std::vector<RecordedMsg> seen;
  for (const auto& m : m_log)
    if (named(m)) seen.push_back(m);
  size_t i = 0, j = 0;
  bool ok = true;
  // Each row must match the next message; an optional row that does not is skipped without using
  // one up. Rows A, B optional, C against messages A, C: A matches, B is skipped, C matches.
  while (ok && i < table.size()) {
    if (j < seen.size() && matches(table[i], seen[j])) {
      ++i;
      ++j;
    } else if (table[i].flags & kOptional) {
      ++i;
    } else {
      ok = false;
    }
  }
  // Every named message must be used up, so one left after the last row also fails.
  if (ok && j == seen.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "message sequence differs\nexpected:\n"
                                       << Describe(table) << "recorded:\n" << Describe(seen);
}

// ---------------------------------------------------------------------------------------

TempDir::TempDir() {
  wchar_t base[MAX_PATH];
  ::GetTempPathW(MAX_PATH, base);
  // The process id and a shared counter give each folder a unique name.
  static LONG s_counter = 0;
  wchar_t name[MAX_PATH + 64];
  swprintf(name, MAX_PATH + 64, L"%lsornutl-%lu-%ld\\", base, ::GetCurrentProcessId(),
           ::InterlockedIncrement(&s_counter));
  m_path = name;
  ::CreateDirectoryW(m_path.c_str(), nullptr);
}

TempDir::~TempDir() {
  // Double-null-terminated list for the shell's delete.
  std::wstring from = m_path.substr(0, m_path.size() - 1);
  from.push_back(0);
  SHFILEOPSTRUCTW op{};
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  ::SHFileOperationW(&op);
}

std::wstring TempDir::File(const wchar_t* name, const std::string& content) const {
  std::wstring p = m_path + name;
  // CREATE_ALWAYS replaces an existing file; the path is returned even when creation failed.
  HANDLE h = ::CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    if (!content.empty()) ::WriteFile(h, content.data(), (DWORD)content.size(), &written, nullptr);
    ::CloseHandle(h);
  }
  return p;
}

}  // namespace orntest
