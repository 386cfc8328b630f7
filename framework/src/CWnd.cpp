// Window objects: handle maps, the window procedure, creation hook, message-map dispatch
// and reflection. docs/message-routing.md describes the path a message takes.
#include "fw/CWnd.h"
#include "fw/CDC.h"
#include "fw/CGdiObject.h"
#include "fw/CMenu.h"
#include "fw/CDialog.h"
#include "fw/CListBox.h"
#include "fw/CWinApp.h"
#include "fw/TempMaps.h"
#include "FwInternal.h"
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

// ---------------------------------------------------------------------------------------
// Handle maps

namespace {
// Window objects live on the thread that made their windows; the map is reached only from
// user-interface code, so it needs no lock.
std::unordered_map<HWND, CWnd*>& PermanentMap() {
  static auto* s_map = new std::unordered_map<HWND, CWnd*>;
  return *s_map;
}

// The parent each permanent window had when its object was attached. Controls keep
// notifying that window after they are moved, so owner-draw messages that name a control
// only by id are traced back through it.
std::unordered_map<HWND, HWND>& ParentAtAttach() {
  static auto* s_map = new std::unordered_map<HWND, HWND>;
  return *s_map;
}

struct TempMapEntry {
  AFX_TEMPMAP_CLEAN clean;
  AFX_TEMPMAP_COUNT count;
};
std::vector<TempMapEntry>& TempMapRegistry() {
  static auto* s_list = new std::vector<TempMapEntry>;
  return *s_list;
}

// Per-thread state: the message being handled (for Default) and the object waiting for
// the window its creation call is about to make.
thread_local MSG t_lastMsg;
thread_local CWnd* t_pWndInit = nullptr;
thread_local HHOOK t_hHookCreate = nullptr;
// How many modal loops run on this thread: the level new temporary wrappers belong to.
thread_local int t_tempMapLevel = 0;
}  // namespace

// Temporary window wrappers: a CWnd that forgets its handle before it is deleted.
namespace {
class CTempWnd : public CWnd {
 public:
  void DetachTemp() { m_hWnd = nullptr; }
};

void FreeTempMaps(int nFromLevel) {
  for (auto& e : TempMapRegistry()) e.clean(nFromLevel);
}
CTempHandleMap<CTempWnd>& TempWnds() {
  static CTempHandleMap<CTempWnd> s_map;
  return s_map;
}
}  // namespace

void AFXAPI AfxRegisterTempMap(AFX_TEMPMAP_CLEAN pfnClean, AFX_TEMPMAP_COUNT pfnCount) {
  TempMapRegistry().push_back({pfnClean, pfnCount});
}

void AFXAPI AfxUnlockTempMaps() { FreeTempMaps(t_tempMapLevel); }

int AFXAPI AfxGetTempMapLevel() { return t_tempMapLevel; }

int AFXAPI AfxGetTempMapCount() {
  int n = 0;
  for (auto& e : TempMapRegistry()) n += e.count();
  return n;
}

int AFXAPI AfxGetPermanentWindowCount() { return (int)PermanentMap().size(); }

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
  if (!hWnd) return nullptr;
  auto& m = PermanentMap();
  auto it = m.find(hWnd);
  return it == m.end() ? nullptr : it->second;
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  if (CWnd* p = FromHandlePermanent(hWnd)) return p;
  return TempWnds().Get(hWnd, [](HANDLE h) {
    auto* w = new CTempWnd;
    w->m_hWnd = (HWND)h;
    return w;
  });
}

BOOL CWnd::Attach(HWND hWndNew) {
  if (!hWndNew || m_hWnd || FromHandlePermanent(hWndNew)) return FALSE;
  // A temporary wrapper for the same handle may still be held by the caller: it stays
  // valid until the idle clean-up, and FromHandle answers with this object from now on.
  PermanentMap()[hWndNew] = this;
  ParentAtAttach()[hWndNew] = ::GetParent(hWndNew);
  m_hWnd = hWndNew;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (h) {
    auto& m = PermanentMap();
    auto it = m.find(h);
    if (it != m.end() && it->second == this) {
      m.erase(it);
      ParentAtAttach().erase(h);
    }
  }
  m_hWnd = nullptr;
  return h;
}

