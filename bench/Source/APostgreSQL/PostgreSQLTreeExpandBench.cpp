// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the PostgreSQL tree: a database of 10,000 tables in the kit's PostgreSQL, the
// started program (offscreen) connected to it with a PostgreSQL root, and its "Tables" folder
// inserted (its count) and expanded (its list, 10,000 table nodes made, inserted and registered)
// in the work tree, against what a user would run instead: "psql -At -f <the same list statement>"
// on the same server, and against the plain libpq fetch of the same list on a connection already
// open (every value read; the folder's count and insertion stay inside its clock), five runs of each
// interleaved, the rows of each counted. Prints the medians, their ratios (goals: at most 3x psql, at most 2x
// the plain fetch), and the shares of the expansion that went to the statements (count and list read through
// the statement runner alone) and to the insertion. The database and its tables belong to a role of their
// own, as PostgreSQLTestDatabase makes them. Needs the kit's PostgreSQL server:
//   testing/servers/with-test-servers postgresql build/bin/bench_pg_tree_expand
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "APostgreSQL/ATreePostgreSQLFolders.h"
#include "AProgramConnectionServices.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "Connection/AConnection.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "support/TreeExpandTiming.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include "PostgreSQLTestDatabase.h"
#include "TestServerEnv.h"
#include "support/BenchVerdict.h"
#include "support/FileLines.h"
#include "support/PlainLibpqFetch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using tarvik::bench::Median;
using tarvik::bench::Seconds;
using tarvik::bench::TimeFolderExpansion;

constexpr int kTables = 10000;
constexpr int kRuns = 5;
constexpr double kGoal = 3.0;
constexpr double kPlainGoal = 2.0;

// Its tables, owned by the role that owns the database.
bool CreateTables(tarvik::test::PostgreSQLTestDatabase& db)
{
    const bool ok =
        db.ExecAsOwner("DO $$ BEGIN FOR i IN 1.." + std::to_string(kTables) +
                       " LOOP EXECUTE format('CREATE TABLE t_%s (id integer)', lpad(i::text, 5, '0')); "
                       "END LOOP; END $$");
    if (!ok)
        std::fprintf(stderr, "bench_pg_tree_expand: %s\n", db.Error().c_str());
    return ok;
}

// The time the statement alone takes through the statement runner (no nodes made).
double ReadSeconds(AConnection* pConnection, const CString& statement)
{
    const auto start = std::chrono::steady_clock::now();
    CString error;
    int nRows = 0;
    ATreeElement::ReadThroughRunner(
        pConnection, statement, 1, [] { return FALSE; },
        [&nRows](const ATreeElement::CatalogueRow&)
        {
            ++nRows;
            return true;
        },
        error);
    return Seconds(start);
}

