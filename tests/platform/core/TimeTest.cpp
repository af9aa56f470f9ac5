// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the clock calls, the test clock, CTime/CTimeSpan and COleDateTime/COleDateTimeSpan.
#include "core/COleDateTime.h"
#include "core/CTime.h"
#include "core/TestHooks.h"
#include "core/WinTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace
{
// Central European time with its daylight saving rule, spelled out so that no zone database
// is needed; restored (with the clock) when the test ends.
const char* const kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Each test runs in a fixed zone, so expected local times don't depend on the machine. SetUp saves
// the caller's TZ before changing it, and TearDown, which also runs after a failed assertion, puts
// back zone and clock.
class TimeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        // An unset TZ and an empty one are different states, so the flag is kept beside the
        // string. The text is copied because a later setenv may invalidate the pointer that getenv
        // returned.
        m_hadTz = tz != nullptr;
        if (tz)
            m_tz = tz;
        setZone(kBerlin);
    }
    void TearDown() override
    {
        AfxResetTestClock();
        if (m_hadTz)
            setenv("TZ", m_tz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void setZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        // Changing the environment alone isn't enough: tzset makes the C library read TZ again.
        tzset();
    }

private:
    bool m_hadTz = false;
    std::string m_tz;
};

// 2026-03-05 07:08:09 UTC (a Thursday) in milliseconds since 1970.
constexpr LONGLONG kThursdayMs = 1772694489000LL;
} // namespace

// ---- Clock --------------------------------------------------------------------------------------
TEST_F(TimeTest, FixedClockReachesEveryNow)
{
    // The first argument is the wall clock in milliseconds since 1970, the second the tick count.
    // The extra 250 ms must show up in SYSTEMTIME and vanish in CTime, which counts whole seconds.
    AfxSetTestClock(kThursdayMs + 250, 1000);
    SYSTEMTIME utc{}, local{};
    GetSystemTime(&utc);
    GetLocalTime(&local);
    EXPECT_EQ(utc.wYear, 2026);
    EXPECT_EQ(utc.wMonth, 3);
    EXPECT_EQ(utc.wDay, 5);
    // SYSTEMTIME counts weekdays from Sunday as 0, so Thursday is 4 here but 5 in CTime and
    // COleDateTime.
    EXPECT_EQ(utc.wDayOfWeek, 4);
    EXPECT_EQ(utc.wHour, 7);
    EXPECT_EQ(utc.wMilliseconds, 250);
    EXPECT_EQ(local.wHour, 8); // CET is UTC+1 in March before the switch
    // CTime holds an instant independent of the zone, so it matches the UTC value, whereas
    // COleDateTime below holds local parts and shows 8 o'clock.
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), kThursdayMs / 1000);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ(now.GetHour(), 8);
    EXPECT_EQ(now.GetMinute(), 8);
    EXPECT_EQ(GetTickCount(), 1000u);
}

TEST_F(TimeTest, SleepMovesAFixedClockWithoutWaiting)
{
    AfxSetTestClock(kThursdayMs, 0);
    const DWORD before = GetTickCount();
    Sleep(60 * 60 * 1000); // an hour: the test would time out if this really slept
    // Sleep has to move both clocks by the same hour: the tick count here and the wall clock in
    // the next check.
    EXPECT_EQ(GetTickCount() - before, 3600000u);
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), kThursdayMs / 1000 + 3600);
}

TEST_F(TimeTest, TickCountWrapsAsADword)
{
    // Starts 10 ticks below 2^32, so advancing by 20 passes the limit by 10. The 32-bit count
    // restarts and reads 10, while the 64-bit one carries on.
    AfxSetTestClock(kThursdayMs, 0xFFFFFFFFull - 9);
    const DWORD start = GetTickCount();
    AfxAdvanceTestClock(20);
    EXPECT_EQ(GetTickCount(), 10u);
    EXPECT_EQ(GetTickCount() - start, 20u); // unsigned subtraction still measures the interval
    EXPECT_EQ(GetTickCount64(), 0x100000000ull + 10);
}

