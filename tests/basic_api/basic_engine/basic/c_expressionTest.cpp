// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the expression trees: each node kind reaches its rule, operands are evaluated right
// first and always both, unknown variables read as 0 and exist afterwards, script-function calls
// keep their argument values per evaluation, host calls, and long operator chains.
#include "basic/c_expression.h"

#include "basic/atoms/c_assign_atom.h"
#include "basic/atoms/c_routine_entry_atom.h"
#include "basic/objects/c_obj_get.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include "core/Threads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using E = c_expression;

// Builds expression trees by hand with an AdaptorAssembler and checks their value, type, order of
// evaluation and use of the stack. Simple trees go straight through Evaluated, which takes over
// the tree and deletes it, so a tree can be passed just once. Tests that need variables, routines
// or run-time errors queue statements with Assign and the like; nothing of these executes until
// Run, after which the variables and errors are read back from the assembler. Nodes work on the
// assembler's call stack and table, so the assembler has to outlive them.
std::string Evaluated(c_expression* pTree, BasicVariant::Type* pType = nullptr)
{
    std::unique_ptr<c_expression> tree(pTree);
    BasicVariant value;
    tree->Evaluate(value);
    if (pType)
        *pType = value.GetType();
    return value.GetString();
}

TEST(c_expressionTest, EveryNodeKindAppliesItsRule)
{
    AdaptorAssembler a;
    struct Row
    {
        const char* pszId;
        c_expression* pTree;
        const char* pszText;
        // Checked apart from the text because the text can hide it: 6 / 3 reads "2" just as an
        // integer would, yet division yields a floating value.
        BasicVariant::Type nType;
    };
    // Plus joins as soon as one operand is a string, so "10" + 3 is "103", while minus turns the
    // string into a number and gives a floating 7. Grouping therefore matters: (a + 1) + 2 is
    // "a12" but a + (1 + 2) is "a3". The results 3 for 1 or 2 and 6 for 3 xor 5 show that these
    // work on bits (011 with 101 gives 110). Modulo keeps the sign of the left operand, and
    // integer addition wraps at the upper end.
    const Row rows[] = {
        {"1 + 2 * 3", a.Op(E::kAdd, a.Int(1), a.Op(E::kMultiply, a.Int(2), a.Int(3))), "7",
         BasicVariant::kInteger},
        {"7 - 2", a.Op(E::kSubtract, a.Int(7), a.Int(2)), "5", BasicVariant::kInteger},
        {"string 10 - 3", a.Op(E::kSubtract, a.Str("10"), a.Int(3)), "7", BasicVariant::kFloating},
        {"7 / 2", a.Op(E::kDivide, a.Int(7), a.Int(2)), "3.5", BasicVariant::kFloating},
        {"6 / 3", a.Op(E::kDivide, a.Int(6), a.Int(3)), "2", BasicVariant::kFloating},
        {"-7 mod 3", a.Op(E::kModulo, a.Int(-7), a.Int(3)), "-1", BasicVariant::kInteger},
        {"2 ^ 3", a.Op(E::kPower, a.Int(2), a.Int(3)), "8", BasicVariant::kFloating},
        {"2 > 1", a.Op(E::kGreater, a.Int(2), a.Int(1)), "1", BasicVariant::kInteger},
        {"abc < 1", a.Op(E::kLess, a.Str("abc"), a.Int(1)), "1", BasicVariant::kInteger},
        {"1 >= 1", a.Op(E::kGreaterOrEqual, a.Int(1), a.Int(1)), "1", BasicVariant::kInteger},
        {"2 <= 1", a.Op(E::kLessOrEqual, a.Int(2), a.Int(1)), "0", BasicVariant::kInteger},
        {"string 5 = 5", a.Op(E::kEqual, a.Str("5"), a.Int(5)), "1", BasicVariant::kInteger},
        {"abc = 0", a.Op(E::kEqual, a.Str("abc"), a.Int(0)), "0", BasicVariant::kInteger},
        {"1 <> 1", a.Op(E::kNotEqual, a.Int(1), a.Int(1)), "0", BasicVariant::kInteger},
        {"3 and 5", a.Op(E::kAnd, a.Int(3), a.Int(5)), "1", BasicVariant::kInteger},
        {"1 or 2", a.Op(E::kOr, a.Int(1), a.Int(2)), "3", BasicVariant::kInteger},
        {"3 xor 5", a.Op(E::kXor, a.Int(3), a.Int(5)), "6", BasicVariant::kInteger},
        {"not abc", a.Unary(E::kNot, a.Str("abc")), "1", BasicVariant::kInteger},
        {"not 12", a.Unary(E::kNot, a.Str("12")), "0", BasicVariant::kInteger},
        {"-(1 + 2)", a.Unary(E::kNegate, a.Op(E::kAdd, a.Int(1), a.Int(2))), "-3", BasicVariant::kInteger},
        {"2147483647 + 1", a.Op(E::kAdd, a.Int(2147483647), a.Int(1)), "-2147483648", BasicVariant::kInteger},
        // A chain down the left operands, and the same operands grouped to the right.
        {"(a + 1) + 2", a.Op(E::kAdd, a.Op(E::kAdd, a.Str("a"), a.Int(1)), a.Int(2)), "a12",
         BasicVariant::kString},
        {"(1 + 2) + a", a.Op(E::kAdd, a.Op(E::kAdd, a.Int(1), a.Int(2)), a.Str("a")), "3a",
         BasicVariant::kString},
        {"a + (1 + 2)", a.Op(E::kAdd, a.Str("a"), a.Op(E::kAdd, a.Int(1), a.Int(2))), "a3",
         BasicVariant::kString},
        {"string 10 + 3", a.Op(E::kAdd, a.Str("10"), a.Int(3)), "103", BasicVariant::kString},
    };
    for (const Row& row : rows)
    {
        BasicVariant::Type nType = BasicVariant::kString;
        EXPECT_EQ(Evaluated(row.pTree, &nType), row.pszText) << row.pszId;
        EXPECT_EQ(nType, row.nType) << row.pszId;
    }
}

