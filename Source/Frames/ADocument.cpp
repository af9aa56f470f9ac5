// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ADocument, the document base that only announces its window to the tabs.
#include "Frames/ADocument.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "Services/ATreeHost.h"

// Has the main frame refresh its window tabs once a document has been made or opened, and builds
// server titles from the tree host's active element.
IMPLEMENT_DYNCREATE(ADocument, CDocument)

void ADocument::RefreshWindowTabs()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pFrame = pApp != nullptr ? pApp->GetMainFrame() : nullptr)
        pFrame->RefreshWindowTabs();
}

BOOL ADocument::OnNewDocument()
{
    // The base goes first, so a document that could not be set up never triggers a tab refresh.
    if (!CDocument::OnNewDocument())
        return FALSE;
    RefreshWindowTabs();
    return TRUE;
}

BOOL ADocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    RefreshWindowTabs();
    return TRUE;
}

void ADocument::Serialize(CArchive&) {}

void ADocument::SetServerTitle(UINT nFormat, LPCTSTR lpszTitle)
{
    ATreeHost* pHost = TarvikTreeHost();
    ATreeElement* pNode = pHost ? pHost->GetActiveElement() : nullptr;
    if (pNode == nullptr)
    {
        CDocument::SetTitle(lpszTitle);
        return;
    }
    CString title;
    // The argument order fixes the format: its first placeholder takes GetConnectionInfo3, its
    // second GetConnectionInfo1, and both must be string placeholders.
    title.Format(nFormat, pNode->GetConnectionInfo3().GetString(), pNode->GetConnectionInfo1().GetString());
    CDocument::SetTitle(title);
}
