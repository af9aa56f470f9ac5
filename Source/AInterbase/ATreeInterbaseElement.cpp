// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseElement — the family's menu, focus, drop rule and catalogue
// reads.
#include "AInterbase/ATreeInterbaseElement.h"

#include "AMenu/AMenu.h"
#include "ATarvikAppServices.h"
#include "AWorkTree.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AInterbaseUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AInterbaseConnection.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"

#include <cstdlib>

namespace
{
constexpr UINT kRefresh = 32848;
constexpr UINT kObjectFinder = 32847;

// The text of a catalogue flag as a number: "NULL", blanks and text without digits are 0.
long FlagNumber(const CString& flag)
{
    CString text = flag;
    text.Trim();
    return text.IsEmpty() ? 0 : std::strtol(text, nullptr, 10);
}
} // namespace

void ATreeInterbaseElement::OnRClick()
{
    AppendRefreshMenu();
    AppendRowMenu();
}

void ATreeInterbaseElement::OnSetFocus()
{
    EnableNodeCommands();
    EnableCommand(kRefresh, TRUE);
    EnableCommand(kObjectFinder, FALSE);
    EnableRowCommands();
}

int ATreeInterbaseElement::ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                                       const CatalogueCancelCheck& cancelRequested,
                                       const CatalogueRowSink& sink, CString& error)
{
    return ReadCatalogue(TRUE, GetListingWork(), pConnection, statement, nColumns, cancelRequested, sink,
                         error);
}

int ATreeInterbaseElement::checkChild()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsListingFolder())
        return ATreeElement::checkChild();
    const ListingWork work = GetCountWork();
    return CountFromCatalogue(
        [&work](AConnection* pConnection, const CString& statement, int nColumns,
                const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error) {
            return ReadCatalogue(FALSE, work, pConnection, statement, nColumns, cancelRequested, sink, error);
        });
}

void ATreeInterbaseElement::RefreshNode()
{
    ATreeElement::RefreshNode();
    if (const ATreeNodeRow* pRow = GetNodeRow(); pRow && pRow->bFolder && !pRow->IsConnectionRoot())
        OnExpanding();
}

BOOL ATreeInterbaseElement::OnDropObject()
{
    if (IsClone())
        return TRUE;
    return RefuseDrop();
}

void ATreeInterbaseElement::OnNewObject()
{
    // The folder and the create mode are what a form would work on; there is no InterBase form.
    const ATreeNodeRow* pRow = GetNodeRow();
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp && pRow && pRow->bFolder && pRow->newObject.nFormTemplate == 0)
        pApp->SetFormElement(this, FALSE);
    ATreeElement::OnNewObject();
}

BOOL ATreeInterbaseElement::IsSystemObject(ATreeElement& node)
{
    return FlagNumber(node.StoredValue(2)) != 0;
}

BOOL ATreeInterbaseElement::IsSystemDomain(ATreeElement& node)
{
    return IsSystemObject(node) || node.StoredValue(1).Left(4) == "RDB$";
}

int ATreeInterbaseElement::ReadCatalogue(BOOL bCommit, const ListingWork& work, AConnection* pConnection,
                                         const CString& statement, int nColumns,
                                         const CatalogueCancelCheck& cancelRequested,
                                         const CatalogueRowSink& sink, CString& error)
{
    if (pConnection == nullptr)
        return kReadFailed;
    auto* pInterbase = dynamic_cast<AInterbaseConnection*>(pConnection);
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    runner.SetCancelCheck(cancelRequested);
    AStatementRunner::WorkerSteps steps;
    steps.fnBefore = [&](CString& failure)
    {
        if (pInterbase && bCommit && pInterbase->CommitTransaction() != 0)
        {
            failure = pInterbase->GetErrorText();
            return FALSE;
        }
        if (work.fnBeforeList)
        {
            // The runner makes its cursor from the statement after this step.
            CString text = runner.GetStatement();
            work.fnBeforeList(pConnection, text);
            runner.SetStatement(text);
        }
        return TRUE;
    };
    // The listing stays open while the per-row lookups run: the run still holds the connection.
    steps.fnEachRow = [&](AStatementRunner::Row& row)
    {
        if (!row.empty())
            row[0].TrimRight();
        if (work.fnEachRow)
            work.fnEachRow(pConnection, row);
    };
    runner.SetWorkerSteps(AStatementRunner::HoldingConnection(pConnection, std::move(steps)));
    return ReadWithRunner(runner, sink, error);
}

