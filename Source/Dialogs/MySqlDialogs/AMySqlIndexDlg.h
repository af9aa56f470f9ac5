// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlIndexDlg, the view of document template 52. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AMySqlIndexDlg : public CView
{
    DECLARE_DYNCREATE(AMySqlIndexDlg)

protected:
    AMySqlIndexDlg() = default;

    void OnDraw(CDC* pDC) override;
};
