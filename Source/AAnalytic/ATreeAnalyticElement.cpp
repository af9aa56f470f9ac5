// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticElement — the family's menu, focus, leaves, commit on refresh
// and drop, the drop statement, and the readers and extracts its classes share.
#include "AAnalytic/ATreeAnalyticElement.h"

#include "Connection/AConnection.h"
#include "DBUtilities/AAnalyticUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AAnalyticAuthorizationDDL.h"
#include "DDLGenerator/AAnalyticDomainDDL.h"
#include "DDLGenerator/AAnalyticTableDDL.h"
#include "DDLGenerator/AAnalyticViewDDL.h"

#include "core/StringTable.h"

#include <cstdlib>

namespace
{
constexpr UINT kRefresh = 32848;
constexpr const char* kAuthorizations = "SELECT name FROM   public.authorizations ORDER BY name";
} // namespace

ATreeAnalyticElement::ATreeAnalyticElement(Leaf eLeaf, BOOL bDomainTexts)
    : m_eLeaf(eLeaf), m_bDomainTexts(bDomainTexts)
{
}

int ATreeAnalyticElement::ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                                      const CatalogueCancelCheck& cancelRequested,
                                      const CatalogueRowSink& sink, CString& error)
{
    if (m_bDomainTexts)
        return ReadWithDomainNames(pConnection, statement, nColumns, cancelRequested, sink, error);
    return ATreeElement::ReadListing(pConnection, statement, nColumns, cancelRequested, sink, error);
}

void ATreeAnalyticElement::OnRClick()
{
    AppendRefreshMenu();
    AppendRowMenu();
}

void ATreeAnalyticElement::OnSetFocus()
{
    EnableNodeCommands();
    EnableCommand(kRefresh, TRUE);
    EnableRowCommands();
}

int ATreeAnalyticElement::checkChild()
{
    const BOOL bReported = IsChildCheckOn() && !IsFilterActive();
    switch (m_eLeaf)
    {
    case Leaf::Placeholder:
        return bReported ? 0 : -1;
    case Leaf::Folders:
        return bReported ? 1 : -1;
    case Leaf::None:
        break;
    }
    return ATreeElement::checkChild();
}

void ATreeAnalyticElement::OnExpanding()
{
    if (m_eLeaf == Leaf::None)
    {
        ATreeElement::OnExpanding();
        return;
    }
    ExpandOnce(
        [this](AWorkBarDlg* pWorkBar, ATreeElement* pActive)
        {
            std::vector<ATreeElement*> folders;
            if (m_eLeaf == Leaf::Folders)
                MakeFolders(folders);
            for (ATreeElement* pFolder : folders)
                InsertChild(pFolder, pWorkBar, pActive);
            return TRUE;
        });
}

void ATreeAnalyticElement::CommitConnection(AConnection* pConnection)
{
    EndTransaction(pConnection, TRUE);
}

void ATreeAnalyticElement::RefreshNode()
{
    // The catalogue is read again in a transaction of its own.
    CommitConnection(GetConnection());
    ATreeElement::RefreshNode();
    if (!IsConnectionRoot())
        OnExpanding();
}

CString ATreeAnalyticElement::DropStatement()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || pRow->object.pszDropPrefix == nullptr)
        return CString();
    if (pRow->object.bNameOnly)
        return pRow->object.pszDropPrefix + AAnalyticUtil::QuoteName(DropName());
    return pRow->object.pszDropPrefix + AAnalyticUtil::QuoteName(GetSchema()) + "." +
           AAnalyticUtil::QuoteName(GetObjectName());
}

BOOL ATreeAnalyticElement::OnDropObject()
{
    if (IsConnectionRoot())
        return TRUE;
    // A clone leaves the project; the object stays on the server.
    if (IsClone())
        return ATreeElement::OnDropObject();
    BOOL bResult = TRUE;
    const CString statement = DropStatement();
    AConnection* pConnection = GetConnection();
    if (!statement.IsEmpty())
    {
        AStatementRunner runner(pConnection, statement, 0);
        bResult = pConnection != nullptr && runner.Execute() == AStatementRunner::kDone;
        if (bResult)
        {
            const ATreeNodeRow::Object& object = GetNodeRow()->object;
            CString text;
            if (object.bNameOnly)
                text.Format(AfxLoadText(object.nDropMessage), DropName().GetString());
            else
                text.Format(AfxLoadText(object.nDropMessage), GetSchema().GetString(),
                            GetObjectName().GetString());
            ShowOutputText(text);
        }
        else
        {
            CString error = runner.GetError();
            error.TrimRight("\r\n");
            ShowOutputText(error);
        }
    }
    // Done or refused, the drop ends its transaction.
    CommitConnection(pConnection);
    ATreeElement::OnDropObject();
    return bResult;
}

