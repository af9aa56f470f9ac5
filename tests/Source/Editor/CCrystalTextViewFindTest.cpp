// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the text view's search: FindInLine, FindText and FindTextInRange (plain, case,
// whole word, regular expressions, up and down, wrapping, ranges), the selection of a found text,
// F3 and Shift+F3 with their box when nothing is found, and the stored find settings.
#include "RegularExpression/RegexpTestHooks.h"
#include "Source/Editor/TextViewWindowTest.h"

#include "ui/CWinApp.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace
{
// The flags are bits joined with |. 0 asks for a downward search that takes parts of words and,
// for a plain text, ignores case.
constexpr DWORD kCase = CCrystalTextView::FIND_MATCH_CASE;
constexpr DWORD kWord = CCrystalTextView::FIND_WHOLE_WORD;
constexpr DWORD kUp = CCrystalTextView::FIND_DIRECTION_UP;

TEST(FindInLineTest, FirstCountingOccurrenceFromTheLineStart)
{
    struct Case
    {
        const char* line;
        const char* what;
        BOOL bWholeWord;
        // The offset in bytes from the line start, or -1 for no match. In "abb b" the b at 1
        // follows a letter and the b at 2 another b, so as a whole word the one at 4 counts.
        // "x_sel sel" gives 6 because the underscore is a word character too.
        int nExpected;
    } const cases[] = {
        {"abb b", "b", TRUE, 4},
        {"abb b", "b", FALSE, 1},
        {"b", "b", TRUE, 0},
        {"select x", "sel", TRUE, -1},
        {"x_sel sel", "sel", TRUE, 6},
        {"a.b+a", "a", TRUE, 0},
        {"(a)", "a", TRUE, 1},
        {"ab", "abc", FALSE, -1},
        {"ab", "", FALSE, -1},
        {"", "a", FALSE, -1},
        // The bytes of a multi-byte letter are word characters: "caf" is no word of "café".
        {"caf\xC3\xA9 caf", "caf", TRUE, 6},
        {"\xC3\xA9t\xC3\xA9", "t", TRUE, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindInLine(c.line, c.what, c.bWholeWord), c.nExpected)
            << '"' << c.line << "\" / \"" << c.what << '"' << (c.bWholeWord ? " whole word" : "");
}

TEST(FindInLineTest, NulBytesAreOrdinaryCharacters)
{
    // The length is passed because a constructor taking only the literal would stop at the zero
    // byte. The whole word b is found at 2, right behind that byte, so a zero byte bounds a word
    // as a blank does.
    const std::string line("a\0b b", 5);
    EXPECT_EQ(FindInLine(line, "b", TRUE), 2);
    EXPECT_EQ(FindInLine(line, std::string_view("\0b", 2), FALSE), 1);
}

// What a search ignoring case found before it stopped folding the lines: FindInLine on the line
// upper-cased as a whole.
int FindInUpperCasedLine(std::string_view strLine, std::string_view strUpper, BOOL bWholeWord)
{
    std::string upper(strLine);
    // Only a to z change, whatever the locale, and the line keeps its length. The bytes of
    // multi-byte letters stay as they are, and an offset found in the copy is valid in the
    // original line.
    for (char& c : upper)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return FindInLine(upper, strUpper, bWholeWord);
}

TEST(FindInLineTest, IgnoringCaseFindsWhatTheUpperCasedLineGives)
{
    // The row with "{[}]" guards the folding: '[' and '{' differ in ASCII by the same bit 0x20 as
    // 'A' and 'a', so a fold that just cleared this bit would confuse them.
    struct Case
    {
        const char* line;
        const char* upper; // the searched text upper-cased
        BOOL bWholeWord;
        int nExpected;
    } const cases[] = {
        {"Select x FROM", "FROM", FALSE, 9},
        {"the Ledger, ledger", "LEDGER", FALSE, 4},
        {"xledger Ledger", "LEDGER", TRUE, 8},
        {"lLlL", "LL", FALSE, 0},
        {"a_1 A_1", "A_1", TRUE, 0},
        {"x_1 A_1", "_1", FALSE, 1},
        {"{[}]", "[}", FALSE, 1},
        {"ab", "ABC", FALSE, -1},
        {"ab", "", FALSE, -1},
        {"", "A", FALSE, -1},
        // Only ASCII letters fold: the bytes of "é" and "É" differ.
        {"caf\xC3\xA9 CAF\xC3\x89", "CAF\xC3\x89", FALSE, 6},
        {"caf\xC3\xA9 caf", "CAF", TRUE, 6},
    };
    for (const Case& c : cases)
    {
        const std::string id =
            std::string("\"") + c.line + "\" / \"" + c.upper + '"' + (c.bWholeWord ? " whole word" : "");
        EXPECT_EQ(FindInLineIgnoringCase(c.line, c.upper, c.bWholeWord), c.nExpected) << id;
        EXPECT_EQ(FindInUpperCasedLine(c.line, c.upper, c.bWholeWord), c.nExpected)
            << id << " (upper-cased line)";
    }

    // Random lines over letters of both cases, word and other bytes, and a zero byte.
    std::mt19937 random(20260318);
    // Few distinct bytes make chance matches frequent. The array is no string literal, so sizeof
    // counts just these eleven bytes, the zero byte among them.
    const char alphabet[] = {'a', 'A', 'b', 'B', '_', ' ', '1', '\0', '\xC3', '[', '{'};
    const auto text = [&](size_t nMax)
    {
        std::string s(random() % (nMax + 1), ' ');
        for (char& c : s)
            c = alphabet[random() % sizeof(alphabet)];
        return s;
    };
    for (int i = 0; i < 20000; ++i)
    {
        // Short lines (copied whole), lines of several blocks of sixteen and a rest; short texts
        // and, every third time, a piece of the line itself of up to 24 bytes.
        const std::string line = text(i % 4 == 0 ? 120 : 40);
        std::string upper = text(3);
        if (i % 3 == 0 && !line.empty())
        {
            // The line is not empty here, which keeps the modulo from dividing by zero and nFrom
            // below the size, as substr demands. substr cuts a piece at the line end: from 38 in a
            // line of 40 bytes it gives at most two.
            const size_t nFrom = random() % line.size();
            upper = line.substr(nFrom, 1 + random() % 24);
        }
        for (char& c : upper)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        const BOOL bWholeWord = i % 2;
        ASSERT_EQ(FindInLineIgnoringCase(line, upper, bWholeWord),
                  FindInUpperCasedLine(line, upper, bWholeWord))
            << '"' << line << "\" / \"" << upper << '"' << (bWholeWord ? " whole word" : "");
    }
}

class FindTest : public TextViewWindowTest
{
protected:
    void ShowSample()
    {
        Show({"select a from dual", "SELECT b FROM t where a = b", "abb b", "end",
              "gr\xC3\xB6\xC3\x9F"
              "e"});
    }
    void Command(UINT nID) { m_view.SendMessage(WM_COMMAND, nID, 0); }
};

TEST_F(FindTest, FindTextCases)
{
    ShowSample();
    struct Case
    {
        const char* id;
        const char* what;
        CPoint ptStart;
        DWORD dwFlags;
        BOOL bWrap;
        // A regular expression keeps to the case even without kCase and takes no notice of kWord.
        // On the start line it sees the text from x on as a string of its own: "^b" matches at {7,
        // 1}, but from {6, 1} the rest begins with a blank, and no later line begins with b.
        BOOL bRegExp;
        CPoint ptExpected; // y -1: not found
        // In bytes: the row with the dot takes g, r and two letters of two bytes each, which makes
        // 6.
        int nLength;       // the regular expression's match length
    } const cases[] = {
        {"match case", "SELECT", {0, 0}, kCase, FALSE, FALSE, {0, 1}, 0},
        {"ignore case finds the upper-case word", "select", {1, 0}, 0, FALSE, FALSE, {0, 1}, 0},
        {"ignore case, lower search text", "FrOm", {0, 0}, 0, FALSE, FALSE, {9, 0}, 0},
        {"from the start position", "a", {8, 1}, kCase, FALSE, FALSE, {22, 1}, 0},
        {"whole word", "b", {0, 0}, kWord, FALSE, FALSE, {7, 1}, 0},
        {"whole word in abb b", "b", {0, 2}, kWord, FALSE, FALSE, {4, 2}, 0},
        {"whole word, case", "ab", {0, 0}, kWord | kCase, FALSE, FALSE, {-1, -1}, 0},
        {"no wrap", "select", {1, 0}, kCase, FALSE, FALSE, {-1, -1}, 0},
        {"wrap from the end to the start", "select", {1, 0}, kCase, TRUE, FALSE, {0, 0}, 0},
        {"wrap, nothing anywhere", "zzz", {2, 2}, 0, TRUE, FALSE, {-1, -1}, 0},
        {"empty text", "", {0, 0}, 0, TRUE, FALSE, {-1, -1}, 0},
        {"start past the last line", "end", {0, 9}, 0, TRUE, FALSE, {0, 3}, 0},
        {"regular expression ignores no case", "S.L", {0, 0}, 0, FALSE, TRUE, {0, 1}, 3},
        {"regular expression with match length", "fr(o)m", {0, 0}, kCase, FALSE, TRUE, {9, 0}, 4},
        {"^ matches at the search start", "^b", {7, 1}, 0, FALSE, TRUE, {7, 1}, 1},
        {"^ not inside the remainder", "^b", {6, 1}, 0, FALSE, TRUE, {-1, -1}, 0},
        {"regular expression, whole word flag ignored", "b", {0, 2}, kWord, FALSE, TRUE, {1, 2}, 1},
        {"repetition", "b+", {0, 2}, 0, FALSE, TRUE, {1, 2}, 2},
        {"word anchors", "\\<b\\>", {0, 2}, 0, FALSE, TRUE, {4, 2}, 1},
        {"compile error finds nothing", "a(", {0, 0}, 0, TRUE, TRUE, {-1, -1}, 0},
        {"dot takes a whole character", "gr.\xC3\x9F", {0, 0}, 0, FALSE, TRUE, {0, 4}, 6},
        {"up: rest of the start line first", "b", {0, 2}, kUp, FALSE, FALSE, {1, 2}, 0},
        {"up: a line above", "b", {0, 3}, kUp, FALSE, FALSE, {1, 2}, 0},
        {"up: a later match on the start line", "b", {3, 1}, kUp | kWord, FALSE, FALSE, {7, 1}, 0},
        {"up: first match of a line above", "a", {23, 1}, kUp | kCase, FALSE, FALSE, {7, 0}, 0},
        {"up: no wrap", "end", {0, 2}, kUp, FALSE, FALSE, {-1, -1}, 0},
        {"up: wrap to the last line", "end", {0, 2}, kUp, TRUE, FALSE, {0, 3}, 0},
        {"up: regular expression", "d$", {0, 3}, kUp, FALSE, TRUE, {2, 3}, 1},
    };
    for (const Case& c : cases)
    {
        // -5 is neither a position in the text nor the -1 that marks a miss in the table, so a
        // value that FindText left alone can be told from one it wrote.
        CPoint ptFound(-5, -5);
        int nLength = -5;
        const BOOL bFound =
            m_view.FindText(c.what, c.ptStart, c.dwFlags, c.bWrap, &ptFound, c.bRegExp, &nLength);
        if (c.ptExpected.y < 0)
        {
            EXPECT_FALSE(bFound) << c.id;
            EXPECT_EQ(ptFound, CPoint(-5, -5)) << c.id << ": written only on success";
            continue;
        }
        ASSERT_TRUE(bFound) << c.id;
        EXPECT_EQ(ptFound, c.ptExpected) << c.id << ": " << ptFound.x << "," << ptFound.y;
        if (c.bRegExp)
        {
            EXPECT_EQ(nLength, c.nLength) << c.id;
        }
        else
        {
            EXPECT_EQ(nLength, -5) << c.id << ": a plain search gives no length";
        }
        EXPECT_EQ(m_view.IsLastSearchRegExp(), c.bRegExp) << c.id;
    }
}

TEST_F(FindTest, RangeEndsTheSearch)
{
    ShowSample();
    CPoint ptFound;
    // A match at the range end does not count; one starting before it does.
    EXPECT_FALSE(
        m_view.FindTextInRange("b", CPoint(0, 0), CPoint(0, 0), CPoint(7, 1), kCase, FALSE, &ptFound));
    ASSERT_TRUE(
        m_view.FindTextInRange("b", CPoint(0, 0), CPoint(0, 0), CPoint(8, 1), kCase, FALSE, &ptFound));
    EXPECT_EQ(ptFound, CPoint(7, 1));
    // A start before the range begin starts there; wrapping goes back to the range begin.
    ASSERT_TRUE(
        m_view.FindTextInRange("a", CPoint(0, 0), CPoint(0, 2), CPoint(3, 3), kCase, FALSE, &ptFound));
    EXPECT_EQ(ptFound, CPoint(0, 2));
    ASSERT_TRUE(m_view.FindTextInRange("a", CPoint(1, 2), CPoint(0, 2), CPoint(3, 3), kCase, TRUE, &ptFound));
    EXPECT_EQ(ptFound, CPoint(0, 2));
    EXPECT_FALSE(m_view.FindTextInRange("a", CPoint(0, 0), CPoint(2, 1), CPoint(2, 1), 0, TRUE, &ptFound))
        << "empty range";
    EXPECT_FALSE(m_view.FindTextInRange("a", CPoint(0, 2), CPoint(0, 1), CPoint(3, 3), kUp, TRUE, &ptFound))
        << "upwards only over the whole text";
    EXPECT_TRUE(m_view.FindTextInBlock("end", CPoint(0, 0), CPoint(0, 0), CPoint(3, 3), 0, FALSE, &ptFound));
}

TEST_F(FindTest, HighlightTextSelectsAndScrollsWithoutTouchingTheIdealColumn)
{
    ShowNumbered(200, 10);
    m_view.SetCursorPos(CPoint(3, 0));
    const int nIdeal = m_view.GetIdealCharPos();
    EXPECT_TRUE(m_view.HighlightText(CPoint(5, 150), 3));
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(8, 150));
    EXPECT_EQ(m_view.GetAnchor(), CPoint(8, 150));
    EXPECT_EQ(Selected(), "150");
    EXPECT_LE(m_view.GetTopLine(), 150);
    EXPECT_GT(m_view.GetTopLine() + m_view.GetVisibleLines(), 150);
    EXPECT_EQ(m_view.GetIdealCharPos(), nIdeal);
}

TEST_F(FindTest, RepeatWalksTheMatchesAndWrapsFromTheEndToTheStart)
{
    Show({"x b", "abb b b", "end b"});
    Place(CPoint(0, 0));
    Key("F3");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 0)) << "no last search yet";
    EXPECT_FALSE(m_view.IsRepeatedSearch());

    // The switches are match case, whole word and up. With case ignored B finds b, and whole word
    // passes over the two b in "abb".
    m_view.SetLastSearch("B", FALSE, TRUE, FALSE);
    const CPoint expected[] = {{2, 0}, {4, 1}, {6, 1}, {4, 2}, {2, 0}};
    for (const CPoint& pt : expected)
    {
        Key("F3");
        // The caret stands behind the one-character match, and the next F3 starts there; from the
        // match itself it would find the same b again.
        EXPECT_EQ(m_view.GetCursorPos(), CPoint(pt.x + 1, pt.y));
        EXPECT_EQ(Selected(), "b");
    }
    EXPECT_TRUE(m_view.IsRepeatedSearch());
}

