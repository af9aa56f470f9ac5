// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the text view's model: the answers without a buffer, screen columns with tabs and
// UTF-8, the tab-size clamp, the line-width and parse-state caches across edits and resets, the
// column-selection text, the positions that follow an edit and the scroll-bar rule of creation.
#include "Source/Editor/TextViewTestSupport.h"

#include "ResultView/CBrowseChildFrame.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CFrameWnd.h"
#include "ui/CSplitterWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Inserts text at (nChar, nLine) with undo, as an editor command does.
void Insert(CCrystalTextBuffer& buffer, int nLine, int nChar, const char* pszText)
{
    // InsertText reports where the inserted text ends. The tests don't need it, but the call
    // requires both variables.
    int nEndLine = 0;
    int nEndChar = 0;
    // A failed ASSERT leaves only this helper, not the calling test. Note the order line, then
    // character, while a CPoint holds the character in x and the line in y.
    ASSERT_TRUE(buffer.InsertText(nullptr, nLine, nChar, pszText, nEndLine, nEndChar));
}
} // namespace

TEST(CCrystalTextViewTest, WithoutABufferTheViewShowsOneEmptyLine)
{
    TestTextView view;
    EXPECT_EQ(view.GetLineCount(), 1);
    EXPECT_EQ(view.GetLineLength(0), 0);
    EXPECT_EQ(view.GetLineText(0), nullptr);
    EXPECT_EQ(view.GetLineFlags(0), 0u);
    EXPECT_EQ(view.GetLineEndMode(), -1);
    view.SetLineEndMode(1); // nothing to forward to
    EXPECT_EQ(view.GetLineEndMode(), -1);
    // Starts out non-empty, so the empty result shows that the view cleared the string and did not
    // just leave it alone.
    CString text("x");
    view.GetTextRange(CPoint(0, 0), CPoint(0, 0), text);
    EXPECT_TRUE(text.IsEmpty());
    text = "x";
    view.GetColumnSelectionText(CPoint(0, 0), CPoint(2, 3), text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(view.GetLineDisplayLength(0), 0);
    EXPECT_EQ(view.GetMaxLineWidth(), 0);
    EXPECT_EQ(view.GetParseState(0), 0u);
    EXPECT_EQ(view.GetViewTag().GetKind(), 2) << "a text editor view";
}

TEST(CCrystalTextViewTest, ColumnsFollowTabsAndUtf8Characters)
{
    struct Case
    {
        const char* id;
        std::string line;
        int nTabSize;
        int nWidth;
        // Each entry is the column where that byte index starts, and the last one is the line's
        // width. For "a, tab, b" at size 4 the tab starts at 1 and fills up to 4, giving 0, 1, 4,
        // 5. Indexes inside a multi-byte character already give the column after it.
        std::vector<int> offsets;                      // CalculateActualOffset of each index 0..length
        // A column inside a tab goes to the nearer edge, and the middle goes to the tab itself:
        // for a tab over columns 0 to 8, column 4 gives index 0 and column 5 gives index 1.
        // Columns past the end give the line's length, and no column gives an index inside a UTF-8
        // character.
        std::vector<std::pair<int, int>> columnToChar; // column -> character index
    } cases[] = {
        {"a tab b", "a\tb", 4, 5, {0, 1, 4, 5}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {9, 3}}},
        {"leading tab at 8", "\tx", 8, 9, {0, 8, 9}, {{3, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}}},
        {"two-byte e acute is one column", "\xC3\xA9\tb", 4, 5, {0, 1, 1, 4, 5}, {{1, 2}, {3, 3}, {5, 4}}},
        {"three-byte euro",
         "\xE2\x82\xAC"
         "ab",
         4,
         3,
         {0, 1, 1, 1, 2, 3},
         {{1, 3}, {2, 4}, {3, 5}}},
        {"nul is a character", std::string("ab\0\tc", 5), 4, 5, {0, 1, 2, 3, 4, 5}, {{3, 3}, {5, 5}}},
        {"tab size one", "a\tb", 1, 3, {0, 1, 2, 3}, {{1, 1}, {2, 2}, {3, 3}}},
    };
    for (const Case& c : cases)
    {
        CCrystalTextBuffer buffer;
        buffer.InitNew(0, FALSE);
        // The length is passed explicitly, so the line with an embedded NUL is stored whole.
        buffer.AddLine(c.line.data(), static_cast<int>(c.line.size()));
        TestTextView view(&buffer);
        view.AttachToBuffer();
        view.SetTabSize(c.nTabSize);
        EXPECT_EQ(view.GetLineDisplayLength(0), c.nWidth) << c.id;
        for (size_t i = 0; i < c.offsets.size(); ++i)
            EXPECT_EQ(view.CalculateActualOffset(0, static_cast<int>(i)), c.offsets[i])
                << c.id << " index " << i;
        // An index before the line or beyond its end gives column 0. The index equal to the length
        // is still valid and gives the width.
        EXPECT_EQ(view.CalculateActualOffset(0, -1), 0) << c.id;
        EXPECT_EQ(view.CalculateActualOffset(0, static_cast<int>(c.line.size()) + 1), 0) << c.id;
        for (const auto& [nColumn, nChar] : c.columnToChar)
            EXPECT_EQ(view.ColumnToCharIndex(0, nColumn), nChar) << c.id << " column " << nColumn;
    }
}

