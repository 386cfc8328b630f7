// The array templates and the non-template collections: growth, insertion and removal,
// element lifetime, index errors, the map's iteration and serialisation of arrays.
#include <afxtempl.h>
#include <afxcoll.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// An element that counts its live instances and remembers its own address, so a test can
// see leaks, double destruction and elements moved as raw bytes.
struct Tracked {
  static int s_live;
  int value;
  std::wstring text;  // owns memory, like the framework's strings do
  const Tracked* self;
  // s_live counts constructions minus destructions, and each constructor points self at the new
  // object.
  Tracked() : value(0), self(this) { ++s_live; }
  Tracked(int v) : value(v), text(std::to_wstring(v)), self(this) { ++s_live; }
  Tracked(const Tracked& o) : value(o.value), text(o.text), self(this) { ++s_live; }
  Tracked(Tracked&& o) noexcept : value(o.value), text(std::move(o.text)), self(this) { ++s_live; }
  // Assignment copies value and text but leaves self alone, because the object's address does not
  // change.
  Tracked& operator=(const Tracked& o) { value = o.value; text = o.text; return *this; }
  ~Tracked() { --s_live; self = nullptr; }
  // Bytes copied to a new address leave self pointing at the old one, and a destroyed element has
  // a null self. A moved-from element has text that no longer matches value, which is empty for 0.
  bool Sound() const { return self == this && text == (value ? std::to_wstring(value) : L"") ; }
};
int Tracked::s_live = 0;

// Exposes the storage members for the growth tests.
template <class T, class A>
struct Probe : CArray<T, A> {
  // Probe reads the protected capacity and step so the growth tests can check them.
  INT_PTR MaxSize() const { return this->m_nMaxSize; }
  INT_PTR GrowBy() const { return this->m_nGrowBy; }
};

typedef Probe<Tracked, const Tracked&> TrackedArray;

// Checks that every element is Sound before collecting the values, so any comparison of values
// also catches raw moves.
std::vector<int> Values(const TrackedArray& a) {
  std::vector<int> v;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    EXPECT_TRUE(a[i].Sound()) << "element " << i << " was moved as raw bytes";
    v.push_back(a[i].value);
  }
  return v;
}

// Returns 1 when f throws CInvalidArgException and 0 when nothing is thrown; other exceptions pass
// through.
template <class F>
int CauseOfInvalidArg(F f) {
  try {
    f();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return 1;
  }
  return 0;
}

}  // namespace

TEST(CArrayTest, EmptyArrayReportsNothing) {
  CArray<int> a;
  EXPECT_EQ(0, a.GetSize());
  EXPECT_EQ(0, a.GetCount());
  EXPECT_EQ(-1, a.GetUpperBound());
  EXPECT_TRUE(a.IsEmpty());
  // An empty array holds no buffer at all.
  EXPECT_EQ(nullptr, a.GetData());
}

TEST(CArrayTest, GrowthStepsFollowTheComputedOrSetStep) {
  struct Case {
    const char* name;
    INT_PTR growBy;        // -1 keeps the default (0, computed)
    int adds;
    INT_PTR expectedMax;
  };
  // The first Add allocates exactly one slot, and each later growth adds the step to the current
  // size: 1+4 = 5, then 5+4 = 9.
  const Case cases[] = {
      {"first element allocates one slot", -1, 1, 1},
      {"second grows by the minimum of 4", -1, 2, 5},
      {"sixth grows by 4 again", -1, 6, 9},
      // 4 while size / 8 < 4, then size / 8: ... 64, 72, 81, then 81 + 10.
      {"81 elements fill the slots exactly", -1, 81, 81},
      {"82nd grows by 81 / 8 = 10", -1, 82, 91},
      {"set step 50, first allocation", 50, 1, 50},
      {"set step 50, 51st element", 50, 51, 100},
  };
  for (const Case& c : cases) {
    Probe<int, int> a;
    // SetSize(0, step) sets only the step, so the first Add allocates all 50 slots, and the 51st
    // element grows the array to 100.
    if (c.growBy >= 0) a.SetSize(0, c.growBy);
    INT_PTR expected = c.expectedMax;
    for (int i = 0; i < c.adds; ++i) a.Add(i);
    EXPECT_EQ(expected, a.MaxSize()) << c.name;
    EXPECT_EQ(c.adds, a.GetSize()) << c.name;
    for (int i = 0; i < c.adds; ++i) ASSERT_EQ(i, a[i]) << c.name;
  }
}

