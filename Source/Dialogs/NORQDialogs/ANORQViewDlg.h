// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANORQViewDlg, the view of document template 66. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class ANORQViewDlg : public CView
{
    DECLARE_DYNCREATE(ANORQViewDlg)

protected:
    ANORQViewDlg() = default;

    void OnDraw(CDC* pDC) override;
};
