// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleClusterDlg, the view of document template 14. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleClusterDlg : public CView
{
    DECLARE_DYNCREATE(AOracleClusterDlg)

protected:
    AOracleClusterDlg() = default;

    void OnDraw(CDC* pDC) override;
};
