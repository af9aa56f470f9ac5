// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadMSSQLExecute, the worker that saves a SQL Server stored procedure
// from its editor on a clone of the procedure's connection, so the editor's own session stays
// free; the clone first makes the procedure's database current (a clone starts in the login's
// default database). It writes the server's error and "Stored Unit has been saved." or "Stored
// Unit has not been saved." to the output bar (after an error the lines are kept while the bar is
// hidden, as compile errors are), clears the editor's running mark and tells the editor whether
// the save failed before it marks the request done. Made by
// AMSSqlUtil::ExecuteInThread with automatic deletion off: the application's thread list owns it
// and the sweep at the end of each run (AExecuteThread::DeleteFinished) deletes it once its
// thread has ended.
#pragma once

#include "DBUtilities/Base/AExecuteThread.h"

#include "core/CString.h"

#include <atomic>
#include <mutex>

class AChildFrm;
class AConnection;
class AMSSQLConnection;
class AMSSQLCursor;

class CUIThreadMSSQLExecute : public AExecuteThread
{
public:
    CUIThreadMSSQLExecute();
    ~CUIThreadMSSQLExecute() override;

    // Keeps the values for the run and makes the worker's own connection with the connection's
    // clone (null for a connection of another kind).
    void SetParameters(AConnection* pConnection, const CString& statement, int nValue, CSampleView* pView,
                       AChildFrm* pFrame);
    // The database made current on the clone before the statement (empty: none); a switch the
    // server refuses sends nothing more and fails the save with the server's text.
    void SetDatabase(const CString& database) { m_strDatabase = database; }

    // Runs the save once; returns 0.
    int Run() override;

    BOOL IsRunning() const override { return m_bRunning.load(); }
    void ForgetEditor(CSampleView* pView) override;
    // Breaks the statement off through the clone's cancel request (the save is then not saved).
    void RequestStop() override;
    // The cursor the worker still holds; null once freed.
    AMSSQLCursor* GetCursor();
    AMSSQLConnection* GetClone() const { return m_pClone; }

private:
    void ReleaseConnection();

    std::mutex m_mutex; // guards the editor, the cursor and the clone's release
    CString m_strStatement;
    CString m_strDatabase;
    int m_nValue = 0;
    CSampleView* m_pView = nullptr;
    AChildFrm* m_pFrame = nullptr;
    AMSSQLConnection* m_pClone = nullptr;
    AMSSQLCursor* m_pCursor = nullptr;
    std::atomic<bool> m_bRunning{true};
};
