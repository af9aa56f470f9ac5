// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of a large result in the result view: a table of 1,000,000 rows x 10 columns
// (integers, numerics, dates, texts of about 10 characters) in the kit's PostgreSQL, opened in a
// CMyGridView and read to the end (Jump to end), against what a user would run instead:
// "psql -At -c '<the same SELECT>' > /dev/null" on the same server. Prints both times and their
// ratio (goal: at most 2x psql), and the resident memory per grid cell beyond its text bytes
// (goal: at most 24 bytes; the line fails above it) beside the raw text size. Then the export of the rows to
// CSV, from the grid after Jump to end and in cursor mode (a fresh run with rows still pending, so the export
// runs the statement again), against COPY (SELECT ...) TO STDOUT WITH (FORMAT csv) written to a
// file through libpq in the same run (goals: at most 2x from the grid, 3x in cursor mode). Needs
// the kit's PostgreSQL server:
//   testing/servers/with-test-servers postgresql build/bin/bench_grid_large [--first-rows]
// First of all it times the first block of rows on screen against psql's first 100 rows through a
// cursor (MeasureFirstRows); --first-rows stops after that.
#include "CGridCtrl.h"
#include "CMyGridView.h"
#include "CTarvikApp.h"
#include "Export/ADelimitedCSVExport.h"
#include "Connection/AConnection.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/APostgreSQLConnection.h"
#include "Thread/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "ui/CDialog.h"
#include "ui/CWnd.h"
#include "ui/UiTestHooks.h"

#include "TestServerEnv.h"

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const int kRows = 1000000;
const int kColumns = 10;
const char kSelect[] = "SELECT i1, i2, i3, n1, n2, d1, d2, t1, t2, t3 FROM grid_bench ORDER BY i1";
const double kBytesPerCellGoal = 24; // resident bytes a cell beyond its text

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

long ResidentKb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

class CBenchGridView : public CMyGridView
{
public:
    CBenchGridView() = default;
    void PostNcDestroy() override {}
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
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

// ---- First rows ---------------------------------------------------------------------------------
// The time from Execute to the first block in the grid (the browse thread has put the first 100
// rows in and sized the grid) against psql's time to its first 100 rows of the same statement
// through a cursor ("BEGIN; DECLARE c CURSOR FOR ...; FETCH 100 FROM c"), five runs of each in
// turn in this run; prints the medians and their ratio (goal: at most 1.2x psql). True when met.
const int kFirstRowsRuns = 5;
const double kFirstRowsGoal = 1.2;

double MedianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool MeasureFirstRows(CTarvikApp& app, CWnd* pParent, APostgreSQLConnection* pSource)
{
    const std::string psql = "psql -At -h '" + g_server.host + "' -p '" + g_server.port + "' -U '" +
                             g_server.user + "' -d '" + g_server.database +
                             "' -c 'BEGIN; DECLARE c CURSOR FOR " + kSelect +
                             "; FETCH 100 FROM c' > /dev/null";
    std::vector<double> ours, theirs;
    bool ok = true;
    for (int run = 0; run < kFirstRowsRuns && ok; ++run)
    {
        auto start = std::chrono::steady_clock::now();
        ok = std::system(psql.c_str()) == 0;
        theirs.push_back(Seconds(start));

        auto* pView = new CBenchGridView;
        pView->Create(nullptr, "first rows", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), pParent, 2);
        pView->OpenOwnConnection(pSource, DBKIND_POSTGRESQL);
        start = std::chrono::steady_clock::now();
        app.SetPendingSql(kSelect);
        pView->Execute(TRUE, nullptr);
        if (CUIThreadBrowse* pThread = pView->GetBrowseThread())
            ::WaitForSingleObject(pThread->m_hThread, INFINITE);
        ours.push_back(Seconds(start));
        ok = ok && pView->GetGridCtrl()->GetRowCount() == 101;
        AfxPumpTestEvents(1);
        pView->DestroyWindow();
        delete pView;
    }
    if (!ok)
    {
        std::printf("first rows: a run failed\n");
        return false;
    }
    const double ratio = MedianOf(ours) / MedianOf(theirs);
    std::printf(
        "first block of %d rows on screen: result view %.3f s, psql's first 100 rows through a cursor "
        "%.3f s (medians of %d); ratio %.2fx  (goal <= %.1fx: %s)\n",
        kRows, MedianOf(ours), MedianOf(theirs), kFirstRowsRuns, ratio, kFirstRowsGoal,
        ratio <= kFirstRowsGoal ? "met" : "NOT MET");
    std::fflush(stdout);
    return ratio <= kFirstRowsGoal;
}
} // namespace

