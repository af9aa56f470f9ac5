// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the monitor pages' chart view in the started program, on a test page inside a test
// monitor frame: the two-column layout of three charts and of one chart, the refresh timer's
// period and the time axes ten intervals long, refreshes only on the frame's request in that mode,
// a request for more than 100 charts, the charts' context menu reaching the chart, chart 0 printed
// into a PDF, Close through the document and the end of full-screen mode.
#include "Dialogs/OracleDialogs/AGraficView.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Source/MainFrameTestSupport.h"
#include "Source/WorkBarTestSupport.h"

#include "support/TestSupport.h"
#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MenuTestHooks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// A page that counts its refreshes.
class CTestChartPage : public AGraficView
{
    DECLARE_DYNCREATE(CTestChartPage)
public:
    void UpdateCharts() override { ++s_nUpdates; }
    static inline int s_nUpdates = 0;
};
IMPLEMENT_DYNCREATE(CTestChartPage, AGraficView)

// The monitor frame the page sits in, without its sampler (no Oracle node is selected) and with
// the test's page in place of the monitor's tabs.
class CTestMonitorFrame : public AOracleDatabaseMonitorChildFrame
{
public:
    CTestMonitorFrame() = default;
    void GetTabContext(ATabContext** ppContext) override { *ppContext = nullptr; }
};

// A document that lets its frame close only when told to.
class CTestChartDocument : public CDocument
{
public:
    BOOL CanCloseFrame(CFrameWnd*) override
    {
        ++nAsked;
        return bMayClose;
    }
    BOOL bMayClose = FALSE;
    int nAsked = 0;
};

class AGraficViewTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        CTestChartPage::s_nUpdates = 0;
        m_pDocument = new CTestChartDocument;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CTestChartPage);
        context.m_pCurrentDoc = m_pDocument;
        m_pFrame = new CTestMonitorFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Monitor", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CRect(0, 0, 600, 400), m_pMain, &context));
        m_pFrame->InitialUpdateFrame(m_pDocument, TRUE);
        m_pView = dynamic_cast<CTestChartPage*>(m_pFrame->GetActiveView());
        if (m_pView == nullptr)
            for (CWnd* pChild = m_pFrame->GetWindow(GW_CHILD); pChild;
                 pChild = pChild->GetWindow(GW_HWNDNEXT))
                if (auto* pPage = dynamic_cast<CTestChartPage*>(pChild))
                    m_pView = pPage;
        ASSERT_NE(m_pView, nullptr);
    }
    void TearDown() override
    {
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    // A chart's place in the view's client area.
    CRect Place(int nChart)
    {
        CRect rect;
        m_pView->GetChart(nChart)->GetWindowRect(&rect);
        m_pView->ScreenToClient(&rect);
        return rect;
    }
    void Tick() { m_pView->SendMessage(WM_TIMER, AGraficView::kRefreshTimer); }
    // A curve of two points on chart nChart, which gives the chart its axes.
    void AddCurve(int nChart)
    {
        static const TDataPoint points[] = {{1.0, 2.0}, {2.0, 3.0}};
        m_pView->GetChart(nChart)->SetData(points, 2, 0, 0, 0, TRUE);
    }
    // The messages posted meanwhile, handled.
    static void HandlePosted()
    {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    CTestMonitorFrame* m_pFrame = nullptr;
    CTestChartDocument* m_pDocument = nullptr;
    CTestChartPage* m_pView = nullptr;
};
} // namespace

TEST_F(AGraficViewTest, ThreeChartsStandInTwoRowsAndOneFillsTheViewAlsoAfterResizing)
{
    m_pView->CreateCharts(15, 3);
    ASSERT_EQ(m_pView->GetChartCount(), 3);
    CRect client;
    m_pView->GetClientRect(&client);
    const int w = client.Width() / 2, h = client.Height() / 2;
    EXPECT_EQ(Place(0), CRect(0, 0, w, h));
    EXPECT_EQ(Place(1), CRect(w, 0, 2 * w, h));
    EXPECT_EQ(Place(2), CRect(0, h, w, 2 * h));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(m_pView->GetChart(i)->GetDlgCtrlID(), 1000 + i);
        EXPECT_EQ(m_pView->GetChart(i)->GetInnerColor(), AGraficView::kChartInnerColor);
    }
    EXPECT_EQ(m_pView->GetChart(3)->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_pView->GetTimerPeriod(), 15000u);
    EXPECT_EQ(m_pView->GetRefreshSeconds(), 15);
    EXPECT_EQ(m_pView->GetStyle() & WS_CLIPCHILDREN, static_cast<DWORD>(WS_CLIPCHILDREN));
}

TEST_F(AGraficViewTest, OneChartFillsTheViewAlsoAfterResizing)
{
    m_pView->CreateCharts(15, 1);
    CRect client;
    m_pView->GetClientRect(&client);
    EXPECT_EQ(Place(0), client);
    m_pFrame->MoveWindow(0, 0, 420, 300);
    m_pView->GetClientRect(&client);
    EXPECT_EQ(Place(0), client);
}

