// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view against the stand-in OCI library: the session's date format before
// the statement, typed columns in blocks, a statement without result, a failing statement
// (status pane, output bar and the editor's caret on the error), a fetch failing part-way, and Stop
// of a held statement.
#include "ResultView/ABrowseGridCtrl.h"
#include "ResultViewTestSupport.h"

#include "Kernel/AOracleConnection.h"
#include "OciStandInLink.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <memory>

namespace
{
// Runs whole statements through the result view while a scripted OCI library with a small database
// behind it plays the server. SetUp fills the table item, connects m_source, and only then starts
// the program and lets the view open its own connection. A test sends SQL through the view and
// compares the grid, the output bar and the statements that standIn recorded. A test that needs a
// special answer loads a further script first and repeats the account line in it. TearDown ends
// the view before the connection it was opened from.
class CMyGridViewOracleTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(standIn.IsLoaded()) << OciStandInLink::LibraryPath();
        CString error;
        ASSERT_TRUE(standIn.LoadScript("account scott tiger\n", &error)) << error;
        // The 250 rows make two full blocks of 100 and a rest of 50. The amount is half the id (1
        // * 1.5 - 1 = 0.5), so row 1 holds a number below one.
        ASSERT_TRUE(
            standIn.Sql("CREATE TABLE item (id NUMBER, amount NUMBER, d DATE, name VARCHAR2(20));"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250) "
                        "INSERT INTO item SELECT i, i * 1.5 - i, '2026-01-01', 'n' || i FROM n",
                        &error))
            << error;
        CString path = OciStandInLink::LibraryPath();
        // The connection gets the path of the library that standIn drives, so what the view sends
        // can be read back from standIn.
        m_source = std::make_unique<AOracleConnection>(1, &path);
        CString user("scott"), password("tiger"), server;
        ASSERT_EQ(m_source->connect(&user, &password, &server, nullptr), 0) << m_source->GetError();
        StartProgram();
        m_pView->OpenOwnConnection(m_source.get(), DBKIND_ORACLE);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        // Drops whatever was recorded while connecting, so that statements[0] in a test is the
        // first statement of its own run.
        standIn.ClearRecord();
    }
    void TearDown() override
    {
        // The view was given a bare pointer to m_source, so the base class takes the view down
        // before the connection is destroyed.
        ResultViewTest::TearDown();
        m_source.reset();
    }
    OciStandInLink standIn;
    std::unique_ptr<AOracleConnection> m_source;
};
} // namespace

TEST_F(CMyGridViewOracleTest, SelectSetsTheDateFormatAndShowsTypedColumnsInBlocks)
{
    Run("SELECT id, amount, d, name FROM item ORDER BY id");
    const std::vector<CString> statements = standIn.Statements();
    // A lower bound only: a run may send more after the select, such as the blocks that read the
    // DBMS output.
    ASSERT_GE(statements.size(), 2u);
    EXPECT_STREQ(statements[0], "ALTER SESSION SET NLS_DATE_FORMAT = \"DD.MM.YYYY HH24:MI:SS\"");
    EXPECT_STREQ(statements[1], "SELECT id, amount, d, name FROM item ORDER BY id");
    // Column 0 holds the row numbers, so the four selected columns stand at 1 to 4.
    ASSERT_EQ(Grid().GetColumnCount(), 5);
    EXPECT_EQ(Text(0, 1), "ID");
    EXPECT_EQ(Text(0, 4), "NAME");
    EXPECT_EQ(Align(1, 1), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 3), static_cast<UINT>(DT_CENTER));
    EXPECT_EQ(Align(1, 4), static_cast<UINT>(DT_LEFT));
    EXPECT_TRUE(Numeric(1));
    EXPECT_FALSE(Numeric(4));
    // A number below one is shown with its leading zero.
    EXPECT_EQ(Text(1, 2), "0.5");
    // The header is grid row 0 and the first block brings 100 rows, which makes 101. Grid row n is
    // therefore data row n.
    ASSERT_EQ(Grid().GetRowCount(), 101);
    EXPECT_EQ(Text(1, 0), "01");
    EXPECT_EQ(Text(100, 0), "100");
    EXPECT_EQ(Text(100, 4), "n100");
    EXPECT_TRUE(m_pView->HasMoreRows());
    EXPECT_FALSE(m_pView->IsStatusError());
    EXPECT_NE(Output().find("Oracle statement processed ..."), std::string::npos) << Output();

    // TRUE asks for everything up to the end whatever the first two arguments are: the 150 rows
    // left arrive in one call, 1 + 250 = 251.
    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(Grid().GetRowCount(), 251);
    EXPECT_EQ(Text(250, 4), "n250");
    EXPECT_FALSE(m_pView->HasMoreRows());
}

