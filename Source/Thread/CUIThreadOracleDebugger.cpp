// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadOracleDebugger, the PL/SQL debugger thread (see the header).
#include "Thread/CUIThreadOracleDebugger.h"

#include "AChildFrm.h"
#include "AMainFrameServices.h"
#include "CMyGridView.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AOracleDebugger.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AOracleConnection.h"
#include "Profiler/AOracleProfiler.h"

#include "ui/CResourceManager.h"

#include <set>

namespace
{
// The debugger threads that exist, for ForgetWindow; guarded by GetLock.
std::set<CUIThreadOracleDebugger*>& liveThreads()
{
    // Made on first use. The set holds plain pointers, which stay valid because the constructor
    // and the destructor keep it up to date.
    static std::set<CUIThreadOracleDebugger*> threads;
    return threads;
}

AMainFrameServices* mainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}
} // namespace

CUIThreadOracleDebugger::CUIThreadOracleDebugger()
{
    // The object deletes itself when its run ends. Other threads may therefore use a pointer to it
    // only under GetLock(), after fetching it from the result view or the live set.
    m_bAutoDelete = TRUE;
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    liveThreads().insert(this);
}

CUIThreadOracleDebugger::~CUIThreadOracleDebugger()
{
    // Waits for anyone who is using this object through the live set, so ForgetWindow() does not
    // meet a half-destroyed thread.
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    liveThreads().erase(this);
}

std::recursive_mutex& CUIThreadOracleDebugger::GetLock()
{
    // Recursive, because it is held during calls into the session and across deletes whose
    // destructor takes it again. Where m_viewsLock is needed too, this lock is taken first.
    static std::recursive_mutex lock;
    return lock;
}

// Asks the view's run to stop and blocks until its thread has ended. The wait uses a duplicated
// handle because the thread object deletes itself at the end of the run and cannot be relied on
// after the lock is released.
void CUIThreadOracleDebugger::EndRunOf(CMyGridView* pGridView)
{
    if (pGridView == nullptr)
        return;
    HANDLE hThread = nullptr;
    {
        // The lock is held only to reach the thread and ask for the stop. Run() needs the same
        // lock to take back its session and to leave the view, so waiting with it held would block
        // both threads for good.
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        CUIThreadOracleDebugger* pThread = pGridView->GetDebuggerThread();
        // With no thread, a thread not created yet or no handle to wait on, nothing is stopped.
        if (pThread == nullptr || pThread->m_hThread == nullptr ||
            !::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), &hThread, 0,
                               FALSE, DUPLICATE_SAME_ACCESS))
            return;
        // A session that is not made yet gets the stop as soon as it is.
        pThread->m_bStopRequested = TRUE;
        // At most one of the two pointers is set, since Run() makes either a profiler or a
        // session. With neither set, the flag above carries the request until Run() reads it.
        if (pThread->m_pProfiler)
            pThread->m_pProfiler->Stop();
        if (pThread->m_pSession)
        {
            pThread->m_pSession->SetAutoStep(FALSE);
            pThread->m_pSession->SetCommand(2);
        }
    }
    // As the editor's stop does.
    if (AMainFrameServices* pMain = mainFrame())
        pMain->SetDebuggerRunning(FALSE);
    ::WaitForSingleObject(hThread, INFINITE);
    ::CloseHandle(hThread);
}

BOOL CUIThreadOracleDebugger::IsProfiling(CMyGridView* pGridView)
{
    if (pGridView == nullptr)
        return FALSE;
    // Keeps the thread from leaving the view and deleting itself between the fetch and the read of
    // its flag.
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    CUIThreadOracleDebugger* pThread = pGridView->GetDebuggerThread();
    return pThread && pThread->m_bProfile;
}

