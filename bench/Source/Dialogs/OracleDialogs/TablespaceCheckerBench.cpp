// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the tablespace checker on a data file of 1,000,000 blocks with 100,000 extent and
// free-space rows in the stand-in OCI of testing/oci, in the started program (offscreen, a
// settings folder of its own): the window's painting of the file (the extent query on the
// statement runner's worker, the rows handed over in blocks, every cell coloured in the block
// map) against a plain OCI cursor loop that reads the same rows into an array of colours. Goal:
// the window at most 2 times the plain loop; the block map's memory is printed.
//   build/bin/bench_tablespace_checker
#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/ATreeOracleTablespace.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceCheckerSql.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "OciStandInLink.h"

#include "support/BenchVerdict.h"
#include "support/PlainOciSession.h"
#include "support/ProgramBenchHome.h"
#include "support/StandInOracleRoot.h"
#include "support/RatioReporter.h"

#include "ui/CMDIChildWnd.h"
#include "ui/MessageBoxTestHooks.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
constexpr int kBlocks = 1000000;
constexpr int kRows = 100000;
constexpr int kBlocksPerRow = kBlocks / kRows;
constexpr char kFile[] = "/bench/bench01.dbf";
constexpr double kGoal = 2.0;

template <typename... Args> CString Formatted(const char* pszFormat, const Args&... args)
{
    CString text;
    text.Format(pszFormat, args...);
    return text;
}

AOracleTableSpaceChecker* g_pChecker = nullptr;
OciStandInLink* g_pStandIn = nullptr;

void Plain_Loop(benchmark::State& state)
{
    PlainOciSession session(OciStandInLink::LibraryPath(), "bench");
    if (!session.IsLoggedOn())
    {
        state.SkipWithError("no session on the stand-in");
        return;
    }
    const CString query = AOracleTableSpaceCheckerSql::BuildExtentSelect("7");
    std::vector<COLORREF> cells(static_cast<size_t>(kBlocks) + 1, RGB(252, 252, 252));
    for (auto _ : state)
    {
        g_pStandIn->ClearRecord();
        const int nRows = session.FetchRows(
            query, 5,
            [&](const std::vector<std::vector<char>>& areas, const std::vector<ub2>&)
            {
                const COLORREF colour =
                    std::strcmp(areas[2].data(), "FREE") == 0 ? RGB(0, 128, 128) : RGB(255, 128, 128);
                const long nFirst = std::atol(areas[3].data());
                const long nEnd =
                    std::min<long>(nFirst + std::atol(areas[4].data()), static_cast<long>(cells.size()));
                for (long n = nFirst; n < nEnd; ++n)
                    cells[static_cast<size_t>(n)] = colour;
            });
        benchmark::DoNotOptimize(cells.data());
        if (nRows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void Window_Paint(benchmark::State& state)
{
    for (auto _ : state)
    {
        g_pStandIn->ClearRecord();
        g_pChecker->PaintExtents(kFile);
        if (g_pChecker->GetPaintedRows() != kRows)
            state.SkipWithError("not every row was painted");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(Plain_Loop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);
BENCHMARK(Window_Paint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);

void CheckRatio(tarvik::bench::BenchVerdict& verdict, const RatioReporter& reporter)
{
    reporter.CheckRatio(verdict, std::to_string(kBlocks) + " blocks, " + std::to_string(kRows) + " rows",
                        "Window_Paint", "window", "Plain_Loop", "plain loop", kGoal);
}

// The heap the block map of the file takes: measured on the map's first sizing in Prepare.
size_t g_nMapBytes = 0;

// The tablespace with its file, extents and free space; the root and the tablespace node; the
// checker opened on it.
bool Prepare(CTarvikApp& app, OciStandInLink& standIn)
{
    CString error;
    const CString rows[] = {
        "INSERT INTO sys.dba_tablespaces(tablespace_name, status) VALUES('BENCH', 'ONLINE')",
        "INSERT INTO sys.user_tablespaces(tablespace_name, status) VALUES('BENCH', 'ONLINE')",
        Formatted("INSERT INTO sys.dba_data_files(file_name, file_id, tablespace_name, blocks) VALUES('%s', "
                  "7, 'BENCH', %d)",
                  kFile, kBlocks),
        Formatted("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %d) INSERT INTO "
                  "sys.dba_extents(owner, segment_name, segment_type, file_id, block_id, blocks) SELECT "
                  "'BENCH', printf('T%%06d', i), 'TABLE', 7, i * %d, %d FROM n WHERE i %% 10 <> 9",
                  kRows - 1, kBlocksPerRow, kBlocksPerRow),
        Formatted("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %d) INSERT INTO "
                  "sys.dba_free_space(tablespace_name, file_id, block_id, blocks) SELECT 'BENCH', 7, i * %d, "
                  "%d FROM n WHERE i %% 10 = 9",
                  kRows - 1, kBlocksPerRow, kBlocksPerRow),
    };
    for (const CString& row : rows)
        if (!standIn.Sql(row, &error))
        {
            std::fprintf(stderr, "bench_tablespace_checker: %s\n", error.GetString());
            return false;
        }
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    ATreeElement* pRoot = InsertStandInOracleRoot(workBar);
    if (pRoot == nullptr)
        return false;
    const CString schema = "BENCH", name = "BENCH", status = "ONLINE";
    auto* pNode = new ATreeOracleTablespace(&schema, &name, &status);
    if (!pNode->InsertIntoTree(workBar.GetWorkTree(), pRoot))
        return false;
    workBar.AddElement(pNode, pNode->GetTreeItem());
    workBar.GetWorkTree()->SelectItem(pNode->GetTreeItem());
    // The heap in use, the large blocks malloc maps of their own included.
    auto inUse = []
    {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    malloc_trim(0);
    const size_t nBefore = inUse();
    app.GetMainFrame()->SendMessage(WM_COMMAND, 32920);
    const size_t nAfter = inUse();
    g_nMapBytes = nAfter > nBefore ? nAfter - nBefore : 0;
    CMDIChildWnd* pFrame = app.GetMainFrame()->MDIGetActive();
    g_pChecker = pFrame ? dynamic_cast<AOracleTableSpaceChecker*>(pFrame->GetActiveView()) : nullptr;
    if (g_pChecker == nullptr)
        return false;
    std::fprintf(stderr, "bench_tablespace_checker: %u cells, %d rows painted\n",
                 g_pChecker->GetMap().GetTotalBlocks(), g_pChecker->GetPaintedRows());
    return g_pChecker->GetMap().GetTotalBlocks() == kBlocks + 1 && g_pChecker->GetPaintedRows() == kRows;
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_tablespace_checker");
    ProgramBenchHome home("tarvik-tablespace-checker-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Close();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    OciStandInLink standIn;
    CTarvikApp app;
    if (standIn.IsLoaded() && app.InitInstance() && app.GetWorkBarDlg())
    {
        g_pStandIn = &standIn;
        if (Prepare(app, standIn))
        {
            InitializeInterleaved(argc, argv);
            RatioReporter reporter;
            benchmark::RunSpecifiedBenchmarks(&reporter);
            benchmark::Shutdown();
            CheckRatio(verdict, reporter);
            std::printf(
                "block map of %d blocks: %u bytes of colours; the window with its map took %zu bytes\n",
                kBlocks + 1, g_pChecker->GetMap().GetTotalBlocks() * static_cast<unsigned>(sizeof(COLORREF)),
                g_nMapBytes);
        }
        else
            std::fprintf(stderr, "bench_tablespace_checker: the checker did not open on the file\n");
        app.GetMainFrame()->DestroyWindow();
    }
    return verdict.Close();
}
