// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the Win32 clock calls and the test clock behind them.
#include "core/WinTime.h"
#include "core/TestHooks.h"
#include "core/WinError.h"
#include "TimeSupport_p.h"

#include <cerrno>
#include <mutex>
#include <sched.h>
#include <time.h>
#include <unistd.h>

namespace
{
// 100 ns intervals between 1601-01-01 and 1970-01-01.
constexpr LONGLONG kFileTimeUnixEpoch = 116444736000000000LL;

// One pair of numbers serves both modes: fixed decides whether wallMs and tickMs are absolute
// values or amounts added to the real clocks. The defaults, running with offsets of 0, give real
// time. The functions below hold lock while they touch the fields, so a reader cannot see a new
// mode with old values.
struct TestClock
{
    std::mutex lock;
    bool fixed = false;
    LONGLONG wallMs = 0; // fixed: the wall clock; running: offset to the real one
    LONGLONG tickMs = 0; // fixed: the tick count; running: offset to the real one
};

// A function-local static is built on the first call, so the clock also works when another file's
// static initializer asks for the time.
TestClock& testClock()
{
    static TestClock clock;
    return clock;
}

LONGLONG realMs(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<LONGLONG>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void toSystemTime(LONGLONG ms, SYSTEMTIME& st)
{
    using namespace tarvik::time;
    // Rounds down rather than toward zero, so that rest stays within 0 to 86399999 before 1970
    // too. For ms = -1, days is -1 and rest 86399999, which gives 1969-12-31 23:59:59.999; plain
    // division would give day 0 and a negative time of day.
    LONGLONG days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    LONGLONG rest = ms - days * 86400000;
    const CivilDate d = CivilFromDays(days);
    st.wYear = static_cast<WORD>(d.year);
    st.wMonth = static_cast<WORD>(d.month);
    st.wDay = static_cast<WORD>(d.day);
    st.wDayOfWeek = static_cast<WORD>(WeekdayFromDays(days));
    st.wHour = static_cast<WORD>(rest / 3600000);
    st.wMinute = static_cast<WORD>(rest / 60000 % 60);
    st.wSecond = static_cast<WORD>(rest / 1000 % 60);
    st.wMilliseconds = static_cast<WORD>(rest % 1000);
}
} // namespace

// ---- Test clock ---------------------------------------------------------------------------------
void AfxSetTestClock(LONGLONG wallMsUtc, ULONGLONG tickMs)
{
    TestClock& c = testClock();
    std::lock_guard<std::mutex> guard(c.lock);
    c.fixed = true;
    c.wallMs = wallMsUtc;
    c.tickMs = static_cast<LONGLONG>(tickMs);
}

void AfxSetTestClockOffset(LONGLONG wallOffsetMs, LONGLONG tickOffsetMs)
{
    TestClock& c = testClock();
    std::lock_guard<std::mutex> guard(c.lock);
    c.fixed = false;
    c.wallMs = wallOffsetMs;
    c.tickMs = tickOffsetMs;
}

// Works in both modes: a fixed clock moves by ms, a running one has its offsets enlarged by ms and
// keeps running.
void AfxAdvanceTestClock(LONGLONG ms)
{
    TestClock& c = testClock();
    std::lock_guard<std::mutex> guard(c.lock);
    c.wallMs += ms;
    c.tickMs += ms;
}

void AfxResetTestClock()
{
    // The setter takes the lock itself; locking here as well would deadlock, since std::mutex is
    // not recursive.
    AfxSetTestClockOffset(0, 0);
}

// ---- Clock reads --------------------------------------------------------------------------------
LONGLONG AfxGetWallClockMs()
{
    TestClock& c = testClock();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.fixed ? c.wallMs : realMs(CLOCK_REALTIME) + c.wallMs;
}

ULONGLONG GetTickCount64()
{
    TestClock& c = testClock();
    std::lock_guard<std::mutex> guard(c.lock);
    return static_cast<ULONGLONG>(c.fixed ? c.tickMs : realMs(CLOCK_MONOTONIC) + c.tickMs);
}

DWORD GetTickCount()
{
    return static_cast<DWORD>(GetTickCount64());
}

void GetSystemTime(LPSYSTEMTIME lpSystemTime)
{
    if (lpSystemTime)
        toSystemTime(AfxGetWallClockMs(), *lpSystemTime);
}

void GetLocalTime(LPSYSTEMTIME lpSystemTime)
{
    if (!lpSystemTime)
        return;
    const LONGLONG ms = AfxGetWallClockMs();
    // Rounded down as in toSystemTime: -1 ms belongs to second -1, not to second 0.
    const time_t seconds = static_cast<time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
    struct tm local
    {
    };
    localtime_r(&seconds, &local);
    // Only the zone's offset at that moment, daylight saving included, is taken from local.
    // Shifting the millisecond count by it keeps the milliseconds, which struct tm lacks: an
    // offset of 3600 s adds 3600000 ms.
    toSystemTime(ms + static_cast<LONGLONG>(local.tm_gmtoff) * 1000, *lpSystemTime);
}

void GetSystemTimeAsFileTime(LPFILETIME lpFileTime)
{
    if (lpFileTime)
        *lpFileTime = AfxFileTimeFromUnixMs(AfxGetWallClockMs());
}

// Tests the mode and moves the clock under one lock, so no other thread can switch the mode in
// between. False means the clock is running and nothing was changed.
bool AfxSleepOnTestClock(DWORD dwMilliseconds)
{
    TestClock& c = testClock();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!c.fixed)
        return false;
    // INFINITE is a marker, not a length; added as a number it would push the clock ahead by
    // 4294967295 ms, about 49.7 days.
    if (dwMilliseconds != INFINITE)
    {
        c.wallMs += dwMilliseconds;
        c.tickMs += dwMilliseconds;
    }
    return true;
}

