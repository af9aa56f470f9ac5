// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's file and folder helpers: path splitting, absolute paths, the executable's
// folder and deleting files and folder trees.
#include "DBUtilities/AUtil.h"
#include "core/FileNames.h"

#include "Tree/ATreeProjectItems.h"
#include "CTarvikApp.h"

#include "core/WinError.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
// One path and the three parts SplitPath must give for it. An expected "old" means that the output
// keeps the value it had before the call.
struct SplitCase
{
    const char* id;
    const char* path;
    const char* folder;
    const char* name;
    const char* extension;
};

// The stream is a temporary, so the file is closed and on disk before the function returns.
void writeFile(const fs::path& path)
{
    std::ofstream(path) << "x";
}

fs::path freshFolder(const char* name)
{
    return fs::path(tarvik::test::MakeTempFolder(name));
}
} // namespace

// Folder and name are cut at the last slash or backslash, the extension at the last dot behind it.
// "C:\dir\file.tar.gz" gives "C:\dir", "file.tar" and "gz".
TEST(AUtilFilesTest, SplitPathTakesTheLastSeparatorAndTheLastDot)
{
    const SplitCase cases[] = {
        {"drive and dots", "C:\\dir\\file.tar.gz", "C:\\dir", "file.tar", "gz"},
        {"slashes", "/home/u/a.sql", "/home/u", "a", "sql"},
        {"bare word keeps old folder and extension", "word", "old", "word", "old"},
        {"separator at the start", "/name.sql", "", "name", "sql"},
        {"backslash at the start", "\\name", "", "name", "old"},
        {"a colon is no separator", "C:file.txt", "old", "C:file", "txt"},
        {"dot before the separator is ignored", "/a.b/file", "/a.b", "file", "old"},
        {"ending in a separator: empty name", "/home/u/", "/home/u", "", "old"},
        {"mixed separators: the last counts", "/home/u\\a.sql", "/home/u", "a", "sql"},
    };
    for (const SplitCase& c : cases)
    {
        AUtil util;
        // The preset text separates a part that was set to empty from one that was not written:
        // "/name.sql" must empty the folder, while "word" must leave it at "old".
        CString folder = "old", name = "old", extension = "old";
        util.SplitPath(c.path, &folder, &name, &extension);
        EXPECT_STREQ(c.folder, folder) << c.id;
        EXPECT_STREQ(c.name, name) << c.id;
        EXPECT_STREQ(c.extension, extension) << c.id;
    }
}

// Titles, recent-file lists and project labels showed the whole path: only '\\' was taken as a
// separator.
TEST(AUtilFilesTest, FileNameHelpersSplitAtSlashAndBackslashOnly)
{
    // Three helpers answer the same question in different places, so each path runs through all of
    // them and they must agree. A colon does not split: "host:report.sql" stays whole.
    const struct
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/u/report.sql", "report.sql"},
        {"C:\\dir\\report.sql", "report.sql"},
        {"dir/sub\\x.sql", "x.sql"},
        {"report.sql", "report.sql"},
        {"/home/u/", ""},
        {"dir\\", ""},
        {"/", ""},
        {"host:report.sql", "host:report.sql"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_STREQ(c.name, AfxFileNameOf(c.path)) << c.path;
        // A path ending in a separator has to overwrite this with an empty name, not leave the old
        // one.
        CString name = "old";
        CTarvikApp::GetFileNameOfPath(c.path, name);
        EXPECT_STREQ(c.name, name) << c.path;
        EXPECT_STREQ(c.name, ProjectItems::LastComponent(c.path)) << c.path;
    }
}

TEST(AUtilFilesTest, SplitPathWithoutExtensionOutKeepsItOnTheName)
{
    AUtil util;
    CString name;
    // Null outputs are allowed. Without a place for the extension it is not cut off, so the name
    // is "file.tar.gz" and not "file.tar".
    util.SplitPath("/dir/file.tar.gz", nullptr, &name, nullptr);
    EXPECT_STREQ("file.tar.gz", name);
}

