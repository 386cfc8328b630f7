// Message maps.
//
// A class's map is a static table of entries; each entry names the message it answers
// (and, for commands and notifications, the code and control-id range) and a small
// decoder function that unpacks wParam/lParam and calls the class's typed handler.
// Maps chain to the base class's map, so a message not in the derived map is looked up
// in the base's. docs/message-routing.md draws the whole path.
#pragma once
#include "CObject.h"

class CCmdTarget;
class CWnd;

// Decoder: calls the handler; returns TRUE when the message counts as handled and stores
// the message's result in *pResult.
typedef BOOL (*AFX_MSGFN)(CCmdTarget* pTarget, UINT message, WPARAM wParam, LPARAM lParam,
                          LRESULT* pResult);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;   // the message; WM_REFLECT_BASE + message for reflected entries
  UINT nCode;      // notification code for commands and WM_NOTIFY, else 0
  UINT nID;        // first control id of the range, else 0
  UINT nLastID;    // last control id of the range, else 0
  const UINT* pnRegistered;  // registered message id, for ON_REGISTERED_MESSAGE
  AFX_MSGFN pfn;   // decoder; null ends the table
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();  // base class's map, null at the root
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Offset added to a message that a parent offers back to the child that sent it.
#define WM_REFLECT_BASE 0xBC00
// Internal code: the message-map entry that answers WM_CTLCOLORxxx messages.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

// Leaves the class in a protected section, as the framework's idiom expects of what
// follows it.
#define DECLARE_MESSAGE_MAP()                              \
 protected:                                                \
  static const AFX_MSGMAP* PASCAL GetThisMessageMap();     \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                  \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                       \
    typedef theClass ThisClass;                                                  \
    typedef baseClass TheBaseClass;                                              \
    (void)sizeof(ThisClass*);                                                    \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                         \
  {0, 0, 0, 0, nullptr, nullptr}};                                                \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                             \
  }

// Entry helpers: AFX_FW_ENTRY(msg, code, id, lastId, body) makes an entry whose decoder runs
// the statements given last, with `p` (the object as ThisClass*), wParam, lParam and pResult in scope.
#define AFX_FW_ENTRY(msg, code, id, lastId, ...)                                             \
  {(UINT)(msg), (UINT)(code), (UINT)(id), (UINT)(lastId), nullptr,                            \
   [](CCmdTarget* t, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) -> BOOL {  \
     ThisClass* p = static_cast<ThisClass*>(t);                                              \
     (void)p; (void)message; (void)wParam; (void)lParam; (void)pResult;                      \
     __VA_ARGS__                                                                             \
   }},
#define AFX_FW_MSG(msg, ...) AFX_FW_ENTRY(msg, 0, 0, 0, __VA_ARGS__)

