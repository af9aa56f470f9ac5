// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL editor's PL/SQL debugger commands in the started program, against the
// scripted debugging session and the stand-in OCI: F9 starting a debug run on the debugger
// thread, F9 and Alt+F9 while the debugger runs (711, not implemented, after the session's end),
// the steps moving the execution mark, automatic stepping and the key that ends it, run
// to the cursor (accepted, refused, on a breakpoint line), F8 with and without a session, a step
// into another unit, DBMS_OUTPUT after the run, commands after the run, the value tip, and windows
// that go while the session runs. The editor and result view of the first fixture have no
// windows, so the session's window steps run on its own thread while the test waits for the
// session's stops, never for a time. The second fixture opens a real browse window on an Oracle
// root and drives the debugger with its keys through the program's command routing.
#include "Frames/AChildFrm.h"
#include "AScriptedOracleDebugger.h"
#include "CMainFrame.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleDebugger.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AOutputBar.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Kernel/AOracleConnection.h"
#include "OracleLoginTest.h"
#include "DBUtilities/Base/AOracleBreakpoints.h"
#include "SqlEditor/CUIThreadOracleDebugger.h"
#include "Windows/ViewContainer.h"
#include "AOracle/CLoginDlg.h"
#include "ResultView/BrowseWindowTestSupport.h"

#include "ui/CMultiDocTemplate.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The stored-unit editor a step into another unit opens.
class DebugTargetUnitView : public CSampleView
{
    // The test puts this class into a document template as its view class, and the framework can
    // create a view from a runtime class only with dynamic creation declared.
    DECLARE_DYNCREATE(DebugTargetUnitView)
};
IMPLEMENT_DYNCREATE(DebugTargetUnitView, CSampleView)

