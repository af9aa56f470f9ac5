// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Keyboard tests of the text view's line commands (select line and word, select part, delete the
// line or its part, trailing white space with Escape), go to line with its dialog, the caret
// position text and the bookmarks, numbered and plain.
#include "Source/CStateCmdUI.h"
#include "Source/Editor/TextViewWindowTest.h"
#include "Source/MainFrameTestSupport.h"

#include "Windows/AStatusBar.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/ASelectPartsDlg.h"
#include "Editor/AGotoLineDlg.h"

#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace
{
class LinesTest : public TextViewWindowTest
{
protected:
    void TearDown() override
    {
        // The hooks set below hold this test object or locals of a test, so they are taken off
        // before the fixture goes away.
        AfxSetModalLoopHook({});
        TextViewWindowTest::TearDown();
    }
    CString Text()
    {
        CString text;
        for (int i = 0; i < m_buffer.GetLineCount(); ++i)
        {
            // The bar stands only between lines, so a text ending in a bar has an empty last line.
            if (i > 0)
                text += "|";
            text += CString(m_buffer.GetLineText(i), m_buffer.GetLineLength(i));
        }
        return text;
    }
    BOOL Enabled(UINT nID)
    {
        CStateCmdUI state(nID);
        state.DoUpdate(&m_view, TRUE);
        return state.m_bEnabled;
    }
    // Answers the next modal dialog: the texts into its controls, then OK (or Cancel); a dialog
    // that refused OK is cancelled, and m_bRefused tells.
    void AnswerDialog(std::vector<std::pair<int, const char*>> texts, UINT nButton = IDOK)
    {
        m_bRefused = false;
        // The hook runs later, inside the modal loop of the dialog that the next command opens, so
        // AnswerDialog must be called before that command. The texts are captured by value because
        // the caller's list is gone by then.
        AfxSetModalLoopHook(
            [this, texts, nButton](CWnd* pWnd)
            {
                for (const auto& [nID, text] : texts)
                    pWnd->SetDlgItemText(nID, text);
                pWnd->SendMessage(WM_COMMAND, nButton, 0);
                // SendMessage returns after the button was handled. A dialog still in its modal
                // loop has refused it and is ended with Cancel, or the command that opened it
                // would not return.
                if (pWnd->ContinueModal())
                {
                    m_bRefused = true;
                    pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
                }
            });
    }
    bool m_bRefused = false;
};
} // namespace

// ---- Select line, word and part -----------------------------------------------------------------

TEST_F(LinesTest, CtrlLSelectsTheCaretLineOnFirstMiddleAndLastLine)
{
    Show({"first", "middle line", "last"});
    for (int nLine : {0, 1, 2})
    {
        Place(CPoint(2, nLine));
        Key("Ctrl+L");
        CPoint ptStart, ptEnd;
        m_view.GetSelection(ptStart, ptEnd);
        EXPECT_EQ(ptStart, CPoint(0, nLine));
        // The selection ends at the line's length and not at the start of the next line, so the
        // last line needs no rule of its own.
        EXPECT_EQ(ptEnd, CPoint(m_view.GetLineLength(nLine), nLine));
        EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, nLine)) << "the caret stays";
    }
}

TEST_F(LinesTest, CtrlWSelectsTheWordBetweenBlanksAndTabsWithItsDots)
{
    Show({"select emp.ename\tfrom emp", "x = a.b"});
    Place(CPoint(9, 0)); // inside "emp.ename"
    Key("Ctrl+W");
    EXPECT_EQ(Selected(), "emp.ename");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(9, 0));
    // The caret stands behind the last character and no word follows it, so the word to its left
    // is taken, from 4 to 7.
    Place(CPoint(7, 1)); // the line end
    Key("Ctrl+W");
    EXPECT_EQ(Selected(), "a.b") << "the last word up to the line end";
    Place(CPoint(2, 1)); // on "="
    Key("Ctrl+W");
    EXPECT_EQ(Selected(), "=");
}

