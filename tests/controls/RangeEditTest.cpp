// The range edit as the user types into it: leading characters dropped, values above the
// maximum refused, and what the last accepted value becomes.
#include "SimpleControlHost.h"
#include <string>

using namespace orntest;
using namespace simpletest;

namespace {

class RangeEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(host.CreateIndirect(tmpl.Get()));
  }
  void TearDown() override { host.DestroyWindow(); }
  CRangeEdit& edit() { return host.m_ctrl; }
  void Type(const wchar_t* keys) {
    for (const wchar_t* k = keys; *k; ++k) edit().SendMessage(WM_CHAR, *k, 1);
  }
  std::wstring Text() {
    CString s;
    edit().GetWindowText(s);
    return std::wstring((LPCWSTR)s);
  }
  std::pair<int, int> Selection() {
    int s = -1, e = -1;
    edit().GetSel(s, e);
    return {s, e};
  }
  DialogTemplate tmpl = OneControl(L"Edit", L"", ES_LEFT | ES_AUTOHSCROLL | WS_BORDER, 60, 12);
  CSingleHost<CRangeEdit> host;
};

}  // namespace

TEST_F(RangeEditTest, TypingSequences) {
  struct Case {
    const char* name;
    long min, max;
    const wchar_t* keys;
    const wchar_t* text;
    long lastValid;
  };
  const Case cases[] = {
      {"up to the maximum", 0, 100, L"100", L"100", 100},
      {"one digit too many", 0, 100, L"1000", L"100", 100},
      {"leading zeros dropped", 0, 100, L"007", L"7", 7},
      {"zeros alone become one zero", 0, 100, L"000", L"0", 0},
      {"a single zero stays", 0, 100, L"0", L"0", 0},
      {"a minus sign is dropped", 0, 100, L"-5", L"5", 5},
      {"the minimum is not enforced while typing", 10, 50, L"5", L"5", 5},
      {"typing through smaller values", 10, 50, L"45", L"45", 45},
      {"above the maximum at the first digit: the minimum comes back", 3, 5, L"9", L"3", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit().SetWindowText(L"");
    edit().SetRange(c.min, c.max);
    Type(c.keys);
    EXPECT_EQ(std::wstring(c.text), Text());
    EXPECT_EQ(c.lastValid, edit().GetLastValid());
  }
}

TEST_F(RangeEditTest, RefusedValueLeavesTheCaretAtTheEnd) {
  edit().SetRange(0, 100);
  Type(L"100");
  edit().SetSel(1, 1);  // typing in the middle: "1000" again
  Type(L"0");
  EXPECT_EQ(L"100", Text());
  EXPECT_EQ(std::make_pair(3, 3), Selection());
  Type(L"00");  // leading zeros after a cleared field: the caret goes to the end as well
  edit().SetWindowText(L"");
  Type(L"05");
  EXPECT_EQ(L"5", Text());
  EXPECT_EQ(std::make_pair(1, 1), Selection());
}

TEST_F(RangeEditTest, ClearedFieldHasNoValueToRestore) {
  edit().SetRange(0, 100);
  Type(L"42");
  edit().SetWindowText(L"");
  EXPECT_EQ(-1, edit().GetLastValid());
  edit().ReplaceSel(L"500");  // a paste above the maximum: nothing to put back
  EXPECT_EQ(L"", Text());
  EXPECT_EQ(-1, edit().GetLastValid());
}

TEST_F(RangeEditTest, UpsideDownRangeEmptiesInsteadOfRecursing) {
  edit().SetRange(200, 100);  // the last accepted value starts above the maximum
  edit().ReplaceSel(L"150");
  EXPECT_EQ(L"", Text());
  EXPECT_EQ(-1, edit().GetLastValid());
  Type(L"99");
  EXPECT_EQ(L"99", Text());
  EXPECT_EQ(99, edit().GetLastValid());
}
