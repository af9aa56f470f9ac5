// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core, private: calendar arithmetic and the strftime-style formatter shared by
// WinTime, CTime and COleDateTime. Not installed, not for the program's code.
#pragma once

#include "core/WinTypes.h"

#include <ctime>
#include <string>

namespace tarvik::time
{
// Days since 1970-01-01 of a proleptic Gregorian date (month 1-12); valid for any year.
constexpr LONGLONG DaysFromCivil(LONGLONG y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const LONGLONG era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<LONGLONG>(doe) - 719468;
}

struct CivilDate
{
    LONGLONG year;
    unsigned month; // 1-12
    unsigned day;   // 1-31
};

// The date of a day counted from 1970-01-01.
constexpr CivilDate CivilFromDays(LONGLONG z)
{
    z += 719468;
    const LONGLONG era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<LONGLONG>(yoe) + era * 400 + (m <= 2), m, d};
}

constexpr bool IsLeapYear(LONGLONG y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr unsigned DaysInMonth(LONGLONG y, unsigned m)
{
    constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// 0 = Sunday for a day counted from 1970-01-01 (a Thursday).
constexpr int WeekdayFromDays(LONGLONG z)
{
    return static_cast<int>(((z + 4) % 7 + 7) % 7);
}

// Fills every field of tm (weekday and day of year too) from a date and a time of day.
void FillTm(struct tm& tm, LONGLONG year, unsigned month, unsigned day, int hour, int minute, int second);

// Local / UTC broken-down time of t; false when t cannot be represented.
bool LocalTm(time_t t, struct tm& tm);
bool GmtTm(time_t t, struct tm& tm);

// strftime over tm with the Microsoft C runtime's behaviour in the "C" locale, whatever locale
// the process has: English names, %c = "%m/%d/%y %H:%M:%S", %x = "%m/%d/%y", %X = "%H:%M:%S",
// and the '#' flag (%#d, %#H ... drop leading zeros; %#c and %#x give the long date form
// "Tuesday, March 14, 1995"; elsewhere '#' is ignored).
std::string FormatTm(const char* format, const struct tm& tm);
} // namespace tarvik::time

// Used by Sleep: when a test has fixed the clock, moves it forward by dwMilliseconds and returns
// true (the caller then only yields); returns false when the real clock runs.
bool AfxSleepOnTestClock(DWORD dwMilliseconds);
