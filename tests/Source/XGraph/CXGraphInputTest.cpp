// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart's input side in its host frame: the notifications a click and a double
// click post (with the chart as lParam), the chart menu and its commands, zoom, pan, the key
// table, the measuring cursor (snapping, readout, notations), the Delete key and the mouse
// cursor of each mode.
#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphDataNotation.h"

#include "CXGraphTestFrame.h"
#include "XGraphDialogScripts.h"
#include "XGraphTestSupport.h"

#include "ui/MenuTestHooks.h"
#include "ui/WinMenu.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

namespace
{
// A chart of 400 x 300 pixels in the host frame with one curve from (0, 0) to (10, 100).
class CXGraphInputTest : public XGraphFrameTest
{
protected:
    // The three points lie on y = 10x, which the tests use to pick their spots: Pixel(2.5, 25)
    // falls on the line between the first two points, while Pixel(8, 20) is well clear of the
    // curve, which has y = 80 at x = 8. The base set-up must come first because it provides the
    // chart that SetData fills.
    void SetUp() override
    {
        XGraphFrameTest::SetUp();
        m_points = {{0, 0}, {5, 50}, {10, 100}};
        Chart().SetData(m_points.data(), 3, 0, 0, 0, FALSE);
        Paint();
    }
    void TearDown() override
    {
        // The hooks the tests install are lambdas holding references to locals of the test body,
        // which no longer exist once it has returned. An empty hook takes their place before the
        // frame is torn down.
        AfxSetTrackPopupMenuHook({});
        XGraphFrameTest::TearDown();
    }

    // Plays a whole left-button drag: a move to the start, a press, two moves with the button
    // held, and the release. Posted messages are processed only at the end, by Drain.
    void Drag(CPoint from, CPoint to)
    {
        Move(from);
        AfxTestMouse(&Chart(), WM_LBUTTONDOWN, from.x, from.y, MK_LBUTTON);
        // Integer division drops a half pixel. The pan test repeats this expression to find the
        // same point, so the two must change together.
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        Move(middle, MK_LBUTTON);
        Move(to, MK_LBUTTON);
        AfxTestMouse(&Chart(), WM_LBUTTONUP, to.x, to.y);
        Drain();
    }
    // Sends the command straight to the chart and returns once it is handled. The paint that
    // follows lets the tests read positions and ranges as the new state has them.
    void Command(UINT nID)
    {
        Chart().SendMessage(WM_COMMAND, nID, 0);
        Paint();
    }
    static void Range(CXGraphAxis* pAxis, double& fMin, double& fMax)
    {
        pAxis->GetRange(&fMin, &fMax, nullptr);
    }

    // Kept as a member so that the array handed to SetData lasts for the whole test, TearDown
    // included.
    std::vector<TDataPoint> m_points;
    XGraphDialogScripts m_dialogs; // the property sheets the tests open, cancelled at once
};
} // namespace

