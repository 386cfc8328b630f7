/*
 * Wide-character string over a std::wstring member, with conversion to and from ANSI code pages
 * through the Win32 conversion calls. Substring, search, trim and edit methods clamp out-of-range
 * indices rather than failing. Formatting goes through the C runtime's wide printf family or
 * FormatMessageW, and strings can be loaded from resources. GetBuffer and GetBufferSetLength hand
 * out a writable pointer into the storage and record its size in m_nBufferLength; ReleaseBuffer
 * then sets the final length and resets that field to -1.
 */
#include "fw/CString.h"
#include "fw/ModuleState.h"
#include <algorithm>
#include <cwctype>

#include "fw/CException.h"

// Formatting goes to the C runtime's own wide functions, whose %s is a wide string as the
// framework's contract says (a C99 printf would read it as an 8-bit string).

CString::CString(LPCSTR psz) { if (psz) *this = FromAnsi(psz); }
// A null pointer or a length of zero or less gives an empty string.
CString::CString(LPCSTR pch, int nLength) { if (pch && nLength > 0) *this = FromAnsi(pch, nLength); }

CString CString::FromAnsi(const char* psz, int nLength, UINT codePage) {
  CString r;
  if (!psz) return r;
  // A negative length means the input is NUL-terminated.
  if (nLength < 0) nLength = (int)strlen(psz);
  if (nLength == 0) return r;
  // The first call measures the UTF-16 length and the second writes directly into the resized
  // storage; a failed conversion returns an empty string.
  int n = ::MultiByteToWideChar(codePage, 0, psz, nLength, nullptr, 0);
  if (n <= 0) return r;
  r.m_str.resize((size_t)n);
  ::MultiByteToWideChar(codePage, 0, psz, nLength, &r.m_str[0], n);
  return r;
}

