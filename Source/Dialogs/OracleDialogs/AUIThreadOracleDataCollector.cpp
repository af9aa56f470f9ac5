// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: AUIThreadOracleDataCollector, the Oracle monitor's sampler (see the header).
#include "Dialogs/OracleDialogs/AUIThreadOracleDataCollector.h"

#include "Connection/AConnection.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

#include "core/COleDateTime.h"
#include "core/KernelObjects.h"
#include "ui/WinMsgWait.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Samples a list of single-value Oracle queries on a worker thread and keeps the results in a
// sliding window that other threads read under m_lock. The owner first sets the connection and the
// series, then starts the thread; PostPass queues a message, PreTranslateMessage picks it up and
// Collect runs the queries through Query. Collect turns readings into differences and rates, adds
// up related series, and raises the sample count last. Cancelling goes through atomics and
// m_connectionLock, and Finish and Delete settle through m_nEnd who deletes the object.
constexpr int kNoData = 100;          // the client's answer to a fetch after the last row
constexpr DWORD kBreakRepeatMs = 250; // a break that reached the server before the call is lost

// One row of the monitor's table. A row's position is its series index, so inserting or removing a
// row means renumbering the nRelation values that point past it.
struct Series
{
    const char* statement;
    // TRUE for counters that keep growing: the sample is the rise since the previous reading, not
    // the reading itself.
    BOOL bDifference;
    // TRUE divides the value by the divisor after any difference is taken. With divisor 5,
    // readings of 1000 and then 1200 give 200 / 5 = 40.
    BOOL bPerInterval;
    // Index of the series added on top of this one, or -1 for none. The java pool row has index 6
    // and names 7, which names 8, and so on to fixed_sga at 11, which ends the chain with -1.
    // Relations here point to higher indexes, as the summing in Collect requires.
    int nRelation;
};

