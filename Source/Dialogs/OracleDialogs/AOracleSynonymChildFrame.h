// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSynonymChildFrame, the tabbed frame of the synonym window
// (document template 12): the form page with AOracleSynonymDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleSynonymChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleSynonymChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleSynonymChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
