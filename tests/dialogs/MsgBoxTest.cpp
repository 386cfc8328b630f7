// The message box as a host uses it: SetMsgPara, AdjustPosByParent, then DoModal (or a
// modeless window for the checks that read the open box). Buttons and icon by type, the
// results of clicks and keys, the size fitted to the text, the position, the text in the
// rich edit, the registry of open boxes and the resource module.
#include "DialogTestHost.h"
#include <richedit.h>
#include <algorithm>
#include <string>

using namespace orntest;
using namespace dlgtest;

namespace {

const wchar_t kCaption[] = L"Viewer";
// Every button the box template has: ButtonsAndIconByType checks each one's visibility, so a
// button left out here goes unchecked.
const int kButtonIds[] = {IDOK, IDCANCEL, IDC_KPT_BUTTON_YES, IDC_KPT_BUTTON_NO, IDC_OK2};

// Opens the protected state, and runs a test's step at the end of the initialisation
// (inside DoModal, before the modal loop takes over).
class CProbeMsgBox : public CDlgMsgBox {
 public:
  using CDlgMsgBox::CDlgMsgBox;
  using CDlgMsgBox::m_bmpIcon;
  using CDlgMsgBox::m_hSavedResource;
  using CDlgMsgBox::m_strMsg;
  // Set before DoModal or Create; it is called with the box once the base initialisation has made
  // the controls, and anything it posts is handled only when the message loop runs.
  std::function<void(CProbeMsgBox&)> onInit;

