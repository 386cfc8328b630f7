// Running out of memory in the collections and strings reaches host code as the
// framework's memory exception (caught as CMemoryException*, never std::bad_alloc), and
// the object that asked keeps what it held.
#include <gtest/gtest.h>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include "TestSupport.h"

namespace {

// What f threw, by kind: "CMemoryException", "CException", "std: <what>" or "nothing".
std::string Thrown(const std::function<void()>& f) {
  try {
    f();
  } catch (CMemoryException* e) {
    e->Delete();
    return "CMemoryException";
  } catch (CException* e) {
    e->Delete();
    return "CException";
  } catch (const std::exception& e) {
    return std::string("std: ") + e.what();
  }
  return "nothing";
}

// Sizes read at run time, so the compiler does not reason about (and warn of) the writes
// they would mean if they succeeded.
volatile size_t g_halfAddressSpace = SIZE_MAX / 2;
volatile int g_intMax = INT_MAX;

// An element count no process can hold: half the address space.
template <class T>
INT_PTR Unallocatable() {
  return (INT_PTR)(g_halfAddressSpace / sizeof(T));
}

const wchar_t kKept[] = L"kept";

}  // namespace

TEST(AllocationFailure, ArraysThatCannotGrowThrowAndKeepTheirElements) {
  struct Case {
    const char* name;
    std::function<void(CDWordArray&)> grow;
  };
  const Case cases[] = {
      {"SetSize", [](CDWordArray& a) { a.SetSize(Unallocatable<DWORD>()); }},
      {"SetSize beyond any object", [](CDWordArray& a) { a.SetSize(Unallocatable<DWORD>() * 2); }},
      {"SetAtGrow", [](CDWordArray& a) { a.SetAtGrow(Unallocatable<DWORD>(), 9); }},
      {"InsertAt", [](CDWordArray& a) { a.InsertAt(1, 9, Unallocatable<DWORD>()); }},
      {"SetSize from empty", [](CDWordArray& a) {
         a.RemoveAll();
         a.SetSize(Unallocatable<DWORD>());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDWordArray a;
    a.Add(1);
    a.Add(2);
    const bool empties = std::string(c.name) == "SetSize from empty";
    EXPECT_EQ("CMemoryException", Thrown([&] { c.grow(a); }));
    if (empties) {
      EXPECT_EQ(0, a.GetSize());
    } else {
      ASSERT_EQ(2, a.GetSize());
      EXPECT_EQ(1u, a[0]);
      EXPECT_EQ(2u, a[1]);
    }
    a.Add(3);  // still usable
    EXPECT_EQ(3u, a[a.GetUpperBound()]);
  }
}

TEST(AllocationFailure, AStringArrayThatCannotGrowKeepsItsStrings) {
  CStringArray a;
  a.Add(kKept);
  EXPECT_EQ("CMemoryException", Thrown([&] { a.SetSize(Unallocatable<CString>()); }));
  ASSERT_EQ(1, a.GetSize());
  EXPECT_EQ(CString(kKept), a[0]);
}

TEST(AllocationFailure, StringLengthsAnIntCannotCountThrow) {
  struct Case {
    const char* name;
    std::function<void(CString&)> grow;
  };
  const Case cases[] = {
      {"GetBuffer", [](CString& s) { s.GetBuffer(g_intMax); }},
      {"GetBufferSetLength", [](CString& s) { s.GetBufferSetLength(g_intMax); }},
      {"Preallocate", [](CString& s) { s.Preallocate(g_intMax); }},
      {"repeated character", [](CString& s) { s = CString(L'x', g_intMax); }},
      {"Append past the limit", [](CString& s) { s.Append(L"abc", g_intMax - 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CString s(kKept);
    EXPECT_EQ("CMemoryException", Thrown([&] { c.grow(s); }));
    EXPECT_EQ(CString(kKept), s);
  }
}

TEST(AllocationFailure, TheStringsStorageThrowsTheFrameworksException) {
  // Every allocation of CString and CStringA goes through this allocator.
  fw_detail::CFwAllocator<wchar_t> alloc;
  EXPECT_EQ("CMemoryException", Thrown([&] { alloc.allocate(g_halfAddressSpace / sizeof(wchar_t)); }));
  EXPECT_EQ("CMemoryException", Thrown([&] { alloc.allocate(g_halfAddressSpace * 2 + 1); }));  // the byte count overflows
  wchar_t* p = alloc.allocate(16);
  ASSERT_NE(nullptr, p);
  alloc.deallocate(p, 16);
}

TEST(AllocationFailure, AHashTableThatCannotBeMadeLeavesTheMapUsable) {
#ifdef _WIN64
  GTEST_SKIP() << "a table of 2^32 buckets may exist in a 64-bit process";
#else
  CMapStringToPtr map;
  const UINT before = map.GetHashTableSize();
  EXPECT_EQ("CMemoryException", Thrown([&] { map.InitHashTable(0x3FFFFFFFu); }));  // 4 GB of buckets
  EXPECT_EQ("CMemoryException", Thrown([&] { map.InitHashTable(0xFFFFFFFFu); }));  // the byte count overflows
  EXPECT_EQ(before, map.GetHashTableSize());
  map[L"a"] = &map;
  void* v = nullptr;
  EXPECT_TRUE(map.Lookup(L"a", v));
  EXPECT_EQ(&map, v);
#endif
}

TEST(AllocationFailure, AnArchiveWhoseBufferCannotBeMadeThrowsTheFrameworksException) {
#ifdef _WIN64
  GTEST_SKIP() << "a buffer of 2 GB may exist in a 64-bit process";
#else
  CMemFile mem;
  EXPECT_EQ("CMemoryException", Thrown([&] { CArchive ar(&mem, CArchive::store, g_intMax); }));
  EXPECT_EQ(0u, mem.GetLength());  // the file was not touched
  CArchive ar(&mem, CArchive::store, 4096);  // a usable size still works
  ar << (DWORD)7;
  ar.Close();
  EXPECT_EQ(4u, mem.GetLength());
#endif
}