void ATreeAnalyticElement::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    if (pParameters == nullptr && GetNodeRow() && GetNodeRow()->bFolder)
        SetRootElement(TRUE);
}

void ATreeAnalyticElement::NameColumnFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 4)
        return;
    CString label;
    AAnalyticUtil().FormatColumnType(label, row[0], row[1], row[2], row[3], TRUE);
    child.SetName(label);
}

CString ATreeAnalyticElement::ColumnLabel(ATreeElement& column, const CString& domain)
{
    CString suffix;
    suffix.Format(" (%s)", domain.GetString());
    // A clone and a node read from a project are named with the item text, which carries it.
    const CString& name = column.GetName();
    if (domain.IsEmpty() ||
        (name.GetLength() >= suffix.GetLength() && name.Right(suffix.GetLength()) == suffix))
        return name;
    return name + suffix;
}

int ATreeAnalyticElement::ReadWithDomainNames(AConnection* pConnection, const CString& statement,
                                              int nColumns, const CatalogueCancelCheck& cancelRequested,
                                              const CatalogueRowSink& sink, CString& error)
{
    return ReadWithRowStep(pConnection, statement, nColumns, cancelRequested, sink, error,
                           [](AConnection* pOn, std::vector<CString>& row)
                           {
                               CString domain;
                               if (row.size() >= 5)
                               {
                                   CString id = row[4];
                                   id.Trim();
                                   AAnalyticUtil().GetDomainName(domain, pOn, std::atoi(id));
                                   domain.Trim();
                               }
                               row.push_back(domain);
                           });
}

int ATreeAnalyticElement::ReadWithRowStep(
    AConnection* pConnection, const CString& statement, int nColumns,
    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error,
    std::function<void(AConnection* pConnection, std::vector<CString>& row)> fnEachRow)
{
    if (pConnection == nullptr)
        return kReadFailed;
    AStatementRunner runner(pConnection, statement, nColumns);
    runner.SetCancelCheck(cancelRequested);
    AStatementRunner::WorkerSteps steps;
    // The step runs on the worker, on the same connection, while the listing stays open.
    steps.fnEachRow = [pConnection, fnEachRow = std::move(fnEachRow)](AStatementRunner::Row& row)
    { fnEachRow(pConnection, row); };
    runner.SetWorkerSteps(std::move(steps));
    return ReadWithRunner(runner, sink, error);
}

BOOL ATreeAnalyticElement::ExtractByKind(const CString& statement)
{
    AConnection* pConnection = GetConnection();
    CString error;
    const int nRead = ReadThroughRunner(
        pConnection, statement, 3, TakeEscapeKey,
        [pConnection](const CatalogueRow& row)
        {
            CString kind = row[0];
            kind.Trim();
            if (kind == "TABLE")
                AddToExtractList(new AAnalyticTableDDL(pConnection, row[1], row[2]));
            else if (kind == "VIEW")
                AddToExtractList(new AAnalyticViewDDL(pConnection, row[1], row[2]));
            else if (kind == "DOMAIN")
                AddToExtractList(new AAnalyticDomainDDL(pConnection, row[1], row[2]));
            return true;
        },
        error);
    return nRead == kReadDone;
}

BOOL ATreeAnalyticElement::ExtractAuthorizations()
{
    AConnection* pConnection = GetConnection();
    const CString owner = GetConnectionInfo1();
    CString error;
    const int nRead = ReadThroughRunner(
        pConnection, kAuthorizations, 1, TakeEscapeKey,
        [pConnection, &owner](const CatalogueRow& row)
        {
            AddToExtractList(new AAnalyticAuthorizationDDL(pConnection, owner, row[0]));
            return true;
        },
        error);
    return nRead == kReadDone;
}