 protected:
  BOOL OnInitDialog() override {
    BOOL r = CDlgMsgBox::OnInitDialog();
    // Runs after the base so the controls, icon and resource switch are already in place; the
    // base's return value is passed on so focus handling stays as the base chose.
    if (onInit) onInit(*this);
    return r;
  }
};

// The message text as the rich edit holds it, in UTF-16 whatever the window's kind.
std::wstring RichText(HWND hDlg) {
  HWND hEdit = ::GetDlgItem(hDlg, IDC_MSG_TEXT);
  wchar_t buf[512] = {};
  // cb is the buffer less one character, leaving room for the terminator; code page 1200 asks for
  // UTF-16, and GT_DEFAULT keeps each paragraph end as a single \r, which the size cases expect.
  GETTEXTEX gt{sizeof(buf) - sizeof(wchar_t), GT_DEFAULT, 1200, nullptr, nullptr};
  ::SendMessageW(hEdit, EM_GETTEXTEX, (WPARAM)&gt, (LPARAM)buf);
  return buf;
}

// Posts a left click to a control of the running dialog (the modal loop delivers it).
void PostClick(HWND hDlg, int nID) {
  // Posted, not sent, so the running modal loop delivers the click; (5, 5) is in the button's
  // client coordinates.
  HWND h = ::GetDlgItem(hDlg, nID);
  ::PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::PostMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

// Return and Escape by message type and focus: the result each ends the box with, or
// kSwallowed when the box takes the key and stays open.
const int kSwallowed = 0;
// focus is the control id given the focus before the key; expected is a result id or kSwallowed.
struct KeyCase {
  const char* name;
  UINT type;
  int focus;
  UINT key;
  int expected;
};
// Shared by the direct PreTranslateMessage test and the running-DoModal test, so both paths must
// agree on every case; a Yes/No/Cancel type shows only the single OK and swallows both keys.
const KeyCase kKeyCases[] = {
    {"OK: Return", MB_OK, IDC_OK2, VK_RETURN, IDOK},
    {"OK: Return from the text", MB_OK, IDC_MSG_TEXT, VK_RETURN, IDOK},
    {"OK: Escape", MB_OK | MB_ICONERROR, IDC_OK2, VK_ESCAPE, IDOK},
    {"OK/Cancel: Return on OK", MB_OKCANCEL, IDOK, VK_RETURN, IDOK},
    {"OK/Cancel: Return on Cancel", MB_OKCANCEL, IDCANCEL, VK_RETURN, IDCANCEL},
    {"OK/Cancel: Return elsewhere", MB_OKCANCEL, IDC_MSG_TEXT, VK_RETURN, kSwallowed},
    {"OK/Cancel: Escape", MB_OKCANCEL, IDOK, VK_ESCAPE, IDCANCEL},
    {"Yes/No: Return on Yes", MB_YESNO, IDC_KPT_BUTTON_YES, VK_RETURN, IDYES},
    {"Yes/No: Return on No", MB_YESNO, IDC_KPT_BUTTON_NO, VK_RETURN, IDNO},
    {"Yes/No: Return elsewhere", MB_YESNO, IDC_MSG_TEXT, VK_RETURN, kSwallowed},
    {"Yes/No: Escape", MB_YESNO | MB_ICONQUESTION, IDC_KPT_BUTTON_YES, VK_ESCAPE, IDNO},
    {"Yes/No/Cancel: Return", MB_YESNOCANCEL, IDC_OK2, VK_RETURN, kSwallowed},
    {"Yes/No/Cancel: Escape", MB_YESNOCANCEL, IDC_OK2, VK_ESCAPE, kSwallowed},
};

class MsgBox : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    // The box holds a rich edit control, whose window class must be registered before any box is
    // created.
    ASSERT_TRUE(AfxInitRichEdit2());
  }
  void TearDown() override {
    // Handles what a test left posted before the temporary window maps are released.
    PumpMessages();
    AfxUnlockTempMaps();
  }
  // A modeless box with the given message, for the checks that read the open window.
  std::unique_ptr<CProbeMsgBox> Open(const wchar_t* text, UINT type, CWnd* pParent = nullptr) {
    // The unique_ptr owns the C++ object; each test destroys the window itself before the object
    // goes.
    auto box = std::make_unique<CProbeMsgBox>(pParent);
    box->SetMsgPara(text, type, kCaption);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_TRUE(box->Create(IDD_DLG_MSGBOX, pParent));
    // Lets the box finish its creation messages before the checks read it.
    PumpMessages();
    return box;
  }
  CSize WindowSize(CWnd& w) {
    CRect rc;
    w.GetWindowRect(rc);
    return rc.Size();
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Buttons and icon by type

TEST_F(MsgBox, ButtonsAndIconByType) {
  struct Case {
    const char* name;
    UINT type;
    std::vector<int> shown;
    UINT icon;
  } const cases[] = {
      {"OK, no icon bits", MB_OK, {IDC_OK2}, IDB_MSG_INFO},
      {"OK, information", MB_OK | MB_ICONINFORMATION, {IDC_OK2}, IDB_MSG_INFO},
      {"OK/Cancel, error", MB_OKCANCEL | MB_ICONERROR, {IDOK, IDCANCEL}, IDB_MSG_ERROR},
      {"Yes/No, question", MB_YESNO | MB_ICONQUESTION, {IDC_KPT_BUTTON_YES, IDC_KPT_BUTTON_NO}, IDB_MSG_QUESTION},
      {"Yes/No, warning", MB_YESNO | MB_ICONWARNING, {IDC_KPT_BUTTON_YES, IDC_KPT_BUTTON_NO}, IDB_MSG_WARNING},
      {"Yes/No/Cancel: a single OK", MB_YESNOCANCEL | MB_ICONHAND, {IDC_OK2}, IDB_MSG_ERROR},
      {"Retry/Cancel: a single OK", MB_RETRYCANCEL, {IDC_OK2}, IDB_MSG_INFO},
  };
  for (const Case& c : cases) {
    auto box = Open(L"Series loaded.", c.type);
    for (int id : kButtonIds) {
      // A button should be visible only when its id is in the case's shown list.
      const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
      // Reads the style bit rather than IsWindowVisible, so the answer does not depend on the box
      // itself being shown.
      const bool visible = (::GetWindowLongW(::GetDlgItem(box->m_hWnd, id), GWL_STYLE) & WS_VISIBLE) != 0;
      EXPECT_EQ(expected, visible) << c.name << ", button " << id;
    }
    HWND hIcon = ::GetDlgItem(box->m_hWnd, IDC_MSG_ICON);
    // The icon control must show the box's own bitmap handle.
    EXPECT_EQ((HBITMAP)box->m_bmpIcon.GetSafeHandle(), (HBITMAP)::SendMessageW(hIcon, STM_GETIMAGE, IMAGE_BITMAP, 0)) << c.name;
    CBitmap expected;
    ASSERT_TRUE(expected.LoadBitmap(c.icon));
    // Compared by pixels with the bitmap loaded by id, which checks the right icon resource was
    // chosen.
    EXPECT_TRUE(SameBitmapPixels((HBITMAP)box->m_bmpIcon.GetSafeHandle(), expected)) << c.name;
    // The icon control carries an image only, no text.
    EXPECT_EQ(0, ::GetWindowTextLengthW(hIcon)) << c.name;
    box->DestroyWindow();
  }
}

TEST_F(MsgBox, CaptionColoursAndLayout) {
  auto box = Open(L"Series loaded.", MB_YESNO);
  CString caption;
  box->GetWindowText(caption);
  EXPECT_EQ(CString(kCaption), caption);
  CClientDC dc(box.get());
  LOGBRUSH lb{};
  ::GetObjectW((HBRUSH)box->SendMessage(WM_CTLCOLORDLG, (WPARAM)dc.GetSafeHdc(), (LPARAM)box->m_hWnd), sizeof(lb), &lb);
  EXPECT_EQ(ornpal::msgbox::kFace, lb.lbColor);
  // FromHandlePermanent gives null unless a permanent C++ object owns the button, so the assertion
  // also checks that the Yes button is subclassed.
  auto* yes = static_cast<CMultiModeButton*>(CWnd::FromHandlePermanent(::GetDlgItem(box->m_hWnd, IDC_KPT_BUTTON_YES)));
  ASSERT_NE(nullptr, yes);
  EXPECT_EQ(ornpal::msgbox::kButtonFace, yes->getBKColor());
  EXPECT_EQ(ornpal::msgbox::kButtonText, yes->getTextColor());

  // The controls in the client area: text at (70, 30), icon 40 x 50 at (10, 20), a pair of
  // 56 x 24 buttons 60 pixels apart at the bottom.
  CRect rcClient;
  box->GetClientRect(rcClient);
  const int cx = rcClient.Width(), cy = rcClient.Height();
  auto rectOf = [&](int id) {
    CRect rc;
    ::GetWindowRect(::GetDlgItem(box->m_hWnd, id), rc);
    box->ScreenToClient(rc);
    return rc;
  };
  // The text keeps 70 on the left, 30 on top, 20 on the right and 40 above the bottom.
  EXPECT_EQ(CRect(70, 30, cx - 20, cy - 40), rectOf(IDC_MSG_TEXT));
  EXPECT_EQ(CRect(10, 20, 50, 70), rectOf(IDC_MSG_ICON));
  // The pair sits around the centre with a 60-pixel gap: for cx = 294, Yes spans 61 to 117 and No
  // 177 to 233, both rows cy - 34 to cy - 10.
  EXPECT_EQ(CRect((cx - 60) / 2 - 56, cy - 34, (cx - 60) / 2, cy - 10), rectOf(IDC_KPT_BUTTON_YES));
  EXPECT_EQ(CRect((cx + 60) / 2, cy - 34, (cx + 60) / 2 + 56, cy - 10), rectOf(IDC_KPT_BUTTON_NO));
  // The single OK is centred: for cx = 294 it spans 119 to 175.
  EXPECT_EQ(CRect((cx - 56) / 2, cy - 34, (cx + 56) / 2, cy - 10), rectOf(IDC_OK2));
  box->DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// Results

TEST_F(MsgBox, EachButtonEndsTheModalRunWithItsId) {
  struct Case {
    const char* name;
    UINT type;
    int button;
    INT_PTR expected;
  } const cases[] = {
      {"single OK", MB_OK, IDC_OK2, IDOK},
      {"OK of the pair", MB_OKCANCEL, IDOK, IDOK},
      {"Cancel", MB_OKCANCEL, IDCANCEL, IDCANCEL},
      {"Yes", MB_YESNO, IDC_KPT_BUTTON_YES, IDYES},
      {"No", MB_YESNO, IDC_KPT_BUTTON_NO, IDNO},
      {"the OK of a Yes/No/Cancel type", MB_YESNOCANCEL, IDC_OK2, IDOK},
  };
  for (const Case& c : cases) {
    CProbeMsgBox box;
    box.SetMsgPara(L"Series loaded.", c.type, kCaption);
    // The lambda holds c by reference and runs only inside this iteration's DoModal.
    box.onInit = [&](CProbeMsgBox& b) { PostClick(b.m_hWnd, c.button); };
    // IDC_OK2 and IDOK both end the run with IDOK, as the cases expect.
    EXPECT_EQ(c.expected, box.DoModal()) << c.name;
  }
}

TEST_F(MsgBox, CloseButtonEndsWithCancel) {
  CProbeMsgBox box;
  box.SetMsgPara(L"Series loaded.", MB_YESNO, kCaption);
  // SC_CLOSE takes the system command path a close would; even a Yes/No box, with no Cancel
  // button, ends with IDCANCEL.
  box.onInit = [](CProbeMsgBox& b) { ::PostMessageW(b.m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0); };
  EXPECT_EQ(IDCANCEL, box.DoModal());
}

TEST_F(MsgBox, ReturnAndEscapeByTypeAndFocus) {
  for (const KeyCase& c : kKeyCases) {
    auto box = Open(L"Series loaded.", c.type);
    ::SetFocus(::GetDlgItem(box->m_hWnd, c.focus));
    // If the focus had not landed on the control, the key's result would not mean what the case
    // says.
    ASSERT_EQ(c.focus, ::GetDlgCtrlID(::GetFocus())) << c.name;
    // Reset first, so the value read afterwards comes only from handling this key.
    box->m_nModalResult = kSwallowed;
    // TRUE in every case, swallowed ones included, so no Return or Escape reaches the dialog
    // manager.
    EXPECT_TRUE(PreTranslateKey(c.key)) << c.name << ": the box takes the key";
    EXPECT_EQ(c.expected, box->m_nModalResult) << c.name;
    box->DestroyWindow();
  }
}

// The same keys posted to a running DoModal: the framework's modal loop offers them to the
// box's PreTranslateMessage before the dialog manager sees them.
TEST_F(MsgBox, KeysEndTheModalRunWithTheRightId) {
  for (const KeyCase& c : kKeyCases) {
    CProbeMsgBox box;
    box.SetMsgPara(L"Series loaded.", c.type, kCaption);
    box.onInit = [&](CProbeMsgBox& b) {
      // In turn, once the loop runs: the focus to the control, the key, and after a key the
      // box swallows, an OK command that ends the run.
      HWND hFocus = ::GetDlgItem(b.m_hWnd, c.focus);
      ::PostMessageW(b.m_hWnd, WM_NEXTDLGCTL, (WPARAM)hFocus, TRUE);
      ::PostMessageW(hFocus, WM_KEYDOWN, c.key, 1);
      ::PostMessageW(hFocus, WM_KEYUP, c.key, 0xC0000001);
      // A swallowed key leaves the box open, so this OK command ends the run and the expected
      // result becomes IDOK.
      if (c.expected == kSwallowed) ::PostMessageW(b.m_hWnd, WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(c.expected == kSwallowed ? IDOK : c.expected, box.DoModal()) << c.name;
  }
}

TEST_F(MsgBox, OtherKeysGoToTheDialogsUsualHandling) {
  auto box = Open(L"Series loaded.", MB_YESNO);
  ::SetFocus(::GetDlgItem(box->m_hWnd, IDC_KPT_BUTTON_YES));
  // hwnd, message, wParam VK_TAB and lParam 1 in field order.
  MSG msg{::GetFocus(), WM_KEYDOWN, VK_TAB, 1};
  box->m_nModalResult = 0;
  // The box does not take Tab, so the dialog manager moves the focus from Yes to No.
  AfxGetThread()->PreTranslateMessage(&msg);  // the dialog manager moves the focus
  EXPECT_EQ(IDC_KPT_BUTTON_NO, ::GetDlgCtrlID(::GetFocus()));
  // Tab ends nothing, so the result stays 0.
  EXPECT_EQ(0, box->m_nModalResult);
  box->DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// Size, position and text

TEST_F(MsgBox, SizeFollowsTheMessageLength) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, 100, 100, 900, 700, nullptr, nullptr));
  // Up to 25 characters the box keeps 300 x 170; 60 and 99 grow it to 384 x 202 and 477 x 239;
  // longer text is cut to 100 characters plus a paragraph end and six dots at 480 x 240, and a
  // 100-character text ending in three dots shows its 97 other characters the same way.
  struct Case {
    const char* name;
    std::wstring text;
    CSize size;
    std::wstring shown;  // as the rich edit holds it (a line break becomes a paragraph end)
  } const cases[] = {
      {"10 characters", std::wstring(10, L'a'), CSize(300, 170), std::wstring(10, L'a')},
      {"25 characters", std::wstring(25, L'a'), CSize(300, 170), std::wstring(25, L'a')},
      {"60 characters", std::wstring(60, L'a'), CSize(384, 202), std::wstring(60, L'a')},
      {"99 characters", std::wstring(99, L'a'), CSize(477, 239), std::wstring(99, L'a')},
      {"150 characters", std::wstring(150, L'b'), CSize(480, 240), std::wstring(100, L'b') + L"\r......"},
      {"100 ending in full stops", std::wstring(97, L'c') + L"...", CSize(480, 240),
       std::wstring(97, L'c') + L"\r......"},
  };
  for (const Case& c : cases) {
    auto box = Open(c.text.c_str(), MB_OK, &owner);
    EXPECT_EQ(c.size, WindowSize(*box)) << c.name;
    EXPECT_EQ(c.shown, RichText(box->m_hWnd)) << c.name;
    box->DestroyWindow();
  }
  owner.DestroyWindow();
}

TEST_F(MsgBox, MultiLineTextGrowsTheBox) {
  auto shortBox = Open(L"Done.", MB_OK);
  const CSize small = WindowSize(*shortBox);
  shortBox->DestroyWindow();
  auto longBox = Open(L"The series could not be opened.\nThe file is damaged or was written by an unknown device.\n"
                      L"Check the storage and try again.",
                      MB_OK | MB_ICONERROR);
  const CSize large = WindowSize(*longBox);
  EXPECT_GT(large.cx, small.cx);
  EXPECT_GT(large.cy, small.cy);
  CRichEditCtrl* edit = static_cast<CRichEditCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(longBox->m_hWnd, IDC_MSG_TEXT)));
  ASSERT_NE(nullptr, edit);
  // At least 3 lines shows the two line breaks became separate lines in the rich edit.
  EXPECT_GE(edit->GetLineCount(), 3);
  longBox->DestroyWindow();
}

TEST_F(MsgBox, CentredOnTheParentsTopLevelWindowOrOnTheParent) {
  CWnd top;
  ASSERT_TRUE(top.CreateEx(0, nullptr, L"top", WS_POPUP | WS_VISIBLE, 50, 40, 900, 700, nullptr, nullptr));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD | WS_VISIBLE, CRect(500, 400, 880, 680), &top, 1));
  auto centreOf = [](HWND h) {
    CRect rc;
    ::GetWindowRect(h, rc);
    return rc.CenterPoint();
  };
  // The default: the child's top-level window.
  auto box = Open(L"Series loaded.", MB_OK, &child);
  CRect rcTop;
  top.GetWindowRect(rcTop);
  // For the 900 x 700 top window at (50, 40): left 50 + 300 = 350 plus 150 gives x 500, top 40 +
  // 265 = 305 plus 85 gives y 390, matching the box's own integer rounding.
  EXPECT_EQ(CPoint(rcTop.left + (rcTop.Width() - 300) / 2 + 150, rcTop.top + (rcTop.Height() - 170) / 2 + 85),
            centreOf(box->m_hWnd));
  box->DestroyWindow();

  // AdjustPosByParent(1): the child itself.
  CProbeMsgBox byParent(&child);
  byParent.SetMsgPara(L"Series loaded.", MB_OK, kCaption);
  // Mode 1, set here before Create, centres on the given parent itself rather than its top-level
  // window.
  byParent.AdjustPosByParent(1);
  ASSERT_TRUE(byParent.Create(IDD_DLG_MSGBOX, &child));
  CRect rcChild;
  child.GetWindowRect(rcChild);
  CRect rcBox;
  byParent.GetWindowRect(rcBox);
  // For the 380 x 280 child, the box's top-left lies 40 right of and 55 below the child's.
  EXPECT_EQ(CPoint(rcChild.left + (rcChild.Width() - 300) / 2, rcChild.top + (rcChild.Height() - 170) / 2),
            rcBox.TopLeft());
  byParent.DestroyWindow();
  top.DestroyWindow();
}

