/*
 * Builds the test host dialog and the helpers the dialog tests share. CreateHost creates the
 * dialog modelessly from an in-memory template with four controls. The WM_NCPAINT handler records
 * each update box before the base paints. The free functions read bitmap pixels, count the
 * thread's windows and offer a key to PreTranslateMessage.
 */
#include "DialogTestHost.h"

namespace dlgtest {

BEGIN_MESSAGE_MAP(CHostDialog, CGnomeDialog)
  ON_MESSAGE(WM_NCPAINT, OnNcPaintRecorded)
END_MESSAGE_MAP()

BOOL CHostDialog::CreateHost(const wchar_t* caption, short cx, short cy, DWORD style) {
  m_template = orntest::DialogTemplate(caption, cx, cy, style);
  m_template.Add({L"Edit", L"1.2.840", kEditId, WS_BORDER | WS_TABSTOP, 10, 10, 80, 12});
  m_template.Add({L"ListBox", L"", kListId, WS_BORDER | LBS_NOTIFY, 10, 26, 80, 30});
  m_template.Add({L"Static", L"Series", kStaticId, SS_LEFT, 100, 10, 60, 10});
  m_template.Add({L"Button", L"Import", kButtonId, BS_PUSHBUTTON | WS_TABSTOP, 100, 26, 50, 14});
  // The template lives in a member, so its buffer stays valid while CreateIndirect reads it; a
  // null parent makes the dialog top-level.
  return CreateIndirect(m_template.Get(), nullptr);
}

LRESULT CHostDialog::OnNcPaintRecorded(WPARAM wParam, LPARAM) {
  CRect box(-1, -1, -1, -1);
  // Only values above 1 are read as a region handle; 0 and 1 both record the whole window
  // rectangle.
  if (wParam > 1) ::GetRgnBox((HRGN)wParam, box);
  else GetWindowRect(box);  // 1: the whole frame
  ncPaintBoxes.push_back(box);
  OnNcPaint();
  return 0;
}

COLORREF BitmapPixel(UINT nBitmapId, int x, int y) {
  CBitmap bmp;
  if (!bmp.LoadBitmap(nBitmapId)) return CLR_INVALID;
  HDC mem = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(mem, bmp.GetSafeHandle());
  COLORREF c = ::GetPixel(mem, x, y);
  ::SelectObject(mem, old);
  ::DeleteDC(mem);
  return c;
}

namespace {
std::vector<DWORD> Pixels(HBITMAP h) {
  BITMAP bm{};
  if (!::GetObjectW(h, sizeof(bm), &bm)) return {};
  BITMAPINFO bi = orntest::TopDown32(bm.bmWidth, bm.bmHeight);
  std::vector<DWORD> v((size_t)bm.bmWidth * (size_t)bm.bmHeight);
  HDC dc = ::GetDC(nullptr);
  ::GetDIBits(dc, h, 0, (UINT)bm.bmHeight, v.data(), &bi, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, dc);
  return v;
}
}  // namespace

bool SameBitmapPixels(HBITMAP a, HBITMAP b) {
  std::vector<DWORD> pa = Pixels(a), pb = Pixels(b);
  // Empty means GetObjectW failed, so two unreadable handles never count as equal.
  return !pa.empty() && pa == pb;
}

namespace {
BOOL CALLBACK CountWindow(HWND, LPARAM p) {
  ++*(int*)p;
  return TRUE;
}
}  // namespace

int ThreadWindowCount() {
  int n = 0;
  ::EnumThreadWindows(::GetCurrentThreadId(), &CountWindow, (LPARAM)&n);
  return n;
}

BOOL PreTranslateKey(UINT vk) {
  MSG msg{};
  msg.hwnd = ::GetFocus();
  msg.message = WM_KEYDOWN;
  msg.wParam = vk;
  // A repeat count of 1 in the low word and the key's scan code from bit 16, as a real key press
  // carries.
  msg.lParam = 1 | ((LPARAM)::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC) << 16);
  msg.time = ::GetMessageTime();
  return AfxGetThread()->PreTranslateMessage(&msg);
}

}  // namespace dlgtest
