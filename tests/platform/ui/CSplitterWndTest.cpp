// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the splitter: a static 1 x 2 grid made in a frame's OnCreateClient, its panes and
// their ids, column sizes, a column collapsing below its minimum, deleting a view, dragging the
// split bar, and a dynamic splitter splitting and joining.
#include "DocViewTestSupport.h"

#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"
#include "ui/CSplitterWnd.h"

namespace
{
// A frame split into two note views side by side.
class CSplitFrame : public CFrameWnd
{
public:
    CSplitterWnd m_split;
    BOOL m_bDynamic = FALSE;
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        if (m_bDynamic)
            return m_split.Create(this, 1, 2, CSize(20, 20), pContext);
        if (!m_split.CreateStatic(this, 1, 2))
            return FALSE;
        return m_split.CreateView(0, 0, RUNTIME_CLASS(CNoteView), CSize(100, 0), pContext) &&
               m_split.CreateView(0, 1, RUNTIME_CLASS(CNoteView), CSize(0, 0), pContext);
    }
};

CRect RectIn(CWnd* pWnd, CWnd* pParent)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    return rect;
}
} // namespace

class SplitterTest : public DocViewTest
{
protected:
    CSplitFrame* MakeFrame(BOOL bDynamic)
    {
        m_pDoc = new CNoteDoc;
        CCreateContext context;
        context.m_pCurrentDoc = m_pDoc;
        context.m_pNewViewClass = RUNTIME_CLASS(CNoteView);
        auto* pFrame = new CSplitFrame;
        pFrame->m_bDynamic = bDynamic;
        if (!pFrame->Create(nullptr, "Split", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, nullptr, 0,
                            &context))
            return nullptr;
        pFrame->InitialUpdateFrame(m_pDoc, TRUE);
        pFrame->m_split.RecalcLayout();
        return pFrame;
    }
    CNoteDoc* m_pDoc = nullptr;
};

TEST_F(SplitterTest, AStaticSplitterLaysOutItsPanesAndCollapsesANarrowColumn)
{
    CSplitFrame* pFrame = MakeFrame(FALSE);
    ASSERT_NE(pFrame, nullptr);
    CSplitterWnd& split = pFrame->m_split;
    EXPECT_EQ(split.GetRowCount(), 1);
    EXPECT_EQ(split.GetColumnCount(), 2);
    EXPECT_EQ(split.IdFromRowCol(0, 1), AFX_IDW_PANE_FIRST + 1);
    EXPECT_EQ(split.IdFromRowCol(1, 0), AFX_IDW_PANE_FIRST + 16);
    auto* pLeft = dynamic_cast<CNoteView*>(split.GetPane(0, 0));
    auto* pRight = dynamic_cast<CNoteView*>(split.GetPane(0, 1));
    ASSERT_TRUE(pLeft && pRight);
    EXPECT_EQ(pLeft->GetDocument(), m_pDoc);
    EXPECT_EQ(pRight->GetDocument(), m_pDoc);
    EXPECT_EQ(pFrame->GetActiveView(), pLeft); // the first pane, not the splitter, is the view
    int row = -1;
    int col = -1;
    EXPECT_TRUE(split.IsChildPane(pRight, &row, &col));
    EXPECT_EQ(col, 1);

    CRect client;
    split.GetClientRect(&client);
    int cur = 0;
    int min = 0;
    struct Case
    {
        const char* id;
        int ideal;
        int min;
        int expectLeft;  // width of the left column, 0: collapsed and hidden
        int expectRight; // x of the right pane when it shows
        bool expectRightShown;
    };
    const Case cases[] = {
        {"ideal width", 150, 10, 150, 157, true},
        {"wider than the window: the last column gets nothing", 1000, 10, client.Width(), 0, false},
        {"below the minimum: collapsed", 5, 10, 0, 7, true},
    };
    for (const Case& c : cases)
    {
        split.SetColumnInfo(0, c.ideal, c.min);
        split.RecalcLayout();
        split.GetColumnInfo(0, cur, min);
        EXPECT_EQ(cur, c.expectLeft) << c.id;
        EXPECT_EQ(min, c.min) << c.id;
        EXPECT_EQ(pLeft->IsWindowVisible() != FALSE, c.expectLeft > 0) << c.id;
        EXPECT_EQ(pRight->IsWindowVisible() != FALSE, c.expectRightShown) << c.id;
        if (c.expectLeft > 0)
        {
            EXPECT_EQ(RectIn(pLeft, &split).Width(), c.expectLeft) << c.id;
        }
        if (c.expectRightShown)
        {
            EXPECT_EQ(RectIn(pRight, &split).left, c.expectRight) << c.id;
        }
    }
    split.GetColumnInfo(1, cur, min);
    EXPECT_EQ(cur, client.Width() - 7);
}

