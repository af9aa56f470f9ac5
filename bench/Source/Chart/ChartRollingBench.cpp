// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the rolling time chart: a chart of kind 512 with 8 series of 3,600 one-second
// samples (an hour); each step adds one new sample to every series and refreshes the chart the
// way its plot window does (background, scale, series, copy out, the data area kept for the
// scrolling update), all in memory DCs. Against it, QPainter paints the same 8 areas and top lines
// from the same values every step. Both sides run in turn in each of 10,000 steps; prints the
// ratio of their times (goal: at most 2x) and the resident memory after 1,000 and after 10,000
// steps (goal: flat). An hour on about 1,100 pixels makes a sample narrower than a pixel, so the
// chart cannot shift its picture by one and fills completely on every refresh, as QPainter does.
// The QPainter side lives in platform/ui/bench. Runs offscreen.
#include "Chart/C2DScale.h"
#include "Chart/CChartMemDC.h"
#include "Chart/CDataSeries.h"

#include "core/CTime.h"
#include "ui/CBitmap.h"
#include "ui/CFont.h"
#include "ui/UiTestHooks.h"
#include "ui/bench/QtChartRollingReference.h"

#include "support/BenchVerdict.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kSeries = 8;
constexpr int kSamples = 3600;
constexpr int kSteps = 10000;
constexpr int kWidth = 1200;
constexpr int kHeight = 500;
constexpr double kGoal = 2.0;

long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The chart, its scale and the refresh of its plot window on a fixed memory surface.
struct RollingChart
{
    CDC screen;
    CBitmap screenBitmap;
    CBitmap* pOldBitmap = nullptr;
    CFont font;
    CDataSeries data;
    C2DScale scale;
    BOOL bScroll = FALSE;
    BOOL bFullRedraw = FALSE;
    CBitmap plotArea;
    CRect rcArea;
    double t = 0;
    int nStep = 0;

    RollingChart()
    {
        screen.CreateCompatibleDC(nullptr);
        screenBitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        pOldBitmap = screen.SelectObject(&screenBitmap);
        font.CreatePointFont(100, "Arial");
        scale.SetFonts(nullptr, &font);
        scale.SetDepth(0);
        scale.SetXAngle(0);
        scale.SetYAngle(0);
        scale.SetStyle(0x201 | C2DScale::kOwnFlags);
        scale.SetStyle(0x10 | 0x80 | 0x08 | C2DScale::kXAxis);
        scale.SetStyle(0x10 | 0x80 | 0x20 | 0x08 | C2DScale::kYAxis);
        scale.SetAxisFormat(static_cast<int>(C2DScale::kYAxis), "%.0f");
        data.SetType(512);
        data.WireScrollState(&bScroll, &bFullRedraw, &plotArea);
        t = static_cast<double>(CTime::GetCurrentTime().GetTime());
        for (int s = 0; s < kSeries; ++s)
        {
            data.AddSeries("s", RGB(30 * s, 200 - 20 * s, 120));
            data.GetSeries(s)->SetCapacity(kSamples - 1);
            for (int i = 0; i < kSamples; ++i)
                data.AddPoint(CChartPoint(t - kSamples + 1 + i, Value(s, i)), s);
        }
    }
    ~RollingChart() { screen.SelectObject(pOldBitmap); }

    static double Value(int s, int i) { return 10 + 10 * s + 8 * std::sin(i / 17.0 + s); }

    void AddSamples()
    {
        t += 1;
        ++nStep;
        for (int s = 0; s < kSeries; ++s)
            scale.SetDropped(data.AddPoint(CChartPoint(t, Value(s, kSamples + nStep)), s));
    }

    void Refresh()
    {
        scale.AutoScale(C2DScale::kXAxis | 0x100, &data);
        double fMin = 0, fMax = 100;
        scale.SetRange(static_cast<int>(C2DScale::kYAxis), fMin, fMax);
        data.SetOffset(static_cast<int>(C2DScale::kYAxis),
                       scale.GetOrigin(static_cast<int>(C2DScale::kYAxis)));
        const CRect client(0, 0, kWidth, kHeight);
        CBitmap picture;
        CChartMemDC dc(&screen, &client, &picture);
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        CRect area = client;
        area.DeflateRect(5, 5);
        scale.Draw(&dc, &area);
        if (scale.YRangeChanged())
        {
            bScroll = FALSE;
            bFullRedraw = TRUE;
        }
        data.Draw(&dc, &scale);
        data.DrawIcons(&dc, &scale);
        screen.BitBlt(0, 0, kWidth, kHeight, &dc, 0, 0, SRCCOPY);
        if (data.GetDropped())
            bScroll = TRUE;
        rcArea = area;
        CChartMemDC saved(&dc, &area, &plotArea);
        saved.BitBlt(0, 0, area.Width(), area.Height(), &dc, area.left, area.top, SRCCOPY);
    }

