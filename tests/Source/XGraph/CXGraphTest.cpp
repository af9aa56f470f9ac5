// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart's data side: SetData creating curves and axes with the colour table (and its
// wrap at the thirteenth curve), extents that only grow, points copied or shared, indexes beyond
// the counts, selection by index, inserted labels, and what the chart deletes with itself.
#include "XGraph/CXGraph.h"

#include "XGraphTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using CXGraphTest = XGraphTest;

// GetRange wants a third pointer for the step. The tests compare only the two ends of the range,
// so the step is dropped here.
void Range(CXGraphAxis* pAxis, double& min, double& max)
{
    double step;
    pAxis->GetRange(&min, &max, &step);
}

// A chart object that counts its deletions.
struct CountedObject : CXGraphObject
{
    // The counter is held by reference and written from the destructor, so it must outlive
    // whatever deletes the object.
    explicit CountedObject(int& nDeleted) : m_nDeleted(nDeleted) {}
    ~CountedObject() override { ++m_nDeleted; }
    int& m_nDeleted;
};
} // namespace

TEST_F(CXGraphTest, TheFirstDataMakesCurveZeroAndBothAxesOverItsExtent)
{
    CXGraph chart;
    EXPECT_EQ(chart.GetTitle(), "unknown");
    const std::vector<TDataPoint> points = {{1, 10}, {2, -5}, {4, 30}};
    // Index 0 equals the count of curves, x axes and y axes in an empty chart, so this one call
    // appends one of each.
    CXGraphDataSerie* pCurve = chart.SetData(points.data(), 3, 0, 0, 0, TRUE);
    ASSERT_NE(pCurve, nullptr);
    EXPECT_EQ(chart.GetCurveCount(), 1);
    EXPECT_EQ(chart.GetXAxisCount(), 1);
    EXPECT_EQ(chart.GetYAxisCount(), 1);
    // A COLORREF keeps red in its lowest byte, so 0x000080 is red 128 with no green or blue.
    EXPECT_EQ(pCurve->GetColor(), 0x000080u) << "dark red";
    EXPECT_EQ(pCurve->GetIndex(), 0);
    EXPECT_EQ(pCurve->GetGraph(), &chart);
    EXPECT_EQ(chart.GetXAxis(0)->GetAxisKind(), CXGraphAxis::xAxis);
    EXPECT_EQ(chart.GetYAxis(0)->GetAxisKind(), CXGraphAxis::yAxis);
    double min, max;
    Range(chart.GetXAxis(0), min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 4);
    // The smallest y belongs to the middle point and the largest to the last, so the extent has to
    // come from a scan of the points, not from the first and last.
    Range(chart.GetYAxis(0), min, max);
    EXPECT_EQ(min, -5);
    EXPECT_EQ(max, 30);
    EXPECT_EQ(chart.GetAxisIndex(chart.GetYAxis(0)), 0);
    EXPECT_EQ(chart.GetCurveIndex(pCurve), 0);
    CXGraphAxis stranger;
    EXPECT_EQ(chart.GetAxisIndex(&stranger), -1);
}

TEST_F(CXGraphTest, TheColourTableWrapsAtTheThirteenthCurve)
{
    CXGraph chart;
    const std::vector<TDataPoint> points = {{0, 0}, {1, 1}};
    const COLORREF table[] = {0x000080, 0x0000FF, 0x008080, 0x00FFFF, 0x008000, 0x00FF00,
                              0x808000, 0xFFFF00, 0x800000, 0xFF0000, 0x800080, 0xFF00FF};
    CXGraphDataSerie* pFirst = nullptr;
    // Fourteen curves go two past the twelve colours: curve 12 takes entry 12 % 12 = 0 and curve
    // 13 takes entry 1.
    for (int i = 0; i < 14; ++i)
    {
        CXGraphDataSerie* pCurve = chart.SetData(points.data(), 2, i, 0, 0, FALSE);
        ASSERT_NE(pCurve, nullptr);
        EXPECT_EQ(pCurve->GetColor(), table[i % 12]) << "curve " << i;
        if (i == 0)
            pFirst = pCurve;
    }
    EXPECT_EQ(chart.GetCurve(12)->GetColor(), chart.GetCurve(0)->GetColor());
    // The pointer was taken before thirteen more curves were added, so callers may keep what
    // SetData returned while the chart grows.
    EXPECT_EQ(pFirst, chart.GetCurve(0)) << "new curves leave the old ones where they are";
    // New data for an existing curve keeps its colour.
    chart.GetCurve(3)->SetColor(RGB(1, 2, 3));
    // Index 3 is below the count of 14, so this replaces the points of a curve that exists. The
    // table colour is given only when a curve is created.
    chart.SetData(points.data(), 2, 3, 0, 0, TRUE);
    EXPECT_EQ(chart.GetCurve(3)->GetColor(), RGB(1, 2, 3));
}