namespace
{
// An editor of the procedure SCOTT.P, without a window.
class TestView : public CSampleView
{
public:
    TestView()
    {
        // These values must agree with the stops that At() builds: a stop in SCOTT, P, kind "1"
        // belongs to this editor, while a stop in Q counts as another unit. The breakpoint calls
        // recorded by the script show the same three values, as in "set 5 SCOTT.P 1".
        m_nElementType = AOracleUtil::kProcedure;
        m_strSchema = "SCOTT";
        m_strObjectName = "P";
        m_strDebugUnitKind = "1";
        m_nDatabaseKind = 1;
    }
    // Without a window no mouse message arrives, so the tests set the position that the value tip
    // works with directly.
    void SetMouse(CPoint point) { m_ptLastMouse = point; }
};
class TestGridView : public CMyGridView
{
};

using Session = AScriptedOracleDebugger;

// Builds document, editor and result view by hand around one connection and one script. The
// debugger thread works with all of them, so a test must either end its session itself or leave
// the handle in thread, for TearDown to end the session before anything is freed.
class CSampleViewDebugTest : public OracleLoginTest
{
protected:
    void SetUp() override
    {
        OracleLoginTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure has to
        // be checked before building on its result.
        if (HasFatalFailure())
            return;
        CString path = OciStandInLink::LibraryPath();
        connection = std::make_unique<AOracleConnection>(1, &path);
        CString user("scott"), password("tiger"), server;
        ASSERT_EQ(connection->connect(&user, &password, &server, nullptr), 0) << connection->GetError();
        doc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
        ASSERT_TRUE(doc->OnNewDocument());
        // With the framework's default the document deletes itself when its last view is removed,
        // and the delete in TearDown would then free it a second time.
        doc->m_bAutoDelete = FALSE; // deleted by the test
        view = new TestView;
        grid = new TestGridView;
        doc->AddView(view);
        doc->AddView(grid);
        view->SetConnection(connection.get());
        // The tests count these lines from 1: BEGIN is 2, "x := 1;" is 3, the call of Q is 4 and
        // "y := 2;" is 5.
        view->ReplaceAllText("PROCEDURE P IS\r\nBEGIN\r\n  x := 1;\r\n  Q;\r\n  y := 2;\r\nEND;");
        Main()->SetCompileDebug(TRUE);
        // From here on a debug run gets the scripted session. The tests fill in the script after
        // this call, so it has to be complete only when the run starts.
        previous = Session::Install(script);
        // The breakpoint list is shared by all AOracleUtil objects and outlives a test, so entries
        // left by an earlier one would show up in Breakpoints().
        AOracleUtil().DeleteAllBreakpoints();
        AfxClearMessageBeeps();
    }
    void TearDown() override
    {
        // The session goes first, because its thread still uses the script, the views and the
        // connection released below. EndSession reaches the thread through the result view, hence
        // the check for a test that has already deleted it.
        if (grid)
            EndSession();
        AOracleDebugger::SetFactory(previous);
        AOracleUtil().DeleteAllBreakpoints();
        m_pApp->SetDebugViews(nullptr, nullptr);
        m_pApp->SetDebugGridView(nullptr);
        Main()->SetDebuggerRunning(FALSE);
        Main()->SetCompileDebug(FALSE);
        if (doc)
        {
            doc->SetModifiedFlag(FALSE);
            if (grid)
                doc->RemoveView(grid);
            if (view)
                doc->RemoveView(view);
            delete grid;
            delete view;
            doc->SetModifiedFlag(FALSE);
            delete doc;
        }
        // The editor was given only the raw pointer, so the connection is released after the
        // session and the views are gone.
        connection.reset();
        OracleLoginTest::TearDown();
    }
    // Builds a stop in a stored unit: schema, unit name, unit kind and a line counted from 1.
    static AScriptedOracleDebugger::Stop At(const char* name, int nLine)
    {
        return {"SCOTT", name, "1", nLine};
    }
    // F9: starts the run and waits for the first stop; keeps a handle on the thread.
    void StartRun()
    {
        view->OnStartSql();
        // The number is the total of stops since the run began, not the stops still to come: a
        // test waits for 1 here, then for 2 after its first command and 3 after its second.
        ASSERT_TRUE(Session::WaitForStops(script, 1));
        // Held until the handle is duplicated, so that the thread object cannot be detached from
        // the result view between reading the pointer and using it.
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        CUIThreadOracleDebugger* pThread = grid->GetDebuggerThread();
        ASSERT_NE(pThread, nullptr);
        // A duplicate stays valid after the thread object has closed its own handle, which lets a
        // test wait for the end of a run that finishes by itself.
        ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(),
                                      &thread, 0, FALSE, DUPLICATE_SAME_ACCESS));
    }
    // Stops the session (when one runs) and waits for the debugger thread's end.
    void EndSession()
    {
        // Null means that no run was started or that the test has already waited and closed the
        // handle, so calling this a second time does nothing.
        if (thread == nullptr)
            return;
        {
            // The inner block gives the lock back before the wait. Waiting with it held would hang
            // if the debugger thread needed the lock in order to finish.
            std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
            // A run that ended by itself has no thread object in the result view any more; then no
            // command is sent and the wait below returns at once. Command 2 stops the session.
            if (CUIThreadOracleDebugger* pThread = grid->GetDebuggerThread())
                pThread->SetCommand(2);
        }
        EXPECT_EQ(::WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
        ::CloseHandle(thread);
        thread = nullptr;
    }
    DWORD Flags(int nLine) { return view->LocateTextBuffer()->GetLineFlags(nLine - 1); }
    void Caret(int nLine)
    {
        // The point is column, then line counted from 0: Caret(3) goes to (0, 2). Setting both
        // ends of the selection to the same point leaves nothing selected.
        view->SetCursorPos(CPoint(0, nLine - 1)),
            view->SetSelection(CPoint(0, nLine - 1), CPoint(0, nLine - 1));
    }
    // The commands the session has received so far, in order: 1 is step into, 2 stop, 3 step over
    // and 4 run on. Starting a run adds none. The copy is made under the lock because the session
    // works on another thread.
    std::vector<int> Commands()
    {
        std::lock_guard<std::mutex> lock(script.lock);
        return script.commands;
    }
    // Describes each entry as name:line#number, in list order, which is newest first. An entry the
    // session accepted has the session's number, as in "P:3#1"; one that was refused or made
    // without a session has -1, as in "P:3#-1".
    std::vector<std::string> Breakpoints()
    {
        std::vector<std::string> entries;
        AOracleUtil util;
        // The list has no count here: the first null entry ends the loop.
        for (int n = 0; AOracleBreakpoints* pEntry = util.GetBreakpointAt(n); ++n)
            entries.push_back(std::string(pEntry->GetName()) + ":" + std::string(pEntry->GetLine()) + "#" +
                              std::string(pEntry->GetNumber()));
        return entries;
    }

    // Owned by the fixture; editor and session work with it through a plain pointer.
    std::unique_ptr<AOracleConnection> connection;
    CSampleDoc* doc = nullptr;
    // Deleted in TearDown. A test that deletes a view itself must set its pointer to null, or
    // TearDown deletes it again.
    TestView* view = nullptr;
    TestGridView* grid = nullptr;
    // Shared with the debugger thread. What the session records is read under script.lock.
    AScriptedOracleDebugger::Script script;
    AOracleDebugger::Factory previous;
    // The fixture's own duplicate of the debugger thread's handle. A test that closes it must set
    // it to null, otherwise EndSession would wait on and close a dead handle.
    HANDLE thread = nullptr;
};
} // namespace

