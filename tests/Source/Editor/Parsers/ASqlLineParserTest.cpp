// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the line-parser family: the SQL dialects over their fixture files, the contract every
// parser keeps over a shared corpus, the keyword lists, the number test and the keyword lookup.
#include "Editor/Parsers/ASqlLineParser.h"

#include "Editor/Parsers/ADynamicLineParser.h"
#include "Editor/Parsers/AEditorLanguage.h"
#include "Editor/Parsers/AKeywordSet.h"

#include "ParserFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
using parser_fixtures::Describe;

// Checks the colouring of the SQL dialects against fixtures, then holds every parser in the
// language table, plus the dynamic one, to common rules on fixed and random lines. Those rules are
// that blocks stay in order and inside the line, that there are at most three per character, and
// that the cookie is the same with or without a block buffer. The cookie is the state that links
// lines, so most tests pass it from one call to the next. The remaining tests take the building
// blocks by themselves: keyword sets, number test, block list and the table's lookups.
std::string dataFolder()
{
    return TARVIK_TEST_DATA_DIR "/editor/parsers/";
}

// ---- The dialects over their fixtures ----

class SqlDialectFixtureTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SqlDialectFixtureTest, ColoursTheFixtureLines)
{
    int nCount = 0;
    const ASqlLineParser::Dialect* pDialects = ASqlLineParser::GetDialects(nCount);
    const ASqlLineParser::Dialect* pDialect = nullptr;
    for (int i = 0; i < nCount; ++i)
    {
        if (std::strcmp(pDialects[i].pszName, GetParam()) == 0)
            pDialect = &pDialects[i];
    }
    // A parameter that names no dialect stops here, before the pointer is dereferenced in the
    // loop.
    ASSERT_NE(pDialect, nullptr);
    const std::string path = dataFolder() + GetParam() + "/cases.txt";
    const auto cases = parser_fixtures::ReadCases(path);
    ASSERT_FALSE(cases.empty()) << path;
    for (const auto& c : cases)
    {
        DWORD dwCookie = 0;
        for (const auto& line : c.lines)
        {
            std::vector<ColorBlock> blocks(3 * line.text.size() + 3);
            int nItems = 0;
            // The dialect is passed directly, without going through a type number, so a failure
            // here points to the dialect's own rules or words and not to the dispatch.
            dwCookie = ASqlLineParser::ParseLine(*pDialect, dwCookie, line.text.data(),
                                                 static_cast<int>(line.text.size()), blocks.data(), nItems);
            EXPECT_EQ(Describe(blocks.data(), nItems, dwCookie), line.expected)
                << path << ":" << line.nFileLine << " [" << c.name << "] " << line.text;
        }
    }
}

// These must equal the pszName of a dialect and the name of its fixture folder. A dialect added to
// the table is not picked up by itself; it needs a name here.
INSTANTIATE_TEST_SUITE_P(Dialects, SqlDialectFixtureTest,
                         ::testing::Values("sqloracle", "sqlmysql", "sqlinterbase", "sqlvelocis",
                                           "sqlpostgresql", "sqlmssql", "sqldb2", "sqlingres", "sqlanalytic",
                                           "sqlhsql"));

// ---- The contract, for all 31 parsers and the types without one ----

// Lines that reach every rule: comments of each kind opened and closed across lines, strings and
// literals with backslashes and doubled quotes, directives, numbers, qualified names, UTF-8,
// trailing backslashes and empty lines.
const char* const kCorpus[] = {
    "SELECT e.ename, 'O''Neil', \"Quoted Name\" FROM scott.emp e -- the staff",
    "/* a comment that goes on",
    "   and on */ UPDATE dept SET loc = 'DALLAS' WHERE deptno = 10;",
    "#define X 1 /* inside a directive",
    "  still */ SELECT 0x1F, 1e10, 1.5, 007 FROM dual",
    "",
    "-",
    "'an open literal \\",
    "goes on' AND \"a string \\\" with a quote\"",
    "-- a comment carried \\",
    "to this line",
    "# mysql comment or directive",
    "SELECT straße, ünïcödé FROM täble WHERE x = 'ü'",
    "word'literal'next (1+2)*3/4 -- x",
    "/**/ /*/ */ */ '' \"\" \\",
    "--",
    "-- ",
    "x-- y",
    "\t\t  # indented directive",
    "a.b.c 12.34.56 .5 _x $y @z",
    "'",
    "\"",
    "*/",
    "REM //** end",
    "\\",
    "<a href=\"x.htm\" name='n'>&amp; <b>text</b> <!-- c",
    "--> <% If x Then MsgBox (\"a\") ' note %> <?php $v = foo($w) AND 1; # c ?>",
    "<? /* php */ echo \"open",
    ";| lisp |; (defun f (x) (car x)) ; comment",
    "(* pascal *) begin writeln ('a'); end. C ! fortran",
    ": label REM x %tex $#perl {dcl} : tile",
    "xREM (*) ;|; |; *// */* <%",
};

