// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CFileFind: Windows wildcards, the FindNextFile protocol and what an entry reports.
#include "core/CFileFind.h"
#include "core/WinError.h"
#include "core/WinFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

using tarvik::test::MakeTempFolder;
using tarvik::test::WriteFile;

namespace
{
// Every name a search finds, in order, by the usual MFC loop.
std::vector<std::string> namesFound(const std::string& spec)
{
    std::vector<std::string> names;
    CFileFind finder;
    BOOL more = finder.FindFile(spec.c_str());
    while (more)
    {
        // FindNextFile loads an entry and returns FALSE when that entry is the last, so the name
        // is read after the call whatever it returned. With two matches the calls give TRUE, then
        // FALSE, and both names are kept. If FindFile fails, the loop is skipped and the result is
        // empty.
        more = finder.FindNextFile();
        names.push_back(finder.GetFileName().str());
    }
    return names;
}
} // namespace

TEST(FileFindTest, WildcardsMatchAsOnWindows)
{
    // The matcher is static and works on text alone, so no files are needed. For "*a*b" and "xAyB"
    // the first star takes x and the second takes y; "xab.c" fails because the pattern must reach
    // the end of the name.
    struct Case
    {
        const char* pattern;
        const char* name;
        bool match;
    } const cases[] = {
        {"*", "anything.at.all", true},
        {"*.*", "readme", true}, // no dot needed
        {"*.*", "a.b", true},
        {"*.*", ".profile", true},
        {"*.txt", "A.TXT", true}, // case does not matter
        {"*.txt", "a.txt.bak", false},
        {"*.tx?", "f.txt", true},
        {"*.tx?", "f.tx", false}, // '?' is exactly one character
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"data*", "DATA_2026.csv", true},
        {"*a*b", "xAyB", true},
        {"*a*b", "xab.c", false},
        {"name.*", "name", true}, // ".*" also matches no extension
        {"name.*", "names", false},
        {"*.", "noext", true}, // a trailing '.' matches names without an extension
        {"*.", "a.b", false},
        {"*.sql", "", false},
        {"???", "ab", false},
        {"**x", "x", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileFind::MatchWildcard(c.pattern, c.name) != FALSE, c.match)
            << "pattern \"" << c.pattern << "\" name \"" << c.name << "\"";
}

TEST(FileFindTest, FindsMatchingEntriesSortedAndStopsAtTheLast)
{
    const std::string folder = MakeTempFolder("find");
    // Created out of order and in mixed case, so that the sorted results below cannot come from
    // the order of creation.
    for (const char* name : {"b.TXT", "a.txt", "c.sql", ".hidden", "notes"})
        ASSERT_TRUE(WriteFile(folder + "/" + name, "12345"));
    ASSERT_TRUE(CreateDirectory((folder + "/sub").c_str(), nullptr));

    EXPECT_EQ(namesFound(folder + "/*.txt"), (std::vector<std::string>{"a.txt", "b.TXT"}));
    // The dot entries, the hidden file and the folder are all reported; a caller that does not
    // want them must filter them with IsDots, IsHidden or IsDirectory.
    EXPECT_EQ(namesFound(folder + "/*.*"),
              (std::vector<std::string>{".", "..", ".hidden", "a.txt", "b.TXT", "c.sql", "notes", "sub"}));
    EXPECT_EQ(namesFound(folder + "/notes"), (std::vector<std::string>{"notes"}));
    EXPECT_EQ(namesFound(folder + "/NOTES"), (std::vector<std::string>{})); // exact names keep their case

    CFileFind finder;
    ASSERT_TRUE(finder.FindFile((folder + "/c.*").c_str()));
    // FALSE here does not mean that nothing was loaded: the entry is current and can be read, as
    // the next line shows.
    EXPECT_FALSE(finder.FindNextFile()); // the only entry is also the last
    EXPECT_EQ(finder.GetFileName(), "c.sql");
    EXPECT_FALSE(finder.FindNextFile());
    EXPECT_EQ(finder.GetFileName(), "c.sql"); // stepping past the end keeps the last entry
}

