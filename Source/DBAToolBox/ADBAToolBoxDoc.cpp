// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: ADBAToolBoxDoc, the toolbox windows' document (see its header).
#include "DBAToolBox/ADBAToolBoxDoc.h"

#include "Frames/ADocument.h"
#include "Services/ATarvikAppServices.h"

// Takes a title only when the frame has allowed one, and switches MFC's auto-delete off while the
// window lives and on again for closing.
IMPLEMENT_DYNCREATE(ADBAToolBoxDoc, CSampleDoc)

void ADBAToolBoxDoc::SetTitle(LPCTSTR lpszTitle)
{
    if (!m_bTitleChange)
        return;
    // One permission covers one title, so later calls, such as MFC's own, change nothing.
    m_bTitleChange = FALSE;
    CDocument::SetTitle(lpszTitle);
    ADocument::RefreshWindowTabs();
}

BOOL ADBAToolBoxDoc::OnNewDocument()
{
    ADocument::RefreshWindowTabs();
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_bAutoDelete = FALSE;
    m_xTextBuffer.FreeAll();
    m_xTextBuffer.InitNew(-1, TRUE);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetFormElement(nullptr, FALSE);
    return TRUE;
}

void ADBAToolBoxDoc::OnCloseDocument()
{
    SetModifiedFlag(FALSE);
    m_bClosing = TRUE;
    // Must precede the base step, which deletes the document only with this flag set; touch no
    // member after that call.
    m_bAutoDelete = TRUE;
    CSampleDoc::OnCloseDocument();
}

BOOL ADBAToolBoxDoc::SaveModified()
{
    SetModifiedFlag(FALSE);
    return TRUE;
}

void ADBAToolBoxDoc::Serialize(CArchive&) {}