TEST_F(LinesTest, SelectPartTakesOneBasedNumbersAndReachesTheLastCharacter)
{
    // Regression: the end column was limited to the line length minus one, so the last
    // character of a line could never be selected.
    Show({"0123456789abc", "0123456789", "third"});
    // Lines and columns are typed from 1, while the view counts from 0. Column 99 is cut to the
    // line's length of 10, which puts the end behind the 9.
    AnswerDialog({{ASelectPartsDlg::kStartLineId, "2"},
                  {ASelectPartsDlg::kStartColumnId, "1"},
                  {ASelectPartsDlg::kEndLineId, "2"},
                  {ASelectPartsDlg::kEndColumnId, "99"}});
    m_view.SendMessage(WM_COMMAND, 8827, 0);
    EXPECT_EQ(Selected(), "0123456789");
    struct Case
    {
        const char* id;
        int nStartLine, nStartChar, nEndLine, nEndChar;
        CPoint ptStart, ptEnd;
    } cases[] = {
        {"beyond the last line", 7, 0, 9, 3, CPoint(0, 2), CPoint(3, 2)},
        {"negative numbers", -4, -2, 0, 4, CPoint(0, 0), CPoint(4, 0)},
        {"across lines", 0, 10, 2, 5, CPoint(10, 0), CPoint(5, 2)},
    };
    for (const Case& c : cases)
    {
        m_view.SelectPart(c.nStartLine, c.nStartChar, c.nEndLine, c.nEndChar);
        CPoint ptStart, ptEnd;
        m_view.GetSelection(ptStart, ptEnd);
        EXPECT_EQ(ptStart, c.ptStart) << c.id;
        EXPECT_EQ(ptEnd, c.ptEnd) << c.id;
    }
}

TEST_F(LinesTest, SelectPartRefusesAnEmptyFieldAndZeroAndSelectsFromColumnOneToFive)
{
    Show({"first line", "0123456789", "third"});
    std::vector<std::string> boxes;
    // Stands in for the message box and answers OK, so nothing waits for a click. It refers to the
    // local boxes and is therefore taken off again below, once the refusals are done.
    AfxSetMessageBoxHook(
        [&](LPCTSTR text, LPCTSTR, UINT)
        {
            boxes.emplace_back(text);
            return IDOK;
        });
    // An empty field, a zero as column or as line, and a number too large for an int: one bad
    // field among the four is enough to refuse OK.
    const struct
    {
        const char *startLine, *startColumn, *endLine, *endColumn;
    } refused[] = {
        {"", "1", "2", "5"}, {"2", "1", "2", "0"}, {"0", "1", "2", "5"}, {"2", "1", "2", "99999999999"}};
    m_view.SetSelection(CPoint(1, 0), CPoint(3, 0));
    for (const auto& r : refused)
    {
        boxes.clear();
        AnswerDialog({{ASelectPartsDlg::kStartLineId, r.startLine},
                      {ASelectPartsDlg::kStartColumnId, r.startColumn},
                      {ASelectPartsDlg::kEndLineId, r.endLine},
                      {ASelectPartsDlg::kEndColumnId, r.endColumn}});
        m_view.SendMessage(WM_COMMAND, 8827, 0);
        EXPECT_TRUE(m_bRefused) << r.startLine << "," << r.startColumn << "," << r.endLine << ","
                                << r.endColumn;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].find("Please enter valid Start and End positions.\n The lowest position"), 0u);
        EXPECT_EQ(Selected(), "ir") << "the selection is left as it was";
    }
    AfxSetMessageBoxHook({});
    // Column 5 becomes offset 4, and a selection does not include the character at its end, so the
    // digits at 0 to 3 are selected.
    AnswerDialog({{ASelectPartsDlg::kStartLineId, "2"},
                  {ASelectPartsDlg::kStartColumnId, "1"},
                  {ASelectPartsDlg::kEndLineId, "2"},
                  {ASelectPartsDlg::kEndColumnId, "5"}});
    m_view.SendMessage(WM_COMMAND, 8827, 0);
    EXPECT_FALSE(m_bRefused);
    EXPECT_EQ(Selected(), "0123") << "the first four characters of line 2";

    ASelectPartsDlg dialog;
    EXPECT_EQ(dialog.GetHelpContextId(), 26000);
    // The values come in pairs and a pair of zeros closes the list; the loop compares that pair as
    // well.
    const DWORD* pIds = dialog.GetHelpIDs();
    const DWORD expected[] = {1489, 26001, 1490, 26002, 1491, 26003, 1492, 26004, 0, 0};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(pIds[i], expected[i]) << i;
}

// ---- Deleting -----------------------------------------------------------------------------------

