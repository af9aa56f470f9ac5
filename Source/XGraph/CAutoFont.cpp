// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CAutoFont (see CAutoFont.h).
#include "XGraph/CAutoFont.h"

// Both static helpers empty the target font before they create a new one in it, because a CFont
// still holding a handle cannot take another; the constructor runs the first helper on the object
// itself.
CAutoFont::CAutoFont(LPCTSTR lpszFaceName, int nHeight, int nWeight, BOOL bUnderline)
{
    CreateChartFont(*this, lpszFaceName, nHeight, nWeight, bUnderline);
}

BOOL CAutoFont::CreateChartFont(CFont& font, LPCTSTR lpszFaceName, int nHeight, int nWeight, BOOL bUnderline)
{
    font.DeleteObject();
    return font.CreateFont(nHeight, 0, 0, 0, nWeight, FALSE, bUnderline ? TRUE : FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, ANTIALIASED_QUALITY,
                           DEFAULT_PITCH, lpszFaceName);
}

void CAutoFont::CopyFont(CFont& font, const CFont& source)
{
    // font and source must be different objects, or the handle would be gone before it is read.
    font.DeleteObject();
    if (!source.GetSafeHandle())
        return;
    LOGFONT lf;
    source.GetObject(sizeof lf, &lf);
    font.CreateFontIndirect(&lf);
}
