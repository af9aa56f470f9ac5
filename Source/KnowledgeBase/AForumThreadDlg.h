// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumThreadDlg, the view of document template 38. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AForumThreadDlg : public CView
{
    DECLARE_DYNCREATE(AForumThreadDlg)

protected:
    AForumThreadDlg() = default;

    void OnDraw(CDC* pDC) override;
};
