// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlSessionView, the view of document template 31. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AMySqlSessionView : public CView
{
    DECLARE_DYNCREATE(AMySqlSessionView)

protected:
    AMySqlSessionView() = default;

    void OnDraw(CDC* pDC) override;
};