// Each case makes one click and then one double click at the same point and compares the posted
// messages, the selection and the property sheet that was opened.
TEST_F(CXGraphInputTest, ClicksPostTheirNotificationsWithTheChartAsLParam)
{
    CXGraph& chart = Chart();
    const CRect plot = chart.GetInnerRect();
    const CPoint yAxis(chart.GetYAxis(0)->GetLeft(), (plot.top + plot.bottom) / 2);
    const CPoint xAxis((plot.left + plot.right) / 2, chart.GetXAxis(0)->GetTop());
    // Two pixels right of the y axis's left and two above the x axis's top, so a single click hits
    // both axes. The case expects the y axis to be the one that is reported.
    const CPoint corner(chart.GetYAxis(0)->GetLeft() + 2, chart.GetXAxis(0)->GetTop() - 2);
    // Halfway between the data points (0, 0) and (5, 50), so this hits the connecting line and not
    // a point.
    const CPoint curve = Pixel(2.5, 25);
    const CPoint empty = Pixel(8, 20);
    const LPARAM lParam = reinterpret_cast<LPARAM>(&chart);
    const struct
    {
        const char* id;
        CPoint point;
        UINT nClick;       // posted by a click
        UINT nDoubleClick; // posted by the double click's edit
        int nTab;          // the property sheet's tab the double click opens (-1: none)
    } cases[] = {
        {"y axis", yAxis, XGN_SELECT_YAXIS, XGN_EDIT_YAXIS, XGRAPH_TAB_AXIS},
        {"x axis", xAxis, XGN_SELECT_XAXIS, XGN_EDIT_XAXIS, XGRAPH_TAB_AXIS},
        {"both axes", corner, XGN_SELECT_YAXIS, XGN_EDIT_YAXIS, XGRAPH_TAB_AXIS},
        {"curve", curve, XGN_SELECT_CURVE, XGN_EDIT_CURVE, XGRAPH_TAB_CURVE},
        {"empty plot", empty, 0, XGN_EDIT_CHART, XGRAPH_TAB_CHART},
    };
    for (const auto& c : cases)
    {
        m_frame.ClearNotifications();
        // Must be emptied for each case, since the end of the loop expects exactly one opening.
        m_dialogs.openings.clear();
        Click(c.point);
        std::vector<UINT> expected;
        // A 0 in the table leaves the list empty, which makes the comparison below demand that the
        // click posted nothing at all.
        if (c.nClick)
            expected.push_back(c.nClick);
        EXPECT_EQ(m_frame.GetMessages(), expected) << c.id;
        for (const auto& n : m_frame.GetNotifications())
        {
            EXPECT_EQ(n.lParam, lParam) << c.id;
            EXPECT_EQ(n.wParam, 0u) << c.id;
        }
        if (c.point == corner)
        {
            EXPECT_TRUE(chart.GetYAxis(0)->IsSelected()) << c.id;
            EXPECT_TRUE(chart.GetXAxis(0)->IsSelected()) << c.id << ": both are marked, one posts";
        }
        // The empty plot case runs straight after the curve case, so its -1 also shows that a
        // click on empty area drops the earlier curve selection.
        EXPECT_EQ(chart.GetSelectedCurve(), c.nClick == XGN_SELECT_CURVE ? 0 : -1) << c.id;

        m_frame.ClearNotifications();
        DoubleClick(c.point);
        const std::vector<UINT> messages = m_frame.GetMessages();
        ASSERT_FALSE(messages.empty()) << c.id;
        // Only the last message is compared, so whatever the double click posts before its edit
        // message does not matter here.
        EXPECT_EQ(messages.back(), c.nDoubleClick) << c.id;
        const auto& openings = m_dialogs.openings;
        ASSERT_FALSE(openings.empty()) << c.id;
        EXPECT_EQ(openings.back().nTab, c.nTab) << c.id;
        EXPECT_EQ(openings.size(), 1u) << c.id << ": one sheet for one double click";
    }
}

