// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the found-path parts (location, name, extension, quotes) and of the file information
// read on demand: size and times of a file, zeros for one that cannot be opened.
#include "FindInFiles/FileFinder.h"
#include "FindInFiles/Path.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>

TEST(PathTest, SplitsLocationNameAndExtension)
{
    struct Case
    {
        const char* pszText;
        const char* pszLocation;
        const char* pszName;
        const char* pszExtension;
    } cases[] = {
        {"/src/pkg.sql", "/src/", "pkg.sql", "sql"},
        {"\"/my files/a b.txt\"", "/my files/", "a b.txt", "txt"},
        {"/data/archive.tar.gz", "/data/", "archive.tar.gz", "gz"},
        {"/etc/Makefile", "/etc/", "Makefile", ""},
        {"/home/ann/.profile", "/home/ann/", ".profile", "profile"},
        {"/found/folder/", "/found/folder/", "", ""},
        {"plain.sql", "", "plain.sql", "sql"},
        {"", "", "", ""},
        {"\"\"", "", "", ""},
    };
    for (const Case& c : cases)
    {
        const Path path(c.pszText);
        EXPECT_STREQ(path.GetLocation(), c.pszLocation) << c.pszText;
        EXPECT_STREQ(path.GetFileName(), c.pszName) << c.pszText;
        EXPECT_STREQ(path.GetExtension(), c.pszExtension) << c.pszText;
        EXPECT_EQ(path.GetPath(), CString(c.pszLocation) + c.pszName) << c.pszText;
    }
}

TEST(PathTest, ReadsSizeAndTimesOrZerosWhenTheFileCannotBeOpened)
{
    const std::string folder = tarvik::test::MakeTempFolder("path");
    const std::string file = folder + "/ten.sql";
    ASSERT_TRUE(tarvik::test::WriteFile(file, std::string(10240, 'x')));
    const time_t when = 1046873700; // 2003-03-05 14:15 UTC
    struct timespec times[2] = {{when - 60, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    const Path path(file.c_str());
    EXPECT_EQ(path.GetFileSize(), 10240u);
    EXPECT_EQ(path.GetTime(Path::kLastWrite), when);
    EXPECT_EQ(path.GetTime(Path::kLastAccess), when - 60);
    // The birth time where the file system keeps one (it is now, not the time set above), else 0.
    const time_t created = path.GetTime(Path::kCreation);
    EXPECT_TRUE(created == 0 || created > when) << created;

    const Path missing((folder + "/missing.sql").c_str());
    EXPECT_EQ(missing.GetFileSize(), 0u);
    EXPECT_EQ(missing.GetTime(Path::kLastWrite), 0);
    EXPECT_EQ(Path().GetFileSize(), 0u);
}

TEST(PathTest, AddBackslashAppendsOneSeparatorToATextWithoutOne)
{
    struct Case
    {
        const char* pszText;
        BOOL bSlash;
        const char* pszExpected;
    } cases[] = {
        {"/src", TRUE, "/src/"},          {"/src/", TRUE, "/src/"}, {"C:\\src", FALSE, "C:\\src\\"},
        {"C:\\src\\", TRUE, "C:\\src\\"}, {"", TRUE, ""},           {"a", FALSE, "a\\"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(AddBackslash(c.pszText, c.bSlash), c.pszExpected) << c.pszText;
}
