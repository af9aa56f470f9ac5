// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Command tests of the edit view: paste over a selection, column paste and cut with their
// clipboard texts and padding, line ends of pasted text, the Undo and Redo menu texts, the case
// conversions, ReplaceSelection, the pending text of command 1166 sent from a worker thread, and
// drag and drop within a view, between two views and from another program.
#include "Source/Editor/TextViewWindowTest.h"

#include "ui/COleDataSource.h"
#include "ui/DragDropTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include "core/WinMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace
{
// Tests drive the view by key presses, commands and mouse messages, then compare the whole text as
// one string, with "|" standing for each line break.
class EditCommandsTest : public ViewWindowTest<TestEditView>
{
protected:
    void TearDown() override
    {
        // Drops any queued drag a test left behind when an assertion ended it early, so that it
        // cannot be played in the next test.
        AfxClearTestDrags();
        ViewWindowTest<TestEditView>::TearDown();
    }
    static CString TextOf(CCrystalTextBuffer& buffer)
    {
        CString text;
        for (int i = 0; i < buffer.GetLineCount(); ++i)
        {
            // The mark goes between lines, not after them, so the lines "ab" and "" give "ab|" and
            // a trailing empty line stays visible in the comparison.
            if (i > 0)
                text += "|";
            text += CString(buffer.GetLineText(i), buffer.GetLineLength(i));
        }
        return text;
    }
    CString Text() { return TextOf(m_buffer); }
    // Points are (column, line). Anchor and caret are set along with the selection, as a user's
    // selection would leave them. Equal points leave nothing selected and just place the caret,
    // which the paste tests rely on.
    void Select(const CPoint& ptStart, const CPoint& ptEnd)
    {
        m_view.SetAnchor(ptStart);
        m_view.SetCursorPos(ptEnd);
        m_view.SetSelection(ptStart, ptEnd);
    }
    // SendMessage returns after the handler has run, so a test can check the text on the next line
    // without pumping messages.
    void Command(UINT nID) { m_view.SendMessage(WM_COMMAND, nID, 0); }
};

// Records what an update handler decided.
class RecordingCmdUI : public CCmdUI
{
public:
    // A null pMenu stands for a toolbar button, a non-null one for a menu entry; the update
    // handler sees the difference through m_pMenu.
    explicit RecordingCmdUI(UINT nID, CMenu* pMenu)
    {
        m_nID = nID;
        m_pMenu = pMenu;
    }
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        enabled = bOn;
    }
    // Keeps the text without passing it to the base class, so the test's CMenu needs no real
    // entries.
    void SetText(LPCTSTR lpszText) override { text = lpszText; }
    // -1 is neither TRUE nor FALSE and means that Enable has not been called yet.
    BOOL enabled = -1;
    CString text;
};

TEST_F(EditCommandsTest, PasteOverASelectionIsOneUndoStep)
{
    Show({"hello world"});
    ASSERT_TRUE(m_view.PutToClipboard("bye"));
    Select(CPoint(0, 0), CPoint(5, 0));
    Key("Ctrl+V");
    EXPECT_EQ(Text(), "bye world");
    // The five characters of "hello" are gone and three came in at column 0, so the caret ends at
    // column 3.
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(3, 0));
    Key("Ctrl+Z");
    EXPECT_EQ(Text(), "hello world");
    Key("Ctrl+Y");
    EXPECT_EQ(Text(), "bye world");
}

TEST_F(EditCommandsTest, PastedLineEndsOfEveryKindBreakLinesAndKeepBlankLines)
{
    Show({"<>"});
    // Four breaks of three kinds: two line feeds, a lone carriage return and a pair. The pair must
    // count once, and the two line feeds in a row must leave an empty line, which makes five
    // lines.
    ASSERT_TRUE(m_view.PutToClipboard("a\n\nb\rc\r\nd"));
    Select(CPoint(1, 0), CPoint(1, 0));
    Key("Shift+Insert");
    EXPECT_EQ(Text(), "<a||b|c|d>");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(1, 4));
}

