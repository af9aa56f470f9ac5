// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the FTP file list's texts and rules without a window: sizes in KB, the 12-hour times,
// type texts, the sort rules in both directions, the FTP URL parser, and the entries of a dropped
// folder (links never followed).
#include "Ftp/CFtpListView.h"
#include "Ftp/WinInet.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

TEST(CFtpListViewTest, SizesAreKilobytesRoundedUpAndGrouped)
{
    // 1025 bytes are one more than a full KB and give 2 KB, and 1048577 = 1024 * 1024 + 1 gives
    // 1,025 KB. An empty file still shows 1 KB.
    const struct
    {
        ULONGLONG bytes;
        const char* text;
    } cases[] = {
        {0, "1 KB"},
        {1024, "1 KB"},
        {1025, "2 KB"},
        {1048577, "1,025 KB"},
        {1024000, "1,000 KB"},
        {999 * 1024, "999 KB"},
        {5368709120ULL, "5,242,880 KB"},
    };
    // FormatKBSize takes the size in two halves, low part first. 5368709120 is split into
    // 1073741824 and 1, so the last row fails if the high half is ignored.
    for (const auto& c : cases)
        EXPECT_EQ(std::string(CFtpListView::FormatKBSize(DWORD(c.bytes & 0xFFFFFFFFu), DWORD(c.bytes >> 32))),
                  c.text)
            << c.bytes;
}

