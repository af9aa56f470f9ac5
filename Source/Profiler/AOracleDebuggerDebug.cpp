// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleDebuggerDebug, the debugging thread (see the header).
#include "Profiler/AOracleDebuggerDebug.h"

#include "Frames/AChildFrm.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Services/AResultViewServices.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Kernel/AOracleConnection.h"
#include "DBUtilities/Base/AOracleBreakpoints.h"
#include "Profiler/AOracleDebugBlock.h"

#include "core/SettingsFolder.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(AOracleDebuggerDebug, CWinThread)

namespace
{
// SetCommand passes these values in, and AOracleDbmsDebugger::Start compares with the abort as a
// plain 2, so that value must stay the same in both places.
constexpr int kCommandNone = 0;
constexpr int kCommandStepInto = 1;
constexpr int kCommandAbort = 2;
constexpr int kCommandStepOver = 3;
constexpr int kCommandRun = 4;
// Compared with info.Reason, the fourth output of the blocks. kReasonExit also serves as the
// result code that goes with an abort.
constexpr int kReasonStarting = 2;
constexpr int kReasonBreakpoint = 3;
constexpr int kReasonEnter = 6;
constexpr int kReasonExit = 25;

CString Decimal(int n)
{
    // Placeholders are bound as text. Zero becomes "0", which is not empty, so
    // AOracleDebugBlock::Run takes it as an input and not as an output.
    CString text;
    text.Format("%i", n);
    return text;
}
} // namespace

AOracleDebuggerDebug::AOracleDebuggerDebug(int nWatchdog)
    : m_hStopped(::CreateEvent(nullptr, FALSE, FALSE, nullptr)), m_bWatchdog(nWatchdog)
{
    // A CWinThread otherwise deletes itself when it ends. The owner still waits on its handle and
    // reads its state, and deletes it afterwards.
    m_bAutoDelete = FALSE;
    // Opening with "w" starts the file anew for each watchdog run. If it cannot be opened the
    // pointer stays null and the run goes on without a trace.
    if (m_bWatchdog)
        m_pTraceFile = std::fopen(TracePath(), "w");
}

AOracleDebuggerDebug::~AOracleDebuggerDebug()
{
    if (m_pTraceFile)
        std::fclose(m_pTraceFile);
    m_pTraceFile = nullptr;
    m_bRunning = FALSE;
    // The execution mark leaves the last stop.
    if (!m_strStopLine.IsEmpty())
        MarkLine(TRUE, m_strStopOwner, m_strStopName, m_strStopNamespace, m_strStopLine);
    // The watch bar reads no more values through this thread.
    OnViewThread(
        [this]
        {
            ATarvikAppServices* pServices = TarvikApp();
            if (AMainFrameServices* pMain = pServices ? pServices->GetMainFrame() : nullptr)
                pMain->ForgetDebuggerThread(this);
        });
    ::CloseHandle(m_hStopped);
}

CString AOracleDebuggerDebug::TracePath()
{
    CString folder;
    if (!AfxEnsureSettingsFolder(folder))
        folder = AfxGetSettingsFolder();
    return folder + "/alldbg.dmp";
}

void AOracleDebuggerDebug::SetWindows(AResultViewServices* pGridView, CSampleView* pEditor, AChildFrm* pFrame)
{
    std::lock_guard<std::mutex> lock(m_windowsLock);
    m_pGridView = pGridView;
    m_pEditorView = pEditor;
    m_pChildFrame = pFrame;
}

void AOracleDebuggerDebug::SetSession(AOracleConnection* pTarget, const CString& sessionId)
{
    m_pTargetConnection = pTarget;
    m_strSessionId = sessionId;
}

void AOracleDebuggerDebug::ReleaseStart()
{
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        m_bWaitingForStart = FALSE;
        // This flag stays set, so a release that comes before the thread has reached WaitForStart
        // is not lost, even though WaitForStart sets m_bWaitingForStart again.
        m_bStartReleased = TRUE;
    }
    m_changed.notify_all();
}