TEST_F(EditCommandsTest, ColumnPastePadsShortLinesAndAppendsLines)
{
    Show({"0123456789xyz", "0123", "0123456789xyz"});
    CMainFrame::SetColumnSelectionMode(TRUE);
    ASSERT_TRUE(m_view.PutToClipboard("AA\r\nBB\r\nCC"));
    Select(CPoint(10, 0), CPoint(10, 0));
    Key("Ctrl+V");
    EXPECT_EQ(Text(), "0123456789AAxyz|0123      BB|0123456789CCxyz");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(10, 0)) << "the caret goes back to where the paste began";
    Key("Ctrl+Z");
    EXPECT_EQ(Text(), "0123456789xyz|0123|0123456789xyz");

    // Beyond the last line: new lines of blanks up to the column, one undo step for all.
    ASSERT_TRUE(m_view.PutToClipboard("X\nY\n\nZ\n"));
    Select(CPoint(5, 2), CPoint(5, 2));
    Key("Ctrl+V");
    EXPECT_EQ(Text(), "0123456789xyz|0123|01234X56789xyz|     Y||     Z");
    Key("Ctrl+Z");
    EXPECT_EQ(Text(), "0123456789xyz|0123|0123456789xyz");
}

TEST_F(EditCommandsTest, ColumnCutPutsTheColumnsOnTheClipboard)
{
    Show({"abcdefgh", "abc", "abcdefgh"});
    CMainFrame::SetColumnSelectionMode(TRUE);
    Select(CPoint(2, 0), CPoint(6, 2));
    Key("Ctrl+X");
    // In column mode each row ends with a line end, the last one too; the stream cut further down
    // has line ends just between its lines.
    EXPECT_EQ(ClipboardText(), "cdef\r\n\r\ncdef\r\n");
    EXPECT_EQ(Text(), "abgh|abc|abgh");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 0));
    Key("Ctrl+Z");
    EXPECT_EQ(Text(), "abcdefgh|abc|abcdefgh");

    CMainFrame::SetColumnSelectionMode(FALSE);
    Select(CPoint(6, 0), CPoint(2, 2));
    Key("Shift+Delete");
    EXPECT_EQ(ClipboardText(), "gh\r\nabc\r\nab");
    EXPECT_EQ(Text(), "abcdefcdefgh");
}

TEST_F(EditCommandsTest, UndoAndRedoMenuTextsNameTheAction)
{
    Show({""});
    CMenu menu;
    // Builds a new recorder for each query, so that no state or text of an earlier update can pass
    // for the current one.
    const auto update = [&](UINT nID)
    {
        auto state = std::make_unique<RecordingCmdUI>(nID, &menu);
        // FALSE keeps DoUpdate from disabling an entry merely because it has no handler, so a
        // disabled state seen below was decided by the view's handler.
        state->DoUpdate(&m_view, FALSE);
        return state;
    };
    auto undo = update(57643);
    EXPECT_FALSE(undo->enabled);
    EXPECT_EQ(undo->text, "&Undo\tCtrl+Z");
    ASSERT_TRUE(AfxTestTypeText(&m_view, "ab"));
    undo = update(57643);
    EXPECT_TRUE(undo->enabled);
    EXPECT_EQ(undo->text, "&Undo Typing\tCtrl+Z");
    auto redo = update(57644);
    EXPECT_FALSE(redo->enabled);
    EXPECT_EQ(redo->text, "&Redo\tCtrl+Y");
    // One undo takes back the typing, which gives the redo entry something to name.
    Key("Ctrl+Z");
    redo = update(57644);
    EXPECT_TRUE(redo->enabled);
    EXPECT_EQ(redo->text, "&Redo Typing\tCtrl+Y");
    // A toolbar button gets the state, no text.
    auto button = std::make_unique<RecordingCmdUI>(57644, nullptr);
    button->DoUpdate(&m_view, FALSE);
    EXPECT_TRUE(button->enabled);
    EXPECT_TRUE(button->text.IsEmpty());
}

