// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the node kit's children. A listing folder's catalogue SELECT counts and
// lists them, one child of the row's class per catalogue row, and its extract SELECT gives one
// DDL generator per row; a root's fixed folders are made by class. The rows come from a reader
// the caller hands in (the statement runner's worker, or a test's), and the nodes are made here,
// on the user-interface thread, in row order.
#include "Tree/ATreeElement.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Windows/AClassRegistrar.h"
#include "Tree/AWorkTree.h"
#include "Connection/AConnection.h"
#include "Connection/AConnectionServices.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Services/ATreeHost.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "core/Diagnostics.h"
#include "ui/UiThreadCalls.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The inside of a text literal: single quotes doubled.
CString LiteralInside(const CString& value)
{
    CString text = value;
    text.Replace("'", "''");
    return text;
}

// The rows a count read from a folder's list, kept for the folder's expansion in the same step
// (ATreeElement::CountKeepingListing); one folder's at a time, on the user-interface thread.
struct KeptListing
{
    const ATreeElement* pFolder = nullptr; // null: nothing kept
    const AConnection* pConnection = nullptr;
    CString statement;
    std::vector<ATreeElement::CatalogueRow> rows;
    unsigned nKeeping = 0; // which keeping this is: the call posted to let an earlier one go leaves it
};

KeptListing& Kept()
{
    static KeptListing s_kept;
    return s_kept;
}

} // namespace

BOOL ATreeElement::IsChildCheckOn()
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    if (pStore && pStore->GetSettings().m_sCheckChild != "1")
        return FALSE;
    ATreeHost* pWorkBar = TarvikTreeHost();
    return !(pWorkBar && pWorkBar->IsLoadingProject());
}

namespace
{
// The kit's read through a runner of its own, reading ahead or block by block.
int ReadThroughOwnRunner(AConnection* pConnection, const CString& statement, int nColumns,
                         const ATreeElement::CatalogueCancelCheck& cancelRequested,
                         const ATreeElement::CatalogueRowSink& sink, CString& error, BOOL bReadAhead)
{
    if (pConnection == nullptr)
        return ATreeElement::kReadFailed;
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    runner.SetCancelCheck(cancelRequested);
    runner.SetReadAhead(bReadAhead);
    return ATreeElement::ReadWithRunner(runner, sink, error);
}
} // namespace

int ATreeElement::ReadThroughRunner(AConnection* pConnection, const CString& statement, int nColumns,
                                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                    CString& error)
{
    return ReadThroughOwnRunner(pConnection, statement, nColumns, cancelRequested, sink, error, FALSE);
}

int ATreeElement::ReadAheadThroughRunner(AConnection* pConnection, const CString& statement, int nColumns,
                                         const CatalogueCancelCheck& cancelRequested,
                                         const CatalogueRowSink& sink, CString& error)
{
    return ReadThroughOwnRunner(pConnection, statement, nColumns, cancelRequested, sink, error, TRUE);
}

int ATreeElement::ReadCatalogue(ATreeRead eRead, const CString& statement, int nColumns,
                                const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                CString& error)
{
    AConnection* pConnection = GetConnection();
    if (pConnection == nullptr)
        return kReadFailed;
    const ATreeFamily::Reading& reading = m_pFamily->reading;
    const BOOL bList = eRead == ATreeRead::List;
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    runner.SetCancelCheck(cancelRequested);
    runner.SetShowErrors(reading.bShowErrors || (bList && m_pNodeRow && m_pNodeRow->expansion.bShowErrors));
    // A count's sink only takes the values of its rows, so a count (a list's rows among them) reads
    // ahead in every family; a listing's sink makes nodes, and reads ahead where the family says,
    // or in whole blocks where the listing's row says.
    const BOOL bRowReadsAhead = bList && m_pNodeRow && m_pNodeRow->expansion.bReadAhead;
    runner.SetReadAhead(eRead == ATreeRead::Count || (bList && reading.bReadAhead) || bRowReadsAhead);
    if (bRowReadsAhead && !reading.bReadAhead)
        runner.SetFirstBlockRows(AStatementRunner::kBlockRows);
    if (reading.pfnPrepare)
        reading.pfnPrepare(*this, eRead, runner);
    if (m_pNodeRow && m_pNodeRow->hooks.pfnPrepareRead)
        m_pNodeRow->hooks.pfnPrepareRead(*this, eRead, runner);
    // The hold goes around every step: the connection is the run's from the first to the last.
    runner.SetWorkerSteps(AStatementRunner::HoldingConnection(pConnection, runner.TakeWorkerSteps()));
    return ReadWithRunner(runner, sink, error);
}

