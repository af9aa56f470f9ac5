// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTriggerView, the view of document template 32. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AOracleTriggerView : public CView
{
    DECLARE_DYNCREATE(AOracleTriggerView)

protected:
    AOracleTriggerView() = default;

    void OnDraw(CDC* pDC) override;
};
