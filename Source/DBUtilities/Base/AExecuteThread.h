// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: AExecuteThread, what the application's list of save workers holds: the
// Oracle and the SQL Server stored-code save workers alike. Made with automatic deletion off, the
// list owns each worker; DeleteFinished sweeps it under the list's lock and deletes every worker
// whose run is over and whose thread has ended (never the calling one). Windows-and-controls
// floor, with the application's services that hold the list; the workers themselves are Thread/'s.
#pragma once

#include "core/CWinThread.h"

class CSampleView;

class AExecuteThread : public CWinThread
{
public:
    AExecuteThread() { m_bAutoDelete = FALSE; }

    // TRUE from creation until the run has done its work.
    virtual BOOL IsRunning() const = 0;
    // Lets go of what the worker's cursor still holds, before the sweep deletes the worker.
    virtual void ReleaseHeldCursor() {}
    // Forgets the editor (all editors for null): nothing is written to it from then on.
    virtual void ForgetEditor(CSampleView*) {}
    // Asks the run to end early, as at the program's end: the statement is cancelled on the
    // server and the run ends as a cancelled save does. Any thread; the thread still has to be
    // waited for.
    virtual void RequestStop() {}
    // TRUE when the worker's thread has ended (or never started).
    BOOL HasEnded();

    // The sweep of the application's list: 1 when workers remain, 0 when it is empty (or there
    // is no application).
    static BOOL DeleteFinished();
    // Lists the worker at the head of the application's list, before it runs (so that its own
    // sweep finds the list complete), and starts its thread. FALSE, the worker taken out of the
    // list and deleted, when its thread cannot start or there is no application.
    static BOOL Start(AExecuteThread* pThread);
};
