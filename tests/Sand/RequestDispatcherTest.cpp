// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Sand library's request dispatcher against the simulated Nucleus server: the
// command and support checks, the packed requests of both protocols and byte orders, response
// unpacking with the exact-size check, state words, the result mappings, and the link faults
// (closed link, Retcode -10106, exclusive mode, bytes before a request, a huge payload length,
// a shut-down that never ends).
#include "SimSession.h"

#include "NucleusSimEncoder.h"
#include "Sand/RequestDispatcher.h"
#include "Sand/SandTrace.h"
#include "Sand/Sqlda.h"

#include "core/TestHooks.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace sand;

namespace
{
struct SqldaDeleter
{
    void operator()(SQLDA* p) const { Release(p); }
};
using SqldaPtr = std::unique_ptr<SQLDA, SqldaDeleter>;

QueryValues Request(int command, const char* text = nullptr)
{
    QueryValues r{};
    r.Command = command;
    r.szString1 = text;
    return r;
}
} // namespace

class RequestDispatcherTest : public SimSession
{
protected:
    int send(QueryValues& r, NucleusQuery* query = nullptr)
    {
        ca = {};
        return dispatchRequest(&ca, &session, query, &r);
    }

    ENGAPICA ca{};
};

TEST_F(RequestDispatcherTest, UnknownCommandIsRefusedBeforeAnyTraffic)
{
    connect();
    for (int command : {19, 99, 0})
    {
        QueryValues r = Request(command);
        EXPECT_EQ(send(r), -10000) << command;
        EXPECT_STREQ(ca.szError, "Internal error (invalid function)");
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RequestDispatcherTest, SupportDependsOnProtocolKindAndVersion)
{
    struct Case
    {
        const char* id;
        int kind, protocol, major, minor, revision, command, expected;
    };
    const Case cases[] = {
        {"LOGIN on Nucleus 3.5", 1, 3, 3, 5, 0, NUCLEUS_API_LOGIN, -10002},
        {"LOGIN on Nucleus 4.0", 1, 3, 4, 0, 0, NUCLEUS_API_LOGIN, 0},
        {"LOGIN on SSA 1.0", 4, 3, 1, 0, 0, NUCLEUS_API_LOGIN, 0},
        {"MOVEFETCH on 3.2 revision 0", 1, 3, 3, 2, 0, NUCLEUS_API_MOVEFETCH, -10002},
        {"MOVEFETCH on 3.2 revision 1", 1, 3, 3, 2, 1, NUCLEUS_API_MOVEFETCH, 0},
        {"MOVEFETCH on Octopus 3.3", 2, 2, 3, 3, 0, NUCLEUS_API_MOVEFETCH, 0},
        {"MOVEFETCH on SSA", 4, 3, 9, 0, 1, NUCLEUS_API_MOVEFETCH, -10002},
        {"DCDESCRIBE on protocol 2", 1, 2, 4, 0, 0, NUCLEUS_API_DCDESCRIBE, -10002},
        {"DESCRIBEPARAMETERS on protocol 2", 1, 2, 3, 2, 0, NUCLEUS_API_DESCRIBEPARAMETERS, 0},
        {"OPEN on SSA", 4, 3, 1, 0, 0, NUCLEUS_API_OPEN, -10002},
        {"COMMAND on an unknown kind", 3, 3, 4, 0, 0, NUCLEUS_API_COMMAND, -10105},
        {"command outside the table", 1, 3, 4, 0, 0, 19, -10002},
    };
    for (const Case& c : cases)
    {
        NucleusSession s{};
        s.serverKind = c.kind;
        s.protocolVersion = c.protocol;
        s.major = c.major;
        s.minor = c.minor;
        s.revision = c.revision;
        EXPECT_EQ(commandSupported(&s, c.command), c.expected) << c.id;
    }
}

TEST_F(RequestDispatcherTest, UnsupportedCommandSendsNothing)
{
    connect(3, false, 3, 5);
    QueryValues r = Request(NUCLEUS_API_LOGIN);
    EXPECT_EQ(send(r), -10002);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_GE(session.socket, 0);
}

TEST_F(RequestDispatcherTest, MissingRequiredItemsAreNamed)
{
    connect();
    const std::pair<int, const char*> cases[] = {
        {NUCLEUS_API_FETCH, "No SQLDA for EngApiFetch or EngApiMovefetch"},
        {NUCLEUS_API_MOVEFETCH, "No SQLDA for EngApiFetch or EngApiMovefetch"},
        {NUCLEUS_API_SQLSTATES, "No data for EngApiGetstat of EngApiStates"},
        {NUCLEUS_API_STATUS, "No data for EngApiStatus"},
        {NUCLEUS_API_COMMAND,
         "No string for EngApiCommand or EngApiPrepare or EngApiRDBAFunction or EngApiSyntax"},
        {NUCLEUS_API_PREPARE,
         "No string for EngApiCommand or EngApiPrepare or EngApiRDBAFunction or EngApiSyntax"},
        {NUCLEUS_API_DESCRIBECOLUMNS,
         "No SQLDA for EngApiDCDescribe or EngApiDescribeColumns or EngApiDescribeParameters"},
        {NUCLEUS_API_DCDESCRIBE,
         "No SQLDA for EngApiDCDescribe or EngApiDescribeColumns or EngApiDescribeParameters"},
        {NUCLEUS_API_BLOCKFETCH, "No SQLDA for EngApiBlockFetch"},
        {NUCLEUS_API_PREPAREVAR, "No SQL string for EngApiPreparVar"},
    };
    for (const auto& [command, text] : cases)
    {
        QueryValues r = Request(command);
        EXPECT_EQ(send(r), -10000) << command;
        EXPECT_STREQ(ca.szError, text) << command;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RequestDispatcherTest, PrepareIsPackedForEitherProtocolAndByteOrder)
{
    struct Case
    {
        int protocol;
        bool big;
        size_t fixed;
    };
    for (const Case& c : {Case{2, false, 111}, Case{3, false, 115}, Case{2, true, 111}, Case{3, true, 115}})
    {
        SCOPED_TRACE(testing::Message() << "protocol " << c.protocol << (c.big ? " big" : " little"));
        NucleusSimServer sim;
        ASSERT_TRUE(sim.start());
        SimHello hello;
        hello.protocol = c.protocol;
        hello.orderByte = c.big ? 'B' : 'L';
        sim.setHello(hello);
        NucleusSession s{};
        std::snprintf(s.host, sizeof s.host, "127.0.0.1");
        s.port = sim.port();
        ENGAPICA open{};
        ASSERT_EQ(openConnection(&open, &s, 5, nullptr, nullptr), 0);
        s.receipt = 4242;
        QueryValues r = Request(NUCLEUS_API_PREPARE, "SELECT 1");
        r.EngineNotices = 0x1234;
        ENGAPICA result{};
        EXPECT_EQ(dispatchRequest(&result, &s, nullptr, &r), 0) << result.szError;
        const auto log = sim.requests();
        ASSERT_EQ(log.size(), 1u);
        const SimRequest& q = log[0];
        EXPECT_EQ(q.packet.size(), c.fixed + std::strlen("SELECT 1") + 1);
        EXPECT_EQ(q.headerVersion, c.protocol);
        EXPECT_EQ(q.payloadLength, q.packet.size() - 10);
        EXPECT_EQ(q.fixed0, 4);
        EXPECT_EQ(q.queryId, 10000);
        EXPECT_EQ(q.queryId2, 10000);
        EXPECT_EQ(q.command, NUCLEUS_API_PREPARE);
        EXPECT_EQ(q.engineNotices, 0x1234);
        EXPECT_EQ(q.retcode, -10106);
        EXPECT_EQ(q.receipt, 4242);
        EXPECT_EQ(q.strings[0], "SELECT 1");
        EXPECT_TRUE(q.stringPresent[0]);
        EXPECT_FALSE(q.stringPresent[1]);
        EXPECT_EQ(q.controls, (std::array<int, 7>{0x18, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(sim.malformed(), 0);
        closeConnection(&s);
    }
}

TEST_F(RequestDispatcherTest, MoveFetchPositionTravelsInTheIntegerField)
{
    for (int protocol : {3, 2})
    {
        SCOPED_TRACE(protocol);
        NucleusSimServer sim;
        ASSERT_TRUE(sim.start());
        SimHello hello;
        hello.protocol = protocol;
        sim.setHello(hello);
        NucleusSession s{};
        std::snprintf(s.host, sizeof s.host, "127.0.0.1");
        s.port = sim.port();
        ENGAPICA open{};
        ASSERT_EQ(openConnection(&open, &s, 5, nullptr, nullptr), 0);
        SqldaPtr sqlda(NewSqlda(1));
        sqlda->sqld = 1;
        sqlda->sqlvar[0].sqltype = NUCLEUS_TYPE_INTEGER;
        sqlda->sqlvar[0].sqllen = 4;
        SimResponse answer;
        answer.retcode = 100;
        sim.push(answer);
        const int64_t position = 0x100000005LL;
        QueryValues r = Request(NUCLEUS_API_MOVEFETCH);
        r.sqlda1 = sqlda.get();
        r.Integer1 = static_cast<int32_t>(position);
        r.Integer64 = position;
        ENGAPICA result{};
        EXPECT_EQ(dispatchRequest(&result, &s, nullptr, &r), 100) << result.szError;
        const SimRequest q = sim.requests().at(0);
        EXPECT_EQ(q.integer, protocol == 3 ? position : 5);
        EXPECT_EQ(q.iInteger2, 5);
        EXPECT_EQ(r.nOptions & 1, protocol == 3 ? 1 : 0);
        EXPECT_EQ(q.controls[5], 0x33);
        closeConnection(&s);
    }
}

TEST_F(RequestDispatcherTest, ResponseCannotTurnAPositionedFetchIntoRowsMode)
{
    // A MOVEFETCH to row 100 answered with the rows bit and 5 rows wrote past a 4-row buffer.
    connect();
    std::vector<int32_t> indicators(4 + 4, 0x5A5A5A5A); // 4 rows and a guard past them
    std::vector<int32_t> values(4 + 4, 0x5A5A5A5A);
    SqldaPtr sqlda(NewSqlda(1));
    sqlda->sqld = 1;
    sqlda->sqlvar[0].sqltype = NUCLEUS_TYPE_INTEGER;
    sqlda->sqlvar[0].sqllen = 4;
    sqlda->sqlvar[0].sqlind = indicators.data();
    sqlda->sqlvar[0].sqldata = values.data();
    SimColumn column;
    column.name = "N";
    SimResponse hostile;
    hostile.controls = std::array<int, 7>{0, 0, 0, 0, 0, 0x73, 0};
    hostile.result = SimTable{{column}, {}};
    for (int k = 1; k <= 5; ++k)
        hostile.result->rows.push_back({SimValue::Int(k)});
    server.push(hostile);
    QueryValues r = Request(NUCLEUS_API_MOVEFETCH);
    r.sqlda1 = sqlda.get();
    r.Integer1 = 100;
    r.Integer64 = 100;
    EXPECT_EQ(send(r), -10000);
    EXPECT_STREQ(ca.szError, "Internal error (invalid unpack size)");
    EXPECT_EQ(r.ControlSqlda, 0x33) << "the request's direction stays the request's";
    for (size_t k = 4; k < values.size(); ++k)
    {
        EXPECT_EQ(values[k], 0x5A5A5A5A) << "value past the buffer, row " << k;
        EXPECT_EQ(indicators[k], 0x5A5A5A5A) << "indicator past the buffer, row " << k;
    }
}

TEST_F(RequestDispatcherTest, DescribeSendsPlaceholdersAndWideFetchSendsValues)
{
    connect();
    SqldaPtr five(NewSqlda(5));
    QueryValues describe{};
    describe.Command = NUCLEUS_API_DESCRIBECOLUMNS;
    describe.sqlda1 = five.get();
    EXPECT_EQ(send(describe), 0);
    describe = {};
    describe.Command = NUCLEUS_API_DCDESCRIBE;
    describe.sqlda1 = five.get();
    EXPECT_EQ(send(describe), 0);

    std::vector<int32_t> indicators(120);
    std::vector<int32_t> values(120);
    SqldaPtr wide(NewSqlda(120));
    for (int columns : {120, 99})
    {
        wide->sqld = columns;
        for (int i = 0; i < columns; ++i)
        {
            wide->sqlvar[i].sqltype = NUCLEUS_TYPE_INTEGER;
            wide->sqlvar[i].sqllen = 4;
            wide->sqlvar[i].sqlind = &indicators[i];
            wide->sqlvar[i].sqldata = &values[i];
        }
        SimResponse none;
        none.retcode = 100;
        server.push(none);
        QueryValues fetch{};
        fetch.Command = NUCLEUS_API_FETCH;
        fetch.sqlda1 = wide.get();
        EXPECT_EQ(send(fetch), 100);
    }
    const auto log = server.requests();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].sqlda[0].n, 5);
    EXPECT_EQ(log[0].sqlda[0].d, 0);
    for (const auto& d : log[0].sqlda[0].descriptors)
        EXPECT_EQ(d.type, NUCLEUS_TYPE_CHAR);
    EXPECT_EQ(log[0].controls[5], 0x12);
    EXPECT_EQ(log[1].sqlda[0].n, 10);
    EXPECT_EQ(log[2].controls[5], 0x1B);
    EXPECT_EQ(log[2].sqlda[0].n, 120);
    EXPECT_TRUE(log[2].sqlda[0].descriptors[0].indicator);
    EXPECT_FALSE(log[2].sqlda[0].values.empty());
    EXPECT_EQ(log[3].controls[5], 0x33);
    EXPECT_TRUE(log[3].sqlda[0].values.empty());
    EXPECT_EQ(server.malformed(), 0);
}

TEST_F(RequestDispatcherTest, ResponseFieldsReachTheRecordContextAndQuery)
{
    connect();
    SimResponse answer;
    answer.queryId = 7;
    answer.retcode = 3;
    answer.columns = 5;
    answer.parameters = 2;
    answer.rows = 123456789012LL;
    answer.message = std::string(40, 'm');
    answer.errorText = "warning text";
    answer.receipt = 99;
    answer.stateC = 3;
    answer.stateV = 5;
    server.push(answer);
    NucleusQuery query{};
    query.serverNumber = -1;
    QueryValues r = Request(NUCLEUS_API_PREPARE, "SELECT a FROM t");
    EXPECT_EQ(send(r, &query), 3);
    EXPECT_EQ(query.serverNumber, 7);
    EXPECT_EQ(ca.nColumns, 5);
    EXPECT_EQ(ca.nParameters, 2);
    EXPECT_EQ(ca.nRows, 123456789012LL);
    EXPECT_EQ(std::string(ca.szMessage), std::string(31, 'm'));
    EXPECT_STREQ(ca.szError, "warning text");
    EXPECT_EQ(r.EngApiCA.Receipt, 99);
    EXPECT_EQ(session.stateA, 2);
    EXPECT_EQ(session.stateB, 3);
    EXPECT_EQ(session.stateC, 5);

    answer = {};
    answer.queryId = 12000;
    answer.parameters = 4;
    answer.stateC = 6;
    answer.stateV = 0;
    server.push(answer);
    QueryValues prepareVar = Request(NUCLEUS_API_PREPAREVAR, "SELECT ?");
    EXPECT_EQ(send(prepareVar, &query), 0);
    EXPECT_EQ(query.serverNumber, -1);
    EXPECT_EQ(ca.nParameters, 4);
    EXPECT_EQ(session.stateA, 1);
    EXPECT_EQ(session.stateB, 5);
    EXPECT_EQ(session.stateC, -1);

    query.serverNumber = 3;
    QueryValues end = Request(NUCLEUS_API_QEND);
    EXPECT_EQ(send(end, &query), 0);
    EXPECT_EQ(server.requests().back().queryId, 3);
    EXPECT_EQ(query.serverNumber, -1);
}

TEST_F(RequestDispatcherTest, ProtocolTwoKeepsStateWordAAndClearsNothingElse)
{
    connect(2);
    session.stateA = 9;
    session.stateB = 8;
    session.stateC = 7;
    SimResponse answer;
    answer.stateC = 3;
    answer.stateV = 5;
    server.push(answer);
    QueryValues r = Request(NUCLEUS_API_COMMIT);
    EXPECT_EQ(send(r), 0);
    EXPECT_EQ(session.stateA, 9);
    EXPECT_EQ(session.stateB, 8);
    EXPECT_EQ(session.stateC, 7);
}

TEST_F(RequestDispatcherTest, LinkFaultsCloseTheSession)
{
    struct Case
    {
        const char* id;
        SimResponse answer;
        int expected;
    };
    SimResponse severed;
    severed.retcode = -10106;
    SimResponse closed;
    closed.closeInstead = true;
    SimResponse exclusive;
    exclusive.headerStatus = 1;
    SimResponse huge;
    huge.payloadLength = 0x7FFFFFF0;
    SimResponse negative;
    negative.payloadLength = 0x80000010u;
    const Case cases[] = {
        {"Retcode -10106 in a complete answer", severed, -10106},
        {"server closes instead of answering", closed, -10106},
        {"exclusive-mode header", exclusive, -10104},
        {"payload length beyond the maximum", huge, -10107},
        {"payload length negative as a signed number", negative, -10107},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        NucleusSimServer sim;
        ASSERT_TRUE(sim.start());
        NucleusSession s{};
        std::snprintf(s.host, sizeof s.host, "127.0.0.1");
        s.port = sim.port();
        ENGAPICA open{};
        ASSERT_EQ(openConnection(&open, &s, 5, nullptr, nullptr), 0);
        sim.push(c.answer);
        QueryValues r = Request(NUCLEUS_API_COMMIT);
        ENGAPICA result{};
        EXPECT_EQ(dispatchRequest(&result, &s, nullptr, &r), c.expected);
        EXPECT_EQ(s.socket, -1);
        EXPECT_EQ(s.bufferSize, kInitialBufferSize); // nothing was allocated for a length from the wire
        QueryValues again = Request(NUCLEUS_API_COMMIT);
        EXPECT_EQ(dispatchRequest(&result, &s, nullptr, &again), -10102);
        EXPECT_EQ(sim.requests().size(), 1u);
        closeConnection(&s);
    }
}

TEST_F(RequestDispatcherTest, BytesBeforeARequestAreHeardInsteadOfSending)
{
    for (bool exclusive : {true, false})
    {
        SCOPED_TRACE(exclusive ? "exclusive-mode header" : "other bytes");
        NucleusSimServer sim;
        ASSERT_TRUE(sim.start());
        SimHello hello;
        hello.after = exclusive ? NucleusSimEncoder(3, false, 8).header(0, 1) : std::vector<uint8_t>{1, 2, 3};
        sim.setHello(hello);
        NucleusSession s{};
        std::snprintf(s.host, sizeof s.host, "127.0.0.1");
        s.port = sim.port();
        ENGAPICA open{};
        ASSERT_EQ(openConnection(&open, &s, 5, nullptr, nullptr), 0);
        ASSERT_EQ(AfxSocketWaitReadable(s.socket, INFINITE), 1);
        QueryValues r = Request(NUCLEUS_API_COMMIT);
        ENGAPICA result{};
        EXPECT_EQ(dispatchRequest(&result, &s, nullptr, &r), exclusive ? -10104 : -10106);
        EXPECT_EQ(s.socket, -1);
        EXPECT_TRUE(sim.requests().empty());
        closeConnection(&s);
    }
}

TEST_F(RequestDispatcherTest, LongResponseGrowsTheBufferFirst)
{
    connect();
    SimResponse answer;
    // 105 fixed bytes, an empty error text, two counts, the skipped text, 16 bytes of state.
    answer.skipped = std::string(2000000 - 105 - 1 - 4 - 1 - 16, 's');
    server.push(answer);
    QueryValues r = Request(NUCLEUS_API_COMMIT);
    EXPECT_EQ(send(r), 0) << ca.szError;
    EXPECT_EQ(session.bufferSize, 2000024);
    QueryValues next = Request(NUCLEUS_API_COMMIT);
    EXPECT_EQ(send(next), 0);
    EXPECT_EQ(session.bufferSize, 2000024);
}

TEST_F(RequestDispatcherTest, ResponseOfTheWrongSizeIsAnInternalError)
{
    connect();
    SimResponse longer;
    longer.extraBytes = 3;
    server.push(longer);
    QueryValues r = Request(NUCLEUS_API_COMMIT);
    EXPECT_EQ(send(r), -10000);
    EXPECT_STREQ(ca.szError, "Internal error (invalid unpack size)");

    // An error text without its zero byte runs into the counts and past the end.
    SimResponse truncated;
    truncated.errorText = std::string(40, 'e');
    truncated.payloadLength = 105 + 20;
    server.push(truncated);
    QueryValues s = Request(NUCLEUS_API_COMMIT);
    EXPECT_EQ(send(s), -10000);
    EXPECT_STREQ(ca.szError, "Internal error (invalid unpack size)");
}

TEST_F(RequestDispatcherTest, ServerFailuresAreMapped)
{
    struct Case
    {
        const char* id;
        int command;
        int retcode;
        const char* text;
        int expected;
        const char* expectedText;
        const char* expectedState;
    };
    const Case cases[] = {
        {"login -96", NUCLEUS_API_LOGIN, -96, "", -10103, "Verify user name and password", ""},
        {"login -93", NUCLEUS_API_LOGIN, -93, "x", -10103, "Verify user name and password", ""},
        {"login -95", NUCLEUS_API_LOGIN, -95, "old text", -10105, "", ""},
        {"login -101", NUCLEUS_API_LOGIN, -101, "", -10105, "", ""},
        {"login -90", NUCLEUS_API_LOGIN, -90, "", -10103, "Maximum number of sessions reached", ""},
        {"login locked", NUCLEUS_API_LOGIN, -7, "Database is locked by SMITH: since noon", -10103,
         "Database is locked by SMITH", ""},
        {"login other", NUCLEUS_API_LOGIN, -7, "No: way", -10103, "No: way", ""},
        {"-268 without text", NUCLEUS_API_COMMIT, -268, "", -10000, "Shutdown already in progress", "Q0200"},
        {"-268 with text", NUCLEUS_API_COMMIT, -268, "going down", -268, "going down", "Q0200"},
        {"-245", NUCLEUS_API_COMMIT, -245, "", -10107, "", ""},
        {"-50", NUCLEUS_API_COMMIT, -50, "", -10000, "Server error: Memory allocation", "Q0301"},
        {"-10 with text", NUCLEUS_API_COMMIT, -10, "own", -10000, "own", "Q0301"},
        {"-22", NUCLEUS_API_COMMIT, -22, "", -10000,
         "Server error: Maximum number of queries already allocated for user", "Q0302"},
        {"other", NUCLEUS_API_COMMIT, -5, "bad", -5, "bad", ""},
    };
    connect();
    for (const Case& c : cases)
    {
        SimResponse answer;
        answer.retcode = c.retcode;
        answer.errorText = c.text;
        server.push(answer);
        QueryValues r = Request(c.command);
        EXPECT_EQ(send(r), c.expected) << c.id;
        EXPECT_STREQ(ca.szError, c.expectedText) << c.id;
        EXPECT_STREQ(ca.szState, c.expectedState) << c.id;
    }
}

TEST_F(RequestDispatcherTest, LoginAndReceiptStoreTheReceipt)
{
    connect();
    SimResponse answer;
    answer.integer1 = 5150;
    server.push(answer);
    const char pictures[] = "YYYY-MM-DD";
    QueryValues r = Request(NUCLEUS_API_LOGIN, "CATALOG");
    r.szString2 = "USER";
    r.Data1 = const_cast<char*>(pictures);
    r.cbData1 = sizeof pictures;
    session.timezone = -60;
    EXPECT_EQ(send(r), 0);
    EXPECT_EQ(session.receipt, 5150);
    const SimRequest q = server.requests().at(0);
    EXPECT_EQ(q.iInteger2, -60);
    EXPECT_EQ(q.strings[1], "USER");
    EXPECT_EQ(q.data1, std::string(pictures, sizeof pictures));
    EXPECT_EQ(q.controls, (std::array<int, 7>{0x18, 0x18, 0, 0x18, 0, 0, 0}));
    // Data1 starts on a multiple of 8 of the packet.
    EXPECT_EQ(q.packet.size(), (115 + 8 + 5 + 7) / 8 * 8 + sizeof pictures);
}

TEST_F(RequestDispatcherTest, DiagnosticRecordsAreDecodedWithinTheirRoom)
{
    connect();
    SimResponse answer;
    SimDiagnostic first;
    first.number = 17;
    first.texts[0] = "42S02";
    first.texts[14] = "Table not found";
    first.number2 = 99;
    first.database = "DB1";
    SimDiagnostic second = first;
    second.texts[0] = "XXXXX";
    answer.diagnostics = {first, second};
    server.push(answer);
    intptr_t entries[kDiagnosticEntries + 1] = {};
    entries[kDiagnosticEntries] = 0x5A5A;
    QueryValues r{};
    r.Command = NUCLEUS_API_SQLSTATES;
    r.Data1 = entries;
    r.cbData1 = kDiagnosticEntries * sizeof(intptr_t);
    EXPECT_EQ(send(r), 0) << ca.szError;
    EXPECT_EQ(r.iInteger2, 2);
    EXPECT_EQ(entries[0], 17);
    EXPECT_STREQ(reinterpret_cast<const char*>(entries[1]), "42S02");
    EXPECT_STREQ(reinterpret_cast<const char*>(entries[15]), "Table not found");
    EXPECT_EQ(entries[16], 99);
    EXPECT_STREQ(reinterpret_cast<const char*>(entries[18]), "DB1");
    EXPECT_EQ(entries[kDiagnosticEntries], 0x5A5A); // the second record had no room
    EXPECT_EQ(server.requests().at(0).controls[3], 0x07);

    // A text that does not end inside the block is not read past it.
    SimResponse broken;
    broken.iInteger2 = 1;
    broken.data1 = std::string("\x01\x00", 2) + "no terminator";
    server.push(broken);
    QueryValues again{};
    again.Command = NUCLEUS_API_SQLSTATES;
    again.Data1 = entries;
    again.cbData1 = kDiagnosticEntries * sizeof(intptr_t);
    EXPECT_EQ(send(again), -10000);
    EXPECT_STREQ(ca.szError, "Internal error (invalid unpack size)");
}

TEST_F(RequestDispatcherTest, ShutdownWaitsForTheServerToClose)
{
    connect();
    SimResponse answer;
    answer.retcode = 10040;
    answer.engineNotices = 0x10;
    answer.closeAfterMs = 300;
    server.push(answer);
    QueryValues r = Request(NUCLEUS_API_COMMAND, "SHUTDOWN");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(send(r), 10040);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(session.socket, -1);
}

TEST_F(RequestDispatcherTest, ShutdownWaitIsBoundedWhenTheServerStaysOpen)
{
    connect();
    SimResponse answer;
    answer.retcode = 10040;
    answer.engineNotices = 0x10;
    server.push(answer);
    AfxSetTestClock(1700000000000LL, 5000);
    QueryValues r = Request(NUCLEUS_API_COMMAND, "SHUTDOWN");
    EXPECT_EQ(send(r), 10040);
    AfxResetTestClock();
    EXPECT_EQ(session.socket, -1);
}

TEST_F(RequestDispatcherTest, CommunicationTraceFramesEveryRequest)
{
    connect();
    const std::string folder = tarvik::test::MakeTempFolder("comm");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/nucleus.ini",
                                        "[trace]\nCOMMTrace = 2\nTraceDestination = " + folder + "\n"));
    setenv("NUCLEUS", ("SUPPORT:" + folder).c_str(), 1);
    OpenTraceFile(CommTrace(), "COMMTrace", "comm.trc");
    unsetenv("NUCLEUS");
    ASSERT_EQ(TraceOn(CommTrace()), 1);
    QueryValues r = Request(NUCLEUS_API_COMMAND, "COMMIT");
    EXPECT_EQ(send(r), 0);
    SqldaPtr sqlda(NewSqlda(1));
    QueryValues describe{};
    describe.Command = NUCLEUS_API_DESCRIBEPARAMETERS;
    describe.sqlda1 = sqlda.get();
    EXPECT_EQ(send(describe), 0);
    CloseTraceFile(CommTrace());
    const std::string text = tarvik::test::ReadFile(folder + "/comm.trc");
    const char* expected[] = {
        "\n*****************************\n* Entering EngApiCommand    *\n*****************************\n\n",
        ("----------------------\n- Sending PacketHeader\n- \tversion = 3\n- \tpktsize = 112\n"
         "----------------------\n\n"),
        "----------------------\n- Receiving PacketHeader\n- \tpktsize = ",
        "Total data packed: 122\n\n",
        "\n*****************************\n* Leaving call              *\n*****************************\n\n",
        "*************************************\n* Entering EngApiDescribeParameters *\n",
    };
    for (const char* part : expected)
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;
}
