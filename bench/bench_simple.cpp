// Cost of the simple colour controls against the platform controls they replace.
//
// Paints: each control and its platform counterpart, same size and contents, paint into a
// 32-bit memory DC through WM_PRINTCLIENT (the path WM_PAINT takes too), `paints` times
// each (default 10 000), in five batches; the figure is the fastest batch's time per paint,
// the one least disturbed by other load, and beside it the ratio to the platform control.
// The check list box is compared with a list box whose parent draws each item with the
// platform's check box (DrawFrameControl) and text. The count of GDI objects alive before
// and after the control's paints is printed beside (0 means nothing leaked).
//
// Check list with 100 000 items: adding them, then toggling every check from the keyboard
// (caret on the item, space bar), against the same work on a plain owner-drawn list box,
// redraw off in both.
//
// Run: bench_simple.exe [paints]
#include <OrnUtl.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include "BenchCanvas.h"
#include "BenchClock.h"
#include "GdiCount.h"

namespace {

const int kW = 200, kH = 120;
const int kBatches = 5;
const UINT kPlainCheckListId = 10;
const int kCheckImage = 13;  // the platform check box drawn beside each plain item

// The parent of every control: a framework window, so the library's controls get their
// owner-draw and colour messages back; it draws the plain check list's items itself.
class CBenchParent : public CWnd {
 protected:
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDIS) {
    if (nIDCtl != (int)kPlainCheckListId) {
      CWnd::OnDrawItem(nIDCtl, lpDIS);
      return;
    }
    if ((int)lpDIS->itemID < 0) return;
    RECT check = lpDIS->rcItem;
    check.right = check.left + kCheckImage;
    ::DrawFrameControl(lpDIS->hDC, &check, DFC_BUTTON, DFCS_BUTTONCHECK | (lpDIS->itemID % 2 ? DFCS_CHECKED : 0));
    wchar_t text[64] = {};
    const int n = (int)::SendMessageW(lpDIS->hwndItem, LB_GETTEXT, lpDIS->itemID, (LPARAM)text);
    RECT rc = lpDIS->rcItem;
    rc.left += kCheckImage + 2;
    ::ExtTextOutW(lpDIS->hDC, rc.left, rc.top, ETO_OPAQUE, &rc, text, (UINT)(n > 0 ? n : 0), nullptr);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBenchParent, CWnd)
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

void PaintRow(const char* name, int n, BenchCanvas& canvas, HWND ours, HWND platform) {
  const double tPlatform = BestPerCall(n, [&] { canvas.PrintWindow(platform); }, kBatches);
  canvas.PrintWindow(ours);  // what the control makes once and keeps is not a leak
  AfxUnlockTempMaps();
  orntest::GdiLeakCheck leak;
  const double tOurs = BestPerCall(n, [&] { canvas.PrintWindow(ours); }, kBatches);
  AfxUnlockTempMaps();
  std::printf("%-12s %12.2f %12.2f %8.2f %10d\n", name, tOurs * 1e6, tPlatform * 1e6, tOurs / tPlatform, leak.Delta());
}

HWND Plain(CWnd& parent, LPCWSTR cls, LPCWSTR text, DWORD style, UINT id) {
  return ::CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, kW, kH, parent.m_hWnd,
                           (HMENU)(UINT_PTR)id, nullptr, nullptr);
}

void FillList(HWND h, int n) {
  for (int i = 0; i < n; ++i) ::SendMessageW(h, LB_ADDSTRING, 0, (LPARAM)(L"Series " + std::to_wstring(i)).c_str());
}