// Works as Start() does, but marks the thread as a profile run, so that Run() makes a profiler
// instead of a debug session. Returns null without a result view or when the thread cannot be
// created.
CUIThreadOracleDebugger* CUIThreadOracleDebugger::StartProfile(CMyGridView* pGridView, CSampleView* pEditor,
                                                               AChildFrm* pFrame,
                                                               AOracleConnection* pConnection,
                                                               const CString& statement, int nWatchdog)
{
    if (pGridView == nullptr)
        return nullptr;
    auto* pThread = new CUIThreadOracleDebugger;
    // Has to be set before CreateThread(), because Run() chooses its branch by it.
    pThread->m_bProfile = TRUE;
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        // Registered before the thread exists, because Run() removes the entry at its end.
        // Registering afterwards could leave the view with a pointer to a thread that a short run
        // has already deleted.
        pGridView->SetDebuggerThread(pThread);
    }
    pThread->AttachWindows(pGridView, pEditor, pFrame);
    pThread->SetSession(pConnection, statement, nWatchdog);
    if (!pThread->CreateThread())
    {
        // A thread that was never created does not delete itself, so it is freed here, after the
        // view has let go of it. The destructor takes the same lock again.
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        pGridView->SetDebuggerThread(nullptr);
        delete pThread;
        return nullptr;
    }
    return pThread;
}

// To be called for a window that is going away. It goes through all live threads, because a
// session may stand in a source window other than the one it was started from.
void CUIThreadOracleDebugger::ForgetWindow(const void* pWindow)
{
    if (pWindow == nullptr)
        return;
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    for (CUIThreadOracleDebugger* pThread : liveThreads())
        pThread->Forget(pWindow);
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp && pApp->GetDebugGridView() == pWindow)
        pApp->SetDebugGridView(nullptr);
}

// Drops the window from this thread and hands the remaining ones to the session. ForgetWindow()
// calls it with GetLock() held, which also keeps m_pSession valid here. Returns FALSE when the
// thread did not know the window.
BOOL CUIThreadOracleDebugger::Forget(const void* pWindow)
{
    CMyGridView* pGridView = nullptr;
    CSampleView* pEditor = nullptr;
    AChildFrm* pFrame = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_viewsLock);
        BOOL bKnown = FALSE;
        if (m_pGridView == pWindow)
        {
            m_pGridView = nullptr;
            bKnown = TRUE;
        }
        // A source view takes its frame with it, while a frame that goes alone leaves the view in
        // place.
        if (m_pSourceView == pWindow)
        {
            m_pSourceView = nullptr;
            m_pSourceFrame = nullptr;
            bKnown = TRUE;
        }
        if (m_pSourceFrame == pWindow)
        {
            m_pSourceFrame = nullptr;
            bKnown = TRUE;
        }
        if (!bKnown)
            return FALSE;
        // Copied so that m_viewsLock is free before the session is called. That mutex is not
        // recursive, and a call back to one of the getters on this thread would otherwise block.
        pGridView = m_pGridView;
        pEditor = m_pSourceView;
        pFrame = m_pSourceFrame;
    }
    if (m_pSession)
        m_pSession->AttachWindows(pGridView, pEditor, pFrame);
    return TRUE;
}

CUIThreadOracleDebugger* CUIThreadOracleDebugger::Start(CMyGridView* pGridView, CSampleView* pEditor,
                                                        AChildFrm* pFrame, AOracleConnection* pConnection,
                                                        const CString& statement, int nWatchdog,
                                                        HANDLE* phThread)
{
    if (pGridView == nullptr)
        return nullptr;
    // From CreateThread() on, the object belongs to its own thread; only the failure path below
    // deletes it.
    auto* pThread = new CUIThreadOracleDebugger;
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        pGridView->SetDebuggerThread(pThread);
    }
    pThread->AttachWindows(pGridView, pEditor, pFrame);
    pThread->SetSession(pConnection, statement, nWatchdog);
    // Created suspended, so the handle can be duplicated before a short run ends and the object
    // deletes itself.
    if (!pThread->CreateThread(CREATE_SUSPENDED))
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        pGridView->SetDebuggerThread(nullptr);
        delete pThread;
        return nullptr;
    }
    // The caller who asks for this handle has to close it. Unlike the returned pointer, it can
    // still be waited on after the thread object is gone.
    if (phThread)
        ::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), phThread, 0,
                          FALSE, DUPLICATE_SAME_ACCESS);
    pThread->ResumeThread();
    return pThread;
}