TEST_F(MsgBox, WithoutAParentTheBoxFitsTheTextAndCentresOnTheScreen) {
  auto box = Open(std::wstring(60, L'a').c_str(), MB_OK, nullptr);
  // With no parent window there is only the screen to centre on.
  ASSERT_EQ(nullptr, ::GetParent(box->m_hWnd));
  EXPECT_EQ(CSize(384, 202), WindowSize(*box));
  CRect rc;
  box->GetWindowRect(rc);
  CRect rcScreen;
  ::GetWindowRect(::GetDesktopWindow(), rcScreen);
  // Within one pixel, since halving an odd remainder may round.
  EXPECT_NEAR(rcScreen.CenterPoint().x, rc.CenterPoint().x, 1);
  EXPECT_NEAR(rcScreen.CenterPoint().y, rc.CenterPoint().y, 1);
  box->DestroyWindow();
}

TEST_F(MsgBox, TextArrivesAsUnicodeInTheMessageFontAndColourAndCannotBeUndone) {
  // Chinese text survives whatever the ANSI code page is.
  const std::wstring text = L"\x56fe\x50cf\x5df2\x4fdd\x5b58 (saved)";
  auto box = Open(text.c_str(), MB_OK);
  // Must come back character for character, read as UTF-16.
  EXPECT_EQ(text, RichText(box->m_hWnd));
  auto* edit = static_cast<CRichEditCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(box->m_hWnd, IDC_MSG_TEXT)));
  ASSERT_NE(nullptr, edit);
  // Putting the text in left no undoable step.
  EXPECT_FALSE(edit->CanUndo());
  // The inserted text itself carries the format, not only the default one.
  edit->SetSel(0, -1);
  CHARFORMATW cf{};
  cf.dwMask = CFM_COLOR | CFM_SIZE | CFM_FACE;
  const DWORD valid = edit->GetSelectionCharFormat(cf);
  // A mask bit stays set only when that property is the same over the whole selection.
  EXPECT_EQ((DWORD)(CFM_COLOR | CFM_SIZE | CFM_FACE), valid & (CFM_COLOR | CFM_SIZE | CFM_FACE)) << "one format throughout";
  // CFE_AUTOCOLOR would mean the system text colour instead of crTextColor.
  EXPECT_FALSE(cf.dwEffects & CFE_AUTOCOLOR);
  EXPECT_EQ(ornpal::msgbox::kMessageText, cf.crTextColor);
  EXPECT_EQ(ornpal::msgbox::kMessageFontTwips, cf.yHeight);
  EXPECT_EQ(std::wstring(ornpal::msgbox::kMessageFontFace), std::wstring(cf.szFaceName));
  CHARFORMATW def{};
  edit->GetDefaultCharFormat(def);
  EXPECT_EQ(ornpal::msgbox::kMessageText, def.crTextColor);
  // White text on the face colour, whether or not the control draws transparently.
  EXPECT_EQ(ornpal::msgbox::kFace, edit->SetBackgroundColor(FALSE, ornpal::msgbox::kFace));
  box->DestroyWindow();
}

