// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleCheckKeyDlg, the view of document template 50. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleCheckKeyDlg : public CView
{
    DECLARE_DYNCREATE(AOracleCheckKeyDlg)

protected:
    AOracleCheckKeyDlg() = default;

    void OnDraw(CDC* pDC) override;
};
