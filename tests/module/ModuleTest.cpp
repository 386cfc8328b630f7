// The module frame: registration with the framework at load and unload, resource search
// from the host, the export table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "OrnUtl.h"
#include "TestSupport.h"
#include "resource.h"

namespace {

HMODULE OrnModule() { return ::GetModuleHandleW(L"OrnUtl.dll"); }

std::wstring ModulePath(HMODULE h) {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(h, path, MAX_PATH);
  return path;
}

// Links of the framework's module chain that belong to a module.
std::vector<CDynLinkLibrary*> LinksOf(HMODULE h) {
  std::vector<CDynLinkLibrary*> links;
  for (CDynLinkLibrary* dll = AfxGetModuleState()->m_libraryList; dll; dll = dll->m_pNextDLL)
    if (dll->m_hModule == h) links.push_back(dll);
  return links;
}

std::set<std::string> ClassNames(const CRuntimeClass* list) {
  std::set<std::string> names;
  for (const CRuntimeClass* p = list; p; p = p->m_pNextClass) names.insert(p->m_lpszClassName);
  return names;
}

// Names in a loaded module's export directory.
std::vector<std::string> ExportNames(HMODULE h) {
  std::vector<std::string> names;
  auto* base = reinterpret_cast<const BYTE*>(h);
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (!dir.VirtualAddress) return names;
  auto* exp = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  auto* rvas = reinterpret_cast<const DWORD*>(base + exp->AddressOfNames);
  for (DWORD i = 0; i < exp->NumberOfNames; ++i)
    names.emplace_back(reinterpret_cast<const char*>(base + rvas[i]));
  return names;
}

// A class the host registers at its own static construction; loading an extension
// module must leave it in the host's class list.
CRuntimeClass s_hostClass = {"CModuleTestHostClass", 0, 0xFFFF, nullptr, nullptr, nullptr};
AFX_CLASSINIT s_hostClassInit(&s_hostClass);

// Keeps the current resource module as the test found it.
class ModuleFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hSaved = AfxGetResourceHandle();
    // The host's own resources come first; the test program has none of the library's.
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
  }
  void TearDown() override { AfxSetResourceHandle(m_hSaved); }
  HINSTANCE m_hSaved = nullptr;
};

}  // namespace

TEST_F(ModuleFrame, LoadingRegistersOneLinkForTheLibrary) {
  HMODULE hOrn = OrnModule();
  ASSERT_NE(hOrn, nullptr);
  std::vector<CDynLinkLibrary*> links = LinksOf(hOrn);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->m_hResource, hOrn);
  EXPECT_FALSE(links[0]->m_bSystem);
}

TEST_F(ModuleFrame, HostFindsTheLibraryResourcesByNumber) {
  HMODULE hOrn = OrnModule();
  struct Case {
    const char* name;
    UINT id;
    LPCWSTR type;
  } const cases[] = {
      {"dialog IDD_DLG_MSGBOX", IDD_DLG_MSGBOX, RT_DIALOG},
      {"dialog IDD_DLG_PROGRESS", IDD_DLG_PROGRESS, RT_DIALOG},
      {"dialog IDD_GNOME_DIALOG", IDD_GNOME_DIALOG, RT_DIALOG},
      {"bitmap IDB_CLOSE_NORMAL", IDB_CLOSE_NORMAL, RT_BITMAP},
      {"bitmap IDB_SCROLL_SKIN", IDB_SCROLL_SKIN, RT_BITMAP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(c.id), c.type), hOrn);
  }
  // A number the library does not carry is not found there: the search ends on the
  // host's module, where it fails.
  HINSTANCE hMissing = AfxFindResourceHandle(MAKEINTRESOURCEW(6999), RT_DIALOG);
  EXPECT_EQ(hMissing, ::GetModuleHandleW(nullptr));
  EXPECT_EQ(::FindResourceW(hMissing, MAKEINTRESOURCEW(6999), RT_DIALOG), nullptr);
}

