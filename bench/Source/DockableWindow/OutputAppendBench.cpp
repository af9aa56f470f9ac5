// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the output bar: appending 100,000 lines one by one to the visible Output pane
// (AOutputBar::AddOutputLine, as the program writes its messages) against setting the same text
// into the pane at once, the repetitions interleaved. The goal is a ratio under 5 on the medians.
// Runs on the offscreen platform:
// bin/bench_output_append.
#include "DockableWindow/AOutputBar.h"

#include "ui/CFrameWnd.h"
#include "ui/UiTestHooks.h"

#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int kLines = 100000;

std::vector<CString> MakeLines()
{
    std::vector<CString> lines;
    lines.reserve(kLines);
    char text[64];
    for (int i = 0; i < kLines; ++i)
    {
        std::snprintf(text, sizeof text, "ORA-%05d: line %d of the statement's output", i % 20000, i);
        lines.emplace_back(text);
    }
    return lines;
}

// A frame with a visible output bar docked at its bottom.
struct Host
{
    CFrameWnd* pFrame = new CFrameWnd;
    AOutputBar bar;
    Host()
    {
        pFrame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600));
        bar.Create("Output", pFrame, CSize(600, 220), 32776, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM);
    }
    ~Host()
    {
        bar.DestroyWindow();
        pFrame->DestroyWindow();
    }
};

void BM_AppendLinesOneByOne(benchmark::State& state)
{
    const std::vector<CString> lines = MakeLines();
    for (auto _ : state)
    {
        Host host;
        const auto start = std::chrono::steady_clock::now();
        for (const CString& line : lines)
            host.bar.AddOutputLine(&line);
        // Reading the pane puts in whatever it still keeps back: the time counts all of it.
        benchmark::DoNotOptimize(host.bar.GetOutputPane().GetLineCount());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_AppendLinesOneByOne)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SetTextAtOnce(benchmark::State& state)
{
    const std::vector<CString> lines = MakeLines();
    CString text;
    for (const CString& line : lines)
        text += line + "\r\n";
    for (auto _ : state)
    {
        Host host;
        const auto start = std::chrono::steady_clock::now();
        host.bar.GetOutputPane().SetWindowText(text);
        benchmark::DoNotOptimize(host.bar.GetOutputPane().GetLineCount());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SetTextAtOnce)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_output_append");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!AfxInitUiForTests())
        return verdict.Close();
    RatioReporter reporter;
    if (!RunInterleavedBenchmarks(argc, argv, reporter))
        return verdict.Close();
    reporter.CheckRatio(verdict, std::to_string(kLines) + " lines in the Output pane",
                        "BM_AppendLinesOneByOne", "one by one", "BM_SetTextAtOnce", "the text set at once",
                        5.0);
    return verdict.Close();
}
