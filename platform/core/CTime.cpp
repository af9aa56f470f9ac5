// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CTime.
#include "core/CTime.h"
#include "TimeSupport_p.h"

using namespace tarvik::time;

// Converts calendar fields, SYSTEMTIME and FILETIME values to m_time, a count of whole seconds,
// and back to fields or text. The readers first get a struct tm from LocalTm or GmtTm and go on
// only if that succeeds, so a time that cannot be broken down gives nullptr, FALSE, 0 or an empty
// string. Times that arrive in milliseconds are rounded down, before 1970 too.
CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm tm
    {
    };
    // struct tm counts years from 1900 and months from 0, so March 1995 is stored as 95 and 2.
    tm.tm_year = nYear - 1900;
    tm.tm_mon = nMonth - 1;
    tm.tm_mday = nDay;
    tm.tm_hour = nHour;
    tm.tm_min = nMin;
    tm.tm_sec = nSec;
    tm.tm_isdst = nDST < 0 ? -1 : nDST > 0;
    m_time = mktime(&tm);
}

CTime::CTime(const SYSTEMTIME& st, int nDST)
    : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST)
{
}

CTime::CTime(const FILETIME& fileTime, int)
{
    const LONGLONG ms = AfxFileTimeToUnixMs(fileTime);
    // Division truncates toward zero, so negative values are rounded by hand: -1500 ms gives
    // -((1500 + 999) / 1000) = -2, the second it lies in, not -1.
    m_time = static_cast<time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
}

CTime PASCAL CTime::GetCurrentTime()
{
    const LONGLONG ms = AfxGetWallClockMs();
    return CTime(static_cast<time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000)));
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    return ptm && LocalTm(m_time, *ptm) ? ptm : nullptr;
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const
{
    return ptm && GmtTm(m_time, *ptm) ? ptm : nullptr;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm tm
    {
    };
    // Checked before st is written, so a failed call leaves the caller's structure untouched.
    if (!LocalTm(m_time, tm) || tm.tm_year + 1900 < 1601 || tm.tm_year + 1900 > 30827)
        return FALSE;
    st.wYear = static_cast<WORD>(tm.tm_year + 1900);
    st.wMonth = static_cast<WORD>(tm.tm_mon + 1);
    st.wDay = static_cast<WORD>(tm.tm_mday);
    st.wDayOfWeek = static_cast<WORD>(tm.tm_wday);
    st.wHour = static_cast<WORD>(tm.tm_hour);
    st.wMinute = static_cast<WORD>(tm.tm_min);
    st.wSecond = static_cast<WORD>(tm.tm_sec);
    st.wMilliseconds = 0;
    return TRUE;
}

int CTime::localField(int tm::*field, int adjust) const
{
    struct tm tm
    {
    };
    // adjust is added only on success, so GetYear answers 0 on failure, not 1900.
    return LocalTm(m_time, tm) ? tm.*field + adjust : 0;
}

int CTime::GetYear() const
{
    return localField(&tm::tm_year, 1900);
}
int CTime::GetMonth() const
{
    return localField(&tm::tm_mon, 1);
}
int CTime::GetDay() const
{
    return localField(&tm::tm_mday, 0);
}
int CTime::GetHour() const
{
    return localField(&tm::tm_hour, 0);
}
int CTime::GetMinute() const
{
    return localField(&tm::tm_min, 0);
}
int CTime::GetSecond() const
{
    return localField(&tm::tm_sec, 0);
}
int CTime::GetDayOfWeek() const
{
    return localField(&tm::tm_wday, 1);
}

CString CTime::Format(LPCTSTR pFormat) const
{
    struct tm tm
    {
    };
    return LocalTm(m_time, tm) ? CString(FormatTm(pFormat, tm)) : CString();
}

CString CTime::FormatGmt(LPCTSTR pFormat) const
{
    struct tm tm
    {
    };
    return GmtTm(m_time, tm) ? CString(FormatTm(pFormat, tm)) : CString();
}
