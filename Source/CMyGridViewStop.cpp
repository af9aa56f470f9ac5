// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the stop of a running statement and the record count of CMyGridView (see
// CMyGridView.h). Stop breaks the statement off through the client's own cancel where the kind
// has one and then joins the browse thread; Count records reads the count on a second connection.
#include "CMyGridView.h"

#include "ABrowseGridCtrl.h"
#include "CGridCtrl.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/ANORQUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AMessage.h"
#include "Kernel/AAnalyticConnection.h"
#include "Kernel/AAnalyticCursor.h"
#include "Connection/AConnection.h"
#include "Kernel/AIngresConnection.h"
#include "Kernel/AInterbaseConnection.h"
#include "Kernel/AMSSQLConnection.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/APostgreSQLConnection.h"
#include "Kernel/AVelocisConnection.h"
#include "Thread/CUIThreadBrowse.h"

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

// The question a stop asks first and the line it writes after, by server kind (0: none).
struct StopTexts
{
    UINT nQuestion;
    UINT nStopped;
};

StopTexts StopTextsOf(int nKind)
{
    switch (nKind)
    {
    case DBKIND_MYSQL:
        return {969, 970};
    case DBKIND_MSSQL:
        return {1068, 1069};
    case DBKIND_DB2:
        return {1438, 1439};
    case DBKIND_INGRES:
        return {1800, 1801};
    case DBKIND_NORQ:
        return {1891, 1892};
    default:
        return {0, 0};
    }
}

// The kinds whose count runs as SELECT COUNT(*) over the statement as a derived table.
bool CountsOnServer(int nKind)
{
    return nKind == DBKIND_POSTGRESQL || nKind == DBKIND_MYSQL || nKind == DBKIND_INTERBASE ||
           nKind == DBKIND_ORACLE || nKind == DBKIND_MSSQL || nKind == DBKIND_DB2;
}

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

// A cursor of the connection's kind for the count statement, errors not shown. Both SAND kinds
// count through the Analytic cursor.
ACursor* NewCountCursor(AConnection* pConnection, CString* pStatement)
{
    if (pConnection->GetKind() == DBKIND_ARCHIVER)
        return new AAnalyticCursor(pConnection, pStatement, FALSE);
    return AUtil().CreateCursor(pConnection, pStatement, FALSE);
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
} // namespace

// ---- Stop ---------------------------------------------------------------------------------------

void CMyGridView::SetCancelCursor(ACursor* pCursor)
{
    std::lock_guard<std::mutex> lock(m_cancelLock);
    m_pCancelCursor = pCursor;
}

BOOL CMyGridView::SendServerCancel()
{
    if (m_nFetchKind != DBKIND_DB2 && m_nFetchKind != DBKIND_NORQ)
        return AUtil().CancelRunningStatement(m_nFetchKind, m_pConnection);
    // DB2 and NORQ break off the browse thread's cursor, which the lock keeps alive meanwhile.
    std::lock_guard<std::mutex> lock(m_cancelLock);
    return AUtil().CancelRunningStatement(m_nFetchKind, m_pConnection, m_pCancelCursor);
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
    AUtil().ResetAfterCancel(m_nFetchKind, m_pConnection);
}

bool CMyGridView::HasServerCancel() const
{
    switch (m_nFetchKind)
    {
    case DBKIND_INGRES:
        return false;
    case DBKIND_INTERBASE:
    {
        auto* pInterbase = dynamic_cast<AInterbaseConnection*>(m_pConnection);
        return pInterbase && pInterbase->CanCancel();
    }
    default:
        return true;
    }
}

void CMyGridView::DisconnectAfterStop()
{
    m_bDisconnectAfterRun = FALSE;
    // The stopped result's statement goes before its connection: closing the connection frees
    // the statement's handle.
    ReleaseCursors(TRUE);
    if (m_pConnection)
        m_pConnection->disconnect();
    WriteStopLine(StopTextsOf(DBKIND_INGRES).nStopped);
}

void CMyGridView::WriteStopLine(UINT nText)
{
    auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp());
    if (CMainFrame* pMain = pApp ? pApp->GetMainFrame() : nullptr)
    {
        // Kept while the output bar is hidden: the view's timer shows it.
        pMain->SetCompileErrorsPending(TRUE);
        pMain->WriteOutputText(AfxLoadText(nText));
    }
}

void CMyGridView::CancelSql()
{
    // A stop already asked for goes on by itself (or is being waited for).
    if (m_pBrowseThread == nullptr || m_bStop.load())
        return;
    const int nKind = m_nFetchKind;
    // Velocis and the SAND kinds have no way to stop a statement.
    if (nKind == DBKIND_VELOCIS || nKind == DBKIND_ANALYTIC || nKind == DBKIND_ARCHIVER)
        return;
    const StopTexts texts = StopTextsOf(nKind);
    if (texts.nQuestion != 0 && AUtil().AskQuestionById(texts.nQuestion) != IDYES)
        return;
    // The run may have ended while the question was open.
    if (m_pBrowseThread == nullptr)
        return;
    if (!HasServerCancel())
    {
        // Nothing can break the statement off: waiting here would hold the window, and every
        // other one, until it ends by itself, which a statement waiting on another window's row
        // lock never does. The run stops between rows and ends as usual; Ingres closes its
        // connection once the ended thread has left the client (DisconnectAfterStop).
        m_bStop.store(true);
        if (nKind == DBKIND_INGRES)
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
        m_nStopLineAfterRun = texts.nStopped;
        return;
    }
    WaitForRunEnd(TRUE);
    if (texts.nStopped != 0)
        WriteStopLine(texts.nStopped);
}

