// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the DBMS_DEBUG debugging session (AOracleDbmsDebugger and its thread
// AOracleDebuggerDebug) and of the profiler (AOracleProfiler) against the stand-in OCI's DBMS_DEBUG
// simulator, in the started program: no session identifier, a statement that is no block, the
// steps and their marks, step over with its temporary breakpoint, run, run to the cursor, abort,
// automatic stepping, the breakpoints of the application's list, the value texts, the watchdog's
// trace, Stop while the thread waits in a server call, and a profiled run. The editor and the
// result view of the first fixture have no windows: the thread's window steps run on its own
// thread, and the session runs on a thread of the test as the debugger thread runs it; the test
// waits for the stops. The second fixture runs a program from a browse window of the running
// program with its keys, the session installed as at start-up, and the watch and call-stack bars
// that follow its stops.
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "DockableWindow/AOutputBar.h"
#include "DockableWindow/CallstackTree.h"
#include "DockableWindow/WatchList.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Kernel/AOracleConnection.h"
#include "OracleLoginTest.h"
#include "AOracle/CLoginDlg.h"
#include "ResultView/BrowseWindowTestSupport.h"
#include "SqlEditor/CUIThreadOracleDebugger.h"
#include "DBUtilities/Base/AOracleBreakpoints.h"
#include "Profiler/AOracleDbmsDebugger.h"
#include "Profiler/AOracleDebuggerDebug.h"
#include "Profiler/AOracleProfiler.h"

#include "core/WinMemory.h"
#include "ui/COleDataSource.h"
#include "ui/DragDropTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinClipboard.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// An SQL editor of an anonymous block, without a window.
class BlockView : public CSampleView
{
public:
    // An empty schema and object name mark the text as an anonymous block. They match the "-"
    // fields of the script's events, which the session reports as empty strings, and the ""
    // arguments the tests pass for the block's own breakpoints.
    BlockView()
    {
        m_strSchema = "";
        m_strObjectName = "";
        m_nDatabaseKind = 1;
    }
};

// The block the tests run: line 3 calls SCOTT.P.
const char* const kBlock = "BEGIN\r\n  x := 1;\r\n  p;\r\n  y := 2;\r\nEND;";
// Its events: lines 2 and 3, P's lines 1 and 2, line 4.
const char* const kEvents = "debug event 9 - - - 2\n"
                            "debug event 9 - - - 3\n"
                            "debug event 6 SCOTT P 1 1\n"
                            "debug event 9 SCOTT P 1 2\n"
                            "debug event 9 - - - 4\n";

// The test thread drives a session that runs on the thread in runner. The session works on raw
// pointers to the connection and the view, so both must outlive it: Finish() joins the thread and
// drops the session before TearDown deletes either. A test calls Load() first, then Start(), then
// waits for stops and sends commands, and calls Finish() last.
class AOracleDbmsDebuggerTest : public OracleLoginTest
{
protected:
    void SetUp() override
    {
        OracleLoginTest::SetUp();
        // A failed ASSERT in the base leaves only the base's SetUp, so its outcome has to be asked
        // for here before anything is built on it.
        if (HasFatalFailure())
            return;
        CString path = OciStandInLink::LibraryPath();
        connection = std::make_unique<AOracleConnection>(1, &path);
        CString user("scott"), password("tiger"), server;
        ASSERT_EQ(connection->connect(&user, &password, &server, nullptr), 0) << connection->GetError();
        doc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
        ASSERT_TRUE(doc->OnNewDocument());
        // A document with this flag set deletes itself when its last view is removed. TearDown
        // removes the view and then deletes both objects, so with the flag left on the document
        // would be deleted twice.
        doc->m_bAutoDelete = FALSE;
        view = new BlockView;
        doc->AddView(view);
        view->SetConnection(connection.get());
        view->ReplaceAllText(kBlock);
        Main()->SetCompileDebug(TRUE);
        // Output() reads the text of this bar, so it has to be shown before a session writes its
        // lines.
        Main()->ShowOutputBar(TRUE);
        // The breakpoints outlive the AOracleUtil object they are reached through, so a temporary
        // one is enough to empty the list. One left by an earlier test would be sent to the server
        // and add stops the counts below do not expect.
        AOracleUtil().DeleteAllBreakpoints();
        // Boxes raised during start-up and logon must not count: the first test expects exactly
        // one record.
        AfxClearMessageBoxRecords();
        // Two tests expect 25 after a run, which proves nothing unless the value was different
        // before.
        m_pApp->SetDebugResult(0);
    }
    // The order matters: end the session, then remove the view and the document, then close the
    // connection, and only then let the base take the program down. The null checks cover a SetUp
    // that stopped early.
    void TearDown() override
    {
        // A test that failed at a stop leaves the session waiting: it is aborted.
        if (session)
            session->SetCommand(2);
        // After a test that finished normally this does nothing, because the thread is no longer
        // joinable and the session is already gone.
        Finish();
        AOracleUtil().DeleteAllBreakpoints();
        Main()->SetCompileDebug(FALSE);
        if (doc)
        {
            doc->SetModifiedFlag(FALSE);
            doc->RemoveView(view);
            delete view;
            delete doc;
        }
        connection.reset();
        ::CloseHandle(hDone);
        OracleLoginTest::TearDown();
    }

