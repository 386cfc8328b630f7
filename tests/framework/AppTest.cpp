#include <gtest/gtest.h>
#include "TestSupport.h"

using orntest::TestApp;

TEST(AppProfile, ValuesRoundTripThroughTheRegistry) {
  CWinApp& app = TestApp();
  ASSERT_EQ(&app, AfxGetApp());
  BYTE data[] = {0, 1, 2, 0xFE, 0xFF};
  ASSERT_TRUE(app.WriteProfileBinary(L"FwTest", L"blob", data, sizeof data));
  LPBYTE out = nullptr;
  UINT n = 0;
  ASSERT_TRUE(app.GetProfileBinary(L"FwTest", L"blob", &out, &n));
  ASSERT_EQ(sizeof data, n);
  EXPECT_EQ(0, memcmp(data, out, n));
  delete[] out;
  EXPECT_FALSE(app.GetProfileBinary(L"FwTest", L"missing", &out, &n));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(0u, n);

  ASSERT_TRUE(app.WriteProfileInt(L"FwTest", L"int", -7));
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
