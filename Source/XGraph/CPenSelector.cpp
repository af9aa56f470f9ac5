// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CPenSelector (see CPenSelector.h).
#include "XGraph/CPenSelector.h"

#include "XGraph/CXGraphDC.h"

CPenSelector::CPenSelector(COLORREF crColor, int nWidth, CXGraphDC* pDC, int nStyle) : m_pDC(pDC)
{
    const int nScaled = pDC->IsPrintingScaled() ? static_cast<int>(nWidth * pDC->GetScaleX()) : nWidth;
    m_Pen.CreatePen(nStyle, nScaled, crColor);
    m_pOldPen = m_pDC->SelectObject(&m_Pen);
}

CPenSelector::~CPenSelector()
{
    if (m_pOldPen)
        m_pDC->SelectObject(m_pOldPen);
    else
        m_pDC->SelectStockObject(BLACK_PEN);
}