TEST(c_expressionTest, AResultWithFixedTypeConverts)
{
    AdaptorAssembler a;
    std::unique_ptr<c_expression> tree(a.Op(E::kDivide, a.Int(7), a.Int(2)));
    BasicVariant result;
    // The type is fixed before the evaluation, so the 3.5 is converted as it is stored. It is cut
    // to 3, not rounded to 4.
    result.SetFixedType(BasicVariant::kInteger);
    EXPECT_EQ(tree->Evaluate(result).GetInteger(), 3);
    EXPECT_EQ(result.GetType(), BasicVariant::kInteger);
}

TEST(c_expressionTest, AResultUsedAgainTakesEachNewValueWhole)
{
    // The caller's value holds what an earlier evaluation left there, long texts included.
    AdaptorAssembler a;
    const std::string longText(40, 'x');
    struct Row
    {
        const char* pszId;
        c_expression* pTree;
        std::string text;
        BasicVariant::Type nType;
    };
    const Row rows[] = {
        {"long text", a.Op(E::kAdd, a.Str(longText.c_str()), a.Str("y")), longText + "y",
         BasicVariant::kString},
        {"1 + 2 after it", a.Op(E::kAdd, a.Int(1), a.Int(2)), "3", BasicVariant::kInteger},
        {"(1 + 2) + a", a.Op(E::kAdd, a.Op(E::kAdd, a.Int(1), a.Int(2)), a.Str("a")), "3a",
         BasicVariant::kString},
        {"(a + b) + long", a.Op(E::kAdd, a.Op(E::kAdd, a.Str("a"), a.Str("b")), a.Str(longText.c_str())),
         "ab" + longText, BasicVariant::kString},
        {"7 / 2 after it", a.Op(E::kDivide, a.Int(7), a.Int(2)), "3.5", BasicVariant::kFloating},
        {"(2 < 3) + z", a.Op(E::kAdd, a.Op(E::kLess, a.Int(2), a.Int(3)), a.Str("z")), "1z",
         BasicVariant::kString},
    };
    // Declared outside the loop so that each row meets what the row before left in it. The order
    // of the rows is part of the test: the 41-character text is followed by an integer, and a
    // floating value by a string.
    BasicVariant value;
    for (const Row& row : rows)
    {
        std::unique_ptr<c_expression> tree(row.pTree);
        tree->Evaluate(value);
        EXPECT_EQ(value.GetType(), row.nType) << row.pszId;
        EXPECT_EQ(value.GetString(), row.text) << row.pszId;
    }
}

