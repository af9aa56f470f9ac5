// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadOracleExecute, the worker that saves a stored unit (CREATE OR
// REPLACE ...) from its Oracle source editor on a clone of the unit's connection, so the editor's
// own session stays free. It writes the outcome and the unit's compile errors to the output bar
// (or compiles the unit again with DEBUG while the debugger switch is on), clears the editor's
// running mark and its frame's close lock, and sets the editor's done flag. Made by
// AOracleUtil::StartExecuteThread with automatic deletion off: the application's thread list owns
// it and a sweep (AExecuteThread::DeleteFinished) deletes it once its thread has ended.
// An editor that goes away while the worker runs cuts it off (ForgetEditor) first; a cancelled
// worker frees its cursor and clone when its statement returns, releases the editor and sets its
// done flag, so that the editor's save poll reports the cancel.
#pragma once

#include "core/CString.h"
#include "DBUtilities/Base/AExecuteThread.h"

#include <atomic>
#include <mutex>

class AConnection;
class AChildFrm;
class AOracleConnection;
class AOracleCursor;
class ATreeElement;
class CSampleView;

class CUIThreadOracleExecute : public AExecuteThread
{
public:
    CUIThreadOracleExecute();
    ~CUIThreadOracleExecute() override;

    // Keeps the values for the run (the statement and the overrides copied) and makes the
    // worker's own connection with the connection's clone.
    void SetParameters(AConnection* pConnection, const CString& statement, ATreeElement* pElement,
                       CSampleView* pView, AChildFrm* pFrame, const CString* pSchema, const CString* pName,
                       int nKind);

    // Runs the save once (see the file comment); returns 0.
    int Run() override;

    // TRUE from creation until the run has done its work.
    BOOL IsRunning() const override { return m_bRunning.load(); }
    // The held cursor forgets its open statement (the worker frees it when deleted).
    void ReleaseHeldCursor() override;
    // The cursor the worker still holds; null once freed.
    AOracleCursor* GetCursor();
    // The editor's cancel: marks the save cancelled and breaks the running statement (only while
    // the worker holds its cursor). The worker then frees its cursor and clone when the statement
    // returns, releases the editor and sets its done flag.
    void CancelStatement();
    // At the program's end: the editor's cancel.
    void RequestStop() override { CancelStatement(); }
    // Disconnects and deletes the cloned connection and forgets it.
    void ReleaseConnection();
    // Forgets the editor and its frame when pView is this worker's editor: nothing is written to
    // them from then on.
    void ForgetEditor(CSampleView* pView) override;

    // The clone the worker runs on; null once released.
    AOracleConnection* GetClone() const { return m_pClone; }

private:
    void FreeCursor();
    // The editor is no longer running and its frame may close.
    void EndEditorRun();

    std::mutex m_mutex; // guards the editor, frame and cursor against ForgetEditor and cancel
    AConnection* m_pConnection = nullptr;
    CString m_strStatement;
    ATreeElement* m_pElement = nullptr;
    CSampleView* m_pView = nullptr;
    AChildFrm* m_pFrame = nullptr;
    CString m_strSchema;
    CString m_strName;
    BOOL m_bSchema = FALSE;
    BOOL m_bName = FALSE;
    int m_nKind = 0;
    AOracleConnection* m_pClone = nullptr;
    AOracleCursor* m_pCursor = nullptr;
    std::atomic<bool> m_bRunning{true};
    std::atomic<bool> m_bCancelled{false};
};
