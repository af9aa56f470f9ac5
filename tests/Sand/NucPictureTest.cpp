// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of date and time pictures: compiling, formatting, the trace description and the
// calendar checks.
#include "Sand/NucPicture.h"

#include <gtest/gtest.h>

#include <string>

using namespace sand;

namespace
{
// Runs pictures through parsing and formatting together: the two helpers compile a picture, format
// one value with it and hand back the text, so a table row checks both steps. Later tests stop
// after compiling to look at the stored items or at their description, and the last one calls the
// calendar functions, which take no picture. A compiled picture has to be filled by its parse
// function before anything reads it. The tests share no state.
std::string Time(const char* picture, int h, int m, int s)
{
    NUC_TIME_PICTURE compiled;
    ParseTimePicture(&compiled, picture);
    const NucTime value = {h, m, s};
    // The formatter is given no size, so this buffer has to hold the longest text a row expects.
    // Check it when adding a long picture.
    char out[64];
    FormatTime(out, &value, &compiled);
    // The text is copied into the returned string before the local buffer ends.
    return out;
}

// The date is passed on unchecked, so impossible values such as month 13 reach the formatter and
// its replacement texts can be tested.
std::string Date(const char* picture, int y, int m, int d)
{
    NUC_DATE_PICTURE compiled;
    ParseDatePicture(&compiled, picture);
    const NucDate value = {y, m, d};
    char out[64];
    FormatDate(out, &value, &compiled);
    return out;
}
} // namespace

