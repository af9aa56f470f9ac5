// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: TDataPoint, one point of an XGraph curve: x, then y, 16 bytes. On a time axis x
// is a COleDateTime value (days since 1899-12-30 00:00, the fraction the time of day). Point
// arrays are handed to CXGraph::SetData and made by the curve computations of CXGraphDataSerie.
#pragma once

struct TDataPoint
{
    double fXVal;
    double fYVal;
};

static_assert(sizeof(TDataPoint) == 16, "a data point is two doubles");
