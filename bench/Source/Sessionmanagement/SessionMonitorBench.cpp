// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the MySQL process monitor on a server with 300 idle sessions held open (the
// benchmark's own connections to the kit's MariaDB): the window opened by command 32934 on the
// root node, then 5,000 refreshes (the list emptied and "SHOW FULL PROCESSLIST" read again through
// the statement runner). Prints the resident memory after 100 and after 5,000 refreshes (goal:
// growth under 1 MB) and the median time of one refresh against "mysql -e 'SHOW FULL
// PROCESSLIST' > /dev/null" in the same run (goal: at most the client's time). Runs the program
// offscreen in a settings folder of its own (ProgramBenchHome). Needs the kit's MariaDB:
//   testing/servers/with-test-servers mariadb build/bin/bench_session_monitor
#include "AMySql/ATreeMySqlRoot.h"
#include "Tree/AWorkTree.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AMySqlConnection.h"
#include "Sessionmanagement/AMySqlSessionView.h"
#include "Sessionmanagement/CMySqlSessionChildFrame.h"

#include "support/ClientRatio.h"
#include "support/MariaDBProgramBench.h"
#include "support/ResidentMemory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kIdleSessions = 300;
constexpr int kRefreshes = 5000;
constexpr int kEarlyRefreshes = 100;
constexpr int kClientRuns = 21;
constexpr long kGrowthGoalKb = 1024;
constexpr double kTimeGoal = 1.0;

int RunBenchmark(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app,
                 tarvik::test::MariaDBTestDatabase& server)
{
    CString host = server.Host().c_str(), port = server.Port().c_str(), user = server.User().c_str(),
            password = server.Password().c_str(), database = server.Name().c_str();
    std::vector<std::unique_ptr<AMySqlConnection>> idle;
    for (int i = 0; i < kIdleSessions; ++i)
    {
        auto pConnection = std::make_unique<AMySqlConnection>(nullptr);
        if (pConnection->connect(&host, &user, &password, &port) != 0)
        {
            std::fprintf(stderr, "bench_session_monitor: idle session %d: %s\n", i,
                         pConnection->GetError().GetString());
            return 1;
        }
        idle.push_back(std::move(pConnection));
    }
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    auto* pRoot = new ATreeMySqlRoot(&host, &port, &user, &password, &database);
    if (!pRoot->InsertIntoTree(pWorkBar->GetWorkTree(), pWorkBar->GetProjectElement()))
    {
        std::fprintf(stderr, "bench_session_monitor: the root did not connect\n");
        delete pRoot;
        return 1;
    }
    pWorkBar->AddElement(pRoot, pRoot->GetTreeItem());
    pWorkBar->GetWorkTree()->SelectItem(pRoot->GetTreeItem());
    app.GetMainFrame()->SendMessage(WM_COMMAND, 32934);
    auto* pFrame = dynamic_cast<CMySqlSessionChildFrame*>(app.GetMainFrame()->MDIGetActive());
    auto* pView = pFrame ? dynamic_cast<AMySqlSessionView*>(pFrame->GetActiveView()) : nullptr;
    if (pView == nullptr || pView->GetReportCtrl().GetItemCount() <= kIdleSessions)
    {
        std::fprintf(stderr, "bench_session_monitor: the monitor did not list the sessions\n");
        return 1;
    }

    std::vector<double> refreshes;
    refreshes.reserve(kRefreshes);
    long nEarlyKb = 0;
    for (int i = 0; i < kRefreshes; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        pView->OnRefresh();
        refreshes.push_back(tarvik::bench::Seconds(start));
        if (pView->GetReportCtrl().GetItemCount() <= kIdleSessions)
        {
            std::fprintf(stderr, "bench_session_monitor: refresh %d listed %d sessions\n", i,
                         pView->GetReportCtrl().GetItemCount());
            return 1;
        }
        if (i + 1 == kEarlyRefreshes)
            nEarlyKb = tarvik::bench::ResidentKb();
    }
    const long nLateKb = tarvik::bench::ResidentKb();

    setenv("MYSQL_PWD", server.Password().c_str(), 1);
    const std::string client = tarvik::bench::MySqlClient() + " -h " + server.Host() + " -P " +
                               server.Port() + " -u " + server.User() +
                               " -e 'SHOW FULL PROCESSLIST' > /dev/null";
    std::vector<double> clientRuns;
    for (int i = 0; i < kClientRuns; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(client.c_str()) != 0)
            return 1;
        clientRuns.push_back(tarvik::bench::Seconds(start));
    }
    const long nGrowthKb = nLateKb - nEarlyKb;
    verdict.Goal(
        "resident memory growth under " + std::to_string(kGrowthGoalKb) + " kB", nGrowthKb < kGrowthGoalKb,
        "%d refreshes of %d sessions: resident memory %ld kB after %d, %ld kB after %d, growth %ld kB",
        kRefreshes, pView->GetReportCtrl().GetItemCount(), nEarlyKb, kEarlyRefreshes, nLateKb, kRefreshes,
        nGrowthKb);
    tarvik::bench::ReportRatio(verdict, "one refresh of the MySQL monitor", "refresh", refreshes,
                               tarvik::bench::MySqlClient(), clientRuns, kTimeGoal);
    pFrame->DestroyWindow();
    for (auto& pConnection : idle)
        pConnection->disconnect();
    return 0;
}
} // namespace

int main()
{
    return tarvik::bench::RunOnMariaDB(
        "bench_session_monitor", [](tarvik::test::MariaDBTestDatabase&) { return true; }, RunBenchmark);
}
