// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's PL/SQL debugger commands (steps, run, run to the cursor, stop,
// breakpoints, watchdog), the line marks of the debugged unit, the opening of the unit a step
// went into (timer 1074) and the value tip (timer 1076). The commands reach the session through
// the result view's debugger thread under that thread's lock. User-interface thread only.
#include "SqlEditor/CSampleView.h"

#include "Frames/AChildFrm.h"
#include "Services/AMainFrameServices.h"
#include "Services/AResultViewServices.h"
#include "CSampleDoc.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleDebugger.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Connection/AConnection.h"
#include "Kernel/AOracleConnection.h"
#include "DBUtilities/Base/AOracleBreakpoints.h"
#include "SqlEditor/CUIThreadOracleDebugger.h"
#include "Windows/ViewContainer.h"

#include "ui/MessageBox.h"

#include <cstdlib>
#include <mutex>

namespace
{
// Message id for AUtil::ShowErrorById, used where a start is turned down because a debugger
// already runs.
constexpr UINT kDebuggerAlreadyRunning = 711; // "The Debugger is already running."

// Null while there is no application object or it has no main frame, so callers test the result
// before use.
AMainFrameServices* mainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

// Asks the main frame's flag, which covers the whole application; IsInDebugSession instead asks
// about this editor's own session.
BOOL debuggerRunning()
{
    AMainFrameServices* pMain = mainFrame();
    return pMain && pMain->IsDebuggerRunning();
}

// What a debug or profiled run of the result view starts with: the Oracle connection (the view's
// own, else the editor's; null: the statement runs the normal way), whether the view runs one
// already, and the statement with its line ends as LF.
struct RunStart
{
    AOracleConnection* pConnection = nullptr;
    BOOL bBusy = FALSE;
    CString text;
};
// Shared by the debug start and the profiled start, so both pick the connection and clean the text
// alike. pResult must not be null, while pEditorConnection may be: a dynamic_cast of null gives
// null.
RunStart prepareRun(AResultViewServices* pResult, AConnection* pEditorConnection, const CString& statement)
{
    RunStart run;
    run.pConnection = dynamic_cast<AOracleConnection*>(pResult->GetOwnConnection());
    // A result view with no connection, or with one that is not Oracle, falls back to the
    // editor's.
    if (run.pConnection == nullptr)
        run.pConnection = dynamic_cast<AOracleConnection*>(pEditorConnection);
    {
        // The lock covers just the look at the thread pointer. bBusy is therefore a snapshot taken
        // before the start.
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        run.bBusy = pResult->GetDebuggerThread() != nullptr;
    }
    run.text = statement;
    // The pair has to go first. "a\r\nb" becomes "a\nb"; with the lone CR replaced first it would
    // become "a\n\nb", and each line after it would move down by one against the editor's line
    // numbers.
    run.text.Replace("\r\n", "\n");
    run.text.Replace("\r", "\n");
    return run;
}

// Breakpoint entries keep their line and number as text, so a line has to be turned into the same
// form before it is compared or stored.
CString lineText(int nLine)
{
    CString text;
    text.Format("%d", nLine);
    return text;
}
} // namespace

// ---- The session ---------------------------------------------------------------------------------

AResultViewServices* CSampleView::GetDebugSessionView() const
{
    // The editor's own result view wins. An editor without one reaches the session through the
    // grid view that RunUnderDebugger registered with the application, which is how commands given
    // in another unit's window find the running session.
    if (AResultViewServices* pResult = GetResultServices())
        return pResult;
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetDebugGridView() : nullptr;
}

