// CString: the framework's UTF-16 string with value semantics. Format uses the platform's
// wide printf rules (%s is a wide string, %S an 8-bit one). A CString passed to a variable
// argument list must be cast to LPCTSTR, as the framework's documentation asks. Running
// out of memory, or asking for a length an int cannot count, throws CMemoryException* and
// leaves the string as it was.
#pragma once
#include "FwDefs.h"
#include "FwAllocator.h"
#include <string>

class FW_API CString {
 public:
  // Construction
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  // A pointer made with MAKEINTRESOURCE loads that string resource instead.
  CString(LPCWSTR psz) {
    if (IsResourceId(psz)) LoadString((UINT)(UINT_PTR)psz);
    else if (psz) m_str = psz;
  }
  CString(LPCWSTR pch, int nLength) { if (pch && nLength > 0) m_str.assign(pch, CheckedLength(nLength)); }
  CString(wchar_t ch, int nRepeat = 1) { if (nRepeat > 0) m_str.assign(CheckedLength(nRepeat), ch); }
  CString(LPCSTR psz);                       // 8-bit text in the ANSI code page
  CString(LPCSTR pch, int nLength);
  CString(const std::wstring& s) : m_str(s.data(), s.size()) {}
  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(LPCWSTR psz) { m_str = psz ? psz : L""; return *this; }
  CString& operator=(LPCSTR psz) { return *this = CString(psz); }
  CString& operator=(wchar_t ch) { m_str.assign(1, ch); return *this; }

  // Attributes
  int GetLength() const { return (int)m_str.size(); }
  bool IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  wchar_t GetAt(int i) const { return (i >= 0 && i < GetLength()) ? m_str[(size_t)i] : L'\0'; }
  void SetAt(int i, wchar_t ch) { if (i >= 0 && i < GetLength()) m_str[(size_t)i] = ch; }
  wchar_t operator[](int i) const { return GetAt(i); }
  LPCWSTR GetString() const { return m_str.c_str(); }
  operator LPCWSTR() const { return m_str.c_str(); }
  std::wstring str() const { return std::wstring(m_str.data(), m_str.size()); }

  // Concatenation
  CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
  CString& operator+=(LPCWSTR psz) { if (psz) m_str += psz; return *this; }
  CString& operator+=(wchar_t ch) { m_str += ch; return *this; }
  CString& operator+=(LPCSTR psz) { return *this += CString(psz); }
  CString& Append(LPCWSTR psz) { return *this += psz; }
  CString& Append(LPCWSTR psz, int n) {
    if (psz && n > 0) m_str.append(psz, CheckedLength((size_t)GetLength() + (size_t)n) - m_str.size());
    return *this;
  }
  CString& AppendChar(wchar_t ch) { m_str += ch; return *this; }
  friend CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
  friend CString operator+(const CString& a, LPCWSTR b) { CString r(a); r += b; return r; }
  friend CString operator+(LPCWSTR a, const CString& b) { CString r(a); r += b; return r; }
  friend CString operator+(const CString& a, wchar_t b) { CString r(a); r += b; return r; }
  friend CString operator+(wchar_t a, const CString& b) { CString r(a); r += b; return r; }