void CUIThreadOracleDebugger::SetViews(CMyGridView* pGridView, CSampleView* pSourceView, AChildFrm* pFrame)
{
    // The three are replaced together, but each getter locks for itself, so two getter calls in a
    // row may straddle a hand-over.
    std::lock_guard<std::mutex> lock(m_viewsLock);
    m_pGridView = pGridView;
    m_pSourceView = pSourceView;
    m_pSourceFrame = pFrame;
}

CMyGridView* CUIThreadOracleDebugger::GetGridView() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_pGridView;
}

CSampleView* CUIThreadOracleDebugger::GetSourceView() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_pSourceView;
}

AChildFrm* CUIThreadOracleDebugger::GetSourceFrame() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_pSourceFrame;
}

void CUIThreadOracleDebugger::SetSession(AOracleConnection* pConnection, const CString& statement,
                                         int nWatchdog)
{
    // Set without a lock, which is enough only because both starters call this before they create
    // the thread.
    m_pConnection = pConnection;
    m_strStatement = statement;
    m_nWatchdog = nWatchdog;
}

// ---- Forwarding ----------------------------------------------------------------------------------

void CUIThreadOracleDebugger::AttachWindows(CMyGridView* pGridView, CSampleView* pEditor, AChildFrm* pFrame)
{
    // Stored first, then passed to a session that already exists. If Run() has not made its
    // session yet, it picks up the stored windows when it does.
    SetViews(pGridView, pEditor, pFrame);
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (m_pSession)
        m_pSession->AttachWindows(pGridView, pEditor, pFrame);
}

void CUIThreadOracleDebugger::SetCommand(int nCode)
{
    // Without a session the command is dropped, not kept for later. Only the stop of EndRunOf() is
    // remembered, through m_bStopRequested.
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (m_pSession)
        m_pSession->SetCommand(nCode);
}

void CUIThreadOracleDebugger::SetAutoStep(BOOL bOn)
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (m_pSession)
        m_pSession->SetAutoStep(bOn);
}

BOOL CUIThreadOracleDebugger::IsAutoStepping()
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    return m_pSession ? m_pSession->IsAutoStepping() : FALSE;
}

int CUIThreadOracleDebugger::SetBreakpoint(int nLine, const CString& schema, const CString& name,
                                           const CString& kind, BOOL bDelete, BOOL bTemporary)
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    // 0 also stands for "no session", in which case no breakpoint was set.
    return m_pSession ? m_pSession->SetBreakpoint(nLine, schema, name, kind, bDelete, bTemporary) : 0;
}

void CUIThreadOracleDebugger::ShowExecutionLine()
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (m_pSession)
        m_pSession->ShowExecutionLine();
}

BOOL CUIThreadOracleDebugger::CanEvaluate()
{
    // The answer holds only while the lock does, so Evaluate() makes the same tests again.
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    return m_pSession && m_pSession->GetSessionConnection() != nullptr &&
           !m_pSession->IsStatementInProgress();
}

BOOL CUIThreadOracleDebugger::HasSession()
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    return m_pSession != nullptr;
}

CString CUIThreadOracleDebugger::Evaluate(const CString& schema, const CString& name, int nElementType,
                                          const CString& word)
{
    // One hold of the lock covers the tests and the evaluation, so Run() cannot take the session
    // away in between. An empty string is returned when nothing can be evaluated.
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (!m_pSession || !m_pSession->GetSessionConnection() || m_pSession->IsStatementInProgress())
        return CString();
    return m_pSession->Evaluate(schema, name, nElementType, word);
}

// ---- The run ---------------------------------------------------------------------------------------

void CUIThreadOracleDebugger::OnViewThread(CMyGridView* pGridView, const std::function<void()>& step)
{
    // Without a result view the step runs directly on the calling thread.
    if (pGridView)
        pGridView->RunOnViewThread(step);
    else
        step();
}

