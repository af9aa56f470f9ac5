// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CBrush and the Win32 brush functions.
#include "ui/CBrush.h"

#include "ui/CBitmap.h"
#include "ui/gdi/CBitmap_p.h"
#include "ui/gdi/CBrush_p.h"
#include "ui/SystemMetrics.h"

#include <cstring>

// Makes brush handles and gives CBrush objects hold of them. The global Create functions check
// their input, build a BrushData and register it to get the HBRUSH, and the CBrush methods of the
// same names Attach that handle to the object. A failed creation yields a null handle, which
// Attach then receives. describe goes the other way and fills a LOGBRUSH from the stored data.
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

using namespace tarvik::ui;

int BrushData::describe(int cb, void* buffer) const
{
    // A null buffer asks for the size needed; otherwise the result is the number of bytes copied,
    // cut to cb when the caller's buffer is shorter than a LOGBRUSH.
    if (!buffer)
        return sizeof(LOGBRUSH);
    LOGBRUSH lb;
    lb.lbStyle = style;
    lb.lbColor = currentColor();
    lb.lbHatch = style == BS_HATCHED ? static_cast<ULONG_PTR>(hatch) : 0;
    const int n = cb < static_cast<int>(sizeof lb) ? cb : static_cast<int>(sizeof lb);
    std::memcpy(buffer, &lb, n);
    return n;
}

COLORREF BrushData::currentColor() const
{
    // Index 0 is a valid system colour, so -1 marks a brush with a fixed colour and the test must
    // be >= 0.
    return sysColorIndex >= 0 ? ::GetSysColor(sysColorIndex) : color;
}

HBRUSH CreateSolidBrush(COLORREF crColor)
{
    return static_cast<HBRUSH>(gdi::registerObject(std::make_shared<BrushData>(BS_SOLID, crColor, 0)));
}

HBRUSH CreateHatchBrush(int fnStyle, COLORREF clrref)
{
    if (fnStyle < HS_HORIZONTAL || fnStyle > HS_DIAGCROSS)
        return nullptr;
    return static_cast<HBRUSH>(gdi::registerObject(std::make_shared<BrushData>(BS_HATCHED, clrref, fnStyle)));
}

HBRUSH CreatePatternBrush(HBITMAP hbmp)
{
    std::shared_ptr<BitmapData> bitmap = gdi::findAs<BitmapData>(hbmp, OBJ_BITMAP);
    if (!bitmap)
        return nullptr;
    auto data = std::make_shared<BrushData>(BS_PATTERN, 0, 0);
    // QImage::copy makes a deep copy, so drawing on the bitmap or deleting it later does not
    // change the brush.
    data->pattern = bitmap->image.copy();
    data->monoPattern = bitmap->mono;
    return static_cast<HBRUSH>(gdi::registerObject(std::move(data)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lplb)
{
    if (!lplb)
        return nullptr;
    switch (lplb->lbStyle)
    {
    case BS_SOLID:
        return ::CreateSolidBrush(lplb->lbColor);
    case BS_NULL:
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    case BS_HATCHED:
        return ::CreateHatchBrush(static_cast<int>(lplb->lbHatch), lplb->lbColor);
    case BS_PATTERN:
        // For BS_PATTERN the lbHatch field carries a bitmap handle instead of an HS_* value.
        return ::CreatePatternBrush(reinterpret_cast<HBITMAP>(lplb->lbHatch));
    default:
        return nullptr;
    }
}

CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    return Attach(::CreateSolidBrush(crColor));
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    return Attach(::CreateHatchBrush(nIndex, crColor));
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    return pBitmap ? Attach(::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->m_hObject))) : FALSE;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush)
{
    return Attach(::CreateBrushIndirect(lpLogBrush));
}

BOOL CBrush::CreateSysColorBrush(int nIndex)
{
    return Attach(::GetSysColorBrush(nIndex));
}
