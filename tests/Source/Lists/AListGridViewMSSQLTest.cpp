// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server reports in their list windows, in the started program on the stand-in
// DB-Library: the user list (sp_who) fills the list of a chart controller that has no tabs yet,
// and the lock check probes its four required objects first: it runs only when all of them
// answer, and otherwise lists every one that failed in one message, once per window.
#include "ListWindowTestSupport.h"

#include "DBAReports/AMSSQLCheckLocksReport.h"
#include "DBAReports/AMSSQLUserListReport.h"
#include "Kernel/AMSSQLConnection.h"
#include "Lists/APaneControllerListGrafic.h"
#include "Source/AMSSQL/MSSQLLoginTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char kProbes[][24] = {"master..sysprocesses", "master..syslocks", "sysobjects", "master..sysdatabases"};

class AListGridViewMSSQLTest : public MSSQLLoginTest
{
protected:
    void SetUp() override
    {
        MSSQLLoginTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pConnection = std::make_unique<AMSSQLConnection>(DbLibStandInLink::LibraryPath());
        CString server("MS1"), user("sa"), password("secret");
        ASSERT_EQ(m_pConnection->connect(&server, &user, &password, 0), 0);
    }
    void TearDown() override
    {
        if (m_pApp)
            for (AListGridView* pView : ListWindows::OpenListViews(*m_pApp))
                ListWindows::Close(pView);
        m_controllers.CloseAll();
        m_reports.clear();
        MSSQLLoginTest::TearDown();
        m_pConnection.reset();
    }
    // Loads the script and starts the record afresh.
    void Script(const std::string& script)
    {
        CString error;
        ASSERT_TRUE(standIn.LoadScript(script.c_str(), &error)) << error;
        standIn.ClearRecord();
    }
    // The batches sent, trimmed.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> batches;
        for (CString call : standIn.Calls("dbsqlexec"))
        {
            call = call.Mid(9);
            call.Trim();
            batches.emplace_back(call.GetString());
        }
        return batches;
    }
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
        pReport->SetConnection(m_pConnection.get()); // as the toolbox frame does when it registers it
        m_pApp->SetPaneData(pReport);
        EXPECT_TRUE(m_pApp->OpenListWindow());
        const std::vector<AListGridView*> views = ListWindows::OpenListViews(*m_pApp);
        AListGridView* pView = views.empty() ? nullptr : views.back();
        ListWindows::Finish(pView);
        return pView;
    }

    std::unique_ptr<AMSSQLConnection> m_pConnection;
    std::vector<std::unique_ptr<ADBAReport>> m_reports; // the toolbox frame's, here the test's
    ListWindows::ControllerWindows m_controllers{RUNTIME_CLASS(APaneControllerListGrafic)};
};
} // namespace

TEST_F(AListGridViewMSSQLTest, UserListShowsTheSessionsOfSpWhoOnceAndItsChartTabsWaitForTheChartPanes)
{
    Script(
        "batch EXEC SP_WHO\n"
        "column spid int\ncolumn status varchar 30\ncolumn loginame varchar 128\ncolumn dbname varchar 128\n"
        "row 51|sleeping|sa|master\nrow 52|runnable|clerk|sales\n");
    auto* pReport = new AMSSQLUserListReport(m_pConnection.get());
    m_reports.emplace_back(pReport);
    APaneController* pController = m_controllers.Open(*m_pApp, pReport);
    ASSERT_NE(pController, nullptr);
    AListGridView* pList = pController->GetListView();
    ASSERT_NE(pList, nullptr);
    ListWindows::Finish(pList);
    EXPECT_EQ(ListWindows::Rows(pList),
              (std::vector<std::vector<std::string>>{{"spid", "status", "loginame", "dbname"},
                                                     {"51", "sleeping", "sa", "master"},
                                                     {"52", "runnable", "clerk", "sales"}}));
    EXPECT_EQ(SentCount("EXEC SP_WHO"), 1u) << "the statement runs once, in the browse worker";
    EXPECT_EQ(pList->GetListColumnCount(), 4);
    EXPECT_EQ(m_pApp->GetPaneData(), nullptr) << "nothing is left for the next window";
    // Without sub-panes the tab window stays empty, and a focused row changes nothing more.
    ASSERT_NE(pController->GetTabWnd(), nullptr);
    EXPECT_EQ(pController->GetTabWnd()->GetTabCount(), 0);
    ListWindows::FocusRow(pList, 2);
    EXPECT_EQ(SentCount("EXEC SP_WHO"), 1u);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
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
    ASSERT_EQ(ListWindows::Rows(pView).size(), 3u);
    EXPECT_EQ(ListWindows::Rows(pView)[2], (std::vector<std::string>{"Waiting:", "54", "orders"}));
    EXPECT_EQ(ListWindows::Caption(pView), "Check locks");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AListGridViewMSSQLTest, LockCheckListsEveryMissingObjectOnceAndRunsNothing)
{
    Script(
        "batch SELECT 1 FROM master..syslocks\nmessage 208 16 Invalid object name 'master..syslocks'.\nfail\n"
        "batch SELECT 1 FROM master..sysdatabases\nmessage 229 14 SELECT permission denied.\nfail\n");
    AListGridView* pView = OpenLockCheck();
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        boxes[0],
        "DBA tool \"Check locks\" is not accessable.\n\nIt seems that you don\xC2\xB4t have enough rights "
        "to the following object(s)\nor the listed objects are not present :\n\n"
        "master..syslocks\nmaster..sysdatabases\n");
    EXPECT_TRUE(pView->HasFailed());
    EXPECT_EQ(SentCount(AMSSQLCheckLocksReport::kStatement), 0u);
    EXPECT_EQ(ListWindows::Rows(pView).size(), 1u) << "the list stays empty";

    // The same window refreshed: no second message, no probe again, and still nothing runs.
    standIn.ClearRecord();
    pView->SendMessage(WM_COMMAND, 32848);
    ListWindows::Finish(pView);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}
