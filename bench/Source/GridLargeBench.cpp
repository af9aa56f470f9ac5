// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of a large result in the result view: a table of 1,000,000 rows x 10 columns
// (integers, numerics, dates, texts of about 10 characters) in the kit's PostgreSQL, opened in a
// fresh CMyGridView and read to the end (Jump to end), against what a user would run instead:
// "psql -At -c '<the same SELECT>' > file" on the same server, five runs of each interleaved, the
// rows of both counted. Goal: at most 1.3x psql on the medians; then the resident memory per grid
// cell beyond its text bytes on the first run (goal: at most 24 bytes) beside the raw text size.
// Then the export of the rows to CSV, from the grid after Jump to end and in cursor mode (a fresh
// run with rows still pending, so the export runs the statement again), each interleaved with
// COPY (SELECT ...) TO STDOUT WITH (FORMAT csv) written to a file through libpq (goals: at most 2x
// from the grid, 1.5x in cursor mode). Needs the kit's PostgreSQL server:
//   testing/servers/with-test-servers postgresql build/bin/bench_grid_large [--first-rows]
// First of all it times the first block of rows on screen against psql's first 100 rows through a
// cursor (MeasureFirstRows); --first-rows stops after that.
#include "GridCtrl/CGridCtrl.h"
#include "ResultView/CMyGridView.h"
#include "CTarvikApp.h"
#include "Export/ADelimitedCSVExport.h"
#include "Connection/AConnection.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/APostgreSQLConnection.h"
#include "ResultView/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "ui/CDialog.h"
#include "ui/CWnd.h"
#include "ui/UiTestHooks.h"

#include "TestServerEnv.h"
#include "support/BenchVerdict.h"
#include "support/FileLines.h"
#include "support/Interleaved.h"
#include "support/ResidentMemory.h"

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const int kRows = 1000000;
const int kColumns = 10;
const char kSelect[] = "SELECT i1, i2, i3, n1, n2, d1, d2, t1, t2, t3 FROM grid_bench ORDER BY i1";
const double kBytesPerCellGoal = 24;  // resident bytes a cell beyond its text
const int kPairs = 5;                 // interleaved runs of each side
const double kJumpGoal = 1.3;         // Jump to end against psql -At
const double kGridExportGoal = 2.0;   // export from the grid against COPY
const double kCursorExportGoal = 1.5; // export in cursor mode against COPY

struct Server
{
    std::string host, port, user, database;
};
Server g_server;

bool Run(const std::string& database, const std::string& sql)
{
    PGconn* conn = PQsetdbLogin(g_server.host.c_str(), g_server.port.c_str(), nullptr, nullptr,
                                database.c_str(), g_server.user.c_str(), nullptr);
    bool ok = PQstatus(conn) == CONNECTION_OK;
    if (ok)
    {
        PGresult* result = PQexec(conn, sql.c_str());
        ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
        if (!ok)
            std::fprintf(stderr, "bench_grid_large: %s", PQerrorMessage(conn));
        PQclear(result);
    }
    PQfinish(conn);
    return ok;
}

bool CreateData()
{
    return Run("postgres", "CREATE DATABASE " + g_server.database) &&
           Run(g_server.database, "CREATE TABLE grid_bench (i1 int, i2 int, i3 bigint, n1 numeric(12,2), n2 "
                                  "numeric(10,3), d1 date, "
                                  "d2 date, t1 text, t2 text, t3 text)") &&
           Run(g_server.database,
               "INSERT INTO grid_bench SELECT i, i % 1000, i * 7, i * 1.25, i % 997 * 0.5, "
               "DATE '2026-01-01' + (i % 365), DATE '2000-01-01' + (i % 9000), "
               "'name ' || lpad((i % 100000)::text, 5, '0'), 'city ' || (i % 50000), "
               "md5(i::text)::varchar(10) FROM generate_series(1, " +
                   std::to_string(kRows) + ") AS i") &&
           Run(g_server.database, "ANALYZE grid_bench");
}

void DropData()
{
    Run("postgres", "DROP DATABASE IF EXISTS " + g_server.database + " WITH (FORCE)");
}

