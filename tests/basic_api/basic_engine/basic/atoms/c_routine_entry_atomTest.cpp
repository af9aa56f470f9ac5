// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the routine entry: parameters by value, typed and untyped, and a function's result.
#include "basic/atoms/c_routine_entry_atom.h"

#include "basic/c_expression.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include <gtest/gtest.h>

namespace
{
using E = c_expression;

TEST(c_routine_entry_atomTest, AParameterNameIsTakenOnceWithItsCase)
{
    AdaptorAssembler a;
    c_routine_entry_atom entry(a.Table(), a.Stack(), 0);
    EXPECT_EQ(entry.AddParameter("a", BasicVariant::kInteger, 0), 1);
    EXPECT_EQ(entry.AddParameter("a", BasicVariant::kString, 1), 0);
    EXPECT_EQ(entry.AddParameter("A", BasicVariant::kInteger, 0), 1);
    EXPECT_EQ(entry.GetParameterCount(), 2);
}

TEST(c_routine_entry_atomTest, TypedParametersConvertTheirArgumentsAndUntypedOnesTakeThem)
{
    // sub s(a as integer, b, c as string, d as floating, e), called with 2.9, "x", 5, 7, 1.5.
    AdaptorAssembler a;
    c_routine_entry_atom* pSub = a.Sub("s",
                                       {{"a", BasicVariant::kInteger, 1},
                                        {"b"},
                                        {"c", BasicVariant::kString, 1},
                                        {"d", BasicVariant::kFloating, 1},
                                        {"e"}},
                                       [&](c_routine_entry_atom*)
                                       {
                                           for (const char* pszName : {"a", "b", "c", "d", "e"})
                                               a.Append("seen", a.Op(E::kAdd, a.Var(pszName), a.Str(" ")));
                                           a.Assign("ta", a.Op(E::kAdd, a.Var("a"), a.Int(0)));
                                           a.Assign("tc", a.Op(E::kAdd, a.Var("c"), a.Int(0)));
                                           a.Assign("te", a.Op(E::kAdd, a.Var("e"), a.Int(0)));
                                       });
    for (const char* pszName : {"seen", "ta", "tc", "te"})
        a.Assign(pszName, a.Str(""));
    a.CallSub(pSub, {a.Float(2.9), a.Str("x"), a.Int(5), a.Int(7), a.Float(1.5)});
    a.Run();
    EXPECT_EQ(a.Text("seen"), "2 x 5 7 1.5 ");
    EXPECT_EQ(a.Global("ta").GetType(), BasicVariant::kInteger);
    EXPECT_EQ(a.Text("tc"), "50") << "a string parameter joins";
    EXPECT_EQ(a.Global("te").GetType(), BasicVariant::kFloating);
}

TEST(c_routine_entry_atomTest, AFunctionResultIsTheVariableNamedLikeItZeroUnlessAssigned)
{
    AdaptorAssembler a;
    c_routine_entry_atom* pFive = a.Function("five", {},
                                             [&](c_routine_entry_atom* pSelf)
                                             {
                                                 a.Assign("five", a.Str("changed below"));
                                                 a.Assign(pSelf->GetName(), a.Int(5));
                                             });
    c_routine_entry_atom* pNone =
        a.Function("none", {}, [&](c_routine_entry_atom*) { a.Assign("x", a.Int(9)); });
    // A parameter named like the function is the result variable, which starts as 0.
    c_routine_entry_atom* pSame = a.Function("same", {{"same"}}, {});
    a.Assign("r", a.Op(E::kAdd, a.Op(E::kAdd, a.Call(pFive), a.Str(" ")), a.Call(pNone)));
    a.Append("r", a.Op(E::kAdd, a.Str(" "), a.Call(pSame, {a.Int(4)})));
    a.Run();
    EXPECT_EQ(a.Text("r"), "5 0 0");
    EXPECT_FALSE(a.HasGlobal("five"));
    EXPECT_FALSE(a.HasGlobal("x"));
}
} // namespace
