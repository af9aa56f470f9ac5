// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ADB2Util in the started program, through Db2Gate over the stand-in CLI library and
// the PostgreSQL ODBC driver, and of ANORQUtil through NorqGate.
#include "ADB2/Db2NorqTest.h"

#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/ANORQUtil.h"

#include "ANORQCursor.h"

namespace
{
// Fetches every row of a grid cursor: the editor's column buffers joined by '|'.
std::vector<std::string> GridRows(ACursor* pCursor, CSampleView* pEditor, int nColumns)
{
    std::vector<std::string> rows;
    // The cursor writes each row into the editor's buffers, so a row has to be copied before the
    // next fetch overwrites it. Any answer other than 0 ends the loop, whether the rows have run
    // out or the fetch has failed.
    while (pCursor->fetch() == 0)
    {
        std::string row;
        // Column buffers are counted from 1. A row with the values 1 and x becomes "1|x", with no
        // bar before the first column.
        for (int n = 1; n <= nColumns; ++n)
            row += (n > 1 ? "|" : "") + std::string(pEditor->GetColumnBuffer(n)->GetString());
        rows.push_back(row);
    }
    return rows;
}
} // namespace

TEST_F(Db2NorqTest, Db2BuildSelectStatementListsTheColumnsOnePerLine)
{
    Sql("CREATE SCHEMA s; CREATE TABLE s.t (a INTEGER, b VARCHAR(5))");
    auto connection = Db2();
    // The test server folds names to lower case, so they come back quoted.
    EXPECT_STREQ(ADB2Util().BuildSelectStatement(connection.get(), "s", "t"),
                 "SELECT \"a\",\n       \"b\"\nFROM   \"s\".\"t\"\n");
    // Ordinary (upper-case) names give the plain layout: three lines, each ended by a newline.
    Sql("CREATE TABLE s.u (\"A\" INTEGER, \"B\" INTEGER)");
    // The columns were created with quoted names to keep their upper case, so nothing needs
    // quoting now. The second column is indented to stand under the first one.
    EXPECT_STREQ(ADB2Util().BuildSelectStatement(connection.get(), "S", "U"),
                 "SELECT A,\n       B\nFROM   S.U\n");
    // A table the server does not know: the plain text.
    EXPECT_STREQ(ADB2Util().BuildSelectStatement(connection.get(), "S", "MISSING"),
                 "SELECT * FROM S.MISSING");
    // Without a connection the columns cannot be looked up, and the same one-line fallback is
    // returned as for an unknown table. It has no newline at its end, unlike the full layout.
    EXPECT_STREQ(ADB2Util().BuildSelectStatement(nullptr, "S", "T"), "SELECT * FROM S.T");
}

// Ordinary means upper-case letters, digits and underscores with no digit in front: COL_1 stays
// bare, 1A is quoted. The empty name still gives a pair of quotes.
TEST_F(Db2NorqTest, Db2QuoteNameLeavesOrdinaryNamesAlone)
{
    const struct
    {
        const char* name;
        const char* quoted;
    } cases[] = {{"A", "A"},       {"COL_1", "COL_1"},     {"a", "\"a\""}, {"MY COL", "\"MY COL\""},
                 {"1A", "\"1A\""}, {"A\"B", "\"A\"\"B\""}, {"", "\"\""}};
    for (const auto& c : cases)
        EXPECT_STREQ(ADB2Util::QuoteName(c.name), c.quoted) << c.name;
}