TEST_F(CXGraphInputTest, TheRightButtonBringsTheMenuWhoseCommandGoesToTheChart)
{
    CXGraph& chart = Chart();
    HWND hOwner = nullptr;
    std::vector<UINT> items;
    // The hook stands in for the user: it notes the owner window and the item identifiers, and the
    // identifier it returns counts as the chosen command.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND hWnd) -> UINT
        {
            hOwner = hWnd;
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                items.push_back(::GetMenuItemID(hMenu, i));
            return ID_XGRAPH_PROPERTIES;
        });
    // Properties over empty plot area: the chart's own sheet.
    const CPoint empty = Pixel(8, 20);
    Move(empty);
    AfxTestMouse(&chart, WM_RBUTTONDOWN, empty.x, empty.y, MK_RBUTTON);
    AfxTestMouse(&chart, WM_RBUTTONUP, empty.x, empty.y);
    Drain();
    EXPECT_EQ(m_frame.GetMenuCount(), 1);
    EXPECT_EQ(hOwner, chart.GetSafeHwnd()) << "the chosen command goes to the chart";
    // The order of the items matters in this comparison. The 0 is the entry without a command,
    // between Print and Properties.
    EXPECT_EQ(items, (std::vector<UINT>{ID_XGRAPH_SELECT, ID_XGRAPH_ZOOM, ID_XGRAPH_RESET, ID_XGRAPH_PAN,
                                        ID_XGRAPH_CURSOR, ID_XGRAPH_INSERT_LABEL, ID_XGRAPH_PRINT, 0,
                                        ID_XGRAPH_PROPERTIES}));
    // The right button's own message comes first, then the edit message caused by the command
    // chosen in the menu.
    EXPECT_EQ(m_frame.GetMessages(), (std::vector<UINT>{XGN_RBUTTONUP, XGN_EDIT_CHART}));
    for (const auto& n : m_frame.GetNotifications())
        EXPECT_EQ(n.lParam, reinterpret_cast<LPARAM>(&chart));
    ASSERT_EQ(m_dialogs.openings.size(), 1u);
    EXPECT_EQ(m_dialogs.openings[0].nTab, XGRAPH_TAB_CHART);

    // The mode commands of the menu.
    const struct
    {
        UINT nCommand;
        int nMode;
    } modes[] = {{ID_XGRAPH_ZOOM, CXGraph::opZoom},
                 {ID_XGRAPH_PAN, CXGraph::opPan},
                 {ID_XGRAPH_CURSOR, CXGraph::opCursor},
                 {ID_XGRAPH_SELECT, CXGraph::opNone}};
    // Select is last in the table, so opNone has to be reached from opCursor and cannot merely be
    // left over from the start.
    for (const auto& m : modes)
    {
        // The lambda refers to the loop variable, so a new hook is set in each round. The last one
        // is removed by TearDown.
        AfxSetTrackPopupMenuHook([&](HMENU, UINT, int, int, HWND) -> UINT { return m.nCommand; });
        AfxTestMouse(&chart, WM_RBUTTONDOWN, empty.x, empty.y, MK_RBUTTON);
        AfxTestMouse(&chart, WM_RBUTTONUP, empty.x, empty.y);
        Drain();
        EXPECT_EQ(chart.GetOperation(), m.nMode) << m.nCommand;
    }
}

TEST_F(CXGraphInputTest, AZoomBandUnderFifteenPixelsChangesNothingALargerOneBecomesTheRanges)
{
    CXGraph& chart = Chart();
    CXGraphAxis* pX = chart.GetXAxis(0);
    CXGraphAxis* pY = chart.GetYAxis(0);
    // Without automatic scaling the ranges stay exactly where the zoom puts them.
    pX->SetAutoScale(FALSE);
    pY->SetAutoScale(FALSE);
    Paint();
    Command(ID_XGRAPH_ZOOM);
    EXPECT_EQ(chart.GetOperation(), CXGraph::opZoom);
    double xMin, xMax, yMin, yMax;
    Range(pX, xMin, xMax);
    Range(pY, yMin, yMax);
    const CRect plot = chart.GetInnerRect();
    // The tall band below starts 10 pixels under the top and is 200 high, so it reaches 210. This
    // check keeps its end inside the plot.
    ASSERT_GT(plot.Height(), 220);

    const CPoint from(plot.left + 20, plot.top + 10);
    // One short side is enough for a band to be ignored: here the width is 14, in the next drag
    // the height. The long side of 200 does not make up for it.
    Drag(from, from + CPoint(14, 200));
    Drag(from, from + CPoint(200, 14));
    double fMin, fMax;
    Range(pX, fMin, fMax);
    // Compared exactly and without tolerance, because an ignored band must leave the stored range
    // untouched.
    EXPECT_EQ(fMin, xMin);
    EXPECT_EQ(fMax, xMax);
    Range(pY, fMin, fMax);
    EXPECT_EQ(fMin, yMin);
    EXPECT_EQ(fMax, yMax) << "a band of 14 x 200 or 200 x 14 pixels is ignored";

    const CPoint to = from + CPoint(100, 120);
    // The values have to be read before the drag, since the zoom changes the ranges and with them
    // what each pixel stands for.
    const double fLeft = pX->GetValueForPos(from.x), fRight = pX->GetValueForPos(to.x);
    const double fTop = pY->GetValueForPos(from.y), fBottom = pY->GetValueForPos(to.y);
    Drag(to, from); // dragged up and to the left: the band is the same
    Range(pX, fMin, fMax);
    EXPECT_DOUBLE_EQ(fMin, fLeft);
    EXPECT_DOUBLE_EQ(fMax, fRight);
    Range(pY, fMin, fMax);
    // Pixels count downwards and values upwards, so the lower edge of the band gives the minimum
    // and the upper edge the maximum.
    EXPECT_DOUBLE_EQ(fMin, fBottom);
    EXPECT_DOUBLE_EQ(fMax, fTop);

    // Reset returns to the data.
    Command(ID_XGRAPH_RESET);
    Range(pX, fMin, fMax);
    // 0 and 10 are the smallest and largest x of the three data points.
    EXPECT_EQ(fMin, 0);
    EXPECT_EQ(fMax, 10);
}

