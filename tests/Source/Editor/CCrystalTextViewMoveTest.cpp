// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Keyboard tests of the text view: the movement keys of accelerator table 22901 pressed on an
// offscreen view — Home, word moves, the ideal column, the anchor rules, whole UTF-8 characters
// — and the scrolling they cause: page moves, EnsureVisible, the scroll-bar recalculation, the
// caret, and the panes of a 2 x 2 splitter kept in step.
#include "Source/Editor/TextViewWindowTest.h"

#include "ui/CSplitterWnd.h"
#include "ui/WinAccel.h"

#include <gtest/gtest.h>

// ---- Splitter panes -----------------------------------------------------------------------------

static CCrystalTextBuffer* g_pPaneBuffer = nullptr;

// A view for splitter panes that takes its text from g_pPaneBuffer. The splitter creates its panes
// from a runtime class, which is why the class needs the DYNCREATE macros, and no buffer can be
// handed over on the way. The global therefore has to be set before the panes attach and has to
// stay valid for as long as they exist.
class PaneTextView : public CCrystalTextView
{
    DECLARE_DYNCREATE(PaneTextView)
public:
    CCrystalTextBuffer* LocateTextBuffer() override { return g_pPaneBuffer; }
};
IMPLEMENT_DYNCREATE(PaneTextView, CCrystalTextView)

namespace
{
// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class TextViewMoveTest : public TextViewWindowTest
{
};

TEST_F(TextViewMoveTest, TheKeyboardTableHasEveryRowWithTheMovementRowsFirst)
{
    HACCEL hAccel = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(CCrystalTextView::kAcceleratorTable));
    ASSERT_NE(hAccel, nullptr);
    // Called without a destination, CopyAcceleratorTable returns only the number of rows; the
    // second call fills the vector sized from it.
    std::vector<ACCEL> rows(static_cast<size_t>(::CopyAcceleratorTable(hAccel, nullptr, 0)));
    ASSERT_EQ(rows.size(), 124u);
    ::CopyAcceleratorTable(hAccel, rows.data(), static_cast<int>(rows.size()));
    // Rows 0 to 25 carry the commands 37100 to 37125 in order, so inserting or moving a row among
    // them fails here.
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(rows[static_cast<size_t>(i)].cmd, 37100 + i) << "row " << i;
}

TEST_F(TextViewMoveTest, HomeAlternatesBetweenTheFirstNonBlankAndColumnZero)
{
    // The first line has four blanks, so its first non-blank is at offset 4. From 9, Home goes to
    // 4, then to 0 because the caret is already there, then to 4 again.
    Show({"    indented", "", "   "});
    Place(CPoint(9, 0));
    for (int nExpected : {4, 0, 4})
    {
        Key("Home");
        EXPECT_EQ(m_view.GetCursorPos(), CPoint(nExpected, 0));
    }
    // The third line is three blanks: with no non-blank to stop at, Home goes to 0, while End
    // still goes behind the blanks to 3.
    Place(CPoint(2, 2));
    Key("Home");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 2)) << "a blank line goes to 0";
    Key("End");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(3, 2));
}

TEST_F(TextViewMoveTest, WordMovesStopAndSkipAsTheCharacterClassesSay)
{
    Show({"select max(a)  from t", "  next_line", "größe \xE2\x82\xAC\xE2\x82\xAC x", ""});
    // Each row is independent, because the loop places the caret anew before pressing the key. Two
    // rows cross lines: from (21, 0) the move also skips the next line's two leading blanks and
    // stops at 2, and from (0, 1) it goes back over the "t" to 20.
    struct Case
    {
        const char* pszId;
        CPoint start;
        const char* pszKey;
        CPoint expected;
    } cases[] = {
        {"a word and its blanks", CPoint(0, 0), "Ctrl+Right", CPoint(7, 0)},
        {"stops after the word, before the parenthesis", CPoint(7, 0), "Ctrl+Right", CPoint(10, 0)},
        {"a run of punctuation alone", CPoint(10, 0), "Ctrl+Right", CPoint(11, 0)},
        {"punctuation then the blanks", CPoint(12, 0), "Ctrl+Right", CPoint(15, 0)},
        {"the line end goes on into the next line's first word", CPoint(21, 0), "Ctrl+Right", CPoint(2, 1)},
        {"underscore is a word character", CPoint(2, 1), "Ctrl+Right", CPoint(11, 1)},
        {"a word of two-byte letters stays whole", CPoint(0, 2), "Ctrl+Right", CPoint(8, 2)},
        {"three-byte characters are word characters", CPoint(8, 2), "Ctrl+Right", CPoint(15, 2)},
        {"the last line's end stays", CPoint(0, 3), "Ctrl+Right", CPoint(0, 3)},
        {"back over blanks and punctuation", CPoint(15, 0), "Ctrl+Left", CPoint(12, 0)},
        {"back over punctuation", CPoint(11, 0), "Ctrl+Left", CPoint(10, 0)},
        {"back over the letters of another script", CPoint(14, 2), "Ctrl+Left", CPoint(8, 2)},
        {"a line start goes to the previous line", CPoint(0, 1), "Ctrl+Left", CPoint(20, 0)},
        {"the text start stays", CPoint(0, 0), "Ctrl+Left", CPoint(0, 0)},
    };
    for (const Case& c : cases)
    {
        Place(c.start);
        Key(c.pszKey);
        EXPECT_EQ(m_view.GetCursorPos(), c.expected) << c.pszId;
        EXPECT_FALSE(m_view.IsSelection()) << c.pszId;
    }
}

