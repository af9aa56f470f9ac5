// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart control's plot window in its host: the tooltip with the host's text beside
// the point under the mouse, double clicks on points and on empty space, the Ctrl-drag that tilts
// 3D charts, the first drawing, and a whole session of resizing, hovering, double-clicking and
// saving through the host's context menu.
#include "ChartHostTestSupport.h"

#include "support/TestSupport.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MenuTestHooks.h"
#include "ui/UiTestHooks.h"

#include <string>

namespace
{
// Five points of a line chart, one a unit apart on x [0, 10], y [0, 100].
const std::vector<ChartSample> kLine = {
    {0, 20, "Monday"}, {1, 60, "Tuesday"}, {2, 40, "Wednesday"}, {3, 90, "Thursday"}, {4, 2, "Friday"}};

CString TextOf(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}
} // namespace

using CChartWndTest = ChartHostTest;

TEST_F(CChartWndTest, TooltipShowsTheHostsTextBesideThePointAndHidesWhenTheMouseLeaves)
{
    Fill(1, kLine);
    CPopupWindow& tip = Plot().GetTooltip();
    EXPECT_FALSE(tip.IsWindowVisible());

    const CChartPoint* pTuesday = Point(0, 1);
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, Centre(pTuesday).x, Centre(pTuesday).y);
    ASSERT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(TextOf(tip), "Tuesday");
    ASSERT_EQ(m_host.GetTipRequests().size(), 1u);
    EXPECT_EQ(m_host.GetTipRequests()[0], pTuesday);
    EXPECT_EQ(m_host.GetTipTextsSent()[0], "MessageTextHere");
    // The tooltip's bottom-right corner sits on the bottom-right corner of the point's box.
    CRect box;
    pTuesday->m_rgnAnchor.GetRgnBox(&box);
    const CRect rcTip = PlacedRect(tip);
    EXPECT_EQ(rcTip.BottomRight(), box.BottomRight());
    EXPECT_GT(rcTip.Width(), 8);

    // Within the same point the host is not asked again; the next point shows its text at once.
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, Centre(pTuesday).x + 1, Centre(pTuesday).y);
    EXPECT_EQ(m_host.GetTipRequests().size(), 1u);
    const CChartPoint* pThursday = Point(0, 3);
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, Centre(pThursday).x, Centre(pThursday).y);
    EXPECT_EQ(TextOf(tip), "Thursday");
    EXPECT_EQ(m_host.GetTipRequests().size(), 2u);

    AfxTestMouse(&Plot(), WM_MOUSEMOVE, Centre(pThursday).x, Centre(pThursday).y + 30);
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_EQ(Plot().GetLastHovered(), nullptr);
}

TEST_F(CChartWndTest, TooltipStaysTenPixelsInsideTheWindow)
{
    // The first label is wider than the room left of its point; the last point lies below the y
    // range, so its tooltip would leave the window at the bottom.
    Fill(1,
         {{0, 50, "A label much wider than the room left of its point"}, {1, 60, "b"}, {2, -300, "Below"}});
    CPopupWindow& tip = Plot().GetTooltip();
    CRect client;
    Plot().GetClientRect(&client);
    const CChartPoint* pFirst = Point(0, 0);
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, Centre(pFirst).x, Centre(pFirst).y);
    EXPECT_EQ(PlacedRect(tip).left, client.left + 10);
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, 5, 5);

    Plot().SetFlags(CChartWnd::kTooltips | 0x01); // every alignment counts as bottom right
    const CChartPoint* pBelow = Point(0, 2);
    CRect box;
    pBelow->m_rgnAnchor.GetRgnBox(&box);
    ASSERT_GT(box.bottom, client.bottom);
    // The point lies outside the window: the mouse reaches it only through the tooltip logic.
    Plot().OnHover(Centre(pBelow));
    const CRect rcTip = PlacedRect(tip);
    EXPECT_EQ(rcTip.right, box.right);
    EXPECT_EQ(rcTip.bottom, client.bottom - 10);
}

