// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: date and time pictures. A picture text ("yyyy-mm-dd", "hh:mm AM" ...) compiles
// into a short item list; DATE and TIME values fetched into CHAR are written by it, and the API
// trace prints it. The two records travel in NETINFO, so the program sees them too.
//
// Record layouts (little-endian, no pointers, identical on 32- and 64-bit builds):
//   NUC_TIME_PICTURE (108 bytes): count, display length, clock (1 = 12 h, 2 = 24 h), then six
//     items of 16 bytes: type, leading zeros, upper case, separator char[4].
//   NUC_DATE_PICTURE (132 bytes): reserved, count, display length, then six items of 20 bytes:
//     type, length (-1 full name), leading zeros, name, separator char[4].
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum
{
    NUC_PICTURE_TYPE_NONE = 0,
    // Time items
    NUC_PICTURE_TYPE_HOUR = 1,
    NUC_PICTURE_TYPE_MINUTE = 2,
    NUC_PICTURE_TYPE_SECOND = 3,
    NUC_PICTURE_TYPE_QUALIFIER = 4,
    // Date items
    NUC_PICTURE_TYPE_YEAR = 1,
    NUC_PICTURE_TYPE_MONTH = 2,
    NUC_PICTURE_TYPE_DAY_OF_YEAR = 3,
    NUC_PICTURE_TYPE_DAY_OF_MONTH = 4,
    NUC_PICTURE_TYPE_DAY_OF_WEEK = 5,
};

typedef struct NUC_TIME_PICTURE_ITEM
{
    int32_t nType;
    int32_t bLeadingZeros;
    int32_t bUpperCase; // qualifier only
    char szSeparator[4];
} NUC_TIME_PICTURE_ITEM;

typedef struct NUC_TIME_PICTURE
{
    int32_t nItems;
    int32_t nDisplayLength;
    int32_t nClock; // 1 twelve-hour, 2 twenty-four-hour
    NUC_TIME_PICTURE_ITEM Items[6];
} NUC_TIME_PICTURE;

typedef struct NUC_DATE_PICTURE_ITEM
{
    int32_t nType;
    int32_t nLength; // -1: full name
    int32_t bLeadingZeros;
    int32_t bName; // month or weekday written as a name
    char szSeparator[4];
} NUC_DATE_PICTURE_ITEM;

typedef struct NUC_DATE_PICTURE
{
    int32_t nReserved;
    int32_t nItems;
    int32_t nDisplayLength;
    NUC_DATE_PICTURE_ITEM Items[6];
} NUC_DATE_PICTURE;

static_assert(sizeof(NUC_TIME_PICTURE) == 108, "time picture layout");
static_assert(sizeof(NUC_DATE_PICTURE) == 132, "date picture layout");
static_assert(offsetof(NUC_DATE_PICTURE, Items) == 12, "date picture layout");

// A date value: year, month, day. A time value: hour, minute, second.
struct NucDate
{
    int32_t year, month, day;
};
struct NucTime
{
    int32_t hour, minute, second;
};

namespace sand
{
// Compile a picture text; an absent or empty text, or one without a usable item, compiles the
// default ("hh:mm:ss", "yyyy-mm-dd"). Never fails.
void ParseTimePicture(NUC_TIME_PICTURE* picture, const char* text);
void ParseDatePicture(NUC_DATE_PICTURE* picture, const char* text);

// Write a value by a compiled picture; out needs room for the display length plus a terminator
// (two full names take 9 characters each; 64 bytes always suffice). Returns the length written.
int FormatTime(char* out, const NucTime* value, const NUC_TIME_PICTURE* picture);
int FormatDate(char* out, const NucDate* value, const NUC_DATE_PICTURE* picture);

// The trace text of a compiled picture, every line starting with prefix; without the last line
// feed.
std::string DescribeTimePicture(const NUC_TIME_PICTURE* picture, const char* prefix);
std::string DescribeDatePicture(const NUC_DATE_PICTURE* picture, const char* prefix);

// Gregorian calendar: 1 when year 1-9999, month 1-12 and day within the month.
int IsValidDate(int year, int month, int day);
// 1-366, or -1 for an invalid date.
int DayOfYear(int year, int month, int day);
// 0 (Sunday) to 6, or -1 for an invalid date or a year before 1800.
int DayOfWeek(int year, int month, int day);
} // namespace sand
