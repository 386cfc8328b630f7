#include "fw/ModuleState.h"
#include "fw/CWinApp.h"

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

// The one module state of the process. It is built on first use, so static constructors
// in any module (class registration) can reach it whatever the order of initialisation.
AFX_MODULE_STATE* AFXAPI AfxGetModuleState() {
  static AFX_MODULE_STATE* s_state = [] {
    auto* st = new AFX_MODULE_STATE;
    st->m_hCurrentInstanceHandle = ::GetModuleHandleW(nullptr);
    st->m_hCurrentResourceHandle = st->m_hCurrentInstanceHandle;
    return st;
  }();
  return s_state;
}

AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState() { return AfxGetModuleState(); }
HINSTANCE AFXAPI AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AFXAPI AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
void AFXAPI AfxSetResourceHandle(HINSTANCE h) { AfxGetModuleState()->m_hCurrentResourceHandle = h; }

LPCWSTR AFXAPI AfxGetAppName() {
  AFX_MODULE_STATE* st = AfxGetModuleState();
  return st->m_lpszCurrentAppName ? st->m_lpszCurrentAppName : L"";
}

// The framework's own module. Its resources (check list images, accessibility action
// names) are searched after every other module, as a system module's are, so that a host
// or an extension module can carry its own resource of the same number.
static HINSTANCE FrameworkModule() {
  static HINSTANCE s_hModule = [] {
    HMODULE h = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&FrameworkModule), &h);
    return h;
  }();
  return s_hModule;
}

HINSTANCE AFXAPI AfxFindResourceHandle(LPCWSTR lpszName, LPCWSTR lpszType) {
  AFX_MODULE_STATE* st = AfxGetModuleState();
  HINSTANCE hCurrent = st->m_hCurrentResourceHandle;
  if (!st->m_bSystem && hCurrent && ::FindResourceW(hCurrent, lpszName, lpszType)) return hCurrent;
  // Extension modules first, then system modules, each in chain order (newest first).
  for (int pass = 0; pass < 2; ++pass) {
    for (CDynLinkLibrary* dll = st->m_libraryList; dll; dll = dll->m_pNextDLL) {
      if ((pass == 0) == (dll->m_bSystem != FALSE)) continue;
      if (dll->m_hResource && ::FindResourceW(dll->m_hResource, lpszName, lpszType))
        return dll->m_hResource;
    }
  }
  if (::FindResourceW(FrameworkModule(), lpszName, lpszType)) return FrameworkModule();
  return hCurrent;
}

HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID) {
  // Strings live in blocks of 16 (RT_STRING resource nID/16+1); a block can exist without
  // the string, so the string itself is checked.
  auto has = [nID](HINSTANCE h) {
    const wchar_t* p = nullptr;
    return h && ::LoadStringW(h, nID, (LPWSTR)&p, 0) > 0;
  };
  AFX_MODULE_STATE* st = AfxGetModuleState();
  if (has(st->m_hCurrentResourceHandle)) return st->m_hCurrentResourceHandle;
  for (CDynLinkLibrary* dll = st->m_libraryList; dll; dll = dll->m_pNextDLL)
    if (has(dll->m_hResource)) return dll->m_hResource;
  if (has(FrameworkModule())) return FrameworkModule();
  return st->m_hCurrentResourceHandle;
}

BOOL WINAPI AfxExtRawDllMain(HINSTANCE, DWORD dwReason) {
  if (dwReason == DLL_PROCESS_ATTACH) {
    AFX_MODULE_STATE* st = AfxGetModuleState();
    st->m_pClassInit = st->m_classList;
    st->m_pFactoryInit = st->m_factoryList;
    st->m_classList = nullptr;
    st->m_factoryList = nullptr;
  }
  return TRUE;
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
  if (state.bInitialized) return TRUE;
  if (!hModule) return FALSE;
  AFX_MODULE_STATE* st = AfxGetModuleState();
  state.hModule = hModule;
  state.hResource = hModule;
  // What the module's static constructors registered since the raw entry belongs to it;
  // the list saved by the raw entry goes back to the module state.
  state.pFirstSharedClass = st->m_classList;
  state.pFirstSharedFactory = st->m_factoryList;
  st->m_classList = st->m_pClassInit;
  st->m_factoryList = st->m_pFactoryInit;
  st->m_pClassInit = nullptr;
  st->m_pFactoryInit = nullptr;
  state.bInitialized = TRUE;
  return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll) {
  if (!state.bInitialized) return;
  AFX_MODULE_STATE* st = AfxGetModuleState();
  CDynLinkLibrary* dll = st->m_libraryList;
  while (dll) {
    CDynLinkLibrary* next = dll->m_pNextDLL;
    if (bAll || dll->m_hModule == state.hModule) delete dll;
    dll = next;
  }
  state.bInitialized = FALSE;
  state.hModule = nullptr;
  state.hResource = nullptr;
  state.pFirstSharedClass = nullptr;
  state.pFirstSharedFactory = nullptr;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_classList(state.pFirstSharedClass),
      m_bSystem(bSystem), m_pNextDLL(nullptr) {
  AFX_MODULE_STATE* st = AfxGetModuleState();
  m_pNextDLL = st->m_libraryList;
  st->m_libraryList = this;
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_classList(nullptr), m_bSystem(FALSE), m_pNextDLL(nullptr) {
  AFX_MODULE_STATE* st = AfxGetModuleState();
  m_pNextDLL = st->m_libraryList;
  st->m_libraryList = this;
}

CDynLinkLibrary::~CDynLinkLibrary() {
  AFX_MODULE_STATE* st = AfxGetModuleState();
  for (CDynLinkLibrary** pp = &st->m_libraryList; *pp; pp = &(*pp)->m_pNextDLL) {
    if (*pp == this) { *pp = m_pNextDLL; break; }
  }
}
