// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view against the stand-in DB-Library: the session's database and
// QUOTED_IDENTIFIER before a SELECT, each statement sent once, typed columns in blocks, USE and
// EXEC in the classifier, a failing statement, and a server error that ends a result part-way.
#include "ResultView/ABrowseGridCtrl.h"
#include "ResultViewTestSupport.h"

#include "DbLibStandInLink.h"
#include "Kernel/AMSSQLConnection.h"

#include "ui/MessageBoxTestHooks.h"

#include <memory>
#include <string>

namespace
{
class CMyGridViewMSSQLTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(standIn.IsLoaded()) << DbLibStandInLink::LibraryPath();
        std::string script =
            "batch select id, amount, d, name from item\n"
            "column id int\ncolumn amount float\ncolumn d datetime\ncolumn name varchar 20\n";
        // Row 1 gets the amount ".5" without a leading zero, to see how the grid writes it; the
        // others use their own number. With 150 rows the second block is half full.
        for (int i = 1; i <= 150; ++i)
            script += "row " + std::to_string(i) + "|" + (i == 1 ? ".5" : std::to_string(i)) +
                      "|Jan  1 2026 12:00AM|n" + std::to_string(i) + "\n";
        // Three more answers: a procedure with a two-row result, a statement that fails with a
        // server message, and one that waits before its row, for the stop test.
        script += "batch EXEC listing\ncolumn line varchar 20\nrow first\nrow second\n"
                  "batch select nope from item\nmessage 207 16 Invalid column name 'nope'.\nfail\n"
                  "batch select id from slow\nwait\ncolumn id int\nrow 1\n";
        CString error;
        ASSERT_TRUE(standIn.LoadScript(script.c_str(), &error)) << error;
        m_source = std::make_unique<AMSSQLConnection>(DbLibStandInLink::LibraryPath());
        CString server("MS1"), user("sa"), password("secret");
        ASSERT_EQ(m_source->connect(&server, &user, &password, 0), 0);
        StartProgram();
        m_pView->OpenOwnConnection(m_source.get(), DBKIND_MSSQL);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        // The batches and calls of connecting must not appear in the exact lists the tests
        // compare.
        standIn.ClearRecord();
    }
    void TearDown() override
    {
        // The view was opened from a raw pointer to m_source, so the source outlives the program.
        ResultViewTest::TearDown();
        m_source.reset();
    }
    // The batches sent, trimmed.
    std::vector<CString> Sent()
    {
        std::vector<CString> batches;
        // Taken by value, because each entry is cut and trimmed before it is kept.
        for (CString call : standIn.Calls("dbsqlexec"))
        {
            // Drops the nine characters of "dbsqlexec"; Trim then removes the blank after it, so
            // "dbsqlexec USE [sales]" becomes "USE [sales]".
            call = call.Mid(9);
            call.Trim();
            batches.push_back(call);
        }
        return batches;
    }

    DbLibStandInLink standIn;
    std::unique_ptr<AMSSQLConnection> m_source;
};
} // namespace

TEST_F(CMyGridViewMSSQLTest, SelectRunsOnceAfterTheSessionSetUpAndShowsTypedColumnsInBlocks)
{
    Run("select id, amount, d, name from item");
    // The test has chosen no database, and the view names master. An exact list also proves that
    // the SELECT went out once.
    EXPECT_EQ(Sent(), (std::vector<CString>{"USE [master]", "SET QUOTED_IDENTIFIER OFF",
                                            "select id, amount, d, name from item"}));
    ASSERT_EQ(Grid().GetColumnCount(), 5);
    EXPECT_EQ(Text(0, 1), "id");
    EXPECT_EQ(Text(0, 4), "name");
    EXPECT_EQ(Align(1, 1), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 2), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 3), static_cast<UINT>(DT_CENTER));
    EXPECT_EQ(Align(1, 4), static_cast<UINT>(DT_LEFT));
    EXPECT_TRUE(Numeric(1));
    ASSERT_EQ(Grid().GetRowCount(), 101);
    EXPECT_EQ(Text(100, 0), "100");
    EXPECT_EQ(Text(100, 4), "n100");
    EXPECT_TRUE(m_pView->HasMoreRows());
    EXPECT_NE(Output().find("MSSQL Server statement processed ..."), std::string::npos) << Output();
    // FALSE loads the next block, not the whole rest. Just 50 rows are left, so the grid ends at
    // 151 with the heading and nothing more is pending.
    m_pView->OnGridScroll(60, 101, FALSE);
    ASSERT_EQ(Grid().GetRowCount(), 151);
    EXPECT_EQ(Text(150, 4), "n150");
    EXPECT_FALSE(m_pView->HasMoreRows());
}

