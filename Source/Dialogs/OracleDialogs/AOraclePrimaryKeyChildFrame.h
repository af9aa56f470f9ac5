// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOraclePrimaryKeyChildFrame, the tabbed frame of the Primarykeydata window
// (document template 46): the form AOraclePrimaryKeyDlg, the storage page of the key's index
// (AOracleStorageDlg, "Storageparameter"), then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOraclePrimaryKeyChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOraclePrimaryKeyChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOraclePrimaryKeyChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