TEST_F(Db2NorqTest, Db2FormatColumnTypeTexts)
{
    // Length and scale are filled in for every type, and the type name decides what is printed.
    // NUMERIC shows its scale even when it is 0, giving (5,0), while VARCHAR drops the scale and
    // INTEGER drops both. A nullable value of "N" adds NOT NULL, also for types without a length
    // such as FLOAT.
    const struct
    {
        const char *type, *length, *scale, *nullable, *text;
    } cases[] = {
        {"DECIMAL", "10", "2", "N", "C DECIMAL(10,2) NOT NULL"},
        {"NUMERIC", "5", "0", "Y", "C NUMERIC(5,0)"},
        {"INTEGER", "4", "0", "Y", "C INTEGER"},
        {"VARCHAR", "30", "0", "N", "C VARCHAR(30) NOT NULL"},
        {"CHARACTER", "1", "0", "Y", "C CHARACTER(1)"},
        {"VARGRAPHIC", "12", "0", "Y", "C VARGRAPHIC(12)"},
        {"DOUBLE", "8", "0", "Y", "C DOUBLE"},
        {"FLOAT", "8", "0", "N", "C FLOAT NOT NULL"},
        {"REAL", "4", "0", "Y", "C REAL"},
        {"varchar", "30", "0", "Y", "C varchar"}, // names are compared exactly
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ADB2Util().FormatColumnType("C", c.type, c.length, c.scale, c.nullable), c.text)
            << c.type;
}

TEST_F(Db2NorqTest, Db2CountSelectColumnsOfPlainAndWithStatements)
{
    Sql("CREATE TABLE t (a INTEGER, b INTEGER, c INTEGER)");
    auto connection = Db2();
    // Leading blanks and a lower-case keyword must not keep the statement from being recognised as
    // a SELECT.
    CString plain("   select a, b, c from t");
    EXPECT_EQ(ADB2Util().CountSelectColumns(nullptr, connection.get(), nullptr, &plain), 3);
    EXPECT_STREQ(plain, "   select a, b, c from t") << "the caller's text stays as it was";
    // For a WITH statement 0 means that the columns were not counted, not that there are none.
    // Like the empty text below it gives no message, whereas the failing SELECT returns the same 0
    // but shows a box.
    CString with("WITH x AS (SELECT a FROM t) SELECT a FROM x");
    EXPECT_EQ(ADB2Util().CountSelectColumns(nullptr, connection.get(), nullptr, &with), 0);
    CString empty;
    EXPECT_EQ(ADB2Util().CountSelectColumns(nullptr, connection.get(), nullptr, &empty), 0);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    // A failing SELECT: the error shown, 0.
    CString broken("SELECT nope FROM t");
    EXPECT_EQ(ADB2Util().CountSelectColumns(nullptr, connection.get(), nullptr, &broken), 0);
    EXPECT_FALSE(boxes.empty());
}

TEST_F(Db2NorqTest, Db2OpenGridCursorBindsTheEditorsColumnsAndWrites1440)
{
    Sql("CREATE TABLE t (a INTEGER, b VARCHAR(5)); INSERT INTO t VALUES (1, 'x'), (2, 'y')");
    auto connection = Db2();
    CSampleView* pEditor = Editor();
    Main()->ShowOutputBar(TRUE); // a hidden bar keeps no lines
    CString sql("SELECT a, b FROM t ORDER BY a");
    // The count starts at -1 so that the 2 expected below, or the 0 after a failure, can only have
    // been written by the call.
    int nColumns = -1, nAdded = 0;
    // The caller owns the returned cursor. It is declared after the connection and so is destroyed
    // before it.
    std::unique_ptr<ACursor> cursor(
        ADB2Util().OpenGridCursor(pEditor, connection.get(), &sql, &sql, &nColumns, &nAdded));
    ASSERT_NE(cursor, nullptr) << Output();
    EXPECT_EQ(nColumns, 2);
    // Categories are counted from 0 but names from 1: category 0 and name 1 both belong to column
    // a. The INTEGER column gives category 1 and the VARCHAR column 99.
    EXPECT_EQ(pEditor->GetColumnCategory(0), 1);
    EXPECT_EQ(pEditor->GetColumnCategory(1), 99);
    EXPECT_STREQ(pEditor->GetColumnName(1), "a");
    EXPECT_STREQ(pEditor->GetColumnName(2), "b");
    EXPECT_NE(Output().find("DB2 statement processed ..."), std::string::npos) << Output();
    EXPECT_STREQ(pEditor->GetResultStatus(), "Ready");
    EXPECT_FALSE(pEditor->IsResultFailed());
    EXPECT_STREQ(pEditor->GetUpdateableText(), "not updateable");
    // Opening the cursor binds the columns but uses up no rows, so the first fetch still delivers
    // row 1.
    EXPECT_EQ(GridRows(cursor.get(), pEditor, 2), (std::vector<std::string>{"1|x", "2|y"}));
    cursor->close();
}

