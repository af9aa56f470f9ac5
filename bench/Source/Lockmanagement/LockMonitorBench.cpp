// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the Oracle lock monitor on an instance of 2,000 locks, 200 of them sessions that
// wait for a lock another session holds, in the stand-in OCI of testing/oci, in the started
// program (offscreen, a settings folder of its own): the window opened by command 32834 on the
// root node, then 2,000 refreshes (the list emptied, the lock list read with its waiter tests and
// object lookups through the statement runner, the rows inserted). Prints the resident memory
// after 100 and after 2,000 refreshes (goal: growth under 1 MB) and the median time of a refresh
// against a plain client that runs the same statements through the stand-in's OCI entry points
// (prepare, defines, execute, fetch to the end) in the same run.
//   build/bin/bench_lock_monitor [refreshes]
// A refresh count below 2,000 (at least 101) shortens the run on a slow machine; the growth is then
// measured from the 100th refresh to the last one. Each reading is taken once the allocator has
// handed its free pages back (malloc_trim), so the figures follow the memory the program still
// holds rather than where the heap's top happened to lie; the untrimmed readings are printed too.
#include "AOracle/ATreeOracleRoot.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Lockmanagement/ALockView.h"
#include "Lockmanagement/CLockChildFrame.h"
#include "OciStandInLink.h"
#include "Registry/ARegistry.h"
#include "Source/Lockmanagement/LockMonitorFixture.h"
#include "support/BenchVerdict.h"
#include "support/PlainOciSession.h"
#include "support/ProgramBenchHome.h"
#include "support/ResidentMemory.h"

#include "ui/MessageBoxTestHooks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kLocks = 2000;
constexpr int kWaiters = 200;
constexpr int kDefaultRefreshes = 2000;
constexpr int kEarlyRefreshes = 100;
constexpr int kPlainRuns = 21;
constexpr long kGrowthGoalKb = 1024;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The resident memory as read, then after the allocator's free pages went back to the system.
std::pair<long, long> ResidentReadings()
{
    const long nRawKb = tarvik::bench::ResidentKb();
    malloc_trim(0);
    return {nRawKb, tarvik::bench::ResidentKb()};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// 1,800 held locks, each on a resource of its own, the first 200 of them waited for by a session
// of their own; every tenth held lock on an object.
std::vector<LockMonitorFixture::Lock> Locks()
{
    std::vector<LockMonitorFixture::Lock> locks;
    const int nHeld = kLocks - kWaiters;
    for (int i = 0; i < nHeld; ++i)
    {
        locks.push_back({100 + i, "BENCH", "TX", 100000 + i, 0, 6, 0, i % 10 == 0 ? 5000 + i : 0});
        if (i < kWaiters)
            locks.push_back({5000 + i, "WAITER", "TX", 100000 + i, 0, 0, 6, 0});
    }
    return locks;
}

bool Prepare(OciStandInLink& standIn, CTarvikApp& app)
{
    const std::vector<LockMonitorFixture::Lock> locks = Locks();
    CString error;
    if (!standIn.Sql(LockMonitorFixture::DictionarySql(locks), &error) ||
        !standIn.Sql(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 10 FROM n WHERE i < 1790) INSERT INTO "
            "sys.all_objects(owner, object_name, object_type, object_id) SELECT 'BENCH', printf('T%04d', "
            "i), 'TABLE', 5000 + i FROM n",
            &error) ||
        !standIn.LoadScript(LockMonitorFixture::ScriptLines(locks), &error))
    {
        std::fprintf(stderr, "bench_lock_monitor: %s\n", error.GetString());
        return false;
    }
    standIn.SetRecording(false);
    ARegistry registry;
    if (registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS) == nullptr)
        return false;
    registry.WriteString("OracleLibraryPath", OciStandInLink::LibraryPath());
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    const CString user = "bench", password = "bench", server, mode = "Normal", library;
    pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
    ATreeElement* pRoot = pWorkBar->InsertNewOracleRoot(&user, &password, &server, &mode, &library);
    if (pRoot == nullptr)
        return false;
    pWorkBar->GetWorkTree()->SelectItem(pRoot->GetTreeItem());
    return true;
}

