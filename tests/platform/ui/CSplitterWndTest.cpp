// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the splitter: a static 1 x 2 grid made in a frame's OnCreateClient, its panes and
// their ids, column sizes, a column collapsing below its minimum, deleting a view, dragging the
// split bar, and a dynamic splitter splitting and joining.
#include "DocViewTestSupport.h"

#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"
#include "ui/CScrollBar.h"
#include "ui/CSplitterWnd.h"
#include "ui/SystemMetrics.h"

namespace
{
// A frame split into two note views side by side.
class CSplitFrame : public CFrameWnd
{
public:
    // An embedded member, so the splitter object lives exactly as long as the frame that holds it.
    CSplitterWnd m_split;
    // Read by OnCreateClient, which runs inside Create, so it has to be set between construction
    // and Create.
    BOOL m_bDynamic = FALSE;
    // Returning FALSE makes the frame's own creation fail, so a splitter or view that can't be
    // made shows up as a failed Create.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        // The dynamic form takes its limits, at most 1 row and 2 columns, and a smallest pane of
        // 20 x 20. It starts with one pane and makes each view from the class named in pContext,
        // so no CreateView is needed here.
        if (m_bDynamic)
            return m_split.Create(this, 1, 2, CSize(20, 20), pContext);
        // The grid must exist before CreateView can fill its cells.
        if (!m_split.CreateStatic(this, 1, 2))
            return FALSE;
        // A static splitter needs a view in each cell before it is laid out. The left column asks
        // for 100 pixels; the right one passes 0 because the last column takes whatever width is
        // left.
        return m_split.CreateView(0, 0, RUNTIME_CLASS(CNoteView), CSize(100, 0), pContext) &&
               m_split.CreateView(0, 1, RUNTIME_CLASS(CNoteView), CSize(0, 0), pContext);
    }
};

// A view that notes the horizontal scrolls it is told of.
class CScrollNoteView : public CNoteView
{
    // CreateView makes views through RUNTIME_CLASS, which needs this macro and its
    // IMPLEMENT_DYNCREATE partner.
    DECLARE_DYNCREATE(CScrollNoteView)
public:
    std::vector<UINT> m_scrolls; // the codes
    // Kept as a handle rather than a CScrollBar pointer, so the test compares the window itself;
    // null when a scroll names no bar.
    HWND m_hLastBar = nullptr;
    afx_msg void OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
    {
        m_scrolls.push_back(nSBCode);
        m_hLastBar = pScrollBar ? pScrollBar->GetSafeHwnd() : nullptr;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CScrollNoteView, CNoteView)
BEGIN_MESSAGE_MAP(CScrollNoteView, CNoteView)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

// A frame with a 2 x 2 static splitter that has shared scroll bars.
class CScrollSplitFrame : public CFrameWnd
{
public:
    CSplitterWnd m_split;
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        // Passing a style replaces the default one, so WS_CHILD and WS_VISIBLE are repeated here.
        // The two scroll styles ask the splitter for shared bars instead of bars inside each pane.
        if (!m_split.CreateStatic(this, 2, 2, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL))
            return FALSE;
        // Fills all four cells and gives up at the first view that can't be made, which fails the
        // frame's creation.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col)
                if (!m_split.CreateView(row, col, RUNTIME_CLASS(CScrollNoteView), CSize(150, 100), pContext))
                    return FALSE;
        return TRUE;
    }
};

// Gives the window's outer rectangle in pParent's client coordinates, by way of the screen, so
// pane and bar positions can be compared directly with the splitter's client area.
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
    // Makes a document and a 400 x 300 frame of the wanted kind, initialised and laid out, or
    // returns null when Create fails. The frame comes from new because a frame window deletes
    // itself when its window is destroyed.
    CSplitFrame* MakeFrame(BOOL bDynamic)
    {
        m_pDoc = new CNoteDoc;
        CCreateContext context;
        context.m_pCurrentDoc = m_pDoc;
        // Only the dynamic branch of OnCreateClient relies on this class; the static branch names
        // CNoteView itself.
        context.m_pNewViewClass = RUNTIME_CLASS(CNoteView);
        auto* pFrame = new CSplitFrame;
        // Must come before Create, which calls OnCreateClient and reads the flag.
        pFrame->m_bDynamic = bDynamic;
        if (!pFrame->Create(nullptr, "Split", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, nullptr, 0,
                            &context))
            return nullptr;
        // Gives the views their first update and, with TRUE, shows the frame. The frame was
        // created without WS_VISIBLE, and IsWindowVisible is false for any pane under a hidden
        // parent.
        pFrame->InitialUpdateFrame(m_pDoc, TRUE);
        // Brings the pane rectangles up to date before a test measures them.
        pFrame->m_split.RecalcLayout();
        return pFrame;
    }
    CNoteDoc* m_pDoc = nullptr;
};