void AOracleDebuggerDebug::SetCommand(int nCommand)
{
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        m_nCommand = nCommand;
        // An abort while the thread waits in a server call breaks the call off; the thread resets
        // the connection once the call has returned.
        if (nCommand == kCommandAbort && m_bInServerCall && m_pDebugConnection)
        {
            // Set before the break goes out, so that RunBlock finds it as soon as the broken call
            // returns. RunBlock also needs m_stateLock to mark the call as over, so it cannot
            // finish that step while the break is being sent.
            m_bBreakSent = TRUE;
            m_pDebugConnection->BreakRunningStatement();
        }
    }
    m_changed.notify_all();
}

void AOracleDebuggerDebug::MarkTargetEnded(int bEnded)
{
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        // Wakes a thread waiting in WaitForCommand, which then runs the target to its end, and
        // lets the loop in Run finish.
        m_bTargetEnded = bEnded ? TRUE : FALSE;
    }
    m_changed.notify_all();
}

void AOracleDebuggerDebug::WaitForThread()
{
    std::unique_lock<std::mutex> lock(m_stateLock);
    // Returns when Run has cleared the flag, a little before the system thread itself is gone.
    // Whoever deletes the object has to wait for the thread's handle too.
    m_changed.wait(lock, [this] { return !m_bRunning; });
}

BOOL AOracleDebuggerDebug::WaitForStops(int nStops)
{
    // An auto-reset event: a change between the look and the wait leaves it set.
    while (m_nStops < nStops && m_bRunning)
        ::WaitForSingleObject(m_hStopped, INFINITE);
    // Checked once more because the loop also ends when the thread does; reaching the count with
    // the last stop still gives TRUE.
    return m_nStops >= nStops;
}

AOracleConnection* AOracleDebuggerDebug::GetDebugConnection() const
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    return m_pDebugConnection;
}

// ---- Windows -----------------------------------------------------------------------------------------

void AOracleDebuggerDebug::OnViewThread(const std::function<void()>& step)
{
    AResultViewServices* pGridView = nullptr;
    {
        // The pointer is copied and the lock let go before the step runs. The steps take
        // m_windowsLock again, mostly on the view's thread, and would block if it were held here.
        std::lock_guard<std::mutex> lock(m_windowsLock);
        pGridView = m_pGridView;
    }
    if (pGridView)
        pGridView->RunOnViewThread(step);
    else
        step();
}

void AOracleDebuggerDebug::MarkLine(BOOL bShow, const CString& owner, const CString& name,
                                    const CString& nameSpace, const CString& line)
{
    // The step refers to the caller's strings, so it has to be finished when OnViewThread returns.
    OnViewThread(
        [&]
        {
            std::lock_guard<std::mutex> lock(m_windowsLock);
            if (m_pEditorView)
                m_pEditorView->MarkStoredUnitLine(bShow, owner, name, nameSpace, line, TRUE);
        });
}

void AOracleDebuggerDebug::SetEditorRunning(BOOL bRunning)
{
    OnViewThread(
        [&]
        {
            std::lock_guard<std::mutex> lock(m_windowsLock);
            if (m_pEditorView)
                m_pEditorView->SetRunning(bRunning);
        });
}

int AOracleDebuggerDebug::LineFlagsOfStepOverView(int nIndex)
{
    // Stays 0, no marks, when the editor was exchanged since the step over began, when it has no
    // buffer or when the line lies outside it.
    int nFlags = 0;
    OnViewThread(
        [&]
        {
            std::lock_guard<std::mutex> lock(m_windowsLock);
            // The editor the step over began in, if it is still the thread's editor.
            CCrystalTextBuffer* pBuffer = m_pStepOverView && m_pStepOverView == m_pEditorView
                                              ? m_pEditorView->LocateTextBuffer()
                                              : nullptr;
            if (pBuffer && nIndex >= 0 && nIndex < pBuffer->GetLineCount())
                nFlags = static_cast<int>(pBuffer->GetLineFlags(nIndex));
        });
    return nFlags;
}

void AOracleDebuggerDebug::EndEditor()
{
    OnViewThread(
        [this]
        {
            std::lock_guard<std::mutex> lock(m_windowsLock);
            if (m_pChildFrame)
                m_pChildFrame->SetCloseLockMessage(0);
            if (m_pEditorView)
            {
                if (m_pChildFrame)
                    m_pEditorView->SetReadOnly(FALSE);
                m_pEditorView->SetRunning(FALSE);
            }
        });
}

// ---- Server calls ------------------------------------------------------------------------------------

