// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleStoredUnitView, the view of document template 2. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleStoredUnitView : public CView
{
    DECLARE_DYNCREATE(AOracleStoredUnitView)

protected:
    AOracleStoredUnitView() = default;

    void OnDraw(CDC* pDC) override;
};
