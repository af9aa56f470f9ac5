// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadOracleDebugger, the PL/SQL debugger thread (see the header), and
// the AOracleUtil members that work on its windows: the thread's run state and bringing the editor
// of the unit where a debug session stands to the front (or opening it).
#include "SqlEditor/CUIThreadOracleDebugger.h"

#include "Frames/AChildFrm.h"
#include "Services/AMainFrameServices.h"
#include "Services/AResultViewServices.h"
#include "CSampleDoc.h"
#include "CSampleView.h"
#include "Connection/AConnectionServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "Windows/ViewContainer.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleDebugger.h"
#include "DBUtilities/AOracleProfiledRun.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AOracleConnection.h"

#include "ui/CDocument.h"
#include "ui/CResourceManager.h"

#include <set>

namespace
{
// The debugger threads that exist, for ForgetWindow; guarded by GetLock.
std::set<CUIThreadOracleDebugger*>& liveThreads()
{
    // A function's static is made on first use, so it exists before the first constructor inserts
    // into it.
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
    // The thread object deletes itself when its run ends. A pointer to it is therefore good only
    // while GetLock is held and the pointer was looked up under that lock, or before the thread
    // has started.
    m_bAutoDelete = TRUE;
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    liveThreads().insert(this);
}

CUIThreadOracleDebugger::~CUIThreadOracleDebugger()
{
    // Erased under the lock so that ForgetWindow cannot meet a half-destroyed thread while it goes
    // through the set.
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    liveThreads().erase(this);
}

std::recursive_mutex& CUIThreadOracleDebugger::GetLock()
{
    // One lock for all debugger threads; it guards their registration with the result views, the
    // session and profiler pointers and the stop request. It must be recursive:
    // AOracleUtil::IsAutoStepping holds it while it calls the thread's IsAutoStepping, which locks
    // it again. Where m_viewsLock is needed as well, this lock is taken first; taking them the
    // other way round could deadlock.
    static std::recursive_mutex lock;
    return lock;
}

void CUIThreadOracleDebugger::EndRunOf(AResultViewServices* pGridView)
{
    if (pGridView == nullptr)
        return;
    // Stops the view's run and waits for its thread. The wait uses a duplicate handle because the
    // thread object may delete itself, and its own handle with it, before the wait begins. Must
    // not be called on the debugger thread, which would then wait for itself.
    HANDLE hThread = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        CUIThreadOracleDebugger* pThread = pGridView->GetDebuggerThread();
        if (pThread == nullptr || pThread->m_hThread == nullptr ||
            !::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), &hThread, 0,
                               FALSE, DUPLICATE_SAME_ACCESS))
            return;
        // A session that is not made yet gets the stop as soon as it is.
        pThread->m_bStopRequested = TRUE;
        // Either pointer is null while Run has not yet published it or has already cleared it.
        // m_bStopRequested covers the first case, since Run reads it under the same lock in which
        // it publishes the pointer.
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

BOOL CUIThreadOracleDebugger::IsProfiling(AResultViewServices* pGridView)
{
    if (pGridView == nullptr)
        return FALSE;
    // The lock covers both the lookup and the read of the flag, so the thread cannot leave the
    // result view and be deleted in between.
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    CUIThreadOracleDebugger* pThread = pGridView->GetDebuggerThread();
    return pThread && pThread->m_bProfile;
}

CUIThreadOracleDebugger* CUIThreadOracleDebugger::StartProfile(AResultViewServices* pGridView,
                                                               CSampleView* pEditor, AChildFrm* pFrame,
                                                               AOracleConnection* pConnection,
                                                               const CString& statement, int nWatchdog)
{
    if (pGridView == nullptr)
        return nullptr;
    // The thread is registered with the result view and gets its windows, connection and statement
    // before it is created, because Run reads the connection and the statement without a lock.
    auto* pThread = new CUIThreadOracleDebugger;
    pThread->m_bProfile = TRUE;
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        pGridView->SetDebuggerThread(pThread);
    }
    pThread->AttachWindows(pGridView, pEditor, pFrame);
    pThread->SetSession(pConnection, statement, nWatchdog);
    if (!pThread->CreateThread())
    {
        // The thread never ran, so it cannot delete itself: it is taken off the result view and
        // deleted here, in one locked step, so that nobody can look it up in between.
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        pGridView->SetDebuggerThread(nullptr);
        delete pThread;
        return nullptr;
    }
    return pThread;
}

