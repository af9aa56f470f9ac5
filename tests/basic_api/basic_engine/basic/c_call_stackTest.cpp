// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the call levels: the scope rule, the host's read-out, reuse of levels, loop pass
// states per level and the depth bound.
#include "basic/c_call_stack.h"

#include "basic/atoms/c_atom.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Stands for statements the levels record as return points; they are never run.
c_atom* Point(int n)
{
    return reinterpret_cast<c_atom*>(static_cast<uintptr_t>(0x1000 + n * 0x10));
}
} // namespace

TEST(c_call_stackTest, ResolveTakesTheLocalThenTheGlobalElseMakesALocal)
{
    c_call_stack stack;
    stack.Resolve("g").SetInteger(1);
    stack.Resolve("shadowed").SetInteger(2);
    ASSERT_EQ(stack.Push(Point(1)), 1);
    stack.Declare("shadowed", BasicVariant::kInteger); // a parameter or dim: always local
    stack.Resolve("Shadowed").SetInteger(20);

    // A global the routine does not shadow is read and changed from the routine level.
    EXPECT_EQ(stack.Resolve("G").GetInteger(), 1);
    stack.Resolve("g").SetInteger(10);
    // A name first used in the call is local to it.
    stack.Resolve("fresh").SetInteger(30);
    EXPECT_EQ(stack.GetLocalCount(), 2);
    EXPECT_EQ(stack.GetGlobalCount(), 2);

    EXPECT_EQ(stack.Pop(), Point(1));
    EXPECT_EQ(stack.Resolve("g").GetInteger(), 10);
    EXPECT_EQ(stack.Resolve("shadowed").GetInteger(), 2);
    // The call's local is gone: read in the main program it is a new global 0.
    EXPECT_EQ(stack.Resolve("fresh").GetInteger(), 0);
    EXPECT_EQ(stack.GetGlobalCount(), 3);

    // A new call starts with an empty level although the old one is reused.
    ASSERT_EQ(stack.Push(Point(2)), 1);
    EXPECT_EQ(stack.GetCapacity(), 2);
    EXPECT_EQ(stack.GetLocalCount(), 0);
    EXPECT_EQ(stack.GetCurrentTable().Find("shadowed"), 0);
}

TEST(c_call_stackTest, TheHostReadsLocalsOnlyInACallAndGetsNamesWithTheValues)
{
    c_call_stack stack;
    BasicVariant text;
    text.SetString("hello");
    stack.SetValue("Greeting", text);
    BasicVariant value;
    EXPECT_EQ(stack.GetLocalCount(), 0);
    EXPECT_EQ(stack.GetLocal(0, value), 0);

    ASSERT_EQ(stack.GetGlobal(0, value), 1);
    EXPECT_STREQ(value.GetName(), "Greeting");
    EXPECT_EQ(value.GetType(), BasicVariant::kString);
    EXPECT_STREQ(value.GetString(), "hello");
    EXPECT_EQ(stack.GetGlobal(1, value), 0);
    EXPECT_EQ(stack.GetGlobal(-1, value), 0);

    ASSERT_EQ(stack.Push(nullptr), 1);
    stack.SetValue("n", BasicVariant(4));
    EXPECT_EQ(stack.GetLocalCount(), 1);
    BasicVariant local;
    ASSERT_EQ(stack.GetLocal(0, local), 1);
    EXPECT_STREQ(local.GetName(), "n");
    EXPECT_EQ(local.GetInteger(), 4);
    EXPECT_EQ(stack.GetLocal(1, local), 0);
}

TEST(c_call_stackTest, ExpressionCallsAreThoseWithoutReturnPoint)
{
    c_call_stack stack;
    EXPECT_EQ(stack.IsExpressionCall(), 0);
    ASSERT_EQ(stack.Push(Point(1)), 1); // a call statement
    EXPECT_EQ(stack.IsExpressionCall(), 0);
    ASSERT_EQ(stack.Push(nullptr), 1); // a function in an expression of the called sub
    EXPECT_EQ(stack.IsExpressionCall(), 1);
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_EQ(stack.IsExpressionCall(), 0);
    EXPECT_EQ(stack.Pop(), Point(1));
    // The global level is never removed.
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_EQ(stack.GetTop(), 0);
}

TEST(c_call_stackTest, ARecursionHundredDeepKeepsOwnLocalsAndLeavesHundredAndOneLevels)
{
    c_call_stack stack;
    for (int n = 1; n <= 100; ++n)
    {
        ASSERT_EQ(stack.Push(Point(n)), 1);
        stack.SetValue("depth", BasicVariant(n));
        // Growing this level's table must not disturb the ones below.
        for (int k = 0; k < 12; ++k)
            stack.SetValue(("pad" + std::to_string(k)).c_str(), BasicVariant(k));
    }
    EXPECT_EQ(stack.GetCapacity(), 101);
    for (int n = 100; n >= 1; --n)
    {
        EXPECT_EQ(stack.Resolve("depth").GetInteger(), n);
        EXPECT_EQ(stack.Pop(), Point(n));
    }
    EXPECT_EQ(stack.GetLocalCount(), 0);
    EXPECT_EQ(stack.GetGlobalCount(), 0);
    EXPECT_EQ(stack.GetCapacity(), 101);

    stack.Resolve("kept").SetInteger(1);
    stack.Clear();
    EXPECT_EQ(stack.GetTop(), 0);
    EXPECT_EQ(stack.GetGlobalCount(), 0);
    EXPECT_EQ(stack.GetCapacity(), 101);
}

TEST(c_call_stackTest, PushRefusesTheThousandAndFirstLevel)
{
    c_call_stack stack;
    for (int n = 1; n <= c_call_stack::kMaxDepth; ++n)
        ASSERT_EQ(stack.Push(Point(1)), 1) << n;
    EXPECT_EQ(stack.GetTop(), 1000);
    stack.SetValue("deepest", BasicVariant(1));
    EXPECT_EQ(stack.Push(Point(2)), 0);
    EXPECT_EQ(stack.GetTop(), 1000);
    EXPECT_EQ(stack.Resolve("deepest").GetInteger(), 1);
    EXPECT_EQ(stack.Pop(), Point(1));
    EXPECT_EQ(stack.Push(Point(2)), 1);
}

TEST(c_call_stackTest, LoopPassStatesBelongToOneLevelAndGoWithIt)
{
    c_call_stack stack;
    const c_atom* pFor = Point(7);
    c_pass_state& outer = stack.GetPassState(pFor);
    EXPECT_EQ(outer.bFirstPass, 1);
    EXPECT_EQ(outer.bDescending, 0);
    outer.bFirstPass = 0;
    outer.limit.SetInteger(3);

    // The same statement in a call (recursion) has a state of its own.
    ASSERT_EQ(stack.Push(Point(1)), 1);
    c_pass_state& inner = stack.GetPassState(pFor);
    EXPECT_NE(&inner, &outer);
    EXPECT_EQ(inner.bFirstPass, 1);
    inner.bFirstPass = 0;
    // States of other statements never move the ones already handed out.
    for (int n = 0; n < 100; ++n)
        stack.GetPassState(Point(100 + n)).bDescending = 1;
    EXPECT_EQ(&stack.GetPassState(pFor), &inner);
    stack.Pop();

    EXPECT_EQ(stack.GetPassState(pFor).bFirstPass, 0);
    EXPECT_EQ(stack.GetPassState(pFor).limit.GetInteger(), 3);
    // The finished call's state went with its level.
    ASSERT_EQ(stack.Push(Point(1)), 1);
    EXPECT_EQ(stack.GetPassState(pFor).bFirstPass, 1);
}