TEST_F(CSampleViewDebugTest, F9StartsADebugRunAndTheStepsMoveTheExecutionMark)
{
    // Given before any session exists; script.nWatchdog being 1 after the first stop shows that
    // the session still receives it.
    view->OnWatchdog();
    script.stops = {At("P", 2), At("P", 3), At("P", 5)};
    StartRun();
    EXPECT_TRUE(view->IsDebugRunMode());
    EXPECT_TRUE(view->IsDebuggedEditor());
    EXPECT_TRUE(Main()->IsDebuggerRunning());
    EXPECT_EQ(m_pApp->GetDebugGridView(), grid);
    EXPECT_EQ(script.nWatchdog, 1);
    EXPECT_TRUE(Flags(2) & CSampleView::kExecutionMark);

    view->OnStepOver();
    ASSERT_TRUE(Session::WaitForStops(script, 2));
    // The old line is checked as well as the new one, since a mark left behind would show two
    // current lines.
    EXPECT_FALSE(Flags(2) & CSampleView::kExecutionMark);
    EXPECT_TRUE(Flags(3) & CSampleView::kExecutionMark);
    EXPECT_FALSE(view->IsRunning()) << "the session clears the running flag at the stop";
    view->OnStepInto();
    ASSERT_TRUE(Session::WaitForStops(script, 3));
    EXPECT_TRUE(Flags(5) & CSampleView::kExecutionMark);
    EXPECT_EQ(view->GetCurrentDebugLine(), 5);
    EXPECT_EQ(Commands(), (std::vector<int>{3, 1}));
}

TEST_F(CSampleViewDebugTest, F9AndAltF9WhileTheDebuggerRunsForThisEditorWithoutItsSession)
{
    // The debugger runs for this editor but no session serves it: 711, nothing started.
    view->SetDebugRunMode(TRUE);
    Main()->SetDebuggerRunning(TRUE);
    AfxClearMessageBoxRecords();
    view->OnStartSql();
    view->OnRunCurrentLine();
    const std::vector<AFX_MESSAGEBOX_RECORD> records = AfxGetMessageBoxRecords();
    // One box for each of the two commands.
    ASSERT_EQ(records.size(), 2u);
    for (const AFX_MESSAGEBOX_RECORD& record : records)
    {
        EXPECT_EQ(record.strText, "The Debugger is already running.");
        EXPECT_EQ(record.strTitle, "TarvikSQL Error");
    }
    EXPECT_EQ(grid->GetDebuggerThread(), nullptr);
    EXPECT_FALSE(view->IsRunning());
    EXPECT_FALSE(view->IsSelection()) << "Alt+F9 selected no line";

    // Alt+F9 refuses in any Oracle editor while the debugger runs; F9 only in the debugged one.
    view->SetDebugRunMode(FALSE);
    view->SetDebuggedEditor(FALSE);
    Main()->SetCompileDebug(FALSE);
    AfxClearMessageBoxRecords();
    view->OnRunCurrentLine();
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_EQ(AfxGetMessageBoxRecords()[0].strText, "The Debugger is already running.");
}

TEST_F(CSampleViewDebugTest, AltF9InASessionIsNotImplementedAndDuringAutomaticSteppingDoesNothing)
{
    script.stops = {At("P", 2), At("P", 3), At("P", 5)};
    StartRun();
    Caret(3);
    AfxClearMessageBoxRecords();
    view->OnRunCurrentLine();
    std::vector<AFX_MESSAGEBOX_RECORD> records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].strText, "Funktion not implemented yet. Sorry.");
    EXPECT_TRUE(Commands().empty());
    EXPECT_FALSE(view->IsSelection());

    view->OnAutoStepOver();
    ASSERT_TRUE(Session::WaitForStops(script, 2));
    AfxClearMessageBoxRecords();
    view->OnRunCurrentLine();
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty()) << "nothing while the session steps by itself";
    // The single 3 comes from the start of the automatic stepping; Alt+F9 added nothing to it.
    EXPECT_EQ(Commands(), (std::vector<int>{3}));
}

TEST_F(CSampleViewDebugTest, NothingDuringAutomaticSteppingAndAKeyEndsIt)
{
    script.stops = {At("P", 2), At("P", 3), At("P", 5)};
    StartRun();
    view->OnAutoStepOver();
    ASSERT_TRUE(Session::WaitForStops(script, 2));
    // The stepping state is shared: an AOracleUtil made on the spot sees what the editor's command
    // has set.
    EXPECT_TRUE(AOracleUtil().IsAutoStepping());
    view->OnStepInto();
    view->OnStepOver();
    view->OnAutoStepInto();
    view->OnRunToCursor();
    // In a stopped session F9 would send command 4, so its absence below shows that this call was
    // ignored too.
    view->OnStartSql(); // F9
    Caret(4);
    view->OnToggleBreakpoint();
    EXPECT_EQ(Commands(), (std::vector<int>{3})) << "nothing while the session steps by itself";
    EXPECT_TRUE(Breakpoints().empty());
    // Called directly because this editor has no window to receive a key. The key only ends the
    // automatic stepping; the list below has no command for it.
    view->OnKeyDown('A', 1, 0);
    EXPECT_FALSE(AOracleUtil().IsAutoStepping());
    view->OnStepInto();
    ASSERT_TRUE(Session::WaitForStops(script, 3));
    // The 1 belongs to the step after the key. Had the step into during automatic stepping been
    // kept for later, there would be a second one.
    EXPECT_EQ(Commands(), (std::vector<int>{3, 1}));
}

