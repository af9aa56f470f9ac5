// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUserDlg, the view of document template 36. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AMySqlUserDlg : public CView
{
    DECLARE_DYNCREATE(AMySqlUserDlg)

protected:
    AMySqlUserDlg() = default;

    void OnDraw(CDC* pDC) override;
};
