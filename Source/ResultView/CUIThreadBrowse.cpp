// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadBrowse (see CUIThreadBrowse.h). The worker executes the statement
// and reads the first block of rows through the result view's cursor; the window steps around
// that run on the view's thread, in the order the view relies on. What the run does by server
// kind comes from the view's kinds table.
#include "ResultView/CUIThreadBrowse.h"

#include "ResultView/ABrowseGridCtrl.h"
#include "Services/AMainFrameServices.h"
#include "GridCtrl/CGridCtrl.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AUtil.h"
#include "Connection/AConnection.h"

// Runs one statement on a worker thread and shows its result in the grid. Run makes the connection
// and cursor calls directly and passes the window work to the view's thread in between, so the two
// sides take turns and the members they share need no lock. The grid view and the connection must
// be set before the thread starts, because Run uses them unchecked; the editor view, frame and
// focus window may be null. A run ends in either ShowRunFailed or ShowRunEnded, which undo the
// busy marks, raise m_bFinished and call EndRun last.
CUIThreadBrowse::CUIThreadBrowse()
{
    // A CWinThread deletes itself at its end by default; the owner still asks IsFinished and
    // joins, so the object must outlive Run.
    m_bAutoDelete = FALSE;
}

// The unnamed BOOL is ignored. nColumnCount is only a starting value: Run offers it to OpenResult
// and replaces it once the result is open.
void CUIThreadBrowse::SetParameters(AConnection* pConnection, BOOL, const CString& sql, int nServerKind,
                                    CWnd* pFocus, int nColumnCount)
{
    m_pConnection = pConnection;
    m_strSql = sql;
    m_nServerKind = nServerKind;
    m_pFocus = pFocus;
    m_nColumnCount = nColumnCount;
}

template <typename F> void CUIThreadBrowse::OnViewThread(F step)
{
    // step is captured by reference, which holds only because RunOnViewThread waits until the call
    // is done.
    m_pGridView->RunOnViewThread([this, &step] { (this->*step)(); });
}

int CUIThreadBrowse::Run()
{
    OnViewThread(&CUIThreadBrowse::ShowRunStarted);
    HoldConnection();

    // OpenResult writes to a local copy, so a failed open leaves m_nColumnCount as SetParameters
    // set it.
    int nColumns = m_nColumnCount;
    if (!m_pGridView->OpenResult(m_pConnection, m_strSql, &nColumns))
    {
        OnViewThread(&CUIThreadBrowse::ShowRunFailed);
        return 1;
    }
    m_nColumnCount = nColumns;
    m_pGridView->RunOnViewThread([this, nColumns] { ShowColumnHeaders(nColumns); });

    // A statement without result columns has no rows to read, but its headers step has already
    // reset the grid and its output is still collected below.
    if (nColumns != 0)
    {
        CMyGridView::RowBlock block;
        const BOOL more = m_pGridView->ReadFirstBlock(block);
        m_pGridView->RunOnViewThread([this, &block, more] { PutFirstBlock(block, more); });
    }
    // Must come before ShowRunEnded, which writes the collected lines to the output bar.
    ReadRunOutput();
    OnViewThread(&CUIThreadBrowse::ShowRunEnded);
    return 0;
}

void CUIThreadBrowse::ShowRunStarted()
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->SetCancelSqlEnabled(TRUE);
    m_pGridView->SetBusy(TRUE);
    if (m_pEditorView)
        m_pEditorView->SetRunning(TRUE);
    // A new result starts without the filter row.
    m_pGridView->GetBrowseGridCtrl()->SetAutoFilter(FALSE);
}

void CUIThreadBrowse::HoldConnection()
{
    const CMyGridView::ServerKind* pKind = CMyGridView::FindServerKind(m_pConnection->GetKind());
    if (pKind && pKind->bHeldDuringRun && pKind->pSetBusy)
        pKind->pSetBusy(m_pConnection, BUSY_HELD);
}

