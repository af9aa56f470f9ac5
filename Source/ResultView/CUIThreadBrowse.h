// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadBrowse, the worker that runs one statement of a browse window and
// fills its result grid. Each step of the run has a worker half, which makes only connection and
// cursor calls, and a user-interface half, which touches the grid, the views, the frames or the
// output bar and is carried to the result view's thread (and waited for); no step asks which
// thread it is on. Owned by the result view, which joins it before deleting it.
#pragma once

#include "ResultView/CMyGridView.h"

#include "core/CString.h"
#include "core/CWinThread.h"

#include <atomic>
#include <vector>

class AConnection;
class CSampleView;
class CWnd;

class CUIThreadBrowse : public CWinThread
{
public:
    CUIThreadBrowse();

    void SetGridView(CMyGridView* pView) { m_pGridView = pView; }
    void SetEditorView(CSampleView* pView) { m_pEditorView = pView; }
    void SetParentFrame(CWnd* pFrame) { m_pFrame = pFrame; }
    void SetParameters(AConnection* pConnection, BOOL bStart, const CString& sql, int nServerKind,
                       CWnd* pFocus, int nColumnCount);

    BOOL InitInstance() override { return TRUE; }
    // The whole run: start, open the result, headers, first block, the end of the run. 0 after a
    // statement that ran, 1 after one that failed.
    int Run() override;
    // Without effect: the view calls it just before it discards the object.
    void Stop() {}

    // The run's last step has been carried out: the view may join and free the thread.
    bool IsFinished() const { return m_bFinished.load(); }
    const CString& GetStatement() const { return m_strSql; }
    int GetColumnCount() const { return m_nColumnCount; }

private:
    // The steps of Run. Worker halves run on this thread; the user-interface halves (Show..., Put...)
    // are carried to the view's thread by OnViewThread.
    // Start: the busy marks of the windows (user interface); the connection held for the run
    // where its kind keeps a busy state for it (worker).
    void ShowRunStarted();
    void HoldConnection();
    // Open (worker: the view's OpenResult) failed: the header alone, focus back, busy marks off,
    // the run ended (user interface).
    void ShowRunFailed();
    // Open succeeded: the statement in the SQL history, the grid's shape and header row (user
    // interface).
    void ShowColumnHeaders(int nColumns);
    // First block: read by the view's ReadFirstBlock (worker), put into the grid (user interface).
    void PutFirstBlock(CMyGridView::RowBlock& block, BOOL bMore);
    // End: the lines the session has for the output bar read (worker), written with the grid
    // sized, the busy marks off, the row count and time shown and the run ended (user interface).
    void ReadRunOutput();
    void ShowRunEnded();
    // Carries a user-interface half to the view's thread and waits for it.
    template <typename F> void OnViewThread(F step);

    CString m_strSql;
    int m_nServerKind = 0;
    CWnd* m_pFocus = nullptr;
    int m_nColumnCount = 0;
    CMyGridView* m_pGridView = nullptr;
    CSampleView* m_pEditorView = nullptr;
    CWnd* m_pFrame = nullptr;
    AConnection* m_pConnection = nullptr;
    std::vector<CString> m_runOutput; // ReadRunOutput's lines for ShowRunEnded
    std::atomic<bool> m_bFinished{false};
};