int ATreeElement::ReadWithRunner(AStatementRunner& runner, const CatalogueRowSink& sink, CString& error)
{
    const AStatementRunner::End end = runner.Run(
        [&sink](const AStatementRunner::Block& rows)
        {
            for (const CatalogueRow& row : rows)
                if (!sink(row))
                    return false;
            return true;
        });
    if (end == AStatementRunner::kCanceled)
        return kReadCanceled;
    if (end == AStatementRunner::kFailed)
    {
        error = runner.GetError();
        return kReadFailed;
    }
    return kReadDone;
}

ATreeElement::CatalogueReader ATreeElement::Reader(ATreeRead eRead)
{
    return [this, eRead](AConnection*, const CString& statement, int nColumns,
                         const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                         CString& error)
    { return ReadCatalogue(eRead, statement, nColumns, cancelRequested, sink, error); };
}

int ATreeElement::ReadInDatabase(const CString& database, AConnection* pConnection, const CString& statement,
                                 int nColumns, const CatalogueCancelCheck& cancelRequested,
                                 const CatalogueRowSink& sink, CString& error, BOOL bReadAhead,
                                 const std::vector<CString>& names)
{
    if (pConnection == nullptr)
        return kReadFailed;
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    if (!names.empty())
        runner.SetColumnsByName(names);
    runner.SetCancelCheck(cancelRequested);
    runner.SetReadAhead(bReadAhead);
    InDatabase(runner, pConnection, database);
    runner.SetWorkerSteps(AStatementRunner::HoldingConnection(pConnection, runner.TakeWorkerSteps()));
    return ReadWithRunner(runner, sink, error);
}

BOOL ATreeElement::ExecuteInDatabase(const CString& database, AConnection* pConnection,
                                     const CString& statement, CString& error)
{
    if (pConnection == nullptr)
        return FALSE;
    AStatementRunner runner(pConnection, statement, 0);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    InDatabase(runner, pConnection, database);
    runner.SetWorkerSteps(AStatementRunner::HoldingConnection(pConnection, runner.TakeWorkerSteps()));
    if (runner.Execute() == AStatementRunner::kDone)
        return TRUE;
    error = runner.GetError();
    return FALSE;
}

void ATreeElement::InDatabase(AStatementRunner& runner, AConnection* pConnection, const CString& database)
{
    if (database.IsEmpty())
        return;
    AStatementRunner::WorkerSteps steps = runner.TakeWorkerSteps();
    steps.fnBefore = [pConnection, database, fnBefore = std::move(steps.fnBefore)](CString& failure)
    {
        if (!pConnection->MakeDatabaseCurrent(database, failure))
            return FALSE;
        return fnBefore ? fnBefore(failure) : TRUE;
    };
    runner.SetWorkerSteps(std::move(steps));
}

void ATreeElement::AddRowStep(AStatementRunner& runner, std::function<void(CatalogueRow& row)> fnStep)
{
    AStatementRunner::WorkerSteps steps = runner.TakeWorkerSteps();
    steps.fnEachRow = [fnFirst = std::move(steps.fnEachRow), fnStep = std::move(fnStep)](CatalogueRow& row)
    {
        if (fnFirst)
            fnFirst(row);
        fnStep(row);
    };
    runner.SetWorkerSteps(std::move(steps));
}

CString ATreeElement::CatalogueStatement(const char* pszFormat)
{
    SOFT_ASSERT(m_pNodeRow && m_pNodeRow->IsListingFolder() && pszFormat, return CString());
    const ATreeNodeRow::Expansion& expansion = m_pNodeRow->expansion;
    // Each "%s" takes the next fill; nothing else of the text is read as a format.
    CString statement;
    int nFill = 0;
    for (const char* p = pszFormat; *p; ++p)
    {
        if (p[0] == '%' && p[1] == 's')
        {
            const CString value =
                nFill < expansion.fill.GetCount() ? StoredValue(expansion.fill[nFill]) : CString();
            ++nFill;
            statement += FillValue(expansion, value);
            ++p;
            continue;
        }
        statement += *p;
    }
    return statement;
}

