// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleSequenceDlg, the view of document template 11. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleSequenceDlg : public CView
{
    DECLARE_DYNCREATE(AOracleSequenceDlg)

protected:
    AOracleSequenceDlg() = default;

    void OnDraw(CDC* pDC) override;
};