CWnd::~CWnd() {
  // An object that still owns a live window takes the window with it, so no message can
  // reach a deleted object.
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
    if (::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    if (m_hWnd) Detach();
  }
}

// ---------------------------------------------------------------------------------------
// Window procedure

const MSG* PASCAL CWnd::GetCurrentMessage() { return &t_lastMsg; }

LRESULT AFXAPI AfxHandleWndProcException(CException* e, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  MSG msg{};
  msg.hwnd = hWnd;
  msg.message = nMsg;
  msg.wParam = wParam;
  msg.lParam = lParam;
  LRESULT r = 0;
  try {
    r = AfxProcessWndProcException(e, &msg);
  } catch (CException* eReport) {
    eReport->Delete();  // the report itself failed: the message still fails quietly
  }
  e->Delete();
  return r;
}

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  MSG saved = t_lastMsg;
  t_lastMsg.hwnd = hWnd;
  t_lastMsg.message = nMsg;
  t_lastMsg.wParam = wParam;
  t_lastMsg.lParam = lParam;
  LRESULT r;
  try {
    r = pWnd->WindowProc(nMsg, wParam, lParam);
  } catch (CException* e) {
    // A framework exception must not unwind into the system's frames (that ends the
    // process): the application reports it and the message returns its failure value.
    r = AfxHandleWndProcException(e, hWnd, nMsg, wParam, lParam);
  }
  t_lastMsg = saved;
  return r;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (!pWnd) return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
  return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
  return lResult;
}

WNDPROC* CWnd::GetSuperWndProcAddr() { return &m_pfnSuper; }

CScrollBar* CWnd::GetScrollBarCtrl(int) const { return nullptr; }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  return DefWindowProc(t_lastMsg.message, t_lastMsg.wParam, t_lastMsg.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  for (HWND h = pMsg->hwnd; h; h = ::GetParent(h)) {
    CWnd* p = FromHandlePermanent(h);
    if (p && p->PreTranslateMessage(pMsg)) return TRUE;
    if (h == hWndStop || !(::GetWindowLongPtrW(h, GWL_STYLE) & WS_CHILD)) break;
  }
  return FALSE;
}

// ---------------------------------------------------------------------------------------
// Modal loop

namespace {
// The thread's own PreTranslateMessage when this is the application's thread (a host
// override sees every message), else the walk up the target's windows.
BOOL PreTranslateOnThisThread(MSG* pMsg) {
  CWinThread* pThread = AfxGetThread();
  if (pThread && pThread->m_nThreadID == ::GetCurrentThreadId()) return pThread->PreTranslateMessage(pMsg);
  return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

// Whether a message means the user or the program did something, so idle processing
// should run again once the queue is empty. Paint, caret blinks and mouse moves that do
// not move do not.
bool RestartsIdle(const MSG& msg, POINT& ptLastMouse) {
  const UINT kCaretBlink = 0x0118;
  if (msg.message == WM_PAINT || msg.message == kCaretBlink) return false;
  if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
    POINT pt = msg.pt;
    if (pt.x == ptLastMouse.x && pt.y == ptLastMouse.y) return false;
    ptLastMouse = pt;
  }
  return true;
}

}  // namespace

AfxTempMapLevelScope::AfxTempMapLevelScope() { ++t_tempMapLevel; }
AfxTempMapLevelScope::~AfxTempMapLevelScope() { --t_tempMapLevel; }

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  if (m_nFlags & WF_CONTINUEMODAL) {
    m_nFlags &= ~WF_CONTINUEMODAL;
    // Wakes a loop waiting in GetMessage, so it notices at once.
    ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
  }
}

