// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the zoom, scroll and pan view beneath the dependency graph: the zoom extent and its
// default page and line sizes, drawing in logical units through the anisotropic mapping,
// Ctrl+wheel steps of 0.1 down to the floor (never below it, whatever the rounding), Shift+wheel
// doing nothing, the pan's direction and amount thresholds, the pan's scroll only with both bars,
// and a middle-button pan with its origin mark (not with Ctrl or another button held).
#include "ModuleGraphTestSupport.h"

#include "AModulVisualizing/APanOriginWnd.h"
#include "AModulVisualizing/AModuleVisualizingSuperView.h"

#include "ui/CDC.h"
#include "ui/WindowFunctions.h"

namespace
{
// A 2000 x 1500 picture: white, with a red square at logical (1000, 750).
class CZoomCanvasView : public AModuleVisualizingSuperView
{
    DECLARE_DYNCREATE(CZoomCanvasView)
public:
    void OnInitialUpdate() override
    {
        AModuleVisualizingSuperView::OnInitialUpdate();
        SetZoomExtent(MM_ANISOTROPIC, 2000, 1500);
    }
    void OnDraw(CDC* pDC) override
    {
        pDC->FillSolidRect(0, 0, 2000, 1500, RGB(255, 255, 255));
        pDC->FillSolidRect(1000, 750, 20, 20, RGB(255, 0, 0));
    }
};
IMPLEMENT_DYNCREATE(CZoomCanvasView, AModuleVisualizingSuperView)

class AModuleVisualizingSuperViewTest : public ModuleGraphTest
{
protected:
    void SetUp() override
    {
        ModuleGraphTest::SetUp();
        pView = OpenView<CZoomCanvasView>(RUNTIME_CLASS(CZoomCanvasView), 600, 400);
        ASSERT_NE(pView, nullptr);
    }
    void Wheel(short zDelta, UINT nFlags) { ASSERT_TRUE(AfxTestWheel(pView, 100, 100, zDelta, nFlags)); }
    CPoint Scroll() { return pView->GetDeviceScrollPosition(); }

    CZoomCanvasView* pView = nullptr;
};
} // namespace

TEST_F(AModuleVisualizingSuperViewTest, TheExtentSetsTheScrollSizesAtScaleOne)
{
    EXPECT_EQ(pView->GetLogicalExtent(), CSize(2000, 1500));
    EXPECT_EQ(pView->GetDeviceExtent(), CSize(2000, 1500));
    int nMode = 0;
    SIZE total = {}, page = {}, line = {};
    pView->GetDeviceScrollSizes(nMode, total, page, line);
    EXPECT_EQ(CSize(page), CSize(200, 150)) << "a tenth of the extent";
    EXPECT_EQ(CSize(line), CSize(20, 15)) << "a tenth of the page";
    pView->SetZoomExtent(0, 0, 0);
    EXPECT_EQ(pView->GetLogicalExtent(), CSize(1, 1)) << "0 by 0 counts as 1 by 1";
    pView->SetZoomExtent(0, 2000, 1500, CSize(100, -50), CSize(10, 0));
    pView->GetDeviceScrollSizes(nMode, total, page, line);
    EXPECT_EQ(CSize(page), CSize(100, 50));
    EXPECT_EQ(CSize(line), CSize(10, 5));
}

TEST_F(AModuleVisualizingSuperViewTest, CtrlWheelZoomsInStepsDownToTheFloor)
{
    Wheel(120, MK_CONTROL);
    EXPECT_NEAR(pView->GetZoomScale(), 1.1f, 1e-5);
    EXPECT_EQ(pView->GetDeviceExtent(), CSize(static_cast<int>(2000 * pView->GetZoomScale()),
                                              static_cast<int>(1500 * pView->GetZoomScale())));
    for (int i = 0; i < 12; ++i)
        Wheel(-120, MK_CONTROL);
    // 1.1 and ten steps down: about 0.1, and no further.
    EXPECT_NEAR(pView->GetZoomScale(), 0.1f, 1e-4);
    EXPECT_GT(pView->GetDeviceExtent().cx, 0);
    Wheel(0, MK_CONTROL);
    EXPECT_NEAR(pView->GetZoomScale(), 0.1f, 1e-4) << "a zero delta zooms out, here not";
    Wheel(120, MK_CONTROL);
    EXPECT_NEAR(pView->GetZoomScale(), 0.2f, 1e-4);

    // Exactly Shift: handled, nothing happens; no key: the scroll view scrolls.
    const float fScale = pView->GetZoomScale();
    for (int i = 0; i < 30; ++i)
        Wheel(120, MK_CONTROL);
    const CPoint before = Scroll();
    Wheel(-120, MK_SHIFT);
    EXPECT_EQ(Scroll(), before);
    EXPECT_GT(pView->GetZoomScale(), fScale);
    Wheel(-120, 0);
    EXPECT_GT(Scroll().y, before.y);
}

TEST_F(AModuleVisualizingSuperViewTest, AZoomCentresOnThePointAndDrawsInLogicalUnits)
{
    CPoint square(1010, 760);
    pView->ApplyZoomAt(&square);
    pView->UpdateWindow();
    CPoint device = square;
    pView->LogicalToDevice(&device, 1);
    CRect client;
    pView->GetClientRect(&client);
    EXPECT_NEAR(device.x, client.Width() / 2, 1);
    EXPECT_NEAR(device.y, client.Height() / 2, 1);
    for (int i = 0; i < 10; ++i)
        pView->IncreaseZoom(&square, 0.1f);
    pView->UpdateWindow();
    device = square;
    pView->LogicalToDevice(&device, 1);
    EXPECT_NEAR(device.x, client.Width() / 2, 2) << "at scale 2";
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(pView, image));
    EXPECT_EQ(image.At(device.x, device.y), RGB(255, 0, 0));
    // The square is 20 logical units wide: 40 pixels at scale 2.
    EXPECT_EQ(image.At(device.x - 18, device.y), RGB(255, 0, 0));
    EXPECT_EQ(image.At(device.x - 22, device.y), RGB(255, 255, 255));
    CPoint back = device;
    pView->DeviceToLogical(&back, 1);
    EXPECT_NEAR(back.x, square.x, 1);
    EXPECT_NEAR(pView->GetViewCenter().x, square.x, 1);
}

