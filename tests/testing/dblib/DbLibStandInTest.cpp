// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the stand-in DB-Library itself, for what the driver tests do not reach: refused
// scripts, the bind types, the row data, conversion and compute-row calls the SQL Server
// connection uses, the errors DB-Library raises for misuse, and calls from several threads at once.
// gtest first: DB-Library's SUCCEED (in DbLibEntries.h) takes the place of gtest's macro.
#include <gtest/gtest.h>

#include "DbLibEntries.h"

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
std::vector<int> g_errors;

int RecordError(DBPROCESS*, int, int dberr, int, char*, char*)
{
    g_errors.push_back(dberr);
    return INT_CANCEL;
}

// The entry points a test calls, from the stand-in the link loaded.
struct DbLib : DbLibEntries
{
    using DbLibEntries::DbLibEntries;

    // A process with the batch sent and its first result current.
    DBPROCESS* Run(const char* batch)
    {
        DBPROCESS* dbproc = open(login(), "SYB1");
        cmd(dbproc, batch);
        EXPECT_EQ(sqlexec(dbproc), SUCCEED) << batch;
        EXPECT_EQ(results(dbproc), SUCCEED) << batch;
        return dbproc;
    }
};
} // namespace

TEST(DbLibStandInTest, ARefusedScriptNamesItsLineAndKeepsThePreviousOne)
{
    DbLibStandInLink link;
    ASSERT_TRUE(link.IsLoaded());
    ASSERT_TRUE(link.LoadScript("batch select 1\ncolumn a int\nrow 1\n"));
    struct Case
    {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"batch b\ncolumn a money2\n", "line 2: a column needs a name and a known type"},
        {"batch b\ncolumn a int\nrow x\n", "line 3: \"x\" is no value of column a"},
        {"batch b\ncolumn a int\nrow 1|2\n", "line 3: the row has 2 values for 1 columns"},
        {"row 1\n", "line 1: \"row\" outside a batch (or unknown)"},
        {"batch b\nmessage x 1 text\n", "line 2: message needs a number and a severity"},
    };
    for (const Case& c : cases)
    {
        CString error;
        EXPECT_FALSE(link.LoadScript(c.script, &error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
    DbLib db(link);
    DBPROCESS* dbproc = db.Run("select 1");
    EXPECT_EQ(db.nextrow(dbproc), REG_ROW); // the first script still answers
}

TEST(DbLibStandInTest, BindTypesWriteValuesAsDbLibDoes)
{
    DbLibStandInLink link;
    ASSERT_TRUE(link.LoadScript("batch q\ncolumn s char 10\ncolumn n int\nrow ab  |42\n"));
    DbLib db(link);
    struct Case
    {
        const char* id;
        int column;
        int type;
        int length;
        std::vector<char> expected; // the variable's bytes after the row (it starts as 8 'x')
    };
    const Case cases[] = {
        {"char, padded, no terminator", 1, CHARBIND, 6, {'a', 'b', ' ', ' ', ' ', ' ', 'x', 'x'}},
        {"string, padded, terminated", 1, STRINGBIND, 6, {'a', 'b', ' ', ' ', ' ', 0, 'x', 'x'}},
        {"terminated, blanks dropped", 1, NTBSTRINGBIND, 6, {'a', 'b', 0, 'x', 'x', 'x', 'x', 'x'}},
        {"terminated, cut to the length", 1, NTBSTRINGBIND, 2, {'a', 0, 'x', 'x', 'x', 'x', 'x', 'x'}},
        {"number as text", 2, NTBSTRINGBIND, 0, {'4', '2', 0, 'x', 'x', 'x', 'x', 'x'}},
    };
    for (const Case& c : cases)
    {
        DBPROCESS* dbproc = db.Run("q");
        std::vector<char> variable(8, 'x');
        ASSERT_EQ(db.bind(dbproc, c.column, c.type, c.length, reinterpret_cast<BYTE*>(variable.data())),
                  SUCCEED)
            << c.id;
        ASSERT_EQ(db.nextrow(dbproc), REG_ROW) << c.id;
        EXPECT_EQ(variable, c.expected) << c.id;
    }
    DBPROCESS* dbproc = db.Run("q");
    DBINT number = 0;
    ASSERT_EQ(db.bind(dbproc, 2, INTBIND, 0, reinterpret_cast<BYTE*>(&number)), SUCCEED);
    db.nextrow(dbproc);
    EXPECT_EQ(number, 42);
}

TEST(DbLibStandInTest, RowDataConversionAndComputeRowsForTheSqlServerConnection)
{
    DbLibStandInLink link;
    ASSERT_TRUE(link.LoadScript("batch q\ncolumn n int\ncolumn t varchar\ncompute 1 sum int\n"
                                "row 42|\\N\ncomputerow 1 42\n"));
    DbLib db(link);
    DBPROCESS* dbproc = db.Run("q");
    EXPECT_EQ(db.numcompute(dbproc), 1);
    ASSERT_EQ(db.nextrow(dbproc), REG_ROW);
    ASSERT_EQ(db.datlen(dbproc, 1), 4);
    DBINT value = 0;
    std::memcpy(&value, db.data(dbproc, 1), 4);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(db.datlen(dbproc, 2), 0); // NULL
    EXPECT_EQ(db.data(dbproc, 2), nullptr);
    char text[2000];
    const DBINT length =
        db.convert(dbproc, SYBINT4, db.data(dbproc, 1), 4, SYBCHAR, reinterpret_cast<BYTE*>(text), 1999);
    EXPECT_EQ(std::string(text, length), "42");

    ASSERT_EQ(db.nextrow(dbproc), 1); // the compute id
    EXPECT_EQ(db.numalts(dbproc, 1), 1);
    EXPECT_EQ(db.alttype(dbproc, 1, 1), SYBINT4);
    ASSERT_EQ(db.adlen(dbproc, 1, 1), 4);
    std::memcpy(&value, db.adata(dbproc, 1, 1), 4);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(db.nextrow(dbproc), NO_MORE_ROWS);
    EXPECT_EQ(db.results(dbproc), NO_MORE_RESULTS);
}

// A stored procedure's source spans lines: a row value holds line feeds and carriage returns.
TEST(DbLibStandInTest, RowValuesTakeEscapedLineBreaks)
{
    DbLibStandInLink link;
    ASSERT_TRUE(link.LoadScript("batch q\ncolumn t varchar\nrow a\\nb\\r\\nc \\\\n\n"));
    DbLib db(link);
    DBPROCESS* dbproc = db.Run("q");
    ASSERT_EQ(db.nextrow(dbproc), REG_ROW);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(db.data(dbproc, 1)),
                          static_cast<size_t>(db.datlen(dbproc, 1))),
              "a\nb\r\nc \\n");
}