TEST_F(CXGraphInputTest, APanDragMovesEveryRangeByTheValuesUnderTheMouse)
{
    CXGraph& chart = Chart();
    // The mode is switched on before the ranges are read, because the command itself turns
    // automatic scaling off and the starting ranges should be those of pan mode.
    Command(ID_XGRAPH_PAN);
    CXGraphAxis* pX = chart.GetXAxis(0);
    CXGraphAxis* pY = chart.GetYAxis(0);
    EXPECT_FALSE(pX->GetAutoScale());
    EXPECT_FALSE(pY->GetAutoScale()) << "panning switches automatic scaling off";
    double xMin, xMax, yMin, yMax;
    Range(pX, xMin, xMax);
    Range(pY, yMin, yMax);
    const CRect plot = chart.GetInnerRect();
    const CPoint from(plot.left + 40, plot.top + 40);
    const CPoint to = from + CPoint(60, 50);
    const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2); // where the drag's first move lands
    // Only the way from the first move to the last counts, not the way from the press. Of the 60 x
    // 50 pixels dragged, the ranges therefore shift by the values of 30 pixels across and 25 down.
    // Both differences are taken before the drag changes the axes.
    const double dx = pX->GetValueForPos(to.x) - pX->GetValueForPos(middle.x);
    const double dy = pY->GetValueForPos(to.y) - pY->GetValueForPos(middle.y);
    Drag(from, to);
    double fMin, fMax;
    Range(pX, fMin, fMax);
    // The range moves against the mouse so that the curve moves with it: dragging right makes dx
    // positive and lowers both ends by the same amount. The tolerance allows for rounding in the
    // repeated conversions.
    EXPECT_NEAR(fMin, xMin - dx, 1e-9);
    EXPECT_NEAR(fMax, xMax - dx, 1e-9);
    Range(pY, fMin, fMax);
    EXPECT_NEAR(fMin, yMin - dy, 1e-9);
    EXPECT_NEAR(fMax, yMax - dy, 1e-9);
    EXPECT_GT(dx, 0);
    EXPECT_LT(dy, 0) << "down the screen is down the values";
}