TEST_F(CChartWndTest, PieTooltipReachesTowardsTheCentre)
{
    Fill(5, {{0, 25, "North-east"}, {1, 25, "South-east"}, {2, 25, "South-west"}, {3, 25, "North-west"}});
    CPopupWindow& tip = Plot().GetTooltip();
    for (int i = 0; i < 4; ++i)
    {
        const CChartPoint* pSlice = Point(0, i);
        SCOPED_TRACE(pSlice->m_strLabel.GetString());
        CRect anchor;
        pSlice->m_rgnAnchor.GetRgnBox(&anchor);
        // The anchor is the middle of the slice's arc; its sign tells the side of the centre.
        const CPoint arc(std::abs(anchor.left), std::abs(anchor.top));
        AfxTestMouse(&Plot(), WM_MOUSEMOVE, Centre(pSlice).x, Centre(pSlice).y);
        ASSERT_EQ(TextOf(tip), pSlice->m_strLabel);
        const CRect rcTip = PlacedRect(tip);
        EXPECT_EQ(anchor.left < 1 ? rcTip.left : rcTip.right, arc.x);
        EXPECT_EQ(anchor.top < 1 ? rcTip.top : rcTip.bottom, arc.y);
    }
}

TEST_F(CChartWndTest, DoubleClickOnAPointSendsThePointAndElsewhereReachesTheHost)
{
    Fill(1, kLine);
    const CChartPoint* pWednesday = Point(0, 2);
    AfxTestMouse(&Plot(), WM_LBUTTONDBLCLK, Centre(pWednesday).x, Centre(pWednesday).y);
    ASSERT_EQ(m_host.GetPointClicks().size(), 1u);
    EXPECT_EQ(m_host.GetPointClicks()[0].pPoint, pWednesday);
    EXPECT_EQ(m_host.GetPointClicks()[0].strLabel, "Wednesday");
    EXPECT_TRUE(m_host.GetDoubleClicks().empty());

    const CPoint offset = PlacedRect(Plot()).TopLeft();
    AfxTestMouse(&Plot(), WM_LBUTTONDBLCLK, 7, 9);
    ASSERT_EQ(m_host.GetDoubleClicks().size(), 1u);
    EXPECT_EQ(m_host.GetDoubleClicks()[0], CPoint(offset.x + 7, offset.y + 9));
    EXPECT_EQ(m_host.GetPointClicks().size(), 1u);

    // Double clicks on the title and the legend reach the host in its own coordinates too.
    AfxTestMouse(&Chart().GetTitleWnd(), WM_LBUTTONDBLCLK, 3, 4);
    ASSERT_EQ(m_host.GetDoubleClicks().size(), 2u);
    EXPECT_EQ(m_host.GetDoubleClicks()[1], CPoint(3, 4));
}

TEST_F(CChartWndTest, RightClicksAnywhereReachTheHostInItsCoordinates)
{
    AfxSetTrackPopupMenuHook([](HMENU, UINT, int, int, HWND) -> UINT { return 0; });
    Fill(1, kLine);
    CLegendText* pEntry = Chart().GetLegendWnd().GetPointEntry(1);
    const CRect rcLegend = PlacedRect(Chart().GetLegendWnd());
    const CRect rcEntry = PlacedRect(*pEntry);
    AfxTestMouse(pEntry, WM_RBUTTONDOWN, 2, 3);
    AfxTestMouse(&Chart().GetFooterWnd(), WM_RBUTTONDOWN, 5, 6);
    AfxTestMouse(&Plot(), WM_RBUTTONDOWN, 8, 9);
    AfxSetTrackPopupMenuHook({});
    const CRect rcFooter = PlacedRect(Chart().GetFooterWnd());
    const CRect rcPlot = PlacedRect(Plot());
    ASSERT_EQ(m_host.GetRightClicks().size(), 3u);
    EXPECT_EQ(m_host.GetRightClicks()[0],
              CPoint(rcLegend.left + rcEntry.left + 2, rcLegend.top + rcEntry.top + 3));
    EXPECT_EQ(m_host.GetRightClicks()[1], CPoint(rcFooter.left + 5, rcFooter.top + 6));
    EXPECT_EQ(m_host.GetRightClicks()[2], CPoint(rcPlot.left + 8, rcPlot.top + 9));
    EXPECT_EQ(m_host.GetMenuCount(), 3);
}

