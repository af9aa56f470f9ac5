// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleIndexDlg, the view of document template 13. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleIndexDlg : public CView
{
    DECLARE_DYNCREATE(AOracleIndexDlg)

protected:
    AOracleIndexDlg() = default;

    void OnDraw(CDC* pDC) override;
};
