// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the languages other than the SQL dialects: each parser over its fixture file through
// the dispatch of AEditorLanguage, their word lists as they stand, and the extensions that choose
// them.
#include "Editor/Parsers/AEditorLanguage.h"

#include "Editor/Parsers/AKeywordSet.h"
#include "Editor/Parsers/ALispLineParser.h"
#include "Editor/Parsers/AMarkupLineParser.h"
#include "Editor/Parsers/AProgramLineParser.h"
#include "Editor/Parsers/ASqlLineParser.h"
#include "Editor/Parsers/LanguageKeywordLists.h"

#include "ParserFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using parser_fixtures::Describe;

// Feeds text lines to the parsers outside the SQL dialects and compares the colour blocks and the
// returned cookie with expected strings. The tests work from the table of AEditorLanguage:
// typeOfParser turns a fixture name into a type number, and the extension test walks the same
// table entry by entry. Within a fixture case the cookie returned for one line is the input of the
// next, so the lines must be parsed in file order. typeOfParser returns 0 for a name the table
// does not hold, which its caller treats as a failure.
int typeOfParser(const char* pszName)
{
    int nCount = 0;
    const AEditorLanguage* pTable = AEditorLanguage::GetTable(nCount);
    for (int i = 0; i < nCount; ++i)
    {
        // Entries without a parser carry a null name, so the pointer is tested before strcmp reads
        // it.
        if (pTable[i].pszParser && std::strcmp(pTable[i].pszParser, pszName) == 0)
            return pTable[i].nType;
    }
    return 0;
}

class LanguageFixtureTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(LanguageFixtureTest, ColoursTheFixtureLines)
{
    const int nType = typeOfParser(GetParam());
    // 0 stands for a name not found. Without this stop a misspelt parameter would go on to parse
    // its lines as type 0.
    ASSERT_NE(nType, 0) << GetParam();
    const std::string path = std::string(TARVIK_TEST_DATA_DIR "/editor/parsers/") + GetParam() + "/cases.txt";
    const auto cases = parser_fixtures::ReadCases(path);
    // With no cases the loops below would run zero times and the test would pass with nothing
    // checked.
    ASSERT_FALSE(cases.empty()) << path;
    for (const auto& c : cases)
    {
        // Each case is a text of its own: it starts from cookie 0, so a comment left open by one
        // case cannot colour the next.
        DWORD dwCookie = 0;
        for (const auto& line : c.lines)
        {
            const int n = static_cast<int>(line.text.size());
            // ParseLine is not told the size of the buffer, so it must be large enough beforehand:
            // three blocks per character. The three extra keep the pointer non-null for an empty
            // line, since a null pointer asks for a parse without blocks.
            std::vector<ColorBlock> blocks(3 * line.text.size() + 3);
            int nItems = 0, nNone = 0;
            // This parse without a buffer has to come first: the next call overwrites dwCookie,
            // and both must start from the same state to be comparable.
            const DWORD dwWithout =
                AEditorLanguage::ParseLine(nType, nullptr, dwCookie, line.text.data(), n, nullptr, nNone);
            dwCookie = AEditorLanguage::ParseLine(nType, nullptr, dwCookie, line.text.data(), n,
                                                  blocks.data(), nItems);
            // Describe writes the position and colour letter of each block and then the cookie, so
            // one string compares everything: "0N 2C | 04" is a block at 0, another at 2, and
            // cookie 4.
            EXPECT_EQ(Describe(blocks.data(), nItems, dwCookie), line.expected)
                << path << ":" << line.nFileLine << " [" << c.name << "] " << line.text;
            EXPECT_EQ(dwWithout, dwCookie) << path << ":" << line.nFileLine;
        }
    }
}

// Each name serves three times: as parser name in the table, as fixture folder and as suffix of
// the test's name. GoogleTest wants such suffixes unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageFixtureTest,
                         ::testing::Values("cplusplus", "java", "html", "asp", "basic", "batch", "dcl",
                                           "fortran", "is", "lisp", "pascal", "perl", "php", "rexx", "rsrc",
                                           "sgml", "sh", "siod", "tcl", "tex"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param); });

