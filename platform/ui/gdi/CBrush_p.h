// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: BrushData, what a brush handle stands for. Used by CBrush and CDC.
#pragma once

#include "ui/gdi/CGdiObject_p.h"

#include <QImage>

class BrushData : public GdiObjectData
{
public:
    BrushData(UINT style, COLORREF color, int hatch)
        : GdiObjectData(OBJ_BRUSH), style(style), color(color), hatch(hatch)
    {
    }
    int describe(int cb, void* buffer) const override;

    // The colour now: a system-colour brush follows SetSysColors.
    COLORREF currentColor() const;
    bool isNull() const { return style == BS_NULL; }

    UINT style;               // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN
    COLORREF color;           // solid and hatch colour
    int hatch;                // HS_* for BS_HATCHED
    QImage pattern;           // BS_PATTERN: a copy of the bitmap (RGB32)
    bool monoPattern = false; // pattern from a monochrome bitmap: drawn in text and background colour
    int sysColorIndex = -1;   // COLOR_* for the brushes of GetSysColorBrush
};
