// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of query records against the simulated Nucleus server: describing, sizing the fetch
// buffer, sequential block fetches with known and unknown row counts, positioned fetches, the
// block cap of older servers, rows of every type in both byte orders and protocols, release
// with QEND, and a failed refill.
#include "SimSession.h"

#include "Sand/NucleusQuery.h"
#include "Sand/QueryValues.h"
#include "Sand/RequestDispatcher.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace sand;

namespace
{
// Takes query records through their whole life against a simulated server: a COMMAND is
// dispatched, its result described, rows fetched into a caller's SQLDA and the record freed. The
// fixture keeps the query, the target and the ENGAPICA, and its helpers must run in the order
// openQuery, makeTarget, fetch, since the target is built from the query's description. The
// server's request log is compared along with the rows, as it shows how many rows were asked for
// at a time. A test that wants small blocks sets the session's buffer size before openQuery.
SimTable Integers(int rows)
{
    SimTable table;
    SimColumn column;
    column.name = "N";
    table.columns = {column};
    // The value equals the row's position counted from 1, so a fetched integer tells directly
    // which row arrived.
    for (int i = 1; i <= rows; ++i)
        table.rows.push_back({SimValue::Int(i)});
    return table;
}

// Block sizes asked by the BLOCKFETCH requests of the log, and the MOVEFETCH positions (negated).
std::vector<int64_t> Fetches(const std::vector<SimRequest>& log)
{
    std::vector<int64_t> sizes;
    // Other commands are skipped, and a plain FETCH is noted as 0 because it asks for a single
    // row. The list {8, -20, 8} reads as a block of 8, a move to row 20 and another block of 8.
    for (const SimRequest& q : log)
        if (q.command == NUCLEUS_API_BLOCKFETCH)
            sizes.push_back(q.integer);
        else if (q.command == NUCLEUS_API_MOVEFETCH)
            sizes.push_back(-q.integer);
        else if (q.command == NUCLEUS_API_FETCH)
            sizes.push_back(0);
    return sizes;
}
} // namespace

class NucleusQueryTest : public SimSession
{
protected:
    // The query goes before the base class ends the session, because freeing it can send QEND
    // through that session. A test that frees the query itself must set the pointer to null, or it
    // would be freed twice here.
    void TearDown() override
    {
        releaseTarget();
        if (query)
            FreeQuery(&session, query, 0);
        SimSession::TearDown();
    }

    // Runs a COMMAND for the server's result and describes it; the row limit as given.
    int openQuery(int64_t rowLimit, int64_t maxRows = 0)
    {
        // The fatal assertions of GoogleTest need a void function, so this helper uses EXPECT and
        // reports failures through its result.
        EXPECT_EQ(NewQuery(&session, &query), 0);
        QueryValues command{};
        command.Command = NUCLEUS_API_COMMAND;
        command.szString1 = "SELECT * FROM T";
        // Clearing drops the error text and counts of an earlier request before the new answer is
        // stored.
        ca = {};
        const int result = dispatchRequest(&ca, &session, query, &command);
        if (result < 0)
            return result;
        // The limit has to be set before describing, which sizes the block by it: a limit of 10
        // gives 16 rows per buffer. A limit of -1 means the row count is unknown.
        query->rowLimit = rowLimit;
        return DescribeQuery(&ca, &session, query, ca.nParameters, ca.nColumns, maxRows);
    }

    // A caller's SQLDA of the query's description with arrays for one row.
    void makeTarget()
    {
        target = NewSqlda(query->columns->sqld);
        // The copied types and lengths are needed below to size each value.
        CopyDescription(query->columns, target, false);
        for (int i = 0; i < target->sqld; ++i)
        {
            SQLVAR& v = target->sqlvar[i];
            v.sqlind = static_cast<int32_t*>(Allocate(4));
            // At least one byte is requested, even if the element size comes out as 0.
            v.sqldata = Allocate(std::max(ElementSize(v.sqltype, v.sqllen), 1));
        }
    }

    void releaseTarget()
    {
        // A test may release its target early, and TearDown then calls this again with nothing
        // left to do.
        if (!target)
            return;
        for (int i = 0; i < target->sqln; ++i)
        {
            Release(target->sqlvar[i].sqlind);
            Release(target->sqlvar[i].sqldata);
        }
        Release(target);
        target = nullptr;
    }

