// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the block checker control: grid layout and scroll range, scrolling by rows and pages,
// hit testing, the number label while the left button is held and the right-click message.
#include "Dialogs/Controls/CheckerCtrl.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

namespace
{
// Drives a CheckerCtrl mainly through window messages and reads the outcome back from its
// accessors. The fixture puts the control in a recording parent and fixes its client area, because
// the expected numbers follow from cells 9 pixels wide and 11 high: 180 / 9 gives 20 columns and
// 110 / 11 gives 10 rows. Each test first calls SetTotalBlocks with the number of blocks and the
// number of the first one. Scrolling then moves the first visible block by 20 per row.
class CheckerCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_parent.CreateTop(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(m_checker.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, CRect(0, 0, 200, 130),
                                     &m_parent, 1270));
        // Sized so that the client area is exactly 180 x 110 pixels.
        CRect window, client;
        m_checker.GetWindowRect(&window);
        m_checker.GetClientRect(&client);
        // Window size minus client size is what the border and scroll bar take, so adding it to
        // 180 x 110 gives the wanted client area whatever their thickness.
        m_checker.MoveWindow(0, 0, 180 + window.Width() - client.Width(),
                             110 + window.Height() - client.Height());
        m_checker.GetClientRect(&client);
        ASSERT_EQ(client.Width(), 180);
        ASSERT_EQ(client.Height(), 110);
    }
    void Scroll(UINT nCode) { m_checker.SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0)); }

    CRecorderWnd m_parent;
    CheckerCtrl m_checker;
};
} // namespace

TEST_F(CheckerCtrlTest, LayoutGivesColumnsRowsAndScrollRange)
{
    m_checker.SetTotalBlocks(1001, 0);
    EXPECT_EQ(m_checker.GetColumns(), 20);
    EXPECT_EQ(m_checker.GetRows(), 10);
    EXPECT_EQ(m_checker.GetVisibleBlocks(), 200);
    EXPECT_EQ(m_checker.GetScrollMax(), 41) << "1001 blocks need 51 rows";
    int nMin = -1, nMax = -1;
    m_checker.GetScrollRange(SB_VERT, &nMin, &nMax);
    EXPECT_EQ(nMin, 0);
    EXPECT_EQ(nMax, 41);

    // 200 blocks fill the 10 rows exactly: no scrolling, colours reset, the scroll row kept.
    m_checker.SetBlock(7, RGB(255, 0, 0));
    Scroll(SB_LINEDOWN);
    m_checker.SetTotalBlocks(200, 100);
    EXPECT_EQ(m_checker.GetScrollMax(), 0);
    EXPECT_EQ(m_checker.GetScrollRow(), 1);
    // Block 107 is at offset 7 of a run that starts at 100, the same place that was painted red as
    // block 7, so the default colour here proves the reset.
    EXPECT_EQ(m_checker.GetBlock(107), RGB(252, 252, 252));
    m_checker.SetBlock(107, RGB(0, 128, 0));
    EXPECT_EQ(m_checker.GetBlock(107), RGB(0, 128, 0));
    m_checker.SetBlock(300, RGB(0, 0, 255)); // past the run: ignored
    EXPECT_EQ(m_checker.GetBlock(300), CLR_INVALID);
}

TEST_F(CheckerCtrlTest, ScrollsByRowsAndPagesWithinTheRange)
{
    m_checker.SetTotalBlocks(1001, 0);
    Scroll(SB_LINEUP);
    EXPECT_EQ(m_checker.GetScrollRow(), 0) << "nothing above the first row";
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(m_checker.GetScrollRow(), 1);
    EXPECT_EQ(m_checker.GetFirstVisible(), 20);
    EXPECT_EQ(m_checker.GetScrollPos(SB_VERT), 1);
    Scroll(SB_PAGEDOWN);
    // A page is two rows here, not the ten that are visible.
    EXPECT_EQ(m_checker.GetScrollRow(), 3);
    Scroll(SB_PAGEUP);
    EXPECT_EQ(m_checker.GetScrollRow(), 1) << "two rows up";
    Scroll(SB_PAGEUP);
    EXPECT_EQ(m_checker.GetScrollRow(), 0) << "only the one row left";
    Scroll(SB_THUMBPOSITION);
    EXPECT_EQ(m_checker.GetScrollRow(), 0);

    for (int i = 0; i < 40; ++i)
        Scroll(SB_LINEDOWN);
    ASSERT_EQ(m_checker.GetScrollRow(), 40);
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(m_checker.GetScrollRow(), 41) << "page down from row 40 of 41 moves one row";
    EXPECT_EQ(m_checker.GetFirstVisible(), 820);
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(m_checker.GetScrollRow(), 41);
}