// The one way by which the commands reach the session. Returns FALSE without running the call when
// there is no result view or it has no debugger thread. The call runs before this returns, so
// callers may capture locals by reference.
BOOL CSampleView::ForwardToDebugger(AResultViewServices* pResult,
                                    const std::function<void(CUIThreadOracleDebugger*)>& call)
{
    if (pResult == nullptr)
        return FALSE;
    // Held through the lookup and the call, so the pointer is used under the same lock it was read
    // under. The mutex is recursive: a call that comes back here on the same thread does not block
    // itself.
    std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
    CUIThreadOracleDebugger* pThread = pResult->GetDebuggerThread();
    if (pThread == nullptr)
        return FALSE;
    // Each command hands over its own view and frame first, so the session works with the editor
    // the user last gave a command in.
    pThread->AttachWindows(pResult, this, dynamic_cast<AChildFrm*>(GetParentFrame()));
    call(pThread);
    return TRUE;
}

// Common path of the four step commands: code 1 steps into, code 3 steps over. bAutoStep makes the
// session go on stepping by itself, and bSetRunning shows the editor as running before the command
// goes out.
void CSampleView::SendStepCommand(int nCode, BOOL bAutoStep, BOOL bSetRunning)
{
    // While the session steps by itself, a further step command is dropped, not queued.
    if (AOracleUtil().IsAutoStepping())
        return;
    // The editor is busy with an ordinary statement, not with a debug run, so there is nothing to
    // step.
    if (IsRunning() && !m_bDebugRunMode)
        return;
    if (bSetRunning)
        SetRunning(TRUE);
    ForwardToDebugger(GetDebugSessionView(),
                      [nCode, bAutoStep](CUIThreadOracleDebugger* pThread)
                      {
                          // Switched on before the command, so that the mode is already set when
                          // the step is requested.
                          if (bAutoStep)
                              pThread->SetAutoStep(TRUE);
                          pThread->SetCommand(nCode);
                      });
}

void CSampleView::OnStepInto()
{
    SendStepCommand(1, FALSE, FALSE);
}

void CSampleView::OnStepOver()
{
    SendStepCommand(3, FALSE, TRUE);
}

void CSampleView::OnAutoStepInto()
{
    SendStepCommand(1, TRUE, FALSE);
}

void CSampleView::OnAutoStepOver()
{
    SendStepCommand(3, TRUE, FALSE);
}

// TRUE needs both the debug run mode of this editor and a live debugger thread. The mode alone is
// not enough, because it is a flag of the view and says nothing about the thread.
BOOL CSampleView::IsInDebugSession() const
{
    if (!m_bDebugRunMode)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
    AResultViewServices* pSessionView = GetDebugSessionView();
    return pSessionView && pSessionView->GetDebuggerThread();
}

