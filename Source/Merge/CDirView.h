// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CDirView, the view of document template 61. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class CDirView : public CView
{
    DECLARE_DYNCREATE(CDirView)

protected:
    CDirView() = default;

    void OnDraw(CDC* pDC) override;
};
