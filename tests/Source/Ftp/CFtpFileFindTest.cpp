// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the listing readers of CFtpFileFind: MLSD facts and LIST lines in the Unix and the DOS
// format (names with blanks, links, sizes above 4 GiB, dates with and without a year), and the
// lines that name no entry.
#include "Ftp/CFtpFileFind.h"

#include <gtest/gtest.h>

namespace
{
// 2024-07-01 12:00 UTC: "now" for lines without a year.
constexpr LONGLONG kNow = 1719835200000LL;
// Builds the expected times in milliseconds since 1970. timegm reads the fields as UTC, so the
// results do not shift with the time zone of the machine. tm_year counts from 1900 and tm_mon from
// 0: Utc(2020, 2, 29) fills in 120 and 1. The cast comes before the multiplication, so the product
// is formed in 64 bits.
LONGLONG Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    struct tm t = {};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    return LONGLONG(timegm(&t)) * 1000;
}
} // namespace

TEST(CFtpFileFindTest, ListingLinesAreRead)
{
    // One listing line and the entry it must give. The rows also pin where a name starts: after
    // "Jan  2  2022" one blank is taken as the separator and the next belongs to the name, and in
    // an MLSD line the name begins after the first blank, so "a;b c" keeps its semicolon.
    struct Case
    {
        const char* id;
        bool mlsd;
        const char* line;
        const char* name;
        ULONGLONG size;
        bool directory;
        // Milliseconds in UTC; 0 marks a row whose line carries no time. A fraction of a second is
        // dropped: "20200229235958.123" gives 23:59:58 exactly.
        LONGLONG writeMs;
    } cases[] = {
        {"mlsd file", true, "type=file;size=5368709120;modify=20200229235958.123; huge image.iso",
         "huge image.iso", 5368709120ull, false, Utc(2020, 2, 29, 23, 59, 58)},
        {"mlsd folder", true, "Type=dir;Modify=20210314101500;perm=el; archive", "archive", 0, true,
         Utc(2021, 3, 14, 10, 15)},
        {"mlsd name with ;", true, "type=file;size=3; a;b c", "a;b c", 3, false, 0},
        {"unix year", false, "-rw-r--r--   1 ftp      ftp    5368709120 Feb 29  2020 huge image.iso",
         "huge image.iso", 5368709120ull, false, Utc(2020, 2, 29)},
        {"unix time", false, "drwxr-xr-x   2 ftp      ftp          4096 Jun 30 09:30 archive", "archive",
         4096, true, Utc(2024, 6, 30, 9, 30)},
        {"unix time last year", false, "-rw-r--r-- 1 ftp ftp 12 Dec 24 18:00 notes.txt", "notes.txt", 12,
         false, Utc(2023, 12, 24, 18)},
        {"unix no group", false, "-rw-r--r-- 1 ftp 7 Mar  1  2019 x", "x", 7, false, Utc(2019, 3, 1)},
        {"unix link", false, "lrwxrwxrwx   1 ftp ftp 9 Mar 14  2021 latest -> notes.txt", "latest", 9, false,
         Utc(2021, 3, 14)},
        {"unix blanks in name", false, "-rw-r--r-- 1 a b 1 Jan  2  2022  two  blanks", " two  blanks", 1,
         false, Utc(2022, 1, 2)},
        {"dos folder", false, "03-14-21  10:15AM       <DIR>          archive", "archive", 0, true,
         Utc(2021, 3, 14, 10, 15)},
        {"dos file", false, "02-29-20  11:59PM           5368709120 huge image.iso", "huge image.iso",
         5368709120ull, false, Utc(2020, 2, 29, 23, 59)},
        {"dos noon", false, "07-04-2023  12:30PM  12 notes.txt", "notes.txt", 12, false,
         Utc(2023, 7, 4, 12, 30)},
    };
    for (const Case& c : cases)
    {
        // A new entry for each row, so a field the reader leaves alone cannot pass with the value
        // of the row before.
        CFtpFileFind::Entry entry;
        // Only the LIST reader needs a "now", because a line with a clock time has no year. Seen
        // from July 1, 2024, "Jun 30 09:30" is in 2024, while "Dec 24 18:00" would lie ahead and
        // therefore falls in 2023.
        const BOOL ok = c.mlsd ? CFtpFileFind::ParseMlsdLine(c.line, entry)
                               : CFtpFileFind::ParseListLine(c.line, entry, kNow);
        // Ends the test at the first line that is refused, since the fields of its entry would
        // mean nothing.
        ASSERT_TRUE(ok) << c.id;
        EXPECT_EQ(entry.name, c.name) << c.id;
        EXPECT_EQ(entry.size, c.size) << c.id;
        EXPECT_EQ(entry.directory, c.directory) << c.id;
        if (c.writeMs)
        {
            EXPECT_EQ(entry.writeMs, c.writeMs) << c.id;
        }
    }
}