    void Load(const std::string& script)
    {
        CString error;
        ASSERT_TRUE(standIn.LoadScript(("account scott tiger\n" + script).c_str(), &error)) << error;
        standIn.ClearRecord();
    }
    // Starts the session on a thread of its own, as the debugger thread runs it.
    void Start(const CString& statement = kBlock, int nWatchdog = 0)
    {
        // The session is created on the test's thread before the runner starts, so the test can
        // call WaitForStops() or SetCommand() as soon as Start() returns, however late the runner
        // gets going.
        session = std::make_unique<AOracleDbmsDebugger>(nWatchdog);
        session->AttachWindows(nullptr, view, nullptr);
        ::ResetEvent(hDone);
        // The statement is captured by copy: the argument is often a temporary CString made from a
        // literal, which is gone once Start() returns while the thread still needs it.
        runner = std::thread(
            [this, statement]
            {
                session->Run(connection.get(), statement, nullptr, view, nullptr);
                ::SetEvent(hDone);
            });
    }
    // Waits for the session's end and deletes it. The wait serves the window steps (the output
    // bar's lines) the session carries to this thread.
    void Finish()
    {
        // False when no thread was started or it was joined before, which lets both the test and
        // TearDown call Finish(). There is no time limit, so the session must have been told to
        // end or have nothing left to stop at.
        if (runner.joinable())
        {
            ::WaitForSingleObject(hDone, INFINITE);
            // The join comes after the wait for hDone because a plain join serves no window steps:
            // a session waiting for this thread to write an output line would then never end.
            runner.join();
        }
        // Only after the join may the session go, since Run() executes on that object.
        session.reset();
    }
    // Valid between a stop and Finish(); afterwards the session pointer is null.
    AOracleDebuggerDebug* Thread() { return session->GetThread(); }
    // The line (from 1) that carries the execution mark; 0 when none.
    int MarkedLine()
    {
        CCrystalTextBuffer* pBuffer = view->LocateTextBuffer();
        // Buffer lines count from 0, editor lines from 1: a mark at index 1 is returned as 2. The
        // first marked line wins.
        for (int n = 0; n < pBuffer->GetLineCount(); ++n)
            if (pBuffer->GetLineFlags(n) & CSampleView::kExecutionMark)
                return n + 1;
        return 0;
    }
    // Sends a command and waits for stop nStop.
    void Step(int nCommand, int nStop)
    {
        // The codes used here are 1 for step into, 3 for step over, 4 for run and 2 for abort.
        // nStop is the total number of stops since Start(), not the number still to come: after
        // WaitForStops(1) the next step is Step(1, 2). A command that ends the block must go
        // through SetCommand() instead, as no further stop would arrive.
        session->SetCommand(nCommand);
        ASSERT_TRUE(session->WaitForStops(nStop)) << "stop " << nStop;
    }
    std::string Output() { return std::string(Main()->GetOutputBar()->GetMessageText()); }
    // The statements that ran, joined by new lines.
    std::string Statements()
    {
        // Each statement ends with a new line, so a search text cannot match across two statements
        // unless it contains one.
        std::string all;
        for (const CString& statement : standIn.Statements())
            all += std::string(statement) + "\n";
        return all;
    }
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    std::unique_ptr<AOracleConnection> connection;
    // The document and its view are plain pointers owned by the fixture and deleted in TearDown.
    CSampleDoc* doc = nullptr;
    BlockView* view = nullptr;
    std::unique_ptr<AOracleDbmsDebugger> session;
    std::thread runner;
    // A manual-reset event: once set it stays set, so it has to be reset before each new run or
    // Finish() would pass its wait at once.
    HANDLE hDone = ::CreateEvent(nullptr, TRUE, FALSE, nullptr); // the session's Run returned
};
} // namespace