TEST_F(CSampleViewDebugTest, RunToTheCursorSetsATemporaryBreakpointOrBeepsAndNeverDeletesOne)
{
    script.stops = {At("P", 2), At("P", 3), At("P", 4), At("P", 5)};
    script.refusedLines = {3};
    StartRun();
    Caret(3);
    view->OnRunToCursor(); // refused: beep, the session stays
    // The value -1 is the one MessageBeep takes for the simple beep.
    EXPECT_EQ(AfxGetMessageBeeps(), (std::vector<UINT>{static_cast<UINT>(-1)}));
    EXPECT_TRUE(Commands().empty());

    Caret(5);
    view->OnToggleBreakpoint(); // a breakpoint of its own on line 5
    ASSERT_EQ(Breakpoints(), (std::vector<std::string>{"P:5#1"}));
    view->OnRunToCursor();
    ASSERT_TRUE(Session::WaitForStops(script, 2));
    EXPECT_TRUE(Flags(5) & CSampleView::kExecutionMark);
    EXPECT_TRUE(Flags(5) & CSampleView::kBreakpointMark) << "run to the cursor keeps the breakpoint";
    EXPECT_EQ(Breakpoints(), (std::vector<std::string>{"P:5#1"}));
    EXPECT_EQ(Commands(), (std::vector<int>{4}));
    // Taken only now because Commands() above locks the same mutex, which is not recursive;
    // holding it earlier would block this thread on itself.
    std::lock_guard<std::mutex> lock(script.lock);
    EXPECT_EQ(script.breakpointCalls, (std::vector<CString>{"set temporary 3 SCOTT.P 1", "set 5 SCOTT.P 1"}));
}

TEST_F(CSampleViewDebugTest, RunToTheCursorStopsAtTheTemporaryBreakpoint)
{
    script.stops = {At("P", 2), At("P", 3), At("P", 4), At("P", 5)};
    StartRun();
    Caret(4);
    view->OnRunToCursor();
    ASSERT_TRUE(Session::WaitForStops(script, 2));
    EXPECT_TRUE(Flags(4) & CSampleView::kExecutionMark);
    // A temporary breakpoint leaves no mark in the text, unlike one made with the toggle command.
    EXPECT_FALSE(Flags(4) & CSampleView::kBreakpointMark);
    EXPECT_TRUE(AfxGetMessageBeeps().empty());
}

TEST_F(CSampleViewDebugTest, ToggleBreakpointWithTheSessionMarksListsAndDeletes)
{
    script.stops = {At("P", 2), At("P", 5)};
    script.refusedLines = {4};
    StartRun();
    Caret(3);
    view->OnToggleBreakpoint();
    EXPECT_TRUE(Flags(3) & CSampleView::kBreakpointMark);
    Caret(4);
    view->OnToggleBreakpoint(); // refused
    EXPECT_TRUE(Flags(4) & CSampleView::kRefusedBreakpointMark);
    EXPECT_FALSE(Flags(4) & CSampleView::kBreakpointMark);
    // The refused line stays in the list with the number -1, ahead of the older entry that the
    // session accepted as number 1.
    EXPECT_EQ(Breakpoints(), (std::vector<std::string>{"P:4#-1", "P:3#1"}));
    // The session deletes the breakpoint: the mark and the entry of the line go, in a window
    // whose debug unit type is empty too.
    Caret(3);
    view->OnToggleBreakpoint();
    // Both marks are tested together, so a deleted breakpoint must not turn into a refused one
    // either.
    EXPECT_FALSE(Flags(3) & (CSampleView::kBreakpointMark | CSampleView::kRefusedBreakpointMark));
    EXPECT_EQ(Breakpoints(), (std::vector<std::string>{"P:4#-1"}));
    std::lock_guard<std::mutex> lock(script.lock);
    EXPECT_EQ(script.breakpointCalls,
              (std::vector<CString>{"set 3 SCOTT.P 1", "set 4 SCOTT.P 1", "delete 3 SCOTT.P 1"}));
}

TEST_F(CSampleViewDebugTest, ToggleBreakpointWithoutASessionOrWithTheSwitchOff)
{
    Caret(3);
    view->OnToggleBreakpoint();
    EXPECT_TRUE(Flags(3) & CSampleView::kBreakpointMark);
    // Without a session nobody has given the breakpoint a number, so it is listed with -1 but
    // carries the normal mark, not the refused one.
    EXPECT_EQ(Breakpoints(), (std::vector<std::string>{"P:3#-1"}));
    view->OnToggleBreakpoint();
    EXPECT_FALSE(Flags(3) & CSampleView::kBreakpointMark);
    EXPECT_TRUE(Breakpoints().empty());

    // With the debug switch off the command neither marks the line nor lists a breakpoint, even in
    // the same editor and on the same line as before.
    Main()->SetCompileDebug(FALSE);
    view->OnToggleBreakpoint();
    EXPECT_FALSE(Flags(3) & CSampleView::kBreakpointMark);
    EXPECT_TRUE(Breakpoints().empty());
}

