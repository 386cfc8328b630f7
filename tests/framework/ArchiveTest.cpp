// CArchive: the byte format of every value type, strings and counts at each length escape,
// objects with back-references, and the exceptions for truncated or malformed data.
#include <afx.h>
#include <afxcoll.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "TestSupport.h"

namespace {

// The bytes an archive wrote to a memory file.
std::vector<BYTE> Bytes(CMemFile& mem) {
  // The file is rewound both before and after reading, so an archive can load the same memory file
  // next; an empty file skips the Read.
  std::vector<BYTE> v((size_t)mem.GetLength());
  mem.SeekToBegin();
  if (!v.empty()) mem.Read(v.data(), (UINT)v.size());
  mem.SeekToBegin();
  return v;
}

// Runs write on a storing archive over a fresh memory file and returns the bytes once Close has
// flushed the buffer; bufSize sets the archive's buffer size.
template <class F>
std::vector<BYTE> Stored(F write, int bufSize = 4096) {
  CMemFile mem;
  CArchive ar(&mem, CArchive::store, bufSize);
  write(ar);
  ar.Close();
  return Bytes(mem);
}

// A memory file over a copy of the bytes, for loading.
struct Source {
  std::vector<BYTE> data;
  CMemFile mem;
  // data is declared before mem, so it is built first; mem works on data's own buffer, which must
  // stay alive and unmoved while mem is used, and an empty vector attaches a null buffer of length
  // zero.
  explicit Source(const std::vector<BYTE>& d) : data(d) {
    mem.Attach(data.empty() ? nullptr : data.data(), (UINT)data.size());
  }
};

// The cause of the CArchiveException thrown by f, or -1 when nothing was thrown.
template <class F>
int ArchiveCause(F f) {
  // Only CArchiveException is caught, and any other exception reaches the test; the exception is
  // released with Delete once its cause is copied.
  try {
    f();
  } catch (CArchiveException* e) {
    int cause = e->m_cause;
    e->Delete();
    return cause;
  }
  return -1;
}

std::vector<BYTE> Concat(std::initializer_list<std::vector<BYTE>> parts) {
  std::vector<BYTE> r;
  for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
  return r;
}

// A serialisable class of the test program, registered through its static initialiser.
class CSample : public CObject {
  DECLARE_SERIAL(CSample)
 public:
  LONG m_n = 0;
  CSample* m_pOther = nullptr;
  // Storing writes m_n and then m_pOther through WriteObject, so a pointer to an object already
  // written becomes a back-reference; loading reads in the same order, and ReadObject is given
  // CSample as the expected class.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_n;
      ar.WriteObject(m_pOther);
    } else {
      ar >> m_n;
      m_pOther = (CSample*)ar.ReadObject(RUNTIME_CLASS(CSample));
    }
  }
};
IMPLEMENT_SERIAL(CSample, CObject, 1)

// A class whose description says it cannot be serialised.
class CNotRegistered : public CObject {
 public:
  CRuntimeClass* GetRuntimeClass() const override { return &s_class; }
  static CRuntimeClass s_class;
};
// In order, the fields are the name, the object size, the schema 0xFFFF, no creation function,
// CObject as the base class and no next class.
CRuntimeClass CNotRegistered::s_class = {"CNotRegistered", (int)sizeof(CNotRegistered), 0xFFFF, nullptr,
                                         &CObject::_GetBaseClass, nullptr};

}  // namespace

TEST(CArchiveTest, ValueTypesHaveTheFrameworksByteFormat) {
  std::vector<BYTE> got = Stored([](CArchive& ar) {
    // Each value is stored little-endian with no padding or type tag: bool takes one byte and
    // wchar_t two, LONG -2 becomes FE FF FF FF, and 1.0f becomes its IEEE image 00 00 80 3F.
    ar << (BYTE)0x81 << (WORD)0x1234 << (LONG)-2 << (DWORD)0xA1B2C3D4 << (int)7 << (UINT)8u
       << (short)-1 << (char)'A' << L'\x263A' << true << false << (LONGLONG)-3
       << (ULONGLONG)0x0102030405060708ULL << 1.0f << 2.0;
  });
  std::vector<BYTE> expected = {0x81, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xD4, 0xC3, 0xB2, 0xA1,
                                7, 0, 0, 0, 8, 0, 0, 0, 0xFF, 0xFF, 'A', 0x3A, 0x26, 1, 0,
                                0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                8, 7, 6, 5, 4, 3, 2, 1,
                                0x00, 0x00, 0x80, 0x3F,
                                0, 0, 0, 0, 0, 0, 0, 0x40};
  EXPECT_EQ(expected, got);
}