// Returns TRUE when the request has been dealt with here, even if that only meant an error message
// or nothing at all, and FALSE when the caller should run the statement the normal way. A session
// that exists is looked at first, then the profiler, and last the start of a new session.
BOOL CSampleView::RunUnderDebugger(const CString& statement)
{
    // Start SQL comes here through the editor's kinds table, in an editor of the debugger's kind.
    AResultViewServices* pResult = GetResultServices();
    // While the session steps by itself, F9 in its editor does nothing.
    if (m_bDebuggedEditor && AOracleUtil().IsAutoStepping())
        return TRUE;
    if (IsInDebugSession())
    {
        // A session of this editor runs: F9 runs on to the next breakpoint.
        SetRunning(TRUE);
        ForwardToDebugger(GetDebugSessionView(),
                          [](CUIThreadOracleDebugger* pThread) { pThread->SetCommand(4); });
        if (GetSafeHwnd())
            SetFocus();
        return TRUE;
    }
    AMainFrameServices* pMain = mainFrame();
    // A debugger runs and this editor counts as a debugged one, but it has no session of its own
    // to continue, so the start is refused with a message.
    if (pMain && pMain->IsDebuggerRunning() && m_bDebuggedEditor)
    {
        AUtil().ShowErrorById(kDebuggerAlreadyRunning);
        return TRUE;
    }
    // The profiler switch without the debug mode: a profiled run on the result view's session.
    if (pResult && pMain && !pMain->GetCompileDebug() && pMain->IsProfilerOn())
        return RunProfiled(pResult, statement);
    // Without a debugging session to make, the statement runs the normal way.
    if (pResult == nullptr || pMain == nullptr || !pMain->GetCompileDebug() ||
        !AOracleDebugger::IsAvailable())
        return FALSE;
    // From here on a FALSE is only possible before any state has been changed.
    const RunStart run = prepareRun(pResult, GetConnection(), statement);
    if (run.pConnection == nullptr)
        return FALSE;
    if (run.bBusy)
        return TRUE; // one session per result view
    AOracleConnection* pConnection = run.pConnection;
    const CString& text = run.text;
    SetDebugRunMode(TRUE);
    SetDebugMode(TRUE);
    auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame());
    // The frame keeps this message id for as long as the session lasts; 0 takes the lock off
    // again.
    if (pFrame)
        pFrame->SetCloseLockMessage(356);
    // The watch bar lists the variables of the debugged windows.
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetDebugged(TRUE);
    // The frame's running flag and the registered grid view are set before the thread starts, so
    // commands from other windows can already find the session when it begins.
    pMain->SetDebuggerRunning(TRUE);
    pMain->SetProfilerEnabled(FALSE);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetDebugGridView(pResult);
    AUtil util;
    util.SetCursor(IDC_APPSTARTING);
    if (!CUIThreadOracleDebugger::Start(pResult, this, pFrame, pConnection, text, m_nWatchdog))
    {
        // No session came about: the running flag, the frame's close lock and the container's
        // debugged flag are taken back.
        pMain->SetDebuggerRunning(FALSE);
        if (pFrame)
            pFrame->SetCloseLockMessage(0);
        if (ViewContainer* pContainer = GetViewTag().GetContainer())
            pContainer->SetDebugged(FALSE);
    }
    util.SetCursor(IDC_ARROW);
    if (GetSafeHwnd())
        SetFocus();
    // TRUE after a failed start as well, so the statement is not then run the normal way.
    return TRUE;
}

// Returns FALSE only without an Oracle connection. With a run already going on in the result view
// it does nothing and still returns TRUE, so the statement is not run a second time in the normal
// way.
BOOL CSampleView::RunProfiled(AResultViewServices* pResult, const CString& statement)
{
    const RunStart run = prepareRun(pResult, GetConnection(), statement);
    if (run.pConnection == nullptr)
        return FALSE;
    if (!run.bBusy) // one run per result view
        CUIThreadOracleDebugger::StartProfile(pResult, this, dynamic_cast<AChildFrm*>(GetParentFrame()),
                                              run.pConnection, run.text, m_nWatchdog);
    return TRUE;
}

// TRUE means that the debugger has claimed the command and the current line must not be run.
BOOL CSampleView::DebuggerTakesRunCurrentLine()
{
    if (AOracleUtil().IsAutoStepping())
        return TRUE;
    if (IsInDebugSession())
    {
        if (ATarvikAppServices* pApp = TarvikApp())
            pApp->ShowMessage("Funktion not implemented yet. Sorry.");
        return TRUE;
    }
    const ServerKind* pKind = FindServerKind(m_nDatabaseKind);
    // Only server kinds with a debugger entry in the kinds table are held back by a running
    // session; editors of other kinds get FALSE and run their line.
    if (pKind && pKind->pRunUnderDebugger && debuggerRunning())
    {
        AUtil().ShowErrorById(kDebuggerAlreadyRunning);
        return TRUE;
    }
    return FALSE;
}