    // Fetches into the target and returns the integer of its first column (or the result code
    // negated minus one million when the fetch did not deliver a row).
    int64_t fetch(int64_t position = 0)
    {
        // Position 0 asks for the next row, a positive one for that row.
        const int result = FetchRow(&ca, &session, query, target, 0, position);
        // The end of the rows, result 100, becomes -1000100, and a server error of -77 becomes
        // -999923. Neither can be mistaken for the small positive integers in the table.
        if (result != 0)
            return -1000000 - result;
        // The first column must be an INTEGER that is not NULL; a test with a NULL there calls
        // FetchRow itself.
        return *static_cast<int32_t*>(target->sqlvar[0].sqldata);
    }

    NucleusQuery* query = nullptr;
    SQLDA* target = nullptr;
    ENGAPICA ca{};
};

TEST_F(NucleusQueryTest, RowsPerBufferFitStrictlyInsideTheFetchBuffer)
{
    struct Case
    {
        const char* id;
        int buffer, width;
        int64_t bound;
        bool binary;
        int rows;
    };
    // Counts are rounded up to a multiple of 8 if that stays below the buffer size, otherwise
    // down, with 1 as the least. For 524288 and width 100, 5242 rows would become 5248 and need
    // 524800 bytes, so 5240 remain. For width 8, 65536 rows need exactly 524288 bytes, which is
    // too many, so 65528 remain. Twice that buffer still gives 65536, the upper limit. Five rows
    // in 500 bytes cannot become 8, and rounding down leaves none, hence 1.
    const Case cases[] = {
        {"5242 rounded up would not fit", 524288, 100, 0, false, 5240},
        {"65536 rows would fill it exactly", 524288, 8, 0, false, 65528},
        {"65536 rows fit", 1048576, 8, 0, false, 65536},
        {"wide rows", 524288, 300000, 0, false, 1},
        {"a BINARY column", 524288, 4, 0, true, 1},
        {"bound 10 rounds up to 16", 524288, 100, 10, false, 16},
        {"bound 1", 524288, 100, 1, false, 1},
        {"5 rows that cannot round up", 500, 100, 0, false, 1},
        {"exact multiple", 1000, 10, 0, false, 96},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowsPerBuffer(c.buffer, c.width, c.bound, c.binary), c.rows) << c.id;
}

TEST_F(NucleusQueryTest, SequentialFetchReadsBlocksUpToTheKnownLimit)
{
    connect();
    server.setTable(Integers(20));
    // The 8 rows take 32 bytes and must stay below the buffer size, so 32 itself would be too
    // small.
    session.fetchBufferSize = 33; // 8 INTEGER rows per buffer
    ASSERT_EQ(openQuery(20), 0) << ca.szError;
    EXPECT_EQ(query->serverNumber, 1);
    EXPECT_EQ(query->rowsPerBuffer, 8);
    makeTarget();
    for (int row = 1; row <= 20; ++row)
        ASSERT_EQ(fetch(), row);
    const size_t requests = server.requests().size();
    EXPECT_EQ(fetch(), -1000100);
    EXPECT_EQ(fetch(), -1000100);
    EXPECT_EQ(server.requests().size(), requests); // the end is known without asking
    // The last block asks for the 4 rows left of 20, not for a full 8.
    EXPECT_EQ(Fetches(server.requests()), (std::vector<int64_t>{8, 8, 4}));
    EXPECT_EQ(query->position, 20);
}

TEST_F(NucleusQueryTest, UnknownLimitRemembersTheEnd)
{
    connect();
    server.setTable(Integers(10));
    session.fetchBufferSize = 33;
    ASSERT_EQ(openQuery(-1), 0);
    makeTarget();
    for (int row = 1; row <= 10; ++row)
        ASSERT_EQ(fetch(), row);
    EXPECT_EQ(fetch(), -1000100);
    const size_t requests = server.requests().size();
    EXPECT_EQ(fetch(), -1000100);
    EXPECT_EQ(server.requests().size(), requests);
    // The value -2 marks an end that was found by asking, so the second fetch past it sends
    // nothing.
    EXPECT_EQ(query->position, -2);
    // The second block brings just rows 9 and 10, and a short block is not taken as the end. A
    // third request is needed to learn that nothing follows.
    EXPECT_EQ(Fetches(server.requests()), (std::vector<int64_t>{8, 8, 8}));
}

