// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the regular-expression engine: its operators, anchors and bracket expressions, the
// leftmost match with ordered alternation, groups, every compile error, case folding, UTF-8
// subjects, catastrophic patterns and long lines, and the budget that gives up a match.
#include "RegularExpression/Regexp.h"
#include "RegularExpression/RegexpTestHooks.h"

#include "core/CWinThread.h"
#include "core/KernelObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct MatchCase
{
    const char* pattern;
    const char* subject;
    int start; // -1: no match
    int length;
};

void ExpectMatches(const MatchCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const MatchCase& c = cases[i];
        const std::string id = std::string("«") + c.pattern + "» on «" + c.subject + "»";
        Regexp re(c.pattern, FALSE);
        ASSERT_TRUE(re.IsCompiled()) << id << ": " << re.GetError().GetString();
        const BOOL found = re.Match(c.subject);
        EXPECT_EQ(found != FALSE, c.start >= 0) << id;
        if (found && c.start >= 0)
        {
            EXPECT_EQ(re.GroupStart(0), c.start) << id;
            EXPECT_EQ(re.GroupLength(0), c.length) << id;
        }
    }
}

} // namespace

TEST(RegexpTest, OperatorsAnchorsAndLiteralsMatchLeftmost)
{
    const MatchCase cases[] = {
        {"", "abc", 0, 0},
        {"abc*", "abccc", 0, 5},
        {"abc*", "xab", 1, 2},
        {"(abc)*", "abcabcx", 0, 6},
        {"(abc)*d", "abcabd", 5, 1},
        {"(abc)*d", "abcabcd", 0, 7},
        {"ab\\*", "xab*", 1, 3},
        {"ab\\*", "abb", -1, 0},
        {"a|ab", "ab", 0, 1},
        {"ab|a", "ab", 0, 2},
        {"x*", "xxxy", 0, 3},
        {"x*", "yxx", 0, 0},
        {"a+", "baaa", 1, 3},
        {"a?b", "b", 0, 1},
        {"a?b", "aab", 1, 2},
        {"colou?r", "a color", 2, 5},
        {"(a|b)+c", "xabac", 1, 4},
        {"a.c", "abc", 0, 3},
        {".*c", "abcbc", 0, 5},
        {"a.*b.*c", "xaxbxcx", 1, 5},
        {"\\(x\\)", "f(x)", 1, 3},
        {"\\.", "a.b", 1, 1},
        {"\\\\", "a\\b", 1, 1},
        {"\\n", "an", 1, 1},
        {"^ab", "xab", -1, 0},
        {"^ab", "abx", 0, 2},
        {"$", "abc", 3, 0},
        {"c$", "cbc", 2, 1},
        {"^$", "", 0, 0},
        {"a^", "a", -1, 0},
        {"a^b", "ab", -1, 0},
        {"a$b", "ab", -1, 0},
        {"\\<ab", "x ab", 2, 2},
        {"\\<ab", "xab", -1, 0},
        {"\\<ab", "ab", 0, 2},
        {"b\\>", "ab c", 1, 1},
        {"b\\>", "ab", 1, 1},
        {"b\\>", "abc", -1, 0},
        {"\\<", "  x", 2, 0},
        {"\\<x_1\\>", "y x_1 z", 2, 3},
        {"(a+)*b", "aaab", 0, 4},
        {"(a*)?b", "aab", 0, 3},
        {"(ab|a)(bc|c)", "abc", 0, 3},
        {"a(b|c)*d", "abcbd", 0, 5},
        {"a(b|c)*d", "abcbe", -1, 0},
        {"xy*z", "xyyyyz", 0, 6},
        {"x[yz]*z", "xyzyz", 0, 5},
        {"x[^z]*z", "xyyyz", 0, 5},
        // A literal every match starts with, or holds, chooses where to try.
        {"\\<led[g]er\\>", "pledger ledgers ledger", 16, 6},
        {"(abc)+d", "ababcabcd", 2, 7},
        {"(ab)ab", "aabab", 1, 4},
        {"\\>ab", "ab", -1, 0},
        {"[0-9]+px", "12p 3px", 4, 3},
        {"aab", "aaab", 1, 3},
    };
    ExpectMatches(cases, std::size(cases));
}

