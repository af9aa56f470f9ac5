// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleExplainPlanDlg, the view of document template 16. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleExplainPlanDlg : public CView
{
    DECLARE_DYNCREATE(AOracleExplainPlanDlg)

protected:
    AOracleExplainPlanDlg() = default;

    void OnDraw(CDC* pDC) override;
};
