// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ADynamicLineParser: colouring with the markers and keywords of a syntax definition
// loaded from a fixture folder, the process-wide keyword table and its reset by a new editor.
#include "Editor/Parsers/ADynamicLineParser.h"

#include "SqlEditor/CSampleView.h"
#include "Editor/Syntax/ASyntaxClass.h"
#include "Registry/ARegistry.h"

#include "ParserFixtures.h"
#include "support/TestSupport.h"
#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

namespace
{
using parser_fixtures::Describe;

std::string colour(const ADynamicLineParser::Markers& markers, DWORD& dwCookie, const std::string& line)
{
    std::vector<ColorBlock> blocks(3 * line.size() + 3);
    int nItems = 0;
    dwCookie = ADynamicLineParser::ParseLine(markers, dwCookie, line.data(), static_cast<int>(line.size()),
                                             blocks.data(), nItems);
    return Describe(blocks.data(), nItems, dwCookie);
}

class ADynamicLineParserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        xercesc::XMLPlatformUtils::Initialize();
        AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
        m_folder = tarvik::test::MakeTempFolder("dynamic");
        const std::string data = TARVIK_TEST_DATA_DIR "/editor/parsers/dynamic/";
        for (const char* name : {"SYNTAX.XML", "pascal.xml", "fresh.xml"})
            ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/" + name, tarvik::test::ReadFile(data + name)));
        ASSERT_TRUE(tarvik::test::WriteFile(
            m_folder + "/definition.dtd",
            tarvik::test::ReadFile(TARVIK_TEST_DATA_DIR "/../../share/syntax/definition.dtd")));
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
        ASSERT_TRUE(registry.WriteString("Syntax", m_folder.c_str()));
    }
    void TearDown() override
    {
        ADynamicLineParser::ResetKeywordTable();
        xercesc::XMLPlatformUtils::Terminate();
    }
    std::string m_folder;
};

TEST_F(ADynamicLineParserTest, ColoursWithTheMarkersAndKeywordsOfALoadedDefinition)
{
    ASyntaxClass syntax;
    ASSERT_TRUE(syntax.IsLoaded());
    ASSERT_EQ(syntax.FindSyntaxForFile("/src/unit.PAS"), "pascal.xml");
    ASSERT_TRUE(syntax.LoadKeywords("pascal.xml"));
    ADynamicLineParser::FillKeywordTable(syntax);
    const ADynamicLineParser::Markers markers = ADynamicLineParser::MarkersOf(&syntax);

    // The disabled entry keeps its slot, empty; the long keyword is kept whole.
    ASSERT_EQ(ADynamicLineParser::GetKeywordCount(), 4);
    EXPECT_EQ(ADynamicLineParser::GetKeyword(2), "");
    EXPECT_EQ(ADynamicLineParser::GetKeyword(3), CString(std::string(60, 'A').c_str()));

    std::string longWord(60, 'a');
    longWord.append(" x");
    struct Case
    {
        DWORD dwStart;
        const char* line;
        const char* expected;
    } cases[] = {
        {0, "BEGIN x goto 1", "0N 0K 5N 7N 12N 13D | 00"}, // keywords in any case; the disabled one not
        {0, "x // note", "0N 1N 2C 4C | 00"},              // the line-comment marker
        {0, "//", "0N 0C | 00"},                           // found at the line's start (ends at 1)
        {0, "a (* b", "0N 1N 2C | 04"},                    // block comment carried on ...
        {4, "end *) end", "0C 6N 7K | 00"},                // ... and closed; keywords after it
        {0, "  $define x", "0N 2P | 00"},                  // the directive character first on a line
        {0, "x $y", "0N 1N | 00"},                         // ... and nowhere else
        {0, "'a' \"b\" end", "0N 0S 3N 4S 7N 8K | 00"},    // strings and literals
        {0, longWord.c_str(), "0N 0K 60N | 00"},           // a keyword of 60 characters colours whole
    };
    for (const Case& c : cases)
    {
        DWORD dwCookie = c.dwStart;
        EXPECT_EQ(colour(markers, dwCookie, c.line), c.expected) << c.line;
    }
}

TEST_F(ADynamicLineParserTest, MarkerRules)
{
    ADynamicLineParser::Markers same;
    same.strBlockCommentOn = "%%";
    same.strBlockCommentOff = "%%";
    DWORD dwCookie = 0;
    // The opening test comes first, so the same marker never closes the comment.
    EXPECT_EQ(colour(same, dwCookie, "a %% b %% c"), "0N 1N 2C 7C | 04");
    ADynamicLineParser::Markers openOnly;
    openOnly.strBlockCommentOn = "{";
    dwCookie = 0;
    EXPECT_EQ(colour(openOnly, dwCookie, "{ 'x' 12"), "0N 0C 2S 5C 6D | 04") << "strings still colour inside";
    EXPECT_EQ(colour(openOnly, dwCookie, "next"), "0C | 04");
    ADynamicLineParser::Markers none;
    dwCookie = 0;
    EXPECT_EQ(colour(none, dwCookie, "-- 12 'x'"), "0N 3D 5N 6S 9N | 00");
}

// A newly created keyword file holds a single blank in each setting: that blank used to open a
// block comment at the first blank of every line.
TEST_F(ADynamicLineParserTest, SettingsOfBlanksAreNoMarkers)
{
    ASyntaxClass syntax;
    ASSERT_TRUE(syntax.LoadKeywords("fresh.xml"));
    const ADynamicLineParser::Markers markers = ADynamicLineParser::MarkersOf(&syntax);
    EXPECT_TRUE(markers.strLineComment.IsEmpty());
    EXPECT_TRUE(markers.strBlockCommentOn.IsEmpty());
    EXPECT_TRUE(markers.strBlockCommentOff.IsEmpty());
    EXPECT_EQ(markers.chDirective, 0);
    DWORD dwCookie = 0;
    EXPECT_EQ(colour(markers, dwCookie, "a b 12 'x'"), "0N 1N 3N 4D 6N 7S 10N | 00");
}

TEST_F(ADynamicLineParserTest, CaseSensitiveTablesMatchOnlyTheirSpelling)
{
    CStringArray keywords, enables;
    keywords.Add("Begin");
    enables.Add("1");
    ADynamicLineParser::FillKeywordTable(keywords, enables, true);
    EXPECT_TRUE(ADynamicLineParser::IsKeyword("Begin", 5));
    EXPECT_FALSE(ADynamicLineParser::IsKeyword("BEGIN", 5));
    ADynamicLineParser::FillKeywordTable(keywords, enables, false);
    EXPECT_TRUE(ADynamicLineParser::IsKeyword("BEGIN", 5));
    // More than 10,000 entries: the rest are not loaded.
    for (int i = 0; i < 10005; ++i)
    {
        keywords.Add("k");
        enables.Add("1");
    }
    ADynamicLineParser::FillKeywordTable(keywords, enables, false);
    EXPECT_EQ(ADynamicLineParser::GetKeywordCount(), ADynamicLineParser::kMaxKeywords);
}

TEST_F(ADynamicLineParserTest, ANewEditorEmptiesTheTable)
{
    CStringArray keywords, enables;
    keywords.Add("begin");
    enables.Add("1");
    ADynamicLineParser::FillKeywordTable(keywords, enables, false);
    ASSERT_EQ(ADynamicLineParser::GetKeywordCount(), 1);
    std::unique_ptr<CObject> view(RUNTIME_CLASS(CSampleView)->CreateObject());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ADynamicLineParser::GetKeywordCount(), 0);
    EXPECT_FALSE(ADynamicLineParser::IsKeyword("begin", 5));
}
} // namespace
