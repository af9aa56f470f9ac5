// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CFontSelector (see CFontSelector.h).
#include "XGraph/CFontSelector.h"

#include "XGraph/CXGraphDC.h"

// Selects a font, scaled for print when asked, and puts the former one back on destruction. With a
// y factor of 6, height -13 becomes (-13 - 1) x 6 = -84. If the scaled copy can't be created, the
// unscaled font is used.
CFontSelector::CFontSelector(CFont* pFont, CXGraphDC* pDC, BOOL bScale) : m_pDC(pDC)
{
    CFont* pSelect = pFont;
    if (bScale && pDC->IsPrintingScaled() && pFont && pFont->GetSafeHandle())
    {
        LOGFONT lf;
        pFont->GetLogFont(&lf);
        lf.lfHeight = static_cast<LONG>((lf.lfHeight - 1) * pDC->GetScaleY());
        lf.lfWidth = static_cast<LONG>(lf.lfWidth * pDC->GetScaleX());
        if (m_ScaledFont.CreateFontIndirect(&lf))
            pSelect = &m_ScaledFont;
    }
    m_pOldFont = pSelect ? m_pDC->SelectObject(pSelect) : nullptr;
}

CFontSelector::~CFontSelector()
{
    // Runs before m_ScaledFont is destroyed, so the copy is out of the surface by the time it is
    // deleted.
    if (m_pOldFont)
        m_pDC->SelectObject(m_pOldFont);
    else
        m_pDC->SelectStockObject(SYSTEM_FONT);
}
