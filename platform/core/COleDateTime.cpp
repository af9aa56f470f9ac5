// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: COleDateTime.
#include "core/COleDateTime.h"
#include "TimeSupport_p.h"

#include <cctype>
#include <cmath>
#include <cstdio>

using namespace tarvik::time;

namespace
{
constexpr LONGLONG kUnixEpochOleDays = 25569; // 1970-01-01 as an OLE day number
constexpr double kMinLinear = -657434.0;      // 0100-01-01 00:00
constexpr double kMaxLinear = 2958466.0;      // just past 9999-12-31 23:59:59

// OLE dates before 1899-12-30 count the time of day forward from a negative whole day
// (-1.25 is 29 December 06:00), so they are not a straight line. The linear form is.
double toLinear(double dt)
{
    // For -1.25 the whole part is -1 and the fraction 0.25, giving -0.75: six hours after day -1
    // begins.
    const double whole = std::trunc(dt);
    return whole + std::fabs(dt - whole);
}

double fromLinear(double x)
{
    if (x >= 0)
        return x;
    // floor rather than trunc keeps the fraction positive: -0.75 gives day -1 and 0.25, hence
    // -1.25 again.
    const double days = std::floor(x);
    const double fraction = x - days;
    return fraction == 0 ? days : days - fraction;
}

bool inRange(double dt)
{
    // The bounds apply to the linear form: -657434.75 is 18:00 on the first permitted day,
    // although the raw number lies below kMinLinear.
    const double linear = toLinear(dt);
    return linear >= kMinLinear && linear < kMaxLinear; // false for NaN as well
}

bool validParts(int y, int mo, int d, int h, int mi, int s)
{
    // The month is tested before DaysInMonth is called with it. Second 60 is refused, so a leap
    // second is no valid time.
    return y >= 100 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 &&
           d <= static_cast<int>(DaysInMonth(y, static_cast<unsigned>(mo))) && h >= 0 && h <= 23 && mi >= 0 &&
           mi <= 59 && s >= 0 && s <= 59;
}

double encode(int y, int mo, int d, int h, int mi, int s)
{
    const double days = static_cast<double>(
        DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) + kUnixEpochOleDays);
    const double fraction = (h * 3600 + mi * 60 + s) / 86400.0;
    // Before day 0 the time is subtracted: 1899-12-29 06:00 is day -1 with 0.25, stored as -1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

COleDateTime fromLocalTime(time_t t)
{
    struct tm tm
    {
    };
    COleDateTime result;
    if (!LocalTm(t, tm) || result.SetDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                              tm.tm_min, tm.tm_sec) != 0)
        result.SetStatus(COleDateTime::invalid);
    return result;
}

COleDateTime::DateTimeStatus combined(COleDateTime::DateTimeStatus a, COleDateTimeSpan::DateTimeSpanStatus b)
{
    if (a == COleDateTime::invalid || b == COleDateTimeSpan::invalid)
        return COleDateTime::invalid;
    if (a == COleDateTime::null || b == COleDateTimeSpan::null)
        return COleDateTime::null;
    return COleDateTime::valid;
}
} // namespace

// ---- Assignment ---------------------------------------------------------------------------------
COleDateTime& COleDateTime::operator=(DATE dtSrc)
{
    m_dt = dtSrc;
    m_status = inRange(dtSrc) ? valid : invalid;
    return *this;
}

COleDateTime& COleDateTime::operator=(time_t timeSrc)
{
    return *this = fromLocalTime(timeSrc);
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& st)
{
    SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
    return *this;
}

COleDateTime& COleDateTime::operator=(const FILETIME& ft)
{
    const LONGLONG ms = AfxFileTimeToUnixMs(ft);
    // Rounds down for times before 1970 too: -1500 ms gives -((1500 + 999) / 1000) = -2, where
    // plain division would give -1.
    return *this = fromLocalTime(static_cast<time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000)));
}

COleDateTime PASCAL COleDateTime::GetCurrentTime()
{
    const LONGLONG ms = AfxGetWallClockMs();
    return fromLocalTime(static_cast<time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000)));
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    if (!validParts(nYear, nMonth, nDay, nHour, nMin, nSec))
    {
        // Refused parts reset the number to 0, so no earlier date survives a failed call.
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    m_dt = encode(nYear, nMonth, nDay, nHour, nMin, nSec);
    m_status = valid;
    return 0;
}

// ---- Parts --------------------------------------------------------------------------------------
bool COleDateTime::getParts(Parts& p) const
{
    if (m_status != valid || !inRange(m_dt))
        return false;
    // A time such as 00:00:01 is no exact binary fraction of a day, so the value is rounded to the
    // nearest second. Rounding before the split lets a carry past midnight move the date as well.
    const LONGLONG seconds = std::llround(toLinear(m_dt) * 86400.0);
    // Floor division keeps rest between 0 and 86399: -1.25 gives -64800 seconds, days -((64800 +
    // 86399) / 86400) = -1 and rest 21600, which is 06:00.
    const LONGLONG days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const LONGLONG rest = seconds - days * 86400;
    const LONGLONG unixDays = days - kUnixEpochOleDays;
    const CivilDate date = CivilFromDays(unixDays);
    p.year = static_cast<int>(date.year);
    p.month = static_cast<int>(date.month);
    p.day = static_cast<int>(date.day);
    p.hour = static_cast<int>(rest / 3600);
    p.minute = static_cast<int>(rest / 60 % 60);
    p.second = static_cast<int>(rest % 60);
    // 1 is Sunday and 7 Saturday; GetAsSystemTime takes the 1 off again, as SYSTEMTIME counts from
    // 0.
    p.dayOfWeek = WeekdayFromDays(unixDays) + 1;
    p.dayOfYear = static_cast<int>(unixDays - DaysFromCivil(date.year, 1, 1)) + 1;
    return true;
}

