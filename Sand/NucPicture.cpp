// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: compiling, formatting and describing date and time pictures, and the Gregorian
// calendar checks they rely on.
#include "NucPicture.h"

#include "core/StringFormat.h"

#include <cctype>
#include <cstring>

namespace sand
{
namespace
{
const char* const kFullMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kShortMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kFullDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
const char* const kShortDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

int Lower(char c)
{
    return std::tolower(static_cast<unsigned char>(c));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsTimeItemStart(const char* p)
{
    const int c = Lower(*p);
    if (c == 'h' || c == 'm' || c == 's')
        return true;
    if ((p[0] == '1' && p[1] == '2') || (p[0] == '2' && p[1] == '4'))
        return true;
    return (c == 'a' || c == 'p') && Lower(p[1]) == 'm';
}

bool IsDateItemStart(const char* p)
{
    const int c = Lower(*p);
    return c == 'd' || c == 'm' || c == 'w' || c == 'y';
}

// Length of the run of the same letter (case ignored) at p.
int RunLength(const char* p)
{
    int n = 1;
    while (p[n] && Lower(p[n]) == Lower(p[0]))
        ++n;
    return n;
}

// Leaves the separator of the last item out when it is white space at the end of the text.
template <typename Item> void DropTrailingBlank(Item* items, int count, int32_t* displayLength)
{
    if (count > 0 && IsLineSpace(items[count - 1].szSeparator[0]))
    {
        items[count - 1].szSeparator[0] = '\0';
        --*displayLength;
    }
}

// Compiles a time picture; false when it yields nothing usable (the caller compiles the default).
bool CompileTime(NUC_TIME_PICTURE* picture, const char* text)
{
    std::memset(picture, 0, sizeof *picture);
    picture->nClock = 2;
    if (!text)
        return false;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    int count = 0;
    bool qualifier = false;
    bool clockGiven = false;
    for (;;)
    {
        while (*p && !IsTimeItemStart(p))
            ++p;
        if (!*p)
            break;
        if ((p[0] == '1' && p[1] == '2') || (p[0] == '2' && p[1] == '4'))
        {
            picture->nClock = p[0] == '1' ? 1 : 2;
            clockGiven = true;
            p += 2;
            while (IsBlank(*p))
                ++p;
            continue;
        }
        if (count == 5)
            return false;
        NUC_TIME_PICTURE_ITEM& item = picture->Items[count++];
        const int c = Lower(*p);
        if ((c == 'a' || c == 'p') && Lower(p[1]) == 'm')
        {
            item.nType = NUC_PICTURE_TYPE_QUALIFIER;
            item.bUpperCase = (p[0] == 'A' || p[0] == 'P') ? 1 : 0;
            picture->nDisplayLength += 2;
            qualifier = true;
            p += 2;
        }
        else
        {
            const int run = RunLength(p);
            if (run <= 2)
            {
                item.nType = c == 'h' ? NUC_PICTURE_TYPE_HOUR
                                      : (c == 'm' ? NUC_PICTURE_TYPE_MINUTE : NUC_PICTURE_TYPE_SECOND);
                item.bLeadingZeros = run == 2 ? 1 : 0;
                picture->nDisplayLength += 2;
            }
            p += run;
        }
        if (*p && !IsTimeItemStart(p))
        {
            item.szSeparator[0] = *p++;
            ++picture->nDisplayLength;
        }
    }
    DropTrailingBlank(picture->Items, count, &picture->nDisplayLength);
    picture->nItems = count;
    if (qualifier && !clockGiven)
        picture->nClock = 1;
    return picture->nItems != 0 && picture->nDisplayLength != 0;
}

// Fills a date item from a run of letter c of the given length; returns its display width.
int DateItem(NUC_DATE_PICTURE_ITEM& item, int c, int run)
{
    struct Rule
    {
        char letter;
        int run, type, length, zeros, name, display;
    };
    static const Rule kRules[] = {
        {'y', 2, NUC_PICTURE_TYPE_YEAR, 2, 0, 0, 2},
        {'y', 4, NUC_PICTURE_TYPE_YEAR, 4, 0, 0, 4},
        {'m', 1, NUC_PICTURE_TYPE_MONTH, 2, 0, 0, 2},
        {'m', 2, NUC_PICTURE_TYPE_MONTH, 2, 1, 0, 2},
        {'m', 3, NUC_PICTURE_TYPE_MONTH, 3, 0, 1, 3},
        {'m', 4, NUC_PICTURE_TYPE_MONTH, -1, 0, 1, 9},
        {'d', 1, NUC_PICTURE_TYPE_DAY_OF_MONTH, 2, 0, 0, 2},
        {'d', 2, NUC_PICTURE_TYPE_DAY_OF_MONTH, 2, 1, 0, 2},
        {'d', 3, NUC_PICTURE_TYPE_DAY_OF_YEAR, 3, 0, 0, 3},
        {'w', 2, NUC_PICTURE_TYPE_DAY_OF_WEEK, 1, 0, 0, 1},
        {'w', 3, NUC_PICTURE_TYPE_DAY_OF_WEEK, 3, 0, 1, 3},
        {'w', 4, NUC_PICTURE_TYPE_DAY_OF_WEEK, -1, 0, 1, 9},
    };
    for (const Rule& rule : kRules)
        if (rule.letter == c && rule.run == run)
        {
            item.nType = rule.type;
            item.nLength = rule.length;
            item.bLeadingZeros = rule.zeros;
            item.bName = rule.name;
            return rule.display;
        }
    return 0;
}

bool CompileDate(NUC_DATE_PICTURE* picture, const char* text)
{
    std::memset(picture, 0, sizeof *picture);
    if (!text)
        return false;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    int count = 0;
    for (;;)
    {
        while (*p && !IsDateItemStart(p))
            ++p;
        if (!*p)
            break;
        if (count == 5)
            return false;
        NUC_DATE_PICTURE_ITEM& item = picture->Items[count++];
        const int run = RunLength(p);
        picture->nDisplayLength += DateItem(item, Lower(*p), run);
        p += run;
        if (*p && !IsDateItemStart(p))
        {
            item.szSeparator[0] = *p++;
            ++picture->nDisplayLength;
        }
    }
    DropTrailingBlank(picture->Items, count, &picture->nDisplayLength);
    picture->nItems = count;
    return picture->nItems != 0 && picture->nDisplayLength != 0;
}

// Appends at most two characters of a number.
void AppendTwo(std::string& out, const char* format, int value)
{
    out += AfxFormatString(format, value).substr(0, 2);
}

void AppendSeparator(std::string& out, const char* prefix, const char* separator)
{
    if (separator[0])
        out += AfxFormatString("%s\tSeparator: %s\n", prefix, separator);
}

// " (String)" with the full-name or abbreviation line, or a bare line feed.
void AppendNamePart(std::string& out, const char* prefix, const NUC_DATE_PICTURE_ITEM& item)
{
    if (!item.bName)
    {
        out += "\n";
        return;
    }
    out += " (String)\n";
    out += prefix;
    out += item.nLength == -1 ? "\tFull name\n" : "\tAbbreviation\n";
}

void DropLastLineFeed(std::string& text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
}
} // namespace

void ParseTimePicture(NUC_TIME_PICTURE* picture, const char* text)
{
    if (!CompileTime(picture, text))
        CompileTime(picture, "hh:mm:ss");
}

void ParseDatePicture(NUC_DATE_PICTURE* picture, const char* text)
{
    if (!CompileDate(picture, text))
        CompileDate(picture, "yyyy-mm-dd");
}

int FormatTime(char* out, const NucTime* value, const NUC_TIME_PICTURE* picture)
{
    std::string text;
    for (int i = 0; i < picture->nItems && i < 6; ++i)
    {
        const NUC_TIME_PICTURE_ITEM& item = picture->Items[i];
        const char* format = item.bLeadingZeros ? "%02d" : "%d";
        switch (item.nType)
        {
        case NUC_PICTURE_TYPE_HOUR:
        {
            int hour = value->hour;
            if (picture->nClock == 1 && hour > 12)
                hour -= 12;
            AppendTwo(text, format, hour);
            break;
        }
        case NUC_PICTURE_TYPE_MINUTE:
            AppendTwo(text, format, value->minute);
            break;
        case NUC_PICTURE_TYPE_SECOND:
            AppendTwo(text, format, value->second);
            break;
        case NUC_PICTURE_TYPE_QUALIFIER:
            if (value->hour < 12)
                text += item.bUpperCase ? "AM" : "am";
            else
                text += item.bUpperCase ? "PM" : "pm";
            break;
        default:
            continue; // an empty item writes nothing, not even its separator
        }
        text += item.szSeparator;
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

namespace
{
void AppendDateItem(std::string& text, const NUC_DATE_PICTURE_ITEM& item, const NucDate* value)
{
    const bool full = item.nLength == -1;
    switch (item.nType)
    {
    case NUC_PICTURE_TYPE_YEAR:
        if (item.nLength == 2)
            text += AfxFormatString("%02d", value->year % 100);
        else
            text += AfxFormatString(item.nLength == 4 ? "%04d" : "%d", value->year);
        break;
    case NUC_PICTURE_TYPE_MONTH:
        if (item.bName)
        {
            const bool known = value->month >= 1 && value->month <= 12;
            text +=
                known ? (full ? kFullMonths : kShortMonths)[value->month - 1] : (full ? "unknown" : "UNK");
        }
        else
            text += AfxFormatString(item.bLeadingZeros ? "%02d" : "%d", value->month);
        break;
    case NUC_PICTURE_TYPE_DAY_OF_MONTH:
        text += AfxFormatString(item.bLeadingZeros ? "%02d" : "%d", value->day);
        break;
    case NUC_PICTURE_TYPE_DAY_OF_YEAR:
    {
        const int day = DayOfYear(value->year, value->month, value->day);
        text += day < 0 ? std::string("#") : AfxFormatString("%d", day);
        break;
    }
    case NUC_PICTURE_TYPE_DAY_OF_WEEK:
    {
        const int day = DayOfWeek(value->year, value->month, value->day);
        if (item.bName)
            text += day >= 0 ? (full ? kFullDays : kShortDays)[day] : (full ? "unknown" : "UNK");
        else
            text += day < 0 ? std::string("#") : AfxFormatString("%d", day);
        break;
    }
    default:
        return;
    }
    text += item.szSeparator;
}
} // namespace

int FormatDate(char* out, const NucDate* value, const NUC_DATE_PICTURE* picture)
{
    std::string text;
    for (int i = 0; i < picture->nItems && i < 6; ++i)
        AppendDateItem(text, picture->Items[i], value);
    std::memcpy(out, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

std::string DescribeTimePicture(const NUC_TIME_PICTURE* picture, const char* prefix)
{
    static const char* const kTypes[] = {"", "NUC_PICTURE_TYPE_HOUR", "NUC_PICTURE_TYPE_MINUTE",
                                         "NUC_PICTURE_TYPE_SECOND"};
    std::string out;
    out += AfxFormatString("%s%s", prefix, picture->nClock == 1 ? "12 Hour clock\n" : "24 Hour clock\n");
    out += AfxFormatString("%sDisplay length: %d\n", prefix, picture->nDisplayLength);
    out += AfxFormatString("%sNumber of items: %d\n", prefix, picture->nItems);
    for (int i = 0; i < picture->nItems && i < 6; ++i)
    {
        const NUC_TIME_PICTURE_ITEM& item = picture->Items[i];
        out += AfxFormatString("%sItem: %d\n", prefix, i + 1);
        if (item.nType >= NUC_PICTURE_TYPE_HOUR && item.nType <= NUC_PICTURE_TYPE_SECOND)
            out += AfxFormatString("%s\tType: %s%s", prefix, kTypes[item.nType],
                                   item.bLeadingZeros ? " (leading zeros)\n" : "\n");
        else if (item.nType == NUC_PICTURE_TYPE_QUALIFIER)
            out += AfxFormatString("%s\tType: NUC_PICTURE_TYPE_QUALIFIER %s", prefix,
                                   item.bUpperCase ? "(uppercase)\n" : "(lowercase)\n");
        AppendSeparator(out, prefix, item.szSeparator);
    }
    DropLastLineFeed(out);
    return out;
}

std::string DescribeDatePicture(const NUC_DATE_PICTURE* picture, const char* prefix)
{
    std::string out;
    out += AfxFormatString("%sDisplay length: %d\n", prefix, picture->nDisplayLength);
    out += AfxFormatString("%sNumber of items: %d\n", prefix, picture->nItems);
    for (int i = 0; i < picture->nItems && i < 6; ++i)
    {
        const NUC_DATE_PICTURE_ITEM& item = picture->Items[i];
        out += AfxFormatString("%sItem: %d\n", prefix, i + 1);
        const char* zeros = item.bLeadingZeros ? " (leading zeros)\n" : "\n";
        switch (item.nType)
        {
        case NUC_PICTURE_TYPE_YEAR:
            out += AfxFormatString("%s\tType: NUC_PICTURE_TYPE_YEAR\n%s\tLength: %d\n", prefix, prefix,
                                   item.nLength);
            break;
        case NUC_PICTURE_TYPE_MONTH:
            out += AfxFormatString("%s\tType: NUC_PICTURE_TYPE_MONTH", prefix);
            if (item.bLeadingZeros)
                out += zeros;
            else
                AppendNamePart(out, prefix, item);
            break;
        case NUC_PICTURE_TYPE_DAY_OF_YEAR:
            out += AfxFormatString("%s\tType: NUC_PICTURE_TYPE_DAY_OF_YEAR\n", prefix);
            break;
        case NUC_PICTURE_TYPE_DAY_OF_MONTH:
            out += AfxFormatString("%s\tType: NUC_PICTURE_TYPE_DAY_OF_MONTH%s", prefix, zeros);
            break;
        case NUC_PICTURE_TYPE_DAY_OF_WEEK:
            out += AfxFormatString("%s\tType: NUC_PICTURE_TYPE_DAY_OF_WEEK", prefix);
            AppendNamePart(out, prefix, item);
            break;
        default:
            break;
        }
        AppendSeparator(out, prefix, item.szSeparator);
    }
    DropLastLineFeed(out);
    return out;
}

namespace
{
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
} // namespace

int IsValidDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return 0;
    return day >= 1 && day <= DaysInMonth(year, month) ? 1 : 0;
}

int DayOfYear(int year, int month, int day)
{
    if (!IsValidDate(year, month, day))
        return -1;
    int total = day;
    for (int m = 1; m < month; ++m)
        total += DaysInMonth(year, m);
    return total;
}

int DayOfWeek(int year, int month, int day)
{
    if (year < 1800 || !IsValidDate(year, month, day))
        return -1;
    // 1 January 1984 was a Sunday; count whole years from there.
    long days = 0;
    if (year >= 1984)
        for (int y = 1984; y < year; ++y)
            days += IsLeapYear(y) ? 366 : 365;
    else
        for (int y = year; y < 1984; ++y)
            days -= IsLeapYear(y) ? 366 : 365;
    days += DayOfYear(year, month, day) - 1;
    return static_cast<int>(((days % 7) + 7) % 7);
}
} // namespace sand
