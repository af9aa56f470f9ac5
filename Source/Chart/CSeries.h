// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CSeries, one series of the chart control: its points in insertion order (oldest
// first), a capacity that makes it a rolling window, its name and colour, and its x and y ranges.
// The series owns the copies of the points it stores. Owned by CDataSeries. UI thread only.
#pragma once

#include "Chart/CChartPoint.h"

#include <memory>
#include <vector>

class CSeries
{
public:
    CSeries() = default;
    CSeries(const CString& strName, COLORREF color);
    ~CSeries();
    CSeries(const CSeries&) = delete;
    CSeries& operator=(const CSeries&) = delete;

    // Stores a copy of the point and gives it the next id (0, 1, 2 ... for the series' life).
    // With a capacity c the series holds at most c + 1 points: when it already holds more than c,
    // the oldest goes first (RemovePoint(0)) and TRUE is returned.
    BOOL AddPoint(const CChartPoint& point);
    // Deletes the point at nIndex; every later point's x drops by 1.0 (x values that count points
    // stay equal to their index) and the ranges are taken again over what is left. Returns 0, or
    // 1 when there is no such point.
    int RemovePoint(int nIndex);
    // Widens the ranges to take in the point; a positive y minimum then moves into the maximum
    // (max += min, min := 0), so the y range of a series always reaches down to 0.
    void UpdateRange(const CChartPoint& point);

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    // The stored point at nIndex; null past the end.
    CChartPoint* GetPoint(int nIndex) const;
    WORD GetCapacity() const { return m_nCapacity; }
    void SetCapacity(WORD nCapacity) { m_nCapacity = nCapacity; }
    COLORREF GetColor() const { return m_color; }
    const CString& GetName() const { return m_strName; }
    double GetMinX() const { return m_fMinX; }
    double GetMaxX() const { return m_fMaxX; }
    double GetMinY() const { return m_fMinY; }
    double GetMaxY() const { return m_fMaxY; }

private:
    void ResetRanges(double fMax);

    std::vector<std::unique_ptr<CChartPoint>> m_points;
    WORD m_nCapacity = 0; // 0 = unlimited, else at most capacity + 1 points
    COLORREF m_color = 0;
    CString m_strName;
    int m_nNextID = -1; // the last id handed out
    double m_fMinX, m_fMaxX, m_fMinY, m_fMaxY;
};
