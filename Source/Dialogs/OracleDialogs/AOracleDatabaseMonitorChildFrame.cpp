// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorChildFrame, the database monitor's frame, its refresh
// period and the sampler it owns (see AOracleDatabaseMonitorChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"

#include "Services/AMainFrameServices.h"
#include "Connection/AConnection.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorBasicDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorCallRatesDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrameTestHooks.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorEventWaitDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorHitRatioDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorIndexedQueriesDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorMissRatesDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorOverviewDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorPhysicalDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorSGAMemoryDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorSessionDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorSharedPoolDlg.h"
#include "Dialogs/OracleDialogs/AUIThreadOracleDataCollector.h"

#include "ui/CResourceManager.h"

#include <atomic>

namespace
{
// Runs the Oracle database monitor's frame: it registers the eleven page tabs, owns one sampler
// thread and drives it from a window timer. OnCreateClient starts the sampler before the pages are
// made, ticks post passes to it, and the pages reach it through GetCollector. SetRefreshInterval
// either asks for a pass or changes the period, and then keeps timer and divisor in step.
// EndCollector runs from OnDestroy and again from the destructor, where the cleared timer id and
// pointer make it do nothing.
constexpr UINT kMonitorTitle = 5114; // "Databasemonitor"

// 0 means no override. StartTimer and EndCollector read these values when they run, so a change
// does not touch a timer already started.
std::atomic<UINT> g_nTestTimerPeriod{0};
std::atomic<DWORD> g_dwTestCloseWait{0};
} // namespace

void SetDatabaseMonitorTimerPeriodForTest(UINT nMilliseconds)
{
    g_nTestTimerPeriod = nMilliseconds;
}

void SetDatabaseMonitorCloseWaitForTest(DWORD dwMilliseconds)
{
    g_dwTestCloseWait = dwMilliseconds;
}

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorChildFrame, ATabChildFrm)

BEGIN_MESSAGE_MAP(AOracleDatabaseMonitorChildFrame, ATabChildFrm)
ON_WM_DESTROY()
ON_WM_TIMER()
ON_MESSAGE(AUIThreadOracleDataCollector::kCursorMessage, OnCollectorCursor)
END_MESSAGE_MAP()

AOracleDatabaseMonitorChildFrame::AOracleDatabaseMonitorChildFrame()
{
    InitializePageTabs(
        {
            {5178, RUNTIME_CLASS(AOracleDatabaseMonitorOverviewDlg)},       // "Overview"
            {5115, RUNTIME_CLASS(AOracleDatabaseMonitorBasicDlg)},          // "Logical I/O"
            {5126, RUNTIME_CLASS(AOracleDatabaseMonitorSessionDlg)},        // "Sessions"
            {5133, RUNTIME_CLASS(AOracleDatabaseMonitorSGAMemoryDlg)},      // "SGA Memory Usage"
            {5137, RUNTIME_CLASS(AOracleDatabaseMonitorIndexedQueriesDlg)}, // "Indexed Queries"
            {5143, RUNTIME_CLASS(AOracleDatabaseMonitorSharedPoolDlg)},     // "Shared Pool"
            {5149, RUNTIME_CLASS(AOracleDatabaseMonitorPhysicalDlg)},       // "Physical I/O"
            {5159, RUNTIME_CLASS(AOracleDatabaseMonitorEventWaitDlg)},      // "Event waits"
            {5160, RUNTIME_CLASS(AOracleDatabaseMonitorHitRatioDlg)},       // "Hit Ratio"
            {5170, RUNTIME_CLASS(AOracleDatabaseMonitorCallRatesDlg)},      // "Call Rates"
            {5175, RUNTIME_CLASS(AOracleDatabaseMonitorMissRatesDlg)},      // "Miss Rates"
        },
        kMonitorTitle);
}

AOracleDatabaseMonitorChildFrame::~AOracleDatabaseMonitorChildFrame()
{
    EndCollector();
}

BOOL AOracleDatabaseMonitorChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    CreateIntervalToolBar(nullptr);
    // Must come before the base call, which makes the first page: a page looks for the sampler
    // during its initial update to set the divisor.
    StartCollector();
    return ATabFrm::OnCreateClient(lpcs, pContext);
}

void AOracleDatabaseMonitorChildFrame::OnDestroy()
{
    // Done while the window still exists, because KillTimer needs its handle.
    EndCollector();
    ATabChildFrm::OnDestroy();
}