int CWnd::RunModalLoop(DWORD dwFlags) {
  AfxTempMapLevelScope level;
  return AfxRunModalLoopAtLevel(this, dwFlags);
}

int AfxRunModalLoopAtLevel(CWnd* pWnd, DWORD dwFlags) {
  const HWND hWnd = pWnd->m_hWnd;
  const HWND hWndOwner = ::GetParent(hWnd);  // the owner of a popup
  bool bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(pWnd->GetStyle() & WS_VISIBLE);
  bool bIdle = true;
  LONG lIdleCount = 0;
  POINT ptLastMouse = {-1, -1};
  pWnd->m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
  MSG msg{};
  while (pWnd->ContinueModal()) {
    while (bIdle && pWnd->ContinueModal() && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (bShowIdle) {
        ::ShowWindow(hWnd, SW_SHOWNORMAL);
        ::UpdateWindow(hWnd);
        bShowIdle = false;
      }
      if (lIdleCount == 0) {
        if (!(dwFlags & MLF_NOIDLEMSG) && hWndOwner)
          ::SendMessageW(hWndOwner, WM_ENTERIDLE, MSGF_DIALOGBOX, (LPARAM)hWnd);
        FreeTempMaps(t_tempMapLevel);
      }
      if ((dwFlags & MLF_NOKICKIDLE) || !::SendMessageW(hWnd, WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++)) bIdle = false;
    }
    while (pWnd->ContinueModal()) {
      if (!::GetMessageW(&msg, nullptr, 0, 0)) {
        // The application is quitting: end this loop and let the one outside see it too.
        ::PostQuitMessage((int)msg.wParam);
        pWnd->m_nModalResult = -1;
        pWnd->m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
        return -1;
      }
      if (!PreTranslateOnThisThread(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
      }
      if (RestartsIdle(msg, ptLastMouse)) {
        bIdle = true;
        lIdleCount = 0;
      }
      if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) break;
    }
  }
  pWnd->m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
  return pWnd->m_nModalResult;
}

