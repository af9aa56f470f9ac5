// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTablespaceDlg, the view of document template 43. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleTablespaceDlg : public CView
{
    DECLARE_DYNCREATE(AOracleTablespaceDlg)

protected:
    AOracleTablespaceDlg() = default;

    void OnDraw(CDC* pDC) override;
};
