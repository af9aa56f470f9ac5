// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadBrowse, the worker that runs one statement of a browse window and
// fills its result grid. It makes only connection and cursor calls itself: every step that touches
// the grid, the views, the frames or the output bar is carried to the result view's thread (and
// waited for), where the values it copied are set into the cells. Owned by the result view, which
// joins it before deleting it.
#pragma once

#include "core/CString.h"
#include "core/CWinThread.h"

#include <atomic>

class AConnection;
class CMyGridView;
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
    // The whole run: execute, headers, first block, the end of the run. 0 after a statement that
    // ran, 1 after one that failed.
    int Run() override;
    // Without effect: the view calls it just before it discards the object.
    void Stop() {}

    // The run's last step has been carried out: the view may join and free the thread.
    bool IsFinished() const { return m_bFinished.load(); }
    const CString& GetStatement() const { return m_strSql; }
    int GetColumnCount() const { return m_nColumnCount; }

private:
    CString m_strSql;
    int m_nServerKind = 0;
    CWnd* m_pFocus = nullptr;
    int m_nColumnCount = 0;
    CMyGridView* m_pGridView = nullptr;
    CSampleView* m_pEditorView = nullptr;
    CWnd* m_pFrame = nullptr;
    AConnection* m_pConnection = nullptr;
    std::atomic<bool> m_bFinished{false};
};