TEST_F(TextViewMoveTest, CharacterMovesStepOverWholeUtf8Characters)
{
    // a, é (2 bytes), € (3), 😀 (4), b
    Show({"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
          "b",
          "xy"});
    Place(CPoint(0, 0));
    // The stops are the running byte lengths: 1, 1+2=3, 3+3=6, 6+4=10 and 10+1=11, the end of the
    // line.
    for (int nExpected : {1, 3, 6, 10, 11})
    {
        Key("Right");
        EXPECT_EQ(m_view.GetCursorPos(), CPoint(nExpected, 0));
    }
    Key("Right");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 1)) << "the line end goes to the next line";
    Key("Left");
    for (int nExpected : {10, 6, 3, 1, 0})
    {
        Key("Left");
        EXPECT_EQ(m_view.GetCursorPos(), CPoint(nExpected, 0));
    }
    // Shift+Right selects whole characters too.
    Key("Shift+Right");
    Key("Shift+Right");
    // The loop left the caret at 0, so two steps select 1 + 2 = 3 bytes.
    EXPECT_EQ(Selected(), "a\xC3\xA9");
}

TEST_F(TextViewMoveTest, VerticalMovesKeepTheIdealColumnThroughShortLines)
{
    Show({"0123456789", "ab", "0123456789", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\t0123"});
    Place(CPoint(8, 0));
    const CPoint expected[] = {CPoint(2, 1), CPoint(8, 2), CPoint(12, 3), CPoint(5, 4)};
    for (const CPoint& pt : expected)
    {
        Key("Down");
        EXPECT_EQ(m_view.GetCursorPos(), pt);
    }
    Key("Up");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(12, 3)) << "column 8 of two-byte characters is byte 12";
    Key("Up");
    Key("Up");
    Key("Up");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(8, 0));
    // Left moves to 7 and makes that the ideal column, so two steps down through the short line
    // arrive at 7 instead of 8.
    Key("Left");
    Key("Down");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 1)) << "a horizontal move sets a new ideal column";
    Key("Down");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(7, 2));
}

TEST_F(TextViewMoveTest, ShiftMovesKeepTheAnchorAndPlainMovesCollapseFirst)
{
    ShowNumbered(10);
    // A selection made upwards from line 5: Shift+Down shrinks it, the anchor stays.
    Place(CPoint(2, 5));
    Key("Shift+Up");
    Key("Shift+Up");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 3));
    Key("Shift+Down");
    CPoint ptStart;
    CPoint ptEnd;
    // GetSelection returns the two ends in text order, although this selection was made upwards
    // and its caret is the upper end at (2, 4).
    m_view.GetSelection(ptStart, ptEnd);
    EXPECT_EQ(ptStart, CPoint(2, 4));
    EXPECT_EQ(ptEnd, CPoint(2, 5));
    EXPECT_EQ(m_view.GetAnchor(), CPoint(2, 5));
    // Down without Shift goes to the selection's end first, then one line down.
    Key("Down");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 6));
    EXPECT_FALSE(m_view.IsSelection());
    // Left and Right without Shift collapse to the selection's edge.
    Key("Shift+Right");
    Key("Shift+Right");
    // The selection runs from 2 to 4 with the caret at 4. Left goes to its left edge, 2, and does
    // not take a further step to 1; Right below does the same at the right edge.
    Key("Left");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 6));
    Key("Shift+Left");
    Key("Right");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 6));
    // Ctrl+Shift+End and Ctrl+Home.
    Key("Ctrl+Shift+End");
    EXPECT_EQ(Selected(), "ne 6\r\nline 7\r\nline 8\r\nline 9");
    Key("Ctrl+Home");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 0));
    EXPECT_FALSE(m_view.IsSelection());
}

