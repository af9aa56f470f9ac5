// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatafileDlg, the view of document template 44. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleDatafileDlg : public CView
{
    DECLARE_DYNCREATE(AOracleDatafileDlg)

protected:
    AOracleDatafileDlg() = default;

    void OnDraw(CDC* pDC) override;
};