// Sets one ideal width after another on the left column and checks both panes, with a split bar 7
// pixels wide between them.
TEST_F(SplitterTest, AStaticSplitterLaysOutItsPanesAndCollapsesANarrowColumn)
{
    CSplitFrame* pFrame = MakeFrame(FALSE);
    ASSERT_NE(pFrame, nullptr);
    CSplitterWnd& split = pFrame->m_split;
    EXPECT_EQ(split.GetRowCount(), 1);
    EXPECT_EQ(split.GetColumnCount(), 2);
    // A pane id is AFX_IDW_PANE_FIRST plus 16 for each row plus the column: (0, 1) gives +1 and
    // (1, 0) gives +16. The second is pure arithmetic, as this grid has a single row.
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
    // Finds the cell from the window; row and col start at -1 so that a call that leaves them
    // alone would be noticed.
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
    // With the 7-pixel bar, a left column of 150 puts the right pane at 150 + 7 = 157. An ideal of
    // 5 under a minimum of 10 collapses the column to 0, so the right pane starts at 7. An ideal
    // of 1000 is cut to the client width and hides the right pane, whose expectRight of 0 is then
    // never read.
    const Case cases[] = {
        {"ideal width", 150, 10, 150, 157, true},
        {"wider than the window: the last column gets nothing", 1000, 10, client.Width(), 0, false},
        {"below the minimum: collapsed", 5, 10, 0, 7, true},
    };
    for (const Case& c : cases)
    {
        split.SetColumnInfo(0, c.ideal, c.min);
        // SetColumnInfo only stores the wishes; the panes move when the layout is recalculated.
        split.RecalcLayout();
        // Returns the width the layout really gave, not the ideal asked for, while the minimum
        // comes back unchanged.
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
    // Depends on the collapsed case being last in the table: the left column is 0 wide, so the
    // right one has everything but the bar.
    split.GetColumnInfo(1, cur, min);
    EXPECT_EQ(cur, client.Width() - 7);
}

TEST_F(SplitterTest, DraggingTheSplitBarResizesTheColumns)
{
    CSplitFrame* pFrame = MakeFrame(FALSE);
    ASSERT_NE(pFrame, nullptr);
    CSplitterWnd& split = pFrame->m_split;
    // A known starting width, so that the bar's position is known to the pixel.
    split.SetColumnInfo(0, 100, 10);
    split.RecalcLayout();
    // The bar lies at x 100..106; take it at 102 and move the mouse 50 pixels right.
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONDOWN, 102, 40, MK_LBUTTON));
    // The bar keeps its 2-pixel offset from the mouse: 152 - 2 = 150 becomes the new left width,
    // and the right pane follows at 150 + 7 = 157.
    ASSERT_TRUE(AfxTestMouse(&split, WM_MOUSEMOVE, 152, 40, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONUP, 152, 40, 0));
    AfxPumpTestEvents(10);
    int cur = 0;
    int min = 0;
    split.GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, 150);
    EXPECT_EQ(RectIn(split.GetPane(0, 1), &split).left, 157);
    // The drag captures the mouse, and letting the button go must release it.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SplitterTest, DeletingTheActiveViewHandsActivationToTheOtherPane)
{
    CSplitFrame* pFrame = MakeFrame(FALSE);
    ASSERT_NE(pFrame, nullptr);
    CSplitterWnd& split = pFrame->m_split;
    // Fetched before the deletion, so later checks compare against the very same view.
    CWnd* pRight = split.GetPane(0, 1);
    // Makes the left view active on purpose; deleting an inactive one would not test the
    // hand-over.
    pFrame->SetActiveView(static_cast<CView*>(split.GetPane(0, 0)));
    split.DeleteView(0, 0);
    EXPECT_EQ(split.GetPane(0, 0), nullptr);
    EXPECT_EQ(pFrame->GetActiveView(), pRight);
    // The document keeps the remaining view only.
    POSITION pos = m_pDoc->GetFirstViewPosition();
    // GetNextView returns the view at pos and moves pos on, so a null pos afterwards proves there
    // is no second view.
    EXPECT_EQ(m_pDoc->GetNextView(pos), pRight);
    EXPECT_EQ(pos, nullptr);
    // The empty pane can take a new view.
    CCreateContext context;
    context.m_pCurrentDoc = m_pDoc;
    // Works because DeleteView emptied the cell; the same call again must fail, since a cell holds
    // one view.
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
    // Splits at x 120 and makes a view for the new right-hand column.
    EXPECT_TRUE(split.SplitColumn(120));
    EXPECT_EQ(split.GetColumnCount(), 2);
    auto* pNew = dynamic_cast<CNoteView*>(split.GetPane(0, 1));
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetDocument(), m_pDoc);
    // This view was born after InitialUpdateFrame had run, so the split itself must give it its
    // first update, and just once.
    EXPECT_EQ(pNew->m_nInitialUpdates, 1);
    // The limit comes from the 1 x 2 passed to Create in OnCreateClient.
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
    // Sent to the frame, which passes commands on through its active view; hence the check above
    // that the first pane is active.
    pFrame->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT, 0);
    ASSERT_EQ(split.GetColumnCount(), 2);
    // Next goes from (0, 0) to (0, 1) and previous comes back, so both directions are seen to
    // change the active view.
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
    // The bar starts where the left column ends, so cur + 2 is a point inside its 7 pixels.
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONDOWN, cur + 2, 30, MK_LBUTTON));
    // The bar's left edge ends at client.right - 4, which leaves no room for a second column, let
    // alone the 20-pixel minimum.
    ASSERT_TRUE(AfxTestMouse(&split, WM_MOUSEMOVE, client.right - 2, 30, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&split, WM_LBUTTONUP, client.right - 2, 30, 0));
    AfxPumpTestEvents(10);
    EXPECT_EQ(split.GetColumnCount(), 1);
    EXPECT_EQ(split.GetPane(0, 0), pFirst);
}