// --- Window messages -------------------------------------------------------------------
#define ON_WM_CREATE() AFX_FW_MSG(WM_CREATE, *pResult = p->OnCreate((LPCREATESTRUCT)lParam); return TRUE;)
#define ON_WM_DESTROY() AFX_FW_MSG(WM_DESTROY, p->OnDestroy(); return TRUE;)
#define ON_WM_NCDESTROY() AFX_FW_MSG(WM_NCDESTROY, p->OnNcDestroy(); return TRUE;)
#define ON_WM_CLOSE() AFX_FW_MSG(WM_CLOSE, p->OnClose(); return TRUE;)
#define ON_WM_PAINT() AFX_FW_MSG(WM_PAINT, p->OnPaint(); return TRUE;)
#define ON_WM_NCPAINT() AFX_FW_MSG(WM_NCPAINT, p->OnNcPaint(); return TRUE;)
#define ON_WM_ERASEBKGND() AFX_FW_MSG(WM_ERASEBKGND, *pResult = p->OnEraseBkgnd(CDC::FromHandle((HDC)wParam)); return TRUE;)
#define ON_WM_SIZE() AFX_FW_MSG(WM_SIZE, p->OnSize((UINT)wParam, (short)LOWORD(lParam), (short)HIWORD(lParam)); return TRUE;)
#define ON_WM_MOVE() AFX_FW_MSG(WM_MOVE, p->OnMove((short)LOWORD(lParam), (short)HIWORD(lParam)); return TRUE;)
#define ON_WM_TIMER() AFX_FW_MSG(WM_TIMER, p->OnTimer((UINT_PTR)wParam); return TRUE;)
#define ON_WM_SHOWWINDOW() AFX_FW_MSG(WM_SHOWWINDOW, p->OnShowWindow((BOOL)wParam, (UINT)lParam); return TRUE;)
#define ON_WM_ENABLE() AFX_FW_MSG(WM_ENABLE, p->OnEnable((BOOL)wParam); return TRUE;)
#define ON_WM_SETFOCUS() AFX_FW_MSG(WM_SETFOCUS, p->OnSetFocus(CWnd::FromHandle((HWND)wParam)); return TRUE;)
#define ON_WM_KILLFOCUS() AFX_FW_MSG(WM_KILLFOCUS, p->OnKillFocus(CWnd::FromHandle((HWND)wParam)); return TRUE;)
#define ON_WM_CAPTURECHANGED() AFX_FW_MSG(WM_CAPTURECHANGED, p->OnCaptureChanged(CWnd::FromHandle((HWND)lParam)); return TRUE;)
#define ON_WM_CANCELMODE() AFX_FW_MSG(WM_CANCELMODE, p->OnCancelMode(); return TRUE;)
#define ON_WM_WINDOWPOSCHANGING() AFX_FW_MSG(WM_WINDOWPOSCHANGING, p->OnWindowPosChanging((WINDOWPOS*)lParam); return TRUE;)
#define ON_WM_WINDOWPOSCHANGED() AFX_FW_MSG(WM_WINDOWPOSCHANGED, p->OnWindowPosChanged((WINDOWPOS*)lParam); return TRUE;)
#define ON_WM_GETMINMAXINFO() AFX_FW_MSG(WM_GETMINMAXINFO, p->OnGetMinMaxInfo((MINMAXINFO*)lParam); return TRUE;)
#define ON_WM_STYLECHANGED() AFX_FW_MSG(WM_STYLECHANGED, p->OnStyleChanged((int)wParam, (LPSTYLESTRUCT)lParam); return TRUE;)
#define ON_WM_SETCURSOR() AFX_FW_MSG(WM_SETCURSOR, *pResult = p->OnSetCursor(CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam)); return TRUE;)
#define ON_WM_GETDLGCODE() AFX_FW_MSG(WM_GETDLGCODE, *pResult = p->OnGetDlgCode(); return TRUE;)
#define ON_WM_ACTIVATE() AFX_FW_MSG(WM_ACTIVATE, p->OnActivate(LOWORD(wParam), CWnd::FromHandle((HWND)lParam), HIWORD(wParam)); return TRUE;)
#define ON_WM_NCACTIVATE() AFX_FW_MSG(WM_NCACTIVATE, *pResult = p->OnNcActivate((BOOL)wParam); return TRUE;)
#define ON_WM_SYSCOMMAND() AFX_FW_MSG(WM_SYSCOMMAND, p->OnSysCommand((UINT)wParam, lParam); return TRUE;)
#define ON_WM_CONTEXTMENU() AFX_FW_MSG(WM_CONTEXTMENU, p->OnContextMenu(CWnd::FromHandle((HWND)wParam), CPoint(lParam)); return TRUE;)
#define ON_WM_SETTINGCHANGE() AFX_FW_MSG(WM_SETTINGCHANGE, p->OnSettingChange((UINT)wParam, (LPCWSTR)lParam); return TRUE;)
#define ON_WM_SYSCOLORCHANGE() AFX_FW_MSG(WM_SYSCOLORCHANGE, p->OnSysColorChange(); return TRUE;)