TEST_F(AModuleVisualizingSuperViewTest, ThePanDirectionAndAmountFollowTheCursorsOffset)
{
    using V = AModuleVisualizingSuperView;
    struct Case
    {
        CSize offset;
        V::PanDirection direction;
        int nAmount;
    };
    const Case cases[] = {
        {{7, 0}, V::kPanRight, 0}, {{8, 0}, V::kPanRight, 1},    {{-17, 3}, V::kPanLeft, 2},
        {{5, 5}, V::kPanDown, 0},  {{4, -4}, V::kPanNeutral, 0}, {{0, 0}, V::kPanNeutral, 0},
        {{0, -16}, V::kPanUp, 2},  {{-9, 9}, V::kPanDown, 1},    {{3, -9}, V::kPanUp, 1},
    };
    for (const Case& c : cases)
    {
        int nAmount = -1;
        EXPECT_EQ(V::PanDirectionOf(c.offset, &nAmount), c.direction) << c.offset.cx << "," << c.offset.cy;
        EXPECT_EQ(nAmount, c.nAmount) << c.offset.cx << "," << c.offset.cy;
    }
}

TEST_F(AModuleVisualizingSuperViewTest, APanScrollsOnlyWithBothBars)
{
    pView->PanScroll(AModuleVisualizingSuperView::kPanRight, 5);
    pView->PanScroll(AModuleVisualizingSuperView::kPanDown, 3);
    EXPECT_EQ(Scroll(), CPoint(5, 3));
    pView->PanScroll(AModuleVisualizingSuperView::kPanLeft, 50);
    EXPECT_EQ(Scroll(), CPoint(0, 3)) << "not beyond the start";
    // A picture as narrow as the window has one bar only: no pan.
    pView->SetZoomExtent(0, 100, 2000);
    ASSERT_FALSE(pView->GetStyle() & WS_HSCROLL);
    ASSERT_TRUE(pView->GetStyle() & WS_VSCROLL);
    const CPoint before = Scroll();
    pView->PanScroll(AModuleVisualizingSuperView::kPanDown, 4);
    EXPECT_EQ(Scroll(), before);
}

TEST_F(AModuleVisualizingSuperViewTest, TheMiddleButtonPansWithItsOriginMark)
{
    // With Ctrl, or with the left button too: no pan.
    ASSERT_TRUE(AfxTestMouse(pView, WM_MBUTTONDOWN, 200, 150, MK_MBUTTON | MK_CONTROL));
    EXPECT_FALSE(pView->IsPanning());
    ASSERT_TRUE(AfxTestMouse(pView, WM_MBUTTONUP, 200, 150, MK_CONTROL));
    ASSERT_TRUE(AfxTestMouse(pView, WM_MBUTTONDOWN, 200, 150, MK_MBUTTON | MK_LBUTTON));
    EXPECT_FALSE(pView->IsPanning());
    ASSERT_TRUE(AfxTestMouse(pView, WM_MBUTTONUP, 200, 150, MK_LBUTTON));

    // Where the pointer is when the button goes down sets the origin 15 pixels up and left of it;
    // the origin mark shows centred where the button went down.
    CPoint pointer(200, 150);
    pView->ClientToScreen(&pointer);
    ::SetCursorPos(pointer.x, pointer.y);
    ASSERT_TRUE(AfxTestMouse(pView, WM_MBUTTONDOWN, 200, 150, MK_MBUTTON));
    ASSERT_TRUE(pView->IsPanning());
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CPoint origin = cursor;
    pView->ScreenToClient(&origin);
    EXPECT_EQ(pView->GetPanOrigin(), origin);
    APanOriginWnd* pMark = pView->GetOriginWindow();
    ASSERT_NE(pMark, nullptr);
    ASSERT_NE(pMark->GetSafeHwnd(), nullptr);
    CRect mark;
    pMark->GetWindowRect(&mark);
    pView->ScreenToClient(&mark);
    EXPECT_EQ(mark, CRect(pView->GetPanOrigin(), CSize(30, 30)));
    EXPECT_EQ(pMark->GetBitmapSize(), CSize(26, 26));

    // A tick with the pointer 16 pixels below the origin scrolls down by 2.
    ::SetCursorPos(cursor.x, cursor.y + 16);
    const CPoint before = Scroll();
    pView->SendMessage(WM_TIMER, AModuleVisualizingSuperView::kPanTimer);
    EXPECT_EQ(Scroll(), before + CSize(0, 2));
    ::SetCursorPos(cursor.x + 7, cursor.y);
    pView->SendMessage(WM_TIMER, AModuleVisualizingSuperView::kPanTimer);
    EXPECT_EQ(Scroll(), before + CSize(0, 2)) << "7 pixels aside: no scroll";

    ASSERT_TRUE(AfxTestMouse(pView, WM_MBUTTONUP, 200, 150, 0));
    EXPECT_FALSE(pView->IsPanning());
    EXPECT_EQ(pView->GetOriginWindow(), nullptr);
}
