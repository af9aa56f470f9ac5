// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CImgViewerView, the view of document template 26. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class CImgViewerView : public CView
{
    DECLARE_DYNCREATE(CImgViewerView)

protected:
    CImgViewerView() = default;

    void OnDraw(CDC* pDC) override;
};
