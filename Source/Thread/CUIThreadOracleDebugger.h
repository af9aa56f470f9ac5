// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadOracleDebugger, the PL/SQL debugger thread that a result view
// (CMyGridView) starts for a debug run. So far it holds what the Oracle helper's debugger
// support reads and hands over: whether a debug session runs, and the views of the unit where
// the session stands (result view, source view and its frame). The run state is read and set
// from the user-interface thread and the thread itself.
#pragma once

#include "core/CWinThread.h"

#include <atomic>
#include <mutex>

class AChildFrm;
class CMyGridView;
class CSampleView;

class CUIThreadOracleDebugger : public CWinThread
{
public:
    CUIThreadOracleDebugger() = default;

    // TRUE while the thread's debug session runs.
    BOOL IsSessionRunning() const { return m_bSessionRunning.load(); }
    void SetSessionRunning(BOOL bRunning) { m_bSessionRunning = bRunning ? TRUE : FALSE; }
    // Hands over the views of the debugged unit (none owned).
    void SetViews(CMyGridView* pGridView, CSampleView* pSourceView, AChildFrm* pFrame);
    CMyGridView* GetGridView() const;
    CSampleView* GetSourceView() const;
    AChildFrm* GetSourceFrame() const;

private:
    std::atomic<BOOL> m_bSessionRunning{FALSE};
    mutable std::mutex m_viewsLock; // the views are handed over from the user-interface thread
    CMyGridView* m_pGridView = nullptr;
    CSampleView* m_pSourceView = nullptr;
    AChildFrm* m_pSourceFrame = nullptr;
};
