// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: COleDateTime, a local date and time as the OLE DATE value: days since
// 1899-12-30 00:00 as a double, the fraction being the time of day (for days before that date the
// whole part is negative and the fraction still counts forward from midnight), with a
// valid/invalid/null status. Resolution one second; years 100 to 9999. Used by charts, monitors,
// the calendar dialog and forms that show dates.
#pragma once

#include "core/COleDateTimeSpan.h"
#include "core/CString.h"
#include "core/WinTime.h"

#include <ctime>

typedef double DATE;

#ifndef LANG_USER_DEFAULT
#define LANG_USER_DEFAULT 0x0400
#endif
#ifndef LOCALE_USER_DEFAULT
#define LOCALE_USER_DEFAULT 0x0400
#endif
#ifndef VAR_TIMEVALUEONLY
#define VAR_TIMEVALUEONLY 0x00000001
#endif
#ifndef VAR_DATEVALUEONLY
#define VAR_DATEVALUEONLY 0x00000002
#endif

class COleDateTime
{
public:
    enum DateTimeStatus
    {
        valid = 0,
        invalid = 1, // the value is out of range or a parse failed
        null = 2,    // no value
    };

    COleDateTime() = default;
    COleDateTime(DATE dtSrc) { *this = dtSrc; }
    COleDateTime(time_t timeSrc) { *this = timeSrc; } // shown in local time
    COleDateTime(const SYSTEMTIME& systimeSrc) { *this = systimeSrc; }
    COleDateTime(const FILETIME& filetimeSrc) { *this = filetimeSrc; } // UTC, shown in local time
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
    {
        SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
    }

    COleDateTime& operator=(DATE dtSrc);
    COleDateTime& operator=(time_t timeSrc);
    COleDateTime& operator=(const SYSTEMTIME& systimeSrc);
    COleDateTime& operator=(const FILETIME& filetimeSrc);

    // Now in local time, whole seconds, from the platform clock (core/TestHooks.h can fix it).
    static COleDateTime PASCAL GetCurrentTime();

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    operator DATE() const { return m_dt; }

    // Each returns 0 when the value was set, 1 when a part is out of range (the status becomes
    // invalid). SetDate sets the time to midnight; SetTime sets the date to 1899-12-30.
    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
    int SetDate(int nYear, int nMonth, int nDay) { return SetDateTime(nYear, nMonth, nDay, 0, 0, 0); }
    int SetTime(int nHour, int nMin, int nSec) { return SetDateTime(1899, 12, 30, nHour, nMin, nSec); }

    // Parts; -1 when the value is not valid. GetDayOfWeek 1 = Sunday; GetDayOfYear 1 = 1 January.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;
    int GetDayOfYear() const;
    BOOL GetAsSystemTime(SYSTEMTIME& sysTime) const;

    // Reads the numeric forms "2026-12-16 21:05:00" (year first), "16.12.2026 21:05" (day first
    // with dots) and "12/16/2026 9:05 PM" (month first with slashes), either part alone, seconds
    // optional, a 'T' allowed between date and time, two-digit years 00-29 as 20xx and 30-99 as
    // 19xx. A time alone gives the date 1899-12-30. VAR_DATEVALUEONLY drops the time,
    // VAR_TIMEVALUEONLY the date. Anything else (month names, trailing text, a day that does not
    // exist) fails: false, value 0, status invalid.
    bool ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);

    // The default text, independent of the user's locale: "MM/DD/YYYY HH:MM:SS", only the date
    // when the time is midnight (or with VAR_DATEVALUEONLY), only the time when the date is
    // 1899-12-30 (or with VAR_TIMEVALUEONLY). ParseDateTime reads it back. Empty for a null
    // value, "Invalid DateTime" for an invalid one.
    CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;
    // strftime codes as in CTime::Format ("%Y-%m-%d %H:%M:%S", %#d ...), over the whole range.
    CString Format(LPCTSTR lpszFormat) const;

    // Arithmetic counts real time also across 1899-12-30; a result out of range is invalid.
    COleDateTime operator+(const COleDateTimeSpan& dateSpan) const;
    COleDateTime operator-(const COleDateTimeSpan& dateSpan) const;
    COleDateTime& operator+=(const COleDateTimeSpan& dateSpan) { return *this = *this + dateSpan; }
    COleDateTime& operator-=(const COleDateTimeSpan& dateSpan) { return *this = *this - dateSpan; }
    COleDateTimeSpan operator-(const COleDateTime& date) const;

    bool operator==(const COleDateTime& date) const;
    bool operator!=(const COleDateTime& date) const { return !(*this == date); }
    bool operator<(const COleDateTime& date) const;
    bool operator>(const COleDateTime& date) const { return date < *this; }
    bool operator<=(const COleDateTime& date) const { return !(date < *this); }
    bool operator>=(const COleDateTime& date) const { return !(*this < date); }

    DATE m_dt = 0;
    DateTimeStatus m_status = valid;

private:
    struct Parts
    {
        int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
    };
    bool getParts(Parts& parts) const;
};
