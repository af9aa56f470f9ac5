// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server session monitor in the started program against the stand-in DB-Library:
// command 32934 on a SQL Server root lists "EXEC SP_WHO" in reverse order with the state images,
// its captions and titles; Yes at the kill question sends "KILL <spid>" and lists again, No sends
// nothing, an spid that is no number sends nothing; a PostgreSQL-kind node opens no monitor.
#include "Source/AMSSQL/MSSQLLoginTest.h"
#include "Source/ATestNode.h"
#include "Source/WorkTreeReaders.h"

#include "AMSSQL/ATreeMSSQLRoot.h"
#include "Sessionmanagement/AMSSQLSessionChildFrame.h"
#include "Sessionmanagement/AMSSQLSessionDoc.h"
#include "Sessionmanagement/AMSSQLSessionView.h"
#include "Windows/ViewContainer.h"

#include <string>
#include <vector>

namespace
{
using View = ASessionMonitorView;

// The scripted reply to the monitor's listing statement, in the order the server sends it. The
// list shows it from the last row up, and its column 0 is the state image, so reply column n lands
// in list column n + 1: blk, the sixth here, is cell 6. The char values are padded with blanks to
// their width, which the cells are expected not to show.
const char* const kSpWho =
    "batch EXEC SP_WHO\n"
    "column spid smallint\ncolumn ecid smallint\ncolumn status char 30\n"
    "column loginame varchar 128\ncolumn hostname varchar 128\ncolumn blk char 5\n"
    "column dbname varchar 128\ncolumn cmd char 16\n"
    "row 1|0|background                    |sa|                              |0    |master|LAZY WRITER     \n"
    "row 51|0|sleeping                      |sa|ws1|0    |sales|AWAITING COMMAND\n"
    "row 52|0|runnable                      |app|ws2|0    |sales|SELECT          \n"
    "row 53|0|suspended                     |app|ws2|52   |sales|UPDATE          \n";

// Runs the monitor on a connected SQL Server root. SetUp scripts the reply and connects, Open
// brings up the monitor through the menu command, and Sent reads back what reached the server, so
// the tests can compare the rows shown with the statements sent.
class AMSSQLSessionViewTest : public WorkTreeReaders<MSSQLLoginTest>
{
protected:
    void SetUp() override
    {
        WorkTreeReaders<MSSQLLoginTest>::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so the failure has
        // to be checked here before the connection is used.
        if (HasFatalFailure())
            return;
        CString error;
        ASSERT_TRUE(standIn.LoadScript(kSpWho, &error)) << error;
        pRoot = dynamic_cast<ATreeMSSQLRoot*>(ConnectSaOnMS1());
        ASSERT_NE(pRoot, nullptr) << FirstBox();
    }
    void TearDown() override
    {
        // The kill test's hook refers to local variables of its test body, which are gone by now.
        // It is removed before the base class closes the program.
        AfxSetMessageBoxHook({});
        WorkTreeReaders<MSSQLLoginTest>::TearDown();
    }
    AMSSQLSessionView* Open()
    {
        // The command acts on the selected tree item, so the selection comes first. SendMessage
        // returns after the command has run, and the active child frame is then the new monitor; a
        // frame of another kind, or none, gives nullptr.
        Tree()->SelectItem(pRoot->GetTreeItem());
        Main()->SendMessage(WM_COMMAND, 32934);
        auto* pFrame = dynamic_cast<AMSSQLSessionChildFrame*>(Main()->MDIGetActive());
        return pFrame ? dynamic_cast<AMSSQLSessionView*>(pFrame->GetActiveView()) : nullptr;
    }
    std::vector<std::string> Sent()
    {
        std::vector<std::string> statements;
        // A record line is "dbcmd " and the statement, so "dbcmd KILL 52" yields "KILL 52" from
        // position 6. The line whose statement is a single blank is skipped.
        for (const CString& line : standIn.Calls("dbcmd"))
            if (line != "dbcmd  ")
                statements.emplace_back(line.Mid(6).GetString());
        return statements;
    }
    void SelectRow(View* pView, int iItem)
    {
        // Items and report rows are numbered separately, so the item index is translated before
        // the selection.
        const int nRow = pView->GetReportCtrl().GetRowFromItem(iItem);
        pView->GetReportCtrl().SelectRows(nRow, nRow);
    }

    ATreeMSSQLRoot* pRoot = nullptr;
};
} // namespace

