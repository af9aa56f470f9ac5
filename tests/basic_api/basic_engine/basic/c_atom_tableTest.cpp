// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the compiled program's table: routine lookup, breakpoints, and the interpreter loop in
// its five run modes, run on a thread of its own while the test plays the host window that
// answers each halt (a new mode, then the continue event) or stops the script.
#include "basic/c_atom_table.h"

#include "basic/atoms/c_atom.h"
#include "basic/atoms/c_routine_entry_atom.h"
#include "basic/c_call_stack.h"
#include "basic/c_engine_notifier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A statement that writes its line into the run's log, then does what the test gave it or goes
// on to the atom appended after it.
class TestAtom : public c_atom
{
public:
    TestAtom(c_atom_table& table, int32_t nKind, int32_t nLine, std::string& log)
        : c_atom(table, nKind, nLine), m_log(log)
    {
    }

    void Execute() override
    {
        m_log += std::to_string(GetLine()) + " ";
        if (action)
            action();
        else
            m_table.SetCurrent(pNext);
    }

    c_atom* pNext = nullptr;
    std::function<void()> action;

private:
    std::string& m_log;
};

// The host: each halt is logged as H<line> on the interpreter thread (in order with the
// statements) and answered from the test's list on the host's thread once the loop waits. An
// answer of mode 0, and any halt beyond the list, stops the script.
class ScriptedHost : public c_engine_notifier
{
public:
    struct Answer
    {
        int32_t nMode;
        int32_t nTarget = -1;
    };

    explicit ScriptedHost(std::string& log) : m_log(log) {}

    void PostToHost(UINT nMessage, WPARAM wParam, LPARAM) override
    {
        if (nMessage == kHaltedMessage)
            m_log += "H" + std::to_string(wParam) + " ";
        Post(nMessage);
    }
    void ReportError(const char*, int32_t) override {}
    bool IsStopRequested() const override { return m_bStop.load(); }
    void Beep(int32_t, int32_t) override {}

    // What the engine's stop does to the loop.
    void RequestStop(c_atom_table& table)
    {
        m_bStop.store(true);
        table.Stop();
    }

    // Answers the halts until the run has ended.
    void Serve(c_atom_table& table, std::vector<Answer> answers)
    {
        size_t nNext = 0;
        for (;;)
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cv.wait(lock, [this] { return !m_messages.empty(); });
            const UINT nMessage = m_messages.front();
            m_messages.pop_front();
            lock.unlock();
            if (nMessage == kFinishedMessage)
                return;
            // The loop posts before it waits; the host answers a script that is halted.
            while (!table.IsHalted())
                std::this_thread::yield();
            const Answer answer = nNext < answers.size() ? answers[nNext++] : Answer{0};
            if (answer.nMode == 0)
            {
                RequestStop(table);
                continue;
            }
            table.SetRunMode(answer.nMode);
            table.SetTargetLine(answer.nTarget);
            table.Continue();
        }
    }

    void Post(UINT nMessage)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_messages.push_back(nMessage);
        }
        m_cv.notify_one();
    }

private:
    std::string& m_log;
    std::atomic<bool> m_bStop{false};
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<UINT> m_messages;
};

using Answers = std::vector<ScriptedHost::Answer>;

class c_atom_tableTest : public testing::Test
{
protected:
    // Appends a statement; the previous one goes on to it unless the test links it otherwise.
    TestAtom* Add(int32_t nLine, int32_t nKind = 0)
    {
        auto* pAtom = new TestAtom(table, nKind, nLine, log);
        Append(pAtom);
        return pAtom;
    }
    c_routine_entry_atom* AddFunction(int32_t nLine, const char* pszName)
    {
        auto* pEntry = new c_routine_entry_atom(table, stack, nLine);
        pEntry->SetName(pszName);
        pEntry->SetIsSub(0);
        Append(pEntry);
        return pEntry;
    }
    // A call statement: the next statement is where the routine returns to.
    TestAtom* AddCall(int32_t nLine, c_atom* pEntry)
    {
        TestAtom* pCall = Add(nLine, 14);
        pCall->action = [this, pCall, pEntry]
        {
            ASSERT_EQ(stack.Push(pCall->pNext), 1);
            table.SetCurrent(pEntry);
        };
        return pCall;
    }
    // A routine's end: back to the caller, or the end of a function's nested run.
    TestAtom* AddRoutineEnd(int32_t nLine)
    {
        TestAtom* pEnd = Add(nLine, c_atom::kRoutineEnd);
        pEnd->action = [this] { table.SetCurrent(stack.IsExpressionCall() ? nullptr : stack.Pop()); };
        return pEnd;
    }

