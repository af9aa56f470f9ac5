// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: the family's descriptor with its database step, the drop, the owner and a
// new stored procedure from the template.
#include "AMSSQL/ATreeMSSQLElement.h"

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

void ATreeMSSQLElement::ReadInNodeDatabase(ATreeElement& node, ATreeRead, AStatementRunner& runner)
{
    InDatabase(runner, node.GetConnection(), node.GetSchema());
}

void ATreeMSSQLElement::ReadInMaster(ATreeElement& node, ATreeRead, AStatementRunner& runner)
{
    runner.TakeWorkerSteps(); // master in place of the node's database
    InDatabase(runner, node.GetConnection(), CString("master"));
}

void ATreeMSSQLElement::OpenNewProcedure()
{
    AMSSQLSourceDlg dialog(nullptr);
    dialog.SetObjectType(708);
    if (dialog.DoModal() != IDOK)
        return;
    OpenNewSource(dialog.GetSourceText(), 8, 54);
}