TEST_F(CSampleViewDebugTest, AStepIntoAnotherUnitTakesTheMarkAwayAndOpensThatUnit)
{
    CString error;
    ASSERT_TRUE(standIn.Sql("INSERT INTO sys.all_objects(owner, object_name, object_type) "
                            "VALUES('SCOTT','Q','PROCEDURE')",
                            &error))
        << error;
    // The editor for Q is created through this template, so it becomes a view of the class
    // declared at the top.
    m_pApp->GetTemplateMember(2)->m_pViewClass = RUNTIME_CLASS(DebugTargetUnitView);
    script.stops = {At("P", 4), At("Q", 2)};
    StartRun();
    EXPECT_TRUE(Flags(4) & CSampleView::kExecutionMark);
    view->OnStepInto();
    ASSERT_TRUE(Session::WaitForStops(script, 2));
    EXPECT_FALSE(Flags(4) & CSampleView::kExecutionMark);
    // The stop only leaves the unit's name in the editor; opening its window is a separate step.
    EXPECT_EQ(view->GetDebugTargetName(), "Q");
    // The editor has no window and so gets no timer message; the test calls the timer's work
    // itself. It also clears the name, so a later tick finds nothing left to open.
    view->OpenDebugTarget(); // timer 1074
    EXPECT_TRUE(view->GetDebugTargetName().IsEmpty());
    auto* pOpened = dynamic_cast<CSampleView*>(AUtil().GetActiveView());
    ASSERT_NE(pOpened, nullptr);
    EXPECT_NE(pOpened, view);
    EXPECT_TRUE(pOpened->GetDebugMode()) << "the debug marks moved to the unit's editor";
    // The session ends before the editor that now shows its marks is closed.
    EndSession();
    // An unmodified document closes without asking whether to save it.
    pOpened->GetDocument()->SetModifiedFlag(FALSE);
    pOpened->GetParentFrame()->SendMessage(WM_CLOSE);
}

TEST_F(CSampleViewDebugTest, DbmsOutputAfterTheRunAndNoCommandsAfterIt)
{
    CString error;
    // GET_LINE returns the text in its first argument and a status in the second: 0 for a line, 1
    // when there are no more. The answer marked once delivers "debugged line", and the next one
    // ends the reading.
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\nserver ORCL\n"
                                   "statement *dbms_output.get_line*\nonce\nout 1 debugged line\nout 2 0\n"
                                   "statement *dbms_output.get_line*\nout 1 x\nout 2 1\n",
                                   &error))
        << error;
    Main()->ShowOutputBar(TRUE);
    script.stops = {At("P", 2)};
    StartRun();
    view->OnStepOver(); // past the last stop: the run ends
    // No second stop will come, so the test waits for the end of the thread instead of for a stop.
    EXPECT_EQ(::WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    ::CloseHandle(thread);
    thread = nullptr;
    EXPECT_NE(std::string(Main()->GetOutputBar()->GetMessageText()).find("debugged line"), std::string::npos);
    EXPECT_EQ(grid->GetDebuggerThread(), nullptr);
    EXPECT_EQ(m_pApp->GetDebugGridView(), nullptr);

    const size_t nCommands = Commands().size();
    // The step set the running flag and no later stop cleared it. It is cleared by hand so that
    // the commands below do nothing for want of a session, not because the editor counts as
    // running.
    view->SetRunning(FALSE);
    view->OnStepInto();
    view->OnRunToCursor();
    EXPECT_EQ(Commands().size(), nCommands);
    EXPECT_TRUE(AfxGetMessageBeeps().empty());
}

TEST_F(CSampleViewDebugTest, TheValueTipShowsOnlyWhileTheSessionStops)
{
    script.values["x"] = "1";
    view->SetMouse(CPoint(3, 3));
    // The running flag alone, without a session behind it, must not be enough for a tip.
    Main()->SetDebuggerRunning(TRUE);
    EXPECT_TRUE(view->ShowValueTipFor("x").IsEmpty()) << "no session";
    // Put back so that the start below begins as if no debugger were running.
    Main()->SetDebuggerRunning(FALSE);

    script.stops = {At("P", 2), At("P", 3)};
    StartRun();
    EXPECT_EQ(view->ShowValueTipFor("x"), "x: 1");
    EXPECT_TRUE(view->ShowValueTipFor("unknown").IsEmpty());
    // Each condition is set back before the next one is tried, so every empty tip below has a
    // single cause.
    view->SetRunning(TRUE);
    EXPECT_TRUE(view->ShowValueTipFor("x").IsEmpty()) << "the view runs";
    view->SetRunning(FALSE);
    script.bStatementInProgress = TRUE;
    EXPECT_TRUE(view->ShowValueTipFor("x").IsEmpty()) << "the target runs a statement";
    script.bStatementInProgress = FALSE;
    EndSession();
    EXPECT_TRUE(view->ShowValueTipFor("x").IsEmpty()) << "after the run";
}

