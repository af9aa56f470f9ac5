// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOraclePrimaryKeyDlg, the view of document template 46. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOraclePrimaryKeyDlg : public CView
{
    DECLARE_DYNCREATE(AOraclePrimaryKeyDlg)

protected:
    AOraclePrimaryKeyDlg() = default;

    void OnDraw(CDC* pDC) override;
};