TEST(NucPictureTest, TimePicturesFormatValues)
{
    struct Case
    {
        const char* picture;
        int h, m, s;
        const char* text;
    };
    // With AM or PM the hour runs on twelve: 19:30 gives 07:30 PM, yet 0:15 stays 00:15 AM. A
    // leading 24 keeps 19 beside the qualifier, whose case follows the picture. The run hhh is
    // dropped with its separator, leaving the minutes. A null, empty or itemless picture falls
    // back to hh:mm:ss, and so does one with six items, while five still work.
    const Case cases[] = {
        {"hh:mm:ss", 7, 5, 9, "07:05:09"},
        {"h:m", 7, 5, 9, "7:5"},
        {"hh:mm AM", 19, 30, 0, "07:30 PM"},
        {"hh:mm AM", 0, 15, 0, "00:15 AM"},
        {"hh:mm AM", 12, 0, 0, "12:00 PM"},
        {"24 hh:mm am", 19, 30, 0, "19:30 pm"},
        {"hhh:mm", 7, 5, 0, "05"},
        {nullptr, 23, 59, 1, "23:59:01"},
        {"", 1, 2, 3, "01:02:03"},
        {"xyz", 1, 2, 3, "01:02:03"},
        {"h:m:s:h:m:s", 1, 2, 3, "01:02:03"},
        {"h:m:s:h:m", 1, 2, 3, "1:2:3:1:2"},
        {"  hh.mm", 1, 2, 3, "01.02"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Time(c.picture, c.h, c.m, c.s), c.text) << (c.picture ? c.picture : "(null)");
}

TEST(NucPictureTest, DatePicturesFormatValues)
{
    struct Case
    {
        const char* picture;
        int y, m, d;
        const char* text;
    };
    // A separator keeps one character, so the blank after the comma is lost in "November 30,2006".
    // Values outside the calendar give # for numbers and UNK or unknown for names. Unlike a time
    // picture, "xyz" gives an empty text, while null or six items fall back to yyyy-mm-dd.
    const Case cases[] = {
        {"dd.mm.yyyy", 2006, 11, 30, "30.11.2006"},
        {"MMMM d, yyyy", 2006, 11, 30, "November 30,2006"},
        {"WWW dd MMM yy", 2006, 11, 30, "THU 30 NOV 06"},
        {"DDD", 2000, 12, 31, "366"},
        {"WW", 1799, 12, 31, "#"},
        {"WWWW", 1799, 12, 31, "unknown"},
        {"WWWW", 1984, 1, 1, "Sunday"},
        {"MMM/MMMM", 2006, 13, 1, "UNK/unknown"},
        {"m/d/yy", 2005, 3, 4, "3/4/05"},
        {"DDD", 1900, 2, 29, "#"},
        {"xyz", 2006, 11, 30, ""},
        {nullptr, 2006, 1, 2, "2006-01-02"},
        {"d.d.d.d.d.d", 2006, 1, 2, "2006-01-02"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Date(c.picture, c.y, c.m, c.d), c.text) << (c.picture ? c.picture : "(null)");
}

TEST(NucPictureTest, CompiledPicturesCountDisplayLength)
{
    NUC_TIME_PICTURE time;
    ParseTimePicture(&time, "hh:mm:ss ");
    // The length is 2+1+2+1+2.
    EXPECT_EQ(time.nDisplayLength, 8) << "the trailing blank is no separator";
    EXPECT_EQ(time.nItems, 3);
    EXPECT_EQ(time.nClock, 2);

    NUC_DATE_PICTURE date;
    ParseDatePicture(&date, "MMMM d, yyyy");
    // Items count at their widest: 9 for the longest month name, 1 blank, 2 for the day although d
    // may print one digit, 1 comma and 4 for the year.
    EXPECT_EQ(date.nDisplayLength, 17);
    ParseDatePicture(&date, "xyz");
    // Letters that form no item leave one typeless item, and its separator holds the last letter
    // read.
    EXPECT_EQ(date.nItems, 1);
    EXPECT_EQ(date.Items[0].nType, NUC_PICTURE_TYPE_NONE);
    EXPECT_STREQ(date.Items[0].szSeparator, "z");
}

TEST(NucPictureTest, DescriptionsListClockItemsAndSeparators)
{
    NUC_TIME_PICTURE time;
    ParseTimePicture(&time, "hh:mm AM");
    // The indent is put before each line and details get one more tab. The last item has no
    // separator line, and the text ends without a line break.
    EXPECT_EQ(DescribeTimePicture(&time, "\t\t"), "\t\t12 Hour clock\n"
                                                  "\t\tDisplay length: 8\n"
                                                  "\t\tNumber of items: 3\n"
                                                  "\t\tItem: 1\n"
                                                  "\t\t\tType: NUC_PICTURE_TYPE_HOUR (leading zeros)\n"
                                                  "\t\t\tSeparator: :\n"
                                                  "\t\tItem: 2\n"
                                                  "\t\t\tType: NUC_PICTURE_TYPE_MINUTE (leading zeros)\n"
                                                  "\t\t\tSeparator:  \n"
                                                  "\t\tItem: 3\n"
                                                  "\t\t\tType: NUC_PICTURE_TYPE_QUALIFIER (uppercase)");
    NUC_DATE_PICTURE date;
    ParseDatePicture(&date, "MMMM d, yyyy WWW");
    // The length is the 17 of the picture without the weekday, plus 1 blank and 3 letters.
    EXPECT_EQ(DescribeDatePicture(&date, ""), "Display length: 21\n"
                                              "Number of items: 4\n"
                                              "Item: 1\n"
                                              "\tType: NUC_PICTURE_TYPE_MONTH (String)\n"
                                              "\tFull name\n"
                                              "\tSeparator:  \n"
                                              "Item: 2\n"
                                              "\tType: NUC_PICTURE_TYPE_DAY_OF_MONTH\n"
                                              "\tSeparator: ,\n"
                                              "Item: 3\n"
                                              "\tType: NUC_PICTURE_TYPE_YEAR\n"
                                              "\tLength: 4\n"
                                              "\tSeparator:  \n"
                                              "Item: 4\n"
                                              "\tType: NUC_PICTURE_TYPE_DAY_OF_WEEK (String)\n"
                                              "\tAbbreviation");
}

TEST(NucPictureTest, CalendarFollowsTheGregorianLeapYearRule)
{
    // 1900 divides by 100 but not by 400, so it has no 29 February; 2000 divides by 400 and has
    // one.
    EXPECT_EQ(IsValidDate(1900, 2, 29), 0);
    EXPECT_EQ(IsValidDate(2000, 2, 29), 1);
    EXPECT_EQ(IsValidDate(2004, 2, 29), 1);
    EXPECT_EQ(IsValidDate(0, 1, 1), 0);
    EXPECT_EQ(IsValidDate(10000, 1, 1), 0);
    EXPECT_EQ(IsValidDate(2001, 4, 31), 0);
    EXPECT_EQ(DayOfYear(2000, 12, 31), 366);
    EXPECT_EQ(DayOfYear(1900, 2, 29), -1);
    // Weekdays count from Sunday as 0.
    EXPECT_EQ(DayOfWeek(1984, 1, 1), 0);
    EXPECT_EQ(DayOfWeek(1800, 1, 1), 3);
    EXPECT_EQ(DayOfWeek(2026, 12, 15), 2);
    EXPECT_EQ(DayOfWeek(9999, 12, 31), 5);
    // This is the day before the 1800 date that answers 3 above, so weekdays start at 1800.
    EXPECT_EQ(DayOfWeek(1799, 12, 31), -1);
}