TEST(LanguageKeywordListTest, EachListHasItsWordsAsTheyStand)
{
    namespace K = LanguageKeywordLists;
    // The figures count list entries. They catch a word lost or added, but not one word exchanged
    // for another.
    struct Count
    {
        const char* name;
        const char* const* ppszList;
        int nWords;
    } counts[] = {
        {"basic", K::basic, 159},
        {"batch1", K::batch1, 93},
        {"batch2", K::batch2, 66},
        {"cplusplus", K::cplusplus, 97},
        {"dcl1", K::dcl1, 20},
        {"dcl2", K::dcl2, 18},
        {"dcl3", K::dcl3, 31},
        {"tcl", K::tcl, 14},
        {"tex1", K::tex1, 521},
        {"tex2", K::tex2, 291},
        {"htmlTags", K::htmlTags, 77},
        {"htmlAttributes", K::htmlAttributes, 57},
        {"entities", K::entities, 100},
        {"sgmlTags", K::sgmlTags, 55},
        {"sgmlAttributes", K::sgmlAttributes, 4},
        {"phpKeywords", K::phpKeywords, 50},
        {"phpOperators", K::phpOperators, 3},
        {"phpConstants", K::phpConstants, 2},
        {"fortran", K::fortran, 204},
        {"is1", K::is1, 44},
        {"is2", K::is2, 30},
        {"is3", K::is3, 15},
        {"java", K::java, 47},
        {"pascal", K::pascal, 51},
        {"perl", K::perl, 221},
        {"rexx1", K::rexx1, 55},
        {"rexx2", K::rexx2, 10},
        {"rsrc1", K::rsrc1, 6},
        {"rsrc2", K::rsrc2, 2},
        {"sh1", K::sh1, 28},
        {"sh2", K::sh2, 8},
        {"lisp", K::lisp, 226},
        {"siod1", K::siod1, 70},
        {"siod2", K::siod2, 9},
        {"siod3", K::siod3, 203},
    };
    for (const Count& c : counts)
        EXPECT_EQ(AKeywordSet::CountList(c.ppszList), c.nWords) << c.name;
    // Entries no scan can form stay in the lists all the same.
    EXPECT_TRUE(AKeywordSet(K::fortran, false).Contains(".and.", 5));
    // The second constructor argument asks for exact case. The length covers the blank too: 6 + 1
    // + 4 = 11.
    EXPECT_TRUE(AKeywordSet(K::basic, true).Contains("Select Case", 11));
    EXPECT_TRUE(AKeywordSet(K::siod3, false).Contains("*pi*", 4));
}

TEST(LanguageKeywordListTest, LookupCaseFollowsTheLanguage)
{
    // Where a type has two rows, the second spells the same word in another case and must stay
    // uncoloured, which shows that its lookup is exact.
    struct Case
    {
        int nType;
        const char* line;
        bool bKeyword;
    } cases[] = {
        {1, "int x", true},    {1, "INT x", false},    {3, "class x", true},   {3, "Class x", false},
        {15, "begin x", true}, {15, "BEGIN x", false}, {11, "Dim x", true},    {11, "DIM x", false},
        {13, "row x", true},   {13, "ROW x", false},   {16, "car x", true},    {16, "CAR x", false},
        {14, "ABS x", true},   {17, "BEGIN x", true},  {18, "PRINT x", true},  {20, "say x", true},
        {21, "menu x", true},  {23, "ECHO x", true},   {24, "DEFINE x", true}, {25, "WHILE x", true},
        {26, "BEGIN x", true}, {12, "echo x", true},
    };
    for (const Case& c : cases)
    {
        const int n = static_cast<int>(std::strlen(c.line));
        std::vector<ColorBlock> blocks(3 * n + 3);
        int nItems = 0;
        AEditorLanguage::ParseLine(c.nType, nullptr, 0, c.line, n, blocks.data(), nItems);
        // All blocks are searched, not just the first, because a line can open with two blocks at
        // position 0, a normal one and then the keyword. Blocks further on are ignored, so the x
        // cannot affect the result.
        bool bKeyword = false;
        for (int i = 0; i < nItems; ++i)
            bKeyword |=
                blocks[i].m_nCharPos == 0 && blocks[i].m_nColorIndex == CCrystalTextView::COLORINDEX_KEYWORD;
        EXPECT_EQ(bKeyword, c.bKeyword) << c.nType << ": " << c.line;
    }
}

TEST(AEditorLanguageTest, EveryExtensionOpensItsLanguage)
{
    int nCount = 0;
    const AEditorLanguage* pTable = AEditorLanguage::GetTable(nCount);
    int nChecked = 0;
    for (int i = 0; i < nCount; ++i)
    {
        if (!pTable[i].pszExtensions)
            continue;
        // The list is split at single blanks. With "c h", the first round finds the blank at 1,
        // takes "c" and goes on at 2; the second finds none, takes "h" up to the end, and start
        // becomes 4, which ends the loop.
        std::string extensions = pTable[i].pszExtensions;
        size_t start = 0;
        while (start < extensions.size())
        {
            size_t end = extensions.find(' ', start);
            if (end == std::string::npos)
                end = extensions.size();
            std::string ext = extensions.substr(start, end - start);
            std::string lower;
            for (char ch : ext)
                lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
            for (const std::string& name : {"/w/file." + ext, "/w/file." + lower})
            {
                // 99 is a marker for "not set": were the output left alone, the comparison of
                // types below would fail.
                int nType = 99;
                EXPECT_EQ(AEditorLanguage::TypeForFileName(name.c_str(), nType), AEditorLanguage::kLanguage)
                    << name;
                // An extension listed under two types would fail here for one of them, as a file
                // name yields a single type.
                EXPECT_EQ(nType, pTable[i].nType) << name;
                // The type's parser colours something of a line of its text.
                const char line[] = "x \"s\" 1 // c";
                // 64 blocks are ample for this line of 12 characters, at three per character.
                std::vector<ColorBlock> blocks(64);
                int nItems = 0;
                AEditorLanguage::ParseLine(nType, nullptr, 0, line, static_cast<int>(sizeof line - 1),
                                           blocks.data(), nItems);
                EXPECT_GT(nItems, 0) << name;
            }
            ++nChecked;
            start = end + 1;
        }
    }
    // Counted once per extension, though two spellings are tried. The total shows that the loop
    // did not pass over entries unnoticed.
    EXPECT_EQ(nChecked, 29);
}
} // namespace
