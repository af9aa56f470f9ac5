// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleUniqueKeyDlg, the view of document template 48. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleUniqueKeyDlg : public CView
{
    DECLARE_DYNCREATE(AOracleUniqueKeyDlg)

protected:
    AOracleUniqueKeyDlg() = default;

    void OnDraw(CDC* pDC) override;
};