// Uses a 2 x 2 grid, the smallest in which a bar shared by two panes can be told from one that
// belongs to the other column or row.
TEST_F(SplitterTest, SharedScrollBarsLieUnderTheColumnsAndBesideTheRowsAndServeTheirPanes)
{
    m_pDoc = new CNoteDoc;
    CCreateContext context;
    context.m_pCurrentDoc = m_pDoc;
    auto* pFrame = new CScrollSplitFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "Split", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, nullptr,
                               0, &context));
    pFrame->InitialUpdateFrame(m_pDoc, TRUE);
    CSplitterWnd& split = pFrame->m_split;
    split.RecalcLayout();
    EXPECT_EQ(split.GetScrollStyle(), DWORD(WS_HSCROLL | WS_VSCROLL));
    auto* pBottomRight = dynamic_cast<CScrollNoteView*>(split.GetPane(1, 1));
    auto* pTopRight = dynamic_cast<CScrollNoteView*>(split.GetPane(0, 1));
    auto* pTopLeft = dynamic_cast<CScrollNoteView*>(split.GetPane(0, 0));
    ASSERT_TRUE(pBottomRight && pTopRight && pTopLeft);
    CScrollBar* pColumnBar = pBottomRight->GetScrollBarCtrl(SB_HORZ);
    ASSERT_NE(pColumnBar, nullptr);
    // Bar ids count by column for horizontal bars and by row for vertical ones, so the pane at (1,
    // 1) has the second of each.
    EXPECT_EQ(pColumnBar->GetDlgCtrlID(), AFX_IDW_HSCROLL_FIRST + 1);
    EXPECT_EQ(pTopRight->GetScrollBarCtrl(SB_HORZ), pColumnBar) << "one bar per column";
    EXPECT_EQ(pTopLeft->GetScrollBarCtrl(SB_VERT)->GetDlgCtrlID(), AFX_IDW_VSCROLL_FIRST);
    EXPECT_EQ(pBottomRight->GetScrollBarCtrl(SB_VERT)->GetDlgCtrlID(), AFX_IDW_VSCROLL_FIRST + 1);

    CRect client, bar, pane;
    split.GetClientRect(&client);
    bar = RectIn(pColumnBar, &split);
    pane = RectIn(pBottomRight, &split);
    // The horizontal bar sits at the splitter's bottom edge, directly under the lower pane and
    // flush with its left side; the vertical one below does the same against the right edge.
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(bar.Height(), GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(bar.top, pane.bottom);
    EXPECT_EQ(bar.left, pane.left);
    const CRect side = RectIn(pBottomRight->GetScrollBarCtrl(SB_VERT), &split);
    EXPECT_EQ(side.right, client.right);
    EXPECT_EQ(side.left, pane.right);

    // A pane's scroll state lives in its shared bar; the bar's scroll reaches its column's panes.
    SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 40, 0};
    // Set through the upper pane and read through the lower one, which works because neither keeps
    // a position of its own. The limit is the last position that still shows a full page: 99 - 10
    // + 1 = 90.
    ASSERT_TRUE(pTopRight->SetScrollInfo(SB_HORZ, &si));
    EXPECT_EQ(pColumnBar->GetScrollPos(), 40);
    EXPECT_EQ(pBottomRight->GetScrollPos(SB_HORZ), 40);
    EXPECT_EQ(pTopRight->GetScrollLimit(SB_HORZ), 90);
    // The bar's handle in lParam tells the splitter which column is meant: both panes of column 1
    // get the code once, and the left column gets nothing.
    split.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                      reinterpret_cast<LPARAM>(pColumnBar->GetSafeHwnd()));
    EXPECT_EQ(pTopRight->m_scrolls, std::vector<UINT>{SB_LINEDOWN});
    EXPECT_EQ(pBottomRight->m_scrolls, std::vector<UINT>{SB_LINEDOWN});
    EXPECT_EQ(pBottomRight->m_hLastBar, pColumnBar->GetSafeHwnd());
    EXPECT_TRUE(pTopLeft->m_scrolls.empty());

    // The bars go with the next layout; pColumnBar is then hidden but still a usable object.
    split.SetScrollStyle(0);
    split.RecalcLayout();
    EXPECT_FALSE(pColumnBar->IsWindowVisible());
    EXPECT_EQ(RectIn(pBottomRight, &split).bottom, client.bottom) << "without bars the panes take the room";
    pFrame->DestroyWindow();
}
