// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleExplainPlanChildFrame, the child frame of document template 16, the
// explain-plan window: a static splitter with the statement's editor (AEditExplainPlanView)
// above the template's explain form. The document's views are the editor first, the form second.
#pragma once

#include "Dialogs/Controls/ASplitterWnd.h"

#include "ui/CMDIChildWnd.h"

class AOracleExplainPlanChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleExplainPlanChildFrame)
public:
    ASplitterWnd& GetSplitter() { return m_wndSplitter; }

protected:
    AOracleExplainPlanChildFrame() = default;

    // The editor (row 0) and the template's view (row 1). FALSE when a pane cannot be made.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

private:
    ASplitterWnd m_wndSplitter;
};
