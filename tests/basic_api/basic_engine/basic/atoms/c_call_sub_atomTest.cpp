// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of routine calls, as statements and from expressions: scopes, the return to the caller,
// recursion (also around loops), the end of a routine without a call, and the bound on the depth.
#include "basic/atoms/c_call_sub_atom.h"

#include "basic/atoms/c_assign_atom.h"
#include "basic/atoms/c_do_atom.h"
#include "basic/atoms/c_end_sub_atom.h"
#include "basic/c_expression.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using E = c_expression;

c_expression* Minus1(AdaptorAssembler& a, const char* pszName)
{
    // This only builds the expression tree. The variable is looked up when the program runs, so in
    // a recursive routine each level subtracts from its own parameter.
    return a.Op(E::kSubtract, a.Var(pszName), a.Int(1));
}

TEST(c_call_sub_atomTest, ASubChangesGlobalsWhileItsParametersAndLocalsStayItsOwn)
{
    AdaptorAssembler a;
    // inner reads "mine", a local of its caller: it sees a new local of its own instead.
    c_routine_entry_atom* pInner =
        a.Sub("inner", {}, [&](c_routine_entry_atom*) { a.Assign("seen", a.Var("mine")); });
    // The lambda assembles the body now, but its statements run only when the call in the main
    // program reaches them. By then g, seen and trace exist as globals, so assignments to them
    // inside a routine go to the globals, while "mine" has no global and becomes a local.
    c_routine_entry_atom* pOuter = a.Sub("outer", {{"p"}},
                                         [&](c_routine_entry_atom*)
                                         {
                                             a.Assign("g", a.Op(E::kAdd, a.Var("g"), a.Var("p")));
                                             a.Assign("p", a.Int(99));
                                             a.Assign("mine", a.Int(5));
                                             a.CallSub(pInner);
                                             // Evaluated after inner has returned, so 99 + 5 = 104
                                             // shows that the caller's parameter and local are
                                             // visible again, unchanged.
                                             a.Append("trace", a.Op(E::kAdd, a.Var("p"), a.Var("mine")));
                                         });
    a.Assign("trace", a.Str(""));
    a.Assign("g", a.Int(1));
    a.Assign("p", a.Int(7));
    // Starting at -1 makes the later 0 meaningful: it can only come from inner reading a new
    // variable, which begins as integer zero.
    a.Assign("seen", a.Int(-1));
    // The argument shares its name with the parameter. Inside outer p becomes 99, yet the global
    // keeps 7 because the parameter is a separate variable; g becomes 1 + 7 = 8.
    a.CallSub(pOuter, {a.Var("p")});
    a.Append("trace", a.Str(" after"));
    a.Run();
    EXPECT_EQ(a.Text("g"), "8");
    EXPECT_EQ(a.Text("p"), "7");
    EXPECT_EQ(a.Text("seen"), "0");
    EXPECT_EQ(a.Text("trace"), "104 after");
    EXPECT_FALSE(a.HasGlobal("mine"));
    EXPECT_EQ(a.Stack().GetTop(), 0);
}

TEST(c_call_sub_atomTest, AFunctionCalledAsAStatementRunsAndItsResultIsDropped)
{
    AdaptorAssembler a;
    c_routine_entry_atom* pF = a.Function("f", {},
                                          [&](c_routine_entry_atom* pSelf)
                                          {
                                              a.Assign("ran", a.Int(1));
                                              // A function returns its result by assigning to its
                                              // own name.
                                              a.Assign(pSelf->GetName(), a.Int(5));
                                          });
    a.Assign("ran", a.Int(0));
    a.CallSub(pF);
    // Outside the function, f is an ordinary unset variable. Reading 0 here shows that the dropped
    // result 5 did not leak into the main program's scope.
    a.Assign("after", a.Var("f"));
    a.Run();
    EXPECT_EQ(a.Text("ran"), "1");
    EXPECT_EQ(a.Text("after"), "0");
}

