// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AListGridView, the view of document template 55. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AListGridView : public CView
{
    DECLARE_DYNCREATE(AListGridView)

protected:
    AListGridView() = default;

    void OnDraw(CDC* pDC) override;
};