TEST(DbLibStandInTest, MisuseRaisesDbLibErrors)
{
    DbLibStandInLink link;
    ASSERT_TRUE(link.LoadScript("batch q\ncolumn n int\nrow 1\nrow 2\n"));
    DbLib db(link);
    g_errors.clear();
    db.errhandle(&RecordError);
    DBPROCESS* dbproc = db.Run("q");
    char variable[8];
    EXPECT_EQ(db.bind(dbproc, 1, SMALLDATETIMEBIND, 0, reinterpret_cast<BYTE*>(variable)), FAIL);
    EXPECT_EQ(db.bind(dbproc, 2, NTBSTRINGBIND, 0, reinterpret_cast<BYTE*>(variable)), FAIL);
    db.nextrow(dbproc);
    db.cmd(dbproc, "q");
    EXPECT_EQ(db.sqlexec(dbproc), FAIL); // a row of the last batch is unread
    // A closed process stays dead, also when it was the one asked last before its close, and
    // one opened after it answers as before.
    DBPROCESS* other = db.Run("q");
    EXPECT_EQ(db.nextrow(dbproc), REG_ROW);
    db.close(dbproc);
    EXPECT_EQ(db.cmd(dbproc, "q"), FAIL);
    EXPECT_EQ(db.nextrow(other), REG_ROW);
    EXPECT_EQ(db.nextrow(dbproc), FAIL);
    db.close(other);
    EXPECT_EQ(g_errors, (std::vector<int>{SYBEBTYP, SYBEABNC, SYBERPND, SYBEDDNE, SYBEDDNE}));
    db.errhandle(nullptr);
}

