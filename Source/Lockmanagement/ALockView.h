// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ALockView, the view of document template 8. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class ALockView : public CView
{
    DECLARE_DYNCREATE(ALockView)

protected:
    ALockView() = default;

    void OnDraw(CDC* pDC) override;
};
