// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANORQSynonymDlg, the view of document template 67. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class ANORQSynonymDlg : public CView
{
    DECLARE_DYNCREATE(ANORQSynonymDlg)

protected:
    ANORQSynonymDlg() = default;

    void OnDraw(CDC* pDC) override;
};