// Sets a breakpoint on the line where the selection starts and lets the session run on. Without a
// session nothing happens.
void CSampleView::OnRunToCursor()
{
    if (AOracleUtil().IsAutoStepping())
        return;
    if (IsRunning() && !m_bDebugRunMode)
        return;
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (pBuffer == nullptr)
        return;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    const int nLine = ptStart.y + 1;
    const DWORD dwFlags = pBuffer->GetLineFlags(ptStart.y);
    // A refused breakpoint counts as a mark too, so on such a line no breakpoint is tried again
    // and the run simply goes on.
    const BOOL bMarked = (dwFlags & (kBreakpointMark | kRefusedBreakpointMark)) != 0;
    const CString schema = m_strSchema;
    const CString name = m_strObjectName;
    const CString kind = m_strDebugUnitKind;
    ForwardToDebugger(GetDebugSessionView(),
                      [&](CUIThreadOracleDebugger* pThread)
                      {
                          // A line with a breakpoint of its own: the run stops there anyway, and
                          // the breakpoint stays.
                          if (bMarked || pThread->SetBreakpoint(nLine, schema, name, kind, FALSE, TRUE) != 0)
                              pThread->SetCommand(4);
                          else
                              ::MessageBeep(static_cast<UINT>(-1));
                      });
}

// Three cases, tested in this order: a session that steps by itself is only taken out of that
// mode, a running one offers a choice between breaking in and ending, and a halted one is ended
// after a plain question.
void CSampleView::OnStopDebugger()
{
    AOracleUtil util;
    AUtil ui;
    if (util.IsAutoStepping())
    {
        CString text;
        CString title;
        text.LoadString(5101);
        title.LoadString(5005);
        if (::MessageBox(GetSafeHwnd(), text, title, MB_YESNO | MB_ICONINFORMATION) == IDYES)
        {
            // The empty call is there for what ForwardToDebugger does on the way: it attaches this
            // view and its frame to the session before the stepping ends.
            ForwardToDebugger(GetDebugSessionView(), [](CUIThreadOracleDebugger*) {});
            util.StopAutoStepping();
        }
        return;
    }
    if (!m_bDebugRunMode || !debuggerRunning())
        return;
    // Ends the session. Automatic stepping goes off and the main frame's flag is cleared before
    // the stop command is given, all under the debugger lock; then this editor's run ends, and the
    // separate unit window, if there is one, stops showing as running.
    auto stopRun = [this]
    {
        ForwardToDebugger(GetDebugSessionView(),
                          [](CUIThreadOracleDebugger* pThread)
                          {
                              pThread->SetAutoStep(FALSE);
                              if (AMainFrameServices* pMain = mainFrame())
                                  pMain->SetDebuggerRunning(FALSE);
                              pThread->SetCommand(2);
                          });
        EndRun(GetParentFrame());
        if (ATarvikAppServices* pApp = TarvikApp())
            if (CSampleView* pUnitView = pApp->GetDebugUnitView())
                pUnitView->SetRunning(FALSE);
    };
    if (IsRunning())
    {
        // Yes sends the session a step-into command and keeps it alive, No ends it, and every
        // other answer leaves the run as it is.
        const int nAnswer = ui.AskQuestionById(794, TRUE);
        if (nAnswer == IDYES)
            ForwardToDebugger(GetDebugSessionView(),
                              [](CUIThreadOracleDebugger* pThread)
                              {
                                  pThread->SetAutoStep(FALSE);
                                  pThread->SetCommand(1);
                              });
        else if (nAnswer == IDNO)
            stopRun();
        return;
    }
    if (ui.AskQuestionById(334) == IDYES)
        stopRun();
}

// ---- Breakpoints -----------------------------------------------------------------------------------