// One parser to run. bDynamic tells the tests to pass markers along, which the type number alone
// does not settle.
struct NamedParser
{
    std::string name;
    int nType;
    bool bDynamic;
};

std::vector<NamedParser> everyParser()
{
    std::vector<NamedParser> parsers;
    int nCount = 0;
    const AEditorLanguage* pTable = AEditorLanguage::GetTable(nCount);
    // Types without a parser all get the name "plain", so that name can occur more than once in
    // the result.
    for (int i = 0; i < nCount; ++i)
        parsers.push_back({pTable[i].pszParser ? pTable[i].pszParser : "plain", pTable[i].nType, false});
    parsers.push_back({"dynamic", AEditorLanguage::kUnknownType, true});
    return parsers;
}

TEST(LineParserContractTest, EveryParserKeepsTheContractOverTheCorpus)
{
    // The dynamic parser has no syntax of its own: markers come with each call, while keywords
    // come from a table shared by the whole process, which has to be filled before the first
    // parse.
    ADynamicLineParser::Markers markers;
    markers.strLineComment = "//";
    markers.strBlockCommentOn = "(*";
    markers.strBlockCommentOff = "*)";
    markers.chDirective = '#';
    CStringArray keywords, enables;
    for (const char* word : {"SELECT", "FROM", "WHERE"})
    {
        keywords.Add(word);
        enables.Add("1");
    }
    ADynamicLineParser::FillKeywordTable(keywords, enables, false);

    for (const NamedParser& parser : everyParser())
    {
        // Each line is parsed from every cookie the corpus reaches, and from each single bit.
        std::vector<DWORD> cookies = {0,    0x01, 0x02, 0x04, 0x08, 0x10, 0x06,
                                      0x0C, 0x20, 0x40, 0x80, 0xC0, 0x42, 0x84};
        // The cookie of an uninterrupted read through the corpus. It is added to the start values
        // after each line, so later lines are also tried from the states that earlier ones led to.
        DWORD dwRunning = 0;
        for (const char* line : kCorpus)
        {
            for (DWORD dwStart : std::vector<DWORD>(cookies))
            {
                // Lengths and block positions are in bytes, so a letter such as ü in UTF-8 takes
                // up two.
                const int n = static_cast<int>(std::strlen(line));
                // The fill value exposes entries that were counted but not written: their position
                // of -7 fails the check against 0. The 16 spare blocks let a parser that exceeds
                // three per character be reported by the limit below before it runs past the
                // vector.
                std::vector<ColorBlock> blocks(3 * static_cast<size_t>(n) + 16, ColorBlock{-7, -7});
                int nItems = 0;
                const DWORD dwWith =
                    AEditorLanguage::ParseLine(parser.nType, parser.bDynamic ? &markers : nullptr, dwStart,
                                               line, n, blocks.data(), nItems);
                int nNone = 0;
                const DWORD dwWithout = AEditorLanguage::ParseLine(
                    parser.nType, parser.bDynamic ? &markers : nullptr, dwStart, line, n, nullptr, nNone);
                const std::string where = parser.name + " from " + std::to_string(dwStart) + ": " + line;
                EXPECT_EQ(dwWith, dwWithout) << where;
                EXPECT_EQ(nNone, 0) << where;
                EXPECT_NE(dwWith, 0xFFFFFFFFUL) << where;
                // For an empty line the limit is 0, so no block at all may be reported there.
                EXPECT_LE(nItems, 3 * n) << where;
                for (int i = 0; i < nItems; ++i)
                {
                    EXPECT_GE(blocks[i].m_nCharPos, 0) << where;
                    // A block may start at n itself, just behind the last character.
                    EXPECT_LE(blocks[i].m_nCharPos, n) << where;
                    if (i > 0)
                    {
                        // Equal neighbours are allowed: a word at the start of a line may give a
                        // normal block at 0 and a keyword block at 0.
                        EXPECT_LE(blocks[i - 1].m_nCharPos, blocks[i].m_nCharPos) << where;
                    }
                }
                // Types without a parser must give no blocks and return cookie 0 whatever cookie
                // came in, so a comment state does not survive them. The dynamic parser is
                // excluded because it does colour.
                if (parser.nType == 30 || parser.nType == 33 || (parser.nType == -1 && !parser.bDynamic))
                {
                    EXPECT_EQ(nItems, 0) << where;
                    EXPECT_EQ(dwWith, 0u) << where;
                }
            }
            // Needed merely as the reference argument; this call has no buffer and is made for its
            // cookie.
            int nItems = 0;
            dwRunning =
                AEditorLanguage::ParseLine(parser.nType, parser.bDynamic ? &markers : nullptr, dwRunning,
                                           line, static_cast<int>(std::strlen(line)), nullptr, nItems);
            cookies.push_back(dwRunning);
        }
    }
    // The table outlives the test, so the three words would otherwise still be keywords for tests
    // that run later in this process.
    ADynamicLineParser::ResetKeywordTable();
}

