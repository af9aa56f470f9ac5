// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the grid as a window: its class and defaults, the font that sets the default sizes
// of new rows and columns, system colour changes that spare colours set on purpose, switching
// painting off and on, and notifications that need both windows.
#include "GridCtrlTestSupport.h"

#include "ui/SystemMetrics.h"

namespace
{
using GridWndTest = GridWindowTest;
} // namespace

TEST_F(GridWndTest, TheWindowHasItsClassAndTheDefaultsOfANewGrid)
{
    Make(3, 3);
    char szClass[64] = {};
    ::GetClassName(m_grid.GetSafeHwnd(), szClass, sizeof szClass);
    EXPECT_STREQ(szClass, "MFCGridCtrl");
    EXPECT_EQ(m_grid.GetTextColour(), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(m_grid.GetTextBkColour(), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(m_grid.GetFixedBkColour(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(m_grid.GetGridColour(), RGB(192, 192, 192));
    EXPECT_EQ(m_grid.GetGridLines(), GVL_BOTH);
    EXPECT_EQ(m_grid.GetMouseScrollLines(), 3U);
    EXPECT_GT(m_grid.m_nMargin, 0);
    EXPECT_NE(m_grid.SendMessage(WM_GETFONT), 0);

    // A grid without a parent window is not created.
    TestGrid orphan;
    EXPECT_FALSE(orphan.Create(CRect(0, 0, 10, 10), nullptr, 1));
}

TEST_F(GridWndTest, ANewFontSetsTheSizesOfNewRowsAndColumnsOnly)
{
    Make(3, 3);
    const int nOldDefault = m_grid.GetDefaultRowHeight();
    LOGFONT lf = m_grid.GetGridFontDescription();
    lf.lfHeight = lf.lfHeight < 0 ? lf.lfHeight * 2 : -24;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    m_grid.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), FALSE);

    EXPECT_GT(m_grid.GetDefaultRowHeight(), nOldDefault);
    EXPECT_EQ(m_grid.GetRowHeight(2), kRowHeight);
    m_grid.SetRowCount(5);
    EXPECT_EQ(m_grid.GetRowHeight(4), m_grid.GetDefaultRowHeight());
    EXPECT_EQ(m_grid.GetColumnWidth(2), kColumnWidth);
    m_grid.SetColumnCount(4);
    EXPECT_EQ(m_grid.GetColumnWidth(3), m_grid.GetDefaultColumnWidth());

    LOGFONT got = {};
    CFont* pGridFont = CFont::FromHandle(reinterpret_cast<HFONT>(m_grid.SendMessage(WM_GETFONT)));
    ASSERT_NE(pGridFont, nullptr);
    ASSERT_TRUE(pGridFont->GetLogFont(&got));
    EXPECT_EQ(got.lfHeight, lf.lfHeight);
}

TEST_F(GridWndTest, ASystemColourChangeKeepsTheColoursSetOnPurpose)
{
    Make(3, 3);
    m_grid.SetTextColour(RGB(1, 2, 3));
    m_grid.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(m_grid.GetTextColour(), RGB(1, 2, 3));
    EXPECT_EQ(m_grid.GetTextBkColour(), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(m_grid.GetFixedBkColour(), GetSysColor(COLOR_BTNFACE));
}

TEST_F(GridWndTest, WithRedrawOffNothingIsPaintedAndTheScrollBarsWait)
{
    Make(3, 3);
    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount(100);
    EXPECT_EQ(m_grid.GetVertScrollMax(), 0);
    m_grid.ClearPainted();
    Render();
    EXPECT_TRUE(m_grid.painted.empty());
    EXPECT_FALSE(m_grid.RedrawCell(1, 1));

    m_grid.SetRedraw(TRUE, TRUE);
    EXPECT_GT(m_grid.GetVertScrollMax(), 0);
    m_grid.ClearPainted();
    Render();
    EXPECT_FALSE(m_grid.painted.empty());
    EXPECT_TRUE(m_grid.RedrawCell(1, 1));
}

TEST_F(GridWndTest, NotificationsNeedTheGridWindow)
{
    EXPECT_EQ(m_grid.SendMessageToParent(1, 1, GVN_SELCHANGED), 0);
    m_grid.SetRowCount(3);
    m_grid.SetColumnCount(3);
    m_grid.SetFocusCell(1, 1); // no window yet: the focus moves silently
    EXPECT_TRUE(m_owner.notices.empty());
    EXPECT_EQ(m_grid.GetFocusCell(), AGridCellId(1, 1));
}