TEST_F(CSampleViewDebugTest, StopDebuggerAsksFirstAndStopsTheRun)
{
    script.stops = {At("P", 2), At("P", 3)};
    StartRun();
    std::vector<CString> asked;
    int nAnswer = IDNO;
    // The hook refers to the local variables, so changing nAnswer changes the next reply. It has
    // to be replaced before the test returns.
    AfxSetMessageBoxHook(
        [&](LPCTSTR text, LPCTSTR, UINT)
        {
            // The first 30 characters are enough to tell the two questions apart.
            asked.push_back(CString(text).Left(30));
            return nAnswer;
        });
    // During automatic stepping: 5101, and yes ends the automatic stepping only.
    view->OnAutoStepInto();
    ASSERT_TRUE(Session::WaitForStops(script, 2));
    nAnswer = IDYES;
    view->OnStopDebugger();
    EXPECT_FALSE(AOracleUtil().IsAutoStepping());
    // The 1 comes from the automatic step into; answering yes has not sent the stop command 2.
    EXPECT_EQ(Commands(), (std::vector<int>{1}));
    // Stopped at a line: 334; no keeps the run, yes stops it.
    nAnswer = IDNO;
    view->OnStopDebugger();
    EXPECT_EQ(Commands(), (std::vector<int>{1}));
    nAnswer = IDYES;
    view->OnStopDebugger();
    EXPECT_EQ(::WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(Commands(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(Main()->IsDebuggerRunning());
    // One question during the automatic stepping and two at the stopped line, one of them answered
    // with no.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], "Before you can stop the debugg");
    EXPECT_EQ(asked[1], "Are you sure, that you want to");
    // This hook captures nothing, so nothing refers to the test's local variables once they are
    // gone.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
}

TEST_F(CSampleViewDebugTest, TheValueTipShowsTheDisplayFormOfTheValue)
{
    // The line break and the tab each become one blank and the blanks at the end are dropped,
    // which gives "two lines and pad".
    script.values["s"] = "two\r\nlines\tand pad   ";
    view->SetMouse(CPoint(3, 3));
    script.stops = {At("P", 2)};
    StartRun();
    EXPECT_EQ(view->ShowValueTipFor("s"), "s: two lines and pad");
}

TEST_F(CSampleViewDebugTest, AnEditorThatGoesWhileTheSessionRunsIsForgotten)
{
    script.stops = {At("P", 2), At("P", 3), At("P", 5)};
    StartRun();
    view->OnStepOver();
    ASSERT_TRUE(Session::WaitForStops(script, 2));
    {
        std::lock_guard<std::mutex> lock(script.lock);
        // Shows that the session did hold the editor before, so the null pointer at the end is a
        // real change.
        ASSERT_EQ(script.pAttachedEditor, view);
    }
    // The program's end takes the editor first; the session steps on without it.
    doc->RemoveView(view);
    delete view;
    // Keeps TearDown from removing and deleting the editor again.
    view = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        CUIThreadOracleDebugger* pThread = grid->GetDebuggerThread();
        ASSERT_NE(pThread, nullptr);
        EXPECT_EQ(pThread->GetSourceView(), nullptr);
        EXPECT_EQ(pThread->GetSourceFrame(), nullptr);
        pThread->ShowExecutionLine(); // marks nothing: no editor
        // The editor's commands are gone with it, so the step is given to the thread directly. The
        // lock ends with this block, before the wait for the next stop.
        pThread->SetCommand(1);
    }
    ASSERT_TRUE(Session::WaitForStops(script, 3));
    std::lock_guard<std::mutex> lock(script.lock);
    EXPECT_EQ(script.pAttachedEditor, nullptr);
}

TEST_F(CSampleViewDebugTest, TheResultViewEndsItsRunBeforeItGoes)
{
    script.stops = {At("P", 2), At("P", 3)};
    StartRun();
    EXPECT_EQ(m_pApp->GetDebugGridView(), grid);
    // The run works on the view's connection: the view stops it and waits for its end.
    doc->RemoveView(grid);
    delete grid;
    // TearDown then skips the result view and EndSession, which would need it to reach the thread.
    grid = nullptr;
    // A timeout of 0 asks whether the thread has already ended: the view must have waited for it
    // while it was deleted.
    EXPECT_EQ(::WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    ::CloseHandle(thread);
    thread = nullptr;
    // The test sent no command, so the stop command 2 came from the result view itself.
    EXPECT_EQ(Commands(), (std::vector<int>{2}));
    EXPECT_EQ(m_pApp->GetDebugGridView(), nullptr);
    view->OnStepInto(); // no session, no result view: nothing
    EXPECT_EQ(Commands(), (std::vector<int>{2}));
}

namespace
{
// A browse window on an Oracle root of the started program, with its keys.
class CSampleViewDebugWindowTest : public BrowseWindowTest<OracleLoginTest>
{
protected:
    ATreeElement* ConnectRoot() override
    {
        return RunConnectCommand(32787,
                                 [](CWnd* pWnd)
                                 {
                                     // The cast passes over a window that is not the login dialog,
                                     // so only the dialog is filled in and confirmed.
                                     if (auto* pLogin = dynamic_cast<CLoginDlg*>(pWnd))
                                     {
                                         pLogin->SetDlgItemText(CLoginDlg::kIdUser, "scott");
                                         pLogin->SetDlgItemText(CLoginDlg::kIdPassword, "tiger");
                                         pLogin->SetDlgItemText(CLoginDlg::kIdConnectString, "orcl");
                                         Click(pLogin, IDOK);
                                     }
                                 });
    }
    std::string BeginText() const override { return ""; }
    std::string KindName() const override { return "Oracle"; }

    void TearDown() override
    {
        // The windows are dealt with while the scripted session is still installed; the former
        // factory comes back before the base class cleans up.
        EndWithoutSaving();
        AOracleDebugger::SetFactory(previous);
        BrowseWindowTest<OracleLoginTest>::TearDown();
    }
    // An Oracle browse window with the block in its editor and the debug switch on.
    BrowseWindow OpenWindow()
    {
        // On failure the returned window has null pointers, so each test checks pResult before it
        // goes on.
        if (ConnectRoot() == nullptr)
            return BrowseWindow();
        BrowseWindow window = OpenWithCtrlM();
        if (window.pEditor)
            window.pEditor->ReplaceAllText("BEGIN\r\n  x := 1;\r\n  y := 2;\r\nEND;");
        Main()->SetCompileDebug(TRUE);
        return window;
    }
    // A handle on the window's debugger thread, null without one.
    static HANDLE DebuggerThread(const BrowseWindow& window)
    {
        // The caller owns the returned handle and has to close it. As in the first fixture, the
        // duplicate outlives the thread object.
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        CUIThreadOracleDebugger* pThread = window.pResult->GetDebuggerThread();
        HANDLE hThread = nullptr;
        if (pThread)
            ::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), &hThread, 0,
                              FALSE, DUPLICATE_SAME_ACCESS);
        return hThread;
    }
    static DWORD Flags(const BrowseWindow& window, int nLine)
    {
        return window.pEditor->LocateTextBuffer()->GetLineFlags(nLine - 1);
    }
    std::vector<int> Commands()
    {
        std::lock_guard<std::mutex> lock(script.lock);
        return script.commands;
    }
    // The editor holds an anonymous block, so its stops name no schema, unit or kind, only the
    // line.
    static AScriptedOracleDebugger::Stop Line(int nLine) { return {"", "", "", nLine}; }

    AScriptedOracleDebugger::Script script;
    // Members are initialised in the order of their declaration, so script must stay above this
    // line: the installation uses it, and it happens before SetUp runs.
    AOracleDebugger::Factory previous = Session::Install(script);
};
} // namespace

TEST_F(CSampleViewDebugWindowTest, TheKeysDriveTheSessionThroughTheCommandRoute)
{
    BrowseWindow window = OpenWindow();
    ASSERT_NE(window.pResult, nullptr) << FirstBox();
    script.stops = {Line(2), Line(3)};
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    ASSERT_TRUE(Session::WaitForStops(script, 1));
    HANDLE hThread = DebuggerThread(window);
    ASSERT_NE(hThread, nullptr);
    EXPECT_EQ(window.pResult->GetBrowseThread(), nullptr)
        << "the debugger thread instead of the browse thread";
    EXPECT_TRUE(Flags(window, 2) & CSampleView::kExecutionMark);
    // A number other than 0 keeps the window from being closed by the user; it names the message
    // to show.
    EXPECT_EQ(window.pFrame->GetCloseLockMessage(), 356u);
    EXPECT_TRUE(Main()->IsDebuggerRunning());
    EXPECT_FALSE(Main()->IsCommandEnabled(32909)) << "no profiler during a debug run";
    ASSERT_NE(window.pEditor->GetViewTag().GetContainer(), nullptr);
    EXPECT_TRUE(window.pEditor->GetViewTag().GetContainer()->IsDebugged());
    EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_APPSTARTING)) << "arrow with hourglass while it runs";

    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F10"));
    ASSERT_TRUE(Session::WaitForStops(script, 2));
    EXPECT_FALSE(Flags(window, 2) & CSampleView::kExecutionMark);
    EXPECT_TRUE(Flags(window, 3) & CSampleView::kExecutionMark);
    // F9 in the run mode runs on: past the last stop the run ends.
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    EXPECT_EQ(::WaitForSingleObject(hThread, INFINITE), WAIT_OBJECT_0);
    ::CloseHandle(hThread);
    // F10 sent 3 and the second F9 sent 4; the F9 that started the run sent nothing.
    EXPECT_EQ(Commands(), (std::vector<int>{3, 4}));
    EXPECT_EQ(window.pResult->GetDebuggerThread(), nullptr);
    EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_ARROW));
    Main()->SetDebuggerRunning(FALSE);
    // Takes the close lock away, so that the window can be closed when the test is cleaned up.
    window.pFrame->SetCloseLockMessage(0);
}

