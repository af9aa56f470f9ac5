// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the exported functions end to end against the simulated server: the calling order
// of a client, the fetch loop, the local transaction and session statements, the errors of the
// executor, link loss and a logout while another thread uses the session.
#include "SandApiFixture.h"

#include "Sand/SessionTable.h"

#include <atomic>
#include <thread>
#include <vector>

namespace
{
SimTable Integers(int rows)
{
    SimTable table;
    SimColumn column;
    column.name = "N";
    table.columns = {column};
    for (int i = 1; i <= rows; ++i)
        table.rows.push_back({SimValue::Int(i)});
    return table;
}

// An SQLDA for one INTEGER column with room for rows rows.
struct IntegerRows
{
    explicit IntegerRows(int rows) : values(static_cast<size_t>(rows)), indicators(static_cast<size_t>(rows))
    {
        sqlda = sand::NewSqlda(1);
        sqlda->sqld = 1;
        sqlda->sqlvar[0].sqltype = NUCLEUS_TYPE_INTEGER;
        sqlda->sqlvar[0].sqllen = 4;
        sqlda->sqlvar[0].sqldata = values.data();
        sqlda->sqlvar[0].sqlind = indicators.data();
    }
    ~IntegerRows() { sand::Release(sqlda); }
    std::vector<int32_t> values;
    std::vector<int32_t> indicators;
    SQLDA* sqlda;
};

class EngApiLayerTest : public SandApiFixture
{
protected:
    int fetch(int query, SQLDA* sqlda, int rows, int direction = 0, int64_t row = 0)
    {
        return DLL_EngApiFetch(&context, query, sqlda, direction, row, rows);
    }
};
} // namespace

