// CTime and CTimeSpan: absolute times as 64-bit seconds since 1970-01-01 UTC, and the
// signed distance between two of them. Calendar fields are read in local time through
// the C run-time, as the framework does, so daylight saving follows the run-time's rules.
#pragma once
#include "FwDefs.h"
#include "CString.h"
#include <time.h>

class FW_API CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(__time64_t time) : m_timeSpan(time) {}
  CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
      : m_timeSpan(nSecs + 60 * (nMins + 60 * (nHours + (__time64_t)24 * lDays))) {}

  LONGLONG GetDays() const { return m_timeSpan / (24 * 3600); }
  LONGLONG GetTotalHours() const { return m_timeSpan / 3600; }
  LONG GetHours() const { return (LONG)(GetTotalHours() - GetDays() * 24); }
  LONGLONG GetTotalMinutes() const { return m_timeSpan / 60; }
  LONG GetMinutes() const { return (LONG)(GetTotalMinutes() - GetTotalHours() * 60); }
  LONGLONG GetTotalSeconds() const { return m_timeSpan; }
  LONG GetSeconds() const { return (LONG)(GetTotalSeconds() - GetTotalMinutes() * 60); }
  __time64_t GetTimeSpan() const { return m_timeSpan; }

  CTimeSpan operator+(CTimeSpan s) const { return CTimeSpan(m_timeSpan + s.m_timeSpan); }
  CTimeSpan operator-(CTimeSpan s) const { return CTimeSpan(m_timeSpan - s.m_timeSpan); }
  CTimeSpan& operator+=(CTimeSpan s) { m_timeSpan += s.m_timeSpan; return *this; }
  CTimeSpan& operator-=(CTimeSpan s) { m_timeSpan -= s.m_timeSpan; return *this; }
  bool operator==(CTimeSpan s) const { return m_timeSpan == s.m_timeSpan; }
  bool operator!=(CTimeSpan s) const { return m_timeSpan != s.m_timeSpan; }
  bool operator<(CTimeSpan s) const { return m_timeSpan < s.m_timeSpan; }
  bool operator>(CTimeSpan s) const { return m_timeSpan > s.m_timeSpan; }
  bool operator<=(CTimeSpan s) const { return m_timeSpan <= s.m_timeSpan; }
  bool operator>=(CTimeSpan s) const { return m_timeSpan >= s.m_timeSpan; }

  // %D days, %H hours, %M minutes, %S seconds (two digits), %% a percent sign.
  CString Format(LPCWSTR pszFormat) const;

 private:
  __time64_t m_timeSpan = 0;  // seconds, may be negative
};

class FW_API CTime {
 public:
  static CTime WINAPI GetCurrentTime();
  // TRUE when the file time can be turned into a CTime (not zero, year 1900 or later).
  static BOOL WINAPI IsValidFILETIME(const FILETIME& ft);

  CTime() = default;
  CTime(__time64_t time) : m_time(time) {}
  // Local calendar time; nDST < 0 lets the run-time decide daylight saving. Fields out of
  // range (year before 1900, month 1..12, day 1..31, hour 0..23, minute and second 0..59)
  // and times the run-time cannot represent throw CInvalidArgException.
  CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
  CTime(WORD wDosDate, WORD wDosTime, int nDST = -1);
  // A year before 1900 gives time 0.
  CTime(const SYSTEMTIME& st, int nDST = -1);
  // The UTC file time is taken to local time first; a failed conversion throws
  // CInvalidArgException.
  CTime(const FILETIME& ft, int nDST = -1);

  CTime& operator=(__time64_t time) { m_time = time; return *this; }
  CTime& operator+=(CTimeSpan span) { m_time += span.GetTimeSpan(); return *this; }
  CTime& operator-=(CTimeSpan span) { m_time -= span.GetTimeSpan(); return *this; }
  CTimeSpan operator-(CTime time) const { return CTimeSpan(m_time - time.m_time); }
  CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTimeSpan()); }
  CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTimeSpan()); }
  bool operator==(CTime t) const { return m_time == t.m_time; }
  bool operator!=(CTime t) const { return m_time != t.m_time; }
  bool operator<(CTime t) const { return m_time < t.m_time; }
  bool operator>(CTime t) const { return m_time > t.m_time; }
  bool operator<=(CTime t) const { return m_time <= t.m_time; }
  bool operator>=(CTime t) const { return m_time >= t.m_time; }

  // Fill *ptm (which must not be null) and return it, or null when the time cannot be broken
  // down (negative, or past the run-time's range).
  struct tm* GetGmtTm(struct tm* ptm) const;
  struct tm* GetLocalTm(struct tm* ptm) const;
  bool GetAsSystemTime(SYSTEMTIME& st) const;  // local time; false when out of range

  __time64_t GetTime() const { return m_time; }
  // Local calendar fields; when the time cannot be broken down, 0 for year, month, day and
  // day of week, -1 for hour, minute and second.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday .. 7 = Saturday

  // wcsftime of the local (or UTC) time into 128 characters; empty when the time cannot
  // be broken down or the result does not fit.
  CString Format(LPCWSTR pszFormat) const;
  CString FormatGmt(LPCWSTR pszFormat) const;
  CString Format(UINT nFormatID) const;
  CString FormatGmt(UINT nFormatID) const;

 private:
  __time64_t m_time = 0;  // seconds since 1970-01-01 00:00 UTC
};
