// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleInstanceBasicDlg, the view of document template 39. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleInstanceBasicDlg : public CView
{
    DECLARE_DYNCREATE(AOracleInstanceBasicDlg)

protected:
    AOracleInstanceBasicDlg() = default;

    void OnDraw(CDC* pDC) override;
};
