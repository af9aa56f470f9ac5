// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the scrolling view: scroll sizes and positions within their limits, and drawing in
// drawing coordinates through the viewport origin that OnPrepareDC sets; centring on a point.
#include "DocViewTestSupport.h"

#include "ui/CCreateContext.h"
#include "ui/CDC.h"
#include "ui/CFrameWnd.h"
#include "ui/CScrollView.h"
#include "ui/WinGdi.h"

namespace
{
// A 1000 x 800 drawing with one red square at (300, 400).
class CCanvasView : public CScrollView
{
    DECLARE_DYNCREATE(CCanvasView)
public:
    void OnInitialUpdate() override
    {
        CScrollView::OnInitialUpdate();
        SetScrollSizes(MM_TEXT, CSize(1000, 800));
    }
    void OnDraw(CDC* pDC) override
    {
        pDC->FillSolidRect(0, 0, 1000, 800, RGB(255, 255, 255));
        pDC->FillSolidRect(300, 400, 10, 10, RGB(255, 0, 0));
    }
};
IMPLEMENT_DYNCREATE(CCanvasView, CScrollView)
} // namespace

TEST_F(UiTest, AScrollViewScrollsWithinItsDrawingAndDrawsAtTheScrollPosition)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CCanvasView);
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "Canvas", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr,
                               nullptr, 0, &context));
    pFrame->InitialUpdateFrame(nullptr, TRUE);
    auto* pView = dynamic_cast<CCanvasView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetTotalSize(), CSize(1000, 800));
    CRect client;
    pView->GetClientRect(&client);

    pView->ScrollToPosition(CPoint(300, 400));
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(300, 400));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(pView, image));
    EXPECT_EQ(image.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(image.At(9, 9), RGB(255, 0, 0));
    EXPECT_EQ(image.At(10, 10), RGB(255, 255, 255));

    // Past the end the position stops where the drawing's edge meets the window's.
    pView->ScrollToPosition(CPoint(5000, -20));
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(1000 - client.Width(), 0));
    // A line down moves by a hundredth of the drawing (a tenth of the default page).
    pView->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(pView->GetScrollPosition().y, 8);

    // Centring brings the point to the middle of the window, within the limits.
    pView->CenterOnPoint(CPoint(500, 400));
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(500 - client.Width() / 2, 400 - client.Height() / 2));
    pView->CenterOnPoint(CPoint(10, 10));
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 0));
    pFrame->DestroyWindow();
}
