// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's object commands on the work tree's active node (or its
// multiple selection): execute, add, alter and refresh forwarded to the node, drop with the
// question of the node's type (a clone only leaves the project, its object is never dropped), the
// browser on the node's object, the lock window, the object finder, the database size, the source
// check, the database monitor, Save when no document takes it and the MySQL table maintenance (for
// MySQL nodes only). The frame knows no node kinds beyond that family check: each node decides what
// the command means for its object.
#include "CMainFrame.h"

#include "AModulVisualizing/AModuleView.h"
#include "AMySql/ATreeMySqlElement.h"
#include "AOracle/ATreeOracleElement.h"
#include "OracleTools/ASizeOracleDlg.h"
#include "OracleTools/ASourcecheck.h"
#include "OracleTools/ASourcecheckDlg.h"
#include "Tree/ATreeElement.h"
#include "Tree/ATreeFile.h"
#include "Tree/AWorkTree.h"
#include "SqlEditor/CSampleView.h"
#include "Connection/AConnection.h"
#include "CTarvikApp.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AUtilKinds.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AOracleConnection.h"

#include "core/CCmdUI.h"
#include "ui/CMDIChildWnd.h"

namespace
{
constexpr int kFileElement = 3;
constexpr UINT kRemoveFileOrClone = 551;
constexpr UINT kDropObject = 552;
constexpr UINT kRemoveFileQuestion = 5025;
constexpr UINT kRemoveConnectionQuestion = 1338;
constexpr UINT kDropQualifiedQuestion = 5024;
constexpr UINT kDropNameQuestion = 5092;
constexpr UINT kInExtract = 61305;

// The MySQL maintenance modes of Check table and Repair table.
constexpr int kQuick = 1;
constexpr int kFast = 2;
constexpr int kChanged = 3;
constexpr int kExtended = 4;

// The roots whose drop asks to remove the connection element (Oracle, MySQL, Velocis, InterBase,
// PostgreSQL, SQL Server); the other roots are asked like objects.
bool removesConnection(int nType)
{
    return nType == 120 || nType == 300 || nType == 400 || nType == 500 || nType == 600 || nType == 700;
}

// The question of a single drop, by the node's element type.
CString dropQuestion(ATreeElement* pNode)
{
    const int nType = pNode->GetElementType();
    CString text;
    if (nType == kFileElement)
    {
        auto* pFile = dynamic_cast<ATreeFile*>(pNode);
        text.Format(kRemoveFileQuestion, (pFile ? pFile->GetFilePath() : pNode->GetName()).GetString());
        return text;
    }
    if (removesConnection(nType))
        return AfxLoadText(kRemoveConnectionQuestion);
    const CString schema = pNode->GetSchema(), name = pNode->GetObjectName();
    if (!schema.IsEmpty() && !name.IsEmpty())
        text.Format(kDropQualifiedQuestion, schema.GetString(), name.GetString());
    else
        text.Format(kDropNameQuestion, (name.IsEmpty() ? schema : name).GetString());
    return text;
}
} // namespace

// ---- Forwarded to the active node ----

void CMainFrame::OnExecute()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr)
        pNode->OnExecute();
}

void CMainFrame::OnAddObject()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr)
        pNode->OnNewObject();
}

void CMainFrame::OnAlterObject()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr)
        pNode->OnAlterObject();
}

void CMainFrame::OnRefresh()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr)
        pNode->RefreshNode();
}

void CMainFrame::OnUserManager()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    CTarvikApp* pApp = TarvikGetApp();
    if (!pNode || !pApp || CTarvikApp::GetDatabaseTypeOfElement(pNode->GetElementType()) != 2)
        return;
    pApp->SetFormElement(pNode, FALSE);
    pApp->OpenMySqlUserManagerTemplate();
}

void CMainFrame::OnSessions()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    if (!pNode)
        return;
    BOOL (CTarvikApp::*pfnOpen)() = nullptr;
    switch (CTarvikApp::GetDatabaseTypeOfElement(pNode->GetElementType()))
    {
    case 1:
        pfnOpen = &CTarvikApp::OpenOracleSessionTemplate;
        break;
    case 2:
        pfnOpen = &CTarvikApp::OpenMySqlSessionTemplate;
        break;
    case 6:
        pfnOpen = &CTarvikApp::OpenMSSQLSessionTemplate;
        break;
    default:
        return;
    }
    OpenOnActiveNode(pfnOpen);
}

void CMainFrame::OnTryReconnect()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr; pNode && pNode->Connect())
        pNode->RefreshNode();
}

// ---- Drop ----