TEST_F(CSampleViewDebugWindowTest, TheValueTipShowsTheWordUnderTheMouseDuringAStop)
{
    BrowseWindow window = OpenWindow();
    ASSERT_NE(window.pResult, nullptr) << FirstBox();
    // In the second line the x stands at column 7, counted from 0, with the point right behind it.
    // The script knows only "x", so the point must be dropped before the value is looked up.
    window.pEditor->ReplaceAllText("BEGIN\r\n  y := x.;\r\nEND;");
    script.stops = {Line(2)};
    script.values["x"] = "1";
    // The mouse rests on "x." of line 2 for a second (timer 1076).
    const CPoint point = window.pEditor->TextToClient(CPoint(7, 1)) + CPoint(2, 2);
    auto rest = [&]
    {
        window.pEditor->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        // Sending the timer message takes the place of the second of rest, so the test does not
        // depend on time.
        window.pEditor->SendMessage(WM_TIMER, CSampleView::kValueTipTimer);
        return std::string(window.pEditor->GetValueTipText());
    };
    EXPECT_EQ(rest(), "") << "no debug session";
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    ASSERT_TRUE(Session::WaitForStops(script, 1));
    HANDLE hThread = DebuggerThread(window);
    ASSERT_NE(hThread, nullptr);
    EXPECT_EQ(rest(), "x: 1");
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F10")); // past the last stop: the run ends
    EXPECT_EQ(::WaitForSingleObject(hThread, INFINITE), WAIT_OBJECT_0);
    ::CloseHandle(hThread);
    EXPECT_EQ(rest(), "") << "after the run";
    Main()->SetDebuggerRunning(FALSE);
    window.pFrame->SetCloseLockMessage(0);
}