CString ATreeElement::FillValue(const ATreeNodeRow::Expansion& expansion, const CString& value)
{
    AConnection* pConnection = GetConnection();
    if (expansion.pfnFill)
        return expansion.pfnFill(pConnection, value);
    if (m_pFamily->pfnLiteral)
        return m_pFamily->pfnLiteral(pConnection, value);
    return pConnection ? pConnection->LiteralInside(value) : LiteralInside(value);
}

int ATreeElement::CountFromCatalogue(const CatalogueReader& read)
{
    SOFT_ASSERT(m_pNodeRow && m_pNodeRow->IsListingFolder(), return -1);
    const ATreeNodeRow::Expansion& expansion = m_pNodeRow->expansion;
    // Without a connection nothing can be counted, whatever the family answers for a failed count.
    if (GetConnection() == nullptr || (!expansion.bAlwaysCounted && (!IsChildCheckOn() || IsFilterActive())))
        return -1;
    const BOOL bCountStatement = expansion.pszCount != nullptr;
    if (!bCountStatement && !(expansion.bCountListRows && expansion.pszList))
        return -1;
    const CString statement = CatalogueStatement(bCountStatement ? expansion.pszCount : expansion.pszList);
    int nRows = 0;
    CString first, error;
    const int nRead = read(
        GetConnection(), statement, bCountStatement ? 1 : expansion.nColumns, AStatementRunner::TakeEscapeKey,
        [&](const CatalogueRow& row)
        {
            if (nRows++ == 0 && !row.empty())
                first = row[0];
            return true;
        },
        error);
    // A count that cannot be read tells nothing: the folder stays expandable, without a count
    // (unless the family answers otherwise).
    if (nRead != kReadDone)
        return m_pFamily->reading.nFailedCount;
    if (!bCountStatement)
        return nRows;
    first.Trim();
    return std::atoi(first);
}

int ATreeElement::CountKeepingListing()
{
    const ATreeNodeRow::Expansion& expansion = m_pNodeRow->expansion;
    DropKeptListing(nullptr); // a new step of the tree may have begun
    const CatalogueReader count = Reader(ATreeRead::Count);
    if (!m_pFamily->reading.bCountServesListing || expansion.pszCount || !expansion.pszList ||
        !AfxIsUiThread())
        return CountFromCatalogue(count);
    CString statement;
    std::vector<CatalogueRow> rows;
    BOOL bRead = FALSE;
    const int nCount = CountFromCatalogue(
        [&](AConnection* pConnection, const CString& text, int nColumns,
            const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error)
        {
            statement = text;
            const int nRead = count(
                pConnection, text, nColumns, cancelRequested,
                [&](const CatalogueRow& row)
                {
                    rows.push_back(row);
                    return sink(row);
                },
                error);
            bRead = nRead == kReadDone;
            return nRead;
        });
    if (!bRead || GetConnection() == nullptr)
        return nCount;
    KeptListing& kept = Kept();
    const unsigned nKeeping = ++kept.nKeeping;
    // The call runs once the user-interface thread turns to its queue again (its message loop, or
    // a wait for a statement): a later expansion reads the list anew.
    if (!AfxPostToUiThread(
            [nKeeping]
            {
                if (Kept().nKeeping == nKeeping)
                    DropKeptListing(nullptr);
            }))
        return nCount;
    kept.pFolder = this;
    kept.pConnection = GetConnection();
    kept.statement = std::move(statement);
    kept.rows = std::move(rows);
    return nCount;
}

BOOL ATreeElement::ListKeptRows(const CString& statement, const CatalogueRowSink& sink, int& nRead)
{
    KeptListing& kept = Kept();
    if (kept.pFolder != this || kept.pConnection != GetConnection() || kept.statement != statement ||
        !AfxIsUiThread())
        return FALSE;
    const std::vector<CatalogueRow> rows = std::move(kept.rows);
    DropKeptListing(nullptr);
    nRead = kReadDone;
    for (const CatalogueRow& row : rows)
        if (!sink(row))
            break;
    return TRUE;
}

void ATreeElement::DropKeptListing(const ATreeElement* pFolder)
{
    KeptListing& kept = Kept();
    if (kept.pFolder == nullptr || (pFolder && kept.pFolder != pFolder))
        return;
    kept.pFolder = nullptr;
    kept.pConnection = nullptr;
    kept.statement.Empty();
    std::vector<CatalogueRow>().swap(kept.rows);
}