// The literal filter reads only the bytes it is given and rejects a text only when the literal
// every match starts with or holds is missing there.
TEST(RegexpTest, TheLiteralFilterRejectsOnlyTextsWithoutTheLiteral)
{
    const struct
    {
        const char* pattern;
        const char* text;
        size_t length;
        BOOL can;
    } cases[] = {
        {"\\<led[g]er\\>", "no such word", 12, FALSE}, // the starting literal "led" is missing
        {"\\<led[g]er\\>", "misled them", 11, TRUE},   // "led" is there; Match decides
        {"\\<led[g]er\\>", "xxledger", 4, FALSE},      // only the first four bytes count
        {"[a-z]+ world", "hello there", 11, FALSE},    // the held literal " world" is missing
        {"[a-z]+ world", "hello world", 11, TRUE},
        {"^abc", "xyz", 3, FALSE},      // anchored: the held literal still counts
        {"^x*", "yyy", 3, TRUE},        // no literal at all
        {"(ab|cd)", "zzz", 3, TRUE},    // literals only inside alternatives
        {"LEDGER", "ledger", 6, FALSE}, // literals compare case by case
    };
    for (const auto& c : cases)
    {
        Regexp re(c.pattern, FALSE);
        ASSERT_TRUE(re.IsCompiled()) << c.pattern;
        EXPECT_EQ(re.CanMatch(c.text, c.length), c.can) << c.pattern << " on " << c.text;
    }
    Regexp folded("ledger", TRUE); // folded letters become brackets: nothing to filter on
    EXPECT_TRUE(folded.CanMatch("LEDGER", 6));
}

TEST(RegexpTest, BracketExpressions)
{
    const MatchCase cases[] = {
        {"[]a]", "x]", 1, 1},        {"[]a]", "xa", 1, 1},      {"[^]a]", "]ab", 2, 1},
        {"[a-]", "x-", 1, 1},        {"[a-]", "xa", 1, 1},      {"[-a]", "x-", 1, 1},
        {"[^a]", "a", -1, 0},        {"[^a]", "ab", 1, 1},      {"[a-c]+", "xbcad", 1, 3},
        {"[0-9a-f]+", "x3fZ", 1, 2}, {"[a-c-e]+", "xde", 1, 2}, {"[\\]+", "a\\\\b", 1, 2},
        {"[a\\]]", "\\]", 0, 2},     {"[.*]", "a*", 1, 1},      {"[[]", "x[", 1, 1},
    };
    ExpectMatches(cases, std::size(cases));
}

TEST(RegexpTest, UTF8CharactersAreNeverSplit)
{
    const MatchCase cases[] = {
        {".", "é", 0, 2},
        {"a.b", "aéb", 0, 4},
        {"a..b", "aéb", -1, 0},
        {"[à-ü]", "xé", 1, 2},
        {"[à-ü]", "xz", -1, 0},
        {"[^a]", "é", 0, 2},
        {"[é]+", "aééb", 1, 4},
        {"é*", "ééx", 0, 4},
        {"é*é", "ééé", 0, 6},
        {"aé*", "aé", 0, 3},
        {".*é", "aéaéb", 0, 6},
        {".+b", "€€b", 0, 7},
        {"[^x]*y", "€€y", 0, 7},
        {"\\<über", "x über", 2, 5},
        {"\\<ber", "über", -1, 0},
        {"€", "a€", 1, 3},
        {"\\€", "a€", 1, 3},
        // A lone lead byte, or a sequence cut short, in the pattern matches only itself alone.
        {"a\xC3", "a\xC3\xA9", -1, 0},
        {"a\xE2\x82", "a\xE2\x82\xAC", -1, 0},
        {"\xE2\x82", "\xE2\x82\xAC\xE2\x82!", 3, 2},
        {"a\xC3",
         "a\xC3"
         "b",
         0, 2},
        {"\xC3"
         "*b",
         "\xC3\xA9"
         "b",
         2, 1},
    };
    ExpectMatches(cases, std::size(cases));
}

TEST(RegexpTest, GroupsReportTheirPositions)
{
    Regexp repeated("(a)*", FALSE);
    ASSERT_TRUE(repeated.Match("aaa"));
    EXPECT_EQ(repeated.GroupStart(1), 2); // the last repetition
    EXPECT_EQ(repeated.GroupLength(1), 1);

    Regexp three("(a)(b+)(c)?", FALSE);
    ASSERT_TRUE(three.Match("xabbd"));
    EXPECT_EQ(three.GroupStart(1), 1);
    EXPECT_EQ(three.GroupStart(2), 2);
    EXPECT_EQ(three.GroupLength(2), 2);
    EXPECT_EQ(three.GroupStart(3), -1); // took no part
    EXPECT_EQ(three.GroupStart(12), three.GroupStart(9));
    EXPECT_EQ(three.GroupStart(-1), -1);

    Regexp nine("(a)(b)(c)(d)(e)(f)(g)(h)(i)", FALSE);
    ASSERT_TRUE(nine.IsCompiled());
    ASSERT_TRUE(nine.Match("xabcdefghi"));
    EXPECT_EQ(nine.GroupStart(9), 9);
    EXPECT_EQ(nine.GroupLength(9), 1);
}