TEST_F(CSampleViewDebugWindowTest, WithoutASessionToMakeF9RunsTheStatement)
{
    // An empty factory can make no session. The debug switch is still on, so F9 has to fall back
    // to running the statement as usual.
    AOracleDebugger::SetFactory({});
    BrowseWindow window = OpenWindow();
    ASSERT_NE(window.pResult, nullptr) << FirstBox();
    window.pEditor->ReplaceAllText("SELECT 1 FROM dual");
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    Finish(window);
    EXPECT_EQ(window.pResult->GetDebuggerThread(), nullptr);
    // The editor must not be left in the run mode, where Alt+F9 and F9 behave differently.
    EXPECT_FALSE(window.pEditor->IsDebugRunMode());
    EXPECT_EQ(window.pFrame->GetCloseLockMessage(), 0u) << "the window can be closed";
}

TEST_F(CSampleViewDebugWindowTest, ClosingTheWindowDuringTheSessionEndsItFirst)
{
    BrowseWindow window = OpenWindow();
    ASSERT_NE(window.pResult, nullptr) << FirstBox();
    script.stops = {Line(2), Line(3)};
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    ASSERT_TRUE(Session::WaitForStops(script, 1));
    HANDLE hThread = DebuggerThread(window);
    ASSERT_NE(hThread, nullptr);
    // As at the program's end: the window goes in spite of its close lock.
    EndWithoutSaving();
    // Destroying the window directly sends no close request, so the close lock is not asked.
    window.pFrame->DestroyWindow();
    EXPECT_EQ(::WaitForSingleObject(hThread, 0), WAIT_OBJECT_0) << "the run ended before the window went";
    ::CloseHandle(hThread);
    // The only command is the stop, sent while the window was being destroyed.
    EXPECT_EQ(Commands(), (std::vector<int>{2}));
    EXPECT_EQ(m_pApp->GetDebugGridView(), nullptr);
    EXPECT_FALSE(Main()->IsDebuggerRunning());
}

TEST_F(CSampleViewDebugWindowTest, AfterItsSessionEndedTheEditorRunsLinesAgain)
{
    // The run mode stays with the editor after its session ended; Alt+F9 kept answering "Funktion
    // not implemented yet" there for the rest of the window's life.
    BrowseWindow window = OpenWindow();
    ASSERT_NE(window.pResult, nullptr) << FirstBox();
    script.stops = {Line(2)};
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    ASSERT_TRUE(Session::WaitForStops(script, 1));
    HANDLE hThread = DebuggerThread(window);
    ASSERT_NE(hThread, nullptr);
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F10")); // past the last stop: the run ends
    EXPECT_EQ(::WaitForSingleObject(hThread, INFINITE), WAIT_OBJECT_0);
    ::CloseHandle(hThread);
    // As the end of the session leaves the program.
    Main()->SetDebuggerRunning(FALSE);
    window.pFrame->SetCloseLockMessage(0);
    Main()->SetCompileDebug(FALSE);
    // The case under test needs this: the run mode is still set although no session exists.
    ASSERT_TRUE(window.pEditor->IsDebugRunMode());

    window.pEditor->ReplaceAllText("SELECT 1 FROM dual\r\nSELECT 2 FROM dual");
    // Boxes from opening the window and from the run are dropped, so one found below belongs to
    // Alt+F9.
    boxes.clear();
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "Alt+F9"));
    Finish(window);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    const std::vector<CString> statements = standIn.Statements();
    EXPECT_NE(std::find(statements.begin(), statements.end(), CString("SELECT 2 FROM dual")),
              statements.end());
    // The 3 is from F10 during the run; Alt+F9 sent nothing to the session that had ended.
    EXPECT_EQ(Commands(), (std::vector<int>{3}));
}
