// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleProfileDlg, the view of document template 28. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleProfileDlg : public CView
{
    DECLARE_DYNCREATE(AOracleProfileDlg)

protected:
    AOracleProfileDlg() = default;

    void OnDraw(CDC* pDC) override;
};
