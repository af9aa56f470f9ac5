// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server reports in their list windows, in the started program on the stand-in
// DB-Library: the user list (sp_who) fills the list of a chart controller whose chart counts the
// processes' statuses (also in the SQL Server toolbox that "DBA ToolBox" opens on a SQL Server
// node), and the lock check probes its four required objects first: it runs only when all of
// them answer, and otherwise lists every one that failed in one message, once per window.
#include "ListWindowTestSupport.h"
#include "Source/DBAToolBox/ToolBoxTestSupport.h"

#include "DBAReports/AMSSQLCheckLocksReport.h"
#include "DBAReports/AMSSQLUserListReport.h"
#include "DBAToolBox/ADBAToolBoxDoc.h"
#include "DBAToolBox/AMSSQLDBAToolBoxChildFrame.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "GraficController/AGraficControllerView.h"
#include "GraficController/AMSSQLProcessStatusData.h"
#include "Kernel/AMSSQLConnection.h"
#include "Lists/APaneControllerListGrafic.h"
#include "Source/AMSSQL/MSSQLLoginTest.h"

#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "Chart/CDataSeries.h"
#include "support/TestSupport.h"
#include "ui/CommonDialogTestHooks.h"
#include "Chart/CSeries.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Both the toolbox test, to find its frame, and TearDown, to close it, pass this to
// ToolBoxes::OpenFrame. With differing values the frame would outlive its test.
constexpr int kMSSQLToolBox = 55;
// Each name is appended to "SELECT 1 FROM " to give the exact batch the lock check sends. The
// longest names have 20 characters, so 21 bytes with the terminator fit the 24; a name of 24 or
// more would not compile.
const char kProbes[][24] = {"master..sysprocesses", "master..syslocks", "sysobjects", "master..sysdatabases"};

// Fixture that holds the connection and the reports itself, while windows and reports only get
// plain pointers to them. That is why teardown runs from the windows through the reports to the
// connection.
class AListGridViewMSSQLTest : public MSSQLLoginTest
{
protected:
    void SetUp() override
    {
        MSSQLLoginTest::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function, so without this check
        // the connection would be made on a half-built fixture.
        if (HasFatalFailure())
            return;
        m_pConnection = std::make_unique<AMSSQLConnection>(DbLibStandInLink::LibraryPath());
        CString server("MS1"), user("sa"), password("secret");
        // connect returns 0 on success.
        ASSERT_EQ(m_pConnection->connect(&server, &user, &password, 0), 0);
    }
    void TearDown() override
    {
        // SendMessage returns only after WM_CLOSE was handled, so the next OpenFrame call looks
        // for a further frame. The loop ends when none is found, or at once when SetUp failed
        // before there was a program.
        while (ADBAToolBoxChildFrame* pFrame =
                   m_pApp ? ToolBoxes::OpenFrame(*m_pApp, kMSSQLToolBox) : nullptr)
            pFrame->SendMessage(WM_CLOSE);
        if (m_pApp)
            for (AListGridView* pView : ListWindows::OpenListViews(*m_pApp))
                ListWindows::Close(pView);
        // The controllers' windows show reports held in m_reports, so they are closed before the
        // reports are deleted.
        m_controllers.CloseAll();
        m_reports.clear();
        MSSQLLoginTest::TearDown();
        // Released last, since the reports were given its plain pointer.
        m_pConnection.reset();
    }
    // Loads the script and starts the record afresh.
    void Script(const std::string& script)
    {
        CString error;
        // A failing ASSERT leaves only this helper. The calling test is marked failed but runs on
        // with whatever script was loaded before.
        ASSERT_TRUE(standIn.LoadScript(script.c_str(), &error)) << error;
        standIn.ClearRecord();
    }
    // The batches sent, trimmed.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> batches;
        for (CString call : standIn.Calls("dbsqlexec"))
        {
            // "dbsqlexec" has 9 characters, so Mid(9) cuts the call's name and leaves the batch:
            // "dbsqlexec EXEC SP_WHO" becomes " EXEC SP_WHO", and Trim removes the blank. The loop
            // variable is a copy, so the record itself stays as it was.
            call = call.Mid(9);
            call.Trim();
            batches.emplace_back(call.GetString());
        }
        return batches;
    }
    // Counts whole batches that are equal to the text, case included. A batch that merely contains
    // it does not count, and the text must come without blanks at either end because Sent trims
    // them.
    size_t SentCount(const std::string& batch)
    {
        const std::vector<std::string> sent = Sent();
        return static_cast<size_t>(std::count(sent.begin(), sent.end(), batch));
    }
    // The lock check in a list window of its own, its run finished.
    AListGridView* OpenLockCheck()
    {
        auto* pReport = new AMSSQLCheckLocksReport();
        m_reports.emplace_back(pReport);
        // This report's constructor takes no connection, unlike the user list's, so it must be set
        // before the window opens and the probes run.
        pReport->SetConnection(m_pConnection.get()); // as the toolbox frame does when it registers it
        m_pApp->SetPaneData(pReport);
        // EXPECT, not ASSERT, because ASSERT needs a function that returns void. A window that did
        // not open therefore shows up as a null result, which the callers check.
        EXPECT_TRUE(m_pApp->OpenListWindow());
        const std::vector<AListGridView*> views = ListWindows::OpenListViews(*m_pApp);
        AListGridView* pView = views.empty() ? nullptr : views.back();
        // The run has to end here, as the callers read the recorded batches, the message boxes and
        // the rows straight after.
        ListWindows::Finish(pView);
        return pView;
    }

    // Declared before the reports and the controllers, so it is also destroyed after them if
    // TearDown did not get to release it.
    std::unique_ptr<AMSSQLConnection> m_pConnection;
    std::vector<std::unique_ptr<ADBAReport>> m_reports; // the toolbox frame's, here the test's
    ListWindows::ControllerWindows m_controllers{RUNTIME_CLASS(APaneControllerListGrafic)};
};
} // namespace

