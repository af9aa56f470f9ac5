// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of fetching 100,000 rows of 5 columns from PostgreSQL through APostgreSQLCursor
// against a plain libpq loop that sends the same statements (BEGIN, DECLARE ... CURSOR, FETCH
// FORWARD in blocks growing from 100 to 10,000 rows, CLOSE, COMMIT) and copies the same values,
// and against psql's fetch of the same query ("psql -At -c ... > /dev/null"). Prints the
// wall-time ratios against the goal: the cursor at most 1.5 times each. Needs the kit's
// PostgreSQL server:
//   testing/servers/with-test-servers postgresql build/bin/bench_pg_fetch
#include "Connection/AConnectionServices.h"
#include "Kernel/APostgreSQLConnection.h"
#include "Kernel/APostgreSQLCursor.h"

#include "support/BenchVerdict.h"
#include "support/FetchRatioReporter.h"

#include <benchmark/benchmark.h>
#include "TestServerEnv.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The select list must name exactly kColumns columns, because Cursor_Fetch binds one buffer per
// column and Plain_Fetch reads fields 0 to kColumns - 1 of each row.
const int kRows = 100000;
const int kColumns = 5;
const char kSelect[] = "SELECT id, name, amount, created, note FROM fetch_bench ORDER BY id";

struct Server
{
    std::string host, port, user, database;
};
// Filled in by main before the first connection; the functions below read it and leave it
// unchanged.
Server g_server;