// ---------------------------------------------------------------------------------------
// Registry and resource module

TEST_F(MsgBox, ListedInTheRegistryWhileOpen) {
  std::vector<HWND> open;
  CProbeMsgBox box;
  box.SetMsgPara(L"Series loaded.", MB_OK, kCaption);
  HWND hSeen = nullptr;
  box.onInit = [&](CProbeMsgBox& b) {
    hSeen = b.m_hWnd;
    // Read during initialisation, when the window exists and the run has not ended.
    GetAllMsgBoxHwnd(&open);
    PostClick(b.m_hWnd, IDC_OK2);
  };
  EXPECT_EQ(IDOK, box.DoModal());
  ASSERT_NE(nullptr, hSeen);
  EXPECT_NE(open.end(), std::find(open.begin(), open.end(), hSeen)) << "listed while open";
  // Read again after DoModal has returned and the window is gone.
  GetAllMsgBoxHwnd(&open);
  EXPECT_EQ(open.end(), std::find(open.begin(), open.end(), hSeen)) << "gone after";
}

TEST_F(MsgBox, LibraryIsTheResourceModuleUntilInitialisation) {
  const HINSTANCE hBefore = AfxGetResourceHandle();
  // GetModuleHandleW only finds the library if it is already loaded; it does not load it.
  const HINSTANCE hHost = ::GetModuleHandleW(nullptr), hLib = ::GetModuleHandleW(L"OrnUtl.dll");
  // The host's module is made current first so each switch to the library and back shows.
  AfxSetResourceHandle(hHost);
  {
    CProbeMsgBox box;
    // Constructing the box alone already switches the current resource module to the library.
    EXPECT_EQ(hLib, AfxGetResourceHandle()) << "switched by the constructor";
    box.SetMsgPara(L"Series loaded.", MB_OK, kCaption);
    HINSTANCE hDuring = nullptr;
    box.onInit = [&](CProbeMsgBox& b) {
      hDuring = AfxGetResourceHandle();
      PostClick(b.m_hWnd, IDC_OK2);
    };
    EXPECT_EQ(IDOK, box.DoModal());
    EXPECT_EQ(hHost, hDuring) << "restored at the end of the initialisation";
    // The saved handle is cleared once restored, and the module stays the host's after the box is
    // destroyed.
    EXPECT_EQ(nullptr, box.m_hSavedResource);
  }
  EXPECT_EQ(hHost, AfxGetResourceHandle());
  {
    CProbeMsgBox never;  // destroyed without a window: the destructor restores
    EXPECT_EQ(hLib, AfxGetResourceHandle());
  }
  EXPECT_EQ(hHost, AfxGetResourceHandle());
  // Puts back whatever module was current before the test.
  AfxSetResourceHandle(hBefore);
}

