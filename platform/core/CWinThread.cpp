// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CWinThread, AfxBeginThread, AfxEndThread and AfxGetThread (see CWinThread.h).
#include "core/CWinThread.h"

#include "core/CThreadMessageQueue.h"
#include "core/Diagnostics.h"
#include "core/KernelObjects_p.h"
#include "core/WinTime.h"

// Runs a thread as an object, from its start through its message loop to its deletion.
// AfxBeginThread makes the object and startThread creates its thread suspended, sets the priority
// and lets it go; winThreadEntry then runs the worker function or InitInstance and Run on the new
// thread. Run takes messages from the thread's CThreadMessageQueue, which CreateThread makes
// beforehand and winThreadEntry removes at the end. Two thread-local variables tell AfxGetThread
// which object is current and AfxEndThread whether it can unwind by exception.
IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace
{
thread_local CWinThread* t_currentThread = nullptr;
thread_local bool t_inThreadEntry = false; // AfxEndThread can unwind to winThreadEntry

// What every CWinThread's thread runs: the worker function, or InitInstance/Run for a thread
// class; then the object goes, before the thread's handle is signalled.
DWORD winThreadEntry(void* parameter)
{
    CWinThread* thread = static_cast<CWinThread*>(parameter);
    t_currentThread = thread;
    t_inThreadEntry = true;
    DWORD exitCode;
    bool deleteObject = true;
    try
    {
        if (thread->m_pfnThreadProc)
            exitCode = thread->m_pfnThreadProc(thread->m_pThreadParams);
        else if (!thread->InitInstance())
            exitCode = static_cast<DWORD>(thread->ExitInstance());
        else
            exitCode = static_cast<DWORD>(thread->Run());
    }
    catch (const tarvik::kernel::ThreadExitRequest& request)
    {
        // AfxEndThread lands here after the stack has unwound. ExitInstance is not called on this
        // path; the code comes from the request.
        exitCode = request.exitCode;
        deleteObject = request.deleteThreadObject;
    }
    // Both are cleared before Delete, so code run by the destructor finds no current thread, and
    // an AfxEndThread there does not throw with no handler left to catch it.
    t_currentThread = nullptr;
    t_inThreadEntry = false;
    // Messages posted to a thread that has ended go nowhere, as on Windows.
    CThreadMessageQueue::Remove(GetCurrentThreadId());
    // Delete may free the object, so thread must not be used after this; the exit code is already
    // in a local.
    if (deleteObject)
        thread->Delete();
    return exitCode;
}

// Starts a thread object made by AfxBeginThread, or deletes it when the thread cannot be made.
CWinThread* startThread(CWinThread* thread, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                        LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    // Suspended whatever the caller asked for, so that the priority is set before the thread's
    // first instruction; the caller's own flag is looked at again below.
    if (!thread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs))
    {
        // Saved because the destructor may change the last error.
        const DWORD error = GetLastError();
        delete thread;
        SetLastError(error);
        return nullptr;
    }
    VERIFY(thread->SetThreadPriority(nPriority));
    // Once resumed, the thread may finish and delete its object at any moment, so nothing here
    // reads the object's members afterwards.
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        VERIFY(thread->ResumeThread() != static_cast<DWORD>(-1));
    return thread;
}
} // namespace

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread)
        CloseHandle(m_hThread);
    // Clears the binding only when the object is destroyed on the thread it is bound to;
    // t_currentThread of another thread cannot be reached from here.
    if (t_currentThread == this)
        t_currentThread = nullptr;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES)
{
    // m_hThread is not reset when the thread ends, so one object starts at most one thread.
    SOFT_ASSERT(m_hThread == nullptr, SetLastError(ERROR_INVALID_PARAMETER); return FALSE);
    // Always made suspended, so m_hThread and m_nThreadID are in place before the thread can run
    // (and perhaps delete this object).
    DWORD threadId = 0;
    HANDLE handle = tarvik::kernel::createThread(winThreadEntry, this, nStackSize, true, &threadId);
    if (!handle)
        return FALSE;
    m_hThread = handle;
    m_nThreadID = threadId;
    // The queue exists before the thread runs, so that a message posted right after
    // AfxBeginThread returns is kept.
    CThreadMessageQueue::Create(threadId);
    // Uses the local handle and touches no member afterwards, because the running thread may
    // already have deleted this object.
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ::ResumeThread(handle);
    return TRUE;
}

DWORD CWinThread::ResumeThread()
{
    return ::ResumeThread(m_hThread);
}

DWORD CWinThread::SuspendThread()
{
    return ::SuspendThread(m_hThread);
}

int CWinThread::GetThreadPriority()
{
    return ::GetThreadPriority(m_hThread);
}

