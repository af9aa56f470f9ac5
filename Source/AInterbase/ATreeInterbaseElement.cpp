// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: the family's descriptor, its reading steps, drop and New rules.
#include "AInterbase/ATreeInterbaseElement.h"

#include "Services/ATarvikAppServices.h"
#include "Connection/AConnection.h"
#include "DBUtilities/AStatementRunner.h"

#include <utility>

// clang-format off
const ATreeFamily kInterbaseFamily = {
    .menu = {{32848}},    // Refresh current node
    .focusOn = {32848},   // Refresh
    .focusOff = {32847},  // Object finder
    .reading = {.pfnPrepare = ATreeInterbaseElement::PrepareRead},
    .bInsertsInBlocks = TRUE,
    .refresh = {.eExpandAgain = ATreeFamily::kFoldersNotRoot}};
// clang-format on

BOOL ATreeInterbaseElement::OnDropObject()
{
    if (IsClone())
        return TRUE;
    return RefuseDrop();
}

void ATreeInterbaseElement::OnNewObject()
{
    // The folder and the create mode are what a form would work on; there is no InterBase form.
    const ATreeNodeRow* pRow = GetNodeRow();
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp && pRow && pRow->bFolder && pRow->newObject.nFormTemplate == 0)
        pApp->SetFormElement(this, FALSE);
    ATreeElement::OnNewObject();
}

void ATreeInterbaseElement::PrepareRead(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    AConnection* pConnection = node.GetConnection();
    AStatementRunner::WorkerSteps steps;
    if (eRead == ATreeRead::List)
        steps.fnBefore = [pConnection](CString& failure) { return pConnection->CommitBeforeRead(failure); };
    steps.fnEachRow = [](AStatementRunner::Row& row)
    {
        if (!row.empty())
            row[0].TrimRight();
    };
    runner.SetWorkerSteps(std::move(steps));
    if (auto* pNode = dynamic_cast<ATreeInterbaseElement*>(&node); pNode && pNode->m_pReadWork)
        AddWork(runner, pConnection, *pNode->m_pReadWork);
}

void ATreeInterbaseElement::AddWork(AStatementRunner& runner, AConnection* pConnection, ListingWork work)
{
    AStatementRunner::WorkerSteps steps = runner.TakeWorkerSteps();
    if (work.fnBeforeList)
        steps.fnBefore = [&runner, pConnection, fnFirst = std::move(steps.fnBefore),
                          fnBeforeList = std::move(work.fnBeforeList)](CString& failure)
        {
            if (fnFirst && !fnFirst(failure))
                return FALSE;
            // The runner makes its cursor from the statement after this step.
            CString text = runner.GetStatement();
            fnBeforeList(pConnection, text);
            runner.SetStatement(text);
            return TRUE;
        };
    runner.SetWorkerSteps(std::move(steps));
    // The listing stays open while the per-row lookups run: the run still holds the connection.
    if (work.fnEachRow)
        AddRowStep(runner, [pConnection, fnEachRow = std::move(work.fnEachRow)](CatalogueRow& row)
                   { fnEachRow(pConnection, row); });
}

int ATreeInterbaseElement::ReadWithWork(ATreeRead eRead, const ListingWork& work, const CString& statement,
                                        int nColumns, const CatalogueCancelCheck& cancelRequested,
                                        const CatalogueRowSink& sink, CString& error)
{
    const ListingWork* pBefore = std::exchange(m_pReadWork, &work);
    const int nRead = ReadCatalogue(eRead, statement, nColumns, cancelRequested, sink, error);
    m_pReadWork = pBefore;
    return nRead;
}