TEST_F(LinesTest, CtrlKRemovesTheLineAndOnTheLastLineEmptiesIt)
{
    Show({"one", "two", "three"});
    Place(CPoint(1, 1));
    Key("Ctrl+K");
    EXPECT_EQ(Text(), "one|three");
    Place(CPoint(0, 0));
    Key("Ctrl+K");
    EXPECT_EQ(Text(), "three");
    Place(CPoint(2, 0));
    Key("Ctrl+K");
    EXPECT_EQ(Text(), "") << "the last line is emptied";
    // Text() gives the same empty string for one empty line and for no line, hence the count.
    EXPECT_EQ(m_buffer.GetLineCount(), 1);
    CPoint ptCaret;
    // A single Undo brings back just the last removal; "one" and "two" stay away.
    ASSERT_TRUE(m_buffer.Undo(ptCaret));
    EXPECT_EQ(Text(), "three") << "one undo step each";
}

TEST_F(LinesTest, CtrlF11AndCtrlF12DeleteBeforeAndAfterTheCaret)
{
    Show({"alpha beta", "gamma delta", "last line"});
    // The rows build on each other: each works on the text the row before it left. In the first,
    // the caret at 6 leaves "beta" of "alpha beta"; in the second, the caret at 5 leaves "gamma"
    // of "gamma delta".
    struct Case
    {
        CPoint ptCaret;
        const char* key;
        const char* expected;
    } cases[] = {
        {CPoint(6, 0), "Ctrl+F11", "beta|gamma delta|last line"},
        {CPoint(5, 1), "Ctrl+F12", "beta|gamma|last line"},
        {CPoint(5, 2), "Ctrl+F11", "beta|gamma|line"},
    };
    for (const Case& c : cases)
    {
        Place(c.ptCaret);
        Key(c.key);
        EXPECT_EQ(Text(), c.expected) << c.key << " on line " << c.ptCaret.y;
    }
    Place(CPoint(0, 2));
    Key("Ctrl+F11");
    EXPECT_EQ(Text(), "beta|gamma|line") << "nothing before the line start";
}

TEST_F(LinesTest, DeleteCommandsAreDisabledForAReadOnlyBuffer)
{
    Show({"text"});
    EXPECT_TRUE(Enabled(8828));
    m_buffer.SetReadOnly(TRUE);
    for (UINT nID : {8828u, 8830u, 8831u, 8844u})
        EXPECT_FALSE(Enabled(nID)) << nID;
    EXPECT_TRUE(Enabled(8825)) << "select line stays";
}

TEST_F(LinesTest, TrailingBlanksGoOnlyFromTheSelectedLines)
{
    CTarvikApp app;
    Show({"a  ", "b\t ", "c ", "d \t", "e  ", "f ", "g", "h  "});
    // The selection ends at column 0 of the fifth line, so no character of that line is selected,
    // yet it loses its blanks: the lines touched count, not the columns.
    m_view.SetSelection(CPoint(1, 2), CPoint(0, 4)); // lines 3 to 5 (from 1)
    m_view.SendMessage(WM_COMMAND, 8844, 0);
    EXPECT_EQ(Text(), "a  |b\t |c|d|e|f |g|h  ");
    m_view.SetSelection(CPoint(0, 0), CPoint(0, 0));
    m_view.SendMessage(WM_COMMAND, 8844, 0);
    EXPECT_EQ(Text(), "a|b|c|d|e|f|g|h") << "without a selection every line";
}

namespace
{
// Asks the application to cancel when the buffer told it of its second change.
class CancellingView : public TestTextView
{
public:
    using TestTextView::TestTextView;
    // The base class goes first, so the view has taken in the change before the cancel is asked
    // for.
    void UpdateView(ATextBufferView* pSource, EditContext* pContext, DWORD dwFlags, int nLineIndex) override
    {
        TestTextView::UpdateView(pSource, pContext, dwFlags, nLineIndex);
        // Compared with == and not >=, so that the request is made once, however many changes
        // follow. The application is tested because a view can exist without one, as in most tests
        // here.
        if (++m_nChanges == 2 && TarvikGetApp())
            TarvikGetApp()->RequestCancel();
    }
    int m_nChanges = 0;
};

class CancelTest : public ViewWindowTest<CancellingView>
{
};
} // namespace