#define TARVIK_OLE_PART(name, field)                                                                         \
    int COleDateTime::name() const                                                                           \
    {                                                                                                        \
        Parts p;                                                                                             \
        return getParts(p) ? p.field : -1;                                                                   \
    }
TARVIK_OLE_PART(GetYear, year)
TARVIK_OLE_PART(GetMonth, month)
TARVIK_OLE_PART(GetDay, day)
TARVIK_OLE_PART(GetHour, hour)
TARVIK_OLE_PART(GetMinute, minute)
TARVIK_OLE_PART(GetSecond, second)
TARVIK_OLE_PART(GetDayOfWeek, dayOfWeek)
TARVIK_OLE_PART(GetDayOfYear, dayOfYear)
#undef TARVIK_OLE_PART

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    Parts p;
    if (!getParts(p))
        return FALSE;
    st.wYear = static_cast<WORD>(p.year);
    st.wMonth = static_cast<WORD>(p.month);
    st.wDay = static_cast<WORD>(p.day);
    st.wDayOfWeek = static_cast<WORD>(p.dayOfWeek - 1);
    st.wHour = static_cast<WORD>(p.hour);
    st.wMinute = static_cast<WORD>(p.minute);
    st.wSecond = static_cast<WORD>(p.second);
    st.wMilliseconds = 0;
    return TRUE;
}

// ---- Formatting ---------------------------------------------------------------------------------
CString COleDateTime::Format(DWORD dwFlags, LCID) const
{
    Parts p;
    if (m_status == null)
        return CString();
    if (!getParts(p))
        return CString("Invalid DateTime");
    const bool midnight = p.hour == 0 && p.minute == 0 && p.second == 0;
    const bool dateZero = p.year == 1899 && p.month == 12 && p.day == 30;
    // Day 0 stands for a time without a date and midnight for a date without a time, so that half
    // is left out unless a flag asks for it: 0.25 gives 06:00:00 and 25569 gives 01/01/1970. Day 0
    // at midnight still prints 00:00:00, and both flags together give empty text.
    const bool showDate = !(dwFlags & VAR_TIMEVALUEONLY) && (!dateZero || (dwFlags & VAR_DATEVALUEONLY));
    const bool showTime = !(dwFlags & VAR_DATEVALUEONLY) && (!midnight || !showDate);
    char text[64] = "";
    int n = 0;
    if (showDate)
        n = std::snprintf(text, sizeof text, "%02d/%02d/%04d", p.month, p.day, p.year);
    if (showTime)
        std::snprintf(text + n, sizeof text - n, "%s%02d:%02d:%02d", showDate ? " " : "", p.hour, p.minute,
                      p.second);
    return CString(text);
}

CString COleDateTime::Format(LPCTSTR lpszFormat) const
{
    Parts p;
    if (m_status == null)
        return CString();
    if (!getParts(p))
        return CString("Invalid DateTime");
    struct tm tm
    {
    };
    FillTm(tm, p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day), p.hour, p.minute,
           p.second);
    return CString(FormatTm(lpszFormat, tm));
}