TEST_F(NucleusQueryTest, PositionedFetchUsesTheBufferOrMovesTheServer)
{
    connect();
    server.setTable(Integers(30));
    session.fetchBufferSize = 33;
    ASSERT_EQ(openQuery(30), 0);
    makeTarget();
    ASSERT_EQ(fetch(), 1); // rows 1 to 8 are buffered
    // Row 3 is in the buffer, so no request is sent, and the next plain fetch goes on from there
    // with row 4.
    EXPECT_EQ(fetch(3), 3);
    EXPECT_EQ(Fetches(server.requests()), (std::vector<int64_t>{8}));
    EXPECT_EQ(fetch(), 4);
    // Row 20 lies outside the buffered rows 1 to 8, so the server is moved to it and the old
    // buffer no longer counts.
    EXPECT_EQ(fetch(20), 20);
    EXPECT_EQ(Fetches(server.requests()), (std::vector<int64_t>{8, -20}));
    EXPECT_EQ(query->position, 20);
    EXPECT_EQ(fetch(), 21); // the next block continues after the server's row
    EXPECT_EQ(Fetches(server.requests()), (std::vector<int64_t>{8, -20, 8}));
}

TEST_F(NucleusQueryTest, PositionWithoutKnownLimitOnlyForTheNextRow)
{
    connect();
    server.setTable(Integers(30));
    session.fetchBufferSize = 33;
    ASSERT_EQ(openQuery(-1), 0);
    makeTarget();
    for (int row = 1; row <= 8; ++row)
        ASSERT_EQ(fetch(), row);
    // The jump is refused with -10002. It must leave the position at row 8, as the next line still
    // gets row 9 by its number.
    EXPECT_EQ(fetch(20), -1000000 + 10002);
    EXPECT_EQ(fetch(9), 9);
}

TEST_F(NucleusQueryTest, OlderServersAskForMultiplesOfEightUnderTheBlockCap)
{
    connect(3, false, 3, 5);
    server.setTable(Integers(300));
    ASSERT_EQ(openQuery(250), 0);
    // This replaces the size found by describing. Since 100 is no multiple of 8, the blocks of 96
    // show the rounding down.
    query->rowsPerBuffer = 100;
    makeTarget();
    for (int row = 1; row <= 250; ++row)
        ASSERT_EQ(fetch(), row);
    // 96, 96, then 58 left: 56, then the 2 left: 1 each.
    EXPECT_EQ(Fetches(server.requests()), (std::vector<int64_t>{96, 96, 56, 0, 0}));
    EXPECT_EQ(query->blockCap, 1);
}

TEST_F(NucleusQueryTest, FailedRefillClosesThePosition)
{
    connect();
    server.setTable(Integers(20));
    session.fetchBufferSize = 33;
    ASSERT_EQ(openQuery(20), 0);
    makeTarget();
    SimResponse failure;
    failure.retcode = -77;
    failure.errorText = "broken";
    // The failure is queued after the query is open, so it answers the first block request and not
    // the COMMAND or the description.
    server.push(failure);
    EXPECT_EQ(fetch(), -1000000 + 77);
    // After the failed refill the position is -1, and the next fetch is refused with -10000
    // instead of trying again.
    EXPECT_EQ(query->position, -1);
    EXPECT_EQ(fetch(), -1000000 + 10000);
    EXPECT_STREQ(ca.szError, "Cursor is not opened");
}

TEST_F(NucleusQueryTest, ReleaseEndsTheServerStatement)
{
    connect();
    server.setTable(Integers(3));
    ASSERT_EQ(openQuery(3), 0);
    // The number is kept apart because the record is gone when it is looked up again below.
    const int number = query->number;
    EXPECT_GE(number, 100);
    NucleusQuery* found = nullptr;
    EXPECT_EQ(FindQuery(&session, number, &found), 1);
    EXPECT_EQ(found, query);
    EXPECT_EQ(FreeQuery(&session, query, 0), 0);
    query = nullptr;
    EXPECT_EQ(FindQuery(&session, number, &found), 0);
    const SimRequest last = server.requests().back();
    EXPECT_EQ(last.command, NUCLEUS_API_QEND);
    // The server is told its own number for the statement, which is 1, and not the local number
    // from 100 upwards.
    EXPECT_EQ(last.queryId, 1);

    // This query never ran a COMMAND, so freeing it must send no QEND.
    NucleusQuery* idle = nullptr;
    ASSERT_EQ(NewQuery(&session, &idle), 0);
    const size_t requests = server.requests().size();
    FreeAllQueries(&session);
    EXPECT_EQ(server.requests().size(), requests); // the server held nothing for it
    EXPECT_TRUE(ListIsEmpty(session.queries));
}

