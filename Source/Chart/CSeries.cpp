// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: one series of the chart control.
#include "Chart/CSeries.h"

#include <cfloat>

// Stores the points of one series and keeps running x and y ranges beside them. AddPoint first
// drops the oldest point if the series is over capacity and only then widens the ranges, because
// RemovePoint rebuilds them from the stored points alone.
CSeries::CSeries(const CString& strName, COLORREF color) : m_color(color), m_strName(strName)
{
    ResetRanges(-DBL_MAX);
}

CSeries::~CSeries()
{
    m_points.clear();
    ResetRanges(-DBL_MAX);
    m_nNextID = -1;
}

void CSeries::ResetRanges(double fMax)
{
    m_fMinX = m_fMinY = DBL_MAX;
    m_fMaxX = m_fMaxY = fMax;
}

BOOL CSeries::AddPoint(const CChartPoint& point)
{
    BOOL bDropped = FALSE;
    // With capacity 3 the fifth point finds four stored, and the oldest goes.
    if (m_nCapacity != 0 && m_points.size() > m_nCapacity)
        bDropped = RemovePoint(0) == 0;
    auto pStored = std::make_unique<CChartPoint>(point);
    UpdateRange(point);
    pStored->m_nID = ++m_nNextID;
    m_points.push_back(std::move(pStored));
    return bDropped;
}

int CSeries::RemovePoint(int nIndex)
{
    if (nIndex < 0 || nIndex > GetPointCount() - 1)
        return 1;
    m_points.erase(m_points.begin() + nIndex);
    // After the erase nIndex is the first later point: x values 0, 1, 2, 3 without index 1 become
    // 0, 1, 2.
    for (size_t i = static_cast<size_t>(nIndex); i < m_points.size(); ++i)
        m_points[i]->m_x -= 1.0;
    // As the series was first built: the maxima start at the smallest positive double.
    ResetRanges(DBL_MIN);
    for (const auto& pPoint : m_points)
        UpdateRange(*pPoint);
    return 0;
}

void CSeries::UpdateRange(const CChartPoint& point)
{
    if (m_fMinX + DBL_EPSILON > point.m_x)
        m_fMinX = point.m_x;
    if (m_fMaxX - DBL_EPSILON < point.m_x)
        m_fMaxX = point.m_x;
    if (m_fMinY + DBL_EPSILON > point.m_y)
        m_fMinY = point.m_y;
    if (m_fMaxY - DBL_EPSILON < point.m_y)
        m_fMaxY = point.m_y;
    // A first y of 5 gives the range 0 to 10; a following 8 leaves it so, and 12 raises the
    // maximum to 12.
    if (m_fMinY > 0)
    {
        m_fMaxY += m_fMinY;
        m_fMinY = 0;
    }
}

CChartPoint* CSeries::GetPoint(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPointCount() ? m_points[static_cast<size_t>(nIndex)].get() : nullptr;
}