// Mouse and keyboard
#define AFX_FW_MOUSE(msg, fn) AFX_FW_MSG(msg, p->fn((UINT)wParam, CPoint(lParam)); return TRUE;)
#define ON_WM_MOUSEMOVE() AFX_FW_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_FW_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_FW_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_FW_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_FW_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_FW_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_FW_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_FW_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_FW_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEHOVER() AFX_FW_MOUSE(WM_MOUSEHOVER, OnMouseHover)
#define ON_WM_MOUSELEAVE() AFX_FW_MSG(WM_MOUSELEAVE, p->OnMouseLeave(); return TRUE;)
#define ON_WM_MOUSEWHEEL() AFX_FW_MSG(WM_MOUSEWHEEL, *pResult = p->OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam), CPoint(lParam)); return TRUE;)
#define AFX_FW_NCMOUSE(msg, fn) AFX_FW_MSG(msg, p->fn((UINT)wParam, CPoint(lParam)); return TRUE;)
#define ON_WM_NCMOUSEMOVE() AFX_FW_NCMOUSE(WM_NCMOUSEMOVE, OnNcMouseMove)
#define ON_WM_NCLBUTTONDOWN() AFX_FW_NCMOUSE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() AFX_FW_NCMOUSE(WM_NCLBUTTONUP, OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() AFX_FW_NCMOUSE(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
#define ON_WM_NCHITTEST() AFX_FW_MSG(WM_NCHITTEST, *pResult = p->OnNcHitTest(CPoint(lParam)); return TRUE;)
#define ON_WM_NCCALCSIZE() AFX_FW_MSG(WM_NCCALCSIZE, p->OnNcCalcSize((BOOL)wParam, (NCCALCSIZE_PARAMS*)lParam); return TRUE;)
#define AFX_FW_KEY(msg, fn) AFX_FW_MSG(msg, p->fn((UINT)wParam, LOWORD(lParam), HIWORD(lParam)); return TRUE;)
#define ON_WM_KEYDOWN() AFX_FW_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_FW_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() AFX_FW_KEY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_FW_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_FW_KEY(WM_SYSKEYUP, OnSysKeyUp)

// Scrolling: the scroll bar argument is null for a window's own scroll bars.
#define ON_WM_HSCROLL() AFX_FW_MSG(WM_HSCROLL, p->OnHScroll(LOWORD(wParam), (short)HIWORD(wParam), (CScrollBar*)CWnd::FromHandle((HWND)lParam)); return TRUE;)
#define ON_WM_VSCROLL() AFX_FW_MSG(WM_VSCROLL, p->OnVScroll(LOWORD(wParam), (short)HIWORD(wParam), (CScrollBar*)CWnd::FromHandle((HWND)lParam)); return TRUE;)

// Owner drawing and colours, as the parent sees them. CWnd's default handlers offer each
// to the child first.
#define ON_WM_CTLCOLOR() AFX_FW_MSG(WM_CTLCOLOR, *pResult = (LRESULT)p->OnCtlColor(CDC::FromHandle((HDC)wParam), CWnd::FromHandle((HWND)lParam), message - WM_CTLCOLORMSGBOX); return TRUE;)
#define ON_WM_DRAWITEM() AFX_FW_MSG(WM_DRAWITEM, p->OnDrawItem((int)wParam, (LPDRAWITEMSTRUCT)lParam); *pResult = TRUE; return TRUE;)
#define ON_WM_MEASUREITEM() AFX_FW_MSG(WM_MEASUREITEM, p->OnMeasureItem((int)wParam, (LPMEASUREITEMSTRUCT)lParam); *pResult = TRUE; return TRUE;)
#define ON_WM_COMPAREITEM() AFX_FW_MSG(WM_COMPAREITEM, *pResult = p->OnCompareItem((int)wParam, (LPCOMPAREITEMSTRUCT)lParam); return TRUE;)
#define ON_WM_DELETEITEM() AFX_FW_MSG(WM_DELETEITEM, p->OnDeleteItem((int)wParam, (LPDELETEITEMSTRUCT)lParam); *pResult = TRUE; return TRUE;)
#define ON_WM_INITMENUPOPUP() AFX_FW_MSG(WM_INITMENUPOPUP, p->OnInitMenuPopup(CMenu::FromHandle((HMENU)wParam), LOWORD(lParam), (BOOL)HIWORD(lParam)); return TRUE;)
#define ON_WM_MENUCHAR() AFX_FW_MSG(WM_MENUCHAR, *pResult = p->OnMenuChar(LOWORD(wParam), HIWORD(wParam), CMenu::FromHandle((HMENU)lParam)); return TRUE;)

