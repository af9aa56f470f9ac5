// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleJobDlg, the view of document template 47. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleJobDlg : public CView
{
    DECLARE_DYNCREATE(AOracleJobDlg)

protected:
    AOracleJobDlg() = default;

    void OnDraw(CDC* pDC) override;
};
