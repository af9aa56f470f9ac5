// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the Oracle tablespace form on a tablespace of 1,000 data files in the stand-in OCI
// of testing/oci, in the started program (offscreen, a settings folder of its own): opening the
// form in alter mode (the window, the tablespace's load, the data-file query, a status and a usage
// query per file on the worker, the 1,000 records and list rows) against a plain cursor loop
// through the stand-in's OCI entry points running the same queries (the data files, then per file
// its status and its usage). Goal: the form at most 1.5 times the plain loop.
//   build/bin/bench_oracle_tablespace_form
#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/ATreeOracleTablespace.h"
#include "AOracle/ATreeOracleTablespaceRoot.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleTablespaceDlg.h"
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

#include <cstdio>

namespace
{
constexpr int kFiles = 1000;
constexpr double kGoal = 1.5;

CTarvikApp* g_pApp = nullptr;
ATreeElement* g_pNode = nullptr;
OciStandInLink* g_pStandIn = nullptr;

CString FileName(int i)
{
    CString name;
    name.Format("/u01/oradata/bench%04d.dbf", i);
    return name;
}

void Plain_Queries(benchmark::State& state)
{
    PlainOciSession session(OciStandInLink::LibraryPath(), "bench");
    if (!session.IsLoggedOn())
    {
        state.SkipWithError("no session on the stand-in");
        return;
    }
    const CString files = AOracleTablespaceSql::BuildDatafileSelectSQL("BENCH");
    for (auto _ : state)
    {
        g_pStandIn->ClearRecord();
        size_t bytes = 0;
        if (session.FetchAll(files, 7, &bytes) != kFiles)
            state.SkipWithError("wrong file count");
        for (int i = 1; i <= kFiles; ++i)
        {
            const CString name = FileName(i);
            CString status;
            status.Format(
                "SELECT v.status FROM   sys.dba_data_files d, sys.v_$datafile v WHERE  d.file_name = "
                "'%s' AND d.file_name = v.name",
                name.GetString());
            session.FetchAll(status, 1, &bytes);
            session.FetchAll(AOracleTablespaceSql::BuildUsageSelectSQL("BENCH", name), 1, &bytes);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void Form_Open(benchmark::State& state)
{
    for (auto _ : state)
    {
        g_pStandIn->ClearRecord();
        g_pApp->SetAlterMode(TRUE);
        g_pApp->SetFormElement(g_pNode, FALSE);
        if (!g_pApp->OpenOracleTablespaceTemplate())
        {
            state.SkipWithError("the form did not open");
            return;
        }
        state.PauseTiming();
        g_pApp->SetFormElement(nullptr, FALSE);
        CMDIChildWnd* pFrame = g_pApp->GetMainFrame()->MDIGetActive();
        auto* pForm = pFrame ? dynamic_cast<AOracleTablespaceDlg*>(pFrame->GetActiveView()) : nullptr;
        if (!pForm || pForm->GetRecords().size() != kFiles)
            state.SkipWithError("not every file was read");
        if (pFrame)
            pFrame->DestroyWindow();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

BENCHMARK(Plain_Queries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);
BENCHMARK(Form_Open)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);

// The tablespace and its files, the setting that points the roots at the stand-in, and the root
// with a tablespace node the form opens for.
bool Prepare(OciStandInLink& standIn)
{
    CString error;
    const char* const statements[] = {
        "INSERT INTO sys.dba_tablespaces(tablespace_name, initial_extent, next_extent, min_extents, "
        "max_extents,"
        " pct_increase, min_extlen, status, contents, logging, extent_management, allocation_type, "
        "plugged_in)"
        " VALUES ('BENCH', 65536, 65536, 1, 2147483645, 0, 65536, 'ONLINE', 'PERMANENT', 'LOGGING', 'LOCAL',"
        " 'SYSTEM', 'NO')",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
        " INSERT INTO sys.dba_data_files(tablespace_name, file_name, file_id, bytes, maxbytes, increment_by,"
        " autoextensible, status) SELECT 'BENCH', printf('/u01/oradata/bench%04d.dbf', i), i, 10485760, 0, 0,"
        " 'NO', 'AVAILABLE' FROM n",
        "INSERT INTO sys.v_$datafile(\"file#\", status, name) SELECT file_id, 'ONLINE', file_name FROM"
        " sys.dba_data_files",
        "INSERT INTO sys.dba_free_space(tablespace_name, file_id, bytes) SELECT 'BENCH', file_id, 5242880 "
        "FROM"
        " sys.dba_data_files",
    };
    for (const char* pszStatement : statements)
        if (!standIn.Sql(pszStatement, &error))
        {
            std::fprintf(stderr, "bench_oracle_tablespace_form: %s\n", error.GetString());
            return false;
        }
    AWorkBarDlg& workBar = *g_pApp->GetWorkBarDlg();
    ATreeElement* pRoot = InsertStandInOracleRoot(workBar);
    if (pRoot == nullptr)
        return false;
    auto* pFolder = new ATreeOracleTablespaceRoot;
    if (!pFolder->InsertIntoTree(workBar.GetWorkTree(), pRoot))
        return false;
    workBar.AddElement(pFolder, pFolder->GetTreeItem());
    const CString schema, name = "BENCH", status = "ONLINE";
    g_pNode = new ATreeOracleTablespace(&schema, &name, &status);
    if (!g_pNode->InsertIntoTree(workBar.GetWorkTree(), pFolder))
        return false;
    workBar.AddElement(g_pNode, g_pNode->GetTreeItem());
    workBar.GetWorkTree()->SelectItem(g_pNode->GetTreeItem());
    return true;
}

void CheckRatio(tarvik::bench::BenchVerdict& verdict, const RatioReporter& reporter)
{
    reporter.CheckRatio(verdict, std::to_string(kFiles) + " data files", "Form_Open", "form opened",
                        "Plain_Queries", "plain queries", kGoal);
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_oracle_tablespace_form");
    ProgramBenchHome home("tarvik-oracle-tablespace-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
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
