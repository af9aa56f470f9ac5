// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of goto and labels: a jump goes on after its label, forward or back.
#include "basic/atoms/c_goto_atom.h"

#include "basic/atoms/c_label_atom.h"
#include "basic/c_expression.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include <gtest/gtest.h>

namespace
{
using E = c_expression;

TEST(c_goto_atomTest, AJumpGoesOnAfterItsLabel)
{
    AdaptorAssembler a;
    a.Assign("trace", a.Str(""));
    a.Label("again");
    a.Append("trace", a.Str("a"));
    a.If(a.Op(E::kLess, a.Var("n"), a.Int(2)),
         [&]
         {
             a.Assign("n", a.Op(E::kAdd, a.Var("n"), a.Int(1)));
             a.Goto("again");
         });
    a.Goto("done");
    a.Append("trace", a.Str("skipped"));
    a.Label("done");
    a.Append("trace", a.Str("."));
    a.Run();
    EXPECT_EQ(a.Text("trace"), "aaa.");
    EXPECT_TRUE(a.Errors().empty());
}
} // namespace
