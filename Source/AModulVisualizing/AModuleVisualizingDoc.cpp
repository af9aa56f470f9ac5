// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleVisualizingDoc, the dependency graph window's document (see the header).
#include "AModulVisualizing/AModuleVisualizingDoc.h"

#include "Services/AMainFrameServices.h"

IMPLEMENT_DYNCREATE(AModuleVisualizingDoc, CDocument)

BOOL AModuleVisualizingDoc::OnNewDocument()
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->RefreshWindowTabs();
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_sizeDocument = CSize(0, 0);
    return TRUE;
}

BOOL AModuleVisualizingDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    m_sizeDocument = CSize(0, 0);
    return TRUE;
}