// Ctrl-drag over the plot: the angles follow the mouse (90 degrees across the whole window) and
// redraw the chart at every move, within 0 to 90 degrees when the drag leaves the window; never on
// line charts and pies, nor without Ctrl.
TEST_F(CChartWndTest, CtrlDragTiltsThe3DAnglesWithinTheirLimits)
{
    const struct
    {
        int nCode;
        bool bTilts;
    } cases[] = {{2, true}, {4, true}, {1, false}, {5, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("code " + std::to_string(c.nCode));
        Fill(c.nCode, kLine);
        const C2DScale& scale = Plot().GetScale();
        const double fX = scale.GetXAngle();
        const double fY = scale.GetYAngle();
        CRect client;
        Plot().GetClientRect(&client);
        AFX_RENDERED_WINDOW before;
        AfxRenderWindow(&Plot(), before);
        AfxTestMouse(&Plot(), WM_LBUTTONDOWN, 10, 10, MK_LBUTTON | MK_CONTROL);
        EXPECT_EQ(Plot().IsDragging() != FALSE, c.bTilts);
        AfxTestMouse(&Plot(), WM_MOUSEMOVE, client.Width() / 2, client.Height() / 3, MK_LBUTTON | MK_CONTROL);
        if (c.bTilts)
        {
            EXPECT_NEAR(scale.GetXAngle(), 45.0, 90.0 / client.Width());
            EXPECT_NEAR(scale.GetYAngle(), 30.0, 90.0 / client.Height());
            EXPECT_FALSE(Plot().GetTooltip().IsWindowVisible()) << "no tooltip while dragging";
            if (c.nCode == 2)
            {
                AFX_RENDERED_WINDOW after;
                AfxRenderWindow(&Plot(), after);
                EXPECT_NE(after.pixels, before.pixels) << "redrawn at once";
            }
            AfxTestMouse(&Plot(), WM_MOUSEMOVE, client.Width() + 300, -40, MK_LBUTTON | MK_CONTROL);
            EXPECT_DOUBLE_EQ(scale.GetXAngle(), 90.0);
            EXPECT_DOUBLE_EQ(scale.GetYAngle(), 0.0);
        }
        else
        {
            EXPECT_DOUBLE_EQ(scale.GetXAngle(), fX);
            EXPECT_DOUBLE_EQ(scale.GetYAngle(), fY);
        }
        AfxTestMouse(&Plot(), WM_LBUTTONUP, 10, 10, MK_CONTROL);
        EXPECT_FALSE(Plot().IsDragging());
        const double fAfterX = scale.GetXAngle();
        AfxTestMouse(&Plot(), WM_MOUSEMOVE, 20, 20, MK_CONTROL);
        EXPECT_DOUBLE_EQ(scale.GetXAngle(), fAfterX) << "the drag ended with the button";
    }
    // Without Ctrl a press starts no drag; releasing Ctrl during a drag ends it.
    Fill(2, kLine);
    AfxTestMouse(&Plot(), WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    EXPECT_FALSE(Plot().IsDragging());
    AfxTestMouse(&Plot(), WM_LBUTTONUP, 10, 10);
    AfxTestMouse(&Plot(), WM_LBUTTONDOWN, 10, 10, MK_LBUTTON | MK_CONTROL);
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, 30, 30, MK_LBUTTON);
    EXPECT_FALSE(Plot().IsDragging());
    AfxTestMouse(&Plot(), WM_LBUTTONUP, 30, 30);
}

TEST_F(CChartWndTest, CtrlDragOnA3DPieChangesDepthAndTilt)
{
    Fill(6, {{0, 30, "a"}, {1, 70, "b"}});
    CRect client;
    Plot().GetClientRect(&client);
    AfxTestMouse(&Plot(), WM_LBUTTONDOWN, 10, 10, MK_LBUTTON | MK_CONTROL);
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, client.Width() / 3, client.Height() / 2, MK_LBUTTON | MK_CONTROL);
    EXPECT_NEAR(Plot().GetData().GetPieDepth(), 30.0, 90.0 / client.Width());
    EXPECT_NEAR(Plot().GetData().GetPieTilt(), 45.0, 90.0 / client.Height());
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, 1, client.Height() - 1, MK_LBUTTON | MK_CONTROL);
    EXPECT_DOUBLE_EQ(Plot().GetData().GetPieTilt(), 49.5);
    AfxTestMouse(&Plot(), WM_LBUTTONUP, 1, 1);
}

