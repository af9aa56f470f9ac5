// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CFtpListView, the view of document template 60. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class CFtpListView : public CView
{
    DECLARE_DYNCREATE(CFtpListView)

protected:
    CFtpListView() = default;

    void OnDraw(CDC* pDC) override;
};