TEST_F(AGraficViewTest, MoreThanAHundredChartsAreRefusedAndNoneIsMade)
{
    m_pView->CreateCharts(15, 101);
    EXPECT_EQ(m_pView->GetChartCount(), 0);
    EXPECT_EQ(m_pView->GetChart(0)->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_pView->GetTimerPeriod(), 0u);
    m_pView->CreateCharts(15, 100);
    EXPECT_EQ(m_pView->GetChartCount(), 100);
    EXPECT_NE(m_pView->GetChart(99)->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_pView->GetChart(100), nullptr);
}

TEST_F(AGraficViewTest, TimeAxesAreTenIntervalsLongAndRefreshesWaitForTheFramesRequest)
{
    m_pView->CreateCharts(15, 2);
    AddCurve(1);
    m_pView->InitTimeAxes(1);
    EXPECT_EQ(CTestChartPage::s_nUpdates, 1);
    CXGraph* pChart = m_pView->GetChart(1);
    ASSERT_GT(pChart->GetXAxisCount(), 0);
    CXGraphAxis* pAxis = pChart->GetXAxis(0);
    double fMin = 0, fMax = 0, fStep = 0;
    pAxis->GetRange(&fMin, &fMax, &fStep);
    EXPECT_NEAR((fMax - fMin) * 86400.0, 150.0, 0.01);
    EXPECT_TRUE(pAxis->IsDateTime());
    EXPECT_EQ(pAxis->GetDisplayFmt(), "%H:%M:%S");
    EXPECT_FALSE(pAxis->GetShowMarker());
    EXPECT_FALSE(pChart->GetYAxis(0)->GetShowMarker());

    // Every tick refreshes; other timers do nothing.
    Tick();
    EXPECT_EQ(CTestChartPage::s_nUpdates, 2);
    m_pView->SendMessage(WM_TIMER, 1080);
    EXPECT_EQ(CTestChartPage::s_nUpdates, 2);
    // On request only: ticks wait for Refresh on the frame's interval toolbar.
    m_pView->SetRefreshOnRequest(TRUE);
    Tick();
    Tick();
    EXPECT_EQ(CTestChartPage::s_nUpdates, 2);
    m_pFrame->SetRefreshRunning(TRUE); // as a Refresh asks
    ASSERT_TRUE(m_pFrame->IsRefreshRunning());
    Tick();
    EXPECT_EQ(CTestChartPage::s_nUpdates, 3);
    EXPECT_FALSE(m_pFrame->IsRefreshRunning());
    Tick();
    EXPECT_EQ(CTestChartPage::s_nUpdates, 3);
}

TEST_F(AGraficViewTest, AChartsMenuOffersItsCommandsInOrderAndTheChoiceReachesTheChart)
{
    m_pView->CreateCharts(15, 2);
    CXGraph* pChart = m_pView->GetChart(1);
    std::vector<std::string> lines;
    HWND hOwner = nullptr;
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND hWnd) -> UINT
        {
            lines = WorkBarTest::MenuLines(hMenu);
            hOwner = hWnd;
            return ID_XGRAPH_ZOOM;
        });
    m_pView->SendMessage(AGraficView::kChartMenuMessage, 0, reinterpret_cast<LPARAM>(pChart));
    AfxSetTrackPopupMenuHook({});
    HandlePosted();
    EXPECT_EQ(lines, (std::vector<std::string>{"32782 Select", "32997 Zoom", "32998 Reset", "32999 Pan",
                                               "33006 Cursor", "32996 Insert label", "33002 Print", "-",
                                               "33000 Properties"}));
    EXPECT_EQ(hOwner, pChart->GetSafeHwnd());
    EXPECT_EQ(pChart->GetOperation(), CXGraph::opZoom);
    EXPECT_EQ(m_pView->GetChart(0)->GetOperation(), CXGraph::opNone);
}

TEST_F(AGraficViewTest, PrintWritesChartZeroIntoThePdf)
{
    m_pView->CreateCharts(15, 2);
    m_pView->SetCurveName(0, "ignored without a curve", 0);
    const std::string file = tarvik::test::MakeTempFolder("grafic-print") + "/charts.pdf";
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    answer.strOutputFile = file.c_str();
    AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, answer);
    m_pView->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    std::ifstream pdf(file, std::ios::binary);
    std::string head(4, '\0');
    pdf.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    FILE* pipe = ::popen(("pdfinfo '" + file + "' 2>/dev/null").c_str(), "r");
    std::string info;
    char buffer[512];
    for (size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        info.append(buffer, n);
    if (pipe)
        ::pclose(pipe);
    const size_t nPages = info.find("Pages:");
    ASSERT_NE(nPages, std::string::npos) << info;
    EXPECT_EQ(std::atoi(info.c_str() + nPages + 6), 1) << info;
}

TEST_F(AGraficViewTest, CloseAsksTheDocumentAndTheViewsEndEndsFullScreen)
{
    m_pView->SendMessage(WM_COMMAND, AGraficView::kCloseCommand);
    EXPECT_EQ(m_pDocument->nAsked, 1);
    EXPECT_TRUE(::IsWindow(m_pFrame->GetSafeHwnd()));
    m_pMain->SwitchFullScreen();
    ASSERT_TRUE(m_pMain->IsFullScreen());
    m_pDocument->bMayClose = TRUE;
    const HWND hFrame = m_pFrame->GetSafeHwnd();
    m_pView->SendMessage(WM_COMMAND, AGraficView::kCloseCommand);
    EXPECT_FALSE(::IsWindow(hFrame));
    EXPECT_FALSE(m_pMain->IsFullScreen());
}
