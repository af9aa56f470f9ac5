// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result view services: AResultViewServices, the result view of an editor window (CMyGridView) as
// the SQL editor, its debugger thread and the window's connection switcher see it: its run and
// stop, its own session, its server kind, its grid's edits and the debugger thread it started.
// Windows-and-controls floor; CMyGridView derives from it, so the editor finds its result view
// among its document's views with dynamic_cast<AResultViewServices*>. User-interface thread only
// but for RunOnViewThread.
#pragma once

#include "Windows/AView.h"

#include <functional>

class AConnection;
class CGridCtrl;
class CUIThreadBrowse;
class CUIThreadOracleDebugger;

class AResultViewServices : public AView
{
public:
    ~AResultViewServices() override = default;

    // ---- The run ----
    // Runs the application's pending statement; bCreateGrid creates the grid window when there is
    // none, pFocusAfter gets the focus back after a failed run.
    virtual void Execute(BOOL bCreateGrid, CWnd* pFocusAfter) = 0;
    // The browse thread of the run going on; null when none runs.
    virtual CUIThreadBrowse* GetBrowseThread() const = 0;
    // Cancel SQL on the run going on (nothing while none runs).
    virtual void CancelBrowse() = 0;
    // A run still going on is told to stop and waited for (the editor calls it before it goes).
    virtual void StopRunAndWait() = 0;
    // Closes and frees the result cursor; clears the grid unless bKeepGrid.
    virtual void ReleaseCursors(BOOL bKeepGrid) = 0;
    // TRUE when the last run's result had no row.
    virtual BOOL IsEmptyResult() const = 0;
    // The grid of the rows; null before it exists.
    virtual CGridCtrl* GetGridCtrl() const = 0;
    // TRUE while a cell of the grid is being edited.
    virtual BOOL IsGridEditing() const = 0;
    // The edited cells get their values before the edit back (after a rollback).
    virtual void RestoreChangedCells() = 0;
    // Generate WHERE: a WHERE clause of the selected cells pasted into the editor.
    virtual void OnGenerateWhere() = 0;

    // ---- The session ----
    // Opens the view's own connection with the parameters of pSource (a clone of kind nKind).
    virtual void OpenOwnConnection(AConnection* pSource, int nKind) = 0;
    // The view's own connection; null when it has none.
    virtual AConnection* GetOwnConnection() const = 0;
    virtual void SetServerKind(int nKind) = 0;
    virtual int GetServerKind() const = 0;

    // ---- The debugger ----
    // The PL/SQL debugger thread this view started for a debug run; null when none (not owned).
    virtual void SetDebuggerThread(CUIThreadOracleDebugger* pThread) = 0;
    virtual CUIThreadOracleDebugger* GetDebuggerThread() const = 0;
    // A worker's step carried to the view's thread and waited for (without a window it runs at
    // once). Workers only.
    virtual void RunOnViewThread(const std::function<void()>& step) = 0;

protected:
    AResultViewServices() = default;
};