BOOL CWinThread::SetThreadPriority(int nPriority)
{
    return ::SetThreadPriority(m_hThread, nPriority);
}

BOOL CWinThread::InitInstance()
{
    return TRUE;
}

int CWinThread::ExitInstance()
{
    // If InitInstance fails before any message was taken, m_msgCur is still zeroed and the exit
    // code is 0.
    return static_cast<int>(m_msgCur.wParam);
}

int CWinThread::Run()
{
    std::shared_ptr<CThreadMessageQueue> queue = CThreadMessageQueue::ForCurrentThread();
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;)
    {
        MSG peek;
        // Peeks without removing, so the message that ends the idle phase is still there for
        // PumpMessage. With the base OnIdle, which returns FALSE, this makes one call, OnIdle(0),
        // and leaves the loop.
        while (bIdle && !queue->Peek(&peek, 0, 0, nullptr, FALSE))
        {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        // The body runs before the queue is checked, so once idle work is done an empty queue
        // makes PumpMessage block instead of this loop spinning. When the queue is drained,
        // control goes back to the idle phase.
        do
        {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur))
            {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (queue->Peek(&peek, 0, 0, nullptr, FALSE));
    }
}

BOOL CWinThread::PumpMessage()
{
    std::shared_ptr<CThreadMessageQueue> queue = CThreadMessageQueue::ForCurrentThread();
    // Wait returns at once if something was posted after the last Peek, so a message arriving
    // between the two calls is not missed. Its result only says that a message may be there, hence
    // the loop.
    while (!queue->Peek(&m_msgCur, 0, 0, nullptr, TRUE))
        queue->Wait(INFINITE);
    if (m_msgCur.message == WM_QUIT)
        return FALSE;
    // Windows live on the user-interface thread, so a worker's queue holds thread messages only;
    // what PreTranslateMessage leaves has no window to go to.
    if (!PreTranslateMessage(&m_msgCur) && m_msgCur.hwnd == nullptr)
        TRACE("CWinThread: thread message %u has no handler\n", m_msgCur.message);
    return TRUE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        // Two WM_MOUSEMOVE in a row at (10, 5) give TRUE, then FALSE. Any other message between
        // them changes m_nMsgLast, so the second move counts as new again.
        const bool same =
            m_nMsgLast == pMsg->message && m_ptCursorLast.x == pMsg->pt.x && m_ptCursorLast.y == pMsg->pt.y;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return same ? FALSE : TRUE;
    }
    m_nMsgLast = pMsg->message;
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118 /* WM_SYSTIMER */;
}

BOOL CWinThread::OnIdle(LONG)
{
    return FALSE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    // The hwnd test comes first, so window messages never reach the thread's message map here.
    return pMsg->hwnd == nullptr && DispatchMessageMap(pMsg->message, pMsg->wParam, pMsg->lParam, nullptr);
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Find, unlike Create, makes no queue, so posting to a thread that has ended fails instead of
    // leaving messages nobody takes.
    std::shared_ptr<CThreadMessageQueue> queue = CThreadMessageQueue::Find(m_nThreadID);
    if (!queue)
    {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    MSG msg = {};
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = GetTickCount();
    queue->Post(msg);
    return TRUE;
}

CWnd* CWinThread::GetMainWnd()
{
    return m_pActiveWnd ? m_pActiveWnd : m_pMainWnd;
}

void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (!pfnThreadProc)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return startThread(new CWinThread(pfnThreadProc, pParam), nPriority, nStackSize, dwCreateFlags,
                       lpSecurityAttrs);
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    CObject* object = pThreadClass ? pThreadClass->CreateObject() : nullptr;
    // IsKindOf is what makes the static_cast below valid. A wrong object is deleted here, and
    // deleting a null one does nothing.
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CWinThread)))
    {
        delete object;
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    CWinThread* thread = static_cast<CWinThread*>(object);
    thread->m_pThreadParams = nullptr;
    return startThread(thread, nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}

void AfxEndThread(UINT nExitCode, BOOL bDelete)
{
    // The throw runs the destructors of the frames it passes. A catch (...) on the way that does
    // not rethrow would keep the thread from ending.
    if (t_inThreadEntry)
        throw tarvik::kernel::ThreadExitRequest{nExitCode, bDelete != FALSE};
    // Reached on threads that are not inside winThreadEntry; bDelete has no effect here.
    ExitThread(nExitCode);
}

CWinThread* AfxGetThread()
{
    return t_currentThread;
}

void AfxSetThread(CWinThread* pThread)
{
    // Only sets the pointer for this thread: it fills in neither m_hThread nor m_nThreadID and
    // takes no ownership.
    t_currentThread = pThread;
}
