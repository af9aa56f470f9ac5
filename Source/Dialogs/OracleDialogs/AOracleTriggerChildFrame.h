// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerChildFrame, the tabbed frame of the trigger window
// (document template 23): the page "Triggerdata" with the form AOracleTriggerDlg, the page
// "Sourcecode" with the body editor AOracleTriggerView, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleTriggerChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleTriggerChildFrame)
public:
    // The pages in tab order.
    enum Page
    {
        kFormPage = 0,
        kSourcePage = 1,
        kShowDDLPage = 2,
    };

    // Context help on the frame, then the child-frame defaults.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleTriggerChildFrame();
    // The alternate main toolbar and the context-help toolbar, then the tabs.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
