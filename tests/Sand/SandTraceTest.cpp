// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the API and communication traces: switching them on from the configuration, file
// names and banners, and the exact lines written around a call.
#include "Sand/ApiTrace.h"
#include "Sand/SandTrace.h"
#include "Sand/SqldaWire.h"

#include "support/TestSupport.h"

#include "core/TestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <regex>
#include <string>
#include <thread>
#include <unistd.h>

using namespace sand;

namespace
{
// Tuesday, 15 December 2026, 19:45:44.123 UTC.
constexpr LONGLONG kNowMs = 1797363944123LL;

class SandTraceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC0", 1);
        tzset();
        AfxSetTestClock(kNowMs, 5000);
        ApiTraceReset();
        m_folder = tarvik::test::MakeTempFolder("trace");
        setenv("NUCLEUS", ("SUPPORT:" + m_folder).c_str(), 1);
        m_trace = {};
    }
    void TearDown() override
    {
        if (m_trace.file)
            CloseTraceFile(&m_trace);
        unsetenv("NUCLEUS");
        AfxResetTestClock();
    }
    void ini(const std::string& trace)
    {
        ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/nucleus.ini", "[trace]\n" + trace));
    }
    std::string read(const std::string& name) { return tarvik::test::ReadFile(m_folder + "/" + name); }
    // The trace's text after its banner, with pointers replaced by "PTR".
    std::string body(const std::string& name)
    {
        const std::string text = read(name);
        const std::string banner = "Tracing started on 2026-12-15 19:45:44.123\n\n";
        EXPECT_EQ(text.substr(0, banner.size()), banner);
        return std::regex_replace(text.substr(std::min(banner.size(), text.size())),
                                  std::regex("0x[0-9a-f]+"), "PTR");
    }

    std::string m_folder;
    SandTrace m_trace = {};
};
} // namespace

TEST_F(SandTraceTest, LevelAndPlaceComeFromTheTraceSection)
{
    ini("APITrace = 2\nTraceDestination = " + m_folder + "/out/\n");
    OpenTraceFile(&m_trace, "APITrace", "api.trc");
    EXPECT_EQ(TraceOn(&m_trace), 1);
    EXPECT_EQ(TraceLevelOn(&m_trace, 2), 1);
    EXPECT_EQ(TraceLevelOn(&m_trace, 3), 0);
    TraceWrite(&m_trace, 3, "too detailed\n");
    TraceWrite(&m_trace, 2, "");
    TraceWrite(&m_trace, 1, "kept\n");
    CloseTraceFile(&m_trace);
    EXPECT_EQ(read("out/api.trc"), "Tracing started on 2026-12-15 19:45:44.123\n\nkept\n");

    setenv("NUCLEUS", ("SUPPORT:" + m_folder + " APITrace:0").c_str(), 1);
    OpenTraceFile(&m_trace, "APITrace", "api.trc");
    EXPECT_EQ(TraceOn(&m_trace), 0) << "the NUCLEUS entry wins over the file";
    ini("APITrace = 4\n");
    setenv("NUCLEUS", ("SUPPORT:" + m_folder).c_str(), 1);
    OpenTraceFile(&m_trace, "APITrace", "api.trc");
    EXPECT_EQ(TraceOn(&m_trace), 0);
    ini("APITrace = 1\nTraceDestination = " + m_folder + "/a/b/c\n");
    OpenTraceFile(&m_trace, "APITrace", "api.trc");
    EXPECT_EQ(TraceOn(&m_trace), 0) << "only one folder level is made";
}