// The session gives up by itself, so Finish() needs no command before it. DEBUG_OFF is still
// expected, which shows that debug mode is left on this path too.
TEST_F(AOracleDbmsDebuggerTest, WithoutSessionIdentifierShows306AndRunsNothing)
{
    Load("debug session none\n");
    Start();
    Finish();
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    // An ASSERT, since the next lines read boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText,
              "Debugger, profiler or the watchdog not working correctly. It could be, that the "
              "debugging package  DBMS_DEBUG is not available on the server.")
        << "two blanks kept";
    EXPECT_EQ(boxes[0].strTitle, "TarvikSQL Error");
    const std::string statements = Statements();
    EXPECT_NE(statements.find("DBMS_DEBUG.DEBUG_OFF"), std::string::npos);
    EXPECT_EQ(statements.find("x := 1"), std::string::npos) << "the block does not run";
    EXPECT_EQ(statements.find("ATTACH_SESSION"), std::string::npos) << "no thread";
}

// The check looks at the first word, ignoring leading white space and case: " declare" and
// "\nBegin" pass, "CALL" and "select" do not. The start line is written before the refusal, so
// both texts appear in the output.
TEST_F(AOracleDbmsDebuggerTest, StatementThatIsNoBlockIsRefusedBeforeTheSession)
{
    Load(kEvents);
    Start("  select * from dual");
    Finish();
    const std::string output = Output();
    EXPECT_NE(output.find("Oracle stored unit has been started ..."), std::string::npos);
    EXPECT_NE(output.find(
                  "Can not debug and execute command. Please stop the debugger and run statement again !!!"),
              std::string::npos);
    EXPECT_EQ(Statements().find("DBMS_DEBUG"), std::string::npos) << "neither debug mode nor a thread";
    EXPECT_TRUE(AOracleDbmsDebugger::IsDebuggableBlock(" declare x number; begin null; end;"));
    EXPECT_TRUE(AOracleDbmsDebugger::IsDebuggableBlock("\nBegin null; end;"));
    EXPECT_FALSE(AOracleDbmsDebugger::IsDebuggableBlock("CALL p()"));
}

TEST_F(AOracleDbmsDebuggerTest, StepIntoStopsAtEveryEventAndMovesTheMark)
{
    Load(kEvents);
    Start();
    // The first stop comes without a command, at the first event. The commands that follow
    // therefore begin at stop 2.
    ASSERT_TRUE(session->WaitForStops(1));
    EXPECT_EQ(MarkedLine(), 2) << "the first stop";
    Step(1, 2);
    EXPECT_EQ(MarkedLine(), 3);
    // Into P: the mark leaves the block's editor, which remembers the unit to follow.
    Step(1, 3);
    EXPECT_EQ(MarkedLine(), 0);
    Step(1, 4);
    Step(1, 5);
    EXPECT_EQ(Thread()->GetStopCount(), 5);
    // All five events are used up, so this command lets the block run out. No sixth stop follows,
    // and Step() would wait for one.
    session->SetCommand(1); // the end: reason 25
    Finish();
    const std::string output = Output();
    EXPECT_NE(output.find("Oracle stored unit has ended ..."), std::string::npos);
    EXPECT_NE(output.find("Stored unit has been debugged ..."), std::string::npos);
    const std::string statements = Statements();
    // The identifier in the call is the one the simulator gave for the editor's session, which
    // shows that the thread attached to that session.
    EXPECT_NE(statements.find("DBMS_DEBUG.ATTACH_SESSION('DBGSIM01')"), std::string::npos);
    EXPECT_NE(statements.find("DBMS_DEBUG.DETACH_SESSION"), std::string::npos);
    EXPECT_NE(statements.find("DBMS_DEBUG.DEBUG_OFF"), std::string::npos);
    EXPECT_EQ(m_pApp->GetDebugResult(), 25);
    EXPECT_FALSE(m_pApp->IsDebugging());
}

