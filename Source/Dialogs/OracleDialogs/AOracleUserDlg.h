// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleUserDlg, the view of document template 34. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleUserDlg : public CView
{
    DECLARE_DYNCREATE(AOracleUserDlg)

protected:
    AOracleUserDlg() = default;

    void OnDraw(CDC* pDC) override;
};