BOOL ATreeInterbaseElement::ReadOneRow(AConnection* pConnection, const CString& statement, int nColumns,
                                       CatalogueRow& row)
{
    row.clear();
    if (pConnection == nullptr)
        return FALSE;
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    runner.SetShowErrors(TRUE);
    runner.SetWorkerSteps(AStatementRunner::HoldingConnection(pConnection, AStatementRunner::WorkerSteps{}));
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
        return FALSE;
    for (CString& value : row)
        value.TrimRight();
    return TRUE;
}

void ATreeInterbaseElement::LabelCloneWithConnection(ATreeElement* pCopy, AConnection* pConnection)
{
    auto* pInterbase = dynamic_cast<AInterbaseConnection*>(pConnection);
    if (pCopy == nullptr || pInterbase == nullptr || pCopy->GetTreeCtrl() == nullptr ||
        pCopy->GetTreeItem() == nullptr)
        return;
    CString where;
    where.Format("%s - %s", pInterbase->GetDatabase()->GetString(), pInterbase->GetUser()->GetString());
    where.MakeUpper();
    CString label;
    label.Format("%s - %s", pCopy->GetName().GetString(), where.GetString());
    pCopy->SetName(label);
    pCopy->GetTreeCtrl()->SetItemText(pCopy->GetTreeItem(), label);
}

ATreeInterbaseElement::ListingWork ATreeInterbaseElement::KeyListingWork()
{
    ListingWork work;
    work.fnEachRow = [](AConnection*, CatalogueRow& row)
    {
        if (row.size() < 2)
            return;
        row[1].TrimRight();
        CString label;
        label.Format("%s - %s", row[0].GetString(), row[1].GetString());
        row.push_back(label);
    };
    return work;
}

ATreeInterbaseElement::ListingWork ATreeInterbaseElement::IndexColumnsWork(const char* pszFormat,
                                                                           std::shared_ptr<CString> pIndex,
                                                                           const CString& constraint,
                                                                           BOOL bColumns)
{
    auto pRelation = std::make_shared<CString>();
    ListingWork work;
    work.fnBeforeList =
        [pszFormat, pIndex, pRelation, constraint, bColumns](AConnection* pConnection, CString& statement)
    {
        AInterbaseUtil util;
        if (pIndex->IsEmpty() && !constraint.IsEmpty())
            *pIndex = util.GetConstraintIndex(pConnection, constraint);
        statement.Format(pszFormat, AInterbaseUtil::Literal(*pIndex).GetString());
        // One index belongs to one table: looked up once, not once per column.
        if (bColumns && !pIndex->IsEmpty())
            *pRelation = util.GetIndexTable(pConnection, *pIndex);
    };
    if (bColumns)
        work.fnEachRow = [pRelation](AConnection* pConnection, CatalogueRow& row)
        { row.push_back(AInterbaseUtil().GetColumnDefinition(pConnection, *pRelation, row[0])); };
    return work;
}

void ATreeInterbaseElement::SetIndexParameter(const CString& index)
{
    CString trimmed = index;
    trimmed.TrimRight();
    SetStoredStringParameter(trimmed, 2);
}

ATreeInterbaseElement::ListingWork ATreeInterbaseElement::StoredIndexWork(BOOL bCount, BOOL bByConstraint)
{
    const ATreeNodeRow* pRow = GetNodeRow();
    SOFT_ASSERT(pRow && pRow->IsListingFolder(), return {});
    return IndexColumnsWork(bCount ? pRow->expansion.pszCount : pRow->expansion.pszList,
                            std::make_shared<CString>(StoredValue(2)),
                            bByConstraint ? StoredValue(1) : CString(), !bCount);
}
