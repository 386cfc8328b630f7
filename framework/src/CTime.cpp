/*
 * Holds a point in time as a 64-bit seconds count and converts it to and from calendar fields, DOS
 * date and time words, SYSTEMTIME, FILETIME and text. Each calendar input ends in the field
 * constructor, which range-checks the fields and lets _mktime64 turn local fields into seconds.
 * Each read goes back through GetLocalTm or GetGmtTm, and the getters turn a failed conversion
 * into 0 or -1. Formatting goes through FormatTm and a fixed wcsftime buffer, while
 * CTimeSpan::Format expands its own %D, %H, %M and %S codes.
 */
#include "fw/CTime.h"
#include "fw/CException.h"
#include <wchar.h>

namespace {
// Output that wcsftime cannot fit in this many characters, terminator included, comes back as an
// empty string.
const size_t kMaxTimeBuffer = 128;  // the framework's limit for a formatted time
}

CTime WINAPI CTime::GetCurrentTime() { return CTime(_time64(nullptr)); }

// Valid means non-zero, convertible to a local SYSTEMTIME, and in 1900 or later, the same floor
// the field constructor enforces.
BOOL WINAPI CTime::IsValidFILETIME(const FILETIME& ft) {
  FILETIME local;
  SYSTEMTIME st;
  if (ft.dwLowDateTime == 0 && ft.dwHighDateTime == 0) return FALSE;
  if (!::FileTimeToLocalFileTime(&ft, &local) || !::FileTimeToSystemTime(&local, &st)) return FALSE;
  return st.wYear >= 1900;
}

// nDST goes to tm_isdst, so a negative value lets the C runtime decide on daylight saving. The
// check allows day 31 in any month, and _mktime64 rolls it over, so 31 April becomes 1 May.
CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
  if (nYear < 1900 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31 || nHour < 0 ||
      nHour > 23 || nMin < 0 || nMin > 59 || nSec < 0 || nSec > 59)
    AfxThrowInvalidArgException();
  struct tm t = {};
  t.tm_year = nYear - 1900;
  t.tm_mon = nMonth - 1;
  t.tm_mday = nDay;
  t.tm_hour = nHour;
  t.tm_min = nMin;
  t.tm_sec = nSec;
  t.tm_isdst = nDST;
  m_time = _mktime64(&t);
  if (m_time == -1) AfxThrowInvalidArgException();
}

// Date bits 9-15 are years after 1980, bits 5-8 the month and bits 0-4 the day. Time bits are
// 11-15 hour, 5-10 minute and 0-4 seconds/2; e.g. time 0x6B2F gives 13:25:30. A seconds field of
// 30 or 31 gives 60 or 62, which the constructor rejects.
CTime::CTime(WORD wDosDate, WORD wDosTime, int nDST)
    : CTime((wDosDate >> 9) + 1980, (wDosDate >> 5) & 0xF, wDosDate & 0x1F, wDosTime >> 11,
            (wDosTime >> 5) & 0x3F, (wDosTime & 0x1F) * 2, nDST) {}

CTime::CTime(const SYSTEMTIME& st, int nDST) {
  // A year before 1900 returns without throwing, while other bad fields still throw from the field
  // constructor.
  if (st.wYear < 1900) return;  // stays 0
  *this = CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST);
}

