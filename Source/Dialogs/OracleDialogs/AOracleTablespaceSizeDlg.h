// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTablespaceSizeDlg, the view of document template 42. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleTablespaceSizeDlg : public CView
{
    DECLARE_DYNCREATE(AOracleTablespaceSizeDlg)

protected:
    AOracleTablespaceSizeDlg() = default;

    void OnDraw(CDC* pDC) override;
};