BOOL CMainFrame::RefuseWhileExtracting(ATreeElement* pNode)
{
    // The run keeps the connection of the root in its generators until it ends.
    if (pNode == nullptr || !AUtil::IsRootNodeType(pNode->GetElementType()) ||
        !IsConnectionInExtract(pNode->GetConnection()))
        return FALSE;
    AUtil().ShowInformationById(kInExtract);
    return TRUE;
}

void CMainFrame::OnDropObject()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    ATreeElement* pActive = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    if (pWorkBar == nullptr)
        return;
    if (pWorkBar->GetWorkTree()->HasMultipleSelection())
    {
        const BOOL bFileOrClone =
            pActive && (pActive->GetElementType() == kFileElement || pActive->IsClone());
        BOOL bMultiple = FALSE;
        for (ATreeElement* pNode :
             ConfirmNodes(bFileOrClone ? kRemoveFileOrClone : kDropObject, FALSE, 0, bMultiple))
        {
            // An earlier removal may have taken this node along. A clone only leaves the project.
            if (pWorkBar->FindElement(pNode) == nullptr || RefuseWhileExtracting(pNode))
                continue;
            if (pNode->IsClone() || pNode->OnDropObject())
                pWorkBar->RemoveElement(pNode, TRUE, FALSE);
        }
        return;
    }
    if (pActive == nullptr || RefuseWhileExtracting(pActive))
        return;
    // A clone only shows its object in the project: it leaves the project, the object stays.
    if (pActive->IsClone())
    {
        RemoveCloneAfterQuestion(pActive);
        return;
    }
    if (AskYesNo(dropQuestion(pActive)) && pActive->OnDropObject())
        pWorkBar->RemoveElement(pActive, TRUE, FALSE);
}

// ---- Windows and dialogs for the active node ----

void CMainFrame::OnBrowser()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    AConnection* pConnection = pNode ? pNode->GetConnection() : nullptr;
    if (pApp == nullptr || pConnection == nullptr)
        return;
    AUtil util;
    util.SetCursor(IDC_APPSTARTING);
    pApp->SetFormElement(pNode, FALSE);
    pApp->SetPendingSql(util.GetSelectStatement(pConnection, pNode->GetSchema(), pNode->GetObjectName()));
    pApp->SetAlterMode(TRUE);
    pApp->OpenBrowseTemplate();
    util.SetCursor(IDC_ARROW);
}

void CMainFrame::OnLockedObjects()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pApp == nullptr)
        return;
    pApp->SetFormElement(pWorkBar ? pWorkBar->GetActiveElement() : nullptr, FALSE);
    pApp->OpenOracleLockTemplate();
}

void CMainFrame::OnExplainPlan()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pApp == nullptr)
        return;
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    // An SQL editor hands over its selection with its server kind; its own node is the window's.
    CMDIChildWnd* pChild = MDIGetActive();
    if (auto* pEditor = dynamic_cast<CSampleView*>(pChild ? pChild->GetActiveView() : nullptr))
    {
        if (pEditor->GetTreeElement())
            pNode = pEditor->GetTreeElement();
        // Without a selection the statement handed over last stays.
        CString statement = GetExplainText();
        if (pEditor->IsSelection())
        {
            CPoint ptStart, ptEnd;
            pEditor->GetSelection(ptStart, ptEnd);
            pEditor->GetTextRange(ptStart, ptEnd, statement);
        }
        if (pEditor->GetServerKind() > 0)
            SetExplainText(pEditor->GetServerKind(), statement);
    }
    pApp->SetFormElement(pNode, FALSE);
    int nKind = pNode ? CTarvikApp::GetDatabaseTypeOfElement(pNode->GetElementType()) : -1;
    if (GetExplainKind() != -1)
        nKind = GetExplainKind();
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(nKind);
    // The window explains on its node's connection of the kind; without one no server can be asked.
    if (pKind && pKind->bExplainsPlans &&
        (pNode == nullptr || pNode->GetConnection() == nullptr || pNode->GetConnection()->GetKind() != nKind))
        pKind = nullptr;
    UINT nMessage = 0;
    if (pKind && pKind->bExplainsPlans)
        pApp->OpenOracleExplainPlanTemplate();
    else if (pKind && pKind->nNoExplainPlan != 0)
        nMessage = pKind->nNoExplainPlan;
    else
        nMessage = 556; // "Select a tree element in the navigation tree that has a valid connection ..."
    pApp->SetFormElement(nullptr, FALSE);
    if (nMessage != 0)
    {
        // The request was for this window only.
        SetExplainText(-1, CString());
        pApp->ShowMessage(AfxLoadText(nMessage));
    }
}

void CMainFrame::OnObjectFinder()
{
    if (CTarvikApp* pApp = TarvikGetApp())
    {
        pApp->SetFormElement(nullptr, FALSE);
        pApp->OpenObjectFinderTemplate();
    }
}

