// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the dialog controller's icon-combo fill: the test form's tablespace combo filled
// from a lookup of 10,000 rows (with its dependent placeholder) on the kit's PostgreSQL, against
// a plain APostgreSQLCursor loop that fetches the same rows into a buffer. Prints the wall-time
// ratio against the goal: the fill at most 1.5 times the plain loop. Runs the program offscreen in
// a fresh settings folder; needs the kit's PostgreSQL server:
//   testing/servers/with-test-servers postgresql build/bin/bench_controller_fill
#include "ATestForm.h"
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "CTarvikApp.h"
#include "Forms/ADialogController.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/APostgreSQLConnection.h"
#include "Kernel/APostgreSQLCursor.h"

#include "support/BenchVerdict.h"
#include "support/ProgramBenchHome.h"
#include "support/RatioReporter.h"

#include "ui/CCreateContext.h"
#include "ui/MessageBoxTestHooks.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace
{
// Sets both the number of rows CreateData inserts and the counts the two benchmarks check, so
// changing it keeps them in step.
const int kRows = 10000;
// Must return exactly the kRows rows of HR, because Plain_Fetch rejects any other count.
const char kLookup[] = "SELECT tablespace_name FROM all_tablespaces WHERE owner = 'HR' ORDER BY 1";

// Filled by main before the first Connect. Connect takes the database name as an argument because
// creating and dropping this database happens from "postgres".
struct Server
{
    std::string host, port, user, database;
};
Server g_server;
// Benchmark functions receive only their state, so main passes the connection and form through
// these pointers. Both point to objects owned elsewhere and are usable only inside main's inner
// block.
APostgreSQLConnection* g_pConnection = nullptr;
ATestForm* g_pForm = nullptr;

// Returns an empty map when the variable is unset or the file can't be read, which main takes as
// having no server.
std::map<std::string, std::string> ReadEnv()
{
    std::map<std::string, std::string> values;
    const char* folder = std::getenv("TARVIK_TEST_SERVERS");
    if (!folder)
        return values;
    std::ifstream in(std::string(folder) + "/postgresql.env");
    std::string line;
    while (std::getline(in, line))
    {
        // Splits at the first equals sign, so "KEY=a=b" gives KEY the value "a=b". Lines without
        // one are skipped, and a repeated key keeps its last value.
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

// Accepts statements with or without a result set. The error format has no line feed because
// libpq's message already ends with one.
bool Run(PGconn* conn, const std::string& sql)
{
    PGresult* result = PQexec(conn, sql.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    if (!ok)
        std::fprintf(stderr, "bench_controller_fill: %s: %s", sql.c_str(), PQerrorMessage(conn));
    PQclear(result);
    return ok;
}

// The caller owns the returned connection and must close it with PQfinish. No password is passed,
// so libpq falls back on its own sources, such as PGPASSWORD.
PGconn* Connect(const std::string& database)
{
    PGconn* conn = PQsetdbLogin(g_server.host.c_str(), g_server.port.c_str(), nullptr, nullptr,
                                database.c_str(), g_server.user.c_str(), nullptr);
    if (PQstatus(conn) != CONNECTION_OK)
    {
        std::fprintf(stderr, "bench_controller_fill: %s", PQerrorMessage(conn));
        // libpq hands back a connection object even when connecting failed, and it still has to be
        // released.
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

// The catalogue tables the test form's lookups read, with 10,000 tablespaces of HR.
bool CreateData()
{
    PGconn* admin = Connect("postgres");
    if (!admin)
        return false;
    // The name consists of lower-case letters, digits and underscores, so it needs no quoting here
    // or in DropData.
    const bool created = Run(admin, "CREATE DATABASE " + g_server.database);
    PQfinish(admin);
    if (!created)
        return false;
    PGconn* conn = Connect(g_server.database);
    if (!conn)
        return false;
    // The chain stops at the first refused statement. Zero padding makes text order equal numeric
    // order: row 42 becomes TABLESPACE_000042 and sorts before TABLESPACE_000100. ANALYZE gives
    // the planner statistics for the freshly filled table.
    const bool ok =
        Run(conn, "CREATE TABLE all_users (username text)") &&
        Run(conn, "INSERT INTO all_users VALUES ('HR'), ('SCOTT')") &&
        Run(conn, "CREATE TABLE all_tablespaces (owner text, tablespace_name text)") &&
        Run(conn, "INSERT INTO all_tablespaces SELECT 'HR', 'TABLESPACE_' || lpad(i::text, 6, '0') "
                  "FROM generate_series(1, " +
                      std::to_string(kRows) + ") AS i") &&
        Run(conn, "CREATE TABLE dba_roles (role text)") &&
        Run(conn, "CREATE TABLE all_tab_columns (column_name text)") &&
        Run(conn, "CREATE TABLE all_ind_columns (column_name text)") && Run(conn, "ANALYZE all_tablespaces");
    PQfinish(conn);
    return ok;
}

// Can be called even if CreateData failed or never ran, thanks to IF EXISTS. FORCE ends sessions
// still open on the database, which would otherwise block the drop. It connects to "postgres"
// because a session can't drop its own database.
void DropData()
{
    if (PGconn* admin = Connect("postgres"))
    {
        Run(admin, "DROP DATABASE IF EXISTS " + g_server.database + " WITH (FORCE)");
        PQfinish(admin);
    }
}

// Searches the controller's bindings by control id and returns null when none matches. g_pForm
// must be set. Main checks the result once before the runs, so Cursor_Fetch uses it unchecked.
AControlBinding* TablespaceBinding()
{
    ADialogController* pController = g_pForm->GetDialogController();
    for (int i = 0; i < pController->GetBindingCount(); ++i)
    {
        if (pController->GetBinding(i)->controlId == ATestForm::IDC_TABLESPACE)
            return pController->GetBinding(i);
    }
    return nullptr;
}

void Cursor_Fetch(benchmark::State& state)
{
    AControlBinding* pBinding = TablespaceBinding();
    for (auto _ : state)
    {
        g_pForm->GetDialogController()->FillBinding(pBinding, TRUE);
        // The placeholder takes one entry besides the rows: 10,000 rows make 10,001 entries.
        if (g_pForm->m_tablespaceCombo.GetCount() != kRows + 1)
            state.SkipWithError("the combo does not hold every row");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void Plain_Fetch(benchmark::State& state)
{
    CString buffer(' ', 4096);
    for (auto _ : state)
    {
        // The cursor is given the string's address, so the string is declared first and outlives
        // it.
        CString statement(kLookup);
        APostgreSQLCursor cursor(g_pConnection, &statement, FALSE);
        cursor.describeSelect(g_pConnection, &buffer);
        // A failed execute leaves this at 0, so the count check below reports it as well.
        int rows = 0;
        if (cursor.execute(0) == 0)
        {
            while (cursor.fetch() == 0)
                ++rows;
        }
        cursor.close();
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// One iteration per repetition gives five separate samples of a whole fill. Real time is measured
// because waiting for the server uses no CPU time in this process.
BENCHMARK(Cursor_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Plain_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

// Opens the test form in create mode for a node of schema HR on the benchmark's database.
ATestForm* OpenForm(CTarvikApp& app, ATreeElement& node)
{
    // The mode and the element are set on the application before the frame and its form are
    // created.
    app.SetAlterMode(FALSE);
    app.SetFormElement(&node, FALSE);
    auto* pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
    auto* pFrame = new ATestFormFrame;
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    if (!pFrame->Create(nullptr, "Table", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 560),
                        app.GetMainFrame(), &context))
        return nullptr;
    // As the document template does: the new document starts after its frame and views exist,
    // and the views of the new frame get their initial update (where the form binds its controls).
    pDoc->OnNewDocument();
    pFrame->InitialUpdateFrame(pDoc, TRUE);
    // Gives null when the first tab holds another kind of view; main reports that as a form that
    // did not open.
    return dynamic_cast<ATestForm*>(pFrame->GetTabView(0));
}

class FormNode : public ATreeElement
{
};
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_controller_fill");
    const auto env = ReadEnv();
    if (env.empty())
    {
        std::fprintf(stderr,
                     "bench_controller_fill: no PostgreSQL test server; run it as\n"
                     "  testing/servers/with-test-servers postgresql %s\n",
                     argv[0]);
        return verdict.Close();
    }
    g_server.host = env.at("TARVIK_PG_HOST");
    g_server.port = env.at("TARVIK_PG_PORT");
    g_server.user = env.at("TARVIK_PG_USER");
    // The process id keeps simultaneous runs from sharing, or dropping, each other's database.
    g_server.database = "tarvik_fill_bench_" + std::to_string(getpid());
    ProgramBenchHome home("tarvik-fill-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady() || !CreateData())
    {
        verdict.Failed("icon combo fill at most 1.5x a plain cursor loop", "no settings folder or no data");
        DropData();
        return verdict.Close();
    }
    // Sends message texts to stderr and answers OK, as nobody is there to close a box in an
    // offscreen run.
    AfxSetMessageBoxHook(
        [](LPCTSTR text, LPCTSTR, UINT)
        {
            std::fprintf(stderr, "bench_controller_fill: box: %s\n", text);
            return IDOK;
        });
    AddTestFormTemplate();
    {
        // Declared before the application and the node, so it is destroyed after both; the node
        // holds a pointer to it. The block ends before DropData, so these objects are gone by
        // then.
        APostgreSQLConnection connection;
        CString user(g_server.user.c_str()), password, host(g_server.host.c_str()),
            port(g_server.port.c_str()), database(g_server.database.c_str());
        CTarvikApp app;
        FormNode node;
        node.SetSchema("HR");
        node.SetConnection(&connection);
        // connect returns 0 on success, and the program is started only once the connection
        // stands.
        if (connection.connect(&user, &password, &host, &port, &database) == 0 && app.InitInstance())
        {
            g_pConnection = &connection;
            g_pForm = OpenForm(app, node);
            if (!g_pForm || !TablespaceBinding())
                verdict.Failed("icon combo fill at most 1.5x a plain cursor loop",
                               g_pForm ? "the form has no tablespace binding" : "the form did not open");
            else
            {
                InitializeInterleaved(argc, argv);
                RatioReporter reporter;
                benchmark::RunSpecifiedBenchmarks(&reporter);
                benchmark::Shutdown();
                // The names must match the registered benchmark functions. A fill of 30 ms against
                // a loop of 20 ms is a ratio of 1.5.
                reporter.CheckRatio(verdict, std::to_string(kRows) + " lookup rows", "Cursor_Fetch",
                                    "icon combo fill", "Plain_Fetch", "plain cursor loop", 1.5);
            }
            // Closes the main window while the application, node and connection still exist;
            // g_pForm must not be used after this.
            app.GetMainFrame()->DestroyWindow();
        }
        else
            verdict.Failed("icon combo fill at most 1.5x a plain cursor loop", "no connection or no program");
    }
    DropData();
    return verdict.Close();
}