// Each key is pressed from the same starting ranges, and both ends of both axes are checked, so a
// key that should move one axis must leave the other alone.
TEST_F(CXGraphInputTest, TheKeyTableMovesAndScalesTheRanges)
{
    CXGraph& chart = Chart();
    CXGraphAxis* pX = chart.GetXAxis(0);
    CXGraphAxis* pY = chart.GetYAxis(0);
    pX->SetAutoScale(FALSE);
    pY->SetAutoScale(FALSE);
    Click(Pixel(8, 20)); // the chart takes the focus
    // From x (2, 12) and y (20, 120): a tenth is 1 on x and 10 on y.
    const struct
    {
        const char* key;
        // The expected ranges after the key. Home goes back to the data, 0 to 10 and 0 to 100.
        // Num++ draws each end in by a tenth, so x (2, 12) becomes (3, 11), and Num+- pushes each
        // end out, giving (1, 13). The arrows shift both ends together: Left adds 1 to x, and Up
        // takes 10 from y.
        double x0, x1, y0, y1;
    } cases[] = {
        {"Home", 0, 10, 0, 100},  {"Num++", 3, 11, 30, 110}, {"Num+-", 1, 13, 10, 130},
        {"Left", 3, 13, 20, 120}, {"Right", 1, 11, 20, 120}, {"Up", 2, 12, 10, 110},
        {"Down", 2, 12, 30, 130},
    };
    for (const auto& c : cases)
    {
        // Set again for every key, otherwise the steps would add up from case to case.
        pX->SetRange(2, 12, 0);
        pY->SetRange(20, 120, 0);
        ASSERT_TRUE(AfxTestKeyPress(&chart, c.key)) << c.key;
        Drain();
        double fMin, fMax;
        Range(pX, fMin, fMax);
        EXPECT_DOUBLE_EQ(fMin, c.x0) << c.key;
        EXPECT_DOUBLE_EQ(fMax, c.x1) << c.key;
        Range(pY, fMin, fMax);
        EXPECT_DOUBLE_EQ(fMin, c.y0) << c.key;
        EXPECT_DOUBLE_EQ(fMax, c.y1) << c.key;
    }
}

TEST_F(CXGraphInputTest, TheCursorSnapsInsideTheToleranceAndNotAtIt)
{
    CXGraph& chart = Chart();
    // A curve of one point on the same axes is never snapped to.
    const TDataPoint single = {8, 30};
    // This is the second curve, index 1, with its only point at (8, 30). The first curve has y =
    // 80 there, so it is not within reach when the mouse goes to that point.
    chart.SetData(&single, 1, 1, 0, 0, FALSE);
    chart.GetCurve(0)->SetLabel("Load");
    Paint();
    Command(ID_XGRAPH_CURSOR);
    EXPECT_EQ(chart.GetOperation(), CXGraph::opCursor);
    EXPECT_FALSE(chart.GetXAxis(0)->GetAutoScale());
    // Drops whatever was posted so far, so that the check below sees only what the one mouse move
    // causes.
    m_frame.ClearNotifications();

    const CPoint point = Pixel(5, 50);
    Move(point + CPoint(0, 9));
    Drain();
    EXPECT_EQ(chart.GetSnappedCurve(), 0);
    // The mouse is 9 pixels lower than the data point (5, 50), yet the current point has the data
    // point's own y.
    EXPECT_EQ(chart.GetCurrentPoint().y, point.y) << "the cursor sits on the point";
    EXPECT_DOUBLE_EQ(chart.GetCurrentY(), 50);
    EXPECT_EQ(m_frame.GetMessages(), std::vector<UINT>{XGN_CURSOR_MOVED});
    EXPECT_EQ(m_frame.GetNotifications()[0].lParam, reinterpret_cast<LPARAM>(&chart));
    const CXGraphLabel& readout = chart.GetCursorLabel();
    EXPECT_TRUE(readout.IsVisible());
    const CString strText = readout.GetText();
    // A position of 0 means that the text begins with the X line. The later checks ask for the Y
    // line after it and the curve's line after that.
    EXPECT_EQ(strText.Find(" X[01] : "), 0) << strText.GetString();
    EXPECT_GT(strText.Find("\r\n Y[01] : "), 0) << strText.GetString();
    EXPECT_GT(strText.Find(" Load[01] : "), strText.Find(" Y[01]"))
        << "the snapped curve's line: " << strText.GetString();
    // The nine characters are the comma, two spaces, the four of 50.0 and the line break's two.
    EXPECT_STREQ(strText.Right(9).GetString(), ",  50.0\r\n")
        << "the snapped point's y: " << strText.GetString();

    Move(point + CPoint(0, 10));
    EXPECT_EQ(chart.GetSnappedCurve(), -1) << "10 pixels is the tolerance itself";
    // The same 9 pixels on the other side of the point, so the tolerance works both above and
    // below.
    Move(point - CPoint(0, 9));
    EXPECT_EQ(chart.GetSnappedCurve(), 0);
    Move(Pixel(8, 30));
    EXPECT_EQ(chart.GetSnappedCurve(), -1) << "the one-point curve is not snapped to";
    EXPECT_EQ(chart.GetCurrentPoint(), Pixel(8, 30));

    // The select command hides the readout.
    Command(ID_XGRAPH_SELECT);
    EXPECT_FALSE(readout.IsVisible());
}