// ---------------------------------------------------------------------------------------
// Message maps

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::DispatchMapEntry(UINT nMessage, UINT nCode, UINT nID, UINT nMsgForHandler,
                                  WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const bool byCode = nMessage == WM_COMMAND || nMessage == WM_NOTIFY ||
                      nMessage == WM_REFLECT_BASE + WM_COMMAND || nMessage == WM_REFLECT_BASE + WM_NOTIFY;
  const bool byId = nMessage == WM_COMMAND || nMessage == WM_NOTIFY;
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      if (e->pnRegistered) {
        if (nMessage != *e->pnRegistered || byCode) continue;
      } else if (e->nMessage != nMessage) {
        continue;
      }
      if (byCode && e->nCode != nCode) continue;
      if (byId && (nID < e->nID || nID > e->nLastID)) continue;
      // The first entry that answers decides, also when an _EX handler declines.
      LRESULT r = 0;
      if (!e->pfn(this, nMsgForHandler, wParam, lParam, &r)) return FALSE;
      if (pResult) *pResult = r;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, LRESULT* pResult) {
  if (pExtra) {  // WM_NOTIFY: the header carries code and id
    NMHDR* nm = static_cast<NMHDR*>(pExtra);
    return DispatchMapEntry(WM_NOTIFY, nm->code, nID, WM_NOTIFY, (WPARAM)nID, (LPARAM)nm, pResult);
  }
  const MSG* m = CWnd::GetCurrentMessage();
  LPARAM hCtrl = (m->message == WM_COMMAND) ? m->lParam : 0;
  return DispatchMapEntry(WM_COMMAND, (UINT)(WORD)nCode, nID, WM_COMMAND, MAKEWPARAM(nID, nCode), hCtrl, pResult);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT lResult = 0;
  switch (message) {
    case WM_COMMAND:
      if (OnCommand(wParam, lParam)) {
        if (pResult) *pResult = 1;
        return TRUE;
      }
      return FALSE;
    case WM_NOTIFY:
      if (!lParam) return FALSE;
      if (OnNotify(wParam, lParam, &lResult)) {
        if (pResult) *pResult = lResult;
        return TRUE;
      }
      return FALSE;
    default:
      break;
  }
  // The colour messages share one map entry.
  UINT nKey = (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ? (UINT)WM_CTLCOLOR : message;
  if (message >= WM_REFLECT_BASE + WM_CTLCOLORMSGBOX && message <= WM_REFLECT_BASE + WM_CTLCOLORSTATIC)
    nKey = WM_REFLECT_BASE + WM_CTLCOLOR;
  UINT nForHandler = message >= WM_REFLECT_BASE ? message - WM_REFLECT_BASE : message;
  if (DispatchMapEntry(nKey, 0, 0, nForHandler, wParam, lParam, &lResult)) {
    if (pResult) *pResult = lResult;
    return TRUE;
  }
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT nID = LOWORD(wParam);
  int nCode = HIWORD(wParam);
  HWND hWndCtrl = (HWND)lParam;
  // A control's notification goes to the control first.
  if (hWndCtrl && ReflectLastMsg(hWndCtrl)) return TRUE;
  if (!hWndCtrl) nCode = 0;  // menu (0) and accelerator (1) commands share the command entries
  return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  NMHDR* nm = (NMHDR*)lParam;
  if (nm->hwndFrom && ReflectLastMsg(nm->hwndFrom, pResult)) return TRUE;
  // ON_NOTIFY entries match the sender's control id; idFrom only stands in for a sender
  // that is not a window (a tooltip names its tool there, not itself).
  UINT nID = (nm->hwndFrom && ::IsWindow(nm->hwndFrom)) ? (UINT)::GetDlgCtrlID(nm->hwndFrom) : (UINT)nm->idFrom;
  return OnCmdMsg(nID, (int)nm->code, nm, pResult);
}

// ---------------------------------------------------------------------------------------
// Reflection: the parent offers a child's message back to the child's own object.

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
  // The sender's own object is asked whoever its parent is now: list views and headers
  // keep notifying the window they were made in after they are moved elsewhere. An object
  // of another thread's window is not called from this one.
  CWnd* pChild = FromHandlePermanent(hWndChild);
  if (!pChild || ::GetWindowThreadProcessId(hWndChild, nullptr) != ::GetCurrentThreadId()) return FALSE;
  return pChild->SendChildNotifyLastMsg(pResult);
}

namespace {
// Offers the current message to the objects of hParent's descendants that have the id,
// depth first; true when one took it.
bool OfferToDescendants(HWND hParent, int nID) {
  for (HWND h = ::GetTopWindow(hParent); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(h) == nID && CWnd::ReflectLastMsg(h)) return true;
    if (::GetTopWindow(h) && OfferToDescendants(h, nID)) return true;
  }
  return false;
}

// A message that names its control only by id (WM_MEASUREITEM) is offered, until an
// object takes it: to hWnd's children with that id; to its deeper descendants (a control
// wrapped in a frame inside the window); to this thread's objects whose windows have that
// id and were hWnd's children when attached (a control moved under another parent keeps
// notifying the window it was made in).
bool ReflectToControlByID(HWND hWnd, int nID) {
  if (!hWnd || nID == 0) return false;
  for (HWND h = ::GetTopWindow(hWnd); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (::GetDlgCtrlID(h) == nID && CWnd::ReflectLastMsg(h)) return true;
  for (HWND h = ::GetTopWindow(hWnd); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (::GetTopWindow(h) && OfferToDescendants(h, nID)) return true;
  std::vector<HWND> moved;
  for (const auto& kv : ParentAtAttach())
    if (kv.second == hWnd && !::IsChild(hWnd, kv.first) && ::GetDlgCtrlID(kv.first) == nID) moved.push_back(kv.first);
  for (HWND h : moved)
    if (CWnd::ReflectLastMsg(h)) return true;
  return false;
}
}  // namespace

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
  LRESULT r = 0;
  BOOL b = OnChildNotify(t_lastMsg.message, t_lastMsg.wParam, t_lastMsg.lParam, pResult ? pResult : &r);
  return b;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
      return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_COMMAND: {
      int nCode = HIWORD(wParam);
      return DispatchMapEntry(WM_REFLECT_BASE + WM_COMMAND, (UINT)nCode, 0, WM_COMMAND, wParam, lParam, pResult);
    }
    case WM_NOTIFY: {
      NMHDR* nm = (NMHDR*)lParam;
      LRESULT r = 0;
      if (DispatchMapEntry(WM_REFLECT_BASE + WM_NOTIFY, nm->code, 0, WM_NOTIFY, wParam, lParam, &r)) {
        if (pResult) *pResult = r;
        return TRUE;
      }
      return FALSE;
    }
    default:
      break;
  }
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    LRESULT r = 0;
    if (DispatchMapEntry(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, message, wParam, lParam, &r) && r) {
      if (pResult) *pResult = r;
      return TRUE;
    }
  }
  return FALSE;
}

