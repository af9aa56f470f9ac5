// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CTimeSpan, a signed length of time in whole seconds, the difference of two
// CTime values. Used by the program's timing, monitors and logs.
#pragma once

#include "core/CString.h"

#include <ctime>

class CTimeSpan
{
public:
    CTimeSpan() = default;
    CTimeSpan(time_t time) : m_timeSpan(time) {}
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) { SetTimeSpan(lDays, nHours, nMins, nSecs); }

    void SetTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
    {
        m_timeSpan = nSecs + 60 * (nMins + 60 * (nHours + static_cast<time_t>(24) * lDays));
    }

    // Parts: whole days, then hours (0-23), minutes (0-59) and seconds (0-59) of the rest.
    // A negative span gives negative parts.
    LONGLONG GetDays() const { return m_timeSpan / (24 * 3600); }
    LONG GetHours() const { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
    LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
    LONG GetSeconds() const { return static_cast<LONG>(GetTotalSeconds() - GetTotalMinutes() * 60); }
    LONGLONG GetTotalHours() const { return m_timeSpan / 3600; }
    LONGLONG GetTotalMinutes() const { return m_timeSpan / 60; }
    LONGLONG GetTotalSeconds() const { return m_timeSpan; }
    time_t GetTimeSpan() const { return m_timeSpan; }

    // Codes: %D whole days, %H hours (00-23), %M minutes (00-59), %S seconds (00-59), %% a percent
    // sign. Any other character after '%' is copied as it stands.
    CString Format(LPCTSTR pFormat) const;

    CTimeSpan operator+(CTimeSpan other) const { return CTimeSpan(m_timeSpan + other.m_timeSpan); }
    CTimeSpan operator-(CTimeSpan other) const { return CTimeSpan(m_timeSpan - other.m_timeSpan); }
    CTimeSpan& operator+=(CTimeSpan other)
    {
        m_timeSpan += other.m_timeSpan;
        return *this;
    }
    CTimeSpan& operator-=(CTimeSpan other)
    {
        m_timeSpan -= other.m_timeSpan;
        return *this;
    }
    CTimeSpan operator-() const { return CTimeSpan(-m_timeSpan); }
    bool operator==(CTimeSpan other) const { return m_timeSpan == other.m_timeSpan; }
    bool operator!=(CTimeSpan other) const { return m_timeSpan != other.m_timeSpan; }
    bool operator<(CTimeSpan other) const { return m_timeSpan < other.m_timeSpan; }
    bool operator>(CTimeSpan other) const { return m_timeSpan > other.m_timeSpan; }
    bool operator<=(CTimeSpan other) const { return m_timeSpan <= other.m_timeSpan; }
    bool operator>=(CTimeSpan other) const { return m_timeSpan >= other.m_timeSpan; }

private:
    time_t m_timeSpan = 0;
};