TEST_F(AOracleDbmsDebuggerTest, StepOverActsAsStepIntoOnAPlainLineAndRunsThroughACall)
{
    Load(kEvents);
    Start();
    ASSERT_TRUE(session->WaitForStops(1));
    Step(3, 2);
    EXPECT_EQ(MarkedLine(), 3) << "line 2 calls nothing: the next event stops";
    // From here the record holds just the step over the call, so the breakpoint calls found below
    // belong to it.
    standIn.ClearRecord();
    Step(3, 3);
    EXPECT_EQ(MarkedLine(), 4) << "the call runs through to the temporary breakpoint";
    const std::vector<CString> record = standIn.Record();
    std::vector<std::string> calls;
    for (size_t i = 0; i < record.size(); ++i)
    {
        // A block the client ran (its first try without iterations is refused), then its binds.
        const std::string line(record[i]);
        // Compares with 0 to accept the text at the start of the line only. Without this filter
        // the refused first try would be counted as a second call.
        if (line.find("OCIStmtExecute iters=1") != 0)
            continue;
        if (line.find("set_breakpoint") != std::string::npos)
            calls.push_back("set " + std::string(record[i + 1]));
        else if (line.find("delete_breakpoint") != std::string::npos)
            calls.push_back("delete " + std::string(record[i + 1]));
    }
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "set bind 1 4") << "the next line of the block";
    EXPECT_EQ(calls[1], "delete bind 1 1") << "deleted at its stop by the number the server gave";
    EXPECT_EQ(Thread()->GetStopCount(), 3) << "no stop inside P";
    // The session still stands at a stop. Without the abort Finish() would wait for a Run() that
    // never returns.
    session->SetCommand(2);
    Finish();
}

// A breakpoint's number tells its state: "-1" before a run, "0" when the server refused it, and
// the server's own number, here "1", once it is set.
TEST_F(AOracleDbmsDebuggerTest, BreakpointsSentAtSynchronisationAndRunStopsOnlyThere)
{
    Load(std::string(kEvents) + "debug refuse 3\n");
    AOracleUtil util;
    util.AddBreakpoint(view, "SCOTT", "P", "1", "2", "-1", 118, 0);
    util.AddBreakpoint(view, "SCOTT", "P", "1", "3", "-1", 118, 0);
    EXPECT_EQ(util.GetBreakpointAt(0)->GetNumber(), "-1") << "toggled before the run";
    Start();
    ASSERT_TRUE(session->WaitForStops(1));
    EXPECT_EQ(util.GetBreakpointAt(0)->GetNumber(), "0") << "line 3 refused";
    EXPECT_EQ(util.GetBreakpointAt(1)->GetNumber(), "1");
    EXPECT_TRUE(util.GetBreakpointAt(1)->IsSetOnServer());
    Step(4, 2);
    EXPECT_EQ(Thread()->GetStopCount(), 2) << "line 3 and P's entry pass";
    session->SetCommand(4);
    Finish();
    EXPECT_NE(Output().find("Oracle stored unit has ended ..."), std::string::npos);
}

TEST_F(AOracleDbmsDebuggerTest, RunToCursorStopsAtItsLineAndAbortEndsTheRun)
{
    Load(kEvents);
    Start();
    ASSERT_TRUE(session->WaitForStops(1));
    // A positive result is the breakpoint's number; 0 means it was not set, as in the test with
    // the busy thread below.
    EXPECT_GT(session->SetBreakpoint(4, "", "", "0", FALSE, TRUE), 0) << "stopped: the connection is free";
    Step(4, 2);
    EXPECT_EQ(MarkedLine(), 4);
    session->SetCommand(2);
    Finish();
    // An aborted run leaves the same result as a completed one. Only the output line tells them
    // apart, which is why both texts are checked.
    EXPECT_EQ(m_pApp->GetDebugResult(), 25);
    const std::string output = Output();
    EXPECT_NE(output.find("Debugsession has been stopped ..."), std::string::npos);
    EXPECT_EQ(output.find("Oracle stored unit has ended ..."), std::string::npos);
}

TEST_F(AOracleDbmsDebuggerTest, AutomaticSteppingEndsAtABreakpoint)
{
    Load(kEvents);
    AOracleUtil().AddBreakpoint(view, "", "", "0", "4", "-1", 0, 0);
    Start();
    ASSERT_TRUE(session->WaitForStops(1));
    // Switched on before the command, so that one step into is enough: the session goes on by
    // itself through events 2 to 5. Each of them counts as a stop, hence the wait for stop 5.
    session->SetAutoStep(TRUE);
    Step(1, 5);
    EXPECT_FALSE(session->IsAutoStepping()) << "the breakpoint ends it";
    EXPECT_EQ(MarkedLine(), 4);
    session->SetCommand(2);
    Finish();
}