ATreeElement* ATreeElement::NewChild(const ATreeNodeRow::Expansion& expansion, const CatalogueRow& row)
{
    ATreeElement* pChild = NewNodeOfClass(expansion.pszChildClass, expansion.childParameters, &row);
    if (CString name; pChild && ChildName(expansion, row, name))
        pChild->SetName(std::move(name));
    if (pChild && expansion.pfnChildTakesRow)
        expansion.pfnChildTakesRow(*pChild, row);
    return pChild;
}

void ATreeElement::MakeCatalogueChildren(const CatalogueRow* pRow, int nRow,
                                         std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow && m_pNodeRow && m_pNodeRow->IsListingFolder())
        children.push_back(NewChild(m_pNodeRow->expansion, *pRow));
}

void ATreeElement::InsertChild(ATreeElement* pChild, ATreeHost* pWorkBar, ATreeElement* pActive,
                               const std::function<void(ATreeElement& child)>& fnInserted)
{
    if (pChild == nullptr)
        return;
    if (pChild->InsertIntoTree(pWorkBar->GetWorkTree(), pActive) && pChild->GetTreeItem())
    {
        if (fnInserted)
            fnInserted(*pChild);
        pWorkBar->AddElement(pChild, pChild->GetTreeItem());
    }
    else
        pChild->DeleteElement(); // hidden by the filter
}

void ATreeElement::ExpandOnce(
    const std::function<BOOL(ATreeHost* pWorkBar, ATreeElement* pActive)>& makeChildren, BOOL bWhileLoading)
{
    AUtil util;
    AConnection* pConnection = GetConnection();
    if (!util.IsConnected() || pConnection == nullptr || pConnection->CheckBusy())
        return;
    util.SetCursor(IDC_WAIT);
    if (m_pTreeCtrl && m_hTreeItem)
        m_pTreeCtrl->SelectItem(m_hTreeItem);
    ATreeHost* pWorkBar = WorkBar();
    ATreeElement* pActive = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    if (!m_bChildrenLoaded && pActive)
    {
        DeleteDummyElement();
        // While a project is read, its reader inserts the saved children itself.
        if ((bWhileLoading || !pWorkBar->IsLoadingProject()) && !makeChildren(pWorkBar, pActive))
        {
            util.SetCursor(IDC_ARROW);
            return;
        }
        m_bChildrenLoaded = TRUE;
    }
    SortChildren(this, TRUE);
    util.SetCursor(IDC_ARROW);
}

BOOL ATreeElement::ExpandFromCatalogue(const CatalogueReader& read)
{
    SOFT_ASSERT(m_pNodeRow && m_pNodeRow->IsListingFolder(), return FALSE);
    const ATreeNodeRow::Expansion& expansion = m_pNodeRow->expansion;
    BOOL bFailed = FALSE;
    ExpandOnce(
        [&](ATreeHost* pWorkBar, ATreeElement* pActive)
        {
            CString error;
            int nRow = 0;
            // A listing whose nodes insert in blocks has the children of each block of rows go into
            // the tree together (InsertChildren), those of the rows after the last block at the
            // end of the read, whichever way it ends; other listings insert them row by row.
            const int nBlockRows = InsertsInBlocks() ? AStatementRunner::kBlockRows : 1;
            std::vector<ATreeElement*> children;
            children.reserve(static_cast<size_t>(nBlockRows));
            auto insertChildren = [&]
            {
                InsertChildren(children, pWorkBar, pActive);
                children.clear();
            };
            // Children made on demand: the first row's child is made and inserted at once; when
            // it shows that the others can wait (ChildrenCanWait), the rows after it go in as their
            // items alone, in the same blocks, each waiting for its node.
            ATreeElement* pModel = nullptr;
            int nModelCount = 0;
            std::vector<CatalogueRow> waiting;
            auto insertWaiting = [&] { InsertWaitingRows(waiting, *pModel, nModelCount, pWorkBar, pActive); };
            const int nRead = read(
                GetConnection(), CatalogueStatement(expansion.pszList), expansion.nColumns, AskExpandCanceled,
                [&](const CatalogueRow& row)
                {
                    if (pModel)
                    {
                        waiting.push_back(row);
                        if (++nRow % nBlockRows == 0)
                            insertWaiting();
                        return true;
                    }
                    MakeCatalogueChildren(&row, nRow, children);
                    if (expansion.bChildrenOnDemand && nRow == 0 && children.size() == 1 && children[0])
                    {
                        ATreeElement* pFirst = children[0];
                        insertChildren();
                        // The filter may have refused it: a model is a registered node.
                        if (pWorkBar->FindElementEntry(pFirst) && ChildrenCanWait(*pFirst, row))
                        {
                            pModel = pFirst;
                            nModelCount = pModel->checkChild();
                        }
                    }
                    if (++nRow % nBlockRows == 0)
                        insertChildren();
                    return true;
                },
                error);
            if (pModel)
                insertWaiting();
            if (nRead == kReadDone)
                MakeCatalogueChildren(nullptr, nRow, children);
            insertChildren();
            bFailed = nRead != kReadDone && nRead != kReadCanceled;
            return EndExpansion(nRead, error);
        });
    return !bFailed;
}