TEST(CArrayTest, LargeArrayStepIsCappedAt1024) {
  Probe<int, int> a;
  // SetSize allocates exactly 20000 slots, so the next Add has to grow.
  a.SetSize(20000);
  a.Add(1);  // 20000 / 8 = 2500, capped
  EXPECT_EQ(20000 + 1024, a.MaxSize());
}

TEST(CArrayTest, SetSizeConstructsAndDestroysElements) {
  ASSERT_EQ(0, Tracked::s_live);
  {
    TrackedArray a;
    a.SetSize(10, 4);
    EXPECT_EQ(10, Tracked::s_live);
    EXPECT_EQ(4, a.GrowBy());
    // Shrinking destroys elements 3 to 9; the later SetSize(30) constructs 27 new ones.
    a.SetSize(3);
    EXPECT_EQ(3, Tracked::s_live);
    EXPECT_EQ(4, a.GrowBy()) << "a negative step keeps the current one";
    a.SetSize(30);
    EXPECT_EQ(30, Tracked::s_live);
    // FreeExtra trims capacity to the size, and RemoveAll frees the buffer and destroys every
    // element.
    a.FreeExtra();
    EXPECT_EQ(30, a.MaxSize());
    EXPECT_EQ(30, Tracked::s_live);
    a.RemoveAll();
    EXPECT_EQ(0, Tracked::s_live);
    EXPECT_EQ(0, a.MaxSize());
    // Five elements are left for the destructor to clean up.
    a.SetSize(5);
  }
  EXPECT_EQ(0, Tracked::s_live) << "the destructor destroys every element";
}

TEST(CArrayTest, NewElementsOfPlainTypesAreZero) {
  CArray<DWORD, DWORD> a;
  a.Add(7);
  // Slots added by growing are zeroed for plain types.
  a.SetSize(100);
  for (int i = 1; i < 100; ++i) ASSERT_EQ(0u, a[i]);
}

TEST(CArrayTest, InsertAndRemoveKeepOrderAndLifetime) {
  {
    TrackedArray a;
    for (int i = 1; i <= 5; ++i) a.Add(Tracked(i));
    a.InsertAt(0, Tracked(10));
    a.InsertAt(3, Tracked(20), 2);
    EXPECT_EQ((std::vector<int>{10, 1, 2, 20, 20, 3, 4, 5}), Values(a));
    // The array is 10,1,2,20,20,3,4,5, so removing three from index 1 drops 1, 2 and one 20.
    a.RemoveAt(1, 3);
    EXPECT_EQ((std::vector<int>{10, 20, 3, 4, 5}), Values(a));
    a.RemoveAt(4);
    EXPECT_EQ((std::vector<int>{10, 20, 3, 4}), Values(a));
    // A count of zero is allowed and removes nothing.
    a.RemoveAt(0, 0);
    EXPECT_EQ(4, a.GetSize());
    // Past the end: the gap is filled with default elements.
    a.InsertAt(6, Tracked(9));
    EXPECT_EQ((std::vector<int>{10, 20, 3, 4, 0, 0, 9}), Values(a));
    EXPECT_EQ(7, Tracked::s_live);
  }
  EXPECT_EQ(0, Tracked::s_live);
}

TEST(CArrayTest, ManyInsertionsAtTheFrontSurviveReallocation) {
  {
    TrackedArray a;
    // Each front insertion shifts every element, and the buffer is reallocated many times; Values
    // then checks that no element was moved as raw bytes.
    for (int i = 1; i <= 300; ++i) a.InsertAt(0, Tracked(i));
    std::vector<int> v = Values(a);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(300 - i, v[(size_t)i]);
    EXPECT_EQ(300, Tracked::s_live);
  }
  EXPECT_EQ(0, Tracked::s_live);
}

