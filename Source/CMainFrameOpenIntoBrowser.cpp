// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CMainFrame's "Open into browser" commands. 1199 opens a browse window on the
// connection of the editor that sent 1200 (taking over its selected lines or its whole text) or
// of the active tree node; 1201 is the project file node's menu item, which opens an SQL file
// through 1199. User-interface thread only.
#include "CMainFrame.h"

#include "Tree/ATreeElement.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Connection/AConnection.h"
#include "Tree/AWorkTree.h"

#include "ui/CMDIChildWnd.h"

namespace
{
// The editor of the active browse window (the document's first view), whichever pane has focus.
CSampleView* activeBrowseEditor(CMainFrame* pMain)
{
    CMDIChildWnd* pChild = pMain->MDIGetActive();
    CView* pView = pChild ? pChild->GetActiveView() : nullptr;
    CDocument* pDoc = pView ? pView->GetDocument() : nullptr;
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    return pos ? dynamic_cast<CSampleView*>(pDoc->GetNextView(pos)) : nullptr;
}

// Opens the browse window on the connection; with pSource its text goes into the new editor.
void openBrowseWindow(CMainFrame* pMain, AConnection* pConnection, CSampleView* pSource)
{
    CTarvikApp* pApp = TarvikGetApp();
    const CString text = pSource ? pSource->GetSelectionOrAllText() : CString();
    pApp->SetPendingConnection(pConnection);
    if (!pApp->OpenBrowseTemplate())
        return;
    CSampleView* pEditor = activeBrowseEditor(pMain);
    CMyGridView* pGrid = pEditor ? pEditor->GetResultView() : nullptr;
    if (!pGrid)
        return;
    if (pSource)
    {
        pEditor->ReplaceAllText(text);
        if (CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer())
            pBuffer->SetModified(TRUE);
        if (CSampleDoc* pDoc = pEditor->GetDocument())
            pDoc->SetModifiedFlag(TRUE);
        pEditor->Invalidate();
    }
    pEditor->SetServerKind(pConnection->GetKind());
    pGrid->SetServerKind(pConnection->GetKind());
    pGrid->OpenOwnConnection(pConnection, pConnection->GetKind());
}
} // namespace

void CMainFrame::OnOpenIntoBrowser()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (!pApp)
        return;
    pApp->SetBrowseNextFile(TRUE);
    // Every way out ends with the flag cleared: left set, the next SQL file opened from the
    // project would go to a browse window as well.
    const auto fallBack = [this, pApp]
    {
        pApp->ClearBrowseNextFile();
        SendMessage(WM_COMMAND, ID_FILE_NEW);
    };
    if (pApp->IsBrowseFromEditor())
    {
        CMDIChildWnd* pChild = MDIGetActive();
        auto* pSource = pChild ? dynamic_cast<CSampleView*>(pChild->GetActiveView()) : nullptr;
        if (!pSource)
        {
            pApp->ClearBrowseNextFile();
            return;
        }
        AConnection* pConnection = pSource->GetConnection();
        if (!pConnection)
        {
            pConnection = AUtil().GetConnectionOrAsk();
            if (!pConnection)
                return fallBack();
        }
        ATreeElement* pRoot = pWorkBar ? pWorkBar->FindRootByConnection(pConnection) : nullptr;
        if (!pRoot)
            return fallBack();
        if (pRoot->GetTreeItem())
            pWorkBar->GetWorkTree()->SelectItem(pRoot->GetTreeItem());
        pWorkBar->SetActiveElement(pRoot->GetTreeItem());
        pApp->SetNewViewSyntax(pConnection->GetSyntaxType());
        openBrowseWindow(this, pConnection, pSource);
        pApp->ClearBrowseNextFile();
        return;
    }
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    if (!pNode)
    {
        pApp->ClearBrowseNextFile();
        return;
    }
    AConnection* pConnection = pNode->GetConnection();
    if (!pConnection)
    {
        pConnection = AUtil().GetConnectionOrAsk();
        if (!pConnection)
            return fallBack();
        pNode->SetConnection(pConnection);
    }
    openBrowseWindow(this, pConnection, nullptr);
    pApp->ClearBrowseNextFile();
}

void CMainFrame::OnOpenFileIntoBrowser()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    if (!pApp || !pNode)
        return;
    pApp->SetBrowseNextFile(TRUE);
    pNode->OnAlterObject();
}