class CBenchGridView : public CMyGridView
{
public:
    CBenchGridView() = default;
    void PostNcDestroy() override {}
};

using tarvik::bench::FileLines;
using tarvik::bench::ResidentKb;
using tarvik::bench::Seconds;

// The psql command line of a statement with its rows written to the file.
std::string PsqlCommand(const std::string& sql, const std::string& output)
{
    return "psql -At -h '" + g_server.host + "' -p '" + g_server.port + "' -U '" + g_server.user + "' -d '" +
           g_server.database + "' -c '" + sql + "' > '" + output + "'";
}

// The server's own CSV of the statement, written to the file through libpq; seconds, < 0 on failure.
double CopyToFile(const std::string& path)
{
    const auto start = std::chrono::steady_clock::now();
    PGconn* conn = PQsetdbLogin(g_server.host.c_str(), g_server.port.c_str(), nullptr, nullptr,
                                g_server.database.c_str(), g_server.user.c_str(), nullptr);
    FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = PQstatus(conn) == CONNECTION_OK && file != nullptr;
    if (ok)
    {
        PGresult* result =
            PQexec(conn, (std::string("COPY (") + kSelect + ") TO STDOUT WITH (FORMAT csv)").c_str());
        ok = PQresultStatus(result) == PGRES_COPY_OUT;
        PQclear(result);
        char* buffer = nullptr;
        int n;
        while (ok && (n = PQgetCopyData(conn, &buffer, 0)) > 0)
        {
            ok = std::fwrite(buffer, 1, static_cast<size_t>(n), file) == static_cast<size_t>(n);
            PQfreemem(buffer);
        }
        while (PGresult* rest = PQgetResult(conn))
            PQclear(rest);
    }
    if (file && std::fclose(file) != 0)
        ok = false;
    PQfinish(conn);
    return ok ? Seconds(start) : -1;
}

// Exports the view's rows to the file as comma-delimited text; seconds, < 0 on failure.
double ExportToFile(CMyGridView* pView, const std::string& path, long long* pRows)
{
    const auto start = std::chrono::steady_clock::now();
    ADelimitedCSVExport writer(pView, nullptr);
    writer.SetConnection(pView->GetOwnConnection());
    writer.SetStatement(pView->GetLastSql());
    const BOOL ok = writer.Export(nullptr, "Exporting the listed records", path.c_str());
    *pRows = writer.GetExportedCount();
    return ok ? Seconds(start) : -1;
}

long long FileSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<long long>(in.tellg()) : -1;
}

// A new view on its own connection to the source under the parent.
CBenchGridView* NewView(CWnd* pParent, APostgreSQLConnection* pSource, const char* pszTitle, UINT nId)
{
    auto* pView = new CBenchGridView;
    pView->Create(nullptr, pszTitle, WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), pParent, nId);
    pView->OpenOwnConnection(pSource, DBKIND_POSTGRESQL);
    return pView;
}

void DeleteView(CBenchGridView* pView)
{
    AfxPumpTestEvents(1);
    pView->DestroyWindow();
    delete pView;
}

// Runs the statement in the view and waits for the browse thread's first block.
void ExecuteAndWait(CTarvikApp& app, CMyGridView* pView)
{
    app.SetPendingSql(kSelect);
    pView->Execute(TRUE, nullptr);
    if (CUIThreadBrowse* pThread = pView->GetBrowseThread())
        ::WaitForSingleObject(pThread->m_hThread, INFINITE);
}

// ---- First rows ---------------------------------------------------------------------------------
// The time from Execute to the first block in the grid (the browse thread has put the first 100
// rows in and sized the grid) against psql's time to its first 100 rows of the same statement
// through a cursor ("BEGIN; DECLARE c CURSOR FOR ...; FETCH 100 FROM c"), five runs of each
// interleaved; the goal (at most 1.2x psql) on the medians.
const double kFirstRowsGoal = 1.2;