// X and E carry the same code 1 in the script: X also has a text and shows it, E has none and
// becomes "<Variable not found>". UNKNOWN is not in the script at all and gives "(no such object
// found)".
TEST_F(AOracleDbmsDebuggerTest, ValuesAndTheirCodes)
{
    Load(std::string(kEvents) +
         "debug value X 1 42\ndebug value N 6\ndebug value E 1\ndebug value C 18\n"
         "debug value Y 19\ndebug value A 40\ndebug value G 2\ndebug value PKG_V 1 7\n");
    Start();
    ASSERT_TRUE(session->WaitForStops(1));
    const struct
    {
        const char* name;
        const char* shown;
    } cases[] = {{"X", "42"},
                 {"N", "(null)"},
                 {"E", "<Variable not found>"},
                 {"C", "(can not get an entire collection at once)"},
                 {"Y", "(illegal collection index)"},
                 {"A", "(collection is atomically null)"},
                 {"G", "(can not find frame)"},
                 {"UNKNOWN", "(no such object found)"}};
    for (const auto& row : cases)
        EXPECT_EQ(session->Evaluate("SCOTT", "P", 118, row.name), row.shown) << row.name;
    // Clears the reads of the loop above, so the handle and the bind found below can only come
    // from the package variable.
    standIn.ClearRecord();
    EXPECT_EQ(session->Evaluate("SCOTT", "PKG", 114, "PKG_V"), "7");
    const std::vector<CString> record = standIn.Record();
    const std::string all = [&]
    {
        std::string text;
        for (const CString& line : record)
            text += std::string(line) + "\n";
        return text;
    }();
    EXPECT_NE(all.find("handle.Owner"), std::string::npos) << "a package's variable through its handle";
    // The new line in the search text keeps a value such as 10 from matching as 1.
    EXPECT_NE(all.find("bind 3 1\n"), std::string::npos) << "in namespace 1";
    session->SetCommand(2);
    Finish();
}

TEST_F(AOracleDbmsDebuggerTest, WatchdogTracesEveryStopInTheSettingsFolder)
{
    Load(kEvents);
    // The second argument switches the watchdog on; the other tests leave it at 0.
    Start(kBlock, 1);
    ASSERT_TRUE(session->WaitForStops(1));
    Step(1, 2);
    session->SetCommand(2);
    Finish();
    EXPECT_EQ(AOracleDebuggerDebug::TracePath(), CString(std::getenv("TARVIK_HOME")) + "/alldbg.dmp");
    // Read after Finish(), when the session is gone and no longer writes to the trace.
    std::ifstream trace{std::string(AOracleDebuggerDebug::TracePath())};
    std::stringstream text;
    text << trace.rdbuf();
    char expected[200];
    // One row per stop: two fields of 30 characters and two of 5, right-aligned, with the line
    // number last. The first row is thus 69 blanks and a "2". Two rows with their new lines take
    // 142 characters, which fit the buffer of 200. The abort adds no row.
    std::snprintf(expected, sizeof expected, "%30s%30s%5s%5s\n%30s%30s%5s%5s\n", "", "", "", "2", "", "", "",
                  "3");
    EXPECT_EQ(text.str(), expected);
}

TEST_F(AOracleDbmsDebuggerTest, StopWhileTheThreadWaitsInAServerCallEndsTheSession)
{
    Load(std::string(kEvents) + "debug busy 2\n");
    Start();
    ASSERT_TRUE(session->WaitForStops(1));
    // Sent without waiting for a stop, because the call it starts does not return and stop 2 never
    // comes.
    session->SetCommand(1);
    // The thread enters the continue that does not come back.
    for (;;)
    {
        const std::vector<CString> record = standIn.Record();
        if (std::find(record.begin(), record.end(), CString("held")) != record.end())
            break;
        std::this_thread::yield();
    }
    // The answer has to come without waiting for the connection, since the call that holds it does
    // not return on its own.
    EXPECT_EQ(session->SetBreakpoint(4, "", "", "0", FALSE, FALSE), 0) << "refused at once while busy";
    EXPECT_EQ(session->Evaluate("", "", 0, "X"), "");
    session->SetCommand(2);
    Finish();
    EXPECT_NE(Output().find("Debugsession has been stopped ..."), std::string::npos);
    // Finish() waits without limit, so reaching this line already shows that the held call ended;
    // the count shows that a break was sent to the server.
    EXPECT_GE(standIn.BreakCount(), 1);
}

