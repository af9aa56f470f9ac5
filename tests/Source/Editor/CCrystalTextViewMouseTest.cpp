// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Mouse and clipboard tests of the text view: synthetic clicks, double clicks and drags on an
// offscreen view — the caret after a click in a character's right half, words, margin lines,
// Ctrl+click in the margin, the scroll timer below the window, Shift+click and column mode, the
// wheel, losing the focus — and copying line and column selections to the desktop clipboard.
#include "Source/Editor/TextViewWindowTest.h"

#include <gtest/gtest.h>

namespace
{
// Drives the text view with synthetic mouse messages and checks what each gesture does to the
// caret, the anchor, the selection, the top line or the clipboard. A test fills the view with Show
// or ShowNumbered, finds its target through CellCentre, TextToClient or Margin, and sends button
// down, moves and button up in that order. Text positions are CPoint(byte offset in the line,
// line), so a two-byte letter counts twice in x. Column mode is read and set through static
// functions of CMainFrame, not through the view, so the tests that turn it on also turn it off.
class TextViewMouseTest : public TextViewWindowTest
{
protected:
    // MK_LBUTTON is added because a button-down message reports its own button as held. A failing
    // ASSERT_TRUE returns from this helper only; the calling test is marked as failed but runs on.
    void Press(const CPoint& pt, UINT nFlags = 0)
    {
        ASSERT_TRUE(AfxTestMouse(&m_view, WM_LBUTTONDOWN, pt.x, pt.y, nFlags | MK_LBUTTON));
    }
    // The flags carry modifiers only: at button up the left button no longer counts as held.
    void Release(const CPoint& pt, UINT nFlags = 0)
    {
        ASSERT_TRUE(AfxTestMouse(&m_view, WM_LBUTTONUP, pt.x, pt.y, nFlags));
    }
    void Click(const CPoint& pt, UINT nFlags = 0)
    {
        Press(pt, nFlags);
        Release(pt, nFlags);
    }
    // A point in the margin beside a line.
    CPoint Margin(int nLine) { return CPoint(5, (nLine - m_view.GetTopLine()) * m_view.GetLineHeight() + 3); }
    // Puts the mouse at a client point (for the scroll timer, which reads the mouse position).
    void MouseAt(const CPoint& ptClient)
    {
        // ClientToScreen converts in place, so a copy is converted and the caller's point stays as
        // it was.
        CPoint pt = ptClient;
        m_view.ClientToScreen(&pt);
        ASSERT_TRUE(::SetCursorPos(pt.x, pt.y));
    }
};

TEST_F(TextViewMouseTest, AClickInTheRightHalfOfACharacterPutsTheCaretAfterIt)
{
    Show({"abcdef", "\xC3\xA9t\xC3\xA9"});
    const CPoint ptCell = m_view.TextToClient(CPoint(2, 0));
    const int cw = m_view.GetCharWidth();
    Click(CPoint(ptCell.x + cw / 4, ptCell.y + 2));
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 0)) << "left half: before the character";
    // With a cell 8 pixels wide the two clicks land at pixels 2 and 7, on either side of the
    // middle and both inside the cell.
    Click(CPoint(ptCell.x + cw * 3 / 4 + 1, ptCell.y + 2));
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(3, 0)) << "right half: after it";
    EXPECT_FALSE(m_view.IsSelection());
    const CPoint ptE = m_view.TextToClient(CPoint(0, 1));
    Click(CPoint(ptE.x + cw * 3 / 4 + 1, ptE.y + 2));
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 1)) << "after the two-byte character, never inside it";
    // GetCaretPos returns client coordinates, so this compares the blinking system caret with the
    // place the view computes for its text position.
    CPoint ptCaret;
    ASSERT_TRUE(::GetCaretPos(&ptCaret));
    EXPECT_EQ(ptCaret, m_view.TextToClient(CPoint(2, 1)));
}