// ---- Record count -------------------------------------------------------------------------------

AConnection* CMyGridView::CloneConnection(AConnection* pSource, int nKind)
{
    if (!pSource)
        return nullptr;
    // The gate kinds copy their connection through their helpers (null when it fails).
    AConnection* pClone = nKind == DBKIND_DB2    ? ADB2Util().CloneConnection(pSource)
                          : nKind == DBKIND_NORQ ? ANORQUtil().CloneConnection(pSource)
                                                 : pSource->clone(pSource);
    // The connection class has reported a failed login itself.
    bool connected = pClone != nullptr;
    if (auto* pPostgreSQL = dynamic_cast<APostgreSQLConnection*>(pClone))
        connected = pPostgreSQL->HasSession() != FALSE;
    else if (auto* pMySql = dynamic_cast<AMySqlConnection*>(pClone))
        connected = pMySql->isConnected() != FALSE;
    else if (auto* pInterbase = dynamic_cast<AInterbaseConnection*>(pClone))
        connected = pInterbase->isConnected() != FALSE;
    else if (auto* pOracle = dynamic_cast<AOracleConnection*>(pClone))
        connected = pOracle->isConnected() != FALSE;
    else if (auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pClone))
        connected = pMSSQL->isConnected() != 0;
    else if (auto* pVelocis = dynamic_cast<AVelocisConnection*>(pClone))
        connected = pVelocis->isConnected() != FALSE;
    else if (auto* pIngres = dynamic_cast<AIngresConnection*>(pClone))
        connected = pIngres->isConnected() != FALSE;
    else if (auto* pSand = dynamic_cast<AAnalyticConnection*>(pClone))
        connected = pSand->isConnected() != FALSE;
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
    if (!CountsOnServer(nKind))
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
    if (nColumns > 0 && (nKind == DBKIND_INTERBASE || nKind == DBKIND_MSSQL || nKind == DBKIND_DB2))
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
    if (!m_bMoreRows)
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

    BOOL bServerCount = FALSE;
    CString statement = BuildCountStatement(m_pConnection ? m_pConnection->GetKind() : m_nServerKind,
                                            m_strLastSql, m_nColumnCount, bServerCount);
    if (statement.IsEmpty())
    {
        endProgress();
        util.ShowInformationById(kNotCountable);
        return;
    }
    AConnection* pClone = m_pConnection ? CloneConnection(m_pConnection, m_pConnection->GetKind()) : nullptr;
    if (pClone == nullptr)
    {
        endProgress();
        util.ShowInformationById(kCannotClone);
        return;
    }
    CString buffer(' ', kCountBufferLength);
    auto open = [&pClone, &buffer](CString& text)
    {
        ACursor* pOpened = NewCountCursor(pClone, &text);
        if (pOpened && pOpened->describeSelect(pClone, &buffer) == 0 && pOpened->execute(0) == 0)
            return pOpened;
        EndCount(pOpened, nullptr);
        return static_cast<ACursor*>(nullptr);
    };
    ACursor* pCursor = open(statement);
    if (pCursor == nullptr && bServerCount)
    {
        // A statement the server does not take as a derived table (repeated column names on
        // MySQL, ORDER BY on SQL Server) is counted row by row from its FROM, on a fresh session
        // since a failed statement can leave the first one in an aborted transaction.
        EndCount(nullptr, pClone);
        statement = BuildCountStatement(DBKIND_NONE, m_strLastSql, 0, bServerCount);
        pClone = CloneConnection(m_pConnection, m_pConnection->GetKind());
        pCursor = pClone ? open(statement) : nullptr;
    }
    if (pCursor == nullptr)
    {
        endProgress();
        util.ShowInformationById(kNotCountable);
        EndCount(nullptr, pClone);
        return;
    }

    long long count = 0;
    BOOL bCancelled = FALSE;
    BOOL bCounted = !bServerCount; // counting rows, no row is a count of 0
    auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp());
    while (pCursor->fetch() == 0)
    {
        if (pApp && pApp->IsCancelRequested())
        {
            bCancelled = TRUE;
            break;
        }
        if (bServerCount)
        {
            // The one row holds the number.
            CString number(buffer);
            number.Trim();
            count = std::atoll(number);
            bCounted = TRUE;
            break;
        }
        ++count;
    }
    // A SAND fetch that failed ends the rows as the end of them does: the count so far would be
    // a wrong answer.
    const auto* pSand = dynamic_cast<const AAnalyticCursor*>(pCursor);
    const BOOL bFetchFailed = !bCancelled && pSand && pSand->HasFetchFailed();
    const CString fetchError = bFetchFailed ? *pCursor->GetErrorText() : CString();
    EndCount(pCursor, pClone);
    endProgress();
    if (bCancelled)
        return;
    if (bFetchFailed)
    {
        util.ShowInformation(fetchError);
        return;
    }
    // COUNT(*) always gives a row: without one the fetch failed, and 0 would be a wrong answer.
    if (!bCounted)
    {
        util.ShowInformationById(kNotCountable);
        return;
    }
    result.Format("Record Count = %lld", count);
    util.ShowInformation(result);
}
