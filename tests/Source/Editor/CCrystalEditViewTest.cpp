// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Typing tests of the edit view, driven by synthetic keys on an offscreen view: typing in insert
// and overwrite mode, Enter with the automatic indentation of each bracket style and the undo
// steps it leaves, Backspace and Delete at the edges, Tab and Shift+Tab on blocks and lines,
// deleting a column selection, and the word-completion trigger.
#include "Source/Editor/TextViewWindowTest.h"

#include <gtest/gtest.h>

namespace
{
// Drives an edit view through typed characters and keys and compares the text that results in the
// shared m_buffer. A test shows its text first, which sets up the view, and then swaps in new text
// with Reset as often as it needs. Select places the caret or a selection, Type and Key change the
// text through the view, and Text reads the buffer back as one string. Points are (character,
// line), both from 0, and characters are counted in bytes.
class EditViewTest : public ViewWindowTest<TestEditView>
{
protected:
    // The whole text, lines joined by "|".
    CString Text()
    {
        // An empty last line shows up as a bar at the end, so "plain|" stands for two lines. A bar
        // inside the text itself could not be told from a line break.
        CString text;
        for (int i = 0; i < m_buffer.GetLineCount(); ++i)
        {
            if (i > 0)
                text += "|";
            // The length is passed along because a line may hold bytes that a search for the
            // terminating zero would stop at.
            text += CString(m_buffer.GetLineText(i), m_buffer.GetLineLength(i));
        }
        return text;
    }
    // New text for the view (the view resets: its settings are set again afterwards).
    void Reset(const std::vector<const char*>& lines)
    {
        // The old lines must go before the buffer is filled, and the view is attached last so that
        // it starts from the complete new text.
        m_buffer.FreeAll();
        FillBuffer(m_buffer, lines);
        m_view.AttachToBuffer();
    }
    // A failing ASSERT leaves just this helper: the failure is recorded, but the calling test runs
    // on.
    void Type(LPCTSTR pszText) { ASSERT_TRUE(AfxTestTypeText(&m_view, pszText)) << pszText; }
    void Select(const CPoint& ptStart, const CPoint& ptEnd)
    {
        // Anchor, caret and selection are set together so that they agree. Two equal points give
        // an empty selection, which is how the tests simply place the caret.
        m_view.SetAnchor(ptStart);
        m_view.SetCursorPos(ptEnd);
        m_view.SetSelection(ptStart, ptEnd);
    }
};

TEST_F(EditViewTest, TypingInsertsOrOverwritesWholeCharacters)
{
    // Caret positions count bytes, not visible characters: typing the three-byte character at 0
    // leaves the caret at 3. Overwriting "XY" at 1 in "abcd" replaces b and c, giving "aXYd" with
    // the caret at 3. At the line end there is nothing to replace, so the character is appended.
    struct Case
    {
        const char* pszId;
        const char* pszLine;
        CPoint selStart;
        CPoint selEnd;
        BOOL bOverwrite;
        const char* pszTyped;
        const char* pszExpected;
        CPoint caret;
    } cases[] = {
        {"insert", "abcd", CPoint(2, 0), CPoint(2, 0), FALSE, "XY", "abXYcd", CPoint(4, 0)},
        {"overwrite", "abcd", CPoint(1, 0), CPoint(1, 0), TRUE, "XY", "aXYd", CPoint(3, 0)},
        {"overwrite at the line end inserts", "abcd", CPoint(4, 0), CPoint(4, 0), TRUE, "Z", "abcdZ",
         CPoint(5, 0)},
        {"overwrite replaces a two-byte character",
         "a\xC3\xA9"
         "b",
         CPoint(1, 0), CPoint(1, 0), TRUE, "x", "axb", CPoint(2, 0)},
        {"over a selection", "abcd", CPoint(1, 0), CPoint(3, 0), FALSE, "Q", "aQd", CPoint(2, 0)},
        {"a character of three bytes", "abcd", CPoint(0, 0), CPoint(0, 0), FALSE, "\xE2\x82\xAC",
         "\xE2\x82\xAC"
         "abcd",
         CPoint(3, 0)},
    };
    Show({""});
    for (const Case& c : cases)
    {
        Reset({c.pszLine});
        Select(c.selStart, c.selEnd);
        // Set for both values, so that no case depends on the mode the case before it used.
        m_view.SetOverwriteMode(c.bOverwrite);
        Type(c.pszTyped);
        EXPECT_EQ(Text(), c.pszExpected) << c.pszId;
        EXPECT_EQ(m_view.GetCursorPos(), c.caret) << c.pszId;
    }
    // Insert switches overwrite mode.
    m_view.SetOverwriteMode(FALSE);
    // The mode was put to FALSE just before, so the TRUE expected below can come from the key
    // alone.
    Key("Insert");
    EXPECT_TRUE(m_view.GetOverwriteMode());
}

// Enter puts the line break and the automatic indentation into separate undo groups. One undo
// after "\t\tfoo" and Enter therefore removes the two tabs and keeps the new line. Where no
// indentation is added, as after "plain", the same single undo takes back the line break.
TEST_F(EditViewTest, EnterIndentsByTheBracketStyleAndLeavesItsOwnUndoSteps)
{
    enum Style
    {
        kNone,
        kAnsi,
        kGnu
    };
    struct Case
    {
        const char* pszId;
        Style style;
        // Chooses what a unit of indentation is made of: one tab after "\t{" gives two tabs, while
        // four blanks before "if (x) {" become eight.
        BOOL bTabs;
        const char* pszLine;
        const char* pszTyped; // after the Enter
        const char* pszExpected;
        // Shows where the last undo group begins. With the closing brace typed under ANSI, the
        // line goes from eight blanks to four, and one undo restores the eight blanks but keeps
        // the brace.
        const char* pszAfterOneUndo;
    } cases[] = {
        {"two tabs carried on", kNone, TRUE, "\t\tfoo", "", "\t\tfoo|\t\t", "\t\tfoo|"},
        {"a typed character joins the indentation's group", kNone, TRUE, "\t\tfoo", "x", "\t\tfoo|\t\tx",
         "\t\tfoo|"},
        {"style none adds nothing after a brace", kNone, FALSE, "  x {", "", "  x {|  ", "  x {|"},
        {"ANSI: one unit more after an opening brace", kAnsi, FALSE, "    if (x) {", "",
         "    if (x) {|        ", "    if (x) {|"},
        {"ANSI: a closing brace takes a unit back, its own undo step", kAnsi, FALSE, "    if (x) {", "}",
         "    if (x) {|    }", "    if (x) {|        }"},
        {"ANSI: a brace at the line start", kAnsi, FALSE, "{", "", "{|    ", "{|"},
        {"ANSI with tabs", kAnsi, TRUE, "\t{", "", "\t{|\t\t", "\t{|"},
        {"GNU: the line of a closing brace gives a unit back", kGnu, FALSE, "    }", "", "    }|", "    }"},
        {"no indentation, nothing added", kAnsi, FALSE, "plain", "", "plain|", "plain"},
    };
    Show({""});
    for (const Case& c : cases)
    {
        Reset({c.pszLine});
        // The settings follow Reset, since attaching the view again would drop settings made
        // before it.
        m_view.SetAutoIndent(1);
        m_view.SetInsertTabs(c.bTabs);
        if (c.style == kNone)
            m_view.SetBracketStyleNone();
        else if (c.style == kAnsi)
            m_view.SetBracketStyleAnsi();
        else
            m_view.SetBracketStyleGnu();
        Key("Ctrl+End");
        Key("Return");
        // An empty string marks a case that looks at the Enter by itself.
        if (*c.pszTyped)
            Type(c.pszTyped);
        EXPECT_EQ(Text(), c.pszExpected) << c.pszId;
        EXPECT_EQ(m_view.GetCursorPos().y, 1) << c.pszId;
        EXPECT_EQ(m_view.GetCursorPos().x, m_buffer.GetLineLength(1)) << c.pszId;
        Key("Ctrl+Z");
        EXPECT_EQ(Text(), c.pszAfterOneUndo) << c.pszId;
    }
}

// Both rules change text around the typed bracket, so the caret is checked too: it must end behind
// the bracket and not at the place where plain typing would have left it.
TEST_F(EditViewTest, BracketTypingRulesOfTheStyles)
{
    Show({""});
    m_view.SetAutoIndent(1);
    m_view.SetBracketStyleNone();
    // Four characters are typed but five arrive: the blank goes in before the bracket, so the
    // caret ends at 5 instead of 4.
    Type("foo(");
    EXPECT_EQ(Text(), "foo (") << "a blank between an identifier and its bracket";
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(5, 0));

