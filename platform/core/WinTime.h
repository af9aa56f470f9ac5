// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the Win32 time structures and clock calls (SYSTEMTIME, FILETIME, GetSystemTime,
// GetLocalTime, GetTickCount, Sleep). Every "now" of the platform is read here, so the test clock
// of core/TestHooks.h reaches CTime, COleDateTime and the tick count alike.
#pragma once

#include "core/WinTypes.h"

typedef struct _SYSTEMTIME
{
    WORD wYear;
    WORD wMonth;     // 1 = January
    WORD wDayOfWeek; // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
} SYSTEMTIME, *PSYSTEMTIME, *LPSYSTEMTIME;

// 100-nanosecond intervals since 1601-01-01 00:00 UTC, split in two halves.
typedef struct _FILETIME
{
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME, *PFILETIME, *LPFILETIME;

// Current time in UTC / in the local time zone (TZ), to the millisecond.
void GetSystemTime(LPSYSTEMTIME lpSystemTime);
void GetLocalTime(LPSYSTEMTIME lpSystemTime);
void GetSystemTimeAsFileTime(LPFILETIME lpFileTime);

// Milliseconds of a monotonic clock (time since boot). GetTickCount wraps after 49.7 days as a
// DWORD does on Windows; compare tick values by unsigned subtraction.
DWORD GetTickCount();
ULONGLONG GetTickCount64();

// Sleep is declared in core/KernelObjects.h (it serves carried calls while it waits). While a test
// has fixed the clock (core/TestHooks.h) it moves the fixed clock forward instead and only yields,
// so polling loops that wait for a deadline end without real waiting.
#include "core/KernelObjects.h"

// Conversions between the two forms; both fail (FALSE, ERROR_INVALID_PARAMETER) out of range.
BOOL SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime);
BOOL FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime);
// -1, 0 or 1 as the first time is earlier than, equal to or later than the second.
LONG CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2);

// ---- Platform helpers (not Win32) -------------------------------------------------------------
// Milliseconds since 1970-01-01 00:00 UTC: the wall clock every platform "now" reads.
LONGLONG AfxGetWallClockMs();
// FILETIME <-> milliseconds since 1970 UTC.
FILETIME AfxFileTimeFromUnixMs(LONGLONG ms);
LONGLONG AfxFileTimeToUnixMs(const FILETIME& ft);