BOOL AOracleDebuggerDebug::RunBlock(const CString& block, std::vector<CString>& values)
{
    // The debug connection carries one call at a time. The thread itself waits for its turn. Any
    // other thread, such as the one that asks for a watched value, is refused, because a CONTINUE
    // in progress may last until the target's next stop.
    const BOOL bOwnThread = ::GetCurrentThreadId() == m_nThreadID;
    std::unique_lock<std::mutex> lock(m_connectionLock, std::defer_lock);
    if (bOwnThread)
        lock.lock();
    else if (!lock.try_lock())
        return FALSE; // the thread is inside a server call: refused at once
    AOracleConnection* pConnection = GetDebugConnection();
    if (pConnection == nullptr)
        return FALSE;
    // Marks the thread's own calls alone, the ones that can wait for the target. A short query
    // from another thread is thus not broken off by an abort.
    if (bOwnThread)
        m_bInServerCall = TRUE;
    const BOOL bDone = AOracleDebugBlock::Run(pConnection, block, values);
    {
        std::lock_guard<std::mutex> state(m_stateLock);
        if (bOwnThread)
            m_bInServerCall = FALSE;
    }
    // The exchange makes one break lead to one reset. m_connectionLock is still held, so no other
    // call can use the connection before it has been reset.
    if (m_bBreakSent.exchange(FALSE))
        pConnection->ResetAfterBreak();
    return bDone;
}

void AOracleDebuggerDebug::Attach()
{
    CString block;
    block.Format(AOracleDebugBlock::kAttach, static_cast<LPCTSTR>(m_strSessionId));
    std::vector<CString> none;
    RunBlock(block, none);
    // After attaching, the target has to be synchronised with before it can be continued, so the
    // first turn of the loop in Run takes that way.
    m_bSynchronize = TRUE;
}

CString AOracleDebuggerDebug::Synchronize()
{
    std::vector<CString> values(4);
    RunBlock(AOracleDebugBlock::kSynchronize, values);
    return values[0];
}

void AOracleDebuggerDebug::Abort(int nCode)
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetDebugResult(nCode);
    std::vector<CString> values(4);
    RunBlock(AOracleDebugBlock::kAbort, values);
}

void AOracleDebuggerDebug::GetBacktrace(CString* pLines)
{
    std::vector<CString> values(1);
    // A failed call may leave the blanks of the output buffer behind; the caller gets an empty
    // text instead.
    if (!RunBlock(AOracleDebugBlock::kBacktrace, values))
        values[0].Empty();
    if (pLines)
        *pLines = values[0];
}

int AOracleDebuggerDebug::SetOrDeleteBreakpoint(int nLine, const CString& owner, const CString& name,
                                                const CString& nameSpace, BOOL bDelete, BOOL bTemporary)
{
    // The result means different things for the two uses. Setting returns the breakpoint's number,
    // or 0 when it was refused. Deleting returns 0 when it worked, else the number: deleting
    // number 4 gives 0 on success and 4 on failure.
    int nResult = -1;
    if (bTemporary)
    {
        // Notes the position so that ContinueExecution can take the breakpoint away at the next
        // stop, whatever caused that stop.
        m_bTempBreakpointPending = TRUE;
        m_strTempOwner = owner;
        m_strTempName = name;
        m_strTempNamespace = nameSpace;
        m_strTempLine = Decimal(nLine);
    }
    if (bDelete)
    {
        int nNumber = 0;
        // The number kept from setting a temporary breakpoint goes before the lookup and is used
        // up by the first delete. Later deletes look theirs up by owner, name and line.
        if (!m_strTempNumber.IsEmpty())
        {
            nNumber = AOracleDebugBlock::Number(m_strTempNumber);
            m_strTempNumber.Empty();
        }
        else
            nNumber = AOracleUtil().FindBreakpointNumber(owner, name, nLine);
        std::vector<CString> values{Decimal(nNumber), CString()};
        RunBlock(AOracleDebugBlock::kDeleteBreakpoint, values);
        nResult = nNumber;
        if (AOracleDebugBlock::Number(values[1]) == 1)
            nResult = 0;
        return nResult;
    }
    std::vector<CString> values{Decimal(nLine), nameSpace, owner, name, CString(), CString()};
    RunBlock(AOracleDebugBlock::kSetBreakpoint, values);
    nResult = AOracleDebugBlock::Number(values[5]);
    if (bTemporary)
    {
        CString number(values[5]);
        number.Trim();
        m_strTempNumber = number;
    }
    // Outputs come back padded with blanks, so "1" matches only after trimming. A 0, a blank or a
    // refused call gives 0, whatever stands in the number.
    CString set(values[4]);
    set.Trim();
    if (set != "1")
        nResult = 0;
    return nResult;
}

