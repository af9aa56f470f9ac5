// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support in the window layer: a COLORREF as the QColor the QPainter sides of the
// benchmarks paint with. Private to platform/ui/bench.
#pragma once

#include "core/WinTypes.h"

#include <QColor>

inline QColor BenchColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