void CMainFrame::OnDatabaseSize()
{
    ASizeOracleDlg dialog(this);
    dialog.DoModal();
}

void CMainFrame::OnCheckPlsql()
{
    ASourcecheck checker;
    ASourcecheckDlg dialog(&checker, this);
    if (dialog.DoModal() == IDOK)
        checker.Run();
}

void CMainFrame::OpenOnActiveNode(BOOL (CTarvikApp::*pfnOpen)())
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pApp == nullptr)
        return;
    pApp->SetFormElement(pWorkBar ? pWorkBar->GetActiveElement() : nullptr, FALSE);
    (pApp->*pfnOpen)();
    pApp->SetFormElement(nullptr, FALSE);
}

void CMainFrame::OnInstanceManager()
{
    OpenOnActiveNode(&CTarvikApp::OpenOracleInstanceTemplate);
}

void CMainFrame::OnTablespaceChecker()
{
    // The checker's window must not open into an empty tab bar: the tabs wait while it opens.
    AUtil util;
    const BOOL bSuspended = util.HideWindowTabs();
    OpenOnActiveNode(&CTarvikApp::OpenOracleTablespaceCheckerTemplate);
    if (bSuspended)
        util.ShowWindowTabs(1);
}

void CMainFrame::OnDatabaseMonitor()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    auto* pConnection = pNode ? dynamic_cast<AOracleConnection*>(pNode->GetConnection()) : nullptr;
    if (pConnection == nullptr)
        return;
    // Every view the monitor's statements read must be readable, or the charts stay empty.
    CString message;
    if (!AOracleUtil().CheckMonitorAccess(pConnection, &message))
    {
        AUtil().ShowError(message);
        return;
    }
    OpenOnActiveNode(&CTarvikApp::OpenOracleDatabaseMonitorTemplate);
}

void CMainFrame::OnShowGraphicalDependencies()
{
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->OpenModuleGraphTemplate();
}

void CMainFrame::OnUpdateShowGraphicalDependencies(CCmdUI* pCmdUI)
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    pCmdUI->Enable(dynamic_cast<ATreeOracleElement*>(pNode) != nullptr && pNode->GetConnection() != nullptr &&
                   AModuleView::IsGraphKind(pNode->GetElementType()));
}

// ---- Save when no document takes it ----

void CMainFrame::OnFileSave()
{
    SaveProject();
}

void CMainFrame::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar && pWorkBar->GetWorkTree()->IsSaveEnabled())
        pCmdUI->Enable(TRUE);
}

// ---- MySQL table maintenance ----------------------------------------------------------------------

namespace
{
// The active node when it belongs to the MySQL family, whose maintenance operations exist only
// there; null for any other node.
ATreeMySqlElement* ActiveMySqlNode(AWorkBarDlg* pWorkBar)
{
    return dynamic_cast<ATreeMySqlElement*>(pWorkBar ? pWorkBar->GetActiveElement() : nullptr);
}
} // namespace

void CMainFrame::OnOptimizeTable()
{
    if (ATreeMySqlElement* pNode = ActiveMySqlNode(GetWorkBarDlg()))
        pNode->OnOptimizeTable();
}

void CMainFrame::OnAnalyzeTable()
{
    if (ATreeMySqlElement* pNode = ActiveMySqlNode(GetWorkBarDlg()))
        pNode->OnAnalyzeTable();
}

void CMainFrame::OnCheckTableQuick()
{
    if (ATreeMySqlElement* pNode = ActiveMySqlNode(GetWorkBarDlg()))
        pNode->OnCheckTable(kQuick);
}

void CMainFrame::OnCheckTableFast()
{
    if (ATreeMySqlElement* pNode = ActiveMySqlNode(GetWorkBarDlg()))
        pNode->OnCheckTable(kFast);
}

void CMainFrame::OnCheckTableChanged()
{
    if (ATreeMySqlElement* pNode = ActiveMySqlNode(GetWorkBarDlg()))
        pNode->OnCheckTable(kChanged);
}

void CMainFrame::OnCheckTableExtended()
{
    if (ATreeMySqlElement* pNode = ActiveMySqlNode(GetWorkBarDlg()))
        pNode->OnCheckTable(kExtended);
}

void CMainFrame::OnRepairTableQuick()
{
    if (ATreeMySqlElement* pNode = ActiveMySqlNode(GetWorkBarDlg()))
        pNode->OnRepairTable(kQuick);
}

void CMainFrame::OnRepairTableExtended()
{
    if (ATreeMySqlElement* pNode = ActiveMySqlNode(GetWorkBarDlg()))
        pNode->OnRepairTable(kExtended);
}
