// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPropertySheetEx, the property sheet with the Wizard97 bitmaps given at
// construction (a watermark for the exterior pages, a header bitmap for the interior ones). All
// behaviour is CPropertySheet's (see CPropertySheet.h). No Qt.
#pragma once

#include "ui/CPropertySheet.h"

class CPropertySheetEx : public CPropertySheet
{
    DECLARE_DYNAMIC(CPropertySheetEx)
public:
    CPropertySheetEx() = default;
    explicit CPropertySheetEx(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0,
                              HBITMAP hbmWatermark = nullptr, HPALETTE hpalWatermark = nullptr,
                              HBITMAP hbmHeader = nullptr)
        : CPropertySheet(pszCaption, pParentWnd, iSelectPage, hbmWatermark, hpalWatermark, hbmHeader)
    {
    }
    ~CPropertySheetEx() override = default;
};