TEST_F(CMyGridViewOracleTest, StatementWithoutResultRunsOnceAndEmptyResultKeepsTheHeader)
{
    Run("UPDATE item SET name = 'x' WHERE id = 1");
    EXPECT_TRUE(m_pView->HasNoResultPane());
    const std::vector<CString> statements = standIn.Statements();
    // A count of one shows that the view does not run the statement a second time to learn whether
    // it has a result.
    EXPECT_EQ(
        std::count(statements.begin(), statements.end(), CString("UPDATE item SET name = 'x' WHERE id = 1")),
        1);
    m_pView->ReleaseCursors(FALSE);

    // The line break ends the SQL comment. If it were sent as a blank, the FROM clause would
    // become part of the comment and the statement would fail.
    Run("SELECT id -- none of them\nFROM item WHERE id > 1000");
    EXPECT_FALSE(m_pView->HasNoResultPane());
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_EQ(Text(0, 1), "ID");
    EXPECT_TRUE(m_pView->IsEmptyResult());
    EXPECT_FALSE(m_pView->HasMoreRows());
}

TEST_F(CMyGridViewOracleTest, FailingStatementReportsAndMovesTheEditorsCaretToTheError)
{
    CSampleView* pEditor = Editor();
    const char* sql = "SELECT id,\n       nope FROM item";
    // The editor must hold the very text that is run, because the caret is placed in it by the
    // position of the error.
    pEditor->ReplaceAllText(sql);
    Run(sql);
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_NE(Output().find("nope"), std::string::npos) << Output();
    EXPECT_EQ(Output().find("Oracle statement processed"), std::string::npos) << Output();
    // Both numbers count from zero: "nope" stands on the second line (1) behind seven blanks (7).
    EXPECT_EQ(pEditor->GetCursorPos(), CPoint(7, 1));
    // The run is over: the view takes the next statement.
    m_pView->ReleaseCursors(FALSE);
    Run("SELECT id FROM item WHERE id = 2");
    EXPECT_EQ(Text(1, 1), "2");
}

TEST_F(CMyGridViewOracleTest, AFetchFailingPartWayEndsTheResultWithTheServersTextAndKeepsTheRows)
{
    CString error;
    // The scripted error comes in place of row 31, inside the first block of 100, so 30 rows have
    // arrived when the fetch fails.
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\nquery SELECT id FROM item ORDER BY id\n"
                                   "error 1476 ORA-01476: divisor is equal to zero\nrow 31\n",
                                   &error))
        << error;
    m_pMain->ClearOutput();
    Run("SELECT id FROM item ORDER BY id");
    ExpectResultEndedByFetchError(30, "ORA-01476", true);
    EXPECT_EQ(Text(30, 1), "30");
}

TEST_F(CMyGridViewOracleTest, CommitAndRollbackWriteTheirLines)
{
    CSampleView* pEditor = Editor();
    Run("UPDATE item SET name = 'x' WHERE id = 1");
    // Leaves the UPDATE out of the record, which is compared below as a whole and in order.
    standIn.ClearRecord();
    pEditor->SendMessage(WM_COMMAND, CSampleView::kCommitCommand);
    pEditor->SendMessage(WM_COMMAND, CSampleView::kRollbackCommand);
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{"commit", "rollback"}));
    EXPECT_NE(Output().find("Oracle transaction committed ..."), std::string::npos) << Output();
    EXPECT_NE(Output().find("Oracle transaction rollbacked ..."), std::string::npos) << Output();
    // Nothing while the editor runs.
    pEditor->SetRunning(TRUE);
    // Only the running flag is set here, no statement is under way; the flag alone must make the
    // editor refuse to end the transaction.
    EXPECT_FALSE(pEditor->EndTransactionOfKind(TRUE));
    pEditor->SetRunning(FALSE);
}

TEST_F(CMyGridViewOracleTest, TheSessionsDbmsOutputLinesFollowTheRun)
{
    CString error;
    // Each DECLARE block fetches one line: out 1 is the text and out 2 the status, 0 for a line
    // and 1 for none left. The two "once" answers are used up in turn, then the last one ends the
    // reading.
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\n"
                                   "statement DECLARE*\nonce\nout 1 first line\nout 2 0\n"
                                   "statement DECLARE*\nonce\nout 1 second line\nout 2 0\n"
                                   "statement DECLARE*\nout 2 1\n",
                                   &error))
        << error;
    Run("SELECT id FROM item WHERE id = 1");
    const std::string output = Output();
    const size_t first = output.find("first line");
    ASSERT_NE(first, std::string::npos) << output;
    EXPECT_LT(first, output.find("second line"));
    // The lines are read after the statement is reported as processed. If that report were
    // missing, find would give npos, which is not below first, and the check would fail too.
    EXPECT_LT(output.find("Oracle statement processed ..."), first);
}