// The monitor's series: block changes and gets, sessions, memory pools (stacked), table scans,
// shared pool (stacked), file and redo activity, wait events (stacked), ratios, parse and execute
// calls, commits and rollbacks.
const Series kMonitorSeries[] = {
    {"SELECT value FROM v$sysstat WHERE name = 'db block changes'", TRUE, TRUE, -1},
    {"SELECT value FROM v$sysstat WHERE name = 'db block gets'", TRUE, TRUE, -1},
    {"SELECT value FROM v$sysstat WHERE name = 'consistent gets'", TRUE, TRUE, -1},
    {"SELECT SUM(DECODE(TYPE,'BACKGROUND',0,DECODE(STATUS,'ACTIVE',0,1))) + "
     "SUM(DECODE(TYPE,'BACKGROUND',0,DECODE(STATUS,'ACTIVE',1,0)))+SUM(DECODE(TYPE,'BACKGROUND',1,0)) "
     "INACTIVE_USERS FROM v$session",
     FALSE, FALSE, -1},
    {"SELECT SUM(DECODE(TYPE,'BACKGROUND',0,DECODE(STATUS,'ACTIVE',1,0)))+SUM(DECODE(TYPE,'BACKGROUND',1,0)) "
     "ACTIVE_USERS FROM v$session",
     FALSE, FALSE, -1},
    {"SELECT SUM(DECODE(TYPE,'BACKGROUND',1,0)) SYSTEM_SESSIONS FROM v$session", FALSE, FALSE, -1},
    {"select ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat  WHERE (v$sgastat.pool = 'java pool')", FALSE,
     FALSE, 7},
    {"select ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat  WHERE (v$sgastat.pool = 'large pool')", FALSE,
     FALSE, 8},
    {"select ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat  WHERE (v$sgastat.pool = 'shared pool')", FALSE,
     FALSE, 9},
    {"SELECT ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat WHERE v$sgastat.name = 'db_block_buffers'",
     FALSE, FALSE, 10},
    {"SELECT ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat WHERE v$sgastat.name = 'log_buffer'", FALSE,
     FALSE, 11},
    {"SELECT ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat WHERE v$sgastat.name = 'fixed_sga'", FALSE,
     FALSE, -1},
    {"select 100-(SUM(DECODE(NAME,'table scans (long tables)',VALUE,0)) / (SUM(DECODE(NAME,'table scans "
     "(long tables)',VALUE,0)) + SUM(DECODE(NAME,'table scans (short tables)',VALUE,0)))* 100)from V$SYSSTAT "
     "WHERE NAME IN ('table scans (long tables)','table scans (short tables)')",
     FALSE, FALSE, 13},
    {"select SUM(DECODE(NAME,'table scans (long tables)',VALUE,0)) / (SUM(DECODE(NAME,'table scans (long "
     "tables)',VALUE,0)) + SUM(DECODE(NAME,'table scans (short tables)',VALUE,0)))* 100 from V$SYSSTAT WHERE "
     "NAME IN ('table scans (long tables)','table scans (short tables)')",
     FALSE, FALSE, -1},
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME = 'sql area' )",
     FALSE, FALSE, 15},
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME = 'sessions' )",
     FALSE, FALSE, 16},
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME = 'free memory' )",
     FALSE, FALSE, 17},
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME = 'library cache' )",
     FALSE, FALSE, 18},
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME = 'dictionary cache' )",
     FALSE, FALSE, 19},
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME NOT IN ('sql area', 'free memory', 'library cache', 'dictionary cache', "
     "'sessions'))",
     FALSE, FALSE, -1},
    {"SELECT SUM(v$filestat.phyrds) FROM v$filestat, v$datafile WHERE v$filestat.file# = v$datafile.file#",
     TRUE, TRUE, -1},
    {"SELECT SUM(v$filestat.phywrts) FROM v$filestat, v$datafile WHERE v$filestat.file# = v$datafile.file#",
     TRUE, TRUE, -1},
    {"SELECT value FROM sys.v_$sysstat WHERE name = 'redo writes'", TRUE, TRUE, -1},
    {"SELECT SUM(TOTAL_WAITS) FROM V$SYSTEM_EVENT  WHERE (EVENT IN ('control file sequential read','control "
     "file single write','control file parallel write'))",
     TRUE, TRUE, 24},
    {"SELECT SUM(TOTAL_WAITS) FROM V$SYSTEM_EVENT WHERE (EVENT NOT IN ('control file sequential read',       "
     "       'control file single write',              'control file parallel write',              'db file "
     "sequential read',              'db file scattered read',              'direct path read',              "
     "'SQL*Net message to client',              'SQL*Net message to dblink',              'SQL*Net more data "
     "to client',              'SQL*Net more data to dblink',              'SQL*Net break/reset to client',  "
     "            'SQL*Net break/reset to dblink',              'file identify',              'file open',   "
     "           'log file single write',              'log file parallel write',              'SQL*Net "
     "message from client',              'SQL*Net more data from client'              ))",
     TRUE, TRUE, 25},
    {"SELECT SUM(TIME_WAITED)*10   FROM V$SYSTEM_EVENT  WHERE (EVENT = 'db file sequential read')", TRUE,
     TRUE, 26},
    {"SELECT SUM(TIME_WAITED)*10   FROM V$SYSTEM_EVENT  WHERE (EVENT = 'db file scattered read')", TRUE, TRUE,
     27},
    {"SELECT SUM(TIME_WAITED)*10 FROM V$SYSTEM_EVENT  WHERE (EVENT = 'direct path read')", TRUE, TRUE, 28},
    {"SELECT SUM(TIME_WAITED)*10 FROM V$SYSTEM_EVENT  WHERE (EVENT IN ('SQL*Net message to client','SQL*Net "
     "message to dblink','SQL*Net more data to client','SQL*Net more data to dblink','SQL*Net break/reset to "
     "client','SQL*Net break/reset to dblink', 'SQL*Net message from client', 'SQL*Net more data from "
     "client'))",
     TRUE, TRUE, 29},
    {"SELECT SUM(TIME_WAITED)*10 FROM V$SYSTEM_EVENT  WHERE (EVENT IN ('file identify','file open'))", TRUE,
     TRUE, 30},
    {"SELECT SUM(TIME_WAITED)*10 FROM V$SYSTEM_EVENT  WHERE (EVENT IN ('log file single write','log file "
     "parallel write'))",
     TRUE, TRUE, -1},
    {"SELECT ROUND((SUM(DECODE(name, 'consistent gets', value, 0)) +        SUM(DECODE(name, 'db block "
     "gets', value, 0)) -        SUM(DECODE(name, 'physical reads', value, 0))) /       (SUM(DECODE(name, "
     "'consistent gets',value, 0)) +        SUM(DECODE(name, 'db block gets',value, 0))) * 100,2) FROM   "
     "v$sysstat",
     FALSE, FALSE, -1},
    {"SELECT ((SUM(pinhits) / SUM(pins)) * 100) FROM   v$librarycache", FALSE, FALSE, -1},
    {"select ((SUM(pins) / (SUM(pins) + SUM(reloads))) * 100) FROM\tv$librarycache", FALSE, FALSE, -1},
    {"SELECT SUM(parse_calls) FROM v$sqlarea", TRUE, TRUE, -1},
    {"SELECT SUM(executions) FROM v$sqlarea", TRUE, TRUE, -1},
    {"SELECT value FROM sys.v_$sysstat where name like 'user commits'", TRUE, TRUE, -1},
    {"SELECT value FROM sys.v_$sysstat where name like 'user rollbacks'", TRUE, TRUE, -1},
    {"SELECT ROUND(100 * misses / (logical - physical + misses), 2) FROM (SELECT total_waits misses FROM "
     "sys.v_$system_event WHERE event = 'db file sequential read'), (SELECT value physical FROM "
     "sys.v_$sysstat WHERE name = 'physical reads'), (SELECT SUM(value) logical FROM sys.v_$sysstat WHERE "
     "name LIKE '%consistent read gets' OR name = 'db block gets')",
     FALSE, FALSE, -1},
    {"SELECT SUM(getmisses)*100/SUM(gets) FROM v$rowcache where gets > 0", FALSE, FALSE, -1},
    {"SELECT ROUND((SUM(misses)*100/SUM(gets)), 2) FROM v$latch WHERE gets != 0", FALSE, FALSE, -1},
    {"SELECT (SUM(PINS - RELOADS)) / SUM(PINS) FROM V$LIBRARYCACHE", FALSE, FALSE, -1},
};
} // namespace

