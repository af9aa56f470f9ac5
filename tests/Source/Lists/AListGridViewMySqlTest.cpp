// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the list windows on the run's MariaDB, in the started program: the MySQL process
// overview fills the list of a chart controller, a statement of 1024 columns gives message 1454
// and 1023 columns, a failing statement shows the server's text and marks the list failed, a list
// window owns its report (and the report its cursor and sub-panes), and with too few free
// resources a maintenance report opens no window, runs nothing and is deleted by its creator.
#include "ListWindowTestSupport.h"

#include "AMySql/ATreeMySqlDatabaseFolders.h"
#include "DBAReports/AMySqlCheckTableReport.h"
#include "DBAReports/AMySqlProcessOverviewReport.h"
#include "DBUtilities/Base/AUtilBaseTestHooks.h"
#include "Lists/APaneControllerListGrafic.h"
#include "Source/AMySql/MySqlTreeTest.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
int g_nDeletedCursors = 0;

// A cursor that counts its deletion; it runs nothing (the grid's worker runs the statement).
class ACountedCursor : public ACursor
{
public:
    ~ACountedCursor() override { ++g_nDeletedCursors; }
};

// A report of the test's statement, owned by its list window, with a sub-pane of its own.
class ATestReport : public ADBAReport
{
public:
    ATestReport(AConnection* pConnection, const CString& statement)
    {
        SetStatement(statement);
        SetTitle("Test");
        SetDescription("Test report");
        SetCursor(new ACountedCursor());
        SetConnection(pConnection);
        auto* pSub = new ADBAReport();
        pSub->SetCursor(new ACountedCursor());
        AddSubPane(pSub);
    }
};

CString ShortOfResources(int)
{
    return "5";
}

class AListGridViewMySqlTest : public MySqlTreeTest
{
protected:
    void SetUp() override
    {
        MySqlTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pRoot = NewRoot(server->Name());
        ASSERT_NE(m_pRoot, nullptr) << FirstBox();
        g_nDeletedCursors = 0;
    }
    void TearDown() override
    {
        AUtilSetFreeResourcesQueryForTest(nullptr);
        if (m_pApp)
            for (AListGridView* pView : ListWindows::OpenListViews(*m_pApp))
                ListWindows::Close(pView);
        m_controllers.CloseAll();
        m_reports.clear();
        MySqlTreeTest::TearDown();
    }
    // The report in a list window of its own (which owns it), its run finished.
    AListGridView* OpenListWindow(APaneData* pReport)
    {
        m_pApp->SetPaneData(pReport);
        EXPECT_TRUE(m_pApp->OpenListWindow());
        const std::vector<AListGridView*> views = ListWindows::OpenListViews(*m_pApp);
        AListGridView* pView = views.empty() ? nullptr : views.back();
        ListWindows::Finish(pView);
        return pView;
    }

    ATreeMySqlRoot* m_pRoot = nullptr;
    std::vector<std::unique_ptr<ADBAReport>> m_reports; // the toolbox frame's, here the test's
    ListWindows::ControllerWindows m_controllers{RUNTIME_CLASS(APaneControllerListGrafic)};
};
} // namespace