void CSampleView::OnToggleBreakpoint()
{
    // Works with or without a session: the line mark and the breakpoint list change in both cases,
    // and the session is told only if there is one.
    AOracleUtil util;
    AMainFrameServices* pMain = mainFrame();
    if (util.IsAutoStepping() || pMain == nullptr || !pMain->GetCompileDebug())
        return;
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (pBuffer == nullptr)
        return;
    ATarvikAppServices* pApp = TarvikApp();
    AResultViewServices* pSessionView = pApp ? pApp->GetDebugGridView() : nullptr;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    const int nLine = ptStart.y + 1;
    const CString line = lineText(nLine);
    const CString schema = m_strSchema;
    const CString name = m_strObjectName;
    // Accepted and refused marks both count as present, so toggling a refused line removes it.
    const BOOL bHad = (pBuffer->GetLineFlags(ptStart.y) & (kBreakpointMark | kRefusedBreakpointMark)) != 0;
    // Stays -1 if no session took the call, while 0 means that the session refused. So -1 gives an
    // accepted mark and an entry numbered "-1", 0 gives a refused mark and also "-1", and 7 gives
    // an accepted mark and "7".
    int nNumber = -1;
    ForwardToDebugger(
        pSessionView, [&](CUIThreadOracleDebugger* pThread)
        { nNumber = pThread->SetBreakpoint(nLine, schema, name, m_strDebugUnitKind, bHad, FALSE); });

    if (bHad)
        ClearBreakpointLine(schema, name, m_strDebugUnitType, line);
    else
        MarkBreakpointLine(schema, name, m_strDebugUnitType, line, nNumber != 0);

    CString nameSpace;
    util.GetDebugNamespace(m_nElementType, &nameSpace);
    if (bHad)
    {
        // The entry of this line goes with its mark, whoever deleted the breakpoint; it is found
        // by unit and line.
        for (int n = 0;; ++n)
        {
            // The end of the list shows as a null entry. The loop stops right after a removal, so
            // the shift of later indexes does no harm.
            AOracleBreakpoints* pEntry = util.GetBreakpointAt(n);
            if (pEntry == nullptr)
                break;
            if (pEntry->GetOwner() == schema && pEntry->GetName() == name && pEntry->GetLine() == line)
            {
                util.RemoveBreakpointAt(n);
                break;
            }
        }
    }
    else
        util.AddBreakpoint(this, schema, name, nameSpace, line, lineText(nNumber > 0 ? nNumber : -1),
                           m_nElementType, nNumber != 0 ? 1 : 0);
    if (pMain->GetSafeHwnd())
        pMain->RefreshBreakpointBar();
}

void CSampleView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The base class goes first because the toggle takes its line from the selection, which has to
    // reflect this click.
    CCrystalEditView::OnLButtonDblClk(nFlags, point);
    OnToggleBreakpoint();
}

void CSampleView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Any key ends automatic stepping, and does so before the editor handles the key. The key
    // itself still has its usual effect.
    if (m_bDebugRunMode)
        ForwardToDebugger(GetDebugSessionView(),
                          [](CUIThreadOracleDebugger* pThread)
                          {
                              if (pThread->IsAutoStepping())
                                  pThread->SetAutoStep(FALSE);
                          });
    CCrystalEditView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CSampleView::OnWatchdog()
{
    // The value is handed over when a debug or profiled run starts.
    m_nWatchdog = m_nWatchdog ? 0 : 1;
}

void CSampleView::OnUpdateWatchdog(CCmdUI* pCmdUI)
{
    // Besides the menu state this drops a leftover debugged flag once no debugger runs, which
    // makes the command available again.
    if (!debuggerRunning())
        m_bDebuggedEditor = FALSE;
    pCmdUI->Enable(!m_bDebuggedEditor);
    pCmdUI->SetCheck(m_nWatchdog ? 1 : 0);
}

// ---- Line marks ------------------------------------------------------------------------------------