AUIThreadOracleDataCollector::AUIThreadOracleDataCollector()
    : m_hPassEnd(::CreateEvent(nullptr, FALSE, FALSE, nullptr))
{
}

// Releases the clone when the thread never ran and so ExitInstance did not do it. After an earlier
// Stop the pointer is already null and the second call has nothing to release.
AUIThreadOracleDataCollector::~AUIThreadOracleDataCollector()
{
    Stop();
    if (m_hPassEnd)
        ::CloseHandle(m_hPassEnd);
}

// Replaces any earlier clone. Call it while no pass runs, because Stop deletes the clone that
// Collect works on.
void AUIThreadOracleDataCollector::SetConnection(AConnection* pConnection)
{
    Stop();
    // Must follow Stop, which has just set the flag to 1.
    m_nStopped = 0;
    if (pConnection != nullptr)
        m_pConnection = pConnection->clone(pConnection);
}

BOOL AUIThreadOracleDataCollector::AddStatement(const CString& statement)
{
    // Keeps the series index below kMaxSeries, the first dimension of m_samples, m_missing,
    // m_previous and m_hasPrevious.
    if (m_statements.GetSize() >= kMaxSeries)
        return FALSE;
    m_statements.Add(statement);
    return TRUE;
}

void AUIThreadOracleDataCollector::AddDifferenceFlag(BOOL bDifference)
{
    // Flags are matched to series by position only, so call this once after each AddStatement. If
    // a series is left without its flag, the next call fills that gap and the later flags move
    // down by one. The size test also drops the flag of a refused series, since the list is then
    // already as long as m_statements.
    if (m_differenceFlags.GetSize() < m_statements.GetSize())
        m_differenceFlags.Add(bDifference ? "1" : "0");
}

void AUIThreadOracleDataCollector::AddPerIntervalFlag(BOOL bPerInterval)
{
    if (m_perIntervalFlags.GetSize() < m_statements.GetSize())
        m_perIntervalFlags.Add(bPerInterval ? "1" : "0");
}

