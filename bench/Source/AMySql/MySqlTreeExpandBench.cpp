// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the MySQL tree on a large database: 10,000 tables in a database of the kit's
// MariaDB; a "Tables" folder inserted into the started program's work tree (its count, one SHOW
// TABLES through the statement runner) and expanded (the listing: one table node per row), against
// what a user would run instead, "mysql -N -e 'SHOW TABLES FROM <db>' > /dev/null" on the same
// server in the same run. Prints the median of five runs of each and their ratio (goal: at most
// 3x the client). Runs the program offscreen in a settings folder of its own (ProgramBenchHome).
// Needs the kit's MariaDB:
//   testing/servers/with-test-servers mariadb build/bin/bench_mysql_tree_expand
#include "AMySql/ATreeMySqlRoot.h"
#include "AMySql/ATreeMySqlDatabaseFolders.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "support/ProgramBenchHome.h"
#include "support/TreeExpandTiming.h"

#include "ui/MessageBoxTestHooks.h"

#include "MariaDBTestDatabase.h"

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
constexpr int kRuns = 5;
constexpr double kGoal = 3.0;

// The client of the kit's server: "mysql", or "mariadb" where only that name is installed.
std::string Client()
{
    return std::system("command -v mysql > /dev/null 2>&1") == 0 ? "mysql" : "mariadb";
}

bool CreateTables(tarvik::test::MariaDBTestDatabase& server)
{
    // Many tables to one statement each would take minutes: a procedure makes them on the server.
    return server.Exec(
               "CREATE PROCEDURE make_tables() BEGIN DECLARE i INT DEFAULT 0; WHILE i < " +
               std::to_string(kTables) +
               " DO SET @s = CONCAT('CREATE TABLE t', LPAD(i, 5, '0'), ' (id INT) ENGINE=MEMORY'); PREPARE s "
               "FROM @s; EXECUTE s; DEALLOCATE PREPARE s; SET i = i + 1; END WHILE; END") &&
           server.Exec("CALL make_tables()");
}

int RunBenchmark(CTarvikApp& app, tarvik::test::MariaDBTestDatabase& server)
{
    app.GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    CString host = server.Host().c_str(), port = server.Port().c_str(), user = server.User().c_str(),
            password = server.Password().c_str(), database = server.Name().c_str();
    auto* pRoot = new ATreeMySqlRoot(&host, &port, &user, &password, &database);
    if (!pRoot->InsertIntoTree(pTree, pWorkBar->GetProjectElement()))
    {
        std::fprintf(stderr, "bench_mysql_tree_expand: the root did not connect\n");
        delete pRoot;
        return 1;
    }
    pWorkBar->AddElement(pRoot, pRoot->GetTreeItem());

    std::vector<double> tree, client;
    // The password reaches the client through its environment, not its command line.
    setenv("MYSQL_PWD", server.Password().c_str(), 1);
    const std::string command = Client() + " -N -h " + server.Host() + " -P " + server.Port() + " -u " +
                                server.User() + " -e 'SHOW TABLES FROM `" + server.Name() + "`' > /dev/null";
    for (int nRun = 0; nRun < kRuns; ++nRun)
    {
        auto* pTables = new ATreeMySqlTableRoot(&database);
        int nChildren = 0;
        const double dExpand = TimeFolderExpansion(pWorkBar, pTables, pRoot, nChildren);
        if (dExpand < 0)
            return 1;
        tree.push_back(dExpand);
        if (nChildren != kTables)
        {
            std::fprintf(stderr, "bench_mysql_tree_expand: %d tables listed, %d expected\n", nChildren,
                         kTables);
            return 1;
        }
        pWorkBar->RemoveElement(pTables, TRUE, FALSE);

        const auto clientStart = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
        {
            std::fprintf(stderr, "bench_mysql_tree_expand: the client failed: %s\n", command.c_str());
            return 1;
        }
        client.push_back(Seconds(clientStart));
    }
    const double dTree = Median(tree), dClient = Median(client);
    const double dRatio = dTree / dClient;
    std::printf(
        "Tables of %d: count and list in the work tree %.3f s, %s client %.3f s, ratio %.2f (goal: at most "
        "%.0fx) %s\n",
        kTables, dTree, Client().c_str(), dClient, dRatio, kGoal, dRatio <= kGoal ? "met" : "MISSED");
    return dRatio <= kGoal ? 0 : 2;
}
} // namespace

int main()
{
    ProgramBenchHome home("tarvik-mysql-tree-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    tarvik::test::MariaDBTestDatabase server;
    if (!server.IsValid() || !CreateTables(server) || !home.IsReady())
    {
        std::fprintf(stderr, "bench_mysql_tree_expand: the database or the settings could not be made: %s\n",
                     server.Error().c_str());
        return 1;
    }
    AfxSetMessageBoxHook(
        [](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            std::fprintf(stderr, "bench_mysql_tree_expand: box: %s\n", lpszText);
            return IDOK;
        });
    int nResult = 1;
    CTarvikApp app;
    if (app.InitInstance() && app.GetWorkBarDlg())
    {
        nResult = RunBenchmark(app, server);
        app.GetMainFrame()->DestroyWindow();
    }
    return nResult;
}
