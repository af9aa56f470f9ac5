// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the chart control in its test host offscreen into PNG
// files under docs/screenshots/: chart-line-legend.png (a line chart of three series with the
// series legend at the bottom), chart-bars-tilted.png (a 3D bar chart tilted by a Ctrl-drag) and
// chart-pie-tooltip.png (a pie with the tooltip of the slice under the mouse).
// Run from the source root: build/bin/chart_screenshot [folder].
#include "Chart/CChartCtrl.h"

#include "CChartTestHost.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include <cmath>
#include <string>

namespace
{
// Axis selector for SetAxisTitle and SetAxisFormat; it has to match the code the chart control
// itself uses for its y axis.
constexpr int kY = 0x20000000;

// Fills title slots 2 to 4. Slot 2 is the same in each picture, and an empty string is passed for
// a chart that needs no right-hand text.
void Titles(CChartCtrl& chart, LPCTSTR lpszTitle, LPCTSTR lpszRight)
{
    chart.SetTitleText(2, "ORCL");
    chart.SetTitleText(3, lpszTitle);
    chart.SetTitleText(4, lpszRight);
}

// Returns false if the host can't be created or the PNG can't be saved, so the caller can turn
// either into the exit code.
bool LineChart(const std::string& folder)
{
    CChartTestHost host;
    if (!host.Create(620, 400))
        return false;
    CChartCtrl& chart = host.Chart();
    chart.SetChartType(1);
    Titles(chart, "Physical reads per hour", "Today");
    const char* names[] = {"USERS", "SYSTEM", "UNDOTBS1"};
    const COLORREF colours[] = {RGB(0, 90, 180), RGB(200, 60, 40), RGB(40, 150, 60)};
    // The series come first because AddPoint below addresses them by index.
    for (int s = 0; s < 3; ++s)
        chart.AddSeries(names[s], colours[s]);
    for (int i = 0; i < 12; ++i)
        for (int s = 0; s < 3; ++s)
        {
            // Fixed arithmetic instead of random data gives the same curves on each run. At i = 0
            // the sine is 0, so the series start at 40, 52 and 64; all values stay between 15 and
            // 89. The 2.0 keeps the division in floating point, and adding s stretches each later
            // wave.
            const double y = 40 + 25 * std::sin(i / (2.0 + s)) + 12 * s;
            CString label;
            // Hours run from 08:00 at i = 0 to 19:00 at i = 11.
            label.Format("%02d:00 %s", 8 + i, names[s]);
            chart.AddPoint(CChartPoint(i, y, colours[s], label), s);
        }
    chart.SetAxisTitle(kY, "Reads (thousands)");
    chart.SetAxisFormat(kY, "%.0f");
    chart.SetAxisFormat(0x10000000, "%.0f");
    chart.SetXAxisStyle(0x1B9);
    chart.SetYAxisStyle(0x3F9);
    chart.ShowFooter(FALSE);
    chart.ShowSeriesLegend();
    chart.SetLegendPosition(1);
    chart.InvalidateChart(TRUE);
    chart.Refresh();
    const bool ok = SaveScreenshot(&chart, folder + "/chart-line-legend.png", TRUE);
    host.DestroyWindow();
    return ok;
}

bool TiltedBars(const std::string& folder)
{
    CChartTestHost host;
    if (!host.Create(620, 400))
        return false;
    CChartCtrl& chart = host.Chart();
    chart.SetChartType(2);
    chart.SetWallColor(RGB(230, 230, 210));
    Titles(chart, "Sessions by program", "");
    chart.AddSeries("Active", RGB(0, 110, 190));
    chart.AddSeries("Inactive", RGB(230, 150, 30));
    const char* programs[] = {"sqlplus", "tarvik", "jdbc", "rman", "cron"};
    for (int i = 0; i < 5; ++i)
    {
        // The remainders vary the bar heights: 6, 11, 16, 6, 11 here and 7, 11, 15, 3, 7 in the
        // second series. Both points of a pair share x and label.
        chart.AddPoint(CChartPoint(i, 6 + 5 * (i % 3), RGB(0, 110, 190), programs[i]), 0);
        chart.AddPoint(CChartPoint(i, 3 + 4 * ((i + 1) % 4), RGB(230, 150, 30), programs[i]), 1);
    }
    chart.SetAxisFormat(kY, "%.0f");
    chart.SetYAxisStyle(0x3B9);
    chart.ShowFooter(FALSE);
    chart.ShowSeriesLegend();
    chart.InvalidateChart(TRUE);
    chart.Refresh();
    // The user tilts the chart with Ctrl held.
    CChartWnd& plot = chart.GetPlotWnd();
    // The drag targets are fractions of the plot's client area, so they follow its size. A 450 x
    // 300 area gives moves to (100, 60) and (150, 66); multiplying before dividing limits integer
    // rounding.
    CRect client;
    plot.GetClientRect(&client);
    AfxTestMouse(&plot, WM_LBUTTONDOWN, 40, 40, MK_LBUTTON | MK_CONTROL);
    AfxTestMouse(&plot, WM_MOUSEMOVE, client.Width() * 2 / 9, client.Height() / 5, MK_LBUTTON | MK_CONTROL);
    AfxTestMouse(&plot, WM_MOUSEMOVE, client.Width() * 3 / 9, client.Height() * 2 / 9,
                 MK_LBUTTON | MK_CONTROL);
    // The release repeats the last position, so it adds no further movement, and its flags no
    // longer include the left button.
    AfxTestMouse(&plot, WM_LBUTTONUP, client.Width() * 3 / 9, client.Height() * 2 / 9, MK_CONTROL);
    const bool ok = SaveScreenshot(&chart, folder + "/chart-bars-tilted.png", TRUE);
    host.DestroyWindow();
    return ok;
}

bool PieTooltip(const std::string& folder)
{
    CChartTestHost host;
    if (!host.Create(620, 400))
        return false;
    CChartCtrl& chart = host.Chart();
    chart.SetChartType(5);
    Titles(chart, "Tablespace usage", "MB");
    chart.AddSeries("Used", RGB(0, 0, 0));
    const struct
    {
        const char* pszName;
        double fMegabytes;
        COLORREF colour;
    } slices[] = {{"SYSTEM 820 MB", 820, RGB(0, 100, 180)},
                  {"SYSAUX 610 MB", 610, RGB(220, 120, 30)},
                  {"USERS 1460 MB", 1460, RGB(60, 160, 70)},
                  {"UNDOTBS1 340 MB", 340, RGB(190, 50, 60)},
                  {"TEMP 210 MB", 210, RGB(140, 90, 170)}};
    // Each slice is a point of the one series with its amount in y and its own colour; x stays 0.
    for (const auto& slice : slices)
        chart.AddPoint(CChartPoint(0, slice.fMegabytes, slice.colour, slice.pszName), 0);
    chart.ShowFooter(FALSE);
    chart.SetLegendPosition(1);
    chart.InvalidateChart(TRUE);
    chart.Refresh();
    CChartWnd& plot = chart.GetPlotWnd();
    // Index 2 is the USERS slice, by the order of adding. At 1460 of 3440 it is the largest, about
    // 42 percent.
    const CChartPoint* pUsers = plot.GetData().GetSeries(0)->GetPoint(2);
    CRect box;
    pUsers->m_rgnHit.GetRgnBox(&box);
    const CPoint inside = box.CenterPoint();
    AfxTestMouse(&plot, WM_MOUSEMOVE, inside.x, inside.y);
    // The centre of a bounding box need not lie inside a wedge, so the point is tested before a
    // picture without its tooltip could be saved.
    if (!plot.HitTest(inside))
        return false;
    const bool ok = SaveScreenshot(&chart, folder + "/chart-pie-tooltip.png", TRUE);
    host.DestroyWindow();
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    // Stays alive until main returns, so it outlasts each chart host.
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    // Separate variables make all three pictures run; chaining the calls with && would skip the
    // rest after a failure.
    const bool line = LineChart(folder);
    const bool bars = TiltedBars(folder);
    const bool pie = PieTooltip(folder);
    return line && bars && pie ? 0 : 1;
}
