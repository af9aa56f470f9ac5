// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: CallstackTree, the call-stack bar of the main window: a docking bar (ADockingBar) that shows
// the backtrace of the stopped session as a chain (CallstackTreeCtrl) in the font of the output window's
// preferences. The main frame creates it hidden at start-up and keeps it as long as it lives; the debugger
// refreshes it. User-interface thread.
#pragma once

#include "DockableWindow/ADockingBar.h"
#include "DockableWindow/CallstackTreeCtrl.h"

class AOracleDebuggerDebug;

class CallstackTree : public ADockingBar
{
    DECLARE_DYNAMIC(CallstackTree)

public:
    // The child control's id.
    static constexpr UINT kIdControl = 4;

    CallstackTree();
    ~CallstackTree() override;

    // The bar, then its control (0, 0, 440 by 220 until the bar sizes it to its inside), the
    // font and, for the lists, the extended styles and the columns; then the control is filled.
    BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle) override;
    // The font anew from the preferences, set on the control.
    void UpdateFont();
    // Refills the tree from the thread's backtrace; nothing without a thread.
    void Refresh(AOracleDebuggerDebug* pThread);
    CallstackTreeCtrl* GetTreeCtrl() { return &m_wndTree; }

protected:
    CallstackTreeCtrl m_wndTree;
    CFont* m_pFont; // made empty with the bar
};