// Two functions that append their letter to the trace and return the same value.
struct TracingFunctions
{
    explicit TracingFunctions(AdaptorAssembler& a, int32_t nResult = 1)
        : pF(a.MarkingFunction("f", "f", nResult)), pG(a.MarkingFunction("g", "g", nResult))
    {
    }
    c_routine_entry_atom* pF;
    c_routine_entry_atom* pG;
};

TEST(c_expressionTest, TheRightOperandIsEvaluatedFirst)
{
    AdaptorAssembler a;
    TracingFunctions functions(a);
    // Assigning trace in the main program first makes it a global. A name first used inside a call
    // is local to that call, so the letters would be lost when the function returns.
    a.Assign("trace", a.Str(""));
    a.Assign("sum", a.Op(E::kAdd, a.Call(functions.pF), a.Call(functions.pG)));
    // The right operand is an operation itself, and within it g again runs before f, so trace
    // grows from "gf" to "gfgf". The sum stays 2, from 2 + (1 - 1).
    a.Assign("sum",
             a.Op(E::kAdd, a.Var("sum"), a.Op(E::kSubtract, a.Call(functions.pF), a.Call(functions.pG))));
    a.Run();
    EXPECT_EQ(a.Text("trace"), "gfgf");
    EXPECT_EQ(a.Text("sum"), "2");
    EXPECT_TRUE(a.Errors().empty());
}

TEST(c_expressionTest, AndAndOrEvaluateBothSides)
{
    // The functions return 0, so "f() and g()" is false on its left; "or" true on neither.
    AdaptorAssembler a;
    TracingFunctions functions(a, 0);
    a.Assign("trace", a.Str(""));
    // Either operand alone settles the result as 0, so a short cut from the left or from the right
    // would leave a letter out of the trace.
    a.Assign("both", a.Op(E::kAnd, a.Call(functions.pF), a.Call(functions.pG)));
    a.Append("trace", a.Str("|"));
    // The left side is 1 because f returns 0, which would already decide a logical "or"; g must
    // leave its letter all the same. The bar appended before keeps the two traces apart.
    a.Assign("either", a.Op(E::kOr, a.Unary(E::kNot, a.Call(functions.pF)), a.Call(functions.pG)));
    a.Run();
    EXPECT_EQ(a.Text("trace"), "gf|gf");
    EXPECT_EQ(a.Text("both"), "0");
    EXPECT_EQ(a.Text("either"), "1");
}

