// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleDbmsDebugger, the DBMS_DEBUG debugging session (see the header).
#include "Profiler/AOracleDbmsDebugger.h"

#include "Frames/AChildFrm.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Services/AResultViewServices.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "Profiler/AOracleDebuggerDebug.h"

#include "ui/MessageBox.h"

namespace
{
constexpr UINT kNoDebugSession = 306; // "Debugger, profiler or the watchdog not working correctly. ..."
constexpr UINT kErrorTitle = 5001;
constexpr UINT kStarted = 32901;
constexpr UINT kEnded = 32903;
constexpr UINT kCannotDebug = 1060;
constexpr UINT kStopped = 759;
constexpr UINT kDebugged = 354;

AMainFrameServices* mainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}
} // namespace

AOracleDbmsDebugger::AOracleDbmsDebugger(int nWatchdog)
    : m_bWatchdog(nWatchdog), m_hChanged(::CreateEvent(nullptr, FALSE, FALSE, nullptr))
{
}

AOracleDebugger::Factory AOracleDbmsDebugger::Install()
{
    return SetFactory([](int nWatchdog) -> std::unique_ptr<AOracleDebugger>
                      { return std::make_unique<AOracleDbmsDebugger>(nWatchdog); });
}

BOOL AOracleDbmsDebugger::IsDebuggableBlock(const CString& statement)
{
    // The test looks at the first letters of a trimmed copy, so "  begin p; end;" passes, while a
    // block that opens with a comment or a label does not and Start refuses it.
    CString upper(statement);
    upper.Trim();
    upper.MakeUpper();
    return upper.Left(5) == "BEGIN" || upper.Left(7) == "DECLARE";
}

void AOracleDbmsDebugger::OnViewThread(AResultViewServices* pGridView, const std::function<void()>& step)
{
    if (pGridView)
        pGridView->RunOnViewThread(step);
    else
        step();
}

void AOracleDbmsDebugger::WriteOutputLine(AResultViewServices* pGridView, const CString& line)
{
    // The step holds line by reference, so this relies on RunOnViewThread coming back after the
    // step has run.
    OnViewThread(pGridView,
                 [&line]
                 {
                     if (AMainFrameServices* pMain = mainFrame())
                     {
                         pMain->SetCompileErrorsPending(TRUE);
                         pMain->WriteOutput(&line);
                     }
                 });
}

void AOracleDbmsDebugger::ShowNoSessionMessage(AResultViewServices* pGridView)
{
    OnViewThread(pGridView,
                 []
                 {
                     AMainFrameServices* pFrame = mainFrame();
                     ::MessageBox(pFrame ? pFrame->GetSafeHwnd() : nullptr, Text(kNoDebugSession),
                                  Text(kErrorTitle), MB_OK | MB_ICONERROR);
                 });
}

CString AOracleDbmsDebugger::Text(UINT nId)
{
    CString loaded;
    loaded.LoadString(nId);
    return loaded;
}

AResultViewServices* AOracleDbmsDebugger::GridView()
{
    // The lock covers the copy of the pointer alone. The steps run through this view take m_lock
    // themselves, often on another thread, and a std::mutex held here would block them for good.
    std::lock_guard<std::mutex> lock(m_lock);
    return m_pGridView;
}

void AOracleDbmsDebugger::OnViewThread(const std::function<void()>& step)
{
    OnViewThread(GridView(), step);
}

void AOracleDbmsDebugger::WriteOutputText(const CString& line)
{
    WriteOutputLine(GridView(), line);
}

void AOracleDbmsDebugger::WriteOutput(UINT nId)
{
    WriteOutputText(Text(nId));
}

void AOracleDbmsDebugger::AttachWindows(AResultViewServices* pGridView, CSampleView* pEditor,
                                        AChildFrm* pFrame)
{
    // The fields and the running thread are updated under one lock. Start makes the thread under
    // the same lock, so new windows are either read there or passed on here and are not lost
    // between the two.
    std::lock_guard<std::mutex> lock(m_lock);
    m_pGridView = pGridView;
    m_pEditor = pEditor;
    m_pFrame = pFrame;
    if (m_pThread)
        m_pThread->SetWindows(pGridView, pEditor, pFrame);
}

void AOracleDbmsDebugger::Run(AOracleConnection* pConnection, const CString& statement,
                              AResultViewServices* pGridView, CSampleView* pEditor, AChildFrm* pFrame)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Windows attached before Run take precedence: the arguments are used when all three
        // pointers are still null.
        if (m_pGridView == nullptr && m_pEditor == nullptr && m_pFrame == nullptr)
        {
            m_pGridView = pGridView;
            m_pEditor = pEditor;
            m_pFrame = pFrame;
        }
    }
    m_pConnection = pConnection;
    m_bStarted = Start(pConnection, statement);
    {
        // Set on success and failure alike. A run that makes no thread, such as a plain one, would
        // otherwise leave WaitForStops waiting for ever.
        std::lock_guard<std::mutex> lock(m_lock);
        m_bRunDone = TRUE;
    }
    ::SetEvent(m_hChanged);
}

