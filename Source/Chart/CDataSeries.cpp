// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the chart's series collection, its kinds, capacities and totals (the drawing is
// in CDataSeriesDraw.cpp).
#include "Chart/CDataSeries.h"

#include "core/CTime.h"

#include <cfloat>

namespace
{
// Capacities of the time kinds. No entry is another entry plus one, so a code and its successor
// can select different kinds: 61 is kind 256 and 62 is kind 512, both with capacity 61.
constexpr int kTimeLineCodes[] = {16, 31, 61, 121, 301, 601};
constexpr int kXAxis = 0x10000000;
constexpr int kYAxis = 0x20000000;

bool isTimeLineCode(int nCode)
{
    for (int nTimeCode : kTimeLineCodes)
        if (nCode == nTimeCode)
            return true;
    return false;
}
} // namespace

CDataSeries::CDataSeries()
{
    m_fMinX = m_fMinY = DBL_MAX;
    m_fMaxX = m_fMaxY = -DBL_MAX;
}

CDataSeries::~CDataSeries() = default;

int CDataSeries::SetType(int nCode)
{
    if (isTimeLineCode(nCode) || isTimeLineCode(nCode - 1))
    {
        m_nKind = isTimeLineCode(nCode) ? 256 : 512;
        m_nCapacity = static_cast<WORD>(m_nKind == 256 ? nCode : nCode - 1);
        for (const auto& pSeries : m_series)
            pSeries->SetCapacity(m_nCapacity);
    }
    else
    {
        // Codes 256 and 512 themselves also land here and give a time kind of capacity 0, for
        // which AddSeries lays down no samples.
        m_nKind = nCode;
        m_nCapacity = 0;
    }
    return m_nKind;
}

int CDataSeries::AddSeries(const CString& strName, COLORREF color)
{
    auto pSeries = std::make_unique<CSeries>(strName, color);
    if (m_nKind == 256 || m_nKind == 512)
    {
        pSeries->SetCapacity(m_nCapacity);
        const int n = m_nCapacity;
        if (n > 0)
        {
            const double t = static_cast<double>(CTime::GetCurrentTime().GetTime());
            CChartPoint sample(t - n, 0.0);
            // The series is not in the collection yet, so the present count is the index it is
            // about to get.
            sample.m_nSeries = GetSeriesCount();
            for (int i = 0; i < n; ++i)
            {
                // Stepping before storing makes the last sample fall on the current second: with n
                // = 61 the samples run from t - 60 to t.
                sample.m_x += 1.0;
                pSeries->AddPoint(sample);
            }
        }
    }
    m_series.push_back(std::move(pSeries));
    RecalcTotals();
    return GetSeriesCount() - 1;
}

BOOL CDataSeries::AddPoint(const CChartPoint& point, int nSeries)
{
    // A rejected index leaves m_bDropped as the last stored point set it.
    if (nSeries < 0 || nSeries >= GetSeriesCount())
        return FALSE;
    CChartPoint copy(point);
    // The index is written into the copy, so the caller's point keeps its own.
    copy.m_nSeries = nSeries;
    m_bDropped = m_series[static_cast<size_t>(nSeries)]->AddPoint(copy);
    // The totals are rebuilt rather than widened, because a point that was pushed out may have
    // held a minimum or maximum.
    RecalcTotals();
    return m_bDropped;
}

void CDataSeries::RecalcTotals()
{
    m_fMinX = m_fMinY = DBL_MAX;
    m_fMaxX = m_fMaxY = DBL_MIN;
    for (const auto& pSeries : m_series)
    {
        // The epsilon lets a tie pass for small values; next to x values in seconds since 1970 it
        // vanishes in rounding and the test is a plain comparison.
        if (m_fMinX + DBL_EPSILON > pSeries->GetMinX())
            m_fMinX = pSeries->GetMinX();
        if (m_fMaxX - DBL_EPSILON < pSeries->GetMaxX())
            m_fMaxX = pSeries->GetMaxX();
        if (m_fMinY + DBL_EPSILON > pSeries->GetMinY())
            m_fMinY = pSeries->GetMinY();
        if (m_fMaxY - DBL_EPSILON < pSeries->GetMaxY())
            m_fMaxY = pSeries->GetMaxY();
    }
}

void CDataSeries::RemoveAll()
{
    // Destroys the series, so pointers obtained from GetSeries are dangling afterwards.
    m_series.clear();
    m_fMinX = m_fMinY = DBL_MAX;
    m_fMaxX = m_fMaxY = DBL_MIN;
}

int CDataSeries::GetMaxPointCount() const
{
    int nMax = 0;
    for (const auto& pSeries : m_series)
        nMax = std::max(nMax, pSeries->GetPointCount());
    return nMax;
}

CSeries* CDataSeries::GetSeries(int nIndex) const
{
    // A negative index gives null too. The collection keeps ownership of the series it returns.
    return nIndex >= 0 && nIndex < GetSeriesCount() ? m_series[static_cast<size_t>(nIndex)].get() : nullptr;
}

int CDataSeries::GetPointCount(int nSeries) const
{
    const CSeries* pSeries = GetSeries(nSeries);
    return pSeries ? pSeries->GetPointCount() : 0;
}

void CDataSeries::SetOffset(int nAxis, double fOffset)
{
    // The axis code must match exactly; any other value, both codes combined included, changes
    // nothing.
    if (nAxis == kXAxis)
        m_fXOffset = fOffset;
    else if (nAxis == kYAxis)
        m_fYOffset = fOffset;
}

void CDataSeries::SetPieDepth(double fDepth)
{
    // Clamps to the range: 120 becomes 100 and -3 becomes 0. A NaN fails both comparisons and ends
    // as 0.
    m_fPieDepth = fDepth + DBL_EPSILON > 100 ? 100 : fDepth >= 0 ? fDepth : 0;
}

void CDataSeries::SetPieTilt(double fTilt)
{
    // The tilt is taken off at the top and the bottom, so 49.5 still leaves 1 percent of the
    // height and 5 leaves 90; at 50 the pie would have no height.
    m_fPieTilt = fTilt + DBL_EPSILON > 49.5 ? 49.5 : fTilt >= 5 ? fTilt : 5;
}

void CDataSeries::WireScrollState(BOOL* pScroll, BOOL* pFullRedraw, CBitmap* pPlotArea)
{
    // Only the addresses are kept, so their targets must outlive the drawing. DrawArea clears the
    // full-redraw flag after a complete fill of kind 512, and with null pointers it fills
    // completely each time.
    m_pScroll = pScroll;
    m_pFullRedraw = pFullRedraw;
    m_pPlotArea = pPlotArea;
}