TEST(AUtilFilesTest, MakeAbsolutePathPutsRelativePathsBelowTheBase)
{
    AUtil util;
    // Blanks around the path are trimmed before it is judged, and the base is joined with exactly
    // one slash whether or not it ends in one.
    EXPECT_STREQ("/app/sub/x.sql", util.MakeAbsolutePath("  sub/x.sql  ", "/app"));
    EXPECT_STREQ("/app/x.sql", util.MakeAbsolutePath("x.sql", "/app/"));
    // A leading slash, a drive letter or a double backslash makes the path absolute; the base is
    // then ignored and only the blanks go.
    EXPECT_STREQ("/etc/x", util.MakeAbsolutePath(" /etc/x", "/app"));
    EXPECT_STREQ("C:\\x", util.MakeAbsolutePath("C:\\x", "/app"));
    EXPECT_STREQ("\\\\server\\x", util.MakeAbsolutePath("\\\\server\\x", "/app"));
    // An empty result stands for "no path": a relative path without a base gives it, and so does a
    // path of blanks only.
    EXPECT_STREQ("", util.MakeAbsolutePath("x.sql", ""));
    EXPECT_STREQ("", util.MakeAbsolutePath("   ", "/app"));
}

TEST(AUtilFilesTest, ExeFolderIsTheRunningProgramsFolder)
{
    AUtil util;
    CString folder;
    util.GetExeFolder(folder);
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_EQ('/', folder[folder.GetLength() - 1]);
    // Both sides go through canonical, which drops the trailing slash and resolves links, so only
    // the folder itself is compared.
    EXPECT_EQ(fs::canonical("/proc/self/exe").parent_path(), fs::canonical(std::string(folder)));
    // Without a base argument the program's folder is the base. Plain joining works here because
    // GetExeFolder ends its result with a slash.
    EXPECT_STREQ(folder + "rel", util.MakeAbsolutePath("rel"));
}

TEST(AUtilFilesTest, SystemErrorTextKnowsCodesAndAnswersQuestionMarkOtherwise)
{
    AUtil util;
    EXPECT_NE(CString("?"), util.GetSystemErrorText(ERROR_FILE_NOT_FOUND));
    // An unknown code gives "?" rather than an empty text, so a message built from it still shows
    // something.
    EXPECT_STREQ("?", util.GetSystemErrorText(0x7FFFFFF0));
}

TEST(AUtilFilesTest, DeleteFileFailureNamesThePathInOneLine)
{
    AUtil util;
    CString error;
    EXPECT_FALSE(util.DeleteFile("/nonexistent/tarvik/file.txt", error));
    EXPECT_NE(-1, error.Find("/nonexistent/tarvik/file.txt"));
    // The system's text may end in a line break; the message must not carry it over.
    EXPECT_EQ(-1, error.Find('\n'));
    EXPECT_EQ(-1, error.Find('\r'));
}

TEST(AUtilFilesTest, DeleteFolderRemovesTheWholeTree)
{
    const fs::path root = freshFolder("tree");
    // Two nested levels with a file at the top and one at the bottom: a folder can only be removed
    // once it is empty, so the deletion has to work from the inside out.
    fs::create_directories(root / "a" / "b");
    writeFile(root / "top.txt");
    writeFile(root / "a" / "b" / "deep.txt");
    AUtil util;
    CString error;
    EXPECT_TRUE(util.DeleteFolder(root.c_str(), error)) << (LPCTSTR)error;
    EXPECT_FALSE(fs::exists(root));
}

TEST(AUtilFilesTest, DeleteFolderRemovesLinksButNeverTheirTargets)
{
    const fs::path outside = freshFolder("outside");
    writeFile(outside / "keep.txt");
    const fs::path root = freshFolder("links");
    // Walking through this link as if it were a folder would delete keep.txt in the other tree.
    // The link itself has to be removed, or root could not be.
    fs::create_directory_symlink(outside, root / "dirlink");
    fs::create_symlink(outside / "keep.txt", root / "filelink");
    AUtil util;
    CString error;
    EXPECT_TRUE(util.DeleteFolder(root.c_str(), error)) << (LPCTSTR)error;
    // symlink_status looks at the entry itself without following a link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root)));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST(AUtilFilesTest, DeleteFolderStopsAtTheFirstFailureAndNamesIt)
{
    AUtil util;
    CString error;
    EXPECT_FALSE(util.DeleteFolder("/nonexistent/tarvik/folder", error));
    EXPECT_NE(-1, error.Find("/nonexistent/tarvik/folder"));
}