void CUIThreadOracleDebugger::ForgetWindow(const void* pWindow)
{
    if (pWindow == nullptr)
        return;
    // Called when a window goes away; takes it out of every live thread and out of the
    // application's debug result view. The window is only compared by address, never used. The
    // address must be that of the same class the member points to, since a pointer to another base
    // of the same object can differ.
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    for (CUIThreadOracleDebugger* pThread : liveThreads())
        pThread->Forget(pWindow);
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp && pApp->GetDebugGridView() == pWindow)
        pApp->SetDebugGridView(nullptr);
}

// Clears each member that points to the window and passes what is left to the session; FALSE if
// the thread did not know the window. It reads m_pSession without locking, so the caller must hold
// GetLock, as ForgetWindow does.
BOOL CUIThreadOracleDebugger::Forget(const void* pWindow)
{
    AResultViewServices* pGridView = nullptr;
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
        if (m_pSourceView == pWindow)
        {
            // An editor that goes takes its frame along, while a frame that goes leaves the editor
            // set.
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
        pGridView = m_pGridView;
        pEditor = m_pSourceView;
        pFrame = m_pSourceFrame;
    }
    // The session is called after m_viewsLock is released, with the copies made under it, so it
    // may ask for the current windows without blocking on that lock.
    if (m_pSession)
        m_pSession->AttachWindows(pGridView, pEditor, pFrame);
    return TRUE;
}

CUIThreadOracleDebugger* CUIThreadOracleDebugger::Start(AResultViewServices* pGridView, CSampleView* pEditor,
                                                        AChildFrm* pFrame, AOracleConnection* pConnection,
                                                        const CString& statement, int nWatchdog,
                                                        HANDLE* phThread)
{
    if (pGridView == nullptr)
        return nullptr;
    auto* pThread = new CUIThreadOracleDebugger;
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        pGridView->SetDebuggerThread(pThread);
    }
    pThread->AttachWindows(pGridView, pEditor, pFrame);
    pThread->SetSession(pConnection, statement, nWatchdog);
    // Started suspended so that the handle can be duplicated before the run can end and delete the
    // object.
    if (!pThread->CreateThread(CREATE_SUSPENDED))
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        pGridView->SetDebuggerThread(nullptr);
        delete pThread;
        return nullptr;
    }
    // The duplicate belongs to the caller, who has to close it. It stays good for waiting after
    // the thread object is gone.
    if (phThread)
        ::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), phThread, 0,
                          FALSE, DUPLICATE_SAME_ACCESS);
    pThread->ResumeThread();
    return pThread;
}

void CUIThreadOracleDebugger::SetViews(AResultViewServices* pGridView, CSampleView* pSourceView,
                                       AChildFrm* pFrame)
{
    // Only records the windows; a running session is not told. AttachWindows does both, and
    // ShowOpenEditor uses this one alone. The three are set under one lock, but each getter locks
    // by itself, so a caller needing a matching set must keep GetLock as Run does.
    std::lock_guard<std::mutex> lock(m_viewsLock);
    m_pGridView = pGridView;
    m_pSourceView = pSourceView;
    m_pSourceFrame = pFrame;
}

AResultViewServices* CUIThreadOracleDebugger::GetGridView() const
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
    // Unlocked, so it is meant for the time before the thread runs.
    m_pConnection = pConnection;
    m_strStatement = statement;
    m_nWatchdog = nWatchdog;
}

// ---- Forwarding ----------------------------------------------------------------------------------

void CUIThreadOracleDebugger::AttachWindows(AResultViewServices* pGridView, CSampleView* pEditor,
                                            AChildFrm* pFrame)
{
    // SetViews has released m_viewsLock before GetLock is taken here, which keeps the order of the
    // two locks.
    SetViews(pGridView, pEditor, pFrame);
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (m_pSession)
        m_pSession->AttachWindows(pGridView, pEditor, pFrame);
}

void CUIThreadOracleDebugger::SetCommand(int nCode)
{
    // This and the calls below reach the session only while Run has it published; holding the lock
    // keeps Run from clearing and destroying it during the call. Before or after that a command is
    // dropped and a query gives a neutral result. Only a stop is remembered, through
    // m_bStopRequested in EndRunOf.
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
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    // The same test as in CanEvaluate, repeated because the run may have moved on between the two
    // calls. An empty string is returned when the session cannot be asked now.
    if (!m_pSession || !m_pSession->GetSessionConnection() || m_pSession->IsStatementInProgress())
        return CString();
    return m_pSession->Evaluate(schema, name, nElementType, word);
}

// ---- The run ---------------------------------------------------------------------------------------

