// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSampleDoc, the editor document (see CSampleDoc.h).
#include "CSampleDoc.h"

#include "ADocument.h"
#include "CTarvikApp.h"

// Keeps the application's record of the last editor document in step with the documents'
// lifetimes, and gives a new document an empty, initialised text buffer.
IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)

CSampleDoc::CSampleDoc()
{
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->SetLastEditorDocument(this);
}

CSampleDoc::~CSampleDoc()
{
    CTarvikApp* pApp = TarvikGetApp();
    // A document created later has taken the record over, and destroying an older one must not
    // clear it.
    if (pApp && pApp->GetLastEditorDocument() == this)
        pApp->SetLastEditorDocument(nullptr);
}

BOOL CSampleDoc::OnNewDocument()
{
    ADocument::RefreshWindowTabs();
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_xTextBuffer.FreeAll();
    m_xTextBuffer.InitNew();
    return TRUE;
}

BOOL CSampleDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    ADocument::RefreshWindowTabs();
    return TRUE;
}
