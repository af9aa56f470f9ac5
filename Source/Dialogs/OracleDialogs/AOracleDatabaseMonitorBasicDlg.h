// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorBasicDlg, the view of document template 40. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleDatabaseMonitorBasicDlg : public CView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorBasicDlg)

protected:
    AOracleDatabaseMonitorBasicDlg() = default;

    void OnDraw(CDC* pDC) override;
};
