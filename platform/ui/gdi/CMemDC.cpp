// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMemDC, off-screen drawing copied back on destruction.
#include "ui/CMemDC.h"

CMemDC::CMemDC(CDC* pDC, const CRect* pRect) : m_pDC(pDC)
{
    if (!pDC)
        return;
    m_bMemDC = !pDC->IsPrinting();
    if (pRect)
        m_rect = *pRect;
    else
        pDC->GetClipBox(&m_rect);
    m_rect.NormalizeRect();

    if (m_bMemDC)
    {
        CreateCompatibleDC(pDC);
        CRect device = m_rect;
        pDC->LPtoDP(&device);
        device.NormalizeRect();
        m_bitmap.CreateCompatibleBitmap(pDC, device.Width(), device.Height());
        m_oldBitmap = SelectObject(&m_bitmap);
        SetMapMode(pDC->GetMapMode());
        SetWindowExt(pDC->GetWindowExt());
        SetViewportExt(pDC->GetViewportExt());
        // The rectangle's corner nearest the device origin lands on the bitmap's (0, 0).
        CPoint corner(device.left, device.top);
        pDC->DPtoLP(&corner);
        SetWindowOrg(corner.x, corner.y);
    }
    else
    {
        m_bPrinting = pDC->m_bPrinting;
        Attach(pDC->GetSafeHdc());
    }
    FillSolidRect(m_rect, pDC->GetBkColor());
}

CMemDC::~CMemDC()
{
    if (!m_pDC)
        return;
    if (m_bMemDC)
    {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                      SRCCOPY);
        SelectObject(m_oldBitmap);
    }
    else
        Detach();
}