    Reset({"  "});
    m_view.SetAutoIndent(1);
    m_view.SetBracketStyleGnu();
    Key("End");
    // The line holds two blanks and nothing else. The bracket moves the indentation from two
    // blanks to four and stands at 4, with the caret behind it at 5.
    Type("{");
    EXPECT_EQ(Text(), "    {") << "GNU indents an opening bracket alone on its line";
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(5, 0));
}

TEST_F(EditViewTest, BackspaceAndDeleteAtTheEdgesOfLinesAndText)
{
    struct Case
    {
        const char* pszId;
        const char* pszKey;
        CPoint caret;
        const char* pszExpected;
        CPoint caretAfter;
    } cases[] = {
        {"backspace at the text start", "Backspace", CPoint(0, 0), "ab|c\xC3\xA9|", CPoint(0, 0)},
        {"backspace at a line start joins", "Backspace", CPoint(0, 1), "abc\xC3\xA9|", CPoint(2, 0)},
        {"backspace takes a whole character", "Backspace", CPoint(3, 1), "ab|c|", CPoint(1, 1)},
        {"delete at the text end", "Delete", CPoint(0, 2), "ab|c\xC3\xA9|", CPoint(0, 2)},
        {"delete at a line end joins", "Delete", CPoint(2, 0), "abc\xC3\xA9|", CPoint(2, 0)},
        {"delete takes a whole character", "Delete", CPoint(1, 1), "ab|c|", CPoint(1, 1)},
    };
    Show({""});
    for (const Case& c : cases)
    {
        // The empty third line makes (0, 2) the end of the text, where Delete has nothing to take.
        Reset({"ab", "c\xC3\xA9", ""});
        Select(c.caret, c.caret);
        Key(c.pszKey);
        EXPECT_EQ(Text(), c.pszExpected) << c.pszId;
        EXPECT_EQ(m_view.GetCursorPos(), c.caretAfter) << c.pszId;
    }
}