int CUIThreadOracleDebugger::Run()
{
    m_bFinished = FALSE;
    // The result view that started the run stays until the run's end: its destruction ends the
    // run and waits for it (EndRunOf).
    CMyGridView* pGridView = GetGridView();
    // The steps of the run go through this local pointer, not through m_pGridView, which
    // ForgetWindow() may clear on the way.
    OnViewThread(pGridView,
                 []
                 {
                     if (AMainFrameServices* pMain = mainFrame())
                         pMain->SetCancelSqlEnabled(TRUE);
                     AUtil().SetCursor(IDC_APPSTARTING);
                 });
    // Switched on before the statement runs, so that its output is there for ShowDbmsOutput() at
    // the end.
    if (m_pConnection)
        m_pConnection->EnableDbmsOutput();
    m_bSessionRunning = TRUE;

    // Null for a profile run, and also when a debug session could not be made; the order of the
    // branches below tells the two apart.
    std::unique_ptr<AOracleDebugger> session = m_bProfile ? nullptr : AOracleDebugger::Create(m_nWatchdog);
    if (m_bProfile)
    {
        // The profiler's thread ends with the run: the profiler waits for it as it goes.
        AOracleProfiler profiler(1, m_nWatchdog);
        BOOL bStop = FALSE;
        {
            // Publishing the profiler and reading the flag under one lock closes the gap to
            // EndRunOf(): it either finds the profiler and stops it, or has already set the flag
            // read here.
            std::lock_guard<std::recursive_mutex> lock(GetLock());
            m_pProfiler = &profiler;
            bStop = m_bStopRequested;
        }
        if (!bStop)
            profiler.Start(m_pConnection, m_strStatement, pGridView);
        // Declared after the profiler and therefore released before it is destroyed. By then the
        // pointer is cleared, and EndRunOf() can no longer reach it.
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        m_pProfiler = nullptr;
    }
    else if (session)
    {
        CMyGridView* pSessionGrid = nullptr;
        CSampleView* pEditor = nullptr;
        AChildFrm* pFrame = nullptr;
        {
            std::lock_guard<std::recursive_mutex> lock(GetLock());
            m_pSession = session.get();
            // The windows as they are now; a window that goes from here on reaches the session
            // through ForgetWindow.
            pSessionGrid = GetGridView();
            pEditor = GetSourceView();
            pFrame = GetSourceFrame();
            session->AttachWindows(pSessionGrid, pEditor, pFrame);
            // Catches a stop asked for before the session was published, with the same command
            // that EndRunOf() sends to a live session.
            if (m_bStopRequested)
                session->SetCommand(2);
        }
        // Runs without the lock, so the forwarding methods can reach the session from other
        // threads during the run.
        session->Run(m_pConnection, m_strStatement, pSessionGrid, pEditor, pFrame);
        OnViewThread(pGridView,
                     []
                     {
                         AMainFrameServices* pMain = mainFrame();
                         if (pMain && pMain->GetSafeHwnd())
                             pMain->UpdateWindow();
                     });
        {
            // The pointer goes before the session itself, so a forwarded call finds either a live
            // session or none.
            std::lock_guard<std::recursive_mutex> lock(GetLock());
            m_pSession = nullptr;
        }
        session.reset();
    }
    else
    {
        // No session could be made: nothing will end the debug state the start set up.
        OnViewThread(pGridView,
                     [this]
                     {
                         if (AMainFrameServices* pMain = mainFrame())
                             pMain->SetDebuggerRunning(FALSE);
                         if (AChildFrm* pFrame = GetSourceFrame())
                             pFrame->SetCloseLockMessage(0);
                     });
    }

    AOracleConnection* pConnection = m_pConnection;
    OnViewThread(pGridView,
                 [pConnection]
                 {
                     if (pConnection)
                         pConnection->ShowDbmsOutput();
                 });
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        // Cleared only if the view still names this thread; a newer one registered meanwhile
        // stays.
        if (pGridView && pGridView->GetDebuggerThread() == this)
            pGridView->SetDebuggerThread(nullptr);
    }
    OnViewThread(pGridView,
                 [pGridView]
                 {
                     ATarvikAppServices* pApp = TarvikApp();
                     if (pApp && pApp->GetDebugGridView() == pGridView)
                         pApp->SetDebugGridView(nullptr);
                 });
    m_bSessionRunning = FALSE;
    m_bFinished = TRUE;
    OnViewThread(pGridView, [] { AUtil().SetCursor(IDC_ARROW); });
    return 0;
}
