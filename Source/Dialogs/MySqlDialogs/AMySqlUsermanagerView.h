// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUsermanagerView, the view of document template 33. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AMySqlUsermanagerView : public CView
{
    DECLARE_DYNCREATE(AMySqlUsermanagerView)

protected:
    AMySqlUsermanagerView() = default;

    void OnDraw(CDC* pDC) override;
};
