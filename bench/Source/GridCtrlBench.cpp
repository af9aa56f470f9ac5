// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks of the grid control: filling a grid with short texts (and the memory per cell it
// takes), auto-sizing a block of appended rows against a full pass, the text and numeric sorts,
// and painting a window scrolled into the middle of grids of growing row counts (the cost should
// not grow with them: goal, the paint over 1,000,000 rows at most 1.5x the paint over 10,000, on
// the medians of interleaved repetitions). Runs on the offscreen platform: bin/bench_grid_ctrl.
#include "GridCtrl/CGridCtrl.h"

#include "ui/CBitmap.h"
#include "ui/UiTestHooks.h"

#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int kCols = 10;
constexpr int kBlock = 100; // rows the result view fetches at once

// A grid of nRows data rows under one header row, each cell a short text.
std::unique_ptr<CGridCtrl> MakeGrid(int nRows)
{
    auto grid = std::make_unique<CGridCtrl>(nRows + 1, kCols, 1, 1);
    char text[24];
    for (int c = 0; c < kCols; ++c)
    {
        std::snprintf(text, sizeof text, "COLUMN_%d", c);
        grid->SetItemText(0, c, text);
    }
    unsigned seed = 12345;
    for (int r = 1; r <= nRows; ++r)
        for (int c = 0; c < kCols; ++c)
        {
            seed = seed * 1103515245u + 12345u;
            std::snprintf(text, sizeof text, "%u.%02u", (seed >> 8) % 100000u, (seed >> 4) % 100u);
            grid->SetItemText(r, c, text);
        }
    return grid;
}

void BM_FillGrid(benchmark::State& state)
{
    const int nRows = static_cast<int>(state.range(0));
    double perCell = 0;
    for (auto _ : state)
    {
        const size_t before = mallinfo2().uordblks;
        auto grid = MakeGrid(nRows);
        perCell =
            static_cast<double>(mallinfo2().uordblks - before) / (static_cast<double>(nRows + 1) * kCols);
        benchmark::DoNotOptimize(grid.get());
    }
    state.counters["bytes_per_cell"] = perCell;
    state.SetItemsProcessed(state.iterations() * nRows * kCols);
}
BENCHMARK(BM_FillGrid)->Arg(100000)->Unit(benchmark::kMillisecond);

// The cost of sizing after one more block of rows when the grid already holds range(0) rows:
// measuring the new block only against a full pass over every row.
void BM_AutoSizeNewBlock(benchmark::State& state)
{
    const int nRows = static_cast<int>(state.range(0));
    auto grid = MakeGrid(nRows);
    grid->AutoSize();
    for (auto _ : state)
        grid->AutoSizeNewRows(grid->GetRowCount() - kBlock);
}
BENCHMARK(BM_AutoSizeNewBlock)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AutoSizeFullPass(benchmark::State& state)
{
    const int nRows = static_cast<int>(state.range(0));
    auto grid = MakeGrid(nRows);
    for (auto _ : state)
        grid->AutoSize();
}
BENCHMARK(BM_AutoSizeFullPass)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State& state)
{
    const int nRows = static_cast<int>(state.range(0));
    const bool numeric = state.range(1) != 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto grid = MakeGrid(nRows);
        state.ResumeTiming();
        benchmark::DoNotOptimize(numeric ? grid->SortNumericItems(3, TRUE) : grid->SortTextItems(3, TRUE));
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Sort)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond)->Iterations(3);

// One paint of a 600 x 400 grid window scrolled to the middle of range(0) rows of two columns;
// with range(1), a row height near the top changes before each paint (as the row filter changes
// them), so that the running row tops are summed again up to the middle.
void BM_PaintScrolledWindow(benchmark::State& state)
{
    const int nRows = static_cast<int>(state.range(0));
    CWnd owner;
    if (!owner.CreateEx(0, AfxRegisterWndClass(0), "bench", WS_OVERLAPPEDWINDOW, 0, 0, 640, 440, nullptr,
                        nullptr))
    {
        state.SkipWithError("no owner window");
        return;
    }
    CGridCtrl grid(nRows + 1, 3, 1, 1);
    if (!grid.Create(CRect(0, 0, 600, 400), &owner, 1, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL))
    {
        state.SkipWithError("no grid window");
        return;
    }
    for (int r = nRows / 2; r < nRows / 2 + 40; ++r)
        grid.SetItemText(r, 1, "some text");
    grid.SetRedraw(TRUE, TRUE);
    grid.SetScrollPos32(SB_VERT, grid.GetVertScrollMax() / 2);
    const bool bHeightChanges = state.range(1) != 0;
    for (auto _ : state)
    {
        if (bHeightChanges)
            grid.SetRowHeight(1, grid.GetRowHeight(1)); // the running row tops start again here
        grid.Invalidate();
        CBitmap bitmap;
        benchmark::DoNotOptimize(AfxRenderWindowToBitmap(&grid, bitmap));
    }
    grid.DestroyWindow();
    owner.DestroyWindow();
}
BENCHMARK(BM_PaintScrolledWindow)
    ->Args({10000, 0})
    ->Args({1000000, 0})
    ->Args({10000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_grid_ctrl");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!AfxInitUiForTests())
        return verdict.Close();
    RatioReporter reporter;
    if (!RunInterleavedBenchmarks(argc, argv, reporter))
        return verdict.Close();
    reporter.CheckRatio(verdict, "paint of a window scrolled into the middle",
                        "BM_PaintScrolledWindow/1000000/0", "1,000,000 rows",
                        "BM_PaintScrolledWindow/10000/0", "10,000 rows", 1.5);
    return verdict.Close();
}
