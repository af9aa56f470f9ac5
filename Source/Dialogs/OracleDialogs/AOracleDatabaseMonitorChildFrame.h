// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorChildFrame, the child frame of document template 40 (the
// Oracle database monitor). So far it keeps the refresh period that the interval switcher of its
// toolbar chooses and runs the refresh timer 1077 with it; the chart pages and the collector thread
// come with the monitor itself. Its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleDatabaseMonitorChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorChildFrame)
public:
    enum : UINT
    {
        kRefreshTimer = 1077, // the refresh timer, and the collector thread's refresh message
    };

    // By the string id of an interval's text: 0 asks for a refresh at once (marks one as running);
    // 1424 ... 1430 set the period to 30 s, 1 min, 2 min, 5 min, 10 min, 30 min, 1 h, any other id
    // to 15 s. The period is stored and timer 1077 (re)started with it when the frame has a window.
    virtual void SetRefreshInterval(UINT nStringId);
    // The refresh period in milliseconds (15000 until set).
    UINT GetRefreshPeriod() const { return m_nRefreshPeriod; }
    // What SetTimer returned for the refresh timer, 0 without a window.
    UINT_PTR GetRefreshTimerId() const { return m_nTimerId; }
    BOOL IsRefreshRunning() const { return m_bRefreshRunning; }

protected:
    AOracleDatabaseMonitorChildFrame() = default;

    UINT m_nRefreshPeriod = 15000;
    UINT_PTR m_nTimerId = 0;
    BOOL m_bRefreshRunning = FALSE;
};
