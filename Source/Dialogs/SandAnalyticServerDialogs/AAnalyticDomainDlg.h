// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AAnalyticDomainDlg, the view of document template 64. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AAnalyticDomainDlg : public CView
{
    DECLARE_DYNCREATE(AAnalyticDomainDlg)

protected:
    AAnalyticDomainDlg() = default;

    void OnDraw(CDC* pDC) override;
};
