// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the XGraph chart window, the colour popup and the chart's
// property dialogs offscreen into PNG files under docs/screenshots/: xgraph-chart.png (three curves
// over a time axis and two y axes, the legend, the measuring cursor snapped to a curve with its
// readout), xgraph-colour-popup.png (a colour button with its 40-colour popup open, a cell
// highlighted), xgraph-sheet-chart.png, xgraph-sheet-axis.png and xgraph-sheet-curve.png (the
// three tabs of "XGraph-Properties" on that chart, the axis tab on its time axis) and
// xgraph-moving-average.png (the "Moving average" dialog the curve tab asks).
// Run from the source root: build/bin/xgraph_screenshot [folder].
#include "XGraph/CChartPage.h"
#include "XGraph/CColorButton.h"
#include "XGraph/CColourPopup.h"
#include "XGraph/CCurveDlg.h"
#include "XGraph/CMovingAvgDlg.h"
#include "XGraph/CXGraph.h"

#include "CXGraphTestFrame.h"
#include "ScreenshotSupport.h"

#include "core/COleDateTime.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Shows the frame with one chart of three monitor curves over a time axis and two value axes.
bool MakeChart(CXGraphTestFrame& frame, std::vector<TDataPoint> (&curves)[3])
{
    if (!frame.Create(1, 620, 380))
        return false;
    CXGraph& chart = frame.Chart(0);
    const double fStart = COleDateTime(2026, 3, 4, 10, 0, 0).m_dt;
    const char* names[] = {"Buffer cache", "Library cache", "Sessions"};
    for (int j = 0; j < 3; ++j)
    {
        for (int i = 0; i <= 40; ++i)
        {
            const double t = i / 4.0;
            const double y = j < 2 ? 70 + 15 * std::sin(t / (1.5 + j)) + 8 * j : 40 + 3 * t + 6 * std::cos(t);
            curves[j].push_back({fStart + t / 1440, y});
        }
        chart.SetData(curves[j].data(), 41, j, 0, j < 2 ? 0 : 1, FALSE)->SetLabel(names[j]);
    }
    CXGraphAxis* pX = chart.GetXAxis(0);
    pX->SetDateTime(TRUE);
    pX->SetDisplayFmt("%H:%M:%S");
    pX->SetShowMarker(FALSE);
    pX->SetLabel("Time");
    chart.GetYAxis(0)->SetLabel("Percent");
    chart.GetYAxis(0)->SetShowMarker(FALSE);
    chart.GetYAxis(1)->SetLabel("Count");
    chart.GetYAxis(1)->SetShowMarker(FALSE);
    chart.SetTitle("Hit Ratio");
    chart.SetInnerColor(0xBF9F7F);
    return true;
}

bool Chart(const std::string& folder)
{
    CXGraphTestFrame frame;
    std::vector<TDataPoint> curves[3];
    if (!MakeChart(frame, curves))
        return false;
    CXGraph& chart = frame.Chart(0);
    AFX_RENDERED_WINDOW image;
    AfxRenderWindow(&chart, image); // lays the chart out

    // The measuring cursor on the second curve at 10:06, its readout moved and widened as a user
    // would with its tracker.
    chart.GetCursorLabel().SetRect(CRect(75, 190, 285, 265));
    chart.SendMessage(WM_COMMAND, ID_XGRAPH_CURSOR, 0);
    AfxRenderWindow(&chart, image);
    const TDataPoint& point = curves[1][24];
    const int x = chart.GetXAxis(0)->GetPointForValue(&point).x;
    const int y = chart.GetYAxis(0)->GetPointForValue(&point).y;
    AfxTestMouse(&chart, WM_MOUSEMOVE, x, y + 4);
    AfxTestMouse(&chart, WM_MOUSEMOVE, x, y + 3);
    const bool ok = SaveScreenshot(&chart, folder + "/xgraph-chart.png", TRUE);
    frame.DestroyWindow();
    return ok;
}

bool ColourPopup(const std::string& folder)
{
    CWnd owner;
    if (!CreateScreenshotOwner(owner, "Colour button", 240, 60))
        return false;
    CColorButton button;
    if (!button.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 14, 90, 36), &owner, 901))
        return false;
    button.SetColour(RGB(0, 0, 255));
    AfxTestClick(&button, 10, 10);
    auto* pPopup = dynamic_cast<CColourPopup*>(CWnd::FromHandlePermanent(::GetCapture()));
    if (!pPopup)
        return false;
    for (const char* key : {"Down", "Down", "Down", "Down", "Right", "Right", "Right"})
        AfxTestKeyPress(pPopup, key);
    const bool ok = SaveScreenshotWithPopups(&owner, {pPopup}, folder + "/xgraph-colour-popup.png");
    AfxTestKeyPress(pPopup, "Escape");
    owner.DestroyWindow();
    return ok;
}
// The sheet's three tabs on the chart, then the moving-average dialog of its curve tab.
bool PropertySheet(const std::string& folder)
{
    CXGraphTestFrame frame;
    std::vector<TDataPoint> curves[3];
    if (!MakeChart(frame, curves))
        return false;
    CXGraph& chart = frame.Chart(0);
    chart.GetCurve(1)->SetShowMarker(TRUE);
    chart.GetCurve(1)->SetMarkerType(1);
    chart.GetCurve(1)->SetMarker(3);
    bool ok = true;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (auto* pSheet = dynamic_cast<CChartPage*>(pWnd))
            {
                const char* names[] = {"chart", "axis", "curve"};
                for (int nTab = 0; nTab < 3; ++nTab)
                {
                    if (nTab == XGRAPH_TAB_CURVE)
                        pSheet->SelectCurve(1); // the curve with symbol markers
                    pSheet->ShowTab(nTab);
                    ok = SaveScreenshot(pSheet, folder + "/xgraph-sheet-" + names[nTab] + ".png") && ok;
                }
                pSheet->GetCurveDlg()->SendMessage(WM_COMMAND, CCurveDlg::kMovingAverageId, 0);
            }
            else if (auto* pDialog = dynamic_cast<CMovingAvgDlg*>(pWnd))
            {
                static_cast<CComboBox*>(pDialog->GetDlgItem(CMovingAvgDlg::kTypeId))->SetCurSel(3);
                ok = SaveScreenshot(pDialog, folder + "/xgraph-moving-average.png") && ok;
            }
            if (pWnd->ContinueModal())
                static_cast<CDialog*>(pWnd)->EndDialog(IDCANCEL);
        });
    XGraphShowProperties(&chart, XGRAPH_TAB_AXIS, chart.GetXAxis(0));
    AfxSetModalLoopHook({});
    frame.DestroyWindow();
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    const bool chart = Chart(folder);
    const bool popup = ColourPopup(folder);
    const bool sheet = PropertySheet(folder);
    return chart && popup && sheet ? 0 : 1;
}