TEST_F(FindTest, FindPreviousLooksAtTheRestOfTheStartLineFirst)
{
    Show({"foo x", "foo foo foo"});
    m_view.SetLastSearch("foo", TRUE, FALSE, FALSE);
    Place(CPoint(5, 1)); // in the middle of the second foo
    // The three foo start at 0, 4 and 8. The rest of the line from 5 holds only the one at 8, so
    // the caret goes forward to 11 although the search runs upwards.
    Key("Shift+F3");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(11, 1)) << "the later match on the start line";
    Key("Shift+F3");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(3, 0)) << "the first match of the line above";
    Key("Shift+F3");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(3, 1)) << "wrapped to the last line";
    // Shift+F3 turns the direction for its own step only. The stored flags hold no kUp, so the F3
    // below goes down from {3, 1} to the foo at 4.
    EXPECT_EQ(m_view.GetLastSearchFlags(), kCase) << "the direction is restored";
    Key("F3");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(7, 1));
}

TEST_F(FindTest, RepeatOfARegularExpressionSelectsTheMatch)
{
    Show({"abb b", "xbbbx"});
    CPoint ptFound;
    // SetLastSearch has no switch for regular expressions, so this call is what makes the last
    // search one. It has to run before the repeat commands, which would otherwise look for the
    // plain text "b+".
    ASSERT_TRUE(m_view.FindText("b+", CPoint(0, 0), 0, FALSE, &ptFound, TRUE));
    m_view.SetLastSearch("b+", FALSE, FALSE, FALSE);
    Place(CPoint(0, 0));
    Command(57640);
    EXPECT_EQ(Selected(), "bb");
    Command(57640);
    EXPECT_EQ(Selected(), "b");
    Command(57640);
    EXPECT_EQ(Selected(), "bbb");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(4, 1));
}

