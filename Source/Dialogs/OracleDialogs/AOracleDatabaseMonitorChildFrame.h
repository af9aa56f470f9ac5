// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorChildFrame, the child frame of document template 40 (the
// Oracle database monitor). It owns the monitor's sampler, AUIThreadOracleDataCollector: made
// when the frame's window is made, on the connection of the work bar's selected node, with the
// monitor's 42 series; one pass on every tick of the refresh timer 1077 (the period the interval
// switcher of its toolbar chooses) and one at once; ended, released and deleted with the window.
// The chart pages that read the samples come with the monitor itself; until then the frame is the
// least that keeps the sampler running. User-interface thread only.
#pragma once

#include "ui/CMDIChildWnd.h"

class AUIThreadOracleDataCollector;

class AOracleDatabaseMonitorChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorChildFrame)
public:
    enum : UINT
    {
        kRefreshTimer = 1077, // the refresh timer, and the collector thread's refresh message
    };

    ~AOracleDatabaseMonitorChildFrame() override;

    // By the string id of an interval's text: 0 asks for a refresh at once (the collector takes a
    // sample when its thread and the timer exist; marks a refresh as running); 1424 ... 1430 set
    // the period to 30 s, 1 min, 2 min, 5 min, 10 min, 30 min, 1 h, any other id to 15 s. The
    // period is stored and timer 1077 (re)started with it when the frame has a window.
    virtual void SetRefreshInterval(UINT nStringId);
    // The refresh period in milliseconds (15000 until set).
    UINT GetRefreshPeriod() const { return m_nRefreshPeriod; }
    // What SetTimer returned for the refresh timer, 0 without a window.
    UINT_PTR GetRefreshTimerId() const { return m_nTimerId; }
    BOOL IsRefreshRunning() const { return m_bRefreshRunning; }
    // The chart view clears the mark once it has refreshed.
    void SetRefreshRunning(BOOL bRunning) { m_bRefreshRunning = bRunning; }
    // The chart pages' "Enable/disable refresh": while off, the ticks take no samples (a refresh
    // asked for still takes one).
    void SetRefreshEnabled(BOOL bEnabled) { m_bRefreshEnabled = bEnabled; }
    BOOL IsRefreshEnabled() const { return m_bRefreshEnabled; }
    // The sampler; null when the frame has no window or the selected node had no Oracle
    // connection. Owned by the frame.
    AUIThreadOracleDataCollector* GetCollector() const { return m_pCollector; }

protected:
    AOracleDatabaseMonitorChildFrame() = default;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg LRESULT OnCollectorCursor(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    UINT m_nRefreshPeriod = 15000;
    UINT_PTR m_nTimerId = 0;
    BOOL m_bRefreshRunning = FALSE;
    BOOL m_bRefreshEnabled = TRUE;

private:
    // Makes the sampler on the selected node's connection and starts it and the timer.
    void StartCollector();
    // Stops the timer, ends the sampler's thread (a pass that runs ends first), releases its
    // connection clone and deletes it.
    void EndCollector();
    // Asks the sampler's thread for one pass.
    void PostCollect();

    AUIThreadOracleDataCollector* m_pCollector = nullptr; // owned
};
