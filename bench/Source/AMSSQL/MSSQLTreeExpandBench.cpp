// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the SQL Server tree: the stand-in DB-Library answering a database of 10,000 tables
// with one trigger each, the started program (offscreen) connected to it with a SQL Server root,
// and the database's "Tables" and "Triggers" folders each inserted (its switch and count) and
// expanded (its switch and list - the triggers with their tables in the one batch -, 10,000 items
// labelled and inserted, the first row's node made and registered and the others' rows kept for
// their nodes, which are made when first asked for) in the work tree, against a plain
// DB-Library loop over the same scripted rows in the same run (dbcmd, dbsqlexec, dbresults,
// dbbind, dbnextrow until the end). Prints per folder the median of nine timed samples of each
// (each after an untimed run of its own side, freed memory kept by the process), their ratio
// (goal: at most 2x the plain loop) and the share of the expansion that went to the statements
// (read through the statement runner alone). Needs nothing but the build: build/bin/bench_mssql_tree_expand
#include "AMSSQL/ATreeMSSQLElement.h"
#include "AMSSQL/ATreeMSSQLRoot.h"
#include "AMSSQL/ATreeMSSQLDatabaseFolders.h"
#include "AProgramConnectionServices.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DbLibCatalogue.h"
#include "DbLibEntries.h"
#include "DbLibStandInLink.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ARegistry.h"
#include "support/BenchVerdict.h"
#include "support/ProgramBenchHome.h"
#include "support/TreeExpandTiming.h"

#include "ui/MessageBoxTestHooks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <vector>

namespace
{
using tarvik::bench::Median;
using tarvik::bench::Seconds;
using tarvik::bench::TimeFolderExpansion;

constexpr int kTables = 10000;
constexpr int kRuns = 9; // timed samples of each side, alternating, so that a busy machine spoils neither
constexpr double kGoal = 2.0;

// One database of kTables tables of two owners, each with a trigger.
DbLibCatalogue Catalogue()
{
    DbLibCatalogue::Database sales{"sales", "", {"sales_data"}, {}, {}};
    for (int i = 1; i <= kTables; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "t_%05d", i);
        sales.tables.push_back({name, i % 10 == 0 ? "sales_user" : "dbo", false, "", {}, {}});
        std::snprintf(name, sizeof name, "tr_%05d", i);
        sales.tables.back().triggers = {{name, "0", "1", i % 2 == 0 ? "1" : "0", "0"}};
    }
    DbLibCatalogue catalogue;
    catalogue.databases = {sales};
    return catalogue;
}

// The plain DB-Library loop a client program would write: the list statement, one bound
// character buffer per column, every row fetched.
struct PlainLoop
{
    explicit PlainLoop(const DbLibStandInLink& link) : db(link) {}
    // The rows read (nColumns bound); -1 when a call failed.
    int Run(const std::string& use, const std::string& statement, int nColumns)
    {
        DBPROCESS* dbproc = db.open(db.login(), "MS1");
        if (dbproc == nullptr)
            return -1;
        db.cmd(dbproc, use.c_str());
        if (db.sqlexec(dbproc) != SUCCEED || db.results(dbproc) != SUCCEED)
            return -1;
        while (db.nextrow(dbproc) != NO_MORE_ROWS)
        {
        }
        db.cmd(dbproc, statement.c_str());
        if (db.sqlexec(dbproc) != SUCCEED || db.results(dbproc) != SUCCEED)
            return -1;
        std::vector<std::vector<char>> buffers(static_cast<size_t>(nColumns), std::vector<char>(4096));
        for (int i = 0; i < nColumns; ++i)
            db.bind(dbproc, i + 1, NTBSTRINGBIND, 4096,
                    reinterpret_cast<BYTE*>(buffers[static_cast<size_t>(i)].data()));
        int nRows = 0;
        while (db.nextrow(dbproc) == REG_ROW)
            ++nRows;
        db.close(dbproc);
        return nRows;
    }

    DbLibEntries db;
};

// The time the statement alone takes through the statement runner, in its database and reading
// ahead as the expansion does (no nodes).
double ReadSeconds(AConnection* pConnection, const CString& statement, int nColumns)
{
    const auto start = std::chrono::steady_clock::now();
    CString error;
    ATreeMSSQLElement::ReadInDatabase(
        "sales", pConnection, statement, nColumns, [] { return FALSE; },
        [](const ATreeElement::CatalogueRow&) { return true; }, error, TRUE);
    return Seconds(start);
}

