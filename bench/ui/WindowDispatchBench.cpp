// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of command dispatch: a WM_COMMAND sent to a window (CWnd::SendMessage -> WindowProc ->
// OnWndMsg -> OnCommand with its update check -> OnCmdMsg -> the message-map handler) against the
// same work reached through Qt (a QAction triggered with a connected slot, and a plain signal
// with a connected slot), the repetitions interleaved. The goal is the window path at most 2 times
// the Qt signal path on the medians (the QAction's time is printed beside it).
// The Qt side lives in platform/ui/bench, the only place Qt may be used.
#include "ui/CWnd.h"
#include "ui/bench/QtCommandReference.h"

#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <chrono>

namespace
{
constexpr int kCalls = 10000;
constexpr UINT kCommand = 32900;

long g_work = 0;

// A window with a message map of the size the program's views have.
class CCommandView : public CWnd
{
public:
    afx_msg void OnOpenEditor();
    afx_msg void OnOther() { --g_work; }
    afx_msg void OnUpdateOther(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    afx_msg void OnSize(UINT, int, int) {}
    afx_msg void OnPaint() { Default(); }
    afx_msg void OnTimer(UINT) {}
    afx_msg void OnLButtonDown(UINT, CPoint) {}
    afx_msg void OnKeyDown(UINT, UINT, UINT) {}
    DECLARE_MESSAGE_MAP()
};
void doWork();
void CCommandView::OnOpenEditor()
{
    doWork();
}

BEGIN_MESSAGE_MAP(CCommandView, CWnd)
ON_COMMAND(32776, OnOther)
ON_COMMAND(32786, OnOther)
ON_COMMAND(32833, OnOther)
ON_COMMAND(32899, OnOther)
ON_COMMAND(kCommand, OnOpenEditor)
ON_COMMAND(32946, OnOther)
ON_COMMAND(32949, OnOther)
ON_COMMAND(32950, OnOther)
ON_UPDATE_COMMAND_UI(32776, OnUpdateOther)
ON_UPDATE_COMMAND_UI(32786, OnUpdateOther)
ON_UPDATE_COMMAND_UI(32946, OnUpdateOther)
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void doWork()
{
    benchmark::DoNotOptimize(++g_work);
}

struct WindowSide
{
    CCommandView view;
    WindowSide()
    {
        view.CreateEx(0, AfxRegisterWndClass(0), "bench", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr);
    }
    void run()
    {
        for (int i = 0; i < kCalls; ++i)
            view.SendMessage(WM_COMMAND, kCommand, 0);
    }
};

void BM_CommandThroughWindow(benchmark::State& state)
{
    WindowSide side;
    for (auto _ : state)
        side.run();
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_CommandThroughWindow);

void BM_CommandThroughSignal(benchmark::State& state)
{
    WindowSide platform; // makes the Qt application
    QtCommandReference qt(doWork);
    for (auto _ : state)
        qt.RunSignals(kCalls);
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_CommandThroughSignal);

void BM_CommandThroughQAction(benchmark::State& state)
{
    WindowSide platform;
    QtCommandReference qt(doWork);
    for (auto _ : state)
        qt.RunActions(kCalls);
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_CommandThroughQAction);

} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_window_dispatch");
    // Painted offscreen unless the caller chose a platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RatioReporter reporter;
    if (!RunInterleavedBenchmarks(argc, argv, reporter))
        return verdict.Close();
    reporter.CheckRatio(verdict, std::to_string(kCalls) + " commands dispatched", "BM_CommandThroughWindow",
                        "window message map", "BM_CommandThroughSignal", "Qt signal", 2.0);
    return verdict.Close();
}