// ---------------------------------------------------------------------------------------
// Creation and subclassing

struct AfxWndCreateHook {
  static LRESULT CALLBACK CbtFilter(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && t_pWndInit) {
      HWND hWnd = (HWND)wParam;
      CWnd* pWnd = t_pWndInit;
      t_pWndInit = nullptr;
      pWnd->Attach(hWnd);
      try {
        pWnd->PreSubclassWindow();
      } catch (CException* e) {
        // Creation fails before the window is ours, as if it had never started.
        AfxHandleWndProcException(e, hWnd, WM_CREATE, 0, 0);
        pWnd->Detach();
        t_pWndInit = pWnd;
        return 1;
      }
      WNDPROC old = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
      if (old != &AfxWndProc) pWnd->m_pfnSuper = old;
      LRESULT veto = ::CallNextHookEx(t_hHookCreate, code, wParam, lParam);
      if (veto) {
        // Another hook refused the window: the object lets go of it again, and creation
        // counts as failed before the window was ours.
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)old);
        pWnd->m_pfnSuper = nullptr;
        pWnd->Detach();
        t_pWndInit = pWnd;
      }
      return veto;
    }
    return ::CallNextHookEx(t_hHookCreate, code, wParam, lParam);
  }
};

void AFXAPI AfxHookWindowCreate(CWnd* pWnd) {
  if (!t_hHookCreate)
    t_hHookCreate = ::SetWindowsHookExW(WH_CBT, &AfxWndCreateHook::CbtFilter, nullptr, ::GetCurrentThreadId());
  t_pWndInit = pWnd;
}

BOOL AFXAPI AfxUnhookWindowCreate() {
  // The hook stays installed for the thread; only the pending object is cleared.
  BOOL consumed = t_pWndInit == nullptr;
  t_pWndInit = nullptr;
  return consumed;
}

namespace {
std::unordered_map<std::wstring, std::wstring>& RegisteredClasses() {
  static auto* s = new std::unordered_map<std::wstring, std::wstring>;
  return *s;
}
}  // namespace

LPCWSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
  wchar_t name[96];
  swprintf(name, 96, L"AfxFw:%p:%x:%p:%p:%p", (void*)AfxGetInstanceHandle(), nClassStyle, (void*)hCursor,
           (void*)hbrBackground, (void*)hIcon);
  auto& reg = RegisteredClasses();
  auto it = reg.find(name);
  if (it != reg.end()) return it->second.c_str();
  WNDCLASSW wc{};
  wc.style = nClassStyle;
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = AfxGetInstanceHandle();
  wc.hCursor = hCursor;
  wc.hbrBackground = hbrBackground;
  wc.hIcon = hIcon;
  wc.lpszClassName = name;
  if (!::RegisterClassW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
  return reg.emplace(name, name).first->second.c_str();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!cs.lpszClass) {
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                       (HBRUSH)(COLOR_WINDOW + 1));
  }
  return TRUE;
}