TEST_F(TimeTest, OffsetClockRunsFromTheRealOne)
{
    const time_t real = std::time(nullptr);
    // Shifts the wall clock back by one day (86,400,000 ms) but lets it run on. The tolerance of 5
    // seconds covers the time between the two clock readings.
    AfxSetTestClockOffset(-86400000LL, 0);
    const time_t shifted = CTime::GetCurrentTime().GetTime();
    EXPECT_NEAR(static_cast<double>(shifted), static_cast<double>(real - 86400), 5.0);
    const ULONGLONG t1 = GetTickCount64();
    const ULONGLONG t2 = GetTickCount64();
    // Two readings may fall into the same millisecond, so equal values are accepted; only going
    // backwards is wrong.
    EXPECT_GE(t2, t1);
}

TEST_F(TimeTest, FileTimeAndSystemTimeConvertBothWays)
{
    // SYSTEMTIME puts the weekday between month and day: 3 is Wednesday and 16 is the day. The
    // conversion treats the parts as UTC, so the Berlin zone must not shift the result.
    const SYSTEMTIME st{2026, 12, 3, 16, 21, 5, 0, 123};
    FILETIME ft{};
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
    EXPECT_EQ(AfxFileTimeToUnixMs(ft), 1797455100123LL);
    SYSTEMTIME back{};
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
    EXPECT_EQ(back.wDayOfWeek, 3);
    EXPECT_EQ(back.wMilliseconds, 123);
    // 30 February doesn't exist, so the conversion must report failure instead of rolling over
    // into March.
    const SYSTEMTIME bad{2026, 2, 0, 30, 0, 0, 0, 0};
    EXPECT_FALSE(SystemTimeToFileTime(&bad, &ft));
}

// ---- CTime --------------------------------------------------------------------------------------
TEST_F(TimeTest, CTimeReadsBackItsLocalParts)
{
    const CTime t(2026, 3, 5, 7, 8, 9);
    EXPECT_EQ(t.GetYear(), 2026);
    EXPECT_EQ(t.GetMonth(), 3);
    EXPECT_EQ(t.GetDay(), 5);
    EXPECT_EQ(t.GetHour(), 7);
    EXPECT_EQ(t.GetMinute(), 8);
    EXPECT_EQ(t.GetSecond(), 9);
    EXPECT_EQ(t.GetDayOfWeek(), 5); // Thursday, counting Sunday as 1
    // The constructor takes local parts: 07:08:09 in Berlin is 06:08:09 UTC, one hour before
    // kThursdayMs.
    EXPECT_EQ(t.GetTime(), kThursdayMs / 1000 - 3600);
    SYSTEMTIME st{};
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(CTime(st), t);
    // Summer time: local noon on 1 July is 10:00 UTC.
    EXPECT_EQ(CTime(2026, 7, 1, 12, 0, 0).FormatGmt("%H:%M"), "10:00");
}

TEST_F(TimeTest, CTimeFormatFollowsTheMicrosoftCodes)
{
    // Day, month and hour have one digit each, so the table shows where '#' drops a leading zero.
    // 5 March is day 31 + 28 + 5 = 64 of the year, which %j pads to 064.
    const CTime t(2026, 3, 5, 7, 8, 9);
    struct Case
    {
        const char* format;
        const char* expected;
    } const cases[] = {
        {"%d.%m.%Y %H:%M:%S", "05.03.2026 07:08:09"},
        {"%#d.%#m.%Y %#H:%M", "5.3.2026 7:08"},
        {"%#j / %j", "64 / 064"},
        {"%a %A %b %B", "Thu Thursday Mar March"},
        {"%#a %#B", "Thu March"}, // '#' means nothing to names
        {"%c", "03/05/26 07:08:09"},
        {"%x|%X", "03/05/26|07:08:09"},
        {"%#x", "Thursday, March 5, 2026"},
        {"%#c", "Thursday, March 5, 2026, 07:08:09"},
        {"%I %p %y", "07 AM 26"},
        {"100%% done", "100% done"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.Format(c.format), c.expected) << "format \"" << c.format << "\"";
    EXPECT_EQ(t.FormatGmt("%H:%M"), "06:08");
}

TEST_F(TimeTest, CTimeArithmeticWithSpans)
{
    const CTime start(2026, 3, 5, 7, 8, 9);
    // The arguments are days, hours, minutes and seconds. Added to 5 March 07:08:09 they give 6
    // March 09:11:13.
    const CTimeSpan span(1, 2, 3, 4);
    const CTime later = start + span;
    EXPECT_EQ(later.Format("%Y-%m-%d %H:%M:%S"), "2026-03-06 09:11:13");
    EXPECT_EQ(later - start, span);
    EXPECT_EQ(later - span, start);
    EXPECT_TRUE(start < later);
    EXPECT_TRUE(later >= start);
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 2);
    EXPECT_EQ(span.GetMinutes(), 3);
    EXPECT_EQ(span.GetSeconds(), 4);
    // GetMinutes gives only the part within the hour (3), GetTotalMinutes the whole span: 1440 +
    // 120 + 3 = 1563, with the 4 seconds dropped.
    EXPECT_EQ(span.GetTotalMinutes(), 24 * 60 + 2 * 60 + 3);
    EXPECT_EQ(span.Format("%D days %H:%M:%S, 100%%"), "1 days 02:03:04, 100%");
    // Across the switch to summer time a local day is 23 hours long.
    EXPECT_EQ((CTime(2026, 3, 30, 0, 0, 0) - CTime(2026, 3, 29, 0, 0, 0)).GetTotalHours(), 23);
}

