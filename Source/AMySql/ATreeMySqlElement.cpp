// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlElement — the family's menu, focus, database selection, statement
// runs and object node pattern.
#include "AMySql/ATreeMySqlElement.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AMySqlConnection.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"

namespace
{
constexpr UINT kRefresh = 32848;
constexpr UINT kObjectFinder = 32847;
constexpr UINT kDbaToolbox = 8773;
constexpr UINT kSessions = 32934;
constexpr UINT kUserManager = 32953;
constexpr UINT kProcessmanagement = 728;

// Holds the connection for a run on the worker: taken when free, given back at the end; a run
// inside one that holds it already leaves it held.
class Holding
{
public:
    explicit Holding(AConnection* pConnection) : m_pMySql(dynamic_cast<AMySqlConnection*>(pConnection)) {}
    void Take() { m_bHeldHere = m_pMySql && m_pMySql->ChangeBusy(BUSY_FREE, BUSY_HELD); }
    void GiveBack()
    {
        if (m_bHeldHere)
            m_pMySql->SetBusy(BUSY_FREE);
        m_bHeldHere = false;
    }
    AMySqlConnection* MySql() const { return m_pMySql; }

private:
    AMySqlConnection* m_pMySql;
    bool m_bHeldHere = false;
};

// The client's text of the last call on the connection.
CString ClientError(AMySqlConnection* pMySql)
{
    CString text = pMySql->GetError();
    return text;
}
} // namespace

CString ATreeMySqlElement::Quoted(const CString& name)
{
    return AMySqlConnection::QuoteName(name);
}

CString ATreeMySqlElement::Qualified(const CString& database, const CString& name)
{
    return Quoted(database) + "." + Quoted(name);
}

BOOL ATreeMySqlElement::SelectDatabase(AConnection* pConnection, const CString& database, CString& error)
{
    Holding holding(pConnection);
    // A connection another run holds is left alone: its statement may be running.
    if (holding.MySql() == nullptr || holding.MySql()->GetBusy() != BUSY_FREE)
        return FALSE;
    int nResult = -1;
    CString failure;
    const int nWorker = AUtil().RunInWorker(
        [&]
        {
            holding.Take();
            nResult = holding.MySql()->SelectDatabase(database);
            if (nResult != 0)
                failure = ClientError(holding.MySql());
            holding.GiveBack();
        },
        {}, &failure);
    if (nWorker == AUtil::kWorkerDone && nResult == 0)
        return TRUE;
    error = failure.IsEmpty() ? AfxLoadText(1738) : failure; // "Error accessing MySQL database."
    return FALSE;
}

BOOL ATreeMySqlElement::ExecuteHeld(AConnection* pConnection, const CString& statement, CString& error)
{
    // A connection another run holds gets no second statement: the busy text instead.
    if (pConnection == nullptr || pConnection->CheckBusy())
        return FALSE;
    Holding holding(pConnection);
    AStatementRunner runner(pConnection, statement, 0);
    runner.SetCancelCheck(TakeEscapeKey);
    AStatementRunner::WorkerSteps steps;
    steps.fnBefore = [&](CString&)
    {
        holding.Take();
        return TRUE;
    };
    steps.fnAfter = [&] { holding.GiveBack(); };
    runner.SetWorkerSteps(std::move(steps));
    const AStatementRunner::End end = runner.Execute();
    if (end == AStatementRunner::kDone)
        return TRUE;
    error = runner.GetError();
    return FALSE;
}

int ATreeMySqlElement::ReadMySql(const CString& database,
                                 const std::function<void(CatalogueRow& row)>& fnEachRow,
                                 const std::vector<CString>& names, AConnection* pConnection,
                                 const CString& statement, int nColumns,
                                 const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                 CString& error)
{
    if (pConnection == nullptr)
        return kReadFailed;
    Holding holding(pConnection);
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    if (!names.empty())
        runner.SetColumnsByName(names);
    runner.SetCancelCheck(cancelRequested);
    // Only the worker touches the holding while the run lasts; Run returns after the worker's end.
    AStatementRunner::WorkerSteps steps;
    steps.fnBefore = [&](CString& failure)
    {
        holding.Take();
        if (!database.IsEmpty() && holding.MySql() && holding.MySql()->SelectDatabase(database) != 0)
        {
            failure = ClientError(holding.MySql());
            return FALSE;
        }
        return TRUE;
    };
    if (fnEachRow)
        steps.fnEachRow = fnEachRow;
    steps.fnAfter = [&] { holding.GiveBack(); };
    runner.SetWorkerSteps(std::move(steps));
    return ReadWithRunner(runner, sink, error);
}

ATreeElement::CatalogueReader ATreeMySqlElement::Reader() const
{
    return [database = WorkingDatabase(), fnEachRow = RowWork()](
               AConnection* pConnection, const CString& statement, int nColumns,
               const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error)
    {
        return ReadMySql(database, fnEachRow, {}, pConnection, statement, nColumns, cancelRequested, sink,
                         error);
    };
}

