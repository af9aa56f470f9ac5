// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the Oracle table window on a table of 1,000 columns (Oracle's limit) in the
// stand-in OCI of testing/oci, in the started program (offscreen, a settings folder of its own):
// opening the window on the table from its node and showing its "Columndefinition" page (the
// form's load, the grid's column query with one unique-constraint query per column, 1,000 grid
// rows, the page painted) against a plain client loop through the stand-in's OCI entry points that fetches
// the same column rows and runs the same query per column. Goal: at most 1.5 times the plain loop.
//   build/bin/bench_oracle_table_form
#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/ATreeOracleSchema.h"
#include "AOracle/ATreeOracleTable.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableFieldDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "OciStandInLink.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "support/BenchVerdict.h"
#include "support/PlainOciSession.h"
#include "support/ProgramBenchHome.h"
#include "support/StandInOracleRoot.h"
#include "support/RatioReporter.h"

#include "ui/MessageBoxTestHooks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace
{
constexpr int kColumns = 1000;
constexpr double kGoal = 1.5;

CTarvikApp* g_pApp = nullptr;
ATreeElement* g_pTable = nullptr;

AWorkBarDlg& WorkBar()
{
    return *g_pApp->GetWorkBarDlg();
}

void Plain_Loop(benchmark::State& state)
{
    PlainOciSession session(OciStandInLink::LibraryPath(), "bench");
    if (!session.IsLoggedOn())
    {
        state.SkipWithError("no session on the stand-in");
        return;
    }
    const CString list = AOracleTableFieldDlg::BuildColumnSelect("BENCH", "WIDE");
    for (auto _ : state)
    {
        size_t bytes = 0;
        if (session.FetchAll(list, 10, &bytes) != kColumns)
            state.SkipWithError("wrong row count");
        for (int i = 1; i <= kColumns; ++i)
        {
            CString column;
            column.Format("C%04d", i);
            session.FetchAll(AOracleTableFieldDlg::BuildConstraintSelect("BENCH", "WIDE", column, "U"), 1,
                             &bytes);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kColumns);
}

void Window_Open(benchmark::State& state)
{
    for (auto _ : state)
    {
        WorkBar().GetWorkTree()->SelectItem(g_pTable->GetTreeItem());
        g_pTable->OnAlterObject();
        auto* pFrame = dynamic_cast<AOracleTableChildFrame*>(g_pApp->GetMainFrame()->MDIGetActive());
        const BOOL bShown = pFrame && pFrame->SelectTab(1);
        // The user waits until the page is on the screen: the paints the window still owes (the
        // grid's first one among them) run here, as the next turn of the message loop would.
        if (bShown)
            pFrame->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        if (!bShown || !pFrame->GetColumnPage() || pFrame->GetColumnPage()->GetRowCount() != kColumns + 1)
        {
            state.SkipWithError("the window did not show the table's columns");
            return;
        }
        state.PauseTiming();
        pFrame->DestroyWindow();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kColumns);
}

// The parts of Window_Open, printed beside the ratio: the grid's column read alone (the
// statement runner's worker with the per-column queries) and the window without its column page.
void Columns_Read(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::vector<AOracleTableFieldDlg::CatalogueColumn> columns;
        CString error;
        AOracleTableFieldDlg::ReadColumns(g_pTable->GetConnection(), "BENCH", "WIDE", columns, error);
        if (columns.size() != kColumns)
            state.SkipWithError("the columns were not read");
    }
}

void Form_Only(benchmark::State& state)
{
    for (auto _ : state)
    {
        WorkBar().GetWorkTree()->SelectItem(g_pTable->GetTreeItem());
        g_pTable->OnAlterObject();
        CMDIChildWnd* pFrame = g_pApp->GetMainFrame()->MDIGetActive();
        state.PauseTiming();
        if (pFrame)
            pFrame->DestroyWindow();
        state.ResumeTiming();
    }
}

BENCHMARK(Columns_Read)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Form_Only)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Plain_Loop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);
BENCHMARK(Window_Open)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);

void CheckRatio(tarvik::bench::BenchVerdict& verdict, const RatioReporter& reporter)
{
    double read = 0, form = 0;
    if (reporter.GetMedians("Columns_Read", "Form_Only", read, form))
        std::printf("of it: the column read alone %.1f ms, the window without its column page %.1f ms\n",
                    read, form);
    reporter.CheckRatio(verdict, std::to_string(kColumns) + " columns", "Window_Open",
                        "window with its column page", "Plain_Loop", "plain loop", kGoal);
}

