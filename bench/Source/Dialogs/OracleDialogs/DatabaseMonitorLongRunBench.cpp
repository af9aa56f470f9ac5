// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the Oracle database monitor on a long run, in the started program (offscreen, a
// settings folder of its own) with the stand-in OCI of testing/oci answering the monitor's 42
// statements from its instance statistics, whose counters grow after every pass: the monitor
// opened from its command with its refresh timer shortened to 1 ms takes 20,000 passes (more than
// three days at its 15-second interval) while its eleven pages redraw every 100 passes. Prints the
// resident memory after 500 and after 20,000 passes (goal: it grows by less than 1 MB) and the
// time and the processor time per pass against a plain client loop through the stand-in's OCI
// entry points that runs the same 42 statements (and the same growth of the counters) per pass.
//   build/bin/bench_db_monitor_long_run
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrameTestHooks.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "OciDictionaryFixture.h"
#include "OciStandInLink.h"
#include "Dialogs/OracleDialogs/AUIThreadOracleDataCollector.h"

#include "support/BenchVerdict.h"
#include "support/PlainOciSession.h"
#include "support/ProgramBenchHome.h"
#include "support/StandInOracleRoot.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kPasses = 20000;
constexpr int kFirstMeasure = 500;
constexpr int kRedrawEvery = 100;
constexpr int kPlainPasses = 2000;
constexpr long kGoalKb = 1024;
constexpr DWORD kRunLimitMs = 30 * 60 * 1000; // a run that takes longer than this is broken

CTarvikApp* g_pApp = nullptr;

struct Result
{
    double monitorMsPerPass = 0;
    double monitorCpuMsPerPass = 0; // the process's processor time: both threads, redraws included
    double plainMsPerPass = 0;
    double plainCpuMsPerPass = 0;
    long kbAtFirst = 0;
    long kbAtEnd = 0;
    int nPasses = 0;
    int nRedraws = 0;
};
Result g_result;

