// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLSessionView, the view of document template 53. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AMSSQLSessionView : public CView
{
    DECLARE_DYNCREATE(AMSSQLSessionView)

protected:
    AMSSQLSessionView() = default;

    void OnDraw(CDC* pDC) override;
};
