// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorChildFrame, the database monitor's frame and its refresh
// period (see AOracleDatabaseMonitorChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorChildFrame, CMDIChildWnd)

void AOracleDatabaseMonitorChildFrame::SetRefreshInterval(UINT nStringId)
{
    if (nStringId == 0)
    {
        // The collector thread is asked for a refresh once it exists; the refresh counts as running.
        m_bRefreshRunning = TRUE;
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
