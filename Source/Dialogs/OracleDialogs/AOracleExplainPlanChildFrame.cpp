// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleExplainPlanChildFrame (see AOracleExplainPlanChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"

#include "AEditExplainPlanView.h"

#include "ui/CCreateContext.h"

IMPLEMENT_DYNCREATE(AOracleExplainPlanChildFrame, CMDIChildWnd)

BOOL AOracleExplainPlanChildFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!m_wndSplitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(AEditExplainPlanView), CSize(100, 100), pContext))
        return FALSE;
    return pContext != nullptr && pContext->m_pNewViewClass != nullptr &&
           m_wndSplitter.CreateView(1, 0, pContext->m_pNewViewClass, CSize(0, 0), pContext);
}
