// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// End-to-end tests of the MySQL DBA toolbox in the started program on the run's MariaDB: "DBA
// ToolBox" on a MySQL node opens the toolbox with "Process Overview" and the chart of process
// states under its list, a refresh counts anew, a server whose connections all sleep gives one
// point "Sleeping", closing writes the settings and reopening
// restores item and icon size, a start view past the last item or not a number opens the first
// item. Also the classification of MySQL states and SQL Server statuses, and the point colours.
#include "MySqlToolBoxTest.h"

#include "DBAReports/ADBAReport.h"
#include "DBAToolBox/ADBAToolBoxDoc.h"
#include "DBAToolBox/AMySQLDBAToolBoxChildFrame.h"
#include "GraficController/AGraficControllerView.h"
#include "GraficController/AMSSQLProcessStatusData.h"
#include "GraficController/AMySqlProcessStateData.h"
#include "Lists/APaneControllerListGrafic.h"
#include "Lists/TTabWnd.h"

#include "Chart/CDataSeries.h"
#include "Chart/CSeries.h"

#include <string>
#include <vector>

namespace
{
class ADBAToolBoxMySqlTest : public MySqlToolBoxTest
{
protected:
    static AGraficControllerView* ChartOf(ADBAToolBoxChildFrame* pFrame)
    {
        auto* pController = dynamic_cast<APaneController*>(pFrame->GetReportPane());
        TTabWnd* pTabs = pController ? pController->GetTabWnd() : nullptr;
        return pTabs ? dynamic_cast<AGraficControllerView*>(pTabs->GetTabWnd(0)) : nullptr;
    }
    // The chart's points: label and value.
    static std::vector<std::pair<std::string, double>> Points(AGraficControllerView* pChart)
    {
        std::vector<std::pair<std::string, double>> points;
        CDataSeries& data = pChart->GetChart().GetPlotWnd().GetData();
        CSeries* pSeries = data.GetSeriesCount() > 0 ? data.GetSeries(0) : nullptr;
        for (int i = 0; pSeries && i < data.GetPointCount(0); ++i)
            if (CChartPoint* pPoint = pSeries->GetPoint(i))
                points.emplace_back(pPoint->m_strLabel.GetString(), pPoint->m_y);
        return points;
    }
};

TEST_F(ADBAToolBoxMySqlTest, ProcessOverviewShowsItsListWithTheChartOfProcessStatesCountedOnce)
{
    ADBAToolBoxChildFrame* pFrame = OpenToolBox();
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    EXPECT_NE(dynamic_cast<AMySQLDBAToolBoxChildFrame*>(pFrame), nullptr);
    EXPECT_EQ(pFrame->GetCurrentReportIndex(), 0);
    ASSERT_NE(dynamic_cast<APaneControllerListGrafic*>(pFrame->GetReportPane()), nullptr);
    EXPECT_EQ(pFrame->GetReport(0)->GetDescription(), "Process Overview");
    EXPECT_EQ(pFrame->GetOutBar().GetFolderCount(), 2);
    EXPECT_EQ(pFrame->GetOutBar().GetFolderName(0), "Processmanagement");
    EXPECT_EQ(pFrame->GetOutBar().GetFolderName(1), "Userdefined");
    ASSERT_NE(pFrame->GetOutBar().GetImageList(2), nullptr);
    EXPECT_EQ(pFrame->GetOutBar().GetImageList(2)->GetImageCount(), 10) << "the large strip 31007";
    const std::string expectedTitle =
        "MySQL Database : " + std::string(m_pRoot->GetConnection()->GetServerText()->GetString()) + " - " +
        server->User() + " [DBA Toolbox (Process Overview)]";
    EXPECT_EQ(pFrame->GetToolBoxDocument()->GetTitle().GetString(), expectedTitle);

    AGraficControllerView* pChart = ChartOf(pFrame);
    ASSERT_NE(pChart, nullptr);
    auto* pData = dynamic_cast<AMySqlProcessStateData*>(pChart->GetChartData());
    ASSERT_NE(pData, nullptr);
    // The statement runs as a query on the toolbox's connection, so "Query" has at least that one.
    EXPECT_GE(pData->GetCount(AMySqlProcessStateData::kQuery), 1);
    const int nTotal = pData->GetTotal();
    double fPlotted = 0;
    for (const auto& point : Points(pChart))
        fPlotted += point.second;
    EXPECT_EQ(fPlotted, nTotal);
    // The kit's server is shared with the tests running beside this one, so its number of
    // connections may change between two fills: the second fill is checked against what it plots
    // (that two fills of the same rows count once is shown on fixed rows below).
    pChart->Refresh();
    double fReplotted = 0;
    for (const auto& point : Points(pChart))
        fReplotted += point.second;
    EXPECT_EQ(fReplotted, pData->GetTotal()) << "a second fill counts anew";
}

TEST_F(ADBAToolBoxMySqlTest, WhenEveryConnectionSleepsTheChartShowsOnePointSleepingWithTheirNumber)
{
    ADBAToolBoxChildFrame* pFrame = OpenToolBox();
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    AGraficControllerView* pChart = ChartOf(pFrame);
    ASSERT_NE(pChart, nullptr);
    auto* pData = dynamic_cast<AMySqlProcessStateData*>(pChart->GetChartData());
    ASSERT_NE(pData, nullptr);
    // The toolbox's own connection is busy with the processlist while it reads it, so a server
    // whose connections all sleep is stood for by rows of the processlist's shape.
    pData->SetStatement("SELECT 11 Id, 'app' User, 'h1' Host, NULL db, 'Sleep' Command, 5 Time, '' State, "
                        "NULL Info UNION ALL SELECT 12, 'app', 'h2', 'shop', 'Sleep', 90, '', NULL "
                        "UNION ALL SELECT 13, 'web', 'h3', NULL, 'Sleep', 1, NULL, NULL");
    for (int nFill = 0; nFill < 2; ++nFill)
    {
        SCOPED_TRACE(nFill);
        pChart->Refresh();
        EXPECT_EQ(pData->GetTotal(), 3);
        EXPECT_EQ(pData->GetCount(AMySqlProcessStateData::kSleeping), 3);
        EXPECT_EQ(Points(pChart), (std::vector<std::pair<std::string, double>>{{"Sleeping", 3}}));
    }
}

TEST_F(ADBAToolBoxMySqlTest, FirstOpeningCreatesTheKeyAndClosingWritesTheSettingsThatReopeningRestores)
{
    ASSERT_EQ(ToolBoxes::Setting("MySQL", "StartView"), "<no key>");
    ADBAToolBoxChildFrame* pFrame = OpenToolBox();
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    EXPECT_FALSE(pFrame->GetOutBar().IsSmallIconMode());
    EXPECT_EQ(ToolBoxes::Setting("MySQL", "StartView"), "<none>") << "the key exists, still empty";
    pFrame->GetOutBar().SetSmallIconMode(TRUE);
    pFrame->SendMessage(WM_COMMAND, 8801); // stop refresh for the current item
    CloseToolBox();
    EXPECT_EQ(ToolBoxes::DocumentCount(*m_pApp, kMySqlToolBox), 0) << "the document goes with its window";
    EXPECT_EQ(ToolBoxes::Setting("MySQL", "StartView"), "0");
    EXPECT_EQ(ToolBoxes::Setting("MySQL", "SmallIcon"), "1");
    EXPECT_EQ(ToolBoxes::Setting("MySQL", "Folder_StopRefresh_0_0"), "1");
    EXPECT_EQ(ToolBoxes::Setting("MySQL", "Folder_IntervalSwitcher_0_0"), "15 seconds");

    pFrame = OpenToolBox();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->GetOutBar().IsSmallIconMode());
    EXPECT_EQ(pFrame->GetCurrentReportIndex(), 0);
    EXPECT_TRUE(pFrame->IsStopRefresh()) << "the item's own toggle comes back";
}