TEST(CArrayTest, ArgumentThatIsAnElementSurvivesGrowthAndShift) {
  TrackedArray a;
  a.Add(Tracked(1));
  // The argument refers into the array's own buffer, which each growth replaces; the check below
  // shows that the value still arrives intact.
  for (int i = 0; i < 40; ++i) a.Add(a[0]);  // reallocates several times
  for (INT_PTR i = 0; i < a.GetSize(); ++i) ASSERT_EQ(1, a[i].value);
  a.Add(Tracked(2));
  // The argument is the last element, which the insertion itself shifts. Afterwards indices 0 to 2
  // hold 2, and index 3 holds the first 1.
  a.InsertAt(0, a[a.GetUpperBound()], 3);
  EXPECT_EQ(2, a[0].value);
  EXPECT_EQ(2, a[2].value);
  EXPECT_EQ(1, a[3].value);
  // The gap up to index 100 is filled with default elements, and the copied a[0] lives in the
  // buffer being grown.
  a.SetAtGrow(100, a[0]);
  EXPECT_EQ(2, a[100].value);
  Values(a);
}

TEST(CArrayTest, SetAtGrowAppendCopyAndArrayInsert) {
  CStringArray a;
  // Indices 0 and 1 are filled with empty strings.
  a.SetAtGrow(2, L"c");
  EXPECT_EQ(3, a.GetSize());
  EXPECT_TRUE(a[0].IsEmpty());
  a.SetAt(0, L"a");
  a[1] = L"b";
  CStringArray b;
  b.Add(L"x");
  b.Add(CString(L"y"));
  // Append returns the index where the appended elements start, which is the old size 3.
  EXPECT_EQ(3, a.Append(b));
  EXPECT_EQ(5, a.GetSize());
  EXPECT_EQ(CString(L"y"), a.GetAt(4));
  a.InsertAt(1, &b);
  const wchar_t* expected[] = {L"a", L"x", L"y", L"b", L"c", L"x", L"y"};
  ASSERT_EQ(7, a.GetSize());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(CString(expected[i]), a[i]) << i;
  // Inserting the array into itself doubles it to 14, and index 7 then holds the original first
  // element.
  a.InsertAt(0, &a);  // into itself
  EXPECT_EQ(14, a.GetSize());
  EXPECT_EQ(CString(L"a"), a[7]);
  b.Copy(a);
  EXPECT_EQ(14, b.GetSize());
  EXPECT_EQ(CString(L"y"), b[13]);
  // Copying an array onto itself leaves it unchanged.
  b.Copy(b);
  EXPECT_EQ(14, b.GetSize());
  EXPECT_EQ(CString(L"x"), b.ElementAt(1));
  EXPECT_EQ(CString(L"a"), *b.GetData());
}

TEST(CArrayTest, IndexErrorsThrowInvalidArg) {
  struct Case {
    const char* name;
    void (*op)(CArray<int>&);
  };
  // Each operation is invalid for a three-element array, and each must throw while leaving the
  // size at 3. Unlike RemoveAt(0, 0), an insertion count of 0 is refused.
  const Case cases[] = {
      {"GetAt(-1)", [](CArray<int>& a) { a.GetAt(-1); }},
      {"GetAt(size)", [](CArray<int>& a) { a.GetAt(3); }},
      {"ElementAt(size)", [](CArray<int>& a) { a.ElementAt(3); }},
      {"operator[](size)", [](CArray<int>& a) { a[3]; }},
      {"SetAt(size)", [](CArray<int>& a) { a.SetAt(3, 1); }},
      {"SetAtGrow(-1)", [](CArray<int>& a) { a.SetAtGrow(-1, 1); }},
      {"InsertAt(-1)", [](CArray<int>& a) { a.InsertAt(-1, 1); }},
      {"InsertAt count 0", [](CArray<int>& a) { a.InsertAt(0, 1, 0); }},
      {"RemoveAt past end", [](CArray<int>& a) { a.RemoveAt(2, 2); }},
      {"RemoveAt(-1)", [](CArray<int>& a) { a.RemoveAt(-1); }},
      {"RemoveAt negative count", [](CArray<int>& a) { a.RemoveAt(0, -1); }},
      {"SetSize(-1)", [](CArray<int>& a) { a.SetSize(-1); }},
      {"Append itself", [](CArray<int>& a) { a.Append(a); }},
      {"InsertAt null array", [](CArray<int>& a) { a.InsertAt(0, (CArray<int>*)nullptr); }},
  };
  for (const Case& c : cases) {
    CArray<int> a;
    a.Add(1);
    a.Add(2);
    a.Add(3);
    EXPECT_EQ(1, CauseOfInvalidArg([&] { c.op(a); })) << c.name;
    EXPECT_EQ(3, a.GetSize()) << c.name << " must leave the array as it was";
  }
}

