// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: calendar helpers and the time formatter behind CTime and COleDateTime.
#include "TimeSupport_p.h"

#include <clocale>
#include <locale.h>
#include <vector>

namespace tarvik::time
{
void FillTm(struct tm& tm, LONGLONG year, unsigned month, unsigned day, int hour, int minute, int second)
{
    tm = {};
    const LONGLONG days = DaysFromCivil(year, month, day);
    tm.tm_year = static_cast<int>(year - 1900);
    tm.tm_mon = static_cast<int>(month) - 1;
    tm.tm_mday = static_cast<int>(day);
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_wday = WeekdayFromDays(days);
    tm.tm_yday = static_cast<int>(days - DaysFromCivil(year, 1, 1));
    tm.tm_isdst = -1;
}

bool LocalTm(time_t t, struct tm& tm)
{
    return localtime_r(&t, &tm) != nullptr;
}

bool GmtTm(time_t t, struct tm& tm)
{
    return gmtime_r(&t, &tm) != nullptr;
}

namespace
{
// The "C" locale, so that names and %c do not follow whatever locale the toolkit installed.
locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

bool isNumericConversion(char c)
{
    for (const char* p = "dHIjmMSUwWyYeCgGuV"; *p; ++p)
        if (*p == c)
            return true;
    return false;
}

// Rewrites Microsoft's conversions into ones glibc's strftime gives the same way.
std::string translate(const char* format)
{
    std::string out;
    for (const char* p = format; *p; ++p)
    {
        if (*p != '%')
        {
            out += *p;
            continue;
        }
        bool alternate = false;
        if (p[1] == '#')
        {
            alternate = true;
            ++p;
        }
        const char c = p[1];
        if (!c)
            break; // a lone '%' at the end gives nothing, as in the C runtime
        ++p;
        if (c == 'c')
            out += alternate ? "%A, %B %-d, %Y, %H:%M:%S" : "%m/%d/%y %H:%M:%S";
        else if (c == 'x')
            out += alternate ? "%A, %B %-d, %Y" : "%m/%d/%y";
        else if (c == 'X')
            out += "%H:%M:%S";
        else if (alternate && isNumericConversion(c))
            (out += "%-") += c;
        else
            (out += '%') += c;
    }
    return out;
}
} // namespace

std::string FormatTm(const char* format, const struct tm& tm)
{
    if (!format || !*format)
        return std::string();
    // The trailing space keeps a legitimately empty result apart from a buffer that is too small.
    const std::string spec = translate(format) + ' ';
    std::vector<char> buffer(spec.size() * 4 + 64);
    for (;;)
    {
        const size_t n = strftime_l(buffer.data(), buffer.size(), spec.c_str(), &tm, cLocale());
        if (n > 0)
            return std::string(buffer.data(), n - 1);
        if (buffer.size() > (1u << 24))
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
}
} // namespace tarvik::time