// The statements of one refresh as a plain client runs them; false when one fails.
bool PlainRefresh(PlainOciSession& session, const std::vector<LockMonitorFixture::Lock>& locks)
{
    size_t nBytes = 0;
    if (session.FetchAll(ALockView::kLockList, 15, &nBytes) != kLocks)
        return false;
    for (const LockMonitorFixture::Lock& lock : locks)
    {
        CString id1, id2, object;
        id1.Format("%lld", lock.nId1);
        id2.Format("%d", lock.nId2);
        if (lock.nObjectId)
        {
            object.Format("%d", lock.nObjectId);
            session.FetchAll(ALockView::ObjectLookupStatement(object), 3, &nBytes);
        }
        if (lock.nHeld != 0)
            session.FetchAll(ALockView::WaiterTestStatement(id1, id2), 1, &nBytes);
    }
    return true;
}

int Run(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app, OciStandInLink& standIn, int nRefreshes)
{
    if (!Prepare(standIn, app))
        return 1;
    app.GetMainFrame()->SendMessage(WM_COMMAND, 32834);
    auto* pFrame = dynamic_cast<CLockChildFrame*>(app.GetMainFrame()->MDIGetActive());
    auto* pView = pFrame ? dynamic_cast<ALockView*>(pFrame->GetActiveView()) : nullptr;
    if (pView == nullptr || pView->GetReportCtrl().GetItemCount() != kLocks)
    {
        std::fprintf(stderr, "bench_lock_monitor: the monitor did not list the locks (%d)\n",
                     pView ? pView->GetReportCtrl().GetItemCount() : -1);
        return 1;
    }
    std::vector<double> refreshes;
    refreshes.reserve(nRefreshes);
    std::pair<long, long> early;
    for (int i = 0; i < nRefreshes; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        pView->OnRefresh();
        refreshes.push_back(Seconds(start));
        if (pView->GetReportCtrl().GetItemCount() != kLocks)
        {
            std::fprintf(stderr, "bench_lock_monitor: refresh %d listed %d locks\n", i,
                         pView->GetReportCtrl().GetItemCount());
            return 1;
        }
        if (i + 1 == kEarlyRefreshes)
            early = ResidentReadings();
    }
    const std::pair<long, long> late = ResidentReadings();
    const long nEarlyKb = early.second, nLateKb = late.second;

    PlainOciSession session(OciStandInLink::LibraryPath(), "bench");
    const std::vector<LockMonitorFixture::Lock> locks = Locks();
    std::vector<double> plain;
    for (int i = 0; i < kPlainRuns && session.IsLoggedOn(); ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        if (!PlainRefresh(session, locks))
        {
            std::fprintf(stderr, "bench_lock_monitor: the plain client's statements failed\n");
            return 1;
        }
        plain.push_back(Seconds(start));
    }
    const long nGrowthKb = nLateKb - nEarlyKb;
    verdict.Goal(
        "resident memory growth under " + std::to_string(kGrowthGoalKb) + " kB", nGrowthKb < kGrowthGoalKb,
        "%d refreshes of %d locks (%d waiting): resident memory %ld kB after %d, %ld kB after %d, growth "
        "%ld kB",
        nRefreshes, kLocks, kWaiters, nEarlyKb, kEarlyRefreshes, nLateKb, nRefreshes, nGrowthKb);
    std::printf("untrimmed readings: %ld kB after %d, %ld kB after %d\n", early.first, kEarlyRefreshes,
                late.first, nRefreshes);
    const double refresh = Median(refreshes), client = Median(plain);
    std::printf("one refresh: %.1f ms; the same statements through a plain OCI client: %.1f ms; ratio %.2f\n",
                refresh * 1000, client * 1000, client > 0 ? refresh / client : 0);
    pFrame->DestroyWindow();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_lock_monitor");
    const int nRefreshes = argc > 1 ? std::atoi(argv[1]) : kDefaultRefreshes;
    if (nRefreshes <= kEarlyRefreshes)
    {
        std::fprintf(stderr, "bench_lock_monitor: the refresh count must exceed %d\n", kEarlyRefreshes);
        return verdict.Close();
    }
    ProgramBenchHome home("tarvik-lock-monitor-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Close();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    OciStandInLink standIn;
    CTarvikApp app;

    if (standIn.IsLoaded() && app.InitInstance() && app.GetWorkBarDlg())
    {
        if (Run(verdict, app, standIn, nRefreshes) != 0)
            verdict.Failed("the lock monitor's refreshes", "the run stopped early (see its standard error)");
        app.GetMainFrame()->DestroyWindow();
    }
    return verdict.Close();
}