void MeasureFirstRows(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app, CWnd* pParent,
                      APostgreSQLConnection* pSource, const std::string& folder)
{
    const std::string output = folder + "/first.txt";
    const std::string psql =
        PsqlCommand(std::string("BEGIN; DECLARE c CURSOR FOR ") + kSelect + "; FETCH 100 FROM c", output);
    const tarvik::bench::InterleavedRuns runs = tarvik::bench::RunInterleaved(
        kPairs,
        [&]
        {
            CBenchGridView* pView = NewView(pParent, pSource, "first rows", 2);
            const auto start = std::chrono::steady_clock::now();
            ExecuteAndWait(app, pView);
            const double seconds = Seconds(start);
            const bool ok = pView->GetGridCtrl()->GetRowCount() == 101;
            DeleteView(pView);
            return ok ? seconds : -1;
        },
        [&]
        {
            // The 100 rows, after the command tags if psql prints them.
            return tarvik::bench::TimeRowsCommand(psql, output, 100, 102);
        });
    if (runs.failed)
        return verdict.Failed("first block on screen at most 1.2x psql", "a run failed or showed other rows");
    verdict.Ratio(
        "first block of 1,000,000 rows on screen (medians of " + std::to_string(runs.Rounds()) + ")",
        "result view", runs.Ours(), "psql's first 100 rows through a cursor", runs.Theirs(), kFirstRowsGoal);
}

// ---- Jump to end ----------------------------------------------------------------------------------
// A fresh view reading the whole result (first block and Jump to end) against psql -At of it; the
// memory per cell of the first run of the view (the first of all runs).
void MeasureJumpToEnd(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app, CWnd* pParent,
                      APostgreSQLConnection* pSource, const std::string& folder)
{
    const std::string output = folder + "/psql.txt";
    const std::string psql = PsqlCommand(kSelect, output);
    bool bMemoryChecked = false;
    const tarvik::bench::InterleavedRuns runs = tarvik::bench::RunInterleaved(
        kPairs,
        [&]
        {
            CBenchGridView* pView = NewView(pParent, pSource, "view", 1);
            const long before = ResidentKb();
            const auto start = std::chrono::steady_clock::now();
            ExecuteAndWait(app, pView);
            const double firstSeconds = Seconds(start);
            pView->OnGridScroll(0, 0, TRUE); // Jump to end
            const double seconds = Seconds(start);
            const long after = ResidentKb();
            CGridCtrl* pGrid = pView->GetGridCtrl();
            const bool ok = pGrid->GetRowCount() - 1 == kRows;
            std::printf("  result view: first block %.3f s, Jump to end %.2f s, %d rows\n", firstSeconds,
                        seconds, pGrid->GetRowCount() - 1);
            if (ok && !bMemoryChecked)
            {
                bMemoryChecked = true;
                const long long cells =
                    static_cast<long long>(pGrid->GetRowCount() - 1) * pGrid->GetColumnCount();
                long long textBytes = 0;
                for (int r = 1; r < pGrid->GetRowCount(); ++r)
                    for (int c = 0; c < pGrid->GetColumnCount(); ++c)
                        textBytes += pGrid->GetItemText(r, c).GetLength();
                const double perCell = (static_cast<double>(after - before) * 1024.0 - textBytes) / cells;
                verdict.Goal(
                    "at most 24 bytes a grid cell beyond its text", perCell <= kBytesPerCellGoal,
                    "memory: %.1f MB resident for %lld cells, raw text %.1f MB (%.1f bytes a cell); %.1f "
                    "bytes a cell beyond its text",
                    (after - before) / 1024.0, cells, textBytes / 1048576.0,
                    static_cast<double>(textBytes) / cells, perCell);
            }
            DeleteView(pView);
            return ok ? seconds : -1;
        },
        [&] { return tarvik::bench::TimeRowsCommand(psql, output, kRows, kRows); });
    if (runs.failed)
        return verdict.Failed("Jump to end at most 1.3x psql -At",
                              "a run failed or read other than 1,000,000 rows");
    verdict.Ratio("Jump to end over 1,000,000 x 10 rows (medians of " + std::to_string(runs.Rounds()) + ")",
                  "result view", runs.Ours(), "psql -At", runs.Theirs(), kJumpGoal);
}