TEST(CArchiveTest, EveryValueTypeRoundTrips) {
  CMemFile mem;
  POINT pt = {-5, 6};
  SIZE sz = {7, -8};
  RECT rc = {1, 2, 3, 4};
  {
    CArchive ar(&mem, CArchive::store, 128);  // small buffer: many flushes
    for (int round = 0; round < 50; ++round) {
      ar << (BYTE)200 << (WORD)60000 << (LONG)-123456 << (DWORD)4000000000u << (int)-5 << (UINT)6u
         << (short)-7 << (char)'z' << (signed char)-9 << L'\xFFFD' << true << (LONGLONG)-(1LL << 40)
         << (ULONGLONG)(1ULL << 63) << 3.25f << -1e300 << CTime(1700000000) << CTimeSpan(1, 2, 3, 4)
         << pt << sz << rc << CString(L"r\x00E9sum\x00E9");
    }
    ar.Close();
  }
  mem.SeekToBegin();
  // Loading with the same small buffer makes values cross refill boundaries, just as storing
  // crossed flushes.
  CArchive ar(&mem, CArchive::load, 128);
  for (int round = 0; round < 50; ++round) {
    BYTE by; WORD w; LONG l; DWORD dw; int i; UINT u; short s; char c; signed char sc; wchar_t wc;
    bool b; LONGLONG ll; ULONGLONG ull; float f; double d; CTime t; CTimeSpan span;
    POINT pt2; SIZE sz2; RECT rc2; CString str;
    ar >> by >> w >> l >> dw >> i >> u >> s >> c >> sc >> wc >> b >> ll >> ull >> f >> d >> t >> span
       >> pt2 >> sz2 >> rc2 >> str;
    ASSERT_EQ(200, by);
    ASSERT_EQ(60000, w);
    ASSERT_EQ(-123456, l);
    ASSERT_EQ(4000000000u, dw);
    ASSERT_EQ(-5, i);
    ASSERT_EQ(6u, u);
    ASSERT_EQ(-7, s);
    ASSERT_EQ('z', c);
    ASSERT_EQ(-9, sc);
    ASSERT_EQ(L'\xFFFD', wc);
    ASSERT_TRUE(b);
    ASSERT_EQ(-(1LL << 40), ll);
    ASSERT_EQ(1ULL << 63, ull);
    ASSERT_EQ(3.25f, f);
    ASSERT_EQ(-1e300, d);
    ASSERT_EQ(1700000000, t.GetTime());
    ASSERT_EQ(CTimeSpan(1, 2, 3, 4), span);
    ASSERT_EQ(-5, pt2.x);
    ASSERT_EQ(-8, sz2.cy);
    ASSERT_EQ(4, rc2.bottom);
    ASSERT_EQ(CString(L"r\x00E9sum\x00E9"), str);
  }
  // Closing a loading archive after everything has been read must not throw.
  EXPECT_EQ(-1, ArchiveCause([&] { ar.Close(); }));
}

