// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ASessionView, the view of document template 30. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class ASessionView : public CView
{
    DECLARE_DYNCREATE(ASessionView)

protected:
    ASessionView() = default;

    void OnDraw(CDC* pDC) override;
};