TEST_F(TextViewMoveTest, PageMovesAndEnsureVisibleGiveTheTopLines)
{
    ShowNumbered(200);
    // A page is 30 lines, but a page move is 29, so one line of the old page stays in sight. Caret
    // and top line move together: 0, 29, 58.
    Key("PgDown");
    EXPECT_EQ(m_view.GetTopLine(), 29);
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 29));
    Key("Shift+PgDown");
    EXPECT_EQ(m_view.GetTopLine(), 58);
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 58));
    EXPECT_EQ(m_view.GetAnchor(), CPoint(0, 29));
    Key("PgUp");
    EXPECT_EQ(m_view.GetTopLine(), 29);
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 29));
    Key("Ctrl+End");
    // The last page of 200 lines begins at 200 - 30 = 170. The next page move goes to 170 + 29 =
    // 199, which leaves only the last line in the window.
    EXPECT_EQ(m_view.GetTopLine(), 170);
    Key("PgDown");
    EXPECT_EQ(m_view.GetTopLine(), 199) << "page down stops at the last line";
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(8, 199));

    m_view.ScrollToLine(0, TRUE);
    m_view.EnsureVisible(CPoint(0, 100));
    EXPECT_EQ(m_view.GetTopLine(), 71);
    m_view.EnsureVisible(CPoint(0, 80));
    EXPECT_EQ(m_view.GetTopLine(), 71) << "a visible line does not scroll";
    m_view.EnsureVisible(CPoint(0, 50));
    EXPECT_EQ(m_view.GetTopLine(), 50);
    // The scroll bar follows the top line.
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    m_view.GetScrollInfo(SB_VERT, &si, SIF_ALL);
    EXPECT_EQ(si.nPos, 50);
    // The range counts lines from 0, so 200 lines give a maximum of 199.
    EXPECT_EQ(si.nMax, 199);
    EXPECT_EQ(si.nPage, 30u);
}

TEST_F(TextViewMoveTest, PageMovesOntoAMultiByteCharacterStopAtItsStart)
{
    std::vector<const char*> lines(40, "abcdefgh");
    lines[29] = "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"; // three €
    Show(lines);
    Place(CPoint(4, 0));
    Key("PgDown");
    // A page move keeps the byte offset, unlike Down, which keeps the column: column 4 would have
    // given the end of this line, byte 9. The second character takes bytes 3 to 5, so offset 4 is
    // taken back to 3.
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(3, 29)) << "byte 4 lies inside the second €";
}

TEST_F(TextViewMoveTest, CtrlUpAndDownScrollWithoutMovingTheCaret)
{
    ShowNumbered(100);
    Place(CPoint(2, 3));
    Key("Ctrl+Down");
    Key("Ctrl+Down");
    EXPECT_EQ(m_view.GetTopLine(), 2);
    Key("Ctrl+Up");
    EXPECT_EQ(m_view.GetTopLine(), 1);
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 3));
}

TEST_F(TextViewMoveTest, ATextThatFitsScrollsBackToTheTopWithTheBarDisabled)
{
    ShowNumbered(10);
    // Puts the view in a position that ten lines on a page of 30 do not need, so that the
    // recalculation has something to bring back.
    m_view.SetTopLine(5);
    m_view.RecalcVertScrollBar();
    EXPECT_EQ(m_view.GetTopLine(), 0);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    m_view.GetScrollInfo(SB_VERT, &si, SIF_ALL);
    EXPECT_EQ(si.nMax, 9);
    EXPECT_EQ(si.nPage, 10u) << "a page of 30 lines, limited to the range as scroll bars do";
    EXPECT_TRUE(m_view.GetStyle() & WS_VSCROLL) << "kept, disabled, not hidden";
}

TEST_F(TextViewMoveTest, TheCaretFollowsTheCursorPositionWhileTheViewHasTheFocus)
{
    Show({"\tabc", "second"});
    Place(CPoint(3, 1));
    CPoint ptCaret;
    ASSERT_TRUE(::GetCaretPos(&ptCaret));
    EXPECT_EQ(ptCaret, m_view.TextToClient(CPoint(3, 1)));
    Key("Up");
    ASSERT_TRUE(::GetCaretPos(&ptCaret));
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(1, 0)) << "column 3 lies in the tab's second half";
    // The tab ends at column 4, so the caret stands four character widths behind the margin.
    EXPECT_EQ(ptCaret.x, m_view.GetMarginWidth() + 4 * m_view.GetCharWidth());
    // The text position of a point inverts the pixel of a position.
    EXPECT_EQ(m_view.ClientToText(m_view.TextToClient(CPoint(3, 0))), CPoint(3, 0));
    EXPECT_EQ(m_view.ClientToText(CPoint(5000, 5000)), CPoint(6, 1))
        << "beyond the text: the last line's end";
    EXPECT_EQ(m_view.ClientToText(CPoint(0, 0)), CPoint(0, 0)) << "the margin: the line start";
}

