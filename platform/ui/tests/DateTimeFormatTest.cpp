// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// White-box test of the date and time picker's format conversion: Windows format texts become
// the toolkit's display formats, showing the same text for a value.
#include <QWidget>

#include "ui/controls/DateTimeControl_p.h"

#include <gtest/gtest.h>

using tarvik::ui::ToQtDateTimeFormat;

TEST(DateTimeFormatTest, WindowsFormatsShowTheSameText)
{
    struct Case
    {
        const char* windows;
        const char* shown; // for 2024-03-05 14:07:09
    };
    const Case cases[] = {
        {"dd'.'MM'.'yyyy", "05.03.2024"},
        {"d/M/yy", "5/3/24"},
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {"hh':'mm tt", "02:07 PM"},
        {"'Day 'd", "Day 5"},
        {"dd 'o''clock' HH", "05 o'clock 14"},
        {"MMMM", "March"},
    };
    const QDateTime value(QDate(2024, 3, 5), QTime(14, 7, 9));
    const QLocale c(QLocale::C);
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.windows);
        EXPECT_EQ(c.toString(value, ToQtDateTimeFormat(QString::fromUtf8(k.windows))).toStdString(), k.shown);
    }
}
