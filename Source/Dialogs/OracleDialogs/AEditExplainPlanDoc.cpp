// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: AEditExplainPlanDoc, the explain-plan window's document (see AEditExplainPlanDoc.h).
#include "Dialogs/OracleDialogs/AEditExplainPlanDoc.h"

#include "Frames/ADocument.h"
#include "Services/ATarvikAppServices.h"

IMPLEMENT_DYNCREATE(AEditExplainPlanDoc, CSampleDoc)

BOOL AEditExplainPlanDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    ADocument::RefreshWindowTabs();
    m_xTextBuffer.FreeAll();
    m_xTextBuffer.InitNew(0, TRUE);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetFormElement(nullptr, FALSE);
    return TRUE;
}
