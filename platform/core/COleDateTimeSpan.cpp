// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: COleDateTimeSpan.
#include "core/COleDateTimeSpan.h"
#include "core/CTimeSpan.h"

#include <cmath>

// Splits a span kept as a fractional count of days into whole days, hours, minutes and seconds,
// and adds and subtracts spans. The part getters and Format all start from totalSeconds, which
// rounds once to whole seconds, so the parts always agree with each other and with the text. The
// getters ignore the status; Format checks it first, and the operators pass it on through combine.
void COleDateTimeSpan::SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
{
    m_span = lDays + ((nSecs / 60.0 + nMins) / 60.0 + nHours) / 24.0;
    m_status = valid;
}

LONGLONG COleDateTimeSpan::totalSeconds() const
{
    // Rounds because a day fraction such as 1/24 is inexact in binary; truncating could turn one
    // hour into 59:59.
    return std::llround(m_span * 86400.0);
}

LONG COleDateTimeSpan::GetDays() const
{
    return static_cast<LONG>(totalSeconds() / 86400);
}

LONG COleDateTimeSpan::GetHours() const
{
    // For 93784 seconds, 93784 / 3600 = 26 and 26 % 24 = 2 hours, beside 1 day. Division truncates
    // toward zero, so -93784 gives -2.
    return static_cast<LONG>(totalSeconds() / 3600 % 24);
}

LONG COleDateTimeSpan::GetMinutes() const
{
    return static_cast<LONG>(totalSeconds() / 60 % 60);
}

LONG COleDateTimeSpan::GetSeconds() const
{
    return static_cast<LONG>(totalSeconds() % 60);
}

CString COleDateTimeSpan::Format(LPCTSTR pFormat) const
{
    if (m_status == null)
        return CString();
    if (m_status == invalid)
        return CString("Invalid DateTimeSpan");
    return CTimeSpan(static_cast<time_t>(totalSeconds())).Format(pFormat);
}

namespace
{
// The sum or difference of two spans carries the worse of their states.
COleDateTimeSpan combine(const COleDateTimeSpan& a, const COleDateTimeSpan& b, double span)
{
    COleDateTimeSpan r(span);
    // Invalid is tested before null, so invalid plus null stays invalid.
    if (a.m_status == COleDateTimeSpan::invalid || b.m_status == COleDateTimeSpan::invalid)
        r.m_status = COleDateTimeSpan::invalid;
    else if (a.m_status == COleDateTimeSpan::null || b.m_status == COleDateTimeSpan::null)
        r.m_status = COleDateTimeSpan::null;
    return r;
}
} // namespace

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const
{
    return combine(*this, other, m_span + other.m_span);
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const
{
    return combine(*this, other, m_span - other.m_span);
}