TEST_F(CXGraphTest, ExtentsOnlyGrowAndEmptyOnesLeaveTheRangeAlone)
{
    CXGraph chart;
    const std::vector<TDataPoint> left = {{0, 1}, {10, 2}};
    const std::vector<TDataPoint> right = {{50, 1}, {60, 3}};
    chart.SetData(left.data(), 2, 0, 0, 0, FALSE);
    // The second extent, 50 to 60, does not touch the first, 0 to 10. The axis takes the union, 0
    // to 60, including the gap between them.
    chart.SetData(right.data(), 2, 1, 0, 0, FALSE);
    double min, max;
    Range(chart.GetXAxis(0), min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 60) << "the x axis spans both curves";

    // A single point, a flat curve: the new y axes keep the range they never had.
    const TDataPoint single = {5, 5};
    const std::vector<TDataPoint> flat = {{0, 7}, {1, 7}, {2, 7}};
    // Each call names the next free y axis and so appends it. A single point and a flat curve both
    // have a y extent of zero width, which is not taken as a range.
    chart.SetData(&single, 1, 2, 0, 1, FALSE);
    chart.SetData(flat.data(), 3, 3, 0, 2, FALSE);
    EXPECT_FALSE(chart.GetYAxis(1)->HasValidRange());
    EXPECT_FALSE(chart.GetYAxis(2)->HasValidRange());
    Range(chart.GetXAxis(0), min, max);
    EXPECT_EQ(max, 60) << "data inside the extent changes nothing";

    // Gaps in the data (not a number, infinity) do not become the range.
    const std::vector<TDataPoint> gaps = {{70, 1}, {71, std::nan("")}, {72, INFINITY}, {73, 4}};
    // An infinite y would win any maximum, so only the finite values 1 and 4 may count.
    chart.SetData(gaps.data(), 4, 4, 0, 3, FALSE);
    Range(chart.GetYAxis(3), min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 4);
}

TEST_F(CXGraphTest, PointsAreCopiedOrSharedAndIndexesBeyondTheCountsAddNothing)
{
    CXGraph chart;
    std::vector<TDataPoint> points = {{0, 0}, {1, 1}};
    CXGraphDataSerie* pShared = chart.SetData(points.data(), 2, 0, 0, 0, FALSE);
    // With FALSE the curve keeps the caller's pointer, so the array must stay in place for as long
    // as the curve uses it.
    EXPECT_EQ(pShared->GetData(), points.data());
    CXGraphDataSerie* pCopied = chart.SetData(points.data(), 2, 1, 0, 0, TRUE);
    EXPECT_NE(pCopied->GetData(), points.data());
    // This is curve 1 again, so pCopied still points to the same object and only its data pointer
    // changes.
    chart.SetData(points.data(), 2, 1, 0, 0, FALSE);
    EXPECT_EQ(pCopied->GetData(), points.data()) << "the private copy went, the caller's array is used";

    // With two curves and one axis of each kind, each of these three calls has exactly one bad
    // index: curve 5, x axis 3, y axis -1. The counts below show that a refused call leaves
    // nothing half added.
    EXPECT_EQ(chart.SetData(points.data(), 2, 5, 0, 0, TRUE), nullptr);
    EXPECT_EQ(chart.SetData(points.data(), 2, 0, 3, 0, TRUE), nullptr);
    EXPECT_EQ(chart.SetData(points.data(), 2, 0, 0, -1, TRUE), nullptr);
    EXPECT_EQ(chart.GetCurveCount(), 2);
    EXPECT_EQ(chart.GetXAxisCount(), 1);
    // Curve 2, x axis 1 and y axis 1 each equal their current count, so a single call appends all
    // three.
    ASSERT_NE(chart.SetData(points.data(), 2, 2, 1, 1, TRUE), nullptr) << "the counts themselves append";
    EXPECT_EQ(chart.GetXAxisCount(), 2);
    EXPECT_EQ(chart.GetYAxisCount(), 2);
    EXPECT_EQ(chart.GetCurve(2)->GetXAxis(), 1);
}

