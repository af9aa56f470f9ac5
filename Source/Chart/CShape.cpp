// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the colour marker of a legend entry.
#include "Chart/CShape.h"

#include "ui/CBrush.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"

#include <algorithm>

// Paints a legend marker as an outlined, filled square on the background colour, sized from the
// client rectangle at each Draw.
BEGIN_MESSAGE_MAP(CShape, CChartWndBase)
ON_WM_PAINT()
END_MESSAGE_MAP()

CShape::CShape()
{
    m_crBk = ::GetSysColor(COLOR_BTNFACE);
}

void CShape::Draw(CDC* pDC)
{
    if (!GetSafeHwnd())
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, m_crBk);
    const int s = std::min(rc.Width(), rc.Height());
    if (s <= 0)
        return;
    // A 20 x 12 window gives s = 12 and i = 4, so the corners span x 4 to 15 and y 0 to 11.
    const int i = rc.Width() > s ? (rc.Width() - s) / 2 : 0;
    CBrush brush(m_crFill);
    CPen pen(PS_SOLID, 1, m_crOutline);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const POINT square[] = {{i, 0}, {i, s - 1}, {i + s - 1, s - 1}, {i + s - 1, 0}};
    pDC->Polygon(square, 4);
    // The local pen and brush must be out of the DC before their destructors run.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CShape::OnPaint()
{
    PaintThroughMemoryDC();
}