TEST(c_call_sub_atomTest, ACallAsTheLastMainStatementEndsTheRunWhenTheRoutineEnds)
{
    AdaptorAssembler a;
    c_routine_entry_atom* pHelper =
        a.Function("helper", {}, [&](c_routine_entry_atom* pSelf) { a.Assign(pSelf->GetName(), a.Int(2)); });
    // The routine itself calls a function, so two returns are needed: helper's goes back into the
    // middle of an expression, and last's finds no further main statement. g goes from 2 to 3 on
    // the way.
    c_routine_entry_atom* pLast = a.Sub("last", {},
                                        [&](c_routine_entry_atom*)
                                        {
                                            a.Assign("g", a.Call(pHelper));
                                            a.Append("g", a.Int(1));
                                        });
    a.Assign("g", a.Int(0));
    a.CallSub(pLast);
    a.Run();
    EXPECT_EQ(a.Text("g"), "3");
    EXPECT_FALSE(a.Table().IsRunning());
}

TEST(c_call_sub_atomTest, TheEndOfARoutineReachedWithoutACallEndsTheRunAndKeepsTheGlobals)
{
    AdaptorAssembler a;
    a.Sub("s", {}, [&](c_routine_entry_atom*) { a.Assign("inside", a.Int(1)); });
    c_end_sub_atom* pEnd = a.LastRoutineEnd();
    c_assign_atom* pFirst = a.Assign("x", a.Int(1));
    // Redirecting the link sends control from the first assignment straight to the end of s, with
    // no call made. The end atom therefore meets an empty call stack and has to finish the run
    // instead of returning to a caller.
    pFirst->m_pnext = pEnd;
    a.Run();
    EXPECT_EQ(a.Stack().GetTop(), 0);
    EXPECT_EQ(a.Text("x"), "1");
    // The body of s is bypassed, so its assignment never ran.
    EXPECT_FALSE(a.HasGlobal("inside"));
    EXPECT_TRUE(a.Errors().empty());
}

TEST(c_call_sub_atomTest, AFactorialRecursingInItsReturnExpressionIsRightAtEachDepth)
{
    // fact(n): if n <= 1 then fact = 1 else fact = n * fact(n - 1); then the parameter is traced,
    // after the inner calls have returned.
    AdaptorAssembler a;
    c_routine_entry_atom* pFact = a.Function(
        "fact", {{"n"}},
        [&](c_routine_entry_atom* pSelf)
        {
            // The multiplication needs this level's n while the inner call has its own. If the
            // levels shared one n, the products would come out wrong.
            a.If(
                a.Op(E::kLessOrEqual, a.Var("n"), a.Int(1)), [&] { a.Assign("fact", a.Int(1)); },
                [&] { a.Assign("fact", a.Op(E::kMultiply, a.Var("n"), a.Call(pSelf, {Minus1(a, "n")}))); });
            // This follows the recursion in each level, so the innermost call writes first and
            // fact(6) leaves "1 2 3 4 5 6 ". Adding a text to n joins them.
            a.Append("trace", a.Op(E::kAdd, a.Var("n"), a.Str(" ")));
        });
    a.Assign("trace", a.Str(""));
    a.Assign("out", a.Str(""));
    a.For("i", a.Int(1), a.Int(10), nullptr,
          [&] { a.Append("out", a.Op(E::kAdd, a.Call(pFact, {a.Var("i")}), a.Str(","))); });
    // Clears what the ten calls in the loop traced, so that only fact(6) is left to check.
    a.Assign("trace", a.Str(""));
    a.Assign("six", a.Call(pFact, {a.Int(6)}));
    a.Run();
    EXPECT_EQ(a.Text("out"), "1,2,6,24,120,720,5040,40320,362880,3628800,");
    EXPECT_EQ(a.Text("six"), "720");
    EXPECT_EQ(a.Text("trace"), "1 2 3 4 5 6 ");
    EXPECT_EQ(a.Stack().GetTop(), 0);
}

