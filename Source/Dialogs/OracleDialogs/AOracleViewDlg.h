// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleViewDlg, the view of document template 25. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleViewDlg : public CView
{
    DECLARE_DYNCREATE(AOracleViewDlg)

protected:
    AOracleViewDlg() = default;

    void OnDraw(CDC* pDC) override;
};
