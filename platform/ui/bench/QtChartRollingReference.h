// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support in the window layer: the reference side of the rolling time-chart benchmark,
// a picture of several area series painted with QPainter directly: every frame the data area is
// cleared and each series' values are mapped to pixels, filled as an area down to the bottom and
// outlined along the top with a polyline. Kept here because only platform/ui may use Qt; the
// benchmark itself lives in bench/Source/Chart.
#pragma once

#include "ui/bench/QtCurvePaintReference.h"

#include <memory>
#include <vector>

class QtChartRollingReference
{
public:
    // An image of the given size; the data area is the rectangle left, top, right, bottom.
    QtChartRollingReference(int width, int height, int left, int top, int right, int bottom);
    ~QtChartRollingReference();
    // Paints one frame: for every series its points (x, y) mapped with the two mappings, the area
    // under them filled in its colour and the top line in half that colour.
    void PaintFrame(const std::vector<std::vector<BenchCurvePoint>>& series,
                    const std::vector<COLORREF>& colors, const BenchAxisMapping& x,
                    const BenchAxisMapping& y);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
