// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleLibraryChildFrame, the tabbed frame of the library window
// (document template 21): the form page with AOracleLibraryDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleLibraryChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleLibraryChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleLibraryChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
