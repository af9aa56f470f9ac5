// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleIndexChildFrame, the tabbed frame of the index window (document template
// 13): the page "Indexdata" with AOracleIndexDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleIndexChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleIndexChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleIndexChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