// A cell's centre resolves to the offset of that character, so a drag from 7 to 12 selects bytes 7
// to 11, "eta g".
TEST_F(TextViewMouseTest, ADragSelectsCharactersAndCtrlSelectsWholeWords)
{
    Show({"alpha beta gamma", "delta"});
    Press(CellCentre(CPoint(7, 0)));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_MOUSEMOVE, CellCentre(CPoint(12, 0)).x, CellCentre(CPoint(12, 0)).y,
                             MK_LBUTTON));
    // The selecting state lasts from the press to the release, so it has to be read between the
    // two.
    EXPECT_TRUE(m_view.IsMouseSelecting());
    Release(CellCentre(CPoint(12, 0)));
    EXPECT_FALSE(m_view.IsMouseSelecting());
    EXPECT_EQ(Selected(), "eta g");

    // Ctrl from the middle of "gamma" back into "beta" (outside the selection made above).
    Press(CellCentre(CPoint(14, 0)), MK_CONTROL);
    // With Ctrl the press alone selects the word under the mouse, before any move: offset 14 lies
    // in "gamma", bytes 11 to 15.
    EXPECT_EQ(Selected(), "gamma");
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_MOUSEMOVE, CellCentre(CPoint(8, 0)).x, CellCentre(CPoint(8, 0)).y,
                             MK_LBUTTON | MK_CONTROL));
    Release(CellCentre(CPoint(8, 0)), MK_CONTROL);
    // Moving back to offset 8 extends the selection to the start of "beta" at 6, while the whole
    // first word stays selected up to 16.
    EXPECT_EQ(Selected(), "beta gamma");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(6, 0)) << "the caret at the moving end";
}

TEST_F(TextViewMouseTest, DoubleClickSelectsAWordAndABlankGapSelectsNothing)
{
    // The literal is split because a hex escape takes every hex digit that follows: without the
    // break the "b" of "ble" would become part of \xA4. In bytes, "col_1" is 7 to 11, the word
    // with the umlaut 18 to 23, and the three blanks 24 to 26.
    Show({"SELECT col_1 FROM t\xC3\xA4"
          "ble   x"});
    const CPoint pt = CellCentre(CPoint(9, 0));
    Click(pt);
    // Windows sends down, up, double click, up: the double-click message takes the place of the
    // second button down, so it follows a full Click and needs a Release of its own.
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_LBUTTONDBLCLK, pt.x, pt.y, MK_LBUTTON));
    Release(pt);
    EXPECT_EQ(Selected(), "col_1");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(12, 0));

    // Offset 19 is the two-byte letter itself, so the word has to be found in both directions from
    // a multi-byte character.
    const CPoint ptWord = CellCentre(CPoint(19, 0));
    Click(ptWord);
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_LBUTTONDBLCLK, ptWord.x, ptWord.y, MK_LBUTTON));
    Release(ptWord);
    EXPECT_EQ(Selected(), "t\xC3\xA4"
                          "ble")
        << "a word with a letter of two bytes";

    const CPoint ptGap = CellCentre(CPoint(25, 0)); // the middle blank of three
    Click(ptGap);
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_LBUTTONDBLCLK, ptGap.x, ptGap.y, MK_LBUTTON));
    Release(ptGap);
    EXPECT_FALSE(m_view.IsSelection());
    // The caret stays where the click put it instead of jumping to either end of the gap.
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(25, 0));
}

// A margin selection covers whole lines including their line ends, so its lower end is column 0 of
// the following line. The last line has no following line and ends at its own last character,
// without "\r\n".
TEST_F(TextViewMouseTest, MarginClicksSelectLinesAndCtrlSelectsAll)
{
    Show({"first", "second", "third", "last"});
    Click(Margin(1));
    EXPECT_EQ(Selected(), "second\r\n");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 2)) << "the caret at the line after the selected one";

    // Dragging down the margin selects lines 1 to 2.
    Press(Margin(1));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_MOUSEMOVE, Margin(2).x, Margin(2).y, MK_LBUTTON));
    Release(Margin(2));
    EXPECT_EQ(Selected(), "second\r\nthird\r\n");
    // Upwards from line 2 to line 0.
    Press(Margin(2));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_MOUSEMOVE, Margin(0).x, Margin(0).y, MK_LBUTTON));
    Release(Margin(0));
    EXPECT_EQ(Selected(), "first\r\nsecond\r\nthird\r\n");
    // Dragged upwards, the caret is at the start of the top line, and the line where the drag
    // began is still selected in full.
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 0));
    // The last line is selected to its end.
    Click(Margin(3));
    EXPECT_EQ(Selected(), "last");

    Click(Margin(2), MK_CONTROL);
    EXPECT_EQ(Selected(), "first\r\nsecond\r\nthird\r\nlast");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(4, 3));
}

