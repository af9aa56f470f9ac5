// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUserChildFrame, the tabbed frame of the MySQL user form (document template
// 36): the page "Userdata" with AMySqlUserDlg, then "Show DDL". User-interface thread only.
#pragma once

#include "Forms/ATabChildFrm.h"

class AMySqlUserChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AMySqlUserChildFrame)
public:
    // The context-help style, then the base.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AMySqlUserChildFrame();
    // The frame's toolbar (Save object) and the context-help toolbar, then the tabs.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