TEST(CCrystalTextViewTest, ExpandTabsShowsTabsAndBlanksWithViewTabs)
{
    CCrystalTextBuffer buffer;
    FillBuffer(buffer, {"a\tb", "a b", "x\ty\tz"});
    TestTextView view(&buffer);
    view.AttachToBuffer();
    CString text;
    view.ExpandTabs(view.GetLineText(0), 0, 3, text);
    EXPECT_EQ(text, CString("a   b"));
    view.ExpandTabs(view.GetLineText(2), 2, 3, text);
    EXPECT_EQ(text, CString("y   z")) << "a run's tab stops count from the line start";
    // The run is just the tab at column 1, which needs three blanks to reach column 4. Counted
    // from the start of the run it would need four.
    view.ExpandTabs(view.GetLineText(2), 1, 1, text);
    EXPECT_EQ(text, CString("   "));
    view.ExpandTabs(view.GetLineText(0), 0, 0, text);
    EXPECT_TRUE(text.IsEmpty());

    view.SetViewTabs(TRUE);
    view.ExpandTabs(view.GetLineText(0), 0, 3, text);
    // The marker takes the first of the tab's three columns and two blanks remain, so the text
    // behind it keeps its column.
    EXPECT_EQ(text, CString("a\xC2\xBB  b"));
    view.ExpandTabs(view.GetLineText(1), 0, 3, text);
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(text, CString("a\xE2\x80\xA2"
                            "b"));
}

// A tab size of 0 divided by zero in the width cache and the column mappings.
TEST(CCrystalTextViewTest, TabSizeIsClampedToOneToSixtyFour)
{
    CCrystalTextBuffer buffer;
    FillBuffer(buffer, {"\t\tab"});
    TestTextView view(&buffer);
    view.AttachToBuffer();
    view.SetTabSize(0);
    EXPECT_EQ(view.GetTabSize(), 1);
    // At size 1 each of the two tabs takes one column, plus two letters. At 64 the same line
    // measures 64 + 64 + 2 = 130.
    EXPECT_EQ(view.GetLineDisplayLength(0), 4);
    EXPECT_EQ(view.CalculateActualOffset(0, 2), 2);
    EXPECT_EQ(view.ColumnToCharIndex(0, 1), 1);
    CString text;
    view.ExpandTabs(view.GetLineText(0), 0, 4, text);
    EXPECT_EQ(text, CString("  ab"));
    view.SetTabSize(-3);
    EXPECT_EQ(view.GetTabSize(), 1);
    view.SetTabSize(65);
    EXPECT_EQ(view.GetTabSize(), 64);
    EXPECT_EQ(view.GetLineDisplayLength(0), 130) << "the widths were dropped with the size change";
}

// The width cache stopped at an embedded NUL and measured the rest without its tabs.
TEST(CCrystalTextViewTest, ALineWithANulIsMeasuredWhole)
{
    CCrystalTextBuffer buffer;
    buffer.InitNew(0, FALSE);
    buffer.AddLine("ab\0\tcd", 6);
    TestTextView view(&buffer);
    view.AttachToBuffer();
    // a, b and the NUL fill columns 0 to 2, the tab at 3 reaches 4, and c and d end at 6.
    EXPECT_EQ(view.GetLineDisplayLength(0), 6);
    EXPECT_EQ(view.GetMaxLineWidth(), 6);
}