TEST(LineParserContractTest, TheCorpusReachesThirtyOneParsers)
{
    std::vector<std::string> names;
    for (const NamedParser& parser : everyParser())
    {
        // "plain" is left out because it repeats and would break the test for distinct names.
        if (parser.name != "plain")
            names.push_back(parser.name);
    }
    std::sort(names.begin(), names.end());
    // std::unique compares neighbours, hence the sort before it. It returns the end when nothing
    // repeats, and it never shortens the vector, so the size below is still the full count: 33
    // table entries, less 3 plain ones, plus the dynamic parser, make 31.
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    EXPECT_EQ(names.size(), 31u);
}

// Random lines made of the characters and words the scans react to, parsed cookie to cookie from
// the start of a text as the view does: the contract holds, and each parser hands on only the
// bits it uses.
TEST(LineParserContractTest, RandomLinesKeepTheContractAndTheParsersBits)
{
    // The cookie bits each parser may hand on. With 0x1C, for example, bits 0x04, 0x08 and 0x10
    // are allowed and a returned 0x01 fails. A parser that starts to use a new bit needs its mask
    // widened here. The dynamic parser has no entry.
    const std::map<std::string, DWORD> bits = {
        {"sqloracle", 0x1F},  {"sqlmysql", 0x1D},      {"sqlinterbase", 0x1C},
        {"sqlvelocis", 0x1E}, {"sqlpostgresql", 0x1F}, {"sqlmssql", 0x1F},
        {"sqldb2", 0x1F},     {"sqlingres", 0x1F},     {"sqlanalytic", 0x1F},
        {"sqlhsql", 0x1E},    {"cplusplus", 0x1F},     {"java", 0x1F},
        {"is", 0x1F},         {"rsrc", 0x1F},          {"rexx", 0x1D},
        {"fortran", 0x19},    {"pascal", 0x1C},        {"perl", 0x19},
        {"sh", 0x19},         {"tcl", 0x19},           {"basic", 0x19},
        {"batch", 0x00},      {"tex", 0x00},           {"dcl", 0x04},
        {"lisp", 0x04},       {"siod", 0x04},          {"html", 0x4E},
        {"sgml", 0x0E},       {"php", 0x8E},           {"asp", 0x4E},
        {"plain", 0x00},
    };
    // The last two bytes form one UTF-8 letter but are drawn singly, so lines also contain broken
    // sequences, which the parsers have to get through.
    const std::string characters = "<>?%!-/*#;|'\"\\&$(){}:.,= \tabcxe019_\xc3\xa4";
    const char* const words[] = {"if",        "echo", "defun",    "car", "table", "amp",   "<?php", "<%",
                                 "?>",        "%>",   "<!--",     "-->", "/*",    "*/",    "//",    "(*",
                                 "*)",        ";|",   "|;",       "REM", "0x1F",  "1.5e3", "TRUE",  "SRCDIR",
                                 "xcopy.exe", "$x",   "__LINE__", "AND", "dialog"};
    // These markers also occur among the words above, so the random lines do open and close the
    // dynamic parser's comments.
    ADynamicLineParser::Markers markers;
    markers.strLineComment = "//";
    markers.strBlockCommentOn = "/*";
    markers.strBlockCommentOff = "*/";
    markers.chDirective = '#';
    for (const NamedParser& parser : everyParser())
    {
        // Seeded anew for each parser, so all get the same 4000 lines and a failure can be
        // repeated. The standard fixes the sequence of mt19937, and plain remainders keep the
        // lines the same across libraries, which a standard distribution would not promise.
        std::mt19937 random(20261217);
        DWORD dwCookie = 0;
        for (int nLine = 0; nLine < 4000; ++nLine)
        {
            std::string line;
            // From 0 to 23, so empty lines occur too. It is a lower bound: with 22 bytes present
            // and 23 wanted, adding "xcopy.exe" gives 31.
            const size_t nWanted = random() % 24;
            while (line.size() < nWanted)
            {
                // About one step in three adds a whole word, since single characters would rarely
                // spell a keyword or a long marker.
                if (random() % 3 == 0)
                    line += words[random() % std::size(words)];
                else
                    line += characters[random() % characters.size()];
            }
            const int n = static_cast<int>(line.size());
            std::vector<ColorBlock> blocks(3 * line.size() + 16);
            int nItems = 0, nNone = 0;
            const ADynamicLineParser::Markers* pMarkers = parser.bDynamic ? &markers : nullptr;
            const DWORD dwWithout =
                AEditorLanguage::ParseLine(parser.nType, pMarkers, dwCookie, line.data(), n, nullptr, nNone);
            const DWORD dwWith = AEditorLanguage::ParseLine(parser.nType, pMarkers, dwCookie, line.data(), n,
                                                            blocks.data(), nItems);
            const std::string where = parser.name + " from " + std::to_string(dwCookie) + ": " + line;
            // ASSERT, not EXPECT: the cookie feeds the next line, so after a first mismatch the
            // following reports would mean little. It ends the whole test, the remaining parsers
            // included.
            ASSERT_EQ(dwWith, dwWithout) << where;
            ASSERT_NE(dwWith, 0xFFFFFFFFUL) << where;
            ASSERT_LE(nItems, 3 * n) << where;
            for (int i = 0; i < nItems; ++i)
            {
                // The first block is held against 0, each later one against the block before it.
                ASSERT_GE(blocks[i].m_nCharPos, i > 0 ? blocks[i - 1].m_nCharPos : 0) << where;
                ASSERT_LE(blocks[i].m_nCharPos, n) << where;
            }
            const auto found = bits.find(parser.name);
            // A name without a mask skips the check of the bits; the other rules have been applied
            // to it above.
            if (found != bits.end())
            {
                ASSERT_EQ(dwWith & ~found->second, 0u) << where;
            }
            dwCookie = dwWith;
        }
    }
}

