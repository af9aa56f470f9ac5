// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorChildFrame, the tabbed child frame of document template
// 40 (the Oracle database monitor): the Overview first, then the ten chart pages, the interval
// toolbar (Refresh, Enable/disable refresh, the interval switcher) above them. It owns the
// monitor's sampler, AUIThreadOracleDataCollector: made when the frame's client is made, on a
// second session cloned from the work bar's selected node, with the monitor's 42 series; one pass
// at once and one on every tick of the refresh timer 1077 (the period the switcher chooses)
// unless refreshing is off. Closing breaks a running pass off, waits for the sampler at most
// five seconds and releases it. User-interface thread only.
#pragma once

#include "Forms/ATabChildFrm.h"

class AUIThreadOracleDataCollector;

class AOracleDatabaseMonitorChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorChildFrame)
public:
    enum : UINT
    {
        kRefreshTimer = 1077, // the refresh timer, and the collector thread's refresh message
        kCloseWaitMs = 5000,  // how long closing waits for the sampler's thread
    };

    ~AOracleDatabaseMonitorChildFrame() override;

    // By the string id of an interval's text: 0 asks for a refresh at once (when the sampler and
    // the timer exist, one pass is asked for now, the next tick takes one more even while
    // refreshing is off, and the pages' next redraw happens even while paused); 1424 ... 1430 set
    // the period to 30 s, 1 min, 2 min, 5 min, 10 min, 30 min, 1 h, any other id to 15 s. A
    // period is stored, timer 1077 restarted with it when the frame has a window, and the
    // sampler's per-interval divisor set to it in seconds.
    virtual void SetRefreshInterval(UINT nStringId);
    // The refresh period in milliseconds (15000 until set).
    UINT GetRefreshPeriod() const { return m_nRefreshPeriod; }
    // What SetTimer returned for the refresh timer; 0 without a window and after the end.
    UINT_PTR GetRefreshTimerId() const { return m_nTimerId; }
    // The pages' redraw asked for by a refresh; a page clears it once it has redrawn.
    BOOL IsRefreshRunning() const { return m_bRefreshRunning; }
    void SetRefreshRunning(BOOL bRunning) { m_bRefreshRunning = bRunning; }
    // The next tick takes a pass although refreshing is off (set by a refresh, cleared by a tick).
    BOOL IsCollectOnce() const { return m_bCollectOnce; }
    // The chart pages' "Enable/disable refresh": while off, the ticks take no samples (a refresh
    // asked for still takes one).
    void SetRefreshEnabled(BOOL bEnabled) { m_bRefreshEnabled = bEnabled; }
    BOOL IsRefreshEnabled() const { return m_bRefreshEnabled; }
    // The sampler; null when the frame has no client yet, after the end, or when the selected
    // node had no Oracle connection. Owned by the frame.
    AUIThreadOracleDataCollector* GetCollector() const { return m_pCollector; }

protected:
    // The eleven tabs, "Databasemonitor" as their title.
    AOracleDatabaseMonitorChildFrame();

    // The interval toolbar, the sampler and its timer, then the tab strip and the Overview.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg LRESULT OnCollectorCursor(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    UINT m_nRefreshPeriod = 15000;
    UINT_PTR m_nTimerId = 0;
    BOOL m_bRefreshRunning = FALSE;
    BOOL m_bCollectOnce = FALSE;
    BOOL m_bRefreshEnabled = TRUE;

private:
    // Makes the sampler on a clone of the selected node's connection (the clone's login runs in
    // a worker), starts it and the timer, and asks for the first pass.
    void StartCollector();
    // Stops the timer and ends the sampler (AUIThreadOracleDataCollector::Finish).
    void EndCollector();
    // Starts (or restarts) timer 1077 with the refresh period.
    void StartTimer();

    AUIThreadOracleDataCollector* m_pCollector = nullptr; // owned
};