TEST_F(ModuleFrame, CloseBitmapLoadsThroughTheFrameworkSearch) {
  // The way the dialog base loads its bitmaps: LoadBitmapW on the module the search gives.
  HINSTANCE h = AfxFindResourceHandle(MAKEINTRESOURCEW(IDB_CLOSE_NORMAL), RT_BITMAP);
  CBitmap viaSearch;
  ASSERT_TRUE(viaSearch.Attach(::LoadBitmapW(h, MAKEINTRESOURCEW(IDB_CLOSE_NORMAL))));
  BITMAP bm{};
  ASSERT_NE(viaSearch.GetBitmap(&bm), 0);
  EXPECT_EQ(bm.bmWidth, 21);
  EXPECT_EQ(bm.bmHeight, 19);

  // The framework's own loader takes the same path.
  CBitmap viaFramework;
  ASSERT_TRUE(viaFramework.LoadBitmap(IDB_CLOSE_NORMAL));
  ASSERT_NE(viaFramework.GetBitmap(&bm), 0);
  EXPECT_EQ(bm.bmWidth, 21);
  EXPECT_EQ(bm.bmHeight, 19);

  // The picture was stored with a palette of 8 bits per pixel.
  HRSRC hRes = ::FindResourceW(h, MAKEINTRESOURCEW(IDB_CLOSE_NORMAL), RT_BITMAP);
  ASSERT_NE(hRes, nullptr);
  auto* bih = static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(h, hRes)));
  ASSERT_NE(bih, nullptr);
  EXPECT_EQ(bih->biBitCount, 8);
}

// A second copy of the module under another file name goes through the whole entry:
// attach registers a link for the copy at the head of the chain, detach removes that link
// and no other.
TEST_F(ModuleFrame, CopyOfTheModuleRegistersAndUnregistersItself) {
  HMODULE hOrn = OrnModule();
  orntest::TempDir dir;
  std::wstring copy = dir.path() + L"OrnUtlCopy.dll";
  ASSERT_TRUE(::CopyFileW(ModulePath(hOrn).c_str(), copy.c_str(), FALSE));

  AFX_MODULE_STATE* st = AfxGetModuleState();
  CRuntimeClass* hostClasses = st->m_classList;
  ASSERT_EQ(CRuntimeClass::FromName("CModuleTestHostClass"), &s_hostClass);

  HMODULE hCopy = ::LoadLibraryW(copy.c_str());
  ASSERT_NE(hCopy, nullptr);
  ASSERT_NE(hCopy, hOrn);

  ASSERT_NE(st->m_libraryList, nullptr);
  EXPECT_EQ(st->m_libraryList->m_hModule, hCopy);  // newest first
  EXPECT_EQ(LinksOf(hCopy).size(), 1u);
  EXPECT_EQ(LinksOf(hOrn).size(), 1u);
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_DLG_MSGBOX), RT_DIALOG), hCopy);

  // The raw entry set the host's class list aside before the copy's static objects were
  // built, and the module registration gave it back: the host's classes are untouched and
  // the copy's classes are the library's, claimed by its own link.
  EXPECT_EQ(st->m_classList, hostClasses);
  EXPECT_EQ(st->m_pClassInit, nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CModuleTestHostClass"), &s_hostClass);
  std::set<std::string> copyClasses = ClassNames(LinksOf(hCopy)[0]->m_classList);
  EXPECT_EQ(copyClasses, ClassNames(LinksOf(hOrn)[0]->m_classList));
  for (const std::string& name : ClassNames(hostClasses))
    EXPECT_EQ(copyClasses.count(name), 0u) << name;

  ASSERT_TRUE(::FreeLibrary(hCopy));
  EXPECT_TRUE(LinksOf(hCopy).empty());
  EXPECT_EQ(LinksOf(hOrn).size(), 1u);
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_DLG_MSGBOX), RT_DIALOG), hOrn);
  EXPECT_EQ(st->m_classList, hostClasses);
}

TEST(ModuleExports, FtpClientAssignmentReturnsItsOwnObject) {
  CFtpClient a, b;
  CFtpClient& r = (a = b);
  EXPECT_EQ(&r, &a);
  EXPECT_EQ(sizeof(CFtpClient), 1u);  // no members
}

TEST(ModuleExports, ExportTableHoldsTheAssignmentAndNoInternals) {
  std::vector<std::string> names = ExportNames(OrnModule());
  auto has = [&](const std::string& s) {
    for (const std::string& n : names)
      if (n.find(s) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("_ZN10CFtpClientaSERKS_"));  // CFtpClient::operator=(const CFtpClient&)
  EXPECT_FALSE(has("_ZN10CFtpClientC"));       // no constructors
  EXPECT_FALSE(has("CResourceSwitch"));        // internal to the library
  EXPECT_FALSE(has("DllMain"));
}