TEST_F(EditCommandsTest, EachCaseConversionIsOneUndoStepKeepingTheSelection)
{
    // Some expected values are easy to misread. In "3Rd" the letter after a digit counts as the
    // start of a word. In "3.5 three" the point has no blank after it and starts no sentence. The
    // literals with hex escapes are split because a following "e", "E" or "b" would be read as a
    // further hex digit.
    struct Case
    {
        UINT nID;
        const char* pszText;
        const char* pszExpected;
    } cases[] = {
        {8726, "hello wORLD 3rd", "hello world 3rd"},
        {8727, "hello wORLD 3rd", "HELLO WORLD 3RD"},
        {8730, "hello wORLD 3rd", "HELLO World 3RD"},
        {8728, "hello wORLD 3rd", "Hello World 3Rd"},
        {8729, "one. two 3.5 three", "One. Two 3.5 three"},
        {8727,
         "stra\xC3\x9F"
         "e \xC3\xA4\xC3\xB6",
         "STRA\xC3\x9F"
         "E \xC3\x84\xC3\x96"},
        {8726, "\xC3\x84\xC3\x96 \xCE\xA3", "\xC3\xA4\xC3\xB6 \xCF\x83"},
        {8727,
         "a\xC4\xB1"
         "b",
         "AIB"}, // dotless i: two bytes in lower case, one in upper
    };
    Show({""});
    for (const Case& c : cases)
    {
        // The old text is freed before the next case is filled in, and the view is attached again
        // to take up the new content.
        m_buffer.FreeAll();
        FillBuffer(m_buffer, {c.pszText});
        m_view.AttachToBuffer();
        Select(CPoint(0, 0), CPoint(m_buffer.GetLineLength(0), 0));
        Command(c.nID);
        EXPECT_EQ(Text(), c.pszExpected) << c.nID << " " << c.pszText;
        CPoint ptSelStart;
        CPoint ptSelEnd;
        m_view.GetSelection(ptSelStart, ptSelEnd);
        EXPECT_EQ(ptSelStart, CPoint(0, 0)) << c.nID;
        // The length is read again after the conversion because it can change: in the last case 4
        // bytes become 3, so the selection must end at column 3, not 4.
        EXPECT_EQ(ptSelEnd, CPoint(m_buffer.GetLineLength(0), 0))
            << c.nID << ": the converted text stays selected";
        Key("Ctrl+Z");
        EXPECT_EQ(Text(), c.pszText) << c.nID << ": one undo step";
    }
}

TEST_F(EditCommandsTest, ReplaceSelectionSelectsTheNewTextAndRefusesReadOnlyText)
{
    Show({"select * from dual"});
    Select(CPoint(7, 0), CPoint(8, 0));
    EXPECT_TRUE(m_view.ReplaceSelection("a, b"));
    EXPECT_EQ(Text(), "select a, b from dual");
    CPoint ptStart;
    CPoint ptEnd;
    m_view.GetSelection(ptStart, ptEnd);
    EXPECT_EQ(ptStart, CPoint(7, 0));
    // One character was replaced by the four of "a, b", so the selection runs from 7 to 7 + 4 =
    // 11.
    EXPECT_EQ(ptEnd, CPoint(11, 0));

    Select(CPoint(7, 0), CPoint(8, 0));
    // Makes sure that something is selected, so that the refusal below comes from the read-only
    // state and not from a missing selection.
    EXPECT_TRUE(m_view.IsSelection());
    CString shown;
    // The hook answers in place of the message box, which would otherwise wait for a user, and
    // keeps the text for the check.
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            shown = lpszText;
            return IDOK;
        });
    m_buffer.SetReadOnly(TRUE);
    EXPECT_FALSE(m_view.ReplaceSelection("x"));
    // The hook refers to the local variable "shown", so it has to be removed before the test ends.
    AfxSetMessageBoxHook(nullptr);
    EXPECT_EQ(shown, "Text can not be edit cause file is marked as read only.");
    EXPECT_EQ(Text(), "select a, b from dual");
    // Writable again, so that an empty selection is the one reason left for the next refusal.
    m_buffer.SetReadOnly(FALSE);
    Select(CPoint(3, 0), CPoint(3, 0));
    EXPECT_FALSE(m_view.ReplaceSelection("x")) << "no selection";
}