TEST_F(EditViewTest, TabAndShiftTabIndentAndUnindentBlocks)
{
    Show({"line0", "line1", "line2", "line3", "line4", "line5"});
    Select(CPoint(3, 2), CPoint(0, 5));
    Key("Tab");
    EXPECT_EQ(Text(), "line0|line1|    line2|    line3|    line4|line5")
        << "the end line at character 0 stays";
    CPoint ptStart;
    CPoint ptEnd;
    m_view.GetSelection(ptStart, ptEnd);
    // The start has moved from character 3 to 0, so the selection covers whole lines after the
    // Tab.
    EXPECT_EQ(ptStart, CPoint(0, 2));
    EXPECT_EQ(ptEnd, CPoint(0, 5));
    Key("Ctrl+Z");
    EXPECT_EQ(Text(), "line0|line1|line2|line3|line4|line5") << "one undo step";

    // Each line begins differently: four blanks, one tab, two blanks and a tab, six blanks, and
    // nothing. Shift+Tab takes one step from each, so the six blanks leave two and "e" stays as it
    // is.
    Reset({"    a", "\tb", "  \tc", "      d", "e"});
    Select(CPoint(0, 0), CPoint(1, 4));
    Key("Shift+Tab");
    EXPECT_EQ(Text(), "a|b|c|  d|e") << "at most one tab stop of blanks, or blanks and one tab";

    // With tabs switched on, the same key puts one tab character before each line of the block
    // instead of blanks.
    m_view.SetInsertTabs(TRUE);
    Select(CPoint(0, 0), CPoint(1, 1));
    Key("Tab");
    EXPECT_EQ(Text(), "\ta|\tb|c|  d|e");
}