// The scroll step grows with the distance from the window: half a line height below gives 1 line
// per tick, two line heights give 3, so the top line goes 1, 4, 7. Two line heights above take 3
// lines off again.
TEST_F(TextViewMouseTest, TheScrollTimerGoesFasterFurtherBelowTheWindow)
{
    ShowNumbered(300);
    Press(CellCentre(CPoint(2, 5)));
    CRect rcClient;
    m_view.GetClientRect(&rcClient);
    const int lh = m_view.GetLineHeight();

    MouseAt(CPoint(40, rcClient.bottom + lh / 2)); // just below
    // The tick is sent directly, so nothing depends on real time. The mouse has to be placed
    // before each tick, because the handler reads its position at that moment.
    m_view.SendMessage(WM_TIMER, CCrystalTextView::kDragSelectionTimer);
    EXPECT_EQ(m_view.GetTopLine(), 1);
    MouseAt(CPoint(40, rcClient.bottom + 2 * lh)); // two line heights below
    m_view.SendMessage(WM_TIMER, CCrystalTextView::kDragSelectionTimer);
    EXPECT_EQ(m_view.GetTopLine(), 4);
    m_view.SendMessage(WM_TIMER, CCrystalTextView::kDragSelectionTimer);
    EXPECT_EQ(m_view.GetTopLine(), 7);
    EXPECT_EQ(m_view.GetAnchor(), CPoint(2, 5));
    // The caret's line is counted from the new top line and may lie below the visible part: in a
    // window 30 lines high, 7 + 32 = 39.
    EXPECT_EQ(m_view.GetCursorPos().y, 7 + (rcClient.bottom + 2 * lh) / lh) << "the caret under the mouse";
    MouseAt(CPoint(40, rcClient.top - 2 * lh)); // above
    m_view.SendMessage(WM_TIMER, CCrystalTextView::kDragSelectionTimer);
    EXPECT_EQ(m_view.GetTopLine(), 4);

    // Losing the focus ends the selection: the timer no longer scrolls.
    m_parent.SetFocus();
    EXPECT_FALSE(m_view.IsMouseSelecting());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    m_view.SendMessage(WM_TIMER, CCrystalTextView::kDragSelectionTimer);
    EXPECT_EQ(m_view.GetTopLine(), 4);
    // The button-up still arrives after the drag has ended, as it would from a real mouse, and has
    // to be handled without a selection in progress.
    Release(CPoint(40, 40));
}

TEST_F(TextViewMouseTest, ShiftClickTurnsColumnModeOnAndLeavesItOn)
{
    Show({"abcdef", "abcdef", "abcdef"});
    Click(CellCentre(CPoint(1, 0)));
    // The mode does not belong to this view, so the test first makes sure that it starts switched
    // off; otherwise the next check would prove nothing.
    ASSERT_FALSE(CMainFrame::IsColumnSelectionMode());
    Click(CellCentre(CPoint(4, 2)), MK_SHIFT);
    EXPECT_TRUE(CMainFrame::IsColumnSelectionMode());
    EXPECT_EQ(m_view.GetAnchor(), CPoint(1, 0)) << "Shift keeps the anchor";
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(4, 2));
    Click(CellCentre(CPoint(2, 1)));
    EXPECT_TRUE(CMainFrame::IsColumnSelectionMode()) << "still on after a plain click";
    // Alt+C (8838) switches it off again.
    Key("Alt+C");
    EXPECT_FALSE(CMainFrame::IsColumnSelectionMode());
}

