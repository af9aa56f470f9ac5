// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration: ASizeChartItem, one bar of the tablespace size chart (ASizeChartWnd),
// made by ASizeChartWnd::AddItem and deleted with the chart. No window code.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class ASizeChartItem
{
public:
    ASizeChartItem(const CString& label, int nValue, int nImage, COLORREF colour)
        : m_strLabel(label), m_nValue(nValue), m_nImage(nImage), m_colour(colour)
    {
    }

    CString m_strLabel; // shown in the label column, after the picture
    int m_nValue;       // the bar's length in scale units
    int m_nImage;       // the picture of the image list before the label
    COLORREF m_colour;  // the bar's colour
};
