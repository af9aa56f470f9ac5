// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSampleDoc, the editor document (see CSampleDoc.h).
#include "CSampleDoc.h"

#include "ADocument.h"

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)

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
