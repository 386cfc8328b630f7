/*
 * Builds a throwaway resource module: copies a DLL from the test program's folder into a TempDir,
 * writes the given resources into the copy, loads it as data and, when asked, links it into the
 * framework's resource search. The destructor unlinks and frees the module before the TempDir
 * member removes the folder.
 */
#include "ResourceModule.h"

namespace orntest {

ResourceModule::ResourceModule(const std::vector<ModuleResource>& resources, bool registerWithFramework) {
  wchar_t exe[MAX_PATH];
  ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring dir(exe);
  // Keeps the folder with its trailing backslash, so a file name can be appended directly.
  dir.resize(dir.rfind(L'\\') + 1);
  // Any PE file will do as the carrier; its code is never run (it is loaded as data).
  std::wstring path = m_tmp.path() + L"TestResources.dll";
  if (!::CopyFileW((dir + L"libwinpthread-1.dll").c_str(), path.c_str(), FALSE)) return;
  HANDLE hUpd = ::BeginUpdateResourceW(path.c_str(), FALSE);
  if (!hUpd) return;
  for (const auto& r : resources)
    ::UpdateResourceW(hUpd, r.type, MAKEINTRESOURCEW(r.id), 0, const_cast<BYTE*>(r.data.data()), (DWORD)r.data.size());
  // Every early return leaves m_hModule null, which module() then reports.
  if (!::EndUpdateResourceW(hUpd, FALSE)) return;
  m_hModule = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (m_hModule && registerWithFramework) m_link.reset(new CDynLinkLibrary(m_hModule, m_hModule));
}

ResourceModule::~ResourceModule() {
  m_link.reset();
  if (m_hModule) ::FreeLibrary(m_hModule);  // before the folder goes
}

std::vector<BYTE> MakeDibResource(int cx, int cy, COLORREF (*colorAt)(int x, int y)) {
  // Rows are padded to a multiple of four bytes: cx 5 needs 15 bytes and gets 16.
  const int stride = (cx * 3 + 3) & ~3;
  std::vector<BYTE> data(sizeof(BITMAPINFOHEADER) + (size_t)stride * cy);
  auto* bih = reinterpret_cast<BITMAPINFOHEADER*>(data.data());
  bih->biSize = sizeof(BITMAPINFOHEADER);
  bih->biWidth = cx;
  bih->biHeight = cy;
  bih->biPlanes = 1;
  bih->biBitCount = 24;
  BYTE* px = data.data() + sizeof(BITMAPINFOHEADER);
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) {
      COLORREF c = colorAt(x, cy - 1 - y);  // rows are stored bottom-up
      BYTE* p = px + (size_t)y * stride + (size_t)x * 3;
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  return data;
}

}  // namespace orntest
