// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverElement — the family's menu, focus, leaves, reads and the
// commit of a refresh.
#include "AArchiver/ATreeArchiverElement.h"

#include "AAnalytic/ATreeAnalyticElement.h"
#include "DBUtilities/AStatementRunner.h"

namespace
{
constexpr UINT kRefresh = 32848;
} // namespace

ATreeArchiverElement::ATreeArchiverElement(int nChildren, BOOL bShowErrors)
    : m_nChildren(nChildren), m_bShowErrors(bShowErrors)
{
}

void ATreeArchiverElement::OnRClick()
{
    AppendRefreshMenu();
    AppendRowMenu();
}

void ATreeArchiverElement::OnSetFocus()
{
    EnableNodeCommands();
    EnableCommand(kRefresh, TRUE);
    EnableRowCommands();
}

BOOL ATreeArchiverElement::IsLeaf() const
{
    const ATreeNodeRow* pRow = GetNodeRow();
    return m_nChildren != kCounted && pRow && !pRow->IsListingFolder() && !pRow->HasFolders();
}

int ATreeArchiverElement::checkChild()
{
    if (m_nChildren == kCounted)
        return ATreeElement::checkChild();
    return IsChildCheckOn() && !IsFilterActive() ? m_nChildren : -1;
}

void ATreeArchiverElement::OnExpanding()
{
    if (!IsLeaf())
    {
        ATreeElement::OnExpanding();
        return;
    }
    ExpandOnce([](AWorkBarDlg*, ATreeElement*) { return TRUE; });
}

void ATreeArchiverElement::RefreshNode()
{
    // The catalogue is read again in a transaction of its own.
    ATreeAnalyticElement::CommitConnection(GetConnection());
    ATreeElement::RefreshNode();
    if (!IsConnectionRoot())
        OnExpanding();
}

int ATreeArchiverElement::ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                                      const CatalogueCancelCheck& cancelRequested,
                                      const CatalogueRowSink& sink, CString& error)
{
    return ReadOnWorker(pConnection, statement, nColumns, cancelRequested, sink, error, {});
}

int ATreeArchiverElement::ReadOnWorker(AConnection* pConnection, const CString& statement, int nColumns,
                                       const CatalogueCancelCheck& cancelRequested,
                                       const CatalogueRowSink& sink, CString& error,
                                       const std::function<void(CatalogueRow& row)>& fnEachRow)
{
    if (pConnection == nullptr)
        return kReadFailed;
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    // The Archiver cursor shows the server's text itself, carried to this thread.
    runner.SetShowErrors(m_bShowErrors);
    runner.SetCancelCheck(cancelRequested);
    if (fnEachRow)
    {
        AStatementRunner::WorkerSteps steps;
        steps.fnEachRow = fnEachRow;
        runner.SetWorkerSteps(std::move(steps));
    }
    return ReadWithRunner(runner, sink, error);
}

void ATreeArchiverElement::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    if (pParameters == nullptr && GetNodeRow() && GetNodeRow()->bFolder)
        SetRootElement(TRUE);
}