void CUIThreadBrowse::ShowRunFailed()
{
    // The header alone: "# 0".
    if (m_pEditorView)
        m_pEditorView->ShowRowCount(m_pFrame, 1, m_pGridView);
    m_pGridView->ShowElapsedTime(m_pFrame);
    // A focus window that lost its handle during the run is skipped.
    if (m_pFocus && m_pFocus->GetSafeHwnd())
        m_pFocus->SetFocus();
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->SetCancelSqlEnabled(FALSE);
    m_pGridView->SetBusy(FALSE);
    if (m_pEditorView)
        m_pEditorView->SetRunning(FALSE);
    m_pGridView->OnRunEnded(TRUE);
    m_bFinished.store(true);
    m_pGridView->EndRun();
}

void CUIThreadBrowse::ShowColumnHeaders(int nColumns)
{
    // Only statements that opened enter the history; a failed run never reaches this step.
    AUtil().AddToSqlHistory(m_strSql, m_pConnection->GetImageIndex());
    nColumns = m_pGridView->ShownColumnCount(nColumns);
    CGridCtrl* pGrid = m_pGridView->GetGridCtrl();
    // One column more than the data needs, for the fixed column at the left: 3 shown columns make
    // 4 grid columns, and none still leaves 1.
    pGrid->SetColumnCount(nColumns + 1);
    m_pGridView->SetColumnCount(nColumns);
    pGrid->SetRowCount(1);
    pGrid->SetFixedRowCount(1);
    pGrid->SetFixedColumnCount(1);
    if (nColumns != 0)
        m_pGridView->SetColumnHeaders(pGrid);
}

void CUIThreadBrowse::PutFirstBlock(CMyGridView::RowBlock& block, BOOL bMore)
{
    CGridCtrl* pGrid = m_pGridView->GetGridCtrl();
    m_pGridView->ReportBlockEnd(block);
    // Drawing stays off while the rows go in, so the grid repaints once for the whole block.
    pGrid->SetRedraw(FALSE, FALSE);
    m_pGridView->PutRows(block);
    pGrid->SetMoreRowsPending(bMore);
    pGrid->SetRedraw(TRUE, TRUE);
}

void CUIThreadBrowse::ReadRunOutput()
{
    // The session's DBMS_OUTPUT lines and SQL Server's pending server messages.
    const CMyGridView::ServerKind* pKind = CMyGridView::FindServerKind(m_pConnection->GetKind());
    if (pKind && pKind->pReadRunOutput)
        pKind->pReadRunOutput(m_pConnection, m_runOutput);
}

void CUIThreadBrowse::ShowRunEnded()
{
    CGridCtrl* pGrid = m_pGridView->GetGridCtrl();
    // Multiplying first keeps the integer division from losing the half: a height of 17 becomes 51
    // / 2 = 25, whereas 3 / 2 alone would be 1.
    pGrid->SetRowHeight(0, pGrid->GetRowHeight(0) * 3 / 2);
    pGrid->AutoSize();
    m_pGridView->EnableWindow(TRUE);
    if (AMainFrameServices* pMain = TarvikMainFrame())
    {
        for (const CString& line : m_runOutput)
            pMain->WriteOutputText(line);
        pMain->SetCancelSqlEnabled(FALSE);
    }
    m_pGridView->SetBusy(FALSE);
    if (m_pEditorView)
    {
        m_pEditorView->SetRunning(FALSE);
        m_pEditorView->Invalidate();
    }
    if (m_pFrame)
    {
        // The grid's row count includes the header row, so 100 data rows are passed as 101; -1
        // stands for a total not yet known because more rows wait.
        if (m_pEditorView)
            m_pEditorView->ShowRowCount(m_pFrame, m_pGridView->HasMoreRows() ? -1 : pGrid->GetRowCount(),
                                        m_pGridView);
        m_pGridView->ShowElapsedTime(m_pFrame);
    }
    m_pGridView->OnRunEnded(FALSE);
    m_bFinished.store(true);
    m_pGridView->EndRun();
}
