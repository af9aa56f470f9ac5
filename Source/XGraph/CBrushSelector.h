// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CBrushSelector, a solid or hatched brush selected into a chart surface for the
// life of the object; the destructor selects the previous brush back and deletes its own.
#pragma once

#include "ui/CBrush.h"

class CXGraphDC;

class CBrushSelector
{
public:
    CBrushSelector(COLORREF crColor, CXGraphDC* pDC);
    // nHatch: HS_HORIZONTAL .. HS_DIAGCROSS.
    CBrushSelector(COLORREF crColor, int nHatch, CXGraphDC* pDC);
    ~CBrushSelector();
    CBrushSelector(const CBrushSelector&) = delete;
    CBrushSelector& operator=(const CBrushSelector&) = delete;

private:
    CXGraphDC* m_pDC;
    CBrush m_Brush;
    CBrush* m_pOldBrush = nullptr;
};
