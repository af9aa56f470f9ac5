// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSequenceChildFrame, the tabbed frame of the sequence window
// (document template 11): the page "Sequencedata" with AOracleSequenceDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleSequenceChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleSequenceChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleSequenceChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
