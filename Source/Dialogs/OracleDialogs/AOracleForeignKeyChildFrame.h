// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeyChildFrame, the tabbed frame of the foreign key
// window (document template 49): the page "Foreignkeydata" with AOracleForeignKeyDlg, then
// "Show DDL". A foreign key has no storage page.
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleForeignKeyChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleForeignKeyChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleForeignKeyChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
