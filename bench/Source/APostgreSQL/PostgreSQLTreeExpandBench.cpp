// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the PostgreSQL tree: a database of 10,000 tables in the kit's PostgreSQL, the
// started program (offscreen) connected to it with a PostgreSQL root, and its "Tables" folder
// inserted (its count) and expanded (its list, 10,000 table nodes made, inserted and registered)
// in the work tree, against what a user would run instead: "psql -At -c '<the same list
// statement>' > /dev/null" on the same server in the same run. Prints the median of three runs
// of each, their ratio (goal: at most 3x psql), and the shares of the expansion that went to the
// statements (count and list read through the statement runner alone) and to the insertion.
// The database and its tables belong to a role of their own, as PostgreSQLTestDatabase makes them.
// Needs the kit's PostgreSQL server:
//   testing/servers/with-test-servers postgresql build/bin/bench_pg_tree_expand
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "APostgreSQL/ATreePostgreSQLFolders.h"
#include "AProgramConnectionServices.h"
#include "AWorkTree.h"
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
constexpr int kRuns = 3;
constexpr double kGoal = 3.0;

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

int Measure(CTarvikApp& app, const tarvik::test::PostgreSQLTestDatabase& db, const std::string& home)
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
        std::fprintf(stderr, "bench_pg_tree_expand: the root did not connect\n");
        return 1;
    }
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    pTree->Expand(pRoot->GetTreeItem(), TVE_EXPAND);
    const CString schema = *pRoot->GetConnection()->GetServerText();
    const CString owner = pRoot->GetOwnerId();

    std::vector<double> expands, psqls, counts, lists;
    CString listStatement, countStatement;
    int nChildren = 0;
    for (int run = 0; run < kRuns; ++run)
    {
        // The folder as the root makes it: counted on insertion, listed on expansion.
        auto* pFolder = new ATreePostgreSQLTableRoot(&schema, &owner);
        const double dExpand = TimeFolderExpansion(pWorkBar, pFolder, pRoot, nChildren);
        if (dExpand < 0)
            return 1;
        expands.push_back(dExpand);
        listStatement = pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszList);
        countStatement = pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszCount);
        counts.push_back(ReadSeconds(pRoot->GetConnection(), countStatement));
        lists.push_back(ReadSeconds(pRoot->GetConnection(), listStatement));
        pWorkBar->RemoveElement(pFolder, TRUE, FALSE);

        // psql with the same list statement.
        const std::string file = home + "/list.sql";
        std::ofstream(file) << listStatement.GetString() << ";\n";
        const std::string psql = "psql -At -h '" + db.Host() + "' -p '" + db.Port() + "' -U '" + db.Owner() +
                                 "' -d '" + db.Name() + "' -f '" + file + "' > /dev/null";
        const auto psqlStart = std::chrono::steady_clock::now();
        if (std::system(psql.c_str()) != 0)
        {
            std::fprintf(stderr, "bench_pg_tree_expand: psql failed\n");
            return 1;
        }
        psqls.push_back(Seconds(psqlStart));
    }
    if (nChildren != kTables)
    {
        std::fprintf(stderr, "bench_pg_tree_expand: %d nodes listed, %d expected\n", nChildren, kTables);
        return 1;
    }
    const double expand = Median(expands), psql = Median(psqls), query = Median(counts) + Median(lists);
    const double ratio = expand / psql;
    std::printf("list statement: %s\n", listStatement.GetString());
    std::printf(
        "\"Tables\" of %d tables, count and list: work tree %.3f s (statements %.0f%%, insertion %.0f%%); "
        "psql -At %.3f s; ratio %.2fx (goal at most %.0fx: %s)\n",
        kTables, expand, 100.0 * query / expand, 100.0 * (expand - query) / expand, psql, ratio, kGoal,
        ratio <= kGoal ? "met" : "NOT MET");
    return ratio <= kGoal ? 0 : 3;
}
} // namespace

int main(int, char** argv)
{
    const tarvik::test::TestServerEnv env("postgresql");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "bench_pg_tree_expand: no PostgreSQL test server; run it as\n"
                     "  testing/servers/with-test-servers postgresql %s\n",
                     argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string home = (std::filesystem::temp_directory_path() / "tarvik-pg-tree-bench-XXXXXX").string();
    if (!mkdtemp(home.data()))
        return 1;
    setenv("TARVIK_HOME", home.c_str(), 1);
    tarvik::test::PostgreSQLTestDatabase db;
    if (!db.IsValid())
    {
        std::fprintf(stderr, "bench_pg_tree_expand: %s\n", db.Error().c_str());
        return 1;
    }
    std::error_code error;
    std::filesystem::copy_file(TARVIK_SHARE_DIR "/preference.xml", home + "/preference.xml", error);
    int nResult = 1;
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
            nResult = Measure(app, db, home);
            app.GetMainFrame()->DestroyWindow();
        }
    }
    std::filesystem::remove_all(home, error);
    return nResult;
}