TEST_F(MsgBox, ShownTwiceMakesItsIconAndFontAfresh) {
  CProbeMsgBox box;
  box.SetMsgPara(L"Series loaded.", MB_YESNO | MB_ICONWARNING, kCaption);
  box.onInit = [](CProbeMsgBox& b) { PostClick(b.m_hWnd, IDC_KPT_BUTTON_YES); };
  ASSERT_EQ(IDYES, box.DoModal());  // warms the path up
  AfxUnlockTempMaps();
  // Counting starts after the warm-up, so objects the first run makes for good are left out.
  GdiLeakCheck check;
  std::vector<HBITMAP> icons;
  // Replaces the handler: the next two runs record the icon shown and click No.
  box.onInit = [&](CProbeMsgBox& b) {
    icons.push_back((HBITMAP)::SendDlgItemMessageW(b.m_hWnd, IDC_MSG_ICON, STM_GETIMAGE, IMAGE_BITMAP, 0));
    PostClick(b.m_hWnd, IDC_KPT_BUTTON_NO);
  };
  EXPECT_EQ(IDNO, box.DoModal());
  EXPECT_EQ(IDNO, box.DoModal());
  ASSERT_EQ(2u, icons.size());
  for (HBITMAP h : icons) EXPECT_NE(nullptr, h);
  // Each run gets its own bitmap, and the member is empty once the window is gone.
  EXPECT_EQ(nullptr, box.m_bmpIcon.GetSafeHandle()) << "released with the window";
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
}