TEST_F(AListGridViewMSSQLTest, UserListShowsTheSessionsOfSpWhoAndTheChartCountsTheirStatusesAnew)
{
    Script("batch EXEC SP_WHO\n"
           "column spid int\ncolumn ecid int\ncolumn status varchar 30\ncolumn loginame varchar 128\n"
           "column hostname varchar 128\ncolumn blk varchar 5\ncolumn dbname varchar 128\ncolumn cmd varchar "
           "16\n"
           "row 1|0|background|sa||0|master|LAZY WRITER\nrow 51|0|sleeping|sa|ws1|0|master|AWAITING COMMAND\n"
           "row 52|0|runnable|clerk|ws2|0|sales|SELECT\nrow 53|0|suspended|clerk|ws2|52|sales|UPDATE\n");
    auto* pReport = new AMSSQLUserListReport(m_pConnection.get());
    m_reports.emplace_back(pReport);
    APaneController* pController = m_controllers.Open(*m_pApp, pReport);
    ASSERT_NE(pController, nullptr);
    AListGridView* pList = pController->GetListView();
    ASSERT_NE(pList, nullptr);
    ListWindows::Finish(pList);
    // Row 0 holds the column names, so four processes give five rows, and index 2 below is the
    // second process, spid 51.
    ASSERT_EQ(ListWindows::Rows(pList).size(), 5u);
    EXPECT_EQ(ListWindows::Rows(pList)[2], (std::vector<std::string>{"51", "0", "sleeping", "sa", "ws1", "0",
                                                                     "master", "AWAITING COMMAND"}));
    EXPECT_EQ(pList->GetListColumnCount(), 8);
    EXPECT_EQ(m_pApp->GetPaneData(), nullptr) << "nothing is left for the next window";

    // The chart tab counts background, sleeping (suspended with it) and runnable processes.
    ASSERT_NE(pController->GetTabWnd(), nullptr);
    ASSERT_EQ(pController->GetTabWnd()->GetTabCount(), 1);
    auto* pChart = dynamic_cast<AGraficControllerView*>(pController->GetTabWnd()->GetTabWnd(0));
    ASSERT_NE(pChart, nullptr);
    EXPECT_FALSE(pChart->IsRefreshPending()) << "the chart was drawn once the list's run had ended";
    auto* pData = dynamic_cast<AMSSQLProcessStatusData*>(pChart->GetChartData());
    ASSERT_NE(pData, nullptr);
    // The lambda keeps the pointer and reads the counts at each call, so the same check serves
    // before and after the redraw.
    const auto counts = [pData]
    {
        return std::vector<int>{pData->GetCount(AMSSQLProcessStatusData::kBackground),
                                pData->GetCount(AMSSQLProcessStatusData::kSleeping),
                                pData->GetCount(AMSSQLProcessStatusData::kRunnable)};
    };
    // Spid 1 is background, 51 sleeping and 53 suspended make two, and 52 is runnable.
    EXPECT_EQ(counts(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(SentCount("EXEC SP_WHO"), 2u) << "once for the list, once for the chart";
    // A reference to the chart's own data, so the point count read after the redraw below is the
    // current one.
    CDataSeries& series = pChart->GetChart().GetPlotWnd().GetData();
    ASSERT_EQ(series.GetSeriesCount(), 1);
    ASSERT_EQ(series.GetPointCount(0), 3);
    EXPECT_EQ(series.GetSeries(0)->GetPoint(1)->m_strLabel, "sleeping");
    EXPECT_EQ(series.GetSeries(0)->GetPoint(1)->m_y, 2.0);
    EXPECT_EQ(series.GetSeries(0)->GetPoint(2)->m_color, AGraficControllerView::TableColour(2));

    // Focusing a row while the chart's tab is shown draws it again, with the same counts.
    ListWindows::FocusRow(pList, 2);
    // The record was not cleared since the script was loaded: two batches so far and one for the
    // redraw.
    EXPECT_EQ(SentCount("EXEC SP_WHO"), 3u);
    EXPECT_EQ(counts(), (std::vector<int>{1, 2, 1})) << "a second fill counts anew";
    // Still three points, so the redraw replaced the old ones; adding to them would give six.
    EXPECT_EQ(series.GetPointCount(0), 3);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AListGridViewMSSQLTest, DbaToolboxOnASqlServerNodeShowsTheUserListWithItsStatusChart)
{
    // The char columns come padded with blanks, as SQL Server returns them. A status compared
    // without trimming would match none of the counted names.
    Script("batch EXEC SP_WHO\n"
           "column spid smallint\ncolumn ecid smallint\ncolumn status char 30\ncolumn loginame varchar 128\n"
           "column hostname varchar 128\ncolumn blk char 5\ncolumn dbname varchar 128\ncolumn cmd char 16\n"
           "row 1|0|background                    |sa||0    |master|LAZY WRITER     \n"
           "row 51|0|sleeping                      |sa|ws1|0    |master|AWAITING COMMAND\n"
           "row 52|0|runnable                      |clerk|ws2|0    |sales|SELECT          \n"
           "row 53|0|suspended                     |clerk|ws2|52   |sales|UPDATE          \n"
           "row 54|0|runnable                      |clerk|ws3|0    |sales|INSERT          \n");
    ATreeElement* pRoot = ConnectSaOnMS1();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    AWorkBarDlg& workBar = *m_pApp->GetWorkBarDlg();
    // The toolbox takes its connection from the selected node, so the selection must come before
    // the command; the frame's connection is compared with the root's below.
    workBar.GetWorkTree()->SelectItem(pRoot->GetTreeItem());
    m_pApp->GetMainFrame()->SendMessage(WM_COMMAND, 8773);
    ADBAToolBoxChildFrame* pFrame = ToolBoxes::OpenFrame(*m_pApp, kMSSQLToolBox);
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    ASSERT_NE(dynamic_cast<AMSSQLDBAToolBoxChildFrame*>(pFrame), nullptr);
    EXPECT_EQ(pFrame->GetConnection(), pRoot->GetConnection());
    // The user list is the report shown at the start, so the test need not choose it in the bar.
    EXPECT_EQ(pFrame->GetCurrentReportIndex(), 0);
    EXPECT_EQ(pFrame->GetReport(0)->GetDescription(), "User list");
    EXPECT_EQ(pFrame->GetOutBar().GetFolderCount(), 3);
    ASSERT_NE(pFrame->GetOutBar().GetImageList(1), nullptr);
    EXPECT_EQ(pFrame->GetOutBar().GetImageList(1)->GetImageCount(), 10) << "the small strip 31003";
    const std::string title = pFrame->GetToolBoxDocument()->GetTitle().GetString();
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(title.rfind("MSSQL Database : ", 0), 0u) << title;
    EXPECT_NE(title.find(" [DBA Toolbox (User list)]"), std::string::npos) << title;

    auto* pController = dynamic_cast<APaneControllerListGrafic*>(pFrame->GetReportPane());
    ASSERT_NE(pController, nullptr);
    AListGridView* pList = pController->GetListView();
    ListWindows::Finish(pList);
    // The column names and five processes.
    ASSERT_EQ(ListWindows::Rows(pList).size(), 6u) << FirstBox();
    auto* pChart = dynamic_cast<AGraficControllerView*>(pController->GetTabWnd()->GetTabWnd(0));
    ASSERT_NE(pChart, nullptr);
    EXPECT_FALSE(pChart->IsRefreshPending());
    auto* pData = dynamic_cast<AMSSQLProcessStatusData*>(pChart->GetChartData());
    ASSERT_NE(pData, nullptr);
    // Trailing blanks are trimmed; suspended counts as sleeping.
    EXPECT_EQ((std::vector<int>{pData->GetCount(AMSSQLProcessStatusData::kBackground),
                                pData->GetCount(AMSSQLProcessStatusData::kSleeping),
                                pData->GetCount(AMSSQLProcessStatusData::kRunnable)}),
              (std::vector<int>{1, 2, 2}));
    // One point for each status, not for each of the five processes.
    EXPECT_EQ(pChart->GetChart().GetPlotWnd().GetData().GetPointCount(0), 3);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AListGridViewMSSQLTest, SaveAsBitmapWritesAValidImageOfTheChartsSizeAndColoursPastTheTableStay)
{
    Script("batch EXEC SP_WHO\n"
           "column spid int\ncolumn ecid int\ncolumn status varchar 30\ncolumn loginame varchar 128\n"
           "column hostname varchar 128\ncolumn blk varchar 5\ncolumn dbname varchar 128\ncolumn cmd varchar "
           "16\n"
           "row 51|0|sleeping|sa|ws1|0|master|AWAITING COMMAND\n");
    auto* pReport = new AMSSQLUserListReport(m_pConnection.get());
    m_reports.emplace_back(pReport);
    APaneController* pController = m_controllers.Open(*m_pApp, pReport);
    ASSERT_NE(pController, nullptr);
    ListWindows::Finish(pController->GetListView());
    auto* pChart = dynamic_cast<AGraficControllerView*>(pController->GetTabWnd()->GetTabWnd(0));
    ASSERT_NE(pChart, nullptr);
    pChart->MoveWindow(0, 0, 320, 200);
    CRect client;
    // The chart's client area may be smaller than the view's 320 by 200, so the bitmap is measured
    // against this rectangle.
    pChart->GetChart().GetClientRect(&client);
    ASSERT_GT(client.Width(), 0);

    // "Save as bitmap ..." with the file dialog answered.
    const std::string path = tarvik::test::MakeTempFolder("chart") + "/status.bmp";
    // The answer is queued first because the dialog opens and closes within the SendMessage below.
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {CString(path.c_str())});
    pChart->SendMessage(WM_COMMAND, AGraficControllerView::kSaveChartCommand);
    const std::string bytes = tarvik::test::ReadFile(path);
    // A BMP file starts with a 14-byte file header and a 40-byte info header, 54 bytes together.
    // The check also keeps the reads at offsets 18 and 22 within the string.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // Reads a little-endian 32-bit number. Bytes 40 01 00 00 (hex) give 64 + 256 = 320. The casts
    // to unsigned char keep a byte of 0x80 or more from being sign-extended and spoiling the
    // higher bits.
    const auto int32At = [&bytes](size_t n)
    {
        return static_cast<int>(
            static_cast<unsigned char>(bytes[n]) | static_cast<unsigned char>(bytes[n + 1]) << 8 |
            static_cast<unsigned char>(bytes[n + 2]) << 16 | static_cast<unsigned char>(bytes[n + 3]) << 24);
    };
    EXPECT_EQ(int32At(18), client.Width());
    // The height field is negative in a bitmap stored from the top row down, so only its size is
    // compared.
    EXPECT_EQ(std::abs(int32At(22)), client.Height());

    // The table's colours, then this chart's own sequence, the same at every redraw.
    EXPECT_EQ(pChart->GetColour(0), RGB(255, 0, 0));
    EXPECT_EQ(pChart->GetColour(6), RGB(0, 0, 255));
    // Index 20 is the table's last colour; the loops below start just past it.
    EXPECT_EQ(pChart->GetColour(20), RGB(0, 0, 64));
    std::vector<COLORREF> beyond;
    for (int i = 21; i < 40; ++i)
        beyond.push_back(pChart->GetColour(i));
    pChart->Refresh();
    for (int i = 21; i < 40; ++i)
        EXPECT_EQ(pChart->GetColour(i), beyond[static_cast<size_t>(i - 21)]) << i;
    // One colour repeated for every index would pass the loop above, so the first two must differ.
    EXPECT_NE(beyond[0], beyond[1]);
}

TEST_F(AListGridViewMSSQLTest, LockCheckRunsWhenItsFourRequiredObjectsAnswer)
{
    Script(std::string("batch ") + AMSSQLCheckLocksReport::kStatement +
           "\ncolumn LockStatus varchar 9\ncolumn spid smallint\ncolumn Object varchar 24\n"
           "row Blocking:|53|orders\nrow Waiting:|54|orders\n");
    AListGridView* pView = OpenLockCheck();
    ASSERT_NE(pView, nullptr);
    for (const char* pszName : kProbes)
        EXPECT_EQ(SentCount(std::string("SELECT 1 FROM ") + pszName), 1u) << pszName;
    EXPECT_EQ(SentCount(AMSSQLCheckLocksReport::kStatement), 1u);
    EXPECT_FALSE(pView->HasFailed());
    // The column names and two locks.
    ASSERT_EQ(ListWindows::Rows(pView).size(), 3u);
    EXPECT_EQ(ListWindows::Rows(pView)[2], (std::vector<std::string>{"Waiting:", "54", "orders"}));
    EXPECT_EQ(ListWindows::Caption(pView), "Check locks");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AListGridViewMSSQLTest, LockCheckListsEveryMissingObjectOnceAndRunsNothing)
{
    // Two of the four probes fail, with different errors; the other two are not scripted and
    // succeed. The message must name just the failing ones, in the order probed, and without the
    // server's texts.
    Script(
        "batch SELECT 1 FROM master..syslocks\nmessage 208 16 Invalid object name 'master..syslocks'.\nfail\n"
        "batch SELECT 1 FROM master..sysdatabases\nmessage 229 14 SELECT permission denied.\nfail\n");
    AListGridView* pView = OpenLockCheck();
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    // \xC2\xB4 is the acute accent in UTF-8. The escape ends by itself before the "t", which is no
    // hex digit.
    EXPECT_EQ(
        boxes[0],
        "DBA tool \"Check locks\" is not accessable.\n\nIt seems that you don\xC2\xB4t have enough rights "
        "to the following object(s)\nor the listed objects are not present :\n\n"
        "master..syslocks\nmaster..sysdatabases\n");
    EXPECT_TRUE(pView->HasFailed());
    EXPECT_EQ(SentCount(AMSSQLCheckLocksReport::kStatement), 0u);
    // The one row is the column-name row.
    EXPECT_EQ(ListWindows::Rows(pView).size(), 1u) << "the list stays empty";

    // The same window refreshed: no second message, no probe again, and still nothing runs.
    standIn.ClearRecord();
    pView->SendMessage(WM_COMMAND, 32848);
    ListWindows::Finish(pView);
    // ClearRecord empties only the recorded calls, not the boxes, so the count still includes the
    // first message and 1 means that no other followed.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}
