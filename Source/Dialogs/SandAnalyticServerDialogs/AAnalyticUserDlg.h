// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AAnalyticUserDlg, the view of document template 65. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AAnalyticUserDlg : public CView
{
    DECLARE_DYNCREATE(AAnalyticUserDlg)

protected:
    AAnalyticUserDlg() = default;

    void OnDraw(CDC* pDC) override;
};
