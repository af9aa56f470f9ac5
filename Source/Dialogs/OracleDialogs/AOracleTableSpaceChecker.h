// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTableSpaceChecker, the view of document template 27. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleTableSpaceChecker : public CView
{
    DECLARE_DYNCREATE(AOracleTableSpaceChecker)

protected:
    AOracleTableSpaceChecker() = default;

    void OnDraw(CDC* pDC) override;
};