TEST_F(CMyGridViewMSSQLTest, UseNamesTheEditorsDatabaseAndExecRunsOnceThere)
{
    CSampleView* pEditor = Editor();
    Run("USE sales");
    EXPECT_TRUE(m_pView->HasNoResultPane());
    // The view has passed the new name to the editor; the next run takes its database from there.
    EXPECT_STREQ(pEditor->GetDatabase(), "sales");
    m_pView->ReleaseCursors(FALSE);
    // Leaves the batches of the USE run out of the list compared below.
    standIn.ClearRecord();

    Run("EXEC listing");
    EXPECT_FALSE(m_pView->HasNoResultPane());
    // The editor's database is set again, in brackets, before the procedure runs, and EXEC appears
    // once although it returns rows.
    EXPECT_EQ(Sent(), (std::vector<CString>{"USE [sales]", "SET QUOTED_IDENTIFIER OFF", "EXEC listing"}));
    EXPECT_EQ(Text(0, 1), "line");
    EXPECT_EQ(Text(2, 1), "second");
}

TEST_F(CMyGridViewMSSQLTest, FailingStatementPutsTheServersMessageInTheStatusPane)
{
    Run("select nope from item");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_EQ(Output().find("MSSQL Server statement processed"), std::string::npos) << Output();
    m_pView->ReleaseCursors(FALSE);
    // The mark stays until a script run clears it; the next statement still runs.
    Run("select id, amount, d, name from item");
    EXPECT_TRUE(m_pView->IsStatusError());
    // Row 1 was scripted as ".5" and is shown with a leading zero. It also proves that the
    // statement ran, which the error mark cannot tell.
    EXPECT_EQ(Text(1, 2), "0.5");
}

TEST_F(CMyGridViewMSSQLTest, AServerErrorInsideTheResultEndsItWithItsMessageAndKeepsTheRows)
{
    // The server's error after the first rows ended the result as its end does: "Ready", no error.
    std::string script = "batch select id from failing\ncolumn id int\n";
    // 120 rows put the error in the second block: the first run ends normally with 100 rows, and
    // the scroll meets the error.
    for (int i = 1; i <= 120; ++i)
        script += "row " + std::to_string(i) + "\n";
    // Row 121 stands after the error and must not reach the grid, so 120 rows are expected.
    script += "rowerror 8134 16 Divide by zero error encountered.\nrow 121\n";
    CString error;
    ASSERT_TRUE(standIn.LoadScript(script.c_str(), &error)) << error;
    m_pMain->ClearOutput();
    Run("select id from failing");
    ASSERT_EQ(Grid().GetRowCount(), 101);
    m_pView->OnGridScroll(60, 101, FALSE);
    ExpectResultEndedByFetchError(120, "Divide by zero", false);
}

TEST_F(CMyGridViewMSSQLTest, CommitAndRollbackWriteTheirLines)
{
    CSampleView* pEditor = Editor();
    pEditor->SendMessage(WM_COMMAND, CSampleView::kCommitCommand);
    pEditor->SendMessage(WM_COMMAND, CSampleView::kRollbackCommand);
    // Nothing else was sent: commit and rollback go out without the USE and SET batches that
    // precede a statement.
    EXPECT_EQ(Sent(), (std::vector<CString>{"commit", "rollback"}));
    EXPECT_NE(Output().find("MSSQL Server transaction committed ..."), std::string::npos) << Output();
    EXPECT_NE(Output().find("MSSQL Server transaction rollbacked ..."), std::string::npos) << Output();
}

TEST_F(CMyGridViewMSSQLTest, WithTheUpdateSwitchOnEachRowCarriesItsIdentity)
{
    const char* rewritten = "select item.IDENTITYCOL  AS \"item?IDENTITYCOL\", id, name from item";
    CString error;
    ASSERT_TRUE(standIn.LoadScript((std::string("batch ") + rewritten +
                                    "\ncolumn item?IDENTITYCOL int\ncolumn id int\ncolumn name varchar 20\n"
                                    "row 501|1|n1\nrow 502|2|n2\n")
                                       .c_str(),
                                   &error))
        << error;
    CSampleView* pEditor = Editor();
    // Set before the run, because the statement is rewritten when it is sent.
    pEditor->SetUpdateableOn(TRUE);
    Run("select id, name from item");
    // The session batches come first, so the rewritten SELECT is the last one.
    EXPECT_EQ(Sent().back(), CString(rewritten));
    EXPECT_EQ(m_pView->GetIdentityColumnCount(), 1);
    // The server returns three columns, but the identity is kept out of the grid: what remains is
    // the grid's own column, id and name.
    ASSERT_EQ(Grid().GetColumnCount(), 3);
    EXPECT_EQ(Text(0, 1), "id");
    EXPECT_EQ(Text(2, 2), "n2");
    // Rows count from 1 below the heading, identity columns from 0: row 2 carries 502.
    EXPECT_STREQ(m_pView->GetRowIdentity(2, 0), "502");
    EXPECT_TRUE(Grid().IsEditable());
    EXPECT_TRUE(pEditor->IsUpdateable());
}

