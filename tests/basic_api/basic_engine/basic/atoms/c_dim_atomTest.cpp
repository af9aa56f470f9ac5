// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of dim, assignment and beep: dim makes a variable of the running routine with the empty
// value of its type, also over an existing one; a typed variable converts what is assigned; beep
// asks the host for its tone.
#include "basic/atoms/c_dim_atom.h"

#include "basic/atoms/c_beep_atom.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
c_dim_atom* Dim(AdaptorAssembler& a, const char* pszName, int32_t nType)
{
    auto* pAtom = a.Statement(new c_dim_atom(a.Table(), a.Stack(), a.NextLine()));
    pAtom->AddDeclaration(pszName, nType);
    return pAtom;
}
} // namespace

TEST(c_dim_atomTest, DimInsideASubLeavesTheGlobalOfThatName)
{
    AdaptorAssembler a;
    c_routine_entry_atom* pSub = a.Sub("s", {},
                                       [&](c_routine_entry_atom*)
                                       {
                                           Dim(a, "x", BasicVariant::kInteger);
                                           a.Assign("x", a.Float(7.9));
                                           a.Assign("seen", a.Var("x"));
                                       });
    a.Assign("x", a.Str("global"));
    a.Assign("seen", a.Int(0));
    a.CallSub(pSub);
    a.Run();
    EXPECT_EQ(a.Text("x"), "global");
    BasicVariant seen = a.Global("seen");
    EXPECT_EQ(seen.GetType(), BasicVariant::kInteger);
    EXPECT_EQ(seen.GetInteger(), 7);
}

TEST(c_dim_atomTest, DimGivesTheEmptyValueOfItsTypeOverAnExistingVariable)
{
    AdaptorAssembler a;
    a.Assign("s", a.Int(5));
    a.Assign("f", a.Str("x"));
    auto* pAtom = Dim(a, "s", BasicVariant::kString);
    pAtom->AddDeclaration("f", BasicVariant::kFloating);
    a.Assign("u", a.Float(7.9));
    a.Run();
    BasicVariant s = a.Global("s");
    EXPECT_EQ(s.GetType(), BasicVariant::kString);
    EXPECT_EQ(std::string(s.GetString()), "");
    BasicVariant f = a.Global("f");
    EXPECT_EQ(f.GetType(), BasicVariant::kFloating);
    EXPECT_EQ(f.GetFloating(), 0.0);
    BasicVariant u = a.Global("u");
    EXPECT_EQ(u.GetType(), BasicVariant::kFloating) << "an undeclared variable takes the value's type";
    EXPECT_EQ(u.GetFloating(), 7.9);
}

TEST(c_beep_atomTest, AsksTheHostForItsTone)
{
    AdaptorAssembler a;
    a.Statement(new c_beep_atom(a.Table(), a.NextLine()));
    a.Assign("after", a.Int(1));
    a.Run();
    EXPECT_EQ(a.Beeps(), (std::vector<std::string>{"1000/100"}));
    EXPECT_TRUE(a.HasGlobal("after"));
}