// ---- COleDateTime -------------------------------------------------------------------------------
TEST_F(TimeTest, OleDateValuesRoundTrip)
{
    struct Case
    {
        int y, mo, d, h, mi, s;
        // Days since 30 December 1899, with the time of day as a fraction: noon on 1 January 2000
        // is 36526.5. The last two rows are the first day and the last second of the supported
        // range.
        double dt;
        // Weekdays count from Sunday as 1 and days of the year from 1, so the last day of the leap
        // year 2024 is 366.
        int dayOfWeek, dayOfYear;
    } const cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0, 7, 364},
        {1899, 12, 30, 6, 0, 0, 0.25, 7, 364},
        {1899, 12, 29, 6, 0, 0, -1.25, 6, 363}, // the fraction counts forward from a negative day
        {1899, 12, 29, 18, 0, 0, -1.75, 6, 363},
        {1900, 1, 1, 0, 0, 0, 2.0, 2, 1},
        {2000, 1, 1, 12, 0, 0, 36526.5, 7, 1},
        {2026, 12, 16, 21, 5, 0, 46372.0 + (21 * 3600 + 5 * 60) / 86400.0, 4, 350},
        {2024, 12, 31, 23, 59, 59, 45657.0 + 86399 / 86400.0, 3, 366},
        {100, 1, 1, 0, 0, 0, -657434.0, 6, 1},
        {9999, 12, 31, 23, 59, 59, 2958465.0 + 86399 / 86400.0, 6, 365},
    };
    for (const Case& c : cases)
    {
        const COleDateTime dt(c.y, c.mo, c.d, c.h, c.mi, c.s);
        const std::string id = std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d);
        ASSERT_EQ(dt.GetStatus(), COleDateTime::valid) << id;
        EXPECT_DOUBLE_EQ(dt.m_dt, c.dt) << id;
        // Built from the table's number rather than from dt, so each direction is checked by
        // itself. Fractions such as 86399/86400 aren't exact in binary and must still read back as
        // second 59, not 58.
        const COleDateTime back(c.dt);
        EXPECT_EQ(back.GetYear(), c.y) << id;
        EXPECT_EQ(back.GetMonth(), c.mo) << id;
        EXPECT_EQ(back.GetDay(), c.d) << id;
        EXPECT_EQ(back.GetHour(), c.h) << id;
        EXPECT_EQ(back.GetMinute(), c.mi) << id;
        EXPECT_EQ(back.GetSecond(), c.s) << id;
        EXPECT_EQ(back.GetDayOfWeek(), c.dayOfWeek) << id;
        EXPECT_EQ(back.GetDayOfYear(), c.dayOfYear) << id;
    }
}

