// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: how an insertion and a removal move the positions of a view.
#include "Editor/Buffer/EditContext.h"

void InsertContext::AdjustPoint(CPoint& pt) const
{
    if (pt.y < m_ptStart.y)
        return;
    if (pt.y > m_ptStart.y)
    {
        pt.y += m_ptEnd.y - m_ptStart.y;
        return;
    }
    if (pt.x <= m_ptStart.x)
        return;
    pt.x += m_ptEnd.x - m_ptStart.x;
    pt.y = m_ptEnd.y;
}

void DeleteContext::AdjustPoint(CPoint& pt) const
{
    if (pt.y < m_ptStart.y)
        return;
    if (pt.y > m_ptEnd.y)
    {
        pt.y -= m_ptEnd.y - m_ptStart.y;
        return;
    }
    if (pt.y == m_ptEnd.y && pt.x >= m_ptEnd.x)
    {
        pt.x += m_ptStart.x - m_ptEnd.x;
        pt.y = m_ptStart.y;
        return;
    }
    if (pt.y == m_ptStart.y && pt.x <= m_ptStart.x)
        return;
    pt = m_ptStart;
}
