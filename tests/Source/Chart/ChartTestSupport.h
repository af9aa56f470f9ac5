// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the chart engine tests: the fixture (the window layer, the clock fixed at
// 2026-03-04 10:00:00 and the time zone UTC, so time labels and prefilled samples are the same on
// every machine) and ChartPlot, a chart drawn on a memory surface of fixed size the way the plot
// window refreshes it: background, the area less 5 pixels, the bars' x range, the scale, the
// series and their icons, the copy out, and the pictures kept for the scrolling update.
#pragma once

#include "Chart/C2DScale.h"
#include "Chart/CChartMemDC.h"
#include "Chart/CDataSeries.h"

#include "core/CTime.h"
#include "core/TestHooks.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/ReferenceImage.h"
#include "ui/CFont.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

constexpr time_t kChartNow = 1772618400; // 2026-03-04 10:00:00 UTC

class ChartTest : public UiTest
{
public:
    // The clock one second on.
    static void Tick() { AfxAdvanceTestClock(1000); }
    static double Now() { return static_cast<double>(CTime::GetCurrentTime().GetTime()); }

protected:
    // Each test case runs in a process of its own: the zone stays for the rest of it.
    void SetUp() override
    {
        UiTest::SetUp();
        setenv("TZ", "UTC0", 1);
        tzset();
        AfxSetTestClock(static_cast<LONGLONG>(kChartNow) * 1000);
    }
    void TearDown() override
    {
        AfxResetTestClock();
        UiTest::TearDown();
    }
};

// One chart on a white memory surface of fixed size, set up as the chart control sets a chart
// type: depth and angles of 50 for 3D bars and 3D pies, no axes for pies, a time axis for the
// time kinds.
class ChartPlot
{
public:
    ChartPlot(int nWidth, int nHeight, int nCode)
        : m_surface(nWidth, nHeight), m_nWidth(nWidth), m_nHeight(nHeight)
    {
        m_font.CreatePointFont(100, "Arial");
        LOGFONT lf{};
        lf.lfHeight = 100;
        lf.lfWeight = FW_NORMAL;
        lf.lfEscapement = lf.lfOrientation = 900;
        std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Arial");
        m_verticalFont.CreatePointFontIndirect(&lf);
        m_scale.SetFonts(&m_verticalFont, &m_font);
        const bool b3D = nCode == 2 || nCode == 6;
        m_scale.SetDepth(b3D ? 50 : 0);
        m_scale.SetXAngle(b3D ? 50.0 : 0.0);
        m_scale.SetYAngle(b3D ? 50.0 : 0.0);
        if (b3D)
            m_scale.SetStyle(0x1E3 | C2DScale::kXAxis);
        DWORD dwOwn = (nCode == 5 || nCode == 6) ? 2 : 1;
        const int nKind = m_data.SetType(nCode);
        if (nKind == 256)
            dwOwn |= 0x100;
        if (nKind == 512)
        {
            dwOwn |= 0x200;
            m_data.WireScrollState(&m_bScroll, &m_bFullRedraw, &m_plotArea);
        }
        m_scale.SetStyle(dwOwn | C2DScale::kOwnFlags);
    }

    CDataSeries& Data() { return m_data; }
    C2DScale& Scale() { return m_scale; }
    CDC& Surface() { return m_surface.dc(); }
    CFont& Font() { return m_font; }
    AFX_RENDERED_WINDOW Pixels() const { return m_surface.Pixels(); }
    int Width() const { return m_nWidth; }
    BOOL Scrolling() const { return m_bScroll; }

    // As the chart control adds a point: the scale learns whether the oldest one went.
    BOOL AddPoint(double x, double y, int nSeries, COLORREF color = 0)
    {
        const BOOL bDropped = m_data.AddPoint(CChartPoint(x, y, color), nSeries);
        m_scale.SetDropped(bDropped);
        return bDropped;
    }
    // A fixed range for an axis, through the scale and into the series' offsets.
    void SetRange(DWORD dwAxis, double fMin, double fMax)
    {
        m_scale.SetRange(static_cast<int>(dwAxis), fMin, fMax);
        m_data.SetOffset(static_cast<int>(dwAxis), m_scale.GetOrigin(static_cast<int>(dwAxis)));
    }
    // Draws the whole chart into a memory DC, copies it onto the surface and keeps the data area.
    void Refresh(bool bFullRedraw = false)
    {
        const CRect client(0, 0, m_nWidth, m_nHeight);
        CBitmap picture;
        CChartMemDC dc(&m_surface.dc(), &client, &picture);
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        dc.SetTextColor(RGB(0, 0, 0));
        CRect area = client;
        area.DeflateRect(5, 5);
        if (m_data.GetKind() == 2)
        {
            double fMin = 0, fMax = m_data.GetMaxPointCount() + 1;
            m_scale.SetRange(static_cast<int>(C2DScale::kXAxis), fMin, fMax);
            m_scale.SetAxisSteps(static_cast<int>(C2DScale::kXAxis), 1.0, 1.0);
        }
        m_scale.Draw(&dc, &area);
        if (m_scale.YRangeChanged())
        {
            m_bScroll = FALSE;
            m_bFullRedraw = TRUE;
        }
        if (bFullRedraw)
            m_bFullRedraw = TRUE;
        m_data.Draw(&dc, &m_scale);
        m_data.DrawIcons(&dc, &m_scale);
        m_surface.dc().BitBlt(0, 0, m_nWidth, m_nHeight, &dc, 0, 0, SRCCOPY);
        if (m_data.GetDropped() && m_data.GetKind() == 512)
            m_bScroll = TRUE;
        m_rcPlotArea = area;
        CChartMemDC saved(&dc, &area, &m_plotArea);
        saved.BitBlt(0, 0, area.Width(), area.Height(), &dc, area.left, area.top, SRCCOPY);
    }
    const CRect& PlotArea() const { return m_rcPlotArea; }
    // The picture of the data area the last refresh kept (the scrolling update shifts it).
    CBitmap& KeptPlotArea() { return m_plotArea; }

private:
    ReferenceSurface<CDC> m_surface;
    int m_nWidth, m_nHeight;
    CFont m_font, m_verticalFont;
    CDataSeries m_data;
    C2DScale m_scale;
    BOOL m_bScroll = FALSE;
    BOOL m_bFullRedraw = FALSE;
    CBitmap m_plotArea;
    CRect m_rcPlotArea;
};
