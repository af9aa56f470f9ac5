// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the PostgreSQL tree: a database of 10,000 tables in the kit's PostgreSQL, the
// started program (offscreen) connected to it with a PostgreSQL root, and its "Tables" folder
// inserted (its count) and expanded (its list, 10,000 table nodes made, inserted and registered)
// in the work tree, against what a user would run instead: "psql -At -c '<the same list
// statement>' > /dev/null" on the same server in the same run. Prints the median of three runs
// of each, their ratio (goal: at most 3x psql), and the shares of the expansion that went to the
// statements (count and list read through the statement runner alone) and to the insertion.
// Needs the kit's PostgreSQL server:
//   testing/servers/with-test-servers postgresql build/bin/bench_pg_tree_expand
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "APostgreSQL/ATreePostgreSQLTableRoot.h"
#include "AProgramConnectionServices.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "Connection/AConnection.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include "TestServerEnv.h"

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kTables = 10000;
constexpr int kRuns = 3;
constexpr double kGoal = 3.0;

struct Server
{
    std::string host, port, user, database;
};
Server g_server;

bool Run(const std::string& database, const std::string& sql)
{
    PGconn* conn = PQsetdbLogin(g_server.host.c_str(), g_server.port.c_str(), nullptr, nullptr,
                                database.c_str(), g_server.user.c_str(), nullptr);
    bool ok = PQstatus(conn) == CONNECTION_OK;
    if (ok)
    {
        PGresult* result = PQexec(conn, sql.c_str());
        ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
        if (!ok)
            std::fprintf(stderr, "bench_pg_tree_expand: %s", PQerrorMessage(conn));
        PQclear(result);
    }
    PQfinish(conn);
    return ok;
}

bool CreateData()
{
    return Run("postgres", "CREATE DATABASE " + g_server.database) &&
           Run(g_server.database,
               "DO $$ BEGIN FOR i IN 1.." + std::to_string(kTables) +
                   " LOOP EXECUTE format('CREATE TABLE t_%s (id integer)', lpad(i::text, 5, "
                   "'0')); END LOOP; END $$");
}

void DropData()
{
    Run("postgres", "DROP DATABASE IF EXISTS " + g_server.database + " WITH (FORCE)");
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

int Measure(CTarvikApp& app, const std::string& home)
{
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    app.GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    app.GetPreferenceStore()->GetSettings().m_sShowCount = "1";
    const CString host = g_server.host.c_str(), port = g_server.port.c_str(), user = g_server.user.c_str(),
                  password, database = g_server.database.c_str();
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
    size_t nChildren = 0;
    for (int run = 0; run < kRuns; ++run)
    {
        // The folder as the root makes it: counted on insertion, listed on expansion.
        auto* pFolder = new ATreePostgreSQLTableRoot(&schema, &owner);
        const auto start = std::chrono::steady_clock::now();
        if (!pFolder->InsertIntoTree(pTree, pRoot))
        {
            delete pFolder;
            return 1;
        }
        pWorkBar->AddElement(pFolder, pFolder->GetTreeItem());
        pTree->SelectItem(pFolder->GetTreeItem());
        pTree->Expand(pFolder->GetTreeItem(), TVE_EXPAND);
        expands.push_back(Seconds(start));
        nChildren = 0;
        for (HTREEITEM h = pTree->GetChildItem(pFolder->GetTreeItem()); h; h = pTree->GetNextSiblingItem(h))
            ++nChildren;
        listStatement = pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszList);
        countStatement = pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszCount);
        counts.push_back(ReadSeconds(pRoot->GetConnection(), countStatement));
        lists.push_back(ReadSeconds(pRoot->GetConnection(), listStatement));
        pWorkBar->RemoveElement(pFolder, TRUE, FALSE);

        // psql with the same list statement.
        const std::string file = home + "/list.sql";
        std::ofstream(file) << listStatement.GetString() << ";\n";
        const std::string psql = "psql -At -h '" + g_server.host + "' -p '" + g_server.port + "' -U '" +
                                 g_server.user + "' -d '" + g_server.database + "' -f '" + file +
                                 "' > /dev/null";
        const auto psqlStart = std::chrono::steady_clock::now();
        if (std::system(psql.c_str()) != 0)
        {
            std::fprintf(stderr, "bench_pg_tree_expand: psql failed\n");
            return 1;
        }
        psqls.push_back(Seconds(psqlStart));
    }
    if (nChildren != static_cast<size_t>(kTables))
    {
        std::fprintf(stderr, "bench_pg_tree_expand: %zu nodes listed, %d expected\n", nChildren, kTables);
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
    g_server.host = env.Get("TARVIK_PG_HOST");
    g_server.port = env.Get("TARVIK_PG_PORT");
    g_server.user = env.Get("TARVIK_PG_USER");
    g_server.database = "tarvik_tree_bench_" + std::to_string(getpid());
    std::error_code error;
    std::filesystem::copy_file(TARVIK_SHARE_DIR "/preference.xml", home + "/preference.xml", error);
    int nResult = 1;
    if (!error && CreateData() && AfxInitUiForTests() && AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR))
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
            nResult = Measure(app, home);
            app.GetMainFrame()->DestroyWindow();
        }
    }
    DropData();
    std::filesystem::remove_all(home, error);
    return nResult;
}
