// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of text painting through CDC against the same work done with QPainter directly:
// 10,000 text runs, each with its own font, text colour and background colour, as a result grid
// paints its cells, the repetitions interleaved. The goal is CDC at most 1.3 times the direct
// cost on the medians.
// The QPainter side lives in platform/ui/bench, the only place Qt may be used.
#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/bench/QtTextPaintReference.h"

#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kRuns = 10000;
constexpr int kColumns = 10;
constexpr int kWidth = 1200;
constexpr int kHeight = 900;
constexpr int kRowHeight = 18;
constexpr int kColumnWidth = 120;

const COLORREF kTextColors[] = {RGB(0, 0, 0), RGB(128, 0, 0), RGB(0, 0, 160), RGB(0, 110, 0)};
const COLORREF kBackColors[] = {RGB(255, 255, 255), RGB(240, 240, 240), RGB(255, 255, 225),
                                RGB(51, 153, 255)};

// The 10,000 runs: cycling fonts, colours and cells over the image.
std::vector<BenchTextRun> makeRuns()
{
    const char* samples[] = {
        "SCOTT", "1234.50", "NULL", "2026-01-15 10:22:31", "Köln", "EMPLOYEE_ID", "A longer text value", "0"};
    std::vector<BenchTextRun> runs;
    runs.reserve(kRuns);
    for (int i = 0; i < kRuns; ++i)
        runs.push_back({(i / 3) % 4, kTextColors[i % 4], kBackColors[(i / 7) % 4],
                        (i % kColumns) * kColumnWidth, ((i / kColumns) * kRowHeight) % kHeight,
                        std::string(samples[i % 8]) + std::to_string(i % 97)});
    return runs;
}

LOGFONT gridFont(int variant)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = -12;
    lf.lfWeight = (variant & 1) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (variant & 2) ? 1 : 0;
    std::strcpy(lf.lfFaceName, "Tahoma");
    return lf;
}

// The grid way: select a font, set the colours, draw the cell text opaque.
void paintWithCDC(CDC& dc, CFont* fonts, const std::vector<BenchTextRun>& runs)
{
    dc.SetBkMode(OPAQUE);
    CFont* old = nullptr;
    for (const BenchTextRun& run : runs)
    {
        CFont* previous = dc.SelectObject(&fonts[run.variant]);
        if (!old)
            old = previous;
        dc.SetTextColor(run.textColor);
        dc.SetBkColor(run.backColor);
        dc.TextOut(run.x, run.y, run.text.c_str(), static_cast<int>(run.text.size()));
    }
    dc.SelectObject(old);
}

struct CDCSide
{
    CDC dc;
    CBitmap bitmap;
    CBitmap* oldBitmap = nullptr;
    CFont fonts[4];
    CDCSide()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        oldBitmap = dc.SelectObject(&bitmap);
        for (int v = 0; v < 4; ++v)
        {
            const LOGFONT lf = gridFont(v);
            fonts[v].CreateFontIndirect(&lf);
        }
    }
    ~CDCSide() { dc.SelectObject(oldBitmap); }
};

const std::vector<BenchTextRun>& runs()
{
    static const std::vector<BenchTextRun> r = makeRuns();
    return r;
}

void BM_TextRunsThroughCDC(benchmark::State& state)
{
    CDCSide side; // made first: the platform starts the Qt application
    for (auto _ : state)
        paintWithCDC(side.dc, side.fonts, runs());
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_TextRunsThroughCDC)->Unit(benchmark::kMillisecond);

void BM_TextRunsThroughQPainter(benchmark::State& state)
{
    CDCSide platform; // made first: the platform starts the Qt application
    QtTextPaintReference reference(kWidth, kHeight);
    for (auto _ : state)
        reference.Paint(runs());
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_TextRunsThroughQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_cdc_paint");
    // Painted offscreen unless the caller chose a platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RatioReporter reporter;
    if (!RunInterleavedBenchmarks(argc, argv, reporter))
        return verdict.Close();
    reporter.CheckRatio(verdict, std::to_string(kRuns) + " text runs painted", "BM_TextRunsThroughCDC", "CDC",
                        "BM_TextRunsThroughQPainter", "QPainter", 1.3);
    return verdict.Close();
}
