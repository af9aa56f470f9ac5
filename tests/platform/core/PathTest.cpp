// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the shell-style path helpers and _splitpath/_makepath on '/' paths, and of paths in URLs.
#include "core/FileNames.h"
#include "core/UrlPaths.h"
#include "core/WinFile.h"
#include "core/WinPath.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Runs an in-place helper on a MAX_PATH copy of input and returns the buffer.
template <typename F> std::string inPlace(const char* input, F helper)
{
    // The helpers edit in place and are told no length, so the buffer has MAX_PATH characters for
    // results longer than the input. strcpy does not check the size: input must be shorter than
    // MAX_PATH.
    char buffer[MAX_PATH];
    std::strcpy(buffer, input);
    helper(buffer);
    // The return copies the text up to the first zero into a std::string, so the result outlives
    // the buffer and a path cut short by the helper compares as its shorter form.
    return buffer;
}
} // namespace

TEST(PathTest, ExistenceAndKind)
{
    const std::string folder = tarvik::test::MakeTempFolder("kind");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/f.txt", ""));
    EXPECT_TRUE(PathFileExists((folder + "/f.txt").c_str()));
    EXPECT_TRUE(PathFileExists(folder.c_str()));
    EXPECT_FALSE(PathFileExists((folder + "/g.txt").c_str()));
    // An empty path does not stand for the current folder.
    EXPECT_FALSE(PathFileExists(""));
    // The result is the attribute bit itself and not 1, so a caller has to test it for non-zero
    // rather than compare it with TRUE.
    EXPECT_EQ(PathIsDirectory(folder.c_str()), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(PathIsDirectory((folder + "/f.txt").c_str()));
    EXPECT_TRUE(PathIsRelative("a/b"));
    // With no leading '/', the empty path counts as relative.
    EXPECT_TRUE(PathIsRelative(""));
    EXPECT_FALSE(PathIsRelative("/a"));
}

TEST(PathTest, JoiningAndCanonicalForms)
{
    // One pair of inputs drives both functions; they differ just where file starts with '/'.
    // Surplus ".." stops at the root, so "/a" with "../../.." gives "/", but a relative path keeps
    // it: "rel" with "../../x" gives "../x". When everything cancels out, "." is left and not an
    // empty string.
    struct Case
    {
        const char* dir;
        const char* file;
        const char* combined; // PathCombine(dir, file)
        const char* appended; // PathAppend(dir, file)
    } const cases[] = {
        {"/home/ann", "sites.dat", "/home/ann/sites.dat", "/home/ann/sites.dat"},
        {"/home/ann/", "sites.dat", "/home/ann/sites.dat", "/home/ann/sites.dat"},
        {"/home/ann", "/etc/x", "/etc/x", "/home/ann/etc/x"}, // PathAppend skips the leading '/'
        {"/home/ann", "../bob/./x", "/home/bob/x", "/home/bob/x"},
        {"/a", "../../..", "/", "/"},
        {"rel", "../../x", "../x", "../x"},
        {"a//b", "c", "a/b/c", "a/b/c"},
        {"", "x.sql", "x.sql", "x.sql"},
        {"/dir", "", "/dir", "/dir"},
        {"a", "..", ".", "."},
    };
    for (const Case& c : cases)
    {
        char dest[MAX_PATH];
        // Success is reported by returning dest itself. The check is an ASSERT because after a
        // failure dest could hold no string to compare.
        ASSERT_EQ(PathCombine(dest, c.dir, c.file), dest) << c.dir << " + " << c.file;
        EXPECT_STREQ(dest, c.combined) << c.dir << " + " << c.file;
        EXPECT_EQ(inPlace(c.dir, [&](char* p) { PathAppend(p, c.file); }), c.appended)
            << c.dir << " + " << c.file;
    }
    char buffer[MAX_PATH];
    ASSERT_TRUE(PathCanonicalize(buffer, "/a/./b/../c/"));
    // "." and "b/.." vanish, while the slash at the end stays.
    EXPECT_STREQ(buffer, "/a/c/");
    // MAX_PATH characters leave no room for the terminating zero, so this name would not fit even
    // without "/keep" before it.
    const std::string tooLong(MAX_PATH, 'x');
    std::strcpy(buffer, "/keep");
    EXPECT_FALSE(PathAppend(buffer, tooLong.c_str()));
    EXPECT_STREQ(buffer, "/keep"); // untouched when the result would not fit
    EXPECT_EQ(PathCombine(buffer, nullptr, nullptr), nullptr);
}

TEST(PathTest, PartsOfAPath)
{
    // The last dot of the last component starts the extension: "report.final.sql" gives ".sql",
    // but the dot in "/data/dir.d/file" gives none, and neither does ".a b" with its space. A
    // trailing slash belongs to the name, so "/data/sub/" has the file name "sub/", while removing
    // the file spec leaves "/data/sub".
    struct Case
    {
        const char* path;
        const char* fileName;  // PathFindFileName
        const char* extension; // PathFindExtension
        const char* noSpec;    // after PathRemoveFileSpec
        const char* noExt;     // after PathRemoveExtension
        const char* renamed;   // after PathRenameExtension(".bak")
        const char* stripped;  // after PathStripPath
    } const cases[] = {
        {"/data/report.final.sql", "report.final.sql", ".sql", "/data", "/data/report.final",
         "/data/report.final.bak", "report.final.sql"},
        {"/data/dir.d/file", "file", "", "/data/dir.d", "/data/dir.d/file", "/data/dir.d/file.bak", "file"},
        {"/data/sub/", "sub/", "", "/data/sub", "/data/sub/", "/data/sub/.bak", "sub/"},
        {"/x.txt", "x.txt", ".txt", "/", "/x", "/x.bak", "x.txt"},
        {"plain.c", "plain.c", ".c", "", "plain", "plain.bak", "plain.c"},
        {"/", "/", "", "/", "/", "/.bak", "/"},
        {"/a/my file.a b", "my file.a b", "", "/a", "/a/my file.a b", "/a/my file.a b.bak", "my file.a b"},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(PathFindFileName(c.path), c.fileName) << c.path;
        EXPECT_STREQ(PathFindExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(inPlace(c.path, [](char* p) { PathRemoveFileSpec(p); }), c.noSpec) << c.path;
        EXPECT_EQ(inPlace(c.path, [](char* p) { PathRemoveExtension(p); }), c.noExt) << c.path;
        // Without an extension to replace, the new one is added at the end: "/data/sub/" becomes
        // "/data/sub/.bak".
        EXPECT_EQ(inPlace(c.path, [](char* p) { PathRenameExtension(p, ".bak"); }), c.renamed) << c.path;
        EXPECT_EQ(inPlace(c.path, [](char* p) { PathStripPath(p); }), c.stripped) << c.path;
    }
}

TEST(PathTest, TrailingSlashes)
{
    char buffer[MAX_PATH] = "/data";
    // The pointer returned is that of the terminating zero: "/data/" has six characters, hence
    // buffer + 6, whether or not a slash was added.
    EXPECT_EQ(PathAddBackslash(buffer), buffer + 6);
    EXPECT_STREQ(buffer, "/data/");
    EXPECT_EQ(PathAddBackslash(buffer), buffer + 6); // no second one
    // After a removal the pointer is where the slash stood, now the terminating zero at index 5.
    EXPECT_EQ(PathRemoveBackslash(buffer), buffer + 5);
    EXPECT_STREQ(buffer, "/data");
    EXPECT_EQ(PathRemoveBackslash(buffer), buffer + 4); // nothing removed: the last character
    std::strcpy(buffer, "/");
    PathRemoveBackslash(buffer);
    EXPECT_STREQ(buffer, "/"); // the root keeps its slash
    // An empty path stays empty, since a slash added to it would turn it into the root.
    buffer[0] = 0;
    PathAddBackslash(buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(PathRemoveFileSpec(buffer));
}

TEST(PathTest, SplitAndMakePath)
{
    // dir keeps its trailing slash and ext its dot, so the parts put one after another give the
    // path again. A name such as ".profile" is all extension with an empty fname.
    struct Case
    {
        const char* path;
        const char* dir;
        const char* fname;
        const char* ext;
    } const cases[] = {
        {"/opt/tarvik/bin/tarvik", "/opt/tarvik/bin/", "tarvik", ""},
        {"/opt/tarvik/sites.dat", "/opt/tarvik/", "sites", ".dat"},
        {"archive.tar.gz", "", "archive.tar", ".gz"},
        {"/etc/.profile", "/etc/", "", ".profile"},
        {"/tmp/", "/tmp/", "", ""},
    };
    for (const Case& c : cases)
    {
        // drive starts as "?" so that the empty string expected below must have been written by
        // _splitpath.
        char drive[_MAX_DRIVE] = "?", dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
        _splitpath(c.path, drive, dir, fname, ext);
        EXPECT_STREQ(drive, "") << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(fname, c.fname) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
        char joined[_MAX_PATH];
        // Joining the parts just split has to give the input back; dir already ends in '/' and ext
        // starts with '.', so neither may be doubled.
        _makepath(joined, drive, dir, fname, ext);
        EXPECT_STREQ(joined, c.path) << c.path;
    }
    char joined[_MAX_PATH];
    _makepath(joined, "C:", "/opt/tarvik", "sites", "dat"); // adds the '/' and the '.'; no drives
    EXPECT_STREQ(joined, "/opt/tarvik/sites.dat");
    _splitpath("/opt/x.y", nullptr, nullptr, nullptr, nullptr); // every part optional
}

TEST(PathTest, AFileIsFoundInAnyLetterCaseWhenTheExactNameIsMissing)
{
    const std::string folder = tarvik::test::MakeTempFolder("nocase");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/DEMO.XML", ""));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/sql.xml", ""));
    // This name differs from the one before in case alone, so the test needs a file system that
    // tells them apart.
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/SQL.xml", ""));
    const CString dir = folder.c_str();
    EXPECT_EQ(AfxFindFileNoCase(dir, "demo.xml"), (folder + "/DEMO.XML").c_str());
    // A folder given with its slash gets no second one.
    EXPECT_EQ(AfxFindFileNoCase(dir + "/", "Demo.Xml"), (folder + "/DEMO.XML").c_str());
    // The exact name wins; among other spellings the first in name order.
    EXPECT_EQ(AfxFindFileNoCase(dir, "sql.xml"), (folder + "/sql.xml").c_str());
    // "Sql.XML" matches neither spelling exactly. 'S' (0x53) sorts before 's' (0x73), so "SQL.xml"
    // is the first.
    EXPECT_EQ(AfxFindFileNoCase(dir, "Sql.XML"), (folder + "/SQL.xml").c_str());
    // Nothing of that name, or no such folder: the path as given.
    EXPECT_EQ(AfxFindFileNoCase(dir, "other.xml"), (folder + "/other.xml").c_str());
    // The returned path alone does not tell whether the file exists; a caller has to find that out
    // by opening it.
    EXPECT_EQ(AfxFindFileNoCase(dir + "/missing", "demo.xml"), (folder + "/missing/demo.xml").c_str());
}

TEST(PathTest, AUrlPathKeepsOnlyTheCharactersAPathMayShow)
{
    EXPECT_STREQ(AfxEncodeUrlPath("/home/u/My tours/a-b_c.~1/intro_viewlet.html"),
                 "/home/u/My%20tours/a-b_c.~1/intro_viewlet.html");
    // '%' is itself encoded, so a path that already holds escapes is encoded a second time.
    // Non-ASCII text is encoded byte by byte with upper-case digits: the two UTF-8 bytes C3 A4
    // become "%C3%A4".
    EXPECT_STREQ(AfxEncodeUrlPath("100%?#&x\\y\xC3\xA4"), "100%25%3F%23%26x%5Cy%C3%A4");
    EXPECT_STREQ(AfxEncodeUrlPath(""), "");
}
