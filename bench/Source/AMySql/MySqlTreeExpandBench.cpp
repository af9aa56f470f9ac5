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
#include "AMySql/ATreeMySqlTableRoot.h"
#include "AWorkTree.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "support/ClientRatio.h"
#include "support/MariaDBProgramBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr int kTables = 10000;
constexpr int kRuns = 5;
constexpr double kGoal = 3.0;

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
    const std::string command = bench::MySqlClient() + " -N -h " + server.Host() + " -P " + server.Port() +
                                " -u " + server.User() + " -e 'SHOW TABLES FROM `" + server.Name() +
                                "`' > /dev/null";
    for (int nRun = 0; nRun < kRuns; ++nRun)
    {
        const auto start = std::chrono::steady_clock::now();
        auto* pTables = new ATreeMySqlTableRoot(&database);
        pTables->InsertIntoTree(pTree, pRoot);
        pWorkBar->AddElement(pTables, pTables->GetTreeItem());
        pTree->SelectItem(pTables->GetTreeItem());
        pTree->Expand(pTables->GetTreeItem(), TVE_EXPAND);
        tree.push_back(bench::Seconds(start));
        int nChildren = 0;
        for (HTREEITEM h = pTree->GetChildItem(pTables->GetTreeItem()); h; h = pTree->GetNextSiblingItem(h))
            ++nChildren;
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
        client.push_back(bench::Seconds(clientStart));
    }
    return bench::ReportRatio("Tables of " + std::to_string(kTables), "count and list in the work tree", tree,
                              bench::MySqlClient(), client, kGoal);
}
} // namespace

int main()
{
    return bench::RunOnMariaDB("bench_mysql_tree_expand", CreateTables, RunBenchmark);
}
