// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of command dispatch: a WM_COMMAND sent to a window (CWnd::SendMessage -> WindowProc ->
// OnWndMsg -> OnCommand with its update check -> OnCmdMsg -> the message-map handler) against the
// same work reached through Qt (a QAction triggered with a connected slot, and a plain signal
// with a connected slot). The goal is the window path at most 2 times the Qt signal path
// ("ratio_signal" counter; "ratio_action" compares with the QAction).
// The Qt side lives in platform/ui/bench, the only place Qt may be used.
#include "ui/CWnd.h"
#include "ui/bench/QtCommandReference.h"

#include <benchmark/benchmark.h>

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

// All sides in turn; the counters are window time over signal time and over QAction time.
void BM_WindowOverQtRatio(benchmark::State& state)
{
    WindowSide window;
    QtCommandReference qt(doWork);
    double windowSeconds = 0;
    double signalSeconds = 0;
    double actionSeconds = 0;
    for (auto _ : state)
    {
        const auto t0 = std::chrono::steady_clock::now();
        window.run();
        const auto t1 = std::chrono::steady_clock::now();
        qt.RunSignals(kCalls);
        const auto t2 = std::chrono::steady_clock::now();
        qt.RunActions(kCalls);
        const auto t3 = std::chrono::steady_clock::now();
        windowSeconds += std::chrono::duration<double>(t1 - t0).count();
        signalSeconds += std::chrono::duration<double>(t2 - t1).count();
        actionSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["ratio_signal"] = signalSeconds > 0 ? windowSeconds / signalSeconds : 0;
    state.counters["ratio_action"] = actionSeconds > 0 ? windowSeconds / actionSeconds : 0;
}
BENCHMARK(BM_WindowOverQtRatio)->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