// What walk(d) writes when every level runs its own loop of three passes around the call of the
// next level, down to level 2.
std::string ExpectedWalk(int nDepth)
{
    // Level 2 gives "222", level 1 gives "1222" three times, and level 0 puts "0" before those 12
    // characters, again three times: 39 characters in all.
    std::string text;
    for (int n = 1; n <= 3; ++n)
    {
        text += std::to_string(nDepth);
        if (nDepth < 2)
            text += ExpectedWalk(nDepth + 1);
    }
    return text;
}

TEST(c_call_sub_atomTest, ARoutineLoopingAroundItsOwnCallCompletesEveryPassOfEveryLevel)
{
    // sub walk(d): for i = 1 to 3: trace = trace + d: if d < 2 then walk(d + 1): next; and the same
    // with do ... loop until around the call, and a function recursing from an expression.
    AdaptorAssembler a;
    c_routine_entry_atom* pWalk =
        a.Sub("walk", {{"d"}},
              [&](c_routine_entry_atom* pSelf)
              {
                  // No global i exists, so each call counts with its own. With a shared counter
                  // the inner loop would run it to its end, and the outer level would stop after
                  // its first pass.
                  a.For("i", a.Int(1), a.Int(3), nullptr,
                        [&]
                        {
                            a.Append("trace", a.Var("d"));
                            a.If(a.Op(E::kLess, a.Var("d"), a.Int(2)),
                                 [&] { a.CallSub(pSelf, {a.Op(E::kAdd, a.Var("d"), a.Int(1))}); });
                        });
              });
    c_routine_entry_atom* pRound =
        a.Sub("round", {{"d"}},
              [&](c_routine_entry_atom* pSelf)
              {
                  // k is local to each call for the same reason; an inner call leaving 3 in a
                  // shared k would end the caller's loop early.
                  a.Assign("k", a.Int(0));
                  // The condition is tested after the body, so the passes run with k at 1, 2 and 3
                  // and the loop ends there.
                  a.DoAfter(c_do_atom::kUntil, a.Op(E::kEqual, a.Var("k"), a.Int(3)),
                            [&]
                            {
                                a.Assign("k", a.Op(E::kAdd, a.Var("k"), a.Int(1)));
                                a.Append("trace", a.Var("d"));
                                a.If(a.Op(E::kLess, a.Var("d"), a.Int(2)),
                                     [&] { a.CallSub(pSelf, {a.Op(E::kAdd, a.Var("d"), a.Int(1))}); });
                            });
              });
    c_routine_entry_atom* pCount = a.Function(
        "count", {{"d"}},
        [&](c_routine_entry_atom* pSelf)
        {
            a.For("i", a.Int(1), a.Int(3), nullptr,
                  [&]
                  {
                      // Inside the function its own name is the running total, starting at integer
                      // 0, so appending 1 adds. Level 2 returns 3, level 1 returns 3 * (1 + 3) =
                      // 12 and level 0 returns 3 * (1 + 12) = 39, the length of the expected text.
                      a.Append("count", a.Int(1));
                      a.If(a.Op(E::kLess, a.Var("d"), a.Int(2)),
                           [&] { a.Append("count", a.Call(pSelf, {a.Op(E::kAdd, a.Var("d"), a.Int(1))})); });
                  });
        });
    // Both have to be globals before the calls, or each routine would append to a local trace that
    // vanishes when it returns.
    for (const char* pszName : {"trace", "rounds"})
        a.Assign(pszName, a.Str(""));
    a.CallSub(pWalk, {a.Int(0)});
    // Saves what walk wrote, because round writes to the same global. The checks therefore compare
    // "rounds" for walk and "trace" for round.
    a.Assign("rounds", a.Var("trace"));
    a.Assign("trace", a.Str(""));
    a.CallSub(pRound, {a.Int(0)});
    a.Assign("counted", a.Call(pCount, {a.Int(0)}));
    a.Run();
    EXPECT_EQ(a.Text("rounds"), ExpectedWalk(0));
    EXPECT_EQ(a.Text("trace"), ExpectedWalk(0));
    EXPECT_EQ(a.Text("counted"), std::to_string(ExpectedWalk(0).size()));
    EXPECT_FALSE(a.HasGlobal("i"));
}