// One folder of the database as its database node makes it against the plain loop, kRuns timed
// samples of each; 0 when the goal is met, 3 when not, 1 on a failure. What a side runs leaves the
// heap and the caches in a state that speeds or slows what follows it, so no timed sample follows
// the other side: each comes right after an untimed run of its own side, and the side that goes
// first changes from run to run.
template <class TFolder>
int MeasureFolder(tarvik::bench::BenchVerdict& verdict, AWorkBarDlg* pWorkBar, ATreeElement* pRoot,
                  DbLibStandInLink& standIn, const char* pszLabel)
{
    PlainLoop plain(standIn);
    const CString database("sales");
    std::vector<double> expands, loops, reads;
    int nChildren = 0;
    CString listStatement;
    int nColumns = 0;
    // One expansion of the folder (counted on insertion, listed on expansion), removed afterwards;
    // its seconds, -1 on a failure.
    const auto expand = [&]
    {
        standIn.ClearRecord();
        auto* pFolder = new TFolder(&database);
        const double dExpand = TimeFolderExpansion(pWorkBar, pFolder, pRoot, nChildren);
        if (dExpand < 0)
            return -1.0;
        const ATreeNodeRow::Expansion& expansion = pFolder->GetNodeRow()->expansion;
        listStatement = pFolder->CatalogueStatement(expansion.pszList);
        nColumns = expansion.nColumns;
        pWorkBar->RemoveElement(pFolder, TRUE, FALSE);
        return dExpand;
    };
    // One plain loop over the folder's list; its seconds, -1 on a failure.
    const auto loop = [&]
    {
        standIn.ClearRecord();
        const auto loopStart = std::chrono::steady_clock::now();
        const int nRows = plain.Run("USE [sales]", listStatement.GetString(), nColumns);
        const double dLoop = Seconds(loopStart);
        if (nRows != kTables)
        {
            std::fprintf(stderr, "bench_mssql_tree_expand: the plain loop read %d rows of %s\n", nRows,
                         pszLabel);
            return -1.0;
        }
        return dLoop;
    };
    // The statement comes from the folder: one expansion first, untimed.
    if (expand() < 0)
        return 1;
    for (int run = 0; run < kRuns; ++run)
    {
        for (int turn = 0; turn < 2; ++turn)
        {
            const bool bTree = (run + turn) % 2 == 0;
            const double dWarmUp = bTree ? expand() : loop();
            const double dSample = bTree ? expand() : loop();
            if (dWarmUp < 0 || dSample < 0)
                return 1;
            (bTree ? expands : loops).push_back(dSample);
        }
        reads.push_back(ReadSeconds(pRoot->GetConnection(), listStatement, nColumns));
    }
    if (nChildren != kTables)
    {
        std::fprintf(stderr, "bench_mssql_tree_expand: %d nodes listed in %s, %d expected\n", nChildren,
                     pszLabel, kTables);
        return 1;
    }
    const double dExpand = Median(expands), dLoop = Median(loops), dRead = Median(reads);
    std::printf("\"%s\": list statement %.0f%% of the expansion\n", pszLabel, 100.0 * dRead / dExpand);
    verdict.Ratio("\"" + std::string(pszLabel) + "\" of " + std::to_string(kTables) +
                      " counted and listed (medians of " + std::to_string(kRuns) + ")",
                  "work tree", dExpand, "plain DB-Library loop", dLoop, kGoal);
    return 0;
}

int Measure(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app, DbLibStandInLink& standIn)
{
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    app.GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    app.GetPreferenceStore()->GetSettings().m_sShowCount = "1";
    const CString user("sa"), password("pw"), server("MS1"), authentication("SQL Server");
    pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
    ATreeElement* pRoot = pWorkBar->InsertNewMSSQLRoot(&user, &password, &server, &authentication);
    if (pRoot == nullptr)
    {
        std::fprintf(stderr, "bench_mssql_tree_expand: the root did not connect\n");
        return 1;
    }
    pWorkBar->GetWorkTree()->Expand(pRoot->GetTreeItem(), TVE_EXPAND);
    if (MeasureFolder<ATreeMSSQLTableRoot>(verdict, pWorkBar, pRoot, standIn, "Tables") != 0)
        return 1;
    return MeasureFolder<ATreeMSSQLTriggerRoot>(verdict, pWorkBar, pRoot, standIn, "Triggers");
}
} // namespace

int main()
{
    tarvik::bench::BenchVerdict verdict("bench_mssql_tree_expand");
    // Freed memory stays with the process: otherwise a side that frees a large block at the top of
    // the heap hands it back to the system and the next run, of either side, pays the page faults
    // of taking it again, so that each side's time would depend on what ran before it.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ProgramBenchHome home("tarvik-mssql-tree-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    DbLibStandInLink standIn;
    if (!home.IsReady() || !standIn.IsLoaded() || !standIn.LoadScript(Catalogue().Script().c_str()))
    {
        std::fprintf(stderr,
                     "bench_mssql_tree_expand: the settings or the stand-in DB-Library could not be made\n");
        return verdict.Close();
    }
    {
        ARegistry registry;
        registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS);
        registry.WriteString("MSSQLLibraryPath", DbLibStandInLink::LibraryPath());
    }
    AfxSetMessageBoxHook(
        [](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            std::fprintf(stderr, "bench_mssql_tree_expand: box: %s\n", lpszText);
            return IDOK;
        });
    CTarvikApp app;
    if (app.InitInstance() && app.GetWorkBarDlg())
    {
        AProgramConnectionServices::Install(); // as the program's start does
        if (Measure(verdict, app, standIn) != 0)
            verdict.Failed("the SQL Server folders", "the run stopped early (see its standard error)");
        app.GetMainFrame()->DestroyWindow();
    }
    return verdict.Close();
}
