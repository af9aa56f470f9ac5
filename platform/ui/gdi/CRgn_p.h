// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: RgnData, what a region handle stands for. Used by CRgn and CDC.
#pragma once

#include "ui/gdi/CGdiObject_p.h"

#include <QRegion>

class RgnData : public GdiObjectData
{
public:
    explicit RgnData(const QRegion& region = QRegion()) : GdiObjectData(OBJ_REGION), region(region) {}
    int describe(int cb, void* buffer) const override;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    static int kindOf(const QRegion& region);

    QRegion region;
};
