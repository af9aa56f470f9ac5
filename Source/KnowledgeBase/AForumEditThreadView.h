// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumEditThreadView, the view of document template 41. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AForumEditThreadView : public CView
{
    DECLARE_DYNCREATE(AForumEditThreadView)

protected:
    AForumEditThreadView() = default;

    void OnDraw(CDC* pDC) override;
};
