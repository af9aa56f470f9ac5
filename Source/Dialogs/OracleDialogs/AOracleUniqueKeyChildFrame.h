// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleUniqueKeyChildFrame, the tabbed frame of the Uniquekeydata window
// (document template 48): the form AOracleUniqueKeyDlg, the storage page of the key's index
// (AOracleStorageDlg, "Storageparameter"), then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleUniqueKeyChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleUniqueKeyChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleUniqueKeyChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