void CSampleView::MarkUnitLine(BOOL bShow, const CString& owner, const CString& name, const CString& type,
                               const CString& line, DWORD dwFlag, BOOL bClear, BOOL)
{
    // The line arrives as text counted from 1. An empty text, or one without a leading number
    // (atoi gives 0, so the index is -1), changes nothing.
    if (line.IsEmpty())
        return;
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    const int nLine = std::atoi(line) - 1;
    if (pBuffer == nullptr || nLine < 0 || nLine >= pBuffer->GetLineCount())
        return;
    // Without a window there is nothing to scroll, so only the caret position is set.
    auto showLine = [this](int n)
    {
        if (GetSafeHwnd())
            GoToLine(n);
        else
            SetCursorPos(CPoint(0, n));
    };
    // Breakpoint marks do not look at owner, name or type: the caller must already be in the right
    // editor.
    if (dwFlag == kBreakpointMark || dwFlag == kRefusedBreakpointMark)
    {
        if (bShow)
            showLine(nLine);
        const BOOL bHas = (pBuffer->GetLineFlags(nLine) & dwFlag) != 0;
        // Toggles unless bClear is given. A free line gets the flag, a line that has it loses it,
        // and with bClear the result is off either way, so clearing twice is harmless.
        pBuffer->SetLineFlag(nLine, dwFlag, !bClear && !bHas, FALSE);
        if (GetSafeHwnd())
            UpdateCaret();
        return;
    }
    // The first execution or error mark decides which unit this editor stands for; later marks are
    // compared with it.
    if (m_strMarkedOwner.IsEmpty() && m_strMarkedName.IsEmpty() && m_strMarkedLine.IsEmpty() &&
        m_strMarkedType.IsEmpty())
    {
        m_strMarkedOwner = owner;
        m_strMarkedName = name;
        m_strMarkedLine = line;
        m_strMarkedType = type;
    }
    if (owner == m_strMarkedOwner && name == m_strMarkedName && type == m_strMarkedType)
    {
        if (bShow)
            showLine(nLine);
        const BOOL bHas = (pBuffer->GetLineFlags(nLine) & dwFlag) != 0;
        // A second call for the same line takes the mark off. For line "12" the first call flags
        // index 11 and sets the current line to 12; the next one clears the flag and sets the
        // current line to 0, meaning none.
        pBuffer->SetLineFlag(nLine, dwFlag, !bHas, TRUE);
        if (dwFlag == kExecutionMark)
            m_nCurrentDebugLine = bHas ? 0 : nLine + 1;
        if (GetSafeHwnd())
            UpdateCaret();
        m_strMarkedLine = line;
        return;
    }
    // Other marks for a foreign unit, such as error marks, are ignored; only execution moves on to
    // another window.
    if (dwFlag != kExecutionMark)
        return;
    // A step into another unit: the mark leaves this editor and that unit's window opens.
    const int nMarked = std::atoi(m_strMarkedLine) - 1;
    // Brings the line last marked in this editor into view, since the new line belongs to the
    // other unit.
    if (bShow && nMarked >= 0 && nMarked < pBuffer->GetLineCount())
        showLine(nMarked);
    pBuffer->SetLineFlag(-1, kExecutionMark, FALSE);
    m_nCurrentDebugLine = 0;
    m_strTargetOwner = owner;
    m_strTargetName = name;
    m_strTargetType = type;
    m_strTargetLine = line;
    // The window opens from the timer, after the session's step has returned.
    if (bShow && GetSafeHwnd())
        m_nDebugTargetTimer = SetTimer(kDebugTargetTimer, 1, nullptr);
}

void CSampleView::MarkStoredUnitLine(BOOL bShow, const CString& owner, const CString& name,
                                     const CString& nameSpace, const CString& line, BOOL bCurrent)
{
    // bCurrent chooses between the execution mark and the error mark. Neither uses the clear
    // argument, so repeated calls toggle.
    MarkUnitLine(bShow, owner, name, nameSpace, line, bCurrent ? kExecutionMark : kErrorMark, FALSE, TRUE);
}

void CSampleView::MarkExecutionLine(const CString& owner, const CString& name, const CString& type,
                                    const CString& line)
{
    MarkStoredUnitLine(TRUE, owner, name, type, line, TRUE);
}

void CSampleView::MarkBreakpointLine(const CString& owner, const CString& name, const CString& type,
                                     const CString& line, BOOL bAccepted)
{
    MarkUnitLine(TRUE, owner, name, type, line, bAccepted ? kBreakpointMark : kRefusedBreakpointMark, FALSE,
                 FALSE);
}