TEST_F(AOracleDbmsDebuggerTest, ProfilerBooksEachPositionAndLeavesDebugMode)
{
    Load(kEvents);
    Main()->SetCompileDebug(FALSE);
    // OnProfiler() is a toggle, so it is called here only when the profiler is off, and once more
    // after the run to switch it off again.
    if (!Main()->IsProfilerOn())
        Main()->OnProfiler();
    // On a thread of its own, as the result view's debugger thread runs it; the profiler's end
    // waits for its thread.
    BOOL bStarted = FALSE;
    ::ResetEvent(hDone);
    runner = std::thread(
        [&]
        {
            {
                // The inner scope destroys the profiler, and so waits for its thread, before the
                // event is set. When Finish() returns, the profile lines are complete.
                AOracleProfiler profiler(1, 0);
                bStarted = profiler.Start(connection.get(), kBlock, nullptr);
            }
            ::SetEvent(hDone);
        });
    // The thread writes bStarted through a reference, so it may be read only after this join. No
    // session exists in this test; Finish() just ends the thread.
    Finish();
    EXPECT_TRUE(bStarted);
    Main()->OnProfiler();
    std::vector<std::string> positions;
    {
        // The application's profile lines are shared between threads, so they are read under their
        // lock.
        std::lock_guard<std::recursive_mutex> lock(m_pApp->GetProfileLock());
        const CStringArray& lines = m_pApp->GetProfileLines();
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        {
            // Only the first 51 characters, the padded position, are compared; the rest of the
            // line is left out. Without its blanks the key reads "SCOTT.P,1-1".
            CString key = lines[i].Left(51);
            key.Remove(' ');
            positions.push_back(std::string(key));
        }
    }
    std::sort(positions.begin(), positions.end());
    // Each event books the time since the one before on that one's position; the block's own
    // positions have neither owner nor name and only restart the interval.
    const std::vector<std::string> expected = {"SCOTT.P,1-1", "SCOTT.P,1-2"};
    EXPECT_EQ(positions, expected);
    const std::string output = Output();
    EXPECT_NE(output.find("Profiler startet ..."), std::string::npos);
    EXPECT_NE(output.find("Profiler ended - statistics has been generated."), std::string::npos);
    const std::string statements = Statements();
    const size_t debugOff = statements.find("DBMS_DEBUG.DEBUG_OFF");
    EXPECT_NE(debugOff, std::string::npos) << "the editor's session leaves debug mode";
    EXPECT_NE(statements.find("DBMS_DEBUG.DETACH_SESSION"), std::string::npos);
}

