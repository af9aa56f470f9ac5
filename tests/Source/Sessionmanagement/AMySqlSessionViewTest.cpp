// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL process monitor in the started program on the run's MariaDB server: the
// node's "Processmanagement" command (32934) lists the server's threads with the test's second
// connection among them (idle) and the monitor's own (working), its captions and titles; the
// second connection is killed after Yes and is gone after the refresh; No sends nothing.
#include "AMySql/MySqlTreeTest.h"

#include "Dialogs/MySqlDialogs/AMySqlUsermanagerDoc.h"
#include "Kernel/AMySqlConnection.h"
#include "Sessionmanagement/AMySqlSessionView.h"
#include "Sessionmanagement/CMySqlSessionChildFrame.h"
#include "Windows/ViewContainer.h"

#include "ui/UiTestHooks.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace
{
using View = ASessionMonitorView;

class AMySqlSessionViewTest : public MySqlTreeTest
{
protected:
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        if (second)
            second->disconnect();
        second.reset();
        MySqlTreeTest::TearDown();
    }
    // A second connection of the test's own login; its thread id.
    unsigned long ConnectSecond()
    {
        second = std::make_unique<AMySqlConnection>(nullptr);
        CString host = Host(), user = server->User().c_str(), password = server->Password().c_str(),
                port = Port();
        if (second->connect(&host, &user, &password, &port) != 0)
            return 0;
        CString text("SELECT CONNECTION_ID()");
        AMySqlCursor cursor(second.get(), &text, FALSE);
        CString value(' ', 64);
        cursor.describeSelect(second.get(), &value);
        unsigned long nId = 0;
        if (cursor.execute(0) == 0 && cursor.fetch() == 0)
            nId = std::strtoul(value, nullptr, 10);
        cursor.close();
        return nId;
    }
    // The monitor the node's Processmanagement command opens.
    AMySqlSessionView* Open(ATreeElement* pNode)
    {
        Tree()->SelectItem(pNode->GetTreeItem());
        Main()->SendMessage(WM_COMMAND, 32934);
        auto* pFrame = dynamic_cast<CMySqlSessionChildFrame*>(Main()->MDIGetActive());
        return pFrame ? dynamic_cast<AMySqlSessionView*>(pFrame->GetActiveView()) : nullptr;
    }
    static int RowOf(View* pView, unsigned long nId)
    {
        for (int i = 0; i < pView->GetReportCtrl().GetItemCount(); ++i)
            if (pView->GetCellText(i, 1) == std::to_string(nId).c_str())
                return i;
        return -1;
    }

    std::unique_ptr<AMySqlConnection> second;
};
} // namespace

TEST_F(AMySqlSessionViewTest, ProcessmanagementListsTheThreadsAndKillsTheSecondConnectionAfterYes)
{
    ATreeMySqlRoot* pRoot = NewRoot(server->Name());
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    const unsigned long nSecond = ConnectSecond();
    ASSERT_NE(nSecond, 0u) << second->GetError();
    const unsigned long nOwn = SessionId(pRoot);
    const std::vector<std::string> menu = RightClickMenu(pRoot);
    EXPECT_NE(std::find(menu.begin(), menu.end(), "32934 Processmanagement"), menu.end());
    View* pView = Open(pRoot);
    ASSERT_NE(pView, nullptr) << FirstBox();
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    const int nRow = RowOf(pView, nSecond);
    ASSERT_GE(nRow, 0) << "the second connection is listed";
    EXPECT_EQ(pView->GetCellImage(nRow, 0), View::kIdle);
    EXPECT_EQ(pView->GetCellText(nRow, 2), server->User().c_str());
    EXPECT_EQ(pView->GetCellText(nRow, 5), "Sleep");
    const int nOwnRow = RowOf(pView, nOwn);
    ASSERT_GE(nOwnRow, 0);
    EXPECT_EQ(pView->GetCellImage(nOwnRow, 0), View::kWorking);
    EXPECT_EQ(pView->GetCellText(nOwnRow, 8), "SHOW FULL PROCESSLIST");
    EXPECT_EQ(pView->GetCellText(nOwnRow, 4), server->Name().c_str());
    // Running numbers in fetch order, the last fetched row on top.
    const int nCount = pView->GetReportCtrl().GetItemCount();
    for (int i = 0; i < nCount; ++i)
        EXPECT_EQ(pView->GetItemData(i), nCount - 1 - i) << i;
    CReportCtrl& report = pView->GetReportCtrl();
    const char* const captions[] = {"Active", "Id", "User", "Host", "Db", "Command", "Time", "State", "Info"};
    ASSERT_EQ(report.GetColumnCount(), 9);
    for (int i = 0; i < 9; ++i)
    {
        REPORTCOLUMNDEF column;
        ASSERT_TRUE(report.GetColumn(i, &column));
        EXPECT_EQ(column.strText, captions[i]);
    }
    EXPECT_EQ(pView->GetDocument()->GetTitle(), AMySqlUsermanagerDoc::BuildTitle(pRoot));
    EXPECT_EQ(pView->GetDocument()->GetTitle().Find("MySQL Server : " + Host() + ":" + Port() + " - "), 0)
        << pView->GetDocument()->GetTitle();
    EXPECT_EQ(pView->GetViewTag().GetContainer()->GetDisplayName(),
              CString("MySQL Processes : ") + server->Name().c_str());

    // No: nothing happens.
    std::vector<std::string> questions;
    int nAnswer = IDNO;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return nAnswer;
        });
    report.SelectRows(report.GetRowFromItem(nRow), report.GetRowFromItem(nRow));
    pView->SendMessage(WM_COMMAND, View::kKillProcess);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_GE(RowOf(pView, nSecond), 0);
    for (const std::string& statement : server->LoggedStatements(nOwn))
        EXPECT_NE(statement.rfind("KILL", 0), 0u) << statement;

    // Yes: KILL of the id, and the list is read again. The server ends a killed thread after KILL
    // returns, so the list read at once shows it gone or still "Killed"; once the server has let
    // it go, Refresh shows it gone.
    nAnswer = IDYES;
    const size_t nBefore = server->LoggedStatements(nOwn).size();
    pView->SendMessage(WM_COMMAND, View::kKillProcess);
    if (const int nKilled = RowOf(pView, nSecond); nKilled >= 0)
        EXPECT_EQ(pView->GetCellText(nKilled, 5), "Killed");
    const std::vector<std::string> after = server->LoggedStatementsSince(nOwn, nBefore);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), "SHOW FULL PROCESSLIST") << "the list is read again after the kill";
    const std::string gone =
        "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = " + std::to_string(nSecond);
    while (server->QueryColumn(gone) != std::vector<std::string>{"0"})
        std::this_thread::yield();
    pView->SendMessage(WM_COMMAND, View::kRefresh);
    EXPECT_LT(RowOf(pView, nSecond), 0) << "the killed connection is gone after the refresh";
    EXPECT_GE(RowOf(pView, nOwn), 0);
    bool bKilled = false;
    for (const std::string& statement : server->LoggedStatements(nOwn))
        bKilled = bKilled || statement == "KILL " + std::to_string(nSecond);
    EXPECT_TRUE(bKilled);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