TEST_F(CMyGridViewOracleTest, WithTheUpdateSwitchOnEachRowCarriesItsRowid)
{
    CSampleView* pEditor = Editor();
    pEditor->SetUpdateableOn(TRUE);
    Run("SELECT id, name FROM item WHERE id <= 3 ORDER BY id");
    EXPECT_EQ(m_pView->GetIdentityColumnCount(), 1);
    const std::vector<CString> statements = standIn.Statements();
    // The ROWID goes in front of the user's columns, under an alias made of the table name, "?"
    // and ROWID.
    const CString rewritten(
        "SELECT item.ROWID  AS \"item?ROWID\", id, name FROM item WHERE id <= 3 ORDER BY id");
    // The position is left open, since the statement may be tried with the identity before it is
    // run.
    EXPECT_NE(std::find(statements.begin(), statements.end(), rewritten), statements.end());
    // The identity is not shown: the user's columns only.
    ASSERT_EQ(Grid().GetColumnCount(), 3);
    EXPECT_EQ(Text(0, 1), "ID");
    EXPECT_EQ(Text(3, 2), "n3");
    EXPECT_FALSE(m_pView->GetRowIdentity(1, 0).IsEmpty());
    EXPECT_NE(m_pView->GetRowIdentity(1, 0), m_pView->GetRowIdentity(2, 0));
    EXPECT_TRUE(Grid().IsEditable());
    EXPECT_TRUE(pEditor->IsUpdateable());

    // A statement whose test with the identity fails runs as it is and is not updateable.
    m_pView->ReleaseCursors(FALSE);
    Run("SELECT name FROM missing_table");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_EQ(m_pView->GetIdentityColumnCount(), 0);
    EXPECT_FALSE(Grid().IsEditable());
    EXPECT_FALSE(pEditor->IsUpdateable());
}

