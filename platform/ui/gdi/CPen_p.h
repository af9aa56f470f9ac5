// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: PenData, what a pen handle stands for. Used by CPen and CDC.
#pragma once

#include "ui/gdi/CGdiObject_p.h"

#include <vector>

class PenData : public GdiObjectData
{
public:
    PenData(UINT style, int width, COLORREF color) : GdiObjectData(OBJ_PEN)
    {
        log.lopnStyle = style;
        log.lopnWidth.x = width < 0 ? 0 : width;
        log.lopnWidth.y = 0;
        log.lopnColor = color;
    }
    int describe(int cb, void* buffer) const override;

    UINT lineStyle() const { return log.lopnStyle & PS_STYLE_MASK; }
    bool isNull() const { return lineStyle() == PS_NULL; }
    // Windows draws dashes only with pens of width 0 or 1; wider pens are solid.
    bool isDashed() const
    {
        const UINT s = lineStyle();
        return log.lopnWidth.x <= 1 && (s == PS_DASH || s == PS_DOT || s == PS_DASHDOT ||
                                        s == PS_DASHDOTDOT || s == PS_ALTERNATE || s == PS_USERSTYLE);
    }

    LOGPEN log;
    std::vector<DWORD> userStyle; // dash lengths for PS_USERSTYLE
};
