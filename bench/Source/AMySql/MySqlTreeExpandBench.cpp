// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the MySQL tree on a large database: 10,000 tables in a database of the kit's
// MariaDB; a "Tables" folder inserted into the started program's work tree (its count, one SHOW
// TABLES through the statement runner) and expanded (the listing: one table node per row), against
// what a user would run instead, "mysql -N -e 'SHOW TABLES FROM <db>' > file" on the same server,
// and against the plain libmariadb fetch of the folder's list on a connection already open, five
// runs of each interleaved, the rows of each counted. Prints the medians and their ratios (goals:
// at most 3x the client, at most 2x the plain fetch). Runs the program offscreen in a settings
// folder of its own (ProgramBenchHome).
// Needs the kit's MariaDB:
//   testing/servers/with-test-servers mariadb build/bin/bench_mysql_tree_expand
#include "AMySql/ATreeMySqlRoot.h"
#include "AMySql/ATreeMySqlDatabaseFolders.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "support/BenchVerdict.h"
#include "support/ClientRatio.h"
#include "support/FileLines.h"
#include "support/ProgramBenchHome.h"
#include "support/TreeExpandTiming.h"

#include "ui/MessageBoxTestHooks.h"

#include "MariaDBTestDatabase.h"

#include <mysql.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using tarvik::bench::Seconds;
using tarvik::bench::TimeFolderExpansion;

constexpr int kTables = 10000;
constexpr int kRuns = 5;
constexpr double kGoal = 3.0;
constexpr double kPlainGoal = 2.0;
constexpr char kList[] = "SHOW TABLES LIKE '%'"; // the folder's list, in its database

// The plain client's way: the list run through libmariadb on the open connection and every row
// read with its lengths; the rows, -1 when it failed.
long PlainFetch(MYSQL* pConn)
{
    if (mysql_query(pConn, kList) != 0)
        return -1;
    MYSQL_RES* pResult = mysql_use_result(pConn);
    if (!pResult)
        return -1;
    long nRows = 0;
    size_t nBytes = 0;
    while (MYSQL_ROW row = mysql_fetch_row(pResult))
    {
        ++nRows;
        nBytes += row[0] ? mysql_fetch_lengths(pResult)[0] : 0;
    }
    mysql_free_result(pResult);
    return nBytes > 0 ? nRows : -1;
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

void RunBenchmark(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app,
                  tarvik::test::MariaDBTestDatabase& server, const std::string& folder)
{
    const std::string what = "\"Tables\" of 10,000 tables counted and listed";
    app.GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    CString host = server.Host().c_str(), port = server.Port().c_str(), user = server.User().c_str(),
            password = server.Password().c_str(), database = server.Name().c_str();
    auto* pRoot = new ATreeMySqlRoot(&host, &port, &user, &password, &database);
    if (!pRoot->InsertIntoTree(pTree, pWorkBar->GetProjectElement()))
    {
        delete pRoot;
        return verdict.Failed(what, "the root did not connect");
    }
    pWorkBar->AddElement(pRoot, pRoot->GetTreeItem());
    MYSQL* pConn = mysql_init(nullptr);
    if (!mysql_real_connect(pConn, server.Host().c_str(), server.User().c_str(), server.Password().c_str(),
                            server.Name().c_str(), static_cast<unsigned>(std::atoi(server.Port().c_str())),
                            nullptr, 0))
    {
        mysql_close(pConn);
        return verdict.Failed(what, "libmariadb did not connect");
    }

    // The password reaches the client through its environment, not its command line.
    setenv("MYSQL_PWD", server.Password().c_str(), 1);
    const std::string output = folder + "/tables.txt";
    const std::string command = tarvik::bench::MySqlClient() + " -N -h " + server.Host() + " -P " +
                                server.Port() + " -u " + server.User() + " -e 'SHOW TABLES FROM `" +
                                server.Name() + "`' > '" + output + "'";
    const tarvik::bench::InterleavedRuns runs = tarvik::bench::RunInterleaved(
        kRuns, {[&]
                {
                    auto* pTables = new ATreeMySqlTableRoot(&database);
                    int nChildren = 0;
                    const double dExpand = TimeFolderExpansion(pWorkBar, pTables, pRoot, nChildren);
                    if (dExpand < 0)
                        return -1.0;
                    pWorkBar->RemoveElement(pTables, TRUE, FALSE);
                    return nChildren == kTables ? dExpand : -1.0;
                },
                [&] { return tarvik::bench::TimeRowsCommand(command, output, kTables, kTables); },
                [&]
                {
                    const auto start = std::chrono::steady_clock::now();
                    const long nRows = PlainFetch(pConn);
                    const double dSeconds = Seconds(start);
                    return nRows == kTables ? dSeconds : -1.0;
                }});
    mysql_close(pConn);
    if (runs.failed)
        return verdict.Failed(what, "a run failed or listed other than 10,000 tables");
    const std::string label = what + " (medians of " + std::to_string(runs.Rounds()) + ")";
    verdict.Ratio(label, "work tree", runs.Median(0), tarvik::bench::MySqlClient() + " client",
                  runs.Median(1), kGoal);
    verdict.Ratio(label, "work tree", runs.Median(0), "libmariadb on an open connection", runs.Median(2),
                  kPlainGoal);
}
} // namespace

int main()
{
    tarvik::bench::BenchVerdict verdict("bench_mysql_tree_expand");
    ProgramBenchHome home("tarvik-mysql-tree-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    tarvik::test::MariaDBTestDatabase server;
    if (!server.IsValid() || !CreateTables(server) || !home.IsReady())
    {
        std::fprintf(stderr, "bench_mysql_tree_expand: the database or the settings could not be made: %s\n",
                     server.Error().c_str());
        return verdict.Close();
    }
    AfxSetMessageBoxHook(
        [](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            std::fprintf(stderr, "bench_mysql_tree_expand: box: %s\n", lpszText);
            return IDOK;
        });
    CTarvikApp app;
    if (app.InitInstance() && app.GetWorkBarDlg())
    {
        RunBenchmark(verdict, app, server, home.Folder());
        app.GetMainFrame()->DestroyWindow();
    }
    return verdict.Close();
}
