// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTablespaceChildFrame, the tabbed frame of the tablespace window
// (document template 43): the page "Tablespacedata" with AOracleTablespaceDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleTablespaceChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleTablespaceChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleTablespaceChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