void AOracleDebuggerDebug::SetAllBreakpoints()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    struct Entry
    {
        // Serves as a key for Find until the list is locked again and is not followed before that.
        // The texts are copied because the entry may be deleted meanwhile.
        AOracleBreakpoints* pEntry;
        CString owner, name, nameSpace, line;
    };
    std::vector<Entry> entries;
    {
        std::lock_guard<std::recursive_mutex> lock(pApp->GetBreakpointListLock());
        CObList* pList = pApp->GetBreakpointList();
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        {
            auto* pEntry = static_cast<AOracleBreakpoints*>(pList->GetNext(pos));
            entries.push_back(
                {pEntry, pEntry->GetOwner(), pEntry->GetName(), pEntry->GetNamespace(), pEntry->GetLine()});
        }
    }
    // The server calls run without the list's lock: the user may toggle meanwhile, and an entry
    // that went is not written.
    std::vector<int> numbers;
    // Adds one number for each entry, 0 for a refused one, so that numbers[i] belongs to
    // entries[i] in the loop below.
    for (const Entry& entry : entries)
        numbers.push_back(SetOrDeleteBreakpoint(std::atoi(entry.line), entry.owner, entry.name,
                                                entry.nameSpace, FALSE, FALSE));
    {
        std::lock_guard<std::recursive_mutex> lock(pApp->GetBreakpointListLock());
        CObList* pList = pApp->GetBreakpointList();
        for (size_t i = 0; i < entries.size(); ++i)
            if (pList->Find(entries[i].pEntry) != nullptr)
                entries[i].pEntry->SetNumber(numbers[i]);
    }
    OnViewThread(
        []
        {
            ATarvikAppServices* pApp = TarvikApp();
            AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
            if (pMain && pMain->GetSafeHwnd())
                pMain->RefreshBreakpointBar();
        });
}

int AOracleDebuggerDebug::GetValue(const CString& owner, const CString& name, int nKind,
                                   const CString& variable, CString* pValue)
{
    std::vector<CString> values;
    // Index of the result code in values, with the value right behind it. The package block has
    // four inputs, so the code is at 4 and the value at 5; the frame block has two, so they are at
    // 2 and 3.
    size_t nCode = 0;
    if (nKind == 114 || nKind == 132)
    {
        values = {owner, name, CString("1"), variable, CString(), CString()};
        RunBlock(AOracleDebugBlock::kPackageValue, values);
        nCode = 4;
    }
    else
    {
        values = {variable, CString("0"), CString(), CString()};
        RunBlock(AOracleDebugBlock::kFrameValue, values);
        nCode = 2;
    }
    CString value(values.size() > nCode + 1 ? values[nCode + 1] : CString());
    // Takes off the padding on the right. Leading blanks belong to the value and stay, while a
    // value made of blanks alone becomes empty.
    value.TrimRight();
    if (pValue)
        *pValue = value;
    // A refused or failed call leaves the code empty or blank, which is read as 0.
    return AOracleDebugBlock::Number(values[nCode]);
}

CString AOracleDebuggerDebug::GetValueText(int nCode)
{
    // The block's own codes 1 to 6 as the server's codes, whose texts AOracleUtil keeps; success
    // with an empty value has no text of its own.
    int nServerCode = nCode;
    // Undoes the numbering done in kPackageValue and kFrameValue, so code 2 becomes 1 and code 6
    // becomes 32. A code outside 0 to 6 was passed through by those blocks and is looked up as it
    // is.
    switch (nCode)
    {
    case 0:
    case 1:
        nServerCode = 0;
        break;
    case 2:
        nServerCode = 1; // error_bogus_frame
        break;
    case 3:
        nServerCode = 2; // error_no_debug_info
        break;
    case 4:
        nServerCode = 3; // error_no_such_object
        break;
    case 5:
        nServerCode = 4; // error_unknown_type
        break;
    case 6:
        nServerCode = 32; // error_nullvalue
        break;
    default:
        break;
    }
    return AOracleUtil::GetValueErrorText(nServerCode);
}