// ---- Arithmetic and comparison ------------------------------------------------------------------
COleDateTime COleDateTime::operator+(const COleDateTimeSpan& dateSpan) const
{
    // The span is added on the linear scale. Half a day after -1.25 is -0.75 + 0.5 = -0.25, stored
    // as -1.75, 18:00 on the same day; the raw sum -0.75 would mean 18:00 a day later.
    COleDateTime result(fromLinear(toLinear(m_dt) + dateSpan.m_span));
    if (result.m_status == valid)
        result.m_status = combined(m_status, dateSpan.m_status);
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& dateSpan) const
{
    return *this + (-dateSpan);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const
{
    // 1899-12-30 06:00 less 1899-12-29 06:00 is 0.25 - (-0.75) = 1 day; the raw numbers 0.25 and
    // -1.25 differ by 1.5.
    COleDateTimeSpan span(toLinear(m_dt) - toLinear(date.m_dt));
    if (m_status == invalid || date.m_status == invalid)
        span.SetStatus(COleDateTimeSpan::invalid);
    else if (m_status == null || date.m_status == null)
        span.SetStatus(COleDateTimeSpan::null);
    return span;
}

bool COleDateTime::operator==(const COleDateTime& date) const
{
    // Two null or two invalid objects are equal whatever their numbers.
    if (m_status != valid || date.m_status != valid)
        return m_status == date.m_status;
    return toLinear(m_dt) == toLinear(date.m_dt);
}

bool COleDateTime::operator<(const COleDateTime& date) const
{
    // On the raw scale -1.75 lies below -1.25, yet 18:00 comes after 06:00.
    return toLinear(m_dt) < toLinear(date.m_dt);
}

// ---- Parsing ------------------------------------------------------------------------------------
namespace
{
struct Scanner
{
    const char* p;

    void skipSpaces()
    {
        while (*p == ' ' || *p == '\t')
            ++p;
    }
    // Reads up to nine digits; false when there is none.
    bool number(int& value, int& digits)
    {
        value = 0;
        digits = 0;
        // Nine digits stay below the limit of a 32-bit int; a tenth makes the call fail.
        while (std::isdigit(static_cast<unsigned char>(*p)) && digits < 9)
        {
            value = value * 10 + (*p++ - '0');
            ++digits;
        }
        return digits > 0 && !std::isdigit(static_cast<unsigned char>(*p));
    }
    bool word(const char* w)
    {
        size_t i = 0;
        for (; w[i]; ++i)
            if (std::toupper(static_cast<unsigned char>(p[i])) != w[i])
                return false;
        // A letter straight after the word refuses it, and p has not moved yet, so parseTime can
        // try PM after AM.
        if (std::isalpha(static_cast<unsigned char>(p[i])))
            return false;
        p += i;
        return true;
    }
};

// Three numbers split by one of '-', '.', '/'; the separator and the width of the first number
// decide the order (see ParseDateTime in the header).
bool parseDate(Scanner& s, int& y, int& m, int& d)
{
    int a, b, c, na, nb, nc;
    if (!s.number(a, na))
        return false;
    const char sep = *s.p;
    if (sep != '-' && sep != '.' && sep != '/')
        return false;
    ++s.p;
    if (!s.number(b, nb) || *s.p != sep)
        return false;
    ++s.p;
    if (!s.number(c, nc))
        return false;
    int yearDigits;
    // 2024-03-05, 5.3.2024 and 3/5/2024 all give 5 March 2024.
    if (sep == '.')
        d = a, m = b, y = c, yearDigits = nc;
    else if (na >= 3)
        y = a, m = b, d = c, yearDigits = na;
    else
        m = a, d = b, y = c, yearDigits = nc;
    // 29 becomes 2029 and 30 becomes 1930. The digit count decides, so 0029 stays year 29, which
    // SetDateTime refuses.
    if (yearDigits <= 2)
        y += y < 30 ? 2000 : 1900;
    return true;
}

// H:MM[:SS] with an optional AM or PM, or H followed by AM or PM.
bool parseTime(Scanner& s, int& h, int& mi, int& sec)
{
    int digits;
    if (!s.number(h, digits))
        return false;
    bool minutes = false;
    if (*s.p == ':')
    {
        ++s.p;
        if (!s.number(mi, digits))
            return false;
        minutes = true;
        if (*s.p == ':')
        {
            ++s.p;
            if (!s.number(sec, digits))
                return false;
        }
    }
    s.skipSpaces();
    const bool am = s.word("AM");
    const bool pm = !am && s.word("PM");
    if (am || pm)
    {
        if (h < 1 || h > 12)
            return false;
        // 12 AM becomes 0 and 12 PM stays 12, since 12 % 12 is 0.
        h = h % 12 + (pm ? 12 : 0);
    }
    // A bare number is no time: 7 fails, while 7 PM and 7:00 pass.
    return minutes || am || pm;
}
} // namespace

bool COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID)
{
    m_dt = 0;
    m_status = invalid;
    Scanner s{lpszDate ? lpszDate : ""};
    s.skipSpaces();
    // Text with only a time keeps day 0, so 6:00 gives 0.25; a date alone gets midnight.
    int y = 1899, mo = 12, d = 30, h = 0, mi = 0, sec = 0;
    // Looks past the first digits without moving s, since the character after them tells a date
    // from a time.
    const char* q = s.p;
    while (std::isdigit(static_cast<unsigned char>(*q)))
        ++q;
    if (q == s.p)
        return false;
    if (*q == '-' || *q == '.' || *q == '/')
    {
        if (!parseDate(s, y, mo, d))
            return false;
        if (*s.p == 'T' || *s.p == 't')
        {
            // T promises a time: 2024-03-05T fails, but a date followed by spaces passes.
            if (!*++s.p)
                return false;
        }
        else
            s.skipSpaces();
    }
    if (*s.p && !parseTime(s, h, mi, sec))
        return false;
    s.skipSpaces();
    if (*s.p)
        return false;
    // The flags drop a half only after parsing, so the dropped half must still be well formed.
    // With both set, day 0 at midnight remains.
    if (dwFlags & VAR_DATEVALUEONLY)
        h = mi = sec = 0;
    if (dwFlags & VAR_TIMEVALUEONLY)
        y = 1899, mo = 12, d = 30;
    // Calendar ranges are checked here: 2/30/2024 gets through parseDate and fails now.
    return SetDateTime(y, mo, d, h, mi, sec) == 0;
}
