// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPropertyPageEx, a property page with a Wizard97 header title and subtitle given
// as string-table ids. All behaviour is CPropertyPage's (see CPropertyPage.h). No Qt.
#pragma once

#include "ui/CPropertyPage.h"

class CPropertyPageEx : public CPropertyPage
{
    DECLARE_DYNAMIC(CPropertyPageEx)
public:
    CPropertyPageEx() = default;
    explicit CPropertyPageEx(UINT nIDTemplate, UINT nIDCaption = 0, UINT nIDHeaderTitle = 0,
                             UINT nIDHeaderSubTitle = 0)
        : CPropertyPage(nIDTemplate, nIDCaption, nIDHeaderTitle, nIDHeaderSubTitle)
    {
    }
    ~CPropertyPageEx() override = default;
};
