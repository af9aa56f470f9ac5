// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of fetching 100,000 rows of 5 columns through AOracleCursor against a plain loop of
// the same OCI calls (prepare, five defines into the loop's own areas, execute, one fetch per
// row) on the stand-in OCI library of testing/oci, whose SQLite database holds the rows. Prints
// the wall-time ratio against the goal: the cursor at most 1.5 times the plain loop.
//   build/bin/bench_oci_fetch
#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleClient.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "OciStandInLink.h"

#include "core/Modules.h"

#include "support/FetchRatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
const int kRows = 100000;
const int kColumns = 5;
const char kSelect[] = "SELECT id, name, amount, created, note FROM fetch_bench ORDER BY id";

OciStandInLink* g_standIn = nullptr;

void Cursor_Fetch(benchmark::State& state)
{
    CString path = OciStandInLink::LibraryPath();
    AOracleConnection connection(1, &path);
    CString user("bench"), password("bench"), server;
    if (connection.connect(&user, &password, &server, nullptr) != 0)
    {
        state.SkipWithError("no connection on the stand-in");
        return;
    }
    for (auto _ : state)
    {
        g_standIn->ClearRecord();
        CString statement(kSelect);
        std::vector<CString> values(kColumns, CString(' ', 4096));
        AOracleCursor cursor(&connection, &statement, FALSE);
        for (CString& value : values)
            cursor.describeSelect(&connection, &value);
        if (cursor.execute(0) != 0)
        {
            state.SkipWithError("execute failed");
            return;
        }
        int rows = 0;
        size_t bytes = 0;
        while (cursor.fetch() == 0)
        {
            ++rows;
            bytes += values[1].GetLength();
        }
        cursor.close();
        benchmark::DoNotOptimize(bytes);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void Plain_Fetch(benchmark::State& state)
{
    HMODULE library = ::LoadLibrary(OciStandInLink::LibraryPath());
    AOracleClient c;
    c.Initialize = reinterpret_cast<OCIInitialize_t>(::GetProcAddress(library, "OCIInitialize"));
    c.EnvInit = reinterpret_cast<OCIEnvInit_t>(::GetProcAddress(library, "OCIEnvInit"));
    c.HandleAlloc = reinterpret_cast<OCIHandleAlloc_t>(::GetProcAddress(library, "OCIHandleAlloc"));
    c.HandleFree = reinterpret_cast<OCIHandleFree_t>(::GetProcAddress(library, "OCIHandleFree"));
    c.ServerAttach = reinterpret_cast<OCIServerAttach_t>(::GetProcAddress(library, "OCIServerAttach"));
    c.AttrSet = reinterpret_cast<OCIAttrSet_t>(::GetProcAddress(library, "OCIAttrSet"));
    c.SessionBegin = reinterpret_cast<OCISessionBegin_t>(::GetProcAddress(library, "OCISessionBegin"));
    c.Logoff = reinterpret_cast<OCILogoff_t>(::GetProcAddress(library, "OCILogoff"));
    c.StmtPrepare = reinterpret_cast<OCIStmtPrepare_t>(::GetProcAddress(library, "OCIStmtPrepare"));
    c.DefineByPos = reinterpret_cast<OCIDefineByPos_t>(::GetProcAddress(library, "OCIDefineByPos"));
    c.StmtExecute = reinterpret_cast<OCIStmtExecute_t>(::GetProcAddress(library, "OCIStmtExecute"));
    c.StmtFetch = reinterpret_cast<OCIStmtFetch_t>(::GetProcAddress(library, "OCIStmtFetch"));

    OCIEnv* env = nullptr;
    OCIError* error = nullptr;
    OCIServer* server = nullptr;
    OCISvcCtx* svc = nullptr;
    OCISession* session = nullptr;
    c.Initialize(OCI_DEFAULT, nullptr, nullptr, nullptr, nullptr);
    c.EnvInit(&env, OCI_DEFAULT, 0, nullptr);
    c.HandleAlloc(env, reinterpret_cast<void**>(&error), OCI_HTYPE_ERROR, 0, nullptr);
    c.HandleAlloc(env, reinterpret_cast<void**>(&server), OCI_HTYPE_SERVER, 0, nullptr);
    c.HandleAlloc(env, reinterpret_cast<void**>(&svc), OCI_HTYPE_SVCCTX, 0, nullptr);
    c.HandleAlloc(env, reinterpret_cast<void**>(&session), OCI_HTYPE_SESSION, 0, nullptr);
    c.ServerAttach(server, error, reinterpret_cast<const OraText*>(""), 0, OCI_DEFAULT);
    c.AttrSet(svc, OCI_HTYPE_SVCCTX, server, 0, OCI_ATTR_SERVER, error);
    char user[] = "bench";
    c.AttrSet(session, OCI_HTYPE_SESSION, user, 5, OCI_ATTR_USERNAME, error);
    c.AttrSet(session, OCI_HTYPE_SESSION, user, 5, OCI_ATTR_PASSWORD, error);
    c.SessionBegin(svc, error, session, OCI_CRED_RDBMS, OCI_DEFAULT);
    c.AttrSet(svc, OCI_HTYPE_SVCCTX, session, 0, OCI_ATTR_SESSION, error);

    for (auto _ : state)
    {
        g_standIn->ClearRecord();
        OCIStmt* stmt = nullptr;
        c.HandleAlloc(env, reinterpret_cast<void**>(&stmt), OCI_HTYPE_STMT, 0, nullptr);
        c.StmtPrepare(stmt, error, reinterpret_cast<const OraText*>(kSelect), sizeof kSelect - 1,
                      OCI_NTV_SYNTAX, OCI_DEFAULT);
        std::vector<std::vector<char>> areas(kColumns, std::vector<char>(3999));
        std::vector<sb2> indicators(kColumns);
        std::vector<ub2> lengths(kColumns);
        for (int i = 0; i < kColumns; ++i)
        {
            OCIDefine* define = nullptr;
            c.DefineByPos(stmt, &define, error, static_cast<ub4>(i + 1), areas[static_cast<size_t>(i)].data(),
                          3999, SQLT_STR, &indicators[static_cast<size_t>(i)],
                          &lengths[static_cast<size_t>(i)], nullptr, OCI_DEFAULT);
        }
        if (c.StmtExecute(svc, stmt, error, 0, 0, nullptr, nullptr, OCI_DEFAULT) != OCI_SUCCESS)
        {
            state.SkipWithError("execute failed");
            return;
        }
        int rows = 0;
        size_t bytes = 0;
        while (c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT) == OCI_SUCCESS)
        {
            ++rows;
            bytes += lengths[1];
        }
        c.HandleFree(stmt, OCI_HTYPE_STMT);
        benchmark::DoNotOptimize(bytes);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);

    c.Logoff(svc, error);
    c.HandleFree(env, OCI_HTYPE_ENV);
    ::FreeLibrary(library);
}

BENCHMARK(Cursor_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Plain_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    // Message boxes of the connection layer go to standard error here.
    AConnectionServices::Install(AConnectionServices::Handlers());
    OciStandInLink standIn;
    if (!standIn.IsLoaded())
    {
        std::fprintf(stderr, "bench_oci_fetch: the stand-in %s did not load\n",
                     OciStandInLink::LibraryPath().GetString());
        return 2;
    }
    g_standIn = &standIn;
    CString error;
    if (!standIn.Sql("CREATE TABLE fetch_bench(id NUMBER, name VARCHAR2(40), amount NUMBER, created DATE,"
                     " note VARCHAR2(200));"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
                     " INSERT INTO fetch_bench SELECT i, 'customer ' || i, i * 1.25, '2026-12-17',"
                     " 'a note of some length for row ' || i FROM n;",
                     &error))
    {
        std::fprintf(stderr, "bench_oci_fetch: %s\n", error.GetString());
        return 2;
    }

    // The two loops alternate, so a drift in the machine's load hits both alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    FetchRatioReporter reporter("AOracleCursor", "plain OCI loop", kRows, kColumns, 1.5);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintRatio() ? 0 : 1;
}