TEST_F(EditCommandsTest, PendingTextSentFromAWorkerThreadGoesInAtTheCaret)
{
    Show({"ab"});
    Select(CPoint(1, 0), CPoint(1, 0));
    std::atomic<bool> done{false};
    // The handle is fetched on the test's thread; the worker uses the plain HWND and does not
    // touch the view object.
    const HWND hWnd = m_view.GetSafeHwnd();
    std::thread worker(
        [&]
        {
            // The text has to be set before the command is sent, as the message itself carries
            // none.
            CCrystalEditView::SetPendingInsertText("X\r\nY");
            ::SendMessage(hWnd, WM_COMMAND, CCrystalEditView::kInsertPendingTextCommand, 0);
            done = true;
        });
    // The worker's SendMessage blocks until this thread, which owns the window, handles the
    // message. Joining first, without pumping, would leave both threads waiting for each other.
    const BOOL bDone = AfxPumpTestEventsUntil([&] { return done.load(); }, 60000);
    worker.join();
    // Checked after the join: a failed ASSERT returns at once, and destroying a thread that is
    // still joinable would end the whole program.
    ASSERT_TRUE(bDone);
    EXPECT_EQ(Text(), "aX|Yb");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(1, 1));
    Key("Ctrl+Z");
    EXPECT_EQ(Text(), "ab") << "one undo step";
}

// ---- Drag and drop ------------------------------------------------------------------------------

TEST_F(EditCommandsTest, MovingTextWithinTheViewIsUndoneByOneUndo)
{
    Show({"alpha beta gamma"});
    Select(CPoint(6, 0), CPoint(10, 0)); // "beta"
    // The offset of a few pixels puts the point inside the first character's cell instead of on
    // its edge.
    const CPoint ptDrop = m_view.TextToClient(CPoint(0, 0)) + CPoint(1, 2);
    // The drag's path is queued before the mouse messages, since the drag begins while the move
    // message is being handled.
    AfxQueueTestDrag({{&m_view, ptDrop.x, ptDrop.y, MK_LBUTTON}});
    const CPoint ptGrab = CellCentre(CPoint(7, 0));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_LBUTTONDOWN, ptGrab.x, ptGrab.y, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_MOUSEMOVE, ptGrab.x + 3, ptGrab.y, MK_LBUTTON));
    AfxTestMouse(&m_view, WM_LBUTTONUP, ptDrop.x, ptDrop.y, 0);
    // The blanks on both sides of "beta" stay, so two now stand between "alpha" and "gamma".
    EXPECT_EQ(Text(), "betaalpha  gamma");
    EXPECT_EQ(Selected(), "beta") << "the dropped text is selected";
    Key("Ctrl+Z");
    EXPECT_EQ(Text(), "alpha beta gamma");
}

