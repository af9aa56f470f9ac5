// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: one point of the chart control.
#include "Chart/CChartPoint.h"

CChartPoint::CChartPoint(double x, double y, COLORREF color, LPCTSTR lpszLabel)
    : m_x(x), m_y(y), m_color(color), m_strLabel(lpszLabel ? lpszLabel : "")
{
}

CChartPoint::CChartPoint(const CChartPoint& other)
{
    *this = other;
}

CChartPoint& CChartPoint::operator=(const CChartPoint& other)
{
    if (this != &other)
    {
        m_nID = other.m_nID;
        m_nSeries = other.m_nSeries;
        m_x = other.m_x;
        m_y = other.m_y;
        m_color = other.m_color;
        m_strLabel = other.m_strLabel;
        m_hIcon = other.m_hIcon;
    }
    return *this;
}
