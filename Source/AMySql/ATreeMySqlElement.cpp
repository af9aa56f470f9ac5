// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: the family's descriptor, its held statements and reads, the database selection
// and the maintenance menus.
#include "AMySql/ATreeMySqlElement.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Services/ATreeHost.h"
#include "Kernel/AMySqlConnection.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"

using Row = ATreeNodeRow;
// clang-format off
const ATreeFamily kMySqlFamily = {
    // Refresh, DBA ToolBox, Processmanagement, Usermanagement.
    .menu = {{32848}, {8773, 0, Row::kNeedsConnection}, {32934, 728, Row::kNeedsConnection}, {32953, 0, Row::kNeedsConnection}},
    .focusOff = {32847},                    // Object finder
    .focusConnected = {32934, 32953, 8773}, // Sessions, user manager, DBA toolbox
    .reading = {.bReadAhead = TRUE, .bCountServesListing = TRUE},
    .answers = {.leaf = {0, -1}, .objectLeaf = {0, -1}, .objectChildren = {1, -1}, .listingNode = {1, -1}},
    .leafExpansion = {.bDropsPlaceholder = TRUE, .bMarksLoaded = TRUE},
    .bInsertsInBlocks = TRUE,
    .refresh = {.eExpandAgain = ATreeFamily::kFoldersNotRoot}};
// clang-format on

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
    if (pConnection == nullptr)
        return FALSE;
    int nResult = -1; // 0 selected, 1 refused, -1 held by another run: nothing sent
    CString failure;
    const int nWorker = AUtil().RunInWorker(
        [&]
        {
            // A connection another run holds is left alone: its statement may be running.
            const BOOL bTaken = pConnection->TakeForRun();
            if (bTaken)
                nResult = pConnection->MakeDatabaseCurrent(database, failure) ? 0 : 1;
            pConnection->GiveBackAfterRun(bTaken);
        },
        {}, &failure);
    if (nWorker == AUtil::kWorkerDone && nResult == 0)
        return TRUE;
    if (nResult != -1 || nWorker != AUtil::kWorkerDone)
        error = failure.IsEmpty() ? AfxLoadText(1738) : failure; // "Error accessing MySQL database."
    return FALSE;
}

BOOL ATreeMySqlElement::ExecuteHeld(AConnection* pConnection, const CString& statement, CString& error)
{
    // A connection another run holds gets no second statement: the busy text instead.
    return pConnection && !pConnection->CheckBusy() &&
           ExecuteInDatabase(CString(), pConnection, statement, error);
}

void ATreeMySqlElement::AppendMaintenanceMenus(ATreeElement&)
{
    ATreeHost* pWorkBar = WorkBar();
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
    return ReadInDatabase(CString(), pConnection, statement, 0, AStatementRunner::TakeEscapeKey, sink, error,
                          FALSE, names) == kReadDone;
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
