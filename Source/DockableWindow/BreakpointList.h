// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: BreakpointList, the breakpoint bar of the main window: a docking bar (ADockingBar) that
// shows its list of the application's breakpoints (BreakpointListCtrl) in the font of the output window's
// preferences. The main frame creates it hidden at start-up and keeps it as long as it lives; the debugger
// refreshes it. User-interface thread.
#pragma once

#include "DockableWindow/ADockingBar.h"
#include "DockableWindow/BreakpointListCtrl.h"

class BreakpointList : public ADockingBar
{
    DECLARE_DYNAMIC(BreakpointList)

public:
    // The child control's id.
    static constexpr UINT kIdControl = 1087;

    BreakpointList();
    ~BreakpointList() override;

    // The bar, then its control (0, 0, 440 by 220 until the bar sizes it to its inside), the
    // font and, for the lists, the extended styles and the columns; then the control is filled.
    BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle) override;
    // The font anew from the preferences, set on the control.
    void UpdateFont();
    // Refills the list from the application's breakpoint list.
    void Refresh();
    BreakpointListCtrl* GetListCtrl() { return &m_wndList; }

protected:
    BreakpointListCtrl m_wndList;
    CFont* m_pFont; // made empty with the bar
};
