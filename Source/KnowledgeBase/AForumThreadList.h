// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumThreadList, the view of document template 37. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class AForumThreadList : public CView
{
    DECLARE_DYNCREATE(AForumThreadList)

protected:
    AForumThreadList() = default;

    void OnDraw(CDC* pDC) override;
};
