// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlIndexChildFrame, the tabbed frame of the MySQL index form (document template
// 52): the page "Indexdata" with AMySqlIndexDlg, then "Show DDL". User-interface thread only.
#pragma once

#include "Forms/ATabChildFrm.h"

class AMySqlIndexChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AMySqlIndexChildFrame)
public:
    // The context-help style, then the base.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AMySqlIndexChildFrame();
    // The frame's toolbar and the context-help toolbar, then the tabs.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