// ---- Export -------------------------------------------------------------------------------------
// Export to CSV from a view, each run timed against the server's COPY of the same rows; prepare
// (outside the clock) readies the view for the next export. False from prepare fails the run.
void MeasureExport(tarvik::bench::BenchVerdict& verdict, const char* pszWhat, CBenchGridView* pView,
                   const std::function<bool()>& prepare, const std::string& folder, double dGoal)
{
    const std::string file = folder + "/export.csv", copy = folder + "/copy.csv";
    const tarvik::bench::InterleavedRuns runs = tarvik::bench::RunInterleaved(
        kPairs,
        [&]
        {
            long long rows = 0;
            const double seconds = prepare() ? ExportToFile(pView, file, &rows) : -1;
            const long long lines =
                FileLines(file); // the rows, after a heading line if the export writes one
            return rows == kRows && (lines == kRows || lines == kRows + 1) ? seconds : -1;
        },
        [&]
        {
            const double seconds = CopyToFile(copy);
            return FileLines(copy) == kRows ? seconds : -1;
        });
    const std::string what = std::string("export to CSV ") + pszWhat;
    if (runs.failed)
        return verdict.Failed(what, "a run failed or wrote other than 1,000,000 rows");
    std::printf("  COPY wrote %lld bytes, the export %lld\n", FileSize(copy), FileSize(file));
    verdict.Ratio(what + " (medians of " + std::to_string(runs.Rounds()) + ")", "export", runs.Ours(), "COPY",
                  runs.Theirs(), dGoal);
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_grid_large");
    const tarvik::test::TestServerEnv env("postgresql");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "bench_grid_large: no PostgreSQL test server; run it as\n"
                     "  testing/servers/with-test-servers postgresql %s\n",
                     argv[0]);
        return verdict.Close();
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!AfxInitUiForTests())
        return verdict.Close();
    g_server.host = env.Get("TARVIK_PG_HOST");
    g_server.port = env.Get("TARVIK_PG_PORT");
    g_server.user = env.Get("TARVIK_PG_USER");
    g_server.database = "tarvik_grid_bench_" + std::to_string(getpid());
    AConnectionServices::Install(AConnectionServices::Handlers());
    char folder[] = "/tmp/tarvik-bench-grid-XXXXXX";
    if (!CreateData() || ::mkdtemp(folder) == nullptr)
    {
        DropData();
        return verdict.Close();
    }
    const std::string dir = folder;
    {
        CTarvikApp app; // the pending statement and the cancel flag; no main window
        CWnd parent;
        parent.CreateEx(0, AfxRegisterWndClass(0), "bench", WS_OVERLAPPED, 0, 0, 800, 600, nullptr, nullptr);
        APostgreSQLConnection source;
        CString user(g_server.user.c_str()), password, host(g_server.host.c_str()),
            port(g_server.port.c_str()), database(g_server.database.c_str());
        if (source.connect(&user, &password, &host, &port, &database) != 0)
            verdict.Failed("the result view against psql", "no connection");
        else
        {
            MeasureFirstRows(verdict, app, &parent, &source, dir);
            if (!(argc > 1 && std::string(argv[1]) == "--first-rows"))
            {
                MeasureJumpToEnd(verdict, app, &parent, &source, dir);
                // The hint of cursor mode is closed at once.
                AfxSetModalLoopHook(
                    [](CWnd* pWnd)
                    {
                        if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
                            pDialog->EndDialog(IDOK);
                    });
                CBenchGridView* pView = NewView(&parent, &source, "export", 3);
                ExecuteAndWait(app, pView);
                pView->OnGridScroll(0, 0, TRUE);
                MeasureExport(
                    verdict, "from the grid after Jump to end", pView, [&] { return !pView->HasMoreRows(); },
                    dir, kGridExportGoal);
                // In cursor mode a fresh run leaves rows pending, so the export runs the statement again.
                MeasureExport(
                    verdict, "in cursor mode", pView,
                    [&]
                    {
                        ExecuteAndWait(app, pView);
                        AfxPumpTestEvents(1);
                        return static_cast<bool>(pView->HasMoreRows());
                    },
                    dir, kCursorExportGoal);
                AfxSetModalLoopHook({});
                DeleteView(pView);
            }
        }
        parent.DestroyWindow();
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    DropData();
    return verdict.Close();
}