TEST_F(EngApiLayerTest, NullContextIsRefusedAtOnce)
{
    char text[] = "select 1";
    EXPECT_EQ(DLL_EngApiCommand(nullptr, text), -10000);
    EXPECT_EQ(DLL_EngApiLogin(nullptr, nullptr, 0, nullptr), -10000);
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(EngApiLayerTest, QueryRunsFromCommandToQend)
{
    server.setTable(Integers(3));
    loginOk();
    const int query = command("  select n\r\n from t ;");
    ASSERT_GE(query, 100) << context.szError;
    EXPECT_EQ(server.requests().at(1).strings[0], "select n from t;");
    EXPECT_EQ(context.nColumns, 1);
    EXPECT_EQ(context.nRows, 3);
    EXPECT_STREQ(context.szError, "Completion succesful");

    IntegerRows rows(10);
    rows.sqlda->sqld = 0;
    EXPECT_EQ(DLL_EngApiDescribeColumns(&context, query, rows.sqlda), 0);
    EXPECT_EQ(rows.sqlda->sqld, 1);
    rows.sqlda->sqlvar[0].sqltype = NUCLEUS_TYPE_INTEGER;
    rows.sqlda->sqlvar[0].sqldata = rows.values.data();
    rows.sqlda->sqlvar[0].sqlind = rows.indicators.data();

    EXPECT_EQ(fetch(query, rows.sqlda, 10), 0) << context.szError;
    EXPECT_EQ(rows.sqlda->sqlrows, 3);
    EXPECT_EQ(rows.values[2], 3);
    EXPECT_EQ(fetch(query, rows.sqlda, 10), 100);
    EXPECT_EQ(fetch(query, rows.sqlda, 1, 1, 2), 0);
    EXPECT_EQ(rows.values[0], 2);

    EXPECT_EQ(DLL_EngApiQend(&context, query), 0);
    EXPECT_EQ(server.requests().back().command, NUCLEUS_API_QEND);
    EXPECT_EQ(fetch(query, rows.sqlda, 1), -10000);
    EXPECT_STREQ(context.szError, "Invalid query");
}

TEST_F(EngApiLayerTest, FetchArgumentsAreCheckedBeforeTheServer)
{
    server.setTable(Integers(3));
    loginOk();
    const int query = command("select n from t");
    IntegerRows rows(2);
    struct Case
    {
        int rows, direction;
        int64_t row;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, 100, "Completion succesful"},
        {1, 2, 0, -10000, "Invalid direction"},
        {1, 1, 0, -10000, "Position starts at 1"},
    };
    const size_t before = server.requests().size();
    for (const Case& c : cases)
    {
        EXPECT_EQ(fetch(query, rows.sqlda, c.rows, c.direction, c.row), c.result) << c.text;
        EXPECT_STREQ(context.szError, c.text);
        if (c.rows == 0)
        {
            EXPECT_EQ(rows.sqlda->sqlrows, 0) << "a fetch of no rows delivers none";
        }
    }
    EXPECT_EQ(fetch(query, nullptr, 1), -10000);
    EXPECT_STREQ(context.szError, "Missing SQLDA");
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(EngApiLayerTest, CommitEndsOpenQueriesFirstAndStaysLocalOtherwise)
{
    server.setTable(Integers(3));
    loginOk();
    const int query = command("select n from t");
    ASSERT_GE(query, 100);
    const size_t before = server.requests().size();
    EXPECT_EQ(command("commit work"), 0) << context.szError;
    std::vector<int> sent;
    for (size_t i = before; i < server.requests().size(); ++i)
        sent.push_back(server.requests()[i].command);
    EXPECT_EQ(sent, (std::vector<int>{NUCLEUS_API_QEND, NUCLEUS_API_COMMIT}));
    EXPECT_EQ(DLL_EngApiQend(&context, query), -10000) << "the commit ended the query";
    EXPECT_STREQ(context.szError, "Invalid query");

    const size_t afterCommit = server.requests().size();
    EXPECT_EQ(command("rollback"), 0);
    EXPECT_EQ(server.requests().back().command, NUCLEUS_API_ROLLBACK);
    EXPECT_EQ(server.requests().size(), afterCommit + 1) << "no query was open, so no QEND";
}

TEST_F(EngApiLayerTest, TransactionStatementIsRefusedWhileAQueryIsOpen)
{
    server.setTable(Integers(3));
    loginOk();
    const int query = command("select n from t");
    ASSERT_GE(query, 100);
    const size_t before = server.requests().size();
    EXPECT_EQ(command("SET TRANSACTION ISOLATION LEVEL SERIALIZABLE"), -10000);
    EXPECT_STREQ(context.szError, "Invalid transaction sequence: queries are opened");
    EXPECT_EQ(server.requests().size(), before);
    EXPECT_EQ(DLL_EngApiQend(&context, query), 0);
    server.setTable({});
    EXPECT_EQ(command("SET TRANSACTION ISOLATION LEVEL SERIALIZABLE"), 0);
    EXPECT_EQ(server.requests().back().strings[0], "SET TRANSACTION ISOLATION LEVEL SERIALIZABLE");
}

TEST_F(EngApiLayerTest, RowLimitComesFromMaxRowsOrTheSessionSetting)
{
    server.setTable(Integers(100));
    loginOk();
    context.MaxRows = 10;
    int query = command("select n from t");
    EXPECT_EQ(context.nRows, 10);
    DLL_EngApiQend(&context, query);

    const size_t before = server.requests().size();
    EXPECT_EQ(command("alter session set maxrows = 5"), 0);
    EXPECT_EQ(server.requests().size(), before) << "the setting is kept locally";
    context.MaxRows = 50;
    query = command("select n from t");
    EXPECT_EQ(context.nRows, 5);
    DLL_EngApiQend(&context, query);

    EXPECT_EQ(command("alter session set maxrows = .5"), -10000);
    EXPECT_STREQ(context.szError, "MAXROWS value out of range");
    EXPECT_EQ(command("alter session set autocommit on"), 0);
    EXPECT_EQ(context.nAutocommit, 1);
    EXPECT_EQ(context.nAutorefresh, 1);
}

TEST_F(EngApiLayerTest, BookmarksCountOneMoreColumnAndParameter)
{
    // With bIndexColumn set, nParameters missed the one extra that nColumns had.
    server.setTable(Integers(3));
    loginOk();
    const int receipt = context.Receipt;
    for (const int bookmarks : {0, 1})
    {
        context = {};
        context.Receipt = receipt;
        context.bIndexColumn = bookmarks;
        SimResponse prepared; // the statement's result column and its one parameter
        prepared.command = NUCLEUS_API_PREPAREVAR;
        prepared.queryId = 1;
        prepared.columns = 1;
        prepared.parameters = 1;
        prepared.rows = 3;
        prepared.result = Integers(0);
        server.push(prepared);
        char text[] = "select n from t where n = ?";
        const int query = DLL_EngApiPrepare(&context, text);
        ASSERT_GE(query, 100) << context.szError;
        EXPECT_EQ(server.requests().back().command, NUCLEUS_API_DESCRIBECOLUMNS);
        EXPECT_EQ(context.nColumns, 1 + bookmarks) << "bookmarks " << bookmarks;
        EXPECT_EQ(context.nParameters, 1 + bookmarks) << "bookmarks " << bookmarks;
        EXPECT_EQ(DLL_EngApiQend(&context, query), 0);
    }
}

TEST_F(EngApiLayerTest, PrepareTakesOnlyRowStatements)
{
    loginOk();
    char text[] = "create table t (a int)";
    EXPECT_EQ(DLL_EngApiPrepare(&context, text), -1);
    EXPECT_STREQ(context.szError, "PREPARE only support DML commands");
    EXPECT_STREQ(context.szState, "37000");
}

TEST_F(EngApiLayerTest, LogoutEndsQueriesReportsSuccessAndForgetsTheReceipt)
{
    server.setTable(Integers(3));
    loginOk();
    ASSERT_GE(command("select n from t"), 100);
    SimResponse qend;
    qend.command = NUCLEUS_API_QEND;
    server.push(qend);
    SimResponse refused;
    refused.retcode = -300;
    refused.errorText = "logout trouble";
    server.push(refused);
    EXPECT_EQ(DLL_EngApiLogout(&context), 0);
    EXPECT_STREQ(context.szError, "Completion succesful");
    const std::vector<int> sent = commands();
    EXPECT_EQ(std::vector<int>(sent.end() - 2, sent.end()),
              (std::vector<int>{NUCLEUS_API_QEND, NUCLEUS_API_LOGOUT}));
    EXPECT_EQ(sand::SessionCount(), 0);
    EXPECT_EQ(command("select n from t"), -10000);
    EXPECT_STREQ(context.szError, "Invalid receipt");
    context.Receipt = 0;
}

TEST_F(EngApiLayerTest, LinkLossDuringACommandIsReportedAsSuchUnlessTheServerShutsDown)
{
    loginOk();
    SimResponse close;
    close.closeInstead = true;
    server.push(close);
    EXPECT_EQ(command("update t set a = 1"), -10106);
    EXPECT_EQ(command("update t set a = 1"), -10102) << "the session stays, without a connection";
}

TEST_F(EngApiLayerTest, ServerShutDownClosingTheLinkIsNoLinkLoss)
{
    loginOk();
    SimResponse shutdown;
    shutdown.retcode = 10040;
    shutdown.engineNotices = 0x10;
    shutdown.closeAfterMs = 0;
    server.push(shutdown);
    EXPECT_EQ(command("shutdown"), 0) << context.szError;
    EXPECT_EQ(context.nStatementKind, 22);
}

TEST_F(EngApiLayerTest, LogoutFromAnotherThreadLeavesWaitingCallsSafe)
{
    loginOk();
    const int receipt = context.Receipt;
    std::atomic<bool> stop{false};
    std::atomic<int> odd{0};
    std::atomic<int> done{0};
    std::thread worker(
        [&]
        {
            for (int i = 0; i < 200 && !stop; ++i)
            {
                ENGAPICA mine{};
                mine.Receipt = receipt;
                char text[] = "no op";
                const int result = DLL_EngApiCommand(&mine, text);
                if (result != 0 && !(result == -10000 && std::strcmp(mine.szError, "Invalid receipt") == 0))
                    ++odd;
                ++done;
            }
        });
    while (done == 0) // the logout comes while the worker's commands run
        std::this_thread::yield();
    EXPECT_EQ(DLL_EngApiLogout(&context), 0);
    stop = true;
    worker.join();
    EXPECT_EQ(odd, 0);
    EXPECT_EQ(sand::SessionCount(), 0);
    context.Receipt = 0;
}

TEST_F(EngApiLayerTest, LogoutWaitsForTheFullAnswerOfACallInProgress)
{
    // A logout from another thread severed the link under a running call (-10106 "Link severed")
    // and never sent LOGOUT.
    server.setTable(Integers(3));
    loginOk();
    SimResponse held;
    held.command = NUCLEUS_API_COMMAND;
    held.queryId = 1;
    held.columns = 1;
    held.rows = 3;
    held.held = true;
    server.push(held);
    const int receipt = context.Receipt;
    ENGAPICA running{};
    int result = -1;
    std::thread caller(
        [&]
        {
            running.Receipt = receipt;
            char text[] = "select n from t";
            result = DLL_EngApiCommand(&running, text);
        });
    ASSERT_TRUE(server.waitRequests(2, 60000)); // LOGIN, then the COMMAND whose answer is held
    int logoutResult = -1;
    std::thread logout([&] { logoutResult = DLL_EngApiLogout(&context); });
    // The answer goes out once the logout waits for the call (or, as it did, has ended it).
    while (sand::LogoutsWaiting(receipt) == 0 && sand::SessionCount() > 0)
        std::this_thread::yield();
    server.release();
    caller.join();
    logout.join();
    EXPECT_GE(result, 100) << running.szError;
    EXPECT_EQ(running.nRows, 3);
    EXPECT_EQ(logoutResult, 0) << context.szError;
    EXPECT_TRUE(server.waitClientClosed(60000));
    EXPECT_EQ(commands(),
              (std::vector<int>{NUCLEUS_API_LOGIN, NUCLEUS_API_COMMAND, NUCLEUS_API_DESCRIBECOLUMNS,
                                NUCLEUS_API_QEND, NUCLEUS_API_LOGOUT}))
        << "the call's query ended, one LOGOUT, nothing after it";
    EXPECT_EQ(sand::SessionCount(), 0);
    ENGAPICA later{};
    later.Receipt = receipt;
    char text[] = "select n from t";
    EXPECT_EQ(DLL_EngApiCommand(&later, text), -10000);
    EXPECT_STREQ(later.szError, "Invalid receipt");
    context.Receipt = 0;
}

TEST_F(EngApiLayerTest, LogoutEndsACallWhoseAnswerNeverComesAtTheSessionsTimeOut)
{
    // A request the server never answered held the session, and a logout waited on it for ever.
    NETINFO n = netinfo();
    context = {};
    ASSERT_EQ(DLL_EngApiLogin(&context, &n, 1, nullptr), 0) << context.szError; // a time-out of 1 second
    SimResponse never;
    never.command = NUCLEUS_API_COMMAND;
    never.silent = true;
    server.push(never);
    const int receipt = context.Receipt;
    ENGAPICA waiting{};
    int result = 0;
    std::thread worker(
        [&]
        {
            waiting.Receipt = receipt;
            char text[] = "update t set a = 1";
            result = DLL_EngApiCommand(&waiting, text);
        });
    EXPECT_TRUE(server.waitRequests(2, 60000)); // LOGIN, then the COMMAND the server holds
    EXPECT_EQ(DLL_EngApiLogout(&context), 0);
    worker.join();
    EXPECT_EQ(result, -10106);
    EXPECT_STREQ(waiting.szState, "08S01");
    EXPECT_EQ(sand::SessionCount(), 0);
    EXPECT_TRUE(server.waitClientClosed(60000));
    EXPECT_EQ(commands(), (std::vector<int>{NUCLEUS_API_LOGIN, NUCLEUS_API_COMMAND}))
        << "nothing goes out on the closed link";
    context.Receipt = 0;
}