    // The mapping the scale used, for the QPainter side.
    void Mappings(BenchAxisMapping& x, BenchAxisMapping& y) const
    {
        double fMin = 0, fMax = 0;
        scale.GetRange(static_cast<int>(C2DScale::kXAxis), fMin, fMax);
        x = {static_cast<double>(rcArea.left), fMin, rcArea.Width() / (fMax - fMin), false};
        scale.GetRange(static_cast<int>(C2DScale::kYAxis), fMin, fMax);
        y = {static_cast<double>(rcArea.bottom), fMin, rcArea.Height() / (fMax - fMin), true};
    }
    void Values(std::vector<std::vector<BenchCurvePoint>>& series, std::vector<COLORREF>& colors) const
    {
        series.assign(kSeries, {});
        colors.clear();
        for (int s = 0; s < kSeries; ++s)
        {
            const CSeries* pSeries = data.GetSeries(s);
            colors.push_back(pSeries->GetColor());
            for (int i = 0; i < pSeries->GetPointCount(); ++i)
                series[static_cast<size_t>(s)].push_back({pSeries->GetPoint(i)->m_x + data.GetXOffset(),
                                                          pSeries->GetPoint(i)->m_y + data.GetYOffset()});
        }
    }
};

struct Result
{
    double ours = 0, plain = 0;
    long kbAt1000 = 0, kbAtEnd = 0;
    int scrolled = 0;
    double samplePixels = 0;
};
Result g_result;

void BM_RollingTimeChartOverQPainter(benchmark::State& state)
{
    RollingChart chart;
    chart.Refresh();
    QtChartRollingReference reference(kWidth, kHeight, chart.rcArea.left, chart.rcArea.top,
                                      chart.rcArea.right, chart.rcArea.bottom);
    std::vector<std::vector<BenchCurvePoint>> values;
    std::vector<COLORREF> colors;
    Result result;
    int nStep = 0;
    for (auto _ : state)
    {
        const auto t0 = std::chrono::steady_clock::now();
        chart.AddSamples();
        result.scrolled += chart.bScroll ? 1 : 0;
        chart.Refresh();
        const auto t1 = std::chrono::steady_clock::now();
        BenchAxisMapping x{}, y{};
        chart.Mappings(x, y);
        chart.Values(values, colors);
        const auto t2 = std::chrono::steady_clock::now();
        reference.PaintFrame(values, colors, x, y);
        const auto t3 = std::chrono::steady_clock::now();
        result.ours += std::chrono::duration<double, std::milli>(t1 - t0).count();
        result.plain += std::chrono::duration<double, std::milli>(t3 - t2).count();
        if (++nStep == 1000)
            result.kbAt1000 = residentKilobytes();
    }
    result.kbAtEnd = residentKilobytes();
    const CSeries* pFirst = chart.data.GetSeries(0);
    const int n = pFirst->GetPointCount();
    result.samplePixels =
        (pFirst->GetPoint(n - 1)->m_x - pFirst->GetPoint(n - 2)->m_x) * chart.scale.PixelsPerXUnit();
    state.counters["ratio"] = result.plain > 0 ? result.ours / result.plain : 0;
    g_result = result;
}
BENCHMARK(BM_RollingTimeChartOverQPainter)->Iterations(kSteps)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_chart_rolling");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!AfxInitUiForTests())
        return verdict.Close();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Result& r = g_result;
    if (r.kbAtEnd == 0)
    {
        verdict.Failed("rolling chart at most 2x QPainter", "the benchmark did not run");
        return verdict.Close();
    }
    const double ratio = r.ours / r.plain;
    // Both sides run in turn in every step: the sums of the steps compare.
    verdict.Goal(
        "rolling chart at most 2x QPainter (the two in turn in every step)", ratio <= kGoal,
        "%d series x %d samples, %d steps (full series on %d, one sample %.2f pixels wide): chart %.3f ms a "
        "step, QPainter %.3f ms, ratio %.2fx",
        kSeries, kSamples, kSteps, r.scrolled, r.samplePixels, r.ours / kSteps, r.plain / kSteps, ratio);
    verdict.Goal("resident memory flat (under 4 MB more after 10,000 steps than after 1,000)",
                 r.kbAtEnd - r.kbAt1000 < 4096,
                 "resident memory after 1,000 steps %ld KB, after %d steps %ld KB", r.kbAt1000, kSteps,
                 r.kbAtEnd);
    return verdict.Close();
}
