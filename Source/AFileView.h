// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AFileView, the view of document template 1. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AFileView : public CView
{
    DECLARE_DYNCREATE(AFileView)

protected:
    AFileView() = default;

    void OnDraw(CDC* pDC) override;
};
