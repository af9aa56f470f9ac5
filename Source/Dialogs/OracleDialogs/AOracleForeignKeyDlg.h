// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleForeignKeyDlg, the view of document template 49. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleForeignKeyDlg : public CView
{
    DECLARE_DYNCREATE(AOracleForeignKeyDlg)

protected:
    AOracleForeignKeyDlg() = default;

    void OnDraw(CDC* pDC) override;
};