TEST(RegexpTest, CompileErrorsGiveTheirTexts)
{
    const struct
    {
        const char* pattern;
        const char* error; // nullptr: compiles
    } cases[] = {
        {"(a*)*", "*+ operand could be empty"},
        {"(a?)+", "*+ operand could be empty"},
        {"^*", "*+ operand could be empty"},
        {"\\<+", "*+ operand could be empty"},
        {"(a+)*", nullptr},
        {"(a*)?", nullptr},
        {"a**", "nested *?+"},
        {"a+?", "nested *?+"},
        {"*a", "?+* follows nothing"},
        {"(+a)", "?+* follows nothing"},
        {"a|?b", "?+* follows nothing"},
        {"(a", "unterminated ()"},
        {"((a)", "unterminated ()"},
        {"a)", "unmatched ()"},
        {"[a", "unmatched []"},
        {"[]", "unmatched []"},
        {"[z-a]", "invalid [] range"},
        {"[ü-a]", "invalid [] range"},
        {"ab\\", "trailing \\"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", "too many ()"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)", nullptr},
        {"a|", nullptr},
        {"()", nullptr},
    };
    for (const auto& c : cases)
    {
        Regexp re(c.pattern, FALSE);
        EXPECT_EQ(re.IsCompiled() != FALSE, c.error == nullptr) << c.pattern;
        EXPECT_STREQ(re.GetError().GetString(), c.error ? c.error : "") << c.pattern;
    }

    Regexp null(nullptr, FALSE);
    EXPECT_FALSE(null.IsCompiled());
    EXPECT_STREQ(null.GetError().GetString(), "NULL argument to regcomp");

    Regexp big(std::string(40000, 'a').c_str(), FALSE);
    EXPECT_STREQ(big.GetError().GetString(), "regexp too big");
    Regexp fits(std::string(32000, 'a').c_str(), FALSE);
    EXPECT_TRUE(fits.IsCompiled());
}

TEST(RegexpTest, AFailedCompileMatchesNothingAndTheNextMatchClearsItsError)
{
    Regexp re("(a", FALSE);
    EXPECT_FALSE(re.Match("(a"));
    EXPECT_STREQ(re.GetError().GetString(), "");

    Regexp ok("a", FALSE);
    EXPECT_FALSE(ok.Match(nullptr));
    EXPECT_STREQ(ok.GetError().GetString(), "NULL argument to regexec");
    ok.ClearError();
    EXPECT_STREQ(ok.GetError().GetString(), "");
}

TEST(RegexpTest, IgnoreCaseFoldsLettersOutsideBrackets)
{
    const struct
    {
        const char* pattern;
        const char* subject;
        bool found;
    } cases[] = {
        {"abc", "xABc", true},
        {"[a]b", "AB", false},
        {"[a]b", "aB", true},
        {"x[a-c]+y", "XbcY", true},
        {"x[a-c]+y", "XBCY", false},
        {"\\<word\\>", "a WORD b", true},
        // An escaped letter means the letter itself, in either case.
        {"\\n", "N", true},
        {"\\.", "a.", true},
    };
    for (const auto& c : cases)
    {
        Regexp re(c.pattern, TRUE);
        ASSERT_TRUE(re.IsCompiled()) << c.pattern;
        EXPECT_EQ(re.Match(c.subject) != FALSE, c.found) << c.pattern << " on " << c.subject;
    }
}

