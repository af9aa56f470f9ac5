// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's helpers that need no window: stored-text scrambling, the free-resource check
// and the small text helpers.
#include "DBUtilities/AUtil.h"

#include "DBUtilities/AUtilTestHooks.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <sys/stat.h>

TEST(AUtilTest, ScrambledTextComesBackAndHidesTheText)
{
    AUtil util;
    const CString texts[] = {"tiger", "", "pässwörd with blanks;=", CString(std::string(3000, 'x'))};
    for (const CString& text : texts)
    {
        const CString stored = util.ScrambleText(text);
        EXPECT_EQ(stored.Left(5), "TSX1:");
        EXPECT_TRUE(text.IsEmpty() || stored.Find(text) < 0) << text.GetString();
        EXPECT_EQ(util.UnscrambleText(stored), text);
    }
    EXPECT_NE(util.ScrambleText("tiger"), util.ScrambleText("tiger")); // a new nonce each time

    struct stat st = {};
    ASSERT_EQ(::stat((tarvik::test::SettingsFolder() + "/secret.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}

TEST(AUtilTest, StoredFormThatCannotBeReadGivesEmptyText)
{
    AUtil util;
    CString stored = util.ScrambleText("tiger");
    CString changed = stored;
    changed.SetAt(changed.GetLength() - 3, changed[changed.GetLength() - 3] == 'A' ? 'B' : 'A');
    const CString cases[] = {"", "tiger", "TSX1:", "TSX1:!!!not base64!!!", "TSX1:AAAA", changed};
    for (const CString& c : cases)
        EXPECT_EQ(util.UnscrambleText(c), "") << c.GetString();

    // Another user's key (a new settings folder) cannot read it either.
    const std::string other = tarvik::test::MakeTempFolder("other-home");
    setenv("TARVIK_HOME", other.c_str(), 1);
    EXPECT_EQ(util.UnscrambleText(stored), "");
    EXPECT_FALSE(std::filesystem::exists(other + "/secret.key")); // reading makes no key
}

namespace
{
CString g_figures[3];

CString fixedFigures(int kind)
{
    return g_figures[kind];
}
} // namespace

TEST(AUtilTest, FreeResourcesCheckEndsAtTheFirstUnknownFigure)
{
    AUtil util;
    EXPECT_EQ(util.GetFreeResources(0), "Unavailable");
    EXPECT_TRUE(util.HasEnoughFreeResources(100));

    const struct
    {
        const char* figures[3];
        BOOL enough; // for a minimum of 10
    } cases[] = {
        {{"50", "40", "30"}, TRUE},    {{"10", "10", "10"}, TRUE},        {{"50", "9", "30"}, FALSE},
        {{"50", "40", "0"}, FALSE},    {{"Unavailable", "1", "1"}, TRUE}, {{"50", "Error", "1"}, TRUE},
        {{"5", "Error", "50"}, FALSE},
    };
    AUtilSetFreeResourcesQueryForTest(fixedFigures);
    for (const auto& c : cases)
    {
        for (int i = 0; i < 3; ++i)
            g_figures[i] = c.figures[i];
        EXPECT_EQ(util.HasEnoughFreeResources(10), c.enough)
            << c.figures[0] << " " << c.figures[1] << " " << c.figures[2];
    }
    AUtilSetFreeResourcesQueryForTest(nullptr);
    EXPECT_EQ(util.GetWindowsVersion(), 3);
}

TEST(AUtilTest, TextHelpers)
{
    AUtil util;
    CString html = "a &amp;lt; b &quot;c&quot; &gt; &amp;amp;";
    util.UnescapeHtml(html);
    EXPECT_EQ(html, "a < b \"c\" > &amp;");

    CString lines = "ab\ncd\r\n";
    util.ConvertLineEndsToCrLf(lines);
    EXPECT_EQ(lines, "ab\r\ncd\r\r\n");

    EXPECT_EQ(util.GetLeadingDigits("42abc7"), "42");
    EXPECT_EQ(util.GetLeadingDigits("a42"), "");

    const struct
    {
        const char* name;
        BOOL valid;
    } names[] = {{"SCOTT.EMP", TRUE}, {"#12", TRUE},  {"", TRUE},  {nullptr, TRUE},
                 {"MY TABLE", FALSE}, {"a-b", FALSE}, {"é", FALSE}};
    for (const auto& n : names)
        EXPECT_EQ(util.IsValidObjectName(n.name), n.valid) << (n.name ? n.name : "(null)");
}

TEST(AUtilTest, ReadTextFileJoinsLinesWithoutBreaks)
{
    AUtil util;
    const std::string folder = tarvik::test::MakeTempFolder("text");
    const std::string path = folder + "/lines.txt";
    const std::string longLine(300, 'x');
    ASSERT_TRUE(tarvik::test::WriteFile(path, "one\ntwo\r\n\nthree\n" + longLine + "\nend"));
    EXPECT_EQ(util.ReadTextFile(path.c_str()), CString("onetwothree" + longLine + "end"));
    EXPECT_EQ(util.ReadTextFile((folder + "/missing.txt").c_str()), "");
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing.txt"));
    EXPECT_EQ(util.ReadTextFile(folder.c_str()), ""); // a folder reads as nothing
}

TEST(AUtilTest, ScrambledValuesAreDeterministicPrintableAndCarryTheirVersion)
{
    AUtil util;
    const CString texts[] = {"TRUE",     "",  " lead and trail ", "x\r\n\x1a", CString(std::string(40, 'y')),
                             "pässwörd", "0_"};
    for (const CString& text : texts)
    {
        const CString scrambled = util.ScrambleValue(text, "1.41");
        EXPECT_EQ(scrambled, util.ScrambleValue(text, "1.41")) << "deterministic: " << text.GetString();
        EXPECT_EQ(scrambled.Left(5), "TSV1:");
        for (const char c : scrambled.str())
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':')
                << "character " << int(c) << " in the form of " << text.GetString();
        EXPECT_TRUE(text.GetLength() < 3 || scrambled.Find(text) < 0);
        CString back, version;
        EXPECT_TRUE(util.UnscrambleValue(scrambled, back, version));
        EXPECT_EQ(back, text);
        EXPECT_EQ(version, "1.41");
    }
    // The program's own file version when none is given; the version changes the form.
    CString back, version;
    EXPECT_TRUE(util.UnscrambleValue(util.ScrambleValue("TRUE"), back, version));
    EXPECT_EQ(version, "1.41");
    EXPECT_NE(util.ScrambleValue("TRUE", "1.41"), util.ScrambleValue("TRUE", "1.42"));
    // A 40-byte value fits a 200-byte parameter field with room to spare.
    EXPECT_LE(util.ScrambleValue(CString(std::string(40, 'y'))).GetLength(), 80);
}

TEST(AUtilTest, UnscramblingWhatItDidNotMakeGivesEmpty)
{
    AUtil util;
    CString scrambled = util.ScrambleValue("secret value", "1.41");
    CString changed = scrambled;
    changed.SetAt(8, changed[8] == 'A' ? 'B' : 'A');
    const CString cases[] = {"",
                             "TRUE",
                             "TSV1:",
                             "TSV1:A",
                             "TSV1:!!!",
                             "TSV1:AAAAAAAA",
                             changed,
                             scrambled.Left(scrambled.GetLength() - 2),
                             util.ScrambleText("secret value")};
    for (const CString& c : cases)
    {
        CString text = "left", version = "left";
        EXPECT_FALSE(util.UnscrambleValue(c, text, version)) << c.GetString();
        EXPECT_EQ(text, "");
        EXPECT_EQ(util.UnscrambleValue(c), "") << c.GetString();
    }
}
