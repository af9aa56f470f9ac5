// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CFontSelector, a font selected into a chart surface for the life of the object.
// While the surface prints and scaling is asked for, a copy of the font is made with its height
// ((height - 1) x the y factor) and width (x the x factor) scaled, selected and deleted
// afterwards; otherwise the font itself is selected. The destructor selects the previous font.
#pragma once

#include "ui/CFont.h"

class CXGraphDC;

class CFontSelector
{
public:
    CFontSelector(CFont* pFont, CXGraphDC* pDC, BOOL bScale = TRUE);
    ~CFontSelector();
    CFontSelector(const CFontSelector&) = delete;
    CFontSelector& operator=(const CFontSelector&) = delete;

private:
    CXGraphDC* m_pDC;
    CFont m_ScaledFont;
    CFont* m_pOldFont = nullptr;
};