// The processor time of the whole process so far, in milliseconds.
double ProcessCpuMs()
{
    timespec t = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The 42 statements as the monitor registers them.
std::vector<CString> MonitorStatements()
{
    AUIThreadOracleDataCollector collector;
    collector.AddMonitorSeries();
    std::vector<CString> statements;
    for (int i = 0; i < collector.GetSeriesCount(); ++i)
        statements.push_back(collector.GetStatement(i));
    return statements;
}

void Plain_Passes(benchmark::State& state)
{
    PlainOciSession session(OciStandInLink::LibraryPath(), "bench");
    if (!session.IsLoggedOn())
    {
        state.SkipWithError("no session on the stand-in");
        return;
    }
    const std::vector<CString> statements = MonitorStatements();
    for (auto _ : state)
    {
        const auto t0 = std::chrono::steady_clock::now();
        const double fCpu0 = ProcessCpuMs();
        size_t bytes = 0;
        for (int n = 0; n < kPlainPasses; ++n)
        {
            // The last statement's row hook lets the counters grow, as on the monitor's side.
            for (const CString& statement : statements)
                session.FetchAll(statement, 1, &bytes);
        }
        benchmark::DoNotOptimize(bytes);
        g_result.plainMsPerPass =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
            kPlainPasses;
        g_result.plainCpuMsPerPass = (ProcessCpuMs() - fCpu0) / kPlainPasses;
    }
}

// Every page of the monitor, each tab shown once so that its page exists.
std::vector<AOracleDatabaseMonitorGraficView*> Pages(AOracleDatabaseMonitorChildFrame* pFrame)
{
    std::vector<AOracleDatabaseMonitorGraficView*> pages;
    for (int nTab = 0; nTab < pFrame->GetTabCount(); ++nTab)
        if (pFrame->SelectTab(nTab))
            if (auto* pPage = dynamic_cast<AOracleDatabaseMonitorGraficView*>(pFrame->GetTabView(nTab)))
                pages.push_back(pPage);
    pFrame->SelectTab(0);
    return pages;
}

void Monitor_LongRun(benchmark::State& state)
{
    for (auto _ : state)
    {
        SetDatabaseMonitorTimerPeriodForTest(1);
        g_pApp->GetMainFrame()->SendMessage(WM_COMMAND, 8719);
        auto* pFrame =
            dynamic_cast<AOracleDatabaseMonitorChildFrame*>(g_pApp->GetMainFrame()->MDIGetActive());
        AUIThreadOracleDataCollector* pCollector = pFrame ? pFrame->GetCollector() : nullptr;
        if (pCollector == nullptr)
        {
            state.SkipWithError("the monitor did not open");
            return;
        }
        pFrame->MDIMaximize();
        const std::vector<AOracleDatabaseMonitorGraficView*> pages = Pages(pFrame);
        const auto t0 = std::chrono::steady_clock::now();
        const double fCpu0 = ProcessCpuMs();
        Result result;
        for (int nNext = kRedrawEvery; nNext <= kPasses; nNext += kRedrawEvery)
        {
            if (!AfxPumpTestEventsUntil([&] { return pCollector->GetPassCount() >= nNext; }, kRunLimitMs))
            {
                state.SkipWithError("the passes stopped");
                break;
            }
            for (AOracleDatabaseMonitorGraficView* pPage : pages)
                pPage->UpdateCharts();
            pFrame->GetActiveView()->UpdateWindow();
            ++result.nRedraws;
            if (nNext == kFirstMeasure)
                result.kbAtFirst = ResidentKilobytes();
        }
        result.nPasses = pCollector->GetPassCount();
        result.monitorMsPerPass =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
            result.nPasses;
        result.monitorCpuMsPerPass = (ProcessCpuMs() - fCpu0) / result.nPasses;
        result.kbAtEnd = ResidentKilobytes();
        result.plainMsPerPass = g_result.plainMsPerPass;
        result.plainCpuMsPerPass = g_result.plainCpuMsPerPass;
        g_result = result;
        pFrame->DestroyWindow();
        SetDatabaseMonitorTimerPeriodForTest(0);
    }
}

BENCHMARK(Plain_Passes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Monitor_LongRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The statistics, the counters growing after the last statement of every pass, the setting that
// points the roots at the stand-in, and a root to open the monitor on.
bool Prepare(OciStandInLink& standIn, OciDictionaryFixture& dictionary)
{
    dictionary.AddMonitorStatistics();
    if (!dictionary.Errors().IsEmpty())
    {
        std::fprintf(stderr, "bench_db_monitor_long_run: %s", dictionary.Errors().GetString());
        return false;
    }
    standIn.SetRowHook("SELECT (SUM(PINS - RELOADS)) / SUM(PINS) FROM V$LIBRARYCACHE", 1,
                       [&dictionary] { dictionary.AdvanceMonitorStatistics(); });
    AWorkBarDlg& workBar = *g_pApp->GetWorkBarDlg();
    ATreeElement* pRoot = InsertStandInOracleRoot(workBar);
    if (pRoot == nullptr)
        return false;
    workBar.GetWorkTree()->SelectItem(pRoot->GetTreeItem());
    return true;
}

void CheckResult(tarvik::bench::BenchVerdict& verdict)
{
    const Result& r = g_result;
    if (r.nPasses < kPasses || r.kbAtFirst == 0 || r.plainMsPerPass <= 0)
    {
        verdict.Failed("resident memory growth under " + std::to_string(kGoalKb) + " kB",
                       "the monitor's run did not finish");
        return;
    }
    const long growth = r.kbAtEnd - r.kbAtFirst;
    std::printf("\n%d passes of 42 statements, the eleven pages redrawn %d times\n", r.nPasses, r.nRedraws);
    verdict.Goal("resident memory growth under " + std::to_string(kGoalKb) + " kB", growth < kGoalKb,
                 "resident memory: %ld kB after %d passes, %ld kB after %d: growth %ld kB", r.kbAtFirst,
                 kFirstMeasure, r.kbAtEnd, r.nPasses, growth);
    // The monitor's passes follow its timer, which ticks every 10 ms at the shortest: its time per
    // pass is the timer's; the processor time says what a pass costs.
    std::printf("per pass: monitor %.3f ms, plain client loop %.3f ms, monitor / plain %.2fx\n",
                r.monitorMsPerPass, r.plainMsPerPass, r.monitorMsPerPass / r.plainMsPerPass);
    std::printf(
        "processor time per pass: monitor %.3f ms (both threads, redraws included), plain client loop "
        "%.3f ms, monitor / plain %.2fx\n",
        r.monitorCpuMsPerPass, r.plainCpuMsPerPass, r.monitorCpuMsPerPass / r.plainCpuMsPerPass);
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_db_monitor_long_run");
    ProgramBenchHome home("tarvik-db-monitor-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Close();
    AfxSetMessageBoxHook(
        [](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            std::fprintf(stderr, "message: %s\n", lpszText);
            return IDOK;
        });
    OciStandInLink standIn;
    OciDictionaryFixture dictionary(standIn);
    CTarvikApp app;
    if (standIn.IsLoaded() && app.InitInstance() && app.GetWorkBarDlg())
    {
        g_pApp = &app;
        standIn.SetRecording(false);
        if (Prepare(standIn, dictionary))
        {
            benchmark::Initialize(&argc, argv);
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            CheckResult(verdict);
        }
        standIn.SetRowHook("", 0, {});
        app.GetMainFrame()->DestroyWindow();
    }
    return verdict.Close();
}