TEST(DbLibStandInTest, BatchesOfADatabaseAnswerOnlyAfterItsUseAndARefusedUseKeepsTheDatabase)
{
    DbLibStandInLink link;
    ASSERT_TRUE(link.LoadScript("batch q\ncolumn n int\nrow 0\n"
                                "database a]b\nbatch q\ncolumn n int\nrow 1\n"
                                "database other\nbatch q\ncolumn n int\nrow 2\n"
                                "database *\nbatch USE [locked]\nmessage 911 16 no\nfail\n"));
    DbLib db(link);
    DBPROCESS* dbproc = db.open(db.login(), "MS1");
    auto first = [&](const char* batch)
    {
        db.cmd(dbproc, batch);
        if (db.sqlexec(dbproc) != SUCCEED || db.results(dbproc) != SUCCEED)
            return std::string("failed");
        std::string value = db.nextrow(dbproc) == REG_ROW
                                ? std::string(reinterpret_cast<const char*>(db.data(dbproc, 1)), 1)
                                : std::string("none");
        while (db.nextrow(dbproc) != NO_MORE_ROWS)
        {
        }
        return value;
    };
    struct Case
    {
        const char* id;
        const char* batch;
        std::string expected;
    };
    const Case cases[] = {
        {"before any USE: the batch of any database", "q", std::string(1, '\0')},
        {"a delimited name with ]] ", "USE [a]]b]", "none"},
        {"in a]b", "q", std::string(1, '\1')},
        {"a refused USE", "USE [locked]", "failed"},
        {"still in a]b", "q", std::string(1, '\1')},
        {"a database without batches of its own", "USE [plain]", "none"},
        {"the batch of any database again", "q", std::string(1, '\0')},
        {"in other", "use [other]", "none"},
        {"other's batch", "q", std::string(1, '\2')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(first(c.batch), c.expected) << c.id;
    db.close(dbproc);
}

TEST(DbLibStandInTest, CallsFromSeveralThreadsAtOnceAreAllRecordedWhileATestReadsTheRecord)
{
    // The program's worker and its user-interface thread called at once while the test's thread
    // read the record: the unguarded record and process table raced (and lost lines).
    DbLibStandInLink link;
    ASSERT_TRUE(link.LoadScript("batch q\ncolumn n int\nrow 1\n"));
    DbLib db(link);
    const int kThreads = 4;
    const int kBatches = 100;
    std::atomic<bool> bRunning{true};
    std::thread reader(
        [&]
        {
            while (bRunning.load())
                for (const CString& line : link.Record())
                    ASSERT_FALSE(line.IsEmpty());
        });
    std::vector<std::thread> sessions;
    std::atomic<int> rows{0};
    for (int i = 0; i < kThreads; ++i)
        sessions.emplace_back(
            [&]
            {
                DBPROCESS* dbproc = db.open(db.login(), "SYB1");
                for (int n = 0; n < kBatches; ++n)
                {
                    db.cmd(dbproc, "q");
                    if (db.sqlexec(dbproc) == SUCCEED && db.results(dbproc) == SUCCEED)
                        while (db.nextrow(dbproc) == REG_ROW)
                            ++rows;
                }
                db.close(dbproc);
            });
    for (std::thread& session : sessions)
        session.join();
    bRunning = false;
    reader.join();
    EXPECT_EQ(rows.load(), kThreads * kBatches);
    EXPECT_EQ(link.Calls("dbopen").size(), static_cast<size_t>(kThreads));
    EXPECT_EQ(link.Calls("dbsqlexec").size(), static_cast<size_t>(kThreads * kBatches));
    EXPECT_EQ(link.Calls("dbclose").size(), static_cast<size_t>(kThreads));
}
