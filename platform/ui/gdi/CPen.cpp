// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPen and the Win32 pen functions.
#include "ui/CPen.h"

#include "ui/gdi/CPen_p.h"

#include <cstring>

// Turns pen requests into PenData records registered under a handle, which CPen then attaches to
// itself. The simple creators all pass through the global CreatePen; the LOGBRUSH overload builds
// its PenData directly, because it may have to change the style or add dash lengths before
// registering it.
IMPLEMENT_DYNAMIC(CPen, CGdiObject)

using namespace tarvik::ui;

int PenData::describe(int cb, void* buffer) const
{
    if (!buffer)
        return sizeof(LOGPEN);
    // A buffer smaller than a LOGPEN gets just the first cb bytes, and the result says how many
    // were copied.
    const int n = cb < static_cast<int>(sizeof(LOGPEN)) ? cb : static_cast<int>(sizeof(LOGPEN));
    std::memcpy(buffer, &log, n);
    return n;
}

HPEN CreatePen(int fnPenStyle, int nWidth, COLORREF crColor)
{
    return static_cast<HPEN>(gdi::registerObject(std::make_shared<PenData>(fnPenStyle, nWidth, crColor)));
}

HPEN CreatePenIndirect(const LOGPEN* lplgpn)
{
    if (!lplgpn)
        return nullptr;
    return ::CreatePen(lplgpn->lopnStyle, lplgpn->lopnWidth.x, lplgpn->lopnColor);
}

CPen* PASCAL CPen::FromHandle(HPEN hPen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(hPen));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount,
                     const DWORD* lpStyle)
{
    const COLORREF color = pLogBrush ? pLogBrush->lbColor : RGB(0, 0, 0);
    auto data = std::make_shared<PenData>(nPenStyle, nWidth, color);
    // A null brush replaces only the line style; the other bits of nPenStyle stay as passed.
    if (pLogBrush && pLogBrush->lbStyle == BS_NULL)
        data->log.lopnStyle = (nPenStyle & ~PS_STYLE_MASK) | PS_NULL;
    // The dash lengths are copied, so the caller's array may go away afterwards.
    if ((nPenStyle & PS_STYLE_MASK) == PS_USERSTYLE && lpStyle && nStyleCount > 0)
        data->userStyle.assign(lpStyle, lpStyle + nStyleCount);
    return Attach(gdi::registerObject(std::move(data)));
}

BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen)
{
    return Attach(::CreatePenIndirect(lpLogPen));
}