TEST_F(CXGraphTest, SelectionByIndexMarksOneItemOfItsKind)
{
    CXGraph chart;
    const std::vector<TDataPoint> points = {{0, 0}, {1, 1}};
    // Every curve gets an x and a y axis of its own, so indexes 0 to 2 are valid for all three
    // kinds.
    for (int i = 0; i < 3; ++i)
        chart.SetData(points.data(), 2, i, i, i, FALSE);
    const struct
    {
        const char* id;
        BOOL (CXGraph::*select)(int);
        // The lambdas name CXGraphObject* as their return type because they must convert to this
        // function pointer, whatever type the getter returns.
        CXGraphObject* (*item)(CXGraph&, int);
    } kinds[] = {
        {"curve", &CXGraph::SelectCurve, [](CXGraph& c, int i) -> CXGraphObject* { return c.GetCurve(i); }},
        {"x axis", &CXGraph::SelectXAxis, [](CXGraph& c, int i) -> CXGraphObject* { return c.GetXAxis(i); }},
        {"y axis", &CXGraph::SelectYAxis, [](CXGraph& c, int i) -> CXGraphObject* { return c.GetYAxis(i); }},
    };
    for (const auto& k : kinds)
    {
        EXPECT_TRUE((chart.*k.select)(1)) << k.id;
        // Selecting item 2 has to clear item 1, as the checks below confirm.
        EXPECT_TRUE((chart.*k.select)(2)) << k.id;
        EXPECT_FALSE(k.item(chart, 0)->IsSelected()) << k.id;
        EXPECT_FALSE(k.item(chart, 1)->IsSelected()) << k.id;
        EXPECT_TRUE(k.item(chart, 2)->IsSelected()) << k.id;
        EXPECT_FALSE((chart.*k.select)(-1)) << k.id;
        // Index 3 is the count. SetData would append there, but selection accepts existing items
        // only.
        EXPECT_FALSE((chart.*k.select)(3)) << k.id;
        EXPECT_TRUE(k.item(chart, 2)->IsSelected()) << k.id << ": a refused index changes nothing";
    }
    EXPECT_FALSE(chart.GetXAxis(0)->IsSelected()) << "selecting a curve leaves the axes";
}

TEST_F(CXGraphTest, LabelsAreInsertedAfterTheReadoutAndDeletedWithTheChart)
{
    // Declared outside the block because the chart's destructor, run at the closing brace, still
    // counts into it.
    int nDeleted = 0;
    {
        CXGraph chart;
        // The readout is in the object list from construction, before any label is inserted.
        ASSERT_EQ(chart.GetObjects().GetCount(), 1);
        CXGraphLabel& readout = chart.GetCursorLabel();
        EXPECT_EQ(chart.GetObjects().GetHead(), &readout);
        EXPECT_FALSE(readout.IsVisible());
        EXPECT_FALSE(readout.CanEdit());
        EXPECT_TRUE(readout.GetBorder());
        EXPECT_EQ(readout.GetRect(), CRect(100, 100, 200, 175));

        // The plot must be set first, since a label inserted without a rectangle is placed from
        // it: the centre is (200, 140), and 50 to each side gives (150, 90, 250, 190).
        chart.SetInnerRect(CRect(50, 40, 350, 240));
        CXGraphLabel* pCentred = chart.InsertLabel("centred");
        EXPECT_EQ(pCentred->GetRect(), CRect(150, 90, 250, 190)) << "100 x 100 about the plot's centre";
        CXGraphLabel* pPlaced = chart.InsertLabel(CRect(5, 6, 70, 30), "placed");
        EXPECT_EQ(pPlaced->GetText(), "placed");
        EXPECT_EQ(pPlaced->GetGraph(), &chart);
        EXPECT_TRUE(pPlaced->CanMove());
        EXPECT_TRUE(pPlaced->CanResize());
        EXPECT_EQ(chart.GetObjects().GetTail(), pPlaced);
        // The list takes over these heap objects and the chart deletes them. With the readout and
        // two labels they make five.
        chart.GetObjects().AddTail(new CountedObject(nDeleted));
        chart.GetObjects().AddTail(new CountedObject(nDeleted));
        EXPECT_EQ(chart.GetObjects().GetCount(), 5);
    }
    // The readout sits in the same list but is a member of the chart, so the clean-up has to pass
    // over it: deleting it would free memory that new never gave out.
    EXPECT_EQ(nDeleted, 2) << "every object but the readout, which is the chart's member";
}