TEST_F(ADBAToolBoxMySqlTest, AStartViewPastTheLastItemOrNotANumberOpensTheFirstItem)
{
    for (const char* pszStart : {"7", "abc", "-3"})
    {
        SCOPED_TRACE(pszStart);
        ToolBoxes::SetSetting("MySQL", "StartView", pszStart);
        ADBAToolBoxChildFrame* pFrame = OpenToolBox();
        ASSERT_NE(pFrame, nullptr) << FirstBox();
        EXPECT_EQ(pFrame->GetCurrentReportIndex(), 0);
        EXPECT_EQ(pFrame->GetOutBar().GetSelectedFolder(), 0);
        CloseToolBox();
    }
}

// ---- The process charts' classification and the point colours (no window needed) ----

TEST(AProcessChartCountTest, MySqlStatesAreFoundInOrderAndQueryCommandsCountAsQuery)
{
    using S = AMySqlProcessStateData;
    const struct
    {
        const char* command;
        const char* state;
        S::State expected;
    } cases[] = {
        {"Sleep", "", S::kSleeping},
        {"Sleep", "some unknown state", S::kSleeping},
        {"Query", "Sending data", S::kQuery},
        {"query", "", S::kQuery},
        {"Execute", "Sending data", S::kSendingData},
        {"Execute", "checking table", S::kCheckingTable},
        {"Execute", "Waiting for tables and more", S::kWaitingForTables},
        {"Execute", "Copying to tmp table on disk", S::kCopyingToTmpTableOnDisk},
        {"Execute", "Closing tables, Opening tables", S::kClosingTables},
        {"Daemon", "query end", S::kQuery},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S::StateOf(c.command, c.state), c.expected) << c.command << " / " << c.state;
    EXPECT_STREQ(S::LabelOf(S::PlotOrder()[18]), "Sleeping");
    EXPECT_STREQ(S::LabelOf(S::PlotOrder()[25]), "Query");
}

TEST(AProcessChartCountTest, SqlServerStatusesSortAsBackgroundSleepingRunnableElseSleeping)
{
    using S = AMSSQLProcessStatusData;
    const struct
    {
        const char* status;
        S::Status expected;
    } cases[] = {
        {"background", S::kBackground}, {"sleeping  ", S::kSleeping}, {"RUNNABLE", S::kRunnable},
        {"suspended", S::kSleeping},    {"", S::kSleeping},           {"dormant", S::kSleeping},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S::StatusOf(c.status), c.expected) << c.status;
}
} // namespace
