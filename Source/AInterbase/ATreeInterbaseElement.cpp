// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseElement — the family's menu, focus, drop rule and catalogue
// reads.
#include "AInterbase/ATreeInterbaseElement.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AStatementRunner.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AInterbaseConnection.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"

#include <cstdlib>

namespace
{
constexpr UINT kRefresh = 32848;
constexpr UINT kObjectFinder = 32847;
constexpr UINT kNotDropped = 61307; // "%s has not been dropped: ..."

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

void ATreeInterbaseElement::OnExpanding()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsListingFolder())
    {
        ATreeElement::OnExpanding();
        return;
    }
    const ListingWork work = GetListingWork();
    ExpandFromCatalogue(
        [&work](AConnection* pConnection, const CString& statement, int nColumns,
                const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error) {
            return ReadCatalogue(TRUE, work, pConnection, statement, nColumns, cancelRequested, sink, error);
        });
}

int ATreeInterbaseElement::checkChild()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsListingFolder())
        return ATreeElement::checkChild();
    return CountFromCatalogue(
        [](AConnection* pConnection, const CString& statement, int nColumns,
           const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error)
        { return ReadCatalogue(FALSE, {}, pConnection, statement, nColumns, cancelRequested, sink, error); });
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
    CString text;
    text.Format(AfxLoadText(kNotDropped), GetName().GetString());
    ShowOutputText(text);
    return FALSE;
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
            work.fnBeforeList(pConnection);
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
    runner.SetWorkerSteps(AStatementRunner::HoldingBusy(pInterbase, std::move(steps)));
    return ReadWithRunner(runner, sink, error);
}