TEST_F(TimeTest, OleDateOutOfRangePartsAreInvalid)
{
    COleDateTime dt(2026, 1, 1, 0, 0, 0);
    // The setters return 0 on success and 1 on failure. 2026 isn't a leap year, so 29 February
    // makes the object invalid, and its getters then return -1.
    EXPECT_EQ(dt.SetDateTime(2026, 2, 29, 0, 0, 0), 1);
    EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(dt.GetYear(), -1);
    EXPECT_EQ(dt.Format("%Y"), "Invalid DateTime");
    // A successful set makes an invalid object valid again; 2024 does have a 29 February.
    EXPECT_EQ(dt.SetDate(2024, 2, 29), 0);
    EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(dt.SetTime(24, 0, 0), 1);
    // Years below 100 are refused rather than read as 19xx or 20xx. 3e6 in the next line fails at
    // the other end, above 2958465, the number for 31 December 9999.
    EXPECT_EQ(dt.SetDateTime(99, 12, 31, 0, 0, 0), 1);
    EXPECT_EQ(COleDateTime(3e6).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(dt.SetTime(21, 5, 0), 0);
    EXPECT_EQ(dt.GetYear(), 1899); // a time alone sits on day zero
}

TEST_F(TimeTest, OleDateArithmeticCrossesDayZero)
{
    const COleDateTime early(1899, 12, 30, 3, 0, 0);
    // 03:00 on day zero is 0.125, and six hours are 0.25. A plain subtraction would store -0.125,
    // whose fraction counts forward and so reads as 03:00 on day zero again. The right result is
    // day -1 plus 0.875, stored as -1.875.
    const COleDateTime before = early - COleDateTimeSpan(0, 6, 0, 0);
    EXPECT_EQ(before.Format("%Y-%m-%d %H:%M"), "1899-12-29 21:00");
    EXPECT_DOUBLE_EQ(before.m_dt, -1.875);
    EXPECT_NEAR((early - before).GetTotalHours(), 6.0, 1e-9);
    // -1.25 (29 Dec 06:00) is earlier than -1.5 (29 Dec 12:00) although the number is larger.
    EXPECT_TRUE(COleDateTime(-1.25) < COleDateTime(-1.5));
    EXPECT_TRUE(COleDateTime(-1.25) < COleDateTime(0.0));
    const COleDateTime a(2026, 12, 16, 21, 5, 0);
    // 16 days from 16 December is 1 January, and three hours after 21:05 passes midnight once
    // more, to 2 January.
    EXPECT_EQ((a + COleDateTimeSpan(16, 3, 0, 0)).Format("%Y-%m-%d %H:%M"), "2027-01-02 00:05");
    // One day past the last supported date gives an invalid status, not a wrapped or clamped date.
    EXPECT_EQ((COleDateTime(9999, 12, 31, 0, 0, 0) + COleDateTimeSpan(1.0)).GetStatus(),
              COleDateTime::invalid);
}

TEST_F(TimeTest, OleDateFromTimeAndFileTimeIsLocal)
{
    // Both sources hold a UTC instant, and COleDateTime stores the local reading of it: 07:08:09
    // UTC becomes 08:08:09.
    const COleDateTime fromTime(static_cast<time_t>(kThursdayMs / 1000));
    EXPECT_EQ(fromTime.Format("%Y-%m-%d %H:%M:%S"), "2026-03-05 08:08:09");
    const COleDateTime fromFileTime(AfxFileTimeFromUnixMs(kThursdayMs));
    EXPECT_EQ(fromFileTime, fromTime);
    SYSTEMTIME st{};
    ASSERT_TRUE(fromTime.GetAsSystemTime(st));
    EXPECT_EQ(st.wDayOfWeek, 4);
    EXPECT_EQ(COleDateTime(st), fromTime);
}

TEST_F(TimeTest, ParseDateTimeReadsTheNumericForms)
{
    // The separator decides the order: dashes mean year first, dots day first, slashes month
    // first. Two-digit years fall into either century, 26 becoming 2026 and 30 becoming 1930.
    // 12:30 am is 00:30, and a time without a date lands on 30 December 1899.
    struct Case
    {
        const char* text;
        // VAR_DATEVALUEONLY sets the time to midnight, VAR_TIMEVALUEONLY moves the time to day
        // zero; 0 keeps both parts.
        DWORD flags;
        const char* expected; // "%Y-%m-%d %H:%M:%S" of the result
    } const cases[] = {
        {"2026-12-16 21:05:00", 0, "2026-12-16 21:05:00"},
        {"2026-12-16T21:05", 0, "2026-12-16 21:05:00"},
        {"  2026-12-16  ", 0, "2026-12-16 00:00:00"},
        {"16.12.2026", 0, "2026-12-16 00:00:00"},
        {"16.12.2026 21:05:07", 0, "2026-12-16 21:05:07"},
        {"12/16/2026 9:05 PM", 0, "2026-12-16 21:05:00"},
        {"12/16/2026 12:30 am", 0, "2026-12-16 00:30:00"},
        {"12/16/2026 12:30 PM", 0, "2026-12-16 12:30:00"},
        {"1/2/26", 0, "2026-01-02 00:00:00"},
        {"1/2/30", 0, "1930-01-02 00:00:00"},
        {"21:05", 0, "1899-12-30 21:05:00"},
        {"9 PM", 0, "1899-12-30 21:00:00"},
        {"2026-12-16 21:05:00", VAR_DATEVALUEONLY, "2026-12-16 00:00:00"},
        {"2026-12-16 21:05:00", VAR_TIMEVALUEONLY, "1899-12-30 21:05:00"},
    };
    for (const Case& c : cases)
    {
        COleDateTime dt;
        EXPECT_TRUE(dt.ParseDateTime(c.text, c.flags)) << c.text;
        EXPECT_EQ(dt.GetStatus(), COleDateTime::valid) << c.text;
        EXPECT_EQ(dt.Format("%Y-%m-%d %H:%M:%S"), c.expected) << c.text;
    }
}

TEST_F(TimeTest, ParseDateTimeFailureLeavesTheValueInvalid)
{
    // The whole text has to match a form. 13/01/2026 isn't retried with the day first, a bare 21
    // is neither date nor time, and an hour of 13 can't be combined with PM. Trailing characters
    // and fractions of a second fail as well.
    const char* const bad[] = {
        "",           "   ",         "yesterday",        "2026-02-30",
        "13/01/2026", "32.01.2026",  "12/16/2026 25:00", "12/16/2026 13:00 PM",
        "21:60",      "16.12.2026x", "2026-12-16T",      "2026-12",
        "21",         "1.2.3.4",     "Dec 16, 2026",     "2026-12-16 21:05:00.5",
    };
    for (const char* text : bad)
    {
        // Starts with a valid, non-zero date, so the checks show that a failed parse clears the
        // old value instead of leaving it in place.
        COleDateTime dt(2026, 1, 1, 0, 0, 0);
        EXPECT_FALSE(dt.ParseDateTime(text)) << '"' << text << '"';
        EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid) << '"' << text << '"';
        EXPECT_EQ(dt.m_dt, 0.0) << '"' << text << '"';
    }
}