void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  if (m_hWnd) return FALSE;  // one window per object
  CREATESTRUCT cs{};
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = (LONG)dwStyle;
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x, cs.y, cs.cx,
                                cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  // A window that existed (WM_CREATE may have failed) ran PostNcDestroy at its
  // WM_NCDESTROY, and that may have deleted this object: nothing more is read. One that
  // never existed gets its PostNcDestroy now, so every failed creation ends the same way.
  if (!AfxUnhookWindowCreate()) PostNcDestroy();
  return hWnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                  (HMENU)(UINT_PTR)nID, lpParam);
}

BOOL CWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void* pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!hWnd || !::IsWindow(hWnd)) return FALSE;
  if (!Attach(hWnd)) return FALSE;
  PreSubclassWindow();
  WNDPROC old = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
  if (old == &AfxWndProc) {
    // Already one of ours through another route: nothing original to call.
    m_pfnSuper = nullptr;
  } else {
    m_pfnSuper = old;
  }
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  HWND h = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID);
  return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  if (!m_hWnd) return nullptr;
  if (m_pfnSuper) ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
  m_pfnSuper = nullptr;
  return Detach();
}

// ---------------------------------------------------------------------------------------
// Default handlers

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_WM_NCDESTROY()
  ON_WM_CTLCOLOR()
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
  ON_WM_COMPAREITEM()
  ON_WM_DELETEITEM()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_PARENTNOTIFY()
  ON_WM_VKEYTOITEM()
  ON_WM_CHARTOITEM()
  ON_MESSAGE(WM_GETOBJECT, OnGetObject)
END_MESSAGE_MAP()

