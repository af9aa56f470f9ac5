// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: FontData, what a font handle stands for: the LOGFONT it was made from,
// the Qt font in device pixels and its Windows-style metrics, measured once when it is made.
// Used by CFont and CDC.
#pragma once

#include "ui/gdi/CGdiObject_p.h"

#include <QFont>
#include <QFontMetrics>

class FontData : public GdiObjectData
{
public:
    // Builds the font; scale turns logical units into device pixels (mapping modes).
    explicit FontData(const LOGFONT& lf, double scale = 1.0);
    int describe(int cb, void* buffer) const override;

    // The Qt font for a LOGFONT: mapped family, pixel size, weight, style, no kerning (GDI output
    // has none, so widths add up character by character).
    static QFont makeFont(const LOGFONT& lf, double scale);
    // The family a Windows face name is drawn with (see CFont::MapFaceName).
    static QString mapFamily(const char* face, BYTE pitchAndFamily);

    LOGFONT lf;
    QFont font;
    QFontMetrics fm;
    TEXTMETRIC tm; // in device pixels
};
