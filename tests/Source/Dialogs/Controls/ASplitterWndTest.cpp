// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ASplitterWnd: hiding and showing the second column in a 1200-pixel frame, no dragging
// of the split bar while a pane is hidden, hiding a row, and both arguments non-zero.
#include "Dialogs/Controls/ASplitterWnd.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"
#include "ui/CView.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

namespace
{
// Empty view used to fill the panes. CreateView makes it from its runtime class, so it needs the
// DYNCREATE macros, and OnDraw has to be overridden because it is pure virtual in CView.
class PaneView : public CView
{
    DECLARE_DYNCREATE(PaneView)

protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PaneView, CView)

class SplitFrame : public CFrameWnd
{
public:
    ASplitterWnd m_split;
    int m_nRows = 1;
    int m_nCols = 2;
    // Runs while the frame is being created, so m_nRows and m_nCols must be set before Create.
    // Returning FALSE makes the frame's creation fail.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        if (!m_split.CreateStatic(this, m_nRows, m_nCols))
            return FALSE;
        // Only the split direction gets a size: 600 wide for the first of two columns, otherwise
        // 300 high for the first of two rows.
        const CSize first = m_nCols == 2 ? CSize(600, 0) : CSize(0, 300);
        // The last cell is the second pane in both layouts: 1 x 2 gives (0, 1) and 2 x 1 gives (1,
        // 0).
        return m_split.CreateView(0, 0, RUNTIME_CLASS(PaneView), first, pContext) &&
               m_split.CreateView(m_nRows - 1, m_nCols - 1, RUNTIME_CLASS(PaneView), CSize(0, 0), pContext);
    }
};

class ASplitterWndTest : public UiTest
{
protected:
    // Builds a frame with two panes side by side (1, 2) or stacked (2, 1). The tests end it with
    // DestroyWindow and must not delete it; they check for null before touching the splitter.
    SplitFrame* MakeFrame(int nRows, int nCols)
    {
        auto* pFrame = new SplitFrame; // deletes itself with its window
        pFrame->m_nRows = nRows;
        pFrame->m_nCols = nCols;
        CCreateContext context;
        if (!pFrame->Create(nullptr, "Split", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 700),
                            nullptr, nullptr, 0, &context))
            return nullptr;
        // The frame's window rectangle, border included, 1200 x 700.
        pFrame->SetWindowPos(nullptr, 0, 0, 1200, 700, SWP_NOMOVE | SWP_NOZORDER);
        // Lays the panes out again for the final frame size before a test measures them.
        pFrame->m_split.RecalcLayout();
        return pFrame;
    }
    static int ColumnWidth(CSplitterWnd& split, int col)
    {
        int cur = 0, min = 0;
        split.GetColumnInfo(col, cur, min);
        return cur;
    }
};
} // namespace

TEST_F(ASplitterWndTest, HiddenColumnComesBackInThirdsAndQuartersAndBlocksDraggingMeanwhile)
{
    SplitFrame* pFrame = MakeFrame(1, 2);
    ASSERT_NE(pFrame, nullptr);
    ASplitterWnd& split = pFrame->m_split;
    CRect frame;
    pFrame->GetWindowRect(&frame);
    ASSERT_EQ(frame.Width(), 1200);
    // Two pixels past the end of column 0 lies on the split bar, which shows that HitTest does
    // find a bar before the pane is hidden.
    const int barX = ColumnWidth(split, 0) + 2;
    EXPECT_NE(split.HitTest(CPoint(barX, 40)), 0);

    // The non-zero argument selects what is hidden, here column 1.
    split.HidePane(0, 1);
    EXPECT_FALSE(split.AreAllPanesShown());
    CWnd* pSecond = split.GetPane(0, 1);
    EXPECT_FALSE(pSecond->IsWindowVisible());
    EXPECT_FALSE(pSecond->IsWindowEnabled());
    CRect desktop;
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    // The remaining column asks for the whole desktop width and the hidden one for 0.
    EXPECT_EQ(split.GetColumnIdeal(0), desktop.Width());
    EXPECT_EQ(split.GetColumnIdeal(1), 0);
    // No bar to take anywhere while hidden: a drag changes nothing.
    CRect client;
    split.GetClientRect(&client);
    const int before = ColumnWidth(split, 0);
    for (int x = 0; x < client.Width(); x += 3)
        EXPECT_EQ(split.HitTest(CPoint(x, 40)), 0) << x;
    // Presses near the right edge and moves to x = 300. Had a drag begun, column 0 would no longer
    // have the width stored in before.
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONDOWN, client.Width() - 3, 40, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&split, WM_MOUSEMOVE, 300, 40, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONUP, 300, 40, 0));
    AfxPumpTestEvents(5);
    EXPECT_EQ(ColumnWidth(split, 0), before);

    // The last two arguments divide the frame's window width, one per column: 1200 / 1.5 = 800 and
    // 1200 / 4.0 = 300.
    split.ShowPane(0, 1, 1.5, 4.0);
    EXPECT_TRUE(split.AreAllPanesShown());
    EXPECT_EQ(split.GetColumnIdeal(0), 800);
    EXPECT_EQ(split.GetColumnIdeal(1), 300);
    EXPECT_TRUE(pSecond->IsWindowVisible());
    EXPECT_TRUE(pSecond->IsWindowEnabled());
    EXPECT_EQ(ColumnWidth(split, 0), 800);
    // Dragging works again.
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONDOWN, 802, 40, MK_LBUTTON));
    // The bar was taken at 802, 2 pixels beyond the column's end, and the move keeps that offset:
    // 100 pixels to the left turn 800 into 700.
    ASSERT_TRUE(AfxTestMouse(&split, WM_MOUSEMOVE, 702, 40, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONUP, 702, 40, 0));
    AfxPumpTestEvents(5);
    EXPECT_EQ(ColumnWidth(split, 0), 700);
    pFrame->DestroyWindow();
}

TEST_F(ASplitterWndTest, RowsHideTooAndBothArgumentsChangeNothing)
{
    SplitFrame* pFrame = MakeFrame(2, 1);
    ASSERT_NE(pFrame, nullptr);
    ASplitterWnd& split = pFrame->m_split;
    // Two non-zero arguments name neither a row nor a column, so the call leaves both panes shown.
    // It comes before the real hiding, while the pane is still visible.
    split.HidePane(1, 1);
    EXPECT_TRUE(split.AreAllPanesShown());
    EXPECT_TRUE(split.GetPane(1, 0)->IsWindowVisible());
    split.HidePane(1, 0);
    EXPECT_FALSE(split.AreAllPanesShown());
    EXPECT_FALSE(split.GetPane(1, 0)->IsWindowVisible());
    EXPECT_EQ(split.GetRowIdeal(1), 0);
    CRect frame;
    pFrame->GetWindowRect(&frame);
    // With a row given, the divisors apply to the frame's height instead: 700 / 2.0 gives 350 for
    // each row.
    split.ShowPane(1, 0, 2.0, 2.0);
    EXPECT_EQ(split.GetRowIdeal(0), frame.Height() / 2);
    EXPECT_EQ(split.GetRowIdeal(1), frame.Height() / 2);
    EXPECT_TRUE(split.GetPane(1, 0)->IsWindowVisible());
    pFrame->DestroyWindow();
}
