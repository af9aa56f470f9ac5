// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CMyGridView, the view of document template 9. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class CMyGridView : public CView
{
    DECLARE_DYNCREATE(CMyGridView)

protected:
    CMyGridView() = default;

    void OnDraw(CDC* pDC) override;
};
