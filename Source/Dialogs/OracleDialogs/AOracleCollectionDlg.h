// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleCollectionDlg, the view of document template 29. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleCollectionDlg : public CView
{
    DECLARE_DYNCREATE(AOracleCollectionDlg)

protected:
    AOracleCollectionDlg() = default;

    void OnDraw(CDC* pDC) override;
};