TEST_F(FindTest, RepeatOfAMissingTextShowsItsBox)
{
    Show({"select 1", "from dual"});
    m_view.SetLastSearch("50% off", FALSE, FALSE, FALSE);
    Place(CPoint(2, 1));
    AfxClearMessageBoxRecords();
    Key("F3");
    Command(32791);
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 2u);
    for (const AFX_MESSAGEBOX_RECORD& box : boxes)
    {
        EXPECT_EQ(box.strText, "Cannot find string '50% off'");
        EXPECT_EQ(box.strTitle, "TarvikSQL Information");
        EXPECT_TRUE(box.nType & MB_ICONINFORMATION);
    }
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 1));
    EXPECT_FALSE(m_view.IsSelection());
}

TEST_F(FindTest, AnExpressionTooComplexToMatchEndsTheSearchWithItsBox)
{
    // With a small step budget the first line is too much for "(a|a)*[c]"; the second line would
    // match, but the search ends where the engine gave up.
    Show({std::string(2000, 'a').c_str(), "c"});
    // An a can match in two ways and no c follows, so the ways to try can double with each further
    // a, and 1000 steps do not last for 2000 letters. The budget is not a setting of the view and
    // stays until it is set again.
    SetRegexpStepBudget(1000);
    CPoint ptFound(-5, -5);
    EXPECT_FALSE(m_view.FindText("(a|a)*[c]", CPoint(0, 0), 0, TRUE, &ptFound, TRUE));
    EXPECT_TRUE(m_view.IsLastSearchTooComplex());
    EXPECT_EQ(ptFound, CPoint(-5, -5));

    // F3 repeats it and shows why nothing was found.
    m_view.SetLastSearch("(a|a)*[c]", FALSE, FALSE, FALSE);
    Place(CPoint(0, 0));
    AfxClearMessageBoxRecords();
    Key("F3");
    // Lifts the small budget before the checks, since a failing ASSERT below would leave the test
    // at once and keep the budget for the searches of later tests.
    SetRegexpStepBudget(0);
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "expression too complex");
    EXPECT_EQ(boxes[0].strTitle, "TarvikSQL Information");

    // Within the budget the same search goes on to the second line; a plain search never gives up.
    ASSERT_TRUE(m_view.FindText("(a|a)*[c]", CPoint(0, 0), 0, TRUE, &ptFound, TRUE));
    EXPECT_EQ(ptFound, CPoint(0, 1));
    EXPECT_FALSE(m_view.IsLastSearchTooComplex());
    EXPECT_FALSE(m_view.FindText("zzz", CPoint(0, 0), 0, TRUE, &ptFound));
    EXPECT_FALSE(m_view.IsLastSearchTooComplex());
}

