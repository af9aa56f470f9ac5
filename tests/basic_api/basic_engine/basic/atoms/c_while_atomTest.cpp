// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the while loop: the condition is tested before every pass, and an empty body leaves
// at once without evaluating it.
#include "basic/atoms/c_while_atom.h"

#include "basic/c_expression.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include <gtest/gtest.h>

namespace
{
using E = c_expression;

TEST(c_while_atomTest, TheConditionIsTestedBeforeEveryPass)
{
    AdaptorAssembler a;
    a.Assign("n", a.Int(0));
    a.While(a.Op(E::kLess, a.Var("n"), a.Int(3)),
            [&] { a.Assign("n", a.Op(E::kAdd, a.Var("n"), a.Int(1))); });
    a.Assign("passes", a.Int(0));
    a.While(a.Int(0), [&] { a.Assign("passes", a.Int(1)); });
    a.Run();
    EXPECT_EQ(a.Text("n"), "3");
    EXPECT_EQ(a.Text("passes"), "0");
}

TEST(c_while_atomTest, AnEmptyBodyLeavesAtOnceWithoutEvaluatingTheCondition)
{
    AdaptorAssembler a;
    c_routine_entry_atom* pMarked = a.MarkingFunction("marked", "m", 1);
    a.Assign("trace", a.Str(""));
    a.While(a.Call(pMarked), {});
    a.Assign("after", a.Int(1));
    a.Run();
    EXPECT_EQ(a.Text("trace"), "");
    EXPECT_EQ(a.Text("after"), "1");
}
} // namespace