// Without a selected block the keys work from the caret. Tab stops lie four columns apart here, so
// Tab at 1 adds three blanks, and Shift+Tab moves the caret from 6 to 4, then to 0, where it
// stays.
TEST_F(EditViewTest, TabAndShiftTabOnOneLine)
{
    Show({"ab", "abcdefgh", "ab\tc"});
    Select(CPoint(1, 0), CPoint(1, 0));
    Key("Tab");
    EXPECT_EQ(CString(m_buffer.GetLineText(0), m_buffer.GetLineLength(0)), "a   b")
        << "blanks to the next tab stop";
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(4, 0));
    Select(CPoint(6, 1), CPoint(6, 1));
    Key("Shift+Tab");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(4, 1)) << "back to the previous tab stop";
    Key("Shift+Tab");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 1));
    Key("Shift+Tab");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 1));
    // Overwrite mode steps to the tab stop over the text, stopping after a tab.
    m_view.SetOverwriteMode(TRUE);
    // The tab in "ab\tc" reaches from column 2 to the stop at column 4. Its end is character 3,
    // which is what the caret reports, and the text must not change.
    Select(CPoint(0, 2), CPoint(0, 2));
    Key("Tab");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(3, 2));
    EXPECT_EQ(CString(m_buffer.GetLineText(2), m_buffer.GetLineLength(2)), "ab\tc");
}

// The short line "0123" ends inside the columns 2 to 10 and keeps all its characters. With the
// columns 1 to 3 further down it reaches past the right edge and does lose "12".
TEST_F(EditViewTest, DeletingAColumnSelectionLeavesShortLinesAlone)
{
    Show({"0123456789ab", "0123", "0123456789ab"});
    CMainFrame::SetColumnSelectionMode(TRUE);
    // The selection runs from the right column to a left one further down, so the two columns have
    // to be put in order before the cut.
    Select(CPoint(10, 0), CPoint(2, 2));
    Key("Delete");
    EXPECT_EQ(Text(), "01ab|0123|01ab");
    Key("Ctrl+Z");
    EXPECT_EQ(Text(), "0123456789ab|0123|0123456789ab") << "one undo step";
    // Typing over a column selection replaces its columns first.
    Select(CPoint(1, 0), CPoint(3, 2));
    // The columns 1 to 3 are removed from all three lines, but the typed character goes into the
    // first line alone.
    Type("x");
    EXPECT_EQ(Text(), "0x3456789ab|03|03456789ab");
}

TEST_F(EditViewTest, ReadOnlyTextIgnoresEveryEdit)
{
    Show({"abc"});
    // The flag sits on the buffer, not on the view. Type must still succeed: the characters are
    // delivered and then ignored.
    m_buffer.SetReadOnly(TRUE);
    Select(CPoint(1, 0), CPoint(1, 0));
    Type("x");
    Key("Backspace");
    Key("Delete");
    Key("Tab");
    Key("Return");
    EXPECT_EQ(Text(), "abc");
}

TEST_F(EditViewTest, WordCompletionIsAskedForWordsOfMoreThanThreeCharacters)
{
    Show({""});
    Type("abc");
    EXPECT_TRUE(m_view.completions.empty());
    Type("d");
    // An ASSERT, because the first entry is read next and must exist. The word reaches the
    // completion as a whole, not as the last character typed.
    ASSERT_EQ(m_view.completions.size(), 1u);
    EXPECT_EQ(m_view.completions[0], "abcd");
    Type(" ");
    EXPECT_EQ(m_view.completions.size(), 1u) << "a blank ends the word";
}
} // namespace