BOOL AOracleDbmsDebugger::WaitForStops(int nStops)
{
    AOracleDebuggerDebug* pThread = nullptr;
    // The event says that something changed, not what, so the state is read again under the lock
    // after each wake. Being auto-reset, it stays set when it is signalled between the look and
    // the wait, and that change is still seen.
    for (;;)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            pThread = m_pThread;
            if (pThread || m_bRunDone)
                break;
        }
        ::WaitForSingleObject(m_hChanged, INFINITE);
    }
    // The thread lives until this object goes.
    return pThread ? pThread->WaitForStops(nStops) : FALSE;
}

BOOL AOracleDbmsDebugger::Start(AOracleConnection* pConnection, const CString& statement)
{
    // FALSE means that the session could not be set up: no connection, no session id or no thread.
    // A plain run, a refused statement and a block that failed on the server all return TRUE, so
    // IsStarted does not tell whether the block worked.
    if (pConnection == nullptr)
        return FALSE;
    AMainFrameServices* pMain = mainFrame();
    const BOOL bDebugMode = pMain && pMain->GetCompileDebug();
    // Without the watchdog, debugging needs the main frame's compile-debug switch. With no main
    // frame it counts as off and the statement is just executed.
    if (!m_bWatchdog && !bDebugMode)
    {
        RunPlainly(pConnection, statement);
        return TRUE;
    }
    // A statement that is no block is refused before the target goes into debug mode: nothing
    // would come for the thread to synchronise with.
    if (!IsDebuggableBlock(statement))
    {
        WriteOutput(kStarted);
        WriteOutput(kCannotDebug);
        OnViewThread(
            [this]
            {
                std::lock_guard<std::mutex> lock(m_lock);
                if (m_pEditor)
                    m_pEditor->SetRunning(FALSE);
            });
        return TRUE;
    }
    pConnection->StartDebugSession();
    const CString sessionId = pConnection->GetDebugSessionId();
    if (sessionId.IsEmpty())
    {
        ShowNoSessionMessage(GridView());
        pConnection->StopDebugSession();
        return FALSE;
    }
    AOracleDebuggerDebug* pThread = nullptr;
    {
        // The thread object gets its windows, its session and any early command before
        // CreateThread, all under the lock. A command from the user interface thus either finds
        // the thread or is waiting in m_nEarlyCommand. With SetCommand(2) called before this
        // point, the thread starts with the abort already set.
        std::lock_guard<std::mutex> lock(m_lock);
        m_pThread = new AOracleDebuggerDebug(m_bWatchdog);
        pThread = m_pThread;
        pThread->SetWindows(m_pGridView, m_pEditor, m_pFrame);
        pThread->SetSession(pConnection, sessionId);
        if (m_nEarlyCommand != 0)
            pThread->SetCommand(m_nEarlyCommand);
    }
    ::SetEvent(m_hChanged);
    if (!pThread->CreateThread())
    {
        std::lock_guard<std::mutex> lock(m_lock);
        delete m_pThread;
        m_pThread = nullptr;
        pConnection->StopDebugSession();
        return FALSE;
    }
    WriteOutput(kStarted);
    CString errorText = Text(kCannotDebug);
    BOOL bFailed = FALSE;
    int nCommand = 0;
    {
        // The cursor takes a pointer to a changeable string, so the const statement is copied. The
        // copy is declared before the cursor and so outlives it.
        CString block(statement);
        AOracleCursor cursor(pConnection, &block, TRUE);
        // execute holds this thread until the block has ended, and the debugging thread waits in
        // WaitForStart until it is released. Releasing it after execute would leave nobody to
        // attach to the target and move it on.
        pThread->ReleaseStart();
        pConnection->SetBusy(BUSY_HELD);
        bFailed = cursor.execute(0) != 0;
        pConnection->SetBusy(BUSY_FREE);
        // Read after execute, since the user may have sent the abort (2) while the block ran. An
        // aborted block can fail as well, and command 2 makes it report "stopped" instead of the
        // server's error.
        nCommand = pThread->GetCommand();
        if (CString* pError = cursor.GetErrorText())
            errorText = *pError;
        cursor.close();
    }
    if (bFailed && nCommand != 2)
    {
        pThread->ClearInteractive();
        WriteOutputText(errorText);
        OnViewThread(
            []
            {
                ATarvikAppServices* pApp = TarvikApp();
                if (CSampleView* pUnitView = pApp ? pApp->GetDebugUnitView() : nullptr)
                    pUnitView->SetRunning(FALSE);
            });
    }
    else if (nCommand == 2)
        WriteOutput(kStopped);
    else
        WriteOutput(kEnded);
    // The mark has to come before the wait. While the target is not marked ended, the thread's
    // loop goes back to synchronising for a next program, and WaitForThread would not return.
    pThread->MarkTargetEnded(1);
    pConnection->StopDebugSession();
    pThread->WaitForThread();
    return TRUE;
}