TEST_F(AListGridViewMySqlTest, ProcessOverviewListsTheServersProcesses)
{
    auto* pReport = new AMySqlProcessOverviewReport(m_pRoot->GetConnection());
    m_reports.emplace_back(pReport);
    APaneController* pController = m_controllers.Open(*m_pApp, pReport);
    ASSERT_NE(pController, nullptr);
    AListGridView* pList = pController->GetListView();
    ListWindows::Finish(pList);
    const std::vector<std::vector<std::string>> rows = ListWindows::Rows(pList);
    ASSERT_GE(rows.size(), 2u);
    ASSERT_GE(rows[0].size(), 8u);
    EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 8),
              (std::vector<std::string>{"Id", "User", "Host", "db", "Command", "Time", "State", "Info"}));
    // The list's own session is among them, running the statement.
    bool bOwn = false;
    for (const std::vector<std::string>& row : rows)
        bOwn = bOwn || row[7] == "SHOW FULL processlist";
    EXPECT_TRUE(bOwn);
    EXPECT_EQ(pList->GetHelpId(), 36001);
    EXPECT_STREQ(pReport->GetTitle(), "Process Overview");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AListGridViewMySqlTest, AStatementOf1024ColumnsShowsMessage1454AndTheFirst1023)
{
    CString statement("SELECT 1 AS c1");
    for (int i = 2; i <= 1024; ++i)
    {
        CString column;
        column.Format(", %d AS c%d", i, i);
        statement += column;
    }
    AListGridView* pView = OpenListWindow(new ATestReport(m_pRoot->GetConnection(), statement));
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Only 1024 columns can be display in this list.");
    EXPECT_EQ(pView->GetListColumnCount(), 1023);
    EXPECT_EQ(pView->GetGridCtrl()->GetColumnCount(), 1024) << "the row numbers and 1023 columns";
    EXPECT_STREQ(pView->GetGridCtrl()->GetItemText(0, 1023), "c1023");
    EXPECT_STREQ(pView->GetGridCtrl()->GetItemText(1, 1023), "1023");
    EXPECT_FALSE(pView->HasFailed());
}

TEST_F(AListGridViewMySqlTest, AFailingStatementShowsTheServersTextAndMarksTheListFailed)
{
    AListGridView* pView =
        OpenListWindow(new ATestReport(m_pRoot->GetConnection(), "SELECT nope FROM no_such_table"));
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->HasFailed());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("no_such_table"), std::string::npos) << boxes[0];
    EXPECT_EQ(ListWindows::Rows(pView).size(), 1u);
}

TEST_F(AListGridViewMySqlTest, AListWindowDeletesItsReportWithTheReportsCursorAndSubPanes)
{
    AListGridView* pView = OpenListWindow(new ATestReport(m_pRoot->GetConnection(), "SELECT 7 AS seven"));
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(ListWindows::Rows(pView), (std::vector<std::vector<std::string>>{{"seven"}, {"7"}}));
    EXPECT_EQ(ListWindows::Caption(pView), "Test report");
    EXPECT_EQ(m_pApp->GetPaneData(), nullptr);
    EXPECT_EQ(g_nDeletedCursors, 0);
    ListWindows::Close(pView);
    EXPECT_EQ(g_nDeletedCursors, 2) << "the report's cursor and its sub-pane's";
}

TEST_F(AListGridViewMySqlTest, WithTooFewFreeResourcesAMaintenanceReportOpensNoWindowAndRunsNothing)
{
    ATreeElement* pTable = Find(Open(OpenTestDatabase(m_pRoot), "Tables"), "t2");
    ASSERT_NE(pTable, nullptr);
    Focus(pTable);
    AUtilSetFreeResourcesQueryForTest(ShortOfResources);
    const CString statement = ATreeMySqlTable::CheckStatement(server->Name().c_str(), "t2", 1);
    auto* pReport = new AMySqlCheckTableReport(m_pRoot->GetConnection(), statement);
    EXPECT_FALSE(pReport->HasListWindow());
    delete pReport; // what the table node does with a report that got no window
    // The table node's own command, as the main frame calls it.
    auto* pNode = dynamic_cast<ATreeMySqlTable*>(pTable);
    ASSERT_NE(pNode, nullptr);
    pNode->OnCheckTable(1);
    EXPECT_EQ(boxes, (std::vector<std::string>{"No more memory available.", "No more memory available."}));
    EXPECT_TRUE(ListWindows::OpenListViews(*m_pApp).empty());
    EXPECT_EQ(m_pApp->GetPaneData(), nullptr);
    EXPECT_EQ(
        server->Query("SELECT COUNT(*) FROM mysql.general_log WHERE CONVERT(argument USING utf8mb4) = '" +
                      std::string(statement.GetString()) + "'"),
        "0");
}