TEST_F(CChartWndTest, NothingIsDrawnBeforeTheFirstRefresh)
{
    Chart().SetChartType(1);
    m_host.SetClientSize(500, 300);
    EXPECT_TRUE(Plot().GetLayoutRect().IsRectEmpty());
    Chart().Refresh();
    EXPECT_EQ(Plot().GetLayoutRect(),
              CRect(0, 0, Chart().GetPlotRect().Width(), Chart().GetPlotRect().Height()));
    // Time charts show no tooltip and cannot be tilted.
    Fill(16, {});
    AfxTestMouse(&Plot(), WM_LBUTTONDOWN, 10, 10, MK_LBUTTON | MK_CONTROL);
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, 100, 100, MK_LBUTTON | MK_CONTROL);
    EXPECT_DOUBLE_EQ(Plot().GetScale().GetXAngle(), 0.0);
    EXPECT_EQ(Plot().HitTest(CPoint(100, 100)), nullptr);
    AfxTestMouse(&Plot(), WM_LBUTTONUP, 100, 100);
}

// The host sizes the chart, the user hovers a point, double-clicks another and saves the chart
// through the context menu's "Save chart as" into the file the dialog gives.
TEST_F(CChartWndTest, HostSessionResizesHoversDoubleClicksAndSaves)
{
    Fill(1, kLine);
    m_host.SetClientSize(480, 320);
    EXPECT_EQ(Chart().GetTitleRect(), CRect(0, 0, 480, 32));
    EXPECT_EQ(Chart().GetPlotRect().right, 480);
    Chart().Refresh();
    const CChartPoint* pThursday = Point(0, 3);
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, Centre(pThursday).x, Centre(pThursday).y);
    EXPECT_EQ(TextOf(Plot().GetTooltip()), "Thursday");
    const CChartPoint* pMonday = Point(0, 0);
    AfxTestMouse(&Plot(), WM_LBUTTONDBLCLK, Centre(pMonday).x, Centre(pMonday).y);
    ASSERT_EQ(m_host.GetPointClicks().size(), 1u);
    EXPECT_EQ(m_host.GetPointClicks()[0].strLabel, "Monday");
    AfxTestMouse(&Plot(), WM_MOUSEMOVE, 3, 3);

    const std::string path = tarvik::test::MakeTempFolder("save") + "/week.bmp";
    AfxSetTrackPopupMenuHook([](HMENU, UINT, int, int, HWND) -> UINT { return ID_CHART_SAVE_AS; });
    AfxClearCommonDialogRecords();
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {path.c_str()});
    AfxTestMouse(&Chart().GetTitleWnd(), WM_RBUTTONDOWN, 20, 10);
    AfxSetTrackPopupMenuHook({});
    const auto records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.strDefExt, "bmp");
    ASSERT_EQ(records[0].request.nameFilters.size(), 1u);
    EXPECT_EQ(records[0].request.nameFilters[0], "Bitmap Files (*.bmp)");
    EXPECT_EQ(m_host.GetLastSaveResult(), 0);
    const std::string bytes = tarvik::test::ReadFile(path);
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes.size(), 54u + 480u * 320u * 4u);
}