TEST(CCrystalTextViewTest, AResetSetsTheTabSizeBackAndDropsTheCaches)
{
    CCrystalTextBuffer buffer;
    FillBuffer(buffer, {"SELECT 1", "FROM dual"});
    ParsingTextView view(&buffer);
    view.AttachToBuffer();
    // Moves tab size, caret and top line off their defaults and fills both caches, so every check
    // after the reset can tell a reset value from an untouched one.
    view.SetTabSize(8);
    view.SetCursorPos(CPoint(3, 1));
    view.SetTopLine(1);
    view.GetParseState(1);
    view.GetMaxLineWidth();

    CString text("new text\r\nsecond\r\n");
    buffer.FreeAll();
    buffer.SetText(text); // the buffer resets its views
    EXPECT_EQ(view.GetTabSize(), 4);
    EXPECT_EQ(view.GetCursorPos(), CPoint(0, 0));
    EXPECT_EQ(view.GetTopLine(), 0);
    EXPECT_TRUE(view.m_aParseStates.empty());
    EXPECT_TRUE(view.m_aLineWidths.empty());
    // "new text" is 8 wide, while the old widest line "FROM dual" was 9, so a width left over from
    // before would show.
    EXPECT_EQ(view.GetMaxLineWidth(), 8);
}

TEST(CCrystalTextViewTest, TheFirstStateRequestParsesEveryLineAboveOnceWithoutBlocks)
{
    CCrystalTextBuffer buffer;
    buffer.InitNew(0, FALSE);
    for (int i = 0; i < 600; ++i)
        buffer.AddLine(i % 7 == 0 ? "/* open" : (i % 7 == 3 ? "close */" : "SELECT 1"));
    ParsingTextView view(&buffer);
    view.AttachToBuffer();
    EXPECT_TRUE(view.m_aParseStates.empty()) << "no array before the first request";

    EXPECT_EQ(view.GetParseState(500), 500 % 7 < 3 ? 1u : 0u);
    ASSERT_EQ(view.parsedForState.size(), 501u);
    for (int i = 0; i <= 500; ++i)
        ASSERT_EQ(view.parsedForState[static_cast<size_t>(i)], i);
    EXPECT_TRUE(view.parsedForDrawing.empty());
    // The array is sized for the whole buffer at once; entries beyond the requested line exist but
    // stay unknown.
    EXPECT_EQ(view.m_aParseStates.size(), 600u);
    EXPECT_TRUE(view.HasParseState(500));
    EXPECT_FALSE(view.HasParseState(501));

    view.parsedForState.clear();
    view.GetParseState(200);
    // Line -1 lies above the first line and must not set off any parsing.
    view.GetParseState(-1);
    EXPECT_TRUE(view.parsedForState.empty()) << "known states are not parsed again";
}

TEST(CCrystalTextViewTest, AnEditKeepsTheStatesAboveItsLineAndDropsTheRest)
{
    struct Case
    {
        const char* id;
        int nLine;
        int nChar;
        const char* pszText; // inserted; null: flag change of the line
        // The line count after the edit: 30 plus one for each line break inserted. A flag change
        // adds none.
        int nLinesAfter;
    } cases[] = {
        {"breaking line 9 into two", 9, 2, "\r\n", 31},
        {"typing inside line 12", 12, 1, "x", 30},
        {"pasting three lines at 20", 20, 0, "a\r\nb\r\nc\r\n", 33},
        {"flag change keeps everything", 15, 0, nullptr, 30},
    };
    for (const Case& c : cases)
    {
        CCrystalTextBuffer buffer;
        buffer.InitNew(0, FALSE);
        for (int i = 0; i < 30; ++i)
            buffer.AddLine("SELECT 1 FROM dual");
        ParsingTextView view(&buffer);
        view.AttachToBuffer();
        // Makes all 30 states known, then clears the log, so that what it holds later was parsed
        // because of the edit.
        view.GetParseState(29);
        view.parsedForState.clear();

        if (c.pszText)
            Insert(buffer, c.nLine, c.nChar, c.pszText);
        else
            buffer.SetLineFlag(c.nLine, CCrystalTextView::LF_BOOKMARK, TRUE);
        // Checked before any new request: the edit itself must resize the array.
        EXPECT_EQ(view.m_aParseStates.size(), static_cast<size_t>(c.nLinesAfter)) << c.id;
        // States above the edited line stay valid; that line and everything below depend on the
        // new text. A flag does not change the text, so all 30 stay.
        const int nKept = c.pszText ? c.nLine : 30;
        for (int i = 0; i < c.nLinesAfter; ++i)
            EXPECT_EQ(view.HasParseState(i), i < nKept) << c.id << " line " << i;
        view.GetParseState(c.nLinesAfter - 1);
        EXPECT_EQ(view.parsedForState.size(), static_cast<size_t>(c.nLinesAfter - nKept)) << c.id;
        // After a flag change nothing is parsed, and front() on an empty vector is undefined.
        if (!view.parsedForState.empty())
        {
            EXPECT_EQ(view.parsedForState.front(), c.nLine) << c.id;
        }
    }
}

