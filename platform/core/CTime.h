// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CTime, an absolute point in time in whole seconds since 1970 UTC (time_t, 64 bits),
// read and built in the local time zone (TZ). Used for file times (CFileStatus, CFileFind), logs
// and time stamps in the program.
#pragma once

#include "core/CString.h"
#include "core/CTimeSpan.h"
#include "core/WinTime.h"

#include <ctime>

class CTime
{
public:
    CTime() = default;
    CTime(time_t time) : m_time(time) {}
    // Local date and time; nDST < 0 lets the C library decide whether daylight saving applies.
    // Fields out of range roll over into the next unit (31 February is 3 March), as mktime does;
    // a date that cannot be represented gives the time -1.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    // The SYSTEMTIME is taken as local time, as GetLocalTime gives it.
    CTime(const SYSTEMTIME& sysTime, int nDST = -1);
    // A FILETIME is UTC; the CTime is the same instant.
    CTime(const FILETIME& fileTime, int nDST = -1);

    // Now, from the platform clock (core/TestHooks.h can fix it), in whole seconds.
    static CTime PASCAL GetCurrentTime();

    time_t GetTime() const { return m_time; }

    // Broken-down local time / UTC; the tm is filled into *ptm, which is returned (nullptr when
    // the time cannot be represented).
    struct tm* GetLocalTm(struct tm* ptm) const;
    struct tm* GetGmtTm(struct tm* ptm) const;
    // Local time as SYSTEMTIME (milliseconds 0); FALSE when it cannot be represented.
    BOOL GetAsSystemTime(SYSTEMTIME& timeDest) const;

    // Parts in local time; GetMonth 1-12, GetDayOfWeek 1 = Sunday ... 7 = Saturday.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;

    // strftime codes with the Microsoft C runtime's meaning in the "C" locale, including the '#'
    // flag: %#d, %#m, %#H ... drop leading zeros, %#c and %#x give "Tuesday, March 14, 1995".
    // Format uses local time, FormatGmt UTC. Empty when the time cannot be represented.
    CString Format(LPCTSTR pFormat) const;
    CString FormatGmt(LPCTSTR pFormat) const;

    CTimeSpan operator-(CTime time) const { return CTimeSpan(m_time - time.m_time); }
    CTime operator-(CTimeSpan timeSpan) const { return CTime(m_time - timeSpan.GetTimeSpan()); }
    CTime operator+(CTimeSpan timeSpan) const { return CTime(m_time + timeSpan.GetTimeSpan()); }
    CTime& operator+=(CTimeSpan timeSpan)
    {
        m_time += timeSpan.GetTimeSpan();
        return *this;
    }
    CTime& operator-=(CTimeSpan timeSpan)
    {
        m_time -= timeSpan.GetTimeSpan();
        return *this;
    }
    bool operator==(CTime time) const { return m_time == time.m_time; }
    bool operator!=(CTime time) const { return m_time != time.m_time; }
    bool operator<(CTime time) const { return m_time < time.m_time; }
    bool operator>(CTime time) const { return m_time > time.m_time; }
    bool operator<=(CTime time) const { return m_time <= time.m_time; }
    bool operator>=(CTime time) const { return m_time >= time.m_time; }

private:
    int localField(int tm::*field, int adjust) const;

    time_t m_time = 0;
};
