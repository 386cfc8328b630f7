/*
 * Tests that the application's profile storage and resource lookup work through the shared test
 * application. Values written through the registry, or through an INI file when the registry key
 * is cleared, must read back unchanged. Missing or damaged entries must read as absent, with a
 * null buffer and zero length. The IniProfile fixture points the application at a temporary INI
 * file for each test and restores both settings afterwards, so the other tests keep the registry.
 */
#include <gtest/gtest.h>
#include "TestSupport.h"
#include <string>
#include <vector>

using orntest::TestApp;

TEST(AppProfile, ValuesRoundTripThroughTheRegistry) {
  CWinApp& app = TestApp();
  // The profile calls below are made on app, and this check shows it is the object the framework
  // reports as the running application.
  ASSERT_EQ(&app, AfxGetApp());
  BYTE data[] = {0, 1, 2, 0xFE, 0xFF};
  ASSERT_TRUE(app.WriteProfileBinary(L"FwTest", L"blob", data, sizeof data));
  LPBYTE out = nullptr;
  UINT n = 0;
  ASSERT_TRUE(app.GetProfileBinary(L"FwTest", L"blob", &out, &n));
  ASSERT_EQ(sizeof data, n);
  EXPECT_EQ(0, memcmp(data, out, n));
  delete[] out;
  // out still holds the freed address, so the later null check proves that a failed read clears
  // it.
  EXPECT_FALSE(app.GetProfileBinary(L"FwTest", L"missing", &out, &n));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(0u, n);

  ASSERT_TRUE(app.WriteProfileInt(L"FwTest", L"int", -7));
  // The signed -7 comes back as its UINT bit pattern; the default 3 applies only to an absent
  // entry.
  EXPECT_EQ((UINT)-7, app.GetProfileInt(L"FwTest", L"int", 3));
  EXPECT_EQ(3u, app.GetProfileInt(L"FwTest", L"nothing", 3));
  ASSERT_TRUE(app.WriteProfileString(L"FwTest", L"str", L"value"));
  EXPECT_STREQ(L"value", app.GetProfileString(L"FwTest", L"str"));
  EXPECT_STREQ(L"dflt", app.GetProfileString(L"FwTest", L"none", L"dflt"));
  app.WriteProfileString(L"FwTest", nullptr, nullptr);  // removes the section
  EXPECT_EQ(5u, app.GetProfileInt(L"FwTest", L"int", 5));
}

TEST(ResourceSearch, FallsBackToTheCurrentModuleWhenNothingHasIt) {
  HINSTANCE cur = AfxGetResourceHandle();
  EXPECT_EQ(cur, AfxFindResourceHandle(MAKEINTRESOURCEW(61234), RT_BITMAP));
}

// Without a registry key the profile is an INI file. Binary values are two letters a byte,
// the low nibble first, so the column layouts that earlier hosts stored read back.
class IniProfile : public ::testing::Test {
 protected:
  // Clearing the registry key sends profile calls to the file in m_pszProfileName, which keeps
  // only m_path's c_str pointer, so m_path must outlive the test.
  void SetUp() override {
    CWinApp& app = TestApp();
    m_savedKey = app.m_pszRegistryKey;
    m_savedProfile = app.m_pszProfileName;
    m_path = m_dir.path() + L"profile.ini";
    app.m_pszRegistryKey = nullptr;
    app.m_pszProfileName = m_path.c_str();
  }
  void TearDown() override {
    CWinApp& app = TestApp();
    app.m_pszRegistryKey = m_savedKey;
    app.m_pszProfileName = m_savedProfile;
  }
  // Reads the stored text straight from the file, without the application's decoding; an absent
  // entry gives an empty string.
  std::wstring Raw(LPCWSTR entry) {
    wchar_t buf[256] = {};
    ::GetPrivateProfileStringW(L"ListCtrls", entry, L"", buf, 256, m_path.c_str());
    return buf;
  }
  orntest::TempDir m_dir;
  std::wstring m_path;
  LPCWSTR m_savedKey = nullptr, m_savedProfile = nullptr;
};

TEST_F(IniProfile, BinaryValuesAreWrittenLowNibbleFirst) {
  BYTE data[] = {0x12, 0xAB, 0x00, 0xFF};
  ASSERT_TRUE(TestApp().WriteProfileBinary(L"ListCtrls", L"1000", data, sizeof data));
  // Letters run from A for 0 to P for 15: 0x12 gives C then B, 0xAB gives L then K, 0x00 gives AA
  // and 0xFF gives PP.
  EXPECT_EQ(L"CBLKAAPP", Raw(L"1000"));
  LPBYTE out = nullptr;
  UINT n = 0;
  ASSERT_TRUE(TestApp().GetProfileBinary(L"ListCtrls", L"1000", &out, &n));
  ASSERT_EQ(sizeof data, n);
  EXPECT_EQ(0, memcmp(data, out, n));
  delete[] out;
}

TEST_F(IniProfile, ValuesStoredByEarlierHostsReadBack) {
  // Decoded in pairs, low nibble first: EA is 0x04, AA is 0x00, IB is 0x18 and AB is 0x10.
  ASSERT_TRUE(::WritePrivateProfileStringW(L"ListCtrls", L"1001", L"EAAAIBAB", m_path.c_str()));
  LPBYTE out = nullptr;
  UINT n = 0;
  ASSERT_TRUE(TestApp().GetProfileBinary(L"ListCtrls", L"1001", &out, &n));
  EXPECT_EQ((std::vector<BYTE>{0x04, 0x00, 0x18, 0x10}), std::vector<BYTE>(out, out + n));
  delete[] out;
}

TEST_F(IniProfile, DamagedValuesReadAsMissing) {
  struct Case {
    const char* name;
    const wchar_t* text;
  };
  const Case cases[] = {{"odd length", L"CBL"}, {"letter past P", L"CBZA"}, {"lower case", L"cbAA"}, {"empty", L""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(::WritePrivateProfileStringW(L"ListCtrls", L"1002", c.text, m_path.c_str()));
    // Starting with a non-null pointer and a non-zero count shows that a rejected value resets
    // both outputs.
    LPBYTE out = reinterpret_cast<LPBYTE>(1);
    UINT n = 7;
    EXPECT_FALSE(TestApp().GetProfileBinary(L"ListCtrls", L"1002", &out, &n));
    EXPECT_EQ(nullptr, out);
    EXPECT_EQ(0u, n);
  }
}