void AUIThreadOracleDataCollector::AddRelation(const CString& relation)
{
    // Follows the same positional rule as the two flag lists.
    if (m_relations.GetSize() < m_statements.GetSize())
        m_relations.Add(relation);
}

void AUIThreadOracleDataCollector::AddMonitorSeries()
{
    // The relations in the table are absolute indexes, so they fit only a collector that has no
    // series yet. With ten series added before, the java pool's relation 7 would point at one of
    // those ten.
    for (const Series& series : kMonitorSeries)
    {
        // A full list ends the loop before any flag or relation of the refused series is added.
        if (!AddStatement(series.statement))
            return;
        AddDifferenceFlag(series.bDifference);
        AddPerIntervalFlag(series.bPerInterval);
        CString relation;
        relation.Format("%ld", static_cast<long>(series.nRelation));
        AddRelation(relation);
    }
}

void AUIThreadOracleDataCollector::Stop()
{
    // Set even when there is no clone to release, so IsStopped answers 1 after each call until
    // SetConnection clears it.
    m_nStopped = 1;
    AConnection* pConnection = nullptr;
    {
        // Taken out under the lock, so that a cancel from another thread never breaks a session
        // that is being released; the release itself runs outside it.
        std::lock_guard<std::mutex> lock(m_connectionLock);
        pConnection = m_pConnection;
        m_pConnection = nullptr;
    }
    if (pConnection != nullptr)
    {
        pConnection->disconnect();
        delete pConnection;
    }
}

void AUIThreadOracleDataCollector::RequestCancel()
{
    // The flag is raised before the busy test. A pass that slips in between the two is not broken
    // off here, but it finds the flag at the top of its series loop and runs no query.
    m_bCancel = TRUE;
    if (!m_nBusy.load())
        return;
    // Held during the break itself: Stop takes the pointer out under the same lock, so the session
    // here is either still owned or already null, and the cast of null gives null.
    std::lock_guard<std::mutex> lock(m_connectionLock);
    if (auto* pOracle = dynamic_cast<AOracleConnection*>(m_pConnection))
        pOracle->BreakRunningStatement();
}

BOOL AUIThreadOracleDataCollector::PostPass(BOOL bTick)
{
    if (!m_hThread || m_bCancel.load())
        return FALSE;
    if (bTick)
    {
        int nWaiting = 0;
        // Only the change from 0 to 1 lets a tick through. If a pass runs from second 1 to second
        // 4, the tick at second 2 is queued and the one at second 3 is refused.
        if (!m_nTicksWaiting.compare_exchange_strong(nWaiting, 1))
            return FALSE;
    }
    if (!PostThreadMessage(kCollectMessage, bTick ? 1 : 0, 0))
    {
        // The message never reached the queue, so nothing would clear the flag later and further
        // ticks would be refused for good.
        if (bTick)
            m_nTicksWaiting = 0;
        return FALSE;
    }
    ++m_nRequests;
    return TRUE;
}

BOOL AUIThreadOracleDataCollector::Finish(DWORD dwTimeout)
{
    // Without a thread there is nothing to wait for, and the caller may delete the collector.
    if (!m_hThread)
        return TRUE;
    RequestCancel();
    // Passes queued earlier still come first, but the cancel flag makes Collect return at once for
    // each of them.
    PostThreadMessage(WM_QUIT, 0, 0);
    const DWORD dwStart = ::GetTickCount();
    for (;;)
    {
        // Unsigned subtraction stays right when the tick counter wraps round to zero during the
        // wait.
        const DWORD dwElapsed = ::GetTickCount() - dwStart;
        if (dwElapsed >= dwTimeout)
            break;
        // The wait is cut into slices so that the break can be repeated. With a timeout of 600 ms
        // and no messages arriving, the slices are about 250, 250 and 100 ms.
        const DWORD dwWait = std::min(kBreakRepeatMs, dwTimeout - dwElapsed);
        const DWORD dwResult = ::MsgWaitForMultipleObjectsEx(1, &m_hThread, dwWait, QS_ALLINPUT, 0);
        if (dwResult == WAIT_OBJECT_0 || dwResult == WAIT_FAILED)
            return TRUE;
        if (dwResult == WAIT_TIMEOUT)
            RequestCancel();
    }
    // The thread may have ended in the last moment: then Delete has run and the owner deletes.
    SetOwner(nullptr);
    int nRunning = 0;
    // Finish and Delete both try to move m_nEnd away from 0 and only one succeeds. If this one
    // wins, the value is 2 and Delete later destroys the object; if Delete was first, the value is
    // 1 and the caller deletes. No member may be touched after a FALSE return, as the object may
    // already be gone.
    return m_nEnd.compare_exchange_strong(nRunning, 2) ? FALSE : TRUE;
}