void Measure(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app,
             const tarvik::test::PostgreSQLTestDatabase& db, const std::string& home)
{
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    app.GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    app.GetPreferenceStore()->GetSettings().m_sShowCount = "1";
    const CString host = db.Host().c_str(), port = db.Port().c_str(), user = db.Owner().c_str(), password,
                  database = db.Name().c_str();
    pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
    auto* pRoot = dynamic_cast<ATreePostgreSQLRoot*>(
        pWorkBar->InsertNewPostgreSQLRoot(&host, &port, &user, &password, &database));
    if (pRoot == nullptr)
    {
        verdict.Failed("\"Tables\" of 10,000 tables", "the root did not connect");
        return;
    }
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    pTree->Expand(pRoot->GetTreeItem(), TVE_EXPAND);
    const CString schema = *pRoot->GetConnection()->GetServerText();
    const CString owner = pRoot->GetOwnerId();

    PGconn* pConn = PQsetdbLogin(db.Host().c_str(), db.Port().c_str(), nullptr, nullptr, db.Name().c_str(),
                                 db.Owner().c_str(), nullptr);
    if (PQstatus(pConn) != CONNECTION_OK)
    {
        PQfinish(pConn);
        verdict.Failed("\"Tables\" of 10,000 tables at most 2x the plain libpq fetch",
                       "libpq did not connect");
        return;
    }
    std::vector<double> counts, lists;
    CString listStatement, countStatement;
    const std::string file = home + "/list.sql", output = home + "/list.txt";
    // Round 0 expands first (the sides go first in turn), so the statements are known before psql
    // and the plain fetch run.
    const tarvik::bench::InterleavedRuns runs = tarvik::bench::RunInterleaved(
        kRuns,
        {[&]
         {
             // The folder as the root makes it: counted on insertion, listed on expansion.
             auto* pFolder = new ATreePostgreSQLTableRoot(&schema, &owner);
             int nChildren = 0;
             const double dExpand = TimeFolderExpansion(pWorkBar, pFolder, pRoot, nChildren);
             if (dExpand < 0)
                 return -1.0;
             listStatement = pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszList);
             countStatement = pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszCount);
             std::ofstream(file) << listStatement.GetString() << ";\n";
             counts.push_back(ReadSeconds(pRoot->GetConnection(), countStatement));
             lists.push_back(ReadSeconds(pRoot->GetConnection(), listStatement));
             pWorkBar->RemoveElement(pFolder, TRUE, FALSE);
             return nChildren == kTables ? dExpand : -1.0;
         },
         [&]
         {
             const std::string psql = "psql -At -h '" + db.Host() + "' -p '" + db.Port() + "' -U '" +
                                      db.Owner() + "' -d '" + db.Name() + "' -f '" + file + "' > '" + output +
                                      "'";
             return tarvik::bench::TimeRowsCommand(psql, output, kTables, kTables);
         },
         [&] { return tarvik::bench::TimePlainLibpqFetch(pConn, listStatement.GetString(), kTables); }});
    PQfinish(pConn);
    if (runs.failed)
    {
        verdict.Failed("\"Tables\" of 10,000 tables at most 3x psql and 2x the plain libpq fetch",
                       "a run failed or listed other than 10,000 tables");
        return;
    }
    const double expand = runs.Median(0), query = Median(counts) + Median(lists);
    std::printf("list statement: %s\n", listStatement.GetString());
    std::printf("work tree %.3f s: statements %.0f%%, insertion %.0f%%\n", expand, 100.0 * query / expand,
                100.0 * (expand - query) / expand);
    const std::string what =
        "\"Tables\" of 10,000 tables counted and listed (medians of " + std::to_string(runs.Rounds()) + ")";
    verdict.Ratio(what, "work tree", expand, "psql -At", runs.Median(1), kGoal);
    verdict.Ratio(what, "work tree", expand, "libpq on an open connection", runs.Median(2), kPlainGoal);
}
} // namespace

int main(int, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_pg_tree_expand");
    const tarvik::test::TestServerEnv env("postgresql");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "bench_pg_tree_expand: no PostgreSQL test server; run it as\n"
                     "  testing/servers/with-test-servers postgresql %s\n",
                     argv[0]);
        return verdict.Close();
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string home = (std::filesystem::temp_directory_path() / "tarvik-pg-tree-bench-XXXXXX").string();
    if (!mkdtemp(home.data()))
        return verdict.Close();
    setenv("TARVIK_HOME", home.c_str(), 1);
    tarvik::test::PostgreSQLTestDatabase db;
    if (!db.IsValid())
    {
        std::fprintf(stderr, "bench_pg_tree_expand: %s\n", db.Error().c_str());
        return verdict.Close();
    }
    std::error_code error;
    std::filesystem::copy_file(TARVIK_SHARE_DIR "/preference.xml", home + "/preference.xml", error);
    if (!error && CreateTables(db) && AfxInitUiForTests() &&
        AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR))
    {
        AfxSetMessageBoxHook(
            [](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                std::fprintf(stderr, "bench_pg_tree_expand: box: %s\n", lpszText);
                return IDOK;
            });
        CTarvikApp app;
        if (app.InitInstance() && app.GetWorkBarDlg())
        {
            AProgramConnectionServices::Install(); // as the program's start does
            Measure(verdict, app, db, home);
            app.GetMainFrame()->DestroyWindow();
        }
    }
    std::filesystem::remove_all(home, error);
    return verdict.Close();
}
