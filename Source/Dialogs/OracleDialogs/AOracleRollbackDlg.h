// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleRollbackDlg, the view of document template 45. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleRollbackDlg : public CView
{
    DECLARE_DYNCREATE(AOracleRollbackDlg)

protected:
    AOracleRollbackDlg() = default;

    void OnDraw(CDC* pDC) override;
};
