// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMemDC, the flicker-free drawing helper: a memory DC over an off-screen bitmap the
// size of a rectangle of another DC (by default its clip box), with the same logical coordinates.
// The destructor copies the bitmap back. On a printer DC it draws straight into that DC.
// Used by the grid, list headers, trees, charts and other windows that paint through OnPaint.
#pragma once

#include "ui/CBitmap.h"
#include "ui/CDC.h"

class CMemDC : public CDC
{
public:
    // pRect is in pDC's logical units. The off-screen area starts filled with pDC's background
    // colour.
    explicit CMemDC(CDC* pDC, const CRect* pRect = nullptr);
    // Copies the off-screen bitmap to the rectangle of the original DC (respecting that DC's
    // clip region at that moment).
    ~CMemDC() override;

    CMemDC* operator->() { return this; }
    operator CMemDC*() { return this; }

private:
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    CDC* m_pDC = nullptr;
    CRect m_rect;
    BOOL m_bMemDC = FALSE;
};