TEST_F(SplitterTest, DraggingTheSplitBarResizesTheColumns)
{
    CSplitFrame* pFrame = MakeFrame(FALSE);
    ASSERT_NE(pFrame, nullptr);
    CSplitterWnd& split = pFrame->m_split;
    split.SetColumnInfo(0, 100, 10);
    split.RecalcLayout();
    // The bar lies at x 100..106; take it at 102 and move the mouse 50 pixels right.
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONDOWN, 102, 40, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&split, WM_MOUSEMOVE, 152, 40, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONUP, 152, 40, 0));
    AfxPumpTestEvents(10);
    int cur = 0;
    int min = 0;
    split.GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, 150);
    EXPECT_EQ(RectIn(split.GetPane(0, 1), &split).left, 157);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SplitterTest, DeletingTheActiveViewHandsActivationToTheOtherPane)
{
    CSplitFrame* pFrame = MakeFrame(FALSE);
    ASSERT_NE(pFrame, nullptr);
    CSplitterWnd& split = pFrame->m_split;
    CWnd* pRight = split.GetPane(0, 1);
    pFrame->SetActiveView(static_cast<CView*>(split.GetPane(0, 0)));
    split.DeleteView(0, 0);
    EXPECT_EQ(split.GetPane(0, 0), nullptr);
    EXPECT_EQ(pFrame->GetActiveView(), pRight);
    // The document keeps the remaining view only.
    POSITION pos = m_pDoc->GetFirstViewPosition();
    EXPECT_EQ(m_pDoc->GetNextView(pos), pRight);
    EXPECT_EQ(pos, nullptr);
    // The empty pane can take a new view.
    CCreateContext context;
    context.m_pCurrentDoc = m_pDoc;
    EXPECT_TRUE(split.CreateView(0, 0, RUNTIME_CLASS(CNoteView), CSize(80, 0), &context));
    EXPECT_FALSE(split.CreateView(0, 0, RUNTIME_CLASS(CNoteView), CSize(80, 0), &context)); // taken
}

TEST_F(SplitterTest, ADynamicSplitterSplitsAndJoinsColumns)
{
    CSplitFrame* pFrame = MakeFrame(TRUE);
    ASSERT_NE(pFrame, nullptr);
    CSplitterWnd& split = pFrame->m_split;
    EXPECT_EQ(split.GetColumnCount(), 1);
    ASSERT_NE(split.GetPane(0, 0), nullptr);
    EXPECT_TRUE(split.SplitColumn(120));
    EXPECT_EQ(split.GetColumnCount(), 2);
    auto* pNew = dynamic_cast<CNoteView*>(split.GetPane(0, 1));
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetDocument(), m_pDoc);
    EXPECT_EQ(pNew->m_nInitialUpdates, 1);
    EXPECT_FALSE(split.SplitColumn(60)); // at most two columns
    split.DeleteColumn(0);
    EXPECT_EQ(split.GetColumnCount(), 1);
    EXPECT_EQ(split.GetPane(0, 0), pNew); // the right pane moved into the first place
}

TEST_F(SplitterTest, WindowSplitAndThePaneKeysWorkFromTheView)
{
    CSplitFrame* pFrame = MakeFrame(TRUE);
    ASSERT_NE(pFrame, nullptr);
    CSplitterWnd& split = pFrame->m_split;
    auto* pFirst = static_cast<CView*>(split.GetPane(0, 0));
    ASSERT_EQ(pFrame->GetActiveView(), pFirst);
    pFrame->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT, 0);
    ASSERT_EQ(split.GetColumnCount(), 2);
    pFrame->SendMessage(WM_COMMAND, ID_NEXT_PANE, 0);
    EXPECT_EQ(pFrame->GetActiveView(), split.GetPane(0, 1));
    pFrame->SendMessage(WM_COMMAND, ID_PREV_PANE, 0);
    EXPECT_EQ(pFrame->GetActiveView(), pFirst);

    // Dragging the bar to the right edge shuts the second pane, which goes.
    CRect client;
    split.GetClientRect(&client);
    int cur = 0;
    int min = 0;
    split.GetColumnInfo(0, cur, min);
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONDOWN, cur + 2, 30, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&split, WM_MOUSEMOVE, client.right - 2, 30, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONUP, client.right - 2, 30, 0));
    AfxPumpTestEvents(10);
    EXPECT_EQ(split.GetColumnCount(), 1);
    EXPECT_EQ(split.GetPane(0, 0), pFirst);
}