BOOL ATreeElement::EndExpansion(int nRead, const CString& error)
{
    // After a cancel the children read so far stay; nothing is sorted.
    if (nRead == kReadCanceled)
        MarkExpandCanceled();
    else if (nRead != kReadDone)
        FailExpansion(error);
    return nRead == kReadDone;
}

void ATreeElement::ExpandWithErrorBox(const CatalogueReader& read)
{
    // The kit leaves the failure's text in the placeholder; the server's text is shown as well.
    CString failure;
    const BOOL bListed = ExpandFromCatalogue(
        [&](AConnection* pConnection, const CString& statement, int nColumns,
            const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error)
        {
            const int nRead = read(pConnection, statement, nColumns, cancelRequested, sink, error);
            if (nRead == kReadFailed)
                failure = error;
            return nRead;
        });
    if (!bListed && !failure.IsEmpty())
        AConnectionServices::ShowError(failure);
}

void ATreeElement::ExpandFolders(BOOL bWhileLoading)
{
    SOFT_ASSERT(m_pNodeRow && m_pNodeRow->HasFolders(), return );
    const ATreeNodeRow::Folders& folders = m_pNodeRow->folders;
    bWhileLoading = bWhileLoading || folders.bWhileLoading;
    ExpandOnce(
        [&](ATreeHost* pWorkBar, ATreeElement* pActive)
        {
            for (int i = 0; i < ATreeNodeRow::kMaxFolders && folders.apszClasses[i]; ++i)
            {
                const char* pszClass = folders.apszClasses[i];
                if (folders.pfnMakes && !folders.pfnMakes(*this, pszClass))
                    continue;
                const ATreeRowList& parameters =
                    folders.pClassParameters ? folders.pClassParameters[i] : folders.parameters;
                InsertChild(NewNodeOfClass(pszClass, parameters, nullptr, folders.bUpToOwnCount), pWorkBar,
                            pActive);
            }
            return TRUE;
        },
        bWhileLoading);
}

void ATreeElement::FailExpansion(const CString& error)
{
    // Nothing of a failed read stays: the children made so far go with their records, a
    // placeholder names the server's text, and the next expansion tries again.
    if (ATreeHost* pWorkBar = WorkBar())
    {
        m_bChildrenLoaded = TRUE;
        pWorkBar->RemoveElement(this, FALSE, FALSE);
    }
    m_bChildrenLoaded = FALSE;
    m_hDummyItem = nullptr;
    m_bDummyDeferred = FALSE;
    InsertDummyElement(&error);
}

BOOL ATreeElement::ExtractFromCatalogue(const CatalogueReader& read)
{
    SOFT_ASSERT(m_pNodeRow && m_pNodeRow->extract.pszList && m_pNodeRow->extract.pfnNewGenerator,
                return FALSE);
    const ATreeNodeRow::Extract& extract = m_pNodeRow->extract;
    AConnection* pConnection = GetConnection();
    const CString schema = GetSchema();
    const int nColumns = std::max(extract.nOwnerColumn, extract.nNameColumn) + 1;
    auto column = [](const CatalogueRow& row, int nColumn)
    {
        return nColumn >= 0 && static_cast<size_t>(nColumn) < row.size() ? row[static_cast<size_t>(nColumn)]
                                                                         : CString();
    };
    CString error;
    const int nRead = read(
        pConnection, CatalogueStatement(extract.pszList), nColumns, AStatementRunner::TakeEscapeKey,
        [&](const CatalogueRow& row)
        {
            const CString owner =
                extract.nOwnerColumn == ATreeNodeRow::kNone ? schema : column(row, extract.nOwnerColumn);
            AddToExtractList(extract.pfnNewGenerator(pConnection, owner, column(row, extract.nNameColumn)));
            return true;
        },
        error);
    return nRead == kReadDone;
}