std::string CString::ToAnsi(UINT codePage) const try {
  std::string r;
  if (m_str.empty()) return r;
  int n = ::WideCharToMultiByte(codePage, 0, m_str.data(), (int)m_str.size(), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return r;
  r.resize((size_t)n);
  ::WideCharToMultiByte(codePage, 0, m_str.data(), (int)m_str.size(), &r[0], n, nullptr, nullptr);
  return r;
} catch (const std::bad_alloc&) {
  // A bad_alloc from resizing the std::string is raised again as the framework's memory exception.
  AfxThrowMemoryException();
}

CStringA::CStringA(LPCWSTR psz) {
  if (psz) m_str = CString(psz).ToAnsi().c_str();
}

CString CString::Left(int nCount) const {
  // Clamps the count to between 0 and the length; for example, "abc".Left(5) gives "abc" and
  // Left(-1) gives "".
  nCount = std::max(0, std::min(nCount, GetLength()));
  return CString(m_str.substr(0, (size_t)nCount));
}

CString CString::Right(int nCount) const {
  nCount = std::max(0, std::min(nCount, GetLength()));
  return CString(m_str.substr(m_str.size() - (size_t)nCount));
}

// A negative start counts as 0, so "hello".Mid(-2) asks for 5 characters from 0.
CString CString::Mid(int iFirst) const { return Mid(iFirst, GetLength() - std::max(iFirst, 0)); }

CString CString::Mid(int iFirst, int nCount) const {
  iFirst = std::max(iFirst, 0);
  nCount = std::max(nCount, 0);
  if (iFirst >= GetLength()) return CString();
  nCount = std::min(nCount, GetLength() - iFirst);
  return CString(m_str.substr((size_t)iFirst, (size_t)nCount));
}

CString CString::SpanIncluding(LPCWSTR set) const {
  // Takes the leading run of characters that are in set; a null set gives an empty result.
  return Left((int)wcsspn(m_str.c_str(), set ? set : L""));
}

CString CString::SpanExcluding(LPCWSTR set) const {
  return Left((int)wcscspn(m_str.c_str(), set ? set : L""));
}

CString CString::Tokenize(LPCWSTR pszTokens, int& iStart) const {
  // -1 in iStart signals the end, so callers loop until it becomes -1.
  if (iStart < 0 || iStart >= GetLength()) { iStart = -1; return CString(); }
  if (!pszTokens || !*pszTokens) {
    // No delimiters: the rest of the string is one token.
    CString r = Mid(iStart);
    iStart = GetLength();
    return r;
  }
  const wchar_t* p = m_str.c_str() + iStart;
  // Leading delimiters are skipped first, so runs of delimiters never yield empty tokens.
  p += wcsspn(p, pszTokens);
  if (*p == 0) { iStart = -1; return CString(); }
  size_t n = wcscspn(p, pszTokens);
  int first = (int)(p - m_str.c_str());
  // The next start lies past the delimiter that ended the token. Example: "a,,b" with "," from 0
  // returns "a" with iStart 2, then "b" with iStart 5, then -1.
  iStart = first + (int)n + 1;
  return CString(p, (int)n);
}

int CString::Find(wchar_t ch, int iStart) const {
  if (iStart < 0 || iStart >= GetLength()) return -1;
  size_t i = m_str.find(ch, (size_t)iStart);
  return i == std::wstring::npos ? -1 : (int)i;
}

int CString::Find(LPCWSTR pszSub, int iStart) const {
  // Unlike the character overload, iStart may equal the length, so an empty substring is found at
  // the end.
  if (!pszSub || iStart < 0 || iStart > GetLength()) return -1;
  size_t i = m_str.find(pszSub, (size_t)iStart);
  return i == std::wstring::npos ? -1 : (int)i;
}

int CString::ReverseFind(wchar_t ch) const {
  size_t i = m_str.rfind(ch);
  return i == std::wstring::npos ? -1 : (int)i;
}

int CString::FindOneOf(LPCWSTR set) const {
  size_t i = m_str.find_first_of(set ? set : L"");
  return i == std::wstring::npos ? -1 : (int)i;
}

CString& CString::MakeUpper() {
  // Both case calls work in place over an explicit length, so embedded NULs do not stop them.
  if (!m_str.empty()) ::CharUpperBuffW(&m_str[0], (DWORD)m_str.size());
  return *this;
}

CString& CString::MakeLower() {
  if (!m_str.empty()) ::CharLowerBuffW(&m_str[0], (DWORD)m_str.size());
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_str.begin(), m_str.end());
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(LPCWSTR t) { return TrimRight(t).TrimLeft(t); }

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_str.size() && iswspace(m_str[i])) ++i;
  m_str.erase(0, i);
  return *this;
}
CString& CString::TrimLeft(wchar_t ch) {
  size_t i = m_str.find_first_not_of(ch);
  // If every character equals ch, find returns npos and the whole string is erased.
  m_str.erase(0, i == std::wstring::npos ? m_str.size() : i);
  return *this;
}
CString& CString::TrimLeft(LPCWSTR t) {
  if (!t || !*t) return *this;
  size_t i = m_str.find_first_not_of(t);
  m_str.erase(0, i == std::wstring::npos ? m_str.size() : i);
  return *this;
}
CString& CString::TrimRight() {
  size_t n = m_str.size();
  while (n > 0 && iswspace(m_str[n - 1])) --n;
  m_str.resize(n);
  return *this;
}
CString& CString::TrimRight(wchar_t ch) {
  size_t i = m_str.find_last_not_of(ch);
  m_str.resize(i == std::wstring::npos ? 0 : i + 1);
  return *this;
}
CString& CString::TrimRight(LPCWSTR t) {
  if (!t || !*t) return *this;
  size_t i = m_str.find_last_not_of(t);
  m_str.resize(i == std::wstring::npos ? 0 : i + 1);
  return *this;
}

int CString::Replace(wchar_t chOld, wchar_t chNew) {
  int n = 0;
  for (auto& c : m_str)
    if (c == chOld) { c = chNew; ++n; }
  return n;
}

int CString::Replace(LPCWSTR pszOld, LPCWSTR pszNew) {
  if (!pszOld || !*pszOld) return 0;
  const Chars from(pszOld), to(pszNew ? pszNew : L"");
  int n = 0;
  size_t pos = 0;
  while ((pos = m_str.find(from, pos)) != std::wstring::npos) {
    m_str.replace(pos, from.size(), to);
    // The search resumes after the inserted text, so replacing "a" with "aa" in "aa" gives "aaaa"
    // with a count of 2 and does not loop.
    pos += to.size();
    ++n;
  }
  return n;
}

int CString::Remove(wchar_t ch) {
  size_t before = m_str.size();
  m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
  return (int)(before - m_str.size());
}