namespace
{
// Automatic indentation divided by the tab size, which could be set to 0: the size is clamped.
TEST_F(EditViewTest, AutomaticIndentationWithATabSizeOfZeroIndentsByOneColumn)
{
    Show({"  if {"});
    // A size of 0 has to act like 1: two blanks plus one unit make three after the opening brace,
    // and the closing brace takes one away again.
    m_view.SetTabSize(0);
    m_view.SetAutoIndent(1);
    m_view.SetBracketStyleAnsi();
    Key("End");
    Key("Return");
    EXPECT_EQ(Text(), "  if {|   ");
    Type("}");
    EXPECT_EQ(Text(), "  if {|  }");
}
} // namespace

#include "Connection/AConnection.h"

namespace
{
// A connection that records the descriptions asked of it.
class DescribingConnection : public AConnection
{
public:
    void ShowObjectDescription(AConnection*, CString* pSchema, CString* pObject, int, int, CWnd*) override
    {
        // A null pointer is recorded as "?", so it can be told from an empty name. An object
        // without a schema reads "/s".
        asked.push_back((pSchema ? *pSchema : CString("?")) + "/" + (pObject ? *pObject : CString("?")));
    }
    std::vector<CString> asked;
};

TEST_F(EditViewTest, ADotAsksTheConnectionToDescribeTheObjectBeforeIt)
{
    Show({""});
    // The connection lives on the stack of this test while the view belongs to the fixture and
    // outlives it, so the view must let go of it before the test returns.
    DescribingConnection connection;
    m_view.SetConnection(&connection);
    // The first dot asks for s without a schema, the second for t in the schema s.
    Type("select s.t.");
    Type(" t.");
    // Nothing but a blank stands before this dot, so no request follows and the count stays at
    // three.
    Type(" .");
    m_view.SetConnection(nullptr);
    ASSERT_EQ(connection.asked.size(), 3u);
    EXPECT_EQ(connection.asked[0], "/s");
    EXPECT_EQ(connection.asked[1], "s/t");
    EXPECT_EQ(connection.asked[2], "/t");
    EXPECT_EQ(Text(), "select s.t. t. .");
}

TEST_F(EditViewTest, DraggingNearTheEdgesScrollsTheView)
{
    // The strings are all stored before pointers to them are taken, since a growing vector moves
    // its elements. The storage must also live until Show has read the lines.
    std::vector<std::string> storage;
    for (int i = 0; i < 100; ++i)
        storage.push_back(std::string(200, 'a' + i % 26));
    std::vector<const char*> lines;
    for (const std::string& s : storage)
        lines.push_back(s.c_str());
    Show(lines);
    CRect rcClient;
    m_view.GetClientRect(&rcClient);
    // Two pixels from an edge is inside the zone that scrolls, and one call moves the view by one
    // line or one character. The other coordinate stays at 200 or 100, so that each call tries a
    // single direction.
    m_view.ScrollWhileDragging(CPoint(200, rcClient.bottom - 2));
    EXPECT_EQ(m_view.GetTopLine(), 1);
    m_view.ScrollWhileDragging(CPoint(200, rcClient.top + 2));
    EXPECT_EQ(m_view.GetTopLine(), 0);
    m_view.ScrollWhileDragging(CPoint(rcClient.right - 2, 100));
    EXPECT_EQ(m_view.GetOffsetChar(), 1);
    // The left zone begins behind the margin, not at the window's edge, so the margin's width is
    // added.
    m_view.ScrollWhileDragging(CPoint(m_view.GetMarginWidth() + 2, 100));
    EXPECT_EQ(m_view.GetOffsetChar(), 0);
    m_view.ScrollWhileDragging(CPoint(200, 100));
    EXPECT_EQ(m_view.GetTopLine(), 0) << "the middle does not scroll";
    // The calls above also show the drop caret, and it stays until it is hidden explicitly.
    EXPECT_TRUE(m_view.IsDropCaretShown());
    m_view.HideDropCaret();
    EXPECT_FALSE(m_view.IsDropCaretShown());
}
} // namespace