    // 0 sub s / 1 a / 2 b / 3 end sub / 4 x / 5 call s / 6 y / 7 z, the main program at line 4.
    void BuildSubProgram()
    {
        TestAtom* pEntry = Add(0, c_atom::kRoutineEntry);
        Add(1);
        Add(2);
        AddRoutineEnd(3);
        TestAtom* pMain = Add(4);
        AddCall(5, pEntry);
        Add(6);
        Add(7);
        table.SetEntry(pMain);
    }

    // Runs the program from the start in the mode and returns the log (statements by their
    // lines, halts as H<line>).
    std::string Run(int32_t nMode, Answers answers, int32_t nTarget = -1)
    {
        table.SetRunMode(nMode);
        table.SetTargetLine(nTarget);
        std::thread interpreter(
            [this]
            {
                table.Run();
                host.Post(c_engine_notifier::kFinishedMessage);
            });
        host.Serve(table, std::move(answers));
        interpreter.join();
        EXPECT_FALSE(table.IsRunning());
        if (!log.empty())
            log.pop_back();
        return log;
    }

    void ResetProgram()
    {
        table.Reset();
        m_pLast = nullptr;
        log.clear();
    }

    std::string log;
    ScriptedHost host{log};
    c_call_stack stack;
    c_atom_table table{stack, &host};

private:
    void Append(c_atom* pAtom)
    {
        if (auto* pTest = dynamic_cast<TestAtom*>(m_pLast))
            pTest->pNext = pAtom;
        else if (auto* pEntry = dynamic_cast<c_routine_entry_atom*>(m_pLast))
            pEntry->m_pnext = pAtom;
        table.Append(pAtom);
        m_pLast = pAtom;
    }

    c_atom* m_pLast = nullptr;
};
} // namespace

TEST_F(c_atom_tableTest, RunWithoutBreakpointsGoesToTheEndWithoutHalting)
{
    BuildSubProgram();
    EXPECT_EQ(Run(1, {}), "4 5 0 1 2 3 6 7");
}

TEST_F(c_atom_tableTest, ABreakpointHaltsBeforeItsStatementWhichTheNextRunExecutes)
{
    BuildSubProgram();
    ASSERT_EQ(table.SetBreakpoint(2), 2);
    ASSERT_EQ(table.SetBreakpoint(6), 6);
    EXPECT_EQ(Run(1, {{1}, {1}}), "4 5 0 1 H2 2 3 H6 6 7");
}

TEST_F(c_atom_tableTest, StepIntoHaltsBeforeEveryStatementButRoutineEntriesAndEnds)
{
    BuildSubProgram();
    EXPECT_EQ(Run(3, {{3}, {3}, {3}, {3}, {3}, {3}}), "H4 4 H5 5 0 H1 1 H2 2 3 H6 6 H7 7");
}

TEST_F(c_atom_tableTest, StepIntoRunsTheRestOfTheLineItLeaves)
{
    Add(0);
    Add(0);
    Add(1);
    Add(1);
    Add(2);
    EXPECT_EQ(Run(3, {{3}, {3}, {3}}), "H0 0 0 H1 1 1 H2 2");
}

TEST_F(c_atom_tableTest, RunUntilReturnHaltsAfterTheRoutineEnd)
{
    BuildSubProgram();
    // Stepped into the sub, then run until it returns.
    EXPECT_EQ(Run(3, {{3}, {3}, {2}, {1}}), "H4 4 H5 5 0 H1 1 2 3 H6 6 7");
}

TEST_F(c_atom_tableTest, RunUntilReturnInTheMainProgramHaltsOnlyAtBreakpoints)
{
    BuildSubProgram();
    ASSERT_EQ(table.SetBreakpoint(7), 7);
    EXPECT_EQ(Run(2, {{2}, {2}}), "H4 4 5 0 1 2 3 6 H7 7");
}

