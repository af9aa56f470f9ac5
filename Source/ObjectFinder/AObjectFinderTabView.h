// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AObjectFinderTabView, the view of document template 10. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AObjectFinderTabView : public CView
{
    DECLARE_DYNCREATE(AObjectFinderTabView)

protected:
    AObjectFinderTabView() = default;

    void OnDraw(CDC* pDC) override;
};
