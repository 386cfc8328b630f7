// A resource module made at run time: a copy of a DLL from the test program's folder with
// the given resources written into it, loaded as data. With Register() it joins the
// framework's chain of extension modules, so look-ups by number find its resources only
// through the framework's search. Everything is undone on destruction.
#pragma once
#include <afxwin.h>
#include <memory>
#include <string>
#include <vector>
#include "TestSupport.h"

namespace orntest {

struct ModuleResource {
  LPCWSTR type;             // RT_BITMAP, RT_MENU, RT_MANIFEST, ...
  UINT id;
  std::vector<BYTE> data;   // the resource's bytes as the loader sees them
};

class ResourceModule {
 public:
  explicit ResourceModule(const std::vector<ModuleResource>& resources, bool registerWithFramework = true);
  ~ResourceModule();
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;
  HMODULE module() const { return m_hModule; }  // null when the module could not be made

 private:
  TempDir m_tmp;
  HMODULE m_hModule = nullptr;
  std::unique_ptr<CDynLinkLibrary> m_link;
};

// Resource bytes for a bottom-up 24-bit DIB of cx x cy, coloured per pixel by colorAt(x, y).
std::vector<BYTE> MakeDibResource(int cx, int cy, COLORREF (*colorAt)(int x, int y));

}  // namespace orntest
