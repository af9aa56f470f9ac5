// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the DB2 tree: one schema of 10,000 syscat.tables rows in a database of the kit's
// PostgreSQL reached through Db2Gate over the stand-in CLI library (testing/db2cli) and an ODBC
// source of its own, the started program (offscreen) connected to it with a DB2 root, and the
// schema's "Tables" folder inserted (its count) and expanded (10,000 table nodes made, inserted and
// registered) in the work tree, against the reference a tree of one's own would be: a plain
// ADB2Cursor loop over the same list statement inserting each label straight into the tree control,
// in the same run. Prints the median of seven runs of each and their ratio (goal: at most 2x).
// Needs the kit's PostgreSQL server:
//   testing/servers/with-test-servers postgresql build/bin/bench_db2_tree_expand
#include "ADB2/ATreeDB2Root.h"
#include "ADB2/ATreeDB2SchemaFolders.h"
#include "AProgramConnectionServices.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "ADB2Cursor.h"

#include "core/Registry.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include "OdbcTestSources.h"
#include "support/BenchVerdict.h"
#include "support/PostgreSQLBenchDatabase.h"
#include "support/ProgramBenchHome.h"
#include "support/TreeExpandTiming.h"
#include "PostgreSQLTestDatabase.h"
#include "TestServerEnv.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr int kTables = 10000;
constexpr int kRuns = 7; // alternating, so that a busy machine spoils neither side
constexpr double kGoal = 2.0;

using tarvik::bench::Median;
using tarvik::bench::Seconds;

// The catalogue, and the schema BENCH with its tables.
bool MakeCatalogue(tarvik::test::PostgreSQLTestDatabase& db)
{
    std::ifstream file(TARVIK_SOURCE_DIR "/testing/db2cli/db2-catalogue.sql");
    std::stringstream script;
    script << file.rdbuf();
    const bool ok = db.Exec(script.str()) && db.Exec("INSERT INTO syscat.schemata VALUES ('BENCH')") &&
                    db.Exec("INSERT INTO syscat.tables SELECT 'BENCH', 'T_' || lpad(i::text, 5, '0'), 'T' "
                            "FROM generate_series(1, " +
                            std::to_string(kTables) + ") AS i");
    if (!ok)
        std::fprintf(stderr, "bench_db2_tree_expand: %s\n", db.Error().c_str());
    return ok;
}

// The time the statement alone takes through the statement runner (no nodes made).
double ReadSeconds(AConnection* pConnection, const CString& statement)
{
    const auto start = std::chrono::steady_clock::now();
    CString error;
    ATreeElement::ReadThroughRunner(
        pConnection, statement, 1, [] { return FALSE; },
        [](const ATreeElement::CatalogueRow&) { return true; }, error);
    return Seconds(start);
}

std::vector<double> s_plainRemovals;

// The reference: the same statement through a plain ADB2Cursor, each label inserted into the tree.
double PlainLoop(AConnection* pConnection, AWorkTree* pTree, HTREEITEM hParent, const CString& statement,
                 int& nRows)
{
    const auto start = std::chrono::steady_clock::now();
    CString text = statement, name(' ', 4096);
    ADB2Cursor cursor(pConnection, &text, 1);
    cursor.describeSelect(pConnection, &name);
    nRows = 0;
    if (cursor.execute(0) != 0)
        return -1;
    HTREEITEM hFolder = pTree->InsertItem("Tables", 186, 186, hParent);
    while (cursor.fetch() == 0)
    {
        pTree->InsertItem(name, 186, 186, hFolder);
        ++nRows;
    }
    cursor.close();
    const double seconds = Seconds(start);
    const auto removal = std::chrono::steady_clock::now();
    pTree->DeleteItem(hFolder);
    s_plainRemovals.push_back(Seconds(removal));
    return seconds;
}