TEST(CCrystalTextViewTest, TheWidestLineFollowsEditsWithoutMeasuringEveryLineAgain)
{
    CCrystalTextBuffer buffer;
    FillBuffer(buffer, {"abc", "abcdefgh", "ab", "abcdef"});
    TestTextView view(&buffer);
    view.AttachToBuffer();
    EXPECT_EQ(view.GetMaxLineWidth(), 8);

    Insert(buffer, 2, 2, "0123456789"); // line 2 grows to 12
    EXPECT_EQ(view.GetMaxLineWidth(), 12);
    EXPECT_EQ(view.m_aLineWidths, (std::vector<int>{3, 8, 12, 6})) << "the other entries stayed";

    Insert(buffer, 0, 1, "\r\nxx\r\n"); // lines 0 to 2 are new, the rest moved down
    // Compared before any width is asked for again, so the edit itself must have measured its new
    // lines "a", "xx" and "bc" and moved the entries 8, 12 and 6 down.
    EXPECT_EQ(view.m_aLineWidths, (std::vector<int>{1, 2, 2, 8, 12, 6}));
    EXPECT_EQ(view.GetMaxLineWidth(), 12);

    ASSERT_TRUE(buffer.DeleteText(nullptr, 3, 8, 4, 12)); // joins line 3 with the end of line 4
    EXPECT_EQ(view.GetLineCount(), 5);
    // The maximum has to fall as well as rise: with the 12 gone, the largest remaining entry is
    // the 8.
    EXPECT_EQ(view.GetMaxLineWidth(), 8) << "the widest line went";
    EXPECT_EQ(view.m_aLineWidths, (std::vector<int>{1, 2, 2, 8, 6}));

    view.SetTabSize(2);
    EXPECT_TRUE(view.m_aLineWidths.empty()) << "a new tab size drops the widths";
    // No line holds a tab, so measuring afresh at the new size gives the same maximum.
    EXPECT_EQ(view.GetMaxLineWidth(), 8);
}

TEST(CCrystalTextViewTest, ColumnSelectionTextHoldsOneRowPerLine)
{
    CCrystalTextBuffer buffer;
    FillBuffer(buffer, {"abcdef", "ab", "0123456789"});
    TestTextView view(&buffer);
    view.AttachToBuffer();
    CString text;
    // The corners may come in any horizontal order: x runs from 5 back to 2 here, and columns 2 to
    // 5 are taken from each of the three lines. Every row, the last included, ends with a line
    // break.
    view.GetColumnSelectionText(CPoint(5, 0), CPoint(2, 2), text);
    EXPECT_EQ(text, CString("cde\r\n\r\n234\r\n")) << "the short line gives an empty row";
    // The line break in the copied text follows the buffer's line-end mode; mode 1 gives a bare
    // line feed.
    buffer.SetLineEndMode(1);
    view.GetColumnSelectionText(CPoint(3, 0), CPoint(3, 2), text);
    EXPECT_EQ(text, CString("\n\n\n")) << "equal bounds give empty rows";
    view.GetColumnSelectionText(CPoint(0, 2), CPoint(10, 2), text);
    EXPECT_EQ(text, CString("0123456789\n"));
}

