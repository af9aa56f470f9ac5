// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadBrowse (see CUIThreadBrowse.h). The worker executes the statement
// and reads the first block of rows through the result view's cursor; the window steps around
// that run on the view's thread, in the order the view relies on.
#include "Thread/CUIThreadBrowse.h"

#include "CGridCtrl.h"
#include "CMainFrame.h"
#include "CMyGridView.h"
#include "CSampleView.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Connection/AConnection.h"
#include "Kernel/AInterbaseConnection.h"
#include "Kernel/AMSSQLConnection.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/APostgreSQLConnection.h"

namespace
{
// Null when there is no application object of this type or no main frame yet, so each caller tests
// the result.
CMainFrame* mainFrame()
{
    auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp());
    return pApp ? pApp->GetMainFrame() : nullptr;
}
} // namespace

CUIThreadBrowse::CUIThreadBrowse()
{
    // The view still asks IsFinished() and joins the thread after Run() has returned, so the
    // object must not delete itself.
    m_bAutoDelete = FALSE;
}

void CUIThreadBrowse::SetParameters(AConnection* pConnection, BOOL, const CString& sql, int nServerKind,
                                    CWnd* pFocus, int nColumnCount)
{
    m_pConnection = pConnection;
    m_strSql = sql;
    m_nServerKind = nServerKind;
    m_pFocus = pFocus;
    m_nColumnCount = nColumnCount;
}

int CUIThreadBrowse::Run()
{
    CMyGridView* pView = m_pGridView;
    CSampleView* pEditor = m_pEditorView;

    // Done before the statement is executed, so that cancelling is already enabled while
    // OpenResult() blocks this worker.
    pView->RunOnViewThread(
        [pView, pEditor]
        {
            if (CMainFrame* pMain = mainFrame())
                pMain->SetCancelSqlEnabled(TRUE);
            pView->SetBusy(TRUE);
            if (pEditor)
                pEditor->SetRunning(TRUE);
        });
    if (auto* pPostgreSQL = dynamic_cast<APostgreSQLConnection*>(m_pConnection))
        pPostgreSQL->SetBusy(BUSY_HELD);
    else if (auto* pInterbase = dynamic_cast<AInterbaseConnection*>(m_pConnection))
        pInterbase->SetBusy(BUSY_HELD);

    // Passed in and out: the count from SetParameters() goes in and the result's own count comes
    // back. 0 afterwards means there are no columns, and the headers and the first block are
    // skipped.
    int nColumns = m_nColumnCount;
    if (!pView->OpenResult(m_pConnection, m_strSql, &nColumns))
    {
        // A failed statement ends the whole run in this one step, since the return below skips the
        // normal end. Whatever the first step switched on has to be switched off here as well.
        pView->RunOnViewThread(
            [this, pView, pEditor]
            {
                // The header alone: "# 0".
                if (pEditor)
                    pEditor->ShowRowCount(m_pFrame, 1, pView);
                pView->ShowElapsedTime(m_pFrame);
                if (m_pFocus && m_pFocus->GetSafeHwnd())
                    m_pFocus->SetFocus();
                if (CMainFrame* pMain = mainFrame())
                    pMain->SetCancelSqlEnabled(FALSE);
                pView->SetBusy(FALSE);
                if (pEditor)
                    pEditor->SetRunning(FALSE);
                // Set before EndRun(), so a view that tests IsFinished() from there on finds the
                // run over.
                m_bFinished.store(true);
                pView->EndRun();
            });
        return 1;
    }
    m_nColumnCount = nColumns;

    pView->RunOnViewThread(
        [this, pView, nColumns]
        {
            // Reached only after OpenResult() succeeded, so a failed statement is not added to the
            // history here.
            AUtil().AddToSqlHistory(m_strSql, m_pConnection->GetImageIndex());
            CGridCtrl* pGrid = pView->GetGridCtrl();
            // The grid has one column more than the result, for the fixed column at the left: 5
            // result columns make 6 grid columns.
            pGrid->SetColumnCount(nColumns + 1);
            pView->SetColumnCount(nColumns);
            // Cuts the grid down to its header row; the rows of the first block follow in a later
            // step.
            pGrid->SetRowCount(1);
            pGrid->SetFixedRowCount(1);
            pGrid->SetFixedColumnCount(1);
            if (nColumns != 0)
                pView->SetColumnHeaders(pGrid);
        });
    if (nColumns != 0)
    {
        CMyGridView::RowBlock block;
        // Read on this worker, so a slow fetch does not block the window. The step below may take
        // the block by reference because RunOnViewThread() returns only after the step has run.
        const BOOL more = pView->ReadFirstBlock(block);
        pView->RunOnViewThread(
            [pView, &block, more]
            {
                CGridCtrl* pGrid = pView->GetGridCtrl();
                // Drawing stays off while the rows go in and must be switched on again in the same
                // step.
                pGrid->SetRedraw(FALSE, FALSE);
                pView->PutRows(block);
                pGrid->SetMoreRowsPending(more);
                pGrid->SetRedraw(TRUE, TRUE);
            });
    }
    pView->RunOnViewThread(
        [this, pView, pEditor]
        {
            CGridCtrl* pGrid = pView->GetGridCtrl();
            // Makes the header row half as high again, in whole numbers: 20 becomes 30 and 17
            // becomes 25.
            pGrid->SetRowHeight(0, pGrid->GetRowHeight(0) * 3 / 2);
            pGrid->AutoSize();
            pView->EnableWindow(TRUE);
            // The session's DBMS_OUTPUT lines and SQL Server's pending server messages.
            if (auto* pOracle = dynamic_cast<AOracleConnection*>(m_pConnection))
                pOracle->ShowDbmsOutput();
            else if (auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(m_pConnection))
                pMSSQL->ShowLastMessage();
            if (CMainFrame* pMain = mainFrame())
                pMain->SetCancelSqlEnabled(FALSE);
            pView->SetBusy(FALSE);
            if (pEditor)
            {
                pEditor->SetRunning(FALSE);
                pEditor->Invalidate();
            }
            if (m_pFrame)
            {
                // The row count includes the header, so 10 rows are passed as 11. While the cursor
                // has more rows the total is unknown and -1 is passed.
                if (pEditor)
                    pEditor->ShowRowCount(
                        m_pFrame, pView->HasMoreRows() ? -1 : pView->GetGridCtrl()->GetRowCount(), pView);
                pView->ShowElapsedTime(m_pFrame);
            }
            m_bFinished.store(true);
            pView->EndRun();
        });
    return 0;
}
