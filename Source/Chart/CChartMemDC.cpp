// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the chart's memory DC and its colour functions.
#include "Chart/CChartMemDC.h"

#include "ui/CBrush.h"
#include "ui/CFont.h"
#include "ui/CPen.h"

namespace
{
// Sets up a memory DC that notes its initial objects and colours before anything is selected and
// puts them back on destruction, beside two per-channel colour functions that cannot wrap: darken
// turns 20 into 0, not 246, and 100 into 70.
BYTE darken(BYTE v)
{
    return v < 30 ? 0 : static_cast<BYTE>(v - 30);
}

HGDIOBJ handleOf(const CGdiObject* pObject)
{
    return pObject ? pObject->GetSafeHandle() : nullptr;
}
} // namespace

COLORREF DarkenColor(COLORREF c)
{
    return RGB(darken(GetRValue(c)), darken(GetGValue(c)), darken(GetBValue(c)));
}

COLORREF HalveColor(COLORREF c)
{
    return RGB(GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2);
}

CChartMemDC::CChartMemDC(CDC* pDC, const RECT* pRect, CBitmap* pBitmap)
{
    CreateCompatibleDC(pDC);
    m_crOldBk = GetBkColor();
    m_crOldText = GetTextColor();
    m_hOldPen = handleOf(GetCurrentPen());
    m_hOldBrush = handleOf(GetCurrentBrush());
    m_hOldFont = handleOf(GetCurrentFont());
    m_hOldBitmap = handleOf(GetCurrentBitmap());
    if (pRect && pBitmap)
    {
        pBitmap->CreateCompatibleBitmap(pDC, pRect->right - pRect->left, pRect->bottom - pRect->top);
        SelectObject(pBitmap);
    }
}

CChartMemDC::~CChartMemDC()
{
    if (!m_hDC)
        return;
    SetBkColor(m_crOldBk);
    SetTextColor(m_crOldText);
    // Selecting the initial bitmap back releases the caller's bitmap, which GDI can neither delete
    // nor select into another DC while it is still selected here.
    for (HGDIOBJ hObject : {m_hOldPen, m_hOldBrush, m_hOldFont, m_hOldBitmap})
        if (hObject)
            SelectObject(hObject);
    DeleteDC();
}