void AUIThreadOracleDataCollector::Delete()
{
    int nRunning = 0;
    // A failed exchange means that Finish has already stored 2. The return after the delete is
    // essential, since the base call would use a destroyed object.
    if (!m_nEnd.compare_exchange_strong(nRunning, 1))
    {
        // Given up by its owner: nothing else holds the collector any more.
        delete this;
        return;
    }
    CWinThread::Delete();
}

BOOL AUIThreadOracleDataCollector::InitInstance()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Setting the count to zero is enough to empty the window: readers stay below it, and each
    // slot is written again before the count passes it.
    m_nSampleCount = 0;
    return TRUE;
}

int AUIThreadOracleDataCollector::ExitInstance()
{
    Stop();
    return CWinThread::ExitInstance();
}

BOOL AUIThreadOracleDataCollector::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == nullptr && pMsg->message == kCollectMessage)
    {
        // Cleared before the pass starts, not after it, so one more tick can queue while this pass
        // is running.
        if (pMsg->wParam != 0)
            m_nTicksWaiting = 0;
        Collect();
    }
    return CWinThread::PreTranslateMessage(pMsg);
}

void AUIThreadOracleDataCollector::WaitUntilDone()
{
    if (!m_hThread)
        return;
    PostThreadMessage(WM_QUIT, 0, 0);
    ::WaitForSingleObject(m_hThread, INFINITE);
}

// Runs on the collector's thread with the clone. The two results separate three cases: not
// described (both FALSE), described but failed (only bDescribed TRUE), and run (both TRUE).
BOOL AUIThreadOracleDataCollector::Query(const CString& statement, CString& result, BOOL& bDescribed)
{
    bDescribed = FALSE;
    // The cursor takes a pointer to a modifiable string, so it gets a copy and the stored
    // statement stays as it is.
    CString text = statement;
    AOracleCursor cursor(m_pConnection, &text, FALSE);
    // Sized before its address goes to describeSelect, because the fetched column arrives in this
    // string; it must not be reassigned before the fetch.
    result = CString(' ', 4096);
    if (cursor.GetStatus() != 1 || cursor.countFields(m_pConnection) < 1 ||
        cursor.describeSelect(m_pConnection, &result) != 0)
    {
        cursor.close();
        return FALSE;
    }
    bDescribed = TRUE;
    BOOL bRan = FALSE;
    if (cursor.execute(0) == 0)
    {
        // No row reads as 0; a fetch that fails counts as a failed query.
        const int nFetched = cursor.fetch();
        bRan = nFetched == 0 || nFetched == kNoData;
        // Clears the blanks the buffer was filled with, so that atof in Collect reads an empty
        // text as 0.
        if (nFetched != 0)
            result.Empty();
    }
    cursor.close();
    return bRan;
}

