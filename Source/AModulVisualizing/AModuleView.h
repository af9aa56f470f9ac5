// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AModuleView, the view of document template 58. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AModuleView : public CView
{
    DECLARE_DYNCREATE(AModuleView)

protected:
    AModuleView() = default;

    void OnDraw(CDC* pDC) override;
};
