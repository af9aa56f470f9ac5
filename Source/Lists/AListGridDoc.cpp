// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AListGridDoc, the list window's document (see AListGridDoc.h).
#include "Lists/AListGridDoc.h"

#include "Frames/ADocument.h"
#include "EditController/APaneData.h"
#include "Services/ATarvikAppServices.h"

IMPLEMENT_DYNCREATE(AListGridDoc, CSampleDoc)

void AListGridDoc::SetTitle(LPCTSTR)
{
    ATarvikAppServices* pApp = TarvikApp();
    APaneData* pReport = pApp ? pApp->GetPaneData() : nullptr;
    if (!pReport)
        return;
    pApp->SetPaneData(nullptr);
    CDocument::SetTitle(pReport->GetDescription());
}

BOOL AListGridDoc::OnNewDocument()
{
    ADocument::RefreshWindowTabs();
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_xTextBuffer.FreeAll();
    return m_xTextBuffer.InitNew(-1, TRUE);
}
