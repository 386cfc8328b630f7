// The self-sorting string array: ascending without regard to case, equal strings in the
// order they were added, and the single compare-and-swap step.
#include <gtest/gtest.h>
#include <OrnUtl.h>
#include <random>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::wstring> Texts;

Texts Contents(const CSortStringArray& a) {
  Texts v;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) v.push_back((LPCWSTR)a[i]);
  return v;
}

void Fill(CSortStringArray& a, const Texts& texts) {
  a.RemoveAll();
  for (const std::wstring& t : texts) a.Add(CString(t.c_str()));
}

// The order the adjacent swaps give: passes until one swaps nothing.
Texts BubbleOrder(CSortStringArray& a) {
  bool bSwapped = true;
  while (bSwapped) {
    bSwapped = false;
    for (int i = 0; i + 1 < (int)a.GetSize(); ++i) bSwapped |= a.CompareAndSwap(i) != FALSE;
  }
  return Contents(a);
}

}  // namespace

TEST(SortStringArray, SortsAscendingWithoutRegardToCase) {
  struct {
    const char* name;
    Texts in, out;
  } cases[] = {
      {"empty", {}, {}},
      {"one", {L"x"}, {L"x"}},
      {"mixed case", {L"beta", L"Alpha", L"gamma", L"ALPHA2"}, {L"Alpha", L"ALPHA2", L"beta", L"gamma"}},
      {"equal without case keep their order", {L"b", L"ABC", L"abc", L"Abc", L"a"}, {L"a", L"ABC", L"abc", L"Abc", L"b"}},
      {"digits and punctuation before letters", {L"z", L"_u", L"10", L"9"}, {L"10", L"9", L"_u", L"z"}},
      {"paths sort as whole strings", {L"C:\\b\\x", L"C:\\a b\\y", L"C:\\a\\z"}, {L"C:\\a b\\y", L"C:\\a\\z", L"C:\\b\\x"}},
      {"already sorted", {L"a", L"b", L"c"}, {L"a", L"b", L"c"}},
      {"reversed", {L"c", L"b", L"a"}, {L"a", L"b", L"c"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    CSortStringArray a;
    Fill(a, c.in);
    a.Sort();
    EXPECT_EQ(c.out, Contents(a));
  }
}

TEST(SortStringArray, SortGivesTheOrderOfTheAdjacentSwaps) {
  std::mt19937 rng(7);
  const wchar_t* stems[] = {L"ct", L"CT", L"Ct", L"mr", L"MR", L"us"};
  Texts in;
  for (int i = 0; i < 400; ++i) in.push_back(std::wstring(stems[rng() % 6]) + std::to_wstring(rng() % 20));
  CSortStringArray sorted, swapped;
  Fill(sorted, in);
  Fill(swapped, in);
  sorted.Sort();
  EXPECT_EQ(BubbleOrder(swapped), Contents(sorted));
}

TEST(SortStringArray, CompareAndSwapSwapsOnlyAGreaterFirst) {
  CSortStringArray a;
  Fill(a, {L"b", L"A", L"a", L"B"});
  EXPECT_TRUE(a.CompareAndSwap(0));  // "b" > "A"
  EXPECT_EQ((Texts{L"A", L"b", L"a", L"B"}), Contents(a));
  EXPECT_TRUE(a.CompareAndSwap(1));  // "b" > "a"
  EXPECT_FALSE(a.CompareAndSwap(0));  // "A" equals "a" without case: no swap
  EXPECT_FALSE(a.CompareAndSwap(2));  // "b" equals "B"
  EXPECT_EQ((Texts{L"A", L"a", L"b", L"B"}), Contents(a));
  EXPECT_FALSE(a.CompareAndSwap(3));   // no element after the last
  EXPECT_FALSE(a.CompareAndSwap(-1));  // outside the array
  EXPECT_EQ((Texts{L"A", L"a", L"b", L"B"}), Contents(a));
}