TEST_F(SandTraceTest, FileIsInTheCurrentFolderStampedOrAppended)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(m_folder.c_str()), 0);
    ini("COMMTrace = 1\nTraceTimestamp = 1\n");
    OpenTraceFile(&m_trace, "COMMTrace", "comm.trc");
    EXPECT_EQ(TraceOn(&m_trace), 1);
    CloseTraceFile(&m_trace);
    EXPECT_NE(read("2026-12-15-19.45.44.123000-comm.trc"), "");

    ini("APITrace = 1\nTraceAppend = 1\n");
    ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/api.trc", "earlier\n"));
    OpenTraceFile(&m_trace, "APITrace", "api.trc");
    CloseTraceFile(&m_trace);
    ini("APITrace = 1\n");
    EXPECT_EQ(read("api.trc"), "earlier\nTracing started on 2026-12-15 19:45:44.123\n\n");
    OpenTraceFile(&m_trace, "APITrace", "api.trc");
    CloseTraceFile(&m_trace);
    EXPECT_EQ(read("api.trc"), "Tracing started on 2026-12-15 19:45:44.123\n\n");
    ASSERT_EQ(chdir(previous), 0);
}

TEST_F(SandTraceTest, TimestampNamesKeepTheAskedDigits)
{
    SandTimestamp time = {2026, 12, 15, 19, 45, 44, 123456};
    EXPECT_EQ(FormatTimestampName(&time, 6), "2026-12-15-19.45.44.123456");
    EXPECT_EQ(FormatTimestampName(&time, 3), "2026-12-15-19.45.44.123000");
    EXPECT_EQ(FormatTimestampName(&time, 0), "2026-12-15-19.45.44");
    time.micros = -4;
    EXPECT_EQ(FormatTimestampName(&time, 6), "2026-12-15-19.45.44.000000");
    SandTimestamp now;
    GetLocalTimestamp(&now);
    EXPECT_EQ(FormatTimestampName(&now, 6), "2026-12-15-19.45.44.123000");
    EXPECT_EQ(TimestampToMicros(&now), kNowMs * 1000);
    EXPECT_EQ(ApiTraceTimeText(), "Tue Dec 15 19:45:44 2026\n");
}

TEST_F(SandTraceTest, LevelOneWritesOneLinePerCallAndTheErrorOfAFailure)
{
    ini("APITrace = 1\nTraceDestination = " + m_folder + "\n");
    OpenTraceFile(&m_trace, "APITrace", "api.trc");
    ENGAPICA ca = {};
    const ApiCallArgs args = {API_COMMAND, &ca, nullptr, 0, nullptr, "select 1", 0, nullptr, 0, 0, 0};
    AfxAdvanceTestClock(500);
    ApiTraceCall call;
    ApiTraceEnter(&m_trace, args, &call);
    AfxAdvanceTestClock(250);
    std::strcpy(ca.szState, "HY000");
    std::strcpy(ca.szError, "boom");
    ApiTraceLeave(&m_trace, args, call, -10000);
    ApiTraceEnter(&m_trace, {API_COMMIT, &ca}, &call);
    ApiTraceLeave(&m_trace, {API_COMMIT, &ca}, call, 0);
    EXPECT_EQ(body("api.trc"), "2026-12-15 19.45.44.623 EngApiCommand   (    0.500s)      0.250s elapsed\n"
                               "\tRetcode = -10000\n\tState: HY000\n\tError: boom\n"
                               "2026-12-15 19.45.44.873 EngApiCommit    (    0.000s)      0.000s elapsed\n");
}

TEST_F(SandTraceTest, CallsOnSeveralThreadsShareTheReferenceTime)
{
    // Every call wrote the reference time without a lock: a data race under ThreadSanitizer.
    ini("APITrace = 1\nTraceDestination = " + m_folder + "\n");
    OpenTraceFile(&m_trace, "APITrace", "api.trc");
    constexpr int kCalls = 200;
    const auto calls = [this]
    {
        ENGAPICA ca = {};
        for (int i = 0; i < kCalls; ++i)
        {
            ApiTraceCall call;
            ApiTraceEnter(&m_trace, {API_COMMIT, &ca}, &call);
            ApiTraceLeave(&m_trace, {API_COMMIT, &ca}, call, 0);
        }
    };
    std::thread first(calls), second(calls);
    first.join();
    second.join();
    const std::string text = body("api.trc");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * kCalls);
}

