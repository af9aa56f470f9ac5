// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the Oracle table folder on a schema of 10,000 tables in the stand-in OCI of
// testing/oci, in the started program (offscreen, a settings folder of its own): the plain
// client fetch of the folder's list query through the stand-in's OCI entry points (prepare, one
// define, execute, fetch to the end) against the folder's expansion in the work tree (the query
// on the statement runner's worker, 10,000 table nodes with their placeholders, inserted and
// registered; the folder's insertion with its count inside the clock) and against its refresh
// (the children removed, listed and counted anew), the repetitions interleaved. Goals: the
// expansion at most 2 times the plain fetch, the refresh at most 1.2 times the expansion; the
// heap the expansion takes per node is printed.
//   build/bin/bench_oracle_tree_expand
#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/ATreeOracleSchema.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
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

#include <malloc.h>

#include <cstdio>
#include <vector>

namespace
{
constexpr int kTables = 10000;
constexpr char kList[] =
    "SELECT table_name  FROM   sys.all_tables WHERE  owner = 'BENCH' ORDER BY table_name";
constexpr double kExpandGoal = 2.0;
constexpr double kRefreshGoal = 1.2;

CTarvikApp* g_pApp = nullptr;
ATreeOracleSchema* g_pSchema = nullptr;
OciStandInLink* g_pStandIn = nullptr;

AWorkBarDlg& WorkBar()
{
    return *g_pApp->GetWorkBarDlg();
}

// The table folder of BENCH under the schema node, inserted (counted) and registered, selected.
ATreeOracleTableRoot* NewFolder()
{
    const CString owner = "BENCH";
    auto* pFolder = new ATreeOracleTableRoot(&owner);
    if (!pFolder->InsertIntoTree(WorkBar().GetWorkTree(), g_pSchema))
    {
        delete pFolder;
        return nullptr;
    }
    WorkBar().AddElement(pFolder, pFolder->GetTreeItem());
    WorkBar().GetWorkTree()->SelectItem(pFolder->GetTreeItem());
    return pFolder;
}

// The folder's children, as the work tree holds them.
int ChildCount(ATreeElement* pFolder)
{
    AWorkTree* pTree = WorkBar().GetWorkTree();
    int nChildren = 0;
    for (HTREEITEM h = pTree->GetChildItem(pFolder->GetTreeItem()); h; h = pTree->GetNextSiblingItem(h))
        ++nChildren;
    return nChildren;
}

void Plain_Fetch(benchmark::State& state)
{
    TimePlainFetch(state, OciStandInLink::LibraryPath(), kList, 1, kTables,
                   [] { g_pStandIn->ClearRecord(); });
}

// Times the insertion (with its count) and expansion of a new folder, or (bRefresh) the refresh of
// an expanded one.
void TimeFolder(benchmark::State& state, bool bRefresh)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        ATreeOracleTableRoot* pFolder = bRefresh ? NewFolder() : nullptr;
        if (pFolder)
            pFolder->OnExpanding();
        g_pStandIn->ClearRecord();
        state.ResumeTiming();

        if (bRefresh && pFolder)
            pFolder->RefreshNode();
        else if (!bRefresh && (pFolder = NewFolder()) != nullptr)
            pFolder->OnExpanding();
        if (pFolder == nullptr)
        {
            state.SkipWithError("the folder was not inserted");
            return;
        }

        state.PauseTiming();
        if (ChildCount(pFolder) != kTables)
            state.SkipWithError("not every table was made");
        WorkBar().RemoveElement(pFolder, TRUE, FALSE);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTables);
}

void Tree_Expand(benchmark::State& state)
{
    TimeFolder(state, false);
}

void Tree_Refresh(benchmark::State& state)
{
    TimeFolder(state, true);
}

BENCHMARK(Plain_Fetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(15);
BENCHMARK(Tree_Expand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(15);
BENCHMARK(Tree_Refresh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(15);

// The heap one expansion keeps per table node (the node, its item and placeholder, its record).
double HeapPerNode()
{
    ATreeOracleTableRoot* pFolder = NewFolder();
    if (pFolder == nullptr)
        return 0;
    malloc_trim(0);
    const size_t nBefore = mallinfo2().uordblks;
    pFolder->OnExpanding();
    const size_t nAfter = mallinfo2().uordblks;
    WorkBar().RemoveElement(pFolder, TRUE, FALSE);
    return nAfter > nBefore ? static_cast<double>(nAfter - nBefore) / kTables : 0;
}

// Prints both ratios; true when both goals are met.
void CheckRatios(tarvik::bench::BenchVerdict& verdict, const RatioReporter& reporter)
{
    const std::string what = std::to_string(kTables) + " tables";
    reporter.CheckRatio(verdict, what + " counted and expanded", "Tree_Expand", "expand", "Plain_Fetch",
                        "plain OCI fetch", kExpandGoal);
    reporter.CheckRatio(verdict, what + " refreshed", "Tree_Refresh", "refresh", "Tree_Expand", "expand",
                        kRefreshGoal);
}

// The tables, the setting that points the roots at the stand-in, and the root with its schema.
bool Prepare(OciStandInLink& standIn)
{
    CString error;
    if (!standIn.Sql(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
            " INSERT INTO sys.all_tables(owner, table_name) SELECT 'BENCH', printf('TABLE_%05d', i) FROM n",
            &error))
    {
        std::fprintf(stderr, "bench_oracle_tree_expand: %s\n", error.GetString());
        return false;
    }
    g_pApp->GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    g_pApp->GetPreferenceStore()->GetSettings().m_sShowCount = "1";
    ATreeElement* pRoot = InsertStandInOracleRoot(WorkBar());
    if (pRoot == nullptr)
        return false;
    const CString owner = "BENCH";
    g_pSchema = new ATreeOracleSchema(&owner);
    g_pSchema->SetName(owner);
    if (!g_pSchema->InsertIntoTree(WorkBar().GetWorkTree(), pRoot))
        return false;
    WorkBar().AddElement(g_pSchema, g_pSchema->GetTreeItem());
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_oracle_tree_expand");
    ProgramBenchHome home("tarvik-oracle-tree-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Close();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    OciStandInLink standIn;
    CTarvikApp app;
    if (standIn.IsLoaded() && app.InitInstance() && app.GetWorkBarDlg())
    {
        g_pApp = &app;
        g_pStandIn = &standIn;
        if (Prepare(standIn))
        {
            const double nodeBytes = HeapPerNode();
            // The runs alternate, so a drift in the machine's load hits all alike.
            InitializeInterleaved(argc, argv);
            RatioReporter reporter;
            benchmark::RunSpecifiedBenchmarks(&reporter);
            benchmark::Shutdown();
            CheckRatios(verdict, reporter);
            std::printf("heap per table node of an expansion: %.0f bytes\n", nodeBytes);
        }
        app.GetMainFrame()->DestroyWindow();
    }
    return verdict.Close();
}