TEST(LineParserContractTest, TheViewKeepsTheCookieOfABufferlessParse)
{
    // Parsing the corpus in one go, cookie to cookie, with and without blocks.
    for (const NamedParser& parser : everyParser())
    {
        // Two separate chains: here each parse continues from its own cookie, so a difference
        // would be carried along as in a real text. The dynamic parser gets null markers in this
        // test and must accept them.
        DWORD dwWith = 0, dwWithout = 0;
        for (const char* line : kCorpus)
        {
            const int n = static_cast<int>(std::strlen(line));
            std::vector<ColorBlock> blocks(3 * static_cast<size_t>(n) + 16);
            int nItems = 0, nNone = 0;
            dwWith =
                AEditorLanguage::ParseLine(parser.nType, nullptr, dwWith, line, n, blocks.data(), nItems);
            dwWithout = AEditorLanguage::ParseLine(parser.nType, nullptr, dwWithout, line, n, nullptr, nNone);
            ASSERT_EQ(dwWith, dwWithout) << parser.name << ": " << line;
        }
    }
}

// ---- Keyword lists, lookup and the number test ----

TEST(SqlKeywordListTest, EachDialectHasItsListAsItStands)
{
    // The rows are matched to the dialects by index, so they must stand in the order of
    // GetDialects. Where the two figures differ the list repeats words: 611 entries with 603
    // distinct ones means 8 repeats.
    struct Count
    {
        const char* name;
        int nWords;
        size_t nDistinct;
    } counts[] = {
        {"sqloracle", 611, 603},  {"sqlmysql", 348, 348},      {"sqlinterbase", 266, 266},
        {"sqlvelocis", 234, 233}, {"sqlpostgresql", 499, 499}, {"sqlmssql", 336, 335},
        {"sqldb2", 374, 373},     {"sqlingres", 569, 569},     {"sqlanalytic", 329, 329},
        {"sqlhsql", 102, 102},
    };
    int nCount = 0;
    const ASqlLineParser::Dialect* pDialects = ASqlLineParser::GetDialects(nCount);
    // Checked before the loop, because a longer table would make counts[i] read past its ten rows.
    ASSERT_EQ(nCount, 10);
    for (int i = 0; i < nCount; ++i)
    {
        EXPECT_STREQ(pDialects[i].pszName, counts[i].name);
        EXPECT_EQ(AKeywordSet::CountList(pDialects[i].ppszKeywords), counts[i].nWords) << counts[i].name;
        EXPECT_EQ(ASqlLineParser::GetKeywords(pDialects[i]).GetSize(), counts[i].nDistinct) << counts[i].name;
    }
    // Entries that are two words, or misspelt, stay as they are and colour only what they say.
    const ASqlLineParser::Dialect& interbase = *ASqlLineParser::FindDialect(5);
    // The entry matches as a run of 14 bytes including the blank; its first word alone is no
    // match.
    EXPECT_TRUE(ASqlLineParser::GetKeywords(interbase).Contains("NAMES NATIONAL", 14));
    EXPECT_FALSE(ASqlLineParser::GetKeywords(interbase).Contains("NAMES", 5));
    EXPECT_TRUE(ASqlLineParser::GetKeywords(*ASqlLineParser::FindDialect(4)).Contains("LONGBLOW", 8));
}