// FILETIME is UTC and is made local first because the field constructor takes local fields.
CTime::CTime(const FILETIME& ft, int nDST) {
  FILETIME local;
  SYSTEMTIME st;
  if (!::FileTimeToLocalFileTime(&ft, &local) || !::FileTimeToSystemTime(&local, &st))
    AfxThrowInvalidArgException();
  *this = CTime(st, nDST);
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const {
  if (!ptm) AfxThrowInvalidArgException();
  // A null pointer throws; a time the runtime cannot convert returns null instead.
  return _gmtime64_s(ptm, &m_time) == 0 ? ptm : nullptr;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const {
  if (!ptm) AfxThrowInvalidArgException();
  return _localtime64_s(ptm, &m_time) == 0 ? ptm : nullptr;
}

bool CTime::GetAsSystemTime(SYSTEMTIME& st) const {
  struct tm t;
  if (!GetLocalTm(&t)) return false;
  st.wYear = (WORD)(t.tm_year + 1900);
  st.wMonth = (WORD)(t.tm_mon + 1);
  st.wDayOfWeek = (WORD)t.tm_wday;
  st.wDay = (WORD)t.tm_mday;
  st.wHour = (WORD)t.tm_hour;
  st.wMinute = (WORD)t.tm_min;
  st.wSecond = (WORD)t.tm_sec;
  st.wMilliseconds = 0;
  return true;
}

// Date getters report failure as 0, time getters as -1, since 0 is a real hour, minute or second.
int CTime::GetYear() const { struct tm t; return GetLocalTm(&t) ? t.tm_year + 1900 : 0; }
int CTime::GetMonth() const { struct tm t; return GetLocalTm(&t) ? t.tm_mon + 1 : 0; }
int CTime::GetDay() const { struct tm t; return GetLocalTm(&t) ? t.tm_mday : 0; }
int CTime::GetHour() const { struct tm t; return GetLocalTm(&t) ? t.tm_hour : -1; }
int CTime::GetMinute() const { struct tm t; return GetLocalTm(&t) ? t.tm_min : -1; }
int CTime::GetSecond() const { struct tm t; return GetLocalTm(&t) ? t.tm_sec : -1; }
// tm_wday counts from Sunday = 0, so this returns 1 to 7 with Sunday as 1.
int CTime::GetDayOfWeek() const { struct tm t; return GetLocalTm(&t) ? t.tm_wday + 1 : 0; }

static CString FormatTm(const struct tm* ptm, LPCWSTR pszFormat) {
  if (!pszFormat) return CString();
  wchar_t buf[kMaxTimeBuffer];
  // wcsftime returns 0 on overflow, and also for output that is truly empty; both leave an empty
  // string.
  if (!ptm || wcsftime(buf, kMaxTimeBuffer, pszFormat, ptm) == 0) buf[0] = L'\0';
  return CString(buf);
}

CString CTime::Format(LPCWSTR pszFormat) const {
  struct tm t;
  return FormatTm(GetLocalTm(&t), pszFormat);
}

CString CTime::FormatGmt(LPCWSTR pszFormat) const {
  struct tm t;
  return FormatTm(GetGmtTm(&t), pszFormat);
}

CString CTime::Format(UINT nFormatID) const {
  CString fmt;
  // A string id that does not load throws rather than formatting with an empty pattern.
  if (!fmt.LoadString(nFormatID)) AfxThrowInvalidArgException();
  return Format(fmt);
}

CString CTime::FormatGmt(UINT nFormatID) const {
  CString fmt;
  if (!fmt.LoadString(nFormatID)) AfxThrowInvalidArgException();
  return FormatGmt(fmt);
}

CString CTimeSpan::Format(LPCWSTR pszFormat) const {
  CString out;
  if (!pszFormat) return out;
  for (LPCWSTR p = pszFormat; *p; ++p) {
    // A '%' as the last character is copied as it is rather than read past the terminator.
    if (*p != L'%' || p[1] == L'\0') { out += *p; continue; }
    CString part;
    switch (*++p) {
      case L'D': part.Format(L"%I64d", GetDays()); break;
      case L'H': part.Format(L"%02ld", GetHours()); break;
      case L'M': part.Format(L"%02ld", GetMinutes()); break;
      case L'S': part.Format(L"%02ld", GetSeconds()); break;
      case L'%': part = L"%"; break;
      // Unknown codes stay as written, so "%Q" comes out as "%Q".
      default: part = CString(L'%') + *p; break;
    }
    out += part;
  }
  return out;
}