TEST(CArrayTest, PointerAndNumberArrays) {
  CPtrArray p;
  int x = 0, y = 0;
  p.Add(&x);
  p.Add(&y);
  p.RemoveAt(0);
  EXPECT_EQ(&y, p[0]);
  CDWordArray d;
  d.Add(0xFFFFFFFF);
  // Two copies of 5 go in front, which moves the existing value to index 2.
  d.InsertAt(0, 5, 2);
  EXPECT_EQ(3, d.GetSize());
  EXPECT_EQ(0xFFFFFFFFu, d[2]);
  CUIntArray u;
  u.SetSize(4);
  u[3] = 9;
  EXPECT_EQ(9u, u.GetAt(3));
  CObArray o;
  CObArray inner;
  o.Add(&inner);
  EXPECT_EQ(&inner, o[0]);
  CTypedPtrArray<CPtrArray, int*> typed;
  typed.Add(&x);
  EXPECT_EQ(&x, typed[0]);
  // The number arrays carry runtime class information, so IsKindOf also matches CObject further up
  // the chain.
  EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(CDWordArray)));
  EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(CObject)));
}

TEST(CArrayTest, ArraysRoundTripThroughAnArchive) {
  CStringArray s;
  s.Add(L"one");
  s.Add(L"");
  s.Add(CString(L'\x263A', 300));  // past the one-byte length
  CDWordArray d;
  for (DWORD i = 0; i < 70000; ++i) d.Add(i * 3);  // past the WORD count
  CArray<double, double> g;
  g.Add(1.5);
  g.Add(-2.25);
  CMemFile mem;
  {
    CArchive ar(&mem, CArchive::store);
    s.Serialize(ar);
    d.Serialize(ar);
    g.Serialize(ar);
    ar.Close();
  }
  // WORD 0xFFFF + DWORD count, then 4 bytes a number, for the number array.
  mem.SeekToBegin();
  // g2 already holds 99, which loading has to replace.
  CStringArray s2;
  CDWordArray d2;
  CArray<double, double> g2;
  g2.Add(99);  // loading replaces what was there
  {
    CArchive ar(&mem, CArchive::load);
    s2.Serialize(ar);
    d2.Serialize(ar);
    g2.Serialize(ar);
  }
  ASSERT_EQ(3, s2.GetSize());
  EXPECT_EQ(s[2], s2[2]);
  EXPECT_TRUE(s2[1].IsEmpty());
  ASSERT_EQ(70000, d2.GetSize());
  EXPECT_EQ(69999u * 3, d2[69999]);
  ASSERT_EQ(2, g2.GetSize());
  EXPECT_EQ(-2.25, g2[1]);
}

TEST(CArrayTest, ElementsWithoutAByteImageRefuseRawSerialisation) {
  CArray<Tracked, const Tracked&> a;
  a.Add(Tracked(1));
  CMemFile mem;
  CArchive ar(&mem, CArchive::store);
  bool thrown = false;
  try {
    // For Tracked elements Serialize throws CNotSupportedException, and Abort then ends the
    // archive without a flush.
    a.Serialize(ar);
  } catch (CNotSupportedException* e) {
    e->Delete();
    thrown = true;
  }
  EXPECT_TRUE(thrown);
  ar.Abort();
}

// ---------------------------------------------------------------------------------------

TEST(CMapStringToPtrTest, LookupSetRemove) {
  CMapStringToPtr m;
  EXPECT_TRUE(m.IsEmpty());
  EXPECT_EQ(nullptr, m.GetStartPosition());
  int a = 0, b = 0;
  void* v = nullptr;
  EXPECT_FALSE(m.Lookup(L"x", v));
  m.SetAt(L"alpha", &a);
  m[L"beta"] = &b;
  // Both SetAt and operator[] add entries.
  EXPECT_EQ(2, m.GetCount());
  ASSERT_TRUE(m.Lookup(L"alpha", v));
  EXPECT_EQ(&a, v);
  EXPECT_FALSE(m.Lookup(L"ALPHA", v)) << "keys are case-sensitive";
  // Setting an existing key replaces its value without adding an entry.
  m.SetAt(L"alpha", &b);
  EXPECT_EQ(2, m.GetCount());
  m.Lookup(L"alpha", v);
  EXPECT_EQ(&b, v);
  EXPECT_EQ(nullptr, m[L"gamma"]) << "operator[] adds a null value";
  EXPECT_EQ(3, m.GetCount());
  LPCWSTR key = nullptr;
  // LookupKey returns the map's own stored copy of the key.
  ASSERT_TRUE(m.LookupKey(L"beta", key));
  EXPECT_STREQ(L"beta", key);
  // RemoveKey reports whether the key was present, so the second call returns false.
  EXPECT_TRUE(m.RemoveKey(L"beta"));
  EXPECT_FALSE(m.RemoveKey(L"beta"));
  EXPECT_EQ(2, m.GetCount());
  m.RemoveAll();
  EXPECT_TRUE(m.IsEmpty());
}

