// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the Analytic family's descriptor and ATreeAnalyticElement — the drop and
// its statement, the folder mark, the kinds its folders take and the extracts its classes share.
#include "AAnalytic/ATreeAnalyticElement.h"

#include "Connection/AConnection.h"
#include "DBUtilities/AAnalyticUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AAnalyticAuthorizationDDL.h"
#include "DDLGenerator/AAnalyticDomainDDL.h"
#include "DDLGenerator/AAnalyticTableDDL.h"
#include "DDLGenerator/AAnalyticViewDDL.h"

// Refresh (32848) in the menu and on focus; a leaf answers 0 while children are counted and
// expands once into nothing; a refresh commits first and expands again but on the root.
const ATreeFamily kAnalyticFamily = {
    .menu = {{32848}},
    .focusOn = {32848},
    .answers = {.leaf = {0, -1}},
    .leafExpansion = {.bOnce = TRUE},
    .refresh = {.bCommitFirst = TRUE, .eExpandAgain = ATreeFamily::kNotRoot},
};

namespace
{
constexpr const char* kAuthorizations = "SELECT name FROM   public.authorizations ORDER BY name";

// The kinds of the objects whose folders take one, by element type.
struct Kind
{
    int nElementType;
    const char* pszKind;
};
constexpr Kind kKinds[] = {{1010, "SCHEMA"}, {1002, "TABLE"},  {1004, "VIEW"},
                           {1006, "DOMAIN"}, {1013, "COLUMN"}, {1014, "COLUMN"}};
} // namespace

CString ATreeAnalyticElement::RowValue(int nValue)
{
    if (nValue == kSchemaValue)
        return GetSchema();
    if (nValue == kObjectValue)
        return GetObjectName();
    if (nValue == kKindValue)
        for (const Kind& kind : kKinds)
            if (kind.nElementType == GetElementType())
                return kind.pszKind;
    return CString();
}

void ATreeAnalyticElement::CommitConnection(AConnection* pConnection)
{
    EndTransaction(pConnection, TRUE);
}

CString ATreeAnalyticElement::DropStatement()
{
    return RowDropStatement(AAnalyticUtil::QuoteName, DropName());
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
            ShowOutputText(RowDropMessage(DropName()));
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
    KeepFolderMark(*this, pParameters);
}

void ATreeAnalyticElement::KeepFolderMark(ATreeElement& node, const CStringArray* pParameters)
{
    const ATreeNodeRow* pRow = node.GetNodeRow();
    if (pRow == nullptr || !pRow->bFolder || pRow->IsConnectionRoot())
        return;
    if (pParameters == nullptr)
        node.SetRootElement(TRUE);
    else if (pRow->nParameters > 0)
        node.SetRootElement(FALSE);
}

BOOL ATreeAnalyticElement::ExtractByKind(const CString& statement)
{
    AConnection* pConnection = GetConnection();
    CString error;
    const int nRead = ReadThroughRunner(
        pConnection, statement, 3, AStatementRunner::TakeEscapeKey,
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
        pConnection, kAuthorizations, 1, AStatementRunner::TakeEscapeKey,
        [pConnection, &owner](const CatalogueRow& row)
        {
            AddToExtractList(new AAnalyticAuthorizationDDL(pConnection, owner, row[0]));
            return true;
        },
        error);
    return nRead == kReadDone;
}