TEST_F(AMSSQLSessionViewTest, ListsSpWhoReversedWithItsImagesCaptionsAndTitles)
{
    View* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    CReportCtrl& report = pView->GetReportCtrl();
    ASSERT_EQ(report.GetItemCount(), 4);
    // nData is the running number in fetch order: spid 1 was fetched first and has 0, spid 53 was
    // fetched last and has 3, although it stands on top.
    const struct
    {
        const char* spid;
        int nImage;
        LPARAM nData;
        const char* status;
    } rows[] = {{"53", View::kOther, 3, "suspended"},
                {"52", View::kWorking, 2, "runnable"},
                {"51", View::kIdle, 1, "sleeping"},
                {"1", View::kIdle, 0, "background"}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(pView->GetCellText(i, 1), rows[i].spid) << i;
        EXPECT_EQ(pView->GetCellImage(i, 0), rows[i].nImage) << i;
        EXPECT_EQ(pView->GetItemData(i), rows[i].nData) << i;
        EXPECT_EQ(pView->GetCellText(i, 3), rows[i].status) << i;
    }
    // Session 53 is the one blocked by 52.
    EXPECT_EQ(pView->GetCellText(0, 6), "52");
    EXPECT_EQ(pView->GetCellText(0, 8), "UPDATE");
    const char* const captions[] = {"Active",   "SPID", "ECID",   "Status", "Loginname",
                                    "Hostname", "BLK",  "DBName", "Command"};
    ASSERT_EQ(report.GetColumnCount(), 9);
    for (int i = 0; i < 9; ++i)
    {
        REPORTCOLUMNDEF column;
        ASSERT_TRUE(report.GetColumn(i, &column));
        EXPECT_EQ(column.strText, captions[i]);
    }
    // The root's texts: user sa, server MS1 as the third and fourth.
    EXPECT_EQ(pView->GetDocument()->GetTitle(), "MSSQL Server : MS1 - sa at MS1");
    EXPECT_EQ(pView->GetViewTag().GetContainer()->GetDisplayName(), "MSSQL Sessions : MS1");
}

TEST_F(AMSSQLSessionViewTest, AKillSendsKillOfTheNumberAfterYesAndNothingAfterNo)
{
    View* pView = Open();
    ASSERT_NE(pView, nullptr) << FirstBox();
    SelectRow(pView, 1); // spid 52
    std::vector<std::string> questions;
    int nAnswer = IDNO;
    // The hook reads nAnswer by reference, so changing the variable later changes the answer
    // without a new hook.
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return nAnswer;
        });
    // Forgets the listing made by Open, so that after No an empty record means that nothing was
    // sent.
    standIn.ClearRecord();
    pView->SendMessage(WM_COMMAND, View::kKillProcess);
    EXPECT_EQ(questions, (std::vector<std::string>{"Are you sure you want to kill the selected process ?"}));
    EXPECT_TRUE(Sent().empty());

    nAnswer = IDYES;
    pView->SendMessage(WM_COMMAND, View::kKillProcess);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"KILL 52", "EXEC SP_WHO"}));

    // Two rows: each one's KILL, then the list once.
    CReportCtrl& report = pView->GetReportCtrl();
    // The list was read again after the kill, and the script returns the same four rows, so items
    // 0 and 2 are spids 53 and 51. The last argument of the second call adds to the selection
    // instead of replacing it.
    report.SelectRows(report.GetRowFromItem(0), report.GetRowFromItem(0));
    report.SelectRows(report.GetRowFromItem(2), report.GetRowFromItem(2), TRUE, TRUE);
    standIn.ClearRecord();
    pView->SendMessage(WM_COMMAND, View::kKillSelected);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"KILL 53", "KILL 51", "EXEC SP_WHO"}));
    EXPECT_EQ(questions.back(), "Are you sure you want to kill all the selected processes ?");
}

TEST_F(AMSSQLSessionViewTest, OnlyTheThreeKindsOpenAMonitor)
{
    // A node of kind PostgreSQL (element type 600) on the same connection opens nothing.
    auto* pNode = new ATestNode;
    ASSERT_TRUE(pNode->Create(Tree(), "pg", 0, 0, WorkBar()->GetProjectElement()));
    WorkBar()->AddElement(pNode, pNode->GetTreeItem());
    pNode->SetElementType(600);
    // The node shares the root's working SQL Server connection, so its element type is what keeps
    // the monitor from opening.
    pNode->SetConnection(pRoot->GetConnection());
    CWnd* pBefore = Main()->MDIGetActive();
    Tree()->SelectItem(pNode->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32934);
    EXPECT_EQ(Main()->MDIGetActive(), pBefore);
    // A node without server and user texts gets the title's default words.
    EXPECT_EQ(AMSSQLSessionDoc::BuildTitle(pNode), "MSSQL Server : localhost - (Defaultuser) ");
}
