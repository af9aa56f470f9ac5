// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTableDlg, the view of document template 24. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleTableDlg : public CView
{
    DECLARE_DYNCREATE(AOracleTableDlg)

protected:
    AOracleTableDlg() = default;

    void OnDraw(CDC* pDC) override;
};