TEST_F(TimeTest, OleDefaultFormatReadsBack)
{
    const COleDateTime full(2026, 12, 16, 21, 5, 0);
    EXPECT_EQ(full.Format(), "12/16/2026 21:05:00");
    // The default format leaves out a time of midnight, and for a value on day zero it leaves out
    // the date.
    EXPECT_EQ(COleDateTime(2026, 12, 16, 0, 0, 0).Format(), "12/16/2026");
    COleDateTime timeOnly;
    timeOnly.SetTime(9, 5, 0);
    EXPECT_EQ(timeOnly.Format(), "09:05:00");
    EXPECT_EQ(full.Format(VAR_DATEVALUEONLY), "12/16/2026");
    COleDateTime back;
    // The default output puts the month first with slashes, the order the parser expects for
    // slashes, so formatting and parsing give the same value.
    ASSERT_TRUE(back.ParseDateTime(full.Format()));
    EXPECT_EQ(back, full);
    COleDateTime nothing;
    // A null value formats as empty text, unlike an invalid one, which gives "Invalid DateTime".
    nothing.SetStatus(COleDateTime::null);
    EXPECT_EQ(nothing.Format(), "");
    EXPECT_EQ(full.Format("%#d.%#m.%Y %A"), "16.12.2026 Wednesday");
}

TEST_F(TimeTest, OleSpanPartsRoundToTheSecond)
{
    const COleDateTimeSpan span(1, 2, 30, 15);
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 2);
    EXPECT_EQ(span.GetMinutes(), 30);
    EXPECT_EQ(span.GetSeconds(), 15);
    // 24 + 2 + 30/60 + 15/3600 hours. The total is a floating-point number, so it is compared with
    // a tolerance, unlike the whole-number parts above.
    EXPECT_NEAR(span.GetTotalHours(), 26.504166666, 1e-6);
    EXPECT_EQ(COleDateTimeSpan(0.5 / 24).GetMinutes(), 30); // 0.0208333.. * 24 * 60 is not exactly 30
    EXPECT_EQ(span.Format("%D:%H:%M:%S"), "1:02:30:15");
    COleDateTimeSpan bad;
    bad.SetStatus(COleDateTimeSpan::invalid);
    // One invalid operand is enough to make the sum invalid, even though span itself is valid.
    EXPECT_EQ((span + bad).GetStatus(), COleDateTimeSpan::invalid);
}