TEST_F(NucleusQueryTest, DescribeFallsBackAndRefusesUnknownTypes)
{
    connect(2);
    SimTable table = Integers(1);
    table.columns.push_back({"ODD", 99, 4});
    server.setTable(table);
    // Asking for the full description on protocol 2 has to fall back to the plain column request,
    // seen in the log below.
    session.fullDescribe = 1;
    EXPECT_EQ(openQuery(1), -10000);
    // Columns are counted from 1 in the message, and the second one has the unknown type 99.
    EXPECT_STREQ(ca.szError, "Invalid server datatype (column 2)");
    const auto log = server.requests();
    EXPECT_EQ(log.back().command, NUCLEUS_API_DESCRIBECOLUMNS); // DCDESCRIBE needs protocol 3
}

TEST_F(NucleusQueryTest, FullDescriptionCarriesTablesAndDomains)
{
    connect(3);
    SimTable table = Integers(1);
    table.columns[0].table = "ORDERS";
    table.columns[0].schema = "SALES";
    table.columns[0].tableColumn = "ORDER_NO";
    table.columns[0].domain = "ORDER_NUMBER";
    table.columns[0].domainId = 41;
    table.columns[0].flags = 0x02 | 0x01;
    server.setTable(table);
    // The catalog name is taken from the session; the table given to the server carries none.
    std::snprintf(session.catalog, sizeof session.catalog, "SHOP");
    session.fullDescribe = 1;
    ASSERT_EQ(openQuery(1), 0) << ca.szError;
    EXPECT_EQ(server.requests().back().command, NUCLEUS_API_DCDESCRIBE);
    const SQLVAR& v = query->columns->sqlvar[0];
    EXPECT_STREQ(v.sqlname, "N");
    EXPECT_STREQ(v.sqltable, "ORDERS");
    EXPECT_STREQ(v.sqlschema, "SALES");
    EXPECT_STREQ(v.sqlcatalog, "SHOP");
    EXPECT_STREQ(v.sqldomain, "ORDER_NUMBER");
    EXPECT_EQ(v.sqldomainid, 41);
    // The mask limits the check to the two bits set above, so other flags may be present.
    EXPECT_EQ(v.sqlflags & 3, 3);
}