TEST(CCrystalTextViewTest, CaretSelectionAnchorAndTopLineFollowAnEdit)
{
    CCrystalTextBuffer buffer;
    buffer.InitNew(0, FALSE);
    for (int i = 0; i < 20; ++i)
        buffer.AddLine("line");
    TestTextView view(&buffer);
    view.AttachToBuffer();
    view.SetCursorPos(CPoint(2, 6));
    view.SetSelection(CPoint(1, 5), CPoint(2, 6));
    view.SetAnchor(CPoint(1, 5));
    view.SetTopLine(4);
    // The insertion lies above all the positions and holds two line breaks, so each of them moves
    // down two lines and keeps its character index. The top line moves from 4 to 6, so the same
    // text stays in view.
    Insert(buffer, 2, 0, "new\r\nnew\r\n");
    CPoint ptStart;
    CPoint ptEnd;
    view.GetSelection(ptStart, ptEnd);
    EXPECT_EQ(ptStart, CPoint(1, 7));
    EXPECT_EQ(ptEnd, CPoint(2, 8));
    EXPECT_EQ(view.GetCursorPos(), CPoint(2, 8));
    EXPECT_EQ(view.GetAnchor(), CPoint(1, 7));
    EXPECT_EQ(view.GetTopLine(), 6);
}

TEST(CCrystalTextViewTest, DetachingResetsAndForwardingReachesTheBuffer)
{
    CCrystalTextBuffer buffer;
    FillBuffer(buffer, {"a"});
    buffer.SetLineEndMode(2);
    TestTextView view(&buffer);
    view.AttachToBuffer();
    EXPECT_EQ(view.GetLineEndMode(), 2);
    view.SetLineEndMode(1);
    EXPECT_EQ(buffer.GetLineEndMode(), 1);
    view.SetReadOnly(TRUE);
    EXPECT_TRUE(buffer.IsReadOnly());
    // Set away from the default so that the 4 after detaching can only come from the reset.
    view.SetTabSize(8);
    view.DetachFromBuffer();
    EXPECT_EQ(view.GetTextBuffer(), nullptr);
    EXPECT_EQ(view.GetTabSize(), 4);
    // Detached, the view again answers as one empty line, as it does when constructed without a
    // buffer.
    EXPECT_EQ(view.GetLineCount(), 1);
    view.AttachToBuffer(&buffer);
    EXPECT_EQ(view.GetTextBuffer(), &buffer);
}

TEST(CCrystalTextViewTest, FixedColoursAndTheLineColoursOfMarkedLines)
{
    CCrystalTextBuffer buffer;
    FillBuffer(buffer, {"a", "b", "c", "d"});
    buffer.SetLineFlag(1, CCrystalTextView::LF_EXECUTION, TRUE);
    buffer.SetLineFlag(2, CCrystalTextView::LF_HIGHLIGHT, TRUE);
    // A breakpoint, unlike the execution and highlight flags, leaves the line's colours alone; the
    // expectations below treat it like the unmarked line.
    buffer.SetLineFlag(3, CCrystalTextView::LF_BREAKPOINT, TRUE);
    TestTextView view(&buffer);
    view.AttachToBuffer();
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_SELBKGND), RGB(0, 0, 0));
    view.SetSelectionBackground(RGB(1, 2, 3));
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_SELBKGND), RGB(1, 2, 3));
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_SELTEXT), RGB(255, 255, 255));
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_FUNCNAME), RGB(128, 0, 128));
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_KEYWORD2), RGB(0, 0, 128));
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_SPARE), RGB(0, 128, 192));
    EXPECT_FALSE(view.IsBold(6));
    EXPECT_FALSE(view.IsItalic(8));
    for (int nLine = 0; nLine < 4; ++nLine)
    {
        // Both colours start at 0, which is neither expected value, so the call has to write them
        // for unmarked lines too. CLR_NONE says that the line has no colour of its own.
        COLORREF crBk = 0;
        COLORREF crText = 0;
        BOOL bWhitespace = FALSE;
        view.GetLineColors(nLine, crBk, crText, bWhitespace);
        const bool bMarked = nLine == 1 || nLine == 2;
        EXPECT_EQ(crBk, bMarked ? RGB(0, 128, 0) : CLR_NONE) << nLine;
        EXPECT_EQ(crText, bMarked ? RGB(255, 255, 255) : CLR_NONE) << nLine;
        EXPECT_EQ(bWhitespace, bMarked ? TRUE : FALSE) << nLine;
    }
}