void ATreeMySqlElement::OnRClick()
{
    AMenu* pMenu = AppendRefreshMenu();
    SOFT_ASSERT(pMenu, return );
    pMenu->AppendCommand(kDbaToolbox, 0, TRUE);
    pMenu->AppendCommand(kSessions, kProcessmanagement, TRUE);
    pMenu->AppendCommand(kUserManager, 0, TRUE);
    AppendRowMenu();
}

void ATreeMySqlElement::OnSetFocus()
{
    EnableNodeCommands();
    const BOOL bConnected = HasFocusConnection();
    EnableCommand(kSessions, bConnected);
    EnableCommand(kObjectFinder, FALSE);
    EnableCommand(kUserManager, bConnected);
    EnableCommand(kDbaToolbox, bConnected);
    const CString database = SelectsOnFocus() ? GetSchema() : CString();
    if (!database.IsEmpty() && bConnected)
    {
        CString error;
        if (!SelectDatabase(GetConnection(), database, error))
        {
            AUtil().SetCursor(IDC_ARROW);
            if (ShowsSelectionError() && !error.IsEmpty())
                GetConnection()->display_error();
            return;
        }
    }
    EnableRowCommands();
}

void ATreeMySqlElement::OnExpanding()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow && pRow->IsListingFolder())
    {
        ExpandFromCatalogue(Reader());
        return;
    }
    if (pRow && !pRow->HasFolders() && !pRow->IsConnectionRoot() && !pRow->bHasChildren)
    {
        // A leaf: expanding it only takes its placeholder away.
        DeleteDummyElement();
        SetChildrenLoaded(TRUE);
    }
    ATreeElement::OnExpanding();
}

int ATreeMySqlElement::checkChild()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr)
        return 0;
    if (pRow->IsObjectNode() || (!pRow->bFolder && !pRow->IsConnectionRoot() && pRow->IsListingFolder()))
    {
        if (!IsChildCheckOn() || IsFilterActive())
            return -1;
        return pRow->HasFolders() || pRow->bHasChildren || pRow->IsListingFolder() ? 1 : 0;
    }
    if (pRow->IsListingFolder())
        return CountFromCatalogue(Reader());
    if (!pRow->HasFolders() && !pRow->IsConnectionRoot() && !pRow->bHasChildren)
        return !IsChildCheckOn() || IsFilterActive() ? -1 : 0; // a leaf
    return ATreeElement::checkChild();
}

void ATreeMySqlElement::RefreshNode()
{
    ATreeElement::RefreshNode();
    if (const ATreeNodeRow* pRow = GetNodeRow(); pRow && pRow->bFolder && !pRow->IsConnectionRoot())
        OnExpanding();
}

void ATreeMySqlElement::AppendMaintenanceMenus()
{
    AWorkBarDlg* pWorkBar = WorkBar();
    SOFT_ASSERT(pWorkBar, return );
    AMenu* pMenu = pWorkBar->GetPopupMenu();
    if (AMenu* pCheck = pMenu->AppendODPopupMenu(AfxLoadText(402))) // "&Check table"
    {
        pCheck->AppendItem(394, 32870, -1); // Quick
        pCheck->AppendItem(395, 32871, -1); // Fast
        pCheck->AppendItem(396, 32872, -1); // Changed
        pCheck->AppendItem(397, 32873, -1); // Extended
    }
    pMenu->AppendItem(403, 32874, -1);                               // "&Analyze table"
    if (AMenu* pRepair = pMenu->AppendODPopupMenu(AfxLoadText(404))) // "&Repair table"
    {
        pRepair->AppendItem(394, 32875, -1);
        pRepair->AppendItem(397, 32876, -1);
    }
}

BOOL ATreeMySqlElement::ExecuteReported(AConnection* pConnection, const CString& statement)
{
    if (statement.IsEmpty())
        return TRUE;
    CString error;
    if (ExecuteHeld(pConnection, statement, error))
        return TRUE;
    if (!error.IsEmpty())
        ShowOutputText(error);
    return FALSE;
}

BOOL ATreeMySqlElement::ReadByNames(AConnection* pConnection, const CString& statement,
                                    const std::vector<CString>& names, const CatalogueRowSink& sink,
                                    CString& error)
{
    return ReadMySql(CString(), {}, names, pConnection, statement, 0, TakeEscapeKey, sink, error) ==
           kReadDone;
}

BOOL ATreeMySqlElement::DropWith(const CString& statement, const CString& success)
{
    CString error;
    if (!ExecuteHeld(GetConnection(), statement, error))
    {
        ShowOutputText(error);
        return FALSE;
    }
    ShowOutputText(success);
    ATreeElement::OnDropObject();
    return TRUE;
}