TEST(CArchiveTest, StringLengthPrefixAtEachEscape) {
  struct Case {
    const char* name;
    int length;
    std::vector<BYTE> prefix;  // after the marker FF FE FF
  };
  // After the marker FF FE FF, which flags a wide string, the length is one byte up to 254, FF and
  // a WORD up to 0xFFFD, or FF FF FF and a DWORD. WORD values FFFE and FFFF serve as the marker
  // and the DWORD escape, so those two lengths move to the DWORD form.
  const Case cases[] = {
      {"empty", 0, {0x00}},
      {"one", 1, {0x01}},
      {"254 is the largest byte length", 254, {0xFE}},
      {"255 takes the WORD form", 255, {0xFF, 0xFF, 0x00}},
      {"0xFFFD is the largest WORD length", 0xFFFD, {0xFF, 0xFD, 0xFF}},
      {"0xFFFE takes the DWORD form", 0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {"0xFFFF takes the DWORD form", 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {"0x12345", 0x12345, {0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    CString s;
    // Characters cycle from A to Z, and every seventh is moved up by 0x2600 so that some need a
    // high byte; the check below counts two bytes a character.
    for (int i = 0; i < c.length; ++i) s += (wchar_t)(0x41 + i % 26 + (i % 7 == 0 ? 0x2600 : 0));
    std::vector<BYTE> got = Stored([&](CArchive& ar) { ar << s; });
    std::vector<BYTE> head = Concat({{0xFF, 0xFE, 0xFF}, c.prefix});
    ASSERT_EQ(head.size() + 2 * (size_t)c.length, got.size()) << c.name;
    EXPECT_EQ(head, std::vector<BYTE>(got.begin(), got.begin() + (long)head.size())) << c.name;
    Source src(got);
    CArchive ar(&src.mem, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_TRUE(back == s) << c.name;
  }
}

// Strings without the wide marker are read as 8-bit text with the same length escapes and then
// widened.
TEST(CArchiveTest, EightBitStringsAreReadAndConverted) {
  struct Case {
    const char* name;
    std::vector<BYTE> bytes;
    const wchar_t* expected;
  };
  std::vector<BYTE> longForm = {0xFF, 0x2C, 0x01};  // 300 as a WORD
  longForm.insert(longForm.end(), 300, 'q');
  const Case cases[] = {
      {"byte length", {3, 'a', 'b', 'c'}, L"abc"},
      {"empty", {0}, L""},
      {"word length", longForm, nullptr},
      {"dword length", {0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'h', 'i'}, L"hi"},
  };
  for (const Case& c : cases) {
    Source src(c.bytes);
    CArchive ar(&src.mem, CArchive::load);
    CString s;
    ar >> s;
    // A null expected value selects the 300-character check, which is built at run time rather
    // than written as a literal.
    if (c.expected)
      EXPECT_TRUE(s == c.expected) << c.name;
    else
      EXPECT_TRUE(s == CString(L'q', 300)) << c.name;
  }
}

TEST(CArchiveTest, CountsEscapeAtFFFF) {
  struct Case {
    DWORD_PTR count;
    std::vector<BYTE> bytes;
  };
  // Counts are a WORD, and FFFF escapes to a DWORD, so 0xFFFF itself takes six bytes while 0xFFFE
  // still fits in two.
  const Case cases[] = {
      {0, {0, 0}},
      {1, {1, 0}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
      {0x10000, {0xFF, 0xFF, 0, 0, 1, 0}},
      {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> got = Stored([&](CArchive& ar) { ar.WriteCount(c.count); });
    EXPECT_EQ(c.bytes, got) << "count " << c.count;
    Source src(got);
    CArchive ar(&src.mem, CArchive::load);
    EXPECT_EQ(c.count, ar.ReadCount()) << "count " << c.count;
  }
}

TEST(CArchiveTest, TruncatedInputThrowsEndOfFile) {
  struct Case {
    const char* name;
    std::vector<BYTE> bytes;
    void (*read)(CArchive&);
  };
  // Each case runs out of bytes part-way through a value. In the 256 Mi case the DWORD length
  // 0x0FFFFFF0 must still end in endOfFile.
  const Case cases[] = {
      {"DWORD from 3 bytes", {1, 2, 3}, [](CArchive& ar) { DWORD d; ar >> d; }},
      {"ULONGLONG from 4 bytes", {1, 2, 3, 4}, [](CArchive& ar) { ULONGLONG q; ar >> q; }},
      {"BYTE from nothing", {}, [](CArchive& ar) { BYTE b; ar >> b; }},
      {"count escape without its DWORD", {0xFF, 0xFF, 1}, [](CArchive& ar) { ar.ReadCount(); }},
      {"string shorter than its length", {0xFF, 0xFE, 0xFF, 10, 'a', 0, 'b', 0},
       [](CArchive& ar) { CString s; ar >> s; }},
      {"string claiming 256 Mi characters", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x0F, 'a', 0},
       [](CArchive& ar) { CString s; ar >> s; }},
      {"EnsureRead past the end", {1, 2}, [](CArchive& ar) { BYTE b[3]; ar.EnsureRead(b, 3); }},
      {"second value after the first", {1, 0, 0, 0, 2},
       [](CArchive& ar) { DWORD a, b; ar >> a >> b; }},
  };
  for (const Case& c : cases) {
    Source src(c.bytes);
    CArchive ar(&src.mem, CArchive::load);
    EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause([&] { c.read(ar); })) << c.name;
  }
}

// Unlike the extraction operators, Read returns a short count at the end of the data: after one
// byte is taken it gives the other 9999 bytes, and then 0.
TEST(CArchiveTest, ReadReturnsWhatIsLeftWithoutThrowing) {
  std::vector<BYTE> data(10000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = (BYTE)(i * 7);
  Source src(data);
  CArchive ar(&src.mem, CArchive::load, 128);
  BYTE b;
  ar >> b;
  std::vector<BYTE> rest(20000);
  UINT got = ar.Read(rest.data(), (UINT)rest.size());
  ASSERT_EQ(9999u, got);
  for (size_t i = 0; i < got; ++i) ASSERT_EQ(data[i + 1], rest[i]) << i;
  EXPECT_EQ(0u, ar.Read(rest.data(), 1));
}

TEST(CArchiveTest, WrongDirectionThrows) {
  CMemFile mem;
  CArchive st(&mem, CArchive::store);
  // Reading from a storing archive throws writeOnly, and writing to a loading one throws readOnly;
  // Abort ends the storing archive without a flush.
  EXPECT_EQ(CArchiveException::writeOnly, ArchiveCause([&] { DWORD d; st >> d; }));
  st.Abort();
  Source src({1, 2, 3, 4});
  CArchive ld(&src.mem, CArchive::load);
  EXPECT_EQ(CArchiveException::readOnly, ArchiveCause([&] { ld << (DWORD)1; }));
  EXPECT_TRUE(ld.IsLoading());
  EXPECT_FALSE(ld.IsStoring());
}

TEST(CArchiveTest, ClosingALoadingArchiveGivesUnreadBytesBack) {
  Source src({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
  {
    CArchive ar(&src.mem, CArchive::load);
    DWORD d;
    ar >> d;
    ar.Close();
  }
  // The archive buffered ahead, but Close returns the file position to just after the one DWORD
  // read: 4 rather than 12.
  EXPECT_EQ(4u, src.mem.GetPosition());
}

TEST(CArchiveTest, ObjectsWithBackReferencesAndNulls) {
  CSample a, b;
  a.m_n = 11;
  b.m_n = 22;
  a.m_pOther = &b;
  b.m_pOther = &a;  // a cycle
  CMemFile mem;
  {
    CArchive ar(&mem, CArchive::store);
    ar << (CObject*)&a;
    ar << (CObject*)&b;        // already written: a back-reference
    ar << (CObject*)nullptr;
    ar.Close();
  }
  std::vector<BYTE> bytes = Bytes(mem);
  // New class tag, schema 1, the name, then a's data.
  ASSERT_GE(bytes.size(), 13u);
  EXPECT_EQ(0xFF, bytes[0]);
  EXPECT_EQ(0xFF, bytes[1]);
  EXPECT_EQ(1, bytes[2]);
  EXPECT_EQ(7, bytes[4]);
  EXPECT_EQ(std::string("CSample"), std::string((const char*)&bytes[6], 7));
  CArchive ar(&mem, CArchive::load);
  CObject* p1 = nullptr;
  CObject* p2 = nullptr;
  // p3 starts non-null to show that loading the null reference overwrites it.
  CObject* p3 = &a;
  ar >> p1 >> p2 >> p3;
  ASSERT_NE(nullptr, p1);
  ASSERT_TRUE(p1->IsKindOf(RUNTIME_CLASS(CSample)));
  CSample* s1 = (CSample*)p1;
  CSample* s2 = (CSample*)p2;
  EXPECT_EQ(11, s1->m_n);
  // The cycle is rebuilt between the loaded copies, not back to a and b.
  EXPECT_EQ(s2, s1->m_pOther);
  EXPECT_EQ(22, s2->m_n);
  EXPECT_EQ(s1, s2->m_pOther);
  EXPECT_EQ(nullptr, p3);
  delete s1;
  delete s2;
}

TEST(CArchiveTest, MalformedObjectDataThrows) {
  // The cases are a name that was never registered, an object reference to index 5, a class
  // reference 0x8005 (high bit set) to index 5, schema 9 for CSample, whose schema is 1, and a
  // CStringArray where CSample is requested.
  std::vector<BYTE> unknownClass = {0xFF, 0xFF, 1, 0, 5, 0, 'C', 'N', 'o', 'n', 'e'};
  std::vector<BYTE> badObjectIndex = {5, 0};
  std::vector<BYTE> badClassIndex = {0x05, 0x80};
  std::vector<BYTE> badSchema = {0xFF, 0xFF, 9, 0, 7, 0, 'C', 'S', 'a', 'm', 'p', 'l', 'e', 1, 0, 0, 0, 0, 0};
  std::vector<BYTE> wrongClass = {0xFF, 0xFF, 0, 0, 12, 0, 'C', 'S', 't', 'r', 'i', 'n', 'g', 'A', 'r', 'r', 'a', 'y', 0, 0};
  struct Case {
    const char* name;
    const std::vector<BYTE>* bytes;
    const CRuntimeClass* requested;
    int cause;
  };
  const Case cases[] = {
      {"unknown class name", &unknownClass, nullptr, CArchiveException::badClass},
      {"object index never assigned", &badObjectIndex, nullptr, CArchiveException::badIndex},
      {"class index never assigned", &badClassIndex, nullptr, CArchiveException::badIndex},
      {"schema other than the class's", &badSchema, nullptr, CArchiveException::badSchema},
      {"class other than requested", &wrongClass, RUNTIME_CLASS(CSample), CArchiveException::badClass},
  };
  for (const Case& c : cases) {
    Source src(*c.bytes);
    CArchive ar(&src.mem, CArchive::load);
    // The result is deleted so that nothing leaks if ReadObject returns an object.
    EXPECT_EQ(c.cause, ArchiveCause([&] { delete ar.ReadObject(c.requested); })) << c.name;
  }
}

TEST(CArchiveTest, AFrameworkArrayComesBackThroughReadObject) {
  CStringArray arr;
  arr.Add(L"p");
  arr.Add(L"q");
  CMemFile mem;
  {
    CArchive ar(&mem, CArchive::store);
    ar << (CObject*)&arr;
  }  // the destructor closes and flushes
  mem.SeekToBegin();
  CArchive ar(&mem, CArchive::load);
  // Passing CStringArray's class makes ReadObject check the type of the loaded object.
  CObject* p = ar.ReadObject(RUNTIME_CLASS(CStringArray));
  ASSERT_NE(nullptr, p);
  CStringArray* back = (CStringArray*)p;
  ASSERT_EQ(2, back->GetSize());
  EXPECT_TRUE((*back)[1] == L"q");
  delete back;
}

TEST(CArchiveTest, NonSerialisableClassIsRefused) {
  CNotRegistered x;
  CMemFile mem;
  CArchive ar(&mem, CArchive::store);
  bool thrown = false;
  try {
    ar << (CObject*)&x;
  } catch (CNotSupportedException* e) {
    e->Delete();
    thrown = true;
  }
  EXPECT_TRUE(thrown);
  ar.Abort();
}

TEST(CArchiveTest, RoundTripThroughADiskFileAndStrings) {
  orntest::TempDir dir;
  std::wstring path = dir.path() + L"archive.bin";
  {
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    // The archive takes its file name from the CFile.
    EXPECT_TRUE(ar.m_strFileName == path.c_str());
    ar.WriteString(L"first line\r\nsecond\n");
    ar << CString(L"tail");
    ar.Close();
    f.Close();
  }
  CFile f(path.c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  CString line;
  // ReadString splits the text at either line ending and leaves the terminator out of the line.
  ASSERT_TRUE(ar.ReadString(line));
  EXPECT_TRUE(line == L"first line");
  ASSERT_TRUE(ar.ReadString(line));
  EXPECT_TRUE(line == L"second");
  CString tail;
  // The binary string follows the text directly, and after it ReadString reports false at the end
  // of the file.
  ar >> tail;
  EXPECT_TRUE(tail == L"tail");
  EXPECT_FALSE(ar.ReadString(line));
}

TEST(CArchiveTest, StringLengthBeyondAnyStringIsRefused) {
  // Marker, then the DWORD escape and a 64-bit length of 2^32 characters.
  Source src({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0, 'a', 0});
  CArchive ar(&src.mem, CArchive::load);
  CString s(L"kept");
  // The result is genericException rather than endOfFile, and s keeps its earlier text.
  EXPECT_EQ(CArchiveException::genericException, ArchiveCause([&] { ar >> s; }));
  EXPECT_TRUE(s == L"kept");
}