TEST(RegexpTest, CatastrophicPatternsAreDecidedWithoutGivingUp)
{
    // Patterns whose alternatives overlap took a backtracking matcher 2^n steps on n "a" before it
    // gave up, and a search with them found nothing where it should have found something. They are
    // decided now, case-folded too (which leaves no literal to skip the subject with).
    const struct
    {
        const char* pattern;
        std::string subject;
        int start; // -1: no match
        int length;
    } cases[] = {
        {"(a+)+b", std::string(30, 'a'), -1, 0},
        {"(a|a)*c", std::string(30, 'a'), -1, 0},
        {"(a|aa)+b", std::string(30, 'a'), -1, 0},
        {"(a|a)*(b|c)", std::string(60, 'a'), -1, 0},
        {"(a+)+b", std::string(30, 'a') + "b", 0, 31},
        {"(a|aa)+b", "x" + std::string(40, 'a') + "b", 1, 41},
        {"(a|a)*[c]", std::string(40, 'a') + "c", 0, 41},
        {"(.+.+)*[x]", std::string(50, 'y'), -1, 0},
    };
    for (BOOL ignoreCase : {FALSE, TRUE})
    {
        for (const auto& c : cases)
        {
            const std::string id = std::string("«") + c.pattern + "» on " + std::to_string(c.subject.size()) +
                                   " bytes" + (ignoreCase ? ", ignoring case" : "");
            Regexp re(c.pattern, ignoreCase);
            ASSERT_TRUE(re.IsCompiled()) << id;
            const BOOL found = re.Match(c.subject.c_str());
            EXPECT_STREQ(re.GetError().GetString(), "") << id;
            EXPECT_EQ(found != FALSE, c.start >= 0) << id;
            if (found && c.start >= 0)
            {
                EXPECT_EQ(re.GroupStart(0), c.start) << id;
                EXPECT_EQ(re.GroupLength(0), c.length) << id;
            }
        }
    }
}

TEST(RegexpTest, AGroupRepeatedAlongALongLineIsMatched)
{
    // Each repetition of a group took a level of recursion: on a long line the match was given up
    // and the line reported as holding no match.
    Regexp deep("(ab)*$", FALSE);
    std::string pairs;
    for (int i = 0; i < 200000; ++i)
        pairs += "ab";
    ASSERT_TRUE(deep.Match(pairs.c_str()));
    EXPECT_EQ(deep.GroupStart(0), 0);
    EXPECT_EQ(deep.GroupLength(0), 400000);
    EXPECT_EQ(deep.GroupStart(1), 399998); // the last repetition
    EXPECT_EQ(deep.GroupLength(1), 2);

    // A short line with the same pattern still matches, and the object stays usable.
    EXPECT_TRUE(deep.Match("xabab"));
    EXPECT_EQ(deep.GroupStart(0), 1);
}

TEST(RegexpTest, AMatchBeyondTheStepBudgetEndsWithItsError)
{
    Regexp re("(a|a)*[c]", FALSE);
    const std::string subject(1000, 'a');
    SetRegexpStepBudget(1000);
    EXPECT_FALSE(re.Match(subject.c_str()));
    EXPECT_STREQ(re.GetError().GetString(), "expression too complex");
    EXPECT_TRUE(re.Match("aac")) << "a short subject is still matched";
    EXPECT_STREQ(re.GetError().GetString(), "");
    SetRegexpStepBudget(0);

    EXPECT_FALSE(re.Match(subject.c_str()));
    EXPECT_STREQ(re.GetError().GetString(), "");

    // The backtracker stops at the budget too, however many steps per byte it may take (it would
    // take 2^40 here); the automaton then decides.
    SetRegexpBacktrackFactor(1000000000);
    Regexp nested("(a+)+[b]", FALSE);
    EXPECT_FALSE(nested.Match(std::string(40, 'a').c_str()));
    EXPECT_STREQ(nested.GetError().GetString(), "");
    SetRegexpBacktrackFactor(-1);
}

namespace
{
BOOL g_deepFound = FALSE;
int g_deepLength = 0;

UINT MatchLongRepetition(LPVOID)
{
    std::string pairs;
    for (int i = 0; i < 50000; ++i)
        pairs += "ab";
    Regexp deep("(ab)*$", FALSE);
    g_deepFound = deep.Match(pairs.c_str());
    g_deepLength = deep.GroupLength(0);
    return 0;
}
} // namespace

TEST(RegexpTest, ALongRepetitionOnASmallThreadStackIsMatchedWithoutOverflow)
{
    // Started suspended: a thread that ended before m_bAutoDelete was cleared would delete itself.
    CWinThread* thread =
        AfxBeginThread(MatchLongRepetition, nullptr, THREAD_PRIORITY_NORMAL, 512 * 1024, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    ASSERT_EQ(WaitForSingleObject(*thread, INFINITE), WAIT_OBJECT_0);
    delete thread;
    EXPECT_TRUE(g_deepFound);
    EXPECT_EQ(g_deepLength, 100000);
}