TEST(c_expressionTest, AnUnknownVariableReadsAsZeroAndExistsAfterwardsInItsRoutine)
{
    AdaptorAssembler a;
    c_routine_entry_atom* pReader =
        a.Function("reader", {},
                   [&](c_routine_entry_atom* pSelf)
                   {
                       // A function returns what is assigned to its own name. The unknown variable
                       // reads as 0, so the call yields 0 + 1 = 1.
                       a.Assign(pSelf->GetName(), a.Op(E::kAdd, a.Var("inside"), a.Int(1)));
                       a.Assign("local", a.Var("inside"));
                   });
    a.Assign("seen", a.Call(pReader));
    a.Assign("copy", a.Var("outside"));
    a.Run();
    EXPECT_EQ(a.Text("seen"), "1");
    EXPECT_EQ(a.Global("copy").GetType(), BasicVariant::kInteger);
    EXPECT_TRUE(a.HasGlobal("outside"));
    // Both names were first used inside the call, so they belonged to its level and went with it,
    // unlike outside, which was read in the main program.
    EXPECT_FALSE(a.HasGlobal("inside"));
    EXPECT_FALSE(a.HasGlobal("local"));
}

TEST(c_expressionTest, ACallKeepsItsArgumentsWhileTheSameCallRunsInsideThem)
{
    // f(n, m) = m when n = 0, else f(n - 1, f(n - 1, m) + 1): the outer call's first argument is
    // evaluated before the second, whose calls run the same call node again. f(n, 0) = 2^n - 1.
    AdaptorAssembler a;
    // The body is built in a callback that receives the routine's own entry, since the calls
    // inside it need that entry as their target.
    a.Function(
        "f", {{"n"}, {"m"}},
        [&](c_routine_entry_atom* pSelf)
        {
            a.If(
                a.Op(E::kEqual, a.Var("n"), a.Int(0)), [&] { a.Assign("f", a.Var("m")); },
                [&]
                {
                    auto* pInner = a.Call(pSelf, {a.Op(E::kSubtract, a.Var("n"), a.Int(1)), a.Var("m")});
                    // While the second argument is worked out, f runs and reaches this same node
                    // again with a smaller n. The finished first argument must therefore be kept
                    // by the evaluation and not by the node, or the outer call would go on with
                    // the inner call's value.
                    a.Assign("f", a.Call(pSelf, {a.Op(E::kSubtract, a.Var("n"), a.Int(1)),
                                                 a.Op(E::kAdd, pInner, a.Int(1))}));
                });
        });
    c_routine_entry_atom* pF = a.Table().FindRoutine("f", 0);
    // On a small scale, f(1, 0) is f(0, 0 + 1) = 1, and f(2, 0) is f(1, 1 + 1) = f(0, 2 + 1) = 3.
    // Five levels give 2^5 - 1 = 31.
    a.Assign("r", a.Call(pF, {a.Int(5), a.Int(0)}));
    a.Run();
    EXPECT_EQ(a.Text("r"), "31");
}

int32_t RecordArguments(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Each argument adds its text, a colon and the number of its type, so the expected string
    // proves order, value and type at once.
    std::string seen;
    for (int32_t n = 0; n < nArgs; ++n)
        seen += std::string(pArgs[n].GetString()) + ":" + std::to_string(pArgs[n].GetType()) + " ";
    // Without arguments the result is left untouched, which lets the test see what an evaluation
    // yields when the host sets nothing.
    if (nArgs > 0)
        pResult->SetString(seen.c_str());
    return 99; // ignored
}

TEST(c_expressionTest, HostCallsYieldWhatTheHostGives)
{
    AdaptorAssembler a;
    EXPECT_EQ(Evaluated(a.Extension(RecordArguments, {a.Int(1), a.Str("x"), a.Float(2.5)})),
              "1:1 x:0 2.5:2 ");
    // Starts as a type other than the expected one, so the integer found below must come from the
    // evaluation.
    BasicVariant::Type nType = BasicVariant::kString;
    EXPECT_EQ(Evaluated(a.Extension(RecordArguments), &nType), "0") << "a result left alone";
    EXPECT_EQ(nType, BasicVariant::kInteger);
    // An object read that reaches no member.
    c_expression* pRead = new c_expression(a.Stack(), a.Table());
    pRead->SetKind(E::kObjectRead);
    pRead->SetObjectRead(new c_obj_get);
    EXPECT_EQ(Evaluated(pRead), "0");
}

