// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: AWorkerThreads, the list of the self-deleting workers the program starts
// (the template reader, the describe helper) that no window owns and joins. Each is started
// through Start with the way to ask it to stop; StopAll asks every one still running (or those
// of one owner) to stop and waits for its thread, so none is left calling windows or reading
// objects while they go. The main frame does this before its windows go, the application again
// before the window layer ends. Workers that a window or object owns and joins itself (the browse
// thread, the collector, the examiner, word completion, the debugger, the savers' list) are not
// listed here. The list is guarded, so an owner may stop its workers on any thread (a connection
// deleted by a worker); the waits of the user-interface thread serve the workers' carried calls.
#pragma once

#include <functional>

class CWinThread;

class AWorkerThreads
{
public:
    // Starts pThread (CWinThread::CreateThread rules; it may delete itself when done) and keeps
    // its thread handle with the owner and the stop request: fnStop runs on the user-interface
    // thread, must not touch the thread object (it may be gone) and may be empty when the
    // worker stops by itself once its owner's window is gone. FALSE, with nothing kept and the
    // object left to the caller, when the thread cannot be made.
    static BOOL Start(CWinThread* pThread, const void* pOwner, std::function<void()> fnStop);
    // Asks the workers of pOwner (all workers for null) to stop, then waits for each of their
    // threads; the stop requests run on the calling thread, and a worker calling this is never
    // waited for by itself. Workers that have ended are forgotten on the way.
    static void StopAll(const void* pOwner = nullptr);
    // The number of listed workers whose thread still runs.
    static int GetRunningCount();
};