void AOracleDbmsDebugger::RunPlainly(AOracleConnection* pConnection, const CString& statement)
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetDebugging(0);
    WriteOutput(kStarted);
    CString block(statement);
    AOracleCursor cursor(pConnection, &block, TRUE);
    if (cursor.execute(0) != 0)
        if (CString* pError = cursor.GetErrorText())
            WriteOutputText(*pError);
    cursor.close();
    WriteOutput(kEnded);
}

AOracleDbmsDebugger::~AOracleDbmsDebugger()
{
    WriteOutput(kDebugged);
    OnViewThread(
        [this]
        {
            if (AMainFrameServices* pMain = mainFrame())
            {
                pMain->SetDebuggerEnabled(TRUE);
                pMain->SetProfilerEnabled(TRUE);
                pMain->SetDebuggerRunning(FALSE);
            }
            // Taken inside the step, on the thread that runs it, and not around OnViewThread,
            // which locks m_lock itself to read the view.
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_pEditor)
            {
                m_pEditor->SetReadOnly(FALSE);
                m_pEditor->SetDebugMode(FALSE);
            }
            if (m_pFrame)
                m_pFrame->SetCloseLockMessage(0);
        });
    AOracleDebuggerDebug* pThread = nullptr;
    {
        // The pointer is taken out under the lock first, so forwarding calls from then on find
        // null and not an object about to be deleted. The waits below run without the lock, so
        // such calls do not hang behind them.
        std::lock_guard<std::mutex> lock(m_lock);
        pThread = m_pThread;
        m_pThread = nullptr;
    }
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp && pApp->IsDebugging() && m_pConnection)
    {
        // Wakes a thread that waits for a command and lets its loop end. Without it the
        // WaitForThread below could wait for a command that nobody sends.
        if (pThread)
            pThread->MarkTargetEnded(1);
        m_pConnection->StopDebugSession();
    }
    if (pThread)
    {
        // WaitForThread returns as soon as the thread has cleared its running flag, but the thread
        // still signals its own events after that. The wait on the handle covers those last steps,
        // so the object is deleted when nothing runs in it any more.
        pThread->WaitForThread();
        if (pThread->m_hThread)
            ::WaitForSingleObject(pThread->m_hThread, INFINITE);
        // The thread's destruction takes the execution mark away: a window step.
        delete pThread;
    }
    OnViewThread(
        []
        {
            if (ATarvikAppServices* pServices = TarvikApp())
                pServices->ClearDebugUnit();
        });
    ::CloseHandle(m_hChanged);
}

// ---- Forwarding --------------------------------------------------------------------------------------

AOracleDebuggerDebug* AOracleDbmsDebugger::GetThread()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_pThread;
}

void AOracleDbmsDebugger::SetCommand(int nCode)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Before the thread exists the code is stored, a later one replacing an earlier one, and Start
    // hands it over. 0 stands for no command stored.
    if (m_pThread)
        m_pThread->SetCommand(nCode);
    else
        m_nEarlyCommand = nCode;
}

void AOracleDbmsDebugger::SetAutoStep(BOOL bOn)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_pThread)
        m_pThread->SetAutoStep(bOn);
}

BOOL AOracleDbmsDebugger::IsAutoStepping()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_pThread ? m_pThread->GetAutoStep() : FALSE;
}

int AOracleDbmsDebugger::SetBreakpoint(int nLine, const CString& schema, const CString& name,
                                       const CString& kind, BOOL bDelete, BOOL bTemporary)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Without a thread the result is 0, the same as for a breakpoint the server refused.
    return m_pThread ? m_pThread->SetOrDeleteBreakpoint(nLine, schema, name, kind, bDelete, bTemporary) : 0;
}

void AOracleDbmsDebugger::ShowExecutionLine()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_pThread)
        m_pThread->ShowCurrentPosition();
}

CString AOracleDbmsDebugger::Evaluate(const CString& schema, const CString& name, int nElementType,
                                      const CString& word)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Refuses at once so that the user interface does not wait on the target. The thread may still
    // enter a call after this look; RunBlock then refuses through its try_lock and the value comes
    // back empty.
    if (m_pThread == nullptr || m_pThread->IsInServerCall())
        return CString();
    CString value;
    const int nCode = m_pThread->GetValue(schema, name, nElementType, word, &value);
    // An empty value is replaced by the text of its code. For a null variable the block gives code
    // 6, and the user sees that text in place of nothing.
    if (value.IsEmpty())
        value = AOracleDebuggerDebug::GetValueText(nCode);
    return value;
}

BOOL AOracleDbmsDebugger::IsStatementInProgress()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_pThread && m_pThread->IsInServerCall();
}

AConnection* AOracleDbmsDebugger::GetSessionConnection()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_pThread == nullptr)
        return nullptr;
    // The caller gets no ownership. The thread clones this connection once it is released and
    // deletes it at the end of its run, so the result is null before and after that.
    AConnection* pConnection = m_pThread->GetDebugConnection();
    return pConnection;
}
