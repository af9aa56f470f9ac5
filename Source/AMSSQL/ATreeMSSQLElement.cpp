// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLElement — the family's menu, focus, refresh, drop, owner and the
// catalogue reads in the node's database, and a new stored procedure from the template.
#include "AMSSQL/ATreeMSSQLElement.h"

#include "AMenu/AMenu.h"
#include "Dialogs/MSSQLDialogs/AMSSQLSourceDlg.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Connection/AConnection.h"
#include "Kernel/AMSSQLConnection.h"

#include "core/Diagnostics.h"

#include <cctype>

namespace
{
constexpr UINT kRefresh = 32848;
constexpr UINT kDbaToolbox = 8773;
constexpr UINT kSessions = 32934;

// An object id as the lookup gives it: digits only (a leading minus allowed).
BOOL IsId(const CString& text)
{
    if (text.IsEmpty())
        return FALSE;
    for (const char* p = text; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)) && !(p == text.GetString() && *p == '-'))
            return FALSE;
    return TRUE;
}
} // namespace

ATreeMSSQLElement::ATreeMSSQLElement(int nOwnerParameter) : m_nOwnerParameter(nOwnerParameter) {}

void ATreeMSSQLElement::OnRClick()
{
    AMenu* pMenu = AppendRefreshMenu();
    SOFT_ASSERT(pMenu, return );
    pMenu->AppendCommand(kDbaToolbox, 0, TRUE);
    pMenu->AppendCommand(kSessions, 0, TRUE);
    AppendRowMenu();
}

void ATreeMSSQLElement::OnSetFocus()
{
    EnableNodeCommands();
    EnableCommand(kRefresh, TRUE);
    const BOOL bConnected = HasFocusConnection();
    EnableCommand(kDbaToolbox, bConnected);
    EnableCommand(kSessions, bConnected);
    EnableRowCommands();
}

void ATreeMSSQLElement::OnExpanding()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow && pRow->IsListingFolder())
        ExpandWithErrorBox(Reader());
    else
        ATreeElement::OnExpanding();
}

int ATreeMSSQLElement::checkChild()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsListingFolder())
        return ATreeElement::checkChild();
    if (!pRow->bFolder)
        return AnnouncedChildren();
    return CountFromCatalogue(Reader());
}

void ATreeMSSQLElement::RefreshNode()
{
    ATreeElement::RefreshNode();
    if (GetTreeItem())
        refreshCount(this);
    OnExpanding();
}

BOOL ATreeMSSQLElement::OnDropObject()
{
    ATreeElement::OnDropObject();
    if (ATreeElement* pParent = GetParentElement(); pParent && pParent->GetTreeItem())
        pParent->refreshCount(pParent);
    return TRUE;
}

BOOL ATreeMSSQLElement::OnExtractObject()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow && pRow->extract.pszList)
        return ExtractFromCatalogue(Reader());
    return ATreeElement::OnExtractObject();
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

int ATreeMSSQLElement::ReadInDatabase(const CString& database, AConnection* pConnection,
                                      const CString& statement, int nColumns,
                                      const CatalogueCancelCheck& cancelRequested,
                                      const CatalogueRowSink& sink, CString& error, BOOL bReadAhead)
{
    auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection);
    if (pMSSQL == nullptr)
        return kReadFailed;
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    runner.SetCancelCheck(cancelRequested);
    runner.SetReadAhead(bReadAhead);
    AStatementRunner::WorkerSteps steps;
    if (!database.IsEmpty())
        steps.fnBefore = [pMSSQL, database](CString& failure)
        { return pMSSQL->UseDatabase(database, &failure); };
    runner.SetWorkerSteps(AStatementRunner::HoldingConnection(pConnection, std::move(steps)));
    return ReadWithRunner(runner, sink, error);
}

BOOL ATreeMSSQLElement::ExecuteHeld(AConnection* pConnection, const CString& statement, CString& error)
{
    return ExecuteInDatabase(CString(), pConnection, statement, error);
}

BOOL ATreeMSSQLElement::ExecuteInDatabase(const CString& database, AConnection* pConnection,
                                          const CString& statement, CString& error)
{
    auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection);
    if (pMSSQL == nullptr)
        return FALSE;
    AStatementRunner runner(pConnection, statement, 0);
    runner.SetCancelCheck(TakeEscapeKey);
    AStatementRunner::WorkerSteps steps;
    if (!database.IsEmpty())
        steps.fnBefore = [pMSSQL, database](CString& failure)
        { return pMSSQL->UseDatabase(database, &failure); };
    runner.SetWorkerSteps(AStatementRunner::HoldingConnection(pConnection, std::move(steps)));
    if (runner.Execute() == AStatementRunner::kDone)
        return TRUE;
    error = runner.GetError();
    return FALSE;
}

