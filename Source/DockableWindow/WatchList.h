// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: WatchList, the watch bar of the main window: a docking bar (ADockingBar) that shows
// the watch entries with their values at the last stop (WatchListCtrl) in the font of the output window's
// preferences. The main frame creates it hidden at start-up and keeps it as long as it lives; the debugger
// refreshes it. User-interface thread.
#pragma once

#include "DockableWindow/ADockingBar.h"
#include "DockableWindow/WatchListCtrl.h"

class AOracleDebuggerDebug;

class WatchList : public ADockingBar
{
    DECLARE_DYNAMIC(WatchList)

public:
    // The child control's id.
    static constexpr UINT kIdControl = 1087;

    WatchList();
    ~WatchList() override;

    // The bar, then its control (0, 0, 440 by 220 until the bar sizes it to its inside), the
    // font and, for the lists, the extended styles and the columns; then the control is filled.
    BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle) override;
    // The font anew from the preferences, set on the control.
    void UpdateFont();
    // Reads the values of all watch entries through the thread and updates the rows.
    void Refresh(AOracleDebuggerDebug* pThread);
    // The thread is gone: the list reads no more values through it.
    void ForgetDebuggerThread(AOracleDebuggerDebug* pThread);
    WatchListCtrl* GetListCtrl() { return &m_wndList; }

protected:
    WatchListCtrl m_wndList;
    CFont* m_pFont; // made empty with the bar
};
