// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLDatabaseDlg, the view of document template 59. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AMSSQLDatabaseDlg : public CView
{
    DECLARE_DYNCREATE(AMSSQLDatabaseDlg)

protected:
    AMSSQLDatabaseDlg() = default;

    void OnDraw(CDC* pDC) override;
};