TEST_F(c_atom_tableTest, StepOverRunsACallThroughAndHaltsAtTheNextLine)
{
    BuildSubProgram();
    // Halted on the call by a breakpoint: the step goes on from there without a second halt.
    ASSERT_EQ(table.SetBreakpoint(5), 5);
    EXPECT_EQ(Run(1, {{4}, {4}, {4}}), "4 H5 5 0 1 2 3 H6 6 H7 7");
}

TEST_F(c_atom_tableTest, StepOverStillHaltsAtABreakpointInsideTheCall)
{
    BuildSubProgram();
    ASSERT_EQ(table.SetBreakpoint(2), 2);
    EXPECT_EQ(Run(4, {{4}, {4}, {1}}), "H4 4 H5 5 0 1 H2 2 3 6 7");
}

TEST_F(c_atom_tableTest, RunToLineHaltsThereWithoutRunningItAndAgainWithTheSameTarget)
{
    BuildSubProgram();
    EXPECT_EQ(Run(5, {{5, 6}, {5, 2}}, 6), "4 5 0 1 2 3 H6 H6 6 7");
}

TEST_F(c_atom_tableTest, RunToALineWithoutStatementRunsToTheEnd)
{
    BuildSubProgram();
    EXPECT_EQ(Run(5, {}, 100), "4 5 0 1 2 3 6 7");
}

TEST_F(c_atom_tableTest, RunToANegativeLineIsARun)
{
    BuildSubProgram();
    EXPECT_EQ(Run(5, {}, -1), "4 5 0 1 2 3 6 7");
    EXPECT_EQ(table.GetRunMode(), 1);

    log.clear();
    ASSERT_EQ(table.SetBreakpoint(1), 1);
    EXPECT_EQ(Run(5, {{5, -1}}, -1), "4 5 0 H1 1 2 3 6 7");
}

TEST_F(c_atom_tableTest, TheSteppingModesHaltBeforeTheFirstStatement)
{
    for (int32_t nMode : {2, 3, 4})
    {
        ResetProgram();
        Add(3);
        Add(4);
        EXPECT_EQ(Run(nMode, {{1}}), "H3 3 4") << nMode;
    }
}

// The loop once halted a second time at a breakpoint when the host continued there in another
// mode, counted the routine depth from wherever it had been left, and ran the statement after a
// breakpoint without looking at its own breakpoint.
TEST_F(c_atom_tableTest, HaltsAreNeitherRepeatedNorSkippedWhenTheModeChanges)
{
    BuildSubProgram();
    ASSERT_EQ(table.SetBreakpoint(5), 5);
    ASSERT_EQ(table.SetBreakpoint(2), 2);
    // Stepping onto a breakpoint, then running: no second halt on line 5.
    EXPECT_EQ(Run(3, {{3}, {1}, {1}}), "H4 4 H5 5 0 1 H2 2 3 6 7");

    // Stepping over the call halts at the breakpoint inside; run until return from there halts
    // when that sub returns.
    log.clear();
    EXPECT_EQ(Run(1, {{4}, {2}, {1}}), "4 H5 5 0 1 H2 2 3 H6 6 7");

    // Two breakpoints in a row both halt in run-until-return.
    log.clear();
    ASSERT_EQ(table.SetBreakpoint(1), 1);
    table.ToggleBreakpoint(5, nullptr);
    EXPECT_EQ(Run(2, {{2}, {2}, {2}, {1}}), "H4 4 5 0 H1 1 H2 2 3 H6 6 7");
}

TEST_F(c_atom_tableTest, AStopWhileHaltedEndsTheRun)
{
    BuildSubProgram();
    ASSERT_EQ(table.SetBreakpoint(1), 1);
    EXPECT_EQ(Run(1, {{0}}), "4 5 0 H1");
}

TEST_F(c_atom_tableTest, AStopDuringAStatementEndsTheRunAfterIt)
{
    Add(0);
    TestAtom* pStopping = Add(1);
    Add(2);
    // The statement names its successor after the stop cleared the current one.
    pStopping->action = [this, pStopping]
    {
        host.RequestStop(table);
        table.SetCurrent(pStopping->pNext);
    };
    EXPECT_EQ(Run(1, {}), "0 1");
}