TEST_F(CXGraphInputTest, AClickOfTheCursorPinsANotationOfTheSnappedPoint)
{
    CXGraph& chart = Chart();
    chart.GetXAxis(0)->SetLabel("s");
    chart.GetYAxis(0)->SetLabel("%");
    Command(ID_XGRAPH_CURSOR);
    // Counted before the click, because the list may already hold objects such as the readout.
    // Only the difference matters.
    const int nObjects = chart.GetObjects().GetCount();
    // One pixel left of the last data point and three below it, which is near enough to snap.
    Click(Pixel(10, 100) + CPoint(-1, 3));
    ASSERT_EQ(chart.GetObjects().GetCount(), nObjects + 1);
    // The new object is expected at the end of the list. The dynamic cast gives null for any other
    // kind of object, which the next check catches.
    auto* pNotation =
        dynamic_cast<CXGraphDataNotation*>(static_cast<CXGraphObject*>(chart.GetObjects().GetTail()));
    ASSERT_NE(pNotation, nullptr);
    // The number in brackets counts from one: (10, 100) has index 2 in m_points and is shown as 3.
    EXPECT_EQ(pNotation->GetText().Find("[3] : "), 0) << pNotation->GetText().GetString();
    // The labels given to the axes above appear in the text like units, the x axis's before the
    // comma and the y axis's at the very end.
    EXPECT_GT(pNotation->GetText().Find("s,"), 0) << pNotation->GetText().GetString();
    EXPECT_EQ(pNotation->GetText().Right(1), "%");

    // Away from every curve a click pins nothing.
    Click(Pixel(8, 20));
    EXPECT_EQ(chart.GetObjects().GetCount(), nObjects + 1);
}

TEST_F(CXGraphInputTest, DeleteRemovesTheClickedLabelButNeverTheReadout)
{
    CXGraph& chart = Chart();
    CXGraphLabel* pLabel = chart.InsertLabel(CRect(250, 30, 330, 70), "note");
    Paint();
    Click(CPoint(290, 50));
    ASSERT_TRUE(pLabel->IsSizing()) << "a click selects the label and shows its tracker";
    ASSERT_TRUE(AfxTestKeyPress(&chart, "Delete"));
    Drain();
    EXPECT_EQ(chart.GetObjects().GetCount(), 1) << "only the readout is left";

    // The readout, clicked in cursor mode, shows its tracker but stays.
    chart.SetSnapCursor(FALSE);
    Command(ID_XGRAPH_CURSOR);
    // Read after the cursor command, which has also painted the chart, so the click below aims at
    // the readout where it now stands.
    const CRect readout = chart.GetCursorLabel().GetRect();
    Click(readout.CenterPoint());
    ASSERT_TRUE(chart.GetCursorLabel().IsVisible());
    EXPECT_TRUE(chart.GetCursorLabel().IsSizing());
    ASSERT_TRUE(AfxTestKeyPress(&chart, "Delete"));
    Drain();
    // The count of one also shows that the click on the readout did not leave a notation behind.
    EXPECT_EQ(chart.GetObjects().GetCount(), 1);
    EXPECT_EQ(chart.GetObjects().GetHead(), &chart.GetCursorLabel());
}