TEST(FileFindTest, EntryReportsPathsSizeTimeAndAttributes)
{
    const std::string folder = MakeTempFolder("entry");
    ASSERT_TRUE(WriteFile(folder + "/report.final.sql", "1234567"));
    ASSERT_TRUE(WriteFile(folder + "/.config", ""));
    ASSERT_TRUE(CreateDirectory((folder + "/sub").c_str(), nullptr));
    ASSERT_TRUE(SetFileAttributes((folder + "/report.final.sql").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);

    CFileFind finder;
    ASSERT_TRUE(finder.FindFile((folder + "/report*").c_str()));
    // FindFile only starts the search; the entry must be loaded by this call before the getters
    // are used. Its result is FALSE, as there is one match, and is not needed.
    finder.FindNextFile();
    EXPECT_EQ(finder.GetRoot().str(), folder);
    EXPECT_EQ(finder.GetFilePath().str(), folder + "/report.final.sql");
    // Only the part after the last dot is cut off, so the inner ".final" stays in the title.
    EXPECT_EQ(finder.GetFileTitle(), "report.final");
    // The folder path begins with a slash, so the URL has three slashes after "file:".
    EXPECT_EQ(finder.GetFileURL().str(), "file://" + folder + "/report.final.sql");
    EXPECT_EQ(finder.GetLength(), 7u);
    EXPECT_TRUE(finder.IsReadOnly());
    EXPECT_TRUE(finder.IsArchived());
    EXPECT_FALSE(finder.IsDirectory());
    EXPECT_FALSE(finder.IsHidden());
    CTime written;
    ASSERT_TRUE(finder.GetLastWriteTime(written));
    // The file was written moments ago; a margin of 60 seconds allows for a slow run and for
    // coarse file times.
    EXPECT_NEAR(static_cast<double>(written.GetTime()), static_cast<double>(time(nullptr)), 60.0);

    // Rows stand in the order in which the search returns the entries, since the loop below takes
    // one entry per row. A leading dot makes ".config" hidden, but not "." and "..".
    struct Expect
    {
        const char* name;
        bool dots, directory, hidden;
    } const expected[] = {
        {".", true, true, false},        {"..", true, true, false},
        {".config", false, false, true}, {"report.final.sql", false, false, false},
        {"sub", false, true, false},
    };
    // The same finder starts a new search, which replaces the finished one.
    ASSERT_TRUE(finder.FindFile((folder + "/*").c_str()));
    for (const Expect& e : expected)
    {
        finder.FindNextFile();
        // Stops at the first wrong name, because one shifted entry would make every later row
        // compare with the wrong file.
        ASSERT_EQ(finder.GetFileName(), e.name);
        EXPECT_EQ(finder.IsDots() != FALSE, e.dots) << e.name;
        EXPECT_EQ(finder.IsDirectory() != FALSE, e.directory) << e.name;
        EXPECT_EQ(finder.IsHidden() != FALSE, e.hidden) << e.name;
    }
}

TEST(FileFindTest, NothingFoundSetsTheLastError)
{
    const std::string folder = MakeTempFolder("none");
    CFileFind finder;
    // Cleared first, so the code checked below must have been set by the failed search.
    SetLastError(0);
    EXPECT_FALSE(finder.FindFile((folder + "/*.xyz").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // A folder that exists but holds no match gives ERROR_FILE_NOT_FOUND; a folder that is itself
    // missing gives ERROR_PATH_NOT_FOUND.
    EXPECT_FALSE(finder.FindFile((folder + "/missing/*.*").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    // After a failed search there is no entry to step to, and the name is empty rather than left
    // over.
    EXPECT_FALSE(finder.FindNextFile());
    EXPECT_EQ(finder.GetFileName(), "");
}

TEST(FileFindTest, RelativeSearchUsesTheCurrentFolder)
{
    const std::string folder = MakeTempFolder("relative");
    ASSERT_TRUE(WriteFile(folder + "/x.dat", ""));
    char saved[MAX_PATH];
    // The current folder belongs to the whole process, so it is saved here and put back before the
    // results are checked; other tests would otherwise run in the temporary folder.
    GetCurrentDirectory(sizeof saved, saved);
    ASSERT_TRUE(SetCurrentDirectory(folder.c_str()));
    CFileFind finder;
    // The result is kept in a variable, so that a failed check cannot come before the folder is
    // restored.
    const BOOL found = finder.FindFile(); // "*.*" here
    finder.FindNextFile();
    const BOOL foundX = finder.FindFile("x.dat");
    finder.FindNextFile();
    ASSERT_TRUE(SetCurrentDirectory(saved));
    EXPECT_TRUE(found);
    EXPECT_TRUE(foundX);
    EXPECT_EQ(finder.GetFileName(), "x.dat");
    // Read after the current folder has been changed back, so the path must still name the folder
    // that was searched. canonical resolves symbolic links in the temporary path, as the current
    // folder is reported with them resolved.
    EXPECT_EQ(finder.GetFilePath().str(), std::filesystem::canonical(folder).string() + "/x.dat");
}
