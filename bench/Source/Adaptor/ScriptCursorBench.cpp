// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the script database cursors in the started program (offscreen, a settings folder
// of its own): an Adaptor script reads 100,000 rows of five columns from PostgreSQL through
// OpenCursor, FetchCursor and GetVarByPositionCursor on the work tree's connection, adding up the
// lengths of the values, against what a user would run instead, psql fetching the same SELECT to
// nowhere ("psql -At -c ... > /dev/null"). Goal: the script at most 3 times psql's time. Needs the
// kit's PostgreSQL server:
//   testing/servers/with-test-servers postgresql build/bin/bench_script_cursor
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AOutputBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/APostgreSQLConnection.h"

#include "basic/BasicApi.h"
#include "basic/c_engine.h"

#include "support/BenchVerdict.h"
#include "support/PostgreSQLBenchDatabase.h"
#include "support/ProgramBenchHome.h"
#include "support/RatioReporter.h"

#include "ui/MessageBoxTestHooks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace
{
constexpr int kRows = 100000;
constexpr double kGoal = 3.0;
constexpr char kSelect[] = "SELECT id, name, amount, created, note FROM cursor_bench ORDER BY id";

std::optional<tarvik::test::PostgreSQLTestDatabase> g_db;
std::string g_script;

// The work-tree node whose connection the script reads.
class BenchNode : public ATreeElement
{
};

CMainFrame* g_pMain = nullptr;

// Runs the script to its end (the wait serves the calls it carries to this thread); true when it
// read every row, which it says in the Adaptor Output pane.
bool RunScript()
{
    g_pMain->ClearAdaptorOutput();
    if (!BasicLoadSource(g_script.c_str()) || !BasicRun(1, -1))
        return false;
    while (BasicGetEngine()->HasLiveThread())
        BasicGetEngine()->WaitForThread(20);
    return g_pMain->GetOutputBar()->GetPaneText(AOutputPaneEdit::kAdaptorPane).Find("all rows") >= 0;
}

void Script_Cursor(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (!RunScript())
            state.SkipWithError("the script did not read every row");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void Psql_Fetch(benchmark::State& state)
{
    const std::string command = "psql -At -h '" + g_db->Host() + "' -p '" + g_db->Port() + "' -U '" +
                                g_db->User() + "' -d '" + g_db->Name() + "' -c '" + kSelect + "' > /dev/null";
    for (auto _ : state)
    {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("psql failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(Script_Cursor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Psql_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

std::string MakeScript()
{
    std::string script = "c = GetConnectionFromTree()\r\n"
                         "h = OpenCursor(5, c, \"" +
                         std::string(kSelect) +
                         "\")\r\n"
                         "n = 0\r\n"
                         "rows = 0\r\n"
                         "while FetchCursor(h) = \"0\"\r\n"
                         "  n = n + len(GetVarByPositionCursor(0)) + len(GetVarByPositionCursor(1)) + "
                         "len(GetVarByPositionCursor(2)) + len(GetVarByPositionCursor(3)) + "
                         "len(GetVarByPositionCursor(4))\r\n"
                         "  rows = rows + 1\r\n"
                         "wend\r\n"
                         "r = CloseCursor(h)\r\n"
                         "if rows = " +
                         std::to_string(kRows) + " then Output(\"all rows\")\r\n";
    return script;
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_script_cursor");
    if (tarvik::bench::OpenPostgreSQLBenchDatabase("bench_script_cursor", argv[0], g_db))
        return verdict.Close();
    if (!g_db->Exec(
            "CREATE TABLE cursor_bench (id int, name text, amount numeric(12,2), created date, note text);"
            "INSERT INTO cursor_bench SELECT i, 'customer ' || i, i * 1.25, DATE '2026-01-01' + (i % 365), "
            "repeat('n', 20 + i % 30) FROM generate_series(1, " +
            std::to_string(kRows) + ") AS i; ANALYZE cursor_bench"))
    {
        std::fprintf(stderr, "bench_script_cursor: %s\n", g_db->Error().c_str());
        return verdict.Close();
    }
    ProgramBenchHome home("tarvik-script-cursor-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Close();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    CTarvikApp app;
    if (!app.InitInstance() || !app.GetWorkBarDlg())
        return verdict.Close();
    APostgreSQLConnection connection;
    CString user(g_db->User().c_str()), password, host(g_db->Host().c_str()), port(g_db->Port().c_str()),
        database(g_db->Name().c_str());
    if (connection.connect(&user, &password, &host, &port, &database) == 0)
    {
        AWorkBarDlg& workBar = *app.GetWorkBarDlg();
        auto* pNode = new BenchNode;
        pNode->SetName("bench");
        pNode->SetConnection(&connection);
        pNode->Create(workBar.GetWorkTree(), "bench", 0, 0, nullptr);
        workBar.AddElement(pNode, pNode->GetTreeItem());
        workBar.GetWorkTree()->SelectItem(pNode->GetTreeItem());
        g_script = MakeScript();
        g_pMain = app.GetMainFrame();
        g_pMain->ShowOutputBar(TRUE);

        // The runs alternate, so a drift in the machine's load hits both alike.
        InitializeInterleaved(argc, argv);
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        reporter.CheckRatio(verdict, std::to_string(kRows) + " rows x 5 columns", "Script_Cursor", "script",
                            "Psql_Fetch", "psql -At", kGoal);
        workBar.UnregisterElement(pNode);
    }
    app.GetMainFrame()->DestroyWindow();
    return verdict.Close();
}