void AOracleDebuggerDebug::ShowCurrentPosition()
{
    CString owner, name, nameSpace, line;
    {
        // Copied first and marked after the lock is released, because the step in MarkLine takes
        // the same lock.
        std::lock_guard<std::mutex> lock(m_windowsLock);
        owner = m_strMarkedOwner;
        name = m_strMarkedName;
        nameSpace = m_strMarkedNamespace;
        line = m_strMarkedLine;
    }
    MarkLine(TRUE, owner, name, nameSpace, line);
}

// ---- The event loop ----------------------------------------------------------------------------------

void AOracleDebuggerDebug::WaitForStart()
{
    std::unique_lock<std::mutex> lock(m_stateLock);
    m_bWaitingForStart = TRUE;
    m_changed.wait(lock, [this] { return m_bStartReleased || !m_bWaitingForStart; });
}

BOOL AOracleDebuggerDebug::WaitForCommand()
{
    int nCommand = kCommandNone;
    {
        std::unique_lock<std::mutex> lock(m_stateLock);
        // A target that ended meanwhile (its block failed) is run to its end.
        m_changed.wait(lock, [this] { return m_nCommand != kCommandNone || m_bTargetEnded; });
        // The command stays set for the next ContinueExecution, which picks the run block for a
        // target marked as ended.
        if (m_nCommand == kCommandNone)
            m_nCommand = kCommandRun;
        nCommand = m_nCommand;
    }
    if (nCommand == kCommandAbort)
    {
        // The target is aborted here and the FALSE goes up through ContinueExecution to Run, which
        // then synchronises with the next program or ends if the target has ended.
        Abort(kReasonExit);
        return FALSE;
    }
    return TRUE;
}

int AOracleDebuggerDebug::Run()
{
    // Makes the first event that counts a stop whatever the command is, so the user gets control
    // at the beginning of the block.
    m_bFirstStopPending = TRUE;
    WaitForStart();
    if (m_pTargetConnection)
    {
        // The target connection is held by the block it executes, so the debugging calls need a
        // connection of their own. If none can be made the pointer stays null and RunBlock returns
        // FALSE for each call.
        auto* pClone = dynamic_cast<AOracleConnection*>(m_pTargetConnection->clone(m_pTargetConnection));
        std::lock_guard<std::mutex> lock(m_stateLock);
        m_pDebugConnection = pClone;
    }
    Attach();
    ATarvikAppServices* pApp = TarvikApp();
    for (BOOL bGoOn = TRUE; bGoOn;)
    {
        if (m_bSynchronize)
        {
            const CString result = Synchronize();
            // Breakpoints are set after each synchronisation, while the target is held. For a
            // target that has already ended they are left out and the rest is run without stops.
            if (!m_bTargetEnded)
                SetAllBreakpoints();
            else
                m_bInteractive = FALSE;
            bGoOn = ContinueExecution(result, !m_bInteractive, m_bTargetEnded);
            // Cleared after the call and not before it, because ContinueExecution reads the flag
            // to mark the line even when the position has not changed.
            m_bSynchronize = FALSE;
        }
        else
            bGoOn = ContinueExecution(Decimal(pApp ? pApp->GetDebugResult() : 0), FALSE, m_bTargetEnded);
        // After an abort or the end of a program the next program of the target is waited for,
        // until the controller has marked the target ended.
        if (!bGoOn && !m_bTargetEnded)
        {
            bGoOn = TRUE;
            m_bSynchronize = TRUE;
        }
    }
    EndEditor();
    std::vector<CString> none;
    // Has to run before the pointer is cleared below, as RunBlock takes the connection from it.
    RunBlock(AOracleDebugBlock::kDetach, none);
    AOracleConnection* pConnection = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        pConnection = m_pDebugConnection;
        // SetCommand uses this pointer under the same lock, so once it is null no break can reach
        // the connection that is about to be deleted.
        m_pDebugConnection = nullptr;
    }
    if (pConnection)
    {
        if (pConnection->isConnected())
            pConnection->disconnect();
        delete pConnection;
    }
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        // Cleared last, after the editor is free and the connection gone, because the controller
        // goes on as soon as it sees it. The event after it wakes WaitForStops, which would
        // otherwise wait for a stop that no longer comes.
        m_bRunning = FALSE;
    }
    m_changed.notify_all();
    ::SetEvent(m_hStopped);
    return 0;
}

