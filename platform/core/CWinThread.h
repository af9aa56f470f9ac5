// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CWinThread, a thread of the program as an object (worker functions and thread
// classes made from a CRuntimeClass), with AfxBeginThread, AfxEndThread and AfxGetThread.
// Every CWinThread has a message queue (CThreadMessageQueue) from the moment it is created, and
// thread classes run a message loop over it; the application class replaces that loop with the
// window toolkit's (platform/ui CWinApp).
#pragma once

#include "core/CCmdTarget.h"
#include "core/Threads.h"
#include "core/WinMessages.h"

class CWnd;

typedef UINT(AFX_CDECL* AFX_THREADPROC)(LPVOID);

class CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    // For thread classes (DECLARE_DYNCREATE) started with AfxBeginThread(RUNTIME_CLASS(...)).
    CWinThread();
    // For a worker that runs pfnThreadProc(pParam); its return value is the exit code.
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    // Closes m_hThread. Does not wait for the thread.
    ~CWinThread() override;

    // Starts the thread (once). CREATE_SUSPENDED leaves it waiting for ResumeThread; nStackSize 0
    // takes the default. m_hThread and m_nThreadID are set before the thread runs. FALSE with the
    // last error when the thread cannot be made.
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0,
                      LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
    DWORD ResumeThread();
    // Only before the thread started (see ::SuspendThread).
    DWORD SuspendThread();
    int GetThreadPriority();
    BOOL SetThreadPriority(int nPriority);
    operator HANDLE() const { return m_hThread; }

    // ---- Thread classes override these ----
    // Runs first on the new thread; FALSE ends the thread with ExitInstance()'s code.
    virtual BOOL InitInstance();
    // Runs last; its return value is the exit code.
    virtual int ExitInstance();
    // Runs between the two: the message loop. It takes the thread's messages one by one
    // (PumpMessage), calls OnIdle(0), OnIdle(1) ... while the queue is empty until OnIdle returns
    // FALSE (a new message that IsIdleMessage accepts starts the count again), and on WM_QUIT
    // (PostQuitMessage, or PostThreadMessage(WM_QUIT)) returns ExitInstance().
    virtual int Run();
    // Idle work between messages; FALSE when there is none left. Called by the message loop.
    virtual BOOL OnIdle(LONG lCount);
    // A message before it is dispatched; TRUE when it was handled. The base dispatches thread
    // messages (hwnd NULL) through the thread's message map (ON_THREAD_MESSAGE,
    // ON_REGISTERED_THREAD_MESSAGE) and is TRUE when an entry took one.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Waits for the next message in m_msgCur and lets PreTranslateMessage have it (a window
    // message it leaves goes to its window). FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    // FALSE for messages that must not restart idle processing (the repeated mouse move to the
    // same point, WM_PAINT, the caret's system timer).
    virtual BOOL IsIdleMessage(MSG* pMsg);
    // Queues a message for this thread (see PostThreadMessage); FALSE before the thread exists.
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The window the thread's messages belong to (m_pActiveWnd, else m_pMainWnd).
    virtual CWnd* GetMainWnd();
    // Deletes the object when m_bAutoDelete is set; runs when the thread ends.
    virtual void Delete();

    HANDLE m_hThread = nullptr; // valid until this object is deleted (see AfxBeginThread)
    DWORD m_nThreadID = 0;
    BOOL m_bAutoDelete = TRUE; // delete this object when the thread ends
    CWnd* m_pMainWnd = nullptr;
    CWnd* m_pActiveWnd = nullptr;
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;
    MSG m_msgCur = {};               // the message being processed; after WM_QUIT its wParam is the exit code
    POINT m_ptCursorLast = {-1, -1}; // where the last mouse move was, for IsIdleMessage
    UINT m_nMsgLast = 0;             // the last message taken, for IsIdleMessage
};

// Starts a worker running pfnThreadProc(pParam). The object deletes itself when the thread ends
// (m_bAutoDelete), and with it goes m_hThread: a caller that wants to wait for the thread or read
// its exit code starts it with CREATE_SUSPENDED, sets m_bAutoDelete = FALSE or keeps a
// DuplicateHandle of m_hThread, and then calls ResumeThread. Returns NULL when the thread cannot
// be made. nPriority is one of the THREAD_PRIORITY_ constants.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                           int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
// Makes an object of pThreadClass (a CWinThread class with DECLARE_DYNCREATE) and starts it:
// InitInstance, then Run, then the object is deleted if m_bAutoDelete. NULL when the class is
// not creatable, not a CWinThread, or the thread cannot be made.
CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);

// Ends the calling thread with nExitCode: its stack unwinds to where the thread started, then
// the CWinThread is deleted when bDelete and m_bAutoDelete are set (see ExitThread).
[[noreturn]] void AfxEndThread(UINT nExitCode, BOOL bDelete = TRUE);

// The CWinThread of the calling thread; NULL on a thread that has none.
CWinThread* AfxGetThread();
// Binds pThread to the calling thread, so AfxGetThread returns it there (the application object
// does this for the main thread).
void AfxSetThread(CWinThread* pThread);