TEST_F(CXGraphInputTest, EachModeShowsItsCursor)
{
    CXGraph& chart = Chart();
    CXGraphLabel* pLabel = chart.InsertLabel(CRect(250, 30, 330, 70), "note");
    Paint();
    const CPoint empty = Pixel(8, 20);
    const struct
    {
        const char* id;
        UINT nCommand;
        CPoint point;
        LPCTSTR lpszCursor;
    } cases[] = {
        {"pan", ID_XGRAPH_PAN, empty, IDC_SIZEALL},
        {"zoom", ID_XGRAPH_ZOOM, empty, IDC_CROSS},
        {"cursor", ID_XGRAPH_CURSOR, empty, IDC_CROSS},
        {"select over a label", ID_XGRAPH_SELECT, pLabel->GetRect().CenterPoint(), IDC_HAND},
        {"select over nothing", ID_XGRAPH_SELECT, empty, IDC_ARROW},
    };
    for (const auto& c : cases)
    {
        Command(c.nCommand);
        // The first three cases share a point. Moving one pixel aside first makes the second move
        // a real change of position in each of them.
        Move(c.point + CPoint(1, 0));
        Move(c.point);
        // Compares cursor handles. The standard cursors are shared by the system, so loading one
        // again gives the same handle.
        EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(c.lpszCursor)) << c.id;
    }
}

TEST_F(CXGraphInputTest, TrendCommandsAddACurveOfTheSelectedOneAndNothingWithoutIt)
{
    CXGraph& chart = Chart();
    chart.GetCurve(0)->SetLabel("Load");
    Command(ID_XGRAPH_LINEAR_TREND);
    // Without a selected curve the command has no source and must leave the chart with its single
    // curve.
    EXPECT_EQ(chart.GetCurveCount(), 1) << "no curve is selected";
    Click(Pixel(2.5, 25));
    ASSERT_EQ(chart.GetSelectedCurve(), 0);
    Command(ID_XGRAPH_LINEAR_TREND);
    Command(ID_XGRAPH_CUBIC_TREND);
    ASSERT_EQ(chart.GetCurveCount(), 3);
    EXPECT_EQ(chart.GetCurve(1)->GetLabel(), "Load linear trend");
    // The cubic trend is named after Load and not after the linear trend, so adding the first
    // trend must not have changed which curve is selected.
    EXPECT_EQ(chart.GetCurve(2)->GetLabel(), "Load cubic trend");
    EXPECT_EQ(chart.GetCurve(1)->GetCount(), 3);
    EXPECT_NE(chart.GetCurve(1)->GetData(), nullptr);
}

TEST_F(CXGraphInputTest, ALegendRowSelectsItsCurveWithoutAMessageAndItsDoubleClickOpensTheCurve)
{
    CXGraph& chart = Chart();
    // A falling line against the rising first curve, put on the same axes as curve 1, which gives
    // the legend its second row.
    const std::vector<TDataPoint> second = {{0, 100}, {10, 0}};
    chart.SetData(second.data(), 2, 1, 0, 0, FALSE);
    Paint();
    ASSERT_EQ(chart.GetLegendEntries().size(), 2u);
    const CPoint row = chart.GetLegendEntries()[1].rect.CenterPoint();
    m_frame.ClearNotifications();
    Click(row);
    EXPECT_TRUE(m_frame.GetMessages().empty()) << "legend rows post nothing";
    // Being marked and being the chart's selected curve are two separate states. The click marks
    // curve 1 while GetSelectedCurve stays at -1; the double click below then sets it to 1.
    EXPECT_TRUE(chart.GetCurve(1)->IsSelected());
    EXPECT_FALSE(chart.GetCurve(0)->IsSelected());
    EXPECT_EQ(chart.GetSelectedCurve(), -1) << "only an edit takes the row as the selected curve";

    DoubleClick(row);
    EXPECT_TRUE(m_frame.GetMessages().empty());
    EXPECT_EQ(chart.GetSelectedCurve(), 1);
    ASSERT_EQ(m_dialogs.openings.size(), 1u);
    EXPECT_EQ(m_dialogs.openings[0].nTab, XGRAPH_TAB_CURVE);
    EXPECT_EQ(m_dialogs.openings[0].pCurve, chart.GetCurve(1));
}