void CUIThreadOracleDebugger::OnViewThread(AResultViewServices* pGridView, const std::function<void()>& step)
{
    // Without a result view the step runs on the calling thread. Run calls this with no lock held,
    // because the view's thread may itself be waiting for GetLock.
    if (pGridView)
        pGridView->RunOnViewThread(step);
    else
        step();
}

// The thread's whole life: announce the run, do the profiled run or the debug session, show the
// DBMS output, then leave the result view and the application. While the work is going on, other
// threads reach it only through m_pProfiler or m_pSession.
int CUIThreadOracleDebugger::Run()
{
    m_bFinished = FALSE;
    // The result view that started the run stays until the run's end: its destruction ends the
    // run and waits for it (EndRunOf).
    AResultViewServices* pGridView = GetGridView();
    OnViewThread(pGridView,
                 []
                 {
                     if (AMainFrameServices* pMain = mainFrame())
                         pMain->SetCancelSqlEnabled(TRUE);
                     AUtil().SetCursor(IDC_APPSTARTING);
                 });
    if (m_pConnection)
        m_pConnection->EnableDbmsOutput();
    // AOracleUtil::IsDebugging reads this mark through the result view's thread. EndDebugRun can
    // clear it while the thread is still finishing.
    m_bSessionRunning = TRUE;

    // Null in a profiled run too, so m_bProfile is tested first and the last branch is left for a
    // session that could not be made.
    std::unique_ptr<AOracleDebugger> session = m_bProfile ? nullptr : AOracleDebugger::Create(m_nWatchdog);
    if (m_bProfile)
    {
        // The profiler's thread ends with the run: the profiler waits for it as it goes.
        std::unique_ptr<AOracleProfiledRun> profiler = AOracleProfiledRun::Create(1, m_nWatchdog);
        BOOL bStop = FALSE;
        {
            std::lock_guard<std::recursive_mutex> lock(GetLock());
            m_pProfiler = profiler.get();
            // Publishing the profiler and reading the request under one lock leaves no gap: a stop
            // either came earlier and is seen here, or comes later and finds m_pProfiler.
            bStop = m_bStopRequested;
        }
        if (!bStop && profiler)
            profiler->Start(m_pConnection, m_strStatement, pGridView);
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        // The pointer is cleared under the lock before the profiler is destroyed at the end of the
        // branch.
        m_pProfiler = nullptr;
    }
    else if (session)
    {
        AResultViewServices* pSessionGrid = nullptr;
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
            // Done under the same lock as the publishing: a window that went earlier is already
            // null in the getters, and one that goes later is passed on by Forget because
            // m_pSession is set.
            session->AttachWindows(pSessionGrid, pEditor, pFrame);
            if (m_bStopRequested)
                session->SetCommand(2);
        }
        // Runs without the lock, otherwise SetCommand, Evaluate and the other forwarding calls
        // would block until the session's end.
        session->Run(m_pConnection, m_strStatement, pSessionGrid, pEditor, pFrame);
        OnViewThread(pGridView,
                     []
                     {
                         AMainFrameServices* pMain = mainFrame();
                         if (pMain && pMain->GetSafeHwnd())
                             pMain->UpdateWindow();
                     });
        {
            std::lock_guard<std::recursive_mutex> lock(GetLock());
            // Cleared before session.reset(), so the forwarding calls find null and not a
            // destroyed session.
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
        // Only its own registration is removed; another thread set there in the meantime stays.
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

// ---- AOracleUtil: the debugger's windows ----

namespace
{
constexpr UINT IDS_DEBUG_CLOSE_LOCK = 355; // "You can not close this document during debug operation. ..."
constexpr UINT IDS_ERROR_TITLE = 5001;

// The editors opened by type when a debug stop lies in a unit without an open editor.
struct DebugOpener
{
    const char* pszType;
    // A pointer to a member function, called on the application object; the openers take no
    // arguments, so the unit is handed over through SetDebugUnit beforehand.
    BOOL (ATarvikAppServices::*pfnOpen)();
    int nKind;
    const char* pszNamespace;
};
// The type must equal the text from GetObjectType exactly. For "PACKAGE BODY" the package body
// template is opened, its container gets element type 115 and its editor namespace "2". A type
// without a row ends in the message of OpenStoredUnitTemplateDuringDebug.
constexpr DebugOpener kDebugOpeners[] = {
    {"PROCEDURE", &ATarvikAppServices::OpenProcedureTemplate, 118, "1"},
    {"FUNCTION", &ATarvikAppServices::OpenFunctionTemplate, 105, "1"},
    {"PACKAGE", &ATarvikAppServices::OpenPackageTemplate, 114, "1"},
    {"PACKAGE BODY", &ATarvikAppServices::OpenPackageBodyTemplate, 115, "2"},
    {"TRIGGER", &ATarvikAppServices::OpenOracleTriggerSourceTemplate, 130, "3"},
};

AMainFrameServices* MainFrame(ATarvikAppServices* pApp)
{
    return pApp ? pApp->GetMainFrame() : nullptr;
}

AChildFrm* ActiveChildFrame(ATarvikAppServices* pApp)
{
    AMainFrameServices* pMain = MainFrame(pApp);
    return pMain ? dynamic_cast<AChildFrm*>(pMain->MDIGetActive()) : nullptr;
}

CUIThreadOracleDebugger* DebuggerThread(ATarvikAppServices* pApp)
{
    // The callers hold GetLock around this and their use of the result, because the thread may
    // otherwise end and delete itself in between.
    AResultViewServices* pGrid = pApp ? pApp->GetDebugGridView() : nullptr;
    return pGrid ? pGrid->GetDebuggerThread() : nullptr;
}

// The editor that was active before the stop leaves the debug marks behind.
void ReleaseActiveEditor(ATarvikAppServices* pApp)
{
    AUtil util;
    CView* pActive = util.GetActiveView();
    if (pActive == nullptr)
        return;
    auto* pEditor = dynamic_cast<CSampleView*>(pActive);
    // Debug mode is switched off for any SQL editor, also one without an object. The close lock
    // and the read-only state are lifted further down only for a window that has both an owner and
    // a name.
    if (pEditor)
        pEditor->SetDebugMode(FALSE);
    CString owner, name;
    if (!util.GetObjectOfWindow(pActive, owner, name) || owner.IsEmpty() || name.IsEmpty())
        return;
    if (AChildFrm* pFrame = ActiveChildFrame(pApp))
        pFrame->SetCloseLockMessage(0);
    if (pEditor)
    {
        pEditor->SetReadOnly(FALSE);
        pEditor->SetDebugMode(FALSE);
    }
}

// Brings an open editor of the unit forward and hands it to the debugger.
void ShowOpenEditor(ATarvikAppServices* pApp, CSampleView* pEditor, AOracleConnection* pConnection,
                    const CString& owner, const CString& name, const CString& nameSpace, const CString& line,
                    int nFlag)
{
    // The unit is recorded before the editor is activated; its line is read back from the
    // application at the end, when the editor is ready to be marked.
    pApp->SetDebugUnit(pConnection, &owner, &name, &nameSpace, &line, nullptr, nFlag);
    AMainFrameServices* pMain = MainFrame(pApp);
    if (pMain && pEditor->GetParentFrame())
        pMain->MDIActivate(pEditor->GetParentFrame());
    // Has to follow MDIActivate, so that the active frame is the editor's own.
    AChildFrm* pFrame = ActiveChildFrame(pApp);
    // An anonymous block has neither name and gets no close lock or read-only state here.
    if (!owner.IsEmpty() && !name.IsEmpty())
    {
        if (pFrame)
            pFrame->SetCloseLockMessage(IDS_DEBUG_CLOSE_LOCK);
        pEditor->SetReadOnly(TRUE);
    }
    CSampleView* pFirst = pEditor;
    AResultViewServices* pGrid = nullptr;
    if (CDocument* pDoc = pEditor->GetDocument())
    {
        // The document's first view is taken as the source editor and its second as the result
        // view. If they are of other kinds, the editor passed in and the application's debug
        // result view are used.
        POSITION pos = pDoc->GetFirstViewPosition();
        if (auto* pView = dynamic_cast<CSampleView*>(pos ? pDoc->GetNextView(pos) : nullptr))
            pFirst = pView;
        pGrid = dynamic_cast<AResultViewServices*>(pos ? pDoc->GetNextView(pos) : nullptr);
    }
    if (pGrid == nullptr)
        pGrid = pApp->GetDebugGridView();
    pFirst->SetDebugMode(TRUE);
    {
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        // The lookup and SetViews share one lock so that the thread cannot go in between. The
        // running debugger thread then works with these windows, also when the stop lies in
        // another unit than the start.
        if (CUIThreadOracleDebugger* pThread = pGrid ? pGrid->GetDebuggerThread() : nullptr)
            pThread->SetViews(pGrid, pFirst, dynamic_cast<AChildFrm*>(pFirst->GetParentFrame()));
    }
    CString unitLine;
    pApp->GetDebugUnit(nullptr, nullptr, nullptr, &unitLine, nullptr, nullptr, TRUE);
    // Without a recorded line the editor is shown but no line is marked.
    if (!unitLine.IsEmpty())
        pFirst->MarkStoredUnitLine(TRUE, owner, name, nameSpace, unitLine, TRUE);
}
} // namespace

BOOL AOracleUtil::IsDebugging()
{
    std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
    CUIThreadOracleDebugger* pThread = DebuggerThread(TarvikApp());
    return pThread && pThread->IsSessionRunning();
}

void AOracleUtil::EndDebugRun()
{
    ATarvikAppServices* pApp = TarvikApp();
    {
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        CUIThreadOracleDebugger* pThread = DebuggerThread(pApp);
        if (pThread == nullptr)
            return;
        pThread->SetSessionRunning(FALSE);
    }
    // pApp needs no test here: DebuggerThread gives null without an application, and the function
    // has then already returned. The editor is called after the lock is released.
    if (CSampleView* pView = pApp->GetDebugUnitView())
        pView->SetRunning(FALSE);
}

BOOL AOracleUtil::IsAutoStepping()
{
    std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
    CUIThreadOracleDebugger* pThread = DebuggerThread(TarvikApp());
    return pThread && pThread->IsAutoStepping();
}

void AOracleUtil::StopAutoStepping()
{
    ATarvikAppServices* pApp = TarvikApp();
    {
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        if (CUIThreadOracleDebugger* pThread = DebuggerThread(pApp))
            pThread->SetAutoStep(FALSE);
    }
    // Reached without a debugger thread as well, so the application is tested again, unlike in
    // EndDebugRun.
    if (CSampleView* pView = pApp ? pApp->GetDebugUnitView() : nullptr)
        pView->SetRunning(FALSE);
}

void AOracleUtil::OpenStoredUnitTemplateDuringDebug(AOracleConnection* pConnection, const CString& owner,
                                                    const CString& name, const CString& nameSpace,
                                                    const CString& line, int nFlag)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    const CString type = GetObjectType(pConnection, owner, name, nameSpace);
    // Both names must be empty: a unit with only one of them is still looked up by its names.
    const bool bAnonymous = owner.IsEmpty() && name.IsEmpty();
    // An anonymous block has no window of its own: any SQL editor without an object would match
    // the empty names, so the editor the debug run started from is taken.
    CSampleView* pEditor = nullptr;
    if (!bAnonymous)
        pEditor = dynamic_cast<CSampleView*>(AUtil().FindObjectWindow(owner, name, nameSpace));
    else if (!line.IsEmpty())
        pEditor = pApp->GetDebugUnitView();

    // Must come before the target is activated or opened, because it works on whatever view is
    // active. If that is the target itself, its marks are taken off here and set again below.
    ReleaseActiveEditor(pApp);

    if (pEditor)
    {
        ShowOpenEditor(pApp, pEditor, pConnection, owner, name, nameSpace, line, nFlag);
        return;
    }
    for (const DebugOpener& opener : kDebugOpeners)
    {
        if (type != opener.pszType)
            continue;
        // Recorded before the opener runs, so the unit is already known while the new editor is
        // being made.
        pApp->SetDebugUnit(pConnection, &owner, &name, &nameSpace, &line, nullptr, nFlag);
        (pApp->*opener.pfnOpen)();
        // The opener does not hand back its editor, so the view that is active after the call is
        // taken as the new one.
        CView* pActive = AUtil().GetActiveView();
        if (pActive == nullptr)
            return;
        if (ViewContainer* pContainer = ViewContainer::Find(pActive))
        {
            pContainer->SetObject(owner, name);
            pContainer->SetElementType(opener.nKind);
        }
        if (AChildFrm* pFrame = ActiveChildFrame(pApp))
            pFrame->SetCloseLockMessage(IDS_DEBUG_CLOSE_LOCK);
        if (auto* pView = dynamic_cast<CSampleView*>(pActive))
        {
            // The namespace comes from the table row and not from the nameSpace argument, so it
            // fits the template that was opened.
            pView->SetDebugNamespace(opener.pszNamespace);
            pView->SetReadOnly(TRUE);
            pView->SetDebugMode(TRUE);
        }
        return;
    }
    // Reached when no open editor was found and the type has no row in kDebugOpeners. The
    // previously active editor has been released by then, and no new unit is recorded.
    AConnectionServices::ShowMessage("Can not open template in OpenStoredUnitTemplateDuringDebug",
                                     AConnectionServices::LoadText(IDS_ERROR_TITLE), MB_ICONINFORMATION);
}