// Panes in one row share the top line, and panes in one column share the horizontal offset.
// Scrolling pane (0, 0) down must therefore reach (0, 1) only, scrolling it sideways (1, 0) only,
// and (1, 1) stays at 0 in both directions.
TEST_F(TextViewMoveTest, ScrollingOnePaneOfATwoByTwoSplitterMovesOnlyItsRowAndColumnPartners)
{
    CCrystalTextBuffer buffer;
    buffer.InitNew(0, FALSE);
    for (int i = 0; i < 300; ++i)
        buffer.AddLine(
            "a long line of text that is wider than one pane of the splitter, column after column");
    g_pPaneBuffer = &buffer;
    CSplitterWnd splitter;
    ASSERT_TRUE(splitter.CreateStatic(&m_parent, 2, 2));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            ASSERT_TRUE(splitter.CreateView(r, c, RUNTIME_CLASS(PaneTextView), CSize(300, 300), nullptr));
    splitter.MoveWindow(0, 0, 600, 600);
    splitter.RecalcLayout();
    // The cast is valid because all four panes were created from PaneTextView's runtime class.
    const auto pane = [&](int r, int c) { return static_cast<PaneTextView*>(splitter.GetPane(r, c)); };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            pane(r, c)->AttachToBuffer();

    pane(0, 0)->EnsureVisible(CPoint(0, 150));
    const int nTop = pane(0, 0)->GetTopLine();
    EXPECT_GT(nTop, 100);
    EXPECT_EQ(pane(0, 1)->GetTopLine(), nTop) << "the row partner";
    EXPECT_EQ(pane(1, 0)->GetTopLine(), 0);
    EXPECT_EQ(pane(1, 1)->GetTopLine(), 0);

    pane(0, 0)->EnsureVisible(CPoint(80, 150));
    const int nOffset = pane(0, 0)->GetOffsetChar();
    EXPECT_GT(nOffset, 0);
    EXPECT_EQ(pane(1, 0)->GetOffsetChar(), nOffset) << "the column partner";
    EXPECT_EQ(pane(0, 1)->GetOffsetChar(), 0);
    EXPECT_EQ(pane(1, 1)->GetOffsetChar(), 0);
    EXPECT_EQ(pane(0, 0)->GetSiblingView(1, 1), pane(1, 1));
    // Rows and columns count from 0, so row 2 does not exist in a splitter of two rows and gives
    // null.
    EXPECT_EQ(pane(0, 0)->GetSiblingView(2, 0), nullptr);
    // The panes go first, while the buffer they show still exists. The pointer is cleared after
    // that, since the buffer is a local variable that ends with this test.
    splitter.DestroyWindow();
    g_pPaneBuffer = nullptr;
}
} // namespace

namespace
{
// A text of millions of lines was measured whole when it was attached, which held up the first
// paint: the widest line is now measured in steps of timer 1002.
TEST_F(TextViewMoveTest, TheWidestLineOfALargeTextIsMeasuredInStepsAfterAttaching)
{
    // The text is 50000 lines longer than one scan step, and its only wide line is the last, so
    // one step alone cannot reach it.
    std::vector<const char*> lines(CCrystalTextView::kWidthScanStep + 50000, "short");
    // The vector holds plain pointers, so this string has to stay alive and unchanged until Show
    // has read it.
    const std::string wide(100, 'w');
    lines.back() = wide.c_str();
    Show(lines);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    m_view.GetScrollInfo(SB_HORZ, &si, SIF_ALL);
    EXPECT_LT(si.nMax, 99) << "not measured yet";
    for (int i = 0; i < 2; ++i)
        m_view.SendMessage(WM_TIMER, CCrystalTextView::kWidthScanTimer);
    m_view.GetScrollInfo(SB_HORZ, &si, SIF_ALL);
    EXPECT_EQ(si.nMax, 99);
    EXPECT_EQ(m_view.GetMaxLineWidth(), 100);
}
} // namespace
