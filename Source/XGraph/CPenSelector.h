// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CPenSelector, a pen selected into a chart surface for the life of the object:
// its width is scaled while the surface prints, and the destructor selects the previous pen back
// and deletes its own.
#pragma once

#include "ui/CPen.h"

class CXGraphDC;

class CPenSelector
{
public:
    CPenSelector(COLORREF crColor, int nWidth, CXGraphDC* pDC, int nStyle = PS_SOLID);
    ~CPenSelector();
    CPenSelector(const CPenSelector&) = delete;
    CPenSelector& operator=(const CPenSelector&) = delete;

private:
    CXGraphDC* m_pDC;
    CPen m_Pen;
    CPen* m_pOldPen = nullptr;
};