TEST(CMapStringToPtrTest, IterationVisitsBucketsInOrderNewestFirst) {
  // The constructor argument is the block size for new entries; InitHashTable on the still-empty
  // map sets seven buckets.
  CMapStringToPtr m(10);
  m.InitHashTable(7);
  EXPECT_EQ(7u, m.GetHashTableSize());
  std::vector<std::wstring> keys;
  for (int i = 0; i < 40; ++i) keys.push_back(L"key" + std::to_wstring(i));
  for (size_t i = 0; i < keys.size(); ++i) m.SetAt(keys[i].c_str(), (void*)(INT_PTR)(i + 1));
  // Expected order: bucket by bucket, and in a bucket the key added last first.
  std::vector<std::wstring> expected;
  // A key's bucket is its HashKey modulo the table size.
  for (UINT bucket = 0; bucket < 7; ++bucket)
    for (size_t i = keys.size(); i-- > 0;)
      if (m.HashKey(keys[i].c_str()) % 7 == bucket) expected.push_back(keys[i]);
  std::vector<std::wstring> seen;
  POSITION pos = m.GetStartPosition();
  while (pos) {
    CString k;
    void* v;
    m.GetNextAssoc(pos, k, v);
    seen.push_back(k.GetString());
    // Values are the key index plus one, so no value is null and each key can be checked against
    // its own value.
    size_t index = (size_t)(INT_PTR)v - 1;
    ASSERT_LT(index, keys.size());
    EXPECT_EQ(keys[index], std::wstring(k.GetString()));
  }
  EXPECT_EQ(expected, seen);
}

TEST(CMapStringToPtrTest, DefaultTableAndHashFunction) {
  CMapStringToPtr m;
  EXPECT_EQ(17u, m.GetHashTableSize());
  // hash = hash * 33 + character
  EXPECT_EQ((UINT)('a' * 33 + 'b'), m.HashKey(L"ab"));
  m.SetAt(L"k", nullptr);
  m.InitHashTable(101);
  EXPECT_EQ(17u, m.GetHashTableSize()) << "a map with entries keeps its table";
}

TEST(CPtrListTest, HeadTailAndPositions) {
  CPtrList l;
  int a, b, c;
  l.AddTail(&b);
  l.AddHead(&a);
  POSITION pc = l.AddTail(&c);
  EXPECT_EQ(3, l.GetCount());
  EXPECT_EQ(&a, l.GetHead());
  EXPECT_EQ(&c, l.GetTail());
  EXPECT_EQ(pc, l.Find(&c));
  // FindIndex(1) and Find(&b) must return the same node.
  EXPECT_EQ(l.FindIndex(1), l.Find(&b));
  std::vector<void*> order;
  for (POSITION p = l.GetHeadPosition(); p;) order.push_back(l.GetNext(p));
  EXPECT_EQ((std::vector<void*>{&a, &b, &c}), order);
  // The list a,b,c becomes a,b,a,c and then a,a,c; RemoveHead then returns a, and RemoveTail
  // returns c, which leaves one a.
  l.InsertBefore(pc, &a);
  l.RemoveAt(l.Find(&b));
  EXPECT_EQ(&a, l.RemoveHead());
  EXPECT_EQ(&c, l.RemoveTail());
  EXPECT_EQ(&a, l.GetHead());
  EXPECT_EQ(1, l.GetCount());
  l.RemoveAll();
  // GetHead on an empty list throws CInvalidArgException.
  EXPECT_EQ(1, CauseOfInvalidArg([&] { l.GetHead(); }));
}
