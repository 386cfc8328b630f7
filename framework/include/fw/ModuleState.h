// Module state, resource search and extension modules.
//
// One module state per process holds the current resource module, the application object
// and the chain of extension modules. A resource looked up by number is searched in the
// current resource module first, then in every registered extension module, newest first.
#pragma once
#include "CObject.h"

class CWinApp;
class CDynLinkLibrary;

struct FW_API AFX_MODULE_STATE {
  HINSTANCE m_hCurrentInstanceHandle = nullptr;  // the executable's instance
  HINSTANCE m_hCurrentResourceHandle = nullptr;  // where resources are looked up first
  LPCWSTR m_lpszCurrentAppName = nullptr;        // application name for titles and profile
  CWinApp* m_pCurrentWinApp = nullptr;           // the application object, if any
  BOOL m_bSystem = FALSE;                        // TRUE for a system module (never for ours)
  CRuntimeClass* m_classList = nullptr;          // classes registered by static constructors
  CRuntimeClass* m_pClassInit = nullptr;         // list saved by an extension module's raw entry
  void* m_factoryList = nullptr;                 // class factories (not used by this layer)
  void* m_pFactoryInit = nullptr;
  CDynLinkLibrary* m_libraryList = nullptr;      // extension modules, newest first
};

FW_API AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
FW_API AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState();
FW_API HINSTANCE AFXAPI AfxGetInstanceHandle();
FW_API HINSTANCE AFXAPI AfxGetResourceHandle();
FW_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
// The module that holds the resource: the current resource module, else the first extension
// module that has it, else the framework's own module when it carries it, else the current
// resource module (so a failed search still gives a module to fail in).
FW_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCWSTR lpszName, LPCWSTR lpszType);
FW_API HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID);
FW_API LPCWSTR AFXAPI AfxGetAppName();

// The state switch that modules make at their entry points. Every module shares the one
// state here, so it only marks the place.
struct AFX_MAINTAIN_STATE2 {
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE*) {}
};
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p)

// The record an extension module keeps of itself.
struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;                  // set by AfxInitExtensionModule
  HMODULE hModule;                    // the module's instance handle
  HMODULE hResource;                  // where its resources live (the module itself)
  CRuntimeClass* pFirstSharedClass;   // the classes it registered
  void* pFirstSharedFactory;
};

// Called at process attach: claims the classes the module's static constructors
// registered and remembers the module. FALSE when the module handle is null.
FW_API BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Called at process detach: deletes the module's CDynLinkLibrary objects (all of them
// when bAll is TRUE, else only those of this module) and empties the record.
FW_API void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);
// Runs before an extension module's static objects are built: saves and empties the class
// list, so that AfxInitExtensionModule can claim what the module adds. Always TRUE.
FW_API BOOL WINAPI AfxExtRawDllMain(HINSTANCE hInstance, DWORD dwReason);

// A link in the chain of extension modules searched for resources and classes. It adds
// itself at the head of the chain when built and removes itself when deleted.
class FW_API CDynLinkLibrary : public CObject {
  DECLARE_DYNAMIC(CDynLinkLibrary)
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
  ~CDynLinkLibrary() override;

  HMODULE m_hModule;              // the module's instance
  HMODULE m_hResource;            // searched for resources
  CRuntimeClass* m_classList;     // the module's classes
  BOOL m_bSystem;                 // system modules are searched after the others
  CDynLinkLibrary* m_pNextDLL;    // next in the chain
};
