// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleElement — the Oracle server commands of every Oracle node and the
// object node pattern.
#include "AOracle/ATreeOracleElement.h"

#include "AMainFrameServices.h"
#include "AMenu/AMenu.h"
#include "AOracle/ATreeOracleType.h"
#include "ATarvikAppServices.h"
#include "Connection/AConnection.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "AWorkTree.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "QuoteIdentifier.h"

#include "core/Diagnostics.h"

#include <cstdlib>
#include <utility>

namespace
{
constexpr UINT kRefresh = 32848;
// Every object node offers debugging and profiling.
constexpr UINT kDebugger = 32910;
constexpr UINT kProfiler = 32909;
// The server commands, each grayed without a connection, in menu order.
constexpr UINT kServerCommands[] = {8773, 8719, 8718, 32834, 32934, 32839, 32854};
} // namespace

void ATreeOracleElement::OnRClick()
{
    AMenu* pMenu = AppendRefreshMenu();
    SOFT_ASSERT(pMenu, return );
    for (UINT nCommand : kServerCommands)
        pMenu->AppendCommand(nCommand, 0, TRUE);
    AppendRowMenu();
}

void ATreeOracleElement::OnSetFocus()
{
    EnableNodeCommands();
    const BOOL bConnected = HasFocusConnection();
    EnableCommand(kRefresh, TRUE);
    for (UINT nCommand : kServerCommands)
        EnableCommand(nCommand, bConnected);
    if (const ATreeNodeRow* pRow = GetNodeRow(); pRow && pRow->IsObjectNode())
    {
        EnableCommand(kDebugger, TRUE);
        EnableCommand(kProfiler, TRUE);
    }
    EnableRowCommands();
}

int ATreeOracleElement::checkChild()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsObjectNode())
        return ATreeElement::checkChild();
    if (!IsChildCheckOn() || IsFilterActive())
        return -1;
    return pRow->HasFolders() || pRow->bHasChildren ? 1 : 0;
}

void ATreeOracleElement::OnExpanding()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsObjectNode() || pRow->HasFolders() || pRow->bHasChildren ||
        pRow->IsListingFolder())
    {
        ATreeElement::OnExpanding();
        return;
    }
    ExpandLeaf(TRUE);
}

void ATreeOracleElement::TakeValidStatus(ATreeElement& child, const std::vector<CString>& row)
{
    CString status = CatalogueValue(row, 1);
    status.TrimRight();
    child.SetValidFlag(status == "VALID");
}

BOOL ATreeOracleElement::IsMarkedInvalid(ATreeElement& node)
{
    return !node.IsValidFlag();
}

CString ATreeOracleElement::DropStatement()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsObjectNode() || pRow->object.pszDropPrefix == nullptr)
        return CString();
    if (pRow->object.bNameOnly)
        return CString(pRow->object.pszDropPrefix) + QuoteIdentifier(GetConnection(), GetObjectName());
    return CString(pRow->object.pszDropPrefix) + QuotedName();
}

CString ATreeOracleElement::QuotedName()
{
    AConnection* pConnection = GetConnection();
    return QuoteIdentifier(pConnection, GetSchema()) + "." + QuoteIdentifier(pConnection, GetObjectName());
}

void ATreeOracleElement::RunTruncate(const char* pszPrefix, UINT nMessage)
{
    const CString name = QuotedName();
    CString message;
    message.Format(nMessage, name.GetString());
    RunReported(pszPrefix + name, message);
}

void ATreeOracleElement::ShowValidImage(int nImage, BOOL bValid)
{
    if (GetTreeCtrl() && GetTreeItem())
        GetTreeCtrl()->SetItemImage(GetTreeItem(), nImage, nImage);
    ATreeOracleElement::SetValidImage(bValid);
    SetValidKnown(TRUE);
}

BOOL ATreeOracleElement::ExpandLeaf(BOOL bSortSiblings)
{
    AConnection* pConnection = GetConnection();
    if (!AUtil().IsConnected() || pConnection == nullptr || pConnection->CheckBusy())
        return FALSE;
    DeleteDummyElement();
    ATreeElement::OnExpanding();
    if (ATreeElement* pParent = GetParentElement(); bSortSiblings && pParent)
        SortChildren(pParent, TRUE);
    return TRUE;
}

BOOL ATreeOracleElement::EndExpansion(int nRead, const CString& error)
{
    if (nRead == kReadCanceled)
        MarkExpandCanceled();
    else if (nRead != kReadDone)
        FailExpansion(error);
    return nRead == kReadDone;
}

CString ATreeOracleElement::DropMessage()
{
    const ATreeNodeRow::Object& object = GetNodeRow()->object;
    CString message;
    if (object.bNameOnly)
        message.Format(object.nDropMessage, GetObjectName().GetString());
    else
        message.Format(object.nDropMessage, GetSchema().GetString(), GetObjectName().GetString());
    return message;
}

