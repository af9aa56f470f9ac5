// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AVelocisUserDlg, the view of document template 35. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AVelocisUserDlg : public CView
{
    DECLARE_DYNCREATE(AVelocisUserDlg)

protected:
    AVelocisUserDlg() = default;

    void OnDraw(CDC* pDC) override;
};
