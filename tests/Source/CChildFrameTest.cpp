// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the editor frame's dynamic splitter: one pane of the template's view at first, split
// into at most two rows and two columns of views over the one document, joined again.
#include "Frames/CChildFrame.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"

#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CView.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Runs the editor frame with a bare view and document in place of the program's own, so that only
// the splitter's behaviour is under test. The frame is created under the started program's main
// frame with a context naming the view class and the document; the splitter makes its first pane
// from that and each further pane by splitting. The test then goes from one pane to four and back
// to one. The view must be dynamically creatable, since the panes are made from its runtime class.
class CSplitTestView : public CView
{
    DECLARE_DYNCREATE(CSplitTestView)
public:
    // CView leaves OnDraw pure virtual, so even a view that shows nothing has to define it.
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CSplitTestView, CView)

class CSplitTestDocument : public CDocument
{
};

class CChildFrameTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
    }
    void TearDown() override
    {
        // Still null if InitInstance failed. The frame has to go while m_app exists, as the member
        // is destroyed only after TearDown.
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
};
} // namespace

TEST_F(CChildFrameTest, DynamicSplitterOfAtMostTwoByTwoViewsOverTheDocument)
{
    auto* pDocument = new CSplitTestDocument;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CSplitTestView);
    context.m_pCurrentDoc = pDocument;
    auto* pFrame = static_cast<CChildFrame*>(RUNTIME_CLASS(CChildFrame)->CreateObject());
    ASSERT_TRUE(pFrame->Create(nullptr, "editor", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CRect(0, 0, 500, 400), m_pMain, &context));
    CSplitterWnd& splitter = pFrame->GetSplitter();
    EXPECT_TRUE(splitter.IsDynamic());
    // MFC frames give the child with this id the space left by the bars.
    EXPECT_EQ(splitter.GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(splitter.GetMaxRowCount(), 2);
    EXPECT_EQ(splitter.GetMaxColumnCount(), 2);
    // The product is 1 only if both counts are 1.
    ASSERT_EQ(splitter.GetRowCount() * splitter.GetColumnCount(), 1);
    ASSERT_NE(dynamic_cast<CSplitTestView*>(splitter.GetPane(0, 0)), nullptr);

    ASSERT_TRUE(splitter.SplitColumn(200));
    ASSERT_TRUE(splitter.SplitRow(150));
    EXPECT_FALSE(splitter.SplitColumn(100)) << "no third column";
    EXPECT_FALSE(splitter.SplitRow(100)) << "no third row";
    for (int row = 0; row < 2; ++row)
    {
        for (int col = 0; col < 2; ++col)
        {
            auto* pView = dynamic_cast<CSplitTestView*>(splitter.GetPane(row, col));
            ASSERT_NE(pView, nullptr) << row << "," << col;
            EXPECT_EQ(pView->GetDocument(), pDocument);
        }
    }

    // A pane below the minimum of 30 pixels collapses.
    splitter.SetColumnInfo(0, 20, 30);
    splitter.RecalcLayout();
    int cx = 0;
    int cxMin = 0;
    splitter.GetColumnInfo(0, cx, cxMin);
    EXPECT_EQ(cxMin, 30);
    EXPECT_EQ(cx, 0);

    // Deleting index 1 both times leaves the first pane standing.
    splitter.DeleteRow(1);
    splitter.DeleteColumn(1);
    EXPECT_EQ(splitter.GetRowCount() * splitter.GetColumnCount(), 1);
    pFrame->DestroyWindow();
}
