// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the stop of a running statement and the record count of CMyGridView (see
// CMyGridView.h). Stop breaks the statement off through the client's own cancel where the kind
// has one and then joins the browse thread; Count records reads the count on a second connection.
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CUIThreadOracleDebugger.h"

#include "ResultView/ABrowseGridCtrl.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "GridCtrl/CGridCtrl.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AMessage.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "ResultView/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "core/StringTable.h"

#include <cctype>
#include <cstdlib>
#include <memory>

namespace
{
constexpr UINT kCountIcon = 5275;
constexpr UINT kCountCaption = 1542;     // "Calculating record count"
constexpr UINT kCountText = 1543;        // "counting rows ..."
constexpr UINT kCountQuestion = 1544;    // "Cancel count operation ?"
constexpr UINT kNotCountable = 1545;     // "Current statement is not a countable SQL statement."
constexpr UINT kCannotClone = 1546;      // "The current connection cannot be cloned. ..."
constexpr int kCountBufferLength = 4096; // the buffer bound to the count's one column

// Whether sql locks rows for update: FOR UPDATE, or FOR with at most two words before UPDATE
// (FOR NO KEY UPDATE), in any case and spacing, outside quotes and comments.
bool HasForUpdate(const CString& sql)
{
    auto isWordChar = [](char c)
    { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#'; };
    int nWordsSinceFor = -1; // words after the last FOR, -1 without one
    char quote = 0;
    const int n = sql.GetLength();
    for (int i = 0; i < n;)
    {
        const char c = sql[i];
        if (quote)
        {
            // A doubled quote inside a quoted text closes and reopens it: the same outcome.
            if (c == quote)
                quote = 0;
            ++i;
            continue;
        }
        // Comments count as blanks.
        if (c == '-' && i + 1 < n && sql[i + 1] == '-')
        {
            while (i < n && sql[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && sql[i + 1] == '*')
        {
            const int close = sql.Find("*/", i + 2);
            i = close < 0 ? n : close + 2;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`')
        {
            quote = c;
            nWordsSinceFor = -1;
            ++i;
            continue;
        }
        if (!isWordChar(c))
        {
            if (!std::isspace(static_cast<unsigned char>(c)))
                nWordsSinceFor = -1;
            ++i;
            continue;
        }
        int end = i;
        while (end < n && isWordChar(sql[end]))
            ++end;
        CString word = sql.Mid(i, end - i);
        word.MakeUpper();
        if (word == "UPDATE" && nWordsSinceFor >= 0)
            return true;
        if (word == "FOR")
            nWordsSinceFor = 0;
        else if (nWordsSinceFor >= 0)
            nWordsSinceFor = nWordsSinceFor < 2 ? nWordsSinceFor + 1 : -1;
        i = end;
    }
    return false;
}

// Closes and frees the count's cursor and second connection.
void EndCount(ACursor* pCursor, AConnection* pClone)
{
    if (pCursor)
    {
        pCursor->close();
        delete pCursor;
    }
    if (pClone)
    {
        pClone->disconnect();
        delete pClone;
    }
}

// A record count on a second connection: its statement, session and cursor, the buffer bound to
// the count's one column, and what the rows gave.
struct CountRun
{
    CString statement;
    BOOL bServerCount = FALSE; // the statement yields the count as one number
    AConnection* pClone = nullptr;
    ACursor* pCursor = nullptr;
    CString buffer = CString(' ', kCountBufferLength);
    long long nCount = 0;
    BOOL bCounted = FALSE; // a count came (counting rows, no row is a count of 0)
    BOOL bCancelled = FALSE;
    BOOL bFetchFailed = FALSE; // the fetch that ended the rows failed: the count so far is wrong
    CString strFetchError;
};

// The count's cursor on the count's clone, executed with its one column bound; null when it
// could not be opened.
ACursor* OpenCountCursor(CountRun& count)
{
    ACursor* pOpened = AUtil().CreateCursor(count.pClone, &count.statement, FALSE);
    if (pOpened && pOpened->describeSelect(count.pClone, &count.buffer) == 0 && pOpened->execute(0) == 0)
        return pOpened;
    EndCount(pOpened, nullptr);
    return nullptr;
}

// Opens the count on a clone of pSource. A statement the server does not take as a derived table
// (repeated column names on MySQL, ORDER BY on SQL Server) is counted row by row from its FROM,
// on a fresh session since a failed statement can leave the first one in an aborted transaction.
// 0 when the count's cursor is open, else the id of the text that says why not (the clone left in
// count.pClone for the caller to end).
UINT OpenCount(AConnection* pSource, const CString& sql, CountRun& count)
{
    count.pClone = pSource ? CMyGridView::CloneConnection(pSource, pSource->GetKind()) : nullptr;
    if (count.pClone == nullptr)
        return kCannotClone;
    count.pCursor = OpenCountCursor(count);
    if (count.pCursor == nullptr && count.bServerCount)
    {
        EndCount(nullptr, count.pClone);
        count.statement = CMyGridView::BuildCountStatement(DBKIND_NONE, sql, 0, count.bServerCount);
        count.pClone = CMyGridView::CloneConnection(pSource, pSource->GetKind());
        count.pCursor = count.pClone ? OpenCountCursor(count) : nullptr;
    }
    return count.pCursor ? 0 : kNotCountable;
}

// Reads the count: the one number, or one per row; a cancel between rows ends it.
void ReadCount(CountRun& count)
{
    count.bCounted = !count.bServerCount;
    while (count.pCursor->fetch() == 0)
    {
        if (TarvikApp() && TarvikApp()->IsCancelRequested())
        {
            count.bCancelled = TRUE;
            break;
        }
        if (count.bServerCount)
        {
            // The one row holds the number.
            CString number(count.buffer);
            number.Trim();
            count.nCount = std::atoll(number);
            count.bCounted = TRUE;
            break;
        }
        ++count.nCount;
    }
    // A fetch that failed ends the rows as the end of them does: the cursor tells which.
    count.bFetchFailed = !count.bCancelled && count.pCursor->HasFetchFailed();
    if (count.bFetchFailed)
        count.strFetchError = count.pCursor->GetErrorMessage();
}
} // namespace

// ---- Stop ---------------------------------------------------------------------------------------

void CMyGridView::SetCancelCursor(ACursor* pCursor)
{
    std::lock_guard<std::mutex> lock(m_cancelLock);
    m_pCancelCursor = pCursor;
}

BOOL CMyGridView::SendServerCancel()
{
    const ServerKind* pKind = FetchKind();
    return pKind && pKind->pSendCancel ? pKind->pSendCancel(*this) : FALSE;
}

void CMyGridView::WaitForRunEnd(BOOL bCancel)
{
    CUIThreadBrowse* pThread = m_pBrowseThread;
    if (pThread == nullptr)
    {
        ReapThread();
        return;
    }
    // The rows are read no further; the wait serves the steps the run carries here meanwhile.
    m_bStop.store(true);
    if (bCancel && SendServerCancel())
    {
        // A cancel that reaches the server before the statement does is lost, so it is sent again
        // for as long as the run goes on.
        while (::WaitForSingleObject(pThread->m_hThread, kCancelRepeatMs) == WAIT_TIMEOUT)
            SendServerCancel();
    }
    else
        ::WaitForSingleObject(pThread->m_hThread, INFINITE);
    if (m_pBrowseThread == pThread)
        EndRun();
    ReapThread();
    if (bCancel)
        TidyAfterCancel();
}

void CMyGridView::TidyAfterCancel()
{
    const ServerKind* pKind = FetchKind();
    if (pKind && pKind->pTidyAfterCancel)
        pKind->pTidyAfterCancel(m_pConnection);
}

bool CMyGridView::HasServerCancel() const
{
    const ServerKind* pKind = FetchKind();
    if (!pKind)
        return true;
    if (!pKind->pSendCancel)
        return false;
    return !pKind->pHasCancel || pKind->pHasCancel(m_pConnection);
}

void CMyGridView::DisconnectAfterStop()
{
    m_bDisconnectAfterRun = FALSE;
    // The stopped result's statement goes before its connection: closing the connection frees
    // the statement's handle.
    ReleaseCursors(TRUE);
    if (m_pConnection)
        m_pConnection->disconnect();
    if (const ServerKind* pKind = FetchKind(); pKind && pKind->nStopLine != 0)
        WriteStopLine(pKind->nStopLine);
}

void CMyGridView::WriteStopLine(UINT nText)
{
    // Kept while the output bar is hidden: the view's timer shows it.
    if (AMainFrameServices* pMain = TarvikMainFrame())
    {
        pMain->SetCompileErrorsPending(TRUE);
        pMain->WriteOutputText(AfxLoadText(nText));
    }
}

void CMyGridView::CancelSql()
{
    // A profiled statement runs on the debugger's thread of the view: its end breaks it off.
    if (CUIThreadOracleDebugger::IsProfiling(this))
    {
        CUIThreadOracleDebugger::EndRunOf(this);
        return;
    }
    // A stop already asked for goes on by itself (or is being waited for).
    if (m_pBrowseThread == nullptr || m_bStop.load())
        return;
    const ServerKind* pKind = FetchKind();
    // Some kinds have no way to stop a statement (Velocis, SAND).
    if (pKind && !pKind->bStoppable)
        return;
    const UINT nQuestion = pKind ? pKind->nStopQuestion : 0;
    const UINT nStopLine = pKind ? pKind->nStopLine : 0;
    if (nQuestion != 0 && AUtil().AskQuestionById(nQuestion) != IDYES)
        return;
    // The run may have ended while the question was open.
    if (m_pBrowseThread == nullptr)
        return;
    if (!HasServerCancel())
    {
        // Nothing can break the statement off: waiting here would hold the window, and every
        // other one, until it ends by itself, which a statement waiting on another window's row
        // lock never does. The run stops between rows and ends as usual; a kind that asks for it
        // (Ingres) closes its connection once the ended thread has left the client
        // (DisconnectAfterStop).
        m_bStop.store(true);
        if (pKind && pKind->bDisconnectOnStop)
            m_bDisconnectAfterRun = TRUE;
        return;
    }
    if (m_nStepDepth > 0)
    {
        // Asked inside a step the browse thread waits for: waiting for that thread here would
        // never end. The cancel goes out once, the rows stop at the next check, and the run's end
        // finishes the stop (ReapThread).
        m_bStop.store(true);
        SendServerCancel();
        m_bTidyAfterRun = TRUE;
        m_nStopLineAfterRun = nStopLine;
        return;
    }
    WaitForRunEnd(TRUE);
    if (nStopLine != 0)
        WriteStopLine(nStopLine);
}

// ---- Record count -------------------------------------------------------------------------------

AConnection* CMyGridView::CloneConnection(AConnection* pSource, int nKind)
{
    if (!pSource)
        return nullptr;
    const ServerKind* pKind = FindServerKind(nKind);
    AConnection* pClone =
        pKind && pKind->pCloneConnection ? pKind->pCloneConnection(pSource) : pSource->clone(pSource);
    // The connection class has reported a failed login itself.
    const ServerKind* pCloneKind = pClone ? FindServerKind(pClone->GetKind()) : nullptr;
    const bool connected =
        pClone != nullptr && (!pCloneKind || !pCloneKind->pIsConnected || pCloneKind->pIsConnected(pClone));
    if (!connected)
    {
        delete pClone;
        return nullptr;
    }
    return pClone;
}

CString CMyGridView::BuildCountStatement(int nKind, const CString& sql, int nColumns, BOOL& bServerCount)
{
    bServerCount = FALSE;
    CString upper(sql);
    upper.MakeUpper();
    const int s = upper.Find("SELECT");
    const int f = upper.Find("FROM");
    // A count over FOR UPDATE would wait on the row locks of the view's own session.
    if (s < 0 || f < 0 || s >= f || HasForUpdate(sql))
        return CString();
    const ServerKind* pKind = FindServerKind(nKind);
    if (!pKind || !pKind->bCountOnServer)
        return "SELECT 1 " + sql.Mid(f);
    // The statement as a derived table: its DISTINCT, UNION and subqueries count as they run. A
    // closing ";" would end it inside the parentheses, and the line ends keep a closing "--"
    // comment off the parenthesis. Every kind here takes an alias without AS.
    CString inner(sql);
    inner.TrimRight();
    while (!inner.IsEmpty() && inner[inner.GetLength() - 1] == ';')
    {
        inner = inner.Left(inner.GetLength() - 1);
        inner.TrimRight();
    }
    bServerCount = TRUE;
    CString statement = "SELECT COUNT(*) FROM (\n" + inner + "\n) tarvik_count";
    // These servers refuse a derived table with an unnamed or a repeated column name: the
    // columns are named by position.
    if (nColumns > 0 && pKind->bCountNamesColumns)
    {
        statement += " (";
        for (int i = 1; i <= nColumns; ++i)
        {
            CString name;
            name.Format(i == 1 ? "c%i" : ", c%i", i);
            statement += name;
        }
        statement += ")";
    }
    return statement;
}

void CMyGridView::OnCountRecords()
{
    // The browse thread writes the statement and the row state while it runs.
    if (m_pBrowseThread)
        return;
    AUtil util;
    // A run without result columns (an UPDATE, a failed statement) has nothing to count.
    if (m_pGrid->GetColumnCount() <= 1)
    {
        util.ShowInformationById(kNotCountable);
        return;
    }
    CString result;
    // A result an error ended is not whole in the grid: it is counted on the server as one with
    // rows still to come.
    if (!m_bMoreRows && m_strResultFetchError.IsEmpty())
    {
        // Every row is in the grid: the header and the filter row are not records.
        int n = m_pGrid->GetRowCount() - 1;
        if (m_pGrid->GetAutoFilter())
            --n;
        result.Format("Record Count = %i", n);
        util.ShowInformation(result);
        return;
    }

    util.SetCursor(IDC_APPSTARTING);
    auto progress = std::make_unique<AMessage>(this);
    if (progress->Create(kCountIcon))
    {
        progress->SetCaption(AfxLoadText(kCountCaption));
        progress->SetCancelQuestion(AfxLoadText(kCountQuestion));
        progress->SetMessage(AfxLoadText(kCountText));
    }
    auto endProgress = [&progress, &util]
    {
        util.SetCursor(IDC_ARROW);
        if (progress->GetSafeHwnd())
            progress->DestroyWindow();
        progress.reset();
    };

    CountRun count;
    count.statement = BuildCountStatement(m_pConnection ? m_pConnection->GetKind() : m_nServerKind,
                                          m_strLastSql, m_nColumnCount, count.bServerCount);
    const UINT nRefused =
        count.statement.IsEmpty() ? kNotCountable : OpenCount(m_pConnection, m_strLastSql, count);
    if (nRefused != 0)
    {
        endProgress();
        util.ShowInformationById(nRefused);
        EndCount(nullptr, count.pClone);
        return;
    }
    ReadCount(count);
    EndCount(count.pCursor, count.pClone);
    endProgress();
    if (count.bCancelled)
        return;
    if (count.bFetchFailed)
    {
        util.ShowInformation(count.strFetchError);
        return;
    }
    // COUNT(*) always gives a row: without one the fetch failed, and 0 would be a wrong answer.
    if (!count.bCounted)
    {
        util.ShowInformationById(kNotCountable);
        return;
    }
    result.Format("Record Count = %lld", count.nCount);
    util.ShowInformation(result);
}
