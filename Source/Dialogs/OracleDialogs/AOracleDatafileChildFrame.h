// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleDatafileChildFrame, the tabbed frame of the data file window
// (document template 44): the page "Datafiledata" with AOracleDatafileDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleDatafileChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleDatafileChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleDatafileChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