void CWnd::OnNcDestroy() {
  WNDPROC ours = (WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC);
  Default();
  // Put the original procedure back unless someone subclassed after us.
  if (m_pfnSuper && (WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == ours)
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
  m_pfnSuper = nullptr;
  m_nFlags &= ~WF_CONTINUEMODAL;  // a modal loop for a window that is gone ends
  // The main window going ends the application's message loop.
  CWinThread* pThread = AfxGetThread();
  if (pThread && pThread->m_pMainWnd == this && pThread->m_nThreadID == ::GetCurrentThreadId()) {
    pThread->m_pMainWnd = nullptr;
    ::PostQuitMessage(0);
  }
  Detach();
  PostNcDestroy();  // may delete this object: nothing after it
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  LRESULT r = 0;
  if (pWnd && ReflectLastMsg(pWnd->m_hWnd, &r)) return (HBRUSH)r;
  return (HBRUSH)Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDIS) {
  if (lpDIS && lpDIS->CtlType == ODT_MENU) {
    // An owner-drawn menu item: the menu object that owns the handle draws it.
    if (CMenu* pMenu = CMenu::FromHandlePermanent((HMENU)lpDIS->hwndItem)) {
      pMenu->DrawItem(lpDIS);
      return;
    }
  } else if (lpDIS && ReflectLastMsg(lpDIS->hwndItem)) {
    return;
  }
  Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMIS) {
  // The item carries no window handle: a menu item is found through the menu being
  // tracked (or the window's menu bar), a control by its id.
  if (lpMIS && lpMIS->CtlType == ODT_MENU) {
    HMENU hRoot = CMenu::GetTrackingMenu();
    if (!hRoot) hRoot = ::GetMenu(m_hWnd);
    if (CMenu* pMenu = hRoot ? CMenu::FindPopupMenuFromID(hRoot, lpMIS->itemID) : nullptr) {
      pMenu->MeasureItem(lpMIS);
      return;
    }
  } else if (lpMIS && ReflectToControlByID(m_hWnd, (int)lpMIS->CtlID)) {
    return;
  }
  Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCIS) {
  LRESULT r = 0;
  if (lpCIS && ReflectLastMsg(lpCIS->hwndItem, &r)) return (int)r;
  return (int)Default();
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDIS) {
  if (lpDIS && ReflectLastMsg(lpDIS->hwndItem)) return;
  Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar) {
  if (pScrollBar && ReflectLastMsg(((CWnd*)pScrollBar)->m_hWnd)) return;
  Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar) {
  if (pScrollBar && ReflectLastMsg(((CWnd*)pScrollBar)->m_hWnd)) return;
  Default();
}

void CWnd::OnParentNotify(UINT message, LPARAM lParam) {
  // Only creation and destruction notices name the child; the mouse ones carry a point.
  if ((LOWORD(message) == WM_CREATE || LOWORD(message) == WM_DESTROY) && ReflectLastMsg((HWND)lParam)) return;
  Default();
}

int CWnd::OnVKeyToItem(UINT, CListBox* pListBox, UINT) {
  LRESULT r = 0;
  if (pListBox && ReflectLastMsg(pListBox->m_hWnd, &r)) return (int)r;
  return (int)Default();
}

int CWnd::OnCharToItem(UINT, CListBox* pListBox, UINT) {
  LRESULT r = 0;
  if (pListBox && ReflectLastMsg(pListBox->m_hWnd, &r)) return (int)r;
  return (int)Default();
}

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnStyleChanged(int, LPSTYLESTRUCT) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return (BOOL)Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnSettingChange(UINT, LPCWSTR) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
LRESULT CWnd::OnMenuChar(UINT, UINT, CMenu*) { return Default(); }

// ---------------------------------------------------------------------------------------
// Operations

void CWnd::GetWindowText(CString& rString) const {
  int n = ::GetWindowTextLengthW(m_hWnd);
  if (n <= 0) { rString.Empty(); return; }
  ::GetWindowTextW(m_hWnd, rString.GetBuffer(n), n + 1);
  rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
  rString.Empty();
  HWND h = ::GetDlgItem(m_hWnd, nID);
  if (!h) return 0;
  FromHandle(h)->GetWindowText(rString);
  return rString.GetLength();
}

static BOOL ModifyLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  DWORD dwStyle = (DWORD)::GetWindowLongPtrW(hWnd, nIndex);
  DWORD dwNew = (dwStyle & ~dwRemove) | dwAdd;
  if (dwStyle == dwNew) return FALSE;
  ::SetWindowLongPtrW(hWnd, nIndex, (LONG_PTR)dwNew);
  if (nFlags)
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) { return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags); }
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) { return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags); }

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  // The special insert-after values (HWND_TOP, HWND_TOPMOST...) arrive as fake pointers.
  HWND hAfter = (HWND)pWndInsertAfter;
  if (pWndInsertAfter && (UINT_PTR)pWndInsertAfter > 0xFFFF) hAfter = pWndInsertAfter->m_hWnd;
  return ::SetWindowPos(m_hWnd, hAfter, x, y, cx, cy, nFlags);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  HWND hCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetParent(m_hWnd);
  if (!hCenter) hCenter = ::GetWindow(m_hWnd, GW_OWNER);
  RECT rcArea, rcCenter, rcMe;
  ::GetWindowRect(m_hWnd, &rcMe);
  MONITORINFO mi{sizeof(mi)};
  ::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &mi);
  rcArea = mi.rcWork;
  if (hCenter) ::GetWindowRect(hCenter, &rcCenter); else rcCenter = rcArea;
  if (GetStyle() & WS_CHILD) {
    ::GetClientRect(::GetParent(m_hWnd), &rcArea);
    ::GetClientRect(::GetParent(m_hWnd), &rcCenter);
    ::MapWindowPoints(m_hWnd, ::GetParent(m_hWnd), (LPPOINT)&rcMe, 0);
  }
  int w = rcMe.right - rcMe.left, h = rcMe.bottom - rcMe.top;
  int x = (rcCenter.left + rcCenter.right) / 2 - w / 2;
  int y = (rcCenter.top + rcCenter.bottom) / 2 - h / 2;
  if (x + w > rcArea.right) x = rcArea.right - w;
  if (x < rcArea.left) x = rcArea.left;
  if (y + h > rcArea.bottom) y = rcArea.bottom - h;
  if (y < rcArea.top) y = rcArea.top;
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
  ::SendMessageW(m_hWnd, WM_SETFONT, (WPARAM)(pFont ? pFont->GetSafeHandle() : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const {
  HFONT h = (HFONT)::SendMessageW(m_hWnd, WM_GETFONT, 0, 0);
  return h ? CFont::FromHandle(h) : nullptr;
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu ? pMenu->GetSafeHmenu() : nullptr); }
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return pDC ? ::ReleaseDC(m_hWnd, pDC->GetSafeHdc()) : 0; }
CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint) { return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint)); }

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase) {
  ::InvalidateRgn(m_hWnd, pRgn ? (HRGN)pRgn->GetSafeHandle() : nullptr, bErase);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags) {
  return ::RedrawWindow(m_hWnd, lpRectUpdate, prgnUpdate ? (HRGN)prgnUpdate->GetSafeHandle() : nullptr, flags);
}

