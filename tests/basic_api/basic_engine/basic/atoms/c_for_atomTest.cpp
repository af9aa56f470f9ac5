// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the for loop: direction, inclusive limit, the counter one step beyond it, limit and
// step evaluated once, the counter read again before each step, step 0, and empty bodies.
#include "basic/atoms/c_for_atom.h"

#include "basic/c_expression.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using E = c_expression;
using Make = std::function<c_expression*(AdaptorAssembler&)>;

Make Int(int32_t nValue)
{
    return [nValue](AdaptorAssembler& a) { return a.Int(nValue); };
}

Make Float(double dValue)
{
    return [dValue](AdaptorAssembler& a) { return a.Float(dValue); };
}

// The counter's values in the body, space-separated.
void TraceCounter(AdaptorAssembler& a)
{
    a.Append("trace", a.Op(E::kAdd, a.Var("i"), a.Str(" ")));
}

TEST(c_for_atomTest, TheCounterRunsToTheLimitAndEndsOneStepBeyond)
{
    struct Row
    {
        const char* pszId;
        Make start, limit, step; // step may be empty
        const char* pszTrace;
        const char* pszAfter;
    };
    const Row rows[] = {
        {"1 to 3", Int(1), Int(3), {}, "1 2 3 ", "4"},
        {"3 to 1 counts down", Int(3), Int(1), {}, "3 2 1 ", "0"},
        {"1 to 0 step 1 skips", Int(1), Int(0), Int(1), "", "1"},
        {"1 to 2 step 0.5", Int(1), Int(2), Float(0.5), "1 1.5 2 ", "2.5"},
        {"5 to 1 step -2", Int(5), Int(1), Int(-2), "5 3 1 ", "-1"},
        {"1 to 5 step -1 skips", Int(1), Int(5), Int(-1), "", "1"},
        {"2 to 2", Int(2), Int(2), {}, "2 ", "3"},
    };
    for (const Row& row : rows)
    {
        AdaptorAssembler a;
        a.Assign("trace", a.Str(""));
        a.For("i", row.start(a), row.limit(a), row.step ? row.step(a) : nullptr, [&] { TraceCounter(a); });
        a.Run();
        EXPECT_EQ(a.Text("trace"), row.pszTrace) << row.pszId;
        EXPECT_EQ(a.Text("i"), row.pszAfter) << row.pszId;
    }
}

TEST(c_for_atomTest, TheStepWithFractionsMakesTheCounterFloating)
{
    AdaptorAssembler a;
    a.For("i", a.Int(1), a.Int(2), a.Float(0.5), [&] { a.Assign("last", a.Var("i")); });
    a.Run();
    EXPECT_EQ(a.Global("i").GetType(), BasicVariant::kFloating);
    EXPECT_EQ(a.Text("last"), "2");
    EXPECT_EQ(a.Global("last").GetType(), BasicVariant::kFloating);
}

TEST(c_for_atomTest, TheBodyChangesThePassesThroughTheCounterButNotThroughTheLimit)
{
    AdaptorAssembler a;
    a.Assign("trace", a.Str(""));
    a.Assign("n", a.Int(3));
    a.For("i", a.Int(1), a.Var("n"), nullptr,
          [&]
          {
              TraceCounter(a);
              a.Assign("n", a.Int(10));
          });
    a.Append("trace", a.Str("| "));
    a.For("i", a.Int(1), a.Int(4), nullptr,
          [&]
          {
              TraceCounter(a);
              a.Assign("i", a.Op(E::kAdd, a.Var("i"), a.Int(1)));
          });
    a.Run();
    EXPECT_EQ(a.Text("trace"), "1 2 3 | 1 3 ");
    EXPECT_EQ(a.Text("i"), "5");
}

TEST(c_for_atomTest, AStepOfZeroCountsUpUntilTheBodyMovesTheCounter)
{
    AdaptorAssembler a;
    a.Assign("trace", a.Str(""));
    a.Assign("c", a.Int(0));
    a.For("i", a.Int(1), a.Int(3), a.Int(0),
          [&]
          {
              TraceCounter(a);
              a.Assign("c", a.Op(E::kAdd, a.Var("c"), a.Int(1)));
              a.If(a.Op(E::kEqual, a.Var("c"), a.Int(3)), [&] { a.Assign("i", a.Int(10)); });
          });
    a.Run();
    EXPECT_EQ(a.Text("trace"), "1 1 1 ");
    EXPECT_EQ(a.Text("i"), "10");
}

TEST(c_for_atomTest, LimitAndStepAreEvaluatedOnceWhenTheLoopStarts)
{
    AdaptorAssembler a;
    c_routine_entry_atom* pThree = a.MarkingFunction("three", "t", 3);
    a.Assign("trace", a.Str(""));
    a.For("i", a.Int(1), a.Call(pThree), a.Op(E::kSubtract, a.Call(pThree), a.Int(2)),
          [&] { a.Assign("x", a.Var("i")); });
    a.Run();
    EXPECT_EQ(a.Text("trace"), "tt");
    EXPECT_EQ(a.Text("i"), "4");
}

TEST(c_for_atomTest, AnEmptyBodyLeavesAtOnceAndTouchesNothing)
{
    AdaptorAssembler a;
    c_routine_entry_atom* pMarked = a.MarkingFunction("marked", "m", 1);
    a.Assign("trace", a.Str(""));
    a.Assign("i", a.Int(7));
    a.For("i", a.Call(pMarked), a.Int(3), nullptr, {});
    a.Assign("after", a.Int(1));
    a.Run();
    EXPECT_EQ(a.Text("i"), "7");
    EXPECT_EQ(a.Text("trace"), "");
    EXPECT_EQ(a.Text("after"), "1");
}

TEST(c_for_atomTest, EnteredAgainAfterItsEndTheLoopStartsAfresh)
{
    // for j = 1 to 3: for i = 1 to j - 1 step 1 (the first entry skips, 1 to 0).
    AdaptorAssembler a;
    a.Assign("trace", a.Str(""));
    a.For("j", a.Int(1), a.Int(3), nullptr,
          [&]
          {
              a.For("i", a.Int(1), a.Op(E::kSubtract, a.Var("j"), a.Int(1)), a.Int(1),
                    [&] { TraceCounter(a); });
              a.Append("trace", a.Str("| "));
          });
    a.Run();
    EXPECT_EQ(a.Text("trace"), "| 1 | 1 2 | ");
}
} // namespace
