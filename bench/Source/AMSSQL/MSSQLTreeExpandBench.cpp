// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the SQL Server tree: the stand-in DB-Library answering a database of 10,000 tables,
// the started program (offscreen) connected to it with a SQL Server root, and the database's
// "Tables" folder inserted (its switch and count) and expanded (its switch and list, 10,000 table
// nodes made, inserted and registered) in the work tree, against a plain DB-Library loop over the
// same scripted rows in the same run (dbcmd, dbsqlexec, dbresults, dbbind, dbnextrow until the
// end). Prints the median of three runs of each, their ratio (goal: at most 3x the plain loop) and
// the share of the expansion that went to the statements (read through the statement runner
// alone). Needs nothing but the build: build/bin/bench_mssql_tree_expand
#include "AMSSQL/ATreeMSSQLElement.h"
#include "AMSSQL/ATreeMSSQLRoot.h"
#include "AMSSQL/ATreeMSSQLTableRoot.h"
#include "AProgramConnectionServices.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DbLibCatalogue.h"
#include "DbLibEntries.h"
#include "DbLibStandInLink.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ARegistry.h"
#include "support/ProgramBenchHome.h"
#include "support/TreeExpandTiming.h"

#include "ui/MessageBoxTestHooks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using tarvik::bench::Median;
using tarvik::bench::Seconds;
using tarvik::bench::TimeFolderExpansion;

constexpr int kTables = 10000;
constexpr int kRuns = 3;
constexpr double kGoal = 3.0;

// One database of kTables tables of two owners.
DbLibCatalogue Catalogue()
{
    DbLibCatalogue::Database sales{"sales", "", {"sales_data"}, {}, {}};
    for (int i = 1; i <= kTables; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "t_%05d", i);
        sales.tables.push_back({name, i % 10 == 0 ? "sales_user" : "dbo", false, "", {}, {}});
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
    // The rows read; -1 when a call failed.
    int Run(const std::string& use, const std::string& statement)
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
        std::vector<char> name(4096), owner(4096);
        db.bind(dbproc, 1, NTBSTRINGBIND, static_cast<DBINT>(name.size()),
                reinterpret_cast<BYTE*>(name.data()));
        db.bind(dbproc, 2, NTBSTRINGBIND, static_cast<DBINT>(owner.size()),
                reinterpret_cast<BYTE*>(owner.data()));
        int nRows = 0;
        while (db.nextrow(dbproc) == REG_ROW)
            ++nRows;
        db.close(dbproc);
        return nRows;
    }

    DbLibEntries db;
};

// The time the statement alone takes through the statement runner, in its database (no nodes).
double ReadSeconds(AConnection* pConnection, const CString& statement)
{
    const auto start = std::chrono::steady_clock::now();
    CString error;
    ATreeMSSQLElement::ReadInDatabase(
        "sales", pConnection, statement, 2, [] { return FALSE; },
        [](const ATreeElement::CatalogueRow&) { return true; }, error);
    return Seconds(start);
}

int Measure(CTarvikApp& app, DbLibStandInLink& standIn)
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

    PlainLoop plain(standIn);
    const CString database("sales");
    std::vector<double> expands, loops, reads;
    CString listStatement;
    int nChildren = 0;
    for (int run = 0; run < kRuns; ++run)
    {
        // The folder as a database node makes it: counted on insertion, listed on expansion.
        standIn.ClearRecord();
        auto* pFolder = new ATreeMSSQLTableRoot(&database);
        const double dExpand = TimeFolderExpansion(pWorkBar, pFolder, pRoot, nChildren);
        if (dExpand < 0)
            return 1;
        expands.push_back(dExpand);
        listStatement = pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszList);
        reads.push_back(ReadSeconds(pRoot->GetConnection(), listStatement));
        pWorkBar->RemoveElement(pFolder, TRUE, FALSE);

        standIn.ClearRecord();
        const auto loopStart = std::chrono::steady_clock::now();
        const int nRows = plain.Run("USE [sales]", listStatement.GetString());
        loops.push_back(Seconds(loopStart));
        if (nRows != kTables)
        {
            std::fprintf(stderr, "bench_mssql_tree_expand: the plain loop read %d rows\n", nRows);
            return 1;
        }
    }
    if (nChildren != kTables)
    {
        std::fprintf(stderr, "bench_mssql_tree_expand: %d nodes listed, %d expected\n", nChildren, kTables);
        return 1;
    }
    const double expand = Median(expands), loop = Median(loops), read = Median(reads);
    const double ratio = expand / loop;
    std::printf("\"Tables\" of %d tables, count and list: work tree %.3f s (list statement %.0f%%); plain "
                "DB-Library loop %.3f s; ratio %.2fx (goal at most %.0fx: %s)\n",
                kTables, expand, 100.0 * read / expand, loop, ratio, kGoal,
                ratio <= kGoal ? "met" : "NOT MET");
    return ratio <= kGoal ? 0 : 3;
}
} // namespace

int main()
{
    ProgramBenchHome home("tarvik-mssql-tree-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    DbLibStandInLink standIn;
    if (!home.IsReady() || !standIn.IsLoaded() || !standIn.LoadScript(Catalogue().Script().c_str()))
    {
        std::fprintf(stderr,
                     "bench_mssql_tree_expand: the settings or the stand-in DB-Library could not be made\n");
        return 1;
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
    int nResult = 1;
    CTarvikApp app;
    if (app.InitInstance() && app.GetWorkBarDlg())
    {
        AProgramConnectionServices::Install(); // as the program's start does
        nResult = Measure(app, standIn);
        app.GetMainFrame()->DestroyWindow();
    }
    return nResult;
}
