// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCollectionChildFrame, the tabbed frame of the collection type window
// (document template 29): the page "Collectiontypedata" with AOracleCollectionDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleCollectionChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleCollectionChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleCollectionChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