void ATreeOracleElement::SetOnlineReported(const char* pszStatement, BOOL bOnline)
{
    const CString name = GetObjectName();
    CString statement, failure, success;
    statement.Format(pszStatement, QuoteIdentifier(GetConnection(), name).GetString());
    const UINT nFailure = bOnline ? 837 : 839, nSuccess = bOnline ? 1261 : 838;
    failure.Format(nFailure, name.GetString());
    success.Format(nSuccess, name.GetString());
    AStatementRunner runner(GetConnection(), statement);
    runner.SetCancelCheck(TakeEscapeKey);
    const AStatementRunner::End end = runner.Execute();
    // The flag follows the action whatever its end; the picture stays the status read.
    SetValidImage(bOnline);
    if (end == AStatementRunner::kDone)
    {
        ShowOutputText(success);
        return;
    }
    ShowOutputText(failure);
    if (!runner.GetError().IsEmpty())
        ShowOutputText(runner.GetError());
}

BOOL ATreeOracleElement::RunReported(const CString& statement, const CString& message, BOOL bCommit,
                                     BOOL bShowMessage)
{
    AConnection* pConnection = GetConnection();
    AStatementRunner runner(pConnection, statement);
    runner.SetCancelCheck(TakeEscapeKey);
    if (bCommit && pConnection)
    {
        AStatementRunner::WorkerSteps steps;
        steps.fnAfter = [pConnection] { pConnection->Commit(); };
        runner.SetWorkerSteps(std::move(steps));
    }
    const AStatementRunner::End end = runner.Execute();
    if (end == AStatementRunner::kDone && bShowMessage)
        ShowOutputText(message);
    else if (end == AStatementRunner::kDone)
    {
        if (AMainFrameServices* pFrame = TarvikApp() ? TarvikApp()->GetMainFrame() : nullptr)
            pFrame->WriteOutputText(message);
    }
    else if (end == AStatementRunner::kFailed)
        ShowOutputText(runner.GetError());
    return end == AStatementRunner::kDone;
}

BOOL ATreeOracleElement::OnDropObject()
{
    return DropReported(TRUE);
}

BOOL ATreeOracleElement::DropReported(BOOL bShowMessage)
{
    BOOL bResult = TRUE;
    if (const CString statement = DropStatement(); !statement.IsEmpty())
        bResult = RunReported(statement, DropMessage(), FALSE, bShowMessage);
    ATreeElement::OnDropObject();
    if (ATreeElement* pParent = GetParentElement(); pParent && pParent->GetTreeItem())
        pParent->refreshCount(pParent);
    return bResult;
}

void ATreeOracleElement::RefreshNode()
{
    ATreeElement::RefreshNode();
    if (GetTreeItem())
        refreshCount(this);
    if (const ATreeNodeRow* pRow = GetNodeRow(); pRow && pRow->bFolder)
        OnExpanding();
}

void ATreeOracleElement::ExpandRows(const CString& statement, int nColumns, BOOL bShowErrors,
                                    const std::function<ATreeElement*(const CatalogueRow& row)>& makeChild)
{
    ExpandOnce(
        [&](AWorkBarDlg* pWorkBar, ATreeElement* pActive)
        {
            AStatementRunner runner(GetConnection(), statement, nColumns);
            runner.SetShowErrors(bShowErrors);
            runner.SetCancelCheck(AskExpandCanceled);
            CString error;
            const int nRead = ReadWithRunner(
                runner,
                [&](const CatalogueRow& row)
                {
                    InsertChild(makeChild(row), pWorkBar, pActive);
                    return true;
                },
                error);
            return EndExpansion(nRead, error);
        });
}

int ATreeOracleElement::CountRows(const CString& statement)
{
    if (!IsChildCheckOn() || IsFilterActive())
        return -1;
    int nCount = -1;
    CString error;
    const int nRead = ReadThroughRunner(
        GetConnection(), statement, 1, TakeEscapeKey,
        [&nCount](const CatalogueRow& row)
        {
            CString first = CatalogueValue(row, 0);
            nCount = std::atoi(first.Trim());
            return false;
        },
        error);
    // A count that cannot be read tells nothing: the node stays expandable.
    return nRead == kReadDone && nCount >= 0 ? nCount : -1;
}

void ATreeOracleElement::ExpandIntoType(const CString& owner, const CString& name, const CString& label)
{
    ExpandInto(
        [&](std::vector<ATreeElement*>& children)
        {
            auto* pType = new ATreeOracleType(&owner, &name);
            pType->SetName(label);
            children.push_back(pType);
        });
}