TEST_F(CheckerCtrlTest, HitTestSkipsGridLinesAndCountsScrolledRows)
{
    m_checker.SetTotalBlocks(1001, 0);
    // Three rows of 20 make block 60 the first visible one. A point then gives 60 + (y / 11) * 20
    // + x / 9, and a remainder of 0 in either division is a grid line: (19, 12) is row 1, column
    // 2, so 82. The last two points lie far below the client area and are still resolved: row 47
    // starts at block 1000, and column 1 beside it would be 1001, one past the end.
    for (int i = 0; i < 3; ++i)
        Scroll(SB_LINEDOWN);
    struct Case
    {
        const char* id;
        CPoint point;
        int nIndex;
    } cases[] = {
        {"vertical grid line", CPoint(18, 12), -1},
        {"horizontal grid line", CPoint(19, 22), -1},
        {"row 1 column 2 three rows down", CPoint(19, 12), 82},
        {"first cell", CPoint(1, 1), 60},
        {"past the last column", CPoint(181, 12), -1},
        {"the last block", CPoint(1, 11 * 47 + 1), 1000},
        {"past the last block", CPoint(10, 11 * 47 + 1), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_checker.HitTest(c.point), c.nIndex) << c.id;
}

TEST_F(CheckerCtrlTest, LeftButtonShowsTheNumberUntilReleased)
{
    // Numbering from 1000 gives the label four digits: (19, 12) is offset 22, block 1022.
    m_checker.SetTotalBlocks(1001, 1000);
    m_checker.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(18, 5));
    EXPECT_FALSE(m_checker.IsShowingTip()) << "a grid line shows nothing";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    m_checker.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(19, 12));
    EXPECT_TRUE(m_checker.IsShowingTip());
    EXPECT_EQ(CWnd::GetCapture(), &m_checker);
    // Four characters at 12 pixels would need only 48, so the minimum width applies.
    EXPECT_EQ(m_checker.GetTipRect(), CRect(19, 12, 79, 37)) << "four digits: the 60-pixel minimum";
    m_checker.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(19, 12));
    EXPECT_FALSE(m_checker.IsShowingTip());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    // Near the right and bottom edges the label opens to the left and above.
    m_checker.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(172, 100));
    // Opened to the right and down, the label would reach x = 232 and y = 125, outside 180 x 110,
    // so the clicked point becomes its bottom right corner instead.
    EXPECT_EQ(m_checker.GetTipRect(), CRect(112, 75, 172, 100));
    m_checker.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(172, 100));
    EXPECT_EQ(m_checker.GetTipRect(CPoint(10, 10), 7), CRect(10, 10, 94, 35)) << "12 pixels a character";
}

TEST_F(CheckerCtrlTest, RightClickPostsTheBlockNumberToTheParent)
{
    m_checker.SetTotalBlocks(1001, 0);
    m_parent.Watch({WM_CHECKER_BLOCK});
    m_checker.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(5 * 9 + 4, 5));
    m_checker.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(9, 5)); // grid line: nothing
    MSG msg;
    // The message is posted, not sent, so the parent gets it only once the queue is drained.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
    ASSERT_EQ(m_parent.Count(WM_CHECKER_BLOCK), 1);
    EXPECT_EQ(WM_CHECKER_BLOCK, 1124u);
    // wParam carries the control's ID and lParam the block: x = 49 is column 5 of row 0.
    EXPECT_EQ(m_parent.Last(WM_CHECKER_BLOCK)->wParam, 1270u);
    EXPECT_EQ(m_parent.Last(WM_CHECKER_BLOCK)->lParam, 5);
}
