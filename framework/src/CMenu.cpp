// Menus: handle maps, loading through the framework's resource search, popup tracking.
#include "fw/CMenu.h"
#include "fw/CWnd.h"
#include "fw/ModuleState.h"
#include "fw/TempMaps.h"
#include <mutex>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
struct PermanentMenuMap {
  std::mutex lock;
  std::unordered_map<HMENU, CMenu*> map;
};
PermanentMenuMap& Permanent() {
  static auto* s_map = new PermanentMenuMap;
  return *s_map;
}
CTempHandleMap<CMenu>& Temps() {
  static CTempHandleMap<CMenu> s_map;
  return s_map;
}
// The menu shown by the innermost TrackPopupMenu call of this thread.
thread_local HMENU t_hTrackingMenu = nullptr;
}  // namespace

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu) {
  if (!hMenu) return nullptr;
  auto& p = Permanent();
  std::lock_guard<std::mutex> g(p.lock);
  auto it = p.map.find(hMenu);
  return it == p.map.end() ? nullptr : it->second;
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
  if (!hMenu) return nullptr;
  if (CMenu* p = FromHandlePermanent(hMenu)) return p;
  // The temporary wrapper is made without Attach, so it has no permanent entry.
  return Temps().Get(hMenu, [](HANDLE h) {
    CMenu* p = new CMenu;
    p->m_hMenu = (HMENU)h;
    return p;
  });
}

void PASCAL CMenu::DeleteTempMap() { CTempHandleMap<CMenu>::Clean(0); }

BOOL CMenu::Attach(HMENU hMenu) {
  if (!hMenu || m_hMenu) return FALSE;
  m_hMenu = hMenu;
  auto& p = Permanent();
  std::lock_guard<std::mutex> g(p.lock);
  p.map[hMenu] = this;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU h = m_hMenu;
  if (h) {
    auto& p = Permanent();
    std::lock_guard<std::mutex> g(p.lock);
    auto it = p.map.find(h);
    // Only an entry naming this object is removed, so an older owner leaves the latest owner
    // findable.
    if (it != p.map.end() && it->second == this) p.map.erase(it);
  }
  m_hMenu = nullptr;
  return h;
}

// Destroys any menu still owned; calling Detach beforehand keeps the menu alive.
CMenu::~CMenu() { DestroyMenu(); }

namespace {
// Attaches a menu just made; a menu made while one is owned is destroyed again rather than
// leaking the owned one.
BOOL AttachNewMenu(CMenu* pMenu, HMENU h) {
  if (!h) return FALSE;
  if (pMenu->m_hMenu) {
    ::DestroyMenu(h);
    return FALSE;
  }
  return pMenu->Attach(h);
}
}  // namespace

// Both creators go through AttachNewMenu, so a null result or an already full object returns
// FALSE.
BOOL CMenu::CreateMenu() { return AttachNewMenu(this, ::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return AttachNewMenu(this, ::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(LPCWSTR lpszResourceName) {
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_MENU);
  // AfxFindResourceHandle chooses the module that holds the menu resource.
  return AttachNewMenu(this, ::LoadMenuW(hInst, lpszResourceName));
}

BOOL CMenu::LoadMenuIndirect(const void* lpMenuTemplate) {
  return AttachNewMenu(this, ::LoadMenuIndirectW(lpMenuTemplate));
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  return ::DestroyMenu(Detach());
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  // The first call has no buffer and returns the length without the terminator; the second call
  // gets one more slot for it. A zero or failed length empties the string and returns 0.
  int n = ::GetMenuStringW(m_hMenu, nIDItem, nullptr, 0, nFlags);
  if (n <= 0) {
    rString.Empty();
    return 0;
  }
  int r = ::GetMenuStringW(m_hMenu, nIDItem, rString.GetBuffer(n + 1), n + 1, nFlags);
  // ReleaseBuffer is given the length that was actually copied.
  rString.ReleaseBuffer(r);
  return r;
}

// The submenu comes back as its permanent wrapper when one exists, else as a temporary one; a
// position with no submenu gives null.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
  // The previous value is saved and restored, so a menu tracked inside another tracking call
  // leaves the outer menu current again when it returns.
  HMENU saved = t_hTrackingMenu;
  t_hTrackingMenu = m_hMenu;
  BOOL r = ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
  t_hTrackingMenu = saved;
  return r;
}

BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm) {
  HMENU saved = t_hTrackingMenu;
  t_hTrackingMenu = m_hMenu;
  BOOL r = ::TrackPopupMenuEx(m_hMenu, fuFlags, x, y, pWnd->GetSafeHwnd(), lptpm);
  t_hTrackingMenu = saved;
  return r;
}

HMENU PASCAL CMenu::GetTrackingMenu() { return t_hTrackingMenu; }

namespace {
// True when the item is at or below hMenu; pOwner becomes the innermost permanent menu
// on the way to it (null when there is none).
bool FindItemOwner(HMENU hMenu, UINT nID, CMenu*& pOwner) {
  int n = ::GetMenuItemCount(hMenu);
  for (int i = 0; i < n; ++i) {
    HMENU hSub = ::GetSubMenu(hMenu, i);
    // Items with a submenu are searched inside it; other items are matched by ID.
    if (hSub ? FindItemOwner(hSub, nID, pOwner) : ::GetMenuItemID(hMenu, i) == nID) {
      // pOwner is set only on the way back out, by the first permanent menu reached. Example: a
      // permanent bar B holds a temporary popup P, which holds item 42; P is not permanent, so B
      // becomes the owner.
      if (!pOwner) pOwner = CMenu::FromHandlePermanent(hMenu);
      return true;
    }
  }
  return false;
}
}  // namespace

CMenu* PASCAL CMenu::FindPopupMenuFromID(HMENU hMenu, UINT nID) {
  CMenu* pOwner = nullptr;
  if (hMenu) FindItemOwner(hMenu, nID, pOwner);
  // Null when hMenu is null, when the ID is absent, or when no permanent menu lies on the path to
  // it.
  return pOwner;
}

// The owner-draw hooks do nothing unless overridden.
void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
