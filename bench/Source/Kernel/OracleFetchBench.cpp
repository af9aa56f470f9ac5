// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of fetching 100,000 rows of 5 columns through AOracleCursor against a plain loop of
// the same OCI calls (prepare, five defines into the loop's own areas, execute, one fetch per
// row) on the stand-in OCI library of testing/oci, whose SQLite database holds the rows. Prints
// the wall-time ratio against the goal: the cursor at most 1.5 times the plain loop.
//   build/bin/bench_oci_fetch
#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "OciStandInLink.h"

#include "support/BenchVerdict.h"
#include "support/FetchRatioReporter.h"
#include "support/PlainOciSession.h"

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
    TimePlainFetch(state, OciStandInLink::LibraryPath(), kSelect, kColumns, kRows,
                   [] { g_standIn->ClearRecord(); });
}

BENCHMARK(Cursor_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Plain_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_oci_fetch");
    // Message boxes of the connection layer go to standard error here.
    AConnectionServices::Install(AConnectionServices::Handlers());
    OciStandInLink standIn;
    if (!standIn.IsLoaded())
    {
        std::fprintf(stderr, "bench_oci_fetch: the stand-in %s did not load\n",
                     OciStandInLink::LibraryPath().GetString());
        return verdict.Close();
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
        return verdict.Close();
    }

    // The two loops alternate, so a drift in the machine's load hits both alike.
    InitializeInterleaved(argc, argv);
    FetchRatioReporter reporter("AOracleCursor", "plain OCI loop", kRows, kColumns, 1.5);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.CheckFetchRatio(verdict);
    return verdict.Close();
}