ATreeElement::CatalogueReader ATreeMSSQLElement::Reader()
{
    return [database = WorkingDatabase()](AConnection* pConnection, const CString& statement, int nColumns,
                                          const CatalogueCancelCheck& cancelRequested,
                                          const CatalogueRowSink& sink, CString& error) {
        return ReadInDatabase(database, pConnection, statement, nColumns, cancelRequested, sink, error, TRUE);
    };
}

CString ATreeMSSQLElement::KeepPlaceholder(AConnection*, const CString&)
{
    return CString("%s");
}

ATreeElement::CatalogueReader ATreeMSSQLElement::ReaderByTableId(const CString& table, const CString& owner)
{
    return [database = GetSchema(), table, owner](AConnection* pConnection, const CString& statement,
                                                  int nColumns, const CatalogueCancelCheck& cancelRequested,
                                                  const CatalogueRowSink& sink, CString& error)
    {
        // The id is the table's in the folder's own database: looked up after the switch.
        CString id;
        const int nLookup = ReadInDatabase(
            database, pConnection, AMSSqlUtil::ObjectIdStatement(table, owner), 1, cancelRequested,
            [&id](const CatalogueRow& row)
            {
                if (!row.empty())
                    id = row[0];
                return false; // the first row is the id
            },
            error);
        if (nLookup != kReadDone)
            return nLookup;
        id.Trim();
        if (!IsId(id))
            return static_cast<int>(kReadDone); // no such table: nothing to list
        CString filled = statement;
        filled.Replace("%s", id);
        return ReadInDatabase(CString(), pConnection, filled, nColumns, cancelRequested, sink, error);
    };
}

ATreeElement::CatalogueReader ATreeMSSQLElement::ReaderForTable(int nTableParameter,
                                                                const char* pszUnrestricted)
{
    if (!StoredValue(nTableParameter).IsEmpty())
        return ATreeMSSQLElement::Reader();
    return [database = WorkingDatabase(), unrestricted = CatalogueStatement(pszUnrestricted)](
               AConnection* pConnection, const CString&, int nColumns,
               const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error)
    { return ReadInDatabase(database, pConnection, unrestricted, nColumns, cancelRequested, sink, error); };
}

ATreeElement::CatalogueReader ATreeMSSQLElement::KeyReferenceReader(const CString& references, BOOL bSwitch,
                                                                    BOOL bFirstOnly)
{
    return [columns = ATreeMSSQLElement::Reader(), database = WorkingDatabase(), references, bSwitch,
            bFirstOnly](AConnection* pConnection, const CString& statement, int nColumns,
                        const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                        CString& error)
    {
        const int nColumnsRead = columns(pConnection, statement, nColumns, cancelRequested, sink, error);
        if (nColumnsRead != kReadDone)
            return nColumnsRead;
        return ReadInDatabase(
            bSwitch ? database : CString(), pConnection, references, 2, cancelRequested,
            [&sink, bFirstOnly](const CatalogueRow& row) { return sink(row) && !bFirstOnly; }, error);
    };
}

BOOL ATreeMSSQLElement::CanExpand() const
{
    AConnection* pConnection = GetConnection();
    return AUtil().IsConnected() && pConnection && !pConnection->CheckBusy();
}

int ATreeMSSQLElement::AnnouncedChildren()
{
    return !IsChildCheckOn() || IsFilterActive() ? -1 : 1;
}

void ATreeMSSQLElement::MakeKeyChildren(const CatalogueRow* pRow, int nRow,
                                        std::vector<ATreeElement*>& children,
                                        ATreeElement* (*pfnNewReference)(const CString& database,
                                                                         const CString& constraint,
                                                                         const CString& table),
                                        const char* pszLabel)
{
    if (pRow == nullptr || pRow->size() < 2)
    {
        ATreeElement::MakeCatalogueChildren(pRow, nRow, children);
        return;
    }
    const CString& table = (*pRow)[0];
    const CString& constraint = (*pRow)[1];
    ATreeElement* pReference = pfnNewReference(GetSchema(), constraint, table);
    CString label;
    label.Format(pszLabel, table.GetString(), constraint.GetString());
    pReference->SetName(label);
    children.push_back(pReference);
}

void ATreeMSSQLElement::OpenNewProcedure()
{
    AMSSQLSourceDlg dialog(nullptr);
    dialog.SetObjectType(708);
    if (dialog.DoModal() != IDOK)
        return;
    OpenNewSource(dialog.GetSourceText(), 8, 54);
}