// Any message, handler LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(msg, memberFxn) AFX_FW_MSG(msg, *pResult = p->memberFxn(wParam, lParam); return TRUE;)
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                  \
  {0xC000, 0, 0, 0, &(nMessageVariable),                                                   \
   [](CCmdTarget* t, UINT, WPARAM wParam, LPARAM lParam, LRESULT* pResult) -> BOOL {        \
     *pResult = static_cast<ThisClass*>(t)->memberFxn(wParam, lParam); return TRUE; }},

// --- Commands and notifications from children ------------------------------------------
#define ON_COMMAND(id, memberFxn) AFX_FW_ENTRY(WM_COMMAND, 0, id, id, p->memberFxn(); return TRUE;)
#define ON_COMMAND_RANGE(id, idLast, memberFxn) AFX_FW_ENTRY(WM_COMMAND, 0, id, idLast, p->memberFxn((UINT)LOWORD(wParam)); return TRUE;)
#define ON_CONTROL(code, id, memberFxn) AFX_FW_ENTRY(WM_COMMAND, code, id, id, p->memberFxn(); return TRUE;)
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) AFX_FW_ENTRY(WM_COMMAND, code, id, idLast, p->memberFxn((UINT)LOWORD(wParam)); return TRUE;)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)
// A check list box's user changed a check (code CLBN_CHKCHANGE, 40).
#define ON_CLBN_CHKCHANGE(id, memberFxn) ON_CONTROL(40, id, memberFxn)
// WM_NOTIFY from a child: handler void fn(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn) AFX_FW_ENTRY(WM_NOTIFY, code, id, id, p->memberFxn((NMHDR*)lParam, pResult); return TRUE;)
// The id a range or _EX handler gets is the sender's control id (the id the entry matched).
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn) AFX_FW_ENTRY(WM_NOTIFY, code, id, idLast, p->memberFxn((UINT)wParam, (NMHDR*)lParam, pResult); return TRUE;)
#define ON_NOTIFY_EX(code, id, memberFxn) AFX_FW_ENTRY(WM_NOTIFY, code, id, id, return p->memberFxn((UINT)wParam, (NMHDR*)lParam, pResult);)
// BOOL fn(UINT id, NMHDR*, LRESULT*) for senders id..idLast; FALSE leaves it unhandled.
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn) AFX_FW_ENTRY(WM_NOTIFY, code, id, idLast, return p->memberFxn((UINT)wParam, (NMHDR*)lParam, pResult);)