TEST_F(MsgBox, OpeningAndClosingLeavesNothingBehind) {
  // A fresh box each call, destroyed when the lambda returns.
  auto once = [] {
    CProbeMsgBox box;
    box.SetMsgPara(L"Series loaded.", MB_OKCANCEL | MB_ICONQUESTION, kCaption);
    box.onInit = [](CProbeMsgBox& b) { PostClick(b.m_hWnd, IDCANCEL); };
    return box.DoModal();
  };
  ASSERT_EQ(IDCANCEL, once());
  AfxUnlockTempMaps();
  std::vector<HWND> open;
  // Baselines taken after one warm-up run: registered boxes, thread windows and permanent window
  // objects.
  const size_t nRegistered = GetAllMsgBoxHwnd(&open)->size();
  const int nWindows = ThreadWindowCount(), nObjects = AfxGetPermanentWindowCount();
  GdiLeakCheck check;
  // ASSERT stops at the first run not ending with Cancel, since the counts after it would mean
  // nothing.
  for (int i = 0; i < 25; ++i) ASSERT_EQ(IDCANCEL, once()) << i;
  AfxUnlockTempMaps();
  EXPECT_EQ(0, check.Delta());
  EXPECT_EQ(nWindows, ThreadWindowCount());
  EXPECT_EQ(nObjects, AfxGetPermanentWindowCount());
  // Every box registered during the loop must have left the registry.
  EXPECT_EQ(nRegistered, GetAllMsgBoxHwnd(&open)->size());
}
