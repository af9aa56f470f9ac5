// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the chart curve: one curve of 100,000 points over value axes drawn through
// CXGraphDataSerie on a 1,600 x 1,000 memory surface, against QPainter drawing the same polyline
// of the same mapped points (the chart's axis mapping, points sharing a pixel column dropped);
// also with a time x axis, and with the curve's numbered markers (QPainter filling the same boxes
// and writing the same numbers). Both sides run in turn in each iteration; prints the median
// ratio of five repetitions for each; goal: at most 1.5 times QPainter.
// The QPainter side lives in platform/ui/bench, the only place Qt may be used. Runs offscreen.
#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphDC.h"

#include "core/COleDateTime.h"
#include "ui/CBitmap.h"
#include "ui/UiTestHooks.h"
#include "ui/bench/QtCurvePaintReference.h"

#include "support/BenchVerdict.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kPoints = 100000;
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr double kGoal = 1.5;
const CRect kPlot(80, 20, 1580, 960);
const COLORREF kColor = RGB(0, 0, 160);

BenchAxisMapping plainMapping(const CXGraphAxis::Mapping& m)
{
    return BenchAxisMapping{m.fOrigin, m.fMin, m.fScale, m.bUp};
}

// One chart with its curve drawn on a memory surface, and the same work prepared for QPainter.
struct Scene
{
    CXGraphDC dc;
    CBitmap bitmap;
    CBitmap* pOldBitmap = nullptr;
    CXGraph chart;
    std::vector<TDataPoint> points;
    CXGraphDataSerie* pCurve = nullptr;
    std::vector<BenchCurvePoint> plainPoints;
    BenchAxisMapping mapX{}, mapY{};
    std::vector<BenchMarker> markers;
    bool bMarkers;

    Scene(bool bTime, bool bWithMarkers) : bMarkers(bWithMarkers)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        pOldBitmap = dc.SelectObject(&bitmap);
        dc.CDC::FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        // A deterministic random walk; on a time axis one point a second from 2026-03-04 00:00.
        const double fStart = COleDateTime(2026, 3, 4, 0, 0, 0).m_dt;
        double y = 500;
        unsigned state = 12345;
        for (int i = 0; i < kPoints; ++i)
        {
            state = state * 1103515245u + 12345u;
            y += static_cast<double>((state >> 16) % 201) / 10.0 - 10.0;
            points.push_back({bTime ? fStart + i / 86400.0 : static_cast<double>(i), y});
        }
        pCurve = chart.SetData(points.data(), kPoints, 0, 0, 0, FALSE);
        pCurve->SetColor(kColor);
        pCurve->SetShowMarker(bWithMarkers);
        CXGraphAxis* pX = chart.GetXAxis(0);
        CXGraphAxis* pY = chart.GetYAxis(0);
        if (bTime)
        {
            pX->SetDateTime(TRUE);
            pX->SetDisplayFmt("%H:%M:%S");
        }
        chart.SetInnerRect(kPlot);
        for (CXGraphAxis* pAxis : {pX, pY})
        {
            pAxis->SetChartRect(kPlot);
            pAxis->SetLeft(kPlot.left);
            pAxis->SetTop(kPlot.bottom);
            pAxis->Draw(&dc); // the ranges, steps and pixel extents the curve maps with
        }
        mapX = plainMapping(pX->GetMapping());
        mapY = plainMapping(pY->GetMapping());
        for (const TDataPoint& p : points)
            plainPoints.push_back({p.fXVal, p.fYVal});
        if (bWithMarkers)
        {
            // The boxes the curve's markers draw: about one per four marker widths.
            const int nSize = pCurve->GetMarkerSize();
            const long nStride = kPoints / std::max(1, (kPlot.Width() / nSize) / 4);
            for (long i = 0; i < kPoints; i += nStride)
            {
                const TDataPoint* p = &points[static_cast<size_t>(i)];
                markers.push_back({pX->GetMapping().ToPixel(p->fXVal) - nSize / 2,
                                   pY->GetMapping().ToPixel(p->fYVal) - nSize / 2, nSize, kColor, 1});
            }
        }
    }
    ~Scene() { dc.SelectObject(pOldBitmap); }

    void DrawThroughTheChart()
    {
        pCurve->Draw(&dc);
        if (bMarkers)
            pCurve->DrawMarker(&dc);
    }
};

struct Variant
{
    const char* name;
    const char* title;
    bool bTime;
    bool bMarkers;
};
const Variant kVariants[] = {
    {"value", "value axes", false, false},
    {"time", "time x axis", true, false},
    {"markers", "value axes with markers", false, true},
};

// Per variant and repetition: the milliseconds of both sides per drawing.
struct Timing
{
    double ours;
    double plain;
};
std::map<std::string, std::vector<Timing>> g_timings;

// Both sides in turn in each iteration, so that a machine busy with other work slows both alike;
// each repetition keeps the mean time of either side.
void registerVariant(const Variant& variant)
{
    benchmark::RegisterBenchmark(
        (std::string("BM_XGraphOverQPainter/") + variant.name).c_str(),
        [variant](benchmark::State& state)
        {
            Scene scene(variant.bTime, variant.bMarkers);
            QtCurvePaintReference reference(kWidth, kHeight);
            double fOurs = 0;
            double fPlain = 0;
            for (auto _ : state)
            {
                const auto t0 = std::chrono::steady_clock::now();
                scene.DrawThroughTheChart();
                const auto t1 = std::chrono::steady_clock::now();
                reference.PaintCurve(scene.plainPoints, scene.mapX, scene.mapY, kColor);
                if (variant.bMarkers)
                    reference.PaintMarkers(scene.markers);
                const auto t2 = std::chrono::steady_clock::now();
                fOurs += std::chrono::duration<double, std::milli>(t1 - t0).count();
                fPlain += std::chrono::duration<double, std::milli>(t2 - t1).count();
            }
            const double n = static_cast<double>(state.iterations());
            g_timings[variant.name].push_back({fOurs / n, fPlain / n});
            state.counters["ratio"] = fPlain > 0 ? fOurs / fPlain : 0;
            state.counters["segments"] = static_cast<double>(scene.pCurve->GetSegments().size());
        })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5)
        ->Repetitions(5);
}

// Checks the median ratio of each variant.
void checkRatios(tarvik::bench::BenchVerdict& verdict)
{
    for (const Variant& variant : kVariants)
    {
        std::vector<Timing> timings = g_timings[variant.name];
        if (timings.empty())
        {
            verdict.Failed(std::string(variant.title) + " at most 1.5x QPainter",
                           "the benchmark did not run");
            continue;
        }
        std::sort(timings.begin(), timings.end(),
                  [](const Timing& a, const Timing& b) { return a.ours / a.plain < b.ours / b.plain; });
        const Timing& median = timings[timings.size() / 2];
        verdict.Ratio(std::to_string(kPoints) + " points, " + variant.title + " (the median pair)",
                      "CXGraphDataSerie", median.ours / 1000, "QPainter", median.plain / 1000, kGoal);
    }
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_xgraph_curve");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!AfxInitUiForTests())
        return verdict.Close();
    for (const Variant& variant : kVariants)
        registerVariant(variant);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    checkRatios(verdict);
    return verdict.Close();
}
