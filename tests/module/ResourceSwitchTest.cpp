// The resource-module switch of the library's dialogs. The class is internal to the
// library, so this test program links the library's internal objects; it talks to the
// same framework module state and finds the same OrnUtl.dll as the library does.
#include <gtest/gtest.h>

#include "OrnUtl.h"
#include "module/CResourceSwitch.h"
#include "resource.h"

namespace {

class ResourceSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hSaved = AfxGetResourceHandle();
    m_hHost = ::GetModuleHandleW(nullptr);
    m_hOrn = ::GetModuleHandleW(L"OrnUtl.dll");
    ASSERT_NE(m_hOrn, nullptr);
    AfxSetResourceHandle(m_hHost);
  }
  void TearDown() override { AfxSetResourceHandle(m_hSaved); }

  HINSTANCE m_hSaved = nullptr, m_hHost = nullptr, m_hOrn = nullptr;
};

TEST_F(ResourceSwitch, SwitchesToTheLibraryAndRestoresTheHost) {
  CResourceSwitch sw;
  EXPECT_FALSE(sw.IsLibraryFound());  // nothing searched yet
  EXPECT_TRUE(sw.Switch());
  EXPECT_TRUE(sw.IsLibraryFound());
  EXPECT_EQ(sw.GetLibraryHandle(), m_hOrn);
  EXPECT_TRUE(sw.IsSwitched());
  EXPECT_EQ(sw.GetSavedHandle(), m_hHost);
  EXPECT_EQ(AfxGetResourceHandle(), m_hOrn);
  // The library's templates now come from the current resource module itself.
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_DLG_MSGBOX), RT_DIALOG), m_hOrn);

  sw.Restore();
  EXPECT_EQ(AfxGetResourceHandle(), m_hHost);
  EXPECT_FALSE(sw.IsSwitched());
  EXPECT_EQ(sw.GetSavedHandle(), nullptr);

  // Restore forgets: a second one leaves whatever is current alone.
  AfxSetResourceHandle(m_hOrn);
  sw.Restore();
  EXPECT_EQ(AfxGetResourceHandle(), m_hOrn);
}

// Two dialogs alive at once: the second finds the library current already and keeps
// nothing, so releasing them in reverse order ends where the host started.
TEST_F(ResourceSwitch, NestedSwitchesRestoreInReverseOrder) {
  {
    CResourceSwitch first;
    ASSERT_TRUE(first.Switch());
    {
      CResourceSwitch second;
      ASSERT_TRUE(second.Switch());
      EXPECT_FALSE(second.IsSwitched());
      EXPECT_EQ(second.GetSavedHandle(), nullptr);
      EXPECT_EQ(AfxGetResourceHandle(), m_hOrn);
      second.Restore();
      EXPECT_EQ(AfxGetResourceHandle(), m_hOrn);  // still inside the first
    }
    EXPECT_EQ(AfxGetResourceHandle(), m_hOrn);
    first.Restore();
    EXPECT_EQ(AfxGetResourceHandle(), m_hHost);
  }
  // The same through the objects' lifetimes alone.
  {
    CResourceSwitch first;
    first.Switch();
    {
      CResourceSwitch second;
      second.Switch();
    }
    EXPECT_EQ(AfxGetResourceHandle(), m_hOrn);
  }
  EXPECT_EQ(AfxGetResourceHandle(), m_hHost);
}

TEST_F(ResourceSwitch, HostAlreadyOnTheLibraryKeepsNothing) {
  AfxSetResourceHandle(m_hOrn);
  CResourceSwitch sw;
  EXPECT_TRUE(sw.Switch());
  EXPECT_FALSE(sw.IsSwitched());
  EXPECT_EQ(sw.GetSavedHandle(), nullptr);
  EXPECT_EQ(AfxGetResourceHandle(), m_hOrn);
  // Whatever the host does meanwhile, restoring puts nothing back.
  AfxSetResourceHandle(m_hHost);
  sw.Restore();
  EXPECT_EQ(AfxGetResourceHandle(), m_hHost);
}

TEST_F(ResourceSwitch, MissingLibraryModuleSwitchesNothing) {
  // As for a library file renamed: the module is not found by its file name.
  CResourceSwitch sw(L"NoSuchOrnUtl.dll");
  EXPECT_FALSE(sw.Switch());
  EXPECT_FALSE(sw.IsLibraryFound());
  EXPECT_FALSE(sw.IsSwitched());
  EXPECT_EQ(AfxGetResourceHandle(), m_hHost);
  sw.Restore();
  EXPECT_EQ(AfxGetResourceHandle(), m_hHost);
}

TEST_F(ResourceSwitch, SecondSwitchOfOneObjectKeepsTheFirstSavedModule) {
  CResourceSwitch sw;
  ASSERT_TRUE(sw.Switch());
  AfxSetResourceHandle(m_hHost);  // something switched back meanwhile
  ASSERT_TRUE(sw.Switch());
  EXPECT_EQ(AfxGetResourceHandle(), m_hOrn);
  EXPECT_EQ(sw.GetSavedHandle(), m_hHost);
  sw.Restore();
  EXPECT_EQ(AfxGetResourceHandle(), m_hHost);
}

// A host without a current resource module gets exactly that back: leaving the library
// current would make the host's own look-ups search the library first.
TEST_F(ResourceSwitch, NullCurrentModuleIsRestoredToNull) {
  AfxSetResourceHandle(nullptr);
  {
    CResourceSwitch sw;
    ASSERT_TRUE(sw.Switch());
    EXPECT_TRUE(sw.IsSwitched());
    EXPECT_EQ(AfxGetResourceHandle(), m_hOrn);
  }
  EXPECT_EQ(AfxGetResourceHandle(), nullptr);
}

}  // namespace