TEST(c_expressionTest, ALongChainOfOperatorsNeedsNoDeepStack)
{
    // 1 + 2 - 1 + 2 ... is a chain as long as the text; it is evaluated and deleted on a thread
    // with a small stack.
    AdaptorAssembler a;
    constexpr int32_t kTerms = 200000;
    c_expression* pChain = a.Int(1);
    // The chain so far becomes the left operand, so the tree is as deep as it has operators. Odd
    // steps add 2 and even steps subtract 1.
    for (int32_t n = 1; n < kTerms; ++n)
        pChain = a.Op(n % 2 ? E::kAdd : E::kSubtract, pChain, a.Int(n % 2 ? 2 : 1));
    struct Job
    {
        c_expression* pTree;
        int32_t nResult = 0;
    } job{pChain};
    // One nested call per operator could not fit: 256 KB over 200000 terms is little more than one
    // byte each. Evaluation and deletion both have to walk the chain without recursing along it.
    HANDLE hThread = CreateThread(
        nullptr, 256 * 1024,
        [](LPVOID pParam) -> DWORD
        {
            auto* pJob = static_cast<Job*>(pParam);
            BasicVariant value;
            pJob->nResult = pJob->pTree->Evaluate(value).GetInteger();
            delete pJob->pTree;
            return 0;
        },
        &job, 0, nullptr);
    ASSERT_NE(hThread, nullptr);
    // The job lives on this function's stack and the thread writes into it, so the wait must come
    // before the result is read and before the function returns.
    WaitForSingleObject(hThread, INFINITE);
    CloseHandle(hThread);
    // There are 100000 additions of 2 and 99999 subtractions of 1, so the value is 1 + 200000 -
    // 99999 = 100002.
    EXPECT_EQ(job.nResult, 1 + (kTerms / 2) * 2 - (kTerms / 2 - 1));
}
TEST(c_expressionTest, NestingThatWouldExhaustTheStackEndsTheRunWithOneMessage)
{
    // deep(n) = 1 + (1 + (... + deep(n - 1))) with 60 operators around each call, 500 calls deep
    // on a thread of 1 MB: the run ends at the check instead of overflowing the stack.
    AdaptorAssembler a;
    int32_t nLine = -1;
    c_routine_entry_atom* pDeep =
        a.Function("deep", {{"n"}},
                   [&](c_routine_entry_atom* pSelf)
                   {
                       a.If(a.Op(E::kGreater, a.Var("n"), a.Int(0)),
                            [&]
                            {
                                c_expression* pNested =
                                    a.Call(pSelf, {a.Op(E::kSubtract, a.Var("n"), a.Int(1))});
                                // Here the tree grows down the right operand, unlike the long
                                // chain above, so each addition still waits while the deeper ones
                                // are evaluated.
                                for (int n = 0; n < 60; ++n)
                                    pNested = a.Op(E::kAdd, a.Int(1), pNested);
                                // Runs while the body is being built, before Run, and notes the
                                // line of the statement that the error is expected to name.
                                nLine = a.Assign("deep", pNested)->GetLine();
                            });
                   });
    // 500 calls stay below the call stack's limit of 1000 levels, so that limit cannot be what
    // ends the run. With 60 additions each they make 30000 nested operators.
    a.Assign("r", a.Call(pDeep, {a.Int(500)}));
    // Its absence afterwards shows that the error ended the whole run and not merely the statement
    // that failed.
    a.Assign("after", a.Int(1));
    a.Run(1024 * 1024);
    ASSERT_EQ(a.Errors().size(), 1u);
    EXPECT_EQ(a.Errors()[0].text, "expression nested too deeply.");
    EXPECT_EQ(a.Errors()[0].nLine, nLine);
    EXPECT_FALSE(a.HasGlobal("after"));
    EXPECT_EQ(a.Stack().GetTop(), 0) << "every call's level is gone";
}
} // namespace