TEST_F(SandTraceTest, LevelTwoWritesBannersParametersAndOutputs)
{
    ini("APITrace = 2\nTraceDestination = " + m_folder + "\n");
    OpenTraceFile(&m_trace, "APITrace", "api.trc");
    ENGAPICA ca = {};
    ca.MaxRows = 10;
    ApiCallArgs args = {API_COMMAND, &ca, nullptr, 0, nullptr, "select 1", 0, nullptr, 0, 0, 0};
    ApiTraceCall call;
    ApiTraceEnter(&m_trace, args, &call);
    AfxAdvanceTestClock(1500);
    ca.nRows = -1;
    ca.nColumns = 1;
    ApiTraceLeave(&m_trace, args, call, 100);
    args.call = API_ROLLBACK;
    ApiTraceEnter(&m_trace, args, &call);
    std::strcpy(ca.szState, "08003");
    std::strcpy(ca.szError, "No session");
    ApiTraceLeave(&m_trace, args, call, -10003);
    EXPECT_EQ(body("api.trc"), "\n************************************************************\n\n"
                               "=============================\n"
                               "= Tue Dec 15 19:45:44 2026\n"
                               "= Entering EngApiCommand (0.000s)\n"
                               "=============================\n"
                               "engapica: PTR\n"
                               "szSQL: select 1\n"
                               "engapica -> MaxRows: 10\n"
                               "\n"
                               "=============================\n"
                               "= Tue Dec 15 19:45:45 2026\n"
                               "= Returning from EngApiCommand\n"
                               "=============================\n"
                               "engapica -> nRows: -1\n"
                               "engapica -> nColumns: 1\n"
                               "engapica -> nParameters: 0\n"
                               "\n"
                               "-----------------------------\n"
                               "- Retcode 100 (1.500s elapsed)\n"
                               "-----------------------------\n\n"
                               "\n************************************************************\n\n"
                               "=============================\n"
                               "= Tue Dec 15 19:45:45 2026\n"
                               "= Entering EngApiRollback (0.000s)\n"
                               "=============================\n"
                               "engapica: PTR\n"
                               "\n"
                               "=============================\n"
                               "= Tue Dec 15 19:45:45 2026\n"
                               "= Returning from EngApiRollbak\n"
                               "=============================\n"
                               "\n"
                               "-----------------------------\n"
                               "- Retcode -10003 (0.000s elapsed)\n"
                               "- State: 08003\n"
                               "- Error: No session\n"
                               "-----------------------------\n\n");
}

