// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLProcedureView, the view of document template 54. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AMSSQLProcedureView : public CView
{
    DECLARE_DYNCREATE(AMSSQLProcedureView)

protected:
    AMSSQLProcedureView() = default;

    void OnDraw(CDC* pDC) override;
};