  // Comparison
  int Compare(LPCWSTR psz) const { return wcscmp(m_str.c_str(), psz ? psz : L""); }
  int CompareNoCase(LPCWSTR psz) const { return _wcsicmp(m_str.c_str(), psz ? psz : L""); }
  int Collate(LPCWSTR psz) const { return wcscoll(m_str.c_str(), psz ? psz : L""); }
  int CollateNoCase(LPCWSTR psz) const { return _wcsicoll(m_str.c_str(), psz ? psz : L""); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator==(const CString& a, LPCWSTR b) { return a.Compare(b) == 0; }
  friend bool operator==(LPCWSTR a, const CString& b) { return b.Compare(a) == 0; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, LPCWSTR b) { return !(a == b); }
  friend bool operator!=(LPCWSTR a, const CString& b) { return !(b == a); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }
  friend bool operator>(const CString& a, const CString& b) { return b.m_str < a.m_str; }
  friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
  friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

  // Extraction. Counts and positions out of range are clamped, as the framework does.
  CString Left(int nCount) const;
  CString Right(int nCount) const;
  CString Mid(int iFirst) const;
  CString Mid(int iFirst, int nCount) const;
  CString SpanIncluding(LPCWSTR pszCharSet) const;
  CString SpanExcluding(LPCWSTR pszCharSet) const;
  CString Tokenize(LPCWSTR pszTokens, int& iStart) const;  // iStart becomes -1 at the end

  // Searching: positions are 0-based, -1 when not found.
  int Find(wchar_t ch, int iStart = 0) const;
  int Find(LPCWSTR pszSub, int iStart = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(LPCWSTR pszCharSet) const;

  // Changing
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& Trim();
  CString& Trim(wchar_t ch);
  CString& Trim(LPCWSTR pszTargets);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(LPCWSTR pszTargets);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(LPCWSTR pszTargets);
  int Replace(wchar_t chOld, wchar_t chNew);
  int Replace(LPCWSTR pszOld, LPCWSTR pszNew);
  int Remove(wchar_t ch);
  int Insert(int iIndex, wchar_t ch);
  int Insert(int iIndex, LPCWSTR psz);
  int Delete(int iIndex, int nCount = 1);
  void Truncate(int nNewLength);
  void SetString(LPCWSTR psz) { *this = psz; }
  void SetString(LPCWSTR psz, int nLength) { *this = CString(psz, nLength); }

  // Formatting: the platform's wide printf rules.
  void Format(LPCWSTR pszFormat, ...);
  void FormatV(LPCWSTR pszFormat, va_list args);
  void AppendFormat(LPCWSTR pszFormat, ...);
  void Format(UINT nFormatID, ...);  // format string from the current resource module
  void FormatMessage(LPCWSTR pszFormat, ...);

  // Buffer access: GetBuffer gives room for at least nMinBufferLength characters plus the
  // terminator; ReleaseBuffer(-1) takes the length up to the first null.
  LPWSTR GetBuffer();
  LPWSTR GetBuffer(int nMinBufferLength);
  LPWSTR GetBufferSetLength(int nLength);
  void ReleaseBuffer(int nNewLength = -1);
  void ReleaseBufferSetLength(int nNewLength) { ReleaseBuffer(nNewLength); }
  void FreeExtra() { m_str.shrink_to_fit(); }
  void Preallocate(int nLength) { if (nLength > 0) m_str.reserve(CheckedLength(nLength)); }

  // Resources: the string with that id from the framework's resource search.
  BOOL LoadString(UINT nID);
  BOOL LoadString(HINSTANCE hInstance, UINT nID);

  // Conversions
  std::string ToAnsi(UINT codePage = CP_ACP) const;  // 8-bit text in that code page
  static CString FromAnsi(const char* psz, int nLength = -1, UINT codePage = CP_ACP);
  BSTR AllocSysString() const { return ::SysAllocStringLen(m_str.data(), (UINT)m_str.size()); }

 private:
  typedef std::basic_string<wchar_t, std::char_traits<wchar_t>, fw_detail::CFwAllocator<wchar_t>> Chars;
  explicit CString(Chars&& s) : m_str(std::move(s)) {}
  static bool IsResourceId(LPCWSTR psz) { return psz && IS_INTRESOURCE(psz); }
  // n itself when a string may be that long (its length and terminator countable in an
  // int); otherwise throws CMemoryException.
  static size_t CheckedLength(size_t n) {
    if (n >= (size_t)INT_MAX || n > Chars().max_size()) AfxThrowMemoryException();
    return n;
  }
  Chars m_str;
  int m_nBufferLength = -1;  // room handed out by GetBuffer, -1 when none is out
};

// The framework's separate 8-bit string: kept small, the library works in UTF-16.
class FW_API CStringA {
 public:
  CStringA() = default;
  CStringA(LPCSTR psz) { if (psz) m_str = psz; }
  CStringA(LPCWSTR psz);
  CStringA(const CString& s) : CStringA(s.GetString()) {}
  int GetLength() const { return (int)m_str.size(); }
  bool IsEmpty() const { return m_str.empty(); }
  operator LPCSTR() const { return m_str.c_str(); }
  LPCSTR GetString() const { return m_str.c_str(); }
  LPSTR GetBuffer(int n) { if ((int)m_str.size() < n) m_str.resize((size_t)n); return &m_str[0]; }
  void ReleaseBuffer(int n = -1) { m_str.resize(n < 0 ? strlen(m_str.c_str()) : (size_t)n); }
 private:
  std::basic_string<char, std::char_traits<char>, fw_detail::CFwAllocator<char>> m_str;
};

typedef CString CStringW;