// Returns an open connection that the caller must end with PQfinish, or null after printing the
// reason. The null password argument leaves libpq to its own sources, such as its environment
// variables.
PGconn* Connect(const std::string& database)
{
    PGconn* conn = PQsetdbLogin(g_server.host.c_str(), g_server.port.c_str(), nullptr, nullptr,
                                database.c_str(), g_server.user.c_str(), nullptr);
    if (PQstatus(conn) != CONNECTION_OK)
    {
        std::fprintf(stderr, "bench_pg_fetch: %s", PQerrorMessage(conn));
        // libpq hands back a connection object even when the login fails, so it has to be released
        // here too.
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

// Both result states count as success, as a command without rows gives the first and FETCH or
// SELECT the second. The result is cleared on either path, and the connection stays with the
// caller.
bool Run(PGconn* conn, const std::string& sql)
{
    PGresult* result = PQexec(conn, sql.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    if (!ok)
        std::fprintf(stderr, "bench_pg_fetch: %s: %s", sql.c_str(), PQerrorMessage(conn));
    PQclear(result);
    return ok;
}

// A database of the benchmark's own with the table of 100,000 rows.
bool CreateData()
{
    // CREATE DATABASE needs a session in some other database, so an administrative one is opened
    // first and the table is then made over a second connection.
    PGconn* admin = Connect("postgres");
    if (!admin)
        return false;
    const bool created = Run(admin, "CREATE DATABASE " + g_server.database);
    PQfinish(admin);
    if (!created)
        return false;
    PGconn* conn = Connect(g_server.database);
    if (!conn)
        return false;
    // The chain stops at the first statement that fails. Row 31, for example, gets the amount
    // 38.75, the date 2026-02-01 and a note of 20 + 31 % 30 = 21 letters; notes run from 20 to 49
    // letters.
    const bool ok =
        Run(conn, "CREATE TABLE fetch_bench (id int, name text, amount numeric(12,2), created date, "
                  "note text)") &&
        Run(conn, "INSERT INTO fetch_bench SELECT i, 'customer ' || i, i * 1.25, "
                  "DATE '2026-01-01' + (i % 365), repeat('n', 20 + i % 30) "
                  "FROM generate_series(1, " +
                      std::to_string(kRows) + ") AS i") &&
        Run(conn, "ANALYZE fetch_bench");
    PQfinish(conn);
    return ok;
}

// Also called after a failed CreateData, when the database may not exist, hence IF EXISTS. FORCE
// ends sessions still connected to it, which would otherwise make the drop fail.
void DropData()
{
    if (PGconn* admin = Connect("postgres"))
    {
        Run(admin, "DROP DATABASE IF EXISTS " + g_server.database + " WITH (FORCE)");
        PQfinish(admin);
    }
}

// The login and the buffers sit outside the timed loop, so a run covers declaring the cursor,
// binding, executing, fetching and closing.
void Cursor_Fetch(benchmark::State& state)
{
    APostgreSQLConnection connection;
    CString user(g_server.user.c_str()), password, host(g_server.host.c_str()), port(g_server.port.c_str()),
        database(g_server.database.c_str());
    if (connection.connect(&user, &password, &host, &port, &database) != 0)
    {
        state.SkipWithError("connect failed");
        return;
    }
    std::vector<CString> buffers(kColumns, CString(' ', 4096));
    for (auto _ : state)
    {
        CString statement(kSelect);
        APostgreSQLCursor cursor(&connection, &statement, FALSE);
        // One buffer per column is bound in select order, before execute.
        for (CString& buffer : buffers)
            cursor.describeSelect(&connection, &buffer);
        int rows = 0;
        // A failed execute leaves rows at 0, and a fetch that breaks off early leaves it short, so
        // the count check below reports both.
        if (cursor.execute(0) == 0)
        {
            while (cursor.fetch() == 0)
                ++rows;
        }
        cursor.closeCursor(1);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        // Keeps the compiler from treating the fetched values as unused.
        benchmark::DoNotOptimize(buffers.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void Plain_Fetch(benchmark::State& state)
{
    PGconn* conn = Connect(g_server.database);
    if (!conn)
    {
        state.SkipWithError("connect failed");
        return;
    }
    // The strings start at 4096 characters so that the later assigns reuse their capacity instead
    // of allocating for each value.
    std::vector<std::string> buffers(kColumns, std::string(4096, ' '));
    for (auto _ : state)
    {
        // A cursor declared without WITH HOLD lives only inside a transaction, so BEGIN must come
        // before DECLARE.
        Run(conn, "BEGIN");
        Run(conn, std::string("DECLARE plain CURSOR FOR ") + kSelect);
        int rows = 0;
        // Blocks double up to the cap: 100, 200, 400 and so on to 6,400 make 12,700 rows in seven
        // fetches, then eight of 10,000 reach 92,700, and the sixteenth returns the last 7,300.
        for (int block = 100;; block = std::min(block * 2, 10000))
        {
            PGresult* result = PQexec(conn, ("FETCH FORWARD " + std::to_string(block) + " in plain").c_str());
            if (PQresultStatus(result) != PGRES_TUPLES_OK)
            {
                // An error ends the loop with too few rows, which the count check after COMMIT
                // turns into a failed run.
                PQclear(result);
                break;
            }
            const int n = PQntuples(result);
            for (int r = 0; r < n; ++r)
            {
                for (int i = 0; i < kColumns; ++i)
                    buffers[i].assign(PQgetvalue(result, r, i),
                                      static_cast<size_t>(PQgetlength(result, r, i)));
                ++rows;
            }
            PQclear(result);
            // A short block means the cursor is exhausted. If the rows ended exactly on a block
            // boundary, one more fetch would return 0 rows and stop here as well.
            if (n < block)
                break;
        }
        Run(conn, "CLOSE plain");
        Run(conn, "COMMIT");
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(buffers.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    PQfinish(conn);
}

// What a user would run instead: psql fetching the same query to nowhere.
void Psql_Fetch(benchmark::State& state)
{
    // The statement stands in single quotes for the shell, so kSelect must not contain any itself.
    const std::string command = "psql -At -h '" + g_server.host + "' -p '" + g_server.port + "' -U '" +
                                g_server.user + "' -d '" + g_server.database + "' -c '" + kSelect +
                                "' > /dev/null";
    for (auto _ : state)
    {
        // Each run starts a shell and psql and logs in, so its time includes what Cursor_Fetch
        // does before its loop. Only the exit status is checked, as the rows go to /dev/null.
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("psql failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// One fetch per repetition gives five separate samples of each benchmark. Real time is used
// because much of the work happens in the server or in psql, which this process's CPU time would
// miss.
BENCHMARK(Cursor_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Plain_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Psql_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_pg_fetch");
    const tarvik::test::TestServerEnv env("postgresql");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "bench_pg_fetch: no PostgreSQL test server; run it as\n"
                     "  testing/servers/with-test-servers postgresql %s\n",
                     argv[0]);
        return verdict.Close();
    }
    g_server.host = env.Get("TARVIK_PG_HOST");
    g_server.port = env.Get("TARVIK_PG_PORT");
    g_server.user = env.Get("TARVIK_PG_USER");
    // The process id keeps simultaneous runs apart, and the name uses only lower-case letters,
    // digits and underscores, so the SQL above can use it unquoted.
    g_server.database = "tarvik_bench_" + std::to_string(getpid());
    // Message boxes of the connection layer go to standard error here.
    AConnectionServices::Install(AConnectionServices::Handlers());

    // The two loops alternate, so a drift in the machine's load hits both alike.
    if (!InitializeInterleaved(argc, argv))
        return verdict.Close();
    // Creation comes after the arguments are accepted, so a rejected command line leaves no
    // database behind. A failure may come after CREATE DATABASE has succeeded, so the drop runs
    // here too.
    if (!CreateData())
    {
        DropData();
        return verdict.Close();
    }
    FetchRatioReporter reporter("APostgreSQLCursor", "plain libpq", kRows, kColumns, 1.5);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The ratios below come from times the reporter has already collected, so the database can go
    // first.
    DropData();
    reporter.CheckFetchRatio(verdict);
    // The two benchmark names must match the functions registered above.
    reporter.CheckRatio(
        verdict, "fetch of " + std::to_string(kRows) + " rows x " + std::to_string(kColumns) + " columns",
        "Cursor_Fetch", "APostgreSQLCursor", "Psql_Fetch", "psql -At", 1.5);
    return verdict.Close();
}
