// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the MySQL table form on a wide table: a table of 1,000 columns in a database of the
// kit's MariaDB, opened in the started program for altering (the options page's status read) with
// its "Columndefinition" tab shown (the grid filled from the catalogue through the statement
// runner), against what a user would run instead, "mysql -e 'SHOW FULL COLUMNS FROM <db>.<t>'" on
// the same server in the same run. Prints the median of five runs of each and their ratio (goal: at
// most 3x the client). Runs the program offscreen in a settings folder of its own
// (ProgramBenchHome). Needs the kit's MariaDB:
//   testing/servers/with-test-servers mariadb build/bin/bench_mysql_table_form
#include "AMySql/ATreeMySqlRoot.h"
#include "AMySql/ATreeMySqlDatabaseFolders.h"
#include "Tree/AWorkTree.h"
#include "Dialogs/MySqlDialogs/AMySqlTableChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlTableFieldDlg.h"
#include "DockableWindow/AWorkBarDlg.h"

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
constexpr int kColumns = 1000;
constexpr int kRuns = 5;
constexpr double kGoal = 3.0;

bool CreateTable(tarvik::test::MariaDBTestDatabase& server)
{
    std::string sql = "CREATE TABLE wide (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY";
    for (int i = 1; i < kColumns; ++i)
        sql +=
            ", c" + std::to_string(i) + (i % 3 == 0 ? " VARCHAR(10) DEFAULT 'x'" : " INT NOT NULL DEFAULT 0");
    return server.Exec(sql + ")");
}

int RunBenchmark(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app,
                 tarvik::test::MariaDBTestDatabase& server)
{
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    CString host = server.Host().c_str(), port = server.Port().c_str(), user = server.User().c_str(),
            password = server.Password().c_str(), database = server.Name().c_str(), table = "wide";
    auto* pRoot = new ATreeMySqlRoot(&host, &port, &user, &password, &database);
    if (!pRoot->InsertIntoTree(pTree, pWorkBar->GetProjectElement()))
    {
        std::fprintf(stderr, "bench_mysql_table_form: the root did not connect\n");
        delete pRoot;
        return 1;
    }
    pWorkBar->AddElement(pRoot, pRoot->GetTreeItem());
    auto* pTable = new ATreeMySqlTable(&database, &table);
    pTable->InsertIntoTree(pTree, pRoot);
    pWorkBar->AddElement(pTable, pTable->GetTreeItem());

    std::vector<double> form, client;
    setenv("MYSQL_PWD", server.Password().c_str(), 1);
    const std::string command = tarvik::bench::MySqlClient() + " -h " + server.Host() + " -P " +
                                server.Port() + " -u " + server.User() + " -e 'SHOW FULL COLUMNS FROM `" +
                                server.Name() + "`.`wide`' > /dev/null";
    for (int nRun = 0; nRun < kRuns; ++nRun)
    {
        const auto start = std::chrono::steady_clock::now();
        pTable->OnAlterObject();
        auto* pFrame = dynamic_cast<AMySqlTableChildFrame*>(app.GetMainFrame()->MDIGetActive());
        if (!pFrame || !pFrame->SelectTab(1) || !pFrame->GetFieldDlg())
        {
            std::fprintf(stderr, "bench_mysql_table_form: the form did not open\n");
            return 1;
        }
        form.push_back(tarvik::bench::Seconds(start));
        const int nRows = pFrame->GetFieldDlg()->GetRowCount() - 1;
        pFrame->DestroyWindow();
        if (nRows != kColumns)
        {
            std::fprintf(stderr, "bench_mysql_table_form: %d columns shown, %d expected\n", nRows, kColumns);
            return 1;
        }
        const auto clientStart = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
        {
            std::fprintf(stderr, "bench_mysql_table_form: the client failed: %s\n", command.c_str());
            return 1;
        }
        client.push_back(tarvik::bench::Seconds(clientStart));
    }
    tarvik::bench::ReportRatio(verdict, "Table of " + std::to_string(kColumns) + " columns",
                               "loaded into the table form", form, tarvik::bench::MySqlClient(), client,
                               kGoal);
    return 0;
}
} // namespace

int main()
{
    return tarvik::bench::RunOnMariaDB("bench_mysql_table_form", CreateTable, RunBenchmark);
}
