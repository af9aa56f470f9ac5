// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresElement — the family's menu, focus, counts, leaves and drops.
#include "AIngres/ATreeIngresElement.h"

#include "Connection/AConnection.h"
#include "DBUtilities/AIngresUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"

#include "core/StringTable.h"

#include <cstdlib>

namespace
{
constexpr UINT kRefresh = 32848;
constexpr UINT kObjectFinder = 32847;
} // namespace

void ATreeIngresElement::OnRClick()
{
    AppendRefreshMenu();
    AppendRowMenu();
}

void ATreeIngresElement::OnSetFocus()
{
    EnableNodeCommands();
    EnableCommand(kRefresh, TRUE);
    EnableCommand(kObjectFinder, FALSE);
    EnableRowCommands();
}

BOOL ATreeIngresElement::IsLeaf() const
{
    const ATreeNodeRow* pRow = GetNodeRow();
    return pRow && !pRow->IsListingFolder() && !pRow->HasFolders() && !pRow->bHasChildren &&
           !pRow->IsConnectionRoot();
}

BOOL ATreeIngresElement::IsSystemObject(ATreeElement& node)
{
    return node.StoredValue(2) == "$ingres";
}

int ATreeIngresElement::ReadShowingErrors(AConnection* pConnection, const CString& statement, int nColumns,
                                          const CatalogueCancelCheck& cancelRequested,
                                          const CatalogueRowSink& sink, CString& error)
{
    if (pConnection == nullptr)
        return kReadFailed;
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    runner.SetShowErrors(TRUE); // the Ingres cursor shows the server's text
    runner.SetCancelCheck(cancelRequested);
    return ReadWithRunner(runner, sink, error);
}

int ATreeIngresElement::ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                    CString& error)
{
    return ReadShowingErrors(pConnection, statement, nColumns, cancelRequested, sink, error);
}

int ATreeIngresElement::CountShowingErrors(const CString& statement, BOOL* pFailed)
{
    CString first, error;
    BOOL bFirst = TRUE;
    const int nRead = ReadShowingErrors(
        GetConnection(), statement, 1, TakeEscapeKey,
        [&](const CatalogueRow& row)
        {
            if (bFirst && !row.empty())
                first = row[0];
            bFirst = FALSE;
            return true;
        },
        error);
    if (pFailed)
        *pFailed = nRead != kReadDone;
    if (nRead != kReadDone)
        return 0;
    first.Trim();
    return std::atoi(first);
}

int ATreeIngresElement::checkChild()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr)
        return 0;
    if (pRow->bHasChildren)
        return 1;
    const BOOL bReports = IsChildCheckOn() && !IsFilterActive();
    if (pRow->IsListingFolder() && pRow->expansion.pszCount)
        return bReports && GetConnection() ? CountShowingErrors(CatalogueStatement(pRow->expansion.pszCount))
                                           : -1;
    if (IsLeaf())
        return bReports ? 0 : -1;
    if (pRow->IsListingFolder())
        return bReports ? 1 : -1;
    return ATreeElement::checkChild();
}

void ATreeIngresElement::OnExpanding()
{
    if (!IsLeaf())
    {
        ATreeElement::OnExpanding();
        return;
    }
    AConnection* pConnection = GetConnection();
    if (!AUtil().IsConnected() || pConnection == nullptr || pConnection->CheckBusy())
        return;
    DeleteDummyElement();
    ATreeElement::OnExpanding();
    SortChildren(this, TRUE);
}

CString ATreeIngresElement::DropStatement()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || pRow->object.pszDropPrefix == nullptr)
        return CString();
    return pRow->object.pszDropPrefix + AIngresUtil::QuoteName(GetSchema()) + "." +
           AIngresUtil::QuoteName(GetObjectName());
}

BOOL ATreeIngresElement::OnDropObject()
{
    // A root does nothing here; a clone leaves the project and the object stays on the server.
    if (IsConnectionRoot() || IsClone())
        return TRUE;
    const ATreeNodeRow* pRow = GetNodeRow();
    const CString statement = DropStatement();
    if (!statement.IsEmpty())
    {
        CString text;
        text.Format(AfxLoadText(pRow->object.nDropMessage), GetSchema().GetString(),
                    GetObjectName().GetString());
        return RunDropStatement(statement, text);
    }
    if (pRow && pRow->object.bObject)
        return RefuseDrop();
    return ATreeElement::OnDropObject();
}

BOOL ATreeIngresElement::OnExtractObject()
{
    return TRUE;
}

void ATreeIngresElement::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    if (pParameters == nullptr && GetNodeRow() && GetNodeRow()->bFolder)
        SetRootElement(TRUE);
}