TEST(AKeywordSetTest, LookupMatchesWholeRunsWithOrWithoutCase)
{
    // The null pointer ends the list; the set is given no length.
    const char* const list[] = {"SELECT", "Élan", nullptr};
    const AKeywordSet folded(list, false);
    const AKeywordSet exact(list, true);
    // Folding covers the ASCII letters and nothing else: "ÉLAN" matches "Élan" because the bytes
    // of É are equal and LAN folds, whereas "éLAN" fails on its first letter. A run must match in
    // full, so neither "SELEC" nor "SELECTS" counts as SELECT, and an empty run is no keyword.
    struct Case
    {
        const char* run;
        bool bFolded;
        bool bExact;
    } cases[] = {
        {"select", true, false},   {"Select", true, false}, {"SELECT", true, true},
        {"SELECTS", false, false}, {"SELEC", false, false}, {"", false, false},
        {"Élan", true, true},      {"éLAN", false, false},  {"ÉLAN", true, false},
    };
    for (const Case& c : cases)
    {
        const int n = static_cast<int>(std::strlen(c.run));
        EXPECT_EQ(folded.Contains(c.run, n), c.bFolded) << c.run;
        EXPECT_EQ(exact.Contains(c.run, n), c.bExact) << c.run;
    }
}

TEST(ALineParserTest, NumberTest)
{
    // The rows fix the rule: a run starts with a digit, so "x1" and ".5" fail. Hexadecimal takes a
    // small x and at least one valid digit after it, so "0X1F" and "0x" fail. Signs are accepted
    // after the first digit, which lets "1e+5" through and "5-" as well.
    struct Case
    {
        const char* run;
        bool bNumber;
    } cases[] = {
        {"0x1F", true},  {"12", true},    {"1.5", true}, {"1e10", true},   {"007", true}, {"1e+5", true},
        {"0X1F", false}, {"0xG1", false}, {"1a", false}, {"x1", false},    {"0x", false}, {"", false},
        {"0xff", true},  {"5-", true},    {".5", false}, {"1_000", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ALineParser::IsNumber(c.run, static_cast<int>(std::strlen(c.run))), c.bNumber) << c.run;
}

TEST(ALineParserTest, BlocksNeverGoBackwards)
{
    // AddBlock receives no capacity, so the caller provides the room; nItems is both the place of
    // the next block and the running count.
    ColorBlock blocks[4];
    int nItems = 0;
    ALineParser::AddBlock(blocks, nItems, 3, 6);
    ALineParser::AddBlock(blocks, nItems, 2, 8);  // before the last: dropped
    ALineParser::AddBlock(blocks, nItems, 3, 11); // at the same place: kept
    ALineParser::AddBlock(nullptr, nItems, 9, 2); // no buffer: nothing
    // Four calls leave a count of 2: neither the dropped block nor the call without a buffer may
    // advance it.
    ASSERT_EQ(nItems, 2);
    EXPECT_EQ(blocks[0].m_nColorIndex, 6);
    EXPECT_EQ(blocks[1].m_nCharPos, 3);
    EXPECT_EQ(blocks[1].m_nColorIndex, 11);
}

// ---- The language table ----

TEST(AEditorLanguageTest, ExtensionsChooseTheTypeInTableOrder)
{
    // The extension is compared whole and without regard to case, so "hxx" does not pass for "h".
    // It is taken from the file name alone: the dot in the folder "/p.sql" does not make Makefile
    // an SQL file, and a name ending in a dot matches nothing.
    struct Case
    {
        const char* path;
        AEditorLanguage::FileKind eKind;
        int nType;
    } cases[] = {
        {"/src/main.h", AEditorLanguage::kLanguage, 1},     {"/src/MAIN.Hpp", AEditorLanguage::kLanguage, 1},
        {"/src/x.hxx", AEditorLanguage::kNoMatch, 99},      {"/q/emp.sql", AEditorLanguage::kLanguage, 2},
        {"/w/page.HTML", AEditorLanguage::kLanguage, 9},    {"/w/run.cmd", AEditorLanguage::kLanguage, 12},
        {"/w/prog.f90", AEditorLanguage::kLanguage, 14},    {"/w/a.rexx", AEditorLanguage::kLanguage, 20},
        {"/w/app.res", AEditorLanguage::kLanguage, 21},     {"/w/boot.siod", AEditorLanguage::kLanguage, 24},
        {"/p/work.ALL", AEditorLanguage::kProject, 99},     {"/p/work.all", AEditorLanguage::kProject, 99},
        {"/p.sql/Makefile", AEditorLanguage::kNoMatch, 99}, {"/p/x.", AEditorLanguage::kNoMatch, 99},
    };
    for (const Case& c : cases)
    {
        // 99 must come back unchanged for project files and for names without a match, so callers
        // have to look at the returned kind before using the type.
        int nType = 99;
        EXPECT_EQ(AEditorLanguage::TypeForFileName(c.path, nType), c.eKind) << c.path;
        EXPECT_EQ(nType, c.nType) << c.path;
    }
}

TEST(AEditorLanguageTest, DatabaseKindsOpenTheirDialects)
{
    // Indexed by database kind, 0 to 12; the kinds at both ends have no dialect and give 0. Type
    // numbers do not follow the order of the kinds: 3 gives 6 and 4 gives 5, so the type cannot be
    // computed from the kind by an offset.
    const int expected[] = {0, 2, 4, 6, 5, 7, 8, 27, 28, 29, 30, 31, 0};
    for (int nKind = 0; nKind <= 12; ++nKind)
        EXPECT_EQ(AEditorLanguage::TypeForDatabaseKind(nKind), expected[nKind]) << nKind;
    int nCount = 0;
    AEditorLanguage::GetTable(nCount);
    EXPECT_EQ(nCount, 33);
    EXPECT_STREQ(AEditorLanguage::Find(8)->pszMenuText, "MSSQL Server SQL");
    EXPECT_EQ(AEditorLanguage::Find(6)->nMenuCommand, 32935u);
    EXPECT_STREQ(AEditorLanguage::Find(27)->pszScriptConstant, "DB2_TYPE");
    // The type numbers have gaps: 31 belongs to a dialect, 32 to nothing. Find returns null there,
    // so a caller with an arbitrary number must test the result before using it.
    EXPECT_EQ(AEditorLanguage::Find(32), nullptr);
}
} // namespace