TEST_F(Db2NorqTest, Db2OpenGridCursorPutsTheErrorInTheOutputBar)
{
    auto connection = Db2();
    CSampleView* pEditor = Editor();
    Main()->ShowOutputBar(TRUE); // a hidden bar keeps no lines
    CString sql("UPDATE missing_table SET a = 1");
    int nColumns = -1, nAdded = 0;
    // A failed statement returns null, so there is no cursor to close or delete.
    EXPECT_EQ(ADB2Util().OpenGridCursor(pEditor, connection.get(), &sql, &sql, &nColumns, &nAdded), nullptr);
    EXPECT_EQ(nColumns, 0);
    EXPECT_NE(Output().find("missing_table"), std::string::npos) << Output();
    EXPECT_EQ(Output().find("DB2 statement processed"), std::string::npos) << Output();
    // The error text goes to the output bar and to the editor's result status, and the main window
    // is also marked as having errors pending. The success line must be absent, since it would
    // contradict them.
    EXPECT_TRUE(pEditor->IsResultFailed());
    EXPECT_NE(std::string(pEditor->GetResultStatus().GetString()).find("missing_table"), std::string::npos);
    EXPECT_TRUE(Main()->AreCompileErrorsPending());
}

TEST_F(Db2NorqTest, Db2GetStatementErrorDoesNotRunTheStatement)
{
    Sql("CREATE TABLE t (a INTEGER)");
    auto connection = Db2();
    // An empty string means that the statement is valid. The INSERT would leave a row if it were
    // executed, so the count of 0 proves that it was not.
    EXPECT_TRUE(ADB2Util().GetStatementError(connection.get(), "INSERT INTO t VALUES (1)").IsEmpty());
    EXPECT_EQ(db.Query("SELECT COUNT(*) FROM t"), "0") << "the statement was prepared only";
    // The error comes back as the return value and no box is shown, so telling the user is left to
    // the caller.
    const CString error = ADB2Util().GetStatementError(connection.get(), "SELECT nope FROM missing_table");
    EXPECT_NE(std::string(error.GetString()).find("missing_table"), std::string::npos) << error.GetString();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(Db2NorqTest, Db2CommitAndRollbackMessages)
{
    Sql("CREATE TABLE t (a INTEGER)");
    auto connection = Db2();
    // The same INSERT is run twice, once before a rollback and once before a commit, so the counts
    // 0 and 1 can only come from how the transaction ended.
    CString insert("INSERT INTO t VALUES (1)");
    {
        // The block destroys the cursor before the transaction is ended below.
        ADB2Cursor cursor(connection.get(), &insert, 1);
        ASSERT_EQ(cursor.execute(0), 0);
    }
    ADB2Util().RollbackTransaction(connection.get());
    EXPECT_NE(Output().find("DB2 transaction rollbacked ..."), std::string::npos) << Output();
    EXPECT_EQ(db.Query("SELECT COUNT(*) FROM t"), "0");
    {
        ADB2Cursor cursor(connection.get(), &insert, 1);
        ASSERT_EQ(cursor.execute(0), 0);
    }
    ADB2Util().CommitTransaction(connection.get());
    EXPECT_NE(Output().find("DB2 transaction committed ..."), std::string::npos) << Output();
    EXPECT_EQ(db.Query("SELECT COUNT(*) FROM t"), "1");
    // No connection: nothing happens.
    Main()->ClearOutput();
    // The output was cleared first because the line of the successful commit above would otherwise
    // be found by the search below.
    ADB2Util().CommitTransaction(nullptr);
    EXPECT_EQ(Output().find("committed"), std::string::npos);
}

// The message depends on the answer of Commit and not just on having a connection object, so a
// failed commit is not reported as done.
TEST_F(Db2NorqTest, Db2CommitThatFailsWritesNoMessage)
{
    auto connection = std::make_unique<ADB2Connection>(); // never connected: Commit answers 0
    ADB2Util().CommitTransaction(connection.get());
    EXPECT_EQ(Output().find("committed"), std::string::npos) << Output();
}

TEST_F(Db2NorqTest, Db2CloneConnectionCopiesTheLogin)
{
    auto connection = Db2();
    // The copy is a new connection that the caller owns. It comes back as the base type, hence the
    // cast to read the database name.
    std::unique_ptr<AConnection> copy(ADB2Util().CloneConnection(connection.get()));
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(*static_cast<ADB2Connection*>(copy.get())->GetDatabase(), "TARVIKDB2");
    ADB2Connection unconnected;
    // A connection that was never logged in has no login to copy, so the result is null and a
    // caller has to check for it.
    EXPECT_EQ(ADB2Util().CloneConnection(&unconnected), nullptr);
}

TEST_F(Db2NorqTest, NorqOpenGridCursorWrites1959)
{
    Sql("CREATE TABLE t (a INTEGER, b VARCHAR(5)); INSERT INTO t VALUES (1, 'x')");
    auto connection = Norq();
    CSampleView* pEditor = Editor();
    Main()->ShowOutputBar(TRUE); // a hidden bar keeps no lines
    // Counting follows the same rules as for DB2: leading blanks and lower case are accepted, and
    // a WITH statement gives 0.
    CString count("  select a, b from t");
    EXPECT_EQ(ANORQUtil().CountSelectColumns(nullptr, connection.get(), nullptr, &count), 2);
    CString with("WITH x AS (SELECT a FROM t) SELECT a FROM x");
    EXPECT_EQ(ANORQUtil().CountSelectColumns(nullptr, connection.get(), nullptr, &with), 0);

    CString sql("SELECT a, b FROM t");
    int nColumns = -1, nAdded = 0;
    std::unique_ptr<ACursor> cursor(
        ANORQUtil().OpenGridCursor(pEditor, connection.get(), &sql, &sql, &nColumns, &nAdded));
    ASSERT_NE(cursor, nullptr) << Output();
    EXPECT_EQ(nColumns, 2);
    EXPECT_NE(Output().find("NORQ statement processed ..."), std::string::npos) << Output();
    EXPECT_EQ(GridRows(cursor.get(), pEditor, 2), (std::vector<std::string>{"1|x"}));
    cursor->close();

    // The first cursor is closed before this statement runs on the same connection and editor. The
    // editor has just shown a good result, so the failed state checked below must come from this
    // call.
    CString broken("DELETE FROM missing_table");
    EXPECT_EQ(ANORQUtil().OpenGridCursor(pEditor, connection.get(), &broken, &broken, &nColumns, &nAdded),
              nullptr);
    EXPECT_NE(Output().find("missing_table"), std::string::npos) << Output();
    EXPECT_TRUE(pEditor->IsResultFailed());
}

TEST_F(Db2NorqTest, NorqCloneConnectionCopiesTheLogin)
{
    auto connection = Norq();
    std::unique_ptr<AConnection> copy(ANORQUtil().CloneConnection(connection.get()));
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(*static_cast<ANORQConnection*>(copy.get())->GetServer(), db.Host().c_str());
    // Both calls must accept a null connection. There is no value to check: the test passes if
    // they return.
    ANORQUtil().Disconnect(nullptr);
    ANORQUtil().CancelQuery(nullptr);
}