TEST_F(NucleusQueryTest, RowsOfEveryTypeArriveInBothOrdersAndProtocols)
{
    struct Case
    {
        int protocol;
        bool big;
        int widthByte;
        int kind; // SSA sends DECIMAL values as text
    };
    for (const Case& c : {Case{3, false, 0x40, 1}, Case{2, true, 0x20, 1}, Case{3, true, 0x40, 4}})
    {
        SCOPED_TRACE(testing::Message()
                     << "protocol " << c.protocol << (c.big ? " big-endian" : "") << " kind " << c.kind);
        // Each case starts its own server and session because the greeting, with protocol and byte
        // order, is read when connecting. The fixture's members stay unused, so the end of the
        // loop cleans up by hand.
        NucleusSimServer sim;
        ASSERT_TRUE(sim.start());
        SimHello hello;
        hello.protocol = c.protocol;
        hello.orderByte = c.big ? 'B' : 'L';
        hello.widthByte = c.widthByte;
        hello.kind = c.kind;
        sim.setHello(hello);
        SimTable table;
        // The DECIMAL length packs digits and decimals into one number: 6*256+2 stands for six
        // digits, two of them after the point, as in -1234.56.
        table.columns = {{"S", 1, 2},
                         {"I", 2, 4},
                         {"B", 21, 8},
                         {"D", 3, 8},
                         {"R", 15, 4},
                         {"DT", 4, 6},
                         {"TM", 7, 3},
                         {"TS", 11, 12},
                         {"C", 6, 6},
                         {"V", 9, 10},
                         {"DEC", 8, 6 * 256 + 2},
                         {"BL", 23, 16}};
        // The large negative number does not fit 32 bits, so a cut or swapped half would show. The
        // binary value is given with its length because it begins with a zero byte.
        table.rows.push_back({SimValue::Int(-7), SimValue::Int(123456), SimValue::Int(-9000000000LL),
                              SimValue::Real(2.5), SimValue::Real(-0.25), SimValue::Parts({2026, 12, 17}),
                              SimValue::Parts({23, 59, 58}), SimValue::Parts({1999, 1, 2, 3, 4, 5, 123456}),
                              SimValue::Text("ab"), SimValue::Text("hello"), SimValue::Text("-1234.56"),
                              SimValue::Text(std::string("\0\1\2", 3))});
        std::vector<SimValue> nulls(12, SimValue::Null());
        table.rows.push_back(nulls);
        sim.setTable(table);

        NucleusSession s{};
        std::snprintf(s.host, sizeof s.host, "127.0.0.1");
        s.port = sim.port();
        s.fetchBufferSize = 524288;
        s.queries = ListNew(100);
        ENGAPICA ca{};
        ASSERT_EQ(openConnection(&ca, &s, 5, nullptr, nullptr), 0);
        NucleusQuery* q = nullptr;
        ASSERT_EQ(NewQuery(&s, &q), 0);
        QueryValues command{};
        command.Command = NUCLEUS_API_COMMAND;
        command.szString1 = "SELECT";
        ASSERT_EQ(dispatchRequest(&ca, &s, q, &command), 0);
        q->rowLimit = 2;
        ASSERT_EQ(DescribeQuery(&ca, &s, q, 0, ca.nColumns, 0), 0) << ca.szError;
        // One target column is enough to make the fetch read a block. The other columns are
        // checked in the query's own arrays.
        SQLDA* target = NewSqlda(1);
        target->sqld = 1;
        // The copied entry still points into the query's arrays. Both pointers are replaced by
        // local variables before fetching, so the row is not delivered onto the block itself.
        target->sqlvar[0] = q->columns->sqlvar[1];
        int32_t ind = 0, value = 0;
        target->sqlvar[0].sqlind = &ind;
        target->sqlvar[0].sqldata = &value;
        ASSERT_EQ(FetchRow(&ca, &s, q, target, 0, 0), 0) << ca.szError;
        EXPECT_EQ(sim.malformed(), 0);
        // Both rows came in one block, which lets the NULL row be checked below without a second
        // fetch.
        EXPECT_EQ(q->rowsInBuffer, 2);

        const SQLVAR* v = q->columns->sqlvar;
        // A column's values lie one after another, so row 1 of an 8-byte column starts 8 bytes in.
        const auto at = [](const SQLVAR& var, int row) {
            return static_cast<const unsigned char*>(var.sqldata) +
                   row * ElementSize(var.sqltype, var.sqllen);
        };
        int16_t s16;
        // Copying the bytes avoids relying on the alignment of the array.
        std::memcpy(&s16, at(v[0], 0), 2);
        EXPECT_EQ(s16, -7);
        int32_t i32;
        std::memcpy(&i32, at(v[1], 0), 4);
        EXPECT_EQ(i32, 123456);
        int64_t i64;
        std::memcpy(&i64, at(v[2], 0), 8);
        EXPECT_EQ(i64, -9000000000LL);
        double d;
        std::memcpy(&d, at(v[3], 0), 8);
        EXPECT_EQ(d, 2.5);
        float f;
        std::memcpy(&f, at(v[4], 0), 4);
        EXPECT_EQ(f, -0.25f);
        int32_t parts[7];
        // A date is stored as three 32-bit integers, 12 bytes, although its column length is 6; a
        // timestamp takes seven, 28 bytes.
        std::memcpy(parts, at(v[5], 0), 12);
        EXPECT_EQ(std::vector<int>(parts, parts + 3), (std::vector<int>{2026, 12, 17}));
        std::memcpy(parts, at(v[6], 0), 12);
        EXPECT_EQ(std::vector<int>(parts, parts + 3), (std::vector<int>{23, 59, 58}));
        std::memcpy(parts, at(v[7], 0), 28);
        EXPECT_EQ(std::vector<int>(parts, parts + 7), (std::vector<int>{1999, 1, 2, 3, 4, 5, 123456}));
        // Fixed-length text is padded with blanks to its 6 characters.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(at(v[8], 0)), 6), "ab    ");
        // Varying text starts with a 4-byte length followed by its characters; the binary value in
        // the last column has the same form.
        std::memcpy(&i32, at(v[9], 0), 4);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(at(v[9], 0)) + 4, static_cast<size_t>(i32)),
                  "hello");
        EXPECT_STREQ(reinterpret_cast<const char*>(at(v[10], 0)), "-1234.56");
        std::memcpy(&i32, at(v[11], 0), 4);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(at(v[11], 0)) + 4, static_cast<size_t>(i32)),
                  std::string("\0\1\2", 3));
        for (int i = 0; i < 12; ++i)
        {
            // Indicators are arrays by row as well: 0 for the first row's values, -1 for the NULLs
            // of the second.
            EXPECT_EQ(v[i].sqlind[0], 0) << v[i].sqlname;
            EXPECT_EQ(v[i].sqlind[1], -1) << v[i].sqlname;
        }
        // Just the SQLDA is released, because its two pointers lead to local variables.
        Release(target);
        // The queries are freed while the connection is open, since ending a statement takes a
        // request, and before the list that holds them is destroyed.
        FreeAllQueries(&s);
        ListDestroy(s.queries, nullptr, nullptr);
        closeConnection(&s);
    }
}