namespace
{
// Here the program makes the session itself on its debugger thread. The fixture swaps in a factory
// that makes the usual session but also notes its address and signals an event, so that a test can
// wait for the session and then follow its stops.
class AOracleDbmsDebuggerWindowTest : public BrowseWindowTest<OracleLoginTest>
{
protected:
    // The callback receives the windows the command opens and answers the login dialog only; the
    // cast gives null for others, which are left alone.
    ATreeElement* ConnectRoot() override
    {
        return RunConnectCommand(32787,
                                 [](CWnd* pWnd)
                                 {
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
        EndWithoutSaving();
        // Puts back the factory that was in place before, after the windows are closed, so later
        // tests do not get this fixture's one.
        AOracleDebugger::SetFactory(previous);
        AOracleUtil().DeleteAllBreakpoints();
        Main()->SetCompileDebug(FALSE);
        BrowseWindowTest<OracleLoginTest>::TearDown();
    }
    static DWORD Flags(const BrowseWindow& window, int nLine)
    {
        return window.pEditor->LocateTextBuffer()->GetLineFlags(nLine - 1);
    }
    // The session of the window's debugger thread is the one the factory made last.
    static AOracleDbmsDebugger* Session() { return s_pLast; }

    // Installed while the fixture is constructed, before SetUp runs. The lambda captures nothing
    // and reaches its results through static members.
    AOracleDebugger::Factory previous = AOracleDebugger::SetFactory(
        [](int nWatchdog) -> std::unique_ptr<AOracleDebugger>
        {
            auto session = std::make_unique<AOracleDbmsDebugger>(nWatchdog);
            // Stored before the event is set, so a test that has passed the wait reads the new
            // session and not the one before.
            s_pLast = session.get();
            ::SetEvent(s_hMade);
            return session;
        });
    // Does not own the session and is not cleared when it ends. A test may use it up to the last
    // command; afterwards it waits on the thread's handle instead.
    static inline AOracleDbmsDebugger* s_pLast = nullptr;
    // An auto-reset event: the wait that sees it also clears it, so the next test waits for its
    // own session.
    static inline HANDLE s_hMade = ::CreateEvent(nullptr, FALSE, FALSE, nullptr); // a session was made
};
} // namespace

TEST_F(AOracleDbmsDebuggerWindowTest, AProgramRunsFromTheEditorWithItsKeys)
{
    CString error;
    // The first get_line answer is used once and returns a line with status 0; the second returns
    // status 1, which tells the reader that there are no more lines and ends its loop.
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\nserver ORCL\n"
                                   "debug event 9 - - - 2\ndebug event 9 - - - 3\ndebug event 6 SCOTT P 1 1\n"
                                   "debug event 9 SCOTT P 1 2\ndebug event 9 - - - 4\ndebug event 9 - - - 5\n"
                                   "statement *dbms_output.get_line*\nonce\nout 1 debugged line\nout 2 0\n"
                                   "statement *dbms_output.get_line*\nout 1 x\nout 2 1\n",
                                   &error))
        << error;
    ASSERT_NE(ConnectRoot(), nullptr) << FirstBox();
    BrowseWindow window = OpenWithCtrlM();
    ASSERT_NE(window.pResult, nullptr) << FirstBox();
    window.pEditor->ReplaceAllText("BEGIN\r\n  x := 1;\r\n  p;\r\n  y := 2;\r\n  z := 3;\r\nEND;");
    Main()->SetCompileDebug(TRUE);
    Main()->ShowOutputBar(TRUE);
    AOracleUtil().AddBreakpoint(window.pEditor, "", "", "0", "5", "-1", 0, 0);

    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    // The wait serves the steps the debugger's threads carry to this thread.
    ASSERT_EQ(::WaitForSingleObject(s_hMade, INFINITE), WAIT_OBJECT_0);
    ASSERT_NE(Session(), nullptr);
    ASSERT_TRUE(Session()->WaitForStops(1));
    HANDLE hThread = nullptr;
    {
        // The debugger thread clears its pointer in the result view when it goes, so the lock is
        // held while the pointer is checked and its handle copied. The copy stays valid after the
        // thread object is gone and lets the test wait for the thread's end.
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        ASSERT_NE(window.pResult->GetDebuggerThread(), nullptr);
        ::DuplicateHandle(::GetCurrentProcess(), window.pResult->GetDebuggerThread()->m_hThread,
                          ::GetCurrentProcess(), &hThread, 0, FALSE, DUPLICATE_SAME_ACCESS);
    }
    EXPECT_TRUE(Flags(window, 2) & CSampleView::kExecutionMark) << "the first stop";
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F11"));
    ASSERT_TRUE(Session()->WaitForStops(2));
    EXPECT_TRUE(Flags(window, 3) & CSampleView::kExecutionMark);
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F10"));
    ASSERT_TRUE(Session()->WaitForStops(3));
    EXPECT_TRUE(Flags(window, 4) & CSampleView::kExecutionMark) << "over the call";
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    ASSERT_TRUE(Session()->WaitForStops(4));
    EXPECT_TRUE(Flags(window, 5) & CSampleView::kExecutionMark) << "at the breakpoint";
    // No event is left, so the thread ends instead of stopping; the test waits on the copied
    // handle, not for a fifth stop.
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    EXPECT_EQ(::WaitForSingleObject(hThread, INFINITE), WAIT_OBJECT_0);
    ::CloseHandle(hThread);
    const std::string output(Main()->GetOutputBar()->GetMessageText());
    EXPECT_NE(output.find("Oracle stored unit has ended ..."), std::string::npos);
    EXPECT_NE(output.find("debugged line"), std::string::npos) << "the DBMS_OUTPUT lines at the end";
    EXPECT_EQ(window.pResult->GetDebuggerThread(), nullptr);
    Main()->SetDebuggerRunning(FALSE);
    window.pFrame->SetCloseLockMessage(0);
}

