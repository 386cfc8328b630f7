/*
 * Exercises the CString behaviour a host relies on: formatting under wide-character rules,
 * clamping of out-of-range extraction arguments, tokenising, searching, trimming and case, writing
 * through the raw buffer, and conversion to and from multibyte code pages. A last test throws
 * framework exceptions and catches them as heap pointers released with Delete. Each test builds
 * its own strings and shares no state with the others.
 */
#include <gtest/gtest.h>
#include "TestSupport.h"

TEST(CStringTest, FormatUsesWideRules) {
  CString s;
  // Under wide rules %s takes a wide string and %S the narrow one. %05.1f pads 3.14159 to width 5,
  // giving "003.1".
  s.Format(L"%s=%d;%c;%05.1f;%S", L"wide", -42, L'x', 3.14159, "narrow");
  EXPECT_STREQ(L"wide=-42;x;003.1;narrow", s);
  // 1 << 40 is 1099511627776, which needs the 64-bit %I64d.
  s.AppendFormat(L"|%I64d", (long long)1 << 40);
  EXPECT_STREQ(L"wide=-42;x;003.1;narrow|1099511627776", s);
  CString big;
  big.Format(L"%s", std::wstring(5000, L'a').c_str());  // past any fixed buffer
  EXPECT_EQ(5000, big.GetLength());
}

// The cases use captureless lambdas, which convert to the op function pointer.
struct ExtractCase {
  const char* name;
  CString (*op)(const CString&);
  const wchar_t* expected;
};

TEST(CStringTest, ExtractionClampsOutOfRangeArguments) {
  const CString s(L"abcdef");
  const ExtractCase cases[] = {
      {"Left past end", [](const CString& x) { return x.Left(99); }, L"abcdef"},
      {"Left negative", [](const CString& x) { return x.Left(-1); }, L""},
      {"Right past end", [](const CString& x) { return x.Right(99); }, L"abcdef"},
      {"Right 2", [](const CString& x) { return x.Right(2); }, L"ef"},
      {"Mid from 4", [](const CString& x) { return x.Mid(4); }, L"ef"},
      {"Mid from past end", [](const CString& x) { return x.Mid(10); }, L""},
      {"Mid negative start", [](const CString& x) { return x.Mid(-3, 2); }, L"ab"},
      {"Mid count too long", [](const CString& x) { return x.Mid(2, 100); }, L"cdef"},
      {"SpanIncluding", [](const CString& x) { return x.SpanIncluding(L"cba"); }, L"abc"},
      {"SpanExcluding", [](const CString& x) { return x.SpanExcluding(L"d"); }, L"abc"},
  };
  // The case name is streamed so that a failure names the case.
  for (const auto& c : cases) EXPECT_STREQ(c.expected, c.op(s)) << c.name;
}

TEST(CStringTest, TokenizeSkipsEmptyTokensAndEnds) {
  CString s(L";;a;bb;;c;");
  int pos = 0;
  std::vector<std::wstring> tokens;
  // The loop stops as soon as Tokenize sets pos to -1, and the token returned by that final call
  // is not pushed. Runs of ";;" yield no empty tokens.
  for (CString t = s.Tokenize(L";", pos); pos != -1; t = s.Tokenize(L";", pos)) tokens.push_back(t.GetString());
  EXPECT_EQ((std::vector<std::wstring>{L"a", L"bb", L"c"}), tokens);
  // No delimiters: the rest is one token, then the end (never a loop without end).
  pos = 2;
  // An empty delimiter set makes everything from pos 2 one token. The next call ends the search
  // with -1.
  EXPECT_STREQ(L"a;bb;;c;", s.Tokenize(L"", pos));
  s.Tokenize(L"", pos);
  EXPECT_EQ(-1, pos);
}

TEST(CStringTest, SearchTrimAndCase) {
  CString s(L"  Path\\To\\File.txt \t");
  // The two leading spaces put the first backslash at index 6 and the second at 9.
  EXPECT_EQ(6, s.Find(L'\\'));
  EXPECT_EQ(9, s.Find(L"\\", 7));
  EXPECT_EQ(-1, s.Find(L'\\', 100));
  EXPECT_EQ(9, s.ReverseFind(L'\\'));
  s.Trim();
  EXPECT_STREQ(L"Path\\To\\File.txt", s);
  // The argument is a set of characters, not a suffix. Trailing 't', 'x', 't' and '.' are removed,
  // and trimming stops at 'e'.
  s.TrimRight(L".txt");
  EXPECT_STREQ(L"Path\\To\\File", s);
  s.MakeUpper();
  EXPECT_STREQ(L"PATH\\TO\\FILE", s);
  EXPECT_EQ(0, s.CompareNoCase(L"path\\to\\file"));
  EXPECT_LT(CString(L"a").Compare(L"b"), 0);
  // Replace returns the number of replacements made, which is 2 here.
  EXPECT_EQ(2, s.Replace(L"\\", L"/"));
  EXPECT_STREQ(L"PATH/TO/FILE", s);
}

TEST(CStringTest, BufferAccessKeepsContentAndTakesNewLength) {
  CString s(L"hello");
  LPWSTR p = s.GetBuffer(3);  // smaller than the content: the content stays
  EXPECT_STREQ(L"hello", p);
  wcscpy(s.GetBuffer(64), L"a longer value");
  s.ReleaseBuffer();
  EXPECT_STREQ(L"a longer value", s);
  EXPECT_EQ(14, s.GetLength());
  p = s.GetBuffer(10);
  // ReleaseBuffer without a length takes the length up to the first NUL, which is 3.
  p[3] = 0;
  s.ReleaseBuffer();
  EXPECT_STREQ(L"a l", s);
  s.GetBufferSetLength(2);
  // GetBufferSetLength(2) leaves "a ", and ReleaseBuffer(1) cuts that to "a".
  s.ReleaseBuffer(1);
  EXPECT_STREQ(L"a", s);
}

TEST(CStringTest, AnsiConversionsRoundTrip) {
  CString s("plain ascii");
  EXPECT_STREQ(L"plain ascii", s);
  const wchar_t chinese[] = {0x6253, 0x5F00, 0};
  CString w(chinese);
  std::string utf8 = w.ToAnsi(CP_UTF8);
  // Each of the two characters takes 3 bytes in UTF-8, so 6 in all.
  EXPECT_EQ(6u, utf8.size());
  EXPECT_STREQ(chinese, CString::FromAnsi(utf8.c_str(), -1, CP_UTF8));
  EXPECT_STREQ(L"", CString((const char*)nullptr));
}

// Framework exceptions are thrown as heap pointers. Each catch takes a pointer and releases it
// with Delete.
TEST(Exceptions, ThrownInsideTheFrameworkAreCaughtByTheHost) {
  int cause = -1;
  try {
    AfxThrowArchiveException(CArchiveException::endOfFile);
  } catch (CArchiveException* e) {
    cause = e->m_cause;
    e->Delete();
  }
  EXPECT_EQ(CArchiveException::endOfFile, cause);
  bool caught = false;
  try {
    CString s;
    // A null format pointer is expected to throw CInvalidArgException, which IsKindOf confirms
    // derives from CException.
    s.Format((LPCWSTR)nullptr);
  } catch (CInvalidArgException* e) {
    caught = e->IsKindOf(RUNTIME_CLASS(CException));
    e->Delete();
  }
  EXPECT_TRUE(caught);
}