TEST_F(CMyGridViewOracleTest, AnEditedCellBecomesAnUpdateWithBoundValuesKeyedByTheRowid)
{
    CString error;
    // "run" has the UPDATE and DELETE statements carried out on the table, so the queries below
    // see their real effect.
    ASSERT_TRUE(
        standIn.LoadScript("account scott tiger\nstatement UPDATE*\nrun\nstatement DELETE*\nrun\n", &error))
        << error;
    Editor()->SetUpdateableOn(TRUE);
    Run("SELECT id, amount, name FROM item WHERE id <= 3 ORDER BY id");
    ASSERT_EQ(m_pView->GetIdentityColumnCount(), 1);
    ABrowseGridCtrl* pGrid = m_pView->GetBrowseGridCtrl();
    standIn.ClearRecord();
    // The value holds a quote, a condition and a comment mark. Put into the SQL text it would
    // change the statement; bound as :1 it stays plain text, and n1 and n3 keep their names.
    pGrid->EndEditCell(2, 3, "x' WHERE 1=1 --");
    std::vector<CString> statements = standIn.Statements();
    // One edit makes two statements: the update, then a select of the same cell by its ROWID.
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_STREQ(statements[0], "UPDATE ITEM SET NAME = :1 WHERE ROWID = :2");
    EXPECT_STREQ(statements[1], "SELECT NAME FROM ITEM WHERE ROWID = :1");
    EXPECT_EQ(Text(2, 3), "x' WHERE 1=1 --") << Output();
    EXPECT_EQ(standIn.Query("SELECT name FROM item WHERE id <= 3 ORDER BY id"),
              (std::vector<CString>{"n1", "x' WHERE 1=1 --", "n3"}));

    // A number column takes the comma as decimal point and refuses anything but a number.
    standIn.ClearRecord();
    pGrid->EndEditCell(3, 2, "2,5");
    EXPECT_EQ(Text(3, 2), "2.5");
    pGrid->EndEditCell(3, 2, "0 OR 1=1");
    EXPECT_EQ(Text(3, 2), "2.5");
    // Both statements belong to the accepted "2,5"; the refused text is stopped before anything is
    // sent.
    EXPECT_EQ(standIn.Statements().size(), 2u) << "the refused text ran nothing";

    // Deleting a record whose row is gone on the server fails and keeps the grid row; the
    // others are deleted, the highest row first.
    ASSERT_TRUE(standIn.Sql("DELETE FROM item WHERE id = 1", &error)) << error;
    std::vector<std::string> questions;
    AfxSetMessageBoxHook(
        [&questions](LPCTSTR lpszText, LPCTSTR, UINT nType)
        {
            questions.emplace_back(lpszText);
            return (nType & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
        });
    pGrid->SetSelectedRange(1, 1, 3, 1);
    standIn.ClearRecord();
    pGrid->OnDeleteRecords();
    // Three selected records cause a single question, and the failed one brings up no further box.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(Output().find("2 record(s) deleted"), std::string::npos) << Output();
    // Grid rows 3 and 2 are deleted and row 1 stays, which leaves the header and one record. Going
    // from the highest row down keeps the numbers of the rows still to come unchanged.
    ASSERT_EQ(Grid().GetRowCount(), 2);
    EXPECT_EQ(Text(1, 1), "1");
    const std::vector<CString> deletes = standIn.Statements();
    ASSERT_GE(deletes.size(), 4u);
    EXPECT_STREQ(deletes[1], "DELETE FROM ITEM WHERE ROWID = :1");
    EXPECT_EQ(standIn.Query("SELECT id FROM item WHERE id <= 3"), std::vector<CString>{});
    // This line comes from the refused number edit further up; the output was not cleared in
    // between.
    EXPECT_NE(Output().find("Error during direct update Field AMOUNT could not be changed to 0 OR 1=1"),
              std::string::npos)
        << Output();
}

TEST_F(CMyGridViewOracleTest, AnInsertedRecordGetsTheRowidItReturnsAndIsEditedByIt)
{
    CString error;
    // The block is only answered, not carried out: 251 is handed back through :3 as the ROWID.
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\nstatement UPDATE*\nrun\n"
                                   "statement BEGIN INSERT INTO ITEM*\nout 3 251\n",
                                   &error))
        << error;
    Editor()->SetUpdateableOn(TRUE);
    Run("SELECT id, name FROM item WHERE id <= 3 ORDER BY id");
    ASSERT_EQ(m_pView->GetIdentityColumnCount(), 1);
    // What the server's insert does; the stand-in answers the block with the new row's ROWID.
    ASSERT_TRUE(standIn.Sql("INSERT INTO item VALUES (251, 0, '2026-01-01', 'n251')", &error)) << error;
    standIn.ClearRecord();
    ASSERT_TRUE(m_pView->InsertRecord({{"ID", "251"}, {"NAME", "n251"}})) << Output();
    std::vector<CString> statements = standIn.Statements();
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_STREQ(statements[0],
                 "BEGIN INSERT INTO ITEM (ID, NAME) VALUES (:1, :2) RETURNING rowid INTO :3;END;");
    // Header, three selected rows and the new one. It is appended although its id 251 does not
    // meet the condition id <= 3.
    ASSERT_EQ(Grid().GetRowCount(), 5);
    EXPECT_STREQ(m_pView->GetRowIdentity(4, 0), "251");

    standIn.ClearRecord();
    m_pView->GetBrowseGridCtrl()->EndEditCell(4, 2, "renamed");
    EXPECT_EQ(Text(4, 2), "renamed") << Output();
    EXPECT_EQ(standIn.Query("SELECT name FROM item WHERE id = 251"), std::vector<CString>{"renamed"});
}

TEST_F(CMyGridViewOracleTest, StopBreaksOffAStatementTheServerHoldsAndTheSessionRunsTheNext)
{
    CString error;
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\nhold SELECT id FROM item WHERE id > 0\n", &error))
        << error;
    std::vector<std::string> boxes;
    AfxSetMessageBoxHook(
        [&boxes](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            boxes.emplace_back(lpszText);
            return IDYES;
        });
    // Started without waiting for the end, since the server holds the call until it is broken off.
    m_app.SetPendingSql("SELECT id FROM item WHERE id > 0");
    m_pView->Execute(TRUE, nullptr);
    ASSERT_NE(m_pView->GetBrowseThread(), nullptr);
    ASSERT_TRUE(AfxPumpTestEventsUntil(
        [this]
        {
            const std::vector<CString> record = standIn.Record();
            return std::find(record.begin(), record.end(), CString("held")) != record.end();
        },
        60000));
    // Sent, not posted, so the checks below see the state after the command has been handled.
    m_pView->SendMessage(WM_COMMAND, 32908);
    AfxSetMessageBoxHook({});
    EXPECT_EQ(m_pView->GetBrowseThread(), nullptr) << "the stop returns once the run has ended";
    EXPECT_TRUE(boxes.empty()) << "Oracle is stopped without a question";
    // The break may be repeated until the call gives way, but the session is reset exactly once.
    EXPECT_GE(standIn.BreakCount(), 1);
    EXPECT_EQ(standIn.ResetCount(), 1) << "the broken session is reset once the call returned";

    Run("SELECT name FROM item WHERE id = 7");
    EXPECT_EQ(Text(1, 1), "n7") << "the window runs the next statement";
}