TEST(c_call_sub_atomTest, AThousandNestedCallsRunAndOneMoreEndsTheRunWithOneMessage)
{
    // Through expressions (depth(n) = depth(n - 1) + 1) and through call statements (dive(n)
    // calls dive(n - 1)); a mark after each inner call shows that no level goes on after the
    // message.
    struct Row
    {
        const char* pszId;
        bool bStatements;
        int32_t nArgument; // the outermost call's; it nests nArgument + 1 calls
        const char* pszMarks;
    };
    // The parameter runs from nArgument down to 0, so 999 makes 1000 nested calls and 1000 makes
    // 1001. Both sides of the limit are tried for each kind of call.
    const Row rows[] = {
        {"1000 function calls", false, 999, "1000"},
        {"1001 function calls", false, 1000, "0"},
        {"1000 sub calls", true, 999, "1000"},
        {"1001 sub calls", true, 1000, "0"},
    };
    for (const Row& row : rows)
    {
        AdaptorAssembler a;
        // Filled in while the routine body is assembled, before the run, and compared later with
        // the line the message reports.
        int32_t nCallLine = -1;
        c_routine_entry_atom* pRoutine = nullptr;
        if (row.bStatements)
            pRoutine = a.Sub("dive", {{"n"}},
                             [&](c_routine_entry_atom* pSelf)
                             {
                                 // The inner call is the one that goes too deep, so its line is
                                 // the one to remember, not that of the outermost call.
                                 a.If(a.Op(E::kGreater, a.Var("n"), a.Int(0)),
                                      [&] { nCallLine = a.CallSub(pSelf, {Minus1(a, "n")})->GetLine(); });
                                 a.Append("marks", a.Int(1));
                             });
        else
            pRoutine = a.Function(
                "depth", {{"n"}},
                [&](c_routine_entry_atom* pSelf)
                {
                    a.If(a.Op(E::kGreater, a.Var("n"), a.Int(0)),
                         [&] {
                             // A call inside an expression is reported at the line of its
                             // statement, here the assignment.
                             nCallLine =
                                 a.Assign("depth", a.Op(E::kAdd, a.Call(pSelf, {Minus1(a, "n")}), a.Int(1)))
                                     ->GetLine();
                         });
                    a.Append("marks", a.Int(1));
                });
        // An integer start makes each mark add 1, so the total counts the levels that went on
        // after their inner call.
        a.Assign("marks", a.Int(0));
        a.Assign("r", a.Int(-1));
        if (row.bStatements)
            a.CallSub(pRoutine, {a.Int(row.nArgument)});
        else
            a.Assign("r", a.Call(pRoutine, {a.Int(row.nArgument)}));
        a.Assign("after", a.Int(1));
        a.Run();
        EXPECT_EQ(a.Text("marks"), row.pszMarks) << row.pszId;
        if (std::string(row.pszMarks) == "0")
        {
            // ASSERT leaves the test when the count is wrong, so the lines below do not index an
            // empty list.
            ASSERT_EQ(a.Errors().size(), 1u) << row.pszId;
            EXPECT_EQ(a.Errors()[0].text, "recursion too deep (more than 1000 calls).") << row.pszId;
            EXPECT_EQ(a.Errors()[0].nLine, nCallLine) << row.pszId;
            EXPECT_FALSE(a.HasGlobal("after")) << row.pszId;
            EXPECT_EQ(a.Text("r"), "-1") << row.pszId << ": the failed call's value is not assigned";
        }
        else
        {
            EXPECT_TRUE(a.Errors().empty()) << row.pszId;
            EXPECT_EQ(a.Text("after"), "1") << row.pszId;
            if (!row.bStatements)
            {
                // The innermost depth(0) assigns nothing and returns integer 0; the 999 levels
                // above it add 1 each. The sub rows never assign r, so they are left out.
                EXPECT_EQ(a.Text("r"), "999") << row.pszId;
            }
        }
    }
}
} // namespace