// Groups the tests that need the application object or real windows; the tests above work on a
// buffer and a view alone.
class CCrystalTextViewWindowTest : public UiTest
{
};

TEST_F(CCrystalTextViewWindowTest, SyntaxColoursAreReadFromThePreferencesAtEveryCall)
{
    const std::string folder = tarvik::test::SettingsFolder();
    CTarvikApp app;
    APreferenceStore store{CString(folder.c_str())};
    app.SetPreferenceStore(&store);
    APreferenceSettings& settings = store.GetSettings();
    // The preferences hold a COLORREF as decimal text, with red in the lowest byte, then green,
    // then blue. So 255 is pure red, 32768 (0x8000) is green 128 and 16711680 (0xFF0000) is pure
    // blue.
    settings.m_sKeywords = "255";
    settings.m_sComments = "32768";
    settings.m_sNumbers = "16711680";
    settings.m_sOperators = "8421504";
    settings.m_sStrings = "128";
    settings.m_sPreprocessors = "65535";
    TestTextView view;
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_KEYWORD), RGB(255, 0, 0));
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_COMMENT), RGB(0, 128, 0));
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_NUMBER), RGB(0, 0, 255));
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_OPERATOR), RGB(128, 128, 128));
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_STRING), RGB(128, 0, 0));
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_PREPROCESSOR), RGB(255, 255, 0));
    EXPECT_EQ(view.GetColor(99), RGB(128, 0, 0)) << "any other index: the strings' colour";
    settings.m_sKeywords = "65280";
    EXPECT_EQ(view.GetColor(CCrystalTextView::COLORINDEX_KEYWORD), RGB(0, 255, 0)) << "read again";
    // The store is declared after the application and is destroyed first, so the application must
    // let go of it before the scope ends.
    app.SetPreferenceStore(nullptr);
}

TEST_F(CCrystalTextViewWindowTest, OwnScrollBarsExceptInASplitterOutsideTheBrowser)
{
    // As usual in MFC, a frame frees itself when its window is destroyed. It is therefore made
    // with new and ended by DestroyWindow, with no delete.
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "frame"));
    // A browse frame without its panes: only the splitter's parent class matters here.
    struct EmptyBrowseFrame : CBrowseChildFrame
    {
        BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override { return TRUE; }
    };
    auto* pBrowse = new EmptyBrowseFrame;
    // The qualified call creates a bare child window and goes past any override of the frame
    // classes.
    ASSERT_TRUE(pBrowse->CWnd::CreateEx(0, AfxRegisterWndClass(0), "browse", WS_CHILD | WS_VISIBLE,
                                        CRect(0, 0, 300, 200), pFrame, 0));
    CSplitterWnd plainSplitter;
    CSplitterWnd browseSplitter;
    ASSERT_TRUE(plainSplitter.CreateStatic(pFrame, 1, 1));
    ASSERT_TRUE(browseSplitter.CreateStatic(pBrowse, 1, 1));
    struct Case
    {
        const char* id;
        CWnd* pParent;
        // A splitter as parent takes the scroll bars away from the view, unless that splitter
        // itself sits in a browse frame. A missing parent counts like an ordinary one.
        bool bOwn;
    } cases[] = {
        {"no parent", nullptr, true},
        {"a frame", pFrame, true},
        {"a splitter", &plainSplitter, false},
        {"the browser's splitter", &browseSplitter, true},
    };
    for (const Case& c : cases)
    {
        TestTextView view;
        // Zeroed, so any scroll-bar style found afterwards was put there by the view. No window is
        // created; the call only prepares the structure.
        CREATESTRUCT cs = {};
        cs.hwndParent = c.pParent ? c.pParent->GetSafeHwnd() : nullptr;
        ASSERT_TRUE(view.PreCreateWindow(cs)) << c.id;
        // Both bits must be set to count as own scroll bars; a single one compares as false.
        EXPECT_EQ((cs.style & (WS_HSCROLL | WS_VSCROLL)) == (WS_HSCROLL | WS_VSCROLL), c.bOwn) << c.id;
    }
    // The splitters live on the stack, so their windows are destroyed explicitly before the frames
    // that contain them.
    plainSplitter.DestroyWindow();
    browseSplitter.DestroyWindow();
    pBrowse->DestroyWindow();
    pFrame->DestroyWindow();
}
