// Menus: handle maps, loading through the framework's resource search, popup tracking.
#include "fw/CMenu.h"
#include "fw/CWnd.h"
#include "fw/ModuleState.h"
#include "HandleMap.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
CHandleMap<CMenu, HMENU>& MenuMap() {
  static auto* s_map = new CHandleMap<CMenu, HMENU>(
      [](HMENU h) {
        CMenu* p = new CMenu;
        p->m_hMenu = h;
        return p;
      },
      [](CMenu* p) { p->DetachTemp(); });
  return *s_map;
}
}  // namespace

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu) { return MenuMap().FromHandlePermanent(hMenu); }
CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) { return MenuMap().FromHandle(hMenu); }
void PASCAL CMenu::DeleteTempMap() { MenuMap().DeleteTemps(); }

BOOL CMenu::Attach(HMENU hMenu) {
  if (!hMenu || m_hMenu) return FALSE;
  m_hMenu = hMenu;
  MenuMap().SetPermanent(hMenu, this, true);
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU h = m_hMenu;
  if (h) MenuMap().RemovePermanent(h, this);
  m_hMenu = nullptr;
  return h;
}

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

BOOL CMenu::CreateMenu() { return AttachNewMenu(this, ::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return AttachNewMenu(this, ::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(LPCWSTR lpszResourceName) {
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_MENU);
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
  int n = ::GetMenuStringW(m_hMenu, nIDItem, nullptr, 0, nFlags);
  if (n <= 0) {
    rString.Empty();
    return 0;
  }
  int r = ::GetMenuStringW(m_hMenu, nIDItem, rString.GetBuffer(n + 1), n + 1, nFlags);
  rString.ReleaseBuffer(r);
  return r;
}

CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

namespace {
// Notes the menu a TrackPopupMenu call shows for as long as it runs, in the thread's state.
class TrackingScope {
 public:
  explicit TrackingScope(HMENU hMenu) : m_hSaved(AfxGetThreadState()->hTrackingMenu) {
    AfxGetThreadState()->hTrackingMenu = hMenu;
  }
  ~TrackingScope() { AfxGetThreadState()->hTrackingMenu = m_hSaved; }

 private:
  HMENU m_hSaved;
};
}  // namespace

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
  TrackingScope tracking(m_hMenu);
  return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
}

BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm) {
  TrackingScope tracking(m_hMenu);
  return ::TrackPopupMenuEx(m_hMenu, fuFlags, x, y, pWnd->GetSafeHwnd(), lptpm);
}

HMENU PASCAL CMenu::GetTrackingMenu() { return AfxGetThreadState()->hTrackingMenu; }

namespace {
// True when the item is at or below hMenu; pOwner becomes the innermost permanent menu
// on the way to it (null when there is none).
bool FindItemOwner(HMENU hMenu, UINT nID, CMenu*& pOwner) {
  int n = ::GetMenuItemCount(hMenu);
  for (int i = 0; i < n; ++i) {
    HMENU hSub = ::GetSubMenu(hMenu, i);
    if (hSub ? FindItemOwner(hSub, nID, pOwner) : ::GetMenuItemID(hMenu, i) == nID) {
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
  return pOwner;
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
