// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the chart tests: the fixture (the program's resources and the window layer), the
// fixture of a chart window in its host frame with the mouse steps the window tests take, a chart
// whose plot rectangle and axes are placed as the paint pass places them, and a chart surface
// (CXGraphDC) of fixed size to draw on and read back.
#pragma once

#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphDC.h"

#include "CXGraphTestFrame.h"

#include "Source/ProgramResourcesTest.h"
#include "support/ReferenceImage.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <vector>

// The program's resources (the chart's default title) and the window layer for one test case.
using XGraphTest = ProgramResourcesTest;

// One chart of 400 x 300 pixels in the host frame, which is the application's main window as the
// program's main window is for a user (the chart's dialogs are owned by it).
class XGraphFrameTest : public XGraphTest
{
protected:
    void SetUp() override
    {
        XGraphTest::SetUp();
        ASSERT_TRUE(m_frame.Create(1));
        m_app.m_pMainWnd = &m_frame;
    }
    void TearDown() override
    {
        m_app.m_pMainWnd = nullptr;
        m_frame.DestroyWindow();
        XGraphTest::TearDown();
    }

    CXGraph& Chart() { return m_frame.Chart(0); }
    // Paints what is pending, which lays the chart out.
    void Paint()
    {
        AFX_RENDERED_WINDOW image;
        ASSERT_TRUE(AfxRenderWindow(&Chart(), image));
    }
    // Runs the posted messages.
    static void Drain()
    {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    // The pixel of a value on the axes of curve 0.
    CPoint Pixel(double x, double y)
    {
        const TDataPoint point = {x, y};
        return CPoint(Chart().GetXAxis(0)->GetPointForValue(&point).x,
                      Chart().GetYAxis(0)->GetPointForValue(&point).y);
    }
    void Move(CPoint point, UINT nFlags = 0)
    {
        AfxTestMouse(&Chart(), WM_MOUSEMOVE, point.x, point.y, nFlags);
    }
    void Click(CPoint point)
    {
        Move(point);
        AfxTestClick(&Chart(), point.x, point.y);
        Drain();
    }
    void DoubleClick(CPoint point)
    {
        Click(point);
        AfxTestMouse(&Chart(), WM_LBUTTONDBLCLK, point.x, point.y, MK_LBUTTON);
        AfxTestMouse(&Chart(), WM_LBUTTONUP, point.x, point.y);
        Drain();
    }

    CWinApp m_app{"TarvikTest"};
    CXGraphTestFrame m_frame;
};

// A chart surface of fixed size, white, at 96 dpi like the screen.
class ChartSurface : public ReferenceSurface<CXGraphDC>
{
public:
    ChartSurface(int nWidth, int nHeight, COLORREF crFill = RGB(255, 255, 255))
        : ReferenceSurface<CXGraphDC>(nWidth, nHeight, crFill)
    {
    }
    COLORREF At(int x, int y) const { return Pixels().At(x, y); }
};

// Gives the chart its plot rectangle and places every axis as the paint pass does for it: y axes
// with their line on the plot's left edge (right-placed ones on its right edge), x axes along its
// bottom edge.
inline void PlaceAxes(CXGraph& chart, const CRect& plot)
{
    chart.SetInnerRect(plot);
    for (int i = 0; i < chart.GetYAxisCount(); ++i)
    {
        CXGraphAxis* pAxis = chart.GetYAxis(i);
        pAxis->SetChartRect(plot);
        pAxis->SetLeft(pAxis->GetPlacement() == CXGraphAxis::apRight ? plot.right : plot.left);
        pAxis->SetTop(plot.bottom);
    }
    for (int i = 0; i < chart.GetXAxisCount(); ++i)
    {
        CXGraphAxis* pAxis = chart.GetXAxis(i);
        pAxis->SetChartRect(plot);
        pAxis->SetLeft(plot.left);
        pAxis->SetTop(plot.bottom);
    }
}

// Draws what the paint pass draws of the chart on a surface: the plot filled with the interior
// colour, every y axis, every x axis, the curves, their markers and the chart objects.
inline void DrawChart(CXGraph& chart, CXGraphDC* pDC)
{
    pDC->FillSolidRect(&chart.GetInnerRect(), chart.GetInnerColor());
    for (int i = 0; i < chart.GetYAxisCount(); ++i)
        chart.GetYAxis(i)->Draw(pDC);
    for (int i = 0; i < chart.GetXAxisCount(); ++i)
        chart.GetXAxis(i)->Draw(pDC);
    for (int i = 0; i < chart.GetCurveCount(); ++i)
        if (chart.GetCurve(i)->IsVisible())
            chart.GetCurve(i)->Draw(pDC);
    for (int i = 0; i < chart.GetCurveCount(); ++i)
        chart.GetCurve(i)->DrawMarker(pDC);
    for (POSITION pos = chart.GetObjects().GetHeadPosition(); pos;)
        static_cast<CXGraphObject*>(chart.GetObjects().GetNext(pos))->Draw(pDC);
}

// Points of y = f(x) for x = x0, x0 + dx, ...
template <class F> std::vector<TDataPoint> Points(int nCount, double x0, double dx, F f)
{
    std::vector<TDataPoint> points;
    for (int i = 0; i < nCount; ++i)
        points.push_back({x0 + i * dx, f(x0 + i * dx)});
    return points;
}
