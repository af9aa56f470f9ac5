// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the family's descriptor, the object node's drop and the reads and hooks the
// Oracle rows share.
#include "AOracle/ATreeOracleElement.h"

#include "Services/AMainFrameServices.h"
#include "AMenu/AMenu.h"
#include "AOracle/ATreeOracleType.h"
#include "Services/ATarvikAppServices.h"
#include "Connection/AConnection.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "Tree/AWorkTree.h"
#include "Services/ATreeHost.h"
#include "Base/QuoteIdentifier.h"

#include "core/Diagnostics.h"

#include <cstdlib>
#include <utility>

namespace
{
// How a compile of AOracleUtil shows its outcome on the node compiled.
[[maybe_unused]] const bool kValidImageSetterInstalled = []
{
    // Runs while this file's namespace-scope objects are initialized; the constant exists so that
    // the lambda is called. The call goes through the node, so a class with its own SetValidImage
    // shows the state in its own way.
    AOracleUtil::SetValidImageSetter([](ATreeElement* pNode, BOOL bValid) { pNode->SetValidImage(bValid); });
    return true;
}();
} // namespace

// clang-format off
const ATreeFamily kOracleFamily = {
    // Refresh current node, then the server commands, each grayed without a connection: DBA
    // ToolBox, Databasemonitor, Instancemanager, Lockmanager, Sessionmanager, Database Size,
    // Explainplan.
    .menu = {{32848}, {8773, 0, ATreeNodeRow::kNeedsConnection}, {8719, 0, ATreeNodeRow::kNeedsConnection},
             {8718, 0, ATreeNodeRow::kNeedsConnection}, {32834, 0, ATreeNodeRow::kNeedsConnection},
             {32934, 0, ATreeNodeRow::kNeedsConnection}, {32839, 0, ATreeNodeRow::kNeedsConnection},
             {32854, 0, ATreeNodeRow::kNeedsConnection}},
    .focusOn = {32848},
    .focusConnected = {8773, 8719, 8718, 32834, 32934, 32839, 32854},
    .focusObjectNodes = {32910, 32909}, // every object node offers debugging and profiling
    // An object node tells its children without a statement: none for a leaf, some otherwise.
    .answers = {.objectLeaf = {0, -1}, .objectChildren = {1, -1}},
    // A leaf object node drops its placeholder while its connection is free, its siblings sorted.
    .leafExpansion = {.bNeedsFreeConnection = TRUE, .bDropsPlaceholder = TRUE,
                      .eSort = ATreeFamily::kSortSiblings, .bObjectNodesOnly = TRUE},
    .refresh = {.bRecount = TRUE, .eExpandAgain = ATreeFamily::kFolders}};
// clang-format on

void ATreeOracleElement::TakeValidStatus(ATreeElement& child, const std::vector<CString>& row)
{
    // A row without column 1 reads as an empty text and so marks the child invalid. Trailing
    // blanks are ignored, but the comparison is case-sensitive.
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
    // The empty text makes DropReported skip the server and go on with the tree's own steps.
    if (GetNodeRow() == nullptr || !GetNodeRow()->IsObjectNode())
        return CString();
    return RowDropStatement([this](const CString& name) { return QuoteIdentifier(GetConnection(), name); },
                            GetObjectName());
}

CString ATreeOracleElement::QuotedName()
{
    AConnection* pConnection = GetConnection();
    // Each name is quoted by itself with the dot outside; quoting the joined text would make one
    // identifier of A.B.
    return QuoteIdentifier(pConnection, GetSchema()) + "." + QuoteIdentifier(pConnection, GetObjectName());
}

void ATreeOracleElement::RunTruncate(const char* pszPrefix, UINT nMessage)
{
    const CString name = QuotedName();
    CString message;
    message.Format(nMessage, name.GetString());
    // Nothing is put between prefix and name, so pszPrefix must end with its own blank.
    RunReported(pszPrefix + name, message);
}

void ATreeOracleElement::ShowValidImage(int nImage, BOOL bValid)
{
    if (GetTreeCtrl() && GetTreeItem())
        GetTreeCtrl()->SetItemImage(GetTreeItem(), nImage, nImage);
    // The qualified call avoids virtual dispatch: a class whose SetValidImage calls ShowValidImage
    // would otherwise come back here without end.
    ATreeOracleElement::SetValidImage(bValid);
    SetValidKnown(TRUE);
}

void ATreeOracleElement::AddListingRowStep(ATreeRead eRead, AStatementRunner& runner,
                                           std::function<void(std::vector<CString>& row)> fnStep)
{
    if (eRead == ATreeRead::List)
        AddRowStep(runner, std::move(fnStep));
}

BOOL ATreeOracleElement::DropPlaceholderWhileFree(ATreeElement& node)
{
    AConnection* pConnection = node.GetConnection();
    // The order matters: CheckBusy is reached only with a connection. On FALSE the placeholder is
    // left where it is.
    if (!AUtil().IsConnected() || pConnection == nullptr || pConnection->CheckBusy())
        return FALSE;
    node.DeleteDummyElement();
    if (node.GetTreeCtrl() && node.GetTreeItem())
        node.GetTreeCtrl()->SelectItem(node.GetTreeItem());
    return TRUE;
}