TEST_F(CancelTest, EscapeStopsTheTrailingBlankRemovalAndKeepsTheLinesDone)
{
    CTarvikApp app;
    Show({"a ", "b ", "c ", "d "});
    m_view.SendMessage(WM_COMMAND, 8844, 0);
    std::string text;
    // CancelTest is not derived from LinesTest and has no Text(). Here a bar follows the last line
    // as well.
    for (int i = 0; i < m_buffer.GetLineCount(); ++i)
        text += std::string(m_buffer.GetLineText(i), m_buffer.GetLineLength(i)) + "|";
    EXPECT_EQ(text, "a|b|c |d |") << "the cancel is seen before the third line";
    EXPECT_FALSE(app.IsCancelRequested()) << "the request was taken";
}

// ---- Go to line ---------------------------------------------------------------------------------

TEST_F(LinesTest, GoToDialogConvertsTheNumberAsTyped)
{
    // Leading blanks and a sign are accepted, reading stops at the first other character ("+7x9"
    // gives 7), and without digits the result is 0. A number too large for an int becomes the
    // greatest int.
    struct Case
    {
        const char* text;
        int nValue;
    } cases[] = {{"1", 1},   {"", 0},     {"0", 0},   {"  42", 42},
                 {"-3", -3}, {"+7x9", 7}, {"abc", 0}, {"99999999999", 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(AGotoLineDlg::ParseNumber(c.text), c.nValue) << "\"" << c.text << "\"";
}

TEST_F(LinesTest, CtrlGGoesToTheTypedLineAndLimitsItToTheText)
{
    ShowNumbered(100, 10);
    AnswerDialog({{AGotoLineDlg::kLineId, "40"}});
    Key("Ctrl+G");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 39));
    // The line is kept counting from 0: 40 as typed is 39 here. -1 stands for no line, as after
    // Cancel.
    EXPECT_EQ(m_view.GetGoToLine(), 39);
    EXPECT_LE(m_view.GetTopLine(), 39);
    EXPECT_GT(m_view.GetTopLine() + m_view.GetVisibleLines(), 39) << "scrolled into view";
    AnswerDialog({{AGotoLineDlg::kLineId, "500"}});
    Key("Ctrl+G");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 99)) << "beyond the end: the last line";
    EXPECT_EQ(Selected(), "");
    AnswerDialog({{AGotoLineDlg::kLineId, "5"}}, IDCANCEL);
    Key("Ctrl+G");
    EXPECT_EQ(m_view.GetGoToLine(), -1);
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 99)) << "Cancel stays";
    // ParseNumber gives 0 for an empty text, and one less is -1, a line that does not exist.
    AnswerDialog({{AGotoLineDlg::kLineId, ""}});
    Key("Ctrl+G");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 99)) << "an empty field (-1) is ignored";
}

TEST_F(LinesTest, GoToFieldTakesDigitsOnly)
{
    Show({"x"});
    CString typed;
    // AnswerDialog would put the whole text into the control at once, but this test is about typed
    // characters, so it brings its own hook. The field is read before Cancel, because the control
    // goes away with its dialog.
    AfxSetModalLoopHook(
        [&typed](CWnd* pWnd)
        {
            CWnd* pEdit = pWnd->GetDlgItem(AGotoLineDlg::kLineId);
            pEdit->SetFocus();
            AfxTestTypeText(pEdit, "-1 2a3");
            pWnd->GetDlgItemText(AGotoLineDlg::kLineId, typed);
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    Key("Ctrl+G");
    EXPECT_EQ(typed, "123");
}

// ---- Caret position -----------------------------------------------------------------------------

TEST_F(LinesTest, PositionTextCountsCharactersAndATabAsOne)
{
    Show({"\tab", "x\xc3\xa4y"});
    EXPECT_EQ(m_view.FormatCaretPosition(), "Ln 1, Pos 1");
    Place(CPoint(1, 0));
    EXPECT_EQ(m_view.FormatCaretPosition(), "Ln 1, Pos 2") << "after the tab";
    Place(CPoint(3, 1)); // after "xä": three bytes, two characters
    // The caret's x is a byte offset, whereas Pos is one more than the number of characters before
    // the caret: 3 bytes, 2 characters, Pos 3.
    EXPECT_EQ(m_view.FormatCaretPosition(), "Ln 2, Pos 3");
}

// ---- Bookmarks ----------------------------------------------------------------------------------

TEST_F(LinesTest, NumberedBookmarkMovesToTheLineSetLastAndJumpsThere)
{
    ShowNumbered(20, 10);
    Place(CPoint(3, 4));
    Key("Ctrl+Shift+1");
    EXPECT_EQ(m_buffer.GetLineFlags(4) & 0x2, 0x2u);
    Place(CPoint(2, 8));
    Key("Ctrl+Shift+1");
    EXPECT_EQ(m_buffer.GetLineFlags(4) & 0x2, 0u) << "taken from line 5";
    EXPECT_EQ(m_buffer.GetLineFlags(8) & 0x2, 0x2u);
    Place(CPoint(3, 15));
    // The jump has to drop this selection and go to column 0, although the bookmark was set with
    // the caret at column 2.
    m_view.SetSelection(CPoint(0, 14), CPoint(3, 15));
    Key("Alt+Shift+1");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 8));
    EXPECT_EQ(Selected(), "");
    Place(CPoint(0, 8));
    Key("Ctrl+Shift+1");
    EXPECT_EQ(m_buffer.GetFlaggedLine(0x2), -1) << "toggled off";
    Place(CPoint(1, 2));
    Key("Alt+Shift+1");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(1, 2)) << "no bookmark: nothing happens";
}

