// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleExplainPlanChildFrame (see AOracleExplainPlanChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"

#include "Dialogs/OracleDialogs/AEditExplainPlanView.h"
#include "Services/ATarvikAppServices.h"

#include "ui/CCreateContext.h"

// Builds the explain-plan window from the top down: a splitter of two rows, the editor and the
// template's form in it, then the docked toolbar.
IMPLEMENT_DYNCREATE(AOracleExplainPlanChildFrame, AChildFrm)

BOOL AOracleExplainPlanChildFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Set before the panes are made, so that the editor created below is the new view it applies
    // to.
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetNewViewSyntax(2); // Oracle SQL
    if (!m_wndSplitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    // The editor has to be created before the form: the explain form takes the document's first
    // view as its editor.
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(AEditExplainPlanView), CSize(100, 100), pContext))
        return FALSE;
    // The lower pane's class comes from the document template, so a missing context or class ends
    // the creation.
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr ||
        !m_wndSplitter.CreateView(1, 0, pContext->m_pNewViewClass, CSize(100, 100), pContext))
        return FALSE;
    if (CWnd* pEditor = m_wndSplitter.GetPane(0, 0))
        pEditor->ModifyStyle(0, WS_VSCROLL | WS_HSCROLL);
    SetSplitFrame(TRUE);
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM,
                             AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(kToolBarResource))
    {
        TRACE("Failed to create toolbar\n");
        return -1;
    }
    m_wndToolBar.LoadButtonImages(kToolBarBitmap);
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    CreateContextHelpToolBar(&m_wndToolBar);
    return TRUE;
}
