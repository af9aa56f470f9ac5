// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CAutoFont, a font made from a face name, height, weight and underline flag with
// the creation parameters every chart font shares (no width, escapement or italics,
// DEFAULT_CHARSET, character precision, anti-aliased, default pitch), deleted with the object.
#pragma once

#include "ui/CFont.h"

class CAutoFont : public CFont
{
public:
    CAutoFont(LPCTSTR lpszFaceName, int nHeight, int nWeight, BOOL bUnderline = FALSE);

    // Makes font (deleting what it held) with the chart's creation parameters.
    static BOOL CreateChartFont(CFont& font, LPCTSTR lpszFaceName, int nHeight, int nWeight,
                                BOOL bUnderline = FALSE);
    // Makes font a copy of source through its LOGFONT (an empty source leaves font empty).
    static void CopyFont(CFont& font, const CFont& source);
};
