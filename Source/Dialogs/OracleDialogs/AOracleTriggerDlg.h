// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTriggerDlg, the view of document template 23. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleTriggerDlg : public CView
{
    DECLARE_DYNCREATE(AOracleTriggerDlg)

protected:
    AOracleTriggerDlg() = default;

    void OnDraw(CDC* pDC) override;
};