TEST_F(LinesTest, PlainBookmarksWrapAndTheCommandsGoAwayAfterClearing)
{
    ShowNumbered(20, 10);
    EXPECT_FALSE(Enabled(32793));
    for (int nLine : {2, 6, 11})
    {
        Place(CPoint(0, nLine));
        Key("Ctrl+F2");
    }
    Place(CPoint(0, 5));
    Key("Ctrl+Shift+5"); // a numbered one on a line of its own
    EXPECT_TRUE(Enabled(32793));
    Place(CPoint(0, 11));
    Key("F2");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 2)) << "wraps to the first";
    Key("F2");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 6));
    Place(CPoint(0, 2));
    Key("Shift+F2");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 11)) << "wraps to the last";
    m_view.SendMessage(WM_COMMAND, 32801, 0);
    EXPECT_EQ(m_buffer.GetFlaggedLine(0x80000), 2) << "clearing numbered ones keeps plain ones";
    EXPECT_EQ(m_buffer.GetFlaggedLine(0x20), -1);
    Place(CPoint(0, 5));
    Key("Ctrl+Shift+5");
    Key("Ctrl+Shift+F2");
    EXPECT_EQ(m_buffer.GetFlaggedLine(0x80000), -1);
    EXPECT_EQ(m_buffer.GetFlaggedLine(0x20), 5) << "clearing plain ones keeps numbered ones";
    for (UINT nID : {32793u, 32794u, 32795u})
        EXPECT_FALSE(Enabled(nID)) << nID;
    EXPECT_TRUE(Enabled(32792));
}

namespace
{
using StatusPaneTest = StartedProgramTest;
} // namespace

TEST_F(StatusPaneTest, PanePositionShowsTheCaretOfTheEditor)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CCrystalTextBuffer buffer;
    FillBuffer(buffer, {"\tab", "second"});
    // Declared after the buffer it points to, so it is destructed first.
    TestTextView view(&buffer);
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), pFrame, 4711));
    view.AttachToBuffer();
    AStatusBar* pBar = app.GetStatusBar();
    ASSERT_NE(pBar, nullptr);
    const int nPane = pBar->CommandToIndex(282);
    ASSERT_GE(nPane, 0);
    CStateCmdUI state(282);
    // The update of 282 through the view writes the pane itself, so the test reads the status bar
    // and not the state object. Moving the caret is followed by another DoUpdate before the pane
    // is read again.
    state.DoUpdate(&view, FALSE);
    EXPECT_EQ(pBar->GetPaneText(nPane), "Ln 1, Pos 1");
    view.SetCursorPos(CPoint(1, 0));
    state.DoUpdate(&view, FALSE);
    EXPECT_EQ(pBar->GetPaneText(nPane), "Ln 1, Pos 2") << "the tab counts as one character";
    // The child window goes before its frame, while the view object and its buffer are still
    // alive.
    view.DestroyWindow();
    pFrame->DestroyWindow();
}
