// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQSynonymChildFrame, the tabbed frame of the NORQ synonym window (document
// template 2056): the page "Synonymdata" with ANORQSynonymDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class ANORQSynonymChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(ANORQSynonymChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    ANORQSynonymChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