TEST_F(SandTraceTest, LevelThreeShowsDescriptorsValuesAndConnectionButNoPassword)
{
    NETINFO net = {};
    std::strcpy(net.szConnection, "SALES");
    std::strcpy(net.szUID, "ann");
    std::strcpy(net.szPassword, "secret");
    std::strcpy(net.szHost, "db");
    net.Port = 2000;
    net.ServerType = NUCLEUS_SERVER_NUCLEUS;
    ParseDatePicture(&net.DatePicture, "dd.mm");
    ParseTimePicture(&net.TimePicture, "hh");
    const ApiCallArgs login = {API_LOGIN, nullptr, &net, 30, nullptr};
    const std::string netinfo = ApiTraceOutputLines(login, 3);
    EXPECT_EQ(netinfo.find("secret"), std::string::npos);
    EXPECT_EQ(
        std::regex_replace(netinfo, std::regex("0x[0-9a-f]+"), "PTR"),
        "pNetinfo: PTR\n\tszConnection: SALES\n\tszCatalog: \n\tszUID: ann\n\tszServer: \n"
        "\tServerType: NUCLEUS_SERVER_NUCLEUS\n\tszHost: db\n\tPort: 2000\n\tSocket: 0\n"
        "\tDatePicture: \n\t\tDisplay length: 5\n\t\tNumber of items: 2\n\t\tItem: 1\n"
        "\t\t\tType: NUC_PICTURE_TYPE_DAY_OF_MONTH (leading zeros)\n\t\t\tSeparator: .\n\t\tItem: 2\n"
        "\t\t\tType: NUC_PICTURE_TYPE_MONTH (leading zeros)\n"
        "\tTimePicture: \n\t\t24 Hour clock\n\t\tDisplay length: 2\n\t\tNumber of items: 1\n\t\tItem: 1\n"
        "\t\t\tType: NUC_PICTURE_TYPE_HOUR (leading zeros)\n");
    EXPECT_EQ(ApiTraceParameterLines(login, 3).find("secret"), std::string::npos);

    SQLDA* sqlda = NewSqlda(2);
    sqlda->sqld = 2;
    sqlda->sqlrows = 2;
    int32_t numbers[2] = {7, 8}, indicators[2] = {0, -1};
    char chars[6] = {'a', 'b', 'c', 'x', 'y', 'z'};
    std::strcpy(sqlda->sqlvar[0].sqlname, "N");
    sqlda->sqlvar[0].sqltype = NUCLEUS_TYPE_INTEGER;
    sqlda->sqlvar[0].sqllen = 4;
    sqlda->sqlvar[0].sqlflags = NUCLEUS_FLAG_NULLABLE | NUCLEUS_FLAG_SEARCHABLE;
    sqlda->sqlvar[0].sqldata = numbers;
    sqlda->sqlvar[0].sqlind = indicators;
    sqlda->sqlvar[1].sqltype = NUCLEUS_TYPE_CHAR;
    sqlda->sqlvar[1].sqllen = 3;
    sqlda->sqlvar[1].sqldata = chars;
    const ApiCallArgs fetch = {API_FETCH, nullptr, nullptr, 0, nullptr, nullptr, 100, sqlda, 1, 5, 2};
    EXPECT_EQ(
        std::regex_replace(ApiTraceParameterLines(fetch, 3), std::regex("0x[0-9a-f]+"), "PTR"),
        "engapica: NULL\nQueryID: 100\nsqlda: PTR\nDirection: NUCLEUS_FETCH_POSITION\nRow: 5\nnRows: 2\n");
    EXPECT_EQ(std::regex_replace(ApiTraceOutputLines(fetch, 3), std::regex("0x[0-9a-f]+"), "PTR"),
              "sqlda: PTR\n\tsqlrows: 2\n\tsqln: 2\n\tsqld: 2\n"
              "sqlvar: 0\n\tsqlname: N\n\tsqltype: 2\n\tsqllen: 4\n\tsqldomainid: 0\n\tsqlcollation: 0\n"
              "\tsqlflags: NULLABLE | SEARCHABLE\n\tsqlind: PTR\n\tsqldata: PTR\n\t\t7\n\t\t(null)\n"
              "sqlvar: 1\n\tsqltype: 6\n\tsqllen: 3\n\tsqldomainid: 0\n\tsqlcollation: 0\n"
              "\tsqlflags: (none)\n\tsqlind: NULL\n\tsqldata: PTR\n\t\tabc\n\t\txyz\n");
    Release(sqlda);
}

TEST_F(SandTraceTest, CommunicationTraceDumpsSectionsAtLevelThree)
{
    ini("COMMTrace = 3\nTraceDestination = " + m_folder + "\n");
    OpenTraceFile(CommTrace(), "COMMTrace", "comm.trc");
    std::vector<unsigned char> buffer(256);
    NucleusSession session = {};
    session.buffer = buffer.data();
    session.bufferSize = 256;
    session.protocolVersion = 2;
    QueryValues record = {};
    record.Command = NUCLEUS_API_FETCH;
    SQLDA* sqlda = NewSqlda(1);
    sqlda->sqld = 1;
    sqlda->sqlvar[0].sqltype = NUCLEUS_TYPE_SMALLINT;
    sqlda->sqlvar[0].sqllen = 2;
    ENGAPICA ca = {};
    int position = 0;
    EXPECT_EQ(packSqlda(&ca, &session, &record, 0x33, sqlda, &position), 0);
    Release(sqlda);
    CloseTraceFile(CommTrace());
    EXPECT_EQ(body("comm.trc"),
              "SQLDA\n  sqlrows: 0\n  sqln: 1\n  sqld: 1\n"
              "sqlvar[0]\n\tsqltype: NUCLEUS_TYPE_SMALLINT\n\tsqllen:  2\n\tsqlind:  PTR\n\n\n");
}