// The watch and call-stack bars are refreshed at every stop: a watched variable's value and the
// backtrace change between two stops; a text dropped on the watch bar at a stop is read through
// the stopped session's thread at once; once the session ended the bar no longer reads through it.
TEST_F(AOracleDbmsDebuggerWindowTest, TheWatchAndCallStackBarsFollowEveryStop)
{
    CString error;
    // An entry without "at" holds from the first stop; one with "at 2" takes its place from the
    // second. X therefore reads 10 and then 20, while Y and N stay the same.
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\nserver ORCL\n"
                                   "debug event 9 - - - 2\ndebug event 9 - - - 3\ndebug event 9 - - - 4\n"
                                   "debug value X 1 10\ndebug at 2 value X 1 20\ndebug value Y 1 dropped\n"
                                   "debug value N 6\n"
                                   "debug backtrace 1: anonymous block\\n\n"
                                   "debug at 2 backtrace 3: SCOTT.P\\n2: anonymous block\\n\n",
                                   &error))
        << error;
    ASSERT_NE(ConnectRoot(), nullptr) << FirstBox();
    BrowseWindow window = OpenWithCtrlM();
    ASSERT_NE(window.pResult, nullptr) << FirstBox();
    window.pEditor->ReplaceAllText("BEGIN\r\n  x := 10;\r\n  x := 20;\r\n  x := 30;\r\nEND;");
    Main()->SetCompileDebug(TRUE);
    Main()->ShowWatchList(TRUE);
    Main()->ShowCallStack(TRUE);
    // The checks go by row number, so the list must start empty.
    AOracleUtil().DeleteAllWatches();
    WatchListCtrl* pWatch = Main()->GetWatchList()->GetListCtrl();
    CallstackTreeCtrl* pStack = Main()->GetCallStack()->GetTreeCtrl();
    const CString nullVariable = "N", variable = "X";
    // A new watch goes to the top: N is added first and ends in row 1, X in row 0. The dropped Y
    // later takes row 0 and moves X to row 1.
    pWatch->AddWatch(nullptr, nullptr, nullptr, 0, &nullVariable);
    pWatch->AddWatch(nullptr, nullptr, nullptr, 0, &variable);
    auto stack = [pStack]
    {
        std::vector<std::string> items;
        // Follows the first child at each level, as the stack is a single chain. The backtrace's
        // last line is the root, so the result runs from the outermost caller inwards.
        for (HTREEITEM hItem = pStack->GetRootItem(); hItem != nullptr; hItem = pStack->GetChildItem(hItem))
            items.emplace_back(pStack->GetItemText(hItem).GetString());
        return items;
    };

    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    ASSERT_EQ(::WaitForSingleObject(s_hMade, INFINITE), WAIT_OBJECT_0);
    ASSERT_NE(Session(), nullptr);
    ASSERT_TRUE(Session()->WaitForStops(1));
    // Read with no wait of its own: the check relies on a stop being counted only after the bars
    // were refreshed.
    EXPECT_STREQ(pWatch->GetItemText(0, 1), "10");
    EXPECT_STREQ(pWatch->GetItemText(1, 1), "(null)") << "an empty value by its code";
    EXPECT_EQ(stack(), (std::vector<std::string>{"1: anonymous block"}));

    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F11"));
    ASSERT_TRUE(Session()->WaitForStops(2));
    EXPECT_STREQ(pWatch->GetItemText(0, 1), "20") << "read again at the second stop";
    EXPECT_EQ(stack(), (std::vector<std::string>{"2: anonymous block", "3: SCOTT.P"}))
        << "the last line at the root";

    // A text dropped at the stop is read through the thread of the last refresh.
    AOracleDebuggerDebug* pThread = pWatch->GetLastThread();
    ASSERT_NE(pThread, nullptr);
    COleDataSource source;
    // Two bytes: the letter and its terminating zero, as CF_TEXT requires.
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, 2);
    std::memcpy(::GlobalLock(hText), "Y", 2);
    ::GlobalUnlock(hText);
    // The data source takes over the memory block, so it is not freed here.
    source.CacheGlobalData(CF_TEXT, hText);
    EXPECT_EQ(AfxTestDragIn(source, DROPEFFECT_COPY, {{pWatch, 10, 30}}),
              static_cast<DROPEFFECT>(DROPEFFECT_COPY));
    EXPECT_STREQ(pWatch->GetItemText(0, 0), "Y");
    EXPECT_STREQ(pWatch->GetItemText(0, 1), "dropped");
    EXPECT_STREQ(pWatch->GetItemText(1, 1), "20");

    HANDLE hThread = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        ASSERT_NE(window.pResult->GetDebuggerThread(), nullptr);
        ::DuplicateHandle(::GetCurrentProcess(), window.pResult->GetDebuggerThread()->m_hThread,
                          ::GetCurrentProcess(), &hThread, 0, FALSE, DUPLICATE_SAME_ACCESS);
    }
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    EXPECT_EQ(::WaitForSingleObject(hThread, INFINITE), WAIT_OBJECT_0);
    ::CloseHandle(hThread);
    EXPECT_EQ(pWatch->GetLastThread(), nullptr) << "forgotten when the session's thread went";
    // With no thread to read through, the refresh must leave the old texts in place, so row 0
    // still shows "dropped".
    pWatch->RefreshValues(nullptr);
    EXPECT_STREQ(pWatch->GetItemText(0, 1), "dropped") << "nothing read through a thread that went";
    // The watches belong to the application and not to this test's windows, so they are removed
    // before the next test.
    AOracleUtil().DeleteAllWatches();
    Main()->SetDebuggerRunning(FALSE);
    window.pFrame->SetCloseLockMessage(0);
}
