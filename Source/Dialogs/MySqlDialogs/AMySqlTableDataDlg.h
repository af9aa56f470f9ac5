// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlTableDataDlg, the view of document template 51. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AMySqlTableDataDlg : public CView
{
    DECLARE_DYNCREATE(AMySqlTableDataDlg)

protected:
    AMySqlTableDataDlg() = default;

    void OnDraw(CDC* pDC) override;
};