// ---- Conversions --------------------------------------------------------------------------------
FILETIME AfxFileTimeFromUnixMs(LONGLONG ms)
{
    // ms = 0 gives the epoch constant itself. A time before 1601 makes the signed sum negative, so
    // its top bit is set in the result, which FileTimeToSystemTime refuses.
    const ULONGLONG v = static_cast<ULONGLONG>(ms * 10000 + kFileTimeUnixEpoch);
    return FILETIME{static_cast<DWORD>(v), static_cast<DWORD>(v >> 32)};
}

LONGLONG AfxFileTimeToUnixMs(const FILETIME& ft)
{
    const ULONGLONG v = (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    const LONGLONG ticks = static_cast<LONGLONG>(v) - kFileTimeUnixEpoch;
    // Rounds down to the earlier millisecond, also before 1970: -1 interval becomes -1 ms, not 0.
    // Values made by AfxFileTimeFromUnixMs come back unchanged.
    return ticks >= 0 ? ticks / 10000 : -((-ticks + 9999) / 10000);
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* st, LPFILETIME lpFileTime)
{
    using namespace tarvik::time;
    // The order matters: the month is checked before DaysInMonth is asked about it. wDayOfWeek is
    // neither checked nor used, so a wrong weekday does not make the call fail.
    if (!st || !lpFileTime || st->wYear < 1601 || st->wYear > 30827 || st->wMonth < 1 || st->wMonth > 12 ||
        st->wDay < 1 || st->wDay > DaysInMonth(st->wYear, st->wMonth) || st->wHour > 23 || st->wMinute > 59 ||
        st->wSecond > 59 || st->wMilliseconds > 999)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const LONGLONG days = DaysFromCivil(st->wYear, st->wMonth, st->wDay);
    *lpFileTime = AfxFileTimeFromUnixMs(days * 86400000 + st->wHour * 3600000LL + st->wMinute * 60000LL +
                                        st->wSecond * 1000LL + st->wMilliseconds);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime)
{
    // With the top bit set the value would turn negative in the signed arithmetic of
    // AfxFileTimeToUnixMs. Refusing it also keeps the year small enough for the WORD in
    // SYSTEMTIME.
    if (!lpFileTime || !lpSystemTime || (lpFileTime->dwHighDateTime & 0x80000000u))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    toSystemTime(AfxFileTimeToUnixMs(*lpFileTime), *lpSystemTime);
    return TRUE;
}

// Joins the halves first so that the high one decides: high 1, low 0 is later than high 0, low
// 0xFFFFFFFF. Both pointers must be valid.
LONG CompareFileTime(const FILETIME* a, const FILETIME* b)
{
    const ULONGLONG x = (static_cast<ULONGLONG>(a->dwHighDateTime) << 32) | a->dwLowDateTime;
    const ULONGLONG y = (static_cast<ULONGLONG>(b->dwHighDateTime) << 32) | b->dwLowDateTime;
    return x < y ? -1 : x > y ? 1 : 0;
}
