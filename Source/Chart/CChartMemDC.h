// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CChartMemDC, the off-screen surface every part of the chart control draws on (a
// memory DC, optionally over a bitmap of its own size, that puts back its initial pens, brushes,
// fonts, bitmap and colours before it goes), and the two colour functions of 3D faces and
// outlines. Used by the scale, the series drawing and the chart's windows. UI thread only.
#pragma once

#include "ui/CBitmap.h"
#include "ui/CDC.h"

// Each of red, green and blue less 30, but not below 0.
COLORREF DarkenColor(COLORREF c);
// Each of red, green and blue halved (integer division).
COLORREF HalveColor(COLORREF c);

class CChartMemDC : public CDC
{
public:
    // A DC compatible with pDC. With both pRect and pBitmap, pBitmap is made a bitmap compatible
    // with pDC of pRect's width and height and selected; otherwise the DC keeps its one-pixel
    // default bitmap until the caller selects one of its own. The caller keeps pBitmap.
    CChartMemDC(CDC* pDC, const RECT* pRect, CBitmap* pBitmap);
    // Selects back the initial background and text colours, pen, brush, font and bitmap (so every
    // object selected while drawing, a caller's bitmap included, is free again), then deletes the DC.
    ~CChartMemDC() override;
    CChartMemDC(const CChartMemDC&) = delete;
    CChartMemDC& operator=(const CChartMemDC&) = delete;

private:
    COLORREF m_crOldBk = 0;
    COLORREF m_crOldText = 0;
    HGDIOBJ m_hOldPen = nullptr;
    HGDIOBJ m_hOldBrush = nullptr;
    HGDIOBJ m_hOldFont = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
};