void CSampleView::ClearBreakpointLine(const CString& owner, const CString& name, const CString& type,
                                      const CString& line)
{
    // The caller need not know whether the breakpoint was accepted: both flags are cleared,
    // without moving the caret.
    MarkUnitLine(FALSE, owner, name, type, line, kBreakpointMark, TRUE, FALSE);
    MarkUnitLine(FALSE, owner, name, type, line, kRefusedBreakpointMark, TRUE, FALSE);
}

void CSampleView::OpenDebugTarget()
{
    // A Windows timer repeats until it is killed, so it is stopped here to make it fire once.
    if (m_nDebugTargetTimer != 0 && GetSafeHwnd())
        KillTimer(m_nDebugTargetTimer);
    m_nDebugTargetTimer = 0;
    ATarvikAppServices* pApp = TarvikApp();
    if (AResultViewServices* pResult = GetResultServices(); pResult && pApp)
        pApp->SetDebugGridView(pResult);
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    const CString owner = m_strTargetOwner;
    const CString name = m_strTargetName;
    // Emptied before the window is opened, so a second call in the meantime finds no target and
    // returns.
    m_strTargetOwner.Empty();
    m_strTargetName.Empty();
    if (owner.IsEmpty() && name.IsEmpty())
        return;
    AOracleUtil().OpenStoredUnitTemplateDuringDebug(pConnection, owner, name, m_strTargetType,
                                                    m_strTargetLine, 1);
}

// ---- Value tip ---------------------------------------------------------------------------------------

CString CSampleView::ShowValueTip()
{
    if (m_nValueTipTimer != 0 && GetSafeHwnd())
        KillTimer(m_nValueTipTimer);
    m_nValueTipTimer = 0;
    m_strValueTip.Empty();
    // A coordinate of 0 counts as no known mouse position, so no tip appears there.
    if (m_ptLastMouse.x == 0 || m_ptLastMouse.y == 0 || !debuggerRunning())
        return m_strValueTip;
    return ShowValueTipFor(GetWordAtPoint(m_ptLastMouse));
}

// Returns the tip's text, or an empty text if there is no word, a run is under way, the session
// cannot evaluate or gives no value, or a tip is already showing.
CString CSampleView::ShowValueTipFor(const CString& word)
{
    m_strValueTip.Empty();
    if (word.IsEmpty() || IsRunning())
        return m_strValueTip;
    CString value;
    {
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        AResultViewServices* pResult = GetDebugSessionView();
        CUIThreadOracleDebugger* pThread = pResult ? pResult->GetDebuggerThread() : nullptr;
        if (pThread == nullptr || !pThread->CanEvaluate())
            return m_strValueTip;
        // The editor shows as running during the evaluation, so a nested request is turned away by
        // the IsRunning test above. The lock is held until the state is set back.
        SetRunning(TRUE);
        value = pThread->Evaluate(m_strSchema, m_strObjectName, m_nElementType, word);
        if (!value.IsEmpty())
            value = AOracleUtil::FormatDebugValue(value);
        SetRunning(FALSE);
    }
    // A tip that is already up is left alone, and the text returned is then empty.
    if (value.IsEmpty() || m_valueTip.IsShowing())
        return m_strValueTip;
    // The word v_total with the value 5 gives "v_total: 5". The text is kept and returned even if
    // the tip has no window.
    m_strValueTip.Format("%s: %s", static_cast<LPCTSTR>(word), static_cast<LPCTSTR>(value));
    if (m_valueTip.GetSafeHwnd())
    {
        m_valueTip.SetText(m_strValueTip);
        // Ten units below the mouse, so that the tip does not cover the word it explains.
        m_valueTip.Show(CPoint(m_ptLastMouse.x, m_ptLastMouse.y + 10));
    }
    return m_strValueTip;
}
