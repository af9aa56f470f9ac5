// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQViewChildFrame, the tabbed frame of the NORQ view window (document
// template 2055): the page "Viewdata" with ANORQViewDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class ANORQViewChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(ANORQViewChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    ANORQViewChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