BOOL AOracleDebuggerDebug::ContinueExecution(const CString& resultText, BOOL bForceRun, BOOL bTargetEnded)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (bForceRun)
        m_nCommand = kCommandRun;
    // A run uses the step block too while the target lives: it moves from event to event and just
    // does not stop at them, which lets the mark follow and new commands take effect between
    // events. kRun is used once the target is marked ended.
    const char* pBlock = AOracleDebugBlock::kStep;
    switch (m_nCommand.load())
    {
    case kCommandAbort:
        Abort(kReasonExit);
        return FALSE;
    case kCommandStepOver:
        // A step over may take many turns of the loop. Its unit, line and editor are taken from
        // the last stop, since the current position moves on into the called unit meanwhile.
        m_bSteppingOver = TRUE;
        m_strStepOverOwner = m_strStopOwner;
        m_strStepOverName = m_strStopName;
        m_strStepOverNamespace = m_strStopNamespace;
        m_strStepOverStartLine = Decimal(std::atoi(m_strStopLine));
        OnViewThread(
            [this]
            {
                std::lock_guard<std::mutex> lock(m_windowsLock);
                m_pStepOverView = m_pEditorView;
                CCrystalTextBuffer* pBuffer = m_pEditorView ? m_pEditorView->LocateTextBuffer() : nullptr;
                m_strStepOverLineCount = Decimal(pBuffer ? pBuffer->GetLineCount() : 0);
            });
        break;
    case kCommandRun:
        if (bTargetEnded)
            pBlock = AOracleDebugBlock::kRun;
        break;
    default:
        break;
    }
    // The result of the synchronisation or of the previous CONTINUE. Anything but 0, including the
    // -1 of a missing answer, aborts the target before it is continued again.
    const int nResultCode = AOracleDebugBlock::Number(resultText);
    if (nResultCode != 0)
    {
        Abort(nResultCode);
        return FALSE;
    }
    std::vector<CString> values(8);
    RunBlock(pBlock, values);
    for (CString& value : values)
        value.Trim();
    const CString& line = values[1];
    const CString& name = values[4];
    const CString& owner = values[5];
    const CString& nameSpace = values[7];
    const BOOL bTerminated = values[2] == "1";
    // A terminated program counts as reason 0, so none of the reason tests below can match;
    // bTerminated is tested by itself.
    const int nReason = bTerminated ? 0 : AOracleDebugBlock::Number(values[3]);
    // The start of a program is no place to show. The loop continues the target at once, and the
    // first stop stays pending.
    if (nReason == kReasonStarting)
        return TRUE;
    if (m_bSteppingOver)
    {
        if (nReason == kReasonEnter && m_strStepOverLine.IsEmpty())
        {
            // The line calls a unit: a temporary breakpoint on the next line of this unit that
            // takes one lets the call run through.
            const int nCount = std::atoi(m_strStepOverLineCount);
            for (int i = std::atoi(m_strStepOverStartLine) + 1; i < nCount && m_strStepOverLine.IsEmpty();
                 ++i)
            {
                const int nFlags = LineFlagsOfStepOverView(i);
                // Notes whether the user has a breakpoint on that line already, since the clean-up
                // below must not delete it.
                m_bTargetLineHasBreakpoint =
                    (nFlags & (CSampleView::kBreakpointMark | CSampleView::kRefusedBreakpointMark)) != 0;
                if (SetOrDeleteBreakpoint(i, m_strStepOverOwner, m_strStepOverName, m_strStepOverNamespace,
                                          FALSE, TRUE) > 0)
                    m_strStepOverLine = Decimal(i);
            }
        }
        else if (nReason == kReasonBreakpoint || bTerminated || nReason == kReasonExit)
        {
            // The step over is finished, so its temporary breakpoint goes away unless the user had
            // one there. This comes before the returns for a terminated program, so the state does
            // not reach the next program.
            if (!m_bTargetLineHasBreakpoint && !m_strStepOverLine.IsEmpty())
                SetOrDeleteBreakpoint(std::atoi(m_strStepOverLine), m_strStepOverOwner, m_strStepOverName,
                                      m_strStepOverNamespace, TRUE, TRUE);
            m_strStepOverLine.Empty();
            m_bTargetLineHasBreakpoint = FALSE;
            m_bSteppingOver = FALSE;
        }
        else if (m_strStepOverLine.IsEmpty())
        {
            // The line called nothing: this event stops as a step into does.
            int nStepOver = kCommandStepOver;
            // Changes the command only if it is still the step over. An abort that arrived during
            // the server call is kept and not overwritten by a step into.
            m_nCommand.compare_exchange_strong(nStepOver, kCommandStepInto);
            m_bTargetLineHasBreakpoint = FALSE;
            m_bSteppingOver = FALSE;
        }
    }
    if (bTerminated)
        return FALSE;
    if (nReason == kReasonExit)
    {
        Abort(nReason);
        return FALSE;
    }
    SetEditorRunning(TRUE);
    // Handed to the next turn, where Run passes it back in as resultText.
    if (pApp)
        pApp->SetDebugResult(AOracleDebugBlock::ResultCode(values[0]));
    // A run or a step over in progress passes lines without stopping and halts at a breakpoint,
    // which may be the temporary one. A step into stops at each event that gets here.
    const BOOL bStop = nReason == kReasonBreakpoint || m_nCommand == kCommandStepInto || m_bFirstStopPending;
    {
        BOOL bMoved = FALSE;
        {
            std::lock_guard<std::mutex> lock(m_windowsLock);
            bMoved = owner != m_strMarkedOwner || name != m_strMarkedName ||
                     nameSpace != m_strMarkedNamespace || line != m_strMarkedLine;
        }
        // The mark is moved only for a new position, which saves a trip to the view's thread at
        // events that stay on one line. After a synchronisation it is set in any case.
        if (bMoved || m_bSynchronize)
            MarkLine(bStop, owner, name, nameSpace, line);
        if (!bTargetEnded)
        {
            std::lock_guard<std::mutex> lock(m_windowsLock);
            m_strMarkedOwner = owner;
            m_strMarkedName = name;
            m_strMarkedNamespace = nameSpace;
            m_strMarkedLine = line;
        }
    }
    if (!bStop)
        return TRUE;
    m_bFirstStopPending = FALSE;
    if (m_pTraceFile)
    {
        std::fprintf(m_pTraceFile, "%30s%30s%5s%5s\n", owner.GetString(), name.GetString(),
                     nameSpace.GetString(), line.GetString());
        std::fflush(m_pTraceFile);
    }
    if (m_bTempBreakpointPending)
    {
        // Cleared first, and the delete is passed as not temporary, so the call does not set the
        // flag again.
        m_bTempBreakpointPending = FALSE;
        SetOrDeleteBreakpoint(std::atoi(m_strTempLine), m_strTempOwner, m_strTempName, m_strTempNamespace,
                              TRUE, FALSE);
    }
    // No server call of this thread is running at this point, so values that the bars ask for
    // through it are not refused by RunBlock.
    OnViewThread(
        [this]
        {
            ATarvikAppServices* pServices = TarvikApp();
            if (AMainFrameServices* pMain = pServices ? pServices->GetMainFrame() : nullptr)
                pMain->RefreshDebuggerBars(this);
        });
    SetEditorRunning(FALSE);
    // These fields change at stops alone, unlike the m_strMarked ones, which follow each event
    // that gets as far as the mark. The next step over starts from them.
    m_strStopOwner = owner;
    m_strStopName = name;
    m_strStopNamespace = nameSpace;
    m_strStopLine = line;
    // A breakpoint ends automatic stepping, so the thread waits below and the user gets control.
    if (nReason == kReasonBreakpoint)
        m_bAutoStep = FALSE;
    // The command is cleared before the stop is told: a command sent on seeing the stop is kept.
    const BOOL bWait = !m_bAutoStep;
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        // During automatic stepping the command is kept and the wait left out, so the next turn
        // repeats the same step.
        if (bWait)
            m_nCommand = kCommandNone;
        ++m_nStops;
    }
    ::SetEvent(m_hStopped);
    // FALSE comes from an abort. Any other command stays in m_nCommand and is carried out by the
    // next turn of the loop in Run.
    if (bWait && !WaitForCommand())
        return FALSE;
    return TRUE;
}