int Measure(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app,
            const tarvik::test::PostgreSQLTestDatabase& db)
{
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    app.GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    app.GetPreferenceStore()->GetSettings().m_sShowCount = "1";
    const CString host = "localhost", database = "TARVIKDB2", user = db.User().c_str(), password = "secret";
    pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
    ATreeElement* pRoot = pWorkBar->InsertNewDB2Root(&host, &database, &user, &password);
    if (pRoot == nullptr || pRoot->GetConnection() == nullptr)
    {
        std::fprintf(stderr, "bench_db2_tree_expand: the root did not connect\n");
        return 1;
    }
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    const CString schema = "BENCH";
    std::vector<double> expands, plains, queries, removals;
    CString listStatement;
    int nChildren = 0;
    int nPlainRows = 0;
    for (int run = 0; run < kRuns; ++run)
    {
        auto* pFolder = new ATreeDB2TableRoot(&schema);
        const double fExpand = tarvik::bench::TimeFolderExpansion(pWorkBar, pFolder, pRoot, nChildren);
        if (fExpand < 0)
            return 1;
        expands.push_back(fExpand);
        listStatement = pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszList);
        queries.push_back(
            ReadSeconds(pRoot->GetConnection(),
                        pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszCount)) +
            ReadSeconds(pRoot->GetConnection(), listStatement));
        const auto removal = std::chrono::steady_clock::now();
        pWorkBar->RemoveElement(pFolder, TRUE, FALSE);
        removals.push_back(Seconds(removal));
        plains.push_back(
            PlainLoop(pRoot->GetConnection(), pTree, pRoot->GetTreeItem(), listStatement, nPlainRows));
    }
    if (nChildren != kTables || nPlainRows != kTables)
    {
        std::fprintf(stderr, "bench_db2_tree_expand: %d nodes and %d plain rows listed, %d expected\n",
                     nChildren, nPlainRows, kTables);
        return 1;
    }
    const double expand = Median(expands), plain = Median(plains), query = Median(queries);
    std::printf("list statement: %s\n", listStatement.GetString());
    std::printf("work tree %.3f s: statements through the runner %.0f%%, nodes %.0f%%\n", expand,
                100.0 * query / expand, 100.0 * (expand - query) / expand);
    std::printf("removing the folder and its %d nodes: work bar %.3f s; the plain folder's items %.3f s\n",
                kTables, Median(removals), Median(s_plainRemovals));
    verdict.Ratio("\"Tables\" of 10,000 tables counted and listed (medians of " + std::to_string(kRuns) + ")",
                  "work tree", expand, "plain ADB2Cursor loop into the tree", plain, kGoal);
    return 0;
}
} // namespace

int main(int, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_db2_tree_expand");
    std::optional<tarvik::test::PostgreSQLTestDatabase> database;
    if (tarvik::bench::OpenPostgreSQLBenchDatabase("bench_db2_tree_expand", argv[0], database))
        return verdict.Close();
    tarvik::test::PostgreSQLTestDatabase& db = *database;
    ProgramBenchHome home("tarvik-db2-tree-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    tarvik::test::OdbcTestSources sources(home.Folder() + "/odbc");
    sources.AddPostgreSQL("TARVIKDB2", db.Host(), db.Port(), db.Name());
    if (home.IsReady() && MakeCatalogue(db))
    {
        HKEY key = nullptr;
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\IBM\\DB2", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr);
        RegSetValueEx(key, "DB2 Path Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(TARVIK_DB2CLI_HOME),
                      static_cast<DWORD>(std::strlen(TARVIK_DB2CLI_HOME) + 1));
        RegCloseKey(key);
        AfxSetMessageBoxHook(
            [](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                std::fprintf(stderr, "bench_db2_tree_expand: box: %s\n", lpszText);
                return IDOK;
            });
        CTarvikApp app;
        if (app.InitInstance() && app.GetWorkBarDlg())
        {
            AProgramConnectionServices::Install(); // as the program's start does
            if (Measure(verdict, app, db) != 0)
                verdict.Failed("\"Tables\" of 10,000 tables",
                               "the run stopped early (see its standard error)");
            app.GetMainFrame()->DestroyWindow();
        }
    }
    return verdict.Close();
}
