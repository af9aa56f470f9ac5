// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support in the window layer: the reference side of the chart-curve benchmark, the
// same curve painted with QPainter directly: its points mapped to pixels with the chart's axis
// mapping, the points that share the previous pixel column dropped (as the chart does), one
// polyline with a cosmetic pen, and optionally numbered marker boxes. Kept here because only
// platform/ui may use Qt; the benchmark itself lives in bench/Source/XGraph.
#pragma once

#include "core/WinTypes.h"

#include <memory>
#include <vector>

// One data point, as the chart keeps it.
struct BenchCurvePoint
{
    double x;
    double y;
};

// pixel = origin + (v - min) x scale, or origin - scale x (v - min) for an axis that counts upwards.
struct BenchAxisMapping
{
    double origin;
    double min;
    double scale;
    bool up;
};

// The pixel of a value under the mapping, truncated.
inline int BenchToPixel(const BenchAxisMapping& m, double v)
{
    return static_cast<int>(m.up ? m.origin - m.scale * (v - m.min) : m.origin + (v - m.min) * m.scale);
}

// A numbered marker box: top-left corner, size, colour and the number written in it.
struct BenchMarker
{
    int x, y, size;
    COLORREF color;
    int number;
};

class QtCurvePaintReference
{
public:
    // An image of the given size and the marker font (Liberation Sans, 10 pixels).
    QtCurvePaintReference(int width, int height);
    ~QtCurvePaintReference();
    // Maps and draws the curve; returns the number of points of the polyline.
    size_t PaintCurve(const std::vector<BenchCurvePoint>& points, const BenchAxisMapping& x,
                      const BenchAxisMapping& y, COLORREF color);
    // Fills each marker's square with its colour and writes its number centred in it.
    void PaintMarkers(const std::vector<BenchMarker>& markers);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