TEST_F(c_atom_tableTest, AFunctionCalledInAnExpressionHaltsInsideAndReturnsItsResult)
{
    // 0 function f / 1 f = 7 / 2 end function / 3 print f() / 4 z
    c_routine_entry_atom* pEntry = AddFunction(0, "f");
    Add(1)->action = [this]
    {
        stack.Resolve("F").SetInteger(7);
        table.SetCurrent(table.GetAt(2));
    };
    AddRoutineEnd(2);
    TestAtom* pPrint = Add(3);
    Add(4);
    table.SetEntry(pPrint);
    BasicVariant result;
    int32_t nTopInside = -1;
    pPrint->action = [&]
    {
        ASSERT_EQ(stack.Push(nullptr), 1);
        result = table.CallFunction(pEntry);
        nTopInside = stack.GetTop();
        table.SetCurrent(pPrint->pNext);
    };
    ASSERT_EQ(table.SetBreakpoint(1), 1);

    EXPECT_EQ(Run(1, {{1}}), "3 H1 1 2 4");
    EXPECT_EQ(result.GetType(), BasicVariant::kInteger);
    EXPECT_EQ(result.GetInteger(), 7);
    EXPECT_STREQ(result.GetName(), "f");
    EXPECT_EQ(nTopInside, 0);

    // Stepping enters the function without halting at its entry or its end.
    log.clear();
    result = BasicVariant();
    EXPECT_EQ(Run(3, {{3}, {3}, {3}, {3}}), "H3 3 H1 1 2 H4 4");
    EXPECT_EQ(result.GetInteger(), 7);
}

TEST_F(c_atom_tableTest, FindRoutineMatchesKindAndTheFirst64CharactersWithoutCase)
{
    const std::string longName(70, 'r');
    Add(0, c_atom::kRoutineEntry); // not a routine entry of the parser: never an answer
    c_routine_entry_atom* pSub = AddFunction(1, "Report");
    pSub->SetIsSub(1);
    c_routine_entry_atom* pFunction = AddFunction(2, "report");
    c_routine_entry_atom* pLong = AddFunction(3, longName.c_str());

    EXPECT_EQ(table.FindRoutine("REPORT", 1), pSub);
    EXPECT_EQ(table.FindRoutine("Report", 0), pFunction);
    EXPECT_EQ(table.FindRoutine("Repor", 0), nullptr);
    EXPECT_EQ(table.FindRoutine((longName + "x").c_str(), 0), pLong);
    EXPECT_EQ(table.FindRoutine(longName.c_str(), 1), nullptr);
}

TEST_F(c_atom_tableTest, BreakpointsLandOnTheNextStatementAndToggle)
{
    Add(0);
    Add(2);
    Add(5);
    EXPECT_EQ(table.SetBreakpoint(1), 2);
    EXPECT_TRUE(table.GetAt(1)->HasBreakpoint());
    EXPECT_EQ(table.SetBreakpoint(-4), 0);
    EXPECT_EQ(table.SetBreakpoint(6), -1);

    int32_t nState = 42;
    EXPECT_EQ(table.ToggleBreakpoint(3, &nState), 5);
    EXPECT_EQ(nState, 1);
    EXPECT_EQ(table.ToggleBreakpoint(4, &nState), 5);
    EXPECT_EQ(nState, 0);
    EXPECT_FALSE(table.GetAt(2)->HasBreakpoint());
    nState = 42;
    EXPECT_EQ(table.ToggleBreakpoint(6, &nState), -1);
    EXPECT_EQ(nState, 42);
}

TEST_F(c_atom_tableTest, ResetDeletesTheProgramAndItsRunState)
{
    BuildSubProgram();
    table.SetRunMode(4);
    table.SetTargetLine(9);
    ResetProgram();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.GetEntry(), nullptr);
    EXPECT_EQ(table.GetRunMode(), 0);
    EXPECT_EQ(table.GetTargetLine(), -1);
    // An empty program has nothing to run.
    EXPECT_EQ(Run(3, {}), "");
}