void AOracleDatabaseMonitorChildFrame::StartCollector()
{
    AMainFrameServices* pFrame = TarvikMainFrame();
    AMainFrameServices::ActiveNode node;
    AConnection* pConnection = pFrame && pFrame->GetActiveNode(node) ? node.pConnection : nullptr;
    // A second call keeps the sampler already there. Without a selected node or with another kind
    // of database the frame stays open with no sampler and no timer.
    if (m_pCollector != nullptr || pConnection == nullptr || pConnection->GetKind() != DBKIND_ORACLE)
        return;
    auto* pCollector = new AUIThreadOracleDataCollector;
    // The frame deletes the thread object itself. If the object deleted itself at thread end,
    // EndCollector would work on freed memory.
    pCollector->m_bAutoDelete = FALSE;
    // The second session's login is a server round trip: a silent server must not freeze the
    // program. A failed login shows later as passes without data.
    AUtil().RunInWorker([&] { pCollector->SetConnection(pConnection); });
    // Series, owner and divisor are set before CreateThread, so the thread cannot start a pass
    // without them.
    pCollector->AddMonitorSeries();
    pCollector->SetOwner(GetSafeHwnd());
    pCollector->SetDivisor(static_cast<int>(m_nRefreshPeriod / 1000));
    if (!pCollector->CreateThread())
    {
        delete pCollector;
        return;
    }
    // Stored only once the thread has been created, so a non-null m_pCollector means a started
    // sampler.
    m_pCollector = pCollector;
    StartTimer();
    // The first tick comes a whole period later, so the first pass is asked for here.
    m_pCollector->PostPass(FALSE);
}

void AOracleDatabaseMonitorChildFrame::EndCollector()
{
    if (m_nTimerId != 0 && GetSafeHwnd())
        KillTimer(kRefreshTimer);
    m_nTimerId = 0;
    if (m_pCollector == nullptr)
        return;
    // The member is cleared before the wait, so code that asks for the sampler meanwhile gets null
    // and not an object about to go.
    AUIThreadOracleDataCollector* pCollector = m_pCollector;
    m_pCollector = nullptr;
    const DWORD dwTestWait = g_dwTestCloseWait.load();
    // The object may be deleted only when Finish reports that the thread has ended. After a
    // timeout the thread still uses it, so the frame just lets go of the pointer.
    if (pCollector->Finish(dwTestWait != 0 ? dwTestWait : kCloseWaitMs))
        delete pCollector;
    else
        AUtilBase().SetCursor(IDC_ARROW); // the pass that still runs will not end its wait cursor here
}

void AOracleDatabaseMonitorChildFrame::StartTimer()
{
    if (!GetSafeHwnd())
        return;
    const UINT nTestPeriod = g_nTestTimerPeriod.load();
    // SetTimer with an id this window already uses replaces that timer, so a call here also
    // restarts the running period from zero.
    m_nTimerId = SetTimer(kRefreshTimer, nTestPeriod != 0 ? nTestPeriod : m_nRefreshPeriod, nullptr);
}

void AOracleDatabaseMonitorChildFrame::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kRefreshTimer)
    {
        ATabChildFrm::OnTimer(nIDEvent);
        return;
    }
    // While refreshing is off, m_bCollectOnce lets a single tick through and is cleared below, so
    // the tick after it is skipped again.
    if ((m_nTimerId != 0 && m_bRefreshEnabled) || m_bCollectOnce)
    {
        if (m_pCollector)
            m_pCollector->PostPass(TRUE);
        m_bCollectOnce = FALSE;
    }
}

LRESULT AOracleDatabaseMonitorChildFrame::OnCollectorCursor(WPARAM wParam, LPARAM)
{
    AUtilBase().SetCursor(wParam ? IDC_WAIT : IDC_ARROW);
    return 0;
}

void AOracleDatabaseMonitorChildFrame::SetRefreshInterval(UINT nStringId)
{
    if (nStringId == 0)
    {
        if (m_pCollector && m_nTimerId != 0)
        {
            m_pCollector->PostPass(FALSE);
            m_bRefreshRunning = TRUE;
            m_bCollectOnce = TRUE;
        }
        return;
    }
    switch (nStringId)
    {
    case 1424:
        m_nRefreshPeriod = 30000;
        break;
    case 1425:
        m_nRefreshPeriod = 60000;
        break;
    case 1426:
        m_nRefreshPeriod = 120000;
        break;
    case 1427:
        m_nRefreshPeriod = 300000;
        break;
    case 1428:
        m_nRefreshPeriod = 600000;
        break;
    case 1429:
        m_nRefreshPeriod = 1800000;
        break;
    case 1430:
        m_nRefreshPeriod = 3600000;
        break;
    default:
        m_nRefreshPeriod = 15000;
        break;
    }
    StartTimer();
    // Values per second depend on this divisor: id 1426 stores 120000, which gives 120.
    if (m_pCollector)
        m_pCollector->SetDivisor(static_cast<int>(m_nRefreshPeriod / 1000));
}
