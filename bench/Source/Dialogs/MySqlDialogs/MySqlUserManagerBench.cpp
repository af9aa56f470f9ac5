// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the MySQL user manager on a server of 2,000 accounts (made in the kit's MariaDB):
// filling the grid (the window opened by command 32953 on the root node, mysql.user read through
// the statement runner) against "mysql -e 'SELECT Host, User, <the 14 privileges> FROM
// mysql.user'", and saving 2,000 changed cells (the Select cell of every account flipped; one
// GRANT each, then the grid read again) against the mysql client running the same GRANT
// statements from a file, in the same run. Prints the median of the runs of each and their ratio
// (goals: at most 3x for the fill, 1.5x for the save). Runs the program offscreen in a settings
// folder of its own (ProgramBenchHome). Needs the kit's MariaDB:
//   testing/servers/with-test-servers mariadb build/bin/bench_mysql_user_manager
#include "AMySql/ATreeMySqlRoot.h"
#include "Tree/AWorkTree.h"
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerChildFrm.h"
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerView.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "support/ClientRatio.h"
#include "support/MariaDBProgramBench.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr int kAccounts = 2000;
constexpr int kFillRuns = 5;
constexpr int kSaveRuns = 3;
constexpr double kFillGoal = 3.0;
constexpr double kSaveGoal = 1.5;

std::string accountName(int i)
{
    return "b" + std::to_string(getpid()) + "_" + std::to_string(i);
}

bool CreateAccounts(tarvik::test::MariaDBTestDatabase& server)
{
    for (int i = 0; i < kAccounts; ++i)
        if (!server.CreateAccount(accountName(i), "%"))
            return false;
    return true;
}

// A file of one statement per bench account.
bool WriteFile(const std::string& path, const char* pszFormat)
{
    std::ofstream out(path);
    for (int i = 0; i < kAccounts; ++i)
    {
        char line[256];
        std::snprintf(line, sizeof line, pszFormat, accountName(i).c_str());
        out << line << "\n";
    }
    return static_cast<bool>(out);
}

AMySqlUsermanagerView* OpenManager(CTarvikApp& app, ATreeMySqlRoot* pRoot)
{
    app.GetWorkBarDlg()->GetWorkTree()->SelectItem(pRoot->GetTreeItem());
    app.GetMainFrame()->SendMessage(WM_COMMAND, 32953);
    auto* pFrame = dynamic_cast<AMySqlUsermanagerChildFrm*>(app.GetMainFrame()->MDIGetActive());
    return pFrame ? dynamic_cast<AMySqlUsermanagerView*>(pFrame->GetActiveView()) : nullptr;
}

int RunBenchmark(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app,
                 tarvik::test::MariaDBTestDatabase& server)
{
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    CString host = server.Host().c_str(), port = server.Port().c_str(), user = server.User().c_str(),
            password = server.Password().c_str(), database = server.Name().c_str();
    auto* pRoot = new ATreeMySqlRoot(&host, &port, &user, &password, &database);
    if (!pRoot->InsertIntoTree(pWorkBar->GetWorkTree(), pWorkBar->GetProjectElement()))
    {
        std::fprintf(stderr, "bench_mysql_user_manager: the root did not connect\n");
        delete pRoot;
        return 1;
    }
    pWorkBar->AddElement(pRoot, pRoot->GetTreeItem());

    setenv("MYSQL_PWD", server.Password().c_str(), 1);
    const std::string client = tarvik::bench::MySqlClient() + " -h " + server.Host() + " -P " +
                               server.Port() + " -u " + server.User();
    const std::string select =
        client +
        " -e 'SELECT Host, User, Select_priv, Insert_priv, Update_priv, Delete_priv, Create_priv, "
        "Drop_priv, Reload_priv, Shutdown_priv, Process_priv, File_priv, Grant_priv, References_priv, "
        "Index_priv, Alter_priv FROM mysql.user' > /dev/null";
    const std::string folder = "/tmp/bench_mysql_user_manager_" + std::to_string(getpid());
    const std::string grants = folder + ".grant.sql", revokes = folder + ".revoke.sql";
    if (!WriteFile(grants, "GRANT SELECT ON *.* TO '%s'@'%%';") ||
        !WriteFile(revokes, "REVOKE SELECT ON *.* FROM '%s'@'%%';"))
        return 1;

    std::vector<double> fill, fillClient, save, saveClient;
    AMySqlUsermanagerView* pView = nullptr;
    for (int nRun = 0; nRun < kFillRuns; ++nRun)
    {
        if (pView)
            pView->GetParentFrame()->DestroyWindow();
        const auto start = std::chrono::steady_clock::now();
        pView = OpenManager(app, pRoot);
        if (!pView || pView->GetReportCtrl().GetItemCount() < kAccounts)
        {
            std::fprintf(stderr, "bench_mysql_user_manager: the grid did not fill\n");
            return 1;
        }
        fill.push_back(tarvik::bench::Seconds(start));
        const auto clientStart = std::chrono::steady_clock::now();
        if (std::system(select.c_str()) != 0)
            return 1;
        fillClient.push_back(tarvik::bench::Seconds(clientStart));
    }

    for (int nRun = 0; nRun < kSaveRuns; ++nRun)
    {
        CReportCtrl& report = pView->GetReportCtrl();
        const std::string stem = "b" + std::to_string(getpid()) + "_";
        int nFlipped = 0;
        for (int i = 0; i < report.GetItemCount(); ++i)
            if (std::string(pView->GetCellText(i, 1).GetString()).rfind(stem, 0) == 0)
            {
                pView->FlipCell(i, AMySqlUsermanagerView::kFirstPrivilegeColumn);
                ++nFlipped;
            }
        if (nFlipped != kAccounts || pView->CountChanges() != kAccounts)
        {
            std::fprintf(stderr, "bench_mysql_user_manager: %d cells flipped\n", nFlipped);
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        if (!pView->SaveChanges())
        {
            std::fprintf(stderr, "bench_mysql_user_manager: the save was refused\n");
            return 1;
        }
        save.push_back(tarvik::bench::Seconds(start));
        const auto clientStart = std::chrono::steady_clock::now();
        if (std::system((client + " < " + grants).c_str()) != 0)
            return 1;
        saveClient.push_back(tarvik::bench::Seconds(clientStart));
        // Back to no privilege for the next run, untimed.
        if (std::system((client + " < " + revokes).c_str()) != 0)
            return 1;
        pView->OnRefresh();
    }
    std::remove(grants.c_str());
    std::remove(revokes.c_str());
    tarvik::bench::ReportRatio(verdict, std::to_string(kAccounts) + " accounts", "grid filled", fill,
                               tarvik::bench::MySqlClient(), fillClient, kFillGoal);
    tarvik::bench::ReportRatio(verdict, std::to_string(kAccounts) + " changed cells", "saved", save,
                               tarvik::bench::MySqlClient(), saveClient, kSaveGoal);
    return 0;
}
} // namespace

int main()
{
    return tarvik::bench::RunOnMariaDB("bench_mysql_user_manager", CreateAccounts, RunBenchmark);
}