// --- Reflected: the child's own handlers for what it sent its parent --------------------
#define ON_NOTIFY_REFLECT(code, memberFxn) AFX_FW_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, p->memberFxn((NMHDR*)lParam, pResult); return TRUE;)
// The _EX forms return FALSE to let the parent handle the message too.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn) AFX_FW_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, return p->memberFxn((NMHDR*)lParam, pResult);)
#define ON_CONTROL_REFLECT(code, memberFxn) AFX_FW_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, p->memberFxn(); return TRUE;)
#define ON_CONTROL_REFLECT_EX(code, memberFxn) AFX_FW_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, return p->memberFxn();)
#define ON_WM_CTLCOLOR_REFLECT() AFX_FW_MSG(WM_REFLECT_BASE + WM_CTLCOLOR, *pResult = (LRESULT)p->CtlColor(CDC::FromHandle((HDC)wParam), message - WM_CTLCOLORMSGBOX); return *pResult != 0;)
#define ON_WM_DRAWITEM_REFLECT() AFX_FW_MSG(WM_REFLECT_BASE + WM_DRAWITEM, p->DrawItem((LPDRAWITEMSTRUCT)lParam); *pResult = TRUE; return TRUE;)
#define ON_WM_MEASUREITEM_REFLECT() AFX_FW_MSG(WM_REFLECT_BASE + WM_MEASUREITEM, p->MeasureItem((LPMEASUREITEMSTRUCT)lParam); *pResult = TRUE; return TRUE;)
#define ON_WM_COMPAREITEM_REFLECT() AFX_FW_MSG(WM_REFLECT_BASE + WM_COMPAREITEM, *pResult = p->CompareItem((LPCOMPAREITEMSTRUCT)lParam); return TRUE;)
#define ON_WM_DELETEITEM_REFLECT() AFX_FW_MSG(WM_REFLECT_BASE + WM_DELETEITEM, p->DeleteItem((LPDELETEITEMSTRUCT)lParam); *pResult = TRUE; return TRUE;)
#define ON_WM_HSCROLL_REFLECT() AFX_FW_MSG(WM_REFLECT_BASE + WM_HSCROLL, p->HScroll(LOWORD(wParam), (short)HIWORD(wParam)); return TRUE;)
#define ON_WM_VSCROLL_REFLECT() AFX_FW_MSG(WM_REFLECT_BASE + WM_VSCROLL, p->VScroll(LOWORD(wParam), (short)HIWORD(wParam)); return TRUE;)
#define ON_WM_PARENTNOTIFY_REFLECT() AFX_FW_MSG(WM_REFLECT_BASE + WM_PARENTNOTIFY, p->ParentNotify(LOWORD(wParam), lParam); return TRUE;)
#define ON_BN_CLICKED_REFLECT() ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)

// --- Parent notifications and list box keys ----------------------------------------------
// void OnParentNotify(UINT message, LPARAM lParam); CWnd's default offers a child's
// WM_CREATE / WM_DESTROY notice to the child's object first.
#define ON_WM_PARENTNOTIFY() AFX_FW_MSG(WM_PARENTNOTIFY, p->OnParentNotify((UINT)wParam, lParam); return TRUE;)
// int OnVKeyToItem(UINT nKey, CListBox* pListBox, UINT nIndex), and OnCharToItem alike:
// what a list box with LBS_WANTKEYBOARDINPUT asks its parent; CWnd's defaults offer it to
// the list box's object first.
#define ON_WM_VKEYTOITEM() AFX_FW_MSG(WM_VKEYTOITEM, *pResult = p->OnVKeyToItem(LOWORD(wParam), (CListBox*)CWnd::FromHandle((HWND)lParam), HIWORD(wParam)); return TRUE;)
#define ON_WM_CHARTOITEM() AFX_FW_MSG(WM_CHARTOITEM, *pResult = p->OnCharToItem(LOWORD(wParam), (CListBox*)CWnd::FromHandle((HWND)lParam), HIWORD(wParam)); return TRUE;)
// int VKeyToItem(UINT nKey, UINT nIndex) / CharToItem: the list box's own answer.
#define ON_WM_VKEYTOITEM_REFLECT() AFX_FW_MSG(WM_REFLECT_BASE + WM_VKEYTOITEM, *pResult = p->VKeyToItem(LOWORD(wParam), HIWORD(wParam)); return TRUE;)
#define ON_WM_CHARTOITEM_REFLECT() AFX_FW_MSG(WM_REFLECT_BASE + WM_CHARTOITEM, *pResult = p->CharToItem(LOWORD(wParam), HIWORD(wParam)); return TRUE;)

// Command targets: the objects that own a message map.
class FW_API CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  // Finds a WM_COMMAND / WM_NOTIFY entry for (nID, nCode) and calls it. For WM_NOTIFY,
  // pExtra is the NMHDR and pResult receives the result.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, LRESULT* pResult);
  // Calls the first entry of this object's map chain that answers (nMessage, nCode, nID);
  // TRUE when a handler took it. An _EX handler that declines leaves the message
  // unhandled: no later entry, in this map or a base class's, is tried.
  BOOL DispatchMapEntry(UINT nMessage, UINT nCode, UINT nID, UINT nMsgForHandler, WPARAM wParam,
                        LPARAM lParam, LRESULT* pResult);

 protected:
  static const AFX_MSGMAP* PASCAL GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};
