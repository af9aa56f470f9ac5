// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDirectoryDlg, the view of document template 22. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleDirectoryDlg : public CView
{
    DECLARE_DYNCREATE(AOracleDirectoryDlg)

protected:
    AOracleDirectoryDlg() = default;

    void OnDraw(CDC* pDC) override;
};