int main(int argc, char** argv)
{
    const tarvik::test::TestServerEnv env("postgresql");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "bench_grid_large: no PostgreSQL test server; run it as\n"
                     "  testing/servers/with-test-servers postgresql %s\n",
                     argv[0]);
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!AfxInitUiForTests())
        return 1;
    g_server.host = env.Get("TARVIK_PG_HOST");
    g_server.port = env.Get("TARVIK_PG_PORT");
    g_server.user = env.Get("TARVIK_PG_USER");
    g_server.database = "tarvik_grid_bench_" + std::to_string(getpid());
    AConnectionServices::Install(AConnectionServices::Handlers());
    if (!CreateData())
    {
        DropData();
        return 1;
    }

    // psql first: what a user would run instead.
    const std::string psql = "psql -At -h '" + g_server.host + "' -p '" + g_server.port + "' -U '" +
                             g_server.user + "' -d '" + g_server.database + "' -c '" + kSelect +
                             "' > /dev/null";
    auto start = std::chrono::steady_clock::now();
    const int psqlStatus = std::system(psql.c_str());
    const double psqlSeconds = Seconds(start);
    if (psqlStatus != 0)
    {
        std::fprintf(stderr, "bench_grid_large: psql failed\n");
        DropData();
        return 1;
    }

    CTarvikApp app; // the pending statement and the cancel flag; no main window
    int exitCode = 1;
    {
        CWnd parent;
        parent.CreateEx(0, AfxRegisterWndClass(0), "bench", WS_OVERLAPPED, 0, 0, 800, 600, nullptr, nullptr);
        auto* pView = new CBenchGridView;
        pView->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &parent, 1);

        APostgreSQLConnection source;
        CString user(g_server.user.c_str()), password, host(g_server.host.c_str()),
            port(g_server.port.c_str()), database(g_server.database.c_str());
        if (source.connect(&user, &password, &host, &port, &database) == 0)
        {
            const bool firstRowsMet = MeasureFirstRows(app, &parent, &source);
            if (argc > 1 && std::string(argv[1]) == "--first-rows")
            {
                pView->DestroyWindow();
                delete pView;
                parent.DestroyWindow();
                DropData();
                return firstRowsMet ? 0 : 1;
            }
            pView->OpenOwnConnection(&source, DBKIND_POSTGRESQL);
            const long before = ResidentKb();
            start = std::chrono::steady_clock::now();
            app.SetPendingSql(kSelect);
            pView->Execute(TRUE, nullptr);
            if (CUIThreadBrowse* pThread = pView->GetBrowseThread())
                ::WaitForSingleObject(pThread->m_hThread, INFINITE);
            const double firstSeconds = Seconds(start);
            pView->OnGridScroll(0, 0, TRUE); // Jump to end
            const double viewSeconds = Seconds(start);
            const long after = ResidentKb();

            CGridCtrl* pGrid = pView->GetGridCtrl();
            const long long cells =
                static_cast<long long>(pGrid->GetRowCount() - 1) * pGrid->GetColumnCount();
            long long textBytes = 0;
            for (int r = 1; r < pGrid->GetRowCount(); ++r)
                for (int c = 0; c < pGrid->GetColumnCount(); ++c)
                    textBytes += pGrid->GetItemText(r, c).GetLength();
            const double perCell =
                cells > 0 ? (static_cast<double>(after - before) * 1024.0 - textBytes) / cells : 0;
            const double ratio = viewSeconds / psqlSeconds;
            std::printf("%d rows x %d columns: rows in the grid %d\n", kRows, kColumns,
                        pGrid->GetRowCount() - 1);
            std::printf("result view: first block %.3f s, Jump to end %.2f s; psql -At %.2f s; ratio %.2fx  "
                        "(goal <= 2.0x: %s)\n",
                        firstSeconds, viewSeconds, psqlSeconds, ratio, ratio <= 2.0 ? "met" : "NOT MET");
            std::printf("memory: %.1f MB resident for %lld cells, raw text %.1f MB (%.1f bytes a cell); "
                        "%.1f bytes a cell beyond its text, %.2fx the goal  (goal <= %.0f: %s)\n",
                        (after - before) / 1024.0, cells, textBytes / 1048576.0,
                        cells > 0 ? static_cast<double>(textBytes) / cells : 0.0, perCell,
                        perCell / kBytesPerCellGoal, kBytesPerCellGoal,
                        perCell <= kBytesPerCellGoal ? "met" : "NOT MET");
            exitCode = ratio <= 2.0 && perCell <= kBytesPerCellGoal && firstRowsMet ? 0 : 1;
            if (pGrid->GetRowCount() - 1 != kRows)
            {
                std::printf("wrong row count\n");
                exitCode = 1;
            }

            // Export: from the grid, then in cursor mode (a fresh run leaves rows pending), each
            // against the server's COPY of the same rows in the same run.
            char folder[] = "/tmp/tarvik-bench-export-XXXXXX";
            if (::mkdtemp(folder) != nullptr)
            {
                // The hint of cursor mode is closed at once.
                AfxSetModalLoopHook(
                    [](CWnd* pWnd)
                    {
                        if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
                            pDialog->EndDialog(IDOK);
                    });
                const std::string dir = folder;
                const double copySeconds = CopyToFile(dir + "/copy.csv");
                long long gridRows = 0;
                const double gridSeconds = ExportToFile(pView, dir + "/grid.csv", &gridRows);
                app.SetPendingSql(kSelect);
                pView->Execute(TRUE, nullptr);
                if (CUIThreadBrowse* pThread = pView->GetBrowseThread())
                    ::WaitForSingleObject(pThread->m_hThread, INFINITE);
                AfxPumpTestEvents(1);
                long long cursorRows = 0;
                const double cursorSeconds =
                    pView->HasMoreRows() ? ExportToFile(pView, dir + "/cursor.csv", &cursorRows) : -1;
                AfxSetModalLoopHook({});
                const double gridRatio = gridSeconds / copySeconds;
                const double cursorRatio = cursorSeconds / copySeconds;
                std::printf(
                    "export to CSV: COPY %.2f s (%lld bytes); from the grid %.2f s, %lld rows, ratio %.2fx "
                    "(goal <= 2.0x: %s); cursor mode %.2f s, %lld rows, ratio %.2fx (goal <= 3.0x: %s)\n",
                    copySeconds, FileSize(dir + "/copy.csv"), gridSeconds, gridRows, gridRatio,
                    gridRatio <= 2.0 ? "met" : "NOT MET", cursorSeconds, cursorRows, cursorRatio,
                    cursorRatio <= 3.0 ? "met" : "NOT MET");
                if (copySeconds <= 0 || gridSeconds <= 0 || cursorSeconds <= 0 || gridRows != kRows ||
                    cursorRows != kRows || gridRatio > 2.0 || cursorRatio > 3.0)
                    exitCode = 1;
                const std::string clean = "rm -rf '" + dir + "'";
                (void)std::system(clean.c_str());
            }
        }
        pView->DestroyWindow();
        delete pView;
        parent.DestroyWindow();
    }
    DropData();
    return exitCode;
}