TEST_F(NucleusQueryTest, BinaryColumnsFetchOneRowAtATime)
{
    connect();
    SimTable table = Integers(3);
    table.columns.push_back({"BIN", 22, 3});
    for (auto& row : table.rows)
        row.push_back(SimValue::Text("xyz"));
    table.rows[1][0] = SimValue::Null();
    server.setTable(table);
    ASSERT_EQ(openQuery(3), 0);
    // A single binary column forces one row at a time however small the rows are, so the log shows
    // three plain fetches.
    EXPECT_EQ(query->rowsPerBuffer, 1);
    makeTarget();
    EXPECT_EQ(fetch(), 1);
    EXPECT_EQ(std::string(static_cast<const char*>(target->sqlvar[1].sqldata), 3), "xyz");
    // Row 2 has a NULL integer, so the helper would return whatever the target still held; the
    // indicator is checked instead.
    EXPECT_EQ(FetchRow(&ca, &session, query, target, 0, 0), 0);
    EXPECT_EQ(target->sqlvar[0].sqlind[0], -1);
    EXPECT_EQ(fetch(), 3);
    EXPECT_EQ(Fetches(server.requests()), (std::vector<int64_t>{0, 0, 0}));
}

TEST_F(NucleusQueryTest, RowLimitAndMaxRowsBoundTheBuffer)
{
    connect();
    server.setTable(Integers(30));
    ASSERT_EQ(openQuery(10), 0);
    // The limit of 10 is rounded up to 16 for the buffer, yet the request in the log asks for just
    // the 10 rows that exist.
    EXPECT_EQ(query->rowsPerBuffer, 16);
    makeTarget();
    for (int row = 1; row <= 10; ++row)
        ASSERT_EQ(fetch(), row);
    EXPECT_EQ(fetch(), -1000100);
    EXPECT_EQ(Fetches(server.requests()), (std::vector<int64_t>{10}));
    releaseTarget();
    FreeQuery(&session, query, 0);
    // The fixture holds one query at a time, so it is freed and cleared before openQuery stores a
    // new one.
    query = nullptr;

    struct Case
    {
        int64_t limit, maxRows;
        int rows;
    };
    // The smaller known bound counts, rounded up to a multiple of 8: 5 gives 8, 20 under a limit
    // of 100 gives 24, and 10 under a maximum of 20 gives 16. With neither bound the block takes
    // the upper limit of 65536.
    for (const Case& c : {Case{-1, 5, 8}, Case{100, 20, 24}, Case{10, 20, 16}, Case{-1, 0, 65536}})
    {
        ASSERT_EQ(openQuery(c.limit, c.maxRows), 0);
        EXPECT_EQ(query->rowsPerBuffer, c.rows) << c.limit << " " << c.maxRows;
        FreeQuery(&session, query, 0);
        query = nullptr;
    }
}