TEST_F(FindTest, SettingsOutliveTheViewAndAResetEndsTheLastSearch)
{
    CWinApp app("TarvikFindTest");
    app.SetRegistryKey("Tarvik");
    Show({"abc"});
    BOOL bCase = TRUE, bWord = TRUE, bUp = TRUE;
    CString text = "x";
    m_view.GetFindSettings(bCase, bWord, bUp, text);
    EXPECT_FALSE(bCase);
    EXPECT_FALSE(bWord);
    EXPECT_FALSE(bUp);
    EXPECT_EQ(text, "");

    m_view.SetLastSearch("needle", TRUE, TRUE, TRUE);
    EXPECT_EQ(app.GetProfileInt("CrystalEdit\\Find", "MatchCase", 0), 1u);
    EXPECT_EQ(app.GetProfileInt("CrystalEdit\\Find", "WholeWord", 0), 1u);
    EXPECT_EQ(app.GetProfileString("CrystalEdit\\Find", "FindWhat"), "needle");
    m_view.GetFindSettings(bCase, bWord, bUp, text);
    EXPECT_TRUE(bUp) << "the view's own last search keeps its direction";

    // A second view on the same buffer has no search of its own, so its settings come from the
    // stored profile. Case, whole word and text are taken over from there, the direction is not.
    TestTextView other(&m_buffer);
    EXPECT_FALSE(other.HasLastSearch());
    other.GetFindSettings(bCase, bWord, bUp, text);
    EXPECT_TRUE(bCase);
    EXPECT_TRUE(bWord);
    EXPECT_FALSE(bUp) << "a new view searches down";
    EXPECT_EQ(text, "needle");

    // A new text needs the find command before F3 works; the text stays.
    m_view.AttachToBuffer();
    EXPECT_FALSE(m_view.HasLastSearch());
    EXPECT_EQ(m_view.GetLastSearchText(), "needle");
    Place(CPoint(0, 0));
    AfxClearMessageBoxRecords();
    // "needle" does not occur in "abc", so a search would end with a box, as in the test of a
    // missing text. No box means that the command does not search at all without a last search.
    Command(57640);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}
} // namespace
