// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the engine's function interface: one engine per process, the results without engine,
// the built-in registrations and the refusals of constants, functions and host objects; runs on
// the interpreter thread with their messages to a host window, the run modes, breakpoints and
// inspection, host functions, and the stop in every place a thread can wait.
#include "basic/BasicApi.h"
#include "basic/c_engine.h"
#include "basic_api/basic_engine/support/ScriptHost.h"

#include "core/KernelObjects.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
int32_t Nothing(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

class Named : public cobject
{
public:
    explicit Named(const char* pszName, int* pDeleted = nullptr) : m_pszName(pszName), m_pDeleted(pDeleted) {}
    ~Named() override
    {
        if (m_pDeleted)
            ++*m_pDeleted;
    }
    const char* GetName() override { return m_pszName; }

private:
    const char* m_pszName;
    int* m_pDeleted;
};

class BasicApiTest : public testing::Test
{
protected:
    void TearDown() override { BasicDestroyEngine(); }
};

constexpr UINT kError = 1025;
constexpr UINT kHalted = 1026;
constexpr UINT kFinished = 1027;

// The lines joined, each ended by CR LF.
std::string Script(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Runs the events until the count of 1026 passes nHalts or the run has finished; true on a halt.
bool PumpToHaltOrEnd(ScriptHost& host, int nHalts)
{
    AfxPumpTestEventsUntil([&] { return host.Count(kHalted) > nHalts || host.Count(kFinished) > 0; }, 60000);
    return host.Count(kHalted) > nHalts && host.Count(kFinished) == 0;
}

// Runs the events until the condition holds (a minute at most, the guard of a hanging test).
bool PumpUntil(const std::function<bool()>& done)
{
    return AfxPumpTestEventsUntil(done, 60000) != FALSE;
}

// A host function whose calls the tests follow: it tells that it was entered, then waits for
// what the test gives it to wait for.
struct Blocker
{
    HANDLE hEntered = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE hRelease = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HWND hHost = nullptr;
    std::atomic<LRESULT> sendResult{0};
    ~Blocker()
    {
        CloseHandle(hEntered);
        CloseHandle(hRelease);
    }
};
Blocker* g_pBlocker = nullptr;

int32_t Twice(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    if (nArgs == 1)
        pResult->SetInteger(pArgs[0].GetInteger() * 2);
    return 0;
}

// Waits for the stop (the engine sets its I/O event), then sends the host window a message that
// only the user-interface thread can answer, while that thread waits in BasicStop.
int32_t SendAfterStop(int32_t, BasicVariant*, BasicVariant*)
{
    SetEvent(g_pBlocker->hEntered);
    WaitForSingleObject(BasicGetEngine()->GetIoEvent(), INFINITE);
    g_pBlocker->sendResult = SendMessage(g_pBlocker->hHost, WM_GETTEXTLENGTH, 0, 0);
    return 0;
}

// Ignores the stop until the test releases it (a host function stuck in a long operation).
int32_t IgnoreStop(int32_t, BasicVariant*, BasicVariant*)
{
    SetEvent(g_pBlocker->hEntered);
    WaitForSingleObject(g_pBlocker->hRelease, INFINITE);
    return 0;
}
} // namespace

TEST_F(BasicApiTest, WithoutEngineEveryFunctionReturnsAtOnce)
{
    EXPECT_EQ(BasicEngineExists(), 0);
    EXPECT_EQ(BasicLoadSource("print 1\r\n"), 0);
    EXPECT_EQ(BasicRun(1, -1), 0);
    EXPECT_EQ(BasicIsRunning(), 0);
    EXPECT_EQ(BasicIsStopped(), 0);
    EXPECT_EQ(BasicGetTerminalWindow(), nullptr);
    BasicVariant value(5);
    EXPECT_EQ(BasicGetLocalCount(), 0);
    EXPECT_EQ(BasicGetLocal(0, &value), 0);
    EXPECT_EQ(BasicGetGlobalCount(), 0);
    EXPECT_EQ(BasicGetGlobal(0, &value), 0);
    EXPECT_EQ(value.GetInteger(), 5);
    EXPECT_EQ(BasicSetBreakpoint(0), -1);
    int nState = 7;
    EXPECT_EQ(BasicToggleBreakpoint(0, &nState), -1);
    EXPECT_EQ(nState, 7);
    EXPECT_EQ(BasicAddIntegerConstant("A", 1), 0);
    EXPECT_EQ(BasicAddExtensionFunction("F", 0, &Nothing), 0);
    EXPECT_EQ(BasicGetObjectTable(), nullptr);
    EXPECT_EQ(BasicGetEngine(), nullptr);
    BasicSetHostWindow(reinterpret_cast<HWND>(0x10));
    EXPECT_EQ(BasicGetHostWindow(), nullptr);
    BasicStop();
    BasicDestroyEngine();
    // The terminal font is process-wide and kept with or without an engine.
    BasicSetTerminalFont(reinterpret_cast<HFONT>(0x20));
    EXPECT_EQ(BasicGetTerminalFont(), reinterpret_cast<HFONT>(0x20));
    BasicSetTerminalFont(nullptr);
}

TEST_F(BasicApiTest, SecondCreateIsRefusedAndLeavesTheFirstEngineUntouched)
{
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    c_engine* pFirst = BasicGetEngine();
    ASSERT_EQ(BasicAddIntegerConstant("KEEP", 7), 1);
    EXPECT_EQ(BasicCreateEngine(nullptr), 0);
    EXPECT_EQ(BasicGetEngine(), pFirst);
    BasicVariant value;
    EXPECT_EQ(pFirst->GetConstants().Get("keep", value), 1);
    EXPECT_EQ(value.GetInteger(), 7);

    BasicDestroyEngine();
    EXPECT_EQ(BasicEngineExists(), 0);
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    EXPECT_EQ(BasicGetEngine()->IsConstant("KEEP"), 0) << "a new engine starts with the built-ins only";
}

TEST_F(BasicApiTest, NewEngineHoldsTheBuiltInConstantsAndFunctions)
{
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    c_engine* pEngine = BasicGetEngine();
    const c_const_table& constants = pEngine->GetConstants();
    ASSERT_EQ(constants.GetCount(), 3);
    EXPECT_STREQ(constants.GetAt(0)->GetName(), "TRUE");
    EXPECT_STREQ(constants.GetAt(1)->GetName(), "FALSE");
    EXPECT_STREQ(constants.GetAt(2)->GetName(), "pi");
    EXPECT_EQ(constants.GetAt(2)->GetType(), BasicVariant::kFloating);

    const c_ext_func_table& functions = pEngine->GetFunctions();
    ASSERT_EQ(functions.GetCount(), c_engine::kBuiltinFunctionCount);
    EXPECT_STREQ(functions.GetAt(0)->szName, "sqr");
    EXPECT_STREQ(functions.GetAt(25)->szName, "chr");
    EXPECT_EQ(functions.GetAt(25)->nArgCount, -1);
    EXPECT_STREQ(functions.GetAt(32)->szName, "AsString");
}

TEST_F(BasicApiTest, TakenAndOverlongNamesAreRefused)
{
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    ASSERT_EQ(BasicAddIntegerConstant("ORACLE_DATABASE", 1), 1);
    ASSERT_EQ(BasicAddExtensionFunction("Output", 1, &Nothing), 1);
    ASSERT_EQ(BasicGetObjectTable()->AddChild(new Named("View")), 1);

    enum Kind
    {
        kConstant,
        kFunction,
    };
    struct Case
    {
        const char* id;
        Kind kind;
        std::string name;
        int expected;
    };
    const Case cases[] = {
        {"constant taken in another case", kConstant, "oracle_database", 0},
        {"constant named like a built-in function", kConstant, "Len", 0},
        {"constant named like a built-in constant", kConstant, "PI", 0},
        {"constant TRUE in lower case", kConstant, "true", 0},
        {"constant TRUE in mixed case", kConstant, "tRuE", 0},
        {"function named like FALSE", kFunction, "False", 0},
        {"constant named like a host function", kConstant, "OUTPUT", 0},
        {"constant named like a host object", kConstant, "view", 0},
        {"function named like a built-in function", kFunction, "LEN", 0},
        {"function named like a constant", kFunction, "True", 0},
        {"function named like a host object", kFunction, "VIEW", 0},
        {"function name of 64 characters", kFunction, std::string(64, 'f'), 1},
        {"function name of 65 characters", kFunction, std::string(65, 'g'), 0},
        {"function named like a host function in another case", kFunction, "oUTPUT", 0},
        {"new constant", kConstant, "MYSQL_DATABASE", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const int result = c.kind == kConstant ? BasicAddIntegerConstant(c.name.c_str(), 99)
                                               : BasicAddExtensionFunction(c.name.c_str(), 0, &Nothing);
        EXPECT_EQ(result, c.expected);
    }
    BasicVariant value;
    ASSERT_EQ(BasicGetEngine()->GetConstants().Get("ORACLE_DATABASE", value), 1);
    EXPECT_EQ(value.GetInteger(), 1) << "a refused constant keeps the first value";
    // A refused object stays the caller's; one wrongly adopted belongs to the table.
    auto refused = std::make_unique<Named>("VIEW");
    const int adopted = BasicGetObjectTable()->AddChild(refused.get());
    EXPECT_EQ(adopted, 0);
    if (adopted)
        (void)refused.release();
}

TEST_F(BasicApiTest, ArgumentCountsBelowMinusOneAcceptAnyNumber)
{
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    ASSERT_EQ(BasicAddExtensionFunction("Many", -5, &Nothing), 1);
    c_ext_func_entry entry;
    ASSERT_EQ(BasicGetEngine()->GetFunctions().Get("many", entry), 1);
    EXPECT_EQ(entry.nArgCount, -1);
    EXPECT_EQ(entry.pProc, &Nothing);
}

TEST_F(BasicApiTest, DestroyingTheEngineDeletesItsHostObjects)
{
    int nDeleted = 0;
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    ASSERT_EQ(BasicGetObjectTable()->AddChild(new Named("View", &nDeleted)), 1);
    BasicSetHostWindow(reinterpret_cast<HWND>(0x10));
    EXPECT_EQ(BasicGetHostWindow(), reinterpret_cast<HWND>(0x10));
    BasicDestroyEngine();
    EXPECT_EQ(nDeleted, 1);
    EXPECT_EQ(BasicGetHostWindow(), nullptr);
}

TEST(BasicApiRunTest, ARunPrintsOnItsThreadAndEndsWithOneFinishedMessage)
{
    ScriptHost host;
    ASSERT_TRUE(host.RunToEnd(Script({"for i = 1 to 3", "  print i * 2", "next"}).c_str()));
    EXPECT_EQ(host.Printed(), (std::vector<std::string>{"2", "4", "6"}));
    host.Pump();
    EXPECT_EQ(host.Messages(), (std::vector<ScriptHost::Message>{{kFinished, 0, {}}}));
    EXPECT_EQ(BasicIsRunning(), 0);
    // The program went with the run: a new run needs a new load, and that starts a new thread.
    EXPECT_EQ(BasicRun(1, -1), 0);
    EXPECT_TRUE(host.RunToEnd(Script({"print 9"}).c_str()));
    EXPECT_EQ(host.Printed().back(), "9");
    EXPECT_EQ(host.Count(kFinished), 2);
}

TEST(BasicApiRunTest, CompileErrorsArePostedAsRecordsAndNothingIsLoaded)
{
    ScriptHost host;
    EXPECT_EQ(BasicLoadSource(Script({"print 1", "len \"abc\""}).c_str()), 0);
    host.Pump();
    EXPECT_EQ(host.Errors(), (std::vector<ScriptHost::Message>{
                                 {kError, 1, "line :    1 error : '(' expected after sub name 'len'"}}));
    EXPECT_EQ(BasicRun(1, -1), 0);
}

TEST(BasicApiRunTest, RunIsRefusedAfterAStopThatFollowedALoadAndForUnknownModes)
{
    ScriptHost host;
    ASSERT_EQ(BasicLoadSource(Script({"print 1"}).c_str()), 1);
    EXPECT_EQ(BasicRun(0, -1), 0);
    EXPECT_EQ(BasicRun(6, -1), 0);
    EXPECT_EQ(BasicIsRunning(), 0);
    BasicStop();
    host.Pump();
    EXPECT_EQ(host.Count(kFinished), 1) << "the stop of a loaded program ends it once";
    EXPECT_EQ(BasicRun(1, -1), 0);
    host.Pump();
    EXPECT_EQ(host.Count(kFinished), 1);
}

TEST(BasicApiRunTest, LoadDuringARunIsRefusedAndChangesNothing)
{
    ScriptHost host;
    host.SetAnswers({});
    ASSERT_EQ(BasicLoadSource(Script({"input a", "print a"}).c_str()), 1);
    ASSERT_EQ(BasicRun(1, -1), 1);
    ASSERT_TRUE(PumpUntil([&] { return host.Engine().GetTerminal().IsInputMode() != 0; }));
    EXPECT_EQ(BasicLoadSource(Script({"print 2"}).c_str()), 0);
    EXPECT_EQ(BasicIsRunning(), 1);
    EXPECT_EQ(BasicIsStopped(), 0);
    // While it runs freely nobody reads its variables.
    EXPECT_EQ(BasicGetGlobalCount(), 0);
    host.Engine().GetTerminal().Type("5");
    host.Engine().GetTerminal().PressReturn();
    ASSERT_TRUE(host.PumpUntil(kFinished, 1));
    EXPECT_EQ(host.Printed().back(), "5") << "the running program was not replaced";
}

TEST(BasicApiRunTest, BreakpointsAreSetAndToggledThroughTheInterfaceAlsoWhileHalted)
{
    ScriptHost host;
    ASSERT_EQ(BasicLoadSource(Script({"a = 1", "", "b = 2", "c = 3", "d = 4"}).c_str()), 1);
    EXPECT_EQ(BasicSetBreakpoint(1), 2) << "a blank line gives the next statement's";
    EXPECT_EQ(BasicSetBreakpoint(9), -1) << "after the last statement";
    int nState = 7;
    EXPECT_EQ(BasicToggleBreakpoint(9, &nState), -1);
    EXPECT_EQ(nState, 7);
    EXPECT_EQ(BasicToggleBreakpoint(2, &nState), 2);
    EXPECT_EQ(nState, 0) << "toggled off again";
    EXPECT_EQ(BasicToggleBreakpoint(3, &nState), 3);
    EXPECT_EQ(nState, 1);

    ASSERT_EQ(BasicRun(1, -1), 1);
    ASSERT_TRUE(PumpToHaltOrEnd(host, 0));
    EXPECT_EQ(BasicIsStopped(), 1);
    // While halted at line 3: line 3 off, line 4 on.
    EXPECT_EQ(BasicToggleBreakpoint(3, &nState), 3);
    EXPECT_EQ(nState, 0);
    EXPECT_EQ(BasicSetBreakpoint(4), 4);
    ASSERT_EQ(BasicRun(1, -1), 1);
    ASSERT_TRUE(PumpToHaltOrEnd(host, 1));
    ASSERT_EQ(BasicRun(1, -1), 1);
    ASSERT_TRUE(host.PumpUntil(kFinished, 1));
    EXPECT_EQ(host.Halts(), (std::vector<int32_t>{3, 4}));
}

TEST(BasicApiRunTest, EachRunModeHaltsAtItsLinesInOrder)
{
    const std::vector<std::string> source = {
        "sub s",   // 0
        "  a = 1", // 1
        "  b = 2", // 2
        "endsub",  // 3
        "x = 1",   // 4
        "s",       // 5
        "y = 2",   // 6
    };
    struct Case
    {
        const char* id;
        int nMode;
        int nArgument;
        int nBreakpoint;            // -1: none
        std::vector<int> continues; // the mode of each continue; the last one repeats
        std::vector<int32_t> halts;
    };
    const Case cases[] = {
        {"1 run, halting at a breakpoint", 1, -1, 2, {1}, {2}},
        {"2 step out, from the main program", 2, -1, -1, {2}, {4}},
        {"2 step out, from inside the sub", 3, -1, -1, {3, 3, 2}, {4, 5, 1, 6}},
        {"3 step into", 3, -1, -1, {3}, {4, 5, 1, 2, 6}},
        {"4 step over", 4, -1, -1, {4}, {4, 5, 6}},
        {"5 run to a line", 5, 2, -1, {1}, {2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ScriptHost host;
        ASSERT_EQ(BasicLoadSource(Script(source).c_str()), 1);
        if (c.nBreakpoint >= 0)
        {
            ASSERT_EQ(BasicSetBreakpoint(c.nBreakpoint), c.nBreakpoint);
        }
        ASSERT_EQ(BasicRun(c.nMode, c.nArgument), 1);
        for (size_t nHalts = 0; PumpToHaltOrEnd(host, static_cast<int>(nHalts)); ++nHalts)
        {
            EXPECT_EQ(BasicIsStopped(), 1);
            ASSERT_EQ(BasicRun(c.continues[std::min(nHalts, c.continues.size() - 1)], c.nArgument), 1);
        }
        ASSERT_TRUE(host.PumpUntil(kFinished, 1));
        EXPECT_EQ(host.Halts(), c.halts);
    }
}

TEST(BasicApiRunTest, LocalsAndGlobalsAreReadWithTheirNamesAtAHalt)
{
    ScriptHost host;
    ASSERT_EQ(
        BasicLoadSource(
            Script({"sub s(p)", "  a = p + 1", "  b = \"x\"", "endsub", "g = 5", "s(7)", "h = 1"}).c_str()),
        1);
    ASSERT_EQ(BasicSetBreakpoint(2), 2);
    ASSERT_EQ(BasicSetBreakpoint(6), 6);
    ASSERT_EQ(BasicRun(1, -1), 1);

    ASSERT_TRUE(PumpToHaltOrEnd(host, 0));
    ASSERT_EQ(BasicGetLocalCount(), 2) << "inside the sub: its parameter and a, not yet b";
    BasicVariant value;
    ASSERT_EQ(BasicGetLocal(0, &value), 1);
    EXPECT_STREQ(value.GetName(), "p");
    EXPECT_EQ(value.GetInteger(), 7);
    ASSERT_EQ(BasicGetLocal(1, &value), 1);
    EXPECT_STREQ(value.GetName(), "a");
    EXPECT_EQ(value.GetInteger(), 8);
    EXPECT_EQ(BasicGetLocal(2, &value), 0);
    ASSERT_EQ(BasicGetGlobalCount(), 1);
    ASSERT_EQ(BasicGetGlobal(0, &value), 1);
    EXPECT_STREQ(value.GetName(), "g");
    EXPECT_EQ(value.GetInteger(), 5);

    ASSERT_EQ(BasicRun(1, -1), 1);
    ASSERT_TRUE(PumpToHaltOrEnd(host, 1));
    EXPECT_EQ(BasicGetLocalCount(), 0) << "the main program has no locals";
    EXPECT_EQ(BasicGetLocal(0, &value), 0);
    EXPECT_EQ(BasicGetGlobalCount(), 1);
    EXPECT_EQ(BasicGetGlobal(1, &value), 0);
    ASSERT_EQ(BasicRun(1, -1), 1);
    ASSERT_TRUE(host.PumpUntil(kFinished, 1));
    EXPECT_EQ(host.Halts(), (std::vector<int32_t>{2, 6}));
}

TEST(BasicApiRunTest, AHostFunctionRegisteredThroughTheInterfaceIsCalledByAScript)
{
    ScriptHost host;
    ASSERT_EQ(BasicAddExtensionFunction("Twice", 1, &Twice), 1);
    ASSERT_TRUE(host.RunToEnd(Script({"print Twice(21)", "Twice(1)", "print twice(\"4\") + 1"}).c_str()));
    EXPECT_EQ(host.Printed(), (std::vector<std::string>{"42", "9"}));
    EXPECT_TRUE(host.Errors().empty());
}

TEST(BasicApiRunTest, AStopDuringInputOrDialogEndsTheRunWithinTheWait)
{
    struct Case
    {
        const char* id;
        std::vector<std::string> source;
    };
    const Case cases[] = {
        {"input", {"input \"? \", a", "print a"}},
        {"dialog", {"dialog \"Form\"", "\"Name\", n", "enddialog", "print n"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ScriptHost host; // a user who never answers
        ASSERT_EQ(BasicLoadSource(Script(c.source).c_str()), 1);
        ASSERT_EQ(BasicRun(1, -1), 1);
        c_engine& engine = host.Engine();
        ASSERT_TRUE(PumpUntil(
            [&] { return engine.GetTerminal().IsInputMode() || engine.GetInputDialog().IsVisible(); }));
        BasicStop();
        // BasicStop returns with the thread gone only when it ended within the wait.
        EXPECT_EQ(BasicIsRunning(), 0);
        EXPECT_FALSE(engine.HasLiveThread());
        EXPECT_FALSE(engine.GetTerminal().IsVisible());
        EXPECT_FALSE(engine.GetInputDialog().IsVisible());
        EXPECT_EQ(engine.GetInputDialog().GetRowCount(), 0);
        host.Pump();
        EXPECT_EQ(host.Count(kFinished), 1) << testing::PrintToString(host.Messages());
        EXPECT_EQ(host.Printed().size(), std::string(c.id) == "input" ? 1u : 0u)
            << testing::PrintToString(host.Printed());
    }
}

TEST(BasicApiRunTest, AStopWhileAHostFunctionSendsToTheHostWindowIsServed)
{
    ScriptHost host;
    Blocker blocker;
    blocker.hHost = host.Window();
    g_pBlocker = &blocker;
    ASSERT_EQ(BasicAddExtensionFunction("SendAfterStop", 0, &SendAfterStop), 1);
    ASSERT_EQ(BasicLoadSource(Script({"SendAfterStop()", "print 1"}).c_str()), 1);
    ASSERT_EQ(BasicRun(1, -1), 1);
    ASSERT_EQ(WaitForSingleObject(blocker.hEntered, 60000), WAIT_OBJECT_0);
    // The stop's wait carries out the window call the thread makes meanwhile.
    BasicStop();
    EXPECT_EQ(BasicIsRunning(), 0);
    EXPECT_FALSE(host.Engine().HasLiveThread());
    EXPECT_EQ(blocker.sendResult.load(), static_cast<LRESULT>(std::string("Script host").size()));
    host.Pump();
    EXPECT_EQ(host.Count(kFinished), 1);
    EXPECT_TRUE(host.Printed().empty());
    g_pBlocker = nullptr;
}

TEST(BasicApiRunTest, AHostFunctionThatIgnoresTheStopIsLeftToReturn)
{
    ScriptHost host;
    Blocker blocker;
    g_pBlocker = &blocker;
    ASSERT_EQ(BasicAddExtensionFunction("IgnoreStop", 0, &IgnoreStop), 1);
    ASSERT_EQ(BasicLoadSource(Script({"IgnoreStop()", "print 1"}).c_str()), 1);
    ASSERT_EQ(BasicRun(1, -1), 1);
    ASSERT_EQ(WaitForSingleObject(blocker.hEntered, 60000), WAIT_OBJECT_0);
    BasicStop();
    host.Pump();
    EXPECT_EQ(host.Count(kFinished), 1) << "the host hears of the end at once";
    EXPECT_TRUE(host.Engine().WasAbandoned());
    EXPECT_FALSE(host.Engine().GetTerminal().IsVisible());
    EXPECT_EQ(BasicIsRunning(), 1);
    EXPECT_EQ(BasicLoadSource(Script({"print 2"}).c_str()), 0);
    EXPECT_EQ(BasicRun(1, -1), 0);
    BasicStop();
    host.Pump();
    EXPECT_EQ(host.Count(kFinished), 1) << "a second stop of the same run posts nothing more";

    SetEvent(blocker.hRelease);
    ASSERT_TRUE(PumpUntil([] { return BasicIsRunning() == 0; }));
    EXPECT_TRUE(host.RunToEnd(Script({"print 2"}).c_str()));
    EXPECT_EQ(host.Printed(), (std::vector<std::string>{"2"})) << "the stopped program ran no further";
    EXPECT_EQ(host.Count(kFinished), 2) << "no second 1027 for the stopped run";
    g_pBlocker = nullptr;
}

TEST(BasicApiRunTest, AThousandNestedCallsRunOnTheInterpreterThread)
{
    ScriptHost host;
    const std::vector<std::string> depth = {"function f(n)", "  if n > 0 then f = f(n - 1) + 1 else f = 0",
                                            "endfunction"};
    std::vector<std::string> source = depth;
    source.push_back("print f(999)"); // 1000 calls
    ASSERT_TRUE(host.RunToEnd(Script(source).c_str()));
    EXPECT_EQ(host.Printed(), (std::vector<std::string>{"999"}));
    EXPECT_TRUE(host.Errors().empty());

    source = depth;
    source.push_back("print f(1000)");
    ASSERT_TRUE(host.RunToEnd(Script(source).c_str()));
    host.Pump();
    EXPECT_EQ(host.Errors(),
              (std::vector<ScriptHost::Message>{
                  {kError, 1, "line :    1 error : recursion too deep (more than 1000 calls)."}}));
    EXPECT_EQ(host.Printed(), (std::vector<std::string>{"999"}))
        << "the print holding the failed call adds nothing to the first run's line";
}