void CWnd::Print(CDC* pDC, DWORD dwFlags) const {
  ::SendMessageW(m_hWnd, WM_PRINT, (WPARAM)pDC->GetSafeHdc(), dwFlags);
}

void CWnd::PrintClient(CDC* pDC, DWORD dwFlags) const {
  ::SendMessageW(m_hWnd, WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), dwFlags);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) {
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  lpScrollInfo->fMask = nMask;
  return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

int CWnd::GetScrollLimit(int nBar) {
  SCROLLINFO si{};
  if (!GetScrollInfo(nBar, &si, SIF_RANGE | SIF_PAGE)) return 0;
  int limit = si.nMax - (si.nPage > 0 ? (int)si.nPage - 1 : 0);
  return limit < si.nMin ? si.nMin : limit;
}

CWnd* CWnd::GetTopLevelParent() const {
  HWND h = m_hWnd, parent;
  while ((::GetWindowLongPtrW(h, GWL_STYLE) & WS_CHILD) && (parent = ::GetParent(h)) != nullptr) h = parent;
  return FromHandle(h);
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
  for (HWND h = ::GetTopWindow(m_hWnd); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(h) == nID) {
      CWnd* p = bOnlyPerm ? FromHandlePermanent(h) : FromHandle(h);
      if (p) return p;
    }
    if (::GetTopWindow(h)) {
      CWnd tmp(h);
      CWnd* found = tmp.GetDescendantWindow(nID, bOnlyPerm);
      tmp.m_hWnd = nullptr;
      if (found) return found;
    }
  }
  return nullptr;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
  for (HWND h = ::GetTopWindow(m_hWnd); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    ::SendMessageW(h, message, wParam, lParam);
    if (bDeep && ::GetTopWindow(h)) {
      CWnd tmp(h);
      tmp.SendMessageToDescendants(message, wParam, lParam, bDeep);
      tmp.m_hWnd = nullptr;
    }
  }
}

int CWnd::MessageBox(LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nType) {
  return ::MessageBoxW(m_hWnd, lpszText, lpszCaption ? lpszCaption : AfxGetAppName(), nType);
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (CException* e) {
    // A failed validation was shown to the user where it failed; any other failure (no
    // memory, a missing control) is reported here. Either way the exchange stops.
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) e->ReportError(MB_ICONEXCLAMATION);
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

CWnd* AFXAPI AfxGetMainWnd() {
  CWinThread* t = AfxGetThread();
  return t ? t->GetMainWnd() : nullptr;
}

int AFXAPI AfxMessageBox(LPCWSTR lpszText, UINT nType, UINT nIDHelp) {
  CWinApp* app = AfxGetApp();
  if (app) return app->DoMessageBox(lpszText, nType, nIDHelp);
  return ::MessageBoxW(nullptr, lpszText, AfxGetAppName(), nType);
}