void AUIThreadOracleDataCollector::Collect()
{
    if (m_bCancel.load())
        return;
    m_nBusy = 1;
    // SendMessage returns only when the owner's thread has handled the message, so that thread has
    // to keep serving sent messages while a pass starts or ends.
    if (HWND hOwner = m_hOwner.load())
        ::SendMessage(hOwner, kCursorMessage, 1, 0);
    // Cleared once per pass and only raised in the loop, so one series that cannot be described
    // marks the whole pass.
    m_bDescribeFailed = FALSE;
    // One time for the whole pass, so the samples of all series line up although their queries run
    // one after another.
    const double now = static_cast<DATE>(COleDateTime::GetCurrentTime());
    const int nSeries = static_cast<int>(m_statements.GetSize());
    const int nSetDivisor = m_nDivisor.load(); // read once: the owner may change it meanwhile
    // Guards the division below: a divisor that was never set, or was set to 0, leaves the value
    // unchanged.
    const int nDivisor = nSetDivisor != 0 ? nSetDivisor : 1;
    // Without a usable session (none, or its login failed) the pass ends at once; the next one
    // tries again.
    auto* pOracle = dynamic_cast<AOracleConnection*>(m_pConnection);
    BOOL bComplete = pOracle != nullptr && pOracle->isConnected();
    if (!bComplete)
        m_nStopped = 1;
    for (int i = 0; bComplete && i < nSeries; ++i)
    {
        if (m_bCancel.load())
        {
            // The owner closes: the pass is dropped, the window does not advance.
            bComplete = FALSE;
            break;
        }
        const BOOL bDifference = i < m_differenceFlags.GetSize() && m_differenceFlags[i] == "1";
        const BOOL bPerInterval = i < m_perIntervalFlags.GetSize() && m_perIntervalFlags[i] == "1";
        CString result;
        BOOL bDescribed = FALSE;
        // A query that cannot even be described (a view the account may not read, for one) fails
        // like one that does not run: no sample of its series this pass, the others go on.
        const BOOL bRan = Query(m_statements[i], result, bDescribed);
        if (!bDescribed)
            m_bDescribeFailed = TRUE;
        // Taken only after the query has returned, so readers never wait for the server. It is
        // released at the end of each round, also through the continue.
        std::lock_guard<std::mutex> lock(m_lock);
        const int nCount = m_nSampleCount;
        // The slot at the count is still outside what readers look at; it becomes visible when the
        // count grows after the loop.
        Sample& sample = m_samples[i][nCount];
        sample.time = now;
        if (!bRan)
        {
            // Marked missing rather than keeping the value of an older pass.
            sample.value = 0;
            m_missing[i][nCount] = true;
            continue;
        }
        m_missing[i][nCount] = false;
        const double raw = std::atof(result);
        double value = raw;
        if (bDifference)
        {
            // The first reading has nothing to differ from, also after failed passes.
            value = nCount == 0 || !m_hasPrevious[i] ? 0 : raw - m_previous[i];
            m_previous[i] = raw;
            m_hasPrevious[i] = true;
        }
        if (bPerInterval)
            value /= nDivisor;
        sample.value = value;
    }
    if (bComplete)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const int nCount = m_nSampleCount;
        // Runs from the last series down so that a related series with a higher index already
        // holds its own sum. With buffers 64, log buffer 2 and fixed area 1, the log buffer
        // becomes 3 first and the buffers then become 67. Going upwards would give 66.
        for (int i = nSeries - 1; i >= 0; --i)
        {
            const int nRelation = i < m_relations.GetSize() ? std::atoi(m_relations[i]) : -1;
            // An index outside the list is ignored like -1, and a missing related sample adds
            // nothing.
            if (nRelation >= 0 && nRelation < nSeries && !m_missing[nRelation][nCount])
                m_samples[i][nCount].value += m_samples[nRelation][nCount].value;
        }
        ++m_nSampleCount;
        if (m_nSampleCount == kWindow)
        {
            // The count never stays at kWindow, so the next pass always has a free slot. When the
            // 200th sample is stored, the oldest is dropped, samples 1 to 199 move to 0 to 198,
            // and slot 199 takes the next one. The missing marks move with their samples.
            m_nSampleCount = kWindow - 1;
            for (int i = 0; i < nSeries; ++i)
                for (int k = 0; k < kWindow - 1; ++k)
                {
                    m_samples[i][k] = m_samples[i][k + 1];
                    m_missing[i][k] = m_missing[i][k + 1];
                }
        }
    }
    // Read again, because Finish may have cleared the owner while the queries ran.
    if (HWND hOwner = m_hOwner.load())
        ::SendMessage(hOwner, kCursorMessage, 0, 0);
    m_nBusy = 0;
    // A pass that was dropped or had no session counts as well, so a waiter is not left hanging.
    // One refused by the cancel test at the top does not count.
    ++m_nPasses;
    if (m_hPassEnd)
        ::SetEvent(m_hPassEnd);
}