TEST_F(CMyGridViewMSSQLTest, AnEditedCellBecomesAnUpdateOfItsIdentityWithAnEscapedValue)
{
    const char* rewritten = "select item.IDENTITYCOL  AS \"item?IDENTITYCOL\", id, name from item";
    CString error;
    // Besides the SELECT, the script holds the answer to reading row 502 back after the edit, and
    // a result with a column but no row for 501, which means that row is gone.
    ASSERT_TRUE(standIn.LoadScript((std::string("batch ") + rewritten +
                                    "\ncolumn item?IDENTITYCOL int\ncolumn id int\ncolumn name varchar 20\n"
                                    "row 501|1|n1\nrow 502|2|n2\n"
                                    "batch SELECT name FROM item WHERE IDENTITYCOL = 502\n"
                                    "column name varchar 20\nrow x' OR '1'='1\n"
                                    "batch SELECT IDENTITYCOL FROM item WHERE IDENTITYCOL = 501\n"
                                    "column IDENTITYCOL int\n")
                                       .c_str(),
                                   &error))
        << error;
    Editor()->SetUpdateableOn(TRUE);
    Run("select id, name from item");
    ASSERT_EQ(m_pView->GetIdentityColumnCount(), 1);
    ABrowseGridCtrl* pGrid = m_pView->GetBrowseGridCtrl();
    standIn.ClearRecord();
    pGrid->EndEditCell(2, 2, "x' OR '1'='1");
    // Each quote in the typed value is doubled, so x' stays inside the literal as x''. The second
    // batch reads the cell back by the same identity.
    EXPECT_EQ(Sent(),
              (std::vector<CString>{"UPDATE item SET name = 'x'' OR ''1''=''1' WHERE IDENTITYCOL = 502",
                                    "SELECT name FROM item WHERE IDENTITYCOL = 502"}));
    EXPECT_EQ(Text(2, 2), "x' OR '1'='1");
    EXPECT_EQ(pGrid->GetItemBkColour(2, 2), ABrowseGridCtrl::kChangedCellBkColour);

    // A row the server no longer has is not deleted (and nothing is sent to delete it).
    std::vector<std::string> questions;
    AfxSetMessageBoxHook(
        [&questions](LPCTSTR lpszText, LPCTSTR, UINT nType)
        {
            questions.emplace_back(lpszText);
            // Masking leaves the button type without the icon bits: yes/no questions get Yes,
            // other boxes OK.
            return (nType & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
        });
    // Row 1 is the one with identity 501, for which the script returns nothing.
    pGrid->SetSelectedRange(1, 1, 1, 1);
    standIn.ClearRecord();
    pGrid->OnDeleteRecords();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Are you sure, you want to delete the selected record ?");
    EXPECT_EQ(Sent(), (std::vector<CString>{"SELECT IDENTITYCOL FROM item WHERE IDENTITYCOL = 501"}));
    // Both rows stay in the grid, plus the heading.
    EXPECT_EQ(Grid().GetRowCount(), 3);
    EXPECT_NE(Output().find("0 record(s) deleted"), std::string::npos) << Output();
}

TEST_F(CMyGridViewMSSQLTest, StopBreaksOffAWaitingStatementOnTheRunsOwnThread)
{
    // Stop called dbcancel from the window's thread while the run's thread waited in dbsqlexec on
    // the same process: two threads reading one stream.
    std::vector<std::string> boxes;
    AfxSetMessageBoxHook(
        [&boxes](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            boxes.emplace_back(lpszText);
            return IDYES;
        });
    // The scripted "wait" of this batch keeps the run's thread inside the library while Stop is
    // pressed.
    m_app.SetPendingSql("select id from slow");
    m_pView->Execute(TRUE, nullptr);
    ASSERT_NE(m_pView->GetBrowseThread(), nullptr);
    m_pView->SendMessage(WM_COMMAND, 32908);
    AfxSetMessageBoxHook({});
    EXPECT_EQ(m_pView->GetBrowseThread(), nullptr) << "the stop returns once the run has ended";
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "Are you sure, you want to stop the running MSSQLServer  query ?");
    EXPECT_EQ(standIn.Calls("interrupt"), std::vector<CString>{"interrupt 2"})
        << "the interrupt handler cancelled on the waiting thread";
    EXPECT_EQ(standIn.Calls("timeout"), std::vector<CString>{"timeout 3"})
        << "the reported timeout is answered so that the session stays";
    // An entry with anything after the bare name fails here.
    for (const CString& call : standIn.Calls("dbcancel"))
        EXPECT_EQ(call, "dbcancel") << "no dbcancel while the run's thread waited";
    EXPECT_NE(Output().find("MSSQL Server query has been stopped."), std::string::npos) << Output();

    // Uses the same connection again, so it would fail if the stop had closed the session or left
    // its request standing.
    Run("select id, amount, d, name from item");
    EXPECT_EQ(Text(1, 4), "n1") << "the stop request does not break off the next statement";
}
