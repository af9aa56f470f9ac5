// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseLinkDlg, the view of document template 15. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleDatabaseLinkDlg : public CView
{
    DECLARE_DYNCREATE(AOracleDatabaseLinkDlg)

protected:
    AOracleDatabaseLinkDlg() = default;

    void OnDraw(CDC* pDC) override;
};
