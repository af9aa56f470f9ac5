// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's commands on the work tree's active node or on its multiple
// selection — disconnect, truncate, mark column unused, enable, disable, set online and offline,
// drop unused columns and edit active element —, the active node and the node images as the
// floors below see them, and the closing of a connection's windows before it is disconnected.
#include "CMainFrame.h"

#include "Tree/ATreeElement.h"
#include "Tree/ATreeFile.h"
#include "Tree/AWorkTree.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Tree/AConfirmDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Windows/ViewContainer.h"

#include "core/CObList.h"
#include "ui/CFrameWnd.h"
#include "ui/MessageBox.h"

namespace
{
constexpr UINT kCloseDocumentCommand = 32952;
constexpr int kFileElement = 3;

CString Formatted(UINT nID, const char* pszFallback, const CString& strArgument)
{
    CString strFormat;
    if (!strFormat.LoadString(nID))
        strFormat = pszFallback;
    CString strText;
    strText.Format(strFormat, strArgument.GetString());
    return strText;
}
} // namespace

BOOL CMainFrame::GetActiveNode(ActiveNode& node) const
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    ATreeElement* pNode = pWorkBar != nullptr ? pWorkBar->GetActiveElement() : nullptr;
    if (pNode == nullptr)
        return FALSE;
    node = pWorkBar->GetNodeValues(pNode);
    return TRUE;
}

CImageList* CMainFrame::GetNodeImages(BOOL bSmall) const
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr)
        return nullptr;
    return bSmall ? pWorkBar->GetSmallImageList() : pWorkBar->GetImageList();
}

BOOL CMainFrame::AskYesNo(const CString& strQuestion)
{
    return MessageBox(strQuestion, LoadText(5004, "TarvikSQL Question"), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::vector<ATreeElement*> CMainFrame::ConfirmNodes(UINT nOperationText, BOOL bPreferName, UINT nQuestion,
                                                    BOOL& bMultiple)
{
    std::vector<ATreeElement*> nodes;
    bMultiple = FALSE;
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr)
        return nodes;
    if (pWorkBar->GetWorkTree()->HasMultipleSelection())
    {
        bMultiple = TRUE;
        AConfirmDlg dialog(this);
        dialog.SetOperationText(LoadText(nOperationText, ""));
        if (bPreferName)
            dialog.SetPreferName(TRUE);
        if (dialog.DoModal() != IDOK)
            return nodes;
        for (int i = 0; i < dialog.GetCount(); ++i)
        {
            if (ATreeElement* pNode = dialog.GetObject(i))
                nodes.push_back(pNode);
        }
        return nodes;
    }
    ATreeElement* pActive = pWorkBar->GetActiveElement();
    if (pActive == nullptr)
        return nodes;
    if (nQuestion != 0 && !AskYesNo(LoadText(nQuestion, "")))
        return nodes;
    nodes.push_back(pActive);
    return nodes;
}

BOOL CMainFrame::CloseConnectionViews(ATreeElement* pNode)
{
    AConnection* pConnection = pNode ? pNode->GetConnection() : nullptr;
    if (pConnection == nullptr)
        return TRUE;
    CTarvikApp* pApp = TarvikGetApp();
    CObList* pList = pApp ? pApp->GetViewContainerList() : nullptr;
    if (pList == nullptr)
        return TRUE;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
    {
        auto* pContainer = static_cast<ViewContainer*>(pList->GetNext(pos));
        if (pContainer == nullptr || pContainer->GetConnection() != pConnection)
            continue;
        CWnd* pWindow = pContainer->GetWindow();
        CFrameWnd* pFrame = pWindow && pWindow->GetSafeHwnd() ? pWindow->GetParentFrame() : nullptr;
        // A record whose window has gone already is its owner's to delete.
        if (pFrame == nullptr || pFrame == this)
            continue;
        const HWND hFrame = pFrame->GetSafeHwnd();
        MDIActivate(pFrame);
        pApp->SetSaveAnswer(CString());
        AFX_CMDHANDLERINFO info = {};
        if (pFrame->OnCmdMsg(kCloseDocumentCommand, CN_COMMAND, nullptr, &info))
            pFrame->SendMessage(WM_COMMAND, kCloseDocumentCommand);
        else
            pFrame->SendMessage(WM_CLOSE); // a window without the command closes as its frame does
        if (pApp->GetSaveAnswer() == "CANCEL")
            return FALSE;
        // A window that stayed open (the save was cancelled or its close lock refused) would be
        // found again on every walk: the disconnect stops here instead.
        if (::IsWindow(hFrame))
            return FALSE;
        pos = pList->GetHeadPosition(); // the closed window's record has left the list
    }
    return TRUE;
}

BOOL CMainFrame::DisconnectRoot(ATreeElement* pRoot, BOOL bAsk)
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pRoot == nullptr || pWorkBar == nullptr || RefuseWhileExtracting(pRoot) ||
        RefuseWhileCompiling(pRoot))
        return FALSE;
    if (bAsk)
    {
        CString strDatabase = pRoot->GetConnectionInfo1();
        if (strDatabase.IsEmpty())
            strDatabase = "(default)";
        CString strDescription;
        strDescription.Format("%s %s - %s", pRoot->GetConnectionInfo4().GetString(),
                              pRoot->GetConnectionInfo3().GetString(), strDatabase.GetString());
        if (!AskYesNo(Formatted(8667, "Are you sure that you want to disconnect from the database %s ?",
                                strDescription)))
            return FALSE;
    }
    if (!AUtil::IsRootNodeType(pRoot->GetElementType()))
    {
        if (CTarvikApp* pApp = TarvikGetApp())
            pApp->ShowMessage(LoadText(8666, "Unknown database. Can not disconnect the active database."));
        return FALSE;
    }
    if (!CloseConnectionViews(pRoot))
        return FALSE;
    // Only once every window has gone: a refused close keeps the files on their connection.
    pWorkBar->DetachFilesFromConnection(pRoot, pRoot->GetConnection());
    pWorkBar->RemoveClonesOfConnection(pRoot);
    pWorkBar->RemoveElement(pRoot, TRUE, FALSE);
    return TRUE;
}