TEST(CFtpFileFindTest, LinesWithoutAnEntryAreSkipped)
{
    // The entries for the folder itself and its parent are refused by their type as well as by the
    // name ".", and so is a line that has facts but no type.
    const char* const mlsd[] = {"type=cdir;modify=20200101000000; /pub", "type=pdir; ..", "no facts",
                                "type=file;size=1; .", "size=3; nameless"};
    for (const char* line : mlsd)
    {
        CFtpFileFind::Entry entry;
        EXPECT_FALSE(CFtpFileFind::ParseMlsdLine(line, entry)) << line;
    }
    // Besides headings and dot entries, these are lines of the right shape with one field out of
    // range: month 13, hour 25, minute 99, or 13:00PM, which the 12-hour clock does not have.
    const char* const list[] = {
        "total 3", "drwxr-xr-x 2 a b 4096 Jan 01 12:00 .", "drwxr-xr-x 2 a b 4096 Jan 01 12:00 ..", "",
        "garbage line", "13-45-20 10:00AM 1 x",
        // Numbers no date has overflowed the date's arithmetic.
        "-rw-r--r--   1 o g 10 Jan 2147483647 12:00 name",
        "-rw-r--r--   1 o g 10 Jan 99999999999999999999 2020 name",
        "-rw-r--r--   1 o g 10 Jan 1 2147483647:12 name", "-rw-r--r--   1 o g 10 Jan 1 25:00 name",
        "01-01-2147483647  12:00PM <DIR> folder", "01-01-20  2147483647:00PM <DIR> folder",
        "01-01-20  12:99PM <DIR> folder", "01-01-20  13:00PM 1 x"};
    for (const char* line : list)
    {
        CFtpFileFind::Entry entry;
        EXPECT_FALSE(CFtpFileFind::ParseListLine(line, entry, kNow)) << line;
    }
    // A modification time out of every range is unknown, the entry kept.
    CFtpFileFind::Entry entry;
    // The value has the usual 14 digits, but they read as month 99, day 99 and hour 99. Unlike a
    // bad date in a LIST line, this does not cost the entry; its time becomes 0.
    ASSERT_TRUE(CFtpFileFind::ParseMlsdLine("type=file;modify=99999999999999; big", entry));
    EXPECT_EQ(entry.writeMs, 0);
    // A whole listing with both line ends, CRLF and a bare LF, plus a heading and an empty line
    // that must not count as entries.
    const std::string data =
        "total 2\r\n-rw-r--r-- 1 a b 1 Jan  2  2022 one\r\n\r\n-rw-r--r-- 1 a b 2 Jan  2  2022 two\n";
    const std::vector<CFtpFileFind::Entry> entries =
        CFtpFileFind::ParseListing(data.data(), data.size(), FALSE, kNow);
    // Has to stop the test on a wrong count, because the lines below index the vector without a
    // check.
    ASSERT_EQ(entries.size(), 2u);
    // An exact match, so a carriage return left over from the CRLF would show up here.
    EXPECT_EQ(entries[0].name, "one");
    EXPECT_EQ(entries[1].name, "two");
    EXPECT_EQ(entries[1].size, 2u);
}
