// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: the family's descriptor with its database step, the drop, owner and
// statements, and a new stored procedure from the template.
#include "AMSSQL/ATreeMSSQLElement.h"

#include "Connection/AConnection.h"
#include "Dialogs/MSSQLDialogs/AMSSQLSourceDlg.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "DBUtilities/AStatementRunner.h"

// clang-format off
const ATreeFamily kMSSQLFamily = {
    .menu = {{32848}, {8773, 0, ATreeNodeRow::kNeedsConnection}, {32934, 0, ATreeNodeRow::kNeedsConnection}}, // Refresh, DBA ToolBox, Sessionmanager
    .focusOn = {32848},              // Refresh
    .focusConnected = {8773, 32934}, // DBA toolbox, Sessions
    .reading = {.bReadAhead = TRUE, .bErrorBox = TRUE, .pfnPrepare = ATreeMSSQLElement::ReadInNodeDatabase},
    .answers = {.listingNode = {1, -1}},
    .bInsertsInBlocks = TRUE,
    .refresh = {.bRecount = TRUE, .eExpandAgain = ATreeFamily::kAlways}};
// clang-format on

namespace
{
// The worker steps of a run in the database (none given: no switch), inside the hold.
AStatementRunner::WorkerSteps InDatabase(AConnection* pConnection, const CString& database)
{
    AStatementRunner::WorkerSteps steps;
    if (!database.IsEmpty())
        steps.fnBefore = [pConnection, database](CString& failure)
        { return pConnection->MakeDatabaseCurrent(database, failure); };
    return steps;
}

} // namespace

ATreeMSSQLElement::ATreeMSSQLElement(int nOwnerParameter)
    : ATreeElement(kMSSQLFamily), m_nOwnerParameter(nOwnerParameter)
{
}

BOOL ATreeMSSQLElement::OnDropObject()
{
    ATreeElement::OnDropObject();
    if (ATreeElement* pParent = GetParentElement(); pParent && pParent->GetTreeItem())
        pParent->refreshCount(pParent);
    return TRUE;
}

void ATreeMSSQLElement::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    // Tables without a recorded owner belong to dbo (a node without parameters gets them later).
    if (m_nOwnerParameter != ATreeNodeRow::kNone && GetStoredParameters().GetSize() > 0 &&
        StoredValue(m_nOwnerParameter).IsEmpty())
        SetStoredStringParameter(CString("dbo"), m_nOwnerParameter);
}

CString ATreeMSSQLElement::GetOwner() const
{
    return m_nOwnerParameter == ATreeNodeRow::kNone ? CString() : StoredValue(m_nOwnerParameter);
}

CString ATreeMSSQLElement::QualifiedTable(const CString& database, const CString& owner, const CString& table)
{
    return AMSSqlUtil::QuoteName(database) + "." + AMSSqlUtil::QuoteName(owner) + "." +
           AMSSqlUtil::QuoteName(table);
}

CString ATreeMSSQLElement::KeepPlaceholder(AConnection*, const CString&)
{
    return CString("%s");
}

int ATreeMSSQLElement::ReadInDatabase(const CString& database, AConnection* pConnection,
                                      const CString& statement, int nColumns,
                                      const CatalogueCancelCheck& cancelRequested,
                                      const CatalogueRowSink& sink, CString& error, BOOL bReadAhead)
{
    if (pConnection == nullptr)
        return kReadFailed;
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    runner.SetCancelCheck(cancelRequested);
    runner.SetReadAhead(bReadAhead);
    runner.SetWorkerSteps(
        AStatementRunner::HoldingConnection(pConnection, InDatabase(pConnection, database)));
    return ReadWithRunner(runner, sink, error);
}

BOOL ATreeMSSQLElement::ExecuteHeld(AConnection* pConnection, const CString& statement, CString& error)
{
    return ExecuteInDatabase(CString(), pConnection, statement, error);
}

BOOL ATreeMSSQLElement::ExecuteInDatabase(const CString& database, AConnection* pConnection,
                                          const CString& statement, CString& error)
{
    if (pConnection == nullptr)
        return FALSE;
    AStatementRunner runner(pConnection, statement, 0);
    runner.SetCancelCheck(TakeEscapeKey);
    runner.SetWorkerSteps(
        AStatementRunner::HoldingConnection(pConnection, InDatabase(pConnection, database)));
    if (runner.Execute() == AStatementRunner::kDone)
        return TRUE;
    error = runner.GetError();
    return FALSE;
}

void ATreeMSSQLElement::ReadInNodeDatabase(ATreeElement& node, ATreeRead, AStatementRunner& runner)
{
    runner.SetWorkerSteps(InDatabase(node.GetConnection(), node.GetSchema()));
}

void ATreeMSSQLElement::ReadInMaster(ATreeElement& node, ATreeRead, AStatementRunner& runner)
{
    runner.SetWorkerSteps(InDatabase(node.GetConnection(), CString("master")));
}

void ATreeMSSQLElement::OpenNewProcedure()
{
    AMSSQLSourceDlg dialog(nullptr);
    dialog.SetObjectType(708);
    if (dialog.DoModal() != IDOK)
        return;
    OpenNewSource(dialog.GetSourceText(), 8, 54);
}
