// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the grid window's scrolling: the scroll maxima, line scrolling over rows of height 0,
// which scroll actions tell the owner view the new top row, exact positions in a million rows,
// and bringing a cell into view.
#include "GridCtrlTestSupport.h"

namespace
{
using GridScrollTest = GridWindowTest;
} // namespace

TEST_F(GridScrollTest, MaximaAreTheVirtualSizeBeyondTheVisibleAreaAndZeroWithoutScrollingCells)
{
    Make(30, 12);
    CRect rect;
    m_grid.GetClientRect(&rect);
    EXPECT_EQ(m_grid.GetVertScrollMax(), 29 * kRowHeight - 1);
    EXPECT_EQ(m_grid.GetHorzScrollMax(), 11 * kColumnWidth - 1);
    ASSERT_LT(rect.Height() - kRowHeight, 29 * kRowHeight);

    // Only fixed rows and columns: nothing scrolls.
    m_grid.SetRowCount(2);
    m_grid.SetColumnCount(2);
    m_grid.SetFixedRowCount(2);
    m_grid.SetFixedColumnCount(2);
    m_grid.SetRedraw(TRUE, TRUE);
    EXPECT_EQ(m_grid.GetVertScrollMax(), 0);
    EXPECT_EQ(m_grid.GetHorzScrollMax(), 0);

    // Rows that fit the window: nothing scrolls either.
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetRowCount(3);
    m_grid.SetRedraw(TRUE, TRUE);
    EXPECT_EQ(m_grid.GetVertScrollMax(), 0);
}

TEST_F(GridScrollTest, LineDownSkipsRowsOfHeightZeroAndLineUpComesBack)
{
    Make(30, 4);
    m_grid.SetRowHeight(1, 0);
    m_grid.SetRowHeight(2, 0);
    m_grid.SetRedraw(TRUE, TRUE);
    ASSERT_EQ(m_grid.GetTopLeftNonFixedCell().row, 1);

    VScroll(SB_LINEDOWN);
    EXPECT_EQ(m_grid.GetScrollPos32(SB_VERT), kRowHeight); // row 3's height, not row 1's 0
    EXPECT_EQ(m_grid.GetTopLeftNonFixedCell().row, 4);
    VScroll(SB_LINEDOWN);
    EXPECT_EQ(m_grid.GetScrollPos32(SB_VERT), 2 * kRowHeight);
    EXPECT_EQ(m_grid.GetTopLeftNonFixedCell().row, 5);
    VScroll(SB_LINEUP);
    VScroll(SB_LINEUP);
    EXPECT_EQ(m_grid.GetScrollPos32(SB_VERT), 0);
    VScroll(SB_LINEUP); // at the top: nothing
    EXPECT_EQ(m_grid.GetScrollPos32(SB_VERT), 0);
}

TEST_F(GridScrollTest, TheOwnerViewHearsOfDownwardScrollsAndOfTheBottomOnly)
{
    Make(100, 4);
    m_grid.SetRedraw(TRUE, TRUE);
    CRect rect;
    m_grid.GetClientRect(&rect);
    const int nPage = rect.Height() - kRowHeight;

    struct Case
    {
        const char* name;
        UINT nCode;
        std::vector<GridScrollCall> expected;
        int nPosAfter;
    } cases[] = {
        {"line down", SB_LINEDOWN, {{1, 100, FALSE}}, kRowHeight},
        {"page down", SB_PAGEDOWN, {{2, 100, FALSE}}, kRowHeight + nPage},
        {"line up", SB_LINEUP, {}, nPage},
        {"page up", SB_PAGEUP, {}, 0},
        {"bottom", SB_BOTTOM, {{0, 0, TRUE}}, -1},
        {"top", SB_TOP, {}, 0},
    };
    for (const Case& c : cases)
    {
        m_view.calls.clear();
        VScroll(c.nCode);
        EXPECT_EQ(m_view.calls, c.expected) << c.name;
        if (c.nPosAfter >= 0)
        {
            EXPECT_EQ(m_grid.GetScrollPos32(SB_VERT), c.nPosAfter) << c.name;
        }
    }

    // Switched off, nothing is told.
    m_grid.SetNotifyOwnerOnScroll(FALSE);
    m_view.calls.clear();
    VScroll(SB_LINEDOWN);
    VScroll(SB_BOTTOM);
    EXPECT_TRUE(m_view.calls.empty());
}

TEST_F(GridScrollTest, PositionsInAMillionRowsStayExact)
{
    Make(2, 2, 1, 1);
    m_grid.SetRowCount(1000001);
    const int h = m_grid.GetDefaultRowHeight();
    ASSERT_GT(h, 0);
    m_grid.SetRowHeight(1, h);
    m_grid.SetRedraw(TRUE, TRUE);
    EXPECT_EQ(m_grid.GetVertScrollMax(), 1000000 * h - 1);

    for (const int nPos : {h * 617283, h * 617283 + 1, h * 999000})
    {
        ASSERT_TRUE(m_grid.SetScrollPos32(SB_VERT, nPos));
        EXPECT_EQ(m_grid.GetScrollPos32(SB_VERT), nPos);
        const int nExpected = 1 + (nPos + h - 1) / h; // the first row whose top is at or past nPos
        EXPECT_EQ(m_grid.GetTopLeftNonFixedCell().row, nExpected) << nPos;
        CRect rect;
        ASSERT_TRUE(m_grid.GetCellRect(nExpected, 1, &rect));
        EXPECT_EQ(rect.top, kRowHeight);
    }

    // A row that changes height moves everything below it.
    ASSERT_TRUE(m_grid.SetScrollPos32(SB_VERT, h * 999000));
    m_grid.SetRowHeight(5, 4 * h);
    EXPECT_EQ(m_grid.GetTopLeftNonFixedCell().row, 998998);
    EXPECT_EQ(m_grid.GetVirtualHeight(), static_cast<long>(kRowHeight + 1000003L * h));
}

TEST_F(GridScrollTest, EnsureVisibleScrollsTheCellIntoTheWindow)
{
    Make(60, 20);
    Label();
    EXPECT_FALSE(m_grid.IsCellVisible(40, 15));
    m_grid.EnsureVisible(40, 15);
    EXPECT_TRUE(m_grid.IsCellVisible(40, 15));
    CRect rectCell;
    CRect rectClient;
    ASSERT_TRUE(m_grid.GetCellRect(40, 15, &rectCell));
    m_grid.GetClientRect(&rectClient);
    EXPECT_LE(rectCell.bottom, rectClient.bottom);
    EXPECT_LE(rectCell.right, rectClient.right);

    m_grid.EnsureVisible(1, 1);
    EXPECT_EQ(m_grid.GetTopLeftNonFixedCell(), AGridCellId(1, 1));
}
