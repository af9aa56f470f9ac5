// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders a monitor page of the chart view base offscreen into
// docs/screenshots/grafic-view-three-charts.png: three charts in two columns (the third alone in
// the left half of the second row), each with two curves over a time axis ten 15-second intervals
// long. Run from the source root: build/bin/grafic_view_screenshot [folder].
#include "Dialogs/OracleDialogs/AGraficView.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "ScreenshotSupport.h"

#include "core/COleDateTime.h"
#include "ui/CCreateContext.h"
#include "ui/CDocument.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
class CScreenshotPage : public AGraficView
{
    DECLARE_DYNCREATE(CScreenshotPage)
};
IMPLEMENT_DYNCREATE(CScreenshotPage, AGraficView)

class CScreenshotFrame : public AOracleDatabaseMonitorChildFrame
{
public:
    CScreenshotFrame() = default;
    // The page of the picture in place of the monitor's tabs.
    void GetTabContext(ATabContext** ppContext) override { *ppContext = nullptr; }
};
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    CTarvikApp app;
    CMainFrame* pMain = app.InitInstance() ? app.GetMainFrame() : nullptr;
    if (pMain == nullptr)
        return 1;
    auto* pDocument = new CDocument;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CScreenshotPage);
    context.m_pCurrentDoc = pDocument;
    auto* pFrame = new CScreenshotFrame;
    if (!pFrame->Create(nullptr, "Database monitor", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                        CRect(0, 0, 900, 600), pMain, &context))
        return 1;
    pFrame->InitialUpdateFrame(pDocument, TRUE);
    CScreenshotPage* pPage = nullptr;
    for (CWnd* pChild = pFrame->GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if (auto* pFound = dynamic_cast<CScreenshotPage*>(pChild))
            pPage = pFound;
    if (pPage == nullptr)
        return 1;
    pPage->CreateCharts(15, 3);
    const char* titles[3][2] = {{"Buffer cache hits", "Library cache hits"},
                                {"Physical reads", "Physical writes"},
                                {"Sessions", "Active sessions"}};
    const double fStart = COleDateTime(2026, 3, 4, 10, 0, 0).m_dt, fSecond = 1.0 / 86400.0;
    std::vector<TDataPoint> curves[3][2];
    for (int nChart = 0; nChart < 3; ++nChart)
    {
        for (int nCurve = 0; nCurve < 2; ++nCurve)
        {
            for (int i = 0; i <= 10; ++i)
                curves[nChart][nCurve].push_back(
                    {fStart + i * 15 * fSecond,
                     40.0 + 20.0 * nCurve + 15.0 * std::sin(i * 0.7 + nChart + nCurve)});
            pPage->GetChart(nChart)->SetData(curves[nChart][nCurve].data(), 11, nCurve, 0, 0, FALSE);
            pPage->SetCurveName(nCurve, titles[nChart][nCurve], nChart);
        }
        pPage->InitTimeAxes(nChart);
        pPage->SetTimeRange(fStart, nChart);
        pPage->GetChart(nChart)->GetXAxis(0)->SetRange(fStart, fStart + 150 * fSecond, 100.0);
        pPage->SetYAxisLabel("%", nChart);
        pPage->GetChart(nChart)->Invalidate();
    }
    const bool bSaved = SaveScreenshot(pFrame, folder + "/grafic-view-three-charts.png");
    pMain->DestroyWindow();
    return bSaved ? 0 : 1;
}