void ATreeOracleElement::ExpandLeafUnsorted(ATreeElement& node)
{
    DropPlaceholderWhileFree(node);
}

void ATreeOracleElement::ExpandEmptyFolder(ATreeElement& node)
{
    // Sorting is tied to the placeholder's removal; with a busy or absent connection the folder is
    // left untouched.
    if (DropPlaceholderWhileFree(node))
        node.SortChildren(&node, TRUE);
}

CString ATreeOracleElement::DropMessage()
{
    return RowDropMessage(GetObjectName());
}

void ATreeOracleElement::SetOnlineReported(const char* pszStatement, BOOL bOnline)
{
    const CString name = GetObjectName();
    CString statement, failure, success;
    // Only the statement takes the quoted name; both messages show it as stored. pszStatement is
    // used as a format and must hold exactly one "%s".
    statement.Format(pszStatement, QuoteIdentifier(GetConnection(), name).GetString());
    // Both texts are prepared before the run: with bOnline FALSE, for example, 839 is the failure
    // and 838 the success.
    const UINT nFailure = bOnline ? 837 : 839, nSuccess = bOnline ? 1261 : 838;
    failure.Format(nFailure, name.GetString());
    success.Format(nSuccess, name.GetString());
    AStatementRunner runner(GetConnection(), statement);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    const AStatementRunner::End end = runner.Execute();
    // The flag follows the action whatever its end; the picture stays the status read.
    SetValidImage(bOnline);
    if (end == AStatementRunner::kDone)
    {
        ShowOutputText(success);
        return;
    }
    // Reached for every end but kDone, so an Escape also reports failure here, unlike in
    // RunReported, which stays silent then. The second line appears only when the runner has an
    // error text.
    ShowOutputText(failure);
    if (!runner.GetError().IsEmpty())
        ShowOutputText(runner.GetError());
}

BOOL ATreeOracleElement::RunReported(const CString& statement, const CString& message, BOOL bCommit,
                                     BOOL bShowMessage)
{
    AConnection* pConnection = GetConnection();
    AStatementRunner runner(pConnection, statement);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    if (bCommit && pConnection)
    {
        AStatementRunner::WorkerSteps steps;
        // The commit is a step of the runner, so it must be set before Execute. The lambda holds
        // the bare pointer, and the connection has to stay alive until the run is over.
        steps.fnAfter = [pConnection] { pConnection->Commit(); };
        runner.SetWorkerSteps(std::move(steps));
    }
    const AStatementRunner::End end = runner.Execute();
    // Three outcomes write something: done with the bar shown, done without it, and failed. A run
    // broken off by Escape matches none of them, writes nothing and returns FALSE.
    if (end == AStatementRunner::kDone && bShowMessage)
        ShowOutputText(message);
    else if (end == AStatementRunner::kDone)
    {
        // Without an application or main frame the message is dropped; the result is still TRUE.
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
    // Stays TRUE when there is no statement, so a node without a drop of its own counts as
    // dropped.
    BOOL bResult = TRUE;
    if (const CString statement = DropStatement(); !statement.IsEmpty())
        bResult = RunReported(statement, DropMessage(), FALSE, bShowMessage);
    // Named with its class, since a plain call would dispatch to the override above and recurse
    // through DropReported. It runs after a failed statement too.
    ATreeElement::OnDropObject();
    // The recount comes after the base's drop and is skipped for a parent that has no item in the
    // tree.
    if (ATreeElement* pParent = GetParentElement(); pParent && pParent->GetTreeItem())
        pParent->refreshCount(pParent);
    return bResult;
}

void ATreeOracleElement::ExpandRows(const CString& statement, int nColumns,
                                    const std::function<ATreeElement*(const CatalogueRow& row)>& makeChild)
{
    ExpandOnce(
        [&](ATreeHost* pWorkBar, ATreeElement* pActive)
        {
            CString error;
            // The result and the error text both go to EndExpansion, which settles how the
            // expansion ends; children are inserted during the read, so some may already be in the
            // tree when it fails.
            const int nRead = ReadCatalogue(
                ATreeRead::List, statement, nColumns, AskExpandCanceled,
                [&](const CatalogueRow& row)
                {
                    InsertChild(makeChild(row), pWorkBar, pActive);
                    // True asks for the next row; the reader in CountRows returns false to stop
                    // after its first.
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
    // Keeps its -1 when the statement yields no row, so that case is reported as unknown and not
    // as 0.
    int nCount = -1;
    CString error;
    const int nRead = ReadCatalogue(
        ATreeRead::Count, statement, 1, AStatementRunner::TakeEscapeKey,
        [&nCount](const CatalogueRow& row)
        {
            CString first = CatalogueValue(row, 0);
            // The text " 42 " gives 42. A text that does not start with a number gives 0, which is
            // then returned as a real count.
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
            // Labelled before it is handed over, so the text is in place when ExpandInto inserts
            // the node.
            pType->SetName(label);
            children.push_back(pType);
        });
}
