// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleLibraryDlg, the view of document template 21. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleLibraryDlg : public CView
{
    DECLARE_DYNCREATE(AOracleLibraryDlg)

protected:
    AOracleLibraryDlg() = default;

    void OnDraw(CDC* pDC) override;
};
