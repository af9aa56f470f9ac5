// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the compare tool's file and path helpers in their Linux forms: splitting paths (outputs
// left untouched where the path gives no value), classifying and tidying typed paths (a lone
// separator, one and two trailing separators, missing paths, a colon in a name, names beginning
// with "."), modification times past 2038, the case-blind suffix test, and program starts whose
// arguments arrive unchanged.
#include "Merge/coretools.h"
#include "Merge/paths.h"

#include "support/TestSupport.h"

#include "core/KernelObjects.h"
#include "core/Processes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

TEST(coretoolsTest, SplitPathNameGivesFolderNameAndExtension)
{
    const struct
    {
        const char* path;
        const char* folder; // "keep": left as it was
        const char* name;
        const char* extension;
    } cases[] = {
        {"/home/u/a.txt", "/home/u", "a", "txt"},
        {"/home/u/a.b.txt", "/home/u", "a.b", "txt"},
        {"/home/d.x/file", "/home/d.x", "file", "keep"},
        {"/home/u/a.", "/home/u", "a", ""},
        {"a.txt", "keep", "a", "txt"},
        {".profile", "keep", ".profile", "keep"},
        {"/home/u/.profile", "/home/u", "", "profile"},
        {"/home/u/", "/home/u", "", "keep"},
        {"/a.txt", "", "a", "txt"},
        {"c:a.txt", "keep", "c:a", "txt"}, // a colon is an ordinary character
        {"dir\\x.y", "dir", "x", "y"},     // so is not a backslash
    };
    for (const auto& c : cases)
    {
        CString folder("keep"), name("keep"), extension("keep");
        SplitPathName(c.path, &folder, &name, &extension);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
    CString name;
    SplitPathName("/home/u/a.txt", nullptr, &name, nullptr);
    EXPECT_EQ(name, "a.txt"); // only the name asked for: with its extension
}

TEST(coretoolsTest, ClassifyAndTidyTypedPaths)
{
    const std::string folder = tarvik::test::MakeTempFolder("paths");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/plain.txt", "x"));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/a:b", "x"));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/.hidden", "x"));
    const struct
    {
        std::string path;
        PathKind kind;
    } kinds[] = {
        {"", PATH_NONE},
        {"/", PATH_FOLDER},
        {"\\", PATH_FOLDER},
        {folder, PATH_FOLDER},
        {folder + "/", PATH_FOLDER},
        {folder + "\\", PATH_FOLDER},
        {folder + "//", PATH_NONE},
        {folder + "/plain.txt", PATH_FILE},
        {folder + "/a:b", PATH_FILE},
        {folder + "/.hidden", PATH_FILE},
        {folder + "/missing", PATH_NONE},
        {folder + "/missing/", PATH_NONE},
    };
    for (const auto& c : kinds)
        EXPECT_EQ(ClassifyPath(c.path.c_str()), c.kind) << c.path;
    EXPECT_EQ(ClassifyPath(nullptr), PATH_NONE);

    const struct
    {
        const char* path;
        const char* tidy;
    } tidies[] = {{"", ""},         {"/", "/"},       {"\\", "/"}, {"/tmp/", "/tmp"}, {"/tmp//", "/tmp/"},
                  {"dir\\", "dir"}, {"/tmp", "/tmp"}, {"c:", "c:"}};
    for (const auto& c : tidies)
    {
        CString path(c.path);
        TidyPath(path);
        EXPECT_EQ(path, c.tidy) << c.path;
    }
    EXPECT_TRUE(IsPathSeparator('\\'));
    EXPECT_FALSE(IsPathSeparator(':'));
    EXPECT_FALSE(HasTrailingSeparator(""));
}

TEST(coretoolsTest, ModifiedTimesSuffixesAndCharacters)
{
    const std::string file = tarvik::test::MakeTempFolder("times") + "/late.txt";
    ASSERT_TRUE(tarvik::test::WriteFile(file, "x"));
    const timespec times[2] = {{4102444800, 0}, {4102444800, 0}}; // 2100-01-01
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_EQ(GetFileModifiedTime(file.c_str()), 4102444800LL);
    EXPECT_EQ(GetFileModifiedTime((file + ".missing").c_str()), 0);
    EXPECT_EQ(GetFileModifiedTime(""), 0);
    EXPECT_EQ(GetFileModifiedTime(nullptr), 0);

    EXPECT_TRUE(EndsWithNoCase("copy.BAK", ".bak"));
    EXPECT_TRUE(EndsWithNoCase(".bak", ".bak"));
    EXPECT_FALSE(EndsWithNoCase("bak", ".bak"));
    EXPECT_FALSE(EndsWithNoCase("copy.bak.txt", ".bak"));
    EXPECT_FALSE(EndsWithNoCase("", ""));
    EXPECT_FALSE(EndsWithNoCase("abc", ""));
    const char* text = "abcdef";
    EXPECT_EQ(AdvanceChars(text, 4), text + 4);
}

TEST(coretoolsTest, StartProgramHandsArgumentsOverUnchanged)
{
    const std::string out = tarvik::test::MakeTempFolder("start") + "/argument.txt";
    const char* const argument = "two words \"quoted\" 'single'; rm -rf x && $HOME";
    CStringArray arguments;
    arguments.Add("-c");
    arguments.Add("printf %s \"$1\" > \"$2\"; exit 7");
    arguments.Add("sh");
    arguments.Add(argument);
    arguments.Add(out.c_str());
    HANDLE process = StartProgram("/bin/sh", arguments, TRUE, TRUE);
    ASSERT_NE(process, INVALID_HANDLE_VALUE);
    EXPECT_EQ(WaitForSingleObject(process, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(process, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_TRUE(CloseHandle(process));
    EXPECT_EQ(tarvik::test::ReadFile(out), argument);

    // A name with a blank is a path like any other: a missing one starts nothing.
    EXPECT_EQ(StartProgram("/bin/sh -c true", CStringArray(), FALSE, FALSE), INVALID_HANDLE_VALUE);
}