TEST_F(TextViewMouseTest, TheWheelScrollsByTheDesktopsLinesPerNotch)
{
    ShowNumbered(100);
    const CPoint pt = CellCentre(CPoint(1, 1));
    // A negative delta is a turn towards the user and scrolls down. One notch is WHEEL_DELTA and
    // moves three lines here, the usual Windows setting, so the opposite notch returns exactly to
    // 0.
    ASSERT_TRUE(AfxTestWheel(&m_view, pt.x, pt.y, -WHEEL_DELTA));
    EXPECT_EQ(m_view.GetTopLine(), 3);
    ASSERT_TRUE(AfxTestWheel(&m_view, pt.x, pt.y, WHEEL_DELTA));
    EXPECT_EQ(m_view.GetTopLine(), 0);
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(0, 0)) << "the caret does not move";
}

TEST_F(TextViewMouseTest, CopyPutsTheSelectionOnTheClipboardAndAnEmptyOneNothing)
{
    Show({"alpha", "beta", "gamma"});
    // A known text is put on the clipboard first, so that a copy that does nothing can be told
    // from one that writes an empty text.
    ASSERT_TRUE(m_view.PutToClipboard("before"));
    Place(CPoint(2, 0));
    Key("Ctrl+C");
    EXPECT_EQ(ClipboardText(), "before") << "an empty selection leaves the clipboard as it was";

    // A line selection from the margin.
    Press(Margin(0));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_MOUSEMOVE, Margin(1).x, Margin(1).y, MK_LBUTTON));
    Release(Margin(1));
    Key("Ctrl+C");
    EXPECT_EQ(ClipboardText(), "alpha\r\nbeta\r\n");

    // A column selection: characters 1 to 3 of every line.
    CMainFrame::SetColumnSelectionMode(TRUE);
    m_view.SetSelection(CPoint(1, 0), CPoint(3, 2));
    // Ctrl+Insert is the second key for copying. In column mode each line's piece ends with
    // "\r\n", the last one too, unlike a normal selection that ends inside a line.
    Key("Ctrl+Insert");
    EXPECT_EQ(ClipboardText(), "lp\r\net\r\nam\r\n");
    EXPECT_TRUE(m_view.IsTextInClipboard());
    CString text;
    ASSERT_TRUE(m_view.GetFromClipboard(text));
    EXPECT_EQ(text, "lp\r\net\r\nam\r\n");
    // An empty text is refused with FALSE instead of being stored.
    EXPECT_FALSE(m_view.PutToClipboard(""));

    Key("Ctrl+A");
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(5, 2));
    // Column mode goes off before the copy, so the same selection is now copied as running text:
    // three full lines, with no line end after "gamma".
    CMainFrame::SetColumnSelectionMode(FALSE);
    Key("Ctrl+C");
    EXPECT_EQ(ClipboardText(), "alpha\r\nbeta\r\ngamma");
}

// The selection covers offsets 0 to 5. A right click at 2 is inside it and changes nothing; one at
// 8 is outside, drops the selection and sets the caret there.
TEST_F(TextViewMouseTest, ARightClickOutsideTheSelectionMovesTheCaretAndInsideKeepsIt)
{
    Show({"alpha beta"});
    m_view.SetSelection(CPoint(0, 0), CPoint(5, 0));
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_RBUTTONDOWN, CellCentre(CPoint(2, 0)).x, CellCentre(CPoint(2, 0)).y,
                             MK_RBUTTON));
    // The result of the button-up is not asserted; the checks look at the selection that is left
    // after it.
    AfxTestMouse(&m_view, WM_RBUTTONUP, CellCentre(CPoint(2, 0)).x, CellCentre(CPoint(2, 0)).y, 0);
    EXPECT_EQ(Selected(), "alpha");
    ASSERT_TRUE(AfxTestMouse(&m_view, WM_RBUTTONDOWN, CellCentre(CPoint(8, 0)).x, CellCentre(CPoint(8, 0)).y,
                             MK_RBUTTON));
    AfxTestMouse(&m_view, WM_RBUTTONUP, CellCentre(CPoint(8, 0)).x, CellCentre(CPoint(8, 0)).y, 0);
    EXPECT_FALSE(m_view.IsSelection());
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(8, 0));
}
} // namespace