// The table of 1,000 columns with a primary key, a unique key and check constraints, the setting
// that points the roots at the stand-in, and the root with the schema and the table's node.
bool Prepare(OciStandInLink& standIn)
{
    const char* setUp[] = {
        "INSERT INTO sys.all_users(username) VALUES ('BENCH')",
        "INSERT INTO sys.all_tables(owner, table_name, logging, monitoring, cache, pct_free, pct_used, "
        "ini_trans,"
        " max_trans, max_extents, buffer_pool) VALUES ('BENCH', 'WIDE', 'YES', 'NO', 'N', 10, 40, 1, 255, "
        "121,"
        " 'DEFAULT')",
        "INSERT INTO sys.all_tab_comments(owner, table_name, table_type, comments) VALUES ('BENCH', 'WIDE',"
        " 'TABLE', 'wide')",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
        " INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length, "
        "data_precision,"
        " data_scale, nullable, column_id) SELECT 'BENCH', 'WIDE', printf('C%04d', i), CASE i % 3 WHEN 0 THEN"
        " 'NUMBER' WHEN 1 THEN 'VARCHAR2' ELSE 'DATE' END, CASE i % 3 WHEN 0 THEN 22 WHEN 1 THEN 40 ELSE 7 "
        "END,"
        " CASE i % 3 WHEN 0 THEN 10 END, CASE i % 3 WHEN 0 THEN 2 END, CASE WHEN i % 2 = 0 THEN 'Y' ELSE 'N' "
        "END,"
        " i FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
        " INSERT INTO sys.all_col_comments(owner, table_name, column_name, comments) SELECT 'BENCH', 'WIDE',"
        " printf('C%04d', i), printf('column %d', i) FROM n",
        "INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name, "
        "search_condition)"
        " VALUES ('BENCH', 'WIDE_PK', 'P', 'WIDE', NULL), ('BENCH', 'WIDE_UK', 'U', 'WIDE', NULL),"
        " ('BENCH', 'WIDE_C1', 'C', 'WIDE', 'C0003 > 0'), ('BENCH', 'WIDE_C2', 'C', 'WIDE', 'C0006 > 0')",
        "INSERT INTO sys.all_cons_columns(owner, constraint_name, table_name, column_name, position) VALUES"
        " ('BENCH', 'WIDE_PK', 'WIDE', 'C0001', 1), ('BENCH', 'WIDE_UK', 'WIDE', 'C0002', 1),"
        " ('BENCH', 'WIDE_C1', 'WIDE', 'C0003', 1), ('BENCH', 'WIDE_C2', 'WIDE', 'C0006', 1)",
    };
    for (const char* pszSql : setUp)
    {
        CString error;
        if (!standIn.Sql(pszSql, &error))
        {
            std::fprintf(stderr, "bench_oracle_table_form: %s\n", error.GetString());
            return false;
        }
    }
    g_pApp->GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    ATreeElement* pRoot = InsertStandInOracleRoot(WorkBar());
    if (pRoot == nullptr)
        return false;
    const CString owner = "BENCH", name = "WIDE";
    auto* pSchema = new ATreeOracleSchema(&owner);
    pSchema->SetName(owner);
    if (!pSchema->InsertIntoTree(WorkBar().GetWorkTree(), pRoot))
        return false;
    WorkBar().AddElement(pSchema, pSchema->GetTreeItem());
    g_pTable = new ATreeOracleTable(&owner, &name);
    if (!g_pTable->InsertIntoTree(WorkBar().GetWorkTree(), pSchema))
        return false;
    WorkBar().AddElement(g_pTable, g_pTable->GetTreeItem());
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_oracle_table_form");
    ProgramBenchHome home("tarvik-oracle-table-form-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Close();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    OciStandInLink standIn;
    CTarvikApp app;
    if (standIn.IsLoaded() && app.InitInstance() && app.GetWorkBarDlg())
    {
        g_pApp = &app;
        if (Prepare(standIn))
        {
            // The same for both sides: the stand-in keeps no record of the calls (a test's aid
            // that grows through the whole run and that no client library keeps).
            standIn.SetRecording(false);
            // The runs alternate, so a drift in the machine's load hits both alike.
            InitializeInterleaved(argc, argv);
            RatioReporter reporter;
            benchmark::RunSpecifiedBenchmarks(&reporter);
            benchmark::Shutdown();
            CheckRatio(verdict, reporter);
        }
        app.GetMainFrame()->DestroyWindow();
    }
    return verdict.Close();
}
