// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CMergeEditView, the view of document template 62. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class CMergeEditView : public CView
{
    DECLARE_DYNCREATE(CMergeEditView)

protected:
    CMergeEditView() = default;

    void OnDraw(CDC* pDC) override;
};
