// Shared helpers of the test programs: the application object, host dialogs built in
// memory, message recording and pixel read-back.
#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>
#include "DialogTemplate.h"
#include <functional>
#include <string>
#include <vector>

namespace orntest {

// The test program's application object (registry key "OrnUtlTests"), made on first use.
// Message boxes are recorded, never shown, so that a report the framework makes cannot
// block a test that runs without a display.
class TestWinApp : public CWinApp {
 public:
  TestWinApp() : CWinApp(L"OrnUtlTests") {}
  int DoMessageBox(LPCWSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;
  LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override;

  std::vector<std::wstring> messageBoxes;  // prompts shown, oldest first
  int messageBoxAnswer = IDOK;             // what DoMessageBox answers
  // Replaces ProcessWndProcException while set.
  std::function<LRESULT(CException*, const MSG*)> onWndProcException;
};
TestWinApp& TestApp();

// Pumps every message waiting on this thread's queue.
void PumpMessages();

// The header of a 32-bit top-down DIB of that size, for CreateDIBSection and GetDIBits.
BITMAPINFO TopDown32(int width, int height);

// A 32-bit top-down DIB in a memory DC, for painting into and reading pixels back.
class PixelCanvas {
 public:
  PixelCanvas(int width, int height, COLORREF fill = RGB(255, 0, 255));
  ~PixelCanvas();
  PixelCanvas(const PixelCanvas&) = delete;
  PixelCanvas& operator=(const PixelCanvas&) = delete;
  HDC dc() const { return m_hdc; }
  int width() const { return m_cx; }
  int height() const { return m_cy; }
  COLORREF At(int x, int y) const;  // RGB(...) of the pixel, CLR_INVALID outside
  void Fill(COLORREF c);
  // Counts the pixels of colour c in the rectangle (clipped to the canvas).
  int Count(COLORREF c, RECT rc) const;
  // The smallest rectangle holding every pixel of colour c inside rc (clipped to the
  // canvas); empty (all zero) when there is none.
  RECT Bounds(COLORREF c, RECT rc) const;
  // Paints hWnd's client area here with WM_PRINTCLIENT (or WM_PRINT when nonClient).
  void PrintWindow(HWND hWnd, bool nonClient = false);
  HBITMAP bitmap() const { return m_hbm; }

 private:
  int m_cx, m_cy;
  HDC m_hdc;
  HBITMAP m_hbm, m_hbmOld;
  DWORD* m_bits;
};

// Records the messages a window receives (sent or posted) through a subclass placed on
// top of whatever procedure it has.
struct RecordedMsg {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  UINT code;  // WM_COMMAND notification code or WM_NOTIFY code, else 0
  std::wstring who;
  bool posted = false;  // taken from the queue (posted), else sent
};

// One row of a table of expected messages (MessageRecorder::Expect).
enum ExpectedMsgFlags : unsigned {
  kSent = 1,       // must have been sent
  kPosted = 2,     // must have come through the queue
  kOptional = 4,   // may be missing
  kCheckCode = 8,  // the notification code must equal ExpectedMsg::code
};
struct ExpectedMsg {
  const wchar_t* who;  // the name the window was watched under
  UINT message;
  unsigned flags = 0;  // ExpectedMsgFlags; neither kSent nor kPosted accepts either
  UINT code = 0;       // with kCheckCode
};

class MessageRecorder {
 public:
  MessageRecorder() = default;
  ~MessageRecorder();
  void Watch(HWND hWnd, const wchar_t* who);  // may watch several windows
  void Clear() { m_log.clear(); }
  const std::vector<RecordedMsg>& Log() const { return m_log; }
  // Messages of the given kinds only, in order.
  std::vector<RecordedMsg> Filter(std::initializer_list<UINT> messages) const;
  // "who:WM_xxx(code)" lines, for readable comparisons.
  static std::string Describe(const std::vector<RecordedMsg>& msgs);
  // Compares the log with a table. Only the (window, message) pairs the table names are
  // compared, in order, so unrelated traffic does not matter; optional rows may be
  // missing. A mismatch prints the table and what was recorded.
  ::testing::AssertionResult Expect(const std::vector<ExpectedMsg>& table) const;
  static std::string Describe(const std::vector<ExpectedMsg>& table);

 private:
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  std::vector<std::pair<HWND, std::wstring>> m_watched;
  std::vector<RecordedMsg> m_log;
  bool m_hooked = false;  // holds a reference on this thread's queue hook
};

// An accessibility child id (a VT_I4 variant): CHILDID_SELF or an item's number from 1.
VARIANT AccChild(LONG id);

// The GDI objects left behind by painting hWnd's client area nPaints times (WM_PRINTCLIENT
// into a cx x cy canvas), counted after one warm-up paint, with the framework's temporary
// wrappers released before each count.
int PaintingGdiDelta(HWND hWnd, int nPaints, int cx, int cy);

std::string Narrow(const wchar_t* s);
std::string MessageName(UINT message);

// A unique empty folder under the temporary folder, removed with its content on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::wstring& path() const { return m_path; }  // ends with a backslash
  std::wstring File(const wchar_t* name, const std::string& content = std::string()) const;

 private:
  std::wstring m_path;
};

}  // namespace orntest