// Adds every text, then puts the caret on each item and presses the space bar there.
void AddAndToggle(HWND h, const std::vector<std::wstring>& texts, double* tAdd, double* tToggle) {
  ::SendMessageW(h, WM_SETREDRAW, FALSE, 0);
  double t0 = Now();
  for (const std::wstring& s : texts) ::SendMessageW(h, LB_ADDSTRING, 0, (LPARAM)s.c_str());
  *tAdd = Now() - t0;
  t0 = Now();
  for (int i = 0; i < (int)texts.size(); ++i) {
    ::SendMessageW(h, LB_SETCURSEL, i, 0);
    ::SendMessageW(h, WM_KEYDOWN, VK_SPACE, 1);
  }
  *tToggle = Now() - t0;
  ::SendMessageW(h, WM_SETREDRAW, TRUE, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  ::InitCommonControlsEx(&icc);
  CBenchParent parent;
  if (!parent.CreateEx(0, AfxRegisterWndClass(0), L"bench", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr)) {
    std::printf("cannot create the parent window\n");
    return 1;
  }
  HFONT font = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
  parent.SendMessage(WM_SETFONT, (WPARAM)font);
  const CRect rc(0, 0, kW, kH);
  BenchCanvas canvas(kW, kH);

  std::printf("paints per control: %d (%d x %d pixels, 32-bit memory DC)\n", n, kW, kH);
  std::printf("%-12s %12s %12s %8s %10s\n", "control", "ours us", "platform us", "ratio", "GDI delta");

  CCustomCheckListBox checks;
  checks.Create(WS_VISIBLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, rc, &parent, 1);
  HWND plainChecks = Plain(parent, L"LISTBOX", nullptr, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                           kPlainCheckListId);
  for (HWND h : {checks.m_hWnd, plainChecks}) {
    ::SendMessageW(h, WM_SETFONT, (WPARAM)font, FALSE);
    FillList(h, 12);
  }
  ::SendMessageW(plainChecks, LB_SETITEMHEIGHT, 0, checks.GetItemHeight(0));
  for (int i = 1; i < 12; i += 2) checks.SetCheck(i, 1);
  PaintRow("check list", n, canvas, checks.m_hWnd, plainChecks);

  CColorSliderCtrl slider;
  slider.Create(WS_VISIBLE | TBS_AUTOTICKS | TBS_BOTH, rc, &parent, 2);
  HWND plainSlider = Plain(parent, TRACKBAR_CLASSW, nullptr, TBS_AUTOTICKS | TBS_BOTH, 12);
  for (HWND h : {slider.m_hWnd, plainSlider}) {
    ::SendMessageW(h, TBM_SETRANGE, FALSE, MAKELPARAM(0, 20));
    ::SendMessageW(h, TBM_SETPOS, TRUE, 7);
  }
  PaintRow("slider", n, canvas, slider.m_hWnd, plainSlider);

  CColorStaticST stat;
  stat.Create(L"Acquiring series 3 of 7", WS_VISIBLE | SS_LEFT, rc, &parent, 3);
  HWND plainStatic = Plain(parent, L"STATIC", L"Acquiring series 3 of 7", SS_LEFT, 13);
  stat.SetFont(CFont::FromHandle(font));
  ::SendMessageW(plainStatic, WM_SETFONT, (WPARAM)font, FALSE);
  stat.SetBkColor(RGB(60, 60, 60));
  stat.SetTextColor(RGB(255, 255, 255));
  PaintRow("static", n, canvas, stat.m_hWnd, plainStatic);

  CColorTabCtrl tabs(2);
  tabs.Create(WS_VISIBLE, rc, &parent, 4);
  HWND plainTabs = Plain(parent, WC_TABCONTROLW, nullptr, 0, 14);
  for (HWND h : {tabs.m_hWnd, plainTabs}) {
    ::SendMessageW(h, WM_SETFONT, (WPARAM)font, FALSE);
    const wchar_t* names[] = {L"Series", L"Measurements", L"Report"};
    for (int i = 0; i < 3; ++i) {
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<LPWSTR>(names[i]);
      ::SendMessageW(h, TCM_INSERTITEMW, i, (LPARAM)&item);
    }
    ::SendMessageW(h, TCM_SETCURSEL, 1, 0);
  }
  PaintRow("tab (own)", n, canvas, tabs.m_hWnd, plainTabs);
  tabs.EnableDraw(1);
  PaintRow("tab (items)", n, canvas, tabs.m_hWnd, plainTabs);

  CRangeEdit edit;
  edit.Create(WS_VISIBLE | ES_LEFT, rc, &parent, 5);
  HWND plainEdit = Plain(parent, L"EDIT", nullptr, ES_LEFT, 15);
  for (HWND h : {edit.m_hWnd, plainEdit}) {
    ::SendMessageW(h, WM_SETFONT, (WPARAM)font, FALSE);
    ::SetWindowTextW(h, L"75");
  }
  PaintRow("range edit", n, canvas, edit.m_hWnd, plainEdit);

  CSxGroupBox box;
  box.Create(L"Series", WS_VISIBLE | BS_GROUPBOX, rc, &parent, 6);
  HWND plainBox = Plain(parent, L"BUTTON", L"Series", BS_GROUPBOX, 16);
  ::SendMessageW(plainBox, WM_SETFONT, (WPARAM)font, FALSE);
  box.SetLineStyle(CSxGroupBox::kLineEtched);
  PaintRow("group box", n, canvas, box.m_hWnd, plainBox);

  // 100 000 items: adding, then toggling each from the keyboard.
  const int nItems = 100000;
  std::vector<std::wstring> texts;
  texts.reserve(nItems);
  for (int i = 0; i < nItems; ++i) texts.push_back(L"Series " + std::to_wstring(i));
  CCustomCheckListBox big;
  big.Create(WS_VISIBLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, CRect(0, 0, kW, 400), &parent, 7);
  HWND plainBig = Plain(parent, L"LISTBOX", nullptr, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 17);
  double addOurs, toggleOurs, addPlain, togglePlain;
  AddAndToggle(plainBig, texts, &addPlain, &togglePlain);
  AddAndToggle(big.m_hWnd, texts, &addOurs, &toggleOurs);
  int checked = 0;
  for (int i = 0; i < nItems; ++i) checked += big.GetCheck(i) == 1;
  std::printf("\ncheck list with %d items (s)     ours  plain list   ratio\n", nItems);
  std::printf("  add every item            %10.3f %10.3f %7.2f\n", addOurs, addPlain, addOurs / addPlain);
  std::printf("  toggle every check (space)%10.3f %10.3f %7.2f   (%d checked)\n", toggleOurs, togglePlain,
              toggleOurs / togglePlain, checked);
  std::printf("  both                      %10.3f %10.3f %7.2f\n", addOurs + toggleOurs, addPlain + togglePlain,
              (addOurs + toggleOurs) / (addPlain + togglePlain));

  parent.DestroyWindow();
  return 0;
}