int CString::Insert(int iIndex, wchar_t ch) {
  // The index is clamped into the string, and the new length is returned.
  iIndex = std::max(0, std::min(iIndex, GetLength()));
  m_str.insert((size_t)iIndex, 1, ch);
  return GetLength();
}

int CString::Insert(int iIndex, LPCWSTR psz) {
  iIndex = std::max(0, std::min(iIndex, GetLength()));
  if (psz) m_str.insert((size_t)iIndex, psz);
  return GetLength();
}

int CString::Delete(int iIndex, int nCount) {
  if (iIndex < 0) iIndex = 0;
  if (nCount > 0 && iIndex < GetLength())
    m_str.erase((size_t)iIndex, (size_t)std::min(nCount, GetLength() - iIndex));
  return GetLength();
}

void CString::Truncate(int nNewLength) {
  if (nNewLength >= 0 && nNewLength < GetLength()) m_str.resize((size_t)nNewLength);
}

void CString::FormatV(LPCWSTR pszFormat, va_list args) {
  if (!pszFormat) AfxThrowInvalidArgException();
  va_list copy;
  va_copy(copy, args);
  // Measures on a copy because the list is consumed, then writes with the original; the buffer
  // holds n characters plus the terminator, which the resize drops.
  int n = _vscwprintf(pszFormat, copy);
  va_end(copy);
  // On a formatting error the string becomes empty.
  if (n < 0) { m_str.clear(); return; }
  Chars buf(CheckedLength((size_t)n + 1), L'\0');
  _vsnwprintf(&buf[0], (size_t)n + 1, pszFormat, args);
  buf.resize((size_t)n);
  m_str.swap(buf);
}

void CString::Format(LPCWSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  FormatV(pszFormat, args);
  va_end(args);
}

void CString::Format(UINT nFormatID, ...) {
  CString fmt;
  fmt.LoadString(nFormatID);
  va_list args;
  va_start(args, nFormatID);
  FormatV(fmt, args);
  va_end(args);
}

void CString::AppendFormat(LPCWSTR pszFormat, ...) {
  CString tail;
  va_list args;
  va_start(args, pszFormat);
  tail.FormatV(pszFormat, args);
  va_end(args);
  *this += tail;
}

void CString::FormatMessage(LPCWSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  LPWSTR out = nullptr;
  ::FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, pszFormat, 0, 0,
                   (LPWSTR)&out, 0, &args);
  va_end(args);
  m_str = out ? out : L"";
  if (out) ::LocalFree(out);
}

LPWSTR CString::GetBuffer() { return GetBuffer(0); }

LPWSTR CString::GetBuffer(int nMinBufferLength) {
  // Never shrinks the storage: the size is the larger of the current length and the request.
  size_t want = std::max<size_t>(m_str.size(), nMinBufferLength > 0 ? (size_t)nMinBufferLength : 0);
  // The caller may write up to want characters and a terminator.
  m_str.resize(CheckedLength(want));
  m_nBufferLength = (int)want;
  return &m_str[0];
}

LPWSTR CString::GetBufferSetLength(int nLength) {
  if (nLength < 0) nLength = 0;
  m_str.resize(CheckedLength((size_t)nLength));
  m_nBufferLength = nLength;
  return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength) {
  size_t room = m_str.size();
  // A length of -1 measures up to the first NUL within the storage, and longer lengths are
  // clamped; a 10-character buffer holding "hi" and a NUL ends at 2.
  if (nNewLength < 0) nNewLength = (int)wcsnlen(m_str.c_str(), room);
  m_str.resize(std::min((size_t)nNewLength, room));
  m_nBufferLength = -1;
}

BOOL CString::LoadString(HINSTANCE hInstance, UINT nID) {
  const wchar_t* p = nullptr;
  // A length of 0 asks for a read-only pointer into the resource itself.
  int n = ::LoadStringW(hInstance, nID, (LPWSTR)&p, 0);
  // A missing or empty resource leaves the string empty and returns FALSE.
  if (n <= 0 || !p) { m_str.clear(); return FALSE; }
  m_str.assign(p, (size_t)n);
  return TRUE;
}

BOOL CString::LoadString(UINT nID) {
  // The module handle is chosen from the ID by AfxFindStringResourceHandle.
  return LoadString(AfxFindStringResourceHandle(nID), nID);
}
