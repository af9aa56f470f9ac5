// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleSynonymDlg, the view of document template 12. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleSynonymDlg : public CView
{
    DECLARE_DYNCREATE(AOracleSynonymDlg)

protected:
    AOracleSynonymDlg() = default;

    void OnDraw(CDC* pDC) override;
};