void CMainFrame::OnDisconnect()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr)
        return;
    BOOL bMultiple = FALSE;
    const std::vector<ATreeElement*> nodes = ConfirmNodes(1004, FALSE, 0, bMultiple);
    for (ATreeElement* pNode : nodes)
    {
        // An earlier disconnect may have taken this node along (a child or clone of that root).
        if (pWorkBar->FindElement(pNode) == nullptr)
            continue;
        const CString strName = pWorkBar->GetWorkTree()->GetItemText(pNode->GetTreeItem());
        if (DisconnectRoot(pNode, !bMultiple))
            ShowOutputText(Formatted(1005, "Database %s has been disconnected", strName));
    }
}

void CMainFrame::OnTruncateObject()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr)
        return;
    std::vector<ATreeElement*> nodes;
    if (pWorkBar->GetWorkTree()->HasMultipleSelection())
    {
        BOOL bMultiple = FALSE;
        nodes = ConfirmNodes(1788, FALSE, 0, bMultiple);
    }
    else if (ATreeElement* pActive = pWorkBar->GetActiveElement())
    {
        const CString strQuestion =
            Formatted(1929, "Are you sure, you want to truncate the object %s ?", pActive->GetObjectName());
        if (AUtil().AskQuestion(strQuestion) == IDYES)
            nodes.push_back(pActive);
    }
    if (nodes.empty())
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    for (ATreeElement* pNode : nodes)
        pNode->OnTruncateObject();
    util.SetCursor(IDC_ARROW);
}

void CMainFrame::OnMarkColumnUnused()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr)
        return;
    // The table above the column folder, taken before any item goes.
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    ATreeElement* pActive = pWorkBar->GetActiveElement();
    const HTREEITEM hActive = pActive ? pActive->GetTreeItem() : nullptr;
    const HTREEITEM hParent = hActive ? pTree->GetParentItem(hActive) : nullptr;
    const HTREEITEM hGrandparent = hParent ? pTree->GetParentItem(hParent) : nullptr;
    ATreeElement* pTable = hGrandparent ? pWorkBar->GetElement(hGrandparent) : nullptr;

    BOOL bMultiple = FALSE;
    const std::vector<ATreeElement*> nodes = ConfirmNodes(567, TRUE, 338, bMultiple);
    if (nodes.empty())
        return;
    for (ATreeElement* pNode : nodes)
    {
        if (pNode->MarkColumnDrop() && bMultiple && pNode->GetTreeItem())
            pTree->DeleteItem(pNode->GetTreeItem());
    }
    if (pTable)
        pTable->RefreshNode();
}

void CMainFrame::ForEachConfirmedNode(UINT nOperationText, UINT nQuestion,
                                      void (ATreeElement::*pfnOperation)())
{
    BOOL bMultiple = FALSE;
    for (ATreeElement* pNode : ConfirmNodes(nOperationText, FALSE, nQuestion, bMultiple))
        (pNode->*pfnOperation)();
}

void CMainFrame::OnEnableObject()
{
    ForEachConfirmedNode(569, 351, &ATreeElement::OnEnableObject);
}

void CMainFrame::OnDisableObject()
{
    ForEachConfirmedNode(568, 350, &ATreeElement::OnDisableObject);
}

void CMainFrame::OnSetOnline()
{
    ForEachConfirmedNode(833, 831, &ATreeElement::OnEnableObject);
}

void CMainFrame::OnSetOffline()
{
    ForEachConfirmedNode(840, 830, &ATreeElement::OnDisableObject);
}

void CMainFrame::OnDropUnusedColumns()
{
    BOOL bMultiple = FALSE;
    const std::vector<ATreeElement*> nodes = ConfirmNodes(570, FALSE, 0, bMultiple);
    if (nodes.empty())
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    for (ATreeElement* pNode : nodes)
        pNode->OnDropUnusedColumns();
    util.SetCursor(IDC_ARROW);
}

void CMainFrame::OnEditActiveElement()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    ATreeElement* pActive = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    if (pActive == nullptr)
        return;
    if (!pWorkBar->GetWorkTree()->HasMultipleSelection())
    {
        if (pActive->GetElementType() == kFileElement)
            pActive->OnAlterObject();
        return;
    }
    AConfirmDlg dialog(this);
    if (pActive->GetElementType() == kFileElement)
        dialog.SetOperationText(LoadText(1719, "Open file"));
    if (dialog.DoModal() != IDOK)
        return;
    for (int i = 0; i < dialog.GetCount(); ++i)
    {
        if (ATreeElement* pNode = dialog.GetObject(i))
            pNode->OnAlterObject();
    }
}

void CMainFrame::OnUpdateEditActiveElement(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CMainFrame::OnUpdateEditorOnlyCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CMainFrame::OnImageViewer()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    auto* pFile = dynamic_cast<ATreeFile*>(pWorkBar ? pWorkBar->GetActiveElement() : nullptr);
    CTarvikApp* pApp = TarvikGetApp();
    if (pFile == nullptr || pApp == nullptr)
        return;
    CString path = pFile->GetFilePath();
    pApp->OpenImageTemplate(&path);
}