TEST_F(EditCommandsTest, ADropIntoTheOwnSelectionDoesNothing)
{
    Show({"alpha beta gamma"});
    Select(CPoint(6, 0), CPoint(10, 0));
    // Column 8 lies within the selected columns 6 to 10.
    const CPoint ptDrop = CellCentre(CPoint(8, 0));
    AfxQueueTestDrag({{&m_view, ptDrop.x, ptDrop.y, MK_LBUTTON}});
    const CPoint ptGrab = CellCentre(CPoint(7, 0));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_LBUTTONDOWN, ptGrab.x, ptGrab.y, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_MOUSEMOVE, ptGrab.x + 3, ptGrab.y, MK_LBUTTON));
    AfxTestMouse(&m_view, WM_LBUTTONUP, ptDrop.x, ptDrop.y, 0);
    EXPECT_EQ(Text(), "alpha beta gamma");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(8, 0)) << "the caret at the drop point";
    // An unchanged text is not enough: a deletion followed by the same insertion would look alike
    // but leave an undo step.
    EXPECT_FALSE(m_buffer.CanUndo());
}

TEST_F(EditCommandsTest, ACtrlDragCopiesIntoAnotherView)
{
    Show({"alpha beta gamma"});
    CCrystalTextBuffer otherBuffer;
    FillBuffer(otherBuffer, {"one two"});
    TestEditView other(&otherBuffer);
    ASSERT_TRUE(other.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 500, 600, 700), &m_parent, 2));
    other.AttachToBuffer();
    Select(CPoint(6, 0), CPoint(10, 0));
    const CPoint ptDrop = other.TextToClient(CPoint(4, 0)) + CPoint(1, 2);
    // The control key is set in the queued step as well as in the mouse move, and it makes this
    // drag a copy.
    AfxQueueTestDrag({{&other, ptDrop.x, ptDrop.y, MK_LBUTTON | MK_CONTROL}});
    const CPoint ptGrab = CellCentre(CPoint(7, 0));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_LBUTTONDOWN, ptGrab.x, ptGrab.y, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_MOUSEMOVE, ptGrab.x + 3, ptGrab.y, MK_LBUTTON | MK_CONTROL));
    AfxTestMouse(&m_view, WM_LBUTTONUP, ptGrab.x, ptGrab.y, 0);
    EXPECT_EQ(Text(), "alpha beta gamma") << "a copy leaves the source";
    EXPECT_EQ(TextOf(otherBuffer), "one betatwo");
    // Dropped at column 4, the four characters of "beta" leave the caret at column 8.
    EXPECT_EQ(other.GetCursorPos(), CPoint(8, 0));
    // The window is destroyed while its view and buffer, both locals of this test, still exist.
    other.DestroyWindow();
}

TEST_F(EditCommandsTest, TextDroppedFromAnotherProgramGoesInAsLines)
{
    Show({"first", "last"});
    COleDataSource source;
    const char szText[] = "dropped\r\ntext";
    // sizeof counts the terminating null, which CF_TEXT data must have.
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, sizeof szText);
    std::memcpy(::GlobalLock(hData), szText, sizeof szText);
    ::GlobalUnlock(hData);
    // The block is not freed here: the source holds it from now on and offers it again in the
    // second drop.
    source.CacheGlobalData(CF_TEXT, hData);
    const CPoint ptDrop = m_view.TextToClient(CPoint(0, 1)) + CPoint(1, 2);
    const DROPEFFECT dwEffect =
        AfxTestDragIn(source, DROPEFFECT_COPY | DROPEFFECT_MOVE, {{&m_view, ptDrop.x, ptDrop.y, MK_LBUTTON}});
    // The source allows copy and move; without the control key the view chooses move.
    EXPECT_EQ(dwEffect, DROPEFFECT_MOVE);
    EXPECT_EQ(Text(), "first|dropped|textlast");
    EXPECT_EQ(Selected(), "dropped\r\ntext");
    EXPECT_FALSE(m_view.IsDropCaretShown());

    // A read-only text refuses the drop.
    m_buffer.SetReadOnly(TRUE);
    EXPECT_EQ(
        AfxTestDragIn(source, DROPEFFECT_COPY | DROPEFFECT_MOVE, {{&m_view, ptDrop.x, ptDrop.y, MK_LBUTTON}}),
        DROPEFFECT_NONE);
}
} // namespace
