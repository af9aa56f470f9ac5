// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleExplainPlanChildFrame, the child frame of document template 16, the
// explain-plan window: a static splitter with the statement's editor (AEditExplainPlanView, Oracle
// SQL colouring) above the template's explain form, and a toolbar (resource 356) with Start SQL
// and Cancel SQL beside the context-help toolbar. The document's views are the editor first, the
// form second. User-interface thread only.
#pragma once

#include "Frames/AChildFrm.h"
#include "Windows/AToolBar.h"
#include "Dialogs/Controls/ASplitterWnd.h"

class AOracleExplainPlanChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(AOracleExplainPlanChildFrame)
public:
    static constexpr UINT kToolBarResource = 356;
    static constexpr UINT kToolBarBitmap = 460;

    ASplitterWnd& GetSplitter() { return m_wndSplitter; }
    AToolBar& GetToolBar() { return m_wndToolBar; }

protected:
    AOracleExplainPlanChildFrame() = default;

    // The editor (row 0) and the template's view (row 1), then the toolbar. FALSE when a pane
    // cannot be made, -1 when the toolbar cannot.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

private:
    ASplitterWnd m_wndSplitter;
    AToolBar m_wndToolBar;
};