TEST(CFtpListViewTest, TimesShowOnTheTwelveHourClock)
{
    // Hour 0 shows as 12 with "a" and hour 12 as 12 with "p"; from 13 on, 12 is subtracted. Month
    // and hour have no leading zero, while day, year and minute take two digits.
    const struct
    {
        int hour, minute;
        const char* text;
    } cases[] = {
        {0, 5, "7/03/04(12:05a)"},
        {12, 30, "7/03/04(12:30p)"},
        {13, 0, "7/03/04(1:00p)"},
        {11, 59, "7/03/04(11:59a)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(CFtpListView::FormatLocalTime(2004, 7, 3, c.hour, c.minute)), c.text) << c.hour;
    EXPECT_EQ(std::string(CFtpListView::FormatLocalTime(2010, 12, 31, 23, 1)), "12/31/10(11:01p)");
}

TEST(CFtpListViewTest, TypeTextsComeFromTheDesktopWithTheFileFallback)
{
    EXPECT_EQ(std::string(CFtpListView::GetTypeName("README")), "File");
    // The dot belongs to the folder part, so the name counts as one without an extension.
    EXPECT_EQ(std::string(CFtpListView::GetTypeName("dir.d\\name")), "File")
        << "the only dot before a backslash";
    // For an extension without a known type, the text is the extension in capitals followed by
    // "File".
    EXPECT_EQ(std::string(CFtpListView::GetTypeName("data.zzqx")), "ZZQX File");
    // The wording for a known type is left open here; the checks ask only for some text other than
    // the plain fallback.
    const std::string text = CFtpListView::GetTypeName("readme.txt").GetString();
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text, "File");
}

TEST(CFtpListViewTest, SortRulesGroupFoldersByColumnAndDirection)
{
    // By name, "zeta" comes after "Alpha.txt", so a negative result in column 0 can come only from
    // the rule that puts folders first.
    CFtpListItem folder;
    folder.m_strName = "zeta";
    folder.m_bFolder = TRUE;
    folder.m_strType = "Folder";
    folder.m_nTimeMs = 2000;
    CFtpListItem file;
    file.m_strName = "Alpha.txt";
    file.m_nSize = 10;
    file.m_strType = "TXT File";
    file.m_nTimeMs = 1000;
    // A copy of the file, so that type, time and folder flag are equal and only name and size can
    // decide.
    CFtpListItem bigger = file;
    bigger.m_strName = "beta.txt";
    // This is 2 to the power of 32, whose low 32 bits are all zero. A comparison cut to 32 bits
    // would see 0 and sort it before the 10 bytes of the other file.
    bigger.m_nSize = 4294967296ULL;
    // Sorting is by the shared direction: ascending after a new list.
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        EXPECT_LT(CFtpListView::CompareItems(&folder, &file, nColumn), 0) << nColumn;
    // Here the times decide: 2000 for the folder against 1000 for the file.
    EXPECT_GT(CFtpListView::CompareItems(&folder, &file, 3), 0) << "Created does not group folders";
    EXPECT_LT(CFtpListView::CompareItems(&file, &bigger, 0), 0) << "names ignore case";
    EXPECT_LT(CFtpListView::CompareItems(&file, &bigger, 1), 0) << "sizes beyond 32 bits";
}

TEST(CFtpListViewTest, FtpUrlsSplitIntoServiceHostPathAndPort)
{
    // The rows fix several rules: the scheme is read without regard to case, a missing path
    // becomes "/", and a missing port takes the scheme's default. In "ann:p@ss@host" the host
    // starts after the last "@". A port must be a number that fits 16 bits, so 99999 is refused.
    const struct
    {
        const char* url;
        BOOL ok;
        DWORD service;
        const char* server;
        const char* object;
        int port;
    } cases[] = {
        {"ftp://ftp.example.org", TRUE, AFX_INET_SERVICE_FTP, "ftp.example.org", "/", 21},
        {"ftp://ann:p@ss@host:2121/pub/data", TRUE, AFX_INET_SERVICE_FTP, "host", "/pub/data", 2121},
        {"FTPS://host/x", TRUE, AFX_INET_SERVICE_FTPS, "host", "/x", 21},
        {"http://host", TRUE, AFX_INET_SERVICE_HTTP, "host", "/", 80},
        {"host/pub", FALSE, 0, "", "", 0},
        {"ftp://host:99999/", FALSE, 0, "", "", 0},
        {"ftp://host:x/", FALSE, 0, "", "", 0},
    };
    for (const auto& c : cases)
    {
        DWORD service = 0;
        CString server, object;
        INTERNET_PORT port = 0;
        EXPECT_EQ(AfxParseURL(c.url, service, server, object, port), c.ok) << c.url;
        // For a refused URL only the return value counts; the zeros and empty texts in those rows
        // are fillers.
        if (!c.ok)
            continue;
        EXPECT_EQ(service, c.service) << c.url;
        EXPECT_EQ(std::string(server), c.server) << c.url;
        EXPECT_EQ(std::string(object), c.object) << c.url;
        EXPECT_EQ(port, c.port) << c.url;
    }
}

TEST(CFtpListViewTest, ADroppedFolderListsItselfItsFilesThenItsFoldersAndNoLinks)
{
    const std::string root = tarvik::test::MakeTempFolder("collect");
    std::filesystem::create_directories(root + "/Site/img");
    std::filesystem::create_directories(root + "/Empty");
    std::ofstream(root + "/Site/a.htm") << "a";
    std::ofstream(root + "/Site/img/b.gif") << "b";
    // The link leads back to the folder above it, so a walk that followed it would come to Site
    // again from inside.
    std::filesystem::create_directory_symlink(root + "/Site", root + "/Site/img/loop");
    CStringArray entries;
    CFtpListView::CollectFolderFiles((root + "/Site").c_str(), entries);
    // The four are Site, a.htm, img and b.gif; a fifth would be the link. Each entry is
    // "name|folder", and a folder's own entry has an empty name before the bar.
    ASSERT_EQ(entries.GetSize(), 4);
    EXPECT_EQ(std::string(entries[0]), "|" + root + "/Site");
    EXPECT_EQ(std::string(entries[1]), "a.htm|" + root + "/Site");
    EXPECT_EQ(std::string(entries[2]), "|" + root + "/Site/img");
    EXPECT_EQ(std::string(entries[3]), "b.gif|" + root + "/Site/img");
    // Cleared so that the count below covers the second call alone.
    entries.RemoveAll();
    // Passed with a slash at the end, which the entry must not keep. A folder without files still
    // yields its own entry.
    CFtpListView::CollectFolderFiles((root + "/Empty/").c_str(), entries);
    ASSERT_EQ(entries.GetSize(), 1);
    EXPECT_EQ(std::string(entries[0]), "|" + root + "/Empty");
}
