// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorChildFrame, the database monitor's frame, its refresh
// period and the sampler it owns (see AOracleDatabaseMonitorChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"

#include "ATreeElement.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AUtilBase.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Connection/AConnection.h"
#include "Thread/AUIThreadOracleDataCollector.h"

#include "ui/CResourceManager.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(AOracleDatabaseMonitorChildFrame, CMDIChildWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_MESSAGE(AUIThreadOracleDataCollector::kCursorMessage, OnCollectorCursor)
END_MESSAGE_MAP()

AOracleDatabaseMonitorChildFrame::~AOracleDatabaseMonitorChildFrame()
{
    EndCollector();
}

int AOracleDatabaseMonitorChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    StartCollector();
    return 0;
}

void AOracleDatabaseMonitorChildFrame::OnDestroy()
{
    EndCollector();
    CMDIChildWnd::OnDestroy();
}

void AOracleDatabaseMonitorChildFrame::StartCollector()
{
    ATarvikAppServices* pApp = TarvikApp();
    AWorkBarDlg* pWorkBar = pApp ? pApp->GetWorkBarDlg() : nullptr;
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    AConnection* pConnection = pNode ? pNode->GetConnection() : nullptr;
    if (pConnection == nullptr || pConnection->GetKind() != DBKIND_ORACLE)
        return;
    auto* pCollector = new AUIThreadOracleDataCollector;
    pCollector->m_bAutoDelete = FALSE;
    pCollector->SetConnection(pConnection);
    pCollector->SetOwner(GetSafeHwnd());
    pCollector->AddMonitorSeries();
    if (!pCollector->CreateThread())
    {
        delete pCollector;
        return;
    }
    m_pCollector = pCollector;
    m_nTimerId = SetTimer(kRefreshTimer, m_nRefreshPeriod, nullptr);
    PostCollect();
}

void AOracleDatabaseMonitorChildFrame::EndCollector()
{
    if (m_nTimerId != 0 && GetSafeHwnd())
        KillTimer(kRefreshTimer);
    m_nTimerId = 0;
    if (m_pCollector == nullptr)
        return;
    AUIThreadOracleDataCollector* pCollector = m_pCollector;
    m_pCollector = nullptr;
    // A window that is gone shows no cursor any more.
    if (!GetSafeHwnd())
        pCollector->SetOwner(nullptr);
    pCollector->WaitUntilDone();
    pCollector->Stop();
    delete pCollector;
}

void AOracleDatabaseMonitorChildFrame::PostCollect()
{
    if (m_pCollector && m_pCollector->m_hThread)
        m_pCollector->PostThreadMessage(AUIThreadOracleDataCollector::kCollectMessage, 0, 0);
}

void AOracleDatabaseMonitorChildFrame::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kRefreshTimer)
    {
        CMDIChildWnd::OnTimer(nIDEvent);
        return;
    }
    // A refresh asked for by hand takes one more sample, also while refreshing is off.
    if (m_bRefreshEnabled || m_bRefreshRunning)
        PostCollect();
    m_bRefreshRunning = FALSE;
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
        m_bRefreshRunning = TRUE;
        if (m_nTimerId != 0)
            PostCollect();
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
    if (m_hWnd)
        m_nTimerId = SetTimer(kRefreshTimer, m_nRefreshPeriod, nullptr);
}
