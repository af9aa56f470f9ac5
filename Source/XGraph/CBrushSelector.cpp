// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CBrushSelector (see CBrushSelector.h).
#include "XGraph/CBrushSelector.h"

#include "XGraph/CXGraphDC.h"

// Each constructor selects its own brush into the surface and keeps the one it replaced, so the
// surface must outlive this object.
CBrushSelector::CBrushSelector(COLORREF crColor, CXGraphDC* pDC) : m_pDC(pDC)
{
    m_Brush.CreateSolidBrush(crColor);
    m_pOldBrush = m_pDC->SelectObject(&m_Brush);
}

CBrushSelector::CBrushSelector(COLORREF crColor, int nHatch, CXGraphDC* pDC) : m_pDC(pDC)
{
    m_Brush.CreateHatchBrush(nHatch, crColor);
    m_pOldBrush = m_pDC->SelectObject(&m_Brush);
}

CBrushSelector::~CBrushSelector()
{
    // The member brush is destroyed after this body, when it is no longer selected.
    if (m_pOldBrush)
        m_pDC->SelectObject(m_pOldBrush);
    else
        m_pDC->SelectStockObject(WHITE_BRUSH);
}
